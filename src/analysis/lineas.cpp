/*
 * Runs one filter's line writer on one column. The filter's family in the registry picks the
 * writer, and the writer gets the engine's verdict on each of the filter's steps. Every line it
 * writes is then stamped with the filter number.
 */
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

std::vector<LineaAnalisis> LineasFiltro(int filtro, const Combinacion& comb,
                                        const ContextoFiltros& ctx, const std::uint8_t* s) {
    std::vector<LineaAnalisis> out;
    // This bound check guards the registry lookup in `LineasDe`, so a filter outside 0..21 gives
    // no lines.
    if (filtro < 0 || filtro >= kNumFiltros) return out;
    // The engine's verdict on each of the filter's steps, with the very tests it walks.
    const std::vector<JuicioPaso> juicio = JuzgarColumna(filtro, comb, ctx, s);
    LineasDe(filtro)({filtro, comb, ctx, s, juicio}, out);
    // The shared `lineas::Anadir` writes -1 into every line, so the filter number is set here
    // after the family has written its lines.
    for (LineaAnalisis& l : out) l.filtro = filtro;
    return out;
}

}  // namespace mv
