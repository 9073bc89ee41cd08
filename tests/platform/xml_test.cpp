#include "platform/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

// The parser alone takes a second root or text beside the root and passes them over.
TEST(Xml, OnlyASingleWellFormedDocumentIsTaken) {
    struct Caso {
        std::string texto;
        bool bueno;
    } casos[] = {
        {"<a/>", true},
        {"<?xml version='1.0'?>\r\n<!DOCTYPE a>\r\n<!-- c --><a><b/>t</a>\r\n<?p x?>\r\n", true},
        {"", false},
        {"  \r\n<!-- solo -->", false},
        {"<a/><b/>", false},
        {"<a/>texto", false},
        {"texto<a/>", false},
        {"<a/><![CDATA[x]]>", false},
        {"<a/><!DOCTYPE a>", false},
        {"<a/><?xml version='1.0'?>", false},
        {"<a><b></a>", false},
        {"<a/></a>", false},
    };
    for (const Caso& c : casos) {
        pugi::xml_document doc;
        std::string motivo;
        EXPECT_EQ(AnalizarXML(c.texto, doc, &motivo), c.bueno) << c.texto;
        EXPECT_EQ(motivo.empty(), c.bueno) << c.texto;
        // A refused text leaves nothing behind to be read.
        if (!c.bueno) {
            EXPECT_FALSE(doc.first_child()) << c.texto;
        }
    }
}

}  // namespace
}  // namespace mv
