#pragma once
// The measures of one column that the sign-count filters test, computed plainly on the
// fourteen sign codes (matches 1..14 at [0..13]; the Pleno al 15 never enters).
// The filter analysis uses them as they are.
#include <cstdint>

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

}  // namespace mv
