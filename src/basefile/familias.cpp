/*
 * Picks the write and read functions for a filter from the family its registry entry names. Signos
 * and Patrones share one pair.
 */
#include "basefile/familias.h"

#include "model/registro.h"

namespace mv {

const FamiliaBase& FamiliaBaseDe(int k) {
    switch (kRegistroFiltros[static_cast<std::size_t>(k)].familia) {
        case FamiliaFiltro::Signos:
        case FamiliaFiltro::Patrones:
            return kBaseSignos;
        case FamiliaFiltro::Grupos:
            return kBaseGrupos;
        case FamiliaFiltro::CB:
            return kBaseCB;
        case FamiliaFiltro::Secuencias:
            return kBaseSecuencias;
    }
    // Reached only for a familia value outside the listed cases.
    return kBaseSignos;
}

}  // namespace mv
