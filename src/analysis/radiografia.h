#pragma once
// The X-ray of the winning column: its counts, runs, interruptions and the pairs, trios
// and quartets of consecutive signs, over 14 positions or 15 (the fifteenth the sign
// the Pleno al 15 result stands for).
#include <string>

#include "common/columna.h"

namespace mv {

std::string TextoRadiografia(const Columna& ganadora, int posiciones);

}  // namespace mv
