#pragma once
// The editors of the sign-count filters (indexes 0, 1, 2, 16).
#include "kit/editores_familia.h"

namespace mv {
const EditoresFamilia& EditoresSignos();
}  // namespace mv
