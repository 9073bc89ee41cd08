#pragma once
// A season's prize file as the program writes it, with every category empty: the sample the
// prize readers' tests start from.
#include <string>

#include "results/ficheros_premios.h"

namespace mv::prueba {

inline std::string TextoPremiosDeMuestra() {
    DatosFicheroPremios d;
    d.fecha = "01/01/2025";
    d.hora = "00:00:00";
    d.jornada = "20";
    d.temporada = "2024/2025";
    d.combinacion = "11111111111111";
    d.premios = PremiosSorteoVacios();
    return TextoFicheroPremios(d);
}

}  // namespace mv::prueba
