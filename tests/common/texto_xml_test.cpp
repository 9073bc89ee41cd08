// The count of tags and attributes that caps what an XML reader parses: it counts the pieces
// as the document has them, so a text full of "=" or "<" (escaped) costs nothing, and it never
// falls below what the parser builds.
#include "common/texto_xml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

namespace mv {
namespace {

// The pieces DemasiadosElementosXML counts in `xml`: the least cap it keeps to.
std::size_t Piezas(std::string_view xml) {
    std::size_t n = 0;
    while (DemasiadosElementosXML(xml, n)) ++n;
    return n;
}

// The nodes and attributes the parser builds, with every kind of node the readers ask for.
std::size_t Construidas(const std::string& xml) {
    pugi::xml_document doc;
    doc.load_buffer(xml.data(), xml.size(),
                    pugi::parse_default | pugi::parse_fragment | pugi::parse_declaration |
                        pugi::parse_doctype | pugi::parse_comments | pugi::parse_pi,
                    pugi::encoding_utf8);
    struct Cuenta : pugi::xml_tree_walker {
        std::size_t n = 0;
        bool for_each(pugi::xml_node& nodo) override {
            ++n;
            for ([[maybe_unused]] pugi::xml_attribute a : nodo.attributes()) ++n;
            return true;
        }
    } cuenta;
    doc.traverse(cuenta);
    return cuenta.n;
}

TEST(PiezasXML, TagsAttributesAndTextRunsAsTheDocumentHasThem) {
    const struct {
        const char* xml;
        std::size_t piezas;
    } casos[] = {
        {"<a/>", 1},
        {"<a b='1' c=\"2\"/>", 3},
        {"<a b = '1'\r\n c\t=\"2\" ></a>", 4},
        // What a value holds is no piece, whatever it is.
        {"<a b='x=y&#61;&#60;c d=e' c=\"'=<\"/>", 3},
        {"<a><!-- <b c='d'/> = --></a>", 3},
        {"<a><![CDATA[<b c='d'/> = ]]></a>", 3},
        {"<?xml version='1.0' encoding='UTF-8'?><a/>", 4},
        {"<!DOCTYPE a [<!ENTITY e '<b c=\"d\">'>]><a/>", 2},
        {"<a><?p x='<y>'?></a>", 3},
        // A text node between two tags; blanks alone make none.
        {"<a>x<b/>y=z</a>", 5},
        {"<a>\r\n  <b/>\r\n</a>\r\n", 3},
        {"", 0},
        {"sólo texto", 1},
        // Broken documents: the count goes on where the parser stops.
        {"<a b='sin cerrar/>", 2},
        {"<a <b c='d'/>", 3},
        {"<a b=c d>", 4},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Piezas(c.xml), c.piezas) << c.xml;
        EXPECT_GE(Piezas(c.xml), Construidas(c.xml)) << c.xml;
    }
}

// The pieces the parser builds for the shapes that cost it most never exceed the count.
TEST(PiezasXML, NeverBelowWhatTheParserBuilds) {
    std::string textos = "<r>", atributos = "<r", mezcla = "<r>", comentarios = "<r>";
    for (int i = 0; i < 500; ++i) {
        textos += "<a/>x";
        atributos += " a" + std::to_string(i) + "=''";
        mezcla += "<a b='1' c='&#61;'>t<!--c--><?p?><![CDATA[d]]></a>\n";
        comentarios += "<!---->y";
    }
    textos += "</r>";
    atributos += "/>";
    mezcla += "</r>";
    comentarios += "</r>";
    for (const std::string* s : {&textos, &atributos, &mezcla, &comentarios}) {
        EXPECT_GE(Piezas(*s), Construidas(*s)) << s->substr(0, 40);
        EXPECT_LE(Piezas(*s), Construidas(*s) + 1001) << s->substr(0, 40);
    }
}

// A megabyte of escaped "=" in values is a handful of pieces, not a million.
TEST(PiezasXML, EscapedCharactersInValuesCostNothing) {
    std::string xml = "<XML><Partidos>";
    for (int p = 1; p <= 15; ++p) {
        xml += "<partido numero='" + std::to_string(p) + "' equipos='";
        for (int k = 0; k < 14000; ++k) xml += "&#61;";
        xml += "'/>";
    }
    xml += "</Partidos></XML>";
    EXPECT_EQ(Piezas(xml), 4u + 15 * 3);
    EXPECT_EQ(ExcesoXML(xml, std::size_t{16} << 20, 200000), "");
}

}  // namespace
}  // namespace mv
