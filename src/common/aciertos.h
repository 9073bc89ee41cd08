#pragma once
// Allowed-count sets: a row of flags over values 0..N-1; a set with no flag raised
// (over the values that count) does not constrain.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mv {

using Aciertos16 = std::array<std::uint8_t, 16>;  // most filters: values 0..15
using Aciertos80 = std::array<std::uint8_t, 80>;  // reserve groups and the picker buffer

// The raised values in ascending order, "," separated ("" when none): the base file's form.
template <std::size_t N>
std::string ListaValores(const std::array<std::uint8_t, N>& a) {
    std::string s;
    for (std::size_t v = 0; v < N; ++v)
        if (a[v]) {
            if (!s.empty()) s += ',';
            s += std::to_string(v);
        }
    return s;
}

}  // namespace mv
