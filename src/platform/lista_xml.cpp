#include "platform/lista_xml.h"

#include "platform/referencias_xml.h"

namespace mv {

// Only a reference can hide a separator or a blank: every other character of the value is
// itself, and none of its bytes is ASCII but an ASCII character's, in any code. A reference
// that names something else is passed over whole, as the value's reading takes it.
std::size_t SeparadorXML(std::string_view v, std::size_t desde, char separador,
                         std::size_t& largo) {
    for (std::size_t i = desde; i < v.size();) {
        if (v[i] == separador) {
            largo = 1;
            return i;
        }
        if (v[i] != '&') {
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t n = ReferenciaXML(v.substr(i), c);
        if (n > 0 && c == static_cast<unsigned char>(separador)) {
            largo = n;
            return i;
        }
        i += n > 0 ? n : 1;
    }
    largo = 0;
    return std::string_view::npos;
}

bool EnBlancoXML(std::string_view v) {
    for (std::size_t i = 0; i < v.size();) {
        if (v[i] == ' ' || v[i] == '\t') {
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t n = ReferenciaXML(v.substr(i), c);
        if (n == 0 || (c != ' ' && c != '\t')) return false;
        i += n;
    }
    return true;
}

}  // namespace mv
