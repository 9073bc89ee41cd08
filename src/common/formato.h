#pragma once
// Numbers as text: every number the program shows, writes or reads goes through here.
// Nothing here asks the process locale: the window program runs in the player's (es_ES),
// where the C library reads and writes "," for ".", and a file must read alike on every
// machine. The user's marks come from Separadores() only.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/redondeo.h"

namespace mv {

// The user's separators; the windows layer sets them from the system locale at start-up.
struct SeparadoresNumero {
    char decimal = ',';
    char miles = '.';
};
SeparadoresNumero& Separadores();

// ---- Writers ----

// "#,#,0": whole number with thousands groups, rounded half away from zero.
std::string FormatoCuenta(double n);
// "#,##0.00": two decimals with thousands groups.
std::string FormatoDinero(double n);
// The same for an exact amount in cents, however far beyond a double's cents it lies.
std::string FormatoDineroCentimos(Entero128 centimos);
// Plain number-to-text of the locale: no grouping, up to 15 significant digits, no
// trailing zeros, never an exponent (the pesetas tooltips, the percentage boxes and files).
std::string TextoNumero(double n);
// The same with the given decimal mark (files that must read alike everywhere write ".").
std::string TextoNumero(double n, char decimal);
// Exactly `decimales` decimals (rounded to nearest), the user's decimal mark, no grouping,
// the whole part padded with zeros to `cifrasEnteras` digits ("000.0000" is (4, 3)).
std::string TextoDecimales(double n, int decimales, int cifrasEnteras = 1);
// cuenta × 100 / base rounded to two decimals, halves to even (worked in integers, see
// common/redondeo.h), as TextoNumero writes it ("33,33"); "0" when base is not above 0.
std::string CifraPorcentaje(std::int64_t cuenta, std::int64_t base);
// The same followed by " %" ("0 %" when base is not above 0).
std::string TextoPorcentaje(std::int64_t cuenta, std::int64_t base);
// A whole number padded with zeros to `cifras` digits ("05" for (5, 2)).
std::string TextoEntero(long long n, int cifras);
// Money tooltip: n * 166.386 as plain text followed by " Pts".
std::string TooltipPesetas(double euros);
// An amount in the fixed form of the prize files: "." as the decimal mark, no grouping,
// and never a text LeerImporte finds ambiguous (123.456 is written "123.4560").
std::string TextoImporteFichero(double n);

// ---- Readers ----

// A decimal number with "," or "." as its decimal mark (one mark at most), an optional
// sign and exponent, blanks around it allowed; false when the whole text is not a number
// or is out of range (infinities and NaN included).
bool LeerDecimal(std::string_view texto, double& valor);

// A whole number in plain decimal, an optional sign, blanks around it allowed; false for
// anything else or outside the range of a 64-bit integer.
bool LeerEntero(std::string_view texto, long long& valor);

// An amount as another machine may have written it: the decimal mark "," or ".", and
// digit groups of three with the other mark ("1.234.567,89", "1,234,567.89", "1.234.567").
enum class LecturaImporte { Numero, Ambiguo, NoNumero };
// Ambiguo when one mark alone could be either ("1.234", "12,500": a thousand and more,
// or a little more than one): the text is refused rather than misread. A text with an
// exponent is read as LeerDecimal reads it.
LecturaImporte LeerImporte(std::string_view texto, double& valor);
// A count of winners: plain digits, or digit groups of three with "." or "," ("1.234" is
// 1234: a count has no decimals); false for anything else or above 999.999.999.999.
bool LeerCuentaAgrupada(std::string_view texto, std::int64_t& valor);

}  // namespace mv
