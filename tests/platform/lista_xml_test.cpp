#include "platform/lista_xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/referencias_xml.h"

namespace mv {
namespace {

// The items of `valor` each read as its reader reads it, joined by "|"; "+" at the end when
// the list holds more than `sitio`.
std::string Items(std::string_view valor, char separador = ',',
                  std::size_t sitio = std::size_t(-1)) {
    std::string r;
    bool primero = true;
    const bool entera = RecorrerListaXML(
        valor, sitio,
        [&](std::string_view item) {
            r += (primero ? "" : "|") + ValorXMLAUtf8(item, CodigoTexto::Utf8, 100);
            primero = false;
        },
        separador);
    return entera ? r : r + "+";
}

// A list is split where the value, read, holds its separator: never inside a reference to
// another character, nor where an escaped "&" is followed by what would be one (the value is
// decoded once); what is no reference stays as written and separates nothing.
TEST(ListaXML, SplitsWhereTheValueReadHoldsTheSeparator) {
    const struct {
        const char* valor;
        char separador;
        const char* items;
    } casos[] = {
        {"", ',', ""},
        {"1,,2,", ',', "1||2|"},
        {"1&#44;2&#x2C;3&#x2c;4&#0044;5&#x0002C;6", ',', "1|2|3|4|5|6"},
        {"&#44;", ',', "|"},
        {"a&amp;#44;b", ',', "a&#44;b"},
        {"a&#38;#44;b", ',', "a&#44;b"},
        {"1&#44 2", ',', "1&#44 2"},
        {"1&#X2C;2", ',', "1&#X2C;2"},
        {"1&#4&#44;2", ',', "1&#4|2"},
        {"&#49;&#x2D;2", ',', "1-2"},
        {"&#49;&#x2D;2", '-', "1|2"},
        {"9&#45;11-x", '-', "9|11|x"},
        {"caf\xC3\xA9&#44;\xE2\x82\xAC", ',', "caf\xC3\xA9|\xE2\x82\xAC"},
    };
    for (const auto& c : casos) EXPECT_EQ(Items(c.valor, c.separador), c.items) << c.valor;
}

TEST(ListaXML, StopsPastItsRoomOrWhenItsReaderSaysSo) {
    EXPECT_EQ(Items("1,2&#44;3", ',', 3), "1|2|3");
    EXPECT_EQ(Items("1,2&#44;3,4", ',', 3), "1|2|3+");
    std::vector<std::string> vistos;
    EXPECT_TRUE(RecorrerListaXML("a,b&#44;c", std::size_t(-1), [&](std::string_view t) {
        vistos.emplace_back(t);
        return t != "b";
    }));
    EXPECT_EQ(vistos, (std::vector<std::string>{"a", "b"}));
}

TEST(ListaXML, BlanksWrittenAsReferencesAreBlanks) {
    for (const char* v : {"", " ", "\t", "&#32;", " &#x20;&#9;&#0009; "})
        EXPECT_TRUE(EnBlancoXML(v)) << v;
    for (const char* v : {"&#44;", "&#32", "&amp;", "&#160;", " 1 ", "&#x20;x"})
        EXPECT_FALSE(EnBlancoXML(v)) << v;
}

}  // namespace
}  // namespace mv
