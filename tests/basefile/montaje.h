/*
 * Builds the inputs for the base-file tests. DatosBase reads a named file from the data folder as
 * raw bytes. DocumentoFiltros and SeccionFiltro assemble a minimal base document from filter
 * sections. Two functions fill a Combinacion by hand: MontajeDorado sets fields across every
 * filter family, including entries placed to show which groups the writer leaves out or keeps, and
 * MontajeEjemplo is a smaller, realistic round. The functions share no state, and each call
 * returns a new value, so a test may change what it receives.
 */
#pragma once
// The set-up that the golden file describes, and the files of the tests' data folder.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "model/combinacion.h"

namespace mv::prueba {

// The folder comes from MARVENTO_TESTDATA when that variable is set, else from the relative path
// tests/data, which then depends on the working directory; the name is appended under basefile/. A
// file that cannot be opened yields an empty string, since streaming a buffer that gives no
// characters only sets failbit on the string stream.
inline std::string DatosBase(const std::string& nombre) {
    const char* d = std::getenv("MARVENTO_TESTDATA");
    // Opened in binary, so CR LF pairs and non-UTF-8 bytes come back unchanged for byte-exact
    // comparisons.
    std::ifstream f(std::string(d ? d : "tests/data") + "/basefile/" + nombre, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A base file holding only the given filter sections, and one filter's section.
inline std::string DocumentoFiltros(const std::string& filtros) {
    // The CR LF breaks and the XML, QuinielaBASE and Filtros nesting are fixed; filtros is pasted
    // in verbatim, so it must already be well-formed and escaped.
    return "<XML>\r\n<QuinielaBASE>\r\n<Filtros>" + filtros + "</Filtros></QuinielaBASE>\r\n</XML>\r\n";
}
inline std::string SeccionFiltro(const std::string& nombre, const std::string& hijos) {
    // Every section gets orden='4' and activado='1'; nombre goes inside single quotes without
    // escaping, so it must hold no apostrophe or ampersand.
    return "<Filtro orden='4' nombre='" + nombre + "' activado='1'>" + hijos + "</Filtro>";
}

// Each call starts from a default Combinacion and changes only the fields below; anything not set
// keeps the value the constructor gives.
inline Combinacion MontajeDorado() {
    Combinacion c;
    auto& b = c.base;
    // The strings for matches 0 to 6 are the seven non-empty choices of 1, X and 2, so every sign
    // mix appears once; the other seven matches hold a single 1.
    const char* signos[14] = {"1", "1X", "1X2", "X", "2", "X2", "12",
                              "1", "1",  "1",   "1", "1", "1",  "1"};
    for (int m = 0; m < 14; ++m) {
        const std::string s = signos[m];
        // Each flag is true when its letter occurs anywhere in the string: "X2" gives {false,
        // true, true}, and "12" gives {true, false, true}.
        b.signos[m] = {s.find('1') != std::string::npos, s.find('X') != std::string::npos,
                       s.find('2') != std::string::npos};
    }
    b.plenoGoles = "2-M";
    // The team names and the note carry an ampersand, an apostrophe, outer spaces and letters
    // beyond ASCII, which the writer must escape or keep as they are.
    b.equipos[0] = "Betis & Sevilla";
    b.equipos[1] = "D'Artagnan";
    c.nota = "  Jornada de prueba: ñandú  ";
    c.jornada = 12;
    c.temporada = "2024/2025";
    c.ColumnaGanadora[0] = 1;
    c.ColumnaGanadora[1] = 2;
    c.ColumnaGanadora[14] = 7;  // 1-2
    auto& o = c.opciones;
    o.MetodoReduccion = 0;
    o.ColumnasReductoras = 0;
    o.TipoReduccion = 2;
    o.PorcentajeReduccion = 95;
    o.ReduccionPorNumero = 1;
    o.NumeroColumnasReduccion = 250;
    o.ApuestasExactasReduccion = 1;
    o.CicloInicialReduccion = 25;
    o.BusquedaAleatoria = 1;
    o.SemillaReduccion = 1234;
    o.MasVariantesReduccion = 1;
    o.CiclosActivados = 0;
    o.SectorReduccion = 30;
    o.NumeroPremiosReduccion = 2;
    // Entries 1 and 7 of the order point at each other, a swap of two filters.
    c.OrdenFiltros[1] = 7;
    c.OrdenFiltros[7] = 1;
    // Chained assignment switches on conditions 0, 6 and 21 together.
    c.chkCondicionar[0] = c.chkCondicionar[6] = c.chkCondicionar[21] = true;

    auto& f = c.filtros;
    // Each loop flags the listed indexes with 1; indexes left out keep their default.
    for (int v : {3, 4, 5}) f.numeroSignos.NumeroSignosUnos[v] = 1;
    for (int v : {0, 2}) f.signosSeguidos.SignosSeguidosVariantes[v] = 1;
    for (int v : {5, 6}) f.interrupciones.InterrupcionesNormales[v] = 1;
    f.interrupciones.InterrupcionesPleno = 1;
    auto& p = f.parejas;
    p.ParejasNOSolapadas[5][0] = p.ParejasNOSolapadas[5][2] = 1;
    p.ParejasSolapadas[1][13] = 1;
    p.ParejasNOSolapadasAcertadas[9] = 1;
    p.ParejasAciertosConjuntos[0] = 0;
    p.ParejasPleno = 1;
    p.ParejasPorPartidoOrden[3][1] = 2;
    p.ParejasPorPartidoOrden[3][2] = 1;
    p.ParejasPorPartidoOrden[3][3] = 4;
    p.ParejasPorPartidoOrden[3][4] = 3;
    p.ParejasPorPartidoSubgrupo[3][7][1] = 1;
    p.ParejasPorPartidoSubgrupo[3][7][3] = 2;
    p.ParejasPorPartidoAciertos[3][2][1] = p.ParejasPorPartidoAciertos[3][2][3] = 1;
    // A group with an order and subgroups but no allowed count is not written.
    p.ParejasPorPartidoOrden[5][1] = 14;
    p.ParejasPorPartidoSubgrupo[5][1][1] = 3;
    auto& t = f.trios;
    t.TriosNOSolapados[27][0] = t.TriosNOSolapados[27][5] = 1;
    t.TriosSolapados[2][13] = 1;
    t.TriosPleno[1] = 1;
    f.distancias.DistanciasDoses[2] = f.distancias.DistanciasDoses[15] = 1;
    f.cuartetos.CuartetosApariciones[2][0] = f.cuartetos.CuartetosApariciones[2][3] = 1;
    f.cuartetos.CuartetosApariciones[81][11] = 1;
    auto& r = f.rangos;
    r.RangosDestinado14 = 16.5;
    r.RangosPorcentaje1[3] = 45.5;
    r.RangosPorcentajeX[3] = 30;
    r.RangosPorcentaje2[3] = 24.5;
    r.RangosAceptados[0] = r.RangosAceptados[100] = 1;
    r.RangosAceptados[50] = 2;  // only entries of exactly 1 are listed

    auto& cb = f.columnasBase;
    cb.CBSignos[2][1] = "1";
    cb.CBSignos[2][2] = "X2";
    cb.CBSignos[2][3] = "1X2";
    cb.CBSignos[2][15] = "1";
    cb.CBNombre[2] = "Visitante & 'local'";
    cb.CBActiva[2] = 0;
    cb.CBAciertosNormales[2][3] = cb.CBAciertosNormales[2][4] = 1;
    cb.CBFallosSeguidos[2][0] = 1;
    cb.CBSignos[5][14] = "12";
    cb.CBAciertosSeguidos[5][15] = 1;  // a set the picker never offers is still saved
    // Signs and a name without a condition are not written.
    cb.CBSignos[7][1] = "X";
    cb.CBNombre[7] = "sin condición";
    auto& rel = f.cbRelacionadas;
    rel.CBRelacionadasReserva[2] = 3;
    rel.CBRelacionadasSignos[9][1] = "1X";
    rel.CBRelacionadasSignos[9][14] = "2";
    rel.CBRelacionadasSignos[10][15] = "X";  // filled by row 15 alone
    rel.CBRelacionadasAciertos[9][0] = rel.CBRelacionadasAciertos[9][7] = 1;
    rel.CBRelacionadasAciertos[10][14] = 1;
    // A group with a condition and a reserve but no CB: written, for it counts in the reserve.
    rel.CBRelacionadasAciertos[8 * 3 + 1][2] = 1;
    rel.CBRelacionadasReserva[4] = 1;
    auto& gcb = f.gruposCB;
    gcb.GruposCBFichero[3] = "Tom's & co.txt";
    gcb.GruposCBNumColumnas[3] = 250;  // written as 0
    gcb.GruposCBMinColumnas[3] = 2;
    gcb.GruposCBMaxColumnas[3] = 7;
    gcb.GruposCBPartidos[3][5] = 0;
    gcb.GruposCBPartidos[3][15] = 1;
    gcb.GruposCBMinColumnas[4] = 9;  // no file name: not written
    auto& su = f.sumasCB;
    // Row 8 * 4 + 1 = 33 gets signs in two cells, while the minimum and maximum values are set
    // only for row 5.
    su.SumasCBSignos[8 * 4 + 1][1] = "1";
    su.SumasCBSignos[8 * 4 + 1][2] = "X2";
    su.SumasCBMinimo[5][1] = 9;
    su.SumasCBMaximo[5][1] = 11;
    su.SumasCBMinimo[5][6] = 30;
    su.SumasCBMaximo[5][6] = 112;
    auto& gg = f.gruposGenerales;
    for (int m : {1, 2, 15}) gg.GruposGeneralesPartidos[3][m] = 1;
    gg.GruposGeneralesNombre[3] = "Ñ & <x>";
    gg.GruposGeneralesActivo[3] = 0;
    gg.GruposGeneralesUnos[3][1] = gg.GruposGeneralesUnos[3][2] = 1;
    gg.GruposGeneralesIntSeguidas[3][0] = gg.GruposGeneralesIntSeguidas[3][15] = 1;
    gg.GruposGeneralesDoses[9][1] = 1;  // a condition without members is not written
    auto& v = f.valoraciones;
    v.ValoracionesTipo[2] = 2;
    // Matches 3 to 14 of group 2 are set to 0, leaving matches 1, 2 and 15 at their default.
    for (int m = 3; m <= 14; ++m) v.ValoracionesPartidos[2][m] = 0;
    v.ValoracionesPorcentaje1[2][1] = 50;
    v.ValoracionesPorcentajeX[2][1] = 30;
    v.ValoracionesPorcentaje2[2][1] = 20;
    // Row 2's percentages add to 100 (33.5 + 33.25 + 33.25) with fractional parts, as row 1's do
    // with whole numbers (50 + 30 + 20).
    v.ValoracionesPorcentaje1[2][2] = 33.5;
    v.ValoracionesPorcentajeX[2][2] = 33.25;
    v.ValoracionesPorcentaje2[2][2] = 33.25;
    v.ValoracionesPorcentaje1[2][15] = 1;
    v.ValoracionesMinTotal[2][1] = 2.5;
    v.ValoracionesMaxTotal[2][1] = 7.25;
    // A negative minimum sits beside the positive totals of row 1.
    v.ValoracionesMin1[2][3] = -1.5;
    v.ValoracionesNombre[4] = "sin datos";  // nothing but a name: not written
    auto& gr = f.gruposRelacionados;
    gr.GruposRelacionadosReserva[4] = 2;
    gr.GruposRelacionadosSubgrupos[13][1] = gr.GruposRelacionadosSubgrupos[13][2] = 1;
    gr.GruposRelacionadosSubgrupos[14][5] = gr.GruposRelacionadosSubgrupos[14][15] = 1;
    gr.GruposRelacionadosUnos[13][0] = gr.GruposRelacionadosUnos[13][1] = 1;
    gr.GruposRelacionadosVariantes[15][2] = 1;
    gr.GruposRelacionadosReserva[6] = 1;  // linked but empty: not written

    auto& co = f.coincidencias;
    co.CoincidenciasParejas[2][1] = "01->07";
    co.CoincidenciasParejas[2][3] = "13->14";
    co.CoincidenciasAciertos[2][0] = co.CoincidenciasAciertos[2][2] = 1;
    co.CoincidenciasAciertos[5][1] = 1;  // no pair: not written
    auto& di = f.diferencias;
    di.DiferenciasColumna1[1][1] = "1";
    di.DiferenciasColumna1[1][14] = "X2";
    di.DiferenciasColumna2[1][2] = "2";
    di.DiferenciasPositivas[1][0] = di.DiferenciasPositivas[1][3] = 1;
    di.DiferenciasNegativas[1][2] = 1;
    di.DiferenciasColumna1[4][5] = "1X";  // columns and no difference: still written
    auto& se = f.secuencias;
    se.SecuenciasReserva[3] = 1;
    se.SecuenciasSolapadas[3] = 0;
    se.SecuenciasPartidos[3][2] = 0;
    se.SecuenciasPartidos[3][15] = 1;
    // Patterns are three characters wide, so a one-sign pattern is padded with two spaces. Both
    // patterns of slot (3, 1) are flagged in SecuenciasVeces, while slot (3, 2) has a pattern
    // only.
    se.SecuenciasPatrones[se.Slot(3, 1)][1] = "1  ";
    se.SecuenciasPatrones[se.Slot(3, 1)][2] = "1X2";
    se.SecuenciasVeces[se.Slot(3, 1)][1] = se.SecuenciasVeces[se.Slot(3, 1)][2] = 1;
    se.SecuenciasPatrones[se.Slot(3, 2)][1] = "X2 ";
    se.SecuenciasAcertadas[3][1] = 1;
    se.SecuenciasPatrones[se.Slot(7, 1)][1] = "2  ";  // no accepted count: it accepts nothing
    auto& fi = f.figuras;
    fi.FigurasPartidos[2][1] = 0;
    // Three entries of group 2 are flagged, under first indexes 2, 0 and 1.
    fi.FigurasAceptadas[2][2][0] = fi.FigurasAceptadas[2][0][1] = fi.FigurasAceptadas[2][1][1] = 1;
    f.reservas.ReservasAcertados[1][0] = f.reservas.ReservasAcertados[1][79] = 1;
    f.reservas.ReservasAcertados[10][2] = 1;
    auto& dv = f.dibujos;
    dv.DibujosTipo[6] = 2;
    dv.DibujosPartidos[6][14] = 0;
    dv.DibujosNumeros[6][3] = dv.DibujosNumeros[6][5] = 1;
    dv.DibujosAceptados[6][3] = {"2-1", "3"};  // count 5 holds no drawing: an empty list
    dv.DibujosAceptados[7][2] = {"2"};         // no count flagged: not written
    auto& it = f.ifThen;
    it.IfThenColumnaIF[20][1] = "1";
    it.IfThenColumnaTHEN[20][2] = "X";
    it.IfThenAciertosIF[20][1] = 1;
    it.IfThenColumnaIF[8][1] = "2";  // no IF count: not written
    return c;
}

// The example offered in the help: a round as a player prepares it.
inline Combinacion MontajeEjemplo() {
    Combinacion c;
    // There are fourteen sign strings, one per match, decoded below exactly as in MontajeDorado.
    const char* signos[14] = {"1X", "1",  "1X2", "X2",  "1", "12",  "1X2",
                              "1",  "1X", "2",   "1X2", "X", "1X2", "1X"};
    const char* equipos[15] = {
        "Real Madrid - Barcelona", "Athletic - Osasuna",       "Betis - Sevilla",
        "Celta - Valencia",        "Getafe - Girona",          "Mallorca - Alavés",
        "Rayo - Las Palmas",       "Real Sociedad - Espanyol", "Villarreal - Leganés",
        "Valladolid - Atlético",   "Racing - Sporting",        "Zaragoza - Huesca",
        "Elche - Levante",         "Oviedo - Málaga",          "Deportivo - Córdoba"};
    for (int m = 0; m < 14; ++m) {
        const std::string s = signos[m];
        c.base.signos[m] = {s.find('1') != std::string::npos, s.find('X') != std::string::npos,
                            s.find('2') != std::string::npos};
    }
    // All fifteen team entries are filled, one more than the fourteen matches that take signs.
    for (int m = 0; m < 15; ++m) c.base.equipos[m] = equipos[m];
    c.base.plenoGoles = "1-1";
    c.nota = "Jornada 20: dobles y triples con signos y parejas";
    c.jornada = 20;
    c.temporada = "2024/2025";
    c.opciones.TipoReduccion = 2;  // "Al 12"
    c.opciones.PorcentajeReduccion = 98;
    c.opciones.SemillaReduccion = 2025;
    c.opciones.BusquedaAleatoria = 1;
    // Switched on, in the order the player chose: signs, interruptions, runs, pairs.
    for (int k : {0, 2, 1, 6, 16}) c.chkCondicionar[k] = true;
    // The order entries pair up as swaps: 2 and 3, 4 and 7, and 5 and 17 trade places, while 1 and
    // 6 map to themselves, so every key appears exactly once as a value.
    c.OrdenFiltros[1] = 1;
    c.OrdenFiltros[3] = 2;
    c.OrdenFiltros[2] = 3;
    c.OrdenFiltros[7] = 4;
    c.OrdenFiltros[17] = 5;
    c.OrdenFiltros[4] = 7;
    c.OrdenFiltros[5] = 17;
    c.OrdenFiltros[6] = 6;
    auto& f = c.filtros;
    // Each loop flags an inclusive run of indexes: 5 to 8 for ones, 2 to 5 for Xs and 1 to 4 for
    // twos.
    for (int v = 5; v <= 8; ++v) f.numeroSignos.NumeroSignosUnos[v] = 1;
    for (int v = 2; v <= 5; ++v) f.numeroSignos.NumeroSignosEquis[v] = 1;
    for (int v = 1; v <= 4; ++v) f.numeroSignos.NumeroSignosDoses[v] = 1;
    for (int v = 0; v <= 4; ++v) f.signosSeguidos.SignosSeguidosUnos[v] = 1;
    for (int v = 0; v <= 3; ++v) f.signosSeguidos.SignosSeguidosEquis[v] = 1;
    for (int v = 5; v <= 10; ++v) f.interrupciones.InterrupcionesNormales[v] = 1;
    for (int v = 0; v <= 3; ++v) f.interrupciones.InterrupcionesSeguidas[v] = 1;
    for (int v = 2; v <= 6; ++v) f.distancias.DistanciasVariantes[v] = 1;
    for (int v = 0; v <= 2; ++v) f.parejas.ParejasNOSolapadas[1][v] = 1;  // "11"
    for (int v = 0; v <= 1; ++v) f.parejas.ParejasNOSolapadas[9][v] = 1;  // "22"
    for (int v = 2; v <= 6; ++v) f.parejas.ParejasSolapadas[1][v] = 1;
    // Joint hits: both fixed kinds and the one overlapping kind within their counts.
    f.parejas.ParejasNOSolapadasAcertadas[2] = 1;
    f.parejas.ParejasSolapadasAcertadas[1] = 1;
    for (int v = 0; v <= 3; ++v) f.cuartetos.CuartetosApariciones[1][v] = 1;  // "1111"
    // A whole number here, where MontajeDorado uses 16.5.
    f.rangos.RangosDestinado14 = 16;
    return c;
}

}  // namespace mv::prueba
