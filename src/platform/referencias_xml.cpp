#include "platform/referencias_xml.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "common/texto_xml.h"
#include "platform/codigo_pagina.h"

namespace mv {

namespace {

// Whether a reference may name `c`: a character XML 1.0 holds. A reference to anything else
// (NUL, another control, a surrogate, U+FFFE, U+FFFF, past U+10FFFF) names no character.
bool CaracterDeReferencia(char32_t c) {
    return CaracterEscribibleXML(c) && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// What a reference at the start of `v` stands for ("&lt;", "&#233;", "&#x000E9;"...) and the
// reference's length; length 0 when `v` starts with none. A number is read whatever its
// leading zeros, past the largest character without overflowing; one that names no character
// stands for U+FFFD. Each digit is looked at once, so a value of digits costs its length.
std::pair<char32_t, std::size_t> Referencia(std::string_view v) {
    if (v.size() < 4 || v[0] != '&') return {0, 0};
    if (v[1] != '#') {
        static constexpr std::pair<std::string_view, char32_t> kNombres[] = {
            {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
        for (const auto& [nombre, c] : kNombres)
            if (v.substr(1, nombre.size()) == nombre) return {c, nombre.size() + 1};
        return {0, 0};
    }
    const bool hex = v[2] == 'x';
    const std::size_t primera = hex ? 3 : 2;
    constexpr char32_t kFuera = 0x110000;  // any number past the last character
    char32_t c = 0;
    std::size_t i = primera;
    for (; i < v.size(); ++i) {
        const char d = v[i];
        char32_t x = 16;
        if (d >= '0' && d <= '9') x = char32_t(d - '0');
        if (hex && d >= 'a' && d <= 'f') x = char32_t(d - 'a' + 10);
        if (hex && d >= 'A' && d <= 'F') x = char32_t(d - 'A' + 10);
        if (x == 16) break;
        c = c >= kFuera ? kFuera : std::min<char32_t>(c * (hex ? 16 : 10) + x, kFuera);
    }
    if (i == primera || i == v.size() || v[i] != ';') return {0, 0};
    return {CaracterDeReferencia(c) ? c : U'\uFFFD', i + 1};
}

}  // namespace

std::string ValorXMLDePaginaAUtf8(std::string_view v, CodigoTexto codigo, std::size_t caracteres,
                                  bool (*admitido)(char32_t), bool* entero) {
    std::string r;
    std::size_t cuenta = 0, i = 0;
    while (i < v.size() && cuenta < caracteres) {
        char32_t c = 0;
        auto [ref, n] = Referencia(v.substr(i));
        if (n > 0)
            c = ref;
        else
            n = CaracterDePagina(v, i, codigo, c);
        i += n;
        if (admitido && !admitido(c)) continue;
        PonerUtf8(r, c);
        ++cuenta;
    }
    if (entero) *entero = i >= v.size();
    return r;
}

std::string ValorXMLAUtf8(std::string_view v, CodigoTexto codigo, std::size_t caracteres,
                          bool* entero) {
    return ValorXMLDePaginaAUtf8(v, codigo, caracteres, nullptr, entero);
}

std::string_view ValorXMLComparado(std::string_view v, CodigoTexto codigo, std::size_t caracteres,
                                   std::string& guardado) {
    bool entero = false;
    guardado = ValorXMLDePaginaAUtf8(v, codigo, caracteres, nullptr, &entero);
    if (!entero) guardado += "…";
    return guardado;
}

std::size_t ReferenciaXML(std::string_view v, char32_t& c) {
    const auto [ref, n] = Referencia(v);
    c = ref;
    return n;
}

}  // namespace mv
