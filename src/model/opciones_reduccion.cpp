/*
 * Clamps each reduction option read from outside into its range, in place.
 */
#include "model/opciones_reduccion.h"

#include <algorithm>

namespace mv {

void SanearOpciones(OpcionesReduccion& o) {
    // Only the method falls back to a default-built value; every other field is clamped to its
    // nearest bound.
    const OpcionesReduccion inicial;
    if (o.MetodoReduccion < 0 || o.MetodoReduccion > 2) o.MetodoReduccion = inicial.MetodoReduccion;
    o.TipoReduccion = std::clamp(o.TipoReduccion, 0, 5);
    o.NumeroColumnasReduccion = std::max(o.NumeroColumnasReduccion, 1L);
    o.PorcentajeReduccion = std::clamp(o.PorcentajeReduccion, 0, 100);
    o.NumeroPremiosReduccion = std::clamp(o.NumeroPremiosReduccion, 1, 4);
    o.SectorReduccion = std::max(o.SectorReduccion, 0L);
    o.CicloInicialReduccion = std::max(o.CicloInicialReduccion, 0L);
    o.SemillaReduccion = std::max(o.SemillaReduccion, 0L);
}

}  // namespace mv
