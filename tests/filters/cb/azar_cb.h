/*
 * Draws random column-base filter definitions from a caller's std::mt19937, so a seed reproduces a
 * whole set-up. Each generator picks random slots (a column base, a related group, a group file, a
 * sum group) and overwrites them, leaving the rest of the definition as passed in. CeldaAlAzar
 * supplies the sign cells and ConjuntoAlAzar the allowed-hit sets used by the others. The number
 * of draws depends on the values drawn, so calling the generators in another order changes every
 * later definition for the same seed.
 */
#pragma once
// Random definitions of the column-base filters (odd cells, gaps, reserve links and
// counts above what is held too), for the family's tests and the filter analysis's.
#include <algorithm>
#include <random>
#include <string>

#include "model/combinacion.h"

namespace mv::azar_cb {

// The index runs 0..9+vacias and every index of 10 or more gives "---", so vacias sets how many of
// the 10+vacias outcomes are blank: with vacias 6, that is 6 of 16.
inline std::string CeldaAlAzar(std::mt19937& rng, int vacias) {
    static const char* formas[] = {"1", "X", "2", "1X", "12", "X2", "1X2", " X ", "x", "21"};
    std::uniform_int_distribution<int> d(0, 9 + vacias);
    const int i = d(rng);
    if (i >= 10) return "---";
    // The odd forms now and then.
    if (i >= 7 && rng() % 3) return formas[rng() % 7];
    // Reached for indices 0..6, and for the odd forms at 7..9 on one draw in three; on the other
    // two draws an odd form is swapped for one of the seven plain ones.
    return formas[i];
}

inline void ConjuntoAlAzar(std::mt19937& rng, Aciertos16& a, int prob) {
    a = {};
    if (int(rng() % 100) >= prob) return;
    const int lo = int(rng() % 12), hi = lo + int(rng() % 6);
    for (int v = lo; v <= std::min(15, hi); ++v) a[v] = 1;
    if (rng() % 4 == 0) a[rng() % 16] = 1;
}

// A base number drawn twice is overwritten, so fewer than cbs bases may change; about one base in
// five ends switched off.
inline void ColumnasBaseAlAzar(std::mt19937& rng, DefColumnasBase& d, int cbs) {
    for (int cb = 1; cb <= cbs; ++cb) {
        const int c = 1 + int(rng() % 400);
        for (int r = 1; r <= 15; ++r) d.CBSignos[c][r] = CeldaAlAzar(rng, 6);
        ConjuntoAlAzar(rng, d.CBAciertosNormales[c], 70);
        ConjuntoAlAzar(rng, d.CBAciertosSeguidos[c], 40);
        ConjuntoAlAzar(rng, d.CBFallosSeguidos[c], 40);
        d.CBActiva[c] = rng() % 5 ? 1 : 0;
    }
}

// Group g owns slots 8(g-1)+1..8g. Blank slots may still get a hit set (15 in 100), so sets on
// slots without signs are exercised too.
inline void RelacionadasAlAzar(std::mt19937& rng, DefCBRelacionadas& d, int grupos) {
    for (int i = 0; i < grupos; ++i) {
        const int g = 1 + int(rng() % 100), base = 8 * (g - 1);
        const int n = int(rng() % 6);
        for (int s = 1; s <= 8; ++s) {
            const bool lleno = s <= n || rng() % 8 == 0;  // now and then a gap
            for (int r = 1; r <= 15; ++r)
                d.CBRelacionadasSignos[base + s][r] = lleno ? CeldaAlAzar(rng, 3) : "---";
            Aciertos16& a = d.CBRelacionadasAciertos[base + s];
            ConjuntoAlAzar(rng, a, s <= n ? 60 : 15);
        }
        d.CBRelacionadasReserva[g] = rng() % 6 == 0 ? std::int16_t(1 + rng() % 10) : 0;
    }
}

inline void GruposAlAzar(std::mt19937& rng, DefGruposCB& d, int grupos, int maxColumnas) {
    for (int i = 0; i < grupos; ++i) {
        const int g = 1 + int(rng() % 6);
        d.GruposCBFichero[g] = rng() % 8 ? "apuestas.txt" : "";
        int sel = 0;
        for (int m = 1; m <= 14; ++m) {
            d.GruposCBPartidos[g][m] = rng() % 3 ? 1 : 0;
            sel += d.GruposCBPartidos[g][m];
        }
        // K runs 1..maxColumnas, so maxColumnas must be at least 1.
        const int K = 1 + int(rng() % maxColumnas);
        d.GruposCBColumnas[g].assign(std::size_t(K), ColumnaGrupoCB{});
        // Now and then fewer signs than selected matches (positions without a sign).
        const int signos = rng() % 6 ? sel : int(rng() % (sel + 1));
        for (auto& c : d.GruposCBColumnas[g]) {
            for (int l = 0; l < 14; ++l) c.signos[l] = l < signos ? std::uint8_t(rng() % 3) : 3;
            c.AciertosMin = std::uint8_t(rng() % 8);
            c.AciertosMax = std::uint8_t(c.AciertosMin + rng() % 9);
            if (rng() % 5 == 0) {
                c.AciertosMin = 0;
                c.AciertosMax = 14;
            }
        }
        d.GruposCBNumColumnas[g] = rng() % 6 ? K : K + 5;  // a count above what is held
        // With K 10, Min falls in 0..5 and Max in Min..Min+10, so Max can exceed the columns held.
        d.GruposCBMinColumnas[g] = std::int32_t(rng() % (K / 2 + 1));
        d.GruposCBMaxColumnas[g] = std::int32_t(d.GruposCBMinColumnas[g] + rng() % (K + 1));
    }
}

inline void SumasAlAzar(std::mt19937& rng, DefSumasCB& d, int grupos) {
    for (int i = 0; i < grupos; ++i) {
        const int g = 1 + int(rng() % 20);
        for (int s = 1; s <= 8; ++s)
            for (int r = 1; r <= 15; ++r)
                d.SumasCBSignos[8 * (g - 1) + s][r] = rng() % 3 ? CeldaAlAzar(rng, 4) : "---";
        for (int k = 1; k <= 6; ++k) {
            if (rng() % 2) continue;
            d.SumasCBMinimo[g][k] = std::int32_t(rng() % 40);
            // Max is Min plus -3..16, so Min 9 can give Max 6, an interval that holds nothing.
            d.SumasCBMaximo[g][k] = std::int32_t(d.SumasCBMinimo[g][k] + int(rng() % 20) - 3);
        }
    }
}

}  // namespace mv::azar_cb
