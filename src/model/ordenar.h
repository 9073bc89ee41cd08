#pragma once
// In-place quicksort of a range into descending order (largest first).
#include <cstdint>
#include <vector>

namespace mv {

// Sorts values[low..high] (inclusive). A range of one element, or low > high, is left
// as it is; indexes outside the vector are clamped rather than read.
void OrdenarRapido(std::vector<std::int32_t>& values, int low, int high);

}  // namespace mv
