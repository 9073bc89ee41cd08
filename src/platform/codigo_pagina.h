#pragma once
// Players' text files, in the Windows-1252 code page: converted to UTF-8 inside.
#include <cstddef>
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
// The character at v[i] of a text in `codigo` and its length: after a mark a whole UTF-8
// sequence, else (and for a stray byte) one byte of the code page.
std::size_t CaracterDePagina(std::string_view v, std::size_t i, CodigoTexto codigo, char32_t& c);

// Splits at CR LF, LF or CR.
std::vector<std::string> PartirLineas(std::string_view texto);

}  // namespace mv
