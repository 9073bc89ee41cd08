#pragma once
// The editors of the pattern filters (indexes 6, 7, 19, 21).
#include "kit/editores_familia.h"

namespace mv {
const EditoresFamilia& EditoresPatrones();
}  // namespace mv
