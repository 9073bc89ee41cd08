/*
 * Byte-level string helpers for the program's own files. They trim blanks and tabs, fold and
 * compare ASCII case, count and cut UTF-8 by characters, decode one UTF-8 character with full
 * validity checks, and build the message for a file past its size cap. RecortarEnSitio returns a
 * view into its argument, so the result must not outlive the text it came from.
 */
#include "common/cadenas.h"

#include <cctype>

#include "common/formato.h"

namespace mv {

std::string_view RecortarEnSitio(std::string_view s) {
    // The indices close in from both ends. " \tab " gives "ab", and an all-blank text gives an
    // empty view.
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

std::string Recortar(std::string_view s) { return std::string(RecortarEnSitio(s)); }

std::string Mayusculas(std::string_view s) {
    std::string m(s);
    for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return m;
}

bool EsEnMayusculas(std::string_view s, std::string_view mayusculas) {
    if (s.size() != mayusculas.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only a..z are folded, so non-ASCII bytes must match exactly.
        const char c = s[i] >= 'a' && s[i] <= 'z' ? char(s[i] - 'a' + 'A') : s[i];
        if (c != mayusculas[i]) return false;
    }
    return true;
}

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx.
bool Continuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t Caracteres(std::string_view s) {
    std::size_t n = 0;
    // Every byte that is not a continuation byte counts as one character. "año" is four bytes and
    // three characters.
    for (char c : s) n += !Continuacion(c);
    return n;
}

std::string PrimerosCaracteres(std::string_view s, std::size_t n) {
    std::size_t i = 0, cuenta = 0;
    // Each step takes a lead byte plus the continuation bytes that follow it.
    // PrimerosCaracteres("ñu", 1) returns the two bytes of "ñ".
    while (i < s.size() && cuenta < n) {
        ++i;
        while (i < s.size() && Continuacion(s[i])) ++i;
        ++cuenta;
    }
    return std::string(s.substr(0, i));
}

std::string TextoDemasiadoGrande(std::size_t maximo) {
    // The cap is divided down to whole KB: 16777216 bytes shows as 16384, grouped with the current
    // thousands separator.
    return "el fichero es demasiado grande (más de " + FormatoCuenta(double(maximo / 1024)) +
           " KB)";
}

std::pair<char32_t, std::size_t> CaracterUtf8(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1};
    std::size_t n;
    char32_t c;
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        c = b & 0x07;
    } else {
        // A stray continuation byte, or a lead byte of 0xF8 and above, gives length 0.
        return {0, 0};
    }
    // A sequence cut short by the end of the text is rejected before any byte past the end is
    // read.
    if (i + n > s.size()) return {0, 0};
    for (std::size_t k = 1; k < n; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMinimo[5] = {0, 0, 0x80, 0x800, 0x10000};
    // For example, C0 80 decodes to 0 with n 2. That is below kMinimo[2], so this overlong form is
    // rejected.
    if (c < kMinimo[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, n};
}

}  // namespace mv
