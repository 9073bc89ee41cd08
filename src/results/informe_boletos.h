#pragma once
// The ticket report "marvento_TEMP.txt": the tickets that hold a bet with more hits than a
// threshold, one line per ticket with the hit count of each of its bets.
#include <span>
#include <string>

#include "common/columna.h"

namespace mv {

inline constexpr const char* kFicheroInformeBoletos = "marvento_TEMP.txt";

// The threshold list "Todos", "Sólo > 10" .. "Sólo > 13" (indices 0..4) gives 9 + index.
inline int UmbralInformeBoletos(int indice) { return 9 + indice; }

// The report's lines, each ended by CR LF: the two headings, then the line of every
// ticket, in ticket order, holding a bet whose hit count (15 for a Pleno al 15 winner) is
// greater than `umbral`.
std::string TextoInformeBoletos(std::span<const Columna> apuestas, const Columna& resultado,
                                int umbral);

}  // namespace mv
