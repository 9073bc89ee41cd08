#pragma once
// The winning-column check of the filter analysis: how one result column fares against
// the Quiniela Base and against every switched-on filter, as the list of check lines
// the analysis window shows (and exports).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/lineas.h"
#include "model/combinacion.h"

namespace mv {

struct ComprobacionGanadora {
    // The lines in list order; each line's `filtro` is what the window keeps beside it
    // (-1 for the base line and the imported-system notice).
    std::vector<LineaAnalisis> lineas;
    // Matches (0-based) whose winning sign the base does not allow.
    std::array<bool, kPartidos> fueraBase{};
    // No filter is switched on: the window says "NO HA SELECCIONADO NINGUN FILTRO".
    bool sinFiltros = false;
};

// The notice of a winning column that the imported bets do not hold.
inline constexpr const char* kAvisoNoImportada =
    "(La columna ganadora NO esta en el sistema importado)";

// Checks `comb.ColumnaGanadora` (matches 1..14). `todos`: every line ("Ver todos los
// filtros activos"); otherwise only the FALLO lines ("Ver sólo los fallados").
// `sistemaImportadoMarcas`: per column of the base's system, 0 imported, 1 not; read
// only in "desde fichero" mode and only when it was made for this base.
// Filters run in index order 0..21, whatever their evaluation order, and only those the
// engine runs: switched on with a position 1..22.
ComprobacionGanadora ComprobarColumnaGanadora(
    const Combinacion& comb, const std::vector<std::uint8_t>& sistemaImportadoMarcas,
    double precioApuesta, bool todos);

// The position (0-based) of column `s` in the system of `base` (match 1 slowest, signs in
// the order 1, X, 2); -1 when a sign of the column lies outside the base.
std::int64_t IndiceEnSistema(const QuinielaBase& base, const std::uint8_t* s);

// The export: every line followed by CR LF, nothing before or after.
std::string TextoLineas(const std::vector<LineaAnalisis>& lineas);

}  // namespace mv
