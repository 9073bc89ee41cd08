#pragma once
// The sign statistics of a bet set: how many bets have each number of 1, X, 2 and
// variants, runs and interruptions, X-2 figures, the signs of each match and the Pleno
// al 15 results; and, for patterns of 2 to 7 consecutive signs, the bets in which each
// occurs. One pass over the bets, split over threads and merged.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/columna.h"

namespace mv {

using Histograma16 = std::array<std::int64_t, 16>;

struct EstadisticasSignos {
    int partidos = 14;  // M: 14, or 15 with the Pleno al 15 as a sign
    std::int64_t apuestas = 0;
    Histograma16 variantes{}, unos{}, equis{}, doses{};
    Histograma16 interrupciones{}, interrupcionesSeguidas{};
    Histograma16 unosSeguidos{}, equisSeguidas{}, dosesSeguidos{}, variantesSeguidas{};
    std::array<Histograma16, 16> figuras{};  // [number of 2][number of X]
    // Per match 1..14 (index 0..13), whatever M: bets with "1", "X", "2".
    std::array<std::array<std::int64_t, 3>, kPartidos> porPartido{};
    std::array<std::int64_t, 17> resultadosPleno{};           // codes 1..16
    std::array<std::array<std::int64_t, 4>, 2> golesPleno{};  // [home, away][0, 1, 2, M]
};

// The sign the Pleno al 15 stands for when it is analysed as a fifteenth match: home
// goals above away "1", equal "X", below "2" (M counts above 2). A code outside 1..16
// counts as "0-0".
std::uint8_t SignoPleno(std::uint8_t codigo);

// `partidos` 14 or 15 (anything else is taken as 14).
EstadisticasSignos AnalizarSignos(const std::vector<Columna>& apuestas, int partidos);

// The bets in which each pattern of `longitud` (2..7) consecutive signs occurs at least
// once among the windows of a phase: windows overlapping (every start) or not (starts
// 1, 1 + longitud, ...), within matches 1..partidos. Indexed by pattern index - 1 (the
// first sign the most significant base-3 digit).
std::vector<std::int64_t> ApuestasConPatron(const std::vector<Columna>& apuestas, int partidos,
                                            int longitud, bool solapados);

// The label of a pattern: its signs in window order ("1X2").
std::string EtiquetaPatron(int longitud, int indice);

}  // namespace mv

#include "model/porcentajes.h"

namespace mv {

// The values 0..M with at least one bet, ascending, joined by "," ("0,3,11").
std::string ListaValores(const Histograma16& h, int partidos);

// The percentage file of the signs of each match: p1 and pX rounded to two decimals
// (halves to even), p2 the rest of 100 after them; "0 0 0" for a match without bets.
TextosPorcentajes PorcentajesPorPartido(const EstadisticasSignos& e);

// The export of kinds 0 and 1 ("marvento_INFORME.txt").
std::string TextoExportSignos(const EstadisticasSignos& e);
std::string TextoExportFiguras(const EstadisticasSignos& e);

}  // namespace mv
