// The hit check of the tickets viewer on the largest bet set there is, the full system of
// fourteen triples (4,782,969 bets, about 70 MB of 15-byte columns): the counts per hit
// level and the prize-winning bets of each list, in one pass over the set.
#include <benchmark/benchmark.h>

#include <vector>

#include "results/boletos.h"
#include "results/posibles_premios.h"

namespace mv {
namespace {

// Every column of fourteen triples, the first match varying slowest; each bet carries a
// Pleno al 15 code.
const std::vector<Columna>& SistemaCompleto() {
    static const std::vector<Columna> v = [] {
        std::vector<Columna> s;
        s.reserve(4782969);
        Columna c{};
        for (std::int64_t k = 0; k < 4782969; ++k) {
            std::int64_t x = k;
            for (int m = kPartidos - 1; m >= 0; --m) {
                c[std::size_t(m)] = std::uint8_t(x % 3);
                x /= 3;
            }
            c[kPartidos] = std::uint8_t(1 + k % 16);
            s.push_back(c);
        }
        return s;
    }();
    return v;
}

Columna Resultado() {
    Columna r{};
    const int signos[kPartidos] = {0, 1, 2, 2, 1, 0, 0, 1, 2, 1, 0, 2, 1, 0};
    for (int m = 0; m < kPartidos; ++m) r[std::size_t(m)] = std::uint8_t(signos[m]);
    r[kPartidos] = 6;
    return r;
}

void BM_ComprobarAciertos(benchmark::State& state) {
    const auto& s = SistemaCompleto();
    const Columna r = Resultado();
    ComprobacionAciertos c;
    for (auto _ : state) {
        ComprobarAciertos(s, r, c);
        benchmark::DoNotOptimize(c.DistribucionAciertos.data());
    }
    std::size_t listados = 0;
    for (const auto& l : c.premiadas) listados += l.size();
    state.counters["apuestas"] = double(s.size());
    state.counters["listadas"] = double(listados);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s.size()) * 15);
}
BENCHMARK(BM_ComprobarAciertos)->Unit(benchmark::kMillisecond);

// Possible prizes with three open triples: 27 outcomes over the whole set.
void BM_PosiblesPremios(benchmark::State& state) {
    const auto& s = SistemaCompleto();
    const Columna r = Resultado();
    PartidosEscrutinio p;
    for (int m = 0; m < kPartidos; ++m) {
        p.marcado[std::size_t(m)] = m >= 3;
        p.signo[std::size_t(m)] = std::string(1, CaracterSigno(r[std::size_t(m)]));
        p.filaBase[std::size_t(m)] = "1X2";
        p.nombrePartido[std::size_t(m)] = std::to_string(m + 1) + ".Local-Visitante";
    }
    for (auto _ : state) {
        std::string t = TextoPosiblesPremios(p, s, r[kPartidos]);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(BM_PosiblesPremios)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
