#pragma once
// The bet set as tickets of eight bets, and the hit check of the whole set against the
// round's result: the bets per hit count and the bets whose tickets hold a prize.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/columna.h"

namespace mv {

struct QuinielaBase;

inline constexpr int kApuestasPorBoleto = 8;
// The hit lists: [0] the Pleno al 15 winners, [i] the bets with 15 - i hits (i = 1..5).
inline constexpr int kListasAciertos = 6;

// Tickets of a set of n bets: n / 8 rounded up.
std::int64_t NumeroBoletos(std::int64_t apuestas);
// The ticket (from 1) that holds the bet of 0-based index `indice`.
inline std::int64_t BoletoDeApuesta(std::int64_t indice) { return indice / kApuestasPorBoleto + 1; }

// Matches 1..14 on which the bet has the result's sign.
int AciertosCatorce(const Columna& apuesta, const Columna& resultado);
// The hit count of a bet: its fourteen-match hits, raised to 15 when all fourteen are
// right and its Pleno al 15 code is the result's.
int AciertosApuesta(const Columna& apuesta, const Columna& resultado);

// Counts per hit count 0..15 of one check: entries 0..14 add up to the bets; entry 15
// holds the Pleno al 15 winners, who are counted in entry 14 as well.
using Distribucion = std::array<std::int64_t, kPartidosConPleno + 1>;

struct ComprobacionAciertos {
    Distribucion DistribucionAciertos{};
    // 0-based indexes of the bets of each hit list, in bet order.
    std::array<std::vector<std::uint32_t>, kListasAciertos> premiadas;
};

// The hit check: every bet against the result, in one pass over the set. `out` is
// cleared first (its lists keep their room, so a repeated check allocates nothing).
void ComprobarAciertos(std::span<const Columna> apuestas, const Columna& resultado,
                       ComprobacionAciertos& out);
// Only the counts.
Distribucion ContarAciertos(std::span<const Columna> apuestas, const Columna& resultado);

// A row of the base beside the result: "1" or a blank, "X" or a blank, "2" or a blank.
std::string FilaBase(const QuinielaBase& base, int partido);
// Whether the result's sign `signo` misses a base row such as "1 2"; a code outside
// 0..2 is no sign and misses nothing.
bool FilaFallada(const std::string& fila, int signo);

}  // namespace mv
