#pragma once
// The editors of the engine's own filters (indexes 0, 1, 2, 6, 7, 16, 19, 21).
#include "kit/editores_familia.h"

namespace mv {
const EditoresFamilia& EditoresMotor();
}  // namespace mv
