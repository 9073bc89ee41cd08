#include "analysis/lineas.h"

#include "model/registro.h"

namespace mv {

namespace {

LineasFamilia LineasDe(int filtro) {
    switch (kRegistroFiltros[std::size_t(filtro)].familia) {
        case FamiliaFiltro::Signos:
            return &LineasSignos;
        case FamiliaFiltro::Patrones:
            return &LineasPatrones;
        case FamiliaFiltro::Grupos:
            return &LineasGrupos;
        case FamiliaFiltro::CB:
            return &LineasCB;
        case FamiliaFiltro::Secuencias:
            break;
    }
    return &LineasSecuencias;
}

}  // namespace

void LineasGenericas(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const std::string nombre(kRegistroFiltros[std::size_t(e.filtro)].titulo);
    for (const JuicioPaso& j : e.juicio) {
        if (!j.enUso) continue;
        std::string t = nombre;
        if (j.grupo > 0) t += " GRUPO " + std::to_string(j.grupo);
        out.push_back({t + (j.pasa ? ": OK" : ": FALLO"), e.filtro, !j.pasa});
    }
}

std::vector<LineaAnalisis> LineasFiltro(int filtro, const Combinacion& comb,
                                        const ContextoFiltros& ctx, const std::uint8_t* s) {
    std::vector<LineaAnalisis> out;
    if (filtro < 0 || filtro >= kNumFiltros) return out;
    // The engine's verdict on each of the filter's steps, with the very tests it walks.
    const std::vector<JuicioPaso> juicio = JuzgarColumna(filtro, comb, ctx, s);
    LineasDe(filtro)({filtro, comb, ctx, s, juicio}, out);
    for (LineaAnalisis& l : out) l.filtro = filtro;
    return out;
}

}  // namespace mv
