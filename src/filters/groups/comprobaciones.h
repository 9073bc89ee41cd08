#pragma once
// The checks of GRUPOS GENERALES, VALORACIONES and GRUPOS RELACIONADOS as passes of
// tests (common/comprobacion.h), one pass per group, prepared once per run.
#include <memory>

#include "common/comprobacion.h"
#include "model/definiciones_grupos.h"

namespace mv {

// Group g of GRUPOS GENERALES (its switch is the caller's): no test when the group has no
// member among matches 1..14 or no set in use.
Pasada PasadaGrupoGeneral(const DefGruposGenerales& d, int g);

// Group g of VALORACIONES: no test when the group holds no data; a group holding data
// without an interval in use refuses every column.
Pasada PasadaValoracion(const DefValoraciones& d, int g);

// Group g of GRUPOS RELACIONADOS (its reserve link is the caller's): no test when no
// subgroup is filled on matches 1..14.
Pasada PasadaGrupoRelacionado(const DefGruposRelacionados& d, int g);

// The test of one GRUPOS RELACIONADOS group as a member of a RESERVAS group: the same
// verdict as its pass, and a group without a filled subgroup passes every column (it is
// never evaluated, so the column never fails it).
std::unique_ptr<Prueba> PruebaGrupoRelacionado(const DefGruposRelacionados& d, int g);

}  // namespace mv
