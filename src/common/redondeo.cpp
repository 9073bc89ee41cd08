/*
 * Rounds exact integer quotients to the nearest whole number, halves to even, and turns a double
 * into the decimal digits it round-trips as. CifrasDe and CocienteDecimal together let callers
 * divide decimal amounts without binary error.
 */
#include "common/redondeo.h"

#include <charconv>

namespace mv {

Entero128 CocienteRedondeado(Entero128 num, Entero128 den) {
    // A positive denominator keeps the remainder comparison below valid.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negativo = num < 0;
    const Entero128 a = negativo ? -num : num;
    Entero128 q = a / den;
    const Entero128 resto = a % den, falta = den - resto;
    // Example: 7/2 gives q 3, resto 1, falta 1, q odd, so 4; 5/2 stays 2.
    if (resto > falta || (resto == falta && q % 2 != 0)) ++q;
    return negativo ? -q : q;
}

std::int64_t CentesimasPorcentaje(std::int64_t cuenta, std::int64_t base) {
    if (base <= 0) return 0;
    // Example: 23 of 4000 gives 230000/4000 = 57.5, rounded to the even 58.
    return static_cast<std::int64_t>(CocienteRedondeado(Entero128(cuenta) * 10000, base));
}

Cifras CifrasDe(double v) {
    char buf[64];
    // Scientific form without a precision gives the shortest round-trip digits: 2.675 becomes
    // "2.675e+00", so m 2675 and e −3.
    const auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    Cifras d;
    if (ec != std::errc()) return d;
    // "-d.ddde+XX": the digits make m, the exponent less the decimals makes e.
    const char* p = buf;
    const bool negativo = *p == '-';
    if (negativo) ++p;
    int decimales = 0;
    bool fraccion = false;
    for (; p < fin && *p != 'e'; ++p) {
        if (*p == '.') {
            fraccion = true;
            continue;
        }
        d.m = d.m * 10 + (*p - '0');
        decimales += fraccion;
    }
    int exponente = 0;
    // from_chars rejects a leading '+', so it is skipped.
    if (p < fin) std::from_chars(p[1] == '+' ? p + 2 : p + 1, fin, exponente);
    d.e = exponente - decimales;
    if (negativo) d.m = -d.m;
    return d;
}

std::optional<Entero128> CocienteDecimal(Entero128 num, int e, Entero128 den) {
    if (den == 0) return std::nullopt;
    // A positive exponent scales the numerator and a negative one the denominator; overflow gives
    // nullopt.
    for (; e > 0; --e)
        if (__builtin_mul_overflow(num, Entero128(10), &num)) return std::nullopt;
    for (; e < 0; ++e)
        if (__builtin_mul_overflow(den, Entero128(10), &den)) return std::nullopt;
    return CocienteRedondeado(num, den);
}

}  // namespace mv
