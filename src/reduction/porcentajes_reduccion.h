#pragma once
// The sign percentages before and after reducing (the window "PORCENTAJES"): the counts of
// "1", "X" and "2" per match on each side, their texts as percentages or counts, the
// highlight of the leading signs, the deviation swatch of each match, and the text a side
// exports. Kept apart from the widgets.
#include <array>
#include <string>
#include <vector>

#include "common/columna.h"

namespace mv {

// Per match 1..14 at [0..13], the counts of "1", "X", "2".
using SignosPorPartido = std::array<std::array<std::int32_t, 3>, kPartidos>;

// Counts the sign codes of matches 1..14 over the columns (other codes are not counted).
SignosPorPartido ContarSignos(const std::vector<Columna>& columnas);

// The three captions and tooltips of one match on one side, in the given mode
// (percentages or counts), and the background of each label (0 keeps the label's own).
struct VistaPartido {
    std::array<std::string, 3> texto;
    std::array<std::string, 3> ayuda;
    std::array<unsigned, 3> fondo{};
};
VistaPartido MostrarPartido(const std::array<std::int32_t, 3>& c, bool porcentajes);

inline constexpr unsigned kFondoConApuestas = 12648447;  // pale yellow
inline constexpr unsigned kFondoMayor = 8454143;         // yellow
inline constexpr unsigned kDesviacionPequena = 8454016;  // light green
inline constexpr unsigned kDesviacionMedia = 8438015;    // light orange
inline constexpr unsigned kDesviacionGrande = 255;       // red

// The deviation swatch of a match: its colour and tooltip, from the counts before and
// after reducing (signed drops of the whole percentages: above 7 large, above 3 medium).
struct Desviacion {
    unsigned color = kDesviacionPequena;
    std::string ayuda;
};
Desviacion CalcularDesviacion(const std::array<std::int32_t, 3>& antes,
                              const std::array<std::int32_t, 3>& despues);

// The text a side exports: its title, then per match the three captions as shown,
// each padded with blanks (without " %" in the percentages mode); lines end in CR LF.
std::string TextoExportar(const std::string& titulo,
                          const std::array<std::array<std::string, 3>, kPartidos>& captions);

inline constexpr const char* kFicheroPorcentajesReduccion = "marvento_PORCENTAJES.txt";

}  // namespace mv
