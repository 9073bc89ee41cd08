// The checks of COINCIDENCIAS, DIFERENCIAS, SECUENCIAS, FIGURAS X-2, RESERVAS,
// DIBUJOS DE VARIANTES and IF THEN: the engine's run against a plain one, each test
// against its measure, and worked columns.
#include <gtest/gtest.h>

#include "azar_secuencias.h"
#include "engine/familias.h"
#include "engine/motor.h"
#include "filters/sequences/medidas.h"
#include "filters/sequences/pruebas.h"
#include "model/registro.h"
#include "referencia_secuencias.h"

namespace mv {
namespace {

// The seven filters these tests cover. Their eliminated counts and OrdenFiltros are indexed by
// filter + 1.
constexpr int kFiltrosFamilia[] = {kFiltroCoincidencias, kFiltroDiferencias, kFiltroSecuencias,
                                   kFiltroFiguras,       kFiltroReservas,    kFiltroDibujos,
                                   kFiltroIfThen};

// Reads one group's count, giving 0 when the group is past the vector's end or holds no value.
// This matches the reference's 0 for groups it never ran.
std::int64_t Grupo(const ResultadoCondicionar& r, int filtro, int g) {
    const auto& v = r.grupos[std::size_t(filtro)];
    return std::size_t(g) < v.size() && v[std::size_t(g)] ? *v[std::size_t(g)] : 0;
}

// Draws the definitions in a fixed order from z, with three reserves available for links. Each
// filter is switched on at 60%. Orders are drawn independently from 1 to 22, so two filters can
// share a position.
Combinacion CombinacionAzar(AzarSec& z) {
    Combinacion c;
    c.base = z.Base();
    auto& d = c.filtros;
    z.Coincidencias(d.coincidencias);
    z.Diferencias(d.diferencias);
    z.IfThen(d.ifThen);
    z.Figuras(d.figuras);
    z.Dibujos(d.dibujos);
    z.Secuencias(d.secuencias, 3);
    z.CBRelacionadas(d.cbRelacionadas, 3);
    z.GruposRelacionados(d.gruposRelacionados, 3);
    z.Reservas(d.reservas);
    c.chkCondicionar[kFiltroGruposRelacionados] = z.Moneda(0.6);
    c.chkCondicionar[kFiltroCBRelacionadas] = z.Moneda(0.6);  // its groups here are all members
    for (int f : kFiltrosFamilia) {
        c.chkCondicionar[std::size_t(f)] = z.Moneda(0.6);
        c.OrdenFiltros[std::size_t(f + 1)] = z.Entre(1, 22);
    }
    return c;
}

// Each of the 14 matches gets a random sign code from 0 to 2.
std::array<std::uint8_t, 14> ColumnaAzar(AzarSec& z) {
    std::array<std::uint8_t, 14> s{};
    for (auto& x : s) x = std::uint8_t(z.Entre(0, 2));
    return s;
}

// Seed 16016 and 200 cases. For each case the engine's marks, eliminated counts and per-group
// counts must equal refsec::Correr's. conEliminadas counts the cases where a filter eliminated
// something, out of the 200.
TEST(Secuencias, EngineMatchesThePlainRunOnRandomBasesAndDefinitions) {
    AzarSec z(16016);
    std::array<int, kNumFiltros + 1> conEliminadas{};
    for (int caso = 0; caso < 200; ++caso) {
        const Combinacion c = CombinacionAzar(z);
        SCOPED_TRACE("caso " + std::to_string(caso));
        const refsec::Resultado esperado = refsec::Correr(c);
        const ResultadoCondicionar r = Condicionar(c, nullptr, Trabajo{});
        ASSERT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
        ASSERT_EQ(r.marcas, esperado.marcas);
        for (int f : kFiltrosFamilia) {
            ASSERT_EQ(r.eliminadas[std::size_t(f + 1)], esperado.eliminadas[std::size_t(f + 1)])
                << f;
            for (int g = 1; g <= FamiliaDe(f).grupos(f).numero; ++g)
                ASSERT_EQ(Grupo(r, f, g), esperado.grupos[std::size_t(f)][std::size_t(g)])
                    << f << " grupo " << g;
            conEliminadas[std::size_t(f + 1)] += r.eliminadas[std::size_t(f + 1)] > 0;
        }
    }
    // The comparison is not vacuous: every filter eliminated in many cases.
    for (int f : kFiltrosFamilia) EXPECT_GE(conEliminadas[std::size_t(f + 1)], 10) << f;
}

// What the plain measures say of one column, group by group.
bool PasaPorMedidas(const Combinacion& c, int f, int g, const std::uint8_t* s) {
    const auto& d = c.filtros;
    switch (f) {
        // The accepted flags are indexed by the number of pairs whose two matches hold the same
        // sign.
        case kFiltroCoincidencias:
            return d.coincidencias.CoincidenciasAciertos[std::size_t(g)][std::size_t(
                       CoincidenciasIguales(d.coincidencias, g, s))] == 1;
        case kFiltroDiferencias:
            return DiferenciaAceptada(d.diferencias, g, DiferenciaAciertos(d.diferencias, g, s));
        case kFiltroSecuencias:
            return SecuenciasPasa(d.secuencias, g, MedirSecuencias(d.secuencias, g, s));
        // Indexed by the column's X count, then its 2 count, over the group's matches.
        case kFiltroFiguras: {
            const Figura x = FiguraColumna(d.figuras, g, s);
            return d.figuras.FigurasAceptadas[std::size_t(g)][std::size_t(x.equis)]
                                             [std::size_t(x.doses)] == 1;
        }
        case kFiltroDibujos:
            return DibujoAceptado(d.dibujos, g, DibujoColumna(d.dibujos, g, s));
        case kFiltroIfThen:
            return IfThenPasa(d.ifThen, g, MedirIfThen(d.ifThen, g, s));
        // RESERVAS has no measure here, so it always passes. The step test below skips it.
        default:
            return true;
    }
}

// Seed 77 and 120 random definitions. Each step in use is tried on 40 random columns against
// PasaPorMedidas. Requiring more than 20,000 comparisons makes sure enough steps were in use for
// the test to mean something.
TEST(Secuencias, EachStepAgreesWithItsMeasureOnRandomColumns) {
    AzarSec z(77);
    int comparados = 0;
    for (int caso = 0; caso < 120; ++caso) {
        const Combinacion c = CombinacionAzar(z);
        for (int f : kFiltrosFamilia) {
            if (f == kFiltroReservas) continue;
            for (const PasoFiltro& p : FamiliaDe(f).pasos(f, c, ContextoFiltros{})) {
                if (!p.pasada.EnUso()) continue;
                for (int k = 0; k < 40; ++k) {
                    const auto s = ColumnaAzar(z);
                    ASSERT_EQ(p.pasada.Pasa(s.data()), PasaPorMedidas(c, f, p.grupo, s.data()))
                        << "filtro " << f << " grupo " << p.grupo;
                    ++comparados;
                }
            }
        }
    }
    EXPECT_GT(comparados, 20000);
}

// ---- worked columns -------------------------------------------------------------------

std::array<std::uint8_t, 14> Col(const std::string& t) {
    std::array<std::uint8_t, 14> s{};
    // Signs are converted with CodigoSigno. Positions past the string keep code 0, and characters
    // past the 14th are ignored.
    for (std::size_t i = 0; i < t.size() && i < 14; ++i) s[i] = std::uint8_t(CodigoSigno(t[i]));
    return s;
}

void Fila(DefSecuencias& d, int g, int k, std::initializer_list<const char*> filas) {
    // Writes rows 1, 2, ... of sequence k in group g. Rows past the list keep what they held.
    int r = 1;
    for (const char* f : filas)
        d.SecuenciasPatrones[std::size_t(DefSecuencias::Slot(g, k))][std::size_t(r++)] = f;
}

void SoloPartidos(Partidos16& p, std::initializer_list<int> ms) {
    // Clears every match first, so only the listed matches belong to the group.
    p = {};
    for (int m : ms) p[std::size_t(m)] = 1;
}

TEST(Secuencias, WindowsOverlapOrFollowInBlocksOverTheGroupMatches) {
    struct Caso {
        std::vector<int> partidos;
        bool solapadas;
        int largo;
        std::size_t ventanas;
    };
    // 14 matches with length 3 give 14 - 3 + 1 = 12 overlapping windows, or 14 / 3 = 4 consecutive
    // blocks. Matches {1,3,5,7} with length 2 give 3 overlapping windows, or 2 blocks.
    const Caso casos[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, true, 3, 12},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false, 3, 4},
        {{1, 3, 5, 7}, true, 2, 3},
        {{1, 3, 5, 7}, false, 2, 2},
        {{2, 9}, true, 3, 0},  // longer than the group: never complete
        {{}, true, 1, 0},
        {{14}, true, 1, 1},  // length 1 ends its walk after the last group match
    };
    for (const Caso& c : casos) {
        DefSecuencias d;
        d.SecuenciasPartidos[1] = {};
        for (int m : c.partidos) d.SecuenciasPartidos[1][std::size_t(m)] = 1;
        d.SecuenciasSolapadas[1] = c.solapadas;
        EXPECT_EQ(VentanasSecuencias(d, 1, c.largo).size(), c.ventanas);
    }
    DefSecuencias d;
    SoloPartidos(d.SecuenciasPartidos[1], {1, 3, 5, 7});
    d.SecuenciasSolapadas[1] = 0;
    const auto v = VentanasSecuencias(d, 1, 2);
    // Windows hold zero-based match indexes. Blocks over {1,3,5,7} pair matches 1 with 3 and 5
    // with 7.
    EXPECT_EQ(v, (std::vector<std::vector<int>>{{0, 2}, {4, 6}}));
}

TEST(Secuencias, WorkedColumns) {
    DefSecuencias d;
    // "1X2" of length 1 occurs once per group match, with or without overlapping.
    Fila(d, 1, 1, {"1X2"});
    SoloPartidos(d.SecuenciasPartidos[1], {2, 4, 6, 8, 10});
    for (int solapadas = 0; solapadas <= 1; ++solapadas) {
        d.SecuenciasSolapadas[1] = std::uint8_t(solapadas);
        // "1X2" accepts any sign, so every one of the five group matches counts once, giving 5.
        EXPECT_EQ(MedirSecuencias(d, 1, Col("12X12X12X12X12").data()).veces[0], 5);
    }
    // "1","X" over matches 1..14, overlapping: count of "1X" in the column.
    Fila(d, 2, 1, {"1  ", "X  "});
    Fila(d, 2, 2, {"X2 ", "X2 "});
    const auto m = MedirSecuencias(d, 2, Col("1X1X111XXX2222").data());
    EXPECT_EQ(m.activas, 2);
    // The column has "1X" at matches 1-2, 3-4 and 7-8, counted with a window of two, so the count
    // is 3.
    EXPECT_EQ(m.veces[0], 3);
    EXPECT_EQ(m.veces[1], 6);  // X2 X2 in windows 7-8, 8-9, 9-10, 10-11, ..., 13-14
    // A gap before S2 leaves S1 alone active; an empty S1 makes the group inactive.
    DefSecuencias h;
    Fila(h, 1, 2, {"1  "});
    EXPECT_EQ(SecuenciasActivas(h, 1), 0);
    EXPECT_EQ(PruebaSecuencias(h, 1), nullptr);
    // A group without matches: every count is 0.
    Fila(h, 3, 1, {"1  "});
    h.SecuenciasPartidos[3] = {};
    h.SecuenciasVeces[std::size_t(DefSecuencias::Slot(3, 1))][0] = 1;
    h.SecuenciasAcertadas[3][1] = 1;
    EXPECT_TRUE(SecuenciasPasa(h, 3, MedirSecuencias(h, 3, Col("11111111111111").data())));
    // A shorter sequence than S1 is never found; rows of a longer one beyond L are ignored.
    Fila(h, 4, 1, {"1  ", "1  "});
    Fila(h, 4, 2, {"1  "});
    Fila(h, 4, 3, {"1  ", "1  ", "X  "});
    // S1 has two rows, so two-match windows are used. 14 matches give 13 windows, all of them
    // "11". S2 has one row and never fills a window. S3 is read only for its first two rows, so it
    // also counts 13.
    const auto corta = MedirSecuencias(h, 4, Col("11111111111111").data());
    EXPECT_EQ(corta.veces[0], 13);
    EXPECT_EQ(corta.veces[1], 0);
    EXPECT_EQ(corta.veces[2], 13);
}

// The accepted figures are one X with one 2, or no X with two 2s, over matches 1 to 5. "1X211" has
// 1 X and 1 two. "1XX21" has 2 X and 1 two. "21211" has 0 X and 2 twos.
TEST(Figuras, WorkedColumnsAndReach) {
    DefFiguras d;
    SoloPartidos(d.FigurasPartidos[1], {1, 2, 3, 4, 5, 15});  // 15 is never read
    d.FigurasAceptadas[1][1][1] = 1;
    d.FigurasAceptadas[1][0][2] = 1;
    auto t = PruebaFiguras(d, 1);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Pasa(Col("1X211").data()));
    EXPECT_FALSE(t->Pasa(Col("1XX21").data()));
    EXPECT_TRUE(t->Pasa(Col("21211").data()));

    QuinielaBase b;
    // A base with only "1" on every match can reach no X and no 2.
    for (auto& m : b.signos) m = {true, false, false};
    EXPECT_FALSE(FigurasAlAlcance(d, 1, b));  // only "0-0" within reach
    d.FigurasAceptadas[1][0][0] = 1;
    EXPECT_TRUE(FigurasAlAlcance(d, 1, b));
    // Two matches, "X2" and "1": "1-1" is within reach by the counts alone.
    DefFiguras e;
    SoloPartidos(e.FigurasPartidos[1], {1, 2});
    e.FigurasAceptadas[1][1][1] = 1;
    b.signos[0] = {false, true, true};
    EXPECT_TRUE(FigurasAlAlcance(e, 1, b));
    // One match allowing "X2": "1-1" is out of reach.
    SoloPartidos(e.FigurasPartidos[1], {1});
    EXPECT_FALSE(FigurasAlAlcance(e, 1, b));
}

// In the first row, the runs of X or 2 in consecutive group matches are XX, 222, X and 2, giving
// "3-2-1-1" with a total of 7. Type 1 keeps only the X runs, XX and X, giving "2-1" with 3. Over
// matches {1,2,4,5}, "X X 2 1" gives one run of 3, because match 3 is outside the group.
TEST(Dibujos, WorkedColumns) {
    struct Caso {
        std::vector<int> partidos;
        int tipo;
        const char* columna;
        int numero;
        const char* texto;
    };
    const Caso casos[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 0, "XX12221X111112", 7, "3-2-1-1"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 1, "XX12221X111112", 3, "2-1"},
        {{1, 2, 4, 5}, 0, "XX121", 3, "3"},
        {{1, 2, 3, 4}, 2, "22X2", 3, "2-1"},
        {{1, 2, 3, 4}, 0, "22X2", 4, "4"},
        {{7}, 0, "1111111", 0, "0"},
        {{7}, 0, "111111X", 1, "1"},
    };
    for (const Caso& c : casos) {
        DefDibujos d;
        d.DibujosPartidos[1] = {};
        for (int m : c.partidos) d.DibujosPartidos[1][std::size_t(m)] = 1;
        d.DibujosTipo[1] = std::uint8_t(c.tipo);
        const Dibujo x = DibujoColumna(d, 1, Col(c.columna).data());
        EXPECT_EQ(x.numero, c.numero) << c.columna;
        EXPECT_EQ(x.texto, c.texto) << c.columna;
        // Accepted for its count only: the same text under another count refuses it.
        d.DibujosNumeros[1][std::size_t(c.numero)] = 1;
        // The column's text sits under count numero + 1, so the count numero it actually has
        // accepts nothing. The second list also holds "9", which is not the column's text, to show
        // the match is on the text.
        d.DibujosAceptados[1][std::size_t(c.numero + 1)] = {c.texto};
        auto t = PruebaDibujos(d, 1);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->Pasa(Col(c.columna).data()));
        d.DibujosAceptados[1][std::size_t(c.numero)] = {"9", c.texto};
        EXPECT_TRUE(PruebaDibujos(d, 1)->Pasa(Col(c.columna).data()));
    }
}

// IF cells are "1" on match 1 and "X" on match 2. The THEN cell is "2" on match 3. "1X2" has 2 IF
// hits and 1 THEN hit, and passes. "1X1" has 2 IF hits and no THEN hit, and fails. "112" has only
// 1 IF hit, a count not flagged, and passes.
TEST(IfThen, WorkedColumns) {
    DefIfThen d;
    d.IfThenColumnaIF[1][1] = "1";
    d.IfThenColumnaIF[1][2] = "X";
    d.IfThenColumnaTHEN[1][3] = "2";
    d.IfThenAciertosIF[1][2] = 1;
    d.IfThenAciertosTHEN[1][1] = 1;
    auto t = PruebaIfThen(d, 1);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Pasa(Col("1X2").data()));
    EXPECT_FALSE(t->Pasa(Col("1X1").data()));
    EXPECT_TRUE(t->Pasa(Col("112").data()));
    // Only position 15 filled: not applied.
    DefIfThen e;
    e.IfThenColumnaIF[1][15] = "1";
    EXPECT_EQ(PruebaIfThen(e, 1), nullptr);
    // An odd cell never hits but still makes the group applied.
    e.IfThenColumnaIF[1][4] = "1 X";
    EXPECT_NE(PruebaIfThen(e, 1), nullptr);
    EXPECT_EQ(MedirIfThen(e, 1, Col("11111111111111").data()).aciertosIF, 0);
}

// Column 1 has "1" and column 2 has "X" on matches 1 to 3. The difference is hits in column 1
// minus hits in column 2. "11X" gives 2-1 = +1 and passes. "XXX" gives -3, "111" gives +3 and
// "222" gives 0, so all three fail until difference 0 is accepted.
TEST(Diferencias, WorkedColumns) {
    DefDiferencias d;
    for (int m = 1; m <= 3; ++m) {
        d.DiferenciasColumna1[1][std::size_t(m)] = "1";
        d.DiferenciasColumna2[1][std::size_t(m)] = "X";
    }
    d.DiferenciasPositivas[1][1] = 1;
    auto t = PruebaDiferencias(d, 1);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Pasa(Col("11X").data()));
    EXPECT_FALSE(t->Pasa(Col("XXX").data()));
    EXPECT_FALSE(t->Pasa(Col("111").data()));
    EXPECT_FALSE(t->Pasa(Col("222").data()));
    d.DiferenciasPositivas[1][0] = 1;
    EXPECT_TRUE(PruebaDiferencias(d, 1)->Pasa(Col("222").data()));
    // A definition with nothing filled yields no step.
    EXPECT_EQ(PruebaDiferencias(DefDiferencias{}, 1), nullptr);
}

TEST(Coincidencias, WorkedColumnsAndOddSlots) {
    DefCoincidencias d;
    d.CoincidenciasParejas[1][1] = "01->02";
    d.CoincidenciasParejas[1][2] = "03->04";
    d.CoincidenciasParejas[1][3] = "05->06";
    // Pair counts 1 and 2 are accepted. "11X222" holds equal signs at 1-2 and 5-6, a count of 2,
    // and passes. "1XX212" has no equal pair and fails.
    d.CoincidenciasAciertos[1][1] = d.CoincidenciasAciertos[1][2] = 1;
    auto t = PruebaCoincidencias(d, 1);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Pasa(Col("11X222").data()));
    EXPECT_FALSE(t->Pasa(Col("1XX212").data()));
    // Slots that do not hold two matches 1..14 are skipped, also a hole.
    const std::pair<const char*, bool> slots[] = {{"1->2  ", true},  {"01->02x", false},
                                                  {"15->02", false}, {"------", false},
                                                  {"ab->cd", false}, {" 7-> 9", true}};
    // Spaces around a number are tolerated. A trailing letter, match 15, holes and letters are
    // not.
    for (auto [slot, leida] : slots) {
        int a = 0, b = 0;
        EXPECT_EQ(LeerParejaCoincidencia(slot, a, b), leida) << slot;
    }
    DefCoincidencias e;
    // Only slot 3 of group 2 is filled. It is counted once and is the last pair, while group 1
    // stays empty and yields no step.
    e.CoincidenciasParejas[2][3] = "01->02";
    EXPECT_EQ(ParejasCoincidencias(e, 2).size(), 1u);
    EXPECT_EQ(UltimaParejaCoincidencias(e, 2), 3);
    EXPECT_EQ(PruebaCoincidencias(e, 1), nullptr);
}

// ---- steps, titles and reserves -------------------------------------------------------

Combinacion Triples(int n) {
    Combinacion c;
    // Match 1 always allows "1". X and 2 are allowed only on the first n matches, giving 3^n
    // columns: 27, 81 or 3 in the tests below.
    for (int m = 0; m < 14; ++m) c.base.signos[std::size_t(m)] = {true, m < n, m < n};
    return c;
}

std::vector<std::string> Titulos(const Combinacion& c) {
    std::vector<std::string> t;
    Trabajo tr;
    // Keeps each title once per consecutive run, because progress may repeat the same title with
    // new counts.
    tr.progreso = [&](const std::string& s, std::int64_t) {
        if (t.empty() || t.back() != s) t.push_back(s);
    };
    Condicionar(c, nullptr, tr);
    return t;
}

TEST(Secuencias, TitlesOnlyForTheGroupsEachFilterApplies) {
    Combinacion c = Triples(3);
    auto& d = c.filtros;
    d.coincidencias.CoincidenciasParejas[4][1] = "01->02";
    d.diferencias.DiferenciasColumna2[2][14] = "2";
    Fila(d.secuencias, 3, 1, {"1  "});
    Fila(d.secuencias, 5, 1, {"1  "});
    // Group 5 gets no "Secu." title. Reserve 2 appears as "RESER. Gru.B".
    d.secuencias.SecuenciasReserva[5] = 2;            // evaluated by RESERVAS only
    SoloPartidos(d.figuras.FigurasPartidos[1], {});   // no match: no title
    SoloPartidos(d.figuras.FigurasPartidos[2], {1});  // no figure in reach: title only
    d.dibujos.DibujosNumeros[6][15] = 1;              // 15 alone: not applied
    d.dibujos.DibujosNumeros[7][0] = 1;
    d.ifThen.IfThenColumnaIF[9][1] = "1";
    for (int f : kFiltrosFamilia) c.chkCondicionar[std::size_t(f)] = true;
    EXPECT_EQ(Titulos(c), (std::vector<std::string>{
                              "Generando apuestas ...",      "Filtrando Coin. Grupo4...",
                              "Filtrando Dif. Gru.2...",     "Filtrando Secu. Gru.3...",
                              "Filtrando Figuras Gru.2...",  "Filtrando Figuras Gru.3...",
                              "Filtrando Figuras Gru.4...",  "Filtrando Figuras Gru.5...",
                              "Filtrando Figuras Gru.6...",  "Filtrando Figuras Gru.7...",
                              "Filtrando Figuras Gru.8...",  "Filtrando Figuras Gru.9...",
                              "Filtrando Figuras Gru.10...", "Filtrando Figuras Gru.11...",
                              "Filtrando Figuras Gru.12...", "Filtrando Figuras Gru.13...",
                              "Filtrando Figuras Gru.14...", "Filtrando Figuras Gru.15...",
                              "Filtrando Figuras Gru.16...", "Filtrando Figuras Gru.17...",
                              "Filtrando Figuras Gru.18...", "Filtrando Figuras Gru.19...",
                              "Filtrando Figuras Gru.20...", "Filtrando RESER. Gru.B...",
                              "Filtrando Dibujos Gru.7...",  "Filtrando IF THEN GRUPO 9...",
                              "Guardando apuestas ..."}))
        << "FIGURAS groups start with every match, so each shows its title";
}

TEST(Reservas, CountsThePassedMembersOfSwitchedOnFilters) {
    // Reserve B: three SECUENCIAS members, accepting 2 or 3 passes.
    Combinacion c = Triples(4);
    auto& s = c.filtros.secuencias;
    for (int g : {1, 2, 3}) {
        SoloPartidos(s.SecuenciasPartidos[std::size_t(g)], {g});
        Fila(s, g, 1, {"1  "});
        s.SecuenciasVeces[std::size_t(DefSecuencias::Slot(g, 1))][1] = 1;  // sign 1 at match g
        s.SecuenciasAcertadas[std::size_t(g)][1] = 1;
        s.SecuenciasReserva[std::size_t(g)] = 2;
    }
    c.filtros.reservas.ReservasAcertados[2][2] = c.filtros.reservas.ReservasAcertados[2][3] = 1;
    c.chkCondicionar[kFiltroReservas] = true;
    // SECUENCIAS off: no counted member, nothing evaluated.
    EXPECT_EQ(Condicionar(c, nullptr, Trabajo{}).supervivientes, 81);
    c.chkCondicionar[kFiltroSecuencias] = true;
    auto r = Condicionar(c, nullptr, Trabajo{});
    // Survivors: at most one of matches 1..3 away from "1": 1 + 3*2 = 7 patterns, times 3.
    EXPECT_EQ(r.supervivientes, 7 * 3);
    // The reserve eliminated 81 - 21 = 60 columns.
    EXPECT_EQ(Grupo(r, kFiltroReservas, 2), 81 - 21);
    EXPECT_EQ(r.eliminadas[kFiltroSecuencias + 1], 0);  // members are skipped by their own filter
    // A member with nothing to check passes every column: accept only 4 of 4 members.
    s.SecuenciasReserva[7] = 2;
    c.filtros.reservas.ReservasAcertados[2] = {};
    c.filtros.reservas.ReservasAcertados[2][4] = 1;
    // The three groups and the empty group 7 all pass only when matches 1 to 3 are "1". Match 4
    // stays free, giving 3 survivors.
    EXPECT_EQ(Condicionar(c, nullptr, Trabajo{}).supervivientes, 3);
    // An empty accepted set eliminates every live column.
    c.filtros.reservas.ReservasAcertados[2] = {};
    EXPECT_EQ(Condicionar(c, nullptr, Trabajo{}).supervivientes, 0);
}

TEST(Reservas, GruposRelacionadosMembersCountWhenTheirFilterIsOn) {
    // Reserve C: one GRUPOS RELACIONADOS member (one "1" on match 1) and one SECUENCIAS
    // member (sign 1 once on match 2); both must pass.
    Combinacion c = Triples(4);
    auto& gr = c.filtros.gruposRelacionados;
    gr.GruposRelacionadosSubgrupos[1][1] = 1;
    gr.GruposRelacionadosUnos[1][1] = 1;
    gr.GruposRelacionadosReserva[1] = 3;
    gr.GruposRelacionadosReserva[2] = 3;  // linked with no subgroup: not a member
    auto& s = c.filtros.secuencias;
    SoloPartidos(s.SecuenciasPartidos[1], {2});
    Fila(s, 1, 1, {"1  "});
    s.SecuenciasVeces[std::size_t(DefSecuencias::Slot(1, 1))][1] = 1;
    s.SecuenciasAcertadas[1][1] = 1;
    s.SecuenciasReserva[1] = 3;
    c.filtros.reservas.ReservasAcertados[3][2] = 1;
    c.chkCondicionar[kFiltroReservas] = c.chkCondicionar[kFiltroSecuencias] = true;
    // With GRUPOS RELACIONADOS off, only the SECUENCIAS member counts. It gives at most 1 pass,
    // while the accepted count is 2.
    EXPECT_EQ(MiembrosReserva(c, 3, true).size(), 1u);
    EXPECT_EQ(Condicionar(c, nullptr, Trabajo{}).supervivientes, 0);  // 2 passes of 1 member
    c.chkCondicionar[kFiltroGruposRelacionados] = true;
    ASSERT_EQ(MiembrosReserva(c, 3, true).size(), 2u);
    EXPECT_EQ(MiembrosReserva(c, 3, true)[1].filtro, kFiltroGruposRelacionados);
    auto r = Condicionar(c, nullptr, Trabajo{});
    // Matches 1 and 2 are fixed to "1", and matches 3 and 4 stay free: 3 × 3 = 9.
    EXPECT_EQ(r.supervivientes, 9);                             // "1" on matches 1 and 2
    EXPECT_EQ(r.eliminadas[kFiltroGruposRelacionados + 1], 0);  // skipped by its own filter
}

TEST(Reservas, APassCountAbove79IsNeverAccepted) {
    Combinacion c = Triples(1);
    auto& s = c.filtros.secuencias;
    for (int g = 1; g <= 50; ++g) s.SecuenciasReserva[std::size_t(g)] = 1;  // 50 empty members
    c.chkCondicionar[kFiltroReservas] = c.chkCondicionar[kFiltroSecuencias] = true;
    c.filtros.reservas.ReservasAcertados[1][50] = 1;
    // 50 empty members each pass every column. A count of 50 is accepted, so all 3 columns of
    // Triples(1) survive.
    EXPECT_EQ(Condicionar(c, nullptr, Trabajo{}).supervivientes, 3);
    // With more members than the set can hold, no column is accepted.
    Pasada p = PasadaReserva(c, 1);
    ASSERT_EQ(p.pruebas.size(), 50u);
    for (int k = 0; k < 40; ++k) p.pruebas.push_back(PruebaSiempre());
    // 50 + 40 = 90 tests always pass. Their count of 90 lies beyond the 80 flags for counts 0 to
    // 79, even with every flag set.
    p.acertadas.assign(80, 1);
    const auto col = Col("11111111111111");
    EXPECT_FALSE(p.Pasa(col.data()));
}

}  // namespace
}  // namespace mv
