/*
 * Numbers sign patterns in base 3, then uses that number both to tally patterns and to name them.
 * IndicePatron reads the codes 0, 1 and 2 as digits, with the first match most significant, and
 * adds 1. This leaves index 0 for patterns with a bad code. Each ContarX method passes its signs
 * to the shared Contar template, which bumps the matching counter. Nombres builds the inverse: for
 * entry k it writes k's base-3 digits as '1', 'X' and '2', so entry k names pattern k+1.
 */
#include "filters/patterns/patrones.h"

namespace mv {

int IndicePatron(const std::uint8_t* s, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        // Returning at once keeps a bad code from ever producing a valid pattern number.
        if (s[i] > 2) return 0;
        v = v * 3 + s[i];
    }
    // Example: X then 2 gives (0*3+1)*3+2 = 5, plus one is 6.
    return v + 1;
}

int CalcularIndicePareja(std::uint8_t a, std::uint8_t b) {
    const std::uint8_t s[2] = {a, b};
    return IndicePatron(s, 2);
}

namespace {
template <std::size_t N>
void Contar(std::array<std::int32_t, N>& contador, std::initializer_list<std::uint8_t> signos) {
    const int k = IndicePatron(signos.begin(), static_cast<int>(signos.size()));
    // The bound check drops index 0 as well as anything past the counter's size.
    if (k > 0 && static_cast<std::size_t>(k) < N) ++contador[k];
}

template <std::size_t N, int L>
std::array<std::string, N> Nombres() {
    std::array<std::string, N> t;
    for (std::size_t k = 0; k < N; ++k) {
        std::string s(L, '1');
        std::size_t v = k;
        for (int i = L - 1; i >= 0; --i) {
            // Filling from the last character makes the first sign the most significant, as in
            // IndicePatron. Example: k = 5 is "X2", the name of pattern 6.
            s[i] = "1X2"[v % 3];
            v /= 3;
        }
        t[k] = s;
    }
    return t;
}
}  // namespace

void ContadoresPatrones::ContarPareja(std::uint8_t a, std::uint8_t b) {
    Contar(ContadorParejas, {a, b});
}
void ContadoresPatrones::ContarTrio(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    Contar(ContadorTrios, {a, b, c});
}
void ContadoresPatrones::ContarCuarteto(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                        std::uint8_t d) {
    Contar(ContadorCuartetos, {a, b, c, d});
}
void ContadoresPatrones::ContarQuinteto(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                        std::uint8_t d, std::uint8_t e) {
    Contar(ContadorQuintetos, {a, b, c, d, e});
}
void ContadoresPatrones::ContarSexteto(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                       std::uint8_t d, std::uint8_t e, std::uint8_t f) {
    Contar(ContadorSextetos, {a, b, c, d, e, f});
}
void ContadoresPatrones::ContarSepteto(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                       std::uint8_t d, std::uint8_t e, std::uint8_t f,
                                       std::uint8_t g) {
    Contar(ContadorSeptetos, {a, b, c, d, e, f, g});
}
// Assigning a fresh value zeroes all six counters at once.
void ContadoresPatrones::Poner0() { *this = ContadoresPatrones{}; }

const std::array<std::string, 9>& EtiquetasParejas() {
    // Built on the first call; every later call returns the same table.
    static const auto t = Nombres<9, 2>();
    return t;
}
const std::array<std::string, 27>& EtiquetasTrios() {
    static const auto t = Nombres<27, 3>();
    return t;
}
const std::array<std::string, 81>& EtiquetasCuartetos() {
    static const auto t = Nombres<81, 4>();
    return t;
}

}  // namespace mv
