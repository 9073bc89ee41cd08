#include "model/ordenar.h"

#include <algorithm>
#include <utility>

namespace mv {

namespace {
// The middle index, a half rounded to the even neighbour.
int Medio(int low, int high) {
    const long s = long(low) + high;
    const long q = s / 2;
    if (s % 2 == 0) return int(q);
    return int(q % 2 == 0 ? q : q + 1);
}

void Ordenar(std::vector<std::int32_t>& v, int low, int high) {
    // Recurse into the smaller part and loop over the larger, so the depth stays
    // logarithmic on any input.
    while (low < high) {
        const std::int32_t p = v[Medio(low, high)];
        int i = low, j = high;
        while (i <= j) {
            while (v[i] > p && i < high) ++i;
            while (v[j] < p && j > low) --j;
            if (i <= j) {
                std::swap(v[i], v[j]);
                ++i;
                --j;
            }
        }
        if (j - low < high - i) {
            if (low < j) Ordenar(v, low, j);
            low = i;
        } else {
            if (i < high) Ordenar(v, i, high);
            high = j;
        }
    }
}
}  // namespace

void OrdenarRapido(std::vector<std::int32_t>& values, int low, int high) {
    if (values.empty()) return;
    low = std::max(low, 0);
    high = std::min(high, int(values.size()) - 1);
    if (low >= high) return;
    Ordenar(values, low, high);
}

}  // namespace mv
