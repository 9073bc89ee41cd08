#pragma once
// The measures of one column that the built-in filters test, computed plainly on the
// fourteen sign codes (matches 1..14 at [0..13]; the Pleno al 15 never enters).
// The filter analysis and the RANGOS window use them as they are.
#include <cstdint>
#include <string>

#include "model/definiciones_patrones.h"

namespace mv {

// Classes of signs the sign-count filters measure.
enum ClaseSigno : int { kClaseUnos = 0, kClaseEquis = 1, kClaseDoses = 2, kClaseVariantes = 3 };

inline bool EnClase(std::uint8_t signo, int clase) {
    return clase == kClaseVariantes ? signo != 0 : signo == clase;
}

int NumeroDeSignos(const std::uint8_t* s, int clase);  // 0..14
int RachaMasLarga(const std::uint8_t* s, int clase);   // 0..14
// Greatest gap between consecutive matches of the class; 0 when it occurs under twice.
int MayorDistancia(const std::uint8_t* s, int clase);  // 0..13
int NumeroInterrupciones(const std::uint8_t* s);       // sign changes, 0..13
int InterrupcionesSeguidas(const std::uint8_t* s);     // longest run of changes, 0..13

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
