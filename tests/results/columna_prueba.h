#pragma once
// A column of the results tests, written as its fourteen signs.
#include <cstdint>
#include <string_view>

#include "common/columna.h"

namespace mv::prueba {

// The fourteen signs ('1', 'X', '2') and the Pleno al 15's code (0: none).
inline Columna Col(std::string_view signos, int pleno = 0) {
    Columna c{};
    for (int m = 0; m < kPartidos; ++m) c[std::size_t(m)] = std::uint8_t(CodigoSigno(signos[std::size_t(m)]));
    c[kPartidos] = std::uint8_t(pleno);
    return c;
}

}  // namespace mv::prueba
