#pragma once
// Small systems for the reduction tests: a system written as fourteen letters
// (1 X 2 D 3 V T per match) and the Hamming distance between two columns.
#include <array>
#include <string>

#include "common/columna.h"

namespace mv::prueba {

// The letters of a system over the fourteen matches, the Pleno al 15 fixed to 1.
inline std::array<char, 15> Letras(const std::string& catorce) {
    std::array<char, 15> l{};
    for (int i = 0; i < 14; ++i) l[i] = catorce[static_cast<std::size_t>(i)];
    l[14] = '1';
    return l;
}

// Matches 1..14 on which the two columns differ.
inline int Distancia(const Columna& a, const Columna& b) {
    int d = 0;
    for (int m = 0; m < 14; ++m)
        d += a[static_cast<std::size_t>(m)] != b[static_cast<std::size_t>(m)];
    return d;
}

}  // namespace mv::prueba
