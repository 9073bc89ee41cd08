#pragma once
// The lists a value of an XML document holds ("1,2,3", "3-9"), read as any XML parser reads
// them: the value's references decoded first, then split, so a separator written as a
// reference ("&#44;", "&#x2C;", "&#044;") separates like the character itself. The program's
// writers never write a separator inside an item, and no parser could give one back.
// Every reader walks its lists here, in the value's own bytes (its references as written,
// kAnalisisSinReferencias), and decodes each item once (ValorXMLAUtf8): a list of millions of
// items costs no copy of the list.
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace mv {

// Where the first separator `separador` of `valor` at or after `desde` stands, written as
// itself or as a reference that names it, and in `largo` the bytes it takes; npos when none.
std::size_t SeparadorXML(std::string_view valor, std::size_t desde, char separador,
                         std::size_t& largo);

// Whether the value, once read, holds nothing but blanks and tabs (or nothing at all).
bool EnBlancoXML(std::string_view valor);

// Walks the items of a list value one after another, each as written (for the reader to
// decode once): f(item) for each of the first `sitio` items (an empty value is one empty
// item). False when the list holds more; the rest is not walked. An f that returns a bool
// ends the walk when it returns false (the walk then gives true).
template <class F>
bool RecorrerListaXML(std::string_view valor, std::size_t sitio, F&& f, char separador = ',') {
    for (std::size_t a = 0, n = 0;; ++n) {
        if (n == sitio) return false;
        std::size_t largo = 0;
        const std::size_t c = SeparadorXML(valor, a, separador, largo);
        const std::string_view item =
            valor.substr(a, c == std::string_view::npos ? std::string_view::npos : c - a);
        if constexpr (std::is_same_v<std::invoke_result_t<F&, std::string_view>, bool>) {
            if (!f(item)) return true;
        } else {
            f(item);
        }
        if (c == std::string_view::npos) return true;
        a = c + largo;
    }
}

}  // namespace mv
