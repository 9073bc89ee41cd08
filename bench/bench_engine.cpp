// The conditioning engine on a base of fourteen triples (4,782,969 columns): the bare
// development, each built-in filter alone and with the sign-count filters.
// Arguments: threads preparing the tables (1 = one core), and whether the survivors are
// copied out (1, Condicionar) or only counted (0, CondicionarSoloCuentas), which shows
// the filtering without the copy of millions of columns.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/motor.h"
#include "engine/registro.h"

namespace mv {
namespace {

void Permitir(Aciertos16& a, int desde, int hasta) {
    a = {};
    for (int v = desde; v <= hasta; ++v) a[v] = 1;
}

void SignosQueRestringen(DefinicionesFiltros& d) {
    Permitir(d.numeroSignos.NumeroSignosUnos, 3, 7);
    Permitir(d.numeroSignos.NumeroSignosEquis, 2, 6);
    Permitir(d.numeroSignos.NumeroSignosDoses, 2, 6);
    Permitir(d.numeroSignos.NumeroSignosVariantes, 7, 11);
    Permitir(d.signosSeguidos.SignosSeguidosUnos, 1, 4);
    Permitir(d.signosSeguidos.SignosSeguidosEquis, 0, 3);
    Permitir(d.signosSeguidos.SignosSeguidosDoses, 0, 3);
    Permitir(d.signosSeguidos.SignosSeguidosVariantes, 1, 5);
    Permitir(d.interrupciones.InterrupcionesNormales, 6, 11);
    Permitir(d.interrupciones.InterrupcionesSeguidas, 1, 6);
    Permitir(d.distancias.DistanciasUnos, 1, 5);
    Permitir(d.distancias.DistanciasEquis, 1, 6);
    Permitir(d.distancias.DistanciasDoses, 1, 6);
    Permitir(d.distancias.DistanciasVariantes, 1, 4);
}

void PatronesQueRestringen(DefinicionesFiltros& d) {
    auto& p = d.parejas;
    p.ParejasAciertosConjuntos = {0, 1};
    for (int k : {1, 5, 9})
        for (int v = 0; v <= 2; ++v) p.ParejasNOSolapadas[k][v] = 1;
    for (int k : {2, 4, 6, 8})
        for (int v = 1; v <= 4; ++v) p.ParejasSolapadas[k][v] = 1;
    p.ParejasSolapadasAcertadas = {0, 0, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int g : {1, 2}) {
        for (int q = 1; q <= 7; ++q)
            for (int k = 1; k <= 9; ++k)
                p.ParejasPorPartidoSubgrupo[g][q][k] = std::int16_t(k % 3 + 1);
        for (int v = 1; v <= 5; ++v) p.ParejasPorPartidoAciertos[g][1][v] = 1;
        for (int v = 0; v <= 4; ++v) p.ParejasPorPartidoAciertos[g][2][v] = 1;
    }
    auto& t = d.trios;
    t.TriosAciertosConjuntos = {0, 1};
    for (int k : {1, 14, 27}) t.TriosNOSolapados[k][0] = t.TriosNOSolapados[k][1] = 1;
    for (int k = 1; k <= 27; ++k)
        for (int v = 0; v <= 1; ++v) t.TriosSolapados[k][v] = 1;
    for (int n = 24; n <= 27; ++n) t.TriosSolapadosAcertados[n] = 1;
    for (int k = 1; k <= 81; ++k)
        for (int v = 0; v <= 2; ++v) d.cuartetos.CuartetosApariciones[k][v] = 1;
    auto& r = d.rangos;
    for (int m = 1; m <= 14; ++m) {
        r.RangosPorcentaje1[m] = 40 + m;
        r.RangosPorcentajeX[m] = 30 - m / 2.0;
        r.RangosPorcentaje2[m] = 100 - r.RangosPorcentaje1[m] - r.RangosPorcentajeX[m];
    }
    for (int k = 1; k <= 60; ++k) r.RangosAceptados[k] = 1;
}

Combinacion Base(std::initializer_list<int> filtros, bool conSignos) {
    Combinacion c;
    for (auto& s : c.base.signos) s = {true, true, true};
    SignosQueRestringen(c.filtros);
    PatronesQueRestringen(c.filtros);
    for (int f : filtros) c.chkCondicionar[f] = true;
    if (conSignos)
        for (int f : {0, 1, 2, 16}) c.chkCondicionar[f] = true;
    return c;
}

void Correr(benchmark::State& st, const Combinacion& c) {
    FijarHilosMotor(unsigned(st.range(0)));
    std::int64_t vivas = 0;
    const bool salida = st.range(1) != 0;
    for (auto _ : st) {
        auto r = salida ? Condicionar(c, nullptr, Trabajo{})
                        : CondicionarSoloCuentas(c, nullptr, Trabajo{});
        vivas = r.supervivientes;
        benchmark::DoNotOptimize(r);
    }
    st.counters["survivors"] = double(vivas);
    st.counters["columns/s"] =
        benchmark::Counter(4782969.0, benchmark::Counter::kIsIterationInvariantRate);
    FijarHilosMotor(0);
}

#define CASO(nombre, filtros, signos)                                                \
    void nombre(benchmark::State& st) { Correr(st, Base(filtros, signos)); }         \
    BENCHMARK(nombre)->Args({1, 0})->Args({8, 0})->Args({1, 1})->Args({8, 1})->Unit( \
        benchmark::kMillisecond)

#define L(...) \
    { __VA_ARGS__ }
void Enumeracion(benchmark::State& st) { Correr(st, Base({}, false)); }
BENCHMARK(Enumeracion)->Args({1, 0})->Args({1, 1})->Args({8, 1})->Unit(benchmark::kMillisecond);
CASO(NumeroSignos, L(0), false);
CASO(SignosSeguidos, L(1), false);
CASO(Interrupciones, L(2), false);
CASO(Distancias, L(16), false);
CASO(CuatroDeSignos, L(), true);
CASO(Parejas, L(6), false);
CASO(Trios, L(7), false);
CASO(Cuartetos, L(19), false);
CASO(Rangos, L(21), false);
CASO(ParejasConSignos, L(6), true);
CASO(TriosConSignos, L(7), true);
CASO(CuartetosConSignos, L(19), true);
CASO(RangosConSignos, L(21), true);

}  // namespace
}  // namespace mv

// ---- column-base filters ---------------------------------------------------------------
// Typical definitions on the 14-triple base, each beside the plain per-column check
// (the measures of filters/cb/medidas.h over every column, or over a slice of the
// columns where the plain check is too slow to run whole; columns/s compares the two).

#include <random>

#include "filters/cb/medidas.h"

namespace mv {
namespace {

Combinacion BaseCB(int filtro) {
    Combinacion c;
    for (auto& s : c.base.signos) s = {true, true, true};
    std::mt19937 rng(15);
    const char* celdas[] = {"1", "X", "2", "1X", "12", "X2", "1"};
    auto& cb = c.filtros.columnasBase;
    for (int k = 1; k <= 12; ++k) {  // twelve reference columns with their three sets
        for (int r = 1; r <= 14; ++r) cb.CBSignos[k][r] = celdas[rng() % 7];
        Permitir(cb.CBAciertosNormales[k], 5, 12);
        if (k % 3 == 0) Permitir(cb.CBAciertosSeguidos[k], 2, 9);
        if (k % 4 == 0) Permitir(cb.CBFallosSeguidos[k], 0, 4);
    }
    auto& rel = c.filtros.cbRelacionadas;
    for (int g = 1; g <= 3; ++g) {  // three groups of five CBs and three conditions
        for (int s = 1; s <= 5; ++s)
            for (int r = 1; r <= 14; ++r)
                rel.CBRelacionadasSignos[8 * (g - 1) + s][r] = celdas[rng() % 7];
        Permitir(rel.CBRelacionadasAciertos[8 * (g - 1) + 1], 9, 14);
        Permitir(rel.CBRelacionadasAciertos[8 * (g - 1) + 2], 6, 10);
        Permitir(rel.CBRelacionadasAciertos[8 * (g - 1) + 3], 0, 6);
    }
    auto& gr = c.filtros.gruposCB;  // one group of 10000 loaded bets within 3 errors
    gr.GruposCBFichero[1] = "apuestas.txt";
    gr.GruposCBColumnas[1].resize(kGruposCBColumnasMaximo);
    for (auto& col : gr.GruposCBColumnas[1]) {
        for (auto& s : col.signos) s = std::uint8_t(rng() % 3);
        col.AciertosMin = 11;
        col.AciertosMax = 14;
    }
    gr.GruposCBNumColumnas[1] = kGruposCBColumnasMaximo;
    gr.GruposCBMinColumnas[1] = 1;
    gr.GruposCBMaxColumnas[1] = 3;
    auto& su = c.filtros.sumasCB;
    for (int g = 1; g <= 4; ++g) {  // four groups of eight CBs, two intervals each
        for (int s = 1; s <= 8; ++s)
            for (int r = 1; r <= 14; ++r) su.SumasCBSignos[8 * (g - 1) + s][r] = celdas[rng() % 7];
        su.SumasCBMinimo[g][1] = 40;
        su.SumasCBMaximo[g][1] = 52;
        su.SumasCBMinimo[g][3] = 58;
        su.SumasCBMaximo[g][3] = 64;
    }
    c.chkCondicionar[filtro] = true;
    return c;
}

void CasoCB(benchmark::State& st, int filtro) { Correr(st, BaseCB(filtro)); }

// The plain check of every `paso`-th column of the system.
void PlanoCB(benchmark::State& st, int filtro, std::int64_t paso) {
    const Combinacion c = BaseCB(filtro);
    const DefinicionesFiltros& d = c.filtros;
    std::int64_t pasan = 0, vistas = 0;
    for (auto _ : st) {
        pasan = vistas = 0;
        for (std::int64_t i = 0; i < 4782969; i += paso) {
            std::uint8_t s[14];
            for (std::int64_t m = 13, x = i; m >= 0; --m, x /= 3) s[m] = std::uint8_t(x % 3);
            bool ok = true;
            switch (filtro) {
                case kFiltroColumnasBase:
                    for (int cb = 1; cb <= kCBMaximo && ok; ++cb)
                        ok = PasaColumnaBase(d.columnasBase, cb, s);
                    break;
                case kFiltroCBRelacionadas:
                    for (int g = 1; g <= kCBRelGrupos && ok; ++g)
                        if (LeerGrupoCBRelacionadas(d.cbRelacionadas, g).n > 0)
                            ok = MedirCBRelacionadas(d.cbRelacionadas, g, s).cumple;
                    break;
                case kFiltroGruposCB: {
                    const std::int64_t h = ColumnasAcertadasGrupoCB(
                        d.gruposCB, 1, s, d.gruposCB.GruposCBMaxColumnas[1]);
                    ok = h >= d.gruposCB.GruposCBMinColumnas[1] &&
                         h <= d.gruposCB.GruposCBMaxColumnas[1];
                    break;
                }
                case kFiltroSumasCB:
                    for (int g = 1; g <= kSumasCBGrupos && ok; ++g)
                        if (SumasCBEnUso(d.sumasCB, g))
                            ok = SumaAceptadaCB(d.sumasCB, g, SumaAciertosCB(d.sumasCB, g, s));
                    break;
                default:
                    break;
            }
            pasan += ok;
            ++vistas;
        }
        benchmark::DoNotOptimize(pasan);
    }
    st.counters["passing"] = double(pasan);
    st.counters["columns/s"] =
        benchmark::Counter(double(vistas), benchmark::Counter::kIsIterationInvariantRate);
}

#define CASO_CB(nombre, filtro, paso)                                             \
    void nombre(benchmark::State& st) { CasoCB(st, filtro); }                     \
    BENCHMARK(nombre)->Args({1, 0})->Args({8, 0})->Unit(benchmark::kMillisecond); \
    void nombre##Plano(benchmark::State& st) { PlanoCB(st, filtro, paso); }       \
    BENCHMARK(nombre##Plano)->Unit(benchmark::kMillisecond)

CASO_CB(ColumnasBase, kFiltroColumnasBase, 1);
CASO_CB(CBRelacionadas, kFiltroCBRelacionadas, 1);
CASO_CB(GruposCB10000, kFiltroGruposCB, 997);
CASO_CB(SumasCB, kFiltroSumasCB, 1);

}  // namespace
}  // namespace mv
