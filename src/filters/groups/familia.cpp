#include "filters/familia.h"

namespace mv {

namespace {
GruposFiltro Grupos(int) { return {}; }
std::vector<PasoFiltro> Pasos(int, const Combinacion&, const ContextoFiltros&) { return {}; }
}  // namespace

const FamiliaMotor& FamiliaMotorGrupos() {
    static const FamiliaMotor familia{&Grupos, &Pasos};
    return familia;
}

}  // namespace mv
