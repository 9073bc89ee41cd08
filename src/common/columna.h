#pragma once
// The shared vocabulary of the game: sign codes, columns, the Pleno al 15.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

// Sign code of one match: 0 = "1", 1 = "X", 2 = "2". An X or a 2 is a variante.
inline constexpr int kPartidos = 14;  // matches 1..14 carry signs
inline constexpr int kPartidosConPleno = 15;

// Fifteen bytes: matches 1..14 as sign codes; the fifteenth is 0 in the system and
// conditioned sets and holds the Pleno al 15 code in the bet set and the result.
using Columna = std::array<std::uint8_t, kPartidosConPleno>;

inline char CaracterSigno(std::uint8_t s) { return s == 0 ? '1' : (s == 1 ? 'X' : '2'); }

// "1", "X"/"x", "2" -> 0, 1, 2; anything else -> -1.
inline int CodigoSigno(char c) {
    switch (c) {
        case '1':
            return 0;
        case 'X':
        case 'x':
            return 1;
        case '2':
            return 2;
        default:
            return -1;
    }
}

// Pleno al 15 code 1..16 = home * 4 + away + 1, goals "0","1","2","M" counted 0..3.
// Two-character form ("00".."MM", either case) to code; anything else gives 1.
int CodificarPlenoGoles(std::string_view dosCaracteres);
// Code to the hyphenated text ("0-0".."M-M"); 1 and anything outside 2..16 give "0-0".
std::string DecodificarPlenoGoles(int codigo);

}  // namespace mv
