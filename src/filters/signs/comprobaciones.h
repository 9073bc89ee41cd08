#pragma once
// The checks of the eight filters the engine runs itself, as passes of tests (the shape
// is in common/comprobacion.h).
#include "model/combinacion.h"
#include "common/comprobacion.h"

namespace mv {

// The passes of each built-in filter, in the order the run walks them.
Pasada PasadaNumeroSignos(const DefNumeroSignos& d);
Pasada PasadaSignosSeguidos(const DefSignosSeguidos& d);
Pasada PasadaInterrupcionesNormales(const DefInterrupciones& d);
Pasada PasadaInterrupcionesSeguidas(const DefInterrupciones& d);
Pasada PasadaDistancias(const DefDistancias& d);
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
