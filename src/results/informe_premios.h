#pragma once
// The prize report "marvento_PREMIOS.txt": the draw, the bet set scrutinised and the
// prizes won, as the calculator shows them.
#include <cstdint>
#include <string>

#include "common/columna.h"
#include "results/calculadora_premios.h"

namespace mv {

inline constexpr const char* kInformePremios = "marvento_PREMIOS.txt";

struct DatosInformePremios {
    // The draw block as it stands.
    std::string dia, mes, anio, diaSemana, recaudacion, bote, combinacion;
    // The calculator block, refreshed just before.
    TextosCategorias aciertos, premios;
    std::string total, porcentaje;
    std::string fichero;  // the main window's base file name
    Columna columnaGanadora{};
    std::int64_t numeroApuestas = 0;
    double precio = 0;
};

// The report's text, every line ended by CR LF.
std::string TextoInformePremios(const DatosInformePremios& d);

}  // namespace mv
