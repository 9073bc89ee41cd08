/*
 * Builds seeded random filter set-ups for the analysis tests. Every generator draws from the one
 * Azar it is handed, so a fixed seed rebuilds the same set-up only while the calls keep their
 * order. ConjuntoAzar, FilasAzar and AcertadasAzar fill the three shapes the definitions use:
 * count sets, per-kind rows of counts, and hit flags. BaseAzar, SignosYPatronesAzar and
 * ColumnasBaseAzar apply them to the base and to each family, with some values outside the counts
 * a 14-match column can reach.
 */
#pragma once
// Random set-ups of the filters for the analysis tests: small systems, mixed definitions,
// switches and positions (repeats and positions outside 1..22 too).
#include <algorithm>
#include <random>

#include "model/combinacion.h"

namespace mv::prueba {

// Entre is uniform and inclusive at both ends. Moneda is true with probability p. g is public so
// std::shuffle and the other families' generators can draw from, or be seeded by, the same stream.
struct Azar {
    std::mt19937 g;
    explicit Azar(unsigned semilla) : g(semilla) {}
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    bool Moneda(double p) { return std::bernoulli_distribution(p)(g); }
};

// Half the time the set is left empty. Otherwise one contiguous run lo..hi is drawn, each value
// raised nine times in ten, and hi starts at least a third of the way from lo to max. For example,
// max 14 and lo 4 give hi in 7..14. Index 15 is raised one time in ten, above max in every call
// here.
inline void ConjuntoAzar(Azar& z, Aciertos16& a, int max) {
    a = {};
    if (z.Moneda(0.5)) return;
    const int lo = z.Entre(0, max / 2), hi = z.Entre(lo + (max - lo) / 3, max);
    for (int v = lo; v <= hi; ++v) a[std::size_t(v)] = z.Moneda(0.9);
    if (z.Moneda(0.1)) a[15] = 1;
}

// Row 0 is never chosen, since k runs over 1..K-1. The same row can be drawn twice, and then both
// runs of counts stay raised in it.
template <std::size_t K, std::size_t C>
void FilasAzar(Azar& z, std::array<std::array<std::int16_t, C>, K>& f, int maxCuenta, int tipos) {
    for (auto& fila : f) fila = {};
    const int n = z.Entre(0, tipos);
    for (int i = 0; i < n; ++i) {
        const auto k = std::size_t(z.Entre(1, int(K) - 1));
        const int lo = z.Entre(0, maxCuenta / 2), hi = z.Entre(lo, maxCuenta);
        for (int v = lo; v <= hi; ++v) f[k][std::size_t(v)] = z.Moneda(0.9);
        if (z.Moneda(0.05)) f[k][std::size_t(z.Entre(0, maxCuenta))] = 2;  // raised, never met
    }
}

// One time in ten every flag stays 0. Otherwise each flag is 1 with probability 0.7.
template <std::size_t A>
void AcertadasAzar(Azar& z, std::array<std::int16_t, A>& a) {
    a = {};
    if (z.Moneda(0.1)) return;
    for (auto& v : a) v = z.Moneda(0.7);
}

// A base of at most `maxColumnas` columns.
inline void BaseAzar(Azar& z, QuinielaBase& b, double maxColumnas) {
    for (auto& fila : b.signos) {
        // Rows are single three times in ten, double five times in ten (the drawn sign left out),
        // and triple twice in ten.
        const int tipo = z.Entre(0, 9);
        if (tipo < 3) {
            const int s = z.Entre(0, 2);
            fila = {s == 0, s == 1, s == 2};
        } else if (tipo < 8) {
            const int falta = z.Entre(0, 2);
            fila = {falta != 0, falta != 1, falta != 2};
        } else {
            fila = {true, true, true};
        }
    }
    // Each pass sets a random row to a single "1" until the system fits. A row that is already
    // single can be drawn again, so a pass may not lower the count.
    while (b.ColumnasSistema() > maxColumnas)
        b.signos[std::size_t(z.Entre(0, 13))] = {true, false, false};
}

// The definitions of the filters the engine checks itself.
inline void SignosYPatronesAzar(Azar& z, DefinicionesFiltros& d) {
    // Sign counts and runs take values up to 14. Interruptions and distances take values up to 13.
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosUnos, 14);
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosEquis, 14);
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosDoses, 14);
    ConjuntoAzar(z, d.numeroSignos.NumeroSignosVariantes, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosUnos, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosEquis, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosDoses, 14);
    ConjuntoAzar(z, d.signosSeguidos.SignosSeguidosVariantes, 14);
    ConjuntoAzar(z, d.interrupciones.InterrupcionesNormales, 13);
    ConjuntoAzar(z, d.interrupciones.InterrupcionesSeguidas, 13);
    ConjuntoAzar(z, d.distancias.DistanciasUnos, 13);
    ConjuntoAzar(z, d.distancias.DistanciasEquis, 13);
    ConjuntoAzar(z, d.distancias.DistanciasDoses, 13);
    ConjuntoAzar(z, d.distancias.DistanciasVariantes, 13);

    auto& p = d.parejas;
    // The largest counts follow the pattern counts of 14 matches: 7 disjoint pairs, 13 overlapping
    // pairs, 4 disjoint trios, 12 overlapping trios and 11 quartets.
    FilasAzar(z, p.ParejasNOSolapadas, 7, 4);
    FilasAzar(z, p.ParejasSolapadas, 13, 4);
    p.ParejasAciertosConjuntos = {std::uint8_t(z.Moneda(0.5)), std::uint8_t(z.Moneda(0.5))};
    AcertadasAzar(z, p.ParejasNOSolapadasAcertadas);
    AcertadasAzar(z, p.ParejasSolapadasAcertadas);
    // Each of the groups 1..20 is set up one time in six or so. Its order is a shuffle of 1..14.
    // One time in five, one entry becomes a value in -3..40, which can repeat a match or fall
    // outside 1..14.
    for (std::size_t g = 1; g <= 20; ++g) {
        if (!z.Moneda(0.15)) continue;
        std::array<std::int16_t, 14> orden;
        for (int i = 0; i < 14; ++i) orden[std::size_t(i)] = std::int16_t(i + 1);
        std::shuffle(orden.begin(), orden.end(), z.g);
        if (z.Moneda(0.2)) orden[std::size_t(z.Entre(0, 13))] = std::int16_t(z.Entre(-3, 40));
        for (std::size_t i = 0; i < 14; ++i) p.ParejasPorPartidoOrden[g][i + 1] = orden[i];
        // Every one of the 7 pairs and 9 kinds gets a subgroup 0..6. The acceptance row of each
        // subgroup 1..6 is filled with probability 0.4.
        for (std::size_t q = 1; q <= 7; ++q)
            for (std::size_t k = 1; k <= 9; ++k)
                p.ParejasPorPartidoSubgrupo[g][q][k] = std::int16_t(z.Entre(0, 6));
        for (std::size_t s = 1; s <= 6; ++s)
            if (z.Moneda(0.4))
                for (auto& v : p.ParejasPorPartidoAciertos[g][s]) v = z.Moneda(0.6);
    }
    auto& t = d.trios;
    FilasAzar(z, t.TriosNOSolapados, 4, 5);
    FilasAzar(z, t.TriosSolapados, 12, 5);
    t.TriosAciertosConjuntos = {std::uint8_t(z.Moneda(0.5)), std::uint8_t(z.Moneda(0.5))};
    AcertadasAzar(z, t.TriosNOSolapadosAcertados);
    AcertadasAzar(z, t.TriosSolapadosAcertados);
    FilasAzar(z, d.cuartetos.CuartetosApariciones, 11, 8);

    auto& r = d.rangos;
    // The takings are negative one time in ten. Otherwise they run from 1,250,000 (1 × 12,500,000
    // / 10) to 37,500,000 in steps of 1,250,000.
    r.RangosRecaudacion = z.Moneda(0.1) ? -1000.0 : 12500000.0 * z.Entre(1, 30) / 10;
    for (std::size_t m = 1; m <= 15; ++m) {
        r.RangosPorcentaje1[m] = z.Moneda(0.1) ? 0 : z.Entre(5, 80);
        r.RangosPorcentajeX[m] = z.Moneda(0.1) ? 0 : z.Entre(5, 60);
        // The added 0.25 keeps the percentages of the 2 off whole numbers.
        r.RangosPorcentaje2[m] = z.Moneda(0.1) ? 0 : z.Entre(5, 60) + 0.25;
    }
    // When set, the accepted ranges form one block of at least 11 values. It starts in 0..60 and
    // ends no later than 100.
    if (z.Moneda(0.8))
        for (int k = z.Entre(0, 60), e = z.Entre(k + 10, 100); k <= e; ++k)
            r.RangosAceptados[std::size_t(k)] = 1;
}

// A few COLUMNAS BASE with random prognoses (blanks and "---" rows too) and sets.
inline void ColumnasBaseAzar(Azar& z, DefColumnasBase& d) {
    // The blank-padded " X " sits next to the well-formed cells, and "---" can also be drawn here.
    const char* celdas[] = {"1", "X", "2", "1X", "12", "X2", "1X2", "---", " X "};
    const int n = z.Entre(0, 4);
    for (int i = 0; i < n; ++i) {
        // A slot 1..400 can be drawn twice, and the later draw overwrites its rows and sets.
        const auto cb = std::size_t(z.Entre(1, 400));
        for (std::size_t r = 1; r <= 14; ++r)
            d.CBSignos[cb][r] = z.Moneda(0.3) ? "---" : celdas[z.Entre(0, 8)];
        ConjuntoAzar(z, d.CBAciertosNormales[cb], 14);
        ConjuntoAzar(z, d.CBAciertosSeguidos[cb], 14);
        ConjuntoAzar(z, d.CBFallosSeguidos[cb], 14);
        // The slot is active (1) 85 times in 100. Otherwise it gets 0, 1 or 2.
        d.CBActiva[cb] = std::uint8_t(z.Moneda(0.85) ? 1 : z.Entre(0, 2));
    }
}

}  // namespace mv::prueba
