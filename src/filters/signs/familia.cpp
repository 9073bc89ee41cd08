/*
 * Plugs the sign-count filters into the engine. GruposSignos declares two groups for the
 * interruptions filter and none for the others. PasosSignos turns the filter's definitions into
 * steps, each built from a pass and a progress text.
 */
#include "engine/familia.h"

#include "filters/signs/comprobaciones.h"
#include "model/registro.h"

namespace mv {

namespace {

GruposFiltro GruposSignos(int filtro) {
    // Interruptions checks two separate sets, so it reports two groups; every other filter gets
    // the default value.
    if (filtro == kFiltroInterrupciones) return {2, true};  // "normales" and "seguidas"
    return {};
}

std::vector<PasoFiltro> PasosSignos(int filtro, const Combinacion& comb, const ContextoFiltros&) {
    const DefinicionesFiltros& d = comb.filtros;
    std::vector<PasoFiltro> r;
    switch (filtro) {
        case kFiltroNumeroSignos:
            r.push_back(Paso(PasadaNumeroSignos(d.numeroSignos), "Filtrando Nº Signos..."));
            break;
        case kFiltroSignosSeguidos:
            r.push_back(Paso(PasadaSignosSeguidos(d.signosSeguidos), "Filtrando S. Seguidos..."));
            break;
        case kFiltroInterrupciones:
            // Each pass gets its own step, and the two steps take the trailing numbers 1 and 2.
            r.push_back(Paso(PasadaInterrupcionesNormales(d.interrupciones),
                             "Filtrando Int. Normales...", true, false, 1));
            r.push_back(Paso(PasadaInterrupcionesSeguidas(d.interrupciones),
                             "Filtrando Int. Seguidas...", true, true, 2));
            break;
        case kFiltroDistancias:
            r.push_back(Paso(PasadaDistancias(d.distancias), "Filtrando Distancias..."));
            break;
        // An unknown filter produces no steps.
        default:
            break;
    }
    return r;
}

}  // namespace

const FamiliaMotor& FamiliaMotorSignos() {
    // As a function-local static, this is built once on the first call and is the same object on
    // every later call.
    static const FamiliaMotor familia{&GruposSignos, &PasosSignos};
    return familia;
}

}  // namespace mv
