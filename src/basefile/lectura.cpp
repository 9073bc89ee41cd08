#include "basefile/lectura.h"

#include "common/cadenas.h"
#include "common/formato.h"
#include "common/texto_xml.h"
#include "model/bloques.h"
#include "model/registro.h"
#include "platform/codigo_pagina.h"

namespace mv {

std::string NombreMayusculas(pugi::xml_node n) { return Mayusculas(n.name()); }

namespace {

// The character a reference at the start of `v` stands for ("&lt;", "&#233;", "&#xE9;"...)
// and the reference's length; length 0 when `v` starts with none.
std::pair<char32_t, std::size_t> Referencia(std::string_view v) {
    const std::size_t fin = v.substr(0, 12).find(';');
    if (v.empty() || v[0] != '&' || fin == std::string_view::npos) return {0, 0};
    const std::string_view n = v.substr(1, fin - 1);
    static constexpr std::pair<std::string_view, char32_t> kNombres[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& [nombre, c] : kNombres)
        if (n == nombre) return {c, fin + 1};
    if (n.size() < 2 || n[0] != '#') return {0, 0};
    const bool hex = n[1] == 'x';
    const std::string_view cifras = n.substr(hex ? 2 : 1);
    if (cifras.empty()) return {0, 0};
    char32_t c = 0;
    for (const char d : cifras) {
        int x = -1;
        if (d >= '0' && d <= '9') x = d - '0';
        if (hex && d >= 'a' && d <= 'f') x = d - 'a' + 10;
        if (hex && d >= 'A' && d <= 'F') x = d - 'A' + 10;
        if (x < 0) return {0, 0};
        c = c * (hex ? 16 : 10) + char32_t(x);
        if (c > 0x10FFFF) return {0, 0};
    }
    return {c, fin + 1};
}

// The length of the character that starts `v` in a text after a byte-order mark: a whole
// UTF-8 sequence, or one stray byte.
std::size_t LargoConMarca(std::string_view v) {
    const auto b = static_cast<unsigned char>(v[0]);
    const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    return n > 1 && n <= v.size() && EsUtf8(v.substr(0, n)) ? n : 1;
}

}  // namespace

std::string LecturaValores::Decodificado(std::string_view v, std::size_t caracteres, bool limpio,
                                         bool& entero) const {
    std::string r;
    std::size_t cuenta = 0, i = 0;
    while (i < v.size() && cuenta < caracteres) {
        if (const auto [c, n] = Referencia(v.substr(i)); n > 0) {
            i += n;
            const bool valido = c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
            if (limpio && !(valido && CaracterEscribibleXML(c))) continue;
            PonerUtf8(r, valido ? c : U'\uFFFD');
            ++cuenta;
            continue;
        }
        const std::size_t n =
            codigo_ == CodigoTexto::ConMarca ? LargoConMarca(v.substr(i)) : std::size_t(1);
        const std::string_view pieza = v.substr(i, n);
        i += n;
        const auto b = static_cast<unsigned char>(pieza[0]);
        const bool control = n == 1 && b < 0x20 && b != '\t' && b != '\n' && b != '\r';
        if (limpio && (control || pieza == "\xEF\xBF\xBE" || pieza == "\xEF\xBF\xBF")) continue;
        r += PiezaAUtf8(pieza, codigo_);
        ++cuenta;
    }
    entero = i >= v.size();
    return r;
}

std::string LecturaValores::Texto(std::string_view v, std::size_t caracteres) const {
    if (codigo_ == CodigoTexto::Utf8) return TextoEscribibleXML(v, caracteres);
    bool entero = false;
    return Decodificado(v, caracteres, true, entero);
}

std::string LecturaValores::Valor(std::string_view v) const {
    bool entero = true;
    std::string r;
    if (codigo_ == CodigoTexto::Utf8) {
        r = PrimerosCaracteres(v, kCaracteresValor);
        entero = r.size() == v.size();
    } else {
        r = Decodificado(v, kCaracteresValor, false, entero);
    }
    if (!entero) r += "…";
    return r;
}

const char* LecturaValores::Atributo(pugi::xml_node n, const char* nombre) {
    const pugi::xml_attribute a = n.attribute(nombre);
    if (!a) {
        Fallo(std::string("Falta el atributo '") + nombre + "' en <" + n.name() + ">");
        return nullptr;
    }
    return a.value();
}

bool LecturaValores::ItemEntero(std::string_view bruto, const char* nombre, long long minimo,
                                long long maximo, long long& valor) {
    const std::string item = Valor(bruto);
    long long x = 0;
    if (!LeerEnteroTexto(item, x)) {
        Fallo(std::string("Valor no numérico '") + PrimerosCaracteres(item, 40) + "' en '" +
              nombre + "'");
        return false;
    }
    if (x < minimo || x > maximo) {
        Fallo(std::string("Valor fuera de rango '") + PrimerosCaracteres(item, 40) + "' en '" +
              nombre + "' (" + FormatoCuenta(double(minimo)) + " a " + FormatoCuenta(double(maximo)) + ")");
        return false;
    }
    valor = x;
    return true;
}

bool LecturaValores::Entero(pugi::xml_node n, const char* nombre, long long minimo,
                            long long maximo, long long& valor) {
    const char* v = Atributo(n, nombre);
    return v && ItemEntero(v, nombre, minimo, maximo, valor);
}

void LecturaValores::Interruptor(pugi::xml_node n, const char* nombre, std::uint8_t& campo) {
    long long x = 0;
    if (Entero(n, nombre, 0, 1, x)) campo = static_cast<std::uint8_t>(x);
}

bool LecturaValores::Decimal(pugi::xml_node n, const char* nombre, double& valor) {
    const char* bruto = Atributo(n, nombre);
    if (!bruto) return false;
    const std::string v = Valor(bruto);
    double x = 0;
    if (!LeerDecimalTexto(v, x)) {
        Fallo(std::string("Valor no numérico '") + PrimerosCaracteres(v, 40) + "' en '" + nombre +
              "'");
        return false;
    }
    valor = x;
    return true;
}

int LecturaFiltro::Bloque(pugi::xml_node bloque, int maximo) {
    if (reemplazar_) {
        long long b = 0;
        if (!Entero(bloque, "numero", 1, maximo, b)) return 0;
        return static_cast<int>(b);
    }
    if (contador_ < 0) {
        long long u = 0;
        const std::string clave(kRegistroFiltros[static_cast<std::size_t>(indice_)].clave);
        contador_ = LeerEnteroTexto(BuscarUltimoBloqueFiltro(defs_, clave), u) && u >= 0
                        ? static_cast<int>(u)
                        : 0;
    }
    if (contador_ >= maximo) {
        Fallo("No caben más grupos en el filtro (máximo " + FormatoCuenta(maximo) +
              "): los demás grupos del fichero no se han añadido");
        return -1;
    }
    return ++contador_;
}

}  // namespace mv
