/*
 * Checks the column measures, the sign-count, pattern and rank filters, prize texts, the filter
 * registry and its reset against hand-worked 14-sign columns. Col turns each written column into
 * sign codes, with '1', 'X' and '2' as 0, 1 and 2, as the label round trip below confirms.
 * Measures and filter passes then read the 14 codes through data(). Each filter is built from its
 * definition struct by a Pasada function. EnUso reports whether the filter constrains anything,
 * and Pasa reports whether a column is kept.
 */
#include "filters/signs/medidas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/formato.h"
#include "filters/patterns/comprobaciones.h"
#include "filters/patterns/medidas.h"
#include "filters/patterns/patrones.h"
#include "filters/signs/comprobaciones.h"
#include "model/registro.h"

namespace mv {
namespace {

// Reads the first 14 characters of t with no length check, so every literal passed here must hold
// at least 14 signs; each character becomes the code CodigoSigno gives it.
std::array<std::uint8_t, 14> Col(const std::string& t) {  // "1X21..." (14 characters)
    std::array<std::uint8_t, 14> s{};
    for (int i = 0; i < 14; ++i) s[i] = std::uint8_t(CodigoSigno(t[i]));
    return s;
}

// One worked column and its expected measures. Each array is indexed by the k passed to the
// measure functions: 0 for '1', 1 for 'X', 2 for '2', and 3 for X and 2 together, as the first
// case shows (9 = 5 + 4).
struct Medidas {
    std::string col;
    std::array<int, 4> numero, racha, distancia;
    int cambios, cambiosSeguidos;
};

TEST(Medidas, WorkedColumnsGiveTheirMeasures) {
    // In "1X2112XX221X1X" the 1s sit at 0, 3, 4, 10 and 12, so the greatest gap is 10 − 4 = 6. The
    // X-or-2 stretch from position 5 to 9 gives a run of 5, and 3 of the 13 neighbouring pairs
    // repeat a sign, leaving 10 changes. An absent sign has distance 0, and a solid column has
    // distance 1.
    const Medidas casos[] = {
        {"1X2112XX221X1X", {5, 5, 4, 9}, {2, 2, 2, 5}, {6, 5, 3, 3}, 10, 4},
        {"11111111111111", {14, 0, 0, 0}, {14, 0, 0, 0}, {1, 0, 0, 0}, 0, 0},
        {"X111111111111X", {12, 2, 0, 2}, {12, 1, 0, 1}, {1, 13, 0, 13}, 2, 1},
        {"1X1X1X1X1X1X1X", {7, 7, 0, 7}, {1, 1, 0, 1}, {2, 2, 0, 2}, 13, 13},
        {"X2X2X2X2X2X2X2", {0, 7, 7, 14}, {0, 1, 1, 14}, {0, 2, 2, 1}, 13, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.col);
        const auto s = Col(c.col);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(NumeroDeSignos(s.data(), k), c.numero[k]) << k;
            EXPECT_EQ(RachaMasLarga(s.data(), k), c.racha[k]) << k;
            EXPECT_EQ(MayorDistancia(s.data(), k), c.distancia[k]) << k;
        }
        EXPECT_EQ(NumeroInterrupciones(s.data()), c.cambios);
        EXPECT_EQ(InterrupcionesSeguidas(s.data()), c.cambiosSeguidos);
    }
}

// ---- sign-count checks on whole columns -----------------------------------------------

void Poner(Aciertos16& a, std::initializer_list<int> vs) {
    // Clears every entry first, so each call replaces the accepted set instead of adding to it; an
    // entry of 1 marks that value as accepted.
    a = {};
    for (int v : vs) a[v] = 1;
}

TEST(ChequeoSignos, SetsConstrainOnlyThroughEntries0To14) {
    DefNumeroSignos d;
    d.NumeroSignosUnos[15] = 1;  // never constrains
    EXPECT_FALSE(PasadaNumeroSignos(d).EnUso());
    Poner(d.NumeroSignosUnos, {5});
    Poner(d.NumeroSignosVariantes, {8});  // 5 + 8 != 14: nothing passes
    // A column now needs 5 ones and 8 other signs, but 14 − 5 = 9, so no column can meet both
    // sets.
    const auto p = PasadaNumeroSignos(d);
    EXPECT_TRUE(p.EnUso());
    EXPECT_FALSE(p.Pasa(Col("11111XXXXX2222").data()));
    EXPECT_FALSE(p.Pasa(Col("111112XXXX2222").data()));

    d.NumeroSignosPleno = 1;  // the flag never changes a result
    Poner(d.NumeroSignosVariantes, {9});
    // Five 1s and nine other signs now meet both sets, and the column passes with the flag set.
    EXPECT_TRUE(PasadaNumeroSignos(d).Pasa(Col("11111XXXXX2222").data()));
}

// A column with no 1, or with a single 1, measures distance 0; two 1s at the ends measure 13 and
// fail.
TEST(ChequeoSignos, DistanciaCeroKeepsColumnsWithAtMostOneOne) {
    DefDistancias d;
    Poner(d.DistanciasUnos, {0});
    const auto p = PasadaDistancias(d);
    EXPECT_TRUE(p.Pasa(Col("XXXXXXXXXXXXXX").data()));
    EXPECT_TRUE(p.Pasa(Col("XXXXXX1XXXXXXX").data()));
    EXPECT_FALSE(p.Pasa(Col("1XXXXXXXXXXXX1").data()));
}

// ---- patterns -------------------------------------------------------------------------

TEST(Patrones, IndexesCountersAndNames) {
    const std::uint8_t trio[] = {1, 2, 0};
    const std::uint8_t cuarteto[] = {1, 1, 1, 1};
    const std::uint8_t septeto[] = {2, 2, 2, 2, 2, 2, 2};
    // Pattern indexes read the codes as a base-3 number plus 1. {1,2,0} gives 9 + 6 + 0 + 1 = 16,
    // four Xs give 27 + 9 + 3 + 1 + 1 = 41, and seven 2s give 3^7 − 1 + 1 = 2187.
    EXPECT_EQ(IndicePatron(trio, 3), 16);
    EXPECT_EQ(IndicePatron(cuarteto, 4), 41);
    EXPECT_EQ(IndicePatron(septeto, 7), 2187);
    // Pairs follow the same rule: 1·3 + 2 + 1 = 6, and 1·3 + 0 + 1 = 4.
    EXPECT_EQ(CalcularIndicePareja(1, 2), 6);
    EXPECT_EQ(CalcularIndicePareja(1, 0), 4);
    EXPECT_EQ(CalcularIndicePareja(3, 0), 0);  // not a sign

    ContadoresPatrones c;
    // Counters are indexed by pattern index: (0,0) lands on 1, (2,2) on 9, and the two (1,0) calls
    // on 4.
    c.ContarPareja(0, 0);
    c.ContarPareja(2, 2);
    c.ContarPareja(1, 0);
    c.ContarPareja(1, 0);
    c.ContarPareja(7, 0);  // ignored
    EXPECT_EQ(c.ContadorParejas[1], 1);
    EXPECT_EQ(c.ContadorParejas[9], 1);
    EXPECT_EQ(c.ContadorParejas[4], 2);
    EXPECT_EQ(c.ContadorParejas[2], 0);
    c.ContarSepteto(2, 2, 2, 2, 2, 2, 2);
    c.ContarSepteto(0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(c.ContadorSeptetos[2187], 1);
    EXPECT_EQ(c.ContadorSeptetos[1], 1);
    // Poner0 zeroes every counter; without it counts pile up across calls, as the next test shows.
    c.Poner0();
    EXPECT_EQ(c.ContadorParejas[4], 0);

    // Label tables are zero-based while indexes start at 1, so label k − 1 names index k: element
    // 5, "X2", is pair index 6.
    EXPECT_EQ(EtiquetasParejas()[5], "X2");
    EXPECT_EQ(EtiquetasParejas()[3], "X1");
    EXPECT_EQ(EtiquetasTrios()[15], "X21");
    EXPECT_EQ(EtiquetasCuartetos()[0], "1111");
    EXPECT_EQ(EtiquetasCuartetos()[40], "XXXX");
    EXPECT_EQ(EtiquetasCuartetos()[80], "2222");
    // Round trip over all 81 four-sign labels: decoding each label through CodigoSigno and
    // IndicePatron must give its own 1-based position.
    for (int k = 1; k <= 81; ++k) {
        const std::string& n = EtiquetasCuartetos()[k - 1];
        std::uint8_t s[4];
        for (int i = 0; i < 4; ++i) s[i] = std::uint8_t(CodigoSigno(n[i]));
        EXPECT_EQ(IndicePatron(s, 4), k);
    }
}

TEST(Patrones, NameTablesListEveryPatternInIndexOrder) {
    const std::array<std::string, 9> parejas = {"11", "1X", "12", "X1", "XX",
                                                "X2", "21", "2X", "22"};
    EXPECT_EQ(EtiquetasParejas(), parejas);
    const std::array<std::string, 27> trios = {"111", "11X", "112", "1X1", "1XX", "1X2", "121",
                                               "12X", "122", "X11", "X1X", "X12", "XX1", "XXX",
                                               "XX2", "X21", "X2X", "X22", "211", "21X", "212",
                                               "2X1", "2XX", "2X2", "221", "22X", "222"};
    EXPECT_EQ(EtiquetasTrios(), trios);
    const auto& q = EtiquetasCuartetos();
    // Only the first five and the last three of the 81 labels are spelled out; the round trip
    // above covers the rest.
    const std::vector<std::string> inicio(q.begin(), q.begin() + 5), fin(q.end() - 3, q.end());
    EXPECT_EQ(inicio, (std::vector<std::string>{"1111", "111X", "1112", "11X1", "11XX"}));
    EXPECT_EQ(fin, (std::vector<std::string>{"2221", "222X", "2222"}));
}

TEST(Patrones, LongerPatternsCountAtTheirIndex) {
    ContadoresPatrones c;
    c.ContarTrio(1, 2, 0);            // "X21"
    c.ContarCuarteto(1, 1, 1, 1);     // "XXXX"
    c.ContarQuinteto(1, 0, 0, 0, 0);  // 81 + 1
    // Six 2s give 3^6 − 1 + 1 = 729; five 1s and then an X give 1 + 1 = 2.
    c.ContarSexteto(2, 2, 2, 2, 2, 2);
    c.ContarSexteto(0, 0, 0, 0, 0, 1);
    EXPECT_EQ(c.ContadorTrios[16], 1);
    EXPECT_EQ(c.ContadorCuartetos[41], 1);
    EXPECT_EQ(c.ContadorQuintetos[82], 1);
    EXPECT_EQ(c.ContadorSextetos[729], 1);
    EXPECT_EQ(c.ContadorSextetos[2], 1);
    c.ContarTrio(1, 2, 0);  // no zeroing in between: the element reaches 2
    EXPECT_EQ(c.ContadorTrios[16], 2);
}

TEST(ChequeoPatrones, FixedAndOverlappingPairs) {
    DefParejas d;
    // With both joint-hit entries at 0 the rule of JointHitsCountSatisfiedKinds is off, and each
    // kind's own count set decides.
    d.ParejasAciertosConjuntos = {0, 0};
    d.ParejasNOSolapadas[1][7] = 1;  // all seven fixed pairs "11"
    auto p = PasadaParejasNOSolapadas(d);
    EXPECT_TRUE(p.Pasa(Col("11111111111111").data()));
    // The last fixed pair is "1X", which leaves six "11" instead of seven.
    EXPECT_FALSE(p.Pasa(Col("1111111111111X").data()));

    d = DefParejas{};
    d.ParejasAciertosConjuntos = {0, 0};
    // Fourteen signs make 13 overlapping pairs, so 13 "11" means a solid column of 1s.
    d.ParejasSolapadas[1][13] = 1;
    EXPECT_TRUE(PasadaParejasSolapadas(d).Pasa(Col("11111111111111").data()));
    d.ParejasSolapadas[1] = {};
    d.ParejasSolapadas[5][0] = 1;  // "XX" nowhere
    p = PasadaParejasSolapadas(d);
    EXPECT_TRUE(p.Pasa(Col("1X1X1X1X1X1X1X").data()));
    // Positions 10 and 11 form one "XX".
    EXPECT_FALSE(p.Pasa(Col("1111111111XX11").data()));
}

TEST(ChequeoPatrones, JointHitsCountSatisfiedKinds) {
    DefParejas d;                    // joint hits on by default
    d.ParejasNOSolapadas[1][7] = 1;  // kind "11" seven times
    d.ParejasNOSolapadas[9][0] = 1;  // kind "22" never
    // With joint hits on, the deciding value is how many kinds meet their own count; entry 1
    // accepts exactly one satisfied kind.
    d.ParejasNOSolapadasAcertadas[1] = 1;
    const auto p = PasadaParejasNOSolapadas(d);
    EXPECT_TRUE(p.Pasa(Col("XXXXXXXXXXXXXX").data()));   // only "22" satisfied
    EXPECT_FALSE(p.Pasa(Col("11111111111111").data()));  // both satisfied
    EXPECT_FALSE(p.Pasa(Col("22XXXXXXXXXXXX").data()));  // neither
    d.ParejasNOSolapadasAcertadas = {};                  // empty: nothing passes
    EXPECT_FALSE(PasadaParejasNOSolapadas(d).Pasa(Col("XXXXXXXXXXXXXX").data()));
}

TEST(ChequeoPatrones, FixedTriosNeverLookAtMatches13And14) {
    DefTrios d;
    d.TriosAciertosConjuntos = {0, 0};
    // Kind 1 ("111") four times: the four fixed trios cover matches 1 to 12 only.
    d.TriosNOSolapados[1][4] = 1;
    const auto p = PasadaTriosNOSolapados(d);
    EXPECT_TRUE(p.Pasa(Col("1111111111112X").data()));
    EXPECT_TRUE(p.Pasa(Col("11111111111122").data()));
    // The X at match 12 breaks the fourth trio.
    EXPECT_FALSE(p.Pasa(Col("11111111111X11").data()));
}

TEST(ChequeoPatrones, ParejasPorPartidoGuardsMatchesOutsideTheColumn) {
    DefParejas d;
    // Group 1: pair 1 = matches 1 and 2; subgroup 1 holds kind "11" of pair 1; at least one.
    d.ParejasPorPartidoSubgrupo[1][1][1] = 1;
    // Accepting every count from 1 to 7 means "at least one" for subgroup 1 of group 1.
    for (int c = 1; c <= 7; ++c) d.ParejasPorPartidoAciertos[1][1][c] = 1;
    EXPECT_TRUE(PasadaParejasPorPartido(d, 1).Pasa(Col("11XXXXXXXXXXXX").data()));
    EXPECT_FALSE(PasadaParejasPorPartido(d, 1).Pasa(Col("1XXXXXXXXXXXXX").data()));
    // A file brings a match number outside 1..14: that pair counts for no subgroup.
    for (int bad : {0, 15, -1, 32767}) {
        // Each out-of-range match number written here leaves pair 1 in no subgroup, so c is 0 and
        // even a solid column of 1s fails.
        d.ParejasPorPartidoOrden[1][2] = std::int16_t(bad);
        EXPECT_FALSE(PasadaParejasPorPartido(d, 1).Pasa(Col("11111111111111").data())) << bad;
    }
    // Groups outside 1..20 have nothing to check.
    EXPECT_FALSE(PasadaParejasPorPartido(d, 0).EnUso());
    EXPECT_FALSE(PasadaParejasPorPartido(d, 21).EnUso());
    // A subgroup in use without kinds has c = 0.
    d.ParejasPorPartidoAciertos[2][4][0] = 1;
    // Group 2 uses subgroup 4 with no kinds, so c is always 0 and accepting 0 passes any column.
    EXPECT_TRUE(PasadaParejasPorPartido(d, 2).Pasa(Col("11111111111111").data()));
}

// ---- RANGOS -----------------------------------------------------------------------------

TEST(Rangos, RoundsHalfToEvenThenCapsAt100) {
    DefRangos d;
    // A zero-filled array is the column of all 1s, since '1' has code 0.
    const std::array<std::uint8_t, 14> unos{};
    struct Caso {
        double recaudacion;
        int rango;
    };
    // Price 1 and no percentages: v is the takings.
    const Caso casos[] = {{0.5, 0},
                          {1.5, 2},
                          {2.5, 2},
                          {3.5, 4},
                          {99.4, 99},
                          {99.5, 100},
                          {100.4, 100},
                          {250, 100},
                          {0, 0},
                          {-40, 0},
                          {std::numeric_limits<double>::infinity(), 100},
                          {-std::numeric_limits<double>::infinity(), 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    // The estimate is the takings over the price 1.0. Ties go to the even whole number (2.5 → 2,
    // 3.5 → 4), anything from 99.5 up gives 100, and negatives, minus infinity and NaN give 0.
    for (const auto& c : casos) {
        d.RangosRecaudacion = c.recaudacion;
        EXPECT_EQ(Rango(d, 1.0, unos.data()), c.rango) << c.recaudacion;
    }
}

TEST(Rangos, InitialDefinitionGives100AndPercentagesScaleTheEstimate) {
    DefRangos d;
    const auto s = Col("1X211111111111");
    // The default definition ranks 100, the cap.
    EXPECT_EQ(Rango(d, 0.75, s.data()), 100);
    d.RangosRecaudacion = 7500;   // 10000 bets
    d.RangosPorcentaje1[1] = 10;  // match 1 plays "1": 1000
    d.RangosPorcentajeX[2] = 10;  // match 2 "X": 100
    d.RangosPorcentaje2[3] = 50;  // match 3 "2": 50
    d.RangosPorcentaje1[4] = 0;   // no effect
    d.RangosPorcentaje1[15] = 1;  // the Pleno al 15 never enters
    d.RangosDestinado14 = 99;     // never enters
    // The percentage each match gives the sign the column plays scales the estimate in turn: 10000
    // · 10% = 1000, then · 10% = 100, then · 50% = 50. A zero percentage is skipped rather than
    // zeroing the estimate.
    EXPECT_EQ(Rango(d, 0.75, s.data()), 50);
    d.RangosAceptados[50] = 1;
    EXPECT_TRUE(PasadaRangos(d, 0.75).Pasa(s.data()));
    // With a 2 in match 1, the 10% set for "1" no longer applies, the rank is not 50, and the
    // column fails.
    EXPECT_FALSE(PasadaRangos(d, 0.75).Pasa(Col("2X211111111111").data()));
    // A default definition accepts no rank, so the filter is not in use.
    EXPECT_FALSE(PasadaRangos(DefRangos{}, 0.75).EnUso());
}

// A prize of exactly x.495 euros rounds to x.50 (the even cent) and so to x + 1 whole
// euros; the double nearest x.495 lies below the half and would give x.
TEST(Rangos, PrizesRoundTheirExactCentsHalfToEvenThenToWholeEuros) {
    // Sets the separators the expected texts are written with, dots grouping thousands as in
    // "2.000.000".
    Separadores() = {',', '.'};
    const struct {
        double recaudacion, destinado14, acertantes;
        const char* texto;
    } casos[] = {
        {12500000, 16, 0, "2.000.000"},
        {12500000, 16, 3, "666.667"},
        {1249.5, 1, 0, "13"},
        {1249.5, 100, 0, "1.250"},
        {2499, 1, 2, "13"},    // 24,99 / 2 = 12,495
        {1248.5, 1, 0, "12"},  // 12,485 goes to 12,48
        {0, 16, 5, "0"},
        {1249.5, 1, 1e300, "0"},
        {-1249.5, 1, 0, "-13"},
    };
    // The prize is takings times destinado14 percent, shared among the winners, with 0 winners
    // treated as one: 12500000 · 16% = 2000000, and 2000000 / 3 = 666666.67, shown as 666.667. The
    // 12.50 case gives 13, not the even 12, so only the cent step rounds half to even. A huge
    // winner count gives 0, and negative takings keep their sign.
    for (const auto& c : casos)
        EXPECT_EQ(TextoPremioRango(c.recaudacion, c.destinado14, c.acertantes), c.texto)
            << c.recaudacion << " " << c.acertantes;
}

// ---- registry and initial values --------------------------------------------------------

TEST(Registro, TableMatchesIndexesAndKeys) {
    // Each entry's indice equals its position, and its clave finds it again through
    // IndicePorClave.
    for (int k = 0; k < kNumFiltros; ++k) {
        EXPECT_EQ(kRegistroFiltros[k].indice, k);
        EXPECT_EQ(IndicePorClave(kRegistroFiltros[k].clave), k);
    }
    EXPECT_EQ(IndicePorClave("NUMERO SIGNOS"), 0);
    EXPECT_EQ(IndicePorClave("GRUPODECB"), 14);
    EXPECT_EQ(kRegistroFiltros[12].titulo, "FIGURAS X-2");
    // Keys must match exactly: lowercase or a leading space finds nothing and gives -1.
    EXPECT_EQ(IndicePorClave("parejas"), -1);
    EXPECT_EQ(IndicePorClave(" PAREJAS"), -1);
    int incorporados = 0;
    // The bool sum counts the entries in the Signos or Patrones families; the table must hold
    // exactly 8.
    for (const auto& f : kRegistroFiltros)
        incorporados += f.familia == FamiliaFiltro::Signos || f.familia == FamiliaFiltro::Patrones;
    EXPECT_EQ(incorporados, 8);
}

TEST(Registro, IniciarFiltroResetsByExactKey) {
    DefinicionesFiltros d;
    d.parejas.ParejasAciertosConjuntos = {0, 0};
    d.parejas.ParejasPorPartidoOrden[20][14] = 3;
    d.rangos.RangosRecaudacion = 5;
    d.numeroSignos.NumeroSignosPleno = 1;

    // None of these three keys matches exactly, so none of them resets anything.
    IniciarFiltro(d, "parejas");
    IniciarFiltro(d, " PAREJAS");
    IniciarFiltro(d, "NADA");
    EXPECT_EQ(d.parejas.ParejasAciertosConjuntos[0], 0);

    // The exact key restores the whole parejas definition to its defaults: joint hits on, 14 in
    // the last order entry of group 20, current group 1. The other filters are left alone.
    IniciarFiltro(d, "PAREJAS");
    EXPECT_EQ(d.parejas, DefParejas{});
    EXPECT_EQ(d.parejas.ParejasAciertosConjuntos[0], 1);
    EXPECT_EQ(d.parejas.ParejasPorPartidoOrden[20][14], 14);
    EXPECT_EQ(d.parejas.ParejasPorPartidoGrupoActual, 1);
    EXPECT_EQ(d.rangos.RangosRecaudacion, 5);  // untouched

    // The empty key resets every definition checked here: rangos, numeroSignos and trios all
    // return to their defaults.
    IniciarFiltro(d, "");
    EXPECT_EQ(d.rangos.RangosRecaudacion, 12500000.0);
    EXPECT_EQ(d.rangos.RangosDestinado14, 16.0);
    EXPECT_EQ(d.numeroSignos.NumeroSignosPleno, 0);
    EXPECT_EQ(d.trios.TriosAciertosConjuntos[1], 1);
    EXPECT_EQ(d.trios.TriosPleno[1], 0);
}

}  // namespace
}  // namespace mv
