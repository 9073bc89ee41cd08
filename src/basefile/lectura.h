#pragma once
// What a family's reader is given for one `Filtro` element: the element, the mode, the
// definitions, and the readings of the base file's value forms. Every reading is tolerant:
// when it fails it sets nothing, notes its failure (the last one of the element becomes
// the element's report line) and returns, so the reader simply goes on with the next step.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "basefile/formas.h"
#include "model/combinacion.h"
#include "platform/codigo_pagina.h"
#include "platform/lista_xml.h"

namespace mv {

// The element's name upper-cased, the way every element name of the file is compared.
std::string NombreMayusculas(pugi::xml_node n);

// The failure state of one section and the readings of single values, in a document kept in
// its file's own bytes (`codigo`), whose values still hold their references: each is
// converted here a piece at a time (ValorXMLAUtf8), the same way in every code.
class LecturaValores {
  public:
    explicit LecturaValores(CodigoTexto codigo = CodigoTexto::Utf8) : codigo_(codigo) {}

    void Fallo(std::string descripcion) { fallo_ = std::move(descripcion); }
    const std::string& UltimoFallo() const { return fallo_; }
    void LimpiarFallo() { fallo_.clear(); }

    // The attribute's text, exactly named; nullptr (and a failure) when it is missing.
    const char* Atributo(pugi::xml_node n, const char* nombre);
    // A whole number within minimo..maximo.
    bool Entero(pugi::xml_node n, const char* nombre, long long minimo, long long maximo,
                long long& valor);
    // A 0/1 switch into a one-byte field.
    void Interruptor(pugi::xml_node n, const char* nombre, std::uint8_t& campo);
    // A decimal written with "," or ".".
    bool Decimal(pugi::xml_node n, const char* nombre, double& valor);

    // The items of the list value `v` of attribute `nombre`, at most `sitio` of them: f(item)
    // for each, as written (RecorrerListaXML). A list holding more is noted and the rest of it
    // is not read.
    template <class F>
    void Items(std::string_view v, const char* nombre, std::size_t sitio, F&& f) {
        if (!RecorrerListaXML(v, sitio, f))
            Fallo(std::string("Demasiados elementos en '") + nombre + "'");
    }

    // A free text of the file as the set-up keeps it: what a save writes of it, at most
    // `caracteres` characters.
    std::string Texto(std::string_view v, std::size_t caracteres) const;
    // A value to be compared, read as a number or quoted, in UTF-8: its first
    // kCaracteresValor characters, and "…" after them when it is longer (no number, key or
    // sign is so long, and none ends so).
    std::string Valor(std::string_view v) const;
    static constexpr std::size_t kCaracteresValor = 600;

    // A flag list: each item v (desde..hasta) raises fila[v]; nothing is lowered. With the
    // empty test a value of blanks raises nothing; without it (match lists) such a value
    // is one item that is not a number. A list longer than the range is noted.
    template <class T, std::size_t N>
    void Flags(pugi::xml_node n, const char* nombre, std::array<T, N>& fila, int desde, int hasta,
               bool pruebaVacio = true) {
        const char* v = Atributo(n, nombre);
        if (!v) return;
        if (pruebaVacio && EnBlancoXML(v)) return;
        if (*v == '\0') return;
        Items(v, nombre, std::size_t(hasta - desde + 1), [&](std::string_view item) {
            long long x = 0;
            if (ItemEntero(item, nombre, desde, hasta, x)) fila[static_cast<std::size_t>(x)] = 1;
        });
    }

    // A position list: item i (1, 2, ...) goes to destino[primera + i - 1]; items past
    // `ultima` are noted and dropped; an item that fails keeps its position's value.
    template <class T, std::size_t N>
    void Posiciones(pugi::xml_node n, const char* nombre, std::array<T, N>& destino, int primera,
                    int ultima, long long minimo, long long maximo) {
        const char* v = Atributo(n, nombre);
        if (!v || EnBlancoXML(v)) return;
        const int fin = std::min(ultima, static_cast<int>(N) - 1);
        int p = primera;
        Items(v, nombre, std::size_t(std::max(fin - primera + 1, 0)), [&](std::string_view item) {
            long long x = 0;
            if (ItemEntero(item, nombre, minimo, maximo, x))
                destino[static_cast<std::size_t>(p)] = static_cast<T>(x);
            ++p;
        });
    }

    // One item of a list read as a whole number within minimo..maximo.
    bool ItemEntero(std::string_view item, const char* nombre, long long minimo, long long maximo,
                    long long& valor);

  private:
    CodigoTexto codigo_;
    std::string fallo_;
};

// One `Filtro` element being read: the element, the filter, the definitions and the mode.
class LecturaFiltro : public LecturaValores {
  public:
    LecturaFiltro(pugi::xml_node elemento, int indice, DefinicionesFiltros& defs, bool reemplazar,
                  CodigoTexto codigo = CodigoTexto::Utf8)
        : LecturaValores(codigo),
          elemento_(elemento),
          indice_(indice),
          defs_(defs),
          reemplazar_(reemplazar) {}

    pugi::xml_node Elemento() const { return elemento_; }
    int Indice() const { return indice_; }  // 0..21
    bool Reemplazar() const { return reemplazar_; }
    DefinicionesFiltros& Defs() { return defs_; }

    // The number of the block that a block element (`grupo`, `cb`) fills, 1..maximo.
    // Replace mode: its `numero`. Add mode: the block after the last one in use (counted
    // from the definitions the first time). 0: pass this element and its children over
    // (the failure is noted); -1: no room is left, stop the walk (noted once).
    int Bloque(pugi::xml_node bloque, int maximo);

  private:
    pugi::xml_node elemento_;
    int indice_;
    DefinicionesFiltros& defs_;
    bool reemplazar_;
    int contador_ = -1;  // add mode: the last block filled, -1 before the first
};

}  // namespace mv
