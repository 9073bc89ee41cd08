#pragma once
// Small pieces the families' line writers share.
#include <string>
#include <vector>

#include "analysis/lineas.h"

namespace mv::lineas {

// Step i of the engine's verdict, or null when the filter has no such step.
inline const JuicioPaso* Paso(const EntradaLineas& e, std::size_t i) {
    return i < e.juicio.size() ? &e.juicio[i] : nullptr;
}

// The step of group g (the steps that book their eliminations to group g), or null.
inline const JuicioPaso* PasoDeGrupo(const EntradaLineas& e, int g) {
    for (const JuicioPaso& j : e.juicio)
        if (j.grupo == g) return &j;
    return nullptr;
}

// A verdict line: "<nombre>: OK" when the step passes, otherwise the explanation (or,
// should the measures find no refusal the engine found, "<nombre>: FALLO").
inline void Anadir(std::vector<LineaAnalisis>& out, const std::string& nombre, bool pasa,
                   const std::string& fallo) {
    if (pasa)
        out.push_back({nombre + ": OK", -1, false});
    else
        out.push_back({fallo.empty() ? nombre + ": FALLO" : fallo, -1, true});
}

}  // namespace mv::lineas
