// The one recognition of a text's encoding that every reader passes through: from the text's
// first bytes, whatever pieces they come in, as the readers of lines (FicheroTexto, LeerLineas,
// LeerTexto) and of documents (LeerDocumento, TextoDeDocumento) take it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cadenas.h"
#include "platform/codificacion_texto.h"
#include "platform/lectura_acotada.h"
#include "support/carpeta_temporal.h"
#include "support/codificaciones.h"
#include "support/tuberia_goteo.h"

namespace mv {
namespace {

using prueba::Codificado;
using prueba::NombreCodificacion;

constexpr Codificacion kTodas[] = {
    Codificacion::Bytes,           Codificacion::Utf8,
    Codificacion::Utf16LE,         Codificacion::Utf16BE,
    Codificacion::Utf32LE,         Codificacion::Utf32BE,
    Codificacion::Utf16LESinMarca, Codificacion::Utf16BESinMarca,
    Codificacion::Utf32LESinMarca, Codificacion::Utf32BESinMarca,
};

// What the recognition says of `texto` fed a piece of `trozo` bytes at a time.
Codificacion EnTrozos(std::string_view texto, std::size_t trozo) {
    PrincipioTexto p;
    for (std::size_t i = 0; i < texto.size() && !p.Decidido(); i += trozo)
        p.Anadir(texto.substr(i, trozo));
    p.Terminar();
    EXPECT_EQ(p.Vistos(), texto.substr(0, PrincipioTexto::kBytes));
    return p.Leida();
}

TEST(MarcaTexto, TheFirstBytesTellTheEncodingWhateverPiecesTheyComeIn) {
    // Texts a reader is given: bets, names with accents and a character outside the page, one
    // character, and a text longer than the bytes looked at.
    const std::string textos[] = {
        "1X21X21X21X21X\r\n1X21X21X21X21X\r\n",
        "Cádiz\r\nMálaga €\r\n",
        "1",
        std::string(200, 'x') + "\r\n",
    };
    for (const std::string& t : textos)
        for (const Codificacion c : kTodas) {
            SCOPED_TRACE(std::string(NombreCodificacion(c)) + ": " + t.substr(0, 20));
            const std::string bytes = Codificado(t, c);
            EXPECT_EQ(CodificacionDe(bytes), c);
            for (const std::size_t trozo : {std::size_t(1), std::size_t(3), std::size_t(1000)})
                EXPECT_EQ(EnTrozos(bytes, trozo), c) << "pieces of " << trozo;
        }
    // A NUL here and there, or nothing but NULs, is no pattern of an encoding; nor are NULs
    // past the first bytes, nor a first byte alone.
    const struct {
        const char* caso;
        std::string bytes;
        Codificacion c;
    } sueltos[] = {
        {"a NUL in a line",
         std::string("1X21X2\0"
                     "1X21X21X\r\n",
                     17),
         Codificacion::Bytes},
        {"NULs alone", std::string(100, '\0'), Codificacion::Bytes},
        {"a NUL alone", std::string(1, '\0'), Codificacion::Bytes},
        {"UTF-16 after the first bytes",
         std::string(PrincipioTexto::kBytes, 'a') +
             Codificado("abcdef", Codificacion::Utf16LESinMarca),
         Codificacion::Bytes},
        {"empty", "", Codificacion::Bytes},
        {"half a UTF-8 mark", "\xEF\xBB", Codificacion::Bytes},
        {"a UTF-16 mark alone", "\xFF\xFE", Codificacion::Utf16LE},
        {"a UTF-32 mark alone", std::string("\xFF\xFE\0\0", 4), Codificacion::Utf32LE},
    };
    for (const auto& s : sueltos) {
        SCOPED_TRACE(s.caso);
        EXPECT_EQ(CodificacionDe(s.bytes), s.c);
        EXPECT_EQ(EnTrozos(s.bytes, 1), s.c);
    }
}

// Each refusal names the encoding in the words of the UTF-16 mark's refusal; a reply from a
// server is not asked to be saved again; what a reader reads has no cause.
TEST(MarcaTexto, EveryRefusalNamesTheLikelyEncoding) {
    const struct {
        Codificacion c;
        const char* dice;  // nullptr: read by both kinds of reader
        bool xml;          // read by a reader of XML
    } casos[] = {
        {Codificacion::Bytes, nullptr, true},
        {Codificacion::Utf8, nullptr, true},
        {Codificacion::Utf16LE, kCausaUtf16, true},
        {Codificacion::Utf16BE, kCausaUtf16, true},
        {Codificacion::Utf32LE, kCausaUtf32, false},
        {Codificacion::Utf32BE, kCausaUtf32, false},
        {Codificacion::Utf16LESinMarca,
         "el fichero parece estar en UTF-16 LE (Unicode) sin marca de orden de bytes; guárdelo "
         "como texto ANSI o UTF-8",
         false},
        {Codificacion::Utf16BESinMarca, "el fichero parece estar en UTF-16 BE (Unicode)", false},
        {Codificacion::Utf32LESinMarca, "el fichero parece estar en UTF-32 LE (Unicode)", false},
        {Codificacion::Utf32BESinMarca, "el fichero parece estar en UTF-32 BE (Unicode)", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(NombreCodificacion(c.c));
        const std::string plano = CausaCodificacion(c.c, false);
        const std::string xml = CausaCodificacion(c.c, true);
        const std::string respuesta = CausaCodificacion(c.c, true, true);
        if (!c.dice) {
            EXPECT_EQ(plano + xml + respuesta, "");
            continue;
        }
        EXPECT_EQ(plano.rfind(c.dice, 0), 0u) << plano;
        EXPECT_EQ(xml.empty(), c.xml) << xml;
        if (c.xml) continue;
        EXPECT_EQ(xml, plano);
        EXPECT_EQ(respuesta.rfind("la respuesta ", 0), 0u) << respuesta;
        EXPECT_EQ(respuesta.find("guárdelo"), std::string::npos) << respuesta;
    }
}

class MarcaTextoFicheros : public prueba::CarpetaConGoteo {
  protected:
    // `leer` given a file of `bytes`, then a pipe that hands them over a byte at a time.
    template <class F>
    void DeCadaForma(const std::string& bytes, F&& leer) {
        {
            SCOPED_TRACE("a file");
            leer(Escribir("f.txt", bytes));
        }
        SCOPED_TRACE("a pipe, a byte at a time");
        const prueba::TuberiaGoteo t(dir_ / "tuberia", bytes);
        leer(t.Ruta());
    }
};

// The readers of lines take a text of one byte a character after its mark, and nothing from a
// text in another encoding, naming the cause. A NUL byte that makes no pattern of another
// encoding is kept in its line, for its reader to judge; the whole-text reader reads every
// byte, and refuses it.
TEST_F(MarcaTextoFicheros, TheReadersOfLinesPassAMarkOverAndTakeNothingOfAnotherEncoding) {
    const std::string texto = "Cádiz\r\n1X2\r\n";
    std::string largo;  // a NUL far past the first bytes
    for (int i = 0; i < 100; ++i) largo += "1X21X21X21X21X\r\n";
    std::vector<std::string> lejos(101, "1X21X21X21X21X");
    lejos.front() = "1X2";
    lejos.emplace_back("1X2\0", 4);
    const struct {
        const char* caso;
        std::string bytes;
        std::vector<std::string> lineas;
        std::string causa;  // "": read
        bool marca = false;
        std::string causaTexto = causa;  // the whole-text reader's
    } casos[] = {
        {"no mark", texto, {"Cádiz", "1X2"}, ""},
        {"a UTF-8 mark", Codificado(texto, Codificacion::Utf8), {"Cádiz", "1X2"}, "", true},
        {"a UTF-8 mark alone", "\xEF\xBB\xBF", {}, "", true},
        {"UTF-16 LE", Codificado(texto, Codificacion::Utf16LE), {}, kCausaUtf16},
        {"UTF-16 BE", Codificado(texto, Codificacion::Utf16BE), {}, kCausaUtf16},
        {"UTF-32 LE", Codificado(texto, Codificacion::Utf32LE), {}, kCausaUtf32},
        {"UTF-32 BE", Codificado(texto, Codificacion::Utf32BE), {}, kCausaUtf32},
        {"UTF-16 LE without mark",
         Codificado(texto, Codificacion::Utf16LESinMarca),
         {},
         CausaCodificacion(Codificacion::Utf16LESinMarca, false)},
        {"UTF-32 BE without mark",
         Codificado(texto, Codificacion::Utf32BESinMarca),
         {},
         CausaCodificacion(Codificacion::Utf32BESinMarca, false)},
        {"a NUL in the first bytes",
         std::string("1X2\0\r\n", 6),
         {std::string("1X2\0", 4)},
         "",
         false,
         kCausaNulos},
        {"a NUL far on", "1X2\r\n" + largo + std::string("1X2\0", 4), lejos, "", false,
         kCausaNulos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DeCadaForma(c.bytes, [&](const std::filesystem::path& ruta) {
            LineasLeidas l;
            std::string error;
            EXPECT_EQ(LeerLineas(ruta, {1000, 64, 1 << 20}, l, error), c.causa.empty()) << error;
            EXPECT_EQ(error, c.causa);
            EXPECT_EQ(l.lineas, c.lineas);
            EXPECT_EQ(l.marcaUtf8, c.marca);
        });
        // The whole-text reader takes it alike.
        DeCadaForma(c.bytes, [&](const std::filesystem::path& ruta) {
            std::string utf8, error;
            EXPECT_EQ(LeerTexto(ruta, utf8, error), c.causaTexto.empty());
            EXPECT_EQ(error, c.causaTexto);
        });
    }
    // After a mark, a byte that is not UTF-8 is the code page's (as TextoAUtf8 reads it).
    std::string t, e;
    ASSERT_TRUE(LeerTexto(Escribir("m.txt",
                                   "\xEF\xBB\xBF"
                                   "C\xE1"
                                   "diz \xC3\xA9"),
                          t, e))
        << e;
    EXPECT_EQ(t, "Cádiz é");
}

// A document's reader takes UTF-16 as UTF-8 made a piece at a time, never more of it than its
// cap, and names any encoding it does not read.
TEST_F(MarcaTextoFicheros, AReaderOfDocumentsTakesUtf16WithinItsCapAsUtf8) {
    const std::string xml = "<a b='Cádiz €'>𝄞</a>";
    for (const Codificacion c : kTodas) {
        SCOPED_TRACE(NombreCodificacion(c));
        const std::string bytes = Codificado(xml, c);
        const std::string causa = CausaCodificacion(c, true);
        DeCadaForma(bytes, [&](const std::filesystem::path& ruta) {
            std::string texto = "antes", error;
            EXPECT_EQ(LeerDocumento(ruta, texto, error, 1000), causa.empty()) << error;
            EXPECT_EQ(error, causa);
            EXPECT_EQ(texto, !causa.empty() ? "antes" : c == Codificacion::Utf8 ? bytes : xml);
        });
        // The same of the bytes held whole.
        std::string enSitio = bytes, error;
        EXPECT_EQ(TextoDeDocumento(enSitio, 1000, error), causa.empty());
        EXPECT_EQ(error, causa);
        EXPECT_EQ(enSitio, !causa.empty() || c == Codificacion::Utf8 ? bytes : xml);
    }
    // A text of characters of three bytes in UTF-8 and two in UTF-16: within the cap on its
    // bytes, past it once UTF-8. Refused, and taken at a cap as large as its UTF-8.
    std::string euros;  // 300 bytes of UTF-8, 202 of UTF-16
    for (int i = 0; i < 100; ++i) euros += "€";
    const std::string bytes = Codificado(euros, Codificacion::Utf16LE);
    for (const std::size_t maximo : {euros.size() - 1, euros.size()}) {
        SCOPED_TRACE("a cap of " + std::to_string(maximo));
        const bool cabe = maximo >= euros.size();
        DeCadaForma(bytes, [&](const std::filesystem::path& ruta) {
            std::string texto, error;
            EXPECT_EQ(LeerDocumento(ruta, texto, error, maximo), cabe) << error;
            EXPECT_EQ(texto, cabe ? euros : "");
            EXPECT_EQ(error, cabe ? "" : TextoUtf8DemasiadoGrande(maximo));
        });
        std::string enSitio = bytes, error;
        EXPECT_EQ(TextoDeDocumento(enSitio, maximo, error), cabe);
        EXPECT_EQ(error, cabe ? "" : TextoUtf8DemasiadoGrande(maximo));
    }
    // The cap on the bytes read holds too: UTF-16 of ASCII is twice its UTF-8.
    std::string texto, error;
    EXPECT_FALSE(
        LeerDocumento(Escribir("a.xml", Codificado(std::string(100, 'a'), Codificacion::Utf16LE)),
                      texto, error, 150));
    EXPECT_EQ(error, TextoDemasiadoGrande(150));
}

}  // namespace
}  // namespace mv
