/*
 * Builds the engine tests of the column-base filters from their definitions. A tested column is 14
 * sign bytes, packed by Empaquetar into one bit mask per sign. A reference column becomes, per
 * sign, the mask of rows where that sign hits (MascarasDe), so the hits on it are three ANDs and a
 * popcount. PruebaColumnaBase checks hit counts and the longest runs of hits and misses inside the
 * CB's stretch of filled rows. PruebaRelacionadas asks whether each condition of a group can get
 * its own CB, and Tabla can precompute that verdict for pairs of half patterns. PruebaSumas adds
 * per-match weights and looks the sum up in a table.
 */
#include "filters/cb/pruebas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>
#include <vector>

#include "filters/cb/bits.h"
#include "filters/cb/conteo_grupos.h"
#include "filters/cb/medidas.h"

namespace mv {

namespace {

// A column as one mask per sign: bit r-1 of m[s] is set when match r holds sign s.
struct Empaquetada {
    std::uint32_t m[3] = {0, 0, 0};
};

// Reads exactly 14 bytes and reduces each modulo 3, so each bit 0..13 is set in exactly one of the
// three masks. For example, s = {0, 2, 1, ...} sets bit 0 of m[0], bit 1 of m[2] and bit 2 of
// m[1].
inline Empaquetada Empaquetar(const std::uint8_t* s) {
    Empaquetada e;
    for (int i = 0; i < 14; ++i) e.m[s[i] % 3] |= 1u << i;
    return e;
}

// A prognosis column as the rows (bits) where each sign hits.
struct Mascaras {
    std::uint32_t a[3] = {0, 0, 0};
    // A row of e sits in only one of its three masks, so the three ANDs are disjoint and the OR
    // has one bit per row whose sign the CB covers there.
    std::uint32_t Aciertos(const Empaquetada& e) const {
        return (e.m[0] & a[0]) | (e.m[1] & a[1]) | (e.m[2] & a[2]);
    }
};

// Reads only entries 1..14 of the cell rows and moves row r to bit r-1. SignosCelda gives bit s
// for sign s, and a cell with several signs sets the row in several masks.
Mascaras MascarasDe(const FilasCB& f) {
    Mascaras r;
    for (int row = 1; row <= 14; ++row) {
        const std::uint8_t signos = SignosCelda(f[std::size_t(row)]);
        for (int s = 0; s < 3; ++s)
            if ((signos >> s) & 1) r.a[s] |= 1u << (row - 1);
    }
    return r;
}

// All ones below hasta, minus all ones below desde, leaves bits desde..hasta-1. For example,
// Tramo(2, 5) = 0b11111 & ~0b11 = 0b11100.
inline std::uint32_t Tramo(int desde, int hasta) {
    return ((1u << hasta) - 1) & ~((1u << desde) - 1);
}

// Each step keeps only the bits whose lower neighbour is also set, which shortens every run of
// ones by one; the number of steps is the longest run. For example, 0b1110110 becomes 0b1100100,
// then 0b1000000, then 0, which gives 3.
inline int RachaMasLarga(std::uint32_t x) {
    int n = 0;
    while (x) {
        x &= x << 1;
        ++n;
    }
    return n;
}

// ---- COLUMNAS BASE -------------------------------------------------------------------

class PruebaColumnaBase final : public Prueba {
  public:
    // primera and ultima are 1-based rows, so the stretch is bits primera-1..ultima-1; for
    // example, rows 3..10 give bits 2..9. Whether each table is in use is worked out once here, so
    // Pasa skips the sets that are not in use.
    PruebaColumnaBase(const DefColumnasBase& d, int cb, int primera, int ultima)
        : mascaras_(MascarasDe(d.CBSignos[std::size_t(cb)])),
          tramo_(Tramo(primera - 1, ultima)),
          normales_(d.CBAciertosNormales[std::size_t(cb)]),
          seguidos_(d.CBAciertosSeguidos[std::size_t(cb)]),
          fallos_(d.CBFallosSeguidos[std::size_t(cb)]),
          usaNormales_(ConjuntoEnUso(normales_)),
          usaSeguidos_(ConjuntoEnUso(seguidos_)),
          usaFallos_(ConjuntoEnUso(fallos_)) {}

    bool Pasa(const std::uint8_t* s) const override {
        // Rows outside the stretch neither hit nor miss, so a leading or trailing "---" never
        // starts a run of misses.
        const std::uint32_t aciertos = mascaras_.Aciertos(Empaquetar(s)) & tramo_;
        // Each table in use is indexed by a count: the hits, the longest run of hits, or the
        // longest run of misses. A zero entry rejects the column.
        if (usaNormales_ && normales_[std::size_t(Bits14(aciertos))] == 0) return false;
        if (usaSeguidos_ && seguidos_[std::size_t(RachaMasLarga(aciertos))] == 0) return false;
        if (usaFallos_ && fallos_[std::size_t(RachaMasLarga(~aciertos & tramo_))] == 0)
            return false;
        return true;
    }

    // The number of hits in the stretch, or, when runs count, which rows of it hit.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        // The result is limited both to the CB's own stretch and to the requested part
        // desde..hasta.
        const std::uint32_t aciertos =
            mascaras_.Aciertos(Empaquetar(s)) & tramo_ & Tramo(desde, hasta);
        // When only the plain count matters, one char holds 0..14. Runs depend on which rows hit,
        // so in that case the 14-bit mask goes out as two 7-bit chars.
        if (!usaSeguidos_ && !usaFallos_) {
            r += char(Bits14(aciertos));
            return;
        }
        r += char(aciertos & 0x7f);
        r += char((aciertos >> 7) & 0x7f);
    }

  private:
    Mascaras mascaras_;
    std::uint32_t tramo_;
    Aciertos16 normales_, seguidos_, fallos_;
    bool usaNormales_, usaSeguidos_, usaFallos_;
};

// ---- CB RELACIONADAS -----------------------------------------------------------------

class PruebaRelacionadas final : public Prueba {
  public:
    // The definitions hold kCBPorGrupo entries per group, from base = kCBPorGrupo*(g-1); grupo.cbs
    // and grupo.condiciones are offsets inside the group. permiten_[h] gets bit k when condition
    // k's table holds exactly 1 at h. For example, if condition 0 allows 3..5 and condition 1
    // allows 5, then permiten_[5] = 0b11 and permiten_[3] = 0b01.
    PruebaRelacionadas(const DefCBRelacionadas& d, int g, const GrupoCBRelacionadas& grupo)
        : n_(grupo.n), c_(grupo.c) {
        const int base = kCBPorGrupo * (g - 1);
        for (int i = 0; i < n_; ++i)
            cbs_[std::size_t(i)] =
                MascarasDe(d.CBRelacionadasSignos[std::size_t(base + grupo.cbs[i])]);
        // For each hit count, the conditions (bit k) that allow it.
        for (int k = 0; k < c_; ++k) {
            const Aciertos16& a =
                d.CBRelacionadasAciertos[std::size_t(base + grupo.condiciones[k])];
            for (int h = 0; h <= 14; ++h)
                if (a[std::size_t(h)] == 1) permiten_[std::size_t(h)] |= std::uint8_t(1u << k);
        }
    }

    bool Pasa(const std::uint8_t* s) const override {
        // A group with no conditions, or with more conditions than CBs, rejects every column.
        if (c_ < 1 || c_ > n_) return false;
        const Empaquetada e = Empaquetar(s);
        // permite[k]: the CBs (bit i) whose hit count condition k allows.
        std::uint8_t permite[kCBPorGrupo] = {};
        // Each CB's total selects the set of conditions that allow it. That set is transposed into
        // permite, one CB mask per condition, by peeling off the lowest set bit in each round.
        for (int i = 0; i < n_; ++i) {
            unsigned q = permiten_[std::size_t(Bits14(cbs_[std::size_t(i)].Aciertos(e)))];
            while (q) {
                permite[std::countr_zero(q)] |= std::uint8_t(1u << i);
                q &= q - 1;
            }
        }
        return Asignar(permite);
    }

    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        const Empaquetada e = Empaquetar(s);
        const std::uint32_t tramo = Tramo(desde, hasta);
        // One char per CB, in group order: its hits within desde..hasta.
        for (int i = 0; i < n_; ++i) r += char(Bits14(cbs_[std::size_t(i)].Aciertos(e) & tramo));
    }

    // The verdict reads only each CB's total hits, and of each total only which
    // conditions allow it. So the halves are classed by their vectors of hits, and each
    // pair of classes is judged from the vector of those "which conditions" values,
    // whose verdicts are searched once each and remembered.
    bool Tabla(const std::vector<std::uint32_t>& hi, const std::vector<std::uint32_t>& lo,
               int corte, std::vector<std::int32_t>& claseHi,
               std::vector<std::uint64_t>& mapas) const override {
        // W is the number of 64-bit words in one bitmap row, one bit per low half; for example,
        // 130 low halves need W = 3.
        const std::size_t nLo = lo.size(), W = (nLo + 63) / 64;
        // The outputs are reset first. A degenerate group thus leaves every high half in class 0,
        // whose single row is all zeros, so everything is rejected, as in Pasa.
        claseHi.assign(hi.size(), 0);
        mapas.assign(W, 0);
        if (c_ < 1 || c_ > n_) return true;
        // The distinct "which conditions allow it" values of the totals 0..14.
        std::array<std::uint8_t, 15> valor{};
        std::vector<std::uint8_t> permisos;
        // valor[h] numbers the distinct permiten_ values in order of first appearance. For
        // example, if totals 0..2 allow nothing and 3..14 allow condition 0, then permisos = {0,
        // 1} and valor = {0,0,0,1,...,1}.
        for (int h = 0; h <= 14; ++h) {
            const std::uint8_t q = permiten_[std::size_t(h)];
            const auto it = std::find(permisos.begin(), permisos.end(), q);
            valor[std::size_t(h)] = std::uint8_t(it - permisos.begin());
            if (it == permisos.end()) permisos.push_back(q);
        }
        // A key is a base-P number with one digit per CB, so there are P^n keys. The product stops
        // growing once it passes 2^22, and only beyond that bound is the hash map used instead of
        // a flat table. For example, P = 3 and n = 8 give 6561 keys, which is dense.
        const std::uint64_t P = permisos.size();
        std::uint64_t combinaciones = 1;
        for (int i = 0; i < n_ && combinaciones <= (1u << 22); ++i) combinaciones *= P;
        const bool denso = combinaciones <= (1u << 22);
        // -1 marks a key not yet judged; 0 and 1 are remembered verdicts.
        std::vector<std::int8_t> memo(denso ? std::size_t(combinaciones) : 0, -1);
        std::unordered_map<std::uint64_t, bool> memoLargo;
        std::array<std::uint64_t, kCBPorGrupo> peso{};
        // peso[i] = P^i, the place value of CB i's digit.
        for (int i = 0, w = 1; i < n_; ++i, w *= int(P)) peso[std::size_t(i)] = std::uint64_t(w);
        // Decodes the key one digit at a time, lowest first, into per-condition CB masks, as Pasa
        // does, and then runs the matching.
        auto veredicto = [&](std::uint64_t clave) {
            std::uint8_t permite[kCBPorGrupo] = {};
            for (int i = 0; i < n_; ++i, clave /= P) {
                unsigned q = permisos[std::size_t(clave % P)];
                while (q) {
                    permite[std::countr_zero(q)] |= std::uint8_t(1u << i);
                    q &= q - 1;
                }
            }
            return Asignar(permite);
        };
        auto juzgar = [&](std::uint64_t clave) -> bool {
            if (denso) {
                std::int8_t& v = memo[std::size_t(clave)];
                if (v < 0) v = std::int8_t(veredicto(clave));
                return v != 0;
            }
            const auto [it, nueva] = memoLargo.try_emplace(clave, false);
            if (nueva) it->second = veredicto(clave);
            return it->second;
        };
        // Each half pattern's hits on the CBs, four bits each, and the classes of equal
        // vectors.
        auto aciertos = [&](std::uint32_t x, std::uint32_t tramo) {
            Empaquetada e;
            for (int m = 0; m < 14; ++m) e.m[(x >> (2 * m)) & 3] |= 1u << m;
            std::uint32_t v = 0;
            for (int i = 0; i < n_; ++i)
                v |= std::uint32_t(Bits14(cbs_[std::size_t(i)].Aciertos(e) & tramo)) << (4 * i);
            return v;
        };
        // Numbers the hit vectors in first-seen order. Patterns with equal vectors share a class,
        // and reps keeps one vector per class.
        auto clasificar = [&](const std::vector<std::uint32_t>& mitad, std::uint32_t tramo,
                              std::vector<std::int32_t>& clase, std::vector<std::uint32_t>& reps) {
            std::unordered_map<std::uint32_t, std::int32_t> indice;
            clase.resize(mitad.size());
            for (std::size_t k = 0; k < mitad.size(); ++k) {
                const std::uint32_t v = aciertos(mitad[k], tramo);
                const auto [it, nueva] = indice.try_emplace(v, std::int32_t(reps.size()));
                if (nueva) reps.push_back(v);
                clase[k] = it->second;
            }
        };
        std::vector<std::int32_t> claseLo;
        std::vector<std::uint32_t> repHi, repLo;
        // High halves cover matches 0..corte-1 and low halves corte..13, so a CB's total is the
        // sum of its hits in the two.
        clasificar(hi, Tramo(0, corte), claseHi, repHi);
        clasificar(lo, Tramo(corte, 14), claseLo, repLo);
        mapas.assign(repHi.size() * W, 0);
        std::vector<std::uint8_t> fila(repLo.size());
        // parte[i][y]: CB i's term of the key when the second half brings y hits.
        std::array<std::array<std::uint64_t, 15>, kCBPorGrupo> parte{};
        // For a fixed high class, parte[i][y] precomputes CB i's weighted digit for each low count
        // y, so each low class's key costs n_ lookups. x+y stays within 14 because the halves
        // split 14 matches.
        for (std::size_t a = 0; a < repHi.size(); ++a) {
            for (int i = 0; i < n_; ++i) {
                const int x = int((repHi[a] >> (4 * i)) & 15);
                for (int y = 0; x + y <= 14; ++y)
                    parte[std::size_t(i)][std::size_t(y)] =
                        valor[std::size_t(x + y)] * peso[std::size_t(i)];
            }
            // fila[b] is the verdict for low class b. It is then spread as bit l of the row to
            // every low pattern l of that class.
            for (std::size_t b = 0; b < repLo.size(); ++b) {
                std::uint64_t clave = 0;
                for (int i = 0; i < n_; ++i)
                    clave += parte[std::size_t(i)][(repLo[b] >> (4 * i)) & 15];
                fila[b] = juzgar(clave);
            }
            std::uint64_t* m = &mapas[a * W];
            for (std::size_t l = 0; l < nLo; ++l)
                m[l / 64] |= std::uint64_t{fila[std::size_t(claseLo[l])]} << (l % 64);
        }
        return true;
    }

  private:
    // Whether each condition can have its own CB, `permite[k]` holding the CBs (bit i)
    // condition k allows.
    bool Asignar(const std::uint8_t* permite) const {
        // A condition that no CB allows makes the assignment impossible without searching.
        for (int k = 0; k < c_; ++k)
            if (!permite[k]) return false;
        // Kuhn's augmenting paths, conditions against CBs.
        int dueno[kCBPorGrupo];
        // dueno[i] is the condition holding CB i, or -1 while the CB is free.
        for (int i = 0; i < kCBPorGrupo; ++i) dueno[i] = -1;
        for (int k = 0; k < c_; ++k) {
            // visto restarts for each condition. Conditions are added one at a time, and the first
            // one that finds no augmenting path ends the search with false.
            unsigned visto = 0;
            if (!Aumentar(k, permite, dueno, visto)) return false;
        }
        return true;
    }

    // Tries the allowed CBs not yet visited in this search, lowest first. A CB is taken when it is
    // free, or when its holder can move elsewhere through a recursive call; visto lets each CB be
    // tried once per search. For example, permite = {0b01, 0b11}: condition 0 takes CB 0;
    // condition 1 tries CB 0, but condition 0 has nothing left unvisited, so condition 1 takes CB
    // 1.
    bool Aumentar(int k, const std::uint8_t* permite, int* dueno, unsigned& visto) const {
        unsigned libres = permite[k] & ~visto;
        while (libres) {
            const int i = std::countr_zero(libres);
            libres &= libres - 1;
            visto |= 1u << i;
            if (dueno[i] < 0 || Aumentar(dueno[i], permite, dueno, visto)) {
                dueno[i] = k;
                return true;
            }
        }
        return false;
    }

    int n_, c_;
    std::array<Mascaras, kCBPorGrupo> cbs_{};
    // Only entries 0..14 are filled, one per possible total.
    std::array<std::uint8_t, 16> permiten_{};
};

// ---- SUMAS ACIERTOS CBS --------------------------------------------------------------

class PruebaSumas final : public Prueba {
  public:
    // peso_[r-1][s] counts the CBs of group g (entries kCBPorGrupo*(g-1)+1 onward) whose row r
    // contains sign s. acepta_ is filled for every sum 0..112.
    PruebaSumas(const DefSumasCB& d, int g) {
        // Each match and sign adds the number of CBs whose cell it hits.
        for (int k = 1; k <= kCBPorGrupo; ++k) {
            const FilasCB& f = d.SumasCBSignos[std::size_t(kCBPorGrupo * (g - 1) + k)];
            for (int r = 1; r <= 14; ++r) {
                const std::uint8_t signos = SignosCelda(f[std::size_t(r)]);
                for (int s = 0; s < 3; ++s)
                    peso_[std::size_t(r - 1)][std::size_t(s)] += (signos >> s) & 1;
            }
        }
        for (int suma = 0; suma <= 112; ++suma)
            acepta_[std::size_t(suma)] = SumaAceptadaCB(d, g, suma);
    }

    // The verdict uses all 14 matches; Resumen uses only the part it is asked for.
    bool Pasa(const std::uint8_t* s) const override { return acepta_[std::size_t(Suma(s, 0, 14))]; }
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        r += char(Suma(s, desde, hasta));
    }

  private:
    // Sums the weights over matches desde..hasta-1, with s[i] % 3 choosing the sign as in
    // Empaquetar.
    int Suma(const std::uint8_t* s, int desde, int hasta) const {
        int suma = 0;
        for (int i = desde; i < hasta; ++i) suma += peso_[std::size_t(i)][s[i] % 3];
        return suma;
    }
    std::array<std::array<std::uint8_t, 3>, 14> peso_{};
    std::array<bool, 113> acepta_{};
};

}  // namespace

Pasada PasadaColumnaBase(const DefColumnasBase& d, int cb, bool& enUso) {
    Pasada p;
    int primera = 0, ultima = 0;
    const FilasCB& f = d.CBSignos[std::size_t(cb)];
    // The first and last rows whose cell is not "---" bound the stretch. A "---" row between them
    // stays inside it and counts as a miss.
    for (int r = 1; r <= 14; ++r)
        if (f[std::size_t(r)] != "---") {
            if (primera == 0) primera = r;
            ultima = r;
        }
    enUso = primera != 0;
    if (!enUso) return p;
    if (ConjuntoEnUso(d.CBAciertosNormales[std::size_t(cb)]) ||
        ConjuntoEnUso(d.CBAciertosSeguidos[std::size_t(cb)]) ||
        ConjuntoEnUso(d.CBFallosSeguidos[std::size_t(cb)]))
        p.pruebas.push_back(std::make_unique<PruebaColumnaBase>(d, cb, primera, ultima));
    return p;
}

std::unique_ptr<Prueba> PruebaCBRelacionadas(const DefCBRelacionadas& d, int g) {
    const GrupoCBRelacionadas grupo = LeerGrupoCBRelacionadas(d, g);
    // A group with no CB filled gets no test at all.
    if (grupo.n == 0) return nullptr;
    return std::make_unique<PruebaRelacionadas>(d, g, grupo);
}

std::unique_ptr<Prueba> PruebaSumasCB(const DefSumasCB& d, int g) {
    if (!SumasCBEnUso(d, g)) return nullptr;
    return std::make_unique<PruebaSumas>(d, g);
}

std::unique_ptr<Prueba> PruebaGruposCB(const DefGruposCB& d, int g, const QuinielaBase& base) {
    return CrearPruebaGruposCB(d, g, base);
}

}  // namespace mv
