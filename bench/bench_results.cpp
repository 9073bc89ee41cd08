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

// ---- Scrutiny and guarantees: the whole-space hit-distance table and what looks it up ----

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
