#include "platform/codigo_pagina.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cadenas.h"
#include "common/texto_xml.h"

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

// The character at v[i] of a text in `codigo` and its length: after a mark a whole UTF-8
// sequence, else (and for a stray byte) one byte of the code page.
std::size_t CaracterDePagina(std::string_view v, std::size_t i, CodigoTexto codigo, char32_t& c) {
    if (codigo != CodigoTexto::PaginaWindows)
        if (const int n = Decodificar(v, i, c); n > 0) return std::size_t(n);
    const auto b = static_cast<unsigned char>(v[i]);
    c = b >= 0x80 && b < 0xA0 && kAlto[b - 0x80] ? char32_t(kAlto[b - 0x80]) : char32_t(b);
    return 1;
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
    if (b.starts_with("\xFF\xFE"sv)) return Codificacion::Utf16LE;
    if (b.starts_with("\xFE\xFF"sv)) return Codificacion::Utf16BE;
    // The NUL bytes at each place of a unit of four bytes, and of two.
    const std::size_t cuatro = b.size() / 4, dos = b.size() / 2;
    std::size_t en4[4] = {}, en2[2] = {};
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] != '\0') continue;
        if (i < 4 * cuatro) ++en4[i % 4];
        if (i < 2 * dos) ++en2[i % 2];
    }
    // In most characters the high bytes are NUL (two of UTF-32's below U+10000, UTF-16's one
    // below U+0100), the low byte hardly ever: a text of NULs alone is no pattern.
    const auto patron = [](std::size_t unidades, std::size_t alto, std::size_t bajo) {
        return 2 * alto > unidades && 4 * bajo < alto;
    };
    if (patron(cuatro, std::min(en4[2], en4[3]), en4[0])) return Codificacion::Utf32LESinMarca;
    if (patron(cuatro, std::min(en4[0], en4[1]), en4[3])) return Codificacion::Utf32BESinMarca;
    if (patron(dos, en2[1], en2[0])) return Codificacion::Utf16LESinMarca;
    if (patron(dos, en2[0], en2[1])) return Codificacion::Utf16BESinMarca;
    return Codificacion::Bytes;
}

std::size_t PrincipioTexto::Anadir(std::string_view pieza) {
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
    largo_ += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (utf8) PonerUtf8(*utf8, c);
}

void Utf16AUtf8Piezas::Anadir(std::string_view pieza, std::string* utf8) {
    for (const char b : pieza) {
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
                Poner(0x10000 + ((alta - 0xD800) << 10) + (u - 0xDC00), utf8);
                continue;
            }
            Poner(U'\uFFFD', utf8);
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            alta_ = u;
        else
            Poner(u >= 0xDC00 && u <= 0xDFFF ? U'\uFFFD' : u, utf8);
    }
}

void Utf16AUtf8Piezas::Terminar(std::string* utf8) {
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
    if (texto.data() == propio.data()) bytes = std::move(propio);
    return true;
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
