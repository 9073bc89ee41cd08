// The reduction's speed and quality: MAXIMO, REDOLA and 007Z on full systems of T triples
// (every other match a single), bets of the best cover after a number of cycles and the
// time a cycle takes, beside a plain max-gain greedy written here (random order, best of
// 100 cycles). Known optimum or best-known sizes of "Al 13" covers (the counter
// "conocido" gives the lower and upper bound): 9 (T=4), 27 (T=5), 71-73 (T=6),
// 156-186 (T=7), 402-486 (T=8).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "reduction/cobertura.h"
#include "reduction/reductor.h"

namespace mv {
namespace {

std::array<char, 15> Triples(int t) {
    std::array<char, 15> l{};
    for (int i = 0; i < 15; ++i) l[static_cast<std::size_t>(i)] = i < t ? 'T' : '1';
    return l;
}

const std::vector<Columna>& SistemaCompleto(int t) {
    static std::vector<Columna> cache[15];
    auto& v = cache[t];
    if (v.empty()) v = FormaSistema::DesdeLetras(Triples(t)).Desarrollar();
    return v;
}

// The best known "Al 13" covers of T triples: lower and upper bound (0 when not listed).
std::pair<int, int> Conocido(int t) {
    switch (t) {
        case 4:
            return {9, 9};
        case 5:
            return {27, 27};
        case 6:
            return {71, 73};
        case 7:
            return {156, 186};
        case 8:
            return {402, 486};
        default:
            return {0, 0};
    }
}

// Args: triples, cycles, reduction type (1 = "Al 13").
void Reduccion(benchmark::State& state, int metodo) {
    const int t = static_cast<int>(state.range(0));
    const double ciclos = static_cast<double>(state.range(1));
    const int tipo = static_cast<int>(state.range(2));
    const auto& cond = SistemaCompleto(t);
    EntradaReduccion e;
    e.PronosticoBase = Triples(t);
    e.ApuestasCondicionadas = &cond;
    e.opciones.MetodoReduccion = metodo;
    e.opciones.ColumnasReductoras = 0;
    e.opciones.TipoReduccion = tipo;
    e.opciones.CiclosActivados = ciclos > 1 ? 1 : 0;
    std::int64_t apuestas = 0;
    double segundos = 0, ultimo = 0, pared = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        Reductor r(e);
        segundos = 0;
        r.AlCambiar([&](const EstadoReduccion& s) {
            if (s.fase != FaseReduccion::Ciclos) return;
            if (s.cicloActual > 0) segundos += s.segundosCiclo;
            if (s.cicloActual >= ciclos) r.Detener();
        });
        const auto res = r.Ejecutar();
        apuestas = res.apuestas;
        ultimo = res.CicloActual;
        benchmark::DoNotOptimize(res.ApuestasFinales.data());
        pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    state.counters["apuestas"] = static_cast<double>(apuestas);
    state.counters["ciclos"] = ultimo;
    state.counters["seg_por_ciclo"] = ultimo > 0 ? segundos / ultimo : 0;
    // Everything a cycle costs: set-up, picks, restore and shuffle, over the cycles.
    state.counters["seg_total_por_ciclo"] = ultimo > 0 ? pared / ultimo : 0;
    state.counters["columnas"] = static_cast<double>(cond.size());
    if (tipo == 1 && Conocido(t).first > 0) {
        state.counters["conocido_min"] = Conocido(t).first;
        state.counters["conocido_max"] = Conocido(t).second;
    }
}

void BM_MaximoInternas(benchmark::State& state) { Reduccion(state, 0); }
void BM_Redola(benchmark::State& state) { Reduccion(state, 1); }
void BM_007Z(benchmark::State& state) { Reduccion(state, 2); }

// A plain greedy: every cycle takes the candidates in a fresh random order and picks,
// until every column is covered, the first one with the largest number of uncovered
// columns within distance 1; the best cover of 100 cycles. Gains kept exact with the
// same table updates as the methods, the maximum found by a scan.
void BM_VorazPlano(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const FormaSistema f = FormaSistema::DesdeLetras(Triples(t));
    const auto n = static_cast<std::int32_t>(f.totalColumnas);
    std::vector<std::int32_t> todos(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) todos[static_cast<std::size_t>(i)] = i;
    std::int64_t mejor = 0;
    for (auto _ : state) {
        TablaGanancias tabla(f, 1);
        tabla.FijarObjetivos(todos);
        tabla.Inicializar(false, true, {});
        std::mt19937 rng(12345);
        mejor = n + 1;
        std::vector<std::int32_t> orden = todos;
        for (int ciclo = 0; ciclo < 100; ++ciclo) {
            std::shuffle(orden.begin(), orden.end(), rng);
            std::int64_t cubiertas = 0, apuestas = 0;
            while (cubiertas < n) {
                std::int32_t elegida = -1, g = 0;
                for (std::int32_t c : orden)
                    if (tabla.Celda(c) > g) {
                        g = tabla.Celda(c);
                        elegida = c;
                    }
                tabla.CubrirVecinos(elegida);
                cubiertas += g;
                ++apuestas;
            }
            mejor = std::min(mejor, apuestas);
            tabla.Restaurar();
        }
        benchmark::DoNotOptimize(mejor);
    }
    state.counters["apuestas"] = static_cast<double>(mejor);
    state.counters["columnas"] = static_cast<double>(n);
    state.counters["conocido_min"] = Conocido(t).first;
    state.counters["conocido_max"] = Conocido(t).second;
}
BENCHMARK(BM_VorazPlano)->DenseRange(4, 8)->Unit(benchmark::kMillisecond)->Iterations(1);

void Tabla(benchmark::internal::Benchmark* b) {
    for (int t = 4; t <= 9; ++t)
        for (int c : {1, 10, 100}) b->Args({t, c, 1});
}

BENCHMARK(BM_MaximoInternas)->Apply(Tabla)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Redola)->Apply(Tabla)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_007Z)->Apply(Tabla)->Unit(benchmark::kMillisecond)->Iterations(1);
// One cycle of the largest systems: 14 triples "Al 13" and 10 triples "Al 12".
BENCHMARK(BM_MaximoInternas)
    ->Args({14, 1, 1})
    ->Args({10, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Redola)
    ->Args({14, 1, 1})
    ->Args({10, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_007Z)
    ->Args({14, 1, 1})
    ->Args({10, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_MaximoInternas)
    ->Args({14, 3, 1})
    ->Args({10, 10, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace mv
