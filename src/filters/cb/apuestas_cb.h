#pragma once
// Reference columns filled from a bets text file: each line one column, its characters
// 1..15 (upper-cased) rows 1..15: "1", "X", "2" as themselves, "D" "1X", "3" "12", "V"
// "X2", "T" "1X2"; any other character, or none, leaves "---".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/definiciones_cb.h"

namespace mv {

// The prognosis cell of one character of a bets line.
const char* CeldaDeLetra(char c);

// The column of one line (characters past the 15th are ignored).
FilasCB ColumnaDeLinea(std::string_view linea);

// Reads the first `maximo` lines of the file (a blank line is an empty column; lines past
// `maximo` are not read) into `columnas`. The whole reading happens before the caller
// changes anything: false, with the reason in `error`, when the file cannot be opened,
// fails mid-way, is too large to reach its `maximo`-th line, is no text of one byte a
// character (LeerLineas: its bytes are no signs) or holds a NUL among the 15 characters a
// line's column is read from (kCausaNulos; one past them, or past the lines read, is passed
// over); `columnas` is then empty. A UTF-8 mark is
// no part of the first column.
bool LeerColumnasDeApuestas(const std::filesystem::path& ruta, int maximo,
                            std::vector<FilasCB>& columnas, std::string& error);

}  // namespace mv
