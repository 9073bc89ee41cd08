/*
 * Converts the Pleno al 15 result between two-character goal text and a code 1..16, counting each
 * side's goals as 0, 1, 2 or M (3).
 */
#include "common/columna.h"

namespace mv {

namespace {
constexpr char kGoles[4] = {'0', '1', '2', 'M'};

int Gol(char c) {
    switch (c) {
        case '0':
            return 0;
        case '1':
            return 1;
        case '2':
            return 2;
        case 'M':
        case 'm':
            return 3;
        default:
            return -1;
    }
}
}  // namespace

int CodificarPlenoGoles(std::string_view t) {
    if (t.size() != 2) return 1;
    const int h = Gol(t[0]);
    const int a = Gol(t[1]);
    if (h < 0 || a < 0) return 1;
    // For example, "2M" gives 2*4 + 3 + 1 = 12. A malformed text gives 1, the same code as "00".
    return h * 4 + a + 1;
}

std::string DecodificarPlenoGoles(int codigo) {
    if (codigo < 2 || codigo > 16) return "0-0";
    // For example, code 12 gives c = 11, then kGoles[2] and kGoles[3], producing "2-M".
    const int c = codigo - 1;
    return std::string{kGoles[c / 4], '-', kGoles[c % 4]};
}

}  // namespace mv
