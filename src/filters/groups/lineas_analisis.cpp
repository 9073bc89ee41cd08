// Lines of GRUPOS GENERALES, VALORACIONES and GRUPOS RELACIONADOS. Each group the engine
// evaluates (one step per group) has its line; the verdict is the step's, the value in a
// GRUPOS GENERALES refusal comes from the family's measures.
#include <bit>

#include "analysis/lineas_comun.h"
#include "filters/groups/medidas.h"
#include "filters/groups/preparacion.h"
#include "model/registro.h"

namespace mv {

namespace {

using lineas::Anadir;

void GruposGenerales(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    static const char* const kQue[6] = {"Unos",      "Equis",        "Doses",
                                        "Variantes", "Int.Normales", "Int.Seguidas"};
    const DefGruposGenerales& d = e.comb.filtros.gruposGenerales;
    for (const JuicioPaso& j : e.juicio) {
        const int g = j.grupo;
        if (g < 1 || g > kGruposGenerales) continue;
        const std::string nombre = "GRUPO GENERAL " + std::to_string(g);
        std::string fallo;
        if (!j.pasa) {
            const std::uint16_t miembros =
                MascaraMiembros(d.GruposGeneralesPartidos[std::size_t(g)]);
            const int ultimo = std::bit_width(unsigned(miembros));
            const MedidasGrupo v = MedirGrupo(miembros, e.s);
            const auto sets = d.Conjuntos(g);
            for (int q = 0; q < 6 && fallo.empty(); ++q)
                if (!PrepararConjunto(*sets[std::size_t(q)], ultimo).Acepta(v[std::size_t(q)]))
                    fallo = nombre + ": FALLO en Nº " + kQue[q] + " (hay " +
                            std::to_string(v[std::size_t(q)]) + ")";
        }
        Anadir(out, nombre, j.pasa, fallo);
    }
}

// VALORACIONES and GRUPOS RELACIONADOS show no value: "<prefijo>g: OK" or ": FALLO".
void SoloVeredicto(const EntradaLineas& e, const char* prefijo, std::vector<LineaAnalisis>& out) {
    for (const JuicioPaso& j : e.juicio) {
        if (j.grupo < 1) continue;
        const std::string nombre = prefijo + std::to_string(j.grupo);
        out.push_back({nombre + (j.pasa ? ": OK" : ": FALLO"), -1, !j.pasa});
    }
}

}  // namespace

void LineasGrupos(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    switch (e.filtro) {
        case kFiltroGruposGenerales:
            GruposGenerales(e, out);
            break;
        case kFiltroValoraciones:
            SoloVeredicto(e, "VALORACIONES GRUPO ", out);
            break;
        case kFiltroGruposRelacionados:
            SoloVeredicto(e, "GRUPOS RELACIONADOS GRUPO ", out);
            break;
        default:
            LineasGenericas(e, out);
            break;
    }
}

}  // namespace mv
