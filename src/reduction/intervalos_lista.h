#pragma once
// The lines of the coverage intervals window ("VER INTERVALOS DE PORCENTAJES DE LA
// REDUCCION"): one per record of the kept cover, with the bets and the covered columns as
// counts and as shares of their totals, and the line where covered columns most outrun
// bets. Kept apart from the widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "model/intervalos_reduccion.h"

namespace mv {

inline constexpr const char* kCabeceraIntervalos =
    " INTERVALO   REDUCCION(Apu. - %)   REDUCIDAS(Apu. - %)     RELACION";

// A number rounded to 2 decimals shown with at least `enteros` integer digits (leading
// zeros), the user's decimal separator and 2 decimals; a negative one starts with "-".
std::string FormatoCeros(double valor, int enteros);

struct ListaIntervalos {
    std::vector<std::string> lineas;
    int seleccion = -1;  // the line to select; -1 none
};

// `reducidas`: the bets of the bet set (N); `condicionadas`: the conditioned columns (M).
// Shares of a total of 0 are 0 (guarded; the opener refuses N below 1).
ListaIntervalos ConstruirIntervalos(const RegistrosIntervalos& r, std::int64_t reducidas,
                                    std::int64_t condicionadas);

}  // namespace mv
