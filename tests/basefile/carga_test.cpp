/*
 * Tests CargarQuinielaBase, which reads a base file's XML text into a Combinacion and returns a
 * ResultadoCarga; the tests check its aplicado, informe and avisoAscii fields. Each test builds a
 * document from small fragments with Documento and Filtro and loads it through the fixture's
 * Cargar or a direct call. It then compares single fields, or compares the writer's output from
 * GenerarXMLQuinielaBase with a snapshot taken before the load. The options choose the mode: an
 * empty key loads the whole file after a reset, a filter key loads only that filter, and the
 * boolean picks replacing that filter or adding to it. comb_ lives for the whole test, so a later
 * load sees what an earlier one left.
 */
#include "basefile/carga.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basefile/escritura.h"
#include "basefile/lectura.h"
#include "common/formato.h"
#include "model/registro.h"
#include "montaje.h"
#include "support/locales.h"

namespace mv {
namespace {

// Wraps the given sections in the two root elements, with CRLF after each tag, matching the ending
// the writer produces.
std::string Documento(const std::string& secciones) {
    return "<XML>\r\n<QuinielaBASE>\r\n" + secciones + "</QuinielaBASE>\r\n</XML>\r\n";
}
// Each call makes its own Filtros element holding one Filtro, so joining two calls gives a
// document with two Filtros sections, which the loader reads in turn.
std::string Filtro(const std::string& cabeza, const std::string& hijos) {
    return "<Filtros><Filtro " + cabeza + ">" + hijos + "</Filtro></Filtros>";
}

// Every test runs under the C locale and under the player's (es_ES).
class CargaBase : public prueba::EnLocale<> {
  protected:
    // The base SetUp must run first because it switches to the locale under test; only then are
    // the separators fixed to ',' and '.'.
    void SetUp() override {
        EnLocale::SetUp();
        Separadores() = {',', '.'};
        // A season different from the one Cargar passes lets a test see whether a reset replaced
        // it.
        comb_.temporada = "2020/2021";
    }
    // The default empty key with reemplazar true is a whole load; a filter key with true replaces
    // only that filter, and with false adds to it.
    ResultadoCarga Cargar(const std::string& texto, const std::string& clave = "",
                          bool reemplazar = true) {
        // The third option is the season a whole load's reset leaves behind, as the reset test
        // below expects "2024/2025".
        return CargarQuinielaBase(texto, comb_, {clave, reemplazar, "2024/2025"});
    }
    Combinacion comb_;
};
MV_EN_CADA_LOCALE(CargaBase);

// Each bad fragment gives exactly its report lines.
TEST_P(CargaBase, BadFragmentsGiveTheirReportLines) {
    // Pairs a fragment placed under QuinielaBASE with the exact report text it must produce; an
    // empty report means the fragment is accepted or passed over silently.
    struct Caso {
        std::string fragmento;
        std::string informe;
    };
    const std::string trios = "orden='8' nombre='TRIOS' activado='0'";
    // NUMERO SIGNOS with a valid order and activado, so only the children under test can fail.
    const std::string ns = "orden='1' nombre='NUMERO SIGNOS' activado='1'";
    const std::string rangos = "orden='22' nombre='RANGOS' activado='0'";
    // Cases with an empty report show what is skipped without a line: blank numeric values and
    // empty seasons, a blank list, percentage lists shorter or longer than three, and unknown
    // filter names.
    const Caso casos[] = {
        {"<Nota />", "NOTA : Falta el atributo 'texto' en <Nota>\r\n"},
        {"<NumeroJornada valor='100' />",
         "NUMEROJORNADA : Valor fuera de rango '100' en 'valor' (1 a 99)\r\n"},
        {"<NumeroJornada valor='  ' /><Temporada valor='' />", ""},
        {"<Temporada valor='1800/1801' />", "TEMPORADA : Temporada desconocida '1800/1801'\r\n"},
        {"<Partidos><partido numero='16' pronostico='1' equipos='a' /></Partidos>",
         "PARTIDOS : Valor fuera de rango '16' en 'numero' (1 a 15)\r\n"},
        {"<Partidos><partido pronostico='1' equipos='a' /></Partidos>",
         "PARTIDOS : Falta el atributo 'numero' en <partido>\r\n"},
        {"<Partidos><partido numero='3' pronostico='1' /></Partidos>",
         "PARTIDOS : Falta el atributo 'equipos' en <partido>\r\n"},
        {"<Partidos><partido numero='3' pronostico='3' equipos='a' /></Partidos>",
         "PARTIDOS : Pronóstico desconocido '3' en el partido 3, se toma '1'\r\n"},
        {"<Partidos><partido numero='15' pronostico='1' equipos='a' "
         "pronosticoPLENOGOLES='2' /></Partidos>",
         "PARTIDOS : Pleno al 15 incorrecto '2', se toma '2-0'\r\n"},
        {"<ColumnaGanadora valorPLENOGOLES='1-1' />",
         "COLUMNA GANADORA : Falta el atributo 'valor' en <ColumnaGanadora>\r\n"},
        {"<BaseASCII />", "BASE ASCII : Falta el atributo 'valor' en <BaseASCII>\r\n"},
        {"<Reduccion><Algoritmo valor='3'/><Tipo valor='2'/><Premios valor='x'/></Reduccion>",
         "REDUCCION : Valor fuera de rango '3' en 'valor' (0 a 2)\r\n"
         "REDUCCION : Valor no numérico 'x' en 'valor'\r\n"},
        {Filtro("orden='x7' nombre='TRIOS' activado='1'", ""),
         "TRIOS : Valor no numérico 'x7' en 'orden'\r\n"},
        {Filtro("orden='23' nombre='TRIOS' activado='1'", ""),
         "TRIOS : Valor fuera de rango '23' en 'orden' (1 a 22)\r\n"},
        {Filtro("orden='2' nombre='TRIOS' activado='2'", ""),
         "TRIOS : Valor incorrecto '2' en 'activado' (0 o 1)\r\n"},
        {Filtro(ns, "<doses valores='2,x,4'/>"),
         "NUMERO SIGNOS : Valor no numérico 'x' en 'valores'\r\n"},
        {Filtro(ns, "<unos valores='3,,5'/>"),
         "NUMERO SIGNOS : Valor no numérico '' en 'valores'\r\n"},
        {Filtro(ns, "<unos valores='16'/>"),
         "NUMERO SIGNOS : Valor fuera de rango '16' en 'valores' (0 a 15)\r\n"},
        {Filtro(ns, "<unos Valores='1'/>"),
         "NUMERO SIGNOS : Falta el atributo 'valores' en <unos>\r\n"},
        // The last failure of an element is its line.
        {Filtro(ns, "<unos valores='x'/><Plenoal15activado valor='300'/>"),
         "NUMERO SIGNOS : Valor fuera de rango '300' en 'valor' (0 a 1)\r\n"},
        {Filtro(ns, "<equis valores=' '/>"), ""},
        {Filtro(rangos, "<Porcentajes><valor numero='3' porcentajes='a,30,20'/></Porcentajes>"),
         "RANGOS : Valor no numérico 'a' en 'porcentajes'\r\n"},
        {Filtro(rangos,
                "<Porcentajes><valor numero='3' porcentajes='50,30'/>"
                "<valor numero='4' porcentajes='50,30,20,0'/></Porcentajes>"),
         ""},
        {Filtro(rangos, "<Porcentajes><valor numero='16' porcentajes='1,2,3'/></Porcentajes>"),
         "RANGOS : Valor fuera de rango '16' en 'numero' (1 a 15)\r\n"},
        {Filtro(rangos, "<Recaudacion valor='abc'/>"),
         "RANGOS : Valor no numérico 'abc' en 'valor'\r\n"},
        {Filtro(rangos, "<Rangos valores='0,101'/>"),
         "RANGOS : Valor fuera de rango '101' en 'valores' (0 a 100)\r\n"},
        {Filtro("orden='20' nombre='CUARTETOS' activado='0'",
                "<cuartetos><cuarteto numero='82' aciertos='1'/></cuartetos>"),
         "CUARTETOS : Valor fuera de rango '82' en 'numero' (1 a 81)\r\n"},
        {Filtro("orden='7' nombre='PAREJAS' activado='0'",
                "<parejasPORPARTIDO><grupo><partidos orden='2,1'/></grupo></parejasPORPARTIDO>"),
         "PAREJAS : Falta el atributo 'numero' en <grupo>\r\n"},
        {Filtro("orden='7' nombre='PAREJAS' activado='0'",
                "<parejasPORPARTIDO><grupo numero='21'/></parejasPORPARTIDO>"),
         "PAREJAS : Valor fuera de rango '21' en 'numero' (1 a 20)\r\n"},
        {Filtro("orden='7' nombre='PAREJAS' activado='0'",
                "<parejasPORPARTIDO><grupo numero='2'><partidos "
                "orden='1,2,3,4,5,6,7,8,9,10,11,12,13,14,15'/></grupo></parejasPORPARTIDO>"),
         "PAREJAS : Demasiados elementos en 'orden'\r\n"},
        {Filtro("orden='7' nombre='PAREJAS' activado='0'",
                "<parejasPORPARTIDO><grupo numero='2'><parejas><pareja numero='1' "
                "valores='7'/></parejas></grupo></parejasPORPARTIDO>"),
         "PAREJAS : Valor fuera de rango '7' en 'valores' (0 a 6)\r\n"},
        {Filtro("orden='3' nombre='INTERRUPCIONES' activado='0'", "<seguidas valores='-1'/>"),
         "INTERRUPCIONES : Valor fuera de rango '-1' en 'valores' (0 a 15)\r\n"},
        {Filtro("orden='17' nombre='DISTANCIAS' activado='0'",
                "<DistanciaUnos valores='1'/><Plenoal15activado/>"),
         "DISTANCIAS : Falta el atributo 'valor' en <Plenoal15activado>\r\n"},
        // A name that is no filter's key is passed over without a line.
        {Filtro("orden='3' nombre='OTRO' activado='9'", ""), ""},
        // Section labels follow the reader's table, not the keys.
        {Filtro("orden='q' nombre='CBRELACIONADAS' activado='0'", ""),
         "CB RELACIONADAS : Valor no numérico 'q' en 'orden'\r\n"},
    };
    // Each case gets a fresh Combinacion and default options, so every case is a whole load on a
    // reset set-up and no case affects the next.
    for (const Caso& c : casos) {
        Combinacion comb;
        const ResultadoCarga r = CargarQuinielaBase(Documento(c.fragmento), comb, {});
        // A bad value only adds a report line; the load as a whole must still be applied.
        EXPECT_TRUE(r.aplicado) << c.fragmento;
        EXPECT_EQ(r.informe, c.informe) << c.fragmento;
    }
}

// After the reset, values that fail keep the reset's value, while their neighbours in the same
// list or element are still read.
TEST_P(CargaBase, WhatFailsKeepsItsValueAndTheRestIsRead) {
    // The orden 'x7' and the 'x' in the doses list raise no line of their own: within each filter
    // element only the last failure is reported, here the '300'.
    const auto r = Cargar(
        Documento(Filtro("orden='x7' nombre='NUMERO SIGNOS' activado='1'",
                         "<DOSES valores='2,x,4'/><Plenoal15activado valor='300'/>") +
                  Filtro("orden='22' nombre='RANGOS' activado='0'",
                         "<Porcentajes><valor numero='3' porcentajes='a,30.5,20'/></Porcentajes>"
                         "<Recaudacion valor='abc'/><Destinado14 valor='15.5'/>")));
    const auto& ns = comb_.filtros.numeroSignos;
    // The upper-case DOSES child is still read; 2 and 4 are set while the non-numeric middle entry
    // is skipped.
    EXPECT_EQ(ns.NumeroSignosDoses[2], 1);
    EXPECT_EQ(ns.NumeroSignosDoses[4], 1);
    // The out-of-range 300 is rejected, so the reset's 0 stays.
    EXPECT_EQ(ns.NumeroSignosPleno, 0);
    // OrdenFiltros is indexed by the filter's index plus one, and a reset sets each entry to its
    // own index plus one, so NUMERO SIGNOS keeps 1.
    EXPECT_EQ(comb_.OrdenFiltros[1], 1);  // x7: the position stays
    // activado='1' is applied even though the orden in the same element failed.
    EXPECT_TRUE(comb_.chkCondicionar[0]);
    const auto& rg = comb_.filtros.rangos;
    // The 'a' fails, so only the first of the three percentages stays 0; 30.5 and 20 are read.
    EXPECT_EQ(rg.RangosPorcentaje1[3], 0);
    EXPECT_DOUBLE_EQ(rg.RangosPorcentajeX[3], 30.5);
    EXPECT_DOUBLE_EQ(rg.RangosPorcentaje2[3], 20);
    // 'abc' is rejected, leaving the reset's 12500000, the same value the writer puts out for a
    // reset set-up.
    EXPECT_EQ(rg.RangosRecaudacion, 12500000);
    EXPECT_DOUBLE_EQ(rg.RangosDestinado14, 15.5);  // either decimal mark
    EXPECT_EQ(r.informe,
              "NUMERO SIGNOS : Valor fuera de rango '300' en 'valor' (0 a 1)\r\n"
              "RANGOS : Valor no numérico 'abc' en 'valor'\r\n");
}

// A snapshot of the golden set-up written out lets each refused load prove it changed nothing at
// all.
TEST_P(CargaBase, AFileThatIsNotABaseFileChangesNothing) {
    comb_ = prueba::MontajeDorado();
    const std::string antes = GenerarXMLQuinielaBase(comb_, "f", "h");
    for (const std::string& t :
         {std::string("<XML><QuinielaBASE><Nota texto='a'></QuinielaBASE></XML>"),
          std::string("<html><body><p>hola</p></body></html>"), std::string(""),
          std::string("\xFF\xFE<\0X\0", 6)}) {
        // The four inputs are an unclosed Nota, a non-base root, empty text and a short run of raw
        // bytes; each is refused with the two-line FICHERO report.
        const auto r = Cargar(t);
        EXPECT_FALSE(r.aplicado);
        EXPECT_EQ(r.informe,
                  "FICHERO : Error al abrir el fichero con las condiciones de la quiniela.\r\n"
                  "Puede que el fichero no este en formato Marvento.\r\n");
        EXPECT_EQ(GenerarXMLQuinielaBase(comb_, "f", "h"), antes);
    }
    // One filter from a broken file: the same line, nothing changed.
    const auto r = Cargar("<XML><Filtros>", "PAREJAS", true);
    EXPECT_FALSE(r.aplicado);
    EXPECT_EQ(GenerarXMLQuinielaBase(comb_, "f", "h"), antes);
}

// A base file followed by anything but blanks, comments or processing instructions is not
// well-formed: every kind of load refuses it whole, with the FICHERO line.
TEST_P(CargaBase, AnythingAfterTheDocumentMakesItNoBaseFile) {
    // A full, valid file from the golden set-up, so any refusal comes only from the tail appended
    // to it.
    const std::string valido = GenerarXMLQuinielaBase(prueba::MontajeDorado(), "f", "h");
    const std::string kFichero =
        "FICHERO : Error al abrir el fichero con las condiciones de la quiniela.\r\n"
        "Puede que el fichero no este en formato Marvento.\r\n";
    // Each tail is a second element, text, a second document, an entity, a CDATA section, a late
    // DOCTYPE or an extra end tag.
    for (const char* cola : {"<extra/>", "texto", "\r\n<XML></XML>\r\n", "&amp;", "<![CDATA[x]]>",
                             "<!DOCTYPE XML>", "</XML>"}) {
        // Covers the whole load, a one-filter replace and a one-filter add, so no mode accepts a
        // file that another mode refuses.
        for (const auto& [clave, reemplazar] :
             {std::pair{"", true}, std::pair{"PAREJAS", true}, std::pair{"IFTHEN", false}}) {
            // Resets comb_ on each pass so the snapshot is always the reset set-up, whatever an
            // earlier pass did.
            comb_ = Combinacion{};
            const std::string antes = GenerarXMLQuinielaBase(comb_, "f", "h");
            const auto r = Cargar(valido + cola, clave, reemplazar);
            EXPECT_FALSE(r.aplicado) << cola << clave;
            EXPECT_EQ(r.informe, kFichero) << cola << clave;
            EXPECT_EQ(GenerarXMLQuinielaBase(comb_, "f", "h"), antes) << cola << clave;
        }
    }
    // What may follow a document, and what may come before it.
    for (const std::string& t : std::vector<std::string>{
             valido + "\r\n \t\r\n", valido + "<!-- fin -->", valido + "<?fin x?>",
             "<?xml version='1.0' encoding='UTF-8'?>\r\n<!DOCTYPE XML>" + valido}) {
        comb_ = Combinacion{};
        const auto r = Cargar(t);
        EXPECT_TRUE(r.aplicado);
        EXPECT_EQ(r.informe, "");
        // A value that only the golden set-up's IFTHEN filter holds shows the file's contents
        // really were applied.
        EXPECT_EQ(comb_.filtros.ifThen.IfThenAciertosIF[20][1], 1);
    }
}

// The golden set-up and the imported file name must both vanish: the result equals a default
// Combinacion given only the option's season and the file's note.
TEST_P(CargaBase, AWholeLoadResetsFirstThenAppliesWhatTheFileHolds) {
    comb_ = prueba::MontajeDorado();
    comb_.ficheroImportado = "viejo.txt";
    const auto r = Cargar(Documento("<Nota texto='solo nota'/>"));
    EXPECT_TRUE(r.aplicado);
    EXPECT_EQ(r.informe, "");
    Combinacion limpia;
    limpia.temporada = "2024/2025";
    limpia.nota = "solo nota";
    EXPECT_EQ(GenerarXMLQuinielaBase(comb_, "f", "h"), GenerarXMLQuinielaBase(limpia, "f", "h"));
}

// With desdeFichero set, the signs, the pleno goals and the imported file name from the bets
// survive the load, while teams, result and round are taken from the file.
TEST_P(CargaBase, ABaseImportedFromBetsKeepsItsSignsButTakesTheRest) {
    comb_.desdeFichero = true;
    comb_.base.signos[0] = {false, false, true};
    comb_.base.plenoGoles = "M-M";
    comb_.ficheroImportado = "importadas.txt";
    const auto r = Cargar(
        Documento("<Partidos><partido numero='1' pronostico='X' equipos='Celta'/>"
                  "<partido numero='15' pronostico='1' equipos='Eibar' pronosticoPLENOGOLES='1-1'/>"
                  "</Partidos><ColumnaGanadora valor='2x' valorPLENOGOLES='2-2'/>"
                  "<BaseASCII valor='otro.txt'/><NumeroJornada valor='7'/>"));
    // BaseASCII names a file, yet no warning is raised, because the imported name is kept rather
    // than replaced.
    EXPECT_FALSE(r.avisoAscii);
    EXPECT_EQ(comb_.base.signos[0], (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(comb_.base.plenoGoles, "M-M");
    EXPECT_EQ(comb_.ficheroImportado, "importadas.txt");
    EXPECT_EQ(comb_.base.equipos[0], "Celta");
    EXPECT_EQ(comb_.base.equipos[14], "Eibar");
    // Result letters are coded '1' to 0, 'X' to 1 and '2' to 2, so '2x' gives 2 for match 1 and 1
    // for match 2.
    EXPECT_EQ(comb_.ColumnaGanadora[0], 2);
    EXPECT_EQ(comb_.ColumnaGanadora[1], 1);
    // The pleno result '2-2' is stored as the code for its digits without the dash.
    EXPECT_EQ(comb_.ColumnaGanadora[14], CodificarPlenoGoles("22"));
    EXPECT_EQ(comb_.jornada, 7);
}

// The warning is raised only for a real file name; "sin cargar", blanks and empty text are stored
// as given but raise none.
TEST_P(CargaBase, TheAsciiWarningNamesAnImportedFile) {
    struct Caso {
        const char* valor;
        bool aviso;
    };
    for (const Caso& c : {Caso{"apuestas.txt", true}, Caso{"sin cargar", false}, Caso{"  ", false},
                          Caso{"", false}}) {
        Combinacion comb;
        const auto r = CargarQuinielaBase(
            Documento(std::string("<BaseASCII valor='") + c.valor + "'/>"), comb, {});
        EXPECT_EQ(r.avisoAscii, c.aviso) << c.valor;
        EXPECT_EQ(comb.ficheroImportado, c.valor);
    }
}

// A prognosis of '1x' sets two signs, and an empty one falls back to sign 1 alone.
TEST_P(CargaBase, TheBaseAndResultFromTheFile) {
    Cargar(
        Documento("<Partidos><partido numero='2' pronostico='1x' equipos='a'/>"
                  "<partido numero='3' pronostico='' equipos='b'/>"
                  "<partido numero='15' pronostico='1' equipos='c'/></Partidos>"
                  "<ColumnaGanadora valor='1X2?'/>"));
    EXPECT_EQ(comb_.base.signos[1], (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(comb_.base.signos[2], (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(comb_.base.plenoGoles, "0-0");  // no pronosticoPLENOGOLES
    EXPECT_EQ(comb_.ColumnaGanadora[1], 1);
    EXPECT_EQ(comb_.ColumnaGanadora[2], 2);
    EXPECT_EQ(comb_.ColumnaGanadora[3], 0);   // "?" leaves the reset's "1"
    EXPECT_EQ(comb_.ColumnaGanadora[14], 1);  // no valorPLENOGOLES: 0-0
    // The second whole load resets again, and the out-of-domain '9-9' leaves the same code as a
    // missing valorPLENOGOLES.
    Cargar(Documento("<ColumnaGanadora valor='1' valorPLENOGOLES='9-9'/>"));
    EXPECT_EQ(comb_.ColumnaGanadora[14], 1);
}

// NumeroCiclo is kept only when an Algoritmo of 0 has already been read; in the other order the
// later Algoritmo element resets it to 0.
TEST_P(CargaBase, ReductionOptionsInDocumentOrderAndWithinTheirDomains) {
    struct Caso {
        std::string hijos;
        long ciclo;
    };
    // Worked: algorithm 1 then cycle 25 gives 0, algorithm 0 then 25 gives 25, and 25 then
    // algorithm 0 gives 0.
    for (const Caso& c : {Caso{"<Algoritmo valor='1'/><NumeroCiclo valor='25'/>", 0},
                          Caso{"<Algoritmo valor='0'/><NumeroCiclo valor='25'/>", 25},
                          Caso{"<NumeroCiclo valor='25'/><Algoritmo valor='0'/>", 0}}) {
        Combinacion comb;
        CargarQuinielaBase(Documento("<Reduccion>" + c.hijos + "</Reduccion>"), comb, {});
        EXPECT_EQ(comb.opciones.CicloInicialReduccion, c.ciclo) << c.hijos;
    }
    // Out-of-domain values are replaced rather than reported: ActivarPorcentaje 0 gives
    // ReduccionPorNumero 1, percentage 0 gives 100, 0 columns give 1, sector 0 gives 60 and 5
    // prizes give 1, while Tipo 3 is kept.
    Cargar(
        Documento("<Reduccion><ActivarPorcentaje valor='0'/><Tipo valor='3'/>"
                  "<Porcentaje valor='0'/><NColumnas valor='0'/><Sector valor='0'/>"
                  "<Premios valor='5'/></Reduccion>"));
    EXPECT_EQ(comb_.opciones.ReduccionPorNumero, 1);
    EXPECT_EQ(comb_.opciones.TipoReduccion, 3);
    EXPECT_EQ(comb_.opciones.PorcentajeReduccion, 100);
    EXPECT_EQ(comb_.opciones.NumeroColumnasReduccion, 1);
    EXPECT_EQ(comb_.opciones.SectorReduccion, 60);
    EXPECT_EQ(comb_.opciones.NumeroPremiosReduccion, 1);
}

// The note and the TRIOS section in the same file must be ignored when only NUMERO SIGNOS is
// requested.
TEST_P(CargaBase, OneFilterReplacedTouchesNothingElse) {
    comb_ = prueba::MontajeDorado();
    Combinacion antes = comb_;
    const std::string fichero = Documento(
        "<Nota texto='otra'/>" +
        Filtro("orden='9' nombre=' numero signos ' activado='0'", "<equis valores='1'/>") +
        Filtro("orden='3' nombre='TRIOS' activado='1'", ""));
    const auto r = Cargar(fichero, "NUMERO SIGNOS", true);
    EXPECT_TRUE(r.aplicado);
    EXPECT_EQ(r.informe, "");
    // The filter was reset, then read: its name matched trimmed and upper-cased.
    EXPECT_EQ(comb_.filtros.numeroSignos.NumeroSignosUnos, Aciertos16{});
    EXPECT_EQ(comb_.filtros.numeroSignos.NumeroSignosEquis[1], 1);
    // The position 9 is taken even though another filter already holds it; that other filter keeps
    // its 9.
    EXPECT_EQ(comb_.OrdenFiltros[1], 9);
    EXPECT_FALSE(comb_.chkCondicionar[0]);
    // The rest stays, the filter that held position 9 included.
    antes.filtros.numeroSignos = comb_.filtros.numeroSignos;
    antes.OrdenFiltros[1] = 9;
    antes.chkCondicionar[0] = false;
    EXPECT_EQ(GenerarXMLQuinielaBase(comb_, "f", "h"), GenerarXMLQuinielaBase(antes, "f", "h"));
}

// Two sections of the same filter: a one-filter replace keeps only the later one, while a whole
// load reads both.
TEST_P(CargaBase, OneFilterReadTwiceKeepsOnlyTheLastAndAMissingOneChangesNothing) {
    comb_.filtros.cuartetos.CuartetosApariciones[5][5] = 1;
    const std::string dos =
        Documento(Filtro("orden='2' nombre='CUARTETOS' activado='1'",
                         "<cuartetos><c numero='1' aciertos='1'/></cuartetos>") +
                  Filtro("orden='4' nombre='CUARTETOS' activado='0'",
                         "<cuartetos><c numero='2' aciertos='2'/></cuartetos>"));
    // The value set beforehand at [5][5] is cleared by the reset, and the first section's [1][1]
    // does not survive the second section.
    Cargar(dos, "CUARTETOS", true);
    const auto& q = comb_.filtros.cuartetos.CuartetosApariciones;
    EXPECT_EQ(q[5][5], 0);
    EXPECT_EQ(q[1][1], 0);
    EXPECT_EQ(q[2][2], 1);
    // The later section's orden '4' is the one kept, at index 20.
    EXPECT_EQ(comb_.OrdenFiltros[20], 4);
    // The whole load reads both: flags add up, the later position wins.
    Combinacion todo;
    CargarQuinielaBase(dos, todo, {});
    EXPECT_EQ(todo.filtros.cuartetos.CuartetosApariciones[1][1], 1);
    EXPECT_EQ(todo.filtros.cuartetos.CuartetosApariciones[2][2], 1);
    // A file without the filter leaves it as it was.
    comb_.filtros.rangos.RangosAceptados[7] = 1;
    // A file without RANGOS is still applied, and the filter keeps what it held.
    const auto r = Cargar(dos, "RANGOS", true);
    EXPECT_TRUE(r.aplicado);
    EXPECT_EQ(comb_.filtros.rangos.RangosAceptados[7], 1);
}

// Add mode neither resets nor clears: the existing unos count 1 stays and the file's count 2 is
// set beside it.
TEST_P(CargaBase, AddModeDoesNotResetAndAddsFlags) {
    comb_.filtros.numeroSignos.NumeroSignosUnos[1] = 1;
    Cargar(
        Documento(Filtro("orden='1' nombre='NUMERO SIGNOS' activado='1'", "<unos valores='2'/>")),
        "NUMERO SIGNOS", false);
    EXPECT_EQ(comb_.filtros.numeroSignos.NumeroSignosUnos[1], 1);
    EXPECT_EQ(comb_.filtros.numeroSignos.NumeroSignosUnos[2], 1);
}

// Drives LecturaFiltro directly on one Filtro element so that Bloque's numbering can be checked
// without a full load.
TEST_P(CargaBase, BlockNumbersInReplaceAndAddModes) {
    pugi::xml_document doc;
    ASSERT_TRUE(
        doc.load_string("<Filtro><grupo numero='3'/><grupo numero='0'/><grupo/>"
                        "<grupo numero='x'/><grupo numero='21'/></Filtro>"));
    const pugi::xml_node f = doc.first_child();
    DefinicionesFiltros defs;
    LecturaFiltro reemplazo(f, kFiltroIfThen, defs, true);
    std::vector<int> bloques;
    // In replace mode Bloque returns the element's numero when it lies in 1 to the limit, and 0
    // when it is 0, missing, non-numeric or above the limit.
    for (pugi::xml_node g : f.children()) bloques.push_back(reemplazo.Bloque(g, 20));
    EXPECT_EQ(bloques, (std::vector<int>{3, 0, 0, 0, 0}));
    // UltimoFallo holds the text of the most recent failure, here the '21' that came last.
    EXPECT_EQ(reemplazo.UltimoFallo(), "Valor fuera de rango '21' en 'numero' (1 a 20)");

    // Add mode: after the last block in use (none here), until the filter is full.
    LecturaFiltro suma(f, kFiltroIfThen, defs, false);
    bloques.clear();
    for (int i = 0; i < 3; ++i) bloques.push_back(suma.Bloque(f.first_child(), 2));
    // Worked with a limit of 2: blocks 1 and 2 are handed out, and the third call gets -1 with a
    // "No caben más grupos" failure.
    EXPECT_EQ(bloques, (std::vector<int>{1, 2, -1}));
    EXPECT_NE(suma.UltimoFallo().find("No caben más grupos"), std::string::npos);
}

TEST_P(CargaBase, WindowsFilesAreReadInTheirCodePage) {
    // The single byte in this note is not valid UTF-8, so the loader must read it in the Windows
    // code page to get the same text as the UTF-8 version below.
    const std::string cp1252 = Documento("<Nota texto='Peque\xF1o'/>");
    Cargar(cp1252);
    EXPECT_EQ(comb_.nota, "Pequeño");
    // The same note in UTF-8 behind a three-byte prefix loads to identical text.
    Cargar("\xEF\xBB\xBF" + Documento("<Nota texto='Pequeño'/>"));
    EXPECT_EQ(comb_.nota, "Pequeño");
}

TEST_P(CargaBase, TheNoteKeepsItsFirstHundredCharacters) {
    std::string larga;
    for (int i = 0; i < 120; ++i) larga += "ñ";
    Cargar(Documento("<Nota texto='" + larga + "'/>"));
    // 120 two-byte characters make 240 bytes; the first 100 characters are the first 200 bytes.
    EXPECT_EQ(comb_.nota, larga.substr(0, 200));
}

}  // namespace
}  // namespace mv
