#pragma once
// The program's pseudo-random generator. It can be reset to a fixed state and then
// seeded with a number, after which its draws depend on that number alone and are the
// same on every machine and build: the reduction's shuffles and its exact-count fill
// are replayed from seeds, so the formula is our own (splitmix64 state steps, 53-bit
// mantissa), never a library distribution.
#include <cstdint>
#include <mutex>

namespace mv {

class Aleatorio {
  public:
    // Starts in the fixed state.
    Aleatorio() = default;

    // Back to the fixed state (the draws that follow are always the same).
    void Reiniciar() { estado_ = kEstadoFijo; }
    // Mixes a number into the state. After Reiniciar() + Sembrar(n) the draws depend on
    // n alone.
    void Sembrar(std::int64_t semilla);
    // Next draw in [0, 1).
    double Siguiente();

  private:
    static constexpr std::uint64_t kEstadoFijo = 0x2545F4914F6CDD1DULL;
    std::uint64_t estado_ = kEstadoFijo;
};

// The program-wide generator (the draw of a random seed, the random base): it starts
// from the clock so that two sessions draw differently; a mutex keeps it usable from a
// worker thread.
class AleatorioGlobal {
  public:
    static double Siguiente();
    static void Reiniciar();
    static void Sembrar(std::int64_t semilla);

  private:
    static Aleatorio& Generador();
    static std::mutex& Cerrojo();
};

}  // namespace mv
