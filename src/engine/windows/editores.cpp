#include "engine/windows/editores.h"

namespace mv {
bool AbrirEditorMotor(QWidget*, Modelo&, int, bool) { return false; }
}  // namespace mv
