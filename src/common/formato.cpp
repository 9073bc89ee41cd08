#include "common/formato.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mv {

SeparadoresNumero& Separadores() {
    static SeparadoresNumero s;
    return s;
}

namespace {
std::string Agrupar(const std::string& digitos) {
    std::string out;
    const int n = static_cast<int>(digitos.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += Separadores().miles;
        out += digitos[i];
    }
    return out;
}
}  // namespace

std::string FormatoCuenta(double n) {
    const bool neg = n < 0;
    const double r = std::floor(std::fabs(n) + 0.5);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    std::string s = Agrupar(buf);
    return (neg && r != 0) ? "-" + s : s;
}

std::string FormatoDinero(double n) {
    const bool neg = n < 0;
    const double cents = std::floor(std::fabs(n) * 100.0 + 0.5);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(cents / 100.0));
    const int c = static_cast<int>(std::fmod(cents, 100.0));
    char dec[4];
    std::snprintf(dec, sizeof dec, "%02d", c);
    std::string s = Agrupar(buf) + Separadores().decimal + dec;
    return (neg && cents != 0) ? "-" + s : s;
}

std::string TextoNumero(double n) {
    if (n == 0) n = 0;  // no "-0"
    // Up to 15 significant digits, always in fixed form: "1e-05" is not a number the
    // boxes and the files take back.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.15g", n);
    if (std::strpbrk(buf, "eE") && std::isfinite(n)) {
        const int exponente = int(std::floor(std::log10(std::fabs(n))));
        const int decimales = std::clamp(14 - exponente, 0, 400);
        std::snprintf(buf, sizeof buf, "%.*f", decimales, n);
        if (decimales > 0) {
            char* fin = buf + std::strlen(buf);
            while (fin[-1] == '0') *--fin = '\0';
            if (fin[-1] == '.') fin[-1] = '\0';
        }
    }
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = Separadores().decimal;
    return s;
}

std::string TooltipPesetas(double euros) { return TextoNumero(euros * 166.386) + " Pts"; }

bool LeerDecimal(const std::string& texto, double& valor) {
    std::string t;
    bool punto = false;
    for (char c : texto) {
        if (c == ',' || c == '.') {
            if (punto) return false;
            punto = true;
            t += '.';
        } else {
            t += c;
        }
    }
    if (t.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

}  // namespace mv
