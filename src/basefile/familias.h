#pragma once
// The hook through which each filter family writes and reads its filters' sections of the
// base file. The frame (escritura.cpp, carga.cpp) writes and reads every `Filtro`
// element's head, position, switch and report line itself, and hands the element's
// children to the family that the registry names for the filter:
//
//   FamiliaFiltro::Signos, ::Patrones -> familia_signos.cpp
//   FamiliaFiltro::Grupos             -> familia_grupos.cpp
//   FamiliaFiltro::CB                 -> familia_cb.cpp
//   FamiliaFiltro::Secuencias         -> familia_secuencias.cpp
//
// A family adds a filter's section by filling its two functions below; nothing else of the
// base file changes (see README.md).
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "basefile/lectura.h"
#include "model/combinacion.h"

namespace mv {

// The lines of a document: each one ends with CR LF.
class Escritor {
  public:
    void Linea(std::string_view linea) {
        texto_.append(linea);
        texto_ += "\r\n";
    }
    const std::string& Texto() const { return texto_; }
    std::string Soltar() { return std::move(texto_); }

  private:
    std::string texto_;
};

struct FamiliaBase {
    // Writes the children of filter k's `Filtro` element (between its head and end lines).
    void (*escribir)(int k, const DefinicionesFiltros& defs, Escritor& out);
    // Reads the children of the element in `lectura` into filter lectura.Indice().
    void (*leer)(LecturaFiltro& lectura);
};

extern const FamiliaBase kBaseSignos;
extern const FamiliaBase kBaseGrupos;
extern const FamiliaBase kBaseCB;
extern const FamiliaBase kBaseSecuencias;

// The family of filter k (0..21), from the registry.
const FamiliaBase& FamiliaBaseDe(int k);

}  // namespace mv
