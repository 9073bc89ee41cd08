#pragma once
// Sign patterns of two to seven matches: their number (IndicePatron), the counters that
// tally them and the name tables of pairs, trios and quartets. The pattern filters and
// the later statistics and analyses share them.
#include <array>
#include <cstdint>
#include <string>

namespace mv {

// 1 + s1*3^(n-1) + ... + sn, the first match most significant ("1" < "X" < "2").
// A code outside 0..2 gives 0, which no counter or table entry uses.
int IndicePatron(const std::uint8_t* signos, int n);
// 3a + b + 1 (0 when a code is outside 0..2).
int CalcularIndicePareja(std::uint8_t a, std::uint8_t b);

// The six counters, indexed by IndicePatron from 1 (entry 0 unused). Their user zeroes
// them (Poner0) before counting; the counting routines never do, and ignore a pattern
// with a code outside 0..2.
struct ContadoresPatrones {
    std::array<std::int32_t, 10> ContadorParejas{};
    std::array<std::int32_t, 28> ContadorTrios{};
    std::array<std::int32_t, 82> ContadorCuartetos{};
    std::array<std::int32_t, 244> ContadorQuintetos{};
    std::array<std::int32_t, 730> ContadorSextetos{};
    std::array<std::int32_t, 2188> ContadorSeptetos{};

    void ContarPareja(std::uint8_t a, std::uint8_t b);
    void ContarTrio(std::uint8_t a, std::uint8_t b, std::uint8_t c);
    void ContarCuarteto(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    void ContarQuinteto(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                        std::uint8_t e);
    void ContarSexteto(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                       std::uint8_t e, std::uint8_t f);
    void ContarSepteto(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                       std::uint8_t e, std::uint8_t f, std::uint8_t g);
    void Poner0();
};

// Name tables: entry IndicePatron - 1 is the pattern's signs written "1", "X", "2".
const std::array<std::string, 9>& EtiquetasParejas();
const std::array<std::string, 27>& EtiquetasTrios();
const std::array<std::string, 81>& EtiquetasCuartetos();

}  // namespace mv
