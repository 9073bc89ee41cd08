/*
 * Tests GenerarXMLQuinielaBase, which turns a Combinacion into base-file text, and
 * GuardarTextoBase, which writes such text to disk. The writer's output is checked byte for byte
 * against a golden file and the help's example, and it is fed back through CargarQuinielaBase so
 * that save, load and save give the same text. Free texts and quoted list cells are checked to be
 * escaped so that the loader accepts them. The fixture adds a temporary folder, dir_, for the
 * tests that write files.
 */
#include "basefile/escritura.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basefile/carga.h"
#include "common/formato.h"
#include "model/registro.h"
#include "montaje.h"
#include "support/carpeta_temporal.h"
#include "support/locales.h"

namespace mv {
namespace {

using prueba::DatosBase;
using prueba::MontajeDorado;

// Every test runs under the C locale and under the player's (es_ES), with a folder of its own.
class EscrituraBase : public prueba::EnLocale<prueba::CarpetaTemporal> {
  protected:
    // The locale must be switched by the base SetUp before the separators are fixed.
    void SetUp() override {
        EnLocale::SetUp();
        Separadores() = {',', '.'};
    }
};
MV_EN_CADA_LOCALE(EscrituraBase);

// The date and time passed in are fixed, so the output can equal the stored file byte for byte.
TEST_P(EscrituraBase, WritesTheGoldenFileByteForByte) {
    const std::string esperado = DatosBase("golden.xml");
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(GenerarXMLQuinielaBase(MontajeDorado(), "01/02/2025", "10:20:30"), esperado);
}

// The example of the help is what the writer makes of a player's set-up, and it loads
// back cleanly into that set-up.
TEST_P(EscrituraBase, TheExampleFileIsTheWritersOwn) {
    const std::string texto =
        GenerarXMLQuinielaBase(prueba::MontajeEjemplo(), "01/03/2025", "18:30:00");
    const char* d = std::getenv("MARVENTO_TESTDATA");
    const std::string ruta = std::string(d ? d : "tests/data") + "/../../docs/ejemplo_base.xml";
    // When MARVENTO_REGENERAR_EJEMPLO is set, the example on disk is rewritten from the writer
    // before the comparison, so the check then passes by construction.
    if (std::getenv("MARVENTO_REGENERAR_EJEMPLO")) std::ofstream(ruta, std::ios::binary) << texto;
    std::ifstream f(ruta, std::ios::binary);
    const std::string enDisco((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(enDisco, texto);
    Combinacion leida;
    // The example must load without report lines and be written back to the same text.
    const ResultadoCarga r = CargarQuinielaBase(enDisco, leida, {});
    EXPECT_EQ(r.informe, "");
    EXPECT_EQ(GenerarXMLQuinielaBase(leida, "01/03/2025", "18:30:00"), texto);
}

// Loading the golden set-up's own output and writing it again must give the same text, with no
// report and no ASCII warning.
TEST_P(EscrituraBase, SaveLoadSaveGivesTheSameText) {
    const std::string primero = GenerarXMLQuinielaBase(MontajeDorado(), "01/02/2025", "10:20:30");
    Combinacion leida;
    leida.temporada = "2020/2021";
    const ResultadoCarga r = CargarQuinielaBase(primero, leida, {});
    EXPECT_TRUE(r.aplicado);
    EXPECT_EQ(r.informe, "");
    EXPECT_FALSE(r.avisoAscii);
    EXPECT_EQ(GenerarXMLQuinielaBase(leida, "01/02/2025", "10:20:30"), primero);
    // The definitions themselves come back, not only their text.
    Combinacion esperada = MontajeDorado();
    // Group 5 of the pairs had no allowed count, so it was not written; rango 50 held 2.
    esperada.filtros.parejas.ParejasPorPartidoOrden[5][1] = 1;
    esperada.filtros.parejas.ParejasPorPartidoSubgrupo[5][1][1] = 0;
    esperada.filtros.rangos.RangosAceptados[50] = 0;
    // Only the CBs with a condition and the groups in use or linked are written; GRUPOS DE CBS
    // never carries its loaded columns.
    esperada.filtros.columnasBase.CBSignos[7][1] = "---";
    esperada.filtros.columnasBase.CBNombre[7] = "";
    esperada.filtros.gruposCB.GruposCBNumColumnas[3] = 0;
    esperada.filtros.gruposCB.GruposCBMinColumnas[4] = 0;
    // The pattern filters: groups the run does not read are dropped.
    esperada.filtros.coincidencias.CoincidenciasAciertos[5][1] = 0;
    esperada.filtros.dibujos.DibujosAceptados[7][2].clear();
    esperada.filtros.ifThen.IfThenColumnaIF[8][1] = "---";
    // Filters are compared one by one, so a failing expectation names the filter whose definitions
    // did not come back.
    EXPECT_TRUE(leida.filtros.coincidencias == esperada.filtros.coincidencias);
    EXPECT_TRUE(leida.filtros.diferencias == esperada.filtros.diferencias);
    EXPECT_TRUE(leida.filtros.secuencias == esperada.filtros.secuencias);
    EXPECT_TRUE(leida.filtros.figuras == esperada.filtros.figuras);
    EXPECT_TRUE(leida.filtros.reservas == esperada.filtros.reservas);
    EXPECT_TRUE(leida.filtros.dibujos == esperada.filtros.dibujos);
    EXPECT_TRUE(leida.filtros.ifThen == esperada.filtros.ifThen);
    EXPECT_TRUE(leida.filtros.parejas == esperada.filtros.parejas);
    EXPECT_TRUE(leida.filtros.trios == esperada.filtros.trios);
    EXPECT_TRUE(leida.filtros.cuartetos == esperada.filtros.cuartetos);
    EXPECT_TRUE(leida.filtros.rangos == esperada.filtros.rangos);
    EXPECT_TRUE(leida.filtros.distancias == esperada.filtros.distancias);
    EXPECT_TRUE(leida.filtros.numeroSignos == esperada.filtros.numeroSignos);
    EXPECT_TRUE(leida.filtros.columnasBase == esperada.filtros.columnasBase);
    EXPECT_TRUE(leida.filtros.cbRelacionadas == esperada.filtros.cbRelacionadas);
    EXPECT_TRUE(leida.filtros.gruposCB == esperada.filtros.gruposCB);
    EXPECT_TRUE(leida.filtros.sumasCB == esperada.filtros.sumasCB);
    EXPECT_EQ(leida.OrdenFiltros, esperada.OrdenFiltros);
    EXPECT_EQ(leida.chkCondicionar, esperada.chkCondicionar);
    // The note and a team name hold a non-ASCII character and an ampersand, which must survive the
    // trip.
    EXPECT_EQ(leida.nota, "Jornada de prueba: ñandú");
    EXPECT_EQ(leida.base.equipos[0], "Betis & Sevilla");
}

// A reset set-up still writes every filter in the registry, with orden as its index plus one,
// activado 0, and its fixed children even when they are empty.
TEST_P(EscrituraBase, AResetSetUpWritesEveryFilterWithItsFixedChildren) {
    Combinacion c;
    c.temporada = "2024/2025";
    const std::string t = GenerarXMLQuinielaBase(c, "f", "h");
    for (const InfoFiltro& f : kRegistroFiltros)
        EXPECT_NE(t.find("<Filtro orden='" + std::to_string(f.indice + 1) + "' nombre='" +
                         std::string(f.clave) + "' activado='0'>\r\n"),
                  std::string::npos)
            << f.clave;
    EXPECT_NE(t.find("<Filtro orden='20' nombre='CUARTETOS' activado='0'>\r\n<cuartetos>\r\n"
                     "</cuartetos>\r\n</Filtro>\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("<parejasPORPARTIDO>\r\n</parejasPORPARTIDO>\r\n"), std::string::npos);
    EXPECT_NE(t.find("<Recaudacion valor='12500000' />\r\n<Destinado14 valor='16' />\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("<Tipo descripcion='Al 13' valor='1' />"), std::string::npos);
    EXPECT_NE(t.find("<ActivarPorcentaje valor='1' />"), std::string::npos);
    EXPECT_NE(t.find("<Columnas descripcion='Externas' valor='1' />"), std::string::npos);
    // The document must end with the last Filtro and the closing tags, each followed by CRLF.
    EXPECT_TRUE(t.ends_with("</Filtro>\r\n</Filtros>\r\n</QuinielaBASE>\r\n</XML>\r\n"));
}

TEST_P(EscrituraBase, EveryFreeTextIsEscapedSoTheSaveNeverFailsOnIt) {
    Combinacion c;
    c.ficheroImportado = "apuestas de O'Neil & <cía>.txt";
    c.temporada = "2024/2025";
    c.nota = "línea 1\nlínea 2";
    const std::string t = GenerarXMLQuinielaBase(c, "f", "h");
    // Quote, ampersand and angle brackets become decimal character references, so the attribute
    // stays well formed.
    EXPECT_NE(t.find("<BaseASCII valor='apuestas de O&#39;Neil &#38; &#60;cía&#62;.txt' />"),
              std::string::npos);
    // The newline inside the note is written as a character reference, keeping the attribute on
    // one line.
    EXPECT_NE(t.find("<Nota texto='línea 1&#10;línea 2' />"), std::string::npos);
    // Round trip: the texts come back as they were.
    Combinacion leida;
    ASSERT_TRUE(CargarQuinielaBase(t, leida, {}).aplicado);
    EXPECT_EQ(leida.ficheroImportado, c.ficheroImportado);
    EXPECT_EQ(leida.nota, c.nota);
}

// What XML cannot hold is dropped before a text is trimmed or found empty: a second save
// writes the first one's text.
TEST_P(EscrituraBase, TextsWithCharactersXmlCannotHoldSaveTheSameTwice) {
    struct Caso {
        std::string nota, grupoCB;
    };
    // Each case pairs a note with a group file name built around control bytes; trimming or an
    // emptiness check made before dropping them would give a second save that differs from the
    // first.
    for (const Caso& c : {
             Caso{"nota \x01\x02", "po1.xm \x01"},
             Caso{"\x01 nota \x1F ", "\x01"},
             Caso{" \xFF", " \x02\xEF\xBF\xBF"},
         }) {
        Combinacion a;
        a.temporada = "2024/2025";
        a.nota = c.nota;
        a.filtros.gruposCB.GruposCBFichero[2] = c.grupoCB;
        // A minimum of columns puts group 2 in use, so its file name is written at all.
        a.filtros.gruposCB.GruposCBMinColumnas[2] = 1;
        const std::string primero = GenerarXMLQuinielaBase(a, "f", "h");
        Combinacion leida;
        ASSERT_TRUE(CargarQuinielaBase(primero, leida, {}).aplicado) << c.nota;
        EXPECT_EQ(GenerarXMLQuinielaBase(leida, "f", "h"), primero) << c.nota;
    }
}

// A prognosis cell or a pattern is kept as the file wrote it; one holding a quote once
// made the saved file unreadable (found by the base-file fuzz target).
TEST_P(EscrituraBase, TextsWithQuotesInEveryListSaveAFileThatLoadsBack) {
    // The cells are already escaped as they stand in an attribute, so the loaded values hold a
    // real quote, ampersand and brackets.
    const std::string celdas = "---&#39;---,1&#38;X,&#60;2&#62;,1X";
    // Each of the five filters carries the cells in a different kind of list, so every list's
    // writer is checked.
    const std::string filtros[] = {
        "<Filtro orden='4' nombre='COLUMNAS BASE' activado='1'><cb numero='1' descripcion=''>"
        "<pronostico valores='" +
            celdas + "' /><aciertosNormales valores='3' /></cb></Filtro>",
        "<Filtro orden='10' nombre='CBRELACIONADAS' activado='1'><grupo numero='4'><columnas>"
        "<cb pronosticos='" +
            celdas + "' /></columnas></grupo></Filtro>",
        "<Filtro orden='11' nombre='DIFERENCIAS' activado='1'><grupo numero='1'>"
        "<columna1 valores='" +
            celdas + "' /><columna2 valores='1,&#39;' /></grupo></Filtro>",
        "<Filtro orden='21' nombre='IFTHEN' activado='1'><grupo numero='2'>"
        "<pronosticoIF valores='" +
            celdas +
            "' /><aciertosIF valores='3' />"
            "<pronosticoTHEN valores='&#39;' /></grupo></Filtro>",
        "<Filtro orden='19' nombre='DIBUJOSVARIANTES' activado='1'><grupo numero='3'>"
        "<partidosActivos valores='1,2' /><Dibujos><variante numero='2' valores='" +
            celdas + "' /></Dibujos></grupo></Filtro>",
    };
    for (const std::string& filtro : filtros) {
        SCOPED_TRACE(filtro);
        Combinacion c;
        const ResultadoCarga r = CargarQuinielaBase(
            "<XML><QuinielaBASE><Filtros>" + filtro + "</Filtros></QuinielaBASE></XML>", c, {});
        ASSERT_TRUE(r.aplicado);
        ASSERT_EQ(r.informe, "");
        const std::string t = GenerarXMLQuinielaBase(c, "f", "h");
        // The quote must come out as its character reference; otherwise the save broke the
        // attribute.
        ASSERT_NE(t.find("&#39;"), std::string::npos) << "the quoted text was not saved";
        Combinacion leida;
        const ResultadoCarga r2 = CargarQuinielaBase(t, leida, {});
        ASSERT_TRUE(r2.aplicado);
        EXPECT_EQ(r2.informe, "");
        // The reloaded set-up must equal the first one in full, not just load without error.
        EXPECT_TRUE(leida == c);
    }
}

TEST_P(EscrituraBase, SavingReplacesTheFileOnlyWhenComplete) {
    const auto ruta = dir_ / "J12.xml";
    std::string motivo;
    // A well-formed text is saved.
    EXPECT_EQ(GuardarTextoBase(ruta, "<XML>\r\n</XML>\r\n", motivo), ResultadoGuardar::Guardado);
    // Malformed text is refused with a reason and is not written.
    EXPECT_EQ(GuardarTextoBase(ruta, "<XML><a></XML>", motivo), ResultadoGuardar::TextoMalFormado);
    EXPECT_FALSE(motivo.empty());
    // What the loader refuses is never written either.
    EXPECT_EQ(GuardarTextoBase(ruta, "<XML/><extra/>", motivo), ResultadoGuardar::TextoMalFormado);
    // A folder that does not exist gives a write error.
    EXPECT_EQ(GuardarTextoBase(dir_ / "no" / "existe.xml", "<XML/>", motivo),
              ResultadoGuardar::ErrorEscritura);
    std::ifstream f(ruta, std::ios::binary);
    std::string dentro((std::istreambuf_iterator<char>(f)), {});
    // After the two refusals and the failed write, the file still holds the first save's text.
    EXPECT_EQ(dentro, "<XML>\r\n</XML>\r\n");
}

}  // namespace
}  // namespace mv
