// The conditioning engine on a base of fourteen triples (4,782,969 columns): the bare
// development, each built-in filter alone and with the sign-count filters.
// Arguments: threads preparing the tables (1 = one core), and whether the survivors are
// copied out (1, Condicionar) or only counted (0, CondicionarSoloCuentas), which shows
// the filtering without the copy of millions of columns.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/motor.h"
#include "filters/sequences/medidas.h"
#include "model/registro.h"

namespace mv {
namespace {

// Clears the whole table, then marks each value from desde to hasta inclusive as allowed, so a
// call replaces any earlier set rather than adding to it. For example, Permitir(a, 3, 7) leaves
// a[3] through a[7] at 1 and every other entry at 0. If desde > hasta, the table ends all zero.
void Permitir(Aciertos16& a, int desde, int hasta) {
    a = {};
    for (int v = desde; v <= hasta; ++v) a[v] = 1;
}

// Sign-count definitions, as used by the cases below: numeroSignos for filter 0, signosSeguidos
// for 1, interrupciones for 2 and distancias for 16. Each row sets the allowed inclusive range of
// one count.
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

// Pattern definitions: parejas for filter 6, trios for 7, cuartetos for 19 and rangos for 21.
void PatronesQueRestringen(DefinicionesFiltros& d) {
    auto& p = d.parejas;
    p.ParejasAciertosConjuntos = {0, 1};
    // Only keys 1, 5 and 9 get allowed values (0 to 2). The other keys keep whatever the
    // default-constructed definitions hold.
    for (int k : {1, 5, 9})
        for (int v = 0; v <= 2; ++v) p.ParejasNOSolapadas[k][v] = 1;
    for (int k : {2, 4, 6, 8})
        for (int v = 1; v <= 4; ++v) p.ParejasSolapadas[k][v] = 1;
    p.ParejasSolapadasAcertadas = {0, 0, 1, 1, 1, 0, 0, 0, 0, 0};
    // Both pair groups get the same settings. k % 3 + 1 cycles through 2, 3, 1 as k runs 1, 2, 3,
    // so every subgroup entry is in 1..3.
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
        // The three percentages of each match add up to 100. For m = 1 they are 41, 29.5 and 29.5;
        // for m = 14 they are 54, 23 and 23.
        r.RangosPorcentaje1[m] = 40 + m;
        r.RangosPorcentajeX[m] = 30 - m / 2.0;
        r.RangosPorcentaje2[m] = 100 - r.RangosPorcentaje1[m] - r.RangosPorcentajeX[m];
    }
    // Ranks 1 to 60 are all accepted.
    for (int k = 1; k <= 60; ++k) r.RangosAceptados[k] = 1;
}

// Typical definitions of the pattern, sequence and reserve filters.
void Particiones(int resto, int maximo, std::vector<int>& partes, std::vector<std::string>& r) {
    // resto reaching 0 means the parts pushed so far add up to the starting n, so they are stored
    // as one drawing.
    if (resto == 0) {
        r.push_back(TextoDibujo(partes));
        return;
    }
    // Each part is at most the previous one (maximo = p on recursion), so every partition is
    // produced once, largest parts first. For n = 5 with maximo 3 the order is 3+2, 3+1+1, 2+2+1,
    // 2+1+1+1, 1+1+1+1+1.
    for (int p = std::min(resto, maximo); p >= 1; --p) {
        partes.push_back(p);
        Particiones(resto - p, p, partes, r);
        partes.pop_back();
    }
}

// Sequence-family definitions: coincidencias for filter 8, diferencias for 10, secuencias for 11,
// figuras for 12, reservas for 13, dibujos for 18 and ifThen for 20.
void SecuenciasQueRestringen(DefinicionesFiltros& d) {
    auto& co = d.coincidencias;
    // Group 1 links neighbouring matches (01 with 02, and so on). Group 2 links matches mirrored
    // around the middle (01 with 14, 02 with 13, and so on).
    const char* parejas[2][5] = {{"01->02", "03->04", "05->06", "07->08", "09->10"},
                                 {"01->14", "02->13", "03->12", "04->11", "05->10"}};
    for (int g = 1; g <= 2; ++g) {
        for (int s = 1; s <= 5; ++s) co.CoincidenciasParejas[g][s] = parejas[g - 1][s - 1];
        Permitir(co.CoincidenciasAciertos[g], 1, 3);
    }
    auto& di = d.diferencias;
    const char* c1 = "1X211X1121X12";
    const char* c2 = "X12X21X2X1221";
    for (int g = 1; g <= 2; ++g)
        for (int m = 1; m <= 13; ++m) {
            // Both index formulas visit all 13 characters as m runs 1..13, because 13 is prime.
            // For g = 1, (m + 1) % 13 gives 2..12, then 0 and 1. For g = 2, (m * 2) % 13 gives 2,
            // 4, 6 and so on.
            di.DiferenciasColumna1[g][m] = std::string(1, c1[(m + g) % 13]);
            di.DiferenciasColumna2[g][m] = std::string(1, c2[(m * g) % 13]);
        }
    for (int g = 1; g <= 2; ++g) {
        Permitir(di.DiferenciasPositivas[g], 0, 3);
        Permitir(di.DiferenciasNegativas[g], 1, 2);
    }
    auto& se = d.secuencias;
    const char* filas[3][2] = {{"1  ", "1  "}, {"X  ", "X  "}, {"2  ", "2  "}};
    for (int g = 1; g <= 6; ++g) {
        // Odd groups (1, 3, 5) get 1 here and even groups get 0.
        se.SecuenciasSolapadas[g] = g % 2;
        for (int k = 1; k <= 3; ++k) {
            const int slot = DefSecuencias::Slot(g, k);
            for (int r = 1; r <= 2; ++r) se.SecuenciasPatrones[slot][r] = filas[k - 1][r - 1];
            // Groups 4 to 6 require each of their three patterns at least once. Groups 1 to 3 also
            // allow zero occurrences.
            Permitir(se.SecuenciasVeces[slot], g >= 4 ? 1 : 0, 2);
        }
        Permitir(se.SecuenciasAcertadas[g], 2, 3);
        // Reservas below runs with filter 11 as well as 13, since reserve 1 draws on these
        // sequence groups.
        if (g >= 4) se.SecuenciasReserva[g] = 1;  // members of reserve A
    }
    // Reserve 1 is cleared first, then accepts exactly 2 or 3 hits.
    d.reservas.ReservasAcertados[1] = {};
    d.reservas.ReservasAcertados[1][2] = d.reservas.ReservasAcertados[1][3] = 1;
    auto& fi = d.figuras;
    // Figure group 1 accepts every pair of counts x and e in 2..6 whose sum is at most 10.
    for (int x = 2; x <= 6; ++x)
        for (int e = 2; e <= 6; ++e) fi.FigurasAceptadas[1][x][e] = x + e <= 10;
    // Entries 8 to 14 of group 2's FigurasPartidos are set to 0. Its accepted pairs are those in
    // 0..4 whose sum lies between 2 and 5.
    for (int m = 8; m <= 14; ++m) fi.FigurasPartidos[2][m] = 0;
    for (int x = 0; x <= 4; ++x)
        for (int e = 0; e <= 4; ++e) fi.FigurasAceptadas[2][x][e] = x + e >= 2 && x + e <= 5;
    auto& db = d.dibujos;
    // For each drawing size n from 5 to 10, every partition of n into parts of at most 3 is
    // accepted.
    for (int n = 5; n <= 10; ++n) {
        db.DibujosNumeros[1][n] = 1;
        std::vector<int> partes;
        Particiones(n, 3, partes, db.DibujosAceptados[1][n]);
    }
    auto& it = d.ifThen;
    const std::string uno = "1", x2 = "X2";
    for (int g = 1; g <= 2; ++g) {
        // The IF column puts "1" on matches 1 to 5 for group 1 and on matches 6 to 10 for group 2.
        // The THEN column alternates "X2" on odd matches with "1" on even matches.
        for (int m = 1; m <= 5; ++m) it.IfThenColumnaIF[g][m + 5 * (g - 1)] = uno;
        for (int m = 1; m <= 14; ++m) it.IfThenColumnaTHEN[g][m] = m % 2 ? x2 : uno;
        Permitir(it.IfThenAciertosIF[g], 4, 5);
        Permitir(it.IfThenAciertosTHEN[g], 5, 10);
    }
}

// Every definition block is filled in every case, so the cases differ only in which chkCondicionar
// flags are set.
Combinacion Base(std::initializer_list<int> filtros, bool conSignos) {
    Combinacion c;
    // Each match of the base gets all three signs, giving fourteen triples.
    for (auto& s : c.base.signos) s = {true, true, true};
    SignosQueRestringen(c.filtros);
    PatronesQueRestringen(c.filtros);
    SecuenciasQueRestringen(c.filtros);
    for (int f : filtros) c.chkCondicionar[f] = true;
    // conSignos adds the four sign-count filters (0, 1, 2 and 16) on top of the listed ones.
    if (conSignos)
        for (int f : {0, 1, 2, 16}) c.chkCondicionar[f] = true;
    return c;
}

// st.range(0) sets the engine's thread count. st.range(1) chooses between copying the survivors
// out (Condicionar) and only counting them.
void Correr(benchmark::State& st, const Combinacion& c) {
    FijarHilosMotor(unsigned(st.range(0)));
    std::int64_t vivas = 0;
    const bool salida = st.range(1) != 0;
    for (auto _ : st) {
        auto r = salida ? Condicionar(c, nullptr, Trabajo{})
                        : CondicionarSoloCuentas(c, nullptr, Trabajo{});
        // The input never changes, so every iteration yields the same survivor count; the last one
        // is reported.
        vivas = r.supervivientes;
        benchmark::DoNotOptimize(r);
    }
    st.counters["survivors"] = double(vivas);
    // kIsIterationInvariantRate multiplies 4,782,969 by the iteration count and divides by the
    // time. This gives base columns per second whatever the number of survivors.
    st.counters["columns/s"] =
        benchmark::Counter(4782969.0, benchmark::Counter::kIsIterationInvariantRate);
    // Leaves the engine's thread setting at 0 rather than at this case's count.
    FijarHilosMotor(0);
}

// Each case runs four configurations: 1 and 8 threads, each counting only and copying out.
#define CASO(nombre, filtros, signos)                                                \
    void nombre(benchmark::State& st) { Correr(st, Base(filtros, signos)); }         \
    BENCHMARK(nombre)->Args({1, 0})->Args({8, 0})->Args({1, 1})->Args({8, 1})->Unit( \
        benchmark::kMillisecond)

// L wraps its arguments in braces, so a comma-separated filter list reaches CASO as one
// initializer-list argument. L() gives an empty list.
#define L(...) \
    { __VA_ARGS__ }
// No filter flags at all: the bare development of the 14-triple base. Only three configurations
// are run.
void Enumeracion(benchmark::State& st) { Correr(st, Base({}, false)); }
BENCHMARK(Enumeracion)->Args({1, 0})->Args({1, 1})->Args({8, 1})->Unit(benchmark::kMillisecond);
CASO(NumeroSignos, L(0), false);
CASO(SignosSeguidos, L(1), false);
CASO(Interrupciones, L(2), false);
CASO(Distancias, L(16), false);
// No listed filter; the four sign-count filters come from conSignos.
CASO(CuatroDeSignos, L(), true);
CASO(Parejas, L(6), false);
CASO(Trios, L(7), false);
CASO(Cuartetos, L(19), false);
CASO(Rangos, L(21), false);
CASO(ParejasConSignos, L(6), true);
CASO(TriosConSignos, L(7), true);
CASO(CuartetosConSignos, L(19), true);
CASO(RangosConSignos, L(21), true);
CASO(Coincidencias, L(8), false);
CASO(Diferencias, L(10), false);
CASO(Secuencias, L(11), false);
CASO(Figuras, L(12), false);
CASO(Reservas, L(11, 13), false);
CASO(Dibujos, L(18), false);
CASO(IfThen, L(20), false);
// Seven sequence-family filters together.
CASO(SieteDeSecuencias, L(8, 10, 11, 12, 13, 18, 20), false);

// ---- group and valuation filters -----------------------------------------------------
// Typical groups: GRUPOS GENERALES over 5 to 7 matches with counts and changes allowed,
// VALORACIONES over the fourteen matches with public percentages and two intervals,
// GRUPOS RELACIONADOS with four subgroups of three or four matches and three
// conditions. Each filter with 10 groups and with as many as its editor allows.
namespace grupos {

// Group g takes 5 + g % 3 matches (5, 6 or 7), stepping 3 positions modulo 14. Since 3 and 14
// share no factor, the matches are distinct. For g = 1 they are 6, 9, 12, 1, 4 and 7.
void GrupoGeneral(DefGruposGenerales& d, int g) {
    for (int k = 0; k < 5 + g % 3; ++k) d.GruposGeneralesPartidos[g][1 + (g * 5 + k * 3) % 14] = 1;
    Permitir(d.GruposGeneralesUnos[g], 1, 4);
    Permitir(d.GruposGeneralesEquis[g], 0, 3);
    Permitir(d.GruposGeneralesDoses[g], 0, 3);
    Permitir(d.GruposGeneralesIntNormales[g], 1, 5);
    // Only odd groups also bound the consecutive interruptions.
    if (g % 2) Permitir(d.GruposGeneralesIntSeguidas[g], 0, 3);
}

// Percentages for sign 1 fall in 35.25..64.25 and for X in 20.5..34.5. Sign 2 takes the rest,
// which is at least 1.25. For example, g = 1 and m = 1 give 43.25, 24.5 and 32.25.
void Valoracion(DefValoraciones& d, int g) {
    for (int m = 1; m <= 14; ++m) {
        d.ValoracionesPorcentaje1[g][m] = 35 + (m * 7 + g) % 30 + 0.25;
        d.ValoracionesPorcentajeX[g][m] = 20 + (m * 3 + g) % 15 + 0.5;
        d.ValoracionesPorcentaje2[g][m] =
            100 - d.ValoracionesPorcentaje1[g][m] - d.ValoracionesPorcentajeX[g][m];
    }
    // Interval 1 bounds only the total, with a minimum that varies with g. Interval 2 bounds the
    // total and also the Min1/Max1 pair.
    d.ValoracionesMinTotal[g][1] = 520 + g % 7;
    d.ValoracionesMaxTotal[g][1] = 640;
    d.ValoracionesMinTotal[g][2] = 450;
    d.ValoracionesMaxTotal[g][2] = 700;
    d.ValoracionesMin1[g][2] = 300;
    d.ValoracionesMax1[g][2] = 520;
}

// Each of the four subgroups takes 3 or 4 matches, depending on the parity of s + g. Positions
// step by 5 modulo 14, which keeps them distinct.
void Relacionado(DefGruposRelacionados& d, int g) {
    for (int s = 1; s <= 4; ++s)
        for (int k = 0; k < 3 + (s + g) % 2; ++k)
            d.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(g, s)]
                                         [1 + (g + s * 4 + k * 5) % 14] = 1;
    // Three conditions, one each on subgroups 1, 2 and 3; subgroup 4 has none.
    Permitir(d.GruposRelacionadosUnos[DefGruposRelacionados::Fila(g, 1)], 2, 3);
    Permitir(d.GruposRelacionadosEquis[DefGruposRelacionados::Fila(g, 2)], 1, 2);
    Permitir(d.GruposRelacionadosVariantes[DefGruposRelacionados::Fila(g, 3)], 0, 2);
}

// Only the chosen filter's definitions are filled, for groups 1 to grupos, and no sign-count
// filter is flagged.
Combinacion Base(int filtro, int grupos) {
    Combinacion c;
    for (auto& s : c.base.signos) s = {true, true, true};
    auto& d = c.filtros;
    for (int g = 1; g <= grupos; ++g) {
        if (filtro == 4) GrupoGeneral(d.gruposGenerales, g);
        if (filtro == 5) Valoracion(d.valoraciones, g);
        if (filtro == 17) Relacionado(d.gruposRelacionados, g);
    }
    c.chkCondicionar[filtro] = true;
    return c;
}

// Group cases run count-only, with 1 and 8 threads.
#define CASO_GRUPOS(nombre, filtro, grupos)                                 \
    void nombre(benchmark::State& st) { Correr(st, Base(filtro, grupos)); } \
    BENCHMARK(nombre)->Args({1, 0})->Args({8, 0})->Unit(benchmark::kMillisecond)

CASO_GRUPOS(GruposGenerales10, 4, 10);
CASO_GRUPOS(GruposGenerales400, 4, 400);
CASO_GRUPOS(Valoraciones10, 5, 10);
CASO_GRUPOS(Valoraciones50, 5, 50);
CASO_GRUPOS(GruposRelacionados10, 17, 10);
CASO_GRUPOS(GruposRelacionados100, 17, 100);

}  // namespace grupos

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

// The fixed seed makes every call build identical definitions, so the engine case and its plain
// counterpart check the same filter. "1" appears twice in celdas, so it is drawn twice as often as
// each other cell.
Combinacion BaseCB(int filtro) {
    Combinacion c;
    for (auto& s : c.base.signos) s = {true, true, true};
    std::mt19937 rng(15);
    const char* celdas[] = {"1", "X", "2", "1X", "12", "X2", "1"};
    auto& cb = c.filtros.columnasBase;
    // Every third reference column also bounds consecutive hits, and every fourth bounds
    // consecutive misses.
    for (int k = 1; k <= 12; ++k) {  // twelve reference columns with their three sets
        for (int r = 1; r <= 14; ++r) cb.CBSignos[k][r] = celdas[rng() % 7];
        Permitir(cb.CBAciertosNormales[k], 5, 12);
        if (k % 3 == 0) Permitir(cb.CBAciertosSeguidos[k], 2, 9);
        if (k % 4 == 0) Permitir(cb.CBFallosSeguidos[k], 0, 4);
    }
    auto& rel = c.filtros.cbRelacionadas;
    // Group g uses rows 8(g-1)+1 to 8(g-1)+5; for g = 2 these are rows 9 to 13. Only the first
    // three rows of each block get hit conditions.
    for (int g = 1; g <= 3; ++g) {  // three groups of five CBs and three conditions
        for (int s = 1; s <= 5; ++s)
            for (int r = 1; r <= 14; ++r)
                rel.CBRelacionadasSignos[8 * (g - 1) + s][r] = celdas[rng() % 7];
        Permitir(rel.CBRelacionadasAciertos[8 * (g - 1) + 1], 9, 14);
        Permitir(rel.CBRelacionadasAciertos[8 * (g - 1) + 2], 6, 10);
        Permitir(rel.CBRelacionadasAciertos[8 * (g - 1) + 3], 0, 6);
    }
    // Each loaded column must get 11 to 14 hits. A base column passes when between 1 and 3 of the
    // group's columns do.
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
    // Each group uses a block of eight rows. Intervals 1 and 3 are set, and interval 2 is left
    // untouched.
    for (int g = 1; g <= 4; ++g) {  // four groups of eight CBs, two intervals each
        for (int s = 1; s <= 8; ++s)
            for (int r = 1; r <= 14; ++r) su.SumasCBSignos[8 * (g - 1) + s][r] = celdas[rng() % 7];
        su.SumasCBMinimo[g][1] = 40;
        su.SumasCBMaximo[g][1] = 52;
        su.SumasCBMinimo[g][3] = 58;
        su.SumasCBMaximo[g][3] = 64;
    }
    // All four column-base definitions are filled whatever filtro is; only filtro's flag is set.
    c.chkCondicionar[filtro] = true;
    return c;
}

void CasoCB(benchmark::State& st, int filtro) { Correr(st, BaseCB(filtro)); }

// The plain check of every `paso`-th column of the system.
void PlanoCB(benchmark::State& st, int filtro, std::int64_t paso) {
    // Checks the same definitions directly with the measure functions, one column at a time,
    // without the engine.
    const Combinacion c = BaseCB(filtro);
    const DefinicionesFiltros& d = c.filtros;
    std::int64_t pasan = 0, vistas = 0;
    for (auto _ : st) {
        // Reset per iteration, so the counters describe a single pass.
        pasan = vistas = 0;
        // With paso 997 the loop checks ceil(4,782,969 / 997) = 4,798 columns.
        for (std::int64_t i = 0; i < 4782969; i += paso) {
            std::uint8_t s[14];
            // Digits are written most significant first, with s[13] the least significant. For i =
            // 5, s[13] = 2 and s[12] = 1, and all others are 0.
            for (std::int64_t m = 13, x = i; m >= 0; --m, x /= 3) s[m] = std::uint8_t(x % 3);
            bool ok = true;
            switch (filtro) {
                case kFiltroColumnasBase:
                    // The && ok in the loop condition stops at the first reference column that
                    // fails.
                    for (int cb = 1; cb <= kCBMaximo && ok; ++cb)
                        ok = PasaColumnaBase(d.columnasBase, cb, s);
                    break;
                case kFiltroCBRelacionadas:
                    // Groups whose n is 0 are skipped.
                    for (int g = 1; g <= kCBRelGrupos && ok; ++g)
                        if (LeerGrupoCBRelacionadas(d.cbRelacionadas, g).n > 0)
                            ok = MedirCBRelacionadas(d.cbRelacionadas, g, s).cumple;
                    break;
                case kFiltroGruposCB: {
                    // h is the number of the group's columns hit; the base column passes when h
                    // lies in [GruposCBMinColumnas, GruposCBMaxColumnas].
                    const std::int64_t h = ColumnasAcertadasGrupoCB(
                        d.gruposCB, 1, s, d.gruposCB.GruposCBMaxColumnas[1]);
                    ok = h >= d.gruposCB.GruposCBMinColumnas[1] &&
                         h <= d.gruposCB.GruposCBMaxColumnas[1];
                    break;
                }
                case kFiltroSumasCB:
                    // Groups not in use are skipped.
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
    // The rate uses vistas rather than the full system size, so a sliced plain run compares per
    // column with the full engine run.
    st.counters["columns/s"] =
        benchmark::Counter(double(vistas), benchmark::Counter::kIsIterationInvariantRate);
}

// Registers the engine case (count-only, 1 and 8 threads) and its plain check under the same name
// plus Plano.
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

// ---- all 22 filters together -----------------------------------------------------------
// Every filter switched on in the default order with the typical definitions above: a
// player's whole set-up on the 14-triple base.

namespace mv {
namespace {

// Starts from the column-base definitions, copies the fifteen other definition blocks from Base,
// and adds ten groups for each group filter. fill(true) then flags every entry of chkCondicionar.
Combinacion BaseTodos() {
    Combinacion c = BaseCB(kFiltroColumnasBase);
    // Built only as a source of definitions; its flags are discarded.
    const Combinacion otros = Base({}, false);
    c.filtros.numeroSignos = otros.filtros.numeroSignos;
    c.filtros.signosSeguidos = otros.filtros.signosSeguidos;
    c.filtros.interrupciones = otros.filtros.interrupciones;
    c.filtros.distancias = otros.filtros.distancias;
    c.filtros.parejas = otros.filtros.parejas;
    c.filtros.trios = otros.filtros.trios;
    c.filtros.cuartetos = otros.filtros.cuartetos;
    c.filtros.rangos = otros.filtros.rangos;
    c.filtros.coincidencias = otros.filtros.coincidencias;
    c.filtros.diferencias = otros.filtros.diferencias;
    c.filtros.secuencias = otros.filtros.secuencias;
    c.filtros.figuras = otros.filtros.figuras;
    c.filtros.reservas = otros.filtros.reservas;
    c.filtros.dibujos = otros.filtros.dibujos;
    c.filtros.ifThen = otros.filtros.ifThen;
    for (int g = 1; g <= 10; ++g) {
        grupos::GrupoGeneral(c.filtros.gruposGenerales, g);
        grupos::Valoracion(c.filtros.valoraciones, g);
        grupos::Relacionado(c.filtros.gruposRelacionados, g);
    }
    c.chkCondicionar.fill(true);
    return c;
}

void Todos22(benchmark::State& st) { Correr(st, BaseTodos()); }
// Three configurations are run; the copy-out one uses 1 thread only.
BENCHMARK(Todos22)->Args({1, 0})->Args({8, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
