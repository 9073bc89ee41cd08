/*
 * Builds, for one filter of the pattern family, the ordered list of passes the engine walks, and
 * reports which filter has numbered groups. Only Parejas reports groups: kGruposParejasPorPartido
 * of them. For pairs the steps are the non-overlapped walk, then the overlapped walk, then one
 * step for each "Parejas por Partido" group that has a subgroup in use. Trios give two walks, and
 * quartets and rangos give one each. FamiliaMotorPatrones returns both callbacks from one
 * function-local static, so every caller gets the same object.
 */
#include "engine/familia.h"

#include <string>

#include "filters/patterns/comprobaciones.h"
#include "model/registro.h"

namespace mv {

namespace {

GruposFiltro GruposPatrones(int filtro) {
    if (filtro == kFiltroParejas) return {kGruposParejasPorPartido, false};
    return {};
}

std::vector<PasoFiltro> PasosPatrones(int filtro, const Combinacion& comb,
                                      const ContextoFiltros& ctx) {
    const DefinicionesFiltros& d = comb.filtros;
    std::vector<PasoFiltro> r;
    switch (filtro) {
        case kFiltroParejas:
            // One title for the two pair walks; then each "Parejas por Partido" group in
            // use walks under its own title and counter.
            r.push_back(Paso(PasadaParejasNOSolapadas(d.parejas), "Filtrando Parejas..."));
            r.push_back(
                Paso(PasadaParejasSolapadas(d.parejas), "Filtrando Parejas...", false, true));
            // A group whose pass is empty is skipped, but g still travels with each step. Later
            // groups therefore keep their own numbers in the title and counter instead of shifting
            // down.
            for (int g = 1; g <= kGruposParejasPorPartido; ++g) {
                Pasada pg = PasadaParejasPorPartido(d.parejas, g);
                if (!pg.EnUso()) continue;
                r.push_back(Paso(std::move(pg),
                                 "Filtrando ParXPartido Gr." + std::to_string(g) + "...", true,
                                 false, g));
            }
            break;
        case kFiltroTrios:
            r.push_back(Paso(PasadaTriosNOSolapados(d.trios), "Filtrando Trios..."));
            r.push_back(Paso(PasadaTriosSolapados(d.trios), "Filtrando Trios...", false, true));
            break;
        case kFiltroCuartetos:
            r.push_back(Paso(PasadaCuartetos(d.cuartetos), "Filtrando Cuartetos..."));
            break;
        case kFiltroRangos:
            // The bet price comes from the run context, not from the combination's definitions.
            r.push_back(Paso(PasadaRangos(d.rangos, ctx.precioApuesta), "Filtrando Rangos..."));
            break;
        // Filters outside this family give no steps.
        default:
            break;
    }
    return r;
}

}  // namespace

const FamiliaMotor& FamiliaMotorPatrones() {
    static const FamiliaMotor familia{&GruposPatrones, &PasosPatrones};
    return familia;
}

}  // namespace mv
