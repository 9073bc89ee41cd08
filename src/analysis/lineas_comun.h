#pragma once
// Small pieces the families' line writers share (header only: the families hold their
// lines and do not link the analysis).
#include <string>
#include <vector>

#include "analysis/lineas.h"
#include "model/registro.h"

namespace mv {

// For a filter whose family has no lines of its own yet: one line per step in use,
// named after the filter, so that every elimination is still explained by a FALLO line.
inline void LineasGenericas(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const std::string nombre(kRegistroFiltros[std::size_t(e.filtro)].titulo);
    for (const JuicioPaso& j : e.juicio) {
        if (!j.enUso) continue;
        std::string t = nombre;
        if (j.grupo > 0) t += " GRUPO " + std::to_string(j.grupo);
        out.push_back({t + (j.pasa ? ": OK" : ": FALLO"), e.filtro, !j.pasa});
    }
}

}  // namespace mv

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
