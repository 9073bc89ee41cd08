#include "basefile/familias.h"

#include "engine/registro.h"

namespace mv {

const FamiliaBase& FamiliaDe(int k) {
    switch (kRegistroFiltros[static_cast<std::size_t>(k)].familia) {
        case FamiliaFiltro::Signos:
        case FamiliaFiltro::Patrones:
            return kFamiliaSignos;
        case FamiliaFiltro::Grupos:
            return kFamiliaGrupos;
        case FamiliaFiltro::CB:
            return kFamiliaCB;
        case FamiliaFiltro::Secuencias:
            return kFamiliaSecuencias;
    }
    return kFamiliaSignos;
}

}  // namespace mv
