/*
 * Turns the pair, trio, quartet, per-match-pair and Rango definitions into Pasada objects, each a
 * list of Prueba tests built once and then run on columns of 14 signs. Placement kinds become one
 * PruebaColocacion per constrained kind, which counts the positions showing the kind's signs and
 * looks that count up in a copied row of flags. The per-match pairs build one test over all
 * subgroups in use, and Rangos one test over an estimated product. Each test offers Pasa for a
 * whole column and Resumen, which appends what the test needs from one stretch [desde, hasta):
 * results settled inside it are condensed, and signs of runs crossing its edges are kept raw.
 */
#include "filters/patterns/comprobaciones.h"

#include <array>
#include <cstring>

#include "filters/patterns/medidas.h"
#include "filters/patterns/patrones.h"

namespace mv {

namespace {

// ---- placements of patterns ----------------------------------------------------------

// Positions of a placement: runs of `largo` consecutive matches starting at `inicios`.
struct Colocacion {
    int largo;
    std::vector<int> inicios;
};

// Back-to-back runs from match 0: Fija(2, 7) starts at 0, 2, …, 12 and covers all 14; Fija(3, 4)
// starts at 0, 3, 6, 9, so matches 13 and 14 belong to no trio.
Colocacion Fija(int largo, int posiciones) {
    Colocacion c{largo, {}};
    for (int k = 0; k < posiciones; ++k) c.inicios.push_back(k * largo);
    return c;
}
// Takes every start whose run ends by match 14: 13 starts for pairs, 12 for trios, 11 for
// quartets, so a count never exceeds 13 and fits a 16-flag row.
Colocacion Solapada(int largo) {
    Colocacion c{largo, {}};
    for (int k = 0; k + largo <= 14; ++k) c.inicios.push_back(k);
    return c;
}

// A constrained kind of a placement with its row of allowed counts (copied: a prepared
// check never reads the definition again).
struct TipoRestringido {
    int tipo;
    std::array<std::int16_t, 16> fila{};  // allowed counts; rows hold at most 15
};

// Whether one constrained kind of a placement is satisfied: the flag at the kind's
// count in the column is 1. A position holds the kind when its signs are the kind's.
class PruebaColocacion final : public Prueba {
  public:
    PruebaColocacion(Colocacion col, TipoRestringido tipo) : col_(std::move(col)), tipo_(tipo) {
        // The kind number minus one is read in base 3, last match least significant: for a pair,
        // kind 6 gives 5 = 1·3 + 2, so signs {1, 2}; kind 1 is all sign 0.
        for (int i = col_.largo - 1, v = tipo.tipo - 1; i >= 0; --i, v /= 3)
            signos_[i] = std::uint8_t(v % 3);
    }

    bool Pasa(const std::uint8_t* s) const override {
        int cuenta = 0;
        for (int ini : col_.inicios) cuenta += Es(s + ini);
        // Any flag other than 1 at the count fails the column, including the zeros on the unfilled
        // tail of the copy.
        return tipo_.fila[cuenta] == 1;
    }

    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        int cuenta = 0;
        for (int ini : col_.inicios) {
            const int fin = ini + col_.largo;
            // Runs wholly inside the stretch are settled and only counted; runs crossing an edge
            // contribute their in-stretch signs raw, in start order; runs outside add nothing.
            if (ini >= desde && fin <= hasta) {
                cuenta += Es(s + ini);
            } else if (fin > desde && ini < hasta) {
                for (int i = std::max(ini, desde); i < std::min(fin, hasta); ++i) r += char(s[i]);
            }
        }
        // The count goes last as one byte; it is at most 13.
        r += char(cuenta);
    }

  private:
    bool Es(const std::uint8_t* s) const {
        for (int i = 0; i < col_.largo; ++i)
            if (s[i] != signos_[i]) return false;
        return true;
    }

    Colocacion col_;
    TipoRestringido tipo_;
    std::array<std::uint8_t, 4> signos_{};
};

// A kind is constrained when a flag of its row is raised anywhere. One test per
// constrained kind; with joint hits the pass counts the satisfied ones.
template <std::size_t K, std::size_t C>
Pasada PasadaColocacion(const std::array<std::array<std::int16_t, C>, K>& filas,
                        const Colocacion& col, bool conjunta, const std::int16_t* acertadas,
                        std::size_t nAcertadas) {
    static_assert(C <= 16, "a row of allowed counts must fit the prepared copy");
    Pasada p;
    // Row 0 is skipped because kinds are numbered from 1, matching the decoding in
    // PruebaColocacion.
    for (std::size_t k = 1; k < K; ++k) {
        bool restringido = false;
        for (std::size_t v = 0; v < C; ++v) restringido |= filas[k][v] > 0;
        if (restringido) {
            TipoRestringido t{int(k), {}};
            // Only C entries are copied; the rest of the 16 stay zero and so fail any count beyond
            // the row.
            std::copy(filas[k].begin(), filas[k].end(), t.fila.begin());
            p.pruebas.push_back(std::make_unique<PruebaColocacion>(col, t));
        }
    }
    // The joint flag and the list of hit counts are set even when no kind is constrained and the
    // test list is empty.
    if (conjunta) {
        p.conjunta = true;
        p.acertadas.assign(acertadas, acertadas + nAcertadas);
    }
    return p;
}

// ---- "Parejas por Partido" -----------------------------------------------------------

class PruebaParejasPorPartido final : public Prueba {
  public:
    PruebaParejasPorPartido(const DefParejas& d, int g, std::vector<int> subgrupos)
        : subgrupos_(std::move(subgrupos)) {
        for (int p = 1; p <= 7; ++p) {
            // The order row holds 1-based match numbers, two per pair: pair p takes entries 2p-1
            // and 2p, so pair 1 uses entries 1 and 2. An entry of 0 becomes -1 and makes the pair
            // invalid.
            a_[p - 1] = d.ParejasPorPartidoOrden[g][2 * p - 1] - 1;
            b_[p - 1] = d.ParejasPorPartidoOrden[g][2 * p] - 1;
            for (int k = 1; k <= 9; ++k) subgrupo_[p - 1][k] = d.ParejasPorPartidoSubgrupo[g][p][k];
        }
        for (int s = 1; s <= 6; ++s)
            for (int c = 0; c <= 7; ++c) aciertos_[s][c] = d.ParejasPorPartidoAciertos[g][s][c];
    }

    bool Pasa(const std::uint8_t* s) const override {
        std::array<int, 7> sub{};
        for (int p = 0; p < 7; ++p) sub[p] = Subgrupo(p, s);
        for (int g : subgrupos_) {
            int c = 0;
            for (int p = 0; p < 7; ++p) c += sub[p] == g;
            // Each subgroup in use is judged on its own: the number of the seven pairs falling in
            // it (0..7) must have a nonzero flag.
            if (aciertos_[g][c] == 0) return false;
        }
        return true;
    }

    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        std::array<int, 7> sub{};
        for (int p = 0; p < 7; ++p) {
            sub[p] = -1;
            // An invalid pair adds nothing and keeps -1, which never matches a subgroup.
            if (!Valido(a_[p]) || !Valido(b_[p])) continue;
            const bool da = a_[p] >= desde && a_[p] < hasta;
            const bool db = b_[p] >= desde && b_[p] < hasta;
            // A pair is settled only when both its matches lie in the stretch; with one match
            // outside, only the inside sign is appended raw.
            if (da && db) {
                sub[p] = Subgrupo(p, s);
            } else if (da) {
                r += char(s[a_[p]]);
            } else if (db) {
                r += char(s[b_[p]]);
            }
        }
        for (int g : subgrupos_) {
            int c = 0;
            for (int p = 0; p < 7; ++p) c += sub[p] == g;
            // One count byte per subgroup in use, in the order of subgrupos_, counting only the
            // pairs settled in this stretch.
            r += char(c);
        }
    }

  private:
    static bool Valido(int m) { return m >= 0 && m < 14; }
    // The subgroup of pair p in column s; 0 when it has none (or a match is not valid).
    int Subgrupo(int p, const std::uint8_t* s) const {
        if (!Valido(a_[p]) || !Valido(b_[p])) return 0;
        const int k = CalcularIndicePareja(s[a_[p]], s[b_[p]]);
        // Pair indices outside 1..9 give subgroup 0, which is never in use, since subgroups in use
        // run from 1.
        return k >= 1 && k <= 9 ? subgrupo_[p][k] : 0;
    }

    std::array<int, 7> a_{}, b_{};
    std::array<std::array<int, 10>, 7> subgrupo_{};
    std::array<std::array<int, 8>, 7> aciertos_{};
    std::vector<int> subgrupos_;
};

// ---- RANGOS --------------------------------------------------------------------------

class PruebaRangos final : public Prueba {
  public:
    PruebaRangos(const DefRangos& d, double precio)
        : aceptados_(d.RangosAceptados), inicial_(d.RangosRecaudacion / precio) {
        for (int m = 1; m <= 14; ++m)
            for (std::uint8_t s = 0; s < 3; ++s) factor_[m - 1][s] = FactorRango(d, m, s);
    }

    bool Pasa(const std::uint8_t* s) const override {
        return aceptados_[RangoDeEstimacion(Estimacion(s, 14))] == 1;
    }

    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        if (desde == 0) {
            // The product must be taken in match order, so the first stretch is
            // summarised by the estimate so far, the later ones by their signs.
            const double v = Estimacion(s, hasta);
            // The double's raw bytes are appended, so two first stretches summarise alike only
            // when their partial estimates are bitwise equal.
            char b[sizeof v];
            std::memcpy(b, &v, sizeof v);
            r.append(b, sizeof v);
        } else {
            for (int i = desde; i < hasta; ++i) r += char(s[i]);
        }
    }

  private:
    // Rango's estimate over matches 1..hasta, from factors taken once per run.
    double Estimacion(const std::uint8_t* s, int hasta) const {
        double v = inicial_;
        // Signs above 2 are read as 2; factors are multiplied onto the running value match by
        // match, the order Resumen relies on.
        for (int m = 0; m < hasta; ++m) v = factor_[m][s[m] > 2 ? 2 : s[m]] * v;
        return v;
    }

    std::array<std::uint8_t, 101> aceptados_;
    double inicial_;
    std::array<std::array<double, 3>, 14> factor_{};
};

}  // namespace

Pasada PasadaParejasNOSolapadas(const DefParejas& d) {
    // Flag 0 of ParejasAciertosConjuntos turns joint hits on for the fixed pairs, and flag 1 does
    // so for the overlapping ones.
    return PasadaColocacion(d.ParejasNOSolapadas, Fija(2, 7), d.ParejasAciertosConjuntos[0] == 1,
                            d.ParejasNOSolapadasAcertadas.data(),
                            d.ParejasNOSolapadasAcertadas.size());
}

Pasada PasadaParejasSolapadas(const DefParejas& d) {
    return PasadaColocacion(d.ParejasSolapadas, Solapada(2), d.ParejasAciertosConjuntos[1] == 1,
                            d.ParejasSolapadasAcertadas.data(), d.ParejasSolapadasAcertadas.size());
}

Pasada PasadaParejasPorPartido(const DefParejas& d, int g) {
    Pasada p;
    // A group number outside 1..kGruposParejasPorPartido gives an empty pass.
    if (g < 1 || g > kGruposParejasPorPartido) return p;
    std::vector<int> enUso;
    for (int s = 1; s <= kSubgruposParejasPorPartido; ++s) {
        bool uso = false;
        // A subgroup is in use when any of its count flags 0..7 is raised; with none in use, no
        // test is built.
        for (int c = 0; c <= 7; ++c) uso |= d.ParejasPorPartidoAciertos[g][s][c] > 0;
        if (uso) enUso.push_back(s);
    }
    if (!enUso.empty())
        p.pruebas.push_back(std::make_unique<PruebaParejasPorPartido>(d, g, std::move(enUso)));
    return p;
}

Pasada PasadaTriosNOSolapados(const DefTrios& d) {
    return PasadaColocacion(d.TriosNOSolapados, Fija(3, 4), d.TriosAciertosConjuntos[0] == 1,
                            d.TriosNOSolapadosAcertados.data(), d.TriosNOSolapadosAcertados.size());
}

Pasada PasadaTriosSolapados(const DefTrios& d) {
    return PasadaColocacion(d.TriosSolapados, Solapada(3), d.TriosAciertosConjuntos[1] == 1,
                            d.TriosSolapadosAcertados.data(), d.TriosSolapadosAcertados.size());
}

Pasada PasadaCuartetos(const DefCuartetos& d) {
    // Quartets are never judged jointly.
    return PasadaColocacion(d.CuartetosApariciones, Solapada(4), false, nullptr, 0);
}

Pasada PasadaRangos(const DefRangos& d, double precioApuesta) {
    Pasada p;
    bool uso = false;
    // Only a flag of exactly 1 makes a range accepted, the same test Pasa applies.
    for (auto a : d.RangosAceptados) uso |= a == 1;
    if (uso) p.pruebas.push_back(std::make_unique<PruebaRangos>(d, precioApuesta));
    return p;
}

}  // namespace mv
