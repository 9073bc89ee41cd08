#pragma once
// The checks of the column-base filters as engine tests, prepared once per run from a
// definition. Columns are packed as one 14-bit mask per sign, so the hits of a column
// on a reference column are one popcount.
#include <memory>

#include "common/comprobacion.h"
#include "model/combinacion.h"

namespace mv {

// COLUMNAS BASE, CB `cb` (1..400): no pass when the CB has no row 1..14 with signs
// (nothing to announce); a pass without tests when none of its sets is in use.
// `enUso` tells whether the CB is walked at all (it announces its title).
Pasada PasadaColumnaBase(const DefColumnasBase& d, int cb, bool& enUso);

// CB RELACIONADAS, group g (1..100): the test of one group, whatever its reserve link
// (the RESERVAS filter evaluates linked groups with it). Null when the group has no CB
// filled on rows 1..14.
std::unique_ptr<Prueba> PruebaCBRelacionadas(const DefCBRelacionadas& d, int g);

// GRUPOS DE CBS, group g (1..6), over a base (the count table is built only for the
// columns the base allows). Null when the group has no loaded column or no selected
// match.
std::unique_ptr<Prueba> PruebaGruposCB(const DefGruposCB& d, int g, const QuinielaBase& base);

// SUMAS ACIERTOS CBS, group g (1..20). Null when the group is not in use.
std::unique_ptr<Prueba> PruebaSumasCB(const DefSumasCB& d, int g);

}  // namespace mv
