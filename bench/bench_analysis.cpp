// The sign statistics and pattern analyses of a whole 3^14 bet set (4,782,969 bets).
#include <benchmark/benchmark.h>

#include "analysis/estadisticas_signos.h"

namespace {

const std::vector<mv::Columna>& Sistema() {
    static const std::vector<mv::Columna> s = [] {
        std::vector<mv::Columna> r(4782969);
        for (std::size_t i = 0; i < r.size(); ++i) {
            std::size_t x = i;
            for (int m = mv::kPartidos - 1; m >= 0; --m, x /= 3)
                r[i][std::size_t(m)] = std::uint8_t(x % 3);
            r[i][14] = std::uint8_t(1 + i % 16);
        }
        return r;
    }();
    return s;
}

// Kinds 0 and 1: one pass; arg: matches analysed.
void Signos(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(mv::AnalizarSignos(Sistema(), int(st.range(0))));
}

// Kind 2 (pairs to quartets, five phases) and kind 3 (quintets to septets, three).
void Patrones(benchmark::State& st) {
    const bool largos = st.range(0) == 3;
    for (auto _ : st) {
        if (!largos) {
            for (auto [l, s] : {std::pair{2, false}, {2, true}, {3, false}, {3, true}, {4, true}})
                benchmark::DoNotOptimize(mv::ApuestasConPatron(Sistema(), 14, l, s));
        } else {
            for (int l : {5, 6, 7})
                benchmark::DoNotOptimize(mv::ApuestasConPatron(Sistema(), 14, l, true));
        }
    }
}

}  // namespace

BENCHMARK(Signos)->Arg(14)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Patrones)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
