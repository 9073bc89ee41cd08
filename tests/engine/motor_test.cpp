/*
 * Tests Condicionar, which enumerates the sign system of a Combinacion and applies each checked
 * filter at its position in OrdenFiltros. It returns per-column marks, surviving columns,
 * per-filter eliminations and per-group counters. Random combinations built through Azar are
 * compared with ref::Correr, and single columns are judged through the Pasada objects and
 * JuzgarColumna. Fixed cases pin down position order, titles sent to Trabajo::progreso, columns
 * imported from a file, stops through Trabajo::detener, thread counts set with FijarHilosMotor,
 * and how AnotarGrupos books group counters. CondicionarSoloCuentas must give the same counts
 * without the columns.
 */
#include "engine/motor.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/familias.h"
#include "filters/patterns/comprobaciones.h"
#include "filters/signs/comprobaciones.h"
#include "model/registro.h"
#include "referencia.h"

namespace mv {
namespace {

// Matches below `triples` allow all three signs and the rest only sign 0, so the system has
// 3^triples columns: BaseTriples(9) gives 19683.
Combinacion BaseTriples(int triples) {
    Combinacion c;
    for (int m = 0; m < 14; ++m) c.base.signos[m] = {true, m < triples, m < triples};
    return c;
}

Trabajo SinParada() { return Trabajo{}; }

// A per-group counter as the model books it after a run from cleared counters.
std::int64_t Grupo(const ResultadoCondicionar& r, int filtro, int g) {
    const auto& v = r.grupos[std::size_t(filtro)];
    // A group index past the vector, or an unset entry such as one left by a stopped pass, reads
    // as 0.
    return std::size_t(g) < v.size() && v[std::size_t(g)] ? *v[std::size_t(g)] : 0;
}
std::array<std::int64_t, 21> GruposParejas(const ResultadoCondicionar& r) {
    std::array<std::int64_t, 21> a{};
    // Index 0 stays 0 so the array lines up with esperado.ppp, which is indexed 1 to 20.
    for (int g = 1; g <= 20; ++g) a[std::size_t(g)] = Grupo(r, kFiltroParejas, g);
    return a;
}

// The filters whose check the engine runs itself.
bool Incorporado(int f) {
    const FamiliaFiltro familia = kRegistroFiltros[std::size_t(f)].familia;
    return familia == FamiliaFiltro::Signos || familia == FamiliaFiltro::Patrones;
}

// Whether one column passes built-in filter f judged alone, pass by pass on the whole
// column, without the engine's tables over half-columns.
bool ColumnaPasaFiltro(const DefinicionesFiltros& defs, double precio, int f,
                       const std::uint8_t* s) {
    // Each case runs the same passes the engine uses for that filter and fails at the first
    // refusing pass; filters not listed here pass every column.
    switch (f) {
        case kFiltroNumeroSignos:
            return PasadaNumeroSignos(defs.numeroSignos).Pasa(s);
        case kFiltroSignosSeguidos:
            return PasadaSignosSeguidos(defs.signosSeguidos).Pasa(s);
        case kFiltroInterrupciones:
            return PasadaInterrupcionesNormales(defs.interrupciones).Pasa(s) &&
                   PasadaInterrupcionesSeguidas(defs.interrupciones).Pasa(s);
        case kFiltroDistancias:
            return PasadaDistancias(defs.distancias).Pasa(s);
        case kFiltroParejas: {
            if (!PasadaParejasNOSolapadas(defs.parejas).Pasa(s)) return false;
            if (!PasadaParejasSolapadas(defs.parejas).Pasa(s)) return false;
            // Every per-match group 1 to kGruposParejasPorPartido is checked, not only the groups
            // in use.
            for (int g = 1; g <= kGruposParejasPorPartido; ++g)
                if (!PasadaParejasPorPartido(defs.parejas, g).Pasa(s)) return false;
            return true;
        }
        case kFiltroTrios:
            return PasadaTriosNOSolapados(defs.trios).Pasa(s) &&
                   PasadaTriosSolapados(defs.trios).Pasa(s);
        case kFiltroCuartetos:
            return PasadaCuartetos(defs.cuartetos).Pasa(s);
        case kFiltroRangos:
            // Rangos is the only check here that needs the bet price.
            return PasadaRangos(defs.rangos, precio).Pasa(s);
        default:
            return true;
    }
}

// Clears the set, then raises only the listed values.
void Todos(Aciertos16& a, std::initializer_list<int> vs) {
    a = {};
    for (int v : vs) a[v] = 1;
}

// ---- randomised comparison with the plain run ----------------------------------------

struct Azar {
    // Seeded explicitly so every random case repeats from run to run.
    std::mt19937 g;
    explicit Azar(unsigned semilla) : g(semilla) {}
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    bool Moneda(double p) { return std::bernoulli_distribution(p)(g); }
};

// Half the time the set stays empty. Otherwise about nine in ten values are raised in a range
// lo..hi, with lo at most max/2 and hi at least a third of the way from lo to max. Now and then
// value 15, past max, is raised too.
void ConjuntoAzar(Azar& z, Aciertos16& a, int max) {
    a = {};
    if (z.Moneda(0.5)) return;
    const int lo = z.Entre(0, max / 2), hi = z.Entre(lo + (max - lo) / 3, max);
    for (int v = lo; v <= hi; ++v) a[v] = z.Moneda(0.9);
    if (z.Moneda(0.1)) a[15] = 1;
}

// Clears every row, then raises value ranges in up to `tipos` randomly drawn rows 1..K-1; row 0 is
// never touched.
template <std::size_t K, std::size_t C>
void FilasAzar(Azar& z, std::array<std::array<std::int16_t, C>, K>& f, int maxCuenta, int tipos) {
    for (auto& fila : f) fila = {};
    const int n = z.Entre(0, tipos);
    for (int i = 0; i < n; ++i) {
        const int k = z.Entre(1, int(K) - 1);
        const int lo = z.Entre(0, maxCuenta / 2), hi = z.Entre(lo, maxCuenta);
        for (int v = lo; v <= hi; ++v) f[k][v] = z.Moneda(0.9);
        if (z.Moneda(0.05)) f[k][z.Entre(0, maxCuenta)] = 2;  // raised but never satisfied
    }
}

// Leaves the whole array empty one time in ten; otherwise each entry is raised with chance 0.7.
template <std::size_t A>
void AcertadasAzar(Azar& z, std::array<std::int16_t, A>& a) {
    a = {};
    if (z.Moneda(0.1)) return;  // empty: joint mode then rejects everything
    for (auto& v : a) v = z.Moneda(0.7);
}

Combinacion CombinacionAzar(Azar& z) {
    Combinacion c;
    // Small systems (up to a few tens of thousands of columns) of mixed signs.
    for (int m = 0; m < 14; ++m) {
        // Each match gets one sign in three cases of ten, two signs in five, and all three in two.
        const int tipo = z.Entre(0, 9);
        if (tipo < 3) {
            const int s = z.Entre(0, 2);
            c.base.signos[m] = {s == 0, s == 1, s == 2};
        } else if (tipo < 8) {
            const int falta = z.Entre(0, 2);
            c.base.signos[m] = {falta != 0, falta != 1, falta != 2};
        } else {
            c.base.signos[m] = {true, true, true};
        }
    }
    // Cuts random matches to sign 0 alone until the system has at most 40000 columns; this always
    // ends, since a base of single signs has one column.
    while (c.base.ColumnasSistema() > 40000) {
        const int m = z.Entre(0, 13);
        c.base.signos[m] = {true, false, false};
    }
    auto& d = c.filtros;
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosUnos, 14);
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosEquis, 14);
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosDoses, 14);
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosVariantes, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosUnos, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosEquis, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosDoses, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosVariantes, 14);
    ConjuntoAzar(z, d.interrupciones.InterrupcionesNormales, 13);
    ConjuntoAzar(z, d.interrupciones.InterrupcionesSeguidas, 13);
    ConjuntoAzar(z, d.distancias.DistanciasUnos, 13);
    ConjuntoAzar(z, d.distancias.DistanciasEquis, 13);
    ConjuntoAzar(z, d.distancias.DistanciasDoses, 13);
    ConjuntoAzar(z, d.distancias.DistanciasVariantes, 13);

    auto& p = d.parejas;
    FilasAzar(z, p.ParejasNOSolapadas, 7, 4);
    FilasAzar(z, p.ParejasSolapadas, 14, 4);
    p.ParejasAciertosConjuntos = {std::uint8_t(z.Moneda(0.5)), std::uint8_t(z.Moneda(0.5))};
    AcertadasAzar(z, p.ParejasNOSolapadasAcertadas);
    AcertadasAzar(z, p.ParejasSolapadasAcertadas);
    // About 15 groups in 100 get a shuffled match order 1..14, sometimes with one entry replaced
    // by a value from -3 to 40, plus random subgroups and hit sets.
    for (int g = 1; g <= 20; ++g) {
        if (!z.Moneda(0.15)) continue;
        std::array<std::int16_t, 14> orden;
        for (int i = 0; i < 14; ++i) orden[i] = std::int16_t(i + 1);
        std::shuffle(orden.begin(), orden.end(), z.g);
        if (z.Moneda(0.2)) orden[z.Entre(0, 13)] = std::int16_t(z.Entre(-3, 40));  // from a file
        for (int i = 0; i < 14; ++i) p.ParejasPorPartidoOrden[g][i + 1] = orden[i];
        for (int q = 1; q <= 7; ++q)
            for (int k = 1; k <= 9; ++k)
                p.ParejasPorPartidoSubgrupo[g][q][k] = std::int16_t(z.Entre(0, 6));
        for (int s = 1; s <= 6; ++s)
            if (z.Moneda(0.4))
                for (int v = 0; v <= 7; ++v) p.ParejasPorPartidoAciertos[g][s][v] = z.Moneda(0.6);
    }
    auto& t = d.trios;
    FilasAzar(z, t.TriosNOSolapados, 4, 5);
    FilasAzar(z, t.TriosSolapados, 12, 5);
    t.TriosAciertosConjuntos = {std::uint8_t(z.Moneda(0.5)), std::uint8_t(z.Moneda(0.5))};
    AcertadasAzar(z, t.TriosNOSolapadosAcertados);
    AcertadasAzar(z, t.TriosSolapadosAcertados);
    FilasAzar(z, d.cuartetos.CuartetosApariciones, 11, 8);

    auto& r = d.rangos;
    // Takings are either -1000 or n times 1.25 million with n from 1 to 30, so from 1.25 to 37.5
    // million.
    r.RangosRecaudacion = z.Moneda(0.1) ? -1000.0 : 12500000.0 * z.Entre(1, 30) / 10;
    for (int m = 1; m <= 15; ++m) {
        r.RangosPorcentaje1[m] = z.Moneda(0.1) ? 0 : z.Entre(5, 80);
        r.RangosPorcentajeX[m] = z.Moneda(0.1) ? 0 : z.Entre(5, 60);
        // The 1 and X percentages are whole or zero, while the 2 percentages end in .25.
        r.RangosPorcentaje2[m] = z.Moneda(0.1) ? 0 : z.Entre(5, 60) + 0.25;
    }
    // Four times in five an accepted range k..e of at least eleven values is raised.
    if (z.Moneda(0.8))
        for (int k = z.Entre(0, 60), e = z.Entre(k + 10, 100); k <= e; ++k)
            r.RangosAceptados[k] = 1;

    for (int f = 0; f < kNumFiltros; ++f) {
        // Filters the engine checks itself are switched on with chance 0.35, the others with 0.3.
        c.chkCondicionar[f] = Incorporado(f) ? z.Moneda(0.35) : z.Moneda(0.3);
        c.OrdenFiltros[f + 1] = z.Entre(0, 23);  // repeats and out-of-range positions too
    }
    c.desdeFichero = z.Moneda(0.2);
    return c;
}

TEST(Motor, MatchesThePlainRunOnRandomBasesAndDefinitions) {
    Azar z(20261212);
    // How often each filter actually eliminated, so the comparison is not vacuous.
    std::array<int, kNumFiltros + 1> conEliminadas{};
    int parados = 0, grandes = 0;
    for (int caso = 0; caso < 250; ++caso) {
        const Combinacion c = CombinacionAzar(z);
        const double precio = z.Moneda(0.5) ? 0.75 : 0.5;
        std::vector<std::uint8_t> imp;
        if (c.desdeFichero) {
            // One import in five is one entry short of the system, leaving the last column with no
            // entry.
            imp.resize(std::size_t(c.base.ColumnasSistema()) - (z.Moneda(0.2) ? 1 : 0));
            for (auto& b : imp) b = z.Moneda(0.6);
        }
        const auto* pi = c.desdeFichero ? &imp : nullptr;
        const ref::Resultado esperado = ref::Correr(c, pi, precio);
        const ResultadoCondicionar r = Condicionar(c, pi, SinParada(), precio);
        SCOPED_TRACE("caso " + std::to_string(caso));
        ASSERT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
        ASSERT_EQ(r.marcas, esperado.marcas);
        ASSERT_EQ(r.condicionadas.size(), esperado.vivas.size());
        for (std::size_t i = 0; i < r.condicionadas.size(); ++i) {
            ASSERT_TRUE(std::equal(esperado.vivas[i].begin(), esperado.vivas[i].end(),
                                   r.condicionadas[i].begin()));
            // The entry after the 14 matches is always 0.
            ASSERT_EQ(r.condicionadas[i][14], 0);
        }
        for (int k = 1; k <= 22; ++k) ASSERT_EQ(r.eliminadas[k], esperado.eliminadas[k]) << k;
        // The two Interrupciones counters are compared only when that filter is checked at a
        // position from 1 to 22, the only case in which its passes run.
        if (c.chkCondicionar[kFiltroInterrupciones] &&
            c.OrdenFiltros[kFiltroInterrupciones + 1] >= 1 &&
            c.OrdenFiltros[kFiltroInterrupciones + 1] <= 22) {
            EXPECT_EQ(Grupo(r, kFiltroInterrupciones, 1), esperado.inter[1]);
            EXPECT_EQ(Grupo(r, kFiltroInterrupciones, 2), esperado.inter[2]);
        }
        for (int g = 1; g <= 20; ++g) ASSERT_EQ(Grupo(r, kFiltroParejas, g), esperado.ppp[g]) << g;
        EXPECT_EQ(r.supervivientes, std::int64_t(esperado.vivas.size()));
        const auto cuentas = CondicionarSoloCuentas(c, pi, SinParada(), precio);
        EXPECT_EQ(cuentas.supervivientes, r.supervivientes);
        EXPECT_EQ(cuentas.eliminadas, r.eliminadas);
        EXPECT_TRUE(cuentas.condicionadas.empty() && cuentas.marcas.empty());
        // These tallies make sure the random cases really eliminate: each listed filter in at
        // least 10 cases, at least 20 cases with some but not all columns surviving, and at least
        // 20 systems of 5000 columns or more.
        for (int k = 1; k <= 22; ++k) conEliminadas[k] += r.eliminadas[k] > 0;
        parados += !r.condicionadas.empty() && r.condicionadas.size() < r.marcas.size();
        grandes += r.marcas.size() >= 5000;
    }
    for (int f : {0, 1, 2, 6, 7, 16, 19, 21}) EXPECT_GE(conEliminadas[f + 1], 10) << f;
    EXPECT_GE(parados, 20);
    EXPECT_GE(grandes, 20);
}

TEST(Motor, SingleColumnCheckAgreesWithTheRunOnEveryColumn) {
    Azar z(77);
    for (int caso = 0; caso < 40; ++caso) {
        Combinacion c = CombinacionAzar(z);
        // Without an import every column starts alive, so the marks depend only on the one filter.
        c.desdeFichero = false;
        for (int f : {0, 1, 2, 6, 7, 16, 19, 21}) {
            Combinacion solo = c;
            solo.chkCondicionar.fill(false);
            solo.chkCondicionar[f] = true;
            // Each listed filter runs alone, at position 1.
            solo.OrdenFiltros[f + 1] = 1;
            const auto r = Condicionar(solo, nullptr, SinParada());
            // Every survivor passes alone, every eliminated column fails alone.
            std::size_t k = 0;
            // A run with no filter checked lists every system column in the same order as
            // r.marcas.
            const ref::Resultado todas = [&] {
                Combinacion nada = solo;
                nada.chkCondicionar.fill(false);
                return ref::Correr(nada, nullptr, 0.75);
            }();
            for (std::size_t i = 0; i < todas.vivas.size(); ++i) {
                const bool pasa = ColumnaPasaFiltro(c.filtros, 0.75, f, todas.vivas[i].data());
                ASSERT_EQ(pasa, r.marcas[i] == 0) << "filtro " << f;
                k += pasa;
            }
            ASSERT_EQ(k, r.condicionadas.size());
        }
    }
}

// ---- order, positions and counts ------------------------------------------------------

TEST(Motor, CountsBelongToTheFilterThatRunsFirst) {
    // All 14 matches take three signs, so the system has 3^14 = 4782969 columns.
    Combinacion c = BaseTriples(14);
    // Both reject every column with fewer than two 1 (sign counts) / a 1-run under 1.
    Todos(c.filtros.numeroSignos.NumeroSignosUnos, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    Todos(c.filtros.signosSeguidos.SignosSeguidosUnos,
          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    c.chkCondicionar[0] = c.chkCondicionar[1] = true;

    c.OrdenFiltros[1] = 1;
    c.OrdenFiltros[2] = 2;
    auto a = Condicionar(c, nullptr, SinParada());
    c.OrdenFiltros[1] = 2;
    c.OrdenFiltros[2] = 1;
    auto b = Condicionar(c, nullptr, SinParada());
    // Columns without any 1 fail both; they go to whichever runs first.
    const std::int64_t sinUnos = 1 << 14;
    const std::int64_t unUno = 14LL * (1 << 13);
    // With kFiltroNumeroSignos at position 1 it takes both kinds; with kFiltroSignosSeguidos
    // first, that filter takes only the columns without a 1, leaving the single-1 columns to the
    // other.
    EXPECT_EQ(a.eliminadas[1], sinUnos + unUno);
    EXPECT_EQ(a.eliminadas[2], 0);
    EXPECT_EQ(b.eliminadas[2], sinUnos);
    EXPECT_EQ(b.eliminadas[1], unUno);
    EXPECT_EQ(a.condicionadas.size(), b.condicionadas.size());
    EXPECT_EQ(std::int64_t(a.condicionadas.size()), 4782969 - sinUnos - unUno);
}

TEST(Motor, SharedPositionsRunInIndexOrderAndOutsidePositionsNeverRun) {
    // 3^6 = 729 columns, and the other eight matches are fixed to 1, so only the all-1 column
    // passes the sign count.
    Combinacion c = BaseTriples(6);
    Todos(c.filtros.numeroSignos.NumeroSignosUnos, {14});  // only 1-1-...-1
    Todos(c.filtros.distancias.DistanciasUnos, {1});       // also rejects nearly all
    c.chkCondicionar[kFiltroNumeroSignos] = c.chkCondicionar[kFiltroDistancias] = true;
    c.OrdenFiltros[kFiltroNumeroSignos + 1] = 5;
    c.OrdenFiltros[kFiltroDistancias + 1] = 5;
    auto r = Condicionar(c, nullptr, SinParada());
    // Both filters share position 5, and kFiltroNumeroSignos, the lower index, runs first and
    // takes all 728 failures, leaving kFiltroDistancias nothing.
    EXPECT_EQ(r.eliminadas[1], 729 - 1);
    EXPECT_EQ(r.eliminadas[17], 0);

    // Distances first when NUMERO is given a position no filter loop reaches.
    for (int fuera : {0, 23, -4}) {
        c.OrdenFiltros[kFiltroNumeroSignos + 1] = fuera;
        r = Condicionar(c, nullptr, SinParada());
        EXPECT_EQ(r.eliminadas[1], 0);
        EXPECT_GT(r.eliminadas[17], 0);
        // Every column is either kept or eliminated by distances, since the sign count no longer
        // runs.
        EXPECT_EQ(std::int64_t(r.condicionadas.size()) + r.eliminadas[17], 729);
    }
}

TEST(Motor, InterrupcionesCountsAColumnFailingBothPassesInTheFirst) {
    Combinacion c = BaseTriples(14);
    Todos(c.filtros.interrupciones.InterrupcionesNormales, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    Todos(c.filtros.interrupciones.InterrupcionesSeguidas, {0, 1, 2, 3, 4});
    c.chkCondicionar[kFiltroInterrupciones] = true;
    auto r = Condicionar(c, nullptr, SinParada());
    // The filter's total equals the sum of its two pass counters, so a column failing both passes
    // is counted once.
    EXPECT_EQ(r.eliminadas[3],
              Grupo(r, kFiltroInterrupciones, 1) + Grupo(r, kFiltroInterrupciones, 2));
    EXPECT_EQ(r.eliminadas[3] + std::int64_t(r.condicionadas.size()), 4782969);
    // The alternating column fails both and belongs to the first pass.
    Columna alterna{};
    for (int m = 0; m < 14; ++m) alterna[m] = std::uint8_t(m % 2);
    EXPECT_EQ(std::find(r.condicionadas.begin(), r.condicionadas.end(), alterna),
              r.condicionadas.end());
    const ref::Resultado e = ref::Correr(c, nullptr, 0.75);
    EXPECT_EQ(Grupo(r, kFiltroInterrupciones, 1), e.inter[1]);
}

TEST(Motor, FilterWithNothingInUseCountsZeroAndStillShowsItsTitle) {
    Combinacion c = BaseTriples(3);
    // Every filter is on but no value is raised, so nothing is eliminated from the 27 columns, yet
    // each filter still reports its title.
    c.chkCondicionar.fill(true);
    std::vector<std::string> titulos;
    Trabajo t;
    t.progreso = [&](const std::string& s, std::int64_t) { titulos.push_back(s); };
    const auto r = Condicionar(c, nullptr, t);
    EXPECT_EQ(r.condicionadas.size(), 27u);
    for (auto e : r.eliminadas) EXPECT_EQ(e, 0);
    std::vector<std::string> esperado = {"Generando apuestas ...",     "Filtrando Nº Signos...",
                                         "Filtrando S. Seguidos...",   "Filtrando Int. Normales...",
                                         "Filtrando Int. Seguidas...", "Filtrando Parejas...",
                                         "Filtrando Trios..."};
    // FIGURAS X-2 groups start with every match and show their titles without a walk.
    for (int g = 1; g <= 20; ++g)
        esperado.push_back("Filtrando Figuras Gru." + std::to_string(g) + "...");
    for (const char* t : {"Filtrando Distancias...", "Filtrando Cuartetos...",
                          "Filtrando Rangos...", "Guardando apuestas ..."})
        esperado.push_back(t);
    EXPECT_EQ(titulos, esperado);
}

TEST(Motor, ParejasPorPartidoTitleOnlyForGroupsInUse) {
    Combinacion c = BaseTriples(4);
    c.filtros.parejas.ParejasPorPartidoAciertos[3][2][0] = 1;  // subgroup 2 of group 3
    c.chkCondicionar[kFiltroParejas] = true;
    std::vector<std::string> titulos;
    Trabajo t;
    t.progreso = [&](const std::string& s, std::int64_t) {
        // Consecutive repeats of a title are dropped so the list shows each stage once.
        if (titulos.empty() || titulos.back() != s) titulos.push_back(s);
    };
    Condicionar(c, nullptr, t);
    // Only group 3, the one with a raised value, gets a ParXPartido title.
    EXPECT_EQ(titulos, (std::vector<std::string>{"Generando apuestas ...", "Filtrando Parejas...",
                                                 "Filtrando ParXPartido Gr.3...",
                                                 "Guardando apuestas ..."}));
}

// ---- the system and its marks ---------------------------------------------------------

TEST(Motor, EnumeratesInSystemOrderWithRow15Zero) {
    Combinacion c;
    c.base.signos[0] = {true, false, true};  // 1 or 2, most significant
    c.base.signos[5] = {false, true, true};  // X or 2
    c.base.signos[13] = {true, true, true};  // triple, least significant
    // Two, two and three signs give 2*2*3 = 12 columns, with match 0 varying slowest and match 13
    // fastest.
    const auto r = Condicionar(c, nullptr, SinParada());
    ASSERT_EQ(r.condicionadas.size(), 12u);
    ASSERT_EQ(r.marcas.size(), 12u);
    int i = 0;
    for (int a : {0, 2})
        for (int b : {1, 2})
            for (int d : {0, 1, 2}) {
                const Columna& col = r.condicionadas[i++];
                EXPECT_EQ(col[0], a);
                EXPECT_EQ(col[5], b);
                EXPECT_EQ(col[13], d);
                EXPECT_EQ(col[1], 0);
                EXPECT_EQ(col[14], 0);
            }
    EXPECT_EQ(r.marcas, std::vector<std::uint8_t>(12, 0));
}

TEST(Motor, SingleSignBaseHasOneColumnAndFullBaseAllOfThem) {
    // A default Combinacion yields exactly one column, all zeros.
    const auto uno = Condicionar(Combinacion{}, nullptr, SinParada());
    ASSERT_EQ(uno.condicionadas.size(), 1u);
    EXPECT_EQ(uno.condicionadas[0], Columna{});
    // Every column of the full system, on one thread and on several, against a plain
    // base-3 counter stepped from 1-1-...-1.
    for (unsigned hilos : {1u, 8u}) {
        FijarHilosMotor(hilos);
        const auto todo = Condicionar(BaseTriples(14), nullptr, SinParada());
        ASSERT_EQ(todo.condicionadas.size(), 4782969u);
        EXPECT_EQ(todo.marcas, std::vector<std::uint8_t>(4782969u, 0));
        Columna esperada{};
        for (std::size_t i = 0; i < todo.condicionadas.size(); ++i) {
            ASSERT_EQ(todo.condicionadas[i], esperada) << hilos << " " << i;
            // Steps the base-3 counter with carry from match 13: for instance ...-0-2 becomes
            // ...-1-0.
            for (int m = 13; m >= 0 && ++esperada[m] == 3; --m) esperada[m] = 0;
        }
    }
    // Passes 0 afterwards, as each test here does once it has changed the thread count.
    FijarHilosMotor(0);
}

TEST(Motor, DesdeFicheroStartsOnlyTheImportedColumnsAlive) {
    Combinacion c = BaseTriples(2);  // 9 columns
    c.desdeFichero = true;
    const std::vector<std::uint8_t> imp = {1, 0, 0, 1, 1, 1, 0, 1};  // 9th missing: not imported
    Todos(c.filtros.numeroSignos.NumeroSignosUnos, {12, 13, 14});
    c.chkCondicionar[0] = true;
    // Entries of 0 start alive (columns 1, 2 and 6); entries of 1 and the missing ninth column
    // start marked, and the marks show they stay marked.
    const auto r = Condicionar(c, &imp, SinParada());
    // Imported: 1-X (1), 1-2 (2), 2-1 (6); 1-X and 1-2 keep 13 ones, 2-1 too.
    EXPECT_EQ(r.marcas, (std::vector<std::uint8_t>{1, 0, 0, 1, 1, 1, 0, 1, 1}));
    // Pre-marked columns are counted by no filter, and each live column has 13 ones, inside
    // 12..14.
    EXPECT_EQ(r.eliminadas[1], 0);
    ASSERT_EQ(r.condicionadas.size(), 3u);

    Todos(c.filtros.numeroSignos.NumeroSignosUnos, {14});
    // Now only 1-1 would pass, and it does not start alive, so all three live columns are
    // eliminated.
    const auto s = Condicionar(c, &imp, SinParada());
    EXPECT_EQ(s.eliminadas[1], 3);  // the non-imported ones are counted by no filter
    EXPECT_TRUE(s.condicionadas.empty());
}

// ---- stopping ---------------------------------------------------------------------------

TEST(Motor, StopFlagIsOnlySeenAtMultiplesOf5000) {
    // The flag is already raised before any run.
    std::atomic<bool> parar{true};
    Trabajo t;
    t.detener = &parar;

    // 3^7 = 2187 columns: no test point, the run finishes.
    Combinacion pequena = BaseTriples(7);
    Todos(pequena.filtros.numeroSignos.NumeroSignosUnos, {3, 4, 5});
    pequena.chkCondicionar[0] = true;
    auto r = Condicionar(pequena, nullptr, t);
    EXPECT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
    // With fewer than 5000 columns no test point is reached, so the run completes and keeps its
    // counts.
    EXPECT_GT(r.eliminadas[1], 0);

    // 3^9 = 19683 columns: stops before column 5000, counting only columns 1..4999.
    Combinacion grande = BaseTriples(9);
    Todos(grande.filtros.numeroSignos.NumeroSignosUnos, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    grande.chkCondicionar[0] = true;
    r = Condicionar(grande, nullptr, t);
    EXPECT_EQ(r.estado, ResultadoCondicionar::Estado::Detenido);
    EXPECT_TRUE(r.condicionadas.empty());
    EXPECT_TRUE(r.marcas.empty());
    EXPECT_EQ(r.eliminadas[1], 0);  // a stopped check stores no count

    // A filter with nothing in use never walks, so it never sees the flag.
    Combinacion vacia = BaseTriples(9);
    vacia.chkCondicionar[0] = true;
    r = Condicionar(vacia, nullptr, t);
    EXPECT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
    EXPECT_EQ(r.condicionadas.size(), 19683u);
}

TEST(Motor, ASetAllowingEveryValueStillWalksAndCanBeStopped) {
    // Every value 0..14 raised: nothing is eliminated, yet the check walks the system
    // and so sees the stop flag at column 5000.
    Combinacion c = BaseTriples(9);
    Todos(c.filtros.signosSeguidos.SignosSeguidosDoses,
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    c.chkCondicionar[kFiltroSignosSeguidos] = true;
    std::vector<std::int64_t> puntos;
    Trabajo t;
    t.progreso = [&](const std::string& s, std::int64_t n) {
        if (s == "Filtrando S. Seguidos..." && n > 0) puntos.push_back(n);
    };
    auto r = Condicionar(c, nullptr, t);
    EXPECT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
    EXPECT_EQ(r.eliminadas[2], 0);
    EXPECT_EQ(r.condicionadas.size(), 19683u);
    // 19683 columns give test points at 5000, 10000 and 15000, each reported to progress.
    EXPECT_EQ(puntos, (std::vector<std::int64_t>{5000, 10000, 15000}));

    std::atomic<bool> parar{true};
    t.detener = &parar;
    r = Condicionar(c, nullptr, t);
    EXPECT_EQ(r.estado, ResultadoCondicionar::Estado::Detenido);
}

TEST(Motor, StopRequestedDuringAPassTakesEffectAtTheNextTestPoint) {
    std::atomic<bool> parar{false};
    Trabajo t;
    t.detener = &parar;
    std::vector<std::int64_t> puntos;
    t.progreso = [&](const std::string& s, std::int64_t c) {
        if (s == "Filtrando ParXPartido Gr.2..." && c > 0) {
            puntos.push_back(c);
            // Raising the flag at column 10000 of group 2 stops the run at the next point, 15000,
            // before that point is reported.
            if (c == 10000) parar = true;
        }
    };
    Combinacion c = BaseTriples(9);
    // Groups 1 and 2 each raise only value 7 in subgroup 1.
    c.filtros.parejas.ParejasPorPartidoAciertos[1][1][7] = 1;
    c.filtros.parejas.ParejasPorPartidoAciertos[2][1][7] = 1;
    c.chkCondicionar[kFiltroParejas] = true;
    const auto r = Condicionar(c, nullptr, t);
    EXPECT_EQ(r.estado, ResultadoCondicionar::Estado::Detenido);
    EXPECT_EQ(puntos, (std::vector<std::int64_t>{5000, 10000}));
    EXPECT_EQ(Grupo(r, kFiltroParejas, 1), 19683);  // group 1 rejects all (no subgroup 1 pair)
    EXPECT_FALSE(r.grupos[kFiltroParejas][2]);      // stopped part-way: not written
    EXPECT_EQ(r.eliminadas[7], 19683);
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// Constraining definitions of every built-in filter, joint hits included.
Combinacion ConTodo(int triples, int dobles) {
    Combinacion c;
    for (int m = 0; m < 14; ++m) c.base.signos[m] = {true, m < triples + dobles, m < triples};
    auto& d = c.filtros;
    for (int v = 2; v <= 8; ++v) d.numeroSignos.NumeroSignosUnos[v] = 1;
    for (int v = 1; v <= 4; ++v) d.signosSeguidos.SignosSeguidosVariantes[v + 1] = 1;
    for (int v = 4; v <= 11; ++v) d.interrupciones.InterrupcionesNormales[v] = 1;
    for (int v = 1; v <= 5; ++v) d.interrupciones.InterrupcionesSeguidas[v] = 1;
    for (int v = 1; v <= 6; ++v) d.distancias.DistanciasUnos[v] = 1;
    for (int k = 1; k <= 9; ++k)
        for (int v = 0; v <= 3; ++v) d.parejas.ParejasSolapadas[k][v] = 1;
    for (int n = 5; n <= 9; ++n) d.parejas.ParejasSolapadasAcertadas[n] = 1;
    for (int q = 1; q <= 7; ++q)
        for (int k = 1; k <= 9; ++k)
            d.parejas.ParejasPorPartidoSubgrupo[7][q][k] = std::int16_t(k % 2 + 1);
    for (int v = 1; v <= 6; ++v) d.parejas.ParejasPorPartidoAciertos[7][1][v] = 1;
    for (int k = 1; k <= 27; ++k)
        for (int v = 0; v <= 1; ++v) d.trios.TriosSolapados[k][v] = 1;
    for (int n = 24; n <= 27; ++n) d.trios.TriosSolapadosAcertados[n] = 1;
    for (int k = 1; k <= 81; k += 3)
        for (int v = 0; v <= 2; ++v) d.cuartetos.CuartetosApariciones[k][v] = 1;
    for (int m = 1; m <= 14; ++m) {
        d.rangos.RangosPorcentaje1[m] = 45 + m;
        d.rangos.RangosPorcentajeX[m] = 30;
        d.rangos.RangosPorcentaje2[m] = 25 - m;
    }
    for (int r = 0; r <= 80; ++r) d.rangos.RangosAceptados[r] = 1;
    for (int f : {0, 1, 2, 6, 7, 16, 19, 21}) c.chkCondicionar[f] = true;
    // Index 0 is unused; indexes 1 to 22 hold each position 1 to 22 once, so filter 21 runs first
    // and filter 0 eighth.
    c.OrdenFiltros = {0,  8,  7,  6,  9,  10, 11, 5,  4, 12, 13, 14,
                      15, 16, 17, 18, 19, 3,  20, 21, 2, 22, 1};
    return c;
}

TEST(Motor, LargeSystemAgreesWithThePlainRunWhateverTheThreads) {
    const Combinacion c = ConTodo(10, 2);  // 236,196 columns
    const ref::Resultado e = ref::Correr(c, nullptr, 0.75);
    // Each listed filter must eliminate something, so the comparison is not vacuous.
    for (int f : {0, 1, 2, 6, 7, 16, 19, 21}) EXPECT_GT(e.eliminadas[f + 1], 0) << f;
    EXPECT_GT(e.vivas.size(), 0u);
    for (unsigned hilos : {1u, 3u, 8u}) {
        FijarHilosMotor(hilos);
        const auto r = Condicionar(c, nullptr, Trabajo{});
        EXPECT_EQ(r.marcas, e.marcas) << hilos;
        ASSERT_EQ(r.condicionadas.size(), e.vivas.size()) << hilos;
        for (std::size_t i = 0; i < e.vivas.size(); ++i)
            ASSERT_TRUE(
                std::equal(e.vivas[i].begin(), e.vivas[i].end(), r.condicionadas[i].begin()))
                << hilos << " " << i;
        for (int k = 1; k <= 22; ++k) EXPECT_EQ(r.eliminadas[k], e.eliminadas[k]) << k;
        EXPECT_EQ(GruposParejas(r), e.ppp);
    }
    FijarHilosMotor(0);
    // The fourteen-triple system gives the same counts on one thread and on many.
    const Combinacion t = ConTodo(14, 0);
    FijarHilosMotor(1);
    const auto uno = CondicionarSoloCuentas(t, nullptr, Trabajo{});
    FijarHilosMotor(8);
    const auto ocho = CondicionarSoloCuentas(t, nullptr, Trabajo{});
    FijarHilosMotor(0);
    EXPECT_EQ(uno.eliminadas, ocho.eliminadas);
    EXPECT_EQ(uno.supervivientes, ocho.supervivientes);
    EXPECT_GT(uno.supervivientes, 0);
    std::int64_t total = uno.supervivientes;
    for (auto e : uno.eliminadas) total += e;
    // Survivors plus every filter's eliminations add up to all 3^14 columns, so each column is
    // counted exactly once.
    EXPECT_EQ(total, 4782969);
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST(Motor, JudgingOneColumnAgreesWithTheRunOnEveryColumn) {
    Azar z(77);
    for (int caso = 0; caso < 60; ++caso) {
        Combinacion c = CombinacionAzar(z);
        c.desdeFichero = false;
        const ResultadoCondicionar r = Condicionar(c, nullptr, SinParada(), 0.75);
        ASSERT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
        // The system in its order (match 1 slowest), each column judged alone through
        // the filters in the run's order; the first refusal names the eliminating filter.
        std::vector<Columna> sistema{Columna{}};
        for (int m = 0; m < 14; ++m) {
            std::vector<Columna> n;
            for (const Columna& col : sistema)
                for (int s = 0; s < 3; ++s)
                    if (c.base.signos[m][s]) {
                        Columna d = col;
                        d[m] = std::uint8_t(s);
                        n.push_back(d);
                    }
            sistema.swap(n);
        }
        ASSERT_EQ(sistema.size(), r.marcas.size());
        std::array<std::int64_t, kNumFiltros + 1> eliminadas{};
        ContextoFiltros ctx;
        ctx.precioApuesta = 0.75;
        for (std::size_t i = 0; i < sistema.size(); ++i) {
            int elimina = -1;
            // Filters that are off, or placed outside positions 1..kNumFiltros, are never judged;
            // within a position, lower indexes are judged first.
            for (int p = 1; p <= kNumFiltros && elimina < 0; ++p)
                for (int f = 0; f < kNumFiltros && elimina < 0; ++f) {
                    if (c.OrdenFiltros[f + 1] != p || !c.chkCondicionar[f]) continue;
                    for (const JuicioPaso& j : JuzgarColumna(f, c, ctx, sistema[i].data()))
                        if (!j.pasa) elimina = f;
                }
            ASSERT_EQ(r.marcas[i], elimina >= 0 ? 1 : 0) << "caso " << caso << " columna " << i;
            if (elimina >= 0) ++eliminadas[std::size_t(elimina) + 1];
        }
        EXPECT_EQ(eliminadas, r.eliminadas) << "caso " << caso;
    }
}

TEST(Motor, InterrupcionesStoppedInItsFirstPassKeepsTheSecondCountOfTheLastRun) {
    Combinacion c = BaseTriples(9);
    Todos(c.filtros.interrupciones.InterrupcionesNormales, {0, 1, 2});
    Todos(c.filtros.interrupciones.InterrupcionesSeguidas, {0, 1});
    c.chkCondicionar[kFiltroInterrupciones] = true;
    std::array<std::vector<std::int64_t>, kNumFiltros> modelo;
    // The full run books three entries for this filter, the two pass counts at 1 and 2.
    AnotarGrupos(Condicionar(c, nullptr, SinParada()), modelo);
    const std::vector<std::int64_t> completo = modelo[kFiltroInterrupciones];
    ASSERT_EQ(completo.size(), 3u);
    ASSERT_GT(completo[2], 0);

    std::atomic<bool> parar{false};
    Trabajo t;
    t.detener = &parar;
    t.progreso = [&](const std::string& s, std::int64_t n) {
        // Stopping at column 5000 of the first pass leaves the second pass unstarted.
        if (s == "Filtrando Int. Normales..." && n == 5000) parar = true;
    };
    const auto r = Condicionar(c, nullptr, t);
    ASSERT_EQ(r.estado, ResultadoCondicionar::Estado::Detenido);
    AnotarGrupos(r, modelo);
    const auto& tras = modelo[kFiltroInterrupciones];
    EXPECT_GT(tras[1], 0);  // what the stopped first pass had counted
    EXPECT_LT(tras[1], completo[1]);
    EXPECT_EQ(tras[2], completo[2]);  // the second pass never started
    EXPECT_EQ(r.eliminadas[3], 0);    // a stopped check stores no total

    // Groups of other filters are cleared by every run.
    modelo[kFiltroParejas].assign(21, 5);
    AnotarGrupos(r, modelo);
    EXPECT_EQ(modelo[kFiltroParejas], std::vector<std::int64_t>(21, 0));
}

}  // namespace
}  // namespace mv
