#pragma once
// A value of an XML document as its readers take it: its references read one way, in a file of
// any code.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codigo_pagina.h"

namespace mv {

// A value of an XML document kept in its file's own bytes (`codigo` as CodigoDeTexto found
// it) and parsed without decoding its references (every reader parses so: the parser's own
// decoding cuts a value at "&#0;" and writes bytes that are not UTF-8 for a surrogate), in
// UTF-8: each reference ("&lt;", "&#233;", "&#x20AC;", with any number of leading zeros)
// becomes its character, and only the bytes between references are converted from `codigo`,
// so that a character a reference names is never read as bytes of the page. One reading for
// every code and every reader: a reference to what XML 1.0 holds no character for (NUL or
// another control but TAB, LF and CR, a surrogate, U+FFFE, U+FFFF, past U+10FFFF) gives
// U+FFFD, which any file can hold, so a load, a save and a load keep the value; what is no
// reference (an unknown name, no digits, no ";") stays as written. At most `caracteres`
// characters are made; `admitido`, when given, leaves out each character it refuses
// (uncounted); `entero`, when given, says whether the whole value was read.
std::string ValorXMLDePaginaAUtf8(std::string_view valor, CodigoTexto codigo,
                                  std::size_t caracteres = std::size_t(-1),
                                  bool (*admitido)(char32_t) = nullptr, bool* entero = nullptr);
// The same, at most `caracteres` characters of it; `entero` (when given) says whether it was
// taken whole.
std::string ValorXMLAUtf8(std::string_view valor, CodigoTexto codigo, std::size_t caracteres,
                          bool* entero = nullptr);
// Such a value as a reader compares it (a number, a sign, a season), decoded into
// `guardado`, where a value cut at `caracteres` ends in "…", which no number or key holds.
std::string_view ValorXMLComparado(std::string_view valor, CodigoTexto codigo,
                                   std::size_t caracteres, std::string& guardado);
// The reference at the start of such a value (as ValorXMLDePaginaAUtf8 reads one): its length,
// and in `c` the character it stands for; 0 when the value starts with none.
std::size_t ReferenciaXML(std::string_view valor, char32_t& c);

}  // namespace mv
