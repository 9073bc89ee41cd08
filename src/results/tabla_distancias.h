#pragma once
// How many bets of a set lie at each distance (0 = the column itself, d = d matches
// differ) from every column of a product space, all at once: a dynamic programme over
// the matches instead of comparing each column with each bet. The scrutiny asks it
// for its candidates and the guarantees for their outcomes.
//
// The space is the product of a set of signs per match. A match whose set holds one
// sign adds nothing to any distance and is left out of the index; so a space of T
// triples and D doubles costs 3^T * 2^D * (maxima + 1) counters, whatever the rest.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "common/columna.h"
#include "common/trabajo.h"

namespace mv {

// Below this many comparisons of a bet with a column, comparing packed columns one by one
// is quicker than building the table.
inline constexpr double kComparacionesTabla = 2e7;

// A column's signs packed two bits a match, so that the hits of two columns are one popcount.
inline std::uint32_t EmpaquetarColumna(const Columna& c) {
    std::uint32_t x = 0;
    for (int m = 0; m < kPartidos; ++m) x |= std::uint32_t(c[m] & 3) << (2 * m);
    return x;
}
inline int AciertosEmpaquetados(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t kBitBajo = 0x05555555;  // the low bit of each 2-bit field
    const std::uint32_t x = a ^ b;
    return kPartidos - std::popcount((x | x >> 1) & kBitBajo);
}

class TablaDistancias {
  public:
    // signos[m]: bits 0..2 are the signs of match m in the space (none: treated as all
    // three). Distances 0..maxima are kept (0..14).
    TablaDistancias(const std::array<std::uint8_t, kPartidos>& signos, int maxima);

    // The space that holds every column of both sets (each bit of a match set by some
    // column of either), signs only (the fifteenth byte is ignored).
    static std::array<std::uint8_t, kPartidos> EspacioDe(const std::vector<Columna>& a,
                                                         const std::vector<Columna>& b);

    // Counts the bets; a bet outside the space is not counted (its index is -1). The
    // stop flag is honoured between matches: false when stopped (the table is then
    // meaningless). Throws std::bad_alloc when the space does not fit in memory.
    bool Calcular(const std::vector<Columna>& apuestas, const Trabajo& trabajo = {});

    std::int64_t Tamano() const { return n_; }
    int Maxima() const { return maxima_; }
    // The index of a column in the space, or -1 when some match's sign is outside it.
    std::int64_t Indice(const std::uint8_t* signos) const;
    // Bets at distance d (0..Maxima()) from the column of index i.
    std::uint32_t Cuenta(std::int64_t i, int d) const {
        return cuentas_[std::size_t(d) * std::size_t(n_) + std::size_t(i)];
    }

  private:
    struct Eje {
        int partido;
        std::uint8_t radix;                 // 2 or 3
        std::array<std::int8_t, 3> digito;  // sign -> digit, -1 outside
        std::int64_t paso;
    };
    void Pasar(const Eje& e, std::size_t desde, std::size_t hasta);

    std::array<std::int8_t, 3> fijo_[kPartidos]{};  // matches left out: sign -> 0 or -1
    std::vector<Eje> ejes_;
    std::int64_t n_ = 1;
    int maxima_ = 0;
    std::vector<std::uint32_t> cuentas_;  // plane d holds counters d*n .. d*n+n-1
};

}  // namespace mv
