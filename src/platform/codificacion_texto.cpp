/*
 * Detects a text's encoding from its first 64 bytes and converts marked UTF-16 to UTF-8.
 * CodificacionDe checks the byte-order marks, then where the NUL bytes fall, and CausaCodificacion
 * turns that verdict into a Spanish refusal. Utf16AUtf8Piezas decodes units and surrogate pairs
 * incrementally while counting its output. TextoDeDocumento chains these steps: detect, refuse or
 * measure, and only then convert.
 */
#include "platform/codificacion_texto.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "common/cadenas.h"
#include "platform/codigo_pagina.h"

namespace mv {

std::size_t LargoMarca(Codificacion c) {
    switch (c) {
        case Codificacion::Utf8:
            return 3;
        case Codificacion::Utf16LE:
        case Codificacion::Utf16BE:
            return 2;
        case Codificacion::Utf32LE:
        case Codificacion::Utf32BE:
            return 4;
        default:
            return 0;
    }
}

Codificacion CodificacionDe(std::string_view b) {
    using namespace std::string_view_literals;
    b = b.substr(0, PrincipioTexto::kBytes);
    if (b.starts_with("\xEF\xBB\xBF"sv)) return Codificacion::Utf8;
    // A UTF-16 mark followed by U+0000 is no text: those four bytes are UTF-32's mark.
    if (b.starts_with("\xFF\xFE\0\0"sv)) return Codificacion::Utf32LE;
    if (b.starts_with("\0\0\xFE\xFF"sv)) return Codificacion::Utf32BE;
    // Order matters: placed above the UTF-32 test, this would read FF FE 00 00 as UTF-16.
    if (b.starts_with("\xFF\xFE"sv)) return Codificacion::Utf16LE;
    if (b.starts_with("\xFE\xFF"sv)) return Codificacion::Utf16BE;
    // The NUL bytes at each place of a unit of four bytes, and of two.
    const std::size_t cuatro = b.size() / 4, dos = b.size() / 2;
    std::size_t en4[4] = {}, en2[2] = {};
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] != '\0') continue;
        // Bytes past the last whole unit are skipped; with 7 bytes, indices 4 to 6 fall outside
        // en4, and index 6 falls outside en2.
        if (i < 4 * cuatro) ++en4[i % 4];
        if (i < 2 * dos) ++en2[i % 2];
    }
    // In most characters the high bytes are NUL (two of UTF-32's below U+10000, UTF-16's one
    // below U+0100), the low byte hardly ever: a text of NULs alone is no pattern.
    const auto patron = [](std::size_t unidades, std::size_t alto, std::size_t bajo) {
        // High-byte NULs must fill over half the units while low-byte NULs stay under a quarter of
        // them. For example, 32 UTF-16 units with 20 odd-place NULs and 4 even-place NULs pass,
        // since 40 > 32 and 16 < 20.
        return 2 * alto > unidades && 4 * bajo < alto;
    };
    if (patron(cuatro, std::min(en4[2], en4[3]), en4[0])) return Codificacion::Utf32LESinMarca;
    if (patron(cuatro, std::min(en4[0], en4[1]), en4[3])) return Codificacion::Utf32BESinMarca;
    if (patron(dos, en2[1], en2[0])) return Codificacion::Utf16LESinMarca;
    if (patron(dos, en2[0], en2[1])) return Codificacion::Utf16BESinMarca;
    return Codificacion::Bytes;
}

std::size_t PrincipioTexto::Anadir(std::string_view pieza) {
    // Copies no more than what fills the 64-byte buffer; the return value tells the caller how
    // much of the piece was taken.
    const std::size_t k = std::min(pieza.size(), kBytes - n_);
    pieza.copy(vistos_ + n_, k);
    n_ += k;
    return k;
}

std::string CausaCodificacion(Codificacion c, bool utf16, bool respuesta) {
    const std::string sujeto = respuesta ? "la respuesta" : "el fichero";
    const std::string consejo = respuesta ? "" : "; guárdelo como texto ANSI o UTF-8";
    const auto sinMarca = [&](const char* cual) {
        return sujeto + " parece estar en " + cual + " (Unicode) sin marca de orden de bytes" +
               consejo;
    };
    switch (c) {
        case Codificacion::Bytes:
        case Codificacion::Utf8:
            return {};
        case Codificacion::Utf16LE:
        case Codificacion::Utf16BE:
            // Only a caller passing utf16 accepts marked UTF-16; UTF-32 and unmarked wide texts
            // are refused for every caller.
            if (utf16) return {};
            return respuesta ? sujeto + " está en UTF-16 (Unicode)" : kCausaUtf16;
        case Codificacion::Utf32LE:
        case Codificacion::Utf32BE:
            return respuesta ? sujeto + " está en UTF-32 (Unicode)" : kCausaUtf32;
        case Codificacion::Utf16LESinMarca:
            return sinMarca("UTF-16 LE");
        case Codificacion::Utf16BESinMarca:
            return sinMarca("UTF-16 BE");
        case Codificacion::Utf32LESinMarca:
            return sinMarca("UTF-32 LE");
        case Codificacion::Utf32BESinMarca:
            return sinMarca("UTF-32 BE");
    }
    return {};
}

void Utf16AUtf8Piezas::Poner(char32_t c, std::string* utf8) {
    // The byte count comes from the code point alone, so a null output still yields the length;
    // for example, U+00E9 adds 2 and U+1F600 adds 4.
    largo_ += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (utf8) PonerUtf8(*utf8, c);
}

void Utf16AUtf8Piezas::Anadir(std::string_view pieza, std::string* utf8) {
    for (const char b : pieza) {
        // An odd byte waits in byte_ across calls until its partner arrives, so a piece boundary
        // may split a unit anywhere.
        if (byte_ < 0) {
            byte_ = static_cast<unsigned char>(b);
            continue;
        }
        const auto x = static_cast<unsigned char>(byte_), y = static_cast<unsigned char>(b);
        byte_ = -1;
        const char32_t u = le_ ? char32_t(x | y << 8) : char32_t(x << 8 | y);
        if (alta_ != 0) {
            const char32_t alta = alta_;
            alta_ = 0;
            if (u >= 0xDC00 && u <= 0xDFFF) {
                // Example: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                Poner(0x10000 + ((alta - 0xD800) << 10) + (u - 0xDC00), utf8);
                continue;
            }
            // A high surrogate without a low one becomes U+FFFD, and the current unit is still
            // handled below rather than dropped.
            Poner(U'\uFFFD', utf8);
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            alta_ = u;
        else
            Poner(u >= 0xDC00 && u <= 0xDFFF ? U'\uFFFD' : u, utf8);
    }
}

void Utf16AUtf8Piezas::Terminar(std::string* utf8) {
    // A pending surrogate and an odd trailing byte each add one U+FFFD, and then the state is
    // cleared.
    if (alta_ != 0) Poner(U'\uFFFD', utf8);
    if (byte_ >= 0) Poner(U'\uFFFD', utf8);
    alta_ = 0;
    byte_ = -1;
}

namespace {

bool EsUtf16(Codificacion c) { return c == Codificacion::Utf16LE || c == Codificacion::Utf16BE; }

}  // namespace

std::size_t LargoUtf8DeUtf16(std::string_view bytes) {
    const Codificacion c = CodificacionDe(bytes);
    if (!EsUtf16(c)) return bytes.size();
    Utf16AUtf8Piezas cuenta(c == Codificacion::Utf16LE);
    // substr(2) skips the two-byte mark, and the null output makes this a pure count.
    cuenta.Anadir(bytes.substr(2), nullptr);
    cuenta.Terminar(nullptr);
    return cuenta.Largo();
}

std::string Utf16AUtf8(std::string_view bytes) {
    const Codificacion c = CodificacionDe(bytes);
    if (!EsUtf16(c)) return std::string(bytes);
    std::string out;
    out.reserve(LargoUtf8DeUtf16(bytes));
    Utf16AUtf8Piezas conversor(c == Codificacion::Utf16LE);
    conversor.Anadir(bytes.substr(2), &out);
    conversor.Terminar(&out);
    return out;
}

std::string TextoUtf8DemasiadoGrande(std::size_t maximo) {
    return TextoDemasiadoGrande(maximo) + " una vez pasado de UTF-16 a UTF-8";
}

bool TextoDeDocumento(std::string_view bytes, std::string_view& texto, std::string& propio,
                      std::size_t maximo, std::string& causa, bool respuesta) {
    const Codificacion c = CodificacionDe(bytes);
    causa = CausaCodificacion(c, true, respuesta);
    if (!causa.empty()) return false;
    texto = bytes;
    if (!EsUtf16(c)) return true;
    // The cap applies to the converted size: 1000 bytes of ASCII UTF-16, mark included, give 499
    // UTF-8 bytes.
    if (LargoUtf8DeUtf16(bytes) > maximo) {
        causa = TextoUtf8DemasiadoGrande(maximo);
        return false;
    }
    propio = Utf16AUtf8(bytes);
    texto = propio;
    return true;
}

bool TextoDeDocumento(std::string& bytes, std::size_t maximo, std::string& causa, bool respuesta) {
    std::string_view texto;
    std::string propio;
    if (!TextoDeDocumento(bytes, texto, propio, maximo, causa, respuesta)) return false;
    // The pointers match only when texto was repointed at propio after a UTF-16 conversion;
    // otherwise bytes already hold the text.
    if (texto.data() == propio.data()) bytes = std::move(propio);
    return true;
}

}  // namespace mv
