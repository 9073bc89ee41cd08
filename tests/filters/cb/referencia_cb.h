/*
 * Checks a column against the column-base filters using plain loops, column by column, so the
 * engine's packed tests can be compared with it. Each check takes a filter definition, a CB or
 * group number and a column's 14 signs, where s[r - 1] is the sign of row r, and returns pass or
 * fail or a count. Sign strings become codes through Codigo, and Incluye tests them against one
 * sign. Rows holding "---" get code 0 and never hit. Relacionadas gathers hit counts and
 * conditions, then hands them to the recursive Buscar. Grupos relies on GruposCuenta. The
 * functions share no state.
 */
#pragma once
// The column-base checks written plainly, column by column, straight from their rules
// (the assignment search as the depth-first search over the conditions in order), to
// judge the engine's packed tests against.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/combinacion.h"

namespace refcb {

using mv::Aciertos16;
using mv::FilasCB;

// Trims the spaces at both ends, then maps the seven forms in order to 1..7, so "1" is 1, "X2" is
// 6 and "1X2" is 7. Any other text returns 0, for example "---" or "21".
inline int Codigo(std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    const char* formas[] = {"1", "X", "2", "1X", "12", "X2", "1X2"};
    for (int i = 0; i < 7; ++i)
        if (t == formas[i]) return i + 1;
    return 0;
}
// Row codigo tells which of the signs 0, 1 and 2 the form admits, and code 0 admits none. For
// example, codigo 6 ("X2") with signo 2 reads {0,1,1}[2], which is 1, so the result is true.
inline bool Incluye(int codigo, std::uint8_t signo) {
    static const int signos[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                     {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    return signos[codigo][signo] == 1;
}
inline bool EnUso(const Aciertos16& a) {
    // A hit table counts as switched on when any entry 0..14 is 1. An all-zero table leaves its
    // condition unchecked.
    for (int v = 0; v <= 14; ++v)
        if (a[v] == 1) return true;
    return false;
}

// COLUMNAS BASE: whether the column passes CB cb (called only for CBs switched on).
inline bool ColumnaBase(const mv::DefColumnasBase& d, int cb, const std::uint8_t* s) {
    // F and L are the first and last filled rows. Rows start at 1, so 0 means none has been found.
    int F = 0, L = 0;
    for (int r = 1; r <= 14; ++r)
        if (d.CBSignos[cb][r] != "---") {
            if (!F) F = r;
            L = r;
        }
    if (!F) return true;
    // h counts hits, sh is the longest run of hits and f the longest run of misses, all taken over
    // F..L only. Inner "---" rows count as misses. For "1X", "---", "2" against 1-1-2: h = 2, sh =
    // 1, f = 1.
    int h = 0, sh = 0, f = 0, run = 0, runF = 0;
    for (int r = F; r <= L; ++r) {
        if (Incluye(Codigo(d.CBSignos[cb][r]), s[r - 1])) {
            ++h;
            ++run;
            runF = 0;
        } else {
            ++runF;
            run = 0;
        }
        sh = std::max(sh, run);
        f = std::max(f, runF);
    }
    const auto& N = d.CBAciertosNormales[cb];
    const auto& S = d.CBAciertosSeguidos[cb];
    const auto& FS = d.CBFallosSeguidos[cb];
    // Each hit table accepts a value whose entry is non-zero.
    if (EnUso(N) && N[h] == 0) return false;
    if (EnUso(S) && S[sh] == 0) return false;
    if (EnUso(FS) && FS[f] == 0) return false;
    return true;
}

// CB RELACIONADAS: the depth-first search, first assignment wins.
inline bool Buscar(const mv::DefCBRelacionadas& d, int base, const std::vector<int>& aciertos,
                   const std::vector<int>& conds, int k, std::vector<bool>& usado) {
    // The method pairs each condition slot conds[k] with a different filled CB whose hit count is
    // ticked in that slot's table. Once k reaches the number of conditions, every condition has
    // found a partner. With fewer filled CBs than conditions it always fails.
    if (k == int(conds.size())) return true;
    for (std::size_t i = 0; i < aciertos.size(); ++i) {
        if (usado[i]) continue;
        if (d.CBRelacionadasAciertos[base + conds[k]][aciertos[i]] != 1) continue;
        usado[i] = true;
        if (Buscar(d, base, aciertos, conds, k + 1, usado)) return true;
        // Frees the CB again so that later branches may pair it with another condition.
        usado[i] = false;
    }
    return false;
}

// Whether group g has a CB filled on rows 1..14 (else the check skips it).
inline bool RelacionadasEnUso(const mv::DefCBRelacionadas& d, int g) {
    // Group g, counted from 1, owns slots 8*(g-1)+1 through 8*(g-1)+8.
    for (int s = 1; s <= 8; ++s)
        for (int r = 1; r <= 14; ++r)
            if (d.CBRelacionadasSignos[8 * (g - 1) + s][r] != "---") return true;
    return false;
}

inline bool Relacionadas(const mv::DefCBRelacionadas& d, int g, const std::uint8_t* s) {
    const int base = 8 * (g - 1);
    // aciertos holds only the filled CBs, in slot order, so its indices are not slot numbers.
    // conds holds every slot with any non-zero hit entry, whether that slot is filled or not.
    std::vector<int> aciertos, conds;
    for (int k = 1; k <= 8; ++k) {
        bool lleno = false;
        for (int r = 1; r <= 14; ++r) lleno |= d.CBRelacionadasSignos[base + k][r] != "---";
        if (lleno) {
            int h = 0;
            for (int r = 1; r <= 14; ++r)
                h += Incluye(Codigo(d.CBRelacionadasSignos[base + k][r]), s[r - 1]);
            aciertos.push_back(h);
        }
        bool cond = false;
        for (int v = 0; v <= 14; ++v) cond |= d.CBRelacionadasAciertos[base + k][v] != 0;
        if (cond) conds.push_back(k);
    }
    // A group with no conditions fails.
    if (conds.empty()) return false;
    std::vector<bool> usado(aciertos.size(), false);
    return Buscar(d, base, aciertos, conds, 0, usado);
}

// GRUPOS DE CBS: the group's count of hit loaded columns, every one compared.
inline std::int64_t GruposCuenta(const mv::DefGruposCB& d, int g, const std::uint8_t* s) {
    // K is the smaller of the declared column count and the number of loaded columns.
    const int K = std::min<int>(d.GruposCBNumColumnas[g], int(d.GruposCBColumnas[g].size()));
    std::int64_t h = 0;
    for (int k = 0; k < K; ++k) {
        const auto& c = d.GruposCBColumnas[g][k];
        int e = 0, l = 0;
        // A column's signs are packed over the ticked matches only. If matches 2 and 5 are ticked,
        // c.signos[0] is compared with s[1] and c.signos[1] with s[4].
        for (int m = 1; m <= 14; ++m)
            if (d.GruposCBPartidos[g][m] == 1) {
                if (c.signos[l] == s[m - 1]) ++e;
                ++l;
            }
        if (c.AciertosMin <= e && e <= c.AciertosMax) ++h;
    }
    return h;
}
inline bool Grupos(const mv::DefGruposCB& d, int g, const std::uint8_t* s) {
    bool alguno = false;
    for (int m = 1; m <= 14; ++m) alguno |= d.GruposCBPartidos[g][m] == 1;
    // A group with no ticked match passes.
    if (!alguno) return true;
    const std::int64_t h = GruposCuenta(d, g, s);
    return h >= d.GruposCBMinColumnas[g] && h <= d.GruposCBMaxColumnas[g];
}

// SUMAS ACIERTOS CBS.
inline bool SumasEnUso(const mv::DefSumasCB& d, int g) {
    for (int k = 1; k <= 8; ++k)
        for (int r = 1; r <= 14; ++r)
            if (d.SumasCBSignos[8 * (g - 1) + k][r] != "---") return true;
    return false;
}
inline bool Sumas(const mv::DefSumasCB& d, int g, const std::uint8_t* s) {
    int suma = 0;
    // The sum runs over all eight slots of the group, and empty rows add 0.
    for (int k = 1; k <= 8; ++k)
        for (int r = 1; r <= 14; ++r)
            suma += Incluye(Codigo(d.SumasCBSignos[8 * (g - 1) + k][r]), s[r - 1]);
    for (int i = 1; i <= 6; ++i) {
        const int lo = d.SumasCBMinimo[g][i], hi = d.SumasCBMaximo[g][i];
        // A range whose bounds are both 0 is switched off. The column passes if any active range
        // holds the sum, and fails when every range is off.
        if (lo == 0 && hi == 0) continue;
        if (lo <= suma && suma <= hi) return true;
    }
    return false;
}

}  // namespace refcb
