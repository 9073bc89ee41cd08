#pragma once
// Rounding of exact quotients to the nearest whole number, halves to the even neighbour.
// Worked in integers so that a quotient lying exactly on a half is seen as one: the double
// nearest 0.575 lies below the half, and rounding it gives 0.57 where the counts give 0.58.
#include <cstdint>
#include <optional>

namespace mv {

__extension__ typedef __int128 Entero128;

// num / den rounded to a whole number, halves to even; den must not be 0.
Entero128 CocienteRedondeado(Entero128 num, Entero128 den);

// cuenta × 100 / base rounded to two decimals, halves to even, in hundredths (0.575 %
// gives 58); 0 when base is not above 0.
std::int64_t CentesimasPorcentaje(std::int64_t cuenta, std::int64_t base);

// A finite double as the shortest decimal that reads back as it, m × 10^e: the number the
// player typed or a file held, not the binary value nearest it (2.675, not 2.67499...).
struct Cifras {
    std::int64_t m = 0;
    int e = 0;
};
Cifras CifrasDe(double v);

// num × 10^e / den rounded to a whole number, halves to even; nullopt when den is 0 or
// the quotient does not fit in 128 bits.
std::optional<Entero128> CocienteDecimal(Entero128 num, int e, Entero128 den);

// Hundredths as a number: the double nearest h / 100, which the number writers print back
// as exactly those hundredths.
inline double DesdeCentesimas(std::int64_t h) { return static_cast<double>(h) / 100.0; }

}  // namespace mv
