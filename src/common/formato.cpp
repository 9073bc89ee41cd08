/*
 * Formats numbers for display and files, and reads them back, using the process-wide separators
 * from Separadores(). The writers build exact digit strings with to_chars and insert the thousands
 * mark and decimal separator themselves, so no locale or exponent form reaches the output. The
 * readers trim, cap length at kLargoMaximo, and rewrite the text in from_chars syntax. They accept
 * it only when the whole text is consumed and the value is finite. LeerImporte works out which of
 * "." and "," is the decimal mark and reports a text it cannot decide, and TextoImporteFichero
 * relies on that to write amounts that read back one way.
 */
#include "common/formato.h"

#include <charconv>
#include <cmath>

#include "common/cadenas.h"
#include "common/redondeo.h"

namespace mv {

SeparadoresNumero& Separadores() {
    // This function-local static creates one shared set of separators on first use. A change made
    // through the reference affects every later format and read.
    static SeparadoresNumero s;
    return s;
}

namespace {

// Longest text a reader takes: far beyond any number a box, a file or a reply holds.
constexpr std::size_t kLargoMaximo = 512;

bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool SoloCifras(std::string_view s) {
    for (char c : s)
        if (!Cifra(c)) return false;
    // An empty text is not a run of digits.
    return !s.empty();
}

std::string Agrupar(std::string_view digitos) {
    std::string out;
    const int n = static_cast<int>(digitos.size());
    for (int i = 0; i < n; ++i) {
        // A mark goes before each digit that leaves a multiple of three digits to its right:
        // "1234567" becomes "1.234.567" with "." as the mark.
        if (i > 0 && (n - i) % 3 == 0) out += Separadores().miles;
        out += digitos[static_cast<std::size_t>(i)];
    }
    return out;
}

// The exact decimal digits of a whole, non-negative double (no sign, no point).
std::string CifrasEnteras(double entero) {
    char buf[400];
    // A fixed format with precision 0 gives every digit of a whole double, at most about 309 for
    // the largest, so 400 bytes suffices. An error gives "0".
    const auto [fin, ec] =
        std::to_chars(buf, buf + sizeof buf, entero, std::chars_format::fixed, 0);
    return ec == std::errc{} ? std::string(buf, fin) : std::string("0");
}

std::string Relleno(std::string s, std::size_t cifras) {
    const std::size_t signo = !s.empty() && s[0] == '-' ? 1 : 0;
    // Padding goes after the sign: ("-5", 3) gives "-005". A longer text is left as is.
    if (s.size() - signo < cifras) s.insert(signo, cifras - (s.size() - signo), '0');
    return s;
}

}  // namespace

std::string FormatoCuenta(double n) {
    if (!std::isfinite(n)) n = 0;  // "inf" is no count to show
    const bool neg = n < 0;
    // The magnitude is rounded half up: 2.5 shows "3" and -2.5 shows "-3". -0.4 rounds to 0 and
    // shows without a sign.
    const double r = std::floor(std::fabs(n) + 0.5);
    const std::string s = Agrupar(CifrasEnteras(r));
    return (neg && r != 0) ? "-" + s : s;
}

std::string FormatoDinero(double n) {
    if (!std::isfinite(n)) n = 0;  // an amount that is not one shows as none
    const bool neg = n < 0;
    const double a = std::fabs(n);
    // Below 2^53 cents every cent is exact. Beyond, a double holds no cents (and near the top
    // of its range the cents overflow): whole euros, ",00".
    double euros = 0, centimos = 0;
    // 2^53 is the limit below which every whole number of cents is exact. For 12.5, total is 1250,
    // giving euros 12 and cents 50, which shows "12,50" when "," is the decimal separator.
    if (a * 100.0 < 9007199254740992.0) {
        const double total = std::floor(a * 100.0 + 0.5);
        euros = std::floor(total / 100.0);
        centimos = total - euros * 100.0;
    } else {
        euros = std::floor(a + 0.5);
    }
    const std::string s = Agrupar(CifrasEnteras(euros)) + Separadores().decimal +
                          TextoEntero(static_cast<int>(centimos), 2);
    // A minus sign appears only when something other than zero is shown.
    return (neg && (euros != 0 || centimos != 0)) ? "-" + s : s;
}

std::string FormatoDineroCentimos(Entero128 centimos) {
    // Digit by digit from the remainders, which keep the sign: no negation to overflow.
    std::string cifras;
    // The loop runs until at least three digits exist, so 5 cents gives "005" and then "0,05".
    // Each remainder is made positive, so the most negative value never needs negating whole.
    for (Entero128 resto = centimos; resto != 0 || cifras.size() < 3; resto /= 10) {
        const int d = static_cast<int>(resto % 10);
        cifras.insert(cifras.begin(), char('0' + (d < 0 ? -d : d)));
    }
    // The last two digits are the cents and the rest are whole euros.
    const std::size_t enteras = cifras.size() - 2;
    const std::string s = Agrupar(std::string_view(cifras).substr(0, enteras)) +
                          Separadores().decimal + cifras.substr(enteras);
    return centimos < 0 ? "-" + s : s;
}

std::string TextoNumero(double n, char decimal) {
    // Zero and non-finite values both give "0", so -0.0 never shows a sign.
    if (n == 0 || !std::isfinite(n)) return "0";  // no "-0"
    // Fifteen significant digits as "d.dddddddddddddde±x", then the point moved into place:
    // "1e-05" is not a number the boxes and the files take back.
    char buf[64];
    const auto [fin, ec] =
        std::to_chars(buf, buf + sizeof buf, n, std::chars_format::scientific, 14);
    if (ec != std::errc{}) return "0";
    const std::string_view t(buf, std::size_t(fin - buf));
    const std::size_t e = t.find('e');
    const bool negativo = t[0] == '-';
    std::string cifras;
    for (char c : t.substr(0, e))
        if (Cifra(c)) cifras += c;
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
    int exponente = 0;
    // The "+" of a positive exponent is skipped, since from_chars does not accept it.
    const std::string_view ex = t.substr(e + (t[e + 1] == '+' ? 2 : 1));
    std::from_chars(ex.data(), ex.data() + ex.size(), exponente);
    // With exponent -5, enteras is -4 and the result is "0.00001". 1500 gives digits "15" with
    // enteras 4, so "1500". 123.45 gives digits "12345" with enteras 3, so "123.45".
    const long enteras = long(exponente) + 1;  // digits before the point
    std::string s;
    if (enteras <= 0) {
        s = std::string("0") + decimal + std::string(std::size_t(-enteras), '0') + cifras;
    } else if (std::size_t(enteras) >= cifras.size()) {
        s = cifras + std::string(std::size_t(enteras) - cifras.size(), '0');
    } else {
        s = cifras.substr(0, std::size_t(enteras)) + decimal + cifras.substr(std::size_t(enteras));
    }
    return negativo ? "-" + s : s;
}

std::string TextoNumero(double n) { return TextoNumero(n, Separadores().decimal); }

std::string TextoDecimales(double n, int decimales, int cifrasEnteras) {
    if (!std::isfinite(n)) n = 0;
    char buf[400];
    const auto [fin, ec] =
        std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed, decimales);
    // The fixed format uses the requested decimals, and 400 bytes holds the widest double. An
    // error gives "0".
    std::string s = ec == std::errc{} ? std::string(buf, fin) : std::string("0");
    const std::size_t punto = s.find('.');
    if (punto != std::string::npos) s[punto] = Separadores().decimal;
    const std::size_t signo = s[0] == '-' ? 1 : 0;
    const std::size_t enteras = (punto == std::string::npos ? s.size() : punto) - signo;
    // The whole part is padded after any sign: (5.5, 1, 3) gives "005,5" when "," is the decimal
    // separator.
    if (enteras < std::size_t(cifrasEnteras))
        s.insert(signo, std::size_t(cifrasEnteras) - enteras, '0');
    return s;
}

std::string CifraPorcentaje(std::int64_t cuenta, std::int64_t base) {
    // A zero or negative base gives "0" without any division.
    if (base <= 0) return "0";
    return TextoNumero(DesdeCentesimas(CentesimasPorcentaje(cuenta, base)));
}

std::string TextoPorcentaje(std::int64_t cuenta, std::int64_t base) {
    return CifraPorcentaje(cuenta, base) + " %";
}

std::string TextoEntero(long long n, int cifras) {
    char buf[32];
    const auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, n);
    return Relleno(std::string(buf, ec == std::errc{} ? fin : buf), std::size_t(cifras));
}

std::string TooltipPesetas(double euros) { return TextoNumero(euros * 166.386) + " Pts"; }

std::string TextoImporteFichero(double n) {
    // The decimal mark is always "." here, whatever the settings.
    std::string s = TextoNumero(n, '.');
    // "123.456" could be read as 123456 with "." grouping thousands; a fourth decimal
    // makes it a decimal beyond doubt.
    double v = 0;
    // For example, 123.456 first gives "123.456", which is Ambiguo. It becomes "123.4560", which
    // LeerImporte reads as a decimal because four digits after the last mark cannot be a group.
    if (LeerImporte(s, v) == LecturaImporte::Ambiguo) s += '0';
    return s;
}

bool LeerDecimal(std::string_view texto, double& valor) {
    const std::string t = Recortar(texto);
    if (t.empty() || t.size() > kLargoMaximo) return false;
    std::string c;  // the number as from_chars reads it: "." for the mark, no "+"
    c.reserve(t.size());
    std::size_t i = 0;
    // A "-" is kept. A "+" is dropped, since from_chars rejects a leading "+".
    if (t[i] == '+' || t[i] == '-') {
        if (t[i] == '-') c += '-';
        ++i;
    }
    bool marca = false, cifra = false;
    for (; i < t.size(); ++i) {
        if (Cifra(t[i])) {
            cifra = true;
            c += t[i];
        } else if ((t[i] == ',' || t[i] == '.') && !marca) {
            marca = true;
            c += '.';
        } else {
            break;
        }
    }
    // At least one digit is needed, so "." or "-" alone fails. ".5" and "5." are accepted.
    if (!cifra) return false;
    if (i < t.size()) {
        // The only thing allowed after the digits is an exponent with at least one digit: "1e" and
        // "1x" both fail.
        if (t[i] != 'e' && t[i] != 'E') return false;
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
        if (!SoloCifras(std::string_view(t).substr(i))) return false;
        c.append(t, i, std::string::npos);
    }
    double v = 0;
    const auto [fin, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
    // The whole text must be consumed and the value must be finite. "1e400" is out of range and
    // fails.
    if (ec != std::errc{} || fin != c.data() + c.size() || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

bool LeerEntero(std::string_view texto, long long& valor) {
    const std::string t = Recortar(texto);
    if (t.empty() || t.size() > kLargoMaximo) return false;
    const char* a = t.data();
    const char* b = t.data() + t.size();
    // from_chars takes a "-" of its own: after a "+" it would read "+-5" as -5.
    if (*a == '+') ++a;
    if (a == b || (a != t.data() && *a == '-')) return false;
    long long v = 0;
    const auto [fin, ec] = std::from_chars(a, b, v);
    // A value outside the range of long long sets an error code, so the call returns false.
    if (ec != std::errc{} || fin != b) return false;
    valor = v;
    return true;
}

namespace {

// "d{1,3}(<mark>ddd)*" with the marks taken out; empty when the text is not of that shape.
// A group of thousands never begins with "0": "0.123" is a decimal.
std::string SinGrupos(std::string_view s, char miles) {
    std::string digitos;
    std::size_t inicio = 0;
    bool primero = true;
    while (true) {
        // The text is split at each mark. "1.234.567" gives "1234567". "1234.567" fails on its
        // first group. "0.123" fails on a leading 0 with more groups to come. "12.34" fails on a
        // later group that is not three digits.
        const std::size_t fin = s.find(miles, inicio);
        const std::string_view grupo = s.substr(inicio, fin == s.npos ? s.npos : fin - inicio);
        if (!SoloCifras(grupo)) return {};
        if (primero ? grupo.size() > 3 || (fin != s.npos && grupo[0] == '0') : grupo.size() != 3)
            return {};
        digitos += grupo;
        primero = false;
        if (fin == s.npos) return digitos;
        inicio = fin + 1;
    }
}

}  // namespace

LecturaImporte LeerImporte(std::string_view texto, double& valor) {
    const std::string t = Recortar(texto);
    if (t.empty() || t.size() > kLargoMaximo) return LecturaImporte::NoNumero;
    // A text with an exponent is read as a plain decimal: "1,5e3" is 1500.
    if (t.find_first_of("eE") != std::string::npos)
        return LeerDecimal(t, valor) ? LecturaImporte::Numero : LecturaImporte::NoNumero;
    const std::size_t inicio = t[0] == '+' || t[0] == '-' ? 1 : 0;
    const std::string_view cuerpo = std::string_view(t).substr(inicio);
    // The last mark of the body decides the reading.
    const std::size_t ultima = cuerpo.find_last_of(".,");
    std::string numero(t, 0, inicio);
    if (ultima == cuerpo.npos) {
        numero.append(cuerpo);
    } else {
        const char marca = cuerpo[ultima];
        const char otra = marca == '.' ? ',' : '.';
        const std::string_view antes = cuerpo.substr(0, ultima);
        const std::string_view despues = cuerpo.substr(ultima + 1);
        const bool otraHay = antes.find(otra) != antes.npos;
        const bool repetida = antes.find(marca) != antes.npos;
        // When the other mark appears before the last one, or the last mark appears only once, the
        // last mark is the decimal mark. "1.234,56" reads as 1234.56.
        if (otraHay || !repetida) {
            // The last mark is the decimal one; the marks before it, if any, group.
            if (repetida) return LecturaImporte::NoNumero;
            if (!despues.empty() && !SoloCifras(despues)) return LecturaImporte::NoNumero;
            std::string entera(antes);
            if (otraHay) {
                entera = SinGrupos(antes, otra);
                // With grouping there must be decimals after the mark and well-formed groups
                // before it: "1.234," and "12.34,5" both fail.
                if (entera.empty() || despues.empty()) return LecturaImporte::NoNumero;
            } else if (despues.size() == 3 && !SinGrupos(cuerpo, marca).empty()) {
                return LecturaImporte::Ambiguo;
            }
            numero += entera + "." + std::string(despues);
        } else {
            // One mark, several times: digit groups of a whole number.
            const std::string entera = SinGrupos(cuerpo, marca);
            if (entera.empty()) return LecturaImporte::NoNumero;
            numero += entera;
        }
    }
    // The final text goes through LeerDecimal, so its range and finiteness checks still apply.
    return LeerDecimal(numero, valor) ? LecturaImporte::Numero : LecturaImporte::NoNumero;
}

bool LeerCuentaAgrupada(std::string_view texto, std::int64_t& valor) {
    const std::string t = Recortar(texto);
    // At most 20 characters and 12 digits, so the largest count, 999999999999, fits an int64
    // easily.
    if (t.empty() || t.size() > 20) return false;
    const bool punto = t.find('.') != std::string::npos;
    const bool coma = t.find(',') != std::string::npos;
    // A count has no decimal part, so any mark is grouping and both marks together are rejected.
    // "1,234" reads as 1234, and "1,23" fails.
    if (punto && coma) return false;
    const std::string cifras = punto || coma ? SinGrupos(t, punto ? '.' : ',') : t;
    if (!SoloCifras(cifras) || cifras.size() > 12) return false;
    std::int64_t v = 0;
    const auto [fin, ec] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), v);
    if (ec != std::errc{} || fin != cifras.data() + cifras.size()) return false;
    valor = v;
    return true;
}

}  // namespace mv
