/*
 * Turns the prize calculator's text boxes into numbers and totals. LeerNumeroUsuario reads each
 * box in the user's separators. SumarPremiosCalculadora multiplies hits by prize per category in
 * exact 128-bit millionths of a euro and rounds once to cents. ActualizarCalculadora builds the
 * shown total, tooltip, percentage and warning from that cent sum. A prize box past kPremioMaximo
 * zeroes the total and supplies the warning. The remaining functions move the six categories
 * between box texts, the hit distribution and the stored prizes (indexes 1..6), and read a typed
 * winning combination into a column.
 */
#include "results/calculadora_premios.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/cadenas.h"
#include "common/formato.h"
#include "common/redondeo.h"

namespace mv {

namespace {

// Empty is refused, so an empty group, fraction or integer part never passes this check.
bool SoloDigitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Digit groups "d{1,3}(<mark>ddd)*" with the marks taken out; nullopt when the groups are
// not of that shape.
std::optional<std::string> SinGrupos(const std::string& s, char miles) {
    std::string digitos;
    std::size_t inicio = 0;
    bool primero = true;
    // With '.' as the mark, "1.234.567" gives groups 1, 234 and 567 and returns "1234567". "12.34"
    // fails on its two-digit second group. "1234.567" fails because a first group has at most
    // three digits. A trailing or doubled mark leaves an empty group, which SoloDigitos refuses.
    while (true) {
        const auto fin = s.find(miles, inicio);
        const std::string grupo = s.substr(inicio, fin == std::string::npos ? fin : fin - inicio);
        if (!SoloDigitos(grupo)) return std::nullopt;
        if (primero ? grupo.size() > 3 : grupo.size() != 3) return std::nullopt;
        digitos += grupo;
        primero = false;
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    return digitos;
}

}  // namespace

std::optional<double> LeerNumeroUsuario(const std::string& texto) {
    std::string t = Recortar(texto);
    if (t.empty()) return std::nullopt;
    const char decimal = Separadores().decimal;
    const char miles = Separadores().miles;
    std::string signo;
    // The sign is set aside and put back in front of the text handed to LeerDecimal. So with '.'
    // grouping and ',' decimal, "-1.234,5" reads as -1234.5.
    if (t[0] == '-' || t[0] == '+') {
        signo = t.substr(0, 1);
        t.erase(0, 1);
    }
    std::string entera = t, fraccion;
    // Only the first decimal mark splits the text; a second one lands in the fraction and fails
    // SoloDigitos.
    const auto marca = t.find(decimal);
    const bool conDecimal = marca != std::string::npos;
    if (conDecimal) {
        entera = t.substr(0, marca);
        fraccion = t.substr(marca + 1);
        if (!fraccion.empty() && !SoloDigitos(fraccion)) return std::nullopt;
    }
    std::string digitos;
    // When both marks are the same character, the text was already split at it as the decimal
    // mark, so grouping is not tried.
    if (miles != decimal && entera.find(miles) != std::string::npos) {
        const auto g = SinGrupos(entera, miles);
        if (g) {
            digitos = *g;
        } else if (!conDecimal) {
            // "7.5" typed where "." groups thousands: the player meant a decimal.
            double v = 0;
            if (!LeerDecimal(signo + t, v)) return std::nullopt;
            return v;
        } else {
            // A decimal part after badly grouped digits, such as "12.34,5" with '.' grouping, has
            // no reading.
            return std::nullopt;
        }
    } else {
        if (!entera.empty() && !SoloDigitos(entera)) return std::nullopt;
        digitos = entera;
    }
    // A bare sign or a lone decimal mark has no digits on either side and is not a number.
    if (digitos.empty() && fraccion.empty()) return std::nullopt;
    double v = 0;
    // The text is rebuilt as sign, digits (0 when only a fraction was typed), '.' and fraction, so
    // ",5" is read from "0.5".
    if (!LeerDecimal(signo + (digitos.empty() ? "0" : digitos) + (conDecimal ? "." + fraccion : ""),
                     v))
        return std::nullopt;
    return v;
}

bool PremioAdmitido(double premio) { return std::fabs(premio) <= kPremioMaximo; }

std::string TextoPremioExcesivo(const std::string& citado) {
    return "el premio " + citado + " pasa del máximo de " + FormatoDinero(kPremioMaximo) + " euros";
}

std::string RechazoPremio(const std::string& caja) {
    const auto p = LeerNumeroUsuario(caja);
    // A box that is empty or not a number is not refused here; SumarPremiosCalculadora deals with
    // it on its own.
    if (!p || PremioAdmitido(*p)) return {};
    std::string citado(1, '\'');
    citado += Recortar(caja);
    citado += '\'';
    return "ERROR: PREMIO INCORRECTO (" + TextoPremioExcesivo(citado) + ")";
}

namespace {

// The refusal of the first prize box beyond the bound, or nothing.
std::string PremioExcesivo(const TextosCategorias& premios) {
    for (const std::string& caja : premios)
        if (std::string r = RechazoPremio(caja); !r.empty()) return r;
    return {};
}

}  // namespace

Entero128 SumarPremiosCalculadora(const TextosCategorias& aciertos,
                                  const TextosCategorias& premios) {
    // This check comes first, so one oversized prize anywhere zeroes the total even when its
    // category's hits box is empty.
    if (!PremioExcesivo(premios).empty()) return 0;
    // In millionths of a euro: the six largest counts times the largest prize (6 × 2^31 ×
    // 10^18) fit in 128 bits many times over, where one row alone passes 64 bits in cents.
    constexpr int kDecimales = 6;
    constexpr Entero128 kPorCentimo = 10'000;
    Entero128 total = 0;
    for (int k = 0; k < kCategoriasPremio; ++k) {
        // An empty box is a category not filled in yet, not a broken table.
        const bool aciertosVacio = Recortar(aciertos[k]).empty();
        const bool premioVacio = Recortar(premios[k]).empty();
        // In a half-filled row the filled box is still checked: text that is not a number there
        // zeroes the whole total.
        if (aciertosVacio || premioVacio) {
            if (!aciertosVacio && !LeerNumeroUsuario(aciertos[k])) return 0;
            if (!premioVacio && !LeerNumeroUsuario(premios[k])) return 0;
            continue;
        }
        const auto a = LeerNumeroUsuario(aciertos[k]);
        const auto p = LeerNumeroUsuario(premios[k]);
        if (!a || !p) return 0;
        // Hits are rounded to the nearest whole number and must fit in 32 bits, which keeps count
        // × the prize's digits well inside 128 bits.
        const double n = std::nearbyint(*a);
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max())
            return 0;
        // The prize as the player wrote it, not the binary value nearest it.
        const Cifras premio = CifrasDe(*p);
        // The share lands in millionths of a euro. For example, 3 winners of 12.5 give 37,500,000.
        const auto parte = CocienteDecimal(Entero128(static_cast<std::int32_t>(n)) * premio.m,
                                           premio.e + kDecimales, 1);
        // Only a divisor past 38 digits overflows: a share far below a millionth.
        if (parte) total += *parte;
    }
    // Rounding to cents halves away from zero on the magnitude. 12,345,000 millionths (12.345
    // euros) becomes 1235 cents, and -12,345,000 becomes -1235.
    const Entero128 centimos = ((total < 0 ? -total : total) + kPorCentimo / 2) / kPorCentimo;
    return total < 0 ? -centimos : centimos;
}

EstadoCalculadora ActualizarCalculadora(const TextosCategorias& aciertos,
                                        const TextosCategorias& premios,
                                        std::int64_t numeroApuestas, double precio) {
    EstadoCalculadora e;
    const Entero128 centimos = SumarPremiosCalculadora(aciertos, premios);
    // The double total feeds only the tooltip and the first estimate of the percentage; the shown
    // total comes straight from the exact cents.
    const double total = static_cast<double>(centimos) / 100.0;
    e.total = FormatoDineroCentimos(centimos);
    e.tooltip = TooltipPesetas(total);
    double p = 0;
    const double apuesta = double(numeroApuestas) * precio;
    // No bets or a zero price leave the percentage at 0.
    if (numeroApuestas != 0 && apuesta != 0) {
        // A floating-point first estimate. It stays when the price is not finite or the exact
        // quotient falls outside ±10^15, which keeps the cast to int64 in range.
        p = std::nearbyint(total * 100.0 / apuesta * 100.0) / 100.0;
        // In hundredths, from the cents shown and the price as set: C × 100 / (N × price),
        // so a percentage on exactly half a hundredth goes to the even neighbour.
        const Cifras unidad = CifrasDe(precio);
        // Example: 8 bets at 0.75 (digits 75, exponent -2) with 900 cents won give 900 × 100 ×
        // 10^2 / (8 × 75) = 15000 hundredths, shown as 150%.
        if (std::isfinite(precio))
            if (const auto h = CocienteDecimal(centimos * 100, -unidad.e,
                                               Entero128(numeroApuestas) * unidad.m);
                h && *h > -1e15 && *h < 1e15)
                p = DesdeCentesimas(static_cast<std::int64_t>(*h));
    }
    // Green is judged on the rounded percentage, so exactly 100.00 counts.
    e.verde = p >= 100;
    e.porcentaje = TextoNumero(p) + "%";
    e.aviso = PremioExcesivo(premios);
    return e;
}

TextosCategorias AciertosDeDistribucion(const std::array<std::int64_t, 16>& distribucion) {
    TextosCategorias t;
    // Box 0 gets entry 15 (the Pleno winners) and box 5 gets entry 10; entries 0..9 are not shown.
    for (int k = 1; k <= kCategoriasPremio; ++k) t[k - 1] = std::to_string(distribucion[16 - k]);
    return t;
}

TextosCategorias PremiosDeMemoria(const std::array<double, 7>& premios) {
    TextosCategorias t;
    // Stored prizes use indexes 1..6; entry 0 is neither shown nor written back.
    for (int k = 1; k <= kCategoriasPremio; ++k) t[k - 1] = FormatoDinero(premios[k]);
    return t;
}

void GuardarPremiosCalculadora(const TextosCategorias& premios, std::array<double, 7>& memoria) {
    for (int k = 1; k <= kCategoriasPremio; ++k)
        if (const auto v = LeerNumeroUsuario(premios[k - 1]); v && PremioAdmitido(*v))
            memoria[k] = *v;
}

bool TomarColumnaGanadora(const std::string& combinacion, Columna& columna) {
    std::string t;
    // Only spaces and tabs are dropped; any other blank stays and makes its part unreadable.
    for (char c : combinacion)
        if (c != ' ' && c != '\t') t += c;
    if (t.empty()) return false;
    std::array<std::string, kPartidosConPleno> partes;
    std::array<bool, kPartidosConPleno> hay{};
    std::size_t inicio = 0;
    // At most fifteen parts are taken and text after a sixteenth '-' is ignored. Parts never
    // reached keep hay false and leave their entries alone.
    for (int i = 0; i < kPartidosConPleno; ++i) {
        const auto fin = t.find('-', inicio);
        partes[i] = Mayusculas(t.substr(inicio, fin == std::string::npos ? fin : fin - inicio));
        hay[i] = true;
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    for (int m = 0; m < kPartidos; ++m) {
        // A sign part must be a single character; "1X" or an empty part leaves the match
        // unchanged.
        if (!hay[m] || partes[m].size() != 1) continue;
        const int c = CodigoSigno(partes[m][0]);
        if (c >= 0) columna[m] = std::uint8_t(c);
    }
    // A Pleno that cannot be read keeps the one the round had: "0-0" is a real result.
    const std::string& pleno = partes[kPartidos];
    const auto gol = [](char c) { return c == '0' || c == '1' || c == '2' || c == 'M'; };
    // Goal characters are checked after upper-casing, so "m" counts as "M".
    if (hay[kPartidos] && pleno.size() == 2 && gol(pleno[0]) && gol(pleno[1]))
        columna[kPartidos] = std::uint8_t(CodificarPlenoGoles(pleno));
    return true;
}

}  // namespace mv
