#pragma once
// Free text as an XML attribute value of the program's own files (base file, group
// files, prize files): "&", "<", ">", both quotes, TAB, LF and CR as numeric character
// references; bytes that are not UTF-8 and characters XML 1.0 cannot hold are dropped.
// Ordinary text is written byte for byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace mv {

std::string CodificarTextoXML(std::string_view texto);
// Whether XML 1.0 can hold the character, as itself or as a reference.
bool CaracterEscribibleXML(char32_t c);
// The same text without what CodificarTextoXML drops, not yet escaped, and at most its first
// `caracteres` characters of those left. A writer that trims, tests or escapes a text by
// what it holds does it on this, so that the value written is the one the reader gives back
// and a second save writes the first one's text; a reader keeps a text so, so that the
// set-up never holds what its file cannot.
std::string TextoEscribibleXML(std::string_view texto, std::size_t caracteres = std::size_t(-1));

// Every element and every attribute costs an XML parser far more memory and time than its
// bytes (a node 64 bytes, an attribute 40, for a tag of 4 bytes or an attribute of 5): a
// reply from outside with more than `maximo` of them is refused before it is parsed. The
// pieces are counted as the document has them, in one pass: every tag (closing tags,
// comments, processing instructions, CDATA sections and declarations too), every attribute
// and every run of text that holds more than blanks, so the count never falls below what the
// parser builds; what a quoted value, a comment, a CDATA section or a processing instruction
// holds counts nothing, so a text full of "=" or "&#60;" costs no more than any other.
bool DemasiadosElementosXML(std::string_view xml, std::size_t maximo);
// Why a file is refused before it is parsed, naming the cap it passes (more than `bytes`
// bytes, or than `piezas` tags and attributes); "" when it is within both.
std::string ExcesoXML(std::string_view xml, std::size_t bytes, std::size_t piezas);

}  // namespace mv
