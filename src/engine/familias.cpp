/*
 * Maps each filter to the family hook that owns it, and replays that filter's steps on one column
 * to give a verdict for each step.
 */
#include "engine/familias.h"

#include "model/registro.h"

namespace mv {

const FamiliaMotor& FamiliaDe(int filtro) {
    switch (kRegistroFiltros[std::size_t(filtro)].familia) {
        case FamiliaFiltro::Signos:
            return FamiliaMotorSignos();
        case FamiliaFiltro::Patrones:
            return FamiliaMotorPatrones();
        case FamiliaFiltro::Grupos:
            return FamiliaMotorGrupos();
        case FamiliaFiltro::CB:
            return FamiliaMotorCB();
        case FamiliaFiltro::Secuencias:
            break;
    }
    // Secuencias breaks out of the switch to reach this return.
    return FamiliaMotorSecuencias();
}

std::vector<JuicioPaso> JuzgarColumna(int filtro, const Combinacion& comb,
                                      const ContextoFiltros& ctx, const std::uint8_t* s) {
    std::vector<JuicioPaso> r;
    // The steps are built afresh from `comb` and `ctx`, then each step's pass is asked whether it
    // is in use and whether `s` passes.
    for (const PasoFiltro& p : FamiliaDe(filtro).pasos(filtro, comb, ctx))
        r.push_back({p.titulo, p.grupo, p.pasada.EnUso(), p.pasada.Pasa(s)});
    return r;
}

}  // namespace mv
