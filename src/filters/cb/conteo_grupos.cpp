#include "filters/cb/conteo_grupos.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <map>
#include <mutex>
#include <utility>

#include "filters/cb/bits.h"
#include "filters/cb/medidas.h"

namespace mv {

namespace {

// Columns judged plainly before the table is built: one column judged alone never
// pays for a whole table.
constexpr int kUmbralTabla = 256;

struct Cargada {
    std::uint32_t j[3] = {0, 0, 0};  // positions (bit l) holding each sign
    int min = 0, max = 0;
};

class Grupo {
  public:
    Grupo(const DefGruposCB& d, int g) {
        for (int m = 1; m <= 14; ++m)
            if (d.GruposCBPartidos[std::size_t(g)][std::size_t(m)] == 1) partidos_.push_back(m - 1);
        n_ = int(partidos_.size());
        a_ = (n_ + 1) / 2;
        b_ = n_ - a_;
        const int K = ColumnasGrupoCB(d, g);
        cargadas_.resize(std::size_t(K));
        radix_.assign(std::size_t(b_), 3);
        for (int k = 0; k < K; ++k) {
            const ColumnaGrupoCB& c = d.GruposCBColumnas[std::size_t(g)][std::size_t(k)];
            Cargada& x = cargadas_[std::size_t(k)];
            for (int l = 0; l < n_; ++l) {
                const std::uint8_t s = c.signos[std::size_t(l)];
                if (s <= 2)
                    x.j[s] |= 1u << l;
                else if (l >= a_)
                    radix_[std::size_t(l - a_)] = 4;  // a position without a sign
            }
            x.min = c.AciertosMin;
            x.max = c.AciertosMax;
        }
        minimo_ = d.GruposCBMinColumnas[std::size_t(g)];
        maximo_ = d.GruposCBMaxColumnas[std::size_t(g)];
    }

    bool Vacio() const { return n_ == 0 || cargadas_.empty(); }
    int N() const { return n_; }
    const std::vector<int>& Partidos() const { return partidos_; }
    std::int64_t Minimo() const { return minimo_; }
    std::int64_t Maximo() const { return maximo_; }

    // The column's signs at the selected matches, as masks over positions.
    void Mascaras(const std::uint8_t* s, std::uint32_t* m) const {
        m[0] = m[1] = m[2] = 0;
        for (int l = 0; l < n_; ++l) m[s[partidos_[std::size_t(l)]] % 3] |= 1u << l;
    }

    // Loaded columns hit, counting stopped once past `tope`.
    std::int64_t ContarPlano(const std::uint8_t* s, std::int64_t tope) const {
        std::uint32_t m[3];
        Mascaras(s, m);
        std::int64_t h = 0;
        for (const Cargada& c : cargadas_) {
            const int e = Bits14((m[0] & c.j[0]) | (m[1] & c.j[1]) | (m[2] & c.j[2]));
            if (c.min <= e && e <= c.max && ++h > tope) break;
        }
        return h;
    }

    // The counts of every column whose first-half digits the base allows (`permitido`
    // null: every column). Entry hi * 3^b + lo.
    std::vector<std::uint16_t> Tabla(const std::vector<std::uint8_t>* permitido) const {
        const int nHi = Potencia(3, a_), nLo = Potencia(3, b_);
        int nP = 1;
        for (int r : radix_) nP *= r;
        const int Y = b_ + 1;
        std::vector<std::uint16_t> tabla(std::size_t(nHi) * std::size_t(nLo), 0);
        // Tables (and the differences) by needed agreements y, then by index: [y * nP + index].
        // Counts never pass 10000, so 16 bits hold them (and their differences wrap back exactly).
        std::vector<std::uint16_t> ent(std::size_t(nP) * std::size_t(Y)),
            sal(std::size_t(nP) * std::size_t(Y)), dif(std::size_t(nP) * std::size_t(Y + 1));
        // Each loaded column's second-half signs as an index over the radices.
        std::vector<std::int32_t> indiceP(cargadas_.size());
        for (std::size_t k = 0; k < cargadas_.size(); ++k) {
            int idx = 0;
            for (int t = 0; t < b_; ++t) {
                const int l = a_ + t;
                int v = 3;
                for (int s = 0; s < 3; ++s)
                    if ((cargadas_[k].j[s] >> l) & 1) v = s;
                idx = idx * radix_[std::size_t(t)] + v;
            }
            indiceP[k] = idx;
        }
        // The loaded columns in runs of equal first-half signs. A run agrees alike with a
        // column's first half, so a run none of whose columns can then reach its bounds
        // (agreements x with min - b <= x <= max) is passed over whole.
        const std::uint32_t mHi = (1u << a_) - 1;
        auto claveHi = [&](const Cargada& c) {
            return std::uint64_t(c.j[0] & mHi) | std::uint64_t(c.j[1] & mHi) << 14 |
                   std::uint64_t(c.j[2] & mHi) << 28;
        };
        std::vector<std::uint32_t> orden(cargadas_.size());
        for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = std::uint32_t(k);
        std::sort(orden.begin(), orden.end(), [&](std::uint32_t x, std::uint32_t y) {
            return claveHi(cargadas_[x]) < claveHi(cargadas_[y]);
        });
        std::vector<Cargada> cs(orden.size());
        std::vector<std::int32_t> ip(orden.size());
        for (std::size_t i = 0; i < orden.size(); ++i) {
            cs[i] = cargadas_[orden[i]];
            ip[i] = indiceP[orden[i]];
        }
        struct Racha {
            std::uint32_t j[3];
            int minX, maxX;
            std::size_t desde, hasta;
        };
        std::vector<Racha> rachas;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            if (i == 0 || claveHi(cs[i]) != claveHi(cs[i - 1]))
                rachas.push_back({{cs[i].j[0] & mHi, cs[i].j[1] & mHi, cs[i].j[2] & mHi},
                                  1 << 20,
                                  -(1 << 20),
                                  i,
                                  i});
            Racha& r = rachas.back();
            r.hasta = i + 1;
            if (cs[i].min > cs[i].max) continue;  // never hit
            r.minX = std::min(r.minX, cs[i].min - b_);
            r.maxX = std::max(r.maxX, cs[i].max);
        }
        for (int hi = 0; hi < nHi; ++hi) {
            if (permitido && !(*permitido)[std::size_t(hi)]) continue;
            std::uint32_t hm[3] = {0, 0, 0};
            for (int t = a_ - 1, x = hi; t >= 0; --t, x /= 3) hm[x % 3] |= 1u << t;
            // Per loaded column, the agreements the second half must bring.
            std::fill(dif.begin(), dif.end(), std::uint16_t(0));
            std::uint16_t fijo = 0;
            bool alguno = false;
            for (const Racha& r : rachas) {
                const int x = Bits14((hm[0] & r.j[0]) | (hm[1] & r.j[1]) | (hm[2] & r.j[2]));
                if (x < r.minX || x > r.maxX) continue;
                for (std::size_t k = r.desde; k < r.hasta; ++k) {
                    const Cargada& c = cs[k];
                    const int lo = std::max(0, c.min - x), alto = std::min(b_, c.max - x);
                    if (lo > alto) continue;
                    if (lo == 0 && alto == b_) {
                        ++fijo;
                        continue;
                    }
                    ++dif[std::size_t(lo) * std::size_t(nP) + std::size_t(ip[k])];
                    --dif[std::size_t(alto + 1) * std::size_t(nP) + std::size_t(ip[k])];
                    alguno = true;
                }
            }
            std::uint16_t* salida = &tabla[std::size_t(hi) * std::size_t(nLo)];
            if (!alguno) {
                std::fill(salida, salida + nLo, fijo);
                continue;
            }
            // The differences by needed agreements, then by index, summed along y.
            std::copy_n(dif.begin(), nP, ent.begin());
            for (int y = 1; y < Y; ++y) {
                const std::uint16_t* d = &dif[std::size_t(y) * std::size_t(nP)];
                const std::uint16_t* e0 = &ent[std::size_t(y - 1) * std::size_t(nP)];
                std::uint16_t* e1 = &ent[std::size_t(y) * std::size_t(nP)];
                for (int p = 0; p < nP; ++p) e1[p] = std::uint16_t(e0[p] + d[p]);
            }
            // Step t replaces the loaded columns' sign at second-half position t by the
            // column's: T'[.., l, ..][y] = sum over v of T[.., v, ..][y + (v == l)]. Each
            // digit keeps its place, so after the last step the index is the column's
            // second half; the digits after t form contiguous runs.
            int tramo = nP;
            for (int t = 0; t < b_; ++t) {
                const int r = radix_[std::size_t(t)];
                tramo /= r;  // positions after t, still unprocessed
                const int previos = Potencia(3, t), yFin = b_ - t;
                const std::size_t S = std::size_t(tramo);
                for (int y = 0; y < yFin; ++y) {
                    const std::uint16_t* e0 = &ent[std::size_t(y) * std::size_t(nP)];
                    const std::uint16_t* e1 = e0 + nP;
                    std::uint16_t* o = &sal[std::size_t(y) * std::size_t(nP)];
                    if (S == 1 && r == 3) {  // the last step: one value per digit
                        for (int pre = 0; pre < previos; ++pre) {
                            const std::uint16_t* a0 = e0 + 3 * std::size_t(pre);
                            const std::uint16_t* a1 = e1 + 3 * std::size_t(pre);
                            const auto suma = std::uint16_t(a0[0] + a0[1] + a0[2]);
                            std::uint16_t* op = o + 3 * std::size_t(pre);
                            for (int l = 0; l < 3; ++l) op[l] = std::uint16_t(suma - a0[l] + a1[l]);
                        }
                        continue;
                    }
                    for (int pre = 0; pre < previos; ++pre) {
                        const std::uint16_t* a0 = e0 + std::size_t(pre) * std::size_t(r) * S;
                        const std::uint16_t* a1 = e1 + std::size_t(pre) * std::size_t(r) * S;
                        std::uint16_t* op = o + std::size_t(pre) * 3 * S;
                        for (int l = 0; l < 3; ++l) {
                            const std::uint16_t* x0 = a0 + std::size_t(l) * S;
                            const std::uint16_t* x1 = a1 + std::size_t(l) * S;
                            std::uint16_t* ol = op + std::size_t(l) * S;
                            if (r == 3)
                                for (std::size_t q = 0; q < S; ++q)
                                    ol[q] = std::uint16_t(a0[q] + a0[S + q] + a0[2 * S + q] -
                                                          x0[q] + x1[q]);
                            else
                                for (std::size_t q = 0; q < S; ++q)
                                    ol[q] = std::uint16_t(a0[q] + a0[S + q] + a0[2 * S + q] +
                                                          a0[3 * S + q] - x0[q] + x1[q]);
                        }
                    }
                }
                ent.swap(sal);
            }
            for (int lo = 0; lo < nLo; ++lo)
                salida[lo] = std::uint16_t(fijo + ent[std::size_t(lo)]);
        }
        return tabla;
    }

    int A() const { return a_; }
    int B() const { return b_; }

  private:
    static int Potencia(int base, int e) {
        int r = 1;
        while (e-- > 0) r *= base;
        return r;
    }

    std::vector<int> partidos_;
    int n_ = 0, a_ = 0, b_ = 0;
    std::vector<Cargada> cargadas_;
    std::vector<int> radix_;
    std::int64_t minimo_ = 0, maximo_ = 0;
};

class PruebaGrupo final : public Prueba {
  public:
    PruebaGrupo(const DefGruposCB& d, int g, const QuinielaBase& base) : grupo_(d, g) {
        const std::vector<int>& p = grupo_.Partidos();
        for (int t = 0; t < grupo_.A(); ++t)
            for (int s = 0; s < 3; ++s)
                permiteHi_[std::size_t(t)][std::size_t(s)] =
                    base.signos[std::size_t(p[std::size_t(t)])][std::size_t(s)];
        nLo_ = 1;
        for (int t = 0; t < grupo_.B(); ++t) nLo_ *= 3;
    }

    bool Vacio() const { return grupo_.Vacio(); }

    bool Pasa(const std::uint8_t* s) const override {
        std::int64_t h = -1;
        if (Tabla()) h = Buscar(s);
        if (h < 0) h = grupo_.ContarPlano(s, grupo_.Maximo());
        return h >= grupo_.Minimo() && h <= grupo_.Maximo();
    }

    // The column's own signs at the selected matches of the stretch.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        for (int m : grupo_.Partidos())
            if (m >= desde && m < hasta) r += char(s[m]);
    }

    // The count table is built once, and each column's count read from it at the sum of
    // its two halves' places: a selected match adds its digit to the table's first or
    // second index whichever half of the system it lies in.
    bool Tabla(const std::vector<std::uint32_t>& hi, const std::vector<std::uint32_t>& lo,
               int corte, std::vector<std::int32_t>& claseHi,
               std::vector<std::uint64_t>& mapas) const override {
        const std::size_t nLo = lo.size(), W = (nLo + 63) / 64;
        Construir();
        const std::vector<int>& p = grupo_.Partidos();
        // A half pattern's places in the table: first index, second index.
        auto lugares = [&](std::uint32_t x, int desde, int hasta) {
            std::int64_t a = 0, b = 0;
            for (int t = 0; t < grupo_.N(); ++t) {
                const int m = p[std::size_t(t)];
                const std::int64_t d = m >= desde && m < hasta ? (x >> (2 * m)) & 3 : 0;
                if (t < grupo_.A())
                    a = a * 3 + d;
                else
                    b = b * 3 + d;
            }
            return std::pair{a, b};
        };
        std::vector<std::pair<std::int64_t, std::int64_t>> lugarLo(nLo);
        for (std::size_t l = 0; l < nLo; ++l) lugarLo[l] = lugares(lo[l], corte, 14);
        std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t> clases;
        claseHi.resize(hi.size());
        std::vector<std::uint32_t> reps;
        for (std::size_t h = 0; h < hi.size(); ++h) {
            const auto [it, nueva] =
                clases.try_emplace(lugares(hi[h], 0, corte), std::int32_t(reps.size()));
            if (nueva) reps.push_back(hi[h]);
            claseHi[h] = it->second;
        }
        mapas.assign(reps.size() * W, 0);
        std::uint8_t s[14];
        for (const auto& [lugar, c] : clases) {
            std::uint64_t* m = &mapas[std::size_t(c) * W];
            for (std::size_t l = 0; l < nLo; ++l) {
                const std::int64_t a = lugar.first + lugarLo[l].first;
                std::int64_t h;
                if (permitido_[std::size_t(a)]) {
                    h = tabla_[std::size_t(a) * std::size_t(nLo_) +
                               std::size_t(lugar.second + lugarLo[l].second)];
                } else {  // outside the base the table covers: counted plainly
                    const std::uint32_t x = reps[std::size_t(c)] | lo[l];
                    for (int k = 0; k < 14; ++k) s[k] = std::uint8_t((x >> (2 * k)) & 3);
                    h = grupo_.ContarPlano(s, grupo_.Maximo());
                }
                if (h >= grupo_.Minimo() && h <= grupo_.Maximo())
                    m[l / 64] |= std::uint64_t{1} << (l % 64);
            }
        }
        return true;
    }

  private:
    // True once the table stands; builds it when enough columns have asked.
    bool Tabla() const {
        if (lista_.load(std::memory_order_acquire)) return true;
        if (llamadas_.fetch_add(1, std::memory_order_relaxed) < kUmbralTabla) return false;
        Construir();
        return true;
    }

    void Construir() const {
        std::call_once(una_, [this] {
            const int nHi = [&] {
                int r = 1;
                for (int t = 0; t < grupo_.A(); ++t) r *= 3;
                return r;
            }();
            std::vector<std::uint8_t> permitido(std::size_t(nHi), 1);
            for (int hi = 0; hi < nHi; ++hi)
                for (int t = grupo_.A() - 1, x = hi; t >= 0; --t, x /= 3)
                    if (!permiteHi_[std::size_t(t)][std::size_t(x % 3)])
                        permitido[std::size_t(hi)] = 0;
            permitido_ = permitido;
            tabla_ = grupo_.Tabla(&permitido);
            lista_.store(true, std::memory_order_release);
        });
    }

    // The count from the table, or -1 when the column lies outside the base it covers.
    std::int64_t Buscar(const std::uint8_t* s) const {
        const std::vector<int>& p = grupo_.Partidos();
        int hi = 0, lo = 0;
        for (int t = 0; t < grupo_.A(); ++t) hi = hi * 3 + s[p[std::size_t(t)]] % 3;
        for (int t = grupo_.A(); t < grupo_.N(); ++t) lo = lo * 3 + s[p[std::size_t(t)]] % 3;
        if (!permitido_[std::size_t(hi)]) return -1;
        return tabla_[std::size_t(hi) * std::size_t(nLo_) + std::size_t(lo)];
    }

    Grupo grupo_;
    std::array<std::array<bool, 3>, 14> permiteHi_{};
    int nLo_ = 1;
    mutable std::atomic<bool> lista_{false};
    mutable std::atomic<int> llamadas_{0};
    mutable std::once_flag una_;
    mutable std::vector<std::uint8_t> permitido_;
    mutable std::vector<std::uint16_t> tabla_;
};

}  // namespace

std::unique_ptr<Prueba> CrearPruebaGruposCB(const DefGruposCB& d, int g, const QuinielaBase& base) {
    auto p = std::make_unique<PruebaGrupo>(d, g, base);
    if (p->Vacio()) return nullptr;
    return p;
}

std::vector<std::uint16_t> TablaConteoGruposCB(const DefGruposCB& d, int g) {
    Grupo grupo(d, g);
    if (grupo.Vacio()) return {};
    return grupo.Tabla(nullptr);
}

}  // namespace mv
