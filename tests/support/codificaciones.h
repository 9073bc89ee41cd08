#pragma once
// A text in UTF-8 written as an editor saves it in each encoding a reader may be given.
#include <string>
#include <string_view>

#include "platform/codificacion_texto.h"

namespace mv::prueba {

// The characters of a UTF-8 text, each to `poner`.
template <class F>
void CadaCaracter(std::string_view utf8, F&& poner) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            c = c << 6 | (utf8[i + k] & 0x3F);
        i += n;
        poner(c);
    }
}

// `utf8` in `c`: its mark first where `c` has one (a UTF-8 mark for Codificacion::Utf8), none
// for the encodings without it; Codificacion::Bytes gives the text as it is.
inline std::string Codificado(std::string_view utf8, Codificacion c) {
    bool le = true;
    int ancho = 1;  // bytes of a unit
    std::string r;
    switch (c) {
        case Codificacion::Bytes:
            return std::string(utf8);
        case Codificacion::Utf8:
            return "\xEF\xBB\xBF" + std::string(utf8);
        case Codificacion::Utf16LE:
            r = "\xFF\xFE";
            [[fallthrough]];
        case Codificacion::Utf16LESinMarca:
            ancho = 2;
            break;
        case Codificacion::Utf16BE:
            r = "\xFE\xFF";
            [[fallthrough]];
        case Codificacion::Utf16BESinMarca:
            ancho = 2;
            le = false;
            break;
        case Codificacion::Utf32LE:
            r = std::string("\xFF\xFE\0\0", 4);
            [[fallthrough]];
        case Codificacion::Utf32LESinMarca:
            ancho = 4;
            break;
        case Codificacion::Utf32BE:
            r = std::string("\0\0\xFE\xFF", 4);
            [[fallthrough]];
        case Codificacion::Utf32BESinMarca:
            ancho = 4;
            le = false;
            break;
    }
    const auto unidad = [&](char32_t u) {
        for (int k = 0; k < ancho; ++k) r += char(u >> (8 * (le ? k : ancho - 1 - k)) & 0xFF);
    };
    CadaCaracter(utf8, [&](char32_t ch) {
        if (ancho == 4 || ch < 0x10000) {
            unidad(ch);
        } else {
            unidad(0xD800 + ((ch - 0x10000) >> 10));
            unidad(0xDC00 + ((ch - 0x10000) & 0x3FF));
        }
    });
    return r;
}

// Its name, for a test's trace.
inline const char* NombreCodificacion(Codificacion c) {
    switch (c) {
        case Codificacion::Bytes:
            return "no mark";
        case Codificacion::Utf8:
            return "UTF-8 mark";
        case Codificacion::Utf16LE:
            return "UTF-16 LE";
        case Codificacion::Utf16BE:
            return "UTF-16 BE";
        case Codificacion::Utf32LE:
            return "UTF-32 LE";
        case Codificacion::Utf32BE:
            return "UTF-32 BE";
        case Codificacion::Utf16LESinMarca:
            return "UTF-16 LE without mark";
        case Codificacion::Utf16BESinMarca:
            return "UTF-16 BE without mark";
        case Codificacion::Utf32LESinMarca:
            return "UTF-32 LE without mark";
        case Codificacion::Utf32BESinMarca:
            return "UTF-32 BE without mark";
    }
    return "?";
}

}  // namespace mv::prueba
