#pragma once
// Small text helpers for the keys and values of the program's own files.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace mv {

// Without the blanks and tabs at either end.
std::string Recortar(std::string_view s);
// The same within `s` itself: a value is judged without a copy of it.
std::string_view RecortarEnSitio(std::string_view s);
// ASCII upper case: keys and element names are compared this way.
std::string Mayusculas(std::string_view s);
// Mayusculas(s) == mayusculas, without a copy of `s` (a name read from outside may be long).
bool EsEnMayusculas(std::string_view s, std::string_view mayusculas);

// The UTF-8 character at s[i]: its code point and length, or length 0 where the bytes there
// are not a well-formed character (an overlong form, a surrogate, past U+10FFFF, cut short).
std::pair<char32_t, std::size_t> CaracterUtf8(std::string_view s, std::size_t i);
// The characters of a UTF-8 text (what a player counts), not its bytes.
std::size_t Caracteres(std::string_view s);
// The first n characters of a UTF-8 text, never half of one: a text is cut this way.
std::string PrimerosCaracteres(std::string_view s, std::size_t n);

// Why a file past its byte cap is refused, naming the cap as the player reads numbers:
// "el fichero es demasiado grande (más de 16.384 KB)".
std::string TextoDemasiadoGrande(std::size_t maximo);

}  // namespace mv
