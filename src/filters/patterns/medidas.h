#pragma once
// The RANGOS measure of one column, computed plainly on the fourteen sign codes
// (matches 1..14 at [0..13]; the Pleno al 15 never enters). The filter analysis and the
// RANGOS window use it as it is.
#include <cstdint>
#include <string>

#include "model/definiciones_patrones.h"

namespace mv {

// Expected number of fourteen-hit winners if the column won, rounded half to even and
// kept within 0..100 (a negative or undefined estimate gives 0, an infinite one 100).
int Rango(const DefRangos& def, double precioApuesta, const std::uint8_t* s);
// The rango of an estimate v (the last steps of Rango).
int RangoDeEstimacion(double v);
// What match `partido` (1..14) played with `signo` multiplies the estimate by: the
// share of the public that played that sign, or exactly 1 (the match left out) when its
// percentage is not above 0.
double FactorRango(const DefRangos& def, int partido, std::uint8_t signo);

// The prize of each of `acertantes` fourteen-hit winners from the fund recaudacion ×
// destinado14 / 100 (the whole fund below one winner), rounded to cents, halves to even,
// from the numbers as typed (a prize on exactly half a cent is one), then to whole euros
// as "#,#,0".
std::string TextoPremioRango(double recaudacion, double destinado14, double acertantes);

}  // namespace mv
