#include "common/texto_xml.h"

#include <algorithm>

#include "common/cadenas.h"
#include "common/formato.h"

namespace mv {

namespace {

// Whether XML 1.0 can hold the character (as itself or as a reference).
bool Escribible(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

}  // namespace

bool CaracterEscribibleXML(char32_t c) { return Escribible(c); }

std::string TextoEscribibleXML(std::string_view texto, std::size_t caracteres) {
    std::string r;
    r.reserve(std::min(texto.size(), caracteres));
    for (std::size_t i = 0, cuenta = 0; i < texto.size() && cuenta < caracteres;) {
        const auto [c, n] = CaracterUtf8(texto, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (Escribible(c)) {
            r.append(texto.substr(i, n));
            ++cuenta;
        }
        i += n;
    }
    return r;
}

std::string CodificarTextoXML(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, n] = CaracterUtf8(texto, i);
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

namespace {

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether `c` may begin a name (of an element or an attribute) as the parser reads one:
// a letter, '_', ':' or any byte of a character beyond ASCII.
bool InicioNombre(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b == ':' || b >= 0x80;
}

bool Nombre(char c) { return InicioNombre(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The position after the first `fin` found from `i`, or the end of the text.
std::size_t Tras(std::string_view s, std::size_t i, std::string_view fin) {
    const std::size_t f = s.find(fin, i);
    return f == std::string_view::npos ? s.size() : f + fin.size();
}

}  // namespace

bool DemasiadosElementosXML(std::string_view s, std::size_t maximo) {
    std::size_t piezas = 0;
    const auto contar = [&] { return ++piezas > maximo; };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            // A run of text: one node when it holds more than blanks.
            const std::size_t fin = std::min(s.find('<', i), s.size());
            bool blanco = true;
            for (std::size_t k = i; k < fin && blanco; ++k) blanco = Blanco(s[k]);
            if (!blanco && contar()) return true;
            i = fin;
            continue;
        }
        if (contar()) return true;  // the tag itself, whatever it is
        const std::string_view resto = s.substr(i);
        if (resto.starts_with("<!--")) {
            i = Tras(s, i + 4, "-->");
        } else if (resto.starts_with("<![CDATA[")) {
            i = Tras(s, i + 9, "]]>");
        } else if (resto.starts_with("<?") &&
                   !(resto.size() > 5 && (resto[2] | 0x20) == 'x' && (resto[3] | 0x20) == 'm' &&
                     (resto[4] | 0x20) == 'l' && (Blanco(resto[5]) || resto[5] == '?'))) {
            i = Tras(s, i + 2, "?>");
        } else if (resto.starts_with("<!")) {
            // A declaration such as DOCTYPE: one node, whatever its brackets and quotes hold.
            int corchetes = 0;
            char comilla = 0;
            for (i += 2; i < s.size(); ++i) {
                const char c = s[i];
                if (comilla) {
                    if (c == comilla) comilla = 0;
                } else if (c == '"' || c == '\'') {
                    comilla = c;
                } else if (c == '[') {
                    ++corchetes;
                } else if (c == ']') {
                    --corchetes;
                } else if (c == '>' && corchetes <= 0) {
                    break;
                }
            }
            i = std::min(i + 1, s.size());
        } else {
            // A start, empty or end tag, or the XML declaration: each name inside it after
            // the first is an attribute, and a quoted value is passed over whole, whatever
            // it holds.
            for (++i; i < s.size() && (s[i] == '/' || s[i] == '?'); ++i) {
            }
            while (i < s.size() && Nombre(s[i])) ++i;
            while (i < s.size() && s[i] != '>') {
                const char c = s[i];
                if (c == '"' || c == '\'') {
                    i = Tras(s, i + 1, std::string_view(&c, 1));
                } else if (InicioNombre(c)) {
                    if (contar()) return true;
                    while (i < s.size() && Nombre(s[i])) ++i;
                } else if (c == '<') {
                    break;  // a tag left open: the parser stops there, this count goes on
                } else {
                    ++i;
                }
            }
            if (i < s.size() && s[i] == '>') ++i;
        }
    }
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
