/*
 * Checks the table of percentages, three numbers for each of fourteen matches, under both locales.
 * LeerPorcentajes parses the text, caps each value at 100 and sets values to 0 where the sum
 * passes 100, with a warning naming the matches. A bad line ends the load with an error, keeping
 * the matches read before it. GuardarPorcentajes writes the texts to a .txt path,
 * CargarPorcentajes reads the file back through the same parser, and TextoVistaPorcentajes lays
 * the texts out in columns.
 */
#include "model/porcentajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/formato.h"
#include "platform/lectura_acotada.h"
#include "support/carpeta_temporal.h"
#include "support/locales.h"

namespace mv {
namespace {

// Ends every line with CR LF, as the saved files do.
std::string Lineas(const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
}

// n copies of one line; the default sums to exactly 100, so it loads with no warning.
std::vector<std::string> Relleno(int n, const std::string& l = "50 30 20") {
    return std::vector<std::string>(std::size_t(n), l);
}

// Every test runs under the C locale and under the player's (es_ES).
class Porcentajes : public prueba::EnLocaleConSeparadores<prueba::CarpetaTemporal> {};
MV_EN_CADA_LOCALE(Porcentajes);

TEST_P(Porcentajes, LoadedLinesAreReadClampedAndCorrected) {
    struct Caso {
        std::string linea;
        double a, b, c;
        bool cambiado;
    };
    // Blanks, ';' and '-' all separate numbers, either mark is the decimal one, and text after the
    // third number is skipped. "60 50 10" passes 100 at its second value, so the second and third
    // become 0. A sum of 100,004 is taken as 100, but 100,006 is not. "150 1 0" is capped to 100,
    // and the 1 then pushes the sum past 100, so a warning is raised. The cap alone, as in "150 0
    // 0", raises none.
    const Caso casos[] = {
        {"50 30 20", 50, 30, 20, false},
        {"50;30;20", 50, 30, 20, false},
        {"50-30-20", 50, 30, 20, false},
        {"  33,5   33.5  33  texto de sobra", 33.5, 33.5, 33, false},
        {"-5 30 20", 5, 30, 20, false},           // "-" separates
        {"60 50 10", 60, 0, 0, true},             // the first two already exceed 100
        {"50 30 20,004", 50, 30, 20.004, false},  // rounds to 100
        {"50 30 20,006", 50, 30, 0, true},
        {"150 1 0", 100, 0, 0, true},
        {"150 0 0", 100, 0, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        // Only match 3 varies. The other thirteen lines stay valid, so any error or change comes
        // from the tested line.
        auto ls = Relleno(14);
        ls[2] = c.linea;
        const auto r = LeerPorcentajes(Lineas(ls));
        ASSERT_NE(r.estado, ResultadoCargarPorcentajes::Estado::Error);
        EXPECT_EQ(r.partidosLeidos, 14);
        EXPECT_DOUBLE_EQ(r.valores[2][0], c.a);
        EXPECT_DOUBLE_EQ(r.valores[2][1], c.b);
        EXPECT_DOUBLE_EQ(r.valores[2][2], c.c);
        EXPECT_EQ(r.estado == ResultadoCargarPorcentajes::Estado::Aviso, c.cambiado);
    }
}

TEST_P(Porcentajes, WarningNamesEveryChangedMatch) {
    auto ls = Relleno(14);
    ls[2] = ls[10] = "90 20 0";
    const auto r = LeerPorcentajes(Lineas(ls));
    // Match numbers are 1-based (indices 2 and 10 give 3 and 11), and each is followed by a blank
    // in the message.
    EXPECT_EQ(r.modificados, (std::vector<int>{3, 11}));
    EXPECT_EQ(r.mensaje,
              "AVISO : La suma de los 3 valores de algún partido es mayor de 100 y ha sido "
              "cambiada a 0.\r\nNúmero Partido Modificado: 3 11 ");
    // The texts follow the corrected values, so the 20 that was zeroed comes back as "0".
    EXPECT_EQ(r.textos[2][0], "90");
    EXPECT_EQ(r.textos[2][1], "0");
}

TEST_P(Porcentajes, ValuesComeBackAsTextsInTheUsersNotation) {
    auto ls = Relleno(14);
    ls[0] = "33.5 33,25 0";
    const auto r = LeerPorcentajes(Lineas(ls));
    // Both marks in the file come back with the comma, and a whole number comes back with no
    // decimals.
    EXPECT_EQ(r.textos[0][0], "33,5");
    EXPECT_EQ(r.textos[0][1], "33,25");
    EXPECT_EQ(r.textos[13][0], "50");
}

TEST_P(Porcentajes, BadFilesReportTheLoadErrorAndKeepWhatWasRead) {
    struct Caso {
        std::vector<std::string> lineas;
        int leidos;
    };
    auto corta = Relleno(13);
    auto dosNumeros = Relleno(14);
    dosNumeros[4] = "50 30";
    auto texto = Relleno(14);
    texto[6] = "50 treinta 20";
    auto dosMarcas = Relleno(14);
    dosMarcas[1] = "50 3,0.1 20";
    auto vacia = Relleno(14);
    vacia[0] = "";
    auto exponente = Relleno(14);
    exponente[3] = "1e1 30 20";
    // Leidos is the number of matches read before the bad line: thirteen lines is short by one, a
    // line with two numbers or a word stops at its own index, and so do two decimal marks in one
    // number or an exponent.
    const Caso casos[] = {{corta, 13},    {dosNumeros, 4}, {texto, 6},
                          {dosMarcas, 1}, {vacia, 0},      {exponente, 3}};
    for (const auto& c : casos) {
        auto ls = c.lineas;
        // A distinct first line shows that the matches read before the error are kept in valores.
        ls[0] = ls[0].empty() ? "" : "10 10 10";  // tell the first line apart
        const auto r = LeerPorcentajes(Lineas(ls));
        EXPECT_EQ(r.estado, ResultadoCargarPorcentajes::Estado::Error);
        EXPECT_EQ(r.mensaje, "ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES");
        EXPECT_EQ(r.partidosLeidos, c.leidos);
        EXPECT_TRUE(r.modificados.empty());
        if (c.leidos > 0) {
            EXPECT_EQ(r.valores[0][0], 10);
        }
    }
    EXPECT_EQ(CargarPorcentajes((dir_ / "no_existe.txt").string()).estado,
              ResultadoCargarPorcentajes::Estado::Error);
}

TEST_P(Porcentajes, ExtraLinesAndBareLineFeedsAreAccepted) {
    std::string s;
    // Lines past the fourteenth are ignored, and a bare LF ends a line as well as CR LF does.
    for (int k = 0; k < 16; ++k) s += "40 30 30\n";
    EXPECT_EQ(LeerPorcentajes(s).estado, ResultadoCargarPorcentajes::Estado::Correcto);
}

TEST_P(Porcentajes, SaveWritesTheBoxTextsWithATxtExtensionAndLoadsBack) {
    auto t = Porcentajes503020();
    t[0] = {"33,3", "33,3", "33,4"};
    const auto g = GuardarPorcentajes((dir_ / "tabla.old.dat").string(), t);
    ASSERT_TRUE(g.correcto) << g.mensaje;
    // Only the last extension is replaced, so "tabla.old.dat" keeps its inner dot.
    EXPECT_EQ(g.ruta, (dir_ / "tabla.old.txt").string());
    std::string bytes, error;
    ASSERT_TRUE(LeerFichero(g.ruta, bytes, error));
    EXPECT_EQ(bytes.substr(0, 16), "33,3 33,3 33,4\r\n");
    EXPECT_EQ(bytes, TextoFicheroPorcentajes(t));
    // One CR LF per match and nothing after the fourteenth line.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 14);

    const auto r = CargarPorcentajes(g.ruta);
    EXPECT_EQ(r.estado, ResultadoCargarPorcentajes::Estado::Correcto);
    EXPECT_DOUBLE_EQ(r.valores[0][2], 33.4);
    EXPECT_EQ(r.textos, t);

    // Here ".porcentajes" is kept and ".txt" is appended after it.
    EXPECT_EQ(GuardarPorcentajes((dir_ / "mis.porcentajes").string(), t).ruta,
              (dir_ / "mis.porcentajes.txt").string());
}

TEST_P(Porcentajes, AnyLoadedTableSavesAndLoadsAgainUnchanged) {
    // Values a file can hold, from the smallest to the largest; each is shown in the
    // fixed form the loader reads, under either decimal mark.
    const std::string extremos[] = {"0,00001",
                                    "0,0000000000000000000000000000123456789012345678",
                                    "0." + std::string(320, '0') + "1",
                                    "99,99999999999999999",
                                    "100",
                                    "0",
                                    "33,333333333333333333",
                                    "12345678901234567890"};
    for (const char decimal : {',', '.'}) {
        // The loader's texts use this mark, so both marks are checked against the saved-and-loaded
        // round trip.
        Separadores().decimal = decimal;
        for (const std::string& x : extremos) {
            SCOPED_TRACE(x + " " + decimal);
            auto ls = Relleno(14, "0 0 0");
            ls[6] = x + " 0 0";
            const auto primera = LeerPorcentajes(Lineas(ls));
            ASSERT_EQ(primera.estado, ResultadoCargarPorcentajes::Estado::Correcto);
            const std::string& texto = primera.textos[6][0];
            EXPECT_EQ(texto.find_first_of("eE"), std::string::npos) << texto;
            const auto g = GuardarPorcentajes((dir_ / "t.txt").string(), primera.textos);
            ASSERT_TRUE(g.correcto) << g.mensaje;
            const auto segunda = CargarPorcentajes(g.ruta);
            ASSERT_EQ(segunda.estado, ResultadoCargarPorcentajes::Estado::Correcto);
            // The second load must give the same texts, so saving and loading again changes
            // nothing.
            EXPECT_EQ(segunda.textos, primera.textos);
            for (int m = 0; m < 14; ++m)
                for (int i = 0; i < 3; ++i)
                    // The text holds 15 significant digits of what the file had.
                    EXPECT_LE(std::fabs(segunda.valores[m][i] - primera.valores[m][i]),
                              1e-14 * primera.valores[m][i]);
        }
    }
}

TEST_P(Porcentajes, FilesOfAnotherKindEndAsABadTableWithoutReadingThemWhole) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        int leidos;  // matches read before the bad line
        bool correcto;
        const char* causa = nullptr;  // named after the message, when the file is no text
    };
    const std::string tabla = Lineas(Relleno(14));
    // Each file is written as is. Oversized or binary content must end as an error, or a partial
    // table, without the whole file being read.
    const Caso casos[] = {
        // Twenty million empty lines: only the first is looked at.
        {"lineas vacias", std::string(20u << 20, '\n'), 0, false},
        {"tabla y despues basura", tabla + std::string(8u << 20, 'x'), 14, true},
        // The mark of a UTF-8 file is no part of the first number; bytes of any code page
        // after a line's three numbers are not looked at.
        {"con marca UTF-8", "\xEF\xBB\xBF" + tabla, 14, true},
        {"con notas en la pagina de codigos",
         Lineas(Relleno(14,
                        "50 30 20 Pe\xF1"
                        "a \xC3\xB1")),
         14, true},
        {"truncada", tabla.substr(0, tabla.size() / 2), 7, false},
        {"una linea sin fin", "50 30 20\r\n" + std::string(3u << 20, '7'), 1, false},
        // Its first line is no number: the NUL bytes after it are not read.
        {"binario", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(4096, '\0'), 0,
         false},
        // A NUL in a number is: the file is no text, and no match is taken.
        {"un nulo en un numero", tabla.substr(0, 24) + '\0' + tabla.substr(25), 0, false,
         kCausaNulos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Escribir writes the bytes into the temporary folder and returns the path.
        const auto r = CargarPorcentajes(Escribir("t.txt", c.bytes).string());
        EXPECT_EQ(r.estado == ResultadoCargarPorcentajes::Estado::Correcto, c.correcto);
        EXPECT_EQ(r.partidosLeidos, c.leidos);
        // A cause, when there is one, is appended to kErrorCargarPorcentajes in parentheses.
        if (!c.correcto) {
            EXPECT_EQ(r.mensaje, c.causa
                                     ? std::string(kErrorCargarPorcentajes) + " (" + c.causa + ")"
                                     : std::string(kErrorCargarPorcentajes));
        }
    }
}

TEST_P(Porcentajes, SaveIntoAMissingFolderReportsItsError) {
    const auto g = GuardarPorcentajes((dir_ / "no" / "hay" / "datos").string(), PorcentajesACero());
    EXPECT_FALSE(g.correcto);
    // The message starts with the save error text and closes with the cause in parentheses.
    EXPECT_EQ(g.mensaje.rfind("ERROR AL GUARDAR LOS PORCENTAJES (", 0), 0u);
    EXPECT_EQ(g.mensaje.back(), ')');
}

TEST_P(Porcentajes, ViewAlignsTheValuesInFieldsOf7) {
    auto t = PorcentajesACero();
    // Texts are padded to seven characters. A seven-character text fills its field exactly, and a
    // longer one runs on, uncut, into the next.
    t[0] = {"33,33", "1234567", "12345678"};
    const std::string v = TextoVistaPorcentajes(t);
    EXPECT_EQ(v.substr(0, v.find("\r\n")), "33,33  123456712345678");
    EXPECT_EQ(v.substr(v.find("\r\n") + 2, 23), "0      0      0      \r\n");
}

}  // namespace
}  // namespace mv
