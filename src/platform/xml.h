#pragma once
// The one strict parse of an XML document that the program reads or writes as a whole.
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace mv {

// Parses UTF-8 `texto` into `doc`. True only for a well-formed document: besides what the
// parser itself refuses, exactly one root element, no text or CDATA beside it, and a
// declaration or DOCTYPE only in front of it (the parser alone would take a second root
// element or text after the end and pass them over). False leaves `doc` empty and, when
// `motivo` is given, the kind of fault in it; nothing escapes, not even a lack of memory.
bool AnalizarXML(std::string_view texto, pugi::xml_document& doc, std::string* motivo = nullptr);

}  // namespace mv
