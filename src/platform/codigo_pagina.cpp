#include "platform/codigo_pagina.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cadenas.h"

namespace mv {

namespace {
// Code points of 0x80..0x9F in Windows-1252 (0 where the code page leaves a hole).
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void PonerCp1252(std::string& out, unsigned char c) {
    if (c >= 0x80 && c < 0xA0) {
        const char16_t cp = kAlto[c - 0x80];
        PonerUtf8(out, cp ? cp : c);
    } else {
        PonerUtf8(out, c);
    }
}

// The bytes PonerCp1252 makes of c.
std::size_t LargoCp1252(unsigned char c) {
    if (c < 0x80) return 1;
    if (c < 0xA0 && kAlto[c - 0x80] >= 0x800) return 3;
    return 2;
}

// Decodes one UTF-8 sequence at i; returns its length, 0 when invalid.
int Decodificar(std::string_view s, std::size_t i, char32_t& cp) {
    const auto [c, n] = CaracterUtf8(s, i);
    cp = c;
    return int(n);
}
}  // namespace

void PonerUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The text's exact length is known first: a text grown as it goes holds up to twice its
// length, and the old buffer beside the new one while it grows.
std::string Cp1252AUtf8(std::string_view bytes) {
    std::size_t largo = 0;
    for (const unsigned char c : bytes) largo += LargoCp1252(c);
    std::string out;
    out.reserve(largo);
    for (const unsigned char c : bytes) PonerCp1252(out, c);
    return out;
}

std::string Utf8ACp1252(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        int n = Decodificar(s, i, cp);
        if (n == 0) {
            out += '?';
            ++i;
            continue;
        }
        i += n;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += char(cp);
            continue;
        }
        char b = '?';
        for (int k = 0; k < 32; ++k)
            if (kAlto[k] == cp && cp != 0) b = char(0x80 + k);
        out += b;
    }
    return out;
}

bool EsUtf8(std::string_view s) {
    bool alto = false;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const int n = Decodificar(s, i, cp);
        if (n == 0) return false;
        if (n > 1) alto = true;
        i += n;
    }
    return alto;
}

namespace {

// UTF-8 with a fallback: the valid sequences as they are, every other byte as its
// Windows-1252 character (what a byte-order mark promises and a stray byte breaks).
std::string Utf8ConRespaldo(std::string_view resto) {
    std::size_t largo = 0;
    for (std::size_t i = 0; i < resto.size();) {
        char32_t cp = 0;
        const int n = Decodificar(resto, i, cp);
        largo += n == 0 ? LargoCp1252(static_cast<unsigned char>(resto[i])) : std::size_t(n);
        i += n == 0 ? 1 : std::size_t(n);
    }
    std::string out;
    out.reserve(largo);
    for (std::size_t i = 0; i < resto.size();) {
        char32_t cp = 0;
        const int n = Decodificar(resto, i, cp);
        if (n == 0) {
            PonerCp1252(out, static_cast<unsigned char>(resto[i]));
            ++i;
        } else {
            out.append(resto.substr(i, std::size_t(n)));
            i += std::size_t(n);
        }
    }
    return out;
}

bool Ascii(std::string_view s) {
    for (const unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string TextoAUtf8(std::string_view bytes) {
    // The mark promises UTF-8; a byte that breaks the promise is read as the code page's
    // character, so no stray byte reaches the program.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return Utf8ConRespaldo(bytes.substr(3));
    return EsUtf8(bytes) ? std::string(bytes) : Cp1252AUtf8(bytes);
}

CodigoTexto CodigoDeTexto(std::string_view& bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        return Ascii(bytes) || EsUtf8(bytes) ? CodigoTexto::Utf8 : CodigoTexto::ConMarca;
    }
    return Ascii(bytes) || EsUtf8(bytes) ? CodigoTexto::Utf8 : CodigoTexto::PaginaWindows;
}

std::string PiezaAUtf8(std::string_view pieza, CodigoTexto codigo) {
    switch (codigo) {
        case CodigoTexto::Utf8:
            break;
        case CodigoTexto::ConMarca:
            return Utf8ConRespaldo(pieza);
        case CodigoTexto::PaginaWindows:
            return Cp1252AUtf8(pieza);
    }
    return std::string(pieza);
}

std::size_t CaracterDePagina(std::string_view v, std::size_t i, CodigoTexto codigo, char32_t& c) {
    if (codigo != CodigoTexto::PaginaWindows)
        if (const int n = Decodificar(v, i, c); n > 0) return std::size_t(n);
    const auto b = static_cast<unsigned char>(v[i]);
    c = b >= 0x80 && b < 0xA0 && kAlto[b - 0x80] ? char32_t(kAlto[b - 0x80]) : char32_t(b);
    return 1;
}

std::vector<std::string> PartirLineas(std::string_view t) {
    std::vector<std::string> lineas;
    std::size_t ini = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' || t[i] == '\r') {
            lineas.emplace_back(t.substr(ini, i - ini));
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            ini = i + 1;
        }
    }
    if (ini < t.size()) lineas.emplace_back(t.substr(ini));
    return lineas;
}

}  // namespace mv
