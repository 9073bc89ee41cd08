#pragma once
// Hints to the system about large tables.
#include <cstddef>

namespace mv {

// Asks that the pages of a large table about to be written be backed by huge pages
// where the system allows it on request: filling a table of tens of megabytes then
// costs a few page faults instead of thousands. Only a hint: nothing changes for the
// caller when the system declines, and small ranges are left alone.
void PedirPaginasGrandes(void* inicio, std::size_t bytes);

}  // namespace mv
