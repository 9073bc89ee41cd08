#pragma once
// The random base: a Quiniela Base with a chosen number of triples and doubles, the rest
// singles, drawn and shuffled over the fourteen matches.
//
// How frmAlazar drives it: on load it preselects auxT and auxD of the main window's base
// and sets CambioQuinielaAlAzar := false. "Rellenar Quiniela Base" calls
// SortearQuinielaBase(T, D, &AleatorioGlobal::Siguiente); refused, it shows the error
// box kErrorAlazar and changes nothing; otherwise PintarQuinielaBase(model base, tipos),
// repaints the main window's sign labels and sets CambioQuinielaAlAzar := true. The
// launcher recounts the main window after the window closes when that flag is set.
#include <array>
#include <functional>
#include <optional>

#include "model/combinacion.h"

namespace mv {

// Kind of a match: 1 "1", 2 "X", 3 "2", 4 double 1X, 5 double 12, 6 double X2, 7 triple.
using TiposAlazar = std::array<int, kPartidos>;

inline constexpr const char* kErrorAlazar =
    "ERROR: EL Nº DE TRIPLES MAS EL Nº DE DOBLES NO PUEDE SUPERAR 14";

// Draws from `azar` (each call a number in [0, 1)) in this order: one per double, one per
// single, fourteen for the shuffle (match j swapped with a match drawn among all 14).
// Refused (empty) when triples + dobles exceeds 14 (or either is negative).
std::optional<TiposAlazar> SortearQuinielaBase(int triples, int dobles,
                                               const std::function<double()>& azar);

// The allowed signs of each match become those of its kind; the Pleno al 15, the team
// names and everything else stay.
void PintarQuinielaBase(QuinielaBase& base, const TiposAlazar& tipos);

}  // namespace mv
