// The base-file sections of the column-base filters: what the reader makes of each form,
// and random set-ups that condition exactly as before after a save and a load.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/formato.h"
#include "engine/motor.h"
#include "filters/cb/medidas.h"
#include "model/bloques.h"
#include "model/registro.h"
#include "montaje.h"

namespace mv {
namespace {

// Joins the given strings with commas and no spaces, so {"1","X"} gives "1,X" and an empty list
// gives an empty string; it builds the 16-item prognosis list below, one more than the 15 rows a
// CB holds.
std::string Celdas(std::initializer_list<const char*> c) {
    std::string s;
    for (const char* x : c) s += (s.empty() ? "" : ",") + std::string(x);
    return s;
}

// Each test gets a fresh fixture, so c_ starts as a default Combinacion; tests that loop over
// cases reset it themselves.
class FamiliaCBBase : public ::testing::Test {
  protected:
    // Sets Separadores() to comma and period before every test, so the comma-separated lists in
    // the strings below are read the same way whatever an earlier test left there.
    void SetUp() override { Separadores() = {',', '.'}; }
    // One filter replaced (or added to) from the document.
    ResultadoCarga Cargar(const std::string& clave, const std::string& hijos,
                          bool reemplazar = true, const std::string& nombre = "") {
        // Wraps the children in one filter section inside a filter document and loads it into c_.
        // The section is named `nombre` when given, else `clave`, while the options always carry
        // `clave`; so a section name and the targeted filter key can differ. With `reemplazar`
        // false the file's groups are added into free blocks instead of replacing the filter, as
        // the adding tests below show.
        return CargarQuinielaBase(prueba::DocumentoFiltros(prueba::SeccionFiltro(nombre.empty() ? clave : nombre, hijos)), c_,
                                  {clave, reemplazar, "2024/2025"});
    }
    Combinacion c_;
};

// Tag names differ in case between the two CBs ("cb"/"CB", "ACIERTOSSEGUIDOS"), and both are read,
// with no report line.
TEST_F(FamiliaCBBase, ColumnasBaseReadsCellsVerbatimSwitchAndSets) {
    // The description's &#39; entities come back as plain quotes, and the ten prognosis cells land
    // in rows 1 to 10 as written, spaces and all.
    const auto r =
        Cargar("COLUMNAS BASE",
               "<cb numero='3' descripcion='Mi &#39;CB&#39;'>"
               "<pronostico valores='21, X ,1X2,---,1,1,1,1,1,1' />"
               "<aciertosNormales valores='  ' /><fallosSeguidos valores='0,15' /></cb>"
               "<CB numero='4' descripcion='' activar='0'><ACIERTOSSEGUIDOS valores='2' /></CB>");
    EXPECT_EQ(r.informe, "");
    const auto& d = c_.filtros.columnasBase;
    // CB 3 has no `activar` attribute, and CB 4 has activar='0'.
    EXPECT_EQ(d.CBActiva[3], 1);  // no `activar`: the reset's value
    EXPECT_EQ(d.CBActiva[4], 0);
    EXPECT_EQ(d.CBNombre[3], "Mi 'CB'");
    // "21" is kept verbatim, not refused or split, and " X " keeps its spaces: cells are stored as
    // text.
    EXPECT_EQ(d.CBSignos[3][1], "21");  // kept as written
    EXPECT_EQ(d.CBSignos[3][2], " X ");
    // Ten values fill rows 1 to 10; row 11 onward keeps the empty "---" cell.
    EXPECT_EQ(d.CBSignos[3][10], "1");
    EXPECT_EQ(d.CBSignos[3][11], "---");
    // A value list of blanks gives an empty set with no report line, unlike CB RELACIONADAS below,
    // where the same blanks are reported as not numeric.
    EXPECT_EQ(d.CBAciertosNormales[3], Aciertos16{});
    // The bounds 0 and 15 are both accepted, so the sum is 2.
    EXPECT_EQ(d.CBFallosSeguidos[3][0] + d.CBFallosSeguidos[3][15], 2);
    EXPECT_EQ(d.CBAciertosSeguidos[4][2], 1);
}

// Each bad item spoils itself alone and leaves the filter's report line.
TEST_F(FamiliaCBBase, OutOfRangeItemsAreDroppedAndReported) {
    struct Caso {
        std::string clave, hijos, informe;
    } casos[] = {
        {"COLUMNAS BASE",
         "<cb numero='401' descripcion=''><aciertosNormales valores='1'/></cb>"
         "<cb numero='1' descripcion=''><aciertosNormales valores='1,16,2'/></cb>",
         "COLUMNAS BASE : Valor fuera de rango '16' en 'valores' (0 a 15)\r\n"},
        {"COLUMNAS BASE",
         "<cb numero='1' descripcion=''><pronostico valores='" +
             Celdas(
                 {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "2"}) +
             "'/></cb>",
         "COLUMNAS BASE : Demasiados elementos en 'valores'\r\n"},
        {"CBRELACIONADAS",
         "<grupo numero='1' RESERVAS=''><aciertos><aciertosCB valores='  '/></aciertos></grupo>",
         "CB RELACIONADAS : Valor no numérico '  ' en 'valores'\r\n"},
        {"CBRELACIONADAS",
         "<grupo numero='1'><columnas><a pronosticos='1'/><a pronosticos='1'/><a pronosticos='1'/>"
         "<a pronosticos='1'/><a pronosticos='1'/><a pronosticos='1'/><a pronosticos='1'/>"
         "<a pronosticos='1'/><a pronosticos='2'/></columnas></grupo>",
         "CB RELACIONADAS : Más de 8 elementos en <columnas>\r\n"},
        // Groups past the last are passed over quietly; below 1 they are reported.
        {"CBRELACIONADAS", "<grupo numero='101'><columnas><a pronosticos='1'/></columnas></grupo>",
         ""},
        {"SUMASENCB", "<grupo numero='0'/>",
         "SUMAS EN CB : Valor fuera de rango '0' en 'numero' (1 a 20)\r\n"},
        {"SUMASENCB",
         "<grupo numero='1'><intervalos><intervalo numero='7' sumaAciertos='1-2'/>"
         "</intervalos></grupo>",
         "SUMAS EN CB : Valor fuera de rango '7' en 'numero' (1 a 6)\r\n"},
        {"GRUPODECB", "<grupo numero='7'><nombreFicheroGrupoCB valor='a.txt'/></grupo>",
         "GRUPO DE CB : Valor fuera de rango '7' en 'numero' (1 a 6)\r\n"},
    };
    // Each case loads alone into a fresh c_, so one case's dropped items cannot hide behind
    // another's. CB 401 in the first case is passed over with no line of its own; only the '16' is
    // reported.
    for (const Caso& caso : casos) {
        c_ = Combinacion{};
        const auto r = Cargar(caso.clave, caso.hijos);
        EXPECT_EQ(r.informe, caso.informe) << caso.hijos;
        // A group holds 8 CBs in slots 8*(g-1)+1 to 8*g, so a ninth column in group 1 would land
        // in slot 9, group 2's first; the group must stay unused.
        EXPECT_FALSE(c_.filtros.cbRelacionadas.GrupoEnUso(2)) << "a ninth CB reached group 2";
        // Only the "1,16,2" case sets value 2: the bad 16 is dropped while 1 and 2 on either side
        // of it are kept. The bool on the right compares as 0 or 1.
        EXPECT_EQ(c_.filtros.columnasBase.CBAciertosNormales[1][2],
                  caso.clave == "COLUMNAS BASE" && caso.hijos.find("1,16,2") != std::string::npos)
            << caso.hijos;
    }
    // After the loop c_ holds the last case: group 7 of GRUPO DE CB is refused outright rather
    // than placed into group 1.
    EXPECT_FALSE(c_.filtros.gruposCB.GruposCBFichero[1].size());
}

TEST_F(FamiliaCBBase, RelacionadasPlacesByPositionAndReadsTheReserveLetter) {
    // Group 3's CBs sit in slots 17 to 24 (8*(3-1)+1 = 17). The `numero` attributes 19 and 22 are
    // ignored: the first child lands in 17 and the second in 18. The <aciertos> children are also
    // taken by position whatever their tag (<x>), so '4,5' belongs to slot 18.
    const auto r =
        Cargar("CBRELACIONADAS",
               "<grupo numero='3' RESERVAS='c'><columnas>"
               "<cb numero='19' pronosticos='1,X'/><cb numero='22' pronosticos='2'/>"
               "</columnas><aciertos><aciertosCB valores='1'/><x valores='4,5'/>"
               "</aciertos></grupo>"
               "<grupo numero='4' RESERVAS='K'><columnas><cb pronosticos='1'/></columnas>"
               "</grupo><grupo numero='5'><columnas><cb pronosticos='1'/></columnas>"
               "</grupo>");
    EXPECT_EQ(r.informe, "");
    const auto& d = c_.filtros.cbRelacionadas;
    EXPECT_EQ(d.CBRelacionadasSignos[17][1], "1");
    EXPECT_EQ(d.CBRelacionadasSignos[17][2], "X");
    EXPECT_EQ(d.CBRelacionadasSignos[18][1], "2");
    // Slot 19, the group's third, got no child and stays empty.
    EXPECT_EQ(d.CBRelacionadasSignos[19], FilasVacias());
    EXPECT_EQ(d.CBRelacionadasAciertos[17][1], 1);
    EXPECT_EQ(d.CBRelacionadasAciertos[18][4] + d.CBRelacionadasAciertos[18][5], 2);
    // Reserve letter 'c' reads as 3; 'K', and a missing RESERVAS attribute, both give 0.
    EXPECT_EQ(d.CBRelacionadasReserva[3], 3);
    EXPECT_EQ(d.CBRelacionadasReserva[4], 0);
    EXPECT_EQ(d.CBRelacionadasReserva[5], 0);
    // Groups 3, 4 and 5 are in use out of 100, and the last block used is 5.
    EXPECT_EQ(ContarBloquesFiltro(c_.filtros, "CBRELACIONADAS", false), " (Grupos Activos 3/100)");
    EXPECT_EQ(BuscarUltimoBloqueFiltro(c_.filtros, "CBRELACIONADAS"), "5");
}

// The loader places a group's CBs by position: a save numbers them so, and a group with an
// empty CB before a filled one (an editor's, or a file's whose CB lacked its prognosis, as
// the fault was found) saves the text that its load saves again.
TEST_F(FamiliaCBBase, AGroupsCBsAreWrittenAsTheLoaderPlacesThemSoTwoSavesAreOneText) {
    // The editor's set-up, in both CB RELACIONADAS and SUMAS EN CB: group 2 (slots 9 to 16) has
    // signs only in slots 10 and 12, with an empty slot 9 that holds a condition. The file below
    // makes the same shape from a CB with no prognosis and one with an empty one.
    Combinacion editor;
    for (auto* signos : {&editor.filtros.cbRelacionadas.CBRelacionadasSignos,
                         &editor.filtros.sumasCB.SumasCBSignos}) {
        (*signos)[10][1] = "1";
        (*signos)[12][1] = "X";
    }
    editor.filtros.cbRelacionadas.CBRelacionadasAciertos[9][3] = 1;
    const std::string grupo =
        "<grupo numero='2'><columnas><cb numero='9'/><cb numero='10' pronosticos='1'/>"
        "<cb numero='11' pronosticos=''/><cb numero='12' pronosticos='X'/></columnas>"
        "<aciertos><aciertosCB valores='3'/></aciertos></grupo>";
    Combinacion fichero;
    // Loading with default options gives a non-empty report, yet the sections are still applied.
    const ResultadoCarga r =
        CargarQuinielaBase(prueba::DocumentoFiltros(prueba::SeccionFiltro("CBRELACIONADAS", grupo) +
                                                    prueba::SeccionFiltro("SUMASENCB", grupo)),
                           fichero, {});
    ASSERT_TRUE(r.aplicado);
    ASSERT_NE(r.informe, "");
    // Fourteen more empty cells after the first, making the 15 rows of one CB.
    const std::string resto = ",---,---,---,---,---,---,---,---,---,---,---,---,---,---' />\r\n";
    // The writer packs the filled CBs into consecutive positions: the ones with '1' and 'X' come
    // out as the group's first and second CBs, numbered 9 and 10, and the empty slots are not
    // written.
    const std::string columnas = "<columnas>\r\n<cb numero='9' pronosticos='1" + resto +
                                 "<cb numero='10' pronosticos='X" + resto + "</columnas>";
    for (const Combinacion* c : {&editor, &fichero}) {
        const std::string primero = GenerarXMLQuinielaBase(*c, "f", "h");
        // The block must appear twice, once for each of the two filters.
        const auto en = primero.find(columnas);
        ASSERT_NE(en, std::string::npos) << primero;
        EXPECT_NE(primero.find(columnas, en + 1), std::string::npos) << primero;
        Combinacion leida;
        // The saved text reloads with no report and saves back to the same text, so a second save
        // changes nothing.
        ASSERT_EQ(CargarQuinielaBase(primero, leida, {}).informe, "");
        EXPECT_EQ(GenerarXMLQuinielaBase(leida, "f", "h"), primero);
    }
}

// Intervals are placed by their `numero` attribute and only when the value splits into exactly two
// numbers.
TEST_F(FamiliaCBBase, SumasIntervalsByNumberAndOnlyWhenTwoParts) {
    // `d` refers into c_; `c_ = Combinacion{}` assigns in place, so the reference stays valid
    // across the loop.
    auto& d = c_.filtros.sumasCB;
    const std::string columnas = "<columnas><cb numero='99' pronosticos='1'/></columnas>";
    // "5" has one part, "1-2-3" three, and "-2-5" an empty first part; none sets the interval, and
    // none is reported.
    for (const char* v : {"5", "1-2-3", "-2-5"}) {
        c_ = Combinacion{};
        d.SumasCBMinimo[2][4] = 8;
        d.SumasCBMaximo[2][4] = 9;
        // Adding mode: group 2 holds only bounds and no signs, so it is not in use and the file's
        // group goes into group 1.
        const auto r = Cargar("SUMASENCB",
                              "<grupo numero='2'>" + columnas +
                                  "<intervalos><intervalo numero='4' sumaAciertos='" + v +
                                  "'/></intervalos></grupo>",
                              false);
        EXPECT_EQ(r.informe, "") << v;
        // Added into group 1 (none in use); group 2 untouched.
        EXPECT_EQ(d.SumasCBSignos[1][1], "1");
        // Interval 4 of group 1 stays 0-0, and group 2's 8-9 survives because it was never the
        // target.
        EXPECT_EQ(d.SumasCBMinimo[1][4] + d.SumasCBMaximo[1][4], 0) << v;
        EXPECT_EQ(d.SumasCBMinimo[2][4], 8);
    }
    c_ = Combinacion{};
    // Replace mode writes group 2 itself. The <i> tags are read like <intervalo>, and cb
    // numero='99' still lands in the group's first slot, 8*(2-1)+1 = 9.
    const auto r =
        Cargar("SUMASENCB", "<grupo numero='2'>" + columnas +
                                "<intervalos><i numero='4' sumaAciertos='3-7'/>"
                                "<i numero='5' sumaAciertos='x-7'/></intervalos></grupo>");
    EXPECT_EQ(d.SumasCBMinimo[2][4], 3);
    EXPECT_EQ(d.SumasCBMaximo[2][4], 7);
    // 'x-7' is reported: the unreadable minimum is left at 0 while the readable maximum 7 is still
    // stored.
    EXPECT_EQ(d.SumasCBMinimo[2][5], 0);
    EXPECT_EQ(d.SumasCBMaximo[2][5], 7);  // the good bound is still written
    EXPECT_EQ(r.informe, "SUMAS EN CB : Valor no numérico 'x' en 'sumaAciertos'\r\n");
    EXPECT_EQ(d.SumasCBSignos[9][1], "1");
    EXPECT_EQ(BuscarUltimoBloqueFiltro(c_.filtros, "SUMASENCB"), "2");
}

// CB 398 is in use through one sign in row 15, and CB 399 holds only a condition, which does not
// count as in use.
TEST_F(FamiliaCBBase, AddingColumnasBaseStopsAtTheLastCB) {
    auto& d = c_.filtros.columnasBase;
    d.CBSignos[398][15] = "1";         // row 15 alone makes it used
    d.CBAciertosNormales[399][1] = 1;  // a condition without signs does not
    std::string cbs;
    for (int i = 1; i <= 5; ++i)
        cbs += "<cb numero='" + std::to_string(i) + "' descripcion='n" + std::to_string(i) +
               "'><pronostico valores='X'/><aciertosNormales valores='" + std::to_string(i) +
               "'/></cb>";
    // Of the five added CBs, only the first two find a place, in 399 and 400, the last CBs; the
    // rest are dropped rather than wrapping round to the free slots from 1.
    Cargar("COLUMNAS BASE", cbs, false);
    EXPECT_EQ(d.CBNombre[399], "n1");
    EXPECT_EQ(d.CBNombre[400], "n2");
    // The added CB takes the file's sets alone: what stood in the slot was not in use.
    EXPECT_EQ(d.CBAciertosNormales[399][1], 1);
    // The file's set {1} replaces whatever the slot held, so no other value of 399's set remains.
    EXPECT_EQ(d.CBAciertosNormales[399][2], 0);
    EXPECT_EQ(d.CBSignos[398][15], "1");
    EXPECT_EQ(d.CBNombre[1], "");
}

TEST_F(FamiliaCBBase, GruposCBTakesNameBoundsAndMatchesButNeverColumns) {
    auto& d = c_.filtros.gruposCB;
    // Columns preset in group 2 before the load, to see what the load makes of them.
    d.GruposCBColumnas[2].assign(3, ColumnaGrupoCB{});
    // Default options; the group's file name carries an &#39; entity, and the file also gives a
    // column total and a <columnas> child.
    CargarQuinielaBase(
        prueba::DocumentoFiltros(prueba::SeccionFiltro("GRUPODECB",
                         "<grupo numero='2'><nombreFicheroGrupoCB valor='O&#39;Neil.txt'/>"
                         "<numeroColumnasTotalesGrupoCB valor='250'/>"
                         "<aciertosMinimoGrupoCB valor='3'/><aciertosMaximoGrupoCB valor='9'/>"
                         "<partidosActivos valores='2,15'/><columnas><columna/></columnas>"
                         "</grupo>")),
        c_, {});
    EXPECT_EQ(d.GruposCBFichero[2], "O'Neil.txt");
    // The file's 250 total is not taken: the column count stays 0.
    EXPECT_EQ(d.GruposCBNumColumnas[2], 0);
    EXPECT_EQ(d.GruposCBMinColumnas[2], 3);
    EXPECT_EQ(d.GruposCBMaxColumnas[2], 9);
    // Match indices 2 and 15 are set from '2,15'; index 0 and every other match stay clear.
    std::array<std::uint8_t, 16> partidos{};
    partidos[2] = partidos[15] = 1;
    EXPECT_EQ(d.GruposCBPartidos[2], partidos);
    // No group counts as active (0 of 6), even with a file name and bounds set.
    EXPECT_EQ(ContarBloquesFiltro(c_.filtros, "GRUPODECB", true), "(0/6)");
    // The load leaves the GRUPO DE CB condition switch on.
    EXPECT_TRUE(c_.chkCondicionar[kFiltroGruposCB]);
}

// ---- random set-ups: save, load, condition alike ----------------------------------

std::string CeldaCBAlAzar(std::mt19937& rng) {
    // Two times in three (rng() % 3 nonzero) the cell is the empty "---"; otherwise it is one of
    // the seven sign combinations.
    static const char* formas[] = {"1", "X", "2", "1X", "12", "X2", "1X2"};
    return rng() % 3 ? "---" : formas[rng() % 7];
}

// With probability prob/100 the set becomes one run of consecutive values, lo in 0..9 and length 1
// to 6; otherwise it stays empty, meaning no condition. For example, lo 3 and a draw of 2 give {3,
// 4, 5}.
void SetAlAzar(std::mt19937& rng, Aciertos16& a, int prob) {
    a = {};
    if (int(rng() % 100) >= prob) return;
    const int lo = int(rng() % 10), hi = lo + int(rng() % 6);
    for (int v = lo; v <= std::min(15, hi); ++v) a[std::size_t(v)] = 1;
}

// One time in six every row is "---". In mode 1 the rows are drawn and then replaced by an empty
// CB with "X" in row 15 only, the row-15-alone case tested above; the draws still advance rng.
void FilasAlAzar(std::mt19937& rng, FilasCB& f) {
    const int modo = int(rng() % 6);
    for (int r = 1; r <= 15; ++r) f[std::size_t(r)] = modo == 0 ? "---" : CeldaCBAlAzar(rng);
    if (modo == 1) {  // row 15 alone
        f = FilasVacias();
        f[15] = "X";
    }
}

// Zero to five pieces, so empty names occur, and XML-special characters and accented letters test
// the writer's escaping and the reader's unescaping.
std::string NombreAlAzar(std::mt19937& rng) {
    static const char* piezas[] = {"CB ", "&", "'", "<", ">", "\"", "ñ", "á", "1", " "};
    std::string s;
    for (int i = int(rng() % 6); i > 0; --i) s += piezas[rng() % 10];
    return s;
}

// Widens the sets so that one column of the base passes: runs then keep some columns.
void Admitir(std::mt19937& rng, Combinacion& c) {
    // Draws one column of the base: for each of the 14 matches it redraws until it hits a sign the
    // base holds. The loop ends because MontajeCBAlAzar gives every match at least one sign.
    std::uint8_t a[14];
    for (int m = 0; m < 14; ++m) do
            a[m] = std::uint8_t(rng() % 3);
        while (!c.base.signos[m][a[m]]);
    DefinicionesFiltros& d = c.filtros;
    for (int cb = 1; cb <= kCBMaximo; ++cb) {
        const MedidaColumnaBase m = MedirColumnaBase(d.columnasBase, cb, a);
        // primera 0 means the CB gives no measure for this column, so its sets are left alone.
        if (m.primera == 0) continue;
        for (auto [set, v] : {std::pair{&d.columnasBase.CBAciertosNormales[cb], m.aciertos},
                              {&d.columnasBase.CBAciertosSeguidos[cb], m.aciertosSeguidos},
                              {&d.columnasBase.CBFallosSeguidos[cb], m.fallosSeguidos}})
            if (ConjuntoEnUso(*set)) (*set)[std::size_t(v)] = 1;
    }
    for (int g = 1; g <= kCBRelGrupos; ++g) {
        const MedidaCBRelacionadas m = MedirCBRelacionadas(d.cbRelacionadas, g, a);
        // Groups that are empty or already pass are skipped. For the rest, each condition's
        // measured hit count is accepted in that condition's slot, 8*(g-1)+condiciones[k], bounded
        // by the smaller of c and n.
        if (m.grupo.n == 0 || m.cumple) continue;
        for (int k = 0; k < std::min(m.grupo.c, m.grupo.n); ++k)
            d.cbRelacionadas.CBRelacionadasAciertos[8 * (g - 1) + m.grupo.condiciones[k]]
                                                   [std::size_t(m.aciertos[k])] = 1;
    }
    for (int g = 1; g <= kSumasCBGrupos; ++g) {
        const int suma = SumaAciertosCB(d.sumasCB, g, a);
        if (!SumasCBEnUso(d.sumasCB, g) || SumaAceptadaCB(d.sumasCB, g, suma)) continue;
        // A group in use that rejects the column's sum gets interval 6 set around it, from max(0,
        // suma-2) to suma+1; a sum of 1 gives 0 to 2.
        d.sumasCB.SumasCBMinimo[g][6] = std::max(0, suma - 2);
        d.sumasCB.SumasCBMaximo[g][6] = suma + 1;
    }
}

Combinacion MontajeCBAlAzar(std::mt19937& rng) {
    Combinacion c;
    // Matches 0 to 7 get one to three signs and matches 8 to 13 exactly one, so the base has at
    // most 3^8 = 6561 columns. Signs are set at random until the count reaches k; repeat draws of
    // a set sign change nothing.
    for (int m = 0; m < 14; ++m) {
        c.base.signos[m] = {false, false, false};
        const int k = m < 8 ? 1 + int(rng() % 3) : 1;
        while (c.base.NumSignos(m) < k) c.base.signos[m][rng() % 3] = true;
    }
    DefinicionesFiltros& d = c.filtros;
    // Up to seven CBs, drawn with repetition, so a later draw may overwrite an earlier one.
    for (int i = int(rng() % 8); i > 0; --i) {
        const int cb = 1 + int(rng() % kCBMaximo);
        FilasAlAzar(rng, d.columnasBase.CBSignos[std::size_t(cb)]);
        SetAlAzar(rng, d.columnasBase.CBAciertosNormales[std::size_t(cb)], 70);
        SetAlAzar(rng, d.columnasBase.CBAciertosSeguidos[std::size_t(cb)], 30);
        SetAlAzar(rng, d.columnasBase.CBFallosSeguidos[std::size_t(cb)], 30);
        d.columnasBase.CBActiva[std::size_t(cb)] = rng() % 4 ? 1 : 0;
        d.columnasBase.CBNombre[std::size_t(cb)] = NombreAlAzar(rng);
    }
    for (int i = int(rng() % 5); i > 0; --i) {
        const int g = 1 + int(rng() % kCBRelGrupos), base = 8 * (g - 1);
        // Each of the group's eight slots gets signs only half the time, while the condition is
        // drawn for every slot.
        for (int s = 1; s <= 8; ++s) {
            // Gaps between filled CBs and between conditions, as the screen may leave them.
            if (rng() % 2) FilasAlAzar(rng, d.cbRelacionadas.CBRelacionadasSignos[base + s]);
            SetAlAzar(rng, d.cbRelacionadas.CBRelacionadasAciertos[base + s], 35);
        }
        // One group in eight is linked to reserve 2.
        d.cbRelacionadas.CBRelacionadasReserva[g] = rng() % 8 == 0 ? 2 : 0;
    }
    for (int i = int(rng() % 3); i > 0; --i) {
        const int g = 1 + int(rng() % kGruposCBMaximo);
        // The ".txt" suffix keeps every drawn file name non-empty. The minimum 0..4 and maximum
        // 0..499 are drawn independently, so the minimum may exceed the maximum.
        d.gruposCB.GruposCBFichero[g] = NombreAlAzar(rng) + ".txt";
        d.gruposCB.GruposCBMinColumnas[g] = std::int32_t(rng() % 5);
        d.gruposCB.GruposCBMaxColumnas[g] = std::int32_t(rng() % 500);
        for (int m = 1; m <= 15; ++m) d.gruposCB.GruposCBPartidos[g][m] = rng() % 3 ? 1 : 0;
    }
    for (int i = int(rng() % 4); i > 0; --i) {
        const int g = 1 + int(rng() % kSumasCBGrupos);
        for (int s = 1; s <= 8; ++s)
            if (rng() % 2) FilasAlAzar(rng, d.sumasCB.SumasCBSignos[8 * (g - 1) + s]);
        for (int k = 1; k <= 6; ++k) {
            if (rng() % 2) continue;
            // Each of the six intervals is set half the time, with maximum = minimum + 0..19.
            d.sumasCB.SumasCBMinimo[g][k] = std::int32_t(rng() % 30);
            d.sumasCB.SumasCBMaximo[g][k] =
                std::int32_t(d.sumasCB.SumasCBMinimo[g][k] + rng() % 20);
        }
    }
    for (int f : {kFiltroColumnasBase, kFiltroCBRelacionadas, kFiltroGruposCB, kFiltroSumasCB})
        c.chkCondicionar[f] = rng() % 4 != 0;
    if (rng() % 4) Admitir(rng, c);
    return c;
}

TEST_F(FamiliaCBBase, RandomSetUpsConditionAlikeAfterASaveAndALoad) {
    // A fixed seed makes the 60 set-ups the same on every run.
    std::mt19937 rng(1515);
    int utiles = 0;
    for (int caso = 0; caso < 60; ++caso) {
        const Combinacion antes = MontajeCBAlAzar(rng);
        const std::string texto = GenerarXMLQuinielaBase(antes, "f", "h");
        Combinacion despues;
        const ResultadoCarga r = CargarQuinielaBase(texto, despues, {});
        ASSERT_TRUE(r.aplicado) << caso;
        EXPECT_EQ(r.informe, "") << caso;

        // Both set-ups are conditioned the same way, and the totals, the eliminated counts and the
        // per-group counts must match. A group that one side lacks, or holds as empty, counts as
        // 0. GRUPO DE CB's groups are not compared here.
        const ResultadoCondicionar a = Condicionar(antes, nullptr, Trabajo{});
        const ResultadoCondicionar b = Condicionar(despues, nullptr, Trabajo{});
        EXPECT_EQ(a.condicionadas, b.condicionadas) << caso;
        EXPECT_EQ(a.eliminadas, b.eliminadas) << caso;
        for (int f : {kFiltroColumnasBase, kFiltroCBRelacionadas, kFiltroSumasCB}) {
            const auto& ga = a.grupos[f];
            const auto& gb = b.grupos[f];
            for (std::size_t g = 0; g < std::max(ga.size(), gb.size()); ++g) {
                const auto va = g < ga.size() && ga[g] ? *ga[g] : 0;
                const auto vb = g < gb.size() && gb[g] ? *gb[g] : 0;
                EXPECT_EQ(va, vb) << caso << " filter " << f << " group " << g;
            }
        }
        std::int64_t eliminadas = 0;
        for (auto e : a.eliminadas) eliminadas += e;
        // A case counts as useful when conditioning took place and removed columns; at least 10 of
        // the 60 must, so the comparisons are not passed by set-ups that do nothing.
        utiles += !a.condicionadas.empty() && eliminadas > 0;
        // What the editors show comes back too (COLUMNAS BASE drops the CBs with signs and
        // no condition, which its editor never leaves).
        for (const char* clave : {"CBRELACIONADAS", "SUMASENCB"})
            EXPECT_EQ(ContarBloquesFiltro(antes.filtros, clave, false),
                      ContarBloquesFiltro(despues.filtros, clave, false))
                << caso << clave;
        for (int g = 1; g <= kGruposCBMaximo; ++g) {
            const auto& x = antes.filtros.gruposCB;
            const auto& y = despues.filtros.gruposCB;
            EXPECT_EQ(x.GruposCBFichero[g], y.GruposCBFichero[g]);
            // The bounds and matches of a group with no file name are not compared.
            if (x.GruposCBFichero[g].empty()) continue;
            EXPECT_EQ(x.GruposCBMinColumnas[g], y.GruposCBMinColumnas[g]);
            EXPECT_EQ(x.GruposCBMaxColumnas[g], y.GruposCBMaxColumnas[g]);
            EXPECT_EQ(x.GruposCBPartidos[g], y.GruposCBPartidos[g]);
        }
        // Names are compared only for CBs with a condition, per the COLUMNAS BASE note above.
        for (int cb = 1; cb <= kCBMaximo; ++cb)
            if (antes.filtros.columnasBase.ConCondicion(cb)) {
                EXPECT_EQ(antes.filtros.columnasBase.CBNombre[cb],
                          despues.filtros.columnasBase.CBNombre[cb]);
            }
        // Loaded, it saves the same text again; and so does a loaded set-up.
        EXPECT_EQ(GenerarXMLQuinielaBase(despues, "f", "h"), texto) << caso;
        // A second round: what the reloaded set-up saves also reloads and saves back to the same
        // text.
        Combinacion otra;
        CargarQuinielaBase(GenerarXMLQuinielaBase(despues, "f", "h"), otra, {});
        EXPECT_EQ(GenerarXMLQuinielaBase(otra, "f", "h"), GenerarXMLQuinielaBase(despues, "f", "h"))
            << caso;
    }
    // At least 10 of the 60 cases must have removed columns.
    EXPECT_GE(utiles, 10);
}

}  // namespace
}  // namespace mv
