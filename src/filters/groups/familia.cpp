/*
 * Registers the three group filters with the engine. Grupos gives the number of groups for a
 * filter index, and Pasos turns each group that will be evaluated into a titled step carrying its
 * pass. Indices 4, 5 and 17 stand for GRUPOS GENERALES, VALORACIONES and GRUPOS RELACIONADOS. Any
 * other index gets an empty description and no steps.
 */
#include "engine/familia.h"

#include "filters/groups/comprobaciones.h"
#include "filters/groups/medidas.h"

namespace mv {

namespace {

// Grupos and Pasos both switch on these indices, so the two must stay in agreement.
constexpr int kGruposGeneralesIndice = 4, kValoracionesIndice = 5, kRelacionadosIndice = 17;

GruposFiltro Grupos(int filtro) {
    switch (filtro) {
        case kGruposGeneralesIndice:
            return {kGruposGenerales, false};
        case kValoracionesIndice:
            return {kGruposValoraciones, false};
        case kRelacionadosIndice:
            return {kGruposRelacionados, false};
        default:
            return {};
    }
}

PasoFiltro Paso(Pasada p, std::string titulo, int g) {
    return {std::move(p), std::move(titulo), true, false, g};
}

// One step per group the engine evaluates, in group order. A group the check passes
// over without a walk (no member, no data, no filled subgroup) has no step: no title,
// and its counter stays 0.
std::vector<PasoFiltro> Pasos(int filtro, const Combinacion& comb, const ContextoFiltros&) {
    const DefinicionesFiltros& d = comb.filtros;
    std::vector<PasoFiltro> r;
    switch (filtro) {
        case kGruposGeneralesIndice: {
            const auto& gg = d.gruposGenerales;
            for (int g = 1; g <= kGruposGenerales; ++g) {
                // Only a switch value of exactly 1 turns a group on. A group with no member among
                // matches 1..14 gets no step and no title.
                if (gg.GruposGeneralesActivo[std::size_t(g)] != 1) continue;
                if (!MascaraMiembros(gg.GruposGeneralesPartidos[std::size_t(g)])) continue;
                r.push_back(Paso(PasadaGrupoGeneral(gg, g),
                                 "Filtrando Grupo General " + std::to_string(g) + "...", g));
            }
            break;
        }
        case kValoracionesIndice:
            for (int g = 1; g <= kGruposValoraciones; ++g)
                if (d.valoraciones.TieneDatos(g))
                    r.push_back(Paso(PasadaValoracion(d.valoraciones, g),
                                     "Filtrando Valorac. Gru." + std::to_string(g) + "...", g));
            break;
        case kRelacionadosIndice: {
            const auto& gr = d.gruposRelacionados;
            for (int g = 1; g <= kGruposRelacionados; ++g) {
                // A group with a nonzero reserve link gets no step here.
                if (gr.GruposRelacionadosReserva[std::size_t(g)] != 0) continue;
                Pasada p = PasadaGrupoRelacionado(gr, g);
                // An empty pass, meaning no filled subgroup, also gets no step.
                if (!p.EnUso()) continue;
                r.push_back(
                    Paso(std::move(p), "Filtrando Gru. Rela." + std::to_string(g) + "...", g));
            }
            break;
        }
        default:
            break;
    }
    return r;
}

}  // namespace

const FamiliaMotor& FamiliaMotorGrupos() {
    // As a function-local static, the family is built once, on the first call. The returned
    // reference stays valid for the rest of the program.
    static const FamiliaMotor familia{&Grupos, &Pasos};
    return familia;
}

}  // namespace mv
