#pragma once
// Set bits of a mask over at most fourteen matches, from a table: the build targets
// processors without a population-count instruction, where std::popcount is a call.
#include <array>
#include <cstdint>

namespace mv {

namespace detalle {
constexpr std::array<std::uint8_t, 1u << 14> TablaBits14() {
    std::array<std::uint8_t, 1u << 14> t{};
    for (unsigned i = 1; i < t.size(); ++i) t[i] = std::uint8_t(t[i >> 1] + (i & 1));
    return t;
}
inline constexpr std::array<std::uint8_t, 1u << 14> kBits14 = TablaBits14();
}  // namespace detalle

inline int Bits14(std::uint32_t x) { return detalle::kBits14[x & 0x3fffu]; }

}  // namespace mv
