/*
 * Builds random group-filter material from one seeded generator: member sets, sets of allowed
 * values, definitions of the three group filters and whole combinations. CombinacionAzar shapes
 * the base, fills the definitions through DefinicionesAzar, then switches the filters on and
 * places them. Every draw goes through the same Azar, so one seed always gives the same sequence
 * of combinations.
 */
#pragma once
// Random bases and definitions of the group filters, for the family's tests and the
// filter analysis's.
#include <random>

#include "model/combinacion.h"
#include "model/registro.h"

namespace mv::azar_grupos {

// Entre draws from a to b with both ends included, and Moneda is true with probability p; the
// fixed seed makes every run draw the same values.
struct Azar {
    std::mt19937 g;
    explicit Azar(unsigned semilla) : g(semilla) {}
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    bool Moneda(double p) { return std::bernoulli_distribution(p)(g); }
};

// Clears all 16 slots, then makes each of matches 1 to 15 a member with probability densidad, so
// match 15 may be drawn but slot 0 never is.
inline void MiembrosAzar(Azar& z, Miembros16& p, double densidad) {
    p = {};
    for (int m = 1; m <= 15; ++m) p[m] = z.Moneda(densidad);
}
// Six times in ten the set stays empty; otherwise a range lo..hi, with lo at most max/2, is
// flagged value by value with probability 0.8 (max 10 may give 3..8), and one time in ten value 15
// is flagged too.
inline void ConjuntoAzar(Azar& z, Aciertos16& a, int max) {
    a = {};
    if (z.Moneda(0.6)) return;
    const int lo = z.Entre(0, max / 2), hi = z.Entre(lo, max);
    for (int v = lo; v <= hi; ++v) a[v] = z.Moneda(0.8);
    if (z.Moneda(0.1)) a[15] = 1;
}

// Random definitions of GRUPOS GENERALES, VALORACIONES and GRUPOS RELACIONADOS (some
// GRUPOS RELACIONADOS groups linked to reserves).
inline void DefinicionesAzar(Azar& z, DefinicionesFiltros& defs) {
    auto& gg = defs.gruposGenerales;
    for (int i = 0, n = z.Entre(0, 6); i < n; ++i) {
        const int g = z.Entre(1, kGruposGenerales);
        MiembrosAzar(z, gg.GruposGeneralesPartidos[g], z.Moneda(0.5) ? 0.3 : 0.7);
        for (Aciertos16* a : gg.Conjuntos(g)) ConjuntoAzar(z, *a, 10);
        gg.GruposGeneralesActivo[g] = z.Moneda(0.85);
    }
    auto& v = defs.valoraciones;
    for (int i = 0, n = z.Entre(0, 3); i < n; ++i) {
        const int g = z.Entre(1, kGruposValoraciones);
        MiembrosAzar(z, v.ValoracionesPartidos[g], 0.6);
        v.ValoracionesTipo[g] = std::uint8_t(z.Entre(0, 2));
        // Products draw whole percentages 1 to 9, the other types halves from 0.5 to 80; about one
        // value in ten is 0.
        const bool enteros = v.ValoracionesTipo[g] == kProductos;
        for (int m = 1; m <= 15; ++m)
            for (int s = 0; s < 3; ++s)
                v.TablaPorcentaje(s)[g][m] =
                    z.Moneda(0.1) ? 0 : (enteros ? z.Entre(1, 9) : z.Entre(1, 160) / 2.0);
        const int partes = z.Entre(0, 3);
        for (int k = 1; k <= partes; ++k) {
            const int kk = z.Entre(1, 9);
            const int p = z.Entre(0, 3);
            auto t = v.TablasCotas();
            // Ranges around what the type reaches for a handful of members.
            const double escala = v.ValoracionesTipo[g] == kSumas       ? 300
                                  : v.ValoracionesTipo[g] == kProductos ? 2000
                                                                        : 12;
            // lo falls in 0..escala and hi in lo..lo+escala, so for sums lo reaches 300 and hi
            // 600.
            const double lo = z.Entre(0, 100) * escala / 100,
                         hi = lo + z.Entre(0, 100) * escala / 100;
            (*t[2 * p])[g][kk] = lo;
            (*t[2 * p + 1])[g][kk] = hi;
        }
    }
    auto& gr = defs.gruposRelacionados;
    for (int i = 0, n = z.Entre(0, 3); i < n; ++i) {
        const int g = z.Entre(1, kGruposRelacionados);
        // One draw in ten allows a condition more than there are subgroups, and slots past subs
        // fill one time in ten, so filled slots need not be contiguous.
        const int subs = z.Entre(1, 4), conds = z.Entre(0, subs + (z.Moneda(0.1) ? 1 : 0));
        for (int s = 1; s <= 4; ++s)
            if (s <= subs || z.Moneda(0.1))
                MiembrosAzar(z, gr.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(g, s)],
                             0.3);
        for (int k = 0; k < conds; ++k) {
            const int f = DefGruposRelacionados::Fila(g, z.Entre(1, 4));
            for (Aciertos16* a : gr.Condicion(f)) ConjuntoAzar(z, *a, 6);
        }
        gr.GruposRelacionadosReserva[g] = z.Moneda(0.15) ? std::int16_t(z.Entre(1, 10)) : 0;
    }
}

inline Combinacion CombinacionAzar(Azar& z) {
    Combinacion c;
    for (int m = 0; m < 14; ++m) {
        const int tipo = z.Entre(0, 9);
        if (tipo < 2) {
            const int s = z.Entre(0, 2);
            c.base.signos[m] = {s == 0, s == 1, s == 2};
        } else if (tipo < 6) {
            const int falta = z.Entre(0, 2);
            c.base.signos[m] = {falta != 0, falta != 1, falta != 2};
        } else {
            c.base.signos[m] = {true, true, true};
        }
    }
    while (c.base.ColumnasSistema() > 30000) c.base.signos[z.Entre(0, 13)] = {false, true, false};
    DefinicionesAzar(z, c.filtros);
    for (int f : {kFiltroGruposGenerales, kFiltroValoraciones, kFiltroGruposRelacionados}) {
        c.chkCondicionar[f] = z.Moneda(0.8);
        c.OrdenFiltros[f + 1] = z.Entre(1, 3);
    }
    return c;
}

}  // namespace mv::azar_grupos
