#include "filters/groups/windows/editores.h"

namespace mv {

namespace {
bool Tiene(int) { return false; }
void AbrirEditor(QWidget*, Modelo&, int, bool) {}
}  // namespace

const EditoresFamilia& EditoresGrupos() {
    static const EditoresFamilia familia{&Tiene, &AbrirEditor};
    return familia;
}

}  // namespace mv
