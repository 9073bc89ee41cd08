#pragma once
// Definitions of COINCIDENCIAS, DIFERENCIAS, SECUENCIAS, FIGURAS X-2, RESERVAS,
// DIBUJOS DE VARIANTES and IF THEN.
namespace mv {
struct DefCoincidencias {};
struct DefDiferencias {};
struct DefSecuencias {};
struct DefFiguras {};
struct DefReservas {};
struct DefDibujos {};
struct DefIfThen {};
}  // namespace mv
