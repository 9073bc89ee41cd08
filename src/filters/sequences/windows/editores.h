#pragma once
// The editors of this family's filters.
#include "kit/editores_familia.h"

namespace mv {
const EditoresFamilia& EditoresSecuencias();
}  // namespace mv
