/*
 * Builds every column of a combination's system, runs its enabled filters one at a time in the
 * user's order, and returns how many columns each filter eliminated plus the surviving columns.
 * Small measures each judge one 14-sign column: sign counts, runs, gaps, sign changes, group
 * placements and a money range. Signs are 0, 1 and 2 for 1, X and 2, and class 3 means any sign
 * other than 1. Correr ties the measures together through one mark vector shared by all filters,
 * so a column removed earlier is never judged or counted again.
 */
#pragma once
// A plain, column-by-column conditioning run written straight from the rules, to judge
// the engine's packed one against.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/combinacion.h"

namespace ref {

using S = std::array<std::uint8_t, 14>;

// Class 3 is the variants class, where X and 2 both count; classes 0 to 2 match one sign exactly.
inline bool En(std::uint8_t s, int clase) { return clase == 3 ? s != 0 : s == clase; }

inline int Numero(const S& s, int c) {
    int n = 0;
    for (int i = 0; i < 14; ++i)
        if (En(s[i], c)) ++n;
    return n;
}
// Measures the run starting at every match and keeps the longest; the result is 0 when the class
// never appears.
inline int Racha(const S& s, int c) {
    int best = 0;
    for (int i = 0; i < 14; ++i) {
        int j = i;
        while (j < 14 && En(s[j], c)) ++j;
        if (j - i > best) best = j - i;
    }
    return best;
}
// Positions are 1-based, and fewer than two occurrences give 0; signs of the class at matches 3
// and 7 only give 4.
inline int Distancia(const S& s, int c) {
    std::vector<int> pos;
    for (int i = 0; i < 14; ++i)
        if (En(s[i], c)) pos.push_back(i + 1);
    int best = 0;
    for (std::size_t k = 1; k < pos.size(); ++k)
        if (pos[k] - pos[k - 1] > best) best = pos[k] - pos[k - 1];
    return best;
}
// Counts neighbouring matches whose signs differ, so the result runs from 0 to 13.
inline int Cambios(const S& s) {
    int n = 0;
    for (int i = 2; i <= 14; ++i)
        if (s[i - 1] != s[i - 2]) ++n;
    return n;
}
// A repeated sign resets the streak, so 1 X 2 2 X gives 2.
inline int CambiosSeguidos(const S& s) {
    int best = 0, cur = 0;
    for (int i = 2; i <= 14; ++i) {
        if (s[i - 1] != s[i - 2])
            ++cur;
        else
            cur = 0;
        if (cur > best) best = cur;
    }
    return best;
}
// A table is in use when any entry from 0 to 14 is exactly 1; entry 15 is not examined.
inline bool Usa(const std::array<std::uint8_t, 16>& a) {
    for (int v = 0; v <= 14; ++v)
        if (a[v] == 1) return true;
    return false;
}
// Reads n signs as a base-3 number and adds 1, so groups run from 1 to 3^n and index 0 stays free;
// the pair X,2 gives 1*3+2+1 = 6.
inline int Indice(const std::uint8_t* s, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 3 + s[i];
    return v + 1;
}

// One placement pass; returns true when the column passes.
template <std::size_t K, std::size_t C, std::size_t A>
bool Colocacion(const S& s, int largo, bool solapada,
                const std::array<std::array<std::int16_t, C>, K>& filas, bool conjunta,
                const std::array<std::int16_t, A>& acertadas) {
    // K must exceed 3^largo, and C must exceed the largest count, for the lookups below to stay in
    // range.
    std::vector<int> cont(K, 0);
    const int paso = solapada ? 1 : largo;
    // Fixed-step pairs start at 0,2,...,12 (7 groups); fixed-step trios start at 0,3,6,9 (4
    // groups, matches 13 and 14 unused); overlapping steps give 15-largo groups.
    for (int i = 0; i + largo <= 14; i += paso) cont[Indice(&s[i], largo)]++;
    int n = 0;
    for (std::size_t k = 1; k < K; ++k) {
        bool usada = false;
        for (std::size_t v = 0; v < C; ++v)
            if (filas[k][v] > 0) usada = true;
        if (!usada) continue;
        // Any positive entry puts a row in use, but only the value 1 accepts the row's occurrence
        // count.
        const bool ok = filas[k][cont[k]] == 1;
        if (!conjunta && !ok) return false;
        if (ok) ++n;
    }
    // In joint mode a failing row only leaves the tally, and the column passes when acertadas
    // accepts the number of accepted rows.
    return !conjunta || acertadas[n] == 1;
}
template <std::size_t K, std::size_t C>
bool AlgunaUsada(const std::array<std::array<std::int16_t, C>, K>& filas) {
    for (std::size_t k = 1; k < K; ++k)
        for (std::size_t v = 0; v < C; ++v)
            if (filas[k][v] > 0) return true;
    return false;
}

// Starts from RangosRecaudacion over the price and scales it by the percentage of the chosen sign
// at each match, skipping zero or negative percentages; 1000 with two matches at 50 and the rest
// at 0 gives 250.
inline int Rango(const mv::DefRangos& d, double precio, const S& s) {
    double v = d.RangosRecaudacion / precio;
    for (int m = 1; m <= 14; ++m) {
        double p = s[m - 1] == 0   ? d.RangosPorcentaje1[m]
                   : s[m - 1] == 1 ? d.RangosPorcentajeX[m]
                                   : d.RangosPorcentaje2[m];
        if (p > 0) v = (p / 100) * v;
    }
    // Zero, negative and NaN values all map to range 0.
    if (!(v > 0)) return 0;
    if (v > 1000) return 100;
    double r = std::nearbyint(v);
    return r > 100 ? 100 : int(r);
}

// marcas holds 1 for each eliminated column in system order; eliminadas is indexed by filter
// number f+1, inter holds the normal [1] and consecutive [2] interruption counts, and ppp holds
// the counts per pairs-by-match group 1 to 20.
struct Resultado {
    std::vector<std::uint8_t> marcas;
    std::vector<S> vivas;
    std::array<std::int64_t, 23> eliminadas{};
    std::array<std::int64_t, 3> inter{};
    std::array<std::int64_t, 21> ppp{};
};

inline Resultado Correr(const mv::Combinacion& comb, const std::vector<std::uint8_t>* imp,
                        double precio) {
    // The system, match 1 slowest, signs 1, X, 2.
    std::vector<S> sis{S{}};
    // Each pass copies every column once per allowed sign of match m, so the system size is the
    // product of the allowed signs per match, and a match with none empties it.
    for (int m = 0; m < 14; ++m) {
        std::vector<S> n;
        for (const S& c : sis)
            for (int s = 0; s < 3; ++s)
                if (comb.base.signos[m][s]) {
                    S d = c;
                    d[m] = std::uint8_t(s);
                    n.push_back(d);
                }
        sis = n;
    }
    Resultado r;
    r.marcas.assign(sis.size(), 0);
    // A preset mark list eliminates its nonzero entries up front, and columns past its end start
    // out eliminated.
    if (imp)
        for (std::size_t c = 0; c < sis.size(); ++c)
            r.marcas[c] = c < imp->size() ? (*imp)[c] != 0 : 1;
    const auto& d = comb.filtros;
    // Walk: `pasa` judges one column; `usa` says whether the pass has work.
    auto walk = [&](bool usa, auto pasa) {
        std::int64_t n = 0;
        if (!usa) return n;
        for (std::size_t c = 0; c < sis.size(); ++c)
            if (r.marcas[c] == 0 && !pasa(sis[c])) {
                r.marcas[c] = 1;
                ++n;
            }
        return n;
    };
    // The four tables cover classes 1, X, 2 and variants in that order, so k doubles as the class;
    // a column passes only when every table in use accepts its measure value.
    auto sets4 = [&](const std::array<std::uint8_t, 16>* a, auto medida) {
        bool usa = false;
        for (int k = 0; k < 4; ++k) usa |= Usa(a[k]);
        return walk(usa, [&](const S& s) {
            for (int k = 0; k < 4; ++k)
                if (Usa(a[k]) && a[k][medida(s, k)] == 0) return false;
            return true;
        });
    };
    // The natural groups of `largo` matches: the fixed-step half first, then the
    // overlapping one, each with its joint-hits switch.
    auto naturales = [&](int largo, const auto& fijos, const auto& solapados, const auto& conjuntos,
                         const auto& acFijos, const auto& acSolapados) {
        std::int64_t n = walk(AlgunaUsada(fijos), [&](const S& s) {
            return Colocacion(s, largo, false, fijos, conjuntos[0] == 1, acFijos);
        });
        n += walk(AlgunaUsada(solapados), [&](const S& s) {
            return Colocacion(s, largo, true, solapados, conjuntos[1] == 1, acSolapados);
        });
        return n;
    };
    // Position p outside and filter f inside runs filters by OrdenFiltros; equal positions run in
    // f order, and a filter whose position falls outside 1..22 or whose check is off never runs.
    for (int p = 1; p <= 22; ++p)
        for (int f = 0; f < 22; ++f) {
            if (comb.OrdenFiltros[f + 1] != p || !comb.chkCondicionar[f]) continue;
            if (f == 0) {
                const std::array<std::uint8_t, 16> a[4] = {
                    d.numeroSignos.NumeroSignosUnos, d.numeroSignos.NumeroSignosEquis,
                    d.numeroSignos.NumeroSignosDoses, d.numeroSignos.NumeroSignosVariantes};
                r.eliminadas[1] = sets4(a, Numero);
            } else if (f == 1) {
                const std::array<std::uint8_t, 16> a[4] = {
                    d.signosSeguidos.SignosSeguidosUnos, d.signosSeguidos.SignosSeguidosEquis,
                    d.signosSeguidos.SignosSeguidosDoses, d.signosSeguidos.SignosSeguidosVariantes};
                r.eliminadas[2] = sets4(a, Racha);
            } else if (f == 16) {
                const std::array<std::uint8_t, 16> a[4] = {
                    d.distancias.DistanciasUnos, d.distancias.DistanciasEquis,
                    d.distancias.DistanciasDoses, d.distancias.DistanciasVariantes};
                r.eliminadas[17] = sets4(a, Distancia);
            } else if (f == 2) {
                const auto& n = d.interrupciones.InterrupcionesNormales;
                const auto& q = d.interrupciones.InterrupcionesSeguidas;
                // Passing needs a nonzero entry, while the in-use test looks for a 1.
                r.inter[1] = walk(Usa(n), [&](const S& s) { return n[Cambios(s)] != 0; });
                r.inter[2] = walk(Usa(q), [&](const S& s) { return q[CambiosSeguidos(s)] != 0; });
                r.eliminadas[3] = r.inter[1] + r.inter[2];
            } else if (f == 6) {
                const auto& pj = d.parejas;
                std::int64_t n = naturales(
                    2, pj.ParejasNOSolapadas, pj.ParejasSolapadas, pj.ParejasAciertosConjuntos,
                    pj.ParejasNOSolapadasAcertadas, pj.ParejasSolapadasAcertadas);
                for (int g = 1; g <= 20; ++g) {
                    std::vector<int> uso;
                    // A subgroup is checked only when some hit count for it, from 0 to 7, has a
                    // positive entry.
                    for (int sg = 1; sg <= 6; ++sg) {
                        bool u = false;
                        for (int c = 0; c <= 7; ++c)
                            u |= pj.ParejasPorPartidoAciertos[g][sg][c] > 0;
                        if (u) uso.push_back(sg);
                    }
                    r.ppp[g] = walk(!uso.empty(), [&](const S& s) {
                        int sub[8] = {};
                        for (int q = 1; q <= 7; ++q) {
                            int a = pj.ParejasPorPartidoOrden[g][2 * q - 1];
                            int b = pj.ParejasPorPartidoOrden[g][2 * q];
                            // Skipped pairs keep sub[q] at 0, which no subgroup from 1 to 6
                            // matches.
                            if (a < 1 || a > 14 || b < 1 || b > 14) continue;  // counts for none
                            // The sign pair picks entry 1 to 9 as the sign of match a times 3,
                            // plus the sign of match b, plus 1; X then 2 gives 6.
                            sub[q] =
                                pj.ParejasPorPartidoSubgrupo[g][q][3 * s[a - 1] + s[b - 1] + 1];
                        }
                        for (int sg : uso) {
                            int c = 0;
                            // Counts how many of the seven pairs fell in this subgroup, and that
                            // count indexes the accepted-hits table.
                            for (int q = 1; q <= 7; ++q) c += sub[q] == sg;
                            if (pj.ParejasPorPartidoAciertos[g][sg][c] == 0) return false;
                        }
                        return true;
                    });
                    n += r.ppp[g];
                }
                r.eliminadas[7] = n;
            } else if (f == 7) {
                const auto& t = d.trios;
                r.eliminadas[8] =
                    naturales(3, t.TriosNOSolapados, t.TriosSolapados, t.TriosAciertosConjuntos,
                              t.TriosNOSolapadosAcertados, t.TriosSolapadosAcertados);
            } else if (f == 19) {
                // Cuartetos run in non-joint mode, so this tally table is never read.
                const std::array<std::int16_t, 1> nada{};
                r.eliminadas[20] =
                    walk(AlgunaUsada(d.cuartetos.CuartetosApariciones), [&](const S& s) {
                        return Colocacion(s, 4, true, d.cuartetos.CuartetosApariciones, false,
                                          nada);
                    });
            } else if (f == 21) {
                bool usa = false;
                for (auto a : d.rangos.RangosAceptados) usa |= a == 1;
                r.eliminadas[22] = walk(usa, [&](const S& s) {
                    // Rango returns 0 to 100, so RangosAceptados is indexed by the range itself.
                    return d.rangos.RangosAceptados[Rango(d.rangos, precio, s)] == 1;
                });
            }
        }
    // Survivors are copied out in system order.
    for (std::size_t c = 0; c < sis.size(); ++c)
        if (r.marcas[c] == 0) r.vivas.push_back(sis[c]);
    return r;
}

}  // namespace ref
