/*
 * Draws the kinds of the fourteen matches for a random base and turns kinds into allowed signs.
 * SortearQuinielaBase lays out triples, then doubles, then singles, and shuffles them;
 * PintarQuinielaBase maps each kind through a sign table.
 */
#include "app/alazar.h"

#include <cmath>
#include <utility>

namespace mv {

namespace {
// floor(k * r) kept inside 0..k-1 whatever the source returns.
int Entero(double r, int k) {
    // Negative and NaN read as 0, and r ≥ 1 is capped to k - 1 below; with k = 3 and r = 0.999,
    // floor(2.997) gives 2.
    if (!(r >= 0.0)) return 0;  // also NaN
    const int v = static_cast<int>(std::floor(k * r));
    return v >= k ? k - 1 : v;
}
}  // namespace

std::optional<TiposAlazar> SortearQuinielaBase(int triples, int dobles,
                                               const std::function<double()>& azar) {
    if (triples < 0 || dobles < 0 || triples + dobles > kPartidos) return std::nullopt;
    TiposAlazar t{};
    int j = 0;
    for (; j < triples; ++j) t[j] = 7;
    for (; j < triples + dobles; ++j) t[j] = 4 + Entero(azar(), 3);
    for (; j < kPartidos; ++j) t[j] = 1 + Entero(azar(), 3);
    // Swapping only moves kinds, so the counts of triples and doubles stay as asked.
    for (j = 0; j < kPartidos; ++j) std::swap(t[j], t[Entero(azar(), kPartidos)]);
    return t;
}

void PintarQuinielaBase(QuinielaBase& base, const TiposAlazar& tipos) {
    // Signs "1", "X", "2" of each kind.
    static constexpr std::array<std::array<bool, 3>, 8> kSignos = {{
        {false, false, false},
        {true, false, false},
        {false, true, false},
        {false, false, true},
        {true, true, false},
        {true, false, true},
        {false, true, true},
        {true, true, true},
    }};
    for (int m = 0; m < kPartidos; ++m) {
        const int k = tipos[m];
        // A kind outside 1..7 leaves the match with no allowed sign.
        base.signos[m] = (k >= 1 && k <= 7) ? kSignos[k] : kSignos[0];
    }
}

}  // namespace mv
