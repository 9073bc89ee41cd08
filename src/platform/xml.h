#pragma once
// The one strict parse of an XML document that the program reads or writes as a whole.
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace mv {

// How every reader of a document parses it: its values keep their character references as
// written, and ValorXMLAUtf8 (codigo_pagina.h) decodes them, one way for a document of any
// code. The parser's own decoding would cut a value at "&#0;", write bytes that are not UTF-8
// for a surrogate or a number past U+10FFFF, and could not serve a document of the code page
// at all (a reference names a character, not a byte of the page).
inline constexpr unsigned kAnalisisSinReferencias = pugi::parse_default & ~pugi::parse_escapes;

// Parses UTF-8 `texto` into `doc`, its values with their references as written
// (kAnalisisSinReferencias). True only for a well-formed document: besides what the parser
// itself refuses, exactly one root element, no text or CDATA beside it, and a declaration or
// DOCTYPE only in front of it (the parser alone would take a second root element or text
// after the end and pass them over). False leaves `doc` empty and, when `motivo` is given,
// the kind of fault in it (or the cause of an exception, named as the program names every
// caught exception); nothing escapes, not even a lack of memory.
bool AnalizarXML(std::string_view texto, pugi::xml_document& doc, std::string* motivo = nullptr);
// The same, parsed in place in `texto` (which must then outlive `doc`): the parser makes no
// copy of a text that the caller already holds as its own. The values keep their references
// as written (kAnalisisSinReferencias), for ValorXMLAUtf8 to decode.
bool AnalizarXMLEnSitio(std::string& texto, pugi::xml_document& doc, std::string* motivo = nullptr);

// Why `bytes` are no XML document, in Spanish, for a parse that failed with `r`: an empty
// file, a compressed one (gzip, zip), or the kind of fault the parser found.
std::string CausaNoXML(std::string_view bytes, const pugi::xml_parse_result& r);

}  // namespace mv
