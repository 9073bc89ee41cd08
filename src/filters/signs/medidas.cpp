/*
 * Computes, in a single pass over the fourteen sign codes s[0..13], the counts, longest runs,
 * largest gaps and sign changes that the sign-count filters test. Sign class membership comes from
 * EnClase, so the Variantes class counts every code other than 0.
 */
#include "filters/signs/medidas.h"

namespace mv {

int NumeroDeSignos(const std::uint8_t* s, int clase) {
    int n = 0;
    for (int i = 0; i < 14; ++i) n += EnClase(s[i], clase);
    return n;
}

// actual restarts at 0 on each sign outside the class. Codes 0,0,1,0,0,0 for class 0 give runs 2
// and 3, so the result is 3.
int RachaMasLarga(const std::uint8_t* s, int clase) {
    int mejor = 0, actual = 0;
    for (int i = 0; i < 14; ++i) {
        actual = EnClase(s[i], clase) ? actual + 1 : 0;
        if (actual > mejor) mejor = actual;
    }
    return mejor;
}

// ultima holds the index of the previous match, and -1 means there is none yet, so the first match
// gives no gap. Matches at 2, 5 and 6 give gaps 3 and 1, so the result is 3.
int MayorDistancia(const std::uint8_t* s, int clase) {
    int ultima = -1, mejor = 0;
    for (int i = 0; i < 14; ++i) {
        if (!EnClase(s[i], clase)) continue;
        if (ultima >= 0 && i - ultima > mejor) mejor = i - ultima;
        ultima = i;
    }
    return mejor;
}

int NumeroInterrupciones(const std::uint8_t* s) {
    int n = 0;
    for (int i = 1; i < 14; ++i) n += s[i] != s[i - 1];
    return n;
}

// This counts consecutive positions where the code differs from the one before. Codes 0,1,2,2,0
// have changes at i = 1, 2 and 4, so the result is 2.
int InterrupcionesSeguidas(const std::uint8_t* s) {
    int mejor = 0, actual = 0;
    for (int i = 1; i < 14; ++i) {
        actual = s[i] != s[i - 1] ? actual + 1 : 0;
        if (actual > mejor) mejor = actual;
    }
    return mejor;
}

}  // namespace mv
