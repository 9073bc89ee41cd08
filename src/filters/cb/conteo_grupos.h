#pragma once
// GRUPOS DE CBS: how many loaded columns each column of the system hits, for a group of
// up to 10000 loaded columns.
//
// Comparing every column with every loaded column is too slow for a whole system, so
// the selected matches are split in two halves and, for each pattern of the first half,
// the counts over every pattern of the second half come from one pass of a dynamic
// programme over the second half's matches (the number of agreements a loaded column
// still needs is a small integer, and each step replaces one loaded column's sign with
// the column's). A few columns (one column judged alone) are counted plainly.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/comprobacion.h"
#include "model/combinacion.h"

namespace mv {

// The test of group g (null when it has no loaded column or no selected match).
std::unique_ptr<Prueba> CrearPruebaGruposCB(const DefGruposCB& d, int g, const QuinielaBase& base);

// The hit counts of every column of the group's selected matches, as the table builds
// them (for tests): entry i is the column whose selected matches hold, from the first,
// the base-3 digits of i (first selected match most significant). Empty when the
// group checks nothing.
std::vector<std::uint16_t> TablaConteoGruposCB(const DefGruposCB& d, int g);

}  // namespace mv
