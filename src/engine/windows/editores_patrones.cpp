#include "engine/windows/editores.h"

namespace mv {
bool AbrirEditorPatrones(QWidget*, Modelo&, int, bool) { return false; }
}  // namespace mv
