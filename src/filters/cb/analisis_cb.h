#pragma once
// The hit analysis of one COLUMNAS BASE reference column: how many bets of a set have
// 0..14 normal hits on it (the hits over its span, as the check counts them), and the
// report of that distribution.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/columna.h"
#include "model/definiciones_cb.h"

namespace mv {

// The text a row shows for its stored cell: "1", " X", "  2", "1X", "1 2", " X2", "1X2",
// "---", or "" for any other text (blanks around the cell ignored).
std::string TextoFilaAnalisisCB(const std::string& celda);

// Entry h: bets among the first n of `apuestas` with h normal hits on CB `cb`.
std::array<std::int64_t, 16> DistribucionAciertosCB(const DefColumnasBase& d, int cb,
                                                    const std::vector<Columna>& apuestas,
                                                    std::size_t n);

// The report: "Sobre Sistema: ", "Columna: " and one line per hit count shown with bets
// (`filas[k]` empty for a count without bets: {apuestas, porcentaje} texts as shown).
struct FilaInformeCB {
    std::string apuestas;
    std::string porcentaje;
};
std::string TextoInformeAnalisisCB(const std::string& sistema, const std::string& columna,
                                   const std::array<FilaInformeCB, 15>& filas);

}  // namespace mv
