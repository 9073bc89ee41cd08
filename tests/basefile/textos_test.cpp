// The free texts of a base file written in the player's code page (Windows-1252): the loader
// turns the file into UTF-8 first, so a field of fixed width is fitted by characters; a
// byte cut would leave half a character, which the first save drops and the second pads.
// And whatever bytes a text holds in the file, the set-up keeps it as a save writes it, so
// that two saves of it are one text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/cadenas.h"
#include "common/texto_xml.h"
#include "platform/codigo_pagina.h"
#include "support/textos_base.h"

namespace mv {
namespace {

bool Utf8Valido(std::string_view s) {
    return EsUtf8(s) || std::all_of(s.begin(), s.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Guardar(const Combinacion& c) { return GenerarXMLQuinielaBase(c, "f", "h"); }

// The first line where two saved texts differ, in both ("" when they are the same text).
std::string PrimeraDiferencia(const std::string& a, const std::string& b) {
    const auto la = PartirLineas(a), lb = PartirLineas(b);
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "(fin)", y = i < lb.size() ? lb[i] : "(fin)";
        if (x != y) return x + "\n  en vez de\n" + y;
    }
    return "";
}

// The text a field of `ancho` characters keeps of `texto`.
std::string Ajustado(const std::string& texto, std::size_t ancho) {
    if (ancho == 0) return texto;
    std::string r = PrimerosCaracteres(texto, ancho);
    return r + std::string(ancho - Caracteres(r), ' ');
}

// Load, save, load, save: the two saves are one text, every text of both set-ups is UTF-8,
// and each field holds its characters.
TEST(TextosBase, CodePageTextsLoadAsTheirCharactersAndSaveTheSameTwice) {
    const auto textos = prueba::TextosBase();
    for (const prueba::TextoBase& t : textos) {
        SCOPED_TRACE(t.nombre);
        // Bytes DD D2 D2 D3 in the file: a pattern of three bytes would end inside "Ò", and a
        // pair of six inside "Ó".
        const std::string texto = t.ancho == 6 ? "1->ÒÓÓ-" : "ÝÒÒÓ---";
        Combinacion c;
        c.temporada = "2024/2025";
        t.enUso(c);
        t.campo(c) = texto;
        const std::string fichero = Utf8ACp1252(Guardar(c));
        ASSERT_FALSE(EsUtf8(fichero));
        Combinacion a, b;
        const ResultadoCarga r = CargarQuinielaBase(fichero, a, {});
        ASSERT_TRUE(r.aplicado);
        EXPECT_EQ(r.informe, "");
        EXPECT_EQ(t.campo(a), Ajustado(texto, t.ancho));
        const std::string primera = Guardar(a);
        ASSERT_EQ(CargarQuinielaBase(primera, b, {}).informe, "");
        EXPECT_EQ(Guardar(b), primera);
        EXPECT_EQ(t.campo(b), t.campo(a));
        for (const prueba::TextoBase& u : textos) {
            EXPECT_TRUE(Utf8Valido(u.campo(a))) << u.nombre;
            EXPECT_TRUE(Utf8Valido(u.campo(b))) << u.nombre;
        }
    }
}

// Every free text of every family, loaded from a file where it holds bytes a save cannot
// write (control bytes, raw or as references, references to what is no character), the
// player's code page or what XML must escape: the set-up keeps the text as a save writes it,
// and a save of what a save wrote is the same text.
TEST(TextosBase, WhatAFileHoldsInATextIsSavedOneWay) {
    const struct {
        const char* caso;
        const char* bytes;  // as they stand in the file, in the middle of the text
    } contenidos[] = {
        {"control byte", "\x01"},
        {"control bytes as references", "&#1;&#x1F;"},
        {"DEL and C1 controls", "\x7F\xC2\x85"},
        {"a reference to no character", "&#xD800;&#xFFFE;"},
        {"code-page bytes", "\xDD\xD2\x80"},
        {"what XML must escape", "&amp;&lt;&gt;&apos;&quot;\"&#9;&#10;&#13;"},
        {"raw tab and line ends", "\t\r\n"},
        {"a character of four bytes", "\xF0\x9F\x98\x80"},
        // After a byte-order mark the valid sequences stand and a stray byte is the code
        // page's character.
        {"a broken sequence after a mark", "\xC3(\xC3\xA9&#1;"},
    };
    const std::string kMarca = "MARCA";
    for (const prueba::TextoBase& t : prueba::TextosBase()) {
        // A pair of COINCIDENCIAS is kept only when it holds "->", and is six characters.
        const bool pareja = t.ancho == 6;
        for (const auto& k : contenidos) {
            SCOPED_TRACE(std::string(t.nombre) + ", " + k.caso);
            Combinacion c;
            c.temporada = "2024/2025";
            t.enUso(c);
            t.campo(c) = kMarca;
            std::string fichero = Guardar(c);
            const std::size_t en = fichero.find(kMarca);
            ASSERT_NE(en, std::string::npos);
            ASSERT_EQ(fichero.find(kMarca, en + 1), std::string::npos);
            fichero.replace(
                en, kMarca.size(),
                pareja ? std::string("1") + k.bytes + "->X" : "X" + std::string(k.bytes) + ">---");
            if (std::string_view(k.caso).ends_with("mark")) fichero.insert(0, "\xEF\xBB\xBF");
            Combinacion a, b;
            const ResultadoCarga r = CargarQuinielaBase(fichero, a, {});
            ASSERT_TRUE(r.aplicado) << r.informe;
            const std::string& texto = t.campo(a);
            EXPECT_EQ(TextoEscribibleXML(texto), texto) << "the set-up holds what no file can";
            EXPECT_TRUE(Utf8Valido(texto)) << texto;
            const std::string primera = Guardar(a);
            ASSERT_EQ(CargarQuinielaBase(primera, b, {}).informe, r.informe);
            EXPECT_EQ(t.campo(b), texto);
            EXPECT_EQ(b, a);
            EXPECT_EQ(Guardar(b), primera);
        }
    }
}

// The writer's half: a set-up may hold in a text what no file can (an editor or the import
// put it there, no load does), and a save writes that text as it writes it without what it
// cannot hold, in every text the file has: one writing per text, whichever way it came.
TEST(TextosBase, WhatNoFileCanHoldIsWrittenAsTheTextWithoutIt) {
    using namespace std::string_view_literals;
    const struct {
        const char* caso;
        std::string_view bytes;
    } piezas[] = {
        {"U+FFFE", "\xEF\xBF\xBE"sv},
        {"U+FFFF", "\xEF\xBF\xBF"sv},
        {"a NUL byte", "\0"sv},
        {"a control byte", "\x01\x1F"sv},
        {"a broken byte", "\xFF"sv},
        {"a lone continuation byte", "\x80"sv},
        {"an overlong form", "\xC0\xAF"sv},
        {"a surrogate", "\xED\xA0\x80"sv},
    };
    // Each text in two halves, the piece put between them: plain, beyond ASCII, and with
    // what XML must escape.
    const struct { const char *antes, *despues; } textos[] = {{"1", "X"}, {"Ñ", "1X"}, {"1'", "X"}};
    for (const prueba::TextoBase& t : prueba::TextosBase()) {
        const bool pareja = t.ancho == 6;  // a pair of COINCIDENCIAS is "a->b"
        for (const auto& x : textos) {
            const std::string antes = x.antes + std::string(pareja ? "-" : "");
            const std::string despues = (pareja ? ">" : "") + std::string(x.despues);
            Combinacion limpia;
            limpia.temporada = "2024/2025";
            t.enUso(limpia);
            t.campo(limpia) = antes + despues;
            const std::string esperado = Guardar(limpia);
            for (const auto& k : piezas) {
                SCOPED_TRACE(std::string(t.nombre) + ", " + k.caso + ", " + x.antes + x.despues);
                Combinacion c = limpia;
                t.campo(c) = antes + std::string(k.bytes) + despues;
                EXPECT_EQ(PrimeraDiferencia(Guardar(c), esperado), "");
            }
        }
    }
}

// The input of the fault as it was found: a DIFERENCIAS cell "X", 0x01, ">---".
TEST(TextosBase, ACellWithAControlByteIsWrittenAsItsSecondSave) {
    const std::string fichero =
        "<XML>\r\n<QuinielaBASE>\r\n<Filtros><Filtro orden='11' nombre='DIFERENCIAS' "
        "activado='1'><grupo numero='1'><columna1 valores='1,X\x01>---,2' />"
        "<aciertosPositivos valores='1' /></grupo></Filtro></Filtros></QuinielaBASE>\r\n</XML>\r\n";
    Combinacion a, b;
    ASSERT_EQ(CargarQuinielaBase(fichero, a, {}).informe, "");
    EXPECT_EQ(a.filtros.diferencias.DiferenciasColumna1[1][2], "X>---");
    const std::string primera = Guardar(a);
    EXPECT_NE(primera.find("<columna1 valores='1,X>---,2,"), std::string::npos) << primera;
    ASSERT_EQ(CargarQuinielaBase(primera, b, {}).informe, "");
    EXPECT_EQ(Guardar(b), primera);
}

// The file the fault was found with: a pattern after another in a SECUENCIAS group.
TEST(TextosBase, ASequencePatternOfCodePageBytesIsCutByCharacters) {
    const std::string fichero =
        "<XML>\r\n<QuinielaBASE>\r\n<Filtros><Filtro orden='4' nombre='SECUENCIAS' "
        "activado='1'><grupo numero='1' RESERVAS=''><secuencias>"
        "<secuencia numero='1' valores='1X2' veces='1'/>"
        "<secuencia numero='2' valores='X2 ,\xDD\xD2\xD2\xD3---,---' veces='2'/>"
        "</secuencias></grupo></Filtro></Filtros></QuinielaBASE>\r\n</XML>\r\n";
    Combinacion a, b;
    ASSERT_EQ(CargarQuinielaBase(fichero, a, {}).informe, "");
    const auto& patron = a.filtros.secuencias.SecuenciasPatrones[DefSecuencias::Slot(1, 2)];
    EXPECT_EQ(patron[1], "X2 ");
    EXPECT_EQ(patron[2], "ÝÒÒ");
    const std::string primera = Guardar(a);
    EXPECT_NE(primera.find("valores='X2 ,ÝÒÒ,---"), std::string::npos);
    ASSERT_EQ(CargarQuinielaBase(primera, b, {}).informe, "");
    EXPECT_EQ(Guardar(b), primera);
}

}  // namespace
}  // namespace mv
