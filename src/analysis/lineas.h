#pragma once
// The check lines of the filter analysis: one line per check of a switched-on filter,
// with its verdict. The verdict of every line comes from the engine's own steps
// (`JuzgarColumna`), so the analysis never judges a column apart from the engine; the
// text explains it with the family's plain measures.
//
// Each filter family writes its lines in its own folder
// (src/filters/<family>/lineas_analisis.cpp), from what this header and lineas_comun.h
// give it; a family that gains filters adds its lines there and nothing else changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/familias.h"
#include "model/combinacion.h"

namespace mv {

struct LineaAnalisis {
    std::string texto;
    int filtro = -1;     // 0..21; -1 for the base line and the imported-system notice
    bool fallo = false;  // FALLO lines show in both modes, the others only with "todos"
};

// What one family's lines read: the filter, the set-up, the column (fourteen sign
// codes 0..2) and the engine's verdict on each of the filter's steps, in walk order.
struct EntradaLineas {
    int filtro;
    const Combinacion& comb;
    const ContextoFiltros& ctx;
    const std::uint8_t* s;
    const std::vector<JuicioPaso>& juicio;
};

using LineasFamilia = void (*)(const EntradaLineas& e, std::vector<LineaAnalisis>& out);

// The lines of each family, defined in its folder.
void LineasSignos(const EntradaLineas& e, std::vector<LineaAnalisis>& out);
void LineasPatrones(const EntradaLineas& e, std::vector<LineaAnalisis>& out);
void LineasCB(const EntradaLineas& e, std::vector<LineaAnalisis>& out);
void LineasGrupos(const EntradaLineas& e, std::vector<LineaAnalisis>& out);
void LineasSecuencias(const EntradaLineas& e, std::vector<LineaAnalisis>& out);

// The lines of filter `filtro` (0..21) on column `s`, OK and FALLO alike, in the order
// the analysis lists them.
std::vector<LineaAnalisis> LineasFiltro(int filtro, const Combinacion& comb,
                                        const ContextoFiltros& ctx, const std::uint8_t* s);

}  // namespace mv
