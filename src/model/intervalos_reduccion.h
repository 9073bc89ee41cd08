#pragma once
// IntervalosReduccion: the 20 coverage records of the kept cover (entries 1..20; entry
// 0 unused), read by the coverage intervals window.
#include <array>
#include <cstdint>

namespace mv {

struct IntervaloReduccion {
    std::int32_t apuestas = 0;   // picks made when the record was taken
    std::int32_t cubiertas = 0;  // columns covered at that moment
    bool operator==(const IntervaloReduccion&) const = default;
};

using RegistrosIntervalos = std::array<IntervaloReduccion, 21>;

}  // namespace mv
