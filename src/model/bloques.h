#pragma once
// The block counts of the block filters: the suffix of their editors' titles and the
// last used block when a base file's groups are added after the editor's own.
#include <string>

#include "model/combinacion.h"

namespace mv {

// " (CBs Activas n/max)" for "COLUMNAS BASE", " (Grupos Activos n/max)" for the other
// block keys; the short form "(n/max)". Other keys: "".
std::string ContarBloquesFiltro(const DefinicionesFiltros& filtros, const std::string& clave,
                                bool corto);
// The highest used block as text, "0" when none or for a key without blocks.
std::string BuscarUltimoBloqueFiltro(const DefinicionesFiltros& filtros, const std::string& clave);

}  // namespace mv
