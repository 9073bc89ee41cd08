/*
 * A plain reference run of the IF THEN, DIFERENCIAS, COINCIDENCIAS, FIGURAS, SECUENCIAS, DIBUJOS
 * and RESERVAS filters. Sistema expands the base signs into every column. Correr then visits the
 * enabled filters in their OrdenFiltros priority and drops, one group at a time, the columns that
 * fail. The columns share one marcas vector: 0 is alive, 1 is eliminated, and a value from 200
 * down is used only while a reserve counts its members' failures. A filter only sees the columns
 * that are still alive, so each elimination is counted once, by the first filter that makes it.
 */
#pragma once
// A plain, column-by-column run of the pattern, sequence and reserve filters, written
// straight from their rules (the window walk of SECUENCIAS with its start match, the
// reserve marker of RESERVAS), to judge the engine's packed run against.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "filters/cb/medidas.h"
#include "filters/groups/medidas.h"
#include "model/combinacion.h"

namespace refsec {

using S = std::array<std::uint8_t, 14>;

// Strips only spaces and tabs from both ends; other whitespace stays in the string.
inline std::string Trim(const std::string& t) {
    std::size_t a = 0, b = t.size();
    while (a < b && (t[a] == ' ' || t[a] == '\t')) ++a;
    while (b > a && (t[b - 1] == ' ' || t[b - 1] == '\t')) --b;
    return t.substr(a, b - a);
}

// Whether sign code s hits the cell.
inline bool Acierta(const std::string& celda, std::uint8_t s) {
    // Sign codes are 0, 1 and 2, and they index the string "1X2".
    const std::string t = Trim(celda);
    // For example, s = 1 picks 'X', which hits the cells "X", "1X", "X2" and "1X2".
    const char c = "1X2"[s];
    // Only the seven sign sets written in this order count; "---", "21" or "XX" never hit.
    if (t != "1" && t != "X" && t != "2" && t != "1X" && t != "12" && t != "X2" && t != "1X2")
        return false;
    return t.find(c) != std::string::npos;
}

// Cells are 1-based (1..14) but column signs are 0-based, hence s[i - 1].
inline int Aciertos(const mv::ColumnaPronostico& col, const S& s) {
    int n = 0;
    for (int i = 1; i <= 14; ++i) n += Acierta(col[i], s[i - 1]);
    return n;
}
// A column is in use once any of its 14 cells differs from "---".
inline bool Llena(const mv::ColumnaPronostico& col) {
    for (int i = 1; i <= 14; ++i)
        if (col[i] != "---") return true;
    return false;
}

// ---- SECUENCIAS, the walk of the window start d --------------------------------------

struct GrupoSec {
    // n is the number of patterns, L is the length of the first pattern, and b is the lowest match
    // in the group; b stays 15 when the group has no match.
    int n = 0, L = 0, b = 15;
};
// Group g owns the pattern rows 9*(g-1)+1 through 9*(g-1)+9, so group 2 uses rows 10..18. n counts
// the consecutive rows from the first whose first cell is set.
inline GrupoSec PrepararSec(const mv::DefSecuencias& d, int g) {
    GrupoSec r;
    while (r.n < 9 && d.SecuenciasPatrones[9 * (g - 1) + r.n + 1][1] != "---") ++r.n;
    if (r.n == 0) return r;
    while (r.L < 8 && d.SecuenciasPatrones[9 * (g - 1) + 1][r.L + 1] != "---") ++r.L;
    // The loop walks downwards, so b ends at the lowest flagged match.
    for (int m = 14; m >= 1; --m)
        if (d.SecuenciasPartidos[g][m] == 1) r.b = m;
    return r;
}
// For each pattern, o counts the windows it matches. The pattern adds to i when o is an accepted
// count in SecuenciasVeces, and the group passes when i is accepted in SecuenciasAcertadas.
inline bool PasaSec(const mv::DefSecuencias& d, int g, const GrupoSec& gs, const S& col) {
    const int L = gs.L;
    auto enGrupo = [&](int m) { return m >= 1 && m <= 14 && d.SecuenciasPartidos[g][m] == 1; };
    int i = 0;
    for (int k = 1; k <= gs.n; ++k) {
        const int s = 9 * (g - 1) + k;
        int o = 0;
        int dd = gs.b;
        // A window starts at dd, the first group match it uses, and only starts up to 16 - L are
        // tried. With all 14 matches in the group and L = 3: overlapping windows start at 1..12
        // (the one at 13 is short and scores nothing), giving 12; non-overlapping windows are 1-3,
        // 4-6, 7-9 and 10-12, giving 4.
        while (dd <= 16 - L) {
            // The window: the first L group matches at or after dd.
            std::vector<int> w;
            for (int m = dd; m <= 14 && int(w.size()) < L; ++m)
                if (enGrupo(m)) w.push_back(m);
            // A window that runs out of group matches before collecting L of them scores nothing.
            if (int(w.size()) == L) {
                bool es = true;
                for (int r = 0; r < L; ++r)
                    es = es && Acierta(d.SecuenciasPatrones[s][r + 1], col[w[r] - 1]);
                o += es;
            }
            int sig;
            // When overlapping, the next window starts at the next group match after dd.
            if (d.SecuenciasSolapadas[g] == 1) {
                sig = 15;
                for (int m = dd + 1; m <= 14; ++m)
                    if (enGrupo(m)) {
                        sig = m;
                        break;
                    }
                if (sig == 15) break;  // no group match follows: the walk ends
            } else {
                // When not overlapping, the next window starts just past this window's last match.
                // A short window sets 16, which ends the walk.
                sig = int(w.size()) == L ? w.back() + 1 : 16;
            }
            dd = sig;
        }
        i += d.SecuenciasVeces[s][o] == 1;
    }
    return d.SecuenciasAcertadas[g][i] == 1;
}

// ---- the others, plainly ------------------------------------------------------------

inline bool DibujoPasa(const mv::DefDibujos& d, int g, const S& col) {
    std::vector<int> runs;
    int r = 0, n = 0;
    int F = 0, L = 0;
    for (int m = 1; m <= 14; ++m)
        if (d.DibujosPartidos[g][m] == 1) {
            if (!F) F = m;
            L = m;
        }
    auto del = [&](std::uint8_t s) {
        // Type 0 selects X or 2, type 1 selects X, type 2 selects 2, and any other type selects 1.
        switch (d.DibujosTipo[g]) {
            case 0:
                return s == 1 || s == 2;
            case 1:
                return s == 1;
            case 2:
                return s == 2;
            default:
                return s == 0;
        }
    };
    for (int m = F; m <= L; ++m) {
        if (d.DibujosPartidos[g][m] != 1) continue;
        if (del(col[m - 1])) {
            ++r;
            ++n;
            // A run that reaches the group's last match F..L is closed here, because no unselected
            // match follows to close it.
            if (m == L) runs.push_back(r);
        } else {
            if (r > 0) runs.push_back(r);
            r = 0;
        }
    }
    std::string t;
    if (runs.empty()) {
        t = "0";
    } else {
        // Runs are sorted in descending order before joining, so "1-2" is never built; no runs
        // gives "0".
        std::sort(runs.rbegin(), runs.rend());
        for (int x : runs) t += (t.empty() ? "" : "-") + std::to_string(x);
    }
    // The total count n must be accepted first; the run shape is then looked up only among the
    // shapes accepted for that n.
    if (d.DibujosNumeros[g][n] != 1) return false;
    for (const auto& a : d.DibujosAceptados[g][n])
        if (a == t) return true;
    return false;
}

struct Resultado {
    // One mark per column of Sistema, in the same order.
    std::vector<std::uint8_t> marcas;
    // Eliminations per filter, indexed by filter number + 1.
    std::array<std::int64_t, 23> eliminadas{};
    // Eliminations per filter index and group (or reserve) number.
    std::array<std::array<std::int64_t, 51>, 22> grupos{};
};

// Columns are built match by match in sign order 1, X, 2. The count is the product of the signs
// allowed per match, so two 1X matches with the rest fixed give 4, and a match with no sign gives
// none.
inline std::vector<S> Sistema(const mv::QuinielaBase& base) {
    std::vector<S> sis{S{}};
    for (int m = 0; m < 14; ++m) {
        std::vector<S> n;
        for (const S& c : sis)
            for (int s = 0; s < 3; ++s)
                if (base.signos[m][s]) {
                    S d = c;
                    d[m] = std::uint8_t(s);
                    n.push_back(d);
                }
        sis = n;
    }
    return sis;
}

inline Resultado Correr(const mv::Combinacion& comb) {
    const std::vector<S> sis = Sistema(comb.base);
    Resultado r;
    r.marcas.assign(sis.size(), 0);
    const auto& d = comb.filtros;
    // walk eliminates only columns that are still alive and returns how many it eliminated now.
    auto walk = [&](auto pasa) {
        std::int64_t n = 0;
        for (std::size_t c = 0; c < sis.size(); ++c)
            if (r.marcas[c] == 0 && !pasa(sis[c])) {
                r.marcas[c] = 1;
                ++n;
            }
        return n;
    };
    // Priorities 1..22 are visited in order, and a filter runs only at its own priority and when
    // it is enabled; filters without a branch below leave eliminadas untouched.
    for (int p = 1; p <= 22; ++p)
        for (int f = 0; f < 22; ++f) {
            if (comb.OrdenFiltros[f + 1] != p || !comb.chkCondicionar[f]) continue;
            std::int64_t total = 0;
            auto& gr = r.grupos[f];
            if (f == 8) {
                for (int g = 1; g <= 20; ++g) {
                    int n = 0;
                    // n is the last slot, searching down from 15, that holds a pair; earlier empty
                    // slots are skipped by the parse below.
                    for (int s = 15; s >= 1 && !n; --s)
                        if (d.coincidencias.CoincidenciasParejas[g][s] != "------") n = s;
                    if (!n) continue;
                    std::vector<std::pair<int, int>> pares;
                    for (int s = 1; s <= n; ++s) {
                        const std::string& t = d.coincidencias.CoincidenciasParejas[g][s];
                        const auto f2 = t.find("->");
                        if (f2 == std::string::npos) continue;
                        const std::string a = Trim(t.substr(0, f2)), b = Trim(t.substr(f2 + 2));
                        // Accepts one or two digits from 1 to 14, so "07" is 7, while "0", "15"
                        // and "7a" are rejected.
                        auto num = [](const std::string& x) {
                            if (x.empty() || x.size() > 2) return -1;
                            for (char ch : x)
                                if (ch < '0' || ch > '9') return -1;
                            const int v = std::stoi(x);
                            return v >= 1 && v <= 14 ? v : -1;
                        };
                        if (num(a) > 0 && num(b) > 0) pares.push_back({num(a), num(b)});
                    }
                    gr[g] = walk([&](const S& s) {
                        int j = 0;
                        // j counts the pairs whose two matches carry the same sign in the column.
                        for (auto [a, b] : pares) j += s[a - 1] == s[b - 1];
                        return d.coincidencias.CoincidenciasAciertos[g][j] == 1;
                    });
                    total += gr[g];
                }
            } else if (f == 10) {
                const auto& x = d.diferencias;
                for (int g = 1; g <= 20; ++g) {
                    if (!Llena(x.DiferenciasColumna1[g]) && !Llena(x.DiferenciasColumna2[g]))
                        continue;
                    gr[g] = walk([&](const S& s) {
                        const int v = Aciertos(x.DiferenciasColumna1[g], s) -
                                      Aciertos(x.DiferenciasColumna2[g], s);
                        // A positive or zero difference is looked up by v; a negative one is
                        // looked up by -v, so 3 hits against 5 reads DiferenciasNegativas[g][2].
                        return v >= 0 ? x.DiferenciasPositivas[g][v] == 1
                                      : x.DiferenciasNegativas[g][-v] == 1;
                    });
                    total += gr[g];
                }
            } else if (f == 11) {
                for (int g = 1; g <= 50; ++g) {
                    // Groups tied to a reserve are skipped here; they are scored only under filter
                    // 13.
                    if (d.secuencias.SecuenciasReserva[g] != 0) continue;
                    const GrupoSec gs = PrepararSec(d.secuencias, g);
                    if (gs.n == 0) continue;
                    gr[g] = walk([&](const S& s) { return PasaSec(d.secuencias, g, gs, s); });
                    total += gr[g];
                }
            } else if (f == 12) {
                const auto& x = d.figuras;
                for (int g = 1; g <= 20; ++g) {
                    // kX and k2 count the group matches where the base allows X and 2, which
                    // bounds the figures a column can reach.
                    int s = 0, kX = 0, k2 = 0;
                    for (int m = 1; m <= 14; ++m)
                        if (x.FigurasPartidos[g][m] == 1) {
                            ++s;
                            kX += comb.base.signos[m - 1][1];
                            k2 += comb.base.signos[m - 1][2];
                        }
                    if (!s) continue;
                    bool alcance = false;
                    // A group whose accepted figures are all out of reach of the base is skipped
                    // without a walk.
                    for (int e = 0; e <= k2; ++e)
                        for (int xx = 0; xx <= kX; ++xx)
                            if (xx + e <= s && x.FigurasAceptadas[g][xx][e] == 1) alcance = true;
                    if (!alcance) continue;
                    gr[g] = walk([&](const S& col) {
                        int xx = 0, e = 0;
                        for (int m = 1; m <= 14; ++m)
                            if (x.FigurasPartidos[g][m] == 1) {
                                xx += col[m - 1] == 1;
                                e += col[m - 1] == 2;
                            }
                        return x.FigurasAceptadas[g][xx][e] == 1;
                    });
                    total += gr[g];
                }
            } else if (f == 13) {
                // The reserve marker: 200 - failures while a reserve is scored.
                for (int rv = 1; rv <= 10; ++rv) {
                    std::vector<int> cbs, secs;
                    if (comb.chkCondicionar[9])
                        for (int g = 1; g <= 100; ++g)
                            if (d.cbRelacionadas.CBRelacionadasReserva[g] == rv) cbs.push_back(g);
                    if (comb.chkCondicionar[11])
                        for (int g = 1; g <= 50; ++g)
                            if (d.secuencias.SecuenciasReserva[g] == rv) secs.push_back(g);
                    std::vector<int> grs;
                    if (comb.chkCondicionar[17])
                        for (int g = 1; g <= 100; ++g)
                            if (d.gruposRelacionados.MiembroDeReserva(g, rv)) grs.push_back(g);
                    // m counts every member, including those skipped below as empty. Skipped
                    // members add no failure, so they count as passes.
                    const int m = int(cbs.size() + secs.size() + grs.size());
                    if (!m) continue;
                    // The first member to see a live column lifts it from 0 to 200, and each
                    // failed member lowers it by one; columns already at 1 are left alone.
                    auto marcar = [&](auto pasa) {
                        for (std::size_t c = 0; c < sis.size(); ++c) {
                            if (r.marcas[c] == 1) continue;
                            if (r.marcas[c] == 0) r.marcas[c] = 200;
                            if (!pasa(sis[c])) --r.marcas[c];
                        }
                    };
                    for (int g : cbs) {
                        if (mv::LeerGrupoCBRelacionadas(d.cbRelacionadas, g).n == 0) continue;
                        marcar([&](const S& s) {
                            return mv::MedirCBRelacionadas(d.cbRelacionadas, g, s.data()).cumple;
                        });
                    }
                    for (int g : secs) {
                        const GrupoSec gs = PrepararSec(d.secuencias, g);
                        if (gs.n == 0) continue;
                        marcar([&](const S& s) { return PasaSec(d.secuencias, g, gs, s); });
                    }
                    for (int g : grs)
                        marcar([&](const S& s) {
                            return mv::PasaGrupoRelacionado(d.gruposRelacionados, g, s.data());
                        });
                    std::int64_t n = 0;
                    for (std::size_t c = 0; c < sis.size(); ++c) {
                        if (r.marcas[c] == 1) continue;
                        // With m = 3, a column that fails one member sits at 199, so fallos = 1
                        // and pasadas = 2; it survives only if ReservasAcertados[rv][2] is set.
                        const int fallos = r.marcas[c] == 0 ? 0 : 200 - r.marcas[c];
                        const int pasadas = m - fallos;
                        if (pasadas <= 79 && d.reservas.ReservasAcertados[rv][pasadas] == 1) {
                            // Survivors go back to 0, so the next reserve starts its count from
                            // 200 again and later filters see them as alive.
                            r.marcas[c] = 0;
                        } else {
                            r.marcas[c] = 1;
                            ++n;
                        }
                    }
                    gr[rv] = n;
                    total += n;
                }
            } else if (f == 18) {
                for (int g = 1; g <= 20; ++g) {
                    bool partido = false, numero = false;
                    for (int m = 1; m <= 14; ++m) partido |= d.dibujos.DibujosPartidos[g][m] == 1;
                    for (int n = 0; n <= 14; ++n) numero |= d.dibujos.DibujosNumeros[g][n] == 1;
                    if (!partido || !numero) continue;
                    gr[g] = walk([&](const S& s) { return DibujoPasa(d.dibujos, g, s); });
                    total += gr[g];
                }
            } else if (f == 20) {
                const auto& x = d.ifThen;
                for (int g = 1; g <= 20; ++g) {
                    if (!Llena(x.IfThenColumnaIF[g])) continue;
                    gr[g] = walk([&](const S& s) {
                        const int j = Aciertos(x.IfThenColumnaIF[g], s);
                        const int l = Aciertos(x.IfThenColumnaTHEN[g], s);
                        // A column fails only when its IF hit count is accepted and its THEN hit
                        // count is not; when the IF count is not accepted, the column passes.
                        return !(x.IfThenAciertosIF[g][j] == 1 && x.IfThenAciertosTHEN[g][l] == 0);
                    });
                    total += gr[g];
                }
            } else {
                continue;
            }
            r.eliminadas[f + 1] = total;
        }
    return r;
}

}  // namespace refsec
