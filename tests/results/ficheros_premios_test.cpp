/*
 * Checks the prize file: default names and paths, writing the XML text, reading it back into the
 * window's text boxes, and the limits on size and element count. TextoFicheroPremios and
 * GuardarFicheroPremios write the file. LeerTextoPremios and LeerFicheroPremios read it into a
 * ResultadoPremios holding a state, a message, the round, the season and the boxes. Boxes are read
 * and written with the process-wide Separadores, which several tests change, so box text depends
 * on the marks in force. The writer refuses what the reader would refuse, and tests run both on
 * the same data.
 */
#include "results/ficheros_premios.h"

#include <gtest/gtest.h>

#include "common/formato.h"
#include "platform/lectura_acotada.h"
#include "support/carpeta_temporal.h"
#include "support/locales.h"

namespace mv {
namespace {

// Every test runs under the C locale and under the player's (es_ES).
class FicherosPremios : public prueba::EnLocaleConSeparadores<prueba::CarpetaTemporal> {
  protected:
    // Boxes as the user types them, with "." grouping digits and "," as the decimal mark.
    static DatosFicheroPremios Datos() {
        DatosFicheroPremios d;
        d.fecha = "13/09/2015";
        d.hora = "18:30:05";
        d.jornada = "5";
        d.temporada = "2015/2016";
        d.combinacion = "1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2";
        d.premios.acertantes = {"1", "12", "345", "4.567", "45.678", "123.456"};
        d.premios.premios = {"1.234.567,89", "12.345,60", "1.234,00", "56,78", "3,50", "0,00"};
        return d;
    }
};
MV_EN_CADA_LOCALE(FicherosPremios);

TEST_P(FicherosPremios, NamesAndAddresses) {
    // The season's slash becomes a dash and the round is padded to two digits.
    EXPECT_EQ(NombrePorDefectoPremios(5, "2015/2016"), "2015-2016_j05_1X2_premios.xml");
    EXPECT_EQ(NombrePorDefectoPremios(38, "2020/2021"), "2020-2021_j38_1X2_premios.xml");
    // Any extension is replaced, in any letter case, by ".xml", and a name without one gains it.
    EXPECT_EQ(RutaFicheroPremios("/a/b/premios.txt"), "/a/b/premios.xml");
    EXPECT_EQ(RutaFicheroPremios("/a/b/premios"), "/a/b/premios.xml");
    EXPECT_EQ(RutaFicheroPremios("/a/b/premios.XML"), "/a/b/premios.xml");
    // A dot far from the end is part of the name, not an extension.
    EXPECT_EQ(RutaFicheroPremios("/a/b.d/premios"), "/a/b.d/premios.xml");
    // A base address with or without a trailing slash gives a single slash before "xml/".
    EXPECT_EQ(DireccionPremiosTemporada("http://d.example/", "2015/2016"),
              "http://d.example/xml/2015-2016_1X2_premiostotales.xml");
    EXPECT_EQ(DireccionPremiosTemporada("http://d.example", "2015/2016"),
              "http://d.example/xml/2015-2016_1X2_premiostotales.xml");
}

TEST_P(FicherosPremios, WritesTheFileTextAndEscapesOddValues) {
    // Lines end in CRLF and the winning combination is written without dashes. Amounts are written
    // with a "." decimal, no digit groups and no trailing zeros (12345.6, 1234, 0). Winner counts
    // lose their group dots.
    EXPECT_EQ(TextoFicheroPremios(Datos()),
              "<XML>\r\n"
              "<QuinielaBASE>\r\n"
              "<DatosGeneracionFicheroXML fecha='13/09/2015' hora='18:30:05'/>\r\n"
              "<Programa nombre='MARVENTO' version='10Di4 (r04)' />\r\n"
              "<Jornadas>\r\n"
              "<Jornada numero='5' Temporada='2015/2016'>\r\n"
              "<ColumnaGanadora valor='1X211X221X112XM2' />\r\n"
              "<Premios_De15 numeroPremios='1' euros='1234567.89' />\r\n"
              "<Premios_De14 numeroPremios='12' euros='12345.6' />\r\n"
              "<Premios_De13 numeroPremios='345' euros='1234' />\r\n"
              "<Premios_De12 numeroPremios='4567' euros='56.78' />\r\n"
              "<Premios_De11 numeroPremios='45678' euros='3.5' />\r\n"
              "<Premios_De10 numeroPremios='123456' euros='0' />\r\n"
              "</Jornada>\r\n"
              "</Jornadas>\r\n"
              "</QuinielaBASE>\r\n"
              "</XML>\r\n");
    DatosFicheroPremios d = Datos();
    // The quote, "<" and "&" are written as decimal character references.
    d.temporada = "a'b<c&d";
    EXPECT_NE(TextoFicheroPremios(d).find("Temporada='a&#39;b&#60;c&#38;d'"), std::string::npos);
    // No season selector holds such a text: it is named, not loaded.
    const ResultadoPremios r = LeerTextoPremios(TextoFicheroPremios(d));
    EXPECT_EQ(r.estado, ResultadoPremios::Estado::Error);
    // The message quotes the season as it was, not in its escaped form.
    EXPECT_EQ(r.mensaje, "ERROR AL ABRIR EL FICHERO XML (la temporada 'a'b<c&d' no es válida)");
}

TEST_P(FicherosPremios, SavedFileLoadsBackIntoTheSameBoxesUnderAnyLocale) {
    std::string error;
    const auto ruta = dir_ / "p.xml";
    // dir_ is the fixture's temporary folder.
    ASSERT_TRUE(GuardarFicheroPremios(ruta, Datos(), error)) << error;
    ResultadoPremios r = LeerFicheroPremios(ruta);
    ASSERT_EQ(r.estado, ResultadoPremios::Estado::Cargado) << r.mensaje;
    EXPECT_EQ(r.mensaje, "SE HAN CARGADO LOS PREMIOS DEL FICHERO XML");
    EXPECT_EQ(r.jornada, "5");
    EXPECT_EQ(r.temporada, "2015/2016");
    EXPECT_EQ(r.premios.acertantes, Datos().premios.acertantes);
    EXPECT_EQ(r.premios.premios, Datos().premios.premios);

    // Loaded where "." is the decimal mark: the same amounts.
    Separadores() = {'.', ','};
    r = LeerFicheroPremios(ruta);
    EXPECT_EQ(r.premios.premios[0], "1,234,567.89");
    EXPECT_EQ(r.premios.acertantes[5], "123,456");
}

TEST_P(FicherosPremios, SaveFailureIsReported) {
    std::string error;
    // The folder does not exist, so the write fails with a false return and a non-empty error
    // text.
    EXPECT_FALSE(GuardarFicheroPremios(dir_ / "no" / "existe" / "p.xml", Datos(), error));
    EXPECT_FALSE(error.empty());
}

// Wraps the given rounds in the root elements that the reader looks under.
std::string Fichero(const std::string& jornadas) {
    return "<XML><QuinielaBASE><Programa nombre='MARVENTO'/>" + jornadas + "</QuinielaBASE></XML>";
}

// Element names are matched in any letter case, but attribute names are not: "Numero" counts as
// missing. A comment in place of the round, or no Jornadas at all, gives SinDatos rather than an
// error. Text that is not well-formed XML reports a parser code in parentheses.
TEST_P(FicherosPremios, ReaderRulesOfThePlayersFile) {
    using E = ResultadoPremios::Estado;
    struct Caso {
        const char* nombre;
        std::string texto;
        E estado;
        const char* mensaje;
    } casos[] = {
        {"lower-case names",
         Fichero("<jornadas><jornada numero='7' Temporada='2019/2020'>"
                 "<premios_de15 numeroPremios='2' euros='10,5'/></jornada></jornadas>"),
         E::Cargado, "SE HAN CARGADO LOS PREMIOS DEL FICHERO XML"},
        {"a comment first",
         Fichero("<Jornadas><!-- x --><Jornada numero='7' Temporada='2019/2020'/></Jornadas>"),
         E::SinDatos, "NO SE HA CARGADO NINGUN DATO DEL FICHERO XML"},
        {"no Jornadas", Fichero(""), E::SinDatos, "NO SE HA CARGADO NINGUN DATO DEL FICHERO XML"},
        {"attribute in another case",
         Fichero("<Jornadas><Jornada Numero='7' Temporada='2019/2020'/></Jornadas>"), E::Error,
         "ERROR AL ABRIR EL FICHERO XML (falta el atributo numero en Jornada)"},
        {"empty Jornadas", Fichero("<Jornadas></Jornadas>"), E::Error,
         "ERROR AL ABRIR EL FICHERO XML (Jornadas no tiene ninguna jornada)"},
        {"prize not a number",
         Fichero("<Jornadas><Jornada numero='7' Temporada='2019/2020'>"
                 "<Premios_De14 numeroPremios='2' euros='mucho'/></Jornada></Jornadas>"),
         E::Error, "ERROR AL ABRIR EL FICHERO XML (el premio 'mucho' no es un número)"},
        {"digit groups out of shape",
         Fichero("<Jornadas><Jornada numero='7' Temporada='2019/2020'>"
                 "<Premios_De14 numeroPremios='2' euros='1.23,5'/></Jornada></Jornadas>"),
         E::Error, "ERROR AL ABRIR EL FICHERO XML (el premio '1.23,5' no es un número)"},
        {"not XML", "<XML><QuinielaBASE>", E::Error, "ERROR AL ABRIR EL FICHERO XML (14)"},
    };
    for (const auto& c : casos) {
        const ResultadoPremios r = LeerTextoPremios(c.texto);
        EXPECT_EQ(r.estado, c.estado) << c.nombre;
        EXPECT_EQ(r.mensaje, c.mensaje) << c.nombre;
        // In any state other than Cargado, the prize boxes stay as PremiosSorteoVacios gives them.
        if (r.estado != E::Cargado) {
            EXPECT_EQ(r.premios.premios, PremiosSorteoVacios().premios);
        }
    }
    // Categories missing from the round read as "0", and the 10,5 amount loads with two decimals
    // under the current marks.
    const ResultadoPremios r = LeerTextoPremios(casos[0].texto);
    EXPECT_EQ(r.premios.acertantes, (TextosCategorias{"2", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(r.premios.premios, (TextosCategorias{"10,50", "0", "0", "0", "0", "0"}));
    // A failure after the round was read keeps the round and season for the selectors.
    const ResultadoPremios m = LeerTextoPremios(casos[5].texto);
    EXPECT_TRUE(m.hayJornada);
    EXPECT_EQ(m.jornada, "7");
}

// Builds one round with the given attributes around the given prize elements.
std::string UnaJornada(const std::string& atributos, const std::string& premios) {
    return Fichero("<Jornadas><Jornada " + atributos + ">" + premios + "</Jornada></Jornadas>");
}

TEST_P(FicherosPremios, AmountsAreReadWithOrWithoutDigitGroups) {
    struct Caso {
        const char* ganadores;
        const char* euros;
        const char* acertantes;  // the boxes as shown
        const char* premio;
    };
    // An amount is accepted with either mark as its decimal or as its groups: "1234,5" and
    // "3000.5" carry decimals, "1.234.567" and "1,234,567.89" carry groups, and "0.123" is read as
    // decimals and rounded to 0,12 in the box. A winner count such as " 12 " is trimmed.
    for (const Caso& c : {Caso{"1", "1234,5", "1", "1.234,50"},  // a save in the es_ES locale
                          Caso{"1", "1.234.567,89", "1", "1.234.567,89"},
                          Caso{"1", "1,234,567.89", "1", "1.234.567,89"},
                          Caso{"4.567", "3000.5", "4.567", "3.000,50"},
                          Caso{"1,234", "1.234.567", "1.234", "1.234.567,00"},
                          Caso{" 12 ", "0.123", "12", "0,12"}}) {
        const ResultadoPremios r = LeerTextoPremios(UnaJornada(
            "numero='5' Temporada='2015/2016'", std::string("<Premios_De13 numeroPremios='") +
                                                    c.ganadores + "' euros='" + c.euros + "'/>"));
        ASSERT_EQ(r.estado, ResultadoPremios::Estado::Cargado) << c.euros << " " << r.mensaje;
        EXPECT_EQ(r.premios.acertantes[2], c.acertantes) << c.ganadores;
        EXPECT_EQ(r.premios.premios[2], c.premio) << c.euros;
    }
}

TEST_P(FicherosPremios, WhatCannotBeReadForSureIsNamedAndNothingLoads) {
    const struct {
        std::string jornada, ganadores, euros;
        const char* mensaje;
    } casos[] = {
        {"numero='5' Temporada='2015/2016'", "2", "1.234",
         "el premio '1.234' es ambiguo: no se sabe si su separador es el de los miles o el de "
         "los decimales"},
        {"numero='5' Temporada='2015/2016'", "2", "12,500",
         "el premio '12,500' es ambiguo: no se sabe si su separador es el de los miles o el de "
         "los decimales"},
        // A byte of the Windows code page is read as its character, not dropped.
        {"numero='5' Temporada='2015/2016'", "3\xB3", "1",
         "el número de acertantes '3\xC2\xB3' no es un número"},
        // A reference to a character no XML text holds is quoted as U+FFFD, never as a control.
        {"numero='5' Temporada='2015/2016'", "3&#1;", "1",
         "el número de acertantes '3\uFFFD' no es un número"},
        {"numero='5' Temporada='2015/2016'", "1,5", "1",
         "el número de acertantes '1,5' no es un número"},
        {"numero='5' Temporada='2015/2016'", "", "1", "el número de acertantes '' no es un número"},
        {"numero='5\xB3' Temporada='2015/2016'", "1", "1", "la jornada '5\xC2\xB3' no es válida"},
        {"numero='0' Temporada='2015/2016'", "1", "1", "la jornada '0' no es válida"},
        {"numero='100' Temporada='2015/2016'", "1", "1", "la jornada '100' no es válida"},
        {"numero='5' Temporada='2015/2016&#9;'", "1", "1",
         "la temporada '2015/2016\t' no es válida"},
        {"numero='5' Temporada='2015-2016'", "1", "1", "la temporada '2015-2016' no es válida"},
        {"numero='5' Temporada='2015/2016'", "1", std::string(100, '9') + "x",
         "el premio '999999999999999999999999...' no es un número"},
        // Amounts past the bound: no prize is near them, and past it the cents are lost.
        {"numero='5' Temporada='2015/2016'", "1", "1e306",
         "el premio '1e306' pasa del máximo de 999.999.999.999,99 euros"},
        {"numero='5' Temporada='2015/2016'", "1", "1.000.000.000.000",
         "el premio '1.000.000.000.000' pasa del máximo de 999.999.999.999,99 euros"},
        {"numero='5' Temporada='2015/2016'", "1", "12345678901234.56",
         "el premio '12345678901234.56' pasa del máximo de 999.999.999.999,99 euros"},
        {"numero='5' Temporada='2015/2016'", "1", "-1e13",
         "el premio '-1e13' pasa del máximo de 999.999.999.999,99 euros"},
    };
    // Each case puts one bad value in the 14 row after a good 15 row, so a later failure must stop
    // the earlier row from loading too. The cases cover these failures: a single mark before
    // exactly three digits is ambiguous, a winner count with a decimal fails, rounds 0 and 100
    // fail, a season with a tab or a dash fails, a long value is cut with "...", and the bound
    // applies to negative and exponent-written amounts too.
    for (const auto& c : casos) {
        const ResultadoPremios r =
            LeerTextoPremios(UnaJornada(c.jornada,
                                        "<Premios_De15 numeroPremios='2' euros='1'/><Premios_De14 "
                                        "numeroPremios='" +
                                            c.ganadores + "' euros='" + c.euros + "'/>"));
        EXPECT_EQ(r.estado, ResultadoPremios::Estado::Error) << c.mensaje;
        EXPECT_EQ(r.mensaje, std::string("ERROR AL ABRIR EL FICHERO XML (") + c.mensaje + ")");
        // Nothing of the round loads: every prize box stays empty.
        EXPECT_EQ(r.premios.premios, PremiosSorteoVacios().premios) << c.mensaje;
    }
}

// What a file loads, saved again and loaded, is what it was.
TEST_P(FicherosPremios, ALoadedFileSavedAgainKeepsItsMeaning) {
    // Mixed styles in one round: both kinds of digit groups, four decimals, a half cent, an
    // exponent, and a round written with a leading zero.
    const std::string premios =
        "<Premios_De15 numeroPremios='0' euros='0'/>"
        "<Premios_De14 numeroPremios='12' euros='123.456,7'/>"
        "<Premios_De13 numeroPremios='1.234' euros='1,234.56'/>"
        "<Premios_De12 numeroPremios='45678' euros='123.4560'/>"
        "<Premios_De11 numeroPremios='7' euros='0,125'/>"
        "<Premios_De10 numeroPremios='123,456' euros='1e3'/>";
    // The second text starts with a UTF-8 byte order mark and pads the round with spaces, and it
    // must load all the same.
    for (const std::string& texto :
         {UnaJornada("numero='05' Temporada='2015/2016'", premios),
          "\xEF\xBB\xBF" + UnaJornada("numero=' 38 ' Temporada='2050/2051'", premios)}) {
        // Each text is read under both pairs of marks, so the round trip holds whichever marks are
        // in force when the boxes are made.
        for (const SeparadoresNumero sep :
             {SeparadoresNumero{',', '.'}, SeparadoresNumero{'.', ','}}) {
            Separadores() = sep;
            const ResultadoPremios a = LeerTextoPremios(texto);
            ASSERT_EQ(a.estado, ResultadoPremios::Estado::Cargado) << a.mensaje;
            DatosFicheroPremios d;
            d.jornada = a.jornada;
            d.temporada = a.temporada;
            d.premios = a.premios;
            // The loaded boxes are written out and read again, and the second read must give the
            // same round, season and boxes.
            const ResultadoPremios b = LeerTextoPremios(TextoFicheroPremios(d));
            ASSERT_EQ(b.estado, ResultadoPremios::Estado::Cargado) << b.mensaje;
            EXPECT_EQ(b.jornada, a.jornada);
            EXPECT_EQ(b.temporada, a.temporada);
            EXPECT_EQ(b.premios.acertantes, a.premios.acertantes);
            EXPECT_EQ(b.premios.premios, a.premios.premios);
        }
    }
    // Under "," decimals: "05" shows as "5", "123.4560" as "123,46", "0,125" as "0,13", and "1e3"
    // as "1.000,00".
    Separadores() = {',', '.'};
    const ResultadoPremios r =
        LeerTextoPremios(UnaJornada("numero='05' Temporada='2015/2016'", premios));
    EXPECT_EQ(r.jornada, "5");
    EXPECT_EQ(r.premios.acertantes,
              (TextosCategorias{"0", "12", "1.234", "45.678", "7", "123.456"}));
    EXPECT_EQ(r.premios.premios,
              (TextosCategorias{"0,00", "123.456,70", "1.234,56", "123,46", "0,13", "1.000,00"}));
}

// Every amount the reader takes comes back to the cent, up to the bound: a second save
// writes the first one's text.
TEST_P(FicherosPremios, AmountsUpToTheBoundKeepTheirCentsThroughSaveAndLoad) {
    // Amounts at and near the bound, where every cent has to survive the trip through the file.
    DatosFicheroPremios d = Datos();
    d.premios.premios = {"999.999.999.999,99",
                         "999.999.999.999,98",
                         "123.456.789.012,34",
                         "99.999.999.999,99",
                         "0,01",
                         "900.000.000.000,07"};
    d.premios.acertantes = {"999.999.999.999", "1", "0", "12", "7", "3"};
    const auto ruta = dir_ / "p.xml";
    std::string error;
    ASSERT_TRUE(GuardarFicheroPremios(ruta, d, error)) << error;
    std::string primero;
    // LeerFichero reads the raw bytes, so the second save can be compared byte for byte with the
    // first.
    ASSERT_TRUE(LeerFichero(ruta, primero, error));
    const ResultadoPremios r = LeerFicheroPremios(ruta);
    ASSERT_EQ(r.estado, ResultadoPremios::Estado::Cargado) << r.mensaje;
    EXPECT_EQ(r.premios.premios, d.premios.premios);
    EXPECT_EQ(r.premios.acertantes, d.premios.acertantes);
    DatosFicheroPremios otra = d;
    otra.premios = r.premios;
    ASSERT_TRUE(GuardarFicheroPremios(ruta, otra, error)) << error;
    std::string segundo;
    ASSERT_TRUE(LeerFichero(ruta, segundo, error));
    // Saving the loaded boxes writes the very same file, so no cent or digit changed on the way.
    EXPECT_EQ(segundo, primero);
}

// The writer judges with the reader's own checks: what it refuses to write is what the
// reader would refuse, in the same words, and the file already there stays as it was.
TEST_P(FicherosPremios, WhatTheReaderRefusesIsNeverWritten) {
    const auto ruta = dir_ / "p.xml";
    std::string error;
    // A good file is saved first, so each refused save below can be shown to leave it untouched.
    ASSERT_TRUE(GuardarFicheroPremios(ruta, Datos(), error)) << error;
    std::string antes;
    ASSERT_TRUE(LeerFichero(ruta, antes, error));
    struct Caso {
        const char* campo;
        void (*cambiar)(DatosFicheroPremios&);
        const char* causa;
    };
    const Caso casos[] = {
        {"round", [](DatosFicheroPremios& d) { d.jornada = "5 & <'6'>"; },
         "la jornada '5 & <'6'>' no es válida"},
        {"round 0", [](DatosFicheroPremios& d) { d.jornada = "0"; }, "la jornada '0' no es válida"},
        {"round +-5", [](DatosFicheroPremios& d) { d.jornada = "+-5"; },
         "la jornada '+-5' no es válida"},
        {"empty round", [](DatosFicheroPremios& d) { d.jornada = ""; },
         "la jornada '' no es válida"},
        {"season", [](DatosFicheroPremios& d) { d.temporada = "a\"b"; },
         "la temporada 'a\"b' no es válida"},
        {"season with dash", [](DatosFicheroPremios& d) { d.temporada = "2015-2016"; },
         "la temporada '2015-2016' no es válida"},
        {"winners", [](DatosFicheroPremios& d) { d.premios.acertantes[2] = "muchos"; },
         "el número de acertantes 'muchos' no es un número"},
        {"prize", [](DatosFicheroPremios& d) { d.premios.premios[4] = "diez"; },
         "el premio 'diez' no es un número"},
        {"prize past the bound",
         [](DatosFicheroPremios& d) { d.premios.premios[0] = "12.345.678.901.234,56"; },
         "el premio '12345678901234.6' pasa del máximo de 999.999.999.999,99 euros"},
    };
    for (const Caso& c : casos) {
        DatosFicheroPremios d = Datos();
        // In the past-the-bound case the cause quotes the amount as the writer formats it
        // ("12345678901234.6"), not the box text.
        c.cambiar(d);
        error.clear();
        // The writer returns false with the bare cause; the reader reports the same cause inside
        // its own prefix.
        EXPECT_FALSE(GuardarFicheroPremios(ruta, d, error)) << c.campo;
        EXPECT_EQ(error, c.causa) << c.campo;
        // The reader of that same text says the same.
        EXPECT_EQ(LeerTextoPremios(TextoFicheroPremios(d)).mensaje,
                  std::string("ERROR AL ABRIR EL FICHERO XML (") + c.causa + ")")
            << c.campo;
        std::string despues;
        ASSERT_TRUE(LeerFichero(ruta, despues, error));
        // A refused save must not touch the existing file, byte for byte.
        EXPECT_EQ(despues, antes) << c.campo;
    }
}

TEST_P(FicherosPremios, EmptyBoxesAreSavedAsTheZeroTheyCount) {
    DatosFicheroPremios d = Datos();
    d.premios.acertantes[5] = "";
    d.premios.premios[5] = " ";
    const std::string t = TextoFicheroPremios(d);
    // A blank winner box and a blank prize box are both written as 0, which the reader then
    // accepts.
    EXPECT_NE(t.find("<Premios_De10 numeroPremios='0' euros='0' />"), std::string::npos);
    EXPECT_EQ(LeerTextoPremios(t).estado, ResultadoPremios::Estado::Cargado);
}

TEST_P(FicherosPremios, MissingOrOversizedFileIsAnErrorNotACrash) {
    EXPECT_EQ(LeerFicheroPremios(dir_ / "no.xml").estado, ResultadoPremios::Estado::Error);
    // Escribir comes from the fixture. The file is one byte past kTamanoMaximoPremios, so the size
    // check refuses it before parsing.
    const auto grande = Escribir("g.xml", std::string(kTamanoMaximoPremios + 1, ' '));
    const ResultadoPremios r = LeerFicheroPremios(grande);
    EXPECT_EQ(r.estado, ResultadoPremios::Estado::Error);
    EXPECT_EQ(r.mensaje,
              "ERROR AL ABRIR EL FICHERO XML (el fichero es demasiado grande (más de 8.192 KB))");

    // Tags and attributes count alike: each costs the parser many times its bytes.
    std::string vacios, atributos;
    // One element past kElementosMaximosPremios refuses the first text. The second text reaches
    // the limit through attributes instead, and its line further down, with one attribute fewer,
    // is parsed.
    for (std::size_t i = 0; i <= kElementosMaximosPremios; ++i) vacios += "<a/>";
    for (std::size_t i = 0; i + 4 < kElementosMaximosPremios; ++i) atributos += " a=''";
    for (const std::string& texto :
         {"<Raiz>" + vacios + "</Raiz>", "<Raiz><a" + atributos + " b='' c=''/></Raiz>"}) {
        const ResultadoPremios muchos = LeerTextoPremios(texto);
        EXPECT_EQ(muchos.estado, ResultadoPremios::Estado::Error);
        EXPECT_EQ(muchos.mensaje,
                  "ERROR AL ABRIR EL FICHERO XML (el fichero tiene demasiados elementos (más de "
                  "100.000 etiquetas y atributos))");
    }
    // One piece fewer is parsed (and then lacks its round).
    EXPECT_EQ(LeerTextoPremios("<Raiz><a" + atributos + " b=''/></Raiz>").mensaje,
              "NO SE HA CARGADO NINGUN DATO DEL FICHERO XML");
    // Bytes of the Windows code page grow up to three times in UTF-8: the size counts them
    // so, before the text is made.
    const std::string euros(kTamanoMaximoPremios / 3 + 1, '\x80');
    // kTamanoMaximoPremios / 3 + 1 single-byte characters can grow to over the cap once converted,
    // so the size check counts them that way and refuses the text.
    EXPECT_EQ(LeerTextoPremios("<a b='" + euros + "'/>").mensaje,
              "ERROR AL ABRIR EL FICHERO XML (el fichero es demasiado grande (más de 8.192 KB))");

    // A device or a pipe has no size to look at first: it is read up to the prize file's
    // own cap, which the message names.
    EXPECT_EQ(LeerFicheroPremios("/dev/zero").mensaje,
              "ERROR AL ABRIR EL FICHERO XML (el fichero es demasiado grande (más de 8.192 KB))");
}

// A file in the Windows code page is read as its characters: what a message quotes of it
// comes out in UTF-8, cut by characters.
TEST_P(FicherosPremios, ACodePageFileIsQuotedInItsCharacters) {
    const std::string cabeza = "<XML><QuinielaBASE><Jornadas><Jornada numero='";
    const std::string cola = "' Temporada='2015/2016'/></Jornadas></QuinielaBASE></XML>";
    // The round's code-page bytes are quoted in the message as UTF-8 characters.
    EXPECT_EQ(LeerTextoPremios(cabeza + "\x80\xF1" + cola).mensaje,
              "ERROR AL ABRIR EL FICHERO XML (la jornada '€ñ' no es válida)");
    // The quoted value is cut after twelve characters, not bytes, so a two-byte character is never
    // split before the "...".
    EXPECT_EQ(LeerTextoPremios(cabeza + std::string(30, '\xF1') + cola).mensaje,
              "ERROR AL ABRIR EL FICHERO XML (la jornada 'ññññññññññññ...' no es válida)");
    // After a UTF-8 byte order mark, valid UTF-8 passes through as it is, and the stray byte after
    // it is still converted like the code-page ones instead of being dropped.
    EXPECT_EQ(LeerTextoPremios("\xEF\xBB\xBF" + cabeza + "\xC3\xB1\x80" + cola).mensaje,
              "ERROR AL ABRIR EL FICHERO XML (la jornada 'ñ€' no es válida)");
}

}  // namespace
}  // namespace mv
