// Import of bets text files: line rules, warnings, limit, stop, failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "app/importacion.h"
#include "common/formato.h"
#include "platform/codificacion_texto.h"
#include "support/carpeta_temporal.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// Each test writes its file into the fixture's temporary folder through Escribir(name, bytes) and
// imports it from there.
class ImportTexto : public prueba::CarpetaTemporal {
  protected:
    // Collects the message texts in their order, so a test can compare the whole sequence of
    // warnings at once.
    static std::vector<std::string> Textos(const ResultadoImportacion& r) {
        std::vector<std::string> t;
        for (const auto& m : r.mensajes) t.push_back(m.texto);
        return t;
    }
    // Unpacks two bits per match, match k at bits 2k and 2k+1, back into a 14-character string.
    static std::string Signos(const ApuestaImportada& a) {
        std::string s;
        for (int k = 0; k < kPartidos; ++k) s += CaracterSigno((a.signos >> (2 * k)) & 3u);
        return s;
    }
};

TEST_F(ImportTexto, ReadsSignsPlenoCodesAndSkipsShortLines) {
    struct Caso {
        std::string linea;
        bool esApuesta;
        std::string signos;
        int pleno;
        bool otros;
    };
    // A line becomes a bet from 14 characters on: the first 14 are the signs and the next two, if
    // present, the Pleno code. Among signs only blank and '0' set otrosCaracteres; an unknown
    // Pleno code reads as 0-0 without setting it.
    const Caso casos[] = {
        {"1X21X21X21X21X", true, "1X21X21X21X21X", 1, false},     // exactly 14: Pleno 0-0
        {"1X21X21X21X21", false, "", 0, false},                   // 13: skipped
        {"xxxxxxxxxxxxxx", true, "XXXXXXXXXXXXXX", 1, false},     // lower-case x is X
        {"1 101111111112", true, "11111111111112", 1, true},      // blank and 0 read as 1
        {"22222222222222M0", true, "22222222222222", 13, false},  // Pleno M-0
        {"22222222222222m0 resto", true, "22222222222222", 13, false},
        {"111111111111111", true, "11111111111111", 1, false},    // one Pleno character
        {"1111111111111121", true, "11111111111111", 10, false},  // "21" = 2-1
        {"11111111111111ZZ", true, "11111111111111", 1, false},   // other code: 0-0
        {"", false, "", 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        LecturaApuestas l;
        std::string error;
        // Each line is written with a CRLF ending.
        ASSERT_TRUE(LeerFicheroTextoApuestas(Escribir("a.txt", c.linea + "\r\n"), {}, l, error));
        ASSERT_EQ(l.apuestas.size(), c.esApuesta ? 1u : 0u);
        EXPECT_EQ(l.otrosCaracteres, c.otros);
        if (!c.esApuesta) continue;
        EXPECT_EQ(Signos(l.apuestas[0]), c.signos);
        EXPECT_EQ(l.apuestas[0].pleno, c.pleno);
        // plenos flags each code seen, indexed by the same number as the bet's pleno.
        EXPECT_TRUE(l.plenos[c.pleno]);
    }
}

TEST_F(ImportTexto, AcceptsEveryLineEndAndAByteOrderMark) {
    // A UTF-8 byte order mark, then CRLF, LF and a lone CR. The "\r\n\n" after the lone CR gives
    // two empty lines, which are skipped like any short line.
    const std::string bytes =
        "\xEF\xBB\xBF"
        "11111111111111\r\n"
        "XXXXXXXXXXXXXX\n"
        "22222222222222\r"
        "\r\n\n"
        "1X1X1X1X1X1X1X";  // last line without an end
    LecturaApuestas l;
    std::string error;
    ASSERT_TRUE(LeerFicheroTextoApuestas(Escribir("a.txt", bytes), {}, l, error));
    ASSERT_EQ(l.apuestas.size(), 4u);
    EXPECT_FALSE(l.otrosCaracteres);
    EXPECT_EQ(Signos(l.apuestas[0]), "11111111111111");
    EXPECT_EQ(Signos(l.apuestas[1]), "XXXXXXXXXXXXXX");
    EXPECT_EQ(Signos(l.apuestas[2]), "22222222222222");
    EXPECT_EQ(Signos(l.apuestas[3]), "1X1X1X1X1X1X1X");
    // Match 1 is '1' in the first and fourth bets, and match 2 is 'X' in the second and fourth, so
    // each count is 2.
    EXPECT_EQ(l.contadores[0][0], 2);
    EXPECT_EQ(l.contadores[1][1], 2);
}

TEST_F(ImportTexto, GrowsBeyondTheEstimateFromTheFileLength) {
    // 15 bytes a line: the length / 16 estimate is too small.
    std::string bytes;
    // 10000 lines of 15 bytes make 150000 bytes; 150000 / 16 = 9375, fewer than the bets in the
    // file.
    for (int i = 0; i < 10000; ++i) bytes += "1X21X21X21X21X\n";
    LecturaApuestas l;
    std::string error;
    ASSERT_TRUE(LeerFicheroTextoApuestas(Escribir("a.txt", bytes), {}, l, error));
    EXPECT_EQ(l.apuestas.size(), 10000u);
    // Outgrowing the estimate does not count as hitting the limit.
    EXPECT_FALSE(l.limiteAlcanzado);
}

TEST_F(ImportTexto, FiveIdenticalBetsGiveOneColumnAndFourRepeats) {
    std::string bytes;
    // Five copies of one bet: the first maps to the only column and the other four are repeats.
    for (int i = 0; i < 5; ++i) bytes += "1X2111111111XX\r\n";
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir("cinco.txt", bytes), false, {});
    EXPECT_FALSE(r.fallo);
    EXPECT_EQ(r.apuestas, 5);
    EXPECT_EQ(m.NumeroImportadas, 5);
    EXPECT_EQ(r.textoApuImportadas, "5");
    EXPECT_EQ(r.repetidas, 4);
    EXPECT_EQ(m.comb.base.ColumnasSistema(), 1);
    EXPECT_EQ(Textos(r), std::vector<std::string>{TextoAvisoRepetidas(4)});
    EXPECT_EQ(TextoAvisoRepetidas(4),
              "AVISO: El sistema importado tiene apuestas repetidas y serán eliminadas al "
              "condicionar\r\nTOTAL apuestas repetidas: 4");
    // 0 marks a system column that was imported; MarcaColumnaSistema starts as a copy of these
    // marks.
    EXPECT_EQ(m.SistemaImportadoMarcas, std::vector<std::uint8_t>{0});
    EXPECT_EQ(m.MarcaColumnaSistema, m.SistemaImportadoMarcas);
    EXPECT_EQ(m.NumeroApuestas, 5);
    EXPECT_EQ(m.auxD, 0);
    EXPECT_EQ(m.auxT, 0);
    std::string letras;
    for (int k = 0; k < kPartidos; ++k) letras += m.comb.base.LetraPronostico(k);
    EXPECT_EQ(letras, "1X2111111111XX");
    EXPECT_EQ(m.comb.ficheroImportado, "cinco.txt");
    // An import leaves the combination marked as not saved.
    EXPECT_FALSE(m.CombinacionGuardada);
}

TEST_F(ImportTexto, MatchOneWithOneAndTwoIsTheDoubleTwelve) {
    Modelo m;
    const auto r = ImportarApuestas(
        m, Escribir("a.txt", "21111111111111\n11111111111111\n21111111111111\n"), false, {});
    // Match 1 sees only '1' and '2', the double written '3'; one double makes 2 columns.
    EXPECT_EQ(m.comb.base.LetraPronostico(0), '3');
    EXPECT_EQ(m.auxD, 1);
    EXPECT_EQ(m.comb.base.ColumnasSistema(), 2);
    EXPECT_EQ((std::array<bool, 3>{true, false, true}), m.comb.base.signos[0]);
    // "1" maps to column 1, "2" to column 2 (repeated once).
    EXPECT_EQ(m.SistemaImportadoMarcas, (std::vector<std::uint8_t>{0, 0}));
    // The second "2111..." line is the only repeat.
    EXPECT_EQ(r.repetidas, 1);
}

TEST_F(ImportTexto, WarningsComeOnceAndInOrder) {
    const std::string bytes =
        "1111111111111000\n"  // a 0: other character
        "X 11111111111101\n"  // blank, and another Pleno code
        "1X11111111111100\n"
        "1X11111111111100\n";  // repeat
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir("a.txt", bytes), false, {});
    EXPECT_EQ(Textos(r),
              (std::vector<std::string>{kAvisoCaracteres, kAvisoPlenos, TextoAvisoRepetidas(1)}));
    // All three messages are warnings, not errors, so the import goes on.
    for (const auto& msg : r.mensajes) EXPECT_EQ(msg.tipo, TipoMensaje::Aviso);
    // With differing codes, the base Pleno falls back to 0-0.
    EXPECT_EQ(m.comb.base.plenoGoles, "0-0");
    EXPECT_EQ(std::string(kAvisoCaracteres),
              "AVISO : Se han detectado caracteres distintos de 1, X, 2 en los primeros 14 "
              "partidos al importar algunas apuestas, \r\ndichos caracteres han sido "
              "sustituidos por el signo 1.");
}

TEST_F(ImportTexto, PlenoOfTheBaseFollowsTheCodesSeen) {
    struct Caso {
        std::string a, b;
        std::string pleno;
        bool aviso;
    };
    // Codes compare without case: "m0"/"M0" give "M-0" and "2M"/"2m" give "2-M", while "00"/"01"
    // differ and warn.
    const Caso casos[] = {
        {"m0", "M0", "M-0", false},
        {"00", "01", "0-0", true},
        {"", "00", "0-0", false},  // no code and "00" are the same code
        {"2M", "2m", "2-M", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.a + "/" + c.b);
        Modelo m;
        const auto r = ImportarApuestas(
            m, Escribir("p.txt", "11111111111111" + c.a + "\n1111111111111X" + c.b + "\n"), false,
            {});
        EXPECT_EQ(m.comb.base.plenoGoles, c.pleno);
        EXPECT_EQ(Textos(r) == std::vector<std::string>{kAvisoPlenos}, c.aviso);
    }
}

TEST_F(ImportTexto, NoBetsLeavesAnEmptyBaseAndKeepsTheFileName) {
    // An empty file, and a file whose lines are all shorter than 14 characters ("corta", 13
    // digits, an empty line): both read with no bets.
    for (const std::string& bytes : {std::string(), std::string("corta\n1234567890123\n\n")}) {
        Modelo m;
        m.SistemaImportadoMarcas = {0, 1, 1};  // from an earlier import
        m.MarcaColumnaSistema = {0, 1, 1};
        const auto r = ImportarApuestas(m, Escribir("vacio.txt", bytes), false, {});
        EXPECT_FALSE(r.fallo);
        EXPECT_EQ(r.apuestas, 0);
        EXPECT_EQ(r.textoApuImportadas, "0");
        // The zero-bets warning is the only message; there is no error.
        EXPECT_EQ(Textos(r), std::vector<std::string>{"AVISO : SE HAN IMPORTADO 0 APUESTAS"});
        for (int k = 0; k < kPartidos; ++k) EXPECT_EQ(m.comb.base.NumSignos(k), 0);
        // The name is kept, whereas a failed read leaves "Sin cargar".
        EXPECT_EQ(m.comb.ficheroImportado, "vacio.txt");
        EXPECT_EQ(m.NumeroApuestas, 0);
        EXPECT_TRUE(m.SistemaImportadoMarcas.empty());
        EXPECT_TRUE(m.MarcaColumnaSistema.empty());
    }
}

TEST_F(ImportTexto, LimitWarnsAtExactlyTheLimitAndKeepsTheBetsBeforeIt) {
    EXPECT_EQ(TextoLimiteApuestas(kMaxApuestasImportadas),
              "SOLO SE PUEDEN IMPORTAR 14348907 APUESTAS");
    std::string cinco, siete;
    const char* const lineas[] = {"11111111111111", "X1111111111111", "21111111111111",
                                  "1X111111111111", "12111111111111", "1211111111111X",
                                  "12111111111112"};
    // The first five lines go to cinco and the last two to siete, which then becomes all seven.
    for (int i = 0; i < 7; ++i) (i < 5 ? cinco : siete) += std::string(lineas[i]) + "\n";
    siete = cinco + siete;
    for (const auto& [bytes, avisa] :
         {std::pair{cinco, true}, std::pair{siete, true}, std::pair{cinco.substr(15), false}}) {
        Modelo m;
        // The last argument is a limit of 5 bets.
        const auto r = ImportarApuestas(m, Escribir("l.txt", bytes), false, {}, 5);
        EXPECT_EQ(r.apuestas, avisa ? 5 : 4);
        const bool hayAviso = !r.mensajes.empty() && r.mensajes[0].texto == TextoLimiteApuestas(5);
        EXPECT_EQ(hayAviso, avisa);
        if (avisa) {
            EXPECT_EQ(m.comb.base.signos[13], (std::array<bool, 3>{true, false, false}));
        }
    }
}

TEST_F(ImportTexto, StopKeepsTheBetsReadAndTheirPlainCount) {
    std::string bytes;
    // Two bets that differ only at match 2 alternate: "1121..." on even lines, "1X21..." on odd
    // ones.
    for (int i = 0; i < 12000; ++i) bytes += (i % 2 ? "1X21X21X21X21X\n" : "1121X21X21X21X\n");
    std::atomic<bool> detener{false};
    std::vector<std::int64_t> avances;
    Trabajo t;
    t.detener = &detener;
    t.progreso = [&](const std::string& titulo, std::int64_t hecho) {
        if (titulo == kTituloImportando) avances.push_back(hecho);
        // Stop is asked at the 5000 report, so reading ends there and no 6000 report follows.
        if (hecho == 5000) detener = true;
    };
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir("s.txt", bytes), false, t);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(r.apuestas, 5000);
    EXPECT_EQ(r.textoApuImportadas, "5000");
    EXPECT_EQ(avances, (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000}));
    ASSERT_FALSE(r.mensajes.empty());
    EXPECT_EQ(r.mensajes[0].texto,
              "PROCESO DETENIDO, PUEDE QUE NO SE HAYAN IMPORTADO TODAS LAS APUESTAS");
    // Derived and mapped like a complete import.
    EXPECT_EQ(m.comb.base.LetraPronostico(1), 'D');
    EXPECT_EQ(m.SistemaImportadoMarcas.size(), 2u);
    // 5000 bets over 2 distinct columns leave 4998 repeats.
    EXPECT_EQ(r.repetidas, 4998);
    EXPECT_EQ(m.NumeroApuestas, 5000);
}

TEST_F(ImportTexto, StopIsAlsoSeenByBytesReadInAStreamWithoutLineBreaks) {
    // Stop is set before reading starts, so each case only shows when the reader checks it.
    std::atomic<bool> detener{true};
    Trabajo t;
    t.detener = &detener;
    struct Caso {
        const char* nombre;
        std::string bytes;
        bool detenido;
        std::size_t apuestas;
    };
    const Caso casos[] = {
        // Megabytes of lines too short for a bet: no bet to count, still stopped after the
        // first.
        {"sin apuestas", std::string(3u << 20, '\n'), true, 0},
        // A small file is read whole before any test by bytes comes due.
        {"pequeno", "1X21X21X21X21X\n1X21X21X21X21X\n", false, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        LecturaApuestas l;
        std::string error;
        // A stop still returns true, because it is not a read failure.
        ASSERT_TRUE(LeerFicheroTextoApuestas(Escribir("s.txt", c.bytes), t, l, error));
        EXPECT_EQ(l.detenido, c.detenido);
        EXPECT_EQ(l.apuestas.size(), c.apuestas);
    }
}

// A file another program keeps appending to is read as far as its size when the import
// opened it: read to its end, it would not end while the other program writes.
TEST_F(ImportTexto, AFileGrowingWhileImportedIsReadAsFarAsItsSizeAtTheOpening) {
    const std::string linea = "1X21X21X21X21X\n";
    std::string bytes, mil;
    for (int i = 0; i < 1000; ++i) mil += linea;
    // More than one block of the reader, so that what is appended would be read.
    for (int i = 0; i < 100; ++i) bytes += mil;
    // 100000 bets of 15 bytes, 1500000 bytes, before anything is appended.
    const fs::path ruta = Escribir("crece.txt", bytes);
    // Opened for appending before the import, so every write lands past the size the import sees
    // when it opens the file.
    std::ofstream mas(ruta, std::ios::binary | std::ios::app);
    Trabajo t;
    // Faster than it is read: a thousand bets more for every thousand read.
    t.progreso = [&](const std::string& titulo, std::int64_t) {
        // Each thousand-bet report appends and flushes another thousand lines, so the file always
        // grows ahead of the reader.
        if (titulo == kTituloImportando) mas << mil << std::flush;
    };
    Modelo m;
    // A limit of 300000 bounds a reader that followed the growth; such a reader would stop at the
    // limit instead of at 100000.
    const auto r = ImportarApuestas(m, ruta, false, t, 300000);
    EXPECT_EQ(r.apuestas, 100000);
    // All 100000 bets are the same line: one column, 99999 repeats and no limit warning.
    EXPECT_EQ(Textos(r), std::vector<std::string>{TextoAvisoRepetidas(99999)});
}

// An endless input without a line break (a pipe) ends by itself at a line longer than any
// bet, with its message and nothing imported; a line up to that length is read. A device of
// NUL bytes is no text at all, and says so.
TEST_F(ImportTexto, ALineFarLongerThanABetEndsTheReadingWithItsMessage) {
    const fs::path tuberia = dir_ / "tuberia";
    // A named pipe has no size that can be known when it is opened.
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0) << "mkfifo";
    // Less than a pipe holds: the writer is done before the reader stops reading.
    std::thread escritor([&] {
        // Opening a FIFO for writing waits for a reader, so this thread blocks until the import
        // opens the pipe. It then sends one bet line and twice the line limit of '1' with no line
        // break.
        std::ofstream(tuberia, std::ios::binary) << "1X21X21X21X21X\n"
                                                 << std::string(kMaxBytesLineaApuestas * 2, '1');
    });
    const auto mensaje = [](int linea) {
        return linea == 0 ? TextoErrorCarga(kCausaNulos)
                          : "ERROR AL CARGAR EL FICHERO, FICHERO NO CARGADO (la línea " +
                                std::to_string(linea) +
                                " es demasiado larga (más de 4.096 bytes): no es un fichero de "
                                "apuestas)";
    };
    for (const fs::path& ruta : {tuberia, fs::path("/dev/zero")}) {
        SCOPED_TRACE(ruta.string());
        Modelo m;
        const auto r = ImportarApuestas(m, ruta, false, {});
        EXPECT_TRUE(r.fallo);
        ASSERT_EQ(Textos(r).size(), 1u);
        EXPECT_EQ(Textos(r)[0], mensaje(ruta == tuberia ? 2 : 0));
        EXPECT_EQ(m.NumeroApuestas, 0);
        EXPECT_EQ(m.comb.ficheroImportado, "Sin cargar");
    }
    // Joined only after the pipe has been read, because the writer's open waits for a reader.
    escritor.join();
    std::string larga = "1X21X21X21X21X";
    // Padded with blanks to exactly kMaxBytesLineaApuestas bytes, the longest line that is still
    // accepted.
    larga.append(kMaxBytesLineaApuestas - larga.size(), ' ');
    LecturaApuestas l;
    std::string error;
    // Two such lines, the second without a line end, give two bets.
    EXPECT_TRUE(LeerFicheroTextoApuestas(Escribir("l.txt", larga + "\n" + larga), {}, l, error))
        << error;
    EXPECT_EQ(l.apuestas.size(), 2u);
}

TEST_F(ImportTexto, FormatsTheCountOfACompleteImportWithGroups) {
    std::string bytes;
    for (int i = 0; i < 1500; ++i) bytes += "11111111111111\n";
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir("g.txt", bytes), false, {});
    EXPECT_EQ(r.textoApuImportadas, FormatoCuenta(1500));
    // A complete import formats 1500 with group separators, unlike the plain counts of stopped
    // imports.
    EXPECT_NE(r.textoApuImportadas, "1500");
}

TEST_F(ImportTexto, AFileThatCannotBeReadLeavesNothingImported) {
    // A path that does not exist and a directory, neither of which can be read as a file.
    for (const fs::path& ruta : {dir_ / "no_existe.txt", dir_}) {
        SCOPED_TRACE(ruta.string());
        Modelo m;
        // State from an earlier import, all of which must be reset.
        m.SistemaImportadoMarcas = {0, 0};
        m.MarcaColumnaSistema = {0, 0};
        m.NumeroApuestas = 7;
        m.NumeroImportadas = 7;
        const auto r = ImportarApuestas(m, ruta, false, {});
        EXPECT_TRUE(r.fallo);
        ASSERT_EQ(r.mensajes.size(), 1u);
        EXPECT_EQ(r.mensajes[0].tipo, TipoMensaje::Error);
        EXPECT_EQ(r.mensajes[0].texto.rfind("ERROR AL CARGAR EL FICHERO, FICHERO NO CARGADO (", 0),
                  0u);
        EXPECT_EQ(r.mensajes[0].texto.back(), ')');
        // The parenthesis holds a cause, so the message is longer than the one built with an empty
        // cause.
        EXPECT_GT(r.mensajes[0].texto.size(), TextoErrorCarga("").size());
        EXPECT_EQ(m.comb.ficheroImportado, "Sin cargar");
        for (int k = 0; k < kPartidos; ++k) EXPECT_EQ(m.comb.base.NumSignos(k), 0);
        EXPECT_EQ(m.comb.base.plenoGoles, "0-0");
        EXPECT_TRUE(m.SistemaImportadoMarcas.empty());
        EXPECT_EQ(m.NumeroApuestas, 0);
        EXPECT_EQ(m.NumeroImportadas, 0);
        EXPECT_FALSE(m.CombinacionGuardada);
    }
}

TEST(ImportModo, SwitchResetsTheBaseForEachMode) {
    Modelo m;
    m.comb.base.signos[3] = {true, true, true};
    m.comb.base.plenoGoles = "2-1";
    m.comb.base.equipos[0] = "Betis-Sevilla";
    m.comb.ficheroImportado = "x.txt";
    m.SistemaImportadoMarcas = {0};
    m.NumeroImportadas = 7;
    m.EliminadasPorFiltro[4] = 9;
    m.cambiosFiltros = true;
    m.CombinacionGuardada = false;
    m.comb.chkCondicionar[2] = true;
    m.IntervalosReduccion[0].cubiertas = 5;

    // Switching to file mode clears the imported system, the filter counts and the reduction
    // coverage, resets both file names and marks the combination saved. It keeps the team names
    // and the condition checks.
    CambiarModoBase(m, true);
    EXPECT_TRUE(m.comb.desdeFichero);
    for (int k = 0; k < kPartidos; ++k) EXPECT_EQ(m.comb.base.NumSignos(k), 0);
    EXPECT_EQ(m.comb.base.plenoGoles, "0-0");
    EXPECT_EQ(m.comb.ficheroImportado, "Sin cargar");
    EXPECT_EQ(m.comb.ficheroBase, "Sin guardar.xml");
    EXPECT_TRUE(m.SistemaImportadoMarcas.empty());
    EXPECT_EQ(m.NumeroImportadas, 0);
    EXPECT_EQ(m.EliminadasPorFiltro[4], 0);
    EXPECT_FALSE(m.cambiosFiltros);
    EXPECT_TRUE(m.CombinacionGuardada);
    EXPECT_EQ(m.comb.base.equipos[0], "Betis-Sevilla");
    EXPECT_TRUE(m.comb.chkCondicionar[2]);
    EXPECT_EQ(m.IntervalosReduccion[0].cubiertas, 0);

    // Back in manual mode every match becomes the single '1', so there are no doubles or triples.
    CambiarModoBase(m, false);
    EXPECT_FALSE(m.comb.desdeFichero);
    for (int k = 0; k < kPartidos; ++k)
        EXPECT_EQ(m.comb.base.signos[k], (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(m.auxD, 0);
    EXPECT_EQ(m.auxT, 0);
}

}  // namespace
}  // namespace mv
