#pragma once
// Number display patterns of the program, with the user's separators.
#include <cstdint>
#include <string>

namespace mv {

// The user's separators; the windows layer sets them from the system locale at start-up.
struct SeparadoresNumero {
    char decimal = ',';
    char miles = '.';
};
SeparadoresNumero& Separadores();

// "#,#,0": whole number with thousands groups, rounded half away from zero.
std::string FormatoCuenta(double n);
// "#,##0.00": two decimals with thousands groups.
std::string FormatoDinero(double n);
// Plain number-to-text of the locale: no grouping, up to 15 significant digits, no
// trailing zeros, never an exponent (the pesetas tooltips, the percentage boxes and files).
std::string TextoNumero(double n);
// Money tooltip: n * 166.386 as plain text followed by " Pts".
std::string TooltipPesetas(double euros);

// Reads a decimal number typed with "," or "." as its decimal mark; false when the
// whole text is not a number.
bool LeerDecimal(const std::string& texto, double& valor);

}  // namespace mv
