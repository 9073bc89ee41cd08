#pragma once
// Small text helpers for the keys and values of the program's own files.
#include <string>
#include <string_view>

namespace mv {

// Without the blanks and tabs at either end.
std::string Recortar(std::string_view s);
// ASCII upper case: keys and element names are compared this way.
std::string Mayusculas(std::string_view s);

}  // namespace mv
