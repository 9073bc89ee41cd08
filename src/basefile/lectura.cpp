/*
 * Implements the tolerant value readings and the block numbering of a filter element. Atributo and
 * Valor feed the parsers behind Entero, Interruptor and Decimal. Every failure goes through Fallo,
 * which overwrites the single stored failure text and leaves the caller's destination untouched.
 * LecturaFiltro::Bloque numbers block elements. In replace mode it takes the element's own
 * attribute. In add mode it uses a counter seeded once from the definitions' last block in use and
 * advanced on each call.
 */
#include "basefile/lectura.h"

#include "common/cadenas.h"
#include "common/formato.h"
#include "common/texto_xml.h"
#include "model/bloques.h"
#include "model/registro.h"
#include "platform/referencias_xml.h"

namespace mv {

std::string NombreMayusculas(pugi::xml_node n) { return Mayusculas(n.name()); }

std::string LecturaValores::Texto(std::string_view v, std::size_t caracteres) const {
    // The raw value is converted from the file's own code into UTF-8 and cut to `caracteres`
    // characters, with CaracterEscribibleXML passed as the character test.
    return ValorXMLDePaginaAUtf8(v, codigo_, caracteres, CaracterEscribibleXML);
}

std::string LecturaValores::Valor(std::string_view v) const {
    std::string r;
    // The value is capped at kCaracteresValor, so even a huge attribute yields a bounded text to
    // parse or compare; r starts empty.
    ValorXMLComparado(v, codigo_, kCaracteresValor, r);
    return r;
}

const char* LecturaValores::Atributo(pugi::xml_node n, const char* nombre) {
    const pugi::xml_attribute a = n.attribute(nombre);
    // A missing attribute is noted here and returns nullptr, so Entero, Decimal, Flags and
    // Posiciones stop before touching their destination.
    if (!a) {
        Fallo(std::string("Falta el atributo '") + nombre + "' en <" + n.name() + ">");
        return nullptr;
    }
    return a.value();
}

bool LecturaValores::ItemEntero(std::string_view bruto, const char* nombre, long long minimo,
                                long long maximo, long long& valor) {
    // The item is decoded and capped before parsing, so an overlong item carries the "…" mark and
    // fails as non-numeric.
    const std::string item = Valor(bruto);
    long long x = 0;
    if (!LeerEnteroTexto(item, x)) {
        // Only the first 40 characters of the item are quoted, which keeps a report line short
        // whatever the file holds.
        Fallo(std::string("Valor no numérico '") + PrimerosCaracteres(item, 40) + "' en '" +
              nombre + "'");
        return false;
    }
    // For example, with minimo 0 and maximo 1 an item "2" fails here and `valor` keeps what it
    // had.
    if (x < minimo || x > maximo) {
        Fallo(std::string("Valor fuera de rango '") + PrimerosCaracteres(item, 40) + "' en '" +
              nombre + "' (" + FormatoCuenta(double(minimo)) + " a " +
              FormatoCuenta(double(maximo)) + ")");
        return false;
    }
    valor = x;
    return true;
}

bool LecturaValores::Entero(pugi::xml_node n, const char* nombre, long long minimo,
                            long long maximo, long long& valor) {
    const char* v = Atributo(n, nombre);
    // This short-circuits on a missing attribute, whose failure Atributo has already noted.
    return v && ItemEntero(v, nombre, minimo, maximo, valor);
}

void LecturaValores::Interruptor(pugi::xml_node n, const char* nombre, std::uint8_t& campo) {
    long long x = 0;
    // The field changes only on a valid 0 or 1; any failure leaves its old value.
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
    // In replace mode the element names its own block. A missing, non-numeric or out-of-range
    // `numero` gives 0, and the caller skips the element.
    if (reemplazar_) {
        long long b = 0;
        if (!Entero(bloque, "numero", 1, maximo, b)) return 0;
        return static_cast<int>(b);
    }
    // On the first add-mode call the counter is seeded from this filter's last block in the
    // definitions. A non-number or a negative starts it at 0. For example, a last block "3" seeds
    // 3, and the first call returns 4.
    if (contador_ < 0) {
        long long u = 0;
        const std::string clave(kRegistroFiltros[static_cast<std::size_t>(indice_)].clave);
        contador_ = LeerEnteroTexto(BuscarUltimoBloqueFiltro(defs_, clave), u) && u >= 0
                        ? static_cast<int>(u)
                        : 0;
    }
    // Once the counter reaches maximo, this and every later call returns -1. With maximo 10 and
    // ten blocks already in use, the first add returns -1.
    if (contador_ >= maximo) {
        Fallo("No caben más grupos en el filtro (máximo " + FormatoCuenta(maximo) +
              "): los demás grupos del fichero no se han añadido");
        return -1;
    }
    // The pre-increment both returns the new block number and records it as the last one filled.
    return ++contador_;
}

}  // namespace mv
