#include "platform/aleatorio.h"

#include <chrono>

namespace mv {

namespace {

constexpr std::uint64_t kPaso = 0x9E3779B97F4A7C15ULL;

std::uint64_t Mezclar(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void Aleatorio::Sembrar(std::int64_t semilla) {
    // The seed is folded through the mixer so that neighbouring seeds (cycle c and c + 1)
    // start far apart.
    estado_ = Mezclar(estado_ ^ Mezclar(static_cast<std::uint64_t>(semilla) + kPaso));
}

double Aleatorio::Siguiente() {
    estado_ += kPaso;
    // 53 high bits over 2^53: exactly representable, strictly below 1.
    return static_cast<double>(Mezclar(estado_) >> 11) * (1.0 / 9007199254740992.0);
}

Aleatorio& AleatorioGlobal::Generador() {
    static Aleatorio g = [] {
        Aleatorio a;
        a.Sembrar(
            static_cast<std::int64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        return a;
    }();
    return g;
}

std::mutex& AleatorioGlobal::Cerrojo() {
    static std::mutex m;
    return m;
}

double AleatorioGlobal::Siguiente() {
    std::lock_guard<std::mutex> l(Cerrojo());
    return Generador().Siguiente();
}

void AleatorioGlobal::Reiniciar() {
    std::lock_guard<std::mutex> l(Cerrojo());
    Generador().Reiniciar();
}

void AleatorioGlobal::Sembrar(std::int64_t semilla) {
    std::lock_guard<std::mutex> l(Cerrojo());
    Generador().Sembrar(semilla);
}

}  // namespace mv
