#include "common/cadenas.h"

#include <cctype>

#include "common/formato.h"

namespace mv {

std::string_view RecortarEnSitio(std::string_view s) {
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
        const char c = s[i] >= 'a' && s[i] <= 'z' ? char(s[i] - 'a' + 'A') : s[i];
        if (c != mayusculas[i]) return false;
    }
    return true;
}

namespace {
bool Continuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t Caracteres(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += !Continuacion(c);
    return n;
}

std::string PrimerosCaracteres(std::string_view s, std::size_t n) {
    std::size_t i = 0, cuenta = 0;
    while (i < s.size() && cuenta < n) {
        ++i;
        while (i < s.size() && Continuacion(s[i])) ++i;
        ++cuenta;
    }
    return std::string(s.substr(0, i));
}

std::string TextoDemasiadoGrande(std::size_t maximo) {
    return "el fichero es demasiado grande (más de " + FormatoCuenta(double(maximo / 1024)) +
           " KB)";
}

}  // namespace mv
