/*
 * Registers the CB filters with the engine as one family. Grupos gives each filter's group count,
 * and Pasos turns a combination's filter definitions into passes, one per group that has something
 * to check, each titled with its group number. FamiliaMotorCB returns one static family holding
 * both functions, so every caller gets the same pair.
 */
#include "engine/familia.h"

#include "filters/cb/pruebas.h"
#include "model/registro.h"

namespace mv {

namespace {

// Any filter outside this family gets a value-initialised result.
GruposFiltro Grupos(int filtro) {
    switch (filtro) {
        case kFiltroColumnasBase:
            return {kCBMaximo, false};
        case kFiltroCBRelacionadas:
            return {kCBRelGrupos, false};
        case kFiltroGruposCB:
            return {kGruposCBMaximo, false};
        case kFiltroSumasCB:
            return {kSumasCBGrupos, false};
        default:
            return {};
    }
}

// Every step built here has true and false in its third and fourth fields; only the pass, the
// title and the group vary.
PasoFiltro Paso(Pasada p, std::string titulo, int grupo) {
    return {std::move(p), std::move(titulo), true, false, grupo};
}

// A null test leaves the pass with no tests, so a step built from it checks nothing.
Pasada Con(std::unique_ptr<Prueba> prueba) {
    Pasada p;
    if (prueba) p.pruebas.push_back(std::move(prueba));
    return p;
}

std::vector<PasoFiltro> Pasos(int filtro, const Combinacion& comb, const ContextoFiltros&) {
    const DefinicionesFiltros& d = comb.filtros;
    std::vector<PasoFiltro> r;
    switch (filtro) {
        case kFiltroColumnasBase:
            // Groups are numbered from 1, so entries 1..kCBMaximo are read and entry 0 is never
            // looked at.
            for (int cb = 1; cb <= kCBMaximo; ++cb) {
                if (d.columnasBase.CBActiva[std::size_t(cb)] != 1) continue;
                bool enUso = false;
                Pasada p = PasadaColumnaBase(d.columnasBase, cb, enUso);
                // An active column base whose pass reports itself unused yields no step.
                if (enUso)
                    r.push_back(
                        Paso(std::move(p), "Filtrando CB " + std::to_string(cb) + "...", cb));
            }
            break;
        case kFiltroCBRelacionadas:
            // Groups linked to a reserve are evaluated by RESERVAS instead.
            for (int g = 1; g <= kCBRelGrupos; ++g) {
                if (d.cbRelacionadas.CBRelacionadasReserva[std::size_t(g)] != 0) continue;
                auto prueba = PruebaCBRelacionadas(d.cbRelacionadas, g);
                if (prueba)
                    r.push_back(Paso(Con(std::move(prueba)),
                                     "Filtrando CBRel Gru." + std::to_string(g) + "...", g));
            }
            break;
        case kFiltroGruposCB:
            for (int g = 1; g <= kGruposCBMaximo; ++g) {
                const DefGruposCB& gc = d.gruposCB;
                // A group is skipped when it has no file name, a column count at or below zero, or
                // no loaded columns.
                if (gc.GruposCBFichero[std::size_t(g)].empty() ||
                    gc.GruposCBNumColumnas[std::size_t(g)] <= 0 ||
                    gc.GruposCBColumnas[std::size_t(g)].empty())
                    continue;
                // Without a selected match the title shows and nothing is checked.
                r.push_back(Paso(Con(PruebaGruposCB(gc, g, comb.base)),
                                 "Filtrando GrupoCB Gru." + std::to_string(g) + "...", g));
            }
            break;
        case kFiltroSumasCB:
            for (int g = 1; g <= kSumasCBGrupos; ++g) {
                // Only groups for which PruebaSumasCB returns a test get a step.
                auto prueba = PruebaSumasCB(d.sumasCB, g);
                if (prueba)
                    r.push_back(Paso(Con(std::move(prueba)),
                                     "Filtrando SumasCB Gru." + std::to_string(g) + "...", g));
            }
            break;
        default:
            break;
    }
    // Within a filter, the steps come out in ascending group order.
    return r;
}

}  // namespace

const FamiliaMotor& FamiliaMotorCB() {
    // Built once, on the first call, and kept for the rest of the program.
    static const FamiliaMotor familia{&Grupos, &Pasos};
    return familia;
}

}  // namespace mv
