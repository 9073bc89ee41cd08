#pragma once
// The bet set as the agency portal receives it: seven characters a bet, five from one of
// ten substitution alphabets (four trios of matches and matches 13-14 with a filler) and
// the Pleno al 15 as two plain characters, the bets joined by "·".
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/columna.h"

namespace mv {

inline constexpr int kNumAlfabetosSellado = 10;
inline constexpr int kLargoAlfabetoSellado = 81;
// The separator between two bets, U+00B7 MIDDLE DOT, in UTF-8: the body travels as UTF-8.
inline constexpr std::string_view kSeparadorSellado = "\xC2\xB7";
// The counter of the status window moves every so many bets.
inline constexpr std::int64_t kPasoContadorSellado = 200;

using AlfabetosSellado = std::array<std::string_view, kNumAlfabetosSellado>;

// The ten alphabets the portal shares with us (index 0..9): 81 different printable ASCII
// characters each, none that a form value would need escaped (& = + % # ' " < > \ blank).
const AlfabetosSellado& CargarAlfabetosSellado();

// 9a + 3b + c + 1 (1..27) for three sign codes 0..2.
int CalcularIndiceTrio(std::uint8_t a, std::uint8_t b, std::uint8_t c);

// The Pleno al 15 code 1..16 as two characters, home goals first ("00", "01" .. "MM");
// any other code gives "00".
std::string CompactarPleno(int codigo);

// The payload of bets 1..n of `apuestas` with alphabet `indiceAlfabeto`: 8n - 1 bytes of
// ASCII and separators. `contador`, when given, hears the bet number at every 200th bet
// and n at the end. False, with `error` set and `payload` empty, when n is not the size of
// the bet set (or below 1), the index is outside 0..9 or a bet holds a sign code above 2:
// then nothing may be sent.
bool CodificarApuestasSellado(const std::vector<Columna>& apuestas, int indiceAlfabeto,
                              std::int64_t n, std::string& payload, std::string& error,
                              const std::function<void(std::int64_t)>& contador = {});

}  // namespace mv
