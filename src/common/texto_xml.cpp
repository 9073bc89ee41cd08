#include "common/texto_xml.h"

#include "common/cadenas.h"
#include "common/formato.h"

namespace mv {

namespace {

// Decodes one UTF-8 character at s[i]; its code point and length, or length 0 when the
// bytes there are not a well-formed character.
std::pair<char32_t, std::size_t> Caracter(std::string_view s, std::size_t i) {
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
        return {0, 0};
    }
    if (i + n > s.size()) return {0, 0};
    for (std::size_t k = 1; k < n; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMinimo[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimo[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, n};
}

// Whether XML 1.0 can hold the character (as itself or as a reference).
bool Escribible(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

}  // namespace

std::string TextoEscribibleXML(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, n] = Caracter(texto, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (Escribible(c)) r.append(texto.substr(i, n));
        i += n;
    }
    return r;
}

std::string CodificarTextoXML(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, n] = Caracter(texto, i);
        if (n == 0) {  // a broken byte: dropped
            ++i;
            continue;
        }
        switch (c) {
            case '&':
                r += "&#38;";
                break;
            case '<':
                r += "&#60;";
                break;
            case '>':
                r += "&#62;";
                break;
            case '\'':
                r += "&#39;";
                break;
            case '"':
                r += "&#34;";
                break;
            case '\t':
                r += "&#9;";
                break;
            case '\n':
                r += "&#10;";
                break;
            case '\r':
                r += "&#13;";
                break;
            default:
                if (Escribible(c)) r.append(texto.substr(i, n));
                break;
        }
        i += n;
    }
    return r;
}

bool DemasiadosElementosXML(std::string_view xml, std::size_t maximo) {
    std::size_t piezas = 0;
    for (const char c : xml)
        if ((c == '<' || c == '=') && ++piezas > maximo) return true;
    return false;
}

std::string ExcesoXML(std::string_view xml, std::size_t bytes, std::size_t piezas) {
    if (xml.size() > bytes) return TextoDemasiadoGrande(bytes);
    if (DemasiadosElementosXML(xml, piezas))
        return "el fichero tiene demasiados elementos (más de " + FormatoCuenta(double(piezas)) +
               " etiquetas y atributos)";
    return {};
}

}  // namespace mv
