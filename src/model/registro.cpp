/*
 * Finds filters by key in the registry table and resets their definitions by copying from
 * default-built instances. IniciarFiltro maps a key to an index through IndicePorClave and
 * switches on that index to reset one member. An empty key resets the whole set.
 */
#include "model/registro.h"

namespace mv {

// Linear scan of the 22 entries with exact comparison; the first match wins, so a lower-case
// "numero signos" finds nothing.
int IndicePorClave(std::string_view clave) {
    for (const auto& f : kRegistroFiltros)
        if (f.clave == clave) return f.indice;
    return -1;
}

namespace {
// Copied from one pristine definition built once: the large definitions (the column
// tables of the CB filters) then reuse their storage instead of being built anew.
template <class T>
void Reiniciar(T& def) {
    // Built once per type T on first use; every later reset is only a copy assignment from it.
    static const T inicial{};
    def = inicial;
}

// Index -1 from an unknown key, or any value outside 0..21, falls to the default case and resets
// nothing.
void IniciarFiltro(DefinicionesFiltros& d, int indice) {
    switch (indice) {
        case kFiltroNumeroSignos:
            Reiniciar(d.numeroSignos);
            break;
        case kFiltroSignosSeguidos:
            Reiniciar(d.signosSeguidos);
            break;
        case kFiltroInterrupciones:
            Reiniciar(d.interrupciones);
            break;
        case kFiltroColumnasBase:
            Reiniciar(d.columnasBase);
            break;
        case kFiltroGruposGenerales:
            Reiniciar(d.gruposGenerales);
            break;
        case kFiltroValoraciones:
            Reiniciar(d.valoraciones);
            break;
        case kFiltroParejas:
            Reiniciar(d.parejas);
            break;
        case kFiltroTrios:
            Reiniciar(d.trios);
            break;
        case kFiltroCoincidencias:
            Reiniciar(d.coincidencias);
            break;
        case kFiltroCBRelacionadas:
            Reiniciar(d.cbRelacionadas);
            break;
        case kFiltroDiferencias:
            Reiniciar(d.diferencias);
            break;
        case kFiltroSecuencias:
            Reiniciar(d.secuencias);
            break;
        case kFiltroFiguras:
            Reiniciar(d.figuras);
            break;
        case kFiltroReservas:
            Reiniciar(d.reservas);
            break;
        case kFiltroGruposCB:
            Reiniciar(d.gruposCB);
            break;
        case kFiltroSumasCB:
            Reiniciar(d.sumasCB);
            break;
        case kFiltroDistancias:
            Reiniciar(d.distancias);
            break;
        case kFiltroGruposRelacionados:
            Reiniciar(d.gruposRelacionados);
            break;
        case kFiltroDibujos:
            Reiniciar(d.dibujos);
            break;
        case kFiltroCuartetos:
            Reiniciar(d.cuartetos);
            break;
        case kFiltroIfThen:
            Reiniciar(d.ifThen);
            break;
        case kFiltroRangos:
            Reiniciar(d.rangos);
            break;
        default:
            break;
    }
}
}  // namespace

void IniciarFiltro(DefinicionesFiltros& defs, std::string_view clave) {
    // An empty key resets the whole DefinicionesFiltros at once rather than looping over the 22
    // indexes.
    if (clave.empty())
        Reiniciar(defs);
    else
        IniciarFiltro(defs, IndicePorClave(clave));
}

}  // namespace mv
