/*
 * Checks ComprobarColumnaGanadora, the report that lists the lines explaining why a winning column
 * would be kept or eliminated. The broad test builds sixty seeded random set-ups and runs the
 * engine once with all switched-on filters and once per filter alone. Then, for every column of
 * the base's system, the set of filters with failing lines must equal the set whose solo run marks
 * that column, and the full run must mark it exactly when some line fails. The other tests build
 * small set-ups by hand and compare exact texts: base line, import notice, each family's wording,
 * index order, column bases, blocks, reserves and CR LF export.
 */
#include "analysis/comprobacion_ganadora.h"

#include <gtest/gtest.h>

#include <set>

#include "azar_filtros.h"
#include "engine/motor.h"
#include "filters/cb/azar_cb.h"
#include "filters/groups/azar_grupos.h"
#include "filters/sequences/azar_secuencias.h"
#include "model/registro.h"

namespace mv {
namespace {

using prueba::Azar;

// Expands the base match by match, trying signs 0, 1, 2 in that order, so match 0 is the most
// significant digit. With row 0 "1 2", row 1 triple and the rest "1", the column "2X1…" gets index
// 1 × 3 + 1 = 4. The broad test relies on this order matching the engine's marcas. A row with no
// sign empties the system.
std::vector<std::array<std::uint8_t, 14>> Sistema(const QuinielaBase& b) {
    std::vector<std::array<std::uint8_t, 14>> sis{{}};
    for (std::size_t m = 0; m < 14; ++m) {
        std::vector<std::array<std::uint8_t, 14>> n;
        for (const auto& c : sis)
            for (std::uint8_t s = 0; s < 3; ++s)
                if (b.signos[m][s]) {
                    auto d = c;
                    d[m] = s;
                    n.push_back(d);
                }
        sis = std::move(n);
    }
    return sis;
}

// Reads exactly 14 characters and codes each one through CodigoSigno.
void Poner(Combinacion& c, const char* signos) {
    for (std::size_t m = 0; m < 14; ++m)
        c.ColumnaGanadora[m] = std::uint8_t(CodigoSigno(signos[m]));
}

std::vector<std::string> Textos(const ComprobacionGanadora& r) {
    std::vector<std::string> t;
    for (const auto& l : r.lineas) t.push_back(l.texto);
    return t;
}

// A set-up with every filter off and the base the full triple system.
Combinacion Vacia() {
    // Every row allows all three signs, giving 3^14 = 4,782,969 columns, so any winning column
    // lies inside the base.
    Combinacion c;
    for (auto& f : c.base.signos) f = {true, true, true};
    return c;
}

std::vector<std::string> Lineas(const Combinacion& c, bool todos = true) {
    return Textos(ComprobarColumnaGanadora(c, {}, 0.75, todos));
}

// The refusals that show no value: ": FALLO" ends the line.
bool SinValor(int filtro) {
    return filtro == kFiltroValoraciones || filtro == kFiltroCBRelacionadas ||
           filtro == kFiltroSecuencias || filtro == kFiltroGruposRelacionados ||
           filtro == kFiltroIfThen;
}

TEST(ComprobacionGanadora, FailureLinesNameExactlyTheFiltersThatEliminateTheColumn) {
    // Every sub-generator below is seeded from z.g(), so seed 2020 alone fixes all sixty cases.
    Azar z(2020);
    std::array<int, kNumFiltros> conFallo{};
    int eliminadas = 0, vivas = 0;
    for (int caso = 0; caso < 60; ++caso) {
        Combinacion c;
        // The cap keeps each system at 2000 columns or fewer, because the loop further down checks
        // every column of the system against the report.
        prueba::BaseAzar(z, c.base, 2000);
        prueba::SignosYPatronesAzar(z, c.filtros);
        prueba::ColumnasBaseAzar(z, c.filtros.columnasBase);
        // The block filters, from each family's own generators.
        azar_grupos::Azar zg(z.g());
        azar_grupos::DefinicionesAzar(zg, c.filtros);
        std::mt19937 rng(z.g());
        azar_cb::RelacionadasAlAzar(rng, c.filtros.cbRelacionadas, 4);
        azar_cb::GruposAlAzar(rng, c.filtros.gruposCB, 2, 30);
        azar_cb::SumasAlAzar(rng, c.filtros.sumasCB, 3);
        AzarSec zs(z.g());
        auto& d = c.filtros;
        zs.Coincidencias(d.coincidencias);
        zs.Diferencias(d.diferencias);
        zs.IfThen(d.ifThen);
        zs.Figuras(d.figuras);
        zs.Dibujos(d.dibujos);
        zs.Secuencias(d.secuencias, 3);
        zs.Reservas(d.reservas);
        for (std::size_t f = 0; f < kNumFiltros; ++f) {
            c.chkCondicionar[f] = z.Moneda(0.4);
            // Positions are drawn from 0..23, so 0 and 23 leave some switched-on filters outside
            // the run.
            c.OrdenFiltros[f + 1] = z.Entre(0, 23);
        }
        // Both prices are tried because RANGOS divides the takings by the price.
        const double precio = z.Moneda(0.5) ? 0.75 : 0.5;
        const auto todo = Condicionar(c, nullptr, Trabajo{}, precio);
        // What each filter the engine runs eliminates on its own.
        std::array<std::vector<std::uint8_t>, kNumFiltros> solo;
        for (std::size_t f = 0; f < kNumFiltros; ++f) {
            const int pos = c.OrdenFiltros[f + 1];
            // A filter the engine does not run keeps an empty solo, and the comparison below skips
            // empty entries.
            if (!c.chkCondicionar[f] || pos < 1 || pos > 22) continue;
            Combinacion s = c;
            // The others keep their switches (a reserve's members are the groups of
            // switched-on filters) but leave the run: the engine runs only positions 1..22.
            for (std::size_t o = 0; o < kNumFiltros; ++o)
                if (o != f) s.OrdenFiltros[o + 1] = 0;
            solo[f] = Condicionar(s, nullptr, Trabajo{}, precio).marcas;
        }
        const auto sis = Sistema(c.base);
        // Index i of sis and index i of marcas must name the same column.
        ASSERT_EQ(sis.size(), todo.marcas.size());
        SCOPED_TRACE("caso " + std::to_string(caso));
        for (std::size_t i = 0; i < sis.size(); ++i) {
            std::copy(sis[i].begin(), sis[i].end(), c.ColumnaGanadora.begin());
            const auto r = ComprobarColumnaGanadora(c, {}, precio, z.Moneda(0.5));
            std::set<int> fallan, esperados;
            for (const auto& l : r.lineas) {
                if (l.filtro >= 0) {
                    // On a filter's line, the fallo flag must agree with the absence of ": OK" in
                    // the text.
                    ASSERT_EQ(l.fallo, l.texto.find(": OK") == std::string::npos) << l.texto;
                }
                if (!l.fallo) continue;
                ASSERT_GE(l.filtro, 0) << l.texto;  // a column of the system is in the base
                fallan.insert(l.filtro);
                // The measures explain every refusal the engine makes, but for the
                // filters whose refusal names no value.
                if (!SinValor(l.filtro)) {
                    // Compares the last seven characters. A line ending in ": FALLO" names no
                    // value.
                    ASSERT_NE(l.texto.substr(l.texto.size() - 7), ": FALLO") << l.texto;
                }
            }
            for (std::size_t f = 0; f < kNumFiltros; ++f)
                if (!solo[f].empty() && solo[f][i]) esperados.insert(int(f));
            ASSERT_EQ(fallan, esperados) << i;
            // The full run eliminates the column exactly when at least one line fails.
            ASSERT_EQ(todo.marcas[i] == 1, !fallan.empty()) << i;
            for (int f : fallan) ++conFallo[std::size_t(f)];
            (todo.marcas[i] ? eliminadas : vivas)++;
        }
    }
    // These bounds check that the random set-ups make each filter fail at least 50 times and yield
    // both eliminated and kept columns.
    for (int f = 0; f < kNumFiltros; ++f) EXPECT_GE(conFallo[std::size_t(f)], 50) << f;
    EXPECT_GE(eliminadas, 1000);
    EXPECT_GE(vivas, 100);
}

TEST(ComprobacionGanadora, BaseLineCountsTheMatchesOutsideTheBase) {
    Combinacion c = Vacia();
    c.chkCondicionar[kFiltroNumeroSignos] = true;
    Poner(c, "1X21X21X21X21X");
    EXPECT_EQ(Lineas(c), (std::vector<std::string>{"0 FALLOS EN LA BASE", "NUMERO DE SIGNOS: OK"}));
    EXPECT_EQ(Lineas(c, false), std::vector<std::string>{});

    c.base.signos[2] = {true, true, false};  // "1X " with "2" winning
    auto r = ComprobarColumnaGanadora(c, {}, 0.75, false);
    // The singular "FALLO" is used for one miss, and the plural "FALLOS" for zero or two.
    EXPECT_EQ(Textos(r), std::vector<std::string>{"1 FALLO EN LA BASE"});
    EXPECT_EQ(r.lineas[0].filtro, -1);
    c.base.signos[5] = {true, false, false};
    r = ComprobarColumnaGanadora(c, {}, 0.75, false);
    EXPECT_EQ(Textos(r), std::vector<std::string>{"2 FALLOS EN LA BASE"});
    // fueraBase flags only the matches whose winning sign the base row lacks.
    for (std::size_t m = 0; m < 14; ++m) EXPECT_EQ(r.fueraBase[m], m == 2 || m == 5) << m;
    EXPECT_FALSE(r.sinFiltros);

    c.chkCondicionar.fill(false);
    r = ComprobarColumnaGanadora(c, {}, 0.75, true);
    // With every switch off, the base line is still written.
    EXPECT_TRUE(r.sinFiltros);
    EXPECT_EQ(Textos(r), std::vector<std::string>{"2 FALLOS EN LA BASE"});
}

TEST(ComprobacionGanadora, ImportedSystemNoticeIsALineOfItsOwn) {
    Combinacion c = Vacia();
    // Row 0 allows "1" or "2", row 1 all three signs and the rest "1" only: 2 × 3 = 6 columns.
    for (auto& f : c.base.signos) f = {true, false, false};
    c.base.signos[0] = {true, false, true};  // "1 2"
    c.base.signos[1] = {true, true, true};
    c.desdeFichero = true;
    Poner(c, "2X111111111111");  // system index 1 * 3 + 1 = 4
    std::vector<std::uint8_t> marcas(6, 0);
    marcas[4] = 1;
    EXPECT_EQ(Textos(ComprobarColumnaGanadora(c, marcas, 0.75, true)),
              (std::vector<std::string>{"0 FALLOS EN LA BASE", kAvisoNoImportada}));
    const auto r = ComprobarColumnaGanadora(c, marcas, 0.75, false);
    ASSERT_EQ(Textos(r), std::vector<std::string>{kAvisoNoImportada});
    EXPECT_EQ(r.lineas[0].filtro, -1);
    // Imported, flags made for another base, a base from scratch, a column off the base.
    marcas[4] = 0;
    EXPECT_EQ(Lineas(c, false), std::vector<std::string>{});
    // Five flags for a six-column system give no notice.
    EXPECT_EQ(Textos(ComprobarColumnaGanadora(c, std::vector<std::uint8_t>(5, 1), 0.75, false)),
              std::vector<std::string>{});
    c.desdeFichero = false;
    EXPECT_EQ(Textos(ComprobarColumnaGanadora(c, std::vector<std::uint8_t>(6, 1), 0.75, false)),
              std::vector<std::string>{});
    c.desdeFichero = true;
    // Row 0 has no X, so the column lies off the base. A base miss is reported and the notice is
    // not.
    Poner(c, "XX111111111111");
    EXPECT_EQ(Textos(ComprobarColumnaGanadora(c, std::vector<std::uint8_t>(6, 1), 0.75, false)),
              std::vector<std::string>{"1 FALLO EN LA BASE"});
    // All singles: index 0.
    Combinacion u = Vacia();
    for (auto& f : u.base.signos) f = {false, true, false};
    u.desdeFichero = true;
    Poner(u, "XXXXXXXXXXXXXX");
    // A base of single signs has one column, index 0.
    EXPECT_EQ(IndiceEnSistema(u.base, u.ColumnaGanadora.data()), 0);
    EXPECT_EQ(Textos(ComprobarColumnaGanadora(u, {1}, 0.75, false)),
              std::vector<std::string>{kAvisoNoImportada});
}

TEST(ComprobacionGanadora, SignCountLinesNameTheFirstRefusal) {
    Combinacion c = Vacia();
    // Filters 0, 1, 2 and 16 are NUMERO DE SIGNOS, SIGNOS SEGUIDOS, the interruptions (filter 2
    // below) and DISTANCIAS.
    for (int f : {0, 1, 2, 16}) c.chkCondicionar[std::size_t(f)] = true;
    Poner(c, "11111111111111");
    // Nothing constrains: OK lines for three of them, none for INTERRUPCIONES.
    EXPECT_EQ(Lineas(c), (std::vector<std::string>{"0 FALLOS EN LA BASE", "NUMERO DE SIGNOS: OK",
                                                   "SIGNOS SEGUIDOS: OK", "DISTANCIAS: OK"}));
    auto& d = c.filtros;
    // Unos accepts 0..13, while the all-"1" column has 14.
    for (int v = 0; v <= 13; ++v) d.numeroSignos.NumeroSignosUnos[std::size_t(v)] = 1;
    d.signosSeguidos.SignosSeguidosVariantes[3] = 1;
    // The Unos are 1 apart at most, and only distance 2 is accepted.
    d.distancias.DistanciasUnos[2] = 1;
    // Zero interruptions is accepted, so INT. NORMALES passes and gets no line. SEGUIDAS accepts
    // only 5, but the column has 0.
    d.interrupciones.InterrupcionesNormales[0] = 1;
    d.interrupciones.InterrupcionesSeguidas[5] = 1;
    EXPECT_EQ(Lineas(c, false), (std::vector<std::string>{
                                    "NUMERO DE SIGNOS: FALLO en Nº Unos (hay 14)",
                                    "SIGNOS SEGUIDOS: FALLO en Nº Variantes seguidas (hay 0)",
                                    "INT. SEGUIDAS: FALLO (hay 0)",
                                    "DISTANCIAS: FALLO en distancia entre Unos (hay máximo 1)"}));
    // Refusing the X and the 2 counts: only the X line.
    Poner(c, "1XX22111111111");
    d.numeroSignos = {};
    d.numeroSignos.NumeroSignosEquis[0] = 1;
    d.numeroSignos.NumeroSignosDoses[0] = 1;
    d.interrupciones = {};
    d.interrupciones.InterrupcionesNormales[0] = 1;
    d.interrupciones.InterrupcionesSeguidas[1] = 1;
    d.signosSeguidos = {};
    d.distancias = {};
    d.distancias.DistanciasEquis[1] = 1;
    d.distancias.DistanciasVariantes[2] = 1;
    // Trace of "1XX22111111111": changes 1→X, X→2 and 2→1 give 3 interruptions. The X's are 1
    // apart, which is accepted. The Doses count also fails, but only the first refusal, Equis, is
    // named. The variants at matches 2..5 are 1 apart, while only 2 is accepted.
    EXPECT_EQ(Lineas(c, false),
              (std::vector<std::string>{
                  "NUMERO DE SIGNOS: FALLO en Nº Equis (hay 2)", "INT. NORMALES: FALLO (hay 3)",
                  "DISTANCIAS: FALLO en distancia entre Variantes (hay máximo 1)"}));
    // Alternating signs change 13 times, which both interruption sets refuse. The lines are: signs
    // (7 X against 0), both interruption lines with filter 2, and distances (X's 2 apart against
    // 1).
    Poner(c, "1X1X1X1X1X1X1X");
    d.interrupciones.InterrupcionesSeguidas = {};
    d.interrupciones.InterrupcionesSeguidas[12] = 1;
    const auto r = ComprobarColumnaGanadora(c, {}, 0.75, false);
    ASSERT_EQ(r.lineas.size(), 4u);
    EXPECT_EQ(r.lineas[1].texto, "INT. NORMALES: FALLO (hay 13)");
    EXPECT_EQ(r.lineas[2].texto, "INT. SEGUIDAS: FALLO (hay 13)");
    EXPECT_EQ(r.lineas[1].filtro, 2);
    EXPECT_EQ(r.lineas[2].filtro, 2);
}

TEST(ComprobacionGanadora, PatternLinesNameTheKindTheJointCountOrTheSubgroup) {
    Combinacion c = Vacia();
    // Filters 6, 7, 19 and 21 are the pairs, trios, quartets and RANGOS, as the filter check below
    // confirms.
    for (int f : {6, 7, 19, 21}) c.chkCondicionar[std::size_t(f)] = true;
    Poner(c, "11111111111111");
    // Nothing constrains: only CUARTETOS has its OK line.
    EXPECT_EQ(Lineas(c), (std::vector<std::string>{"0 FALLOS EN LA BASE", "CUARTETOS: OK"}));
    auto& d = c.filtros;
    d.parejas.ParejasAciertosConjuntos = {0, 1};
    d.parejas.ParejasNOSolapadas[1][3] = 1;            // "11" three times: refused (7)
    d.parejas.ParejasSolapadas[2][0] = 1;              // "1X" never: accepted
    d.parejas.ParejasSolapadasAcertadas = {};          // joint row without a flag accepts nothing
    d.parejas.ParejasPorPartidoSubgrupo[3][1][1] = 2;  // pair 1-2 "11" in subgroup 2
    d.parejas.ParejasPorPartidoAciertos[3][2][0] = 1;  // subgroup 2 allows no pair
    d.trios.TriosAciertosConjuntos = {0, 0};
    d.trios.TriosNOSolapados[1][4] = 1;  // "111" in the four fixed trios: accepted
    d.trios.TriosSolapados[1][11] = 1;   // twelve overlapping "111": refused
    // Fourteen "1" give 11 overlapping "1111", while only 10 is accepted.
    d.cuartetos.CuartetosApariciones[1][10] = 1;
    // With the default takings and percentages the count reaches 100 or more, and only 7 is
    // accepted.
    d.rangos.RangosAceptados[7] = 1;
    auto r = ComprobarColumnaGanadora(c, {}, 0.75, true);
    EXPECT_EQ(Textos(r),
              (std::vector<std::string>{
                  "0 FALLOS EN LA BASE", "PAREJAS NO SOLAPADAS: FALLO (en pareja 11)",
                  "PAREJAS SOLAPADAS: FALLO (hay 1 aciertos conjuntos acertados)",
                  "PAREJAS POR PARTIDO GRUPO 3: FALLO (en Subgrupo 2)", "TRIOS NO SOLAPADOS: OK",
                  "TRIOS SOLAPADOS: FALLO (en trio 111)",
                  "CUARTETOS: FALLO EN CUARTETO 1111 (tiene 11 apariciones)",
                  "RANGOS: FALLO en rango (La columna ganadora tiene 100 o más acertantes)"}));
    for (std::size_t i = 1; i < r.lineas.size(); ++i)
        EXPECT_EQ(r.lineas[i].filtro, i <= 3 ? 6 : i <= 5 ? 7 : i == 6 ? 19 : 21);
    // RANGOS below 100: takings / price with every percentage 0.
    d.rangos.RangosRecaudacion = 3.0;
    EXPECT_EQ(Lineas(c, false).back(),
              "RANGOS: FALLO en rango (La columna ganadora tiene 4 acertantes)");
}

TEST(ComprobacionGanadora, FiltersInIndexOrderAndOnlyThoseTheEngineRuns) {
    Combinacion c = Vacia();
    Poner(c, "1X1X1X1X1X1X1X");
    c.chkCondicionar[kFiltroCuartetos] = true;
    c.chkCondicionar[kFiltroInterrupciones] = true;
    c.filtros.interrupciones.InterrupcionesNormales[0] = 1;
    // CUARTETOS runs first, at position 1, yet the lines follow filter index: interruptions (2)
    // come before CUARTETOS (19).
    c.OrdenFiltros[kFiltroCuartetos + 1] = 1;
    c.OrdenFiltros[kFiltroInterrupciones + 1] = 2;
    EXPECT_EQ(Lineas(c),
              (std::vector<std::string>{"0 FALLOS EN LA BASE", "INT. NORMALES: FALLO (hay 13)",
                                        "CUARTETOS: OK"}));
    for (int pos : {0, 23, -5}) {
        // A switched-on filter at a position outside 1..22 is not run, so it loses its line.
        c.OrdenFiltros[kFiltroInterrupciones + 1] = pos;
        EXPECT_EQ(Lineas(c), (std::vector<std::string>{"0 FALLOS EN LA BASE", "CUARTETOS: OK"}));
    }
}

TEST(ComprobacionGanadora, ColumnBaseLinesOverTheirSpan) {
    Combinacion c = Vacia();
    c.chkCondicionar[kFiltroColumnasBase] = true;
    Poner(c, "11111111111111");
    auto& d = c.filtros.columnasBase;
    // Signs in rows 3, 5 and 6 only: the span is 3..6 and row 4 ("---") is a miss.
    d.CBSignos[7][3] = "1";
    d.CBSignos[7][5] = "1X";
    d.CBSignos[7][6] = "2";
    d.CBSignos[9][1] = "X";  // no set tests it: still its OK line
    d.CBSignos[12][1] = "1";
    d.CBActiva[12] = 0;  // off: no line
    // Trace for an all-"1" winner: row 3 hit, row 4 miss, row 5 hit, row 6 miss. That gives 2
    // hits, and the longest runs of hits and of misses are both 1.
    EXPECT_EQ(Lineas(c), (std::vector<std::string>{"0 FALLOS EN LA BASE", "COLUMNA BASE 7: OK",
                                                   "COLUMNA BASE 9: OK"}));
    d.CBAciertosSeguidos[7][2] = 1;  // the longest run of hits is 1
    d.CBFallosSeguidos[7][1] = 1;
    // The run of one miss is accepted, so only the hits-run refusal shows.
    EXPECT_EQ(Lineas(c, false),
              std::vector<std::string>{"COLUMNA BASE 7: FALLO (hay 1 aciertos seguidos)"});
    d.CBAciertosNormales[7][1] = 1;  // two hits: refused first
    EXPECT_EQ(Lineas(c, false),
              std::vector<std::string>{"COLUMNA BASE 7: FALLO (hay 2 aciertos normales)"});
    // Now 2 hits and a hits-run of 1 are accepted, but only a misses-run of 2 is, and the column's
    // misses-run is 1.
    d.CBAciertosNormales[7][2] = 1;
    d.CBAciertosSeguidos[7][1] = 1;
    d.CBFallosSeguidos[7] = {};
    d.CBFallosSeguidos[7][2] = 1;
    EXPECT_EQ(Lineas(c, false),
              std::vector<std::string>{"COLUMNA BASE 7: FALLO (hay 1 fallos seguidos)"});
}

TEST(ComprobacionGanadora, ExportIsTheLinesEachEndedByCrLf) {
    // Each line gets "\r\n", so no lines give an empty string.
    EXPECT_EQ(TextoLineas({}), "");
    EXPECT_EQ(TextoLineas({{"1 FALLO EN LA BASE", -1, true}, {"CUARTETOS: OK", 19, false}}),
              "1 FALLO EN LA BASE\r\nCUARTETOS: OK\r\n");
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// Position filtro + 1 gives each opened filter its own position inside 1..22 for any filter index
// up to 21.
void Abrir(Combinacion& c, int filtro) {
    c.chkCondicionar[std::size_t(filtro)] = true;
    c.OrdenFiltros[std::size_t(filtro + 1)] = filtro + 1;
}

TEST(ComprobacionGanadora, BlockLinesOfTheWorkedCases) {
    Combinacion c = Vacia();
    // Matches 1 to 3 are "1" and matches 4 to 14 are X.
    Poner(c, "111XXXXXXXXXXX");
    // GRUPOS GENERALES: members 2, 5, 9 with only flag 12 raised do not constrain (L = 9).
    auto& gg = c.filtros.gruposGenerales;
    for (int m : {2, 5, 9}) gg.GruposGeneralesPartidos[2][std::size_t(m)] = 1;
    gg.GruposGeneralesUnos[2][12] = 1;
    // Group 3 covers matches 1 and 4 ("1" and X), so it holds one X against an accepted 0.
    for (int m : {1, 4}) gg.GruposGeneralesPartidos[3][std::size_t(m)] = 1;
    gg.GruposGeneralesEquis[3][0] = 1;
    Abrir(c, kFiltroGruposGenerales);
    // SECUENCIAS: the only sequence "1  ", "1  " over all fourteen matches occurs twice
    // overlapping; twice accepted, once not.
    auto& sq = c.filtros.secuencias;
    sq.SecuenciasPatrones[1][1] = sq.SecuenciasPatrones[1][2] = "1  ";
    sq.SecuenciasVeces[1][2] = 1;
    sq.SecuenciasAcertadas[1][1] = 1;
    Abrir(c, kFiltroSecuencias);
    // DIFERENCIAS: equal hits, 0 not accepted, written "+0".
    auto& df = c.filtros.diferencias;
    // Column 1 hits on match 1 and column 2 on match 2, so 1 − 1 = 0, while only +3 is accepted.
    df.DiferenciasColumna1[1][1] = "1";
    df.DiferenciasColumna2[1][2] = "1";
    df.DiferenciasPositivas[1][3] = 1;
    Abrir(c, kFiltroDiferencias);
    // DIBUJOS: variants on 11 members, one run of 11; the count accepted, the drawing not.
    auto& db = c.filtros.dibujos;
    // X on matches 4..14 gives 11 variants in one run "11". The count is accepted but the drawing
    // "10-1" is not.
    db.DibujosNumeros[1][11] = 1;
    db.DibujosAceptados[1][11] = {"10-1"};
    // Type 1 counts the Equis: 11 against an accepted 5.
    db.DibujosNumeros[2][5] = 1;
    db.DibujosTipo[2] = 1;
    Abrir(c, kFiltroDibujos);
    // Lines follow filter index, so DIFERENCIAS precedes SECUENCIAS.
    EXPECT_EQ(Lineas(c), (std::vector<std::string>{
                             "0 FALLOS EN LA BASE", "GRUPO GENERAL 2: OK",
                             "GRUPO GENERAL 3: FALLO en Nº Equis (hay 1)",
                             "DIFERENCIAS GRUPO 1: FALLO (hay +0)", "SECUENCIAS GRUPO 1: OK",
                             "DIBUJOS VARIANTES GRUPO 1: FALLO en dibujo (11)",
                             "DIBUJOS VARIANTES GRUPO 2: FALLO en dibujo con 11 Equis"}));
    // In blocks the sequence occurs once; hits 0 on column 1 and 2 on column 2 give "-2".
    sq.SecuenciasSolapadas[1] = 0;
    // Column 1 now misses match 1 ("2"), and column 2 hits matches 1 and 2, giving 0 − 2 = −2.
    df.DiferenciasColumna2[1][1] = "1";
    df.DiferenciasColumna1[1][1] = "2";
    const auto solo = Lineas(c, false);
    ASSERT_GE(solo.size(), 3u);
    EXPECT_EQ(solo[1], "DIFERENCIAS GRUPO 1: FALLO (hay -2)");
    EXPECT_EQ(solo[2], "SECUENCIAS GRUPO 1: FALLO");
}

TEST(ComprobacionGanadora, ReservesCountTheirMembersOfSwitchedOnFilters) {
    Combinacion c = Vacia();
    Poner(c, "XXXXXXXXXXXXXX");
    // GRUPOS RELACIONADOS group 4 in reserve A: one subgroup of matches 1..3 that must
    // hold three "1" (the column fails it); SECUENCIAS group 2 in reserve A passes.
    auto& gr = c.filtros.gruposRelacionados;
    // Matches 1..3 are all X, so the subgroup holds no "1", while exactly three are required.
    for (int m = 1; m <= 3; ++m)
        gr.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(4, 1)][std::size_t(m)] = 1;
    gr.GruposRelacionadosUnos[DefGruposRelacionados::Fila(4, 1)][3] = 1;
    gr.GruposRelacionadosReserva[4] = 1;
    auto& sq = c.filtros.secuencias;
    // An all-X column contains "X" 14 times, which is accepted, so this member passes.
    sq.SecuenciasPatrones[DefSecuencias::Slot(2, 1)][1] = "X  ";
    sq.SecuenciasVeces[DefSecuencias::Slot(2, 1)][14] = 1;
    sq.SecuenciasAcertadas[2][1] = 1;
    sq.SecuenciasReserva[2] = 1;
    // Reserve A (index 1) accepts exactly two passing members, but only the sequence passes.
    c.filtros.reservas.ReservasAcertados[1][2] = 1;
    Abrir(c, kFiltroReservas);
    Abrir(c, kFiltroSecuencias);
    Abrir(c, kFiltroGruposRelacionados);
    // Members are judged only inside the reserve: no line of their own.
    EXPECT_EQ(Lineas(c), (std::vector<std::string>{"0 FALLOS EN LA BASE",
                                                   "RESERVAS GRUPO A: FALLO (hay 1 acertados)"}));
    // The engine judges the reserve alike.
    const ContextoFiltros ctx{0.75};
    // JuzgarColumna returns one judgment for the reserve, and it fails like the report.
    const auto juicio = JuzgarColumna(kFiltroReservas, c, ctx, c.ColumnaGanadora.data());
    ASSERT_EQ(juicio.size(), 1u);
    EXPECT_FALSE(juicio[0].pasa);
    // A member of a switched-off filter is neither counted nor judged.
    c.chkCondicionar[kFiltroGruposRelacionados] = false;
    // With the failing member gone, one passing member out of one is now accepted.
    c.filtros.reservas.ReservasAcertados[1][1] = 1;
    EXPECT_EQ(Lineas(c), (std::vector<std::string>{"0 FALLOS EN LA BASE", "RESERVAS GRUPO A: OK"}));
}

}  // namespace
}  // namespace mv
