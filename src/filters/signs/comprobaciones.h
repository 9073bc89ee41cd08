#pragma once
// The checks of the sign-count filters, as passes of tests (the shape is in
// common/comprobacion.h).
#include "common/comprobacion.h"
#include "model/combinacion.h"

namespace mv {

// The passes of each filter, in the order the run walks them.
Pasada PasadaNumeroSignos(const DefNumeroSignos& d);
Pasada PasadaSignosSeguidos(const DefSignosSeguidos& d);
Pasada PasadaInterrupcionesNormales(const DefInterrupciones& d);
Pasada PasadaInterrupcionesSeguidas(const DefInterrupciones& d);
Pasada PasadaDistancias(const DefDistancias& d);

}  // namespace mv
