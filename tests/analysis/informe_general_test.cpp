/*
 * Checks the general report text. TextoInformeGeneral joins GenerarInformeParte1 and
 * GenerarInformeParte2 with one CR LF. Part 1 holds the header from a CabeceraInformeGeneral, the
 * 15-row base quiniela and the first-half filter blocks; part 2 holds the remaining blocks, one
 * for each switched-on filter, in a fixed order that OrdenFiltros does not change. The
 * informe::Bloque functions are also called one by one to pin their layout: a title underlined
 * with as many dashes, CR LF line ends, comma-joined index lists, "---" for empty sign cells, and
 * groups left out when not in use.
 */
#include "analysis/informe_general.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/formato.h"

namespace mv {
namespace {

// A set-up on the heap (its tables are large) with every filter off.
std::unique_ptr<Combinacion> Nueva() {
    auto c = std::make_unique<Combinacion>();
    // With every flag off, the report holds only the header and the base, so each test turns on
    // just what it checks.
    c->chkCondicionar.fill(false);
    return c;
}

// A match number right-aligned to 2.
std::string Dos(int m) {
    std::string s = std::to_string(m);
    // Only one blank is added, so 7 becomes " 7" and 12 stays "12".
    if (m < 10) s.insert(s.begin(), ' ');
    return s;
}

// These are preformatted texts. The header joins the first two with " y " and puts " Euros" after
// the price.
const CabeceraInformeGeneral kCab{"2 Triples", "3 Dobles", "1.296", "972,00"};

// Rebuilds the fixed header for kCab, with the combination's file name, down to the underline of
// the base title.
std::string Cabeza(const Combinacion& c) {
    std::string s =
        "INFORME REALIZADO CON MARVENTOGOLES 10Di4\r\n\r\n"
        "Fichero ... : " +
        c.ficheroBase +
        "\r\n"
        "Combinación : 2 Triples y 3 Dobles\r\n"
        "Apuestas .. : 1.296\r\n"
        "Precio .... : 972,00 Euros\r\n\r\n"
        "QUINIELA BASE\r\n=============\r\n";
    return s;
}

TEST(InformeGeneral, NoFilterOnGivesHeadBaseAndTheJoiningLine) {
    auto c = Nueva();
    c->ficheroBase = "mio.xml";
    // The three flags stand for 1, X and 2, so match 1 shows "1X " and match 14 shows "  2".
    c->base.signos[0] = {true, true, false};
    c->base.signos[13] = {false, false, true};
    // Row 15 shows this goals text in place of the sign cells.
    c->base.plenoGoles = "2-M";
    c->base.equipos[1] = std::string(29, 'a');
    std::string esperado = Cabeza(*c);
    // Each row holds the number right-aligned to 2, then ". ", then the name filled with dots to
    // 30 characters, then three sign cells. Unset names read "PartidoN" and unset matches show
    // sign 1. For example, "Partido1" has 8 characters and so gets 22 dots.
    esperado += " 1. Partido1" + std::string(22, '.') + "1X \r\n";
    // A 29-character name still gets one dot to reach 30.
    esperado += " 2. " + std::string(29, 'a') + ".1  \r\n";
    for (int m = 3; m <= 13; ++m) {
        const std::string nombre = "Partido" + std::to_string(m);
        esperado += Dos(m) + ". " + nombre + std::string(30 - nombre.size(), '.') + "1  \r\n";
    }
    esperado += "14. Partido14" + std::string(21, '.') + "  2\r\n";
    esperado += "15. Partido15" + std::string(21, '.') + "2-M\r\n";
    // The base ends with a blank line.
    esperado += "\r\n";
    EXPECT_EQ(TextoInformeGeneral(*c, kCab), esperado);
    // With every filter off, the second half is empty.
    EXPECT_EQ(GenerarInformeParte2(*c), "");

    c->desdeFichero = true;
    c->ficheroImportado = "apuestas.txt";
    // An imported base adds a line naming its file just after row 15.
    EXPECT_NE(GenerarInformeParte1(*c, kCab).find("2-M\r\n(Base desde fichero: apuestas.txt)\r\n"),
              std::string::npos);
}

TEST(InformeGeneral, EmptyFirstHalfBlocksKeepTheirFrame) {
    auto c = Nueva();
    // Index 0 selects NUMERO DE SIGNOS. With no flag set, every list after its label is empty, and
    // the underline has 55 dashes, the title's length.
    EXPECT_EQ(informe::BloqueSignos(*c, 0),
              "\r\nFILTRO NUMERO DE SIGNOS GENERALES (1, X, 2 y Variantes)\r\n" +
                  std::string(55, '-') +
                  "\r\nUnos     : \r\nEquis    : \r\nDoses    : \r\nVariantes: \r\n"
                  "Considerando Pleno al 15: No\r\n\r\n");
    // A block with no group in use keeps only its title and underline.
    EXPECT_EQ(informe::BloqueColumnasBase(c->filtros.columnasBase),
              "\r\nFILTRO COLUMNAS BASE\r\n--------------------\r\n");
    EXPECT_EQ(informe::BloqueGruposGenerales(c->filtros.gruposGenerales),
              "\r\nFILTRO GRUPOS GENERALES\r\n-----------------------\r\n");
    EXPECT_EQ(informe::BloqueCoincidencias(c->filtros.coincidencias),
              "\r\nFILTRO COINCIDENCIAS\r\n--------------------\r\n");
}

TEST(InformeGeneral, SignCountBlocksListTheirFlags) {
    auto c = Nueva();
    auto& d = c->filtros.interrupciones;
    // Flags are listed by index and comma-joined; index 15 lies past 14 and is skipped.
    d.InterrupcionesNormales[0] = d.InterrupcionesNormales[3] = d.InterrupcionesNormales[11] = 1;
    d.InterrupcionesNormales[15] = 1;  // beyond 14: never written
    d.InterrupcionesPleno = 1;
    // Index 2 selects INTERRUPCIONES, and the pleno flag turns the last line into "Si".
    EXPECT_EQ(informe::BloqueSignos(*c, 2),
              "\r\nFILTRO INTERRUPCIONES GENERALES\r\n-------------------------------\r\n"
              "Normales : 0,3,11\r\nSeguidas : \r\nConsiderando Pleno al 15: Si\r\n\r\n");
    c->filtros.distancias.DistanciasEquis[2] = 1;
    // Index 16 selects DISTANCIAS. Like the second-half blocks, this one starts at its title with
    // no leading CR LF and ends with an extra CR LF.
    EXPECT_EQ(informe::BloqueSignos(*c, 16),
              "FILTRO DISTANCIAS\r\n-----------------\r\n"
              "Unos     : \r\nEquis    : 2\r\nDoses    : \r\nVariantes: \r\n"
              "Considerando Pleno al 15: No\r\n\r\n\r\n");
}

TEST(InformeGeneral, ColumnasBaseAndGruposGeneralesListOnlyGroupsInUse) {
    auto c = Nueva();
    auto& cb = c->filtros.columnasBase;
    // CBSignos is indexed by group and then match. Each of matches 1 to 14 gets a 4-wide cell,
    // "---" when empty, and row 15 is not printed.
    cb.CBSignos[2][1] = "1X2";
    cb.CBSignos[2][14] = "X";
    cb.CBNombre[2] = "Fijos";
    cb.CBAciertosSeguidos[2][4] = 1;
    cb.CBSignos[3][1] = "1";  // switched off: not listed
    // CBActiva 0 hides group 3 whatever the group holds.
    cb.CBActiva[3] = 0;
    // Only rows 1 to 14 make a group count as in use.
    cb.CBSignos[4][15] = "1";  // only the Pleno row: not in use
    std::string signos = "1X2 ";
    for (int m = 2; m <= 13; ++m) signos += "--- ";
    signos += "X   ";
    EXPECT_EQ(informe::BloqueColumnasBase(cb),
              "\r\nFILTRO COLUMNAS BASE\r\n--------------------\r\n"
              "CB2    Descripción: Fijos\r\n"
              "Partidos: 1   2   3   4   5   6   7   8   9   10  11  12  13  14  \r\n"
              "Signos  : " +
                  signos +
                  "\r\n"
                  "Aciertos Seguidos: 4\r\n\r\n");

    auto& gg = c->filtros.gruposGenerales;
    // Member matches are listed blank-separated, here "1 14" followed by 32 blanks. Of the
    // conditions, only those with a flag, Equis and IntSeguidas, get a line.
    gg.GruposGeneralesPartidos[12][1] = gg.GruposGeneralesPartidos[12][14] = 1;
    gg.GruposGeneralesNombre[12] = "Extremos";
    gg.GruposGeneralesEquis[12][1] = gg.GruposGeneralesEquis[12][2] = 1;
    gg.GruposGeneralesIntSeguidas[12][0] = 1;
    gg.GruposGeneralesPartidos[13][5] = 1;
    // Activo 0 hides group 13 despite its member.
    gg.GruposGeneralesActivo[13] = 0;
    EXPECT_EQ(informe::BloqueGruposGenerales(gg),
              "\r\nFILTRO GRUPOS GENERALES\r\n-----------------------\r\n"
              "GRUPO 12   Descripción: Extremos\r\n"
              "           Partidos del grupo: 1 14" +
                  std::string(32, ' ') +
                  "\r\n"
                  "           Nº Equis       : 1,2\r\n"
                  "           Nº Int.Seguidas: 0\r\n\r\n");
}

TEST(InformeGeneral, ParejasSectionsAndPairsByMatchLayout) {
    auto c = Nueva();
    auto& d = c->filtros.parejas;
    // A pattern index is 1 plus the pattern's base-3 value, with 1, X and 2 worth 0, 1 and 2. So
    // XX = 1 + 3 + 1 = 5, 11 = 1, 222 = 1 + 18 + 6 + 2 = 27 and 2222 = 81.
    d.ParejasSolapadas[5][3] = d.ParejasSolapadas[5][4] = 1;  // "XX"
    d.ParejasSolapadasAcertadas[2] = 1;
    d.ParejasPleno = 1;
    // Only overlapping pairs: no fixed-pairs section, an empty line after the underline.
    EXPECT_EQ(informe::BloqueParejas(d),
              "\r\nFILTRO PAREJAS\r\n--------------\r\n"
              "\r\nPAREJAS SOLAPADAS: \r\nXX : 3,4\r\n"
              "Aciertos conjuntos en parejas: Si\r\nNº parejas acertadas (Sin acumular): 2\r\n"
              "Considerando Pleno al 15: Si\r\n\r\n");

    auto e = Nueva();
    auto& p = e->filtros.parejas;
    p.ParejasNOSolapadas[1][7] = 1;
    // Entry 0 of ParejasAciertosConjuntos goes with the non-overlapping section, which here lists
    // only its patterns.
    p.ParejasAciertosConjuntos[0] = 0;
    // Group 2 has cell assignments but no hits count, so it is left out.
    p.ParejasPorPartidoSubgrupo[2][1][1] = 3;  // assignments but no count: not listed
    p.ParejasPorPartidoSubgrupo[4][1][1] = 1;
    // Subgrupo is indexed by group, pair and cell, and the value is the subgroup shown. Cell 9 is
    // the "2 2" column.
    p.ParejasPorPartidoSubgrupo[4][7][9] = 2;
    p.ParejasPorPartidoAciertos[4][2][0] = p.ParejasPorPartidoAciertos[4][2][5] = 1;
    // Orden swaps the two matches of pair 7, which then prints as (14-13).
    p.ParejasPorPartidoOrden[4][13] = 14;
    p.ParejasPorPartidoOrden[4][14] = 13;
    const std::string t = informe::BloqueParejas(p);
    EXPECT_EQ(t,
              "\r\nFILTRO PAREJAS\r\n--------------\r\n"
              "PAREJAS NO SOLAPADAS: \r\n11 : 7\r\n\r\n"
              "PAREJAS POR PARTIDO: \r\nGRUPO 4\r\n"
              "                     1 1 1 X X X 2 2 2\r\n"
              "            PARTIDOS 1 X 2 1 X 2 1 X 2\r\n"
              "PAREJA Nº1  (01-02)  1 - - - - - - - - \r\n"
              "PAREJA Nº2  (03-04)  - - - - - - - - - \r\n"
              "PAREJA Nº3  (05-06)  - - - - - - - - - \r\n"
              "PAREJA Nº4  (07-08)  - - - - - - - - - \r\n"
              "PAREJA Nº5  (09-10)  - - - - - - - - - \r\n"
              "PAREJA Nº6  (11-12)  - - - - - - - - - \r\n"
              "PAREJA Nº7  (14-13)  - - - - - - - - 2 \r\n"
              "Nº Parejas Acertadas Subgrupo 2: 0,5\r\n\r\n");
}

TEST(InformeGeneral, TriosAndCoincidencias) {
    auto c = Nueva();
    auto& d = c->filtros.trios;
    // Index 27 is 222, here at match 5.
    d.TriosNOSolapados[27][5] = 1;  // "222"
    d.TriosNOSolapadosAcertados[1] = 1;
    // Match index 0 stays in the list and prints "111 : 0".
    d.TriosSolapados[1][0] = 1;
    d.TriosAciertosConjuntos[1] = 0;
    // Entry 1 of TriosPleno and TriosAciertosConjuntos serves the overlapping section: its pleno
    // line reads Si and its hits lines disappear.
    d.TriosPleno[1] = 1;
    EXPECT_EQ(informe::BloqueTrios(d),
              "\r\nFILTRO TRIOS\r\n------------\r\n"
              "NO SOLAPADOS: \r\n222 : 5\r\n"
              "Aciertos conjuntos en trios: Si\r\nNº trios acertados (Sin acumular): 1\r\n"
              "Considerando Pleno al 15: No\r\n\r\n"
              "\r\nSOLAPADOS: \r\n111 : 0\r\nConsiderando Pleno al 15: Si\r\n\r\n");

    auto& k = c->filtros.coincidencias;
    k.CoincidenciasParejas[3][1] = "01->07";
    k.CoincidenciasParejas[3][2] = "02->14";
    // The hits flags print as their indices, here 2 and 15.
    k.CoincidenciasAciertos[3][2] = k.CoincidenciasAciertos[3][15] = 1;
    EXPECT_EQ(informe::BloqueCoincidencias(k),
              "\r\nFILTRO COINCIDENCIAS\r\n--------------------\r\n"
              "GRUPO 3\r\nCoincidencias: \r\n01->07,02->14\r\nAciertos: 2,15\r\n\r\n");
}

TEST(InformeGeneral, ValoracionesGroupsAndIntervals) {
    Separadores().decimal = ',';
    auto c = Nueva();
    auto& d = c->filtros.valoraciones;
    d.ValoracionesTipo[2] = kLogaritmos;
    d.ValoracionesNombre[2] = "Casa";
    // Porcentaje1 and Porcentaje2 fill the 1 and 2 columns. Values print in their shortest form
    // with the decimal comma, each in a cell 7 wide.
    d.ValoracionesPorcentaje1[2][1] = 45.5;
    d.ValoracionesPorcentaje2[2][1] = 100;
    // Match 2 loses its membership mark, while the other matches keep "x".
    d.ValoracionesPartidos[2][2] = 0;
    // The interval prints even when only its minimum is set; the unset maximum shows as 0.
    d.ValoracionesMinX[2][3] = 1.5;  // an interval with one part only
    const std::string t = informe::BloqueValoraciones(d);
    std::string esperado =
        "FILTRO VALORACIONES\r\n-------------------\r\n"
        "GRUPO 2 Tipo: LOGARITMOS Descripción: Casa\r\n"
        "    1      X      2      Sel.\r\n"
        " 1. 45,5   0      100     x\r\n"
        " 2. 0      0      0        \r\n";
    for (int m = 3; m <= 14; ++m) esperado += Dos(m) + ". 0      0      0       x\r\n";
    esperado += "\r\nIntervalo 3\r\nSuma Equis (Mín-Máx): 1,5-0\r\n\r\n\r\n";
    EXPECT_EQ(t, esperado);
    // The membership mark stands in column 27, under the "e" of "Sel.".
    EXPECT_EQ(std::string(" 1. 45,5   0      100     x").find('x'), 26u);
    EXPECT_EQ(std::string("    1      X      2      Sel.").find('e'), 26u);
    // A percentage too long for its column keeps a blank after it.
    d.ValoracionesPorcentaje1[2][1] = 12345.125;
    EXPECT_NE(informe::BloqueValoraciones(d).find(" 1. 12345,125 0      100     x"),
              std::string::npos);
}

TEST(InformeGeneral, SecondHalfGroupBlocks) {
    auto c = Nueva();
    auto& f = c->filtros;

    f.cbRelacionadas.CBRelacionadasSignos[9][3] = "12";  // group 2, CB 1
    // Link 1 names reserve group A in the group heading.
    f.cbRelacionadas.CBRelacionadasReserva[2] = 1;
    f.cbRelacionadas.CBRelacionadasAciertos[10][3] = 2;  // any entry not 0 counts
    std::string signos = "--- --- 12  ";
    for (int m = 4; m <= 14; ++m) signos += "--- ";
    EXPECT_EQ(informe::BloqueCBRelacionadas(f.cbRelacionadas),
              "FILTRO CB RELACIONADAS\r\n----------------------\r\n"
              "GRUPO 2 (Reservas grupo A)\r\n"
              "Partidos : 1   2   3   4   5   6   7   8   9   10  11  12  13  14  \r\n"
              "Columna 1: " +
                  signos + "\r\nAciertos en alguna columna: 3\r\n\r\n\r\n");

    f.diferencias.DiferenciasColumna2[1][4] = "X";
    // Negative differences come first with a minus sign, then the others: -2,0,3.
    f.diferencias.DiferenciasNegativas[1][2] = 1;
    f.diferencias.DiferenciasPositivas[1][0] = f.diferencias.DiferenciasPositivas[1][3] = 1;
    // A group with only column 1 set still prints empty lines for column 2 and for the
    // differences.
    f.diferencias.DiferenciasColumna1[2][14] = "1X2";
    EXPECT_EQ(informe::BloqueDiferencias(f.diferencias),
              "FILTRO DIFERENCIAS\r\n------------------\r\n"
              "GRUPO 1\r\nColumna 1: \r\nSignos:    \r\nColumna 2: 4   \r\nSignos:    X   \r\n"
              "Diferencias de aciertos: -2,0,3"
              "\r\nGRUPO 2\r\nColumna 1: 14  \r\nSignos:    1X2 \r\nColumna 2: \r\nSignos:    \r\n"
              "Diferencias de aciertos: \r\n\r\n\r\n");

    auto& s = f.secuencias;
    s.SecuenciasPatrones[DefSecuencias::Slot(1, 2)][1] = "1  ";  // sequence 1 empty: not listed
    s.SecuenciasPatrones[DefSecuencias::Slot(3, 1)][1] = "1X";
    s.SecuenciasPatrones[DefSecuencias::Slot(3, 1)][3] = "2  ";
    s.SecuenciasVeces[DefSecuencias::Slot(3, 1)][1] = 1;
    s.SecuenciasPatrones[DefSecuencias::Slot(3, 2)][1] = "1X2";
    // Solapadas 0 adds "(No Solapadas)", and reserve link 10 names group J.
    s.SecuenciasSolapadas[3] = 0;
    s.SecuenciasReserva[3] = 10;
    // Clearing the members first leaves only matches 2 and 9. A group that is not cleared lists
    // all 14 matches, as FIGURAS group 5 shows.
    s.SecuenciasPartidos[3] = {};
    s.SecuenciasPartidos[3][2] = s.SecuenciasPartidos[3][9] = 1;
    s.SecuenciasAcertadas[3][1] = s.SecuenciasAcertadas[3][2] = 1;
    EXPECT_EQ(informe::BloqueSecuencias(s),
              "FILTRO SECUENCIAS\r\n-----------------\r\n"
              "GRUPO 3 (No Solapadas) (Reservas grupo J)\r\nPartidos: 2 9 \r\n"
              "Secuencia 1: 1X  2    Veces: 1\r\nSecuencia 2: 1X2  Veces: \r\n"
              "Secuencias acertadas en el grupo: 1,2\r\n\r\n\r\n");

    f.figuras.FigurasAceptadas[5][1][0] = f.figuras.FigurasAceptadas[5][0][1] = 1;
    f.figuras.FigurasAceptadas[6][0][0] = 1;  // no member: not listed
    f.figuras.FigurasPartidos[6] = {};
    EXPECT_EQ(informe::BloqueFiguras(f.figuras),
              "FILTRO FIGURAS\r\n--------------\r\n"
              "GRUPO 5\r\nPartidos: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 \r\n"
              "Figuras (X-2): 1-0,0-1\r\n\r\n\r\n");

    // A name made only of blanks counts as no file, and the name shown is trimmed.
    f.gruposCB.GruposCBFichero[1] = "   ";
    f.gruposCB.GruposCBFichero[2] = " cbs.txt ";
    f.gruposCB.GruposCBNumColumnas[2] = 12;
    f.gruposCB.GruposCBMinColumnas[2] = 1;
    f.gruposCB.GruposCBMaxColumnas[2] = 3;
    f.gruposCB.GruposCBPartidos[2] = {};
    // Only match 14 is selected, so the list reads "14 ".
    f.gruposCB.GruposCBPartidos[2][14] = 1;
    EXPECT_EQ(informe::BloqueGruposCB(f.gruposCB),
              "FILTRO GRUPOS DE CB\r\n-------------------\r\n"
              "GRUPO 2\r\nFichero cargado : cbs.txt\r\nNº de columnas  : 12\r\n"
              "Aciertos Mínimo : 1\r\nAciertos Máximo : 3\r\n"
              "Partidos seleccionados : 14 \r\n\r\n\r\n");

    f.sumasCB.SumasCBSignos[3][1] = "1";  // group 1, CB 3
    f.sumasCB.SumasCBMinimo[1][2] = 2;
    f.sumasCB.SumasCBMaximo[1][2] = 5;
    std::string columna = "1   ";
    for (int m = 2; m <= 14; ++m) columna += "--- ";
    std::string intervalos;
    // All six intervals print, with unset ones showing 0-0.
    for (int v = 1; v <= 6; ++v)
        intervalos += "Intervalo " + std::to_string(v) +
                      " (Mínimo-Máximo): " + (v == 2 ? "2-5" : "0-0") + "\r\n";
    EXPECT_EQ(informe::BloqueSumasCB(f.sumasCB),
              "FILTRO SUMAS DE ACIERTOS EN CBS\r\n-------------------------------\r\n"
              "GRUPO 1\r\n"
              "Partidos : 1   2   3   4   5   6   7   8   9   10  11  12  13  14  \r\n"
              "Columna 3: " +
                  columna + "\r\n" + intervalos + "\r\n\r\n");

    auto& gr = f.gruposRelacionados;
    // Subgroup rows 5 and 6 print under group 2 with their own numbers.
    gr.GruposRelacionadosSubgrupos[5][1] = gr.GruposRelacionadosSubgrupos[5][3] = 1;
    gr.GruposRelacionadosSubgrupos[6][7] = 1;
    gr.GruposRelacionadosDoses[6][2] = 1;  // condition 2
    gr.GruposRelacionadosIntSeguidas[6][0] = 1;
    // Link 3 names reserve group C.
    gr.GruposRelacionadosReserva[2] = 3;
    EXPECT_EQ(informe::BloqueGruposRelacionados(gr),
              "FILTRO GRUPOS RELACIONADOS\r\n--------------------------\r\n"
              "GRUPO 2 (Reservas grupo C)\r\n"
              "Partidos Subgrupo 5: 1 3 \r\nPartidos Subgrupo 6: 7 \r\n"
              "Bloque condiciones 2\r\n"
              "Doses en algún Subgrupo    : 2\r\n"
              "Int. Seguidas en algún Subgrupo: 0\r\n\r\n\r\n");
}

TEST(InformeGeneral, ReservasNumberMembersAcrossSwitchedOnFilters) {
    auto c = Nueva();
    auto& f = c->filtros;
    // Reserve A's members are numbered across CB RELACIONADAS, SECUENCIAS and GRUPOS RELACIONADOS
    // in that order. Only filters whose chkCondicionar flag is on are counted, here 9 and 11.
    f.cbRelacionadas.CBRelacionadasReserva[4] = 1;
    f.cbRelacionadas.CBRelacionadasReserva[7] = 1;
    f.secuencias.SecuenciasReserva[2] = 1;
    f.gruposRelacionados.GruposRelacionadosReserva[1] = 1;  // filter 17 off: not counted
    f.gruposRelacionados.GruposRelacionadosReserva[9] = 2;  // reserve B: only off members
    // Row 1 of ReservasAcertados belongs to reserve A and prints as 2,79. Reserve B is not
    // printed, because its only member lies in a switched-off filter.
    f.reservas.ReservasAcertados[1][2] = f.reservas.ReservasAcertados[1][79] = 1;
    c->chkCondicionar[9] = c->chkCondicionar[11] = true;
    EXPECT_EQ(informe::BloqueReservas(*c),
              "FILTRO RESERVAS\r\n---------------\r\n"
              "GRUPO A\r\n1. CB RELACIONADAS GRUPO 4\r\n2. CB RELACIONADAS GRUPO 7\r\n"
              "3. SECUENCIAS GRUPO 2\r\nNº Filtros a acertar : 2,79\r\n\r\n\r\n\r\n");

    // With GRUPOS RELACIONADOS on, its group 1 (empty) is no member, as the run counts it;
    // group 3, with a filled subgroup, is.
    c->chkCondicionar[17] = true;
    f.gruposRelacionados.GruposRelacionadosReserva[3] = 1;
    f.gruposRelacionados.GruposRelacionadosSubgrupos[9][2] = 1;  // group 3, subgroup 1
    EXPECT_EQ(informe::BloqueReservas(*c),
              "FILTRO RESERVAS\r\n---------------\r\n"
              "GRUPO A\r\n1. CB RELACIONADAS GRUPO 4\r\n2. CB RELACIONADAS GRUPO 7\r\n"
              "3. SECUENCIAS GRUPO 2\r\n4. GRUPOS RELACIONADOS GRUPO 3\r\n"
              "Nº Filtros a acertar : 2,79\r\n\r\n\r\n\r\n");
}

TEST(InformeGeneral, DibujosCuartetosIfThenAndRangos) {
    auto c = Nueva();
    auto& f = c->filtros;
    // Type 1 prints as Equis, and Numeros flags the X counts whose drawings are listed.
    f.dibujos.DibujosTipo[3] = 1;
    f.dibujos.DibujosNumeros[3][4] = 1;
    f.dibujos.DibujosAceptados[3][4] = {"4", "3-1"};
    f.dibujos.DibujosNumeros[3][5] = 1;  // flagged with no drawing: an empty line
    EXPECT_EQ(informe::BloqueDibujos(f.dibujos),
              "FILTRO DIBUJOS DE VARIANTES\r\n---------------------------\r\n"
              "GRUPO 3 - Tipo de dibujos: Equis\r\n"
              "Partidos: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 \r\n"
              "Dibujos jugados(con 4 Equis):\r\n4,3-1\r\n"
              "Dibujos jugados(con 5 Equis):\r\n\r\n\r\n\r\n\r\n");

    f.cuartetos.CuartetosApariciones[81][0] = f.cuartetos.CuartetosApariciones[81][11] = 1;
    // In this block, only a value of 1 counts as a flag.
    f.cuartetos.CuartetosApariciones[2][3] = 2;  // above 0 but no flag of 1: not listed
    EXPECT_EQ(informe::BloqueCuartetos(f.cuartetos),
              "FILTRO CUARTETOS\r\n----------------\r\n2222 : 0,11\r\n\r\n\r\n");

    f.ifThen.IfThenColumnaIF[2][1] = "1";
    // The THEN column is empty, so all 14 of its cells are "---", while the hits line lists 14.
    f.ifThen.IfThenAciertosTHEN[2][14] = 1;
    std::string si = "1   ", entonces;
    for (int m = 2; m <= 14; ++m) si += "--- ";
    for (int m = 1; m <= 14; ++m) entonces += "--- ";
    const std::string numeros = "1   2   3   4   5   6   7   8   9   10  11  12  13  14  ";
    EXPECT_EQ(informe::BloqueIfThen(f.ifThen),
              "FILTRO IF THEN\r\n--------------\r\nGRUPO 2\r\nCONDICION IF\r\nCB        " +
                  numeros + "\r\n          " + si + "\r\nCONDICION THEN\r\nCB        " + numeros +
                  "\r\n          " + entonces + "\r\nAciertos: 14\r\n\r\n");

    Separadores().decimal = ',';
    auto& r = f.rangos;
    // The takings and the 16 % share print from their defaults, and the percentages use the
    // decimal comma.
    r.RangosPorcentaje1[1] = 33.3;
    // Range 100 prints as "100+".
    r.RangosAceptados[100] = 1;
    std::string esperado =
        "FILTRO RANGOS\r\n-------------\r\n"
        "Recaudación estimada (euros) .... : 12500000\r\n"
        "% destinado para acertantes de 14 : 16\r\n"
        "Porcentajes\r\n    1      X      2\r\n"
        " 1. 33,3   0      0       \r\n";
    for (int m = 2; m <= 14; ++m) esperado += Dos(m) + ". 0      0      0       \r\n";
    EXPECT_EQ(informe::BloqueRangos(r),
              esperado + "\r\nRangos seleccionados (NºAcertantes): 100+\r\n");
    r.RangosAceptados[100] = 0;
    // With no range selected, the label is followed by an empty list.
    EXPECT_EQ(informe::BloqueRangos(r), esperado + "\r\nRangos seleccionados (NºAcertantes): \r\n");
    r.RangosAceptados[0] = r.RangosAceptados[99] = r.RangosAceptados[100] = 1;
    EXPECT_EQ(informe::BloqueRangos(r),
              esperado + "\r\nRangos seleccionados (NºAcertantes): 0,99,100+\r\n");
}

TEST(InformeGeneral, BlocksFollowTheFixedOrderWhateverTheEvaluationOrder) {
    auto c = Nueva();
    c->chkCondicionar.fill(true);
    // OrdenFiltros gets the values in reverse, from kNumFiltros down to 1.
    for (int k = 1; k <= kNumFiltros; ++k) c->OrdenFiltros[std::size_t(k)] = kNumFiltros + 1 - k;
    const std::string t = TextoInformeGeneral(*c, kCab);
    const char* titulos[] = {"FILTRO NUMERO DE SIGNOS",
                             "FILTRO SIGNOS SEGUIDOS",
                             "FILTRO INTERRUPCIONES",
                             "FILTRO COLUMNAS BASE",
                             "FILTRO GRUPOS GENERALES",
                             "FILTRO PAREJAS",
                             "FILTRO TRIOS",
                             "FILTRO COINCIDENCIAS",
                             "FILTRO VALORACIONES",
                             "FILTRO CB RELACIONADAS",
                             "FILTRO DIFERENCIAS",
                             "FILTRO SECUENCIAS",
                             "FILTRO FIGURAS",
                             "FILTRO RESERVAS",
                             "FILTRO GRUPOS DE CB",
                             "FILTRO SUMAS DE ACIERTOS EN CBS",
                             "FILTRO DISTANCIAS",
                             "FILTRO GRUPOS RELACIONADOS",
                             "FILTRO DIBUJOS DE VARIANTES",
                             "FILTRO CUARTETOS",
                             "FILTRO IF THEN",
                             "FILTRO RANGOS"};
    std::size_t ultimo = 0;
    // Each title must appear after the previous one. ASSERT stops at a missing title, since find
    // would then return npos.
    for (const char* titulo : titulos) {
        const std::size_t p = t.find(titulo);
        ASSERT_NE(p, std::string::npos) << titulo;
        EXPECT_GT(p, ultimo) << titulo;
        ultimo = p;
    }
    // The halves join with one CR LF; the second half starts with its first title.
    EXPECT_NE(t.find("\r\n\r\nFILTRO VALORACIONES\r\n"), std::string::npos);
    // Index 5 is VALORACIONES; switching it off makes part 2 begin with CB RELACIONADAS.
    c->chkCondicionar[5] = false;
    const std::string sinValoraciones = TextoInformeGeneral(*c, kCab);
    const std::string primera = GenerarInformeParte1(*c, kCab);
    // The whole text is part 1, then one CR LF, then part 2.
    EXPECT_EQ(sinValoraciones.substr(primera.size()), "\r\n" + GenerarInformeParte2(*c));
    EXPECT_EQ(GenerarInformeParte2(*c).rfind("FILTRO CB RELACIONADAS\r\n", 0), 0u);
}

}  // namespace
}  // namespace mv
