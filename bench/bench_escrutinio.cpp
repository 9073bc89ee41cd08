// The hit-distance table of every column of the space against a bet set: what the
// scrutiny and the guarantees look their candidates and outcomes up in.
#include <benchmark/benchmark.h>

#include <random>

#include "results/tabla_distancias.h"

namespace {

using mv::Columna;

std::vector<Columna> Apuestas(int triples, std::size_t n) {
    std::mt19937 g(1);
    std::vector<Columna> r(n);
    for (Columna& c : r)
        for (int m = 0; m < triples; ++m) c[std::size_t(m)] = std::uint8_t(g() % 3);
    return r;
}

// args: triples, bets, distances kept (the largest).
void Tabla(benchmark::State& st) {
    const int triples = int(st.range(0));
    const auto apuestas = Apuestas(triples, std::size_t(st.range(1)));
    std::array<std::uint8_t, mv::kPartidos> signos{};
    for (int m = 0; m < mv::kPartidos; ++m) signos[std::size_t(m)] = m < triples ? 7 : 1;
    for (auto _ : st) {
        mv::TablaDistancias t(signos, int(st.range(2)));
        t.Calcular(apuestas);
        benchmark::DoNotOptimize(t.Cuenta(0, 0));
    }
    st.counters["columns"] = double(mv::TablaDistancias(signos, 0).Tamano());
}

}  // namespace

BENCHMARK(Tabla)
    ->Args({14, 555000, 5})
    ->Args({14, 555000, 14})
    ->Args({10, 1400, 4})
    ->Args({8, 6561, 14})
    ->Unit(benchmark::kMillisecond);

#include "results/escrutinio.h"

namespace {

std::vector<std::string> Candidatos(std::size_t n) {
    std::mt19937 g(2);
    std::vector<std::string> r(n, std::string(14, '1'));
    for (auto& s : r)
        for (char& c : s) c = "1X2"[g() % 3];
    return r;
}

// The scrutiny of 32,766 random candidates; args: triples of the bet set, bets.
void Escrutinio(benchmark::State& st) {
    const auto apuestas = Apuestas(int(st.range(0)), std::size_t(st.range(1)));
    const auto candidatos = Candidatos(std::size_t(st.range(2)));
    mv::CategoriasMostrar todas;
    todas.todas = true;
    for (auto _ : st) {
        auto r = mv::Escrutar(apuestas, candidatos, Columna{}, todas);
        benchmark::DoNotOptimize(r.totales);
    }
}

}  // namespace

// 59,049 bets (3^10) and 555,000 (about a 14-triple "Al 13" cover) against 32,766
// candidates; the plain loop alone on 2,000 candidates against the smaller set.
BENCHMARK(Escrutinio)
    ->Args({10, 59049, 32766})
    ->Args({14, 555000, 32766})
    ->Args({10, 59049, 300})
    ->Unit(benchmark::kMillisecond);

#include "results/garantias.h"

namespace {

// TOTAL guarantees of a full T-triple system against random bets; args: triples, bets.
void Garantias(benchmark::State& st) {
    const int triples = int(st.range(0));
    const auto apuestas = Apuestas(triples, std::size_t(st.range(1)));
    mv::ResultadosGarantias total;
    for (int m = 0; m < mv::kPartidos; ++m)
        total.base[std::size_t(m)] = {true, m < triples, m < triples};
    for (auto _ : st) {
        auto r = mv::CalcularGarantias(apuestas, total);
        benchmark::DoNotOptimize(r.informe);
    }
}

}  // namespace

// 14 triples against 555,000 bets (about an "Al 13" cover); 10 triples against 1,400 (an
// "Al 12" cover's size); 8 triples against all 6,561 of its columns, which the plain
// comparison handles (43 million comparisons).
BENCHMARK(Garantias)
    ->Args({14, 555000})
    ->Args({10, 1400})
    ->Args({8, 6561})
    ->Args({8, 3000})
    ->Unit(benchmark::kMillisecond);
