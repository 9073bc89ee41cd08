#pragma once
// Players' text files, in the Windows-1252 code page: converted to UTF-8 inside.
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Appends the character `cp` to `out` in UTF-8.
void PonerUtf8(std::string& out, char32_t cp);
// Windows-1252 bytes to UTF-8.
std::string Cp1252AUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; characters it cannot hold become '?'.
std::string Utf8ACp1252(std::string_view utf8);
// True when the bytes are valid UTF-8 and hold some non-ASCII character.
bool EsUtf8(std::string_view bytes);
// The bytes of a text file as UTF-8: after a UTF-8 byte-order mark, the valid sequences
// as they are and every other byte as its Windows-1252 character; without the mark,
// UTF-8 when the whole text proves to be UTF-8, Windows-1252 otherwise.
std::string TextoAUtf8(std::string_view bytes);
// How a whole text's bytes become UTF-8 as TextoAUtf8 reads them, for a reader that keeps the
// text in its own bytes and converts only the pieces it keeps: as they are (UTF-8, or ASCII
// alone), after a mark with a fallback for stray bytes, or as the Windows code page.
enum class CodigoTexto { Utf8, ConMarca, PaginaWindows };
// The code of the bytes of a whole text; a UTF-8 byte-order mark is taken off `bytes`.
CodigoTexto CodigoDeTexto(std::string_view& bytes);
// A piece of such a text (taken whole characters at a time) in UTF-8.
std::string PiezaAUtf8(std::string_view pieza, CodigoTexto codigo);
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

// A text saved as UTF-16 with its byte-order mark ("Unicode" to some editors): FF FE
// little-endian, FE FF big-endian.
enum class MarcaUtf16 { Ninguna, LittleEndian, BigEndian };
MarcaUtf16 MarcaUtf16De(std::string_view bytes);
// Such a text (mark included) in UTF-8 without the mark: a lone surrogate and an odd last
// byte become U+FFFD. A text without the mark is returned as it is. The result's length is known
// before it is made, and is at most one and a half times the text's (three bytes for two), so a
// reader capped on a file's bytes holds at most that beside them while it converts.
std::string Utf16AUtf8(std::string_view bytes);
// Puts a text with a UTF-16 mark in UTF-8 in place of its bytes (the bytes are let go);
// true when it did. Any other text is left as it is.
bool PasarUtf16AUtf8(std::string& bytes);
// Why a reader of plain text (bets, columns, percentages, teams) takes nothing from a file
// with a UTF-16 mark: its lines are not its characters.
inline constexpr const char* kCausaUtf16 =
    "el fichero está en UTF-16 (Unicode); guárdelo como texto ANSI o UTF-8";

// Splits at CR LF, LF or CR.
std::vector<std::string> PartirLineas(std::string_view texto);

}  // namespace mv
