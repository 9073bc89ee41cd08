#pragma once
// How long a test waits for an event that must come (a download's or a job's end, a signal,
// a window's change): far longer than any machine takes, so that it only ends a wait that
// would never end, naming what did not come, well within the test's own time limit
// (tests/CMakeLists.txt). A wait never guesses how long the event takes.
#include <chrono>
#include <thread>

namespace mv::prueba {

inline constexpr int kPlazoEventoMs = 120000;

// For a test without an event loop: waits until `hecho()` holds, looking every millisecond;
// false when it did not within kPlazoEventoMs.
template <class F>
bool EsperarHasta(F hecho) {
    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kPlazoEventoMs);
    while (!hecho()) {
        if (std::chrono::steady_clock::now() >= limite) return hecho();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace mv::prueba
