#pragma once
// A player's file read in its own bytes: how they become UTF-8 (as TextoAUtf8 reads a whole
// text) is known before anything is converted, so that a reader parses the bytes as they are
// and converts only what it keeps or quotes. A file in the Windows code page never costs a
// copy three times its size.
#include <string>
#include <string_view>

namespace mv {

enum class CodigoTexto {
    Utf8,          // the whole text is UTF-8
    ConMarca,      // after a UTF-8 mark: its valid sequences, every other byte the code page's
    PaginaWindows  // Windows-1252 throughout
};

// The code of a file's bytes; a leading UTF-8 mark is taken off `bytes`.
CodigoTexto CodigoDeTexto(std::string_view& bytes);

// Some of the file's bytes in UTF-8, as TextoAUtf8 makes them of the whole.
std::string Legible(std::string_view texto, CodigoTexto codigo);

}  // namespace mv
