/*
 * Computes a column's RANGOS value and the prize text shown per rango. Rango starts from takings
 * divided by the bet price, which gives the number of bets. Match by match, it multiplies in the
 * share of the public that played the column's sign, and RangoDeEstimacion rounds the result into
 * 0..100. Example: takings 1000 at price 1 with 50% on every sign gives 1000 × 0.5^14 ≈ 0.061, so
 * rango 0.
 */
#include "filters/patterns/medidas.h"

#include <cmath>

#include "common/formato.h"
#include "common/redondeo.h"

namespace mv {

int Rango(const DefRangos& def, double precioApuesta, const std::uint8_t* s) {
    double v = def.RangosRecaudacion / precioApuesta;
    for (int m = 1; m <= 14; ++m) v = FactorRango(def, m, s[m - 1]) * v;
    return RangoDeEstimacion(v);
}

// Takings from a file may be negative or absurd: the rango must stay a valid index.
int RangoDeEstimacion(double v) {
    if (std::isnan(v) || v <= 0) return 0;
    // Anything from 100.5 up, +infinity included, would round past 100.
    if (v >= 100.5) return 100;
    const double r = std::nearbyint(v);  // default rounding: half to even
    return r > 100 ? 100 : static_cast<int>(r);
}

double FactorRango(const DefRangos& def, int partido, std::uint8_t signo) {
    const double p = signo == 0   ? def.RangosPorcentaje1[partido]
                     : signo == 1 ? def.RangosPorcentajeX[partido]
                                  : def.RangosPorcentaje2[partido];
    // Percentages are on a 0..100 scale; for example, 40 gives 0.4.
    return p > 0 ? p / 100 : 1.0;
}

std::string TextoPremioRango(double recaudacion, double destinado14, double acertantes) {
    // Below one winner the divisor is 1, so the whole fund is one prize.
    const double divisor = acertantes >= 1 ? acertantes : 1.0;
    double premio = recaudacion * (destinado14 / 100.0) / divisor;
    std::optional<Entero128> centimos;
    // The exact decimal path is used only when the inputs are finite and the divisor fits in 64
    // bits.
    if (std::isfinite(recaudacion) && std::isfinite(destinado14) && divisor < 1e18) {
        // In cents: R × D / 100 × 100 / divisor.
        const Cifras r = CifrasDe(recaudacion), d = CifrasDe(destinado14);
        centimos =
            CocienteDecimal(Entero128(r.m) * d.m, r.e + d.e, static_cast<std::int64_t>(divisor));
    }
    // Otherwise, or when the cents fall out of range, binary rounding is used instead.
    if (centimos && *centimos > -1e15 && *centimos < 1e15)
        premio = DesdeCentesimas(static_cast<std::int64_t>(*centimos));
    else
        premio = std::nearbyint(premio * 100.0) / 100.0;  // beyond any real prize
    return FormatoCuenta(premio);
}

}  // namespace mv
