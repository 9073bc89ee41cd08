// The free texts of a base file written in the player's code page (Windows-1252): the loader
// turns the file into UTF-8 first, so a field of fixed width is fitted by characters; a
// byte cut would leave half a character, which the first save drops and the second pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/cadenas.h"
#include "platform/texto.h"
#include "support/textos_base.h"

namespace mv {
namespace {

bool Utf8Valido(std::string_view s) {
    return EsUtf8(s) || std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Guardar(const Combinacion& c) { return GenerarXMLQuinielaBase(c, "f", "h"); }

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
