#pragma once
// The checks of PAREJAS, TRIOS, CUARTETOS and RANGOS, as passes of tests (the shape is
// in common/comprobacion.h).
#include "common/comprobacion.h"
#include "model/combinacion.h"

namespace mv {

// The passes of each filter, in the order the run walks them.
Pasada PasadaParejasNOSolapadas(const DefParejas& d);
Pasada PasadaParejasSolapadas(const DefParejas& d);
// Group g = 1..20 of "Parejas por Partido"; empty when none of its subgroups is in use.
// Matches outside 1..14 in the group's order make their pair count for no subgroup.
Pasada PasadaParejasPorPartido(const DefParejas& d, int g);
Pasada PasadaTriosNOSolapados(const DefTrios& d);
Pasada PasadaTriosSolapados(const DefTrios& d);
Pasada PasadaCuartetos(const DefCuartetos& d);
Pasada PasadaRangos(const DefRangos& d, double precioApuesta);

}  // namespace mv
