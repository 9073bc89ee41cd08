#pragma once
// The prize calculator's arithmetic: the six categories 15..10 (row k = 1..6 holds
// category 16 - k, index k - 1 here), the total won, its percentage of the stake, the
// winning combination taken as the round's result, and the prizes kept between openings.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/columna.h"
#include "common/redondeo.h"

namespace mv {

inline constexpr int kCategoriasPremio = 6;
using TextosCategorias = std::array<std::string, kCategoriasPremio>;

// The largest prize per winner the calculator and the prize files take. No real prize comes
// near it; below it an amount has at most fourteen significant digits, so it keeps its cents
// through a prize file, and the total of the largest counts times it stays a finite number.
inline constexpr double kPremioMaximo = 999999999999.99;
// Whether a prize lies within the bound (a NaN does not).
bool PremioAdmitido(double premio);
// The refusal of a prize beyond the bound, naming it as `citado` quotes it:
// "el premio '...' pasa del máximo de 999.999.999.999,99 euros".
std::string TextoPremioExcesivo(const std::string& citado);

// A number as a box shows it in the user's format: the user's decimal mark, and digit
// groups of three with the user's thousands mark. A text whose only mark is the
// thousands mark but not in groups of three reads that mark as the decimal one (what a
// player typing "7.5" means). Blanks around the number are ignored; nullopt when the
// text is empty or not a number.
std::optional<double> LeerNumeroUsuario(const std::string& texto);
// The refusal of a prize box that reads as a number past kPremioMaximo, naming the box's
// text as typed, worded as the player sees it: "ERROR: PREMIO INCORRECTO (el premio '...'
// pasa del máximo de 999.999.999.999,99 euros)"; empty for any other box.
std::string RechazoPremio(const std::string& caja);

// The total of the block in cents: hits × prize per category, summed exactly and rounded
// once, halves away from zero (prizes are taken to the millionth of a euro). An empty box
// counts 0; a box that is not a number (or hits that are not a 32-bit whole number, or a
// prize beyond kPremioMaximo) makes the total 0.
Entero128 SumarPremiosCalculadora(const TextosCategorias& aciertos,
                                  const TextosCategorias& premios);

// What the calculator shows after a refresh.
struct EstadoCalculadora {
    std::string total;       // "#,##0.00"
    std::string tooltip;     // total × 166.386 as plain text, " Pts"
    std::string porcentaje;  // the rounded percentage as plain text, then "%"
    bool verde = false;      // 100 or more: green 0x8000; below: red 0xFF
    std::string aviso;       // why the total is 0 when a prize box passes kPremioMaximo
};
// The percentage is worked from the total as shown (rounded to cents) over the stake
// numeroApuestas × precio, rounded to two decimals; no bets give "0%".
EstadoCalculadora ActualizarCalculadora(const TextosCategorias& aciertos,
                                        const TextosCategorias& premios,
                                        std::int64_t numeroApuestas, double precio);

// The hits boxes of an opening: the counts of 15, 14, .. 10 hits as plain numbers.
TextosCategorias AciertosDeDistribucion(const std::array<std::int64_t, 16>& distribucion);
// The prize boxes of an opening: PremiosCalculadora(1..6) formatted "#,##0.00".
TextosCategorias PremiosDeMemoria(const std::array<double, 7>& premios);
// On leaving: every prize box that reads as a number within kPremioMaximo becomes its
// category's stored prize; the others keep the stored one.
void GuardarPremiosCalculadora(const TextosCategorias& premios, std::array<double, 7>& memoria);

// "Col. Ganadora :": the winning combination "s1-s2-...-s14-hv" (blanks anywhere ignored).
// Returns false when the text is empty or blank (nothing happens). Each of the fourteen
// sign parts that reads "1", "X" or "2" (either case) sets its match; the fifteenth part,
// two goal characters "0", "1", "2", "M" (either case), sets the Pleno al 15 code; a
// missing or unreadable part leaves its entry as it was.
bool TomarColumnaGanadora(const std::string& combinacion, Columna& columna);

}  // namespace mv
