// The group family's sections: a save and a load condition exactly as before, placement
// in add mode, and the range checks of what a file may bring.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/formato.h"
#include "engine/motor.h"
#include "model/bloques.h"
#include "model/registro.h"
#include "montaje.h"
#include "support/locales.h"

namespace mv {
namespace {

// Seeded generator, so the random set-ups are the same on every run.
struct Azar {
    std::mt19937 g;
    explicit Azar(unsigned s) : g(s) {}
    // Both ends are inclusive, as with uniform_int_distribution.
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    bool Moneda(double p) { return std::bernoulli_distribution(p)(g); }
};

// Half the time the set stays empty; otherwise hit counts from a start in 0..4 to an end in
// start..9 are each marked with probability 0.8, so gaps can appear.
void Conjunto(Azar& z, Aciertos16& a) {
    a = {};
    if (z.Moneda(0.5)) return;
    for (int v = z.Entre(0, 4), h = z.Entre(v, 9); v <= h; ++v) a[v] = z.Moneda(0.8);
}
void Miembros(Azar& z, Miembros16& p) {
    p = {};
    // Member 15 is rarely chosen; members 1 to 14 each join with probability 0.35.
    for (int m = 1; m <= 15; ++m) p[m] = z.Moneda(m == 15 ? 0.1 : 0.35);
}

// What the editors can make of the three filters, including what they leave unchecked
// until their return (members without sets, links of empty groups, gaps).
Combinacion MontajeAzar(Azar& z) {
    Combinacion c;
    // Every match has its first sign. The second sign is fixed for matches where m % 3 != 1 and
    // random for 1, 4, 7, 10 and 13. The third is fixed only where m % 4 == 0.
    for (int m = 0; m < 14; ++m)
        c.base.signos[m] = {true, m % 3 != 1 || z.Moneda(0.5), m % 4 == 0 || z.Moneda(0.4)};
    while (c.base.ColumnasSistema() > 20000) c.base.signos[z.Entre(0, 13)] = {true, false, false};
    auto& gg = c.filtros.gruposGenerales;
    for (int i = 0, n = z.Entre(0, 5); i < n; ++i) {
        // A group can be drawn twice, in which case the second draw overwrites the first.
        const int g = z.Entre(1, kGruposGenerales);
        Miembros(z, gg.GruposGeneralesPartidos[g]);
        for (Aciertos16* a : gg.Conjuntos(g)) Conjunto(z, *a);
        gg.GruposGeneralesActivo[g] = z.Moneda(0.8);
        // The name carries <, > and & and quotes, so the save has to escape them for the reload to
        // match.
        if (z.Moneda(0.3)) gg.GruposGeneralesNombre[g] = "Grupo <" + std::to_string(g) + "> & 'x'";
    }
    auto& v = c.filtros.valoraciones;
    for (int i = 0, n = z.Entre(0, 3); i < n; ++i) {
        const int g = z.Entre(1, kGruposValoraciones);
        Miembros(z, v.ValoracionesPartidos[g]);
        v.ValoracionesTipo[g] = std::uint8_t(z.Entre(0, 2));
        for (int m = 1; m <= 14; ++m)
            if (z.Moneda(0.7)) {
                // The inputs are in quarter steps, and a + b never passes 400, so the 1 and X
                // percentages together stay within 100. The 2 percentage takes the rest, sometimes
                // 0.5 less. Example: a = 200 and b = 200 give 50 and 50; the cut would make the
                // third -0.5, which max clamps to 0.
                const int a = z.Entre(0, 200), b = z.Entre(0, 400 - a);
                v.ValoracionesPorcentaje1[g][m] = a / 4.0;
                v.ValoracionesPorcentajeX[g][m] = b / 4.0;
                v.ValoracionesPorcentaje2[g][m] =
                    std::max(0.0, (400 - a - b) / 4.0 - (z.Moneda(0.3) ? 0.5 : 0));
            }
        for (int k = 1; k <= 9; ++k) {
            if (!z.Moneda(0.3)) continue;
            // The tables come in min/max pairs at 2p and 2p + 1, and four pairs are picked from by
            // p.
            auto t = v.TablasCotas();
            const int p = z.Entre(0, 3);
            // Each type has its own scale for bounds. Example: logarithms with a draw of 7 give a
            // lower bound of round(7 * 20) / 100 = 1.4.
            const double escala = v.ValoracionesTipo[g] == kProductos    ? 1e6
                                  : v.ValoracionesTipo[g] == kLogaritmos ? 20
                                                                         : 500;
            const double lo = std::round(z.Entre(-10, 100) * escala) / 100;
            (*t[2 * p])[g][k] = lo;
            (*t[2 * p + 1])[g][k] = lo + std::round(z.Entre(0, 100) * escala) / 100;
        }
    }
    auto& gr = c.filtros.gruposRelacionados;
    for (int i = 0, n = z.Entre(0, 3); i < n; ++i) {
        const int g = z.Entre(1, kGruposRelacionados);
        for (int s = 1; s <= 4; ++s)
            if (z.Moneda(0.6))
                Miembros(z, gr.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(g, s)]);
        for (int k = 1; k <= 4; ++k)
            if (z.Moneda(0.5))
                for (Aciertos16* a : gr.Condicion(DefGruposRelacionados::Fila(g, k)))
                    Conjunto(z, *a);
        // A reserve is 1 to 10 in a fifth of the groups and 0 otherwise.
        gr.GruposRelacionadosReserva[g] = z.Moneda(0.2) ? std::int16_t(z.Entre(1, 10)) : 0;
    }
    for (int f : {kFiltroGruposGenerales, kFiltroValoraciones, kFiltroGruposRelacionados}) {
        c.chkCondicionar[f] = z.Moneda(0.9);
        // Filter positions are drawn from 1 to 22 and may coincide.
        c.OrdenFiltros[f + 1] = z.Entre(1, 22);
    }
    return c;
}

// Run under the C locale and under the player's (es_ES).
class BaseGruposLocale : public prueba::EnLocale<> {};
// Runs each test of the fixture once for each locale the macro supplies.
MV_EN_CADA_LOCALE(BaseGruposLocale);

TEST_P(BaseGruposLocale, ASavedAndReloadedSetUpConditionsExactlyAsBefore) {
    // Fixes the separator pair before any save, so the text compared below does not depend on
    // earlier tests.
    Separadores() = {',', '.'};
    // A fixed seed makes the 150 cases the same on every run.
    Azar z(808);
    int eliminan = 0;
    for (int caso = 0; caso < 150; ++caso) {
        const Combinacion antes = MontajeAzar(z);
        // The date and time are fixed, so two saves of one set-up can be compared byte for byte.
        const std::string texto = GenerarXMLQuinielaBase(antes, "01/01/2025", "00:00:00");
        Combinacion despues;
        const ResultadoCarga r = CargarQuinielaBase(texto, despues, {});
        SCOPED_TRACE("caso " + std::to_string(caso));
        ASSERT_TRUE(r.aplicado);
        ASSERT_EQ(r.informe, "");
        const auto a = Condicionar(antes, nullptr, Trabajo{});
        const auto b = Condicionar(despues, nullptr, Trabajo{});
        // Marks, eliminated counts and groups must all match, and not just the survivor count.
        ASSERT_EQ(a.marcas, b.marcas);
        ASSERT_EQ(a.eliminadas, b.eliminadas);
        ASSERT_EQ(a.grupos, b.grupos);
        // Read, it is written the same way again, gaps between subgroups and all.
        ASSERT_EQ(GenerarXMLQuinielaBase(despues, "01/01/2025", "00:00:00"), texto);
        // Counts the cases where at least one column is eliminated.
        eliminan += a.supervivientes < std::int64_t(a.marcas.size());
    }
    // Requires at least a third of the cases to eliminate something, so the equalities are not met
    // by set-ups that filter nothing.
    EXPECT_GE(eliminan, 50);
}

// One filter's section, loaded alone into `c` in place of the filter's own.
ResultadoCarga CargarUnFiltro(const char* filtro, const std::string& hijos, Combinacion& c) {
    // The options name the filter with the flag set to true, unlike the add-mode loads below that
    // pass false.
    return CargarQuinielaBase(prueba::DocumentoFiltros(std::string("<Filtro orden='1' nombre='") + filtro +
                                        "' activado='1'>" + hijos + "</Filtro>"),
                              c, {filtro, true, ""});
}

TEST(BaseGrupos, AddingPlacesGroupsAfterTheLastHoldingAnythingAndReportsWhatDidNotFit) {
    Separadores() = {',', '.'};
    Combinacion c;
    auto& gg = c.filtros.gruposGenerales;
    // Group 398 holds data, so groups added by the file must go after it.
    gg.GruposGeneralesPartidos[398][4] = 1;  // members but no set: still holds data
    // The flag is set and then cleared, so 399 holds nothing and the first added group lands
    // there.
    gg.GruposGeneralesUnos[399][7] = 1;      // stale flags in the group the first lands on
    gg.GruposGeneralesUnos[399][7] = 0;
    gg.GruposGeneralesNombre[399] = "";
    // In add mode the group's own number is ignored for placement.
    const std::string grupo =
        "<grupo numero='1' descripcion='nuevo' activar='0' RESERVAS=''>"
        "<partidosActivos valores='2,3'/><unos valores='1'/></grupo>";
    // Three copies are loaded: the first goes to 399, the second to 400, and the third finds no
    // room.
    const ResultadoCarga r =
        CargarQuinielaBase(prueba::DocumentoFiltros("<Filtro orden='5' nombre='GRUPOS GENERALES' activado='1'>" +
                                     grupo + grupo + grupo + "</Filtro>"),
                           c, {"GRUPOS GENERALES", false, ""});
    ASSERT_TRUE(r.aplicado);
    EXPECT_EQ(gg.GruposGeneralesNombre[399], "nuevo");
    EXPECT_EQ(gg.GruposGeneralesNombre[400], "nuevo");
    // The file's activar='0' is kept on the placed group.
    EXPECT_EQ(int(gg.GruposGeneralesActivo[400]), 0);
    EXPECT_EQ(int(gg.GruposGeneralesPartidos[398][4]), 1);
    // The member list '2,3' marks match 3 of the group placed at 399.
    EXPECT_EQ(int(gg.GruposGeneralesPartidos[399][3]), 1);
    EXPECT_NE(r.informe.find("No caben más grupos"), std::string::npos);
    // The last group holding data is now 400.
    EXPECT_EQ(BuscarUltimoBloqueFiltro(c.filtros, "GRUPOS GENERALES"), "400");
}

TEST(BaseGrupos, AddedValuationGroupStartsFromTheResetValues) {
    Combinacion c;
    auto& v = c.filtros.valoraciones;
    v.ValoracionesNombre[1] = "mío";  // holds data: the file's group goes to 2
    // The group's own number, 9, is ignored; it lands in the first group after the one holding
    // data.
    const std::string grupo =
        "<grupo numero='9' idtipo='1' descripcion='x'><valores>"
        "<valor numero='3' porcentajes='10,20,30'/></valores></grupo>";
    CargarQuinielaBase(
        prueba::DocumentoFiltros("<Filtro orden='6' nombre='VALORACIONES' activado='1'>" + grupo + "</Filtro>"), c,
        {"VALORACIONES", false, ""});
    EXPECT_EQ(v.ValoracionesNombre[2], "x");
    EXPECT_EQ(int(v.ValoracionesTipo[2]), 1);
    // The three percentages fill 1, X and 2 in that order, so X gets 20.
    EXPECT_EQ(v.ValoracionesPorcentajeX[2][3], 20);
    EXPECT_EQ(int(v.ValoracionesPartidos[2][14]), 1);  // members as after a reset
    EXPECT_EQ(v.ValoracionesNombre[1], "mío");
}

TEST(BaseGrupos, BoundsWithSignsAndEitherDecimalMark) {
    Combinacion c;
    const ResultadoCarga r = CargarQuinielaBase(
        prueba::DocumentoFiltros("<Filtro orden='6' nombre='VALORACIONES' activado='1'>"
                  "<grupo numero='5'><intervalos>"
                  "<intervalo numero='1' sTOTAL='-5,5--3.25' sUnos='1E-05-2' sEquis='-2-7' "
                  "sDoses='4--1'/>"
                  "<intervalo numero='2' sTOTAL='3' sUnos='a-b' sEquis='0-0' sDoses='0-0'/>"
                  "</intervalos></grupo></Filtro>"),
        c, {"VALORACIONES", true, ""});
    const auto& v = c.filtros.valoraciones;
    EXPECT_EQ(v.ValoracionesMinTotal[5][1], -5.5);
    EXPECT_EQ(v.ValoracionesMaxTotal[5][1], -3.25);
    EXPECT_EQ(v.ValoracionesMin1[5][1], 1e-5);
    EXPECT_EQ(v.ValoracionesMax1[5][1], 2);
    EXPECT_EQ(v.ValoracionesMinX[5][1], -2);
    EXPECT_EQ(v.ValoracionesMax2[5][1], -1);
    // Interval 2's total has no dash, and its maximum stays at 0.
    EXPECT_EQ(v.ValoracionesMaxTotal[5][2], 0);
    EXPECT_NE(r.informe.find("Intervalo no válido 'a-b'"), std::string::npos);
}

TEST(BaseGrupos, OutOfRangeValuesAreReportedAndSkipped) {
    struct Caso {
        const char* filtro;
        const char* hijos;
        const char* informe;
    };
    // Each case carries one out-of-range or unreadable value. Group 400, matches 15 and types 0 to
    // 2 are the limits, and 'Z' is not a reserve letter.
    const Caso casos[] = {
        {"GRUPOS GENERALES", "<grupo numero='401'><partidosActivos valores='1'/></grupo>",
         "fuera de rango '401'"},
        {"GRUPOS GENERALES", "<grupo numero='2'><partidosActivos valores='16,3'/></grupo>",
         "fuera de rango '16'"},
        {"GRUPOS GENERALES", "<grupo numero='2' activar='2'><unos valores='16'/></grupo>",
         "fuera de rango '16'"},
        {"VALORACIONES", "<grupo numero='2' idtipo='3'/>", "fuera de rango '3'"},
        {"VALORACIONES",
         "<grupo numero='2'><valores><valor numero='2' porcentajes='150,1,x'/></valores></grupo>",
         "Porcentaje no válido 'x'"},
        {"GRUPOSRELACIONADOS",
         "<grupo numero='2' RESERVAS='Z'><condiciones><unos bloque='5' valores='1'/>"
         "</condiciones></grupo>",
         "fuera de rango '5'"},
    };
    for (const Caso& k : casos) {
        Combinacion c;
        const ResultadoCarga r = CargarUnFiltro(k.filtro, k.hijos, c);
        EXPECT_NE(r.informe.find(k.informe), std::string::npos) << k.hijos << "\n" << r.informe;
        // A freshly built definition is the reference: the bad values must leave no trace in the
        // tables compared.
        const DefinicionesFiltros limpio;
        EXPECT_EQ(c.filtros.gruposGenerales.GruposGeneralesActivo,
                  limpio.gruposGenerales.GruposGeneralesActivo);
        EXPECT_EQ(c.filtros.valoraciones.ValoracionesTipo, limpio.valoraciones.ValoracionesTipo);
        EXPECT_EQ(c.filtros.valoraciones.ValoracionesPorcentaje1,
                  limpio.valoraciones.ValoracionesPorcentaje1);
        EXPECT_EQ(c.filtros.gruposRelacionados.GruposRelacionadosUnos,
                  limpio.gruposRelacionados.GruposRelacionadosUnos);
        EXPECT_EQ(c.filtros.gruposRelacionados.GruposRelacionadosReserva,
                  limpio.gruposRelacionados.GruposRelacionadosReserva);
    }
}

// Match lists and the conditions' lists are read without the empty test: a value of blanks
// alone is one item that is not a number, a failure on the filter's report line, while an
// empty value is none; the lists with the empty test pass over a value of blanks.
TEST(BaseGrupos, AListOfBlanksAloneIsAFailureWhereItIsReadWithoutTheEmptyTest) {
    struct Caso {
        const char* filtro;
        const char* hijos;
        const char* informe;  // nullptr: no report line
    };
    // The first seven cases read without the empty test, and the last three are values that must
    // pass silently.
    const Caso casos[] = {
        {"GRUPOSRELACIONADOS",
         "<grupo numero='2' RESERVAS=''><condiciones><unos bloque='3' valores=' "
         "'/></condiciones></grupo>",
         "GRUPOS RELACIONADOS : Valor no numérico ' ' en 'valores'"},
        {"GRUPOSRELACIONADOS",
         "<grupo numero='2' RESERVAS=''><condiciones><int_seguidas bloque='1' valores='  '/>"
         "</condiciones></grupo>",
         "GRUPOS RELACIONADOS : Valor no numérico '  ' en 'valores'"},
        {"GRUPOSRELACIONADOS",
         "<grupo numero='2' RESERVAS=''><subgrupos><subgrupo partidosActivos=' "
         "'/></subgrupos></grupo>",
         "GRUPOS RELACIONADOS : Valor no numérico ' ' en 'partidosActivos'"},
        {"GRUPOS GENERALES", "<grupo numero='2'><partidosActivos valores=' '/></grupo>",
         "GRUPOS GENERALES : Valor no numérico ' ' en 'valores'"},
        {"VALORACIONES", "<grupo numero='2'><partidosActivos valores=' '/></grupo>",
         "VALORACIONES : Valor no numérico ' ' en 'valores'"},
        // The column-base filters' lists without the empty test.
        {"CBRELACIONADAS",
         "<grupo numero='2' RESERVAS=''><aciertos><aciertosCB valores=' '/></aciertos></grupo>",
         "CB RELACIONADAS : Valor no numérico ' ' en 'valores'"},
        {"GRUPODECB",
         "<grupo numero='2'><nombreFicheroGrupoCB valor='a.txt'/>"
         "<partidosActivos valores=' '/></grupo>",
         "GRUPO DE CB : Valor no numérico ' ' en 'valores'"},
        // Empty values, and the flag lists with the empty test: no failure.
        {"GRUPOSRELACIONADOS",
         "<grupo numero='2' RESERVAS=''><condiciones><unos bloque='3' valores=''/></condiciones>"
         "<subgrupos><subgrupo partidosActivos=''/></subgrupos></grupo>",
         nullptr},
        {"GRUPOS GENERALES",
         "<grupo numero='2'><partidosActivos valores=''/><unos valores=' '/></grupo>", nullptr},
        {"VALORACIONES", "<grupo numero='2'><partidosActivos valores=''/></grupo>", nullptr},
    };
    for (const Caso& k : casos) {
        Combinacion c;
        const ResultadoCarga r = CargarUnFiltro(k.filtro, k.hijos, c);
        // A null expectation requires an empty report.
        if (k.informe)
            EXPECT_NE(r.informe.find(k.informe), std::string::npos) << k.hijos << "\n" << r.informe;
        else
            EXPECT_EQ(r.informe, "") << k.hijos;
        // In every case, failing or not, the related groups' flags and subgroups and the general
        // groups' members stay as freshly built.
        const DefinicionesFiltros limpio;
        const auto& g = c.filtros.gruposRelacionados;
        EXPECT_EQ(g.GruposRelacionadosUnos, limpio.gruposRelacionados.GruposRelacionadosUnos);
        EXPECT_EQ(g.GruposRelacionadosSubgrupos,
                  limpio.gruposRelacionados.GruposRelacionadosSubgrupos);
        EXPECT_EQ(c.filtros.gruposGenerales.GruposGeneralesPartidos,
                  limpio.gruposGenerales.GruposGeneralesPartidos);
    }
}

// The loader places subgroups by position: a save numbers them so, and a set-up with an
// empty subgroup before a filled one (an editor's, or a file's whose subgroup lacked its
// matches, as the fault was found) saves the text that its load saves again.
TEST(BaseGrupos, SubgroupsAreWrittenAsTheLoaderPlacesThemSoTwoSavesAreOneText) {
    Combinacion editor;
    auto& d = editor.filtros.gruposRelacionados;
    // The editor leaves positions 1 and 3 empty, with filled positions 2 and 4 after them.
    d.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(4, 2)][5] = 1;
    d.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(4, 4)][15] = 1;
    // A condition flag gives the group content beyond its subgroups.
    d.GruposRelacionadosUnos[DefGruposRelacionados::Fila(4, 1)][1] = 1;
    Combinacion fichero;
    // The file's first subgroup has a misspelled attribute, so it brings no matches. Its third is
    // empty, so it lays out as the editor's set-up does.
    const ResultadoCarga r = CargarQuinielaBase(
        prueba::DocumentoFiltros(
            "<Filtro orden='18' nombre='GRUPOSRELACIONADOS' activado='0'>"
            "<grupo numero='4' RESERVAS='B'><subgrupos><subgrupo numero='13' partidosEctivos='1'/>"
            "<subgrupo numero='14' partidosActivos='5'/><subgrupo numero='15' partidosActivos=''/>"
            "<subgrupo numero='16' partidosActivos='15'/></subgrupos><condiciones>"
            "<unos bloque='1' valores='1'/></condiciones></grupo></Filtro>"),
        fichero, {});
    ASSERT_TRUE(r.aplicado);
    // The misspelled attribute has to leave a report, yet the load still applies.
    ASSERT_NE(r.informe, "");
    for (const Combinacion* c : {&editor, &fichero}) {
        const std::string primero = GenerarXMLQuinielaBase(*c, "f", "h");
        // Only filled subgroups are written, numbered from the group's first row on. Here
        // positions 2 and 4 are saved as 13 and 14.
        EXPECT_NE(primero.find("<subgrupos>\r\n<subgrupo numero='13' partidosActivos='5' />\r\n"
                               "<subgrupo numero='14' partidosActivos='15' />\r\n</subgrupos>"),
                  std::string::npos)
            << primero;
        Combinacion leida;
        // Reloading the save is silent and gives the same text again, so one save fixes the
        // layout.
        ASSERT_EQ(CargarQuinielaBase(primero, leida, {}).informe, "");
        EXPECT_EQ(GenerarXMLQuinielaBase(leida, "f", "h"), primero);
    }
}

TEST(BaseGrupos, SubgroupsArePlacedByPositionAndAValuationsMembersAreReplaced) {
    Combinacion c;
    CargarQuinielaBase(
        prueba::DocumentoFiltros("<Filtro orden='18' nombre='GRUPOSRELACIONADOS' activado='1'>"
                  "<grupo numero='3' RESERVAS='c'><subgrupos>"
                  "<subgrupo numero='9' partidosActivos='4'/><subgrupo numero='12' "
                  "partidosActivos='6,7'/></subgrupos></grupo></Filtro>"
                  "<Filtro orden='6' nombre='VALORACIONES' activado='1'><grupo numero='1'>"
                  "<partidosActivos valores='2'/></grupo></Filtro>"),
        c, {});
    const auto& d = c.filtros.gruposRelacionados;
    // Numbers 9 and 12 are ignored: the first subgroup lands on row 9 and the second on row 10.
    EXPECT_EQ(int(d.GruposRelacionadosSubgrupos[9][4]), 1);
    EXPECT_EQ(int(d.GruposRelacionadosSubgrupos[10][7]), 1);
    // The reserve letter is read in either case, and 'c' gives 3.
    EXPECT_EQ(int(d.GruposRelacionadosReserva[3]), 3);
    Miembros16 solo2{};
    solo2[2] = 1;
    // The file's member list replaces the reset members entirely, so only match 2 remains.
    EXPECT_EQ(c.filtros.valoraciones.ValoracionesPartidos[1], solo2);
}

}  // namespace
}  // namespace mv
