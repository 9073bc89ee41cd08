#include "results/boletos.h"

#include <cstring>

#include "model/combinacion.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {

static_assert(sizeof(Columna) == kPartidosConPleno, "a column is fifteen packed bytes");

std::int64_t NumeroBoletos(std::int64_t apuestas) {
    if (apuestas <= 0) return 0;
    return (apuestas + kApuestasPorBoleto - 1) / kApuestasPorBoleto;
}

int AciertosCatorce(const Columna& apuesta, const Columna& resultado) {
    int h = 0;
    for (int m = 0; m < kPartidos; ++m) h += apuesta[m] == resultado[m];
    return h;
}

int AciertosApuesta(const Columna& apuesta, const Columna& resultado) {
    const int h = AciertosCatorce(apuesta, resultado);
    return h == kPartidos && apuesta[kPartidos] == resultado[kPartidos] ? h + 1 : h;
}

namespace {

// The equal-byte mask of one bet: bit m set when byte m (0..14) equals the result's.
// Bits 0..13 are the matches, bit 14 the Pleno al 15.
constexpr unsigned kMascaraQuince = (1u << kPartidosConPleno) - 1;

#if defined(__POPCNT__)
inline int Bits14(unsigned m) { return __builtin_popcount(m & 0x3FFFu); }
#else
// Set bits of a 7-bit value: without a popcount instruction, two look-ups count the
// fourteen matches.
constexpr std::array<std::uint8_t, 128> kBits7 = [] {
    std::array<std::uint8_t, 128> t{};
    for (unsigned v = 0; v < 128; ++v) {
        unsigned n = 0;
        for (unsigned b = v; b; b >>= 1) n += b & 1u;
        t[v] = std::uint8_t(n);
    }
    return t;
}();

inline int Bits14(unsigned m) { return kBits7[m & 127u] + kBits7[(m >> 7) & 127u]; }
#endif

inline unsigned MascaraEscalar(const std::uint8_t* a, const Columna& r) {
    unsigned m = 0;
    for (int b = 0; b < kPartidosConPleno; ++b) m |= unsigned(a[b] == r[b]) << b;
    return m;
}

// Walks the set once and hands `f` the index and the mask of every bet. All but the last
// bet are compared sixteen bytes at a time: the sixteenth byte belongs to the next bet
// and is masked off; the last bet is compared alone, so nothing past the set is read.
template <class F>
void RecorrerMascaras(std::span<const Columna> apuestas, const Columna& resultado, F&& f) {
    const std::size_t n = apuestas.size();
    if (n == 0) return;
    const auto* p = reinterpret_cast<const std::uint8_t*>(apuestas.data());
    std::size_t k = 0;
#if defined(__SSE2__)
    alignas(16) std::uint8_t r16[16] = {};
    std::memcpy(r16, resultado.data(), kPartidosConPleno);
    const __m128i r = _mm_load_si128(reinterpret_cast<const __m128i*>(r16));
    auto mascara = [&](std::size_t i) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i * 15));
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(a, r))) & kMascaraQuince;
    };
    // Four bets per step so their loads and compares overlap.
    for (; k + 4 < n; k += 4) {
        const unsigned m0 = mascara(k), m1 = mascara(k + 1), m2 = mascara(k + 2),
                       m3 = mascara(k + 3);
        f(k, m0, 0);
        f(k + 1, m1, 1);
        f(k + 2, m2, 2);
        f(k + 3, m3, 3);
    }
    for (; k + 1 < n; ++k) f(k, mascara(k), 0);
#endif
    for (; k < n; ++k) f(k, MascaraEscalar(p + k * 15, resultado), 0);
}

// Per-bet counting into four interleaved tables, so that runs of bets with the same
// count do not wait on one counter; folded at the end.
struct Contador {
    std::array<std::uint32_t, 4 * 16> t{};
    void Sumar(int tabla, int h) { ++t[std::size_t(tabla * 16 + h)]; }
    void Plegar(Distribucion& d, std::int64_t plenos) const {
        for (int h = 0; h < 16; ++h) d[h] = std::int64_t(t[h]) + t[16 + h] + t[32 + h] + t[48 + h];
        d[kPartidosConPleno] = plenos;
    }
};

}  // namespace

void ComprobarAciertos(std::span<const Columna> apuestas, const Columna& resultado,
                       ComprobacionAciertos& out) {
    for (auto& l : out.premiadas) l.clear();
    Contador c;
    std::int64_t plenos = 0;
    auto& listas = out.premiadas;
    RecorrerMascaras(apuestas, resultado, [&](std::size_t k, unsigned m, int tabla) {
        const int h = Bits14(m);
        c.Sumar(tabla, h);
        if (h >= 10) [[unlikely]] {
            listas[std::size_t(kPartidosConPleno - h)].push_back(std::uint32_t(k));
            if (m == kMascaraQuince) {
                ++plenos;
                listas[0].push_back(std::uint32_t(k));
            }
        }
    });
    c.Plegar(out.DistribucionAciertos, plenos);
}

Distribucion ContarAciertos(std::span<const Columna> apuestas, const Columna& resultado) {
    Contador c;
    std::int64_t plenos = 0;
    RecorrerMascaras(apuestas, resultado, [&](std::size_t, unsigned m, int tabla) {
        c.Sumar(tabla, Bits14(m));
        plenos += m == kMascaraQuince;
    });
    Distribucion d{};
    c.Plegar(d, plenos);
    return d;
}

std::string FilaBase(const QuinielaBase& base, int partido) {
    std::string fila = "   ";
    for (int s = 0; s < 3; ++s)
        if (base.signos[partido][s]) fila[s] = CaracterSigno(std::uint8_t(s));
    return fila;
}

bool FilaFallada(const std::string& fila, int signo) {
    if (signo < 0 || signo > 2) return false;  // no sign to miss
    return fila.find(CaracterSigno(std::uint8_t(signo))) == std::string::npos;
}

}  // namespace mv
