/*
 * Reference pass/fail checks for the general, valuation and related group filters, each judging
 * one 14-value column s for one group g. Medir turns the members a group marks into six measures,
 * which PasaGeneral and PasaRelacionado test against allowed-value sets, one set per measure.
 * Valores folds the members' percentages into a total and three per-value figures, which
 * PasaValoracion tests against rows of bounds. The functions only read the model definitions and
 * keep no state, so they can be called in any order.
 */
#pragma once
// The three group filters written straight from their rules, column by column, to judge
// the packed checks and the engine against.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/combinacion.h"

namespace refg {

using S = std::array<std::uint8_t, 14>;

// The members' measures walked one by one: counts, changes and the longest run of
// changes (two equal consecutive members close a run).
struct Medidas {
    // c[0], c[1] and c[2] count members whose value is 0, 1 and 2, c[3] counts those not 0, c[4]
    // counts the changes between consecutive members and c[5] holds the longest run; the q-th
    // measure is read against the q-th set.
    int c[6] = {};
};
// Reads members 1 to 14 only, so entries 0 and 15 of partidos are never read, and s[m-1] holds
// member m's value. Example: member values 0,1,1,2 give two changes split by the equal pair, so
// c[4]=2 and c[5]=1.
inline Medidas Medir(const std::array<std::uint8_t, 16>& partidos, const S& s) {
    Medidas r;
    int previo = -1, racha = 0, mejor = 0;
    for (int m = 1; m <= 14; ++m) {
        if (!partidos[m]) continue;
        const int x = s[m - 1];
        r.c[0] += x == 0;
        r.c[1] += x == 1;
        r.c[2] += x == 2;
        r.c[3] += x != 0;
        // The first member only sets previo, since a change needs a member before it.
        if (previo >= 0) {
            if (x != previo) {
                ++r.c[4];
                ++racha;
            } else {
                mejor = std::max(mejor, racha);
                racha = 0;
            }
        }
        previo = x;
    }
    // The run still open at the last member counts as well.
    r.c[5] = std::max(mejor, racha);
    return r;
}

inline bool PasaGeneral(const mv::DefGruposGenerales& d, int g, const S& s) {
    const auto& p = d.GruposGeneralesPartidos[g];
    int ultimo = 0;
    for (int m = 1; m <= 14; ++m)
        if (p[m]) ultimo = m;
    // A group with no member passes whatever its sets hold.
    if (!ultimo) return true;
    const Medidas v = Medir(p, s);
    const mv::Aciertos16* sets[] = {
        &d.GruposGeneralesUnos[g],        &d.GruposGeneralesEquis[g],
        &d.GruposGeneralesDoses[g],       &d.GruposGeneralesVariantes[g],
        &d.GruposGeneralesIntNormales[g], &d.GruposGeneralesIntSeguidas[g]};
    for (int q = 0; q < 6; ++q) {
        bool enUso = false;
        // A set is in use only if some value from 0 up to the highest member index is marked 1;
        // marks above that are ignored.
        for (int x = 0; x <= ultimo; ++x) enUso = enUso || (*sets[q])[x] == 1;
        // An in-use set rejects the column when the entry for the measured value is 0.
        if (enUso && (*sets[q])[v.c[q]] == 0) return false;
    }
    return true;
}

inline double Red3(double v) {
    // Non-finite values and those of magnitude 1e15 or more come back untouched. Others are
    // rounded to three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
    if (!std::isfinite(v) || std::abs(v) >= 1e15) return v;
    return std::nearbyint(v * 1000) / 1000;
}

// A group has data when a marked member (1 to 15) has a nonzero percentage, or when any bound
// table holds a nonzero value in rows 1 to 9.
inline bool TieneDatos(const mv::DefValoraciones& d, int g) {
    for (int m = 1; m <= 15; ++m)
        if (d.ValoracionesPartidos[g][m] &&
            (d.ValoracionesPorcentaje1[g][m] != 0 || d.ValoracionesPorcentajeX[g][m] != 0 ||
             d.ValoracionesPorcentaje2[g][m] != 0))
            return true;
    for (int k = 1; k <= 9; ++k)
        for (const auto* t : d.TablasCotas())
            if ((*t)[g][k] != 0) return true;
    return false;
}

// Values in plain doubles, members in match order.
inline std::array<double, 4> Valores(const mv::DefValoraciones& d, int g, const S& s) {
    // Tipo 0 sums the percentages, 1 multiplies them starting from 1, and 2 sums their logs, using
    // -HUGE_VAL for p<=0; any other tipo leaves all four at 0. Under tipo 0, values 0 and 2 at 40
    // and 30 give {70, 40, 0, 30}.
    const int tipo = d.ValoracionesTipo[g];
    std::array<double, 4> v{};
    if (tipo == 1) v = {1, 1, 1, 1};
    for (int m = 1; m <= 14; ++m) {
        if (!d.ValoracionesPartidos[g][m]) continue;
        const int x = s[m - 1];
        const double p =
            x == 0 ? d.ValoracionesPorcentaje1[g][m]
                   : (x == 1 ? d.ValoracionesPorcentajeX[g][m] : d.ValoracionesPorcentaje2[g][m]);
        if (tipo == 0) {
            v[0] += p;
            v[1 + x] += p;
        } else if (tipo == 1) {
            v[0] *= p;
            v[1 + x] *= p;
        } else if (tipo == 2) {
            const double l = p > 0 ? std::log(p) : -HUGE_VAL;
            v[0] += l;
            v[1 + x] += l;
        }
    }
    for (double& x : v) x = Red3(x);
    return v;
}

inline bool PasaValoracion(const mv::DefValoraciones& d, int g, const S& s) {
    if (!TieneDatos(d, g)) return true;
    const auto v = Valores(d, g, s);
    // The bound tables come in pairs, low then high, one pair for each of the four values.
    const auto t = d.TablasCotas();
    for (int k = 1; k <= 9; ++k) {
        bool enUso = false;
        for (const auto* c : t) enUso = enUso || (*c)[g][k] != 0;
        // A row whose bounds are all zero takes no part.
        if (!enUso) continue;
        int cumplidas = 0;
        for (int p = 0; p < 4; ++p) {
            const double lo = (*t[2 * p])[g][k], hi = (*t[2 * p + 1])[g][k];
            // A pair of two zeros leaves that value free.
            cumplidas += (lo == 0 && hi == 0) || (lo <= v[p] && v[p] <= hi);
        }
        // One row that all four values meet is enough. A group with data but no row in use fails
        // every column.
        if (cumplidas == 4) return true;
    }
    return false;
}

// Tries every way of giving each condition in use its own filled subgroup.
inline bool PasaRelacionado(const mv::DefGruposRelacionados& d, int g, const S& s) {
    std::vector<int> subs, conds;
    for (int k = 1; k <= 4; ++k) {
        // Group g owns the four slots 4(g-1)+1 to 4(g-1)+4, so group 2 owns slots 5 to 8. A slot's
        // subgroup and its condition are gathered separately.
        const int f = 4 * (g - 1) + k;
        bool lleno = false;
        for (int m = 1; m <= 14; ++m) lleno = lleno || d.GruposRelacionadosSubgrupos[f][m];
        if (lleno) subs.push_back(f);
        bool enUso = false;
        for (const auto* t : d.Condicion(f))
            for (int v = 0; v <= 14; ++v) enUso = enUso || (*t)[v] != 0;
        if (enUso) conds.push_back(f);
    }
    if (subs.empty()) return true;
    if (conds.empty()) return false;
    auto cumple = [&](int fc, int fs) {
        const Medidas v = Medir(d.GruposRelacionadosSubgrupos[fs], s);
        const auto sets = d.Condicion(fc);
        for (int q = 0; q < 6; ++q) {
            bool restringe = false;
            for (int x = 0; x <= 14; ++x) restringe = restringe || (*sets[q])[x] == 1;
            // A set restricts when any of 0..14 is marked 1, and the value's entry must then be
            // exactly 1.
            if (restringe && (*sets[q])[v.c[q]] != 1) return false;
        }
        return true;
    };
    std::vector<int> orden(subs.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = int(i);
    // Each condition needs a subgroup of its own, so more conditions than subgroups can never
    // pass.
    if (conds.size() > subs.size()) return false;
    // orden starts sorted, so next_permutation visits every arrangement. Condition k is paired
    // with subs[orden[k]] and the trailing entries go unused: two conditions over three subgroups
    // try all six orders.
    do {
        bool ok = true;
        for (std::size_t k = 0; k < conds.size() && ok; ++k) ok = cumple(conds[k], subs[orden[k]]);
        if (ok) return true;
    } while (std::next_permutation(orden.begin(), orden.end()));
    return false;
}

}  // namespace refg
