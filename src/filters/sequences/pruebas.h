#pragma once
// The checks of the pattern, sequence and reserve filters as engine tests, prepared once
// per run from a definition: cells become sign masks, pairs and windows match indexes,
// so a column is judged with byte look-ups only. Each test gives the verdict of its
// measure in medidas.h.
#include <memory>

#include "common/comprobacion.h"
#include "model/combinacion.h"

namespace mv {

// A test every column passes (a reserve member with nothing to check).
std::unique_ptr<Prueba> PruebaSiempre();

// Null when the group is not applied (see medidas.h for each filter's rule); the other
// skips (FIGURAS X-2 out of reach, IF THEN without an IF count) are the family's.
std::unique_ptr<Prueba> PruebaCoincidencias(const DefCoincidencias& d, int g);
std::unique_ptr<Prueba> PruebaDiferencias(const DefDiferencias& d, int g);
std::unique_ptr<Prueba> PruebaIfThen(const DefIfThen& d, int g);
std::unique_ptr<Prueba> PruebaFiguras(const DefFiguras& d, int g);
std::unique_ptr<Prueba> PruebaDibujos(const DefDibujos& d, int g);
// Whatever the group's reserve link; null when it has no active sequence.
std::unique_ptr<Prueba> PruebaSecuencias(const DefSecuencias& d, int g);

// The pass of reserve r (1..10): one test per member group of a switched-on member
// filter (a member with nothing to check passes every column), joint hits over the
// reserve's accepted set; a pass count above 79 is never accepted. Empty when the
// reserve has no counted member.
Pasada PasadaReserva(const Combinacion& c, int r);

}  // namespace mv
