#include "platform/memoria.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace mv {

void PedirPaginasGrandes(void* inicio, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kPagina = 4096;
    constexpr std::size_t kMinimo = std::size_t{4} << 20;  // two huge pages at least
    if (!inicio || bytes < kMinimo) return;
    // Only whole pages inside the range: the advice applies to pages, and the bytes
    // around the range may belong to someone else.
    const auto a = (reinterpret_cast<std::uintptr_t>(inicio) + kPagina - 1) & ~(kPagina - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(inicio) + bytes) & ~(kPagina - 1);
    if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
#else
    (void)inicio;
    (void)bytes;
#endif
}

}  // namespace mv
