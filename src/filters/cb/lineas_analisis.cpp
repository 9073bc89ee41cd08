// Lines of the column-base filters: COLUMNAS BASE, CB RELACIONADAS, GRUPOS DE CBS and
// SUMAS ACIERTOS CBS. The verdicts are the engine's steps; the values in the refusals
// come from the family's measures.
#include <cstdint>

#include "analysis/lineas_comun.h"
#include "filters/cb/medidas.h"
#include "model/registro.h"

namespace mv {

namespace {

void ColumnasBase(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const DefColumnasBase& d = e.comb.filtros.columnasBase;
    for (int cb = 1; cb <= kCBMaximo; ++cb) {
        const auto i = std::size_t(cb);
        // A CB that is on and has a sign has its line, whether a set tests it or not.
        if (d.CBActiva[i] != 1 || !TieneSignos(d.CBSignos[i], 14)) continue;
        const JuicioPaso* paso = lineas::PasoDeGrupo(e, cb);
        const bool pasa = !paso || !paso->enUso || paso->pasa;
        const std::string nombre = "COLUMNA BASE " + std::to_string(cb);
        std::string fallo;
        if (!pasa) {
            const MedidaColumnaBase m = MedirColumnaBase(d, cb, e.s);
            const auto rechaza = [](const Aciertos16& a, int v) {
                return ConjuntoEnUso(a) && v >= 0 && v < 16 && a[std::size_t(v)] == 0;
            };
            if (rechaza(d.CBAciertosNormales[i], m.aciertos))
                fallo =
                    nombre + ": FALLO (hay " + std::to_string(m.aciertos) + " aciertos normales)";
            else if (rechaza(d.CBAciertosSeguidos[i], m.aciertosSeguidos))
                fallo = nombre + ": FALLO (hay " + std::to_string(m.aciertosSeguidos) +
                        " aciertos seguidos)";
            else if (rechaza(d.CBFallosSeguidos[i], m.fallosSeguidos))
                fallo = nombre + ": FALLO (hay " + std::to_string(m.fallosSeguidos) +
                        " fallos seguidos)";
        }
        lineas::Anadir(out, nombre, pasa, fallo);
    }
}

// One line per group the engine evaluates (CB RELACIONADAS groups linked to a reserve
// have no step here: RESERVAS judges them). A GRUPOS DE CBS group with loaded columns
// but no selected match has a step that checks nothing, and so an OK line.
void PorGrupo(const EntradaLineas& e, const char* prefijo, std::vector<LineaAnalisis>& out) {
    const DefinicionesFiltros& d = e.comb.filtros;
    for (const JuicioPaso& j : e.juicio) {
        const int g = j.grupo;
        if (g < 1) continue;
        const std::string nombre = prefijo + std::to_string(g);
        std::string fallo;
        if (!j.pasa && e.filtro == kFiltroGruposCB)
            fallo = nombre + ": FALLO (hay " +
                    std::to_string(ColumnasAcertadasGrupoCB(d.gruposCB, g, e.s, INT64_MAX)) +
                    " acertadas)";
        if (!j.pasa && e.filtro == kFiltroSumasCB)
            fallo = nombre + ": FALLO (hay " + std::to_string(SumaAciertosCB(d.sumasCB, g, e.s)) +
                    " aciertos)";
        lineas::Anadir(out, nombre, j.pasa, fallo);
    }
}

}  // namespace

void LineasCB(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    switch (e.filtro) {
        case kFiltroColumnasBase:
            ColumnasBase(e, out);
            break;
        case kFiltroCBRelacionadas:
            PorGrupo(e, "CB RELACIONADAS GRUPO ", out);
            break;
        case kFiltroGruposCB:
            PorGrupo(e, "GRUPOS DE CBS GRUPO ", out);
            break;
        case kFiltroSumasCB:
            PorGrupo(e, "SUMAS EN CBS GRUPO ", out);
            break;
        default:
            LineasGenericas(e, out);
            break;
    }
}

}  // namespace mv
