#include "filters/groups/comprobaciones.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "filters/groups/preparacion.h"

namespace mv {

namespace {

// What a summary of a stretch of members must carry for the quantities in use.
struct Necesita {
    bool unos = false, equis = false, cambios = false, normales = false, seguidas = false;
};
Necesita DeCantidades(const std::array<bool, 6>& usada) {
    Necesita n;
    n.unos = usada[kUnos] || usada[kVariantes] || usada[kDoses];
    n.equis = usada[kEquis] || usada[kDoses];
    n.normales = usada[kIntNormales];
    n.seguidas = usada[kIntSeguidas];
    n.cambios = n.normales || n.seguidas;
    return n;
}

// Summary of the members `miembros` within matches [desde, hasta): the counts of "1"
// and "X" (the number of members of the stretch is fixed), and for the sign changes
// the first and last member's signs, the changes inside, and the longest run of
// changes inside with the runs that open and close the stretch, which join a
// neighbouring stretch's runs through the change between the two.
void ResumirMiembros(const std::uint8_t* s, std::uint16_t miembros, int desde, int hasta,
                     const Necesita& n, std::string& r) {
    int unos = 0, equis = 0, cambios = 0, mejor = 0, actual = 0, inicial = -1;
    int primero = 3, previo = 3;
    for (int m = desde; m < hasta; ++m) {
        if (!((miembros >> m) & 1)) continue;
        unos += s[m] == 0;
        equis += s[m] == 1;
        if (previo == 3) {
            primero = s[m];
        } else if (s[m] != previo) {
            ++cambios;
            ++actual;
            mejor = std::max(mejor, actual);
        } else {
            if (inicial < 0) inicial = actual;
            actual = 0;
        }
        previo = s[m];
    }
    if (inicial < 0) inicial = actual;
    if (n.unos) r += char(unos);
    if (n.equis) r += char(equis);
    if (!n.cambios) return;
    r += char(primero);
    r += char(previo);
    if (n.normales) r += char(cambios);
    if (n.seguidas) {
        r += char(mejor);
        r += char(inicial);
        r += char(actual);
    }
}

class PruebaGrupoGeneral final : public Prueba {
  public:
    explicit PruebaGrupoGeneral(GrupoGeneralPreparado g) : g_(std::move(g)) {
        std::array<bool, 6> usada{};
        for (int q = 0; q < 6; ++q) usada[std::size_t(q)] = g_.conjuntos[std::size_t(q)].enUso;
        necesita_ = DeCantidades(usada);
    }
    bool Pasa(const std::uint8_t* s) const override { return g_.Pasa(MascarasColumna(s)); }
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        ResumirMiembros(s, g_.medidor.Miembros(), desde, hasta, necesita_, r);
    }
    std::uint16_t Partidos() const override { return g_.medidor.Miembros(); }

  private:
    GrupoGeneralPreparado g_;
    Necesita necesita_;
};

// The lowest sum whose value is at least `min` and the highest whose value is at most
// `max` (values grow with the sum), within the sums that can occur.
constexpr std::int64_t kSumaExtrema = std::int64_t{1} << 62;
// The middle of [a, b], rounded down or up; b - a may not fit a signed word.
std::int64_t Medio(std::int64_t a, std::int64_t b, bool arriba) {
    const std::uint64_t d = std::uint64_t(b) - std::uint64_t(a);
    return std::int64_t(std::uint64_t(a) + d / 2 + (arriba ? d % 2 : 0));
}
std::int64_t PrimeraSuma(double min, int tipo) {
    std::int64_t a = -kSumaExtrema, b = kSumaExtrema;  // answer in [a, b], b+1 = none
    if (!(ValorValoracion(b, tipo) >= min)) return kSumaExtrema + 1;
    while (a < b) {
        const std::int64_t m = Medio(a, b, false);
        if (ValorValoracion(m, tipo) >= min)
            b = m;
        else
            a = m + 1;
    }
    return a;
}
std::int64_t UltimaSuma(double max, int tipo) {
    std::int64_t a = -kSumaExtrema, b = kSumaExtrema;
    if (!(ValorValoracion(a, tipo) <= max)) return -kSumaExtrema - 1;
    while (a < b) {
        const std::int64_t m = Medio(a, b, true);
        if (ValorValoracion(m, tipo) <= max)
            a = m;
        else
            b = m - 1;
    }
    return a;
}

class PruebaValoracion final : public Prueba {
  public:
    explicit PruebaValoracion(ValoracionPreparada v) : v_(std::move(v)) {}
    bool Pasa(const std::uint8_t* s) const override { return v_.Pasa(s); }

    // Sums add exactly, so a part's test on a column is "the second half's partial sum
    // lies within the bounds less the first half's". With the second half's patterns
    // sorted by their partial sum, the patterns within such a range are a stretch of
    // that order, and a table of prefix sets gives it with a few word operations.
    bool Tabla(const std::vector<std::uint32_t>& hi, const std::vector<std::uint32_t>& lo,
               int corte, std::vector<std::int32_t>& claseHi,
               std::vector<std::uint64_t>& mapas) const override {
        if (v_.tipo == kProductos) return false;
        const std::size_t nLo = lo.size(), W = (nLo + 63) / 64;
        auto sumas = [&](std::uint32_t x, int desde, int hasta) {
            std::uint8_t sg[14];
            for (int m = 0; m < 14; ++m) sg[m] = std::uint8_t((x >> (2 * m)) & 3);
            return v_.Sumas(sg, desde, hasta);
        };
        // The ranges of each interval's constrained parts, as sums; an interval none of
        // whose values can occur is dropped.
        struct Rango {
            int parte;
            std::int64_t desde, hasta;
        };
        std::vector<std::vector<Rango>> intervalos;
        for (const auto& iv : v_.intervalos) {
            std::vector<Rango> r;
            bool posible = true;
            for (int p = 0; p < 4; ++p) {
                const auto& parte = iv.partes[std::size_t(p)];
                if (parte.libre) continue;
                const Rango x{p, PrimeraSuma(parte.min, v_.tipo), UltimaSuma(parte.max, v_.tipo)};
                if (x.desde > x.hasta) posible = false;
                r.push_back(x);
            }
            if (posible) intervalos.push_back(std::move(r));
        }
        // The second half: partial sums, order by each part, prefix sets.
        std::vector<std::array<std::int64_t, 4>> b(nLo);
        for (std::size_t l = 0; l < nLo; ++l) b[l] = sumas(lo[l], corte, 14);
        struct Orden {
            std::vector<std::int64_t> valores;    // sorted partial sums
            std::vector<std::uint64_t> prefijos;  // (nLo + 1) * W: the first r in the order
        };
        std::array<Orden, 4> orden;
        for (int p = 0; p < 4; ++p) {
            if (!v_.parteUsada[std::size_t(p)]) continue;
            std::vector<std::uint32_t> idx(nLo);
            for (std::size_t l = 0; l < nLo; ++l) idx[l] = std::uint32_t(l);
            std::sort(idx.begin(), idx.end(), [&](std::uint32_t x, std::uint32_t y) {
                return b[x][std::size_t(p)] < b[y][std::size_t(p)];
            });
            Orden& o = orden[std::size_t(p)];
            o.valores.resize(nLo);
            o.prefijos.assign((nLo + 1) * W, 0);
            for (std::size_t r = 0; r < nLo; ++r) {
                o.valores[r] = b[idx[r]][std::size_t(p)];
                std::copy_n(&o.prefijos[r * W], W, &o.prefijos[(r + 1) * W]);
                o.prefijos[(r + 1) * W + idx[r] / 64] |= std::uint64_t{1} << (idx[r] % 64);
            }
        }
        // The first half by its partial sums of the used parts.
        std::map<std::array<std::int64_t, 4>, std::int32_t> clases;
        claseHi.resize(hi.size());
        std::vector<std::array<std::int64_t, 4>> reps;
        for (std::size_t h = 0; h < hi.size(); ++h) {
            auto a = sumas(hi[h], 0, corte);
            for (int p = 0; p < 4; ++p)
                if (!v_.parteUsada[std::size_t(p)]) a[std::size_t(p)] = 0;
            const auto [it, nueva] = clases.try_emplace(a, std::int32_t(reps.size()));
            if (nueva) reps.push_back(a);
            claseHi[h] = it->second;
        }
        mapas.assign(reps.size() * W, 0);
        std::vector<std::uint64_t> acc(W);
        for (std::size_t c = 0; c < reps.size(); ++c) {
            std::uint64_t* m = &mapas[c * W];
            for (const auto& rangos : intervalos) {
                std::fill(acc.begin(), acc.end(), ~std::uint64_t{0});
                for (const Rango& r : rangos) {
                    const Orden& o = orden[std::size_t(r.parte)];
                    const std::int64_t a = reps[c][std::size_t(r.parte)];
                    // Sums stay within +-2^61 and the bounds within +-(2^62+1): no overflow.
                    const auto i0 = std::size_t(
                        std::lower_bound(o.valores.begin(), o.valores.end(), r.desde - a) -
                        o.valores.begin());
                    const auto i1 = std::size_t(
                        std::upper_bound(o.valores.begin(), o.valores.end(), r.hasta - a) -
                        o.valores.begin());
                    if (i1 <= i0) {
                        std::fill(acc.begin(), acc.end(), 0);
                        break;
                    }
                    const std::uint64_t* p1 = &o.prefijos[i1 * W];
                    const std::uint64_t* p0 = &o.prefijos[i0 * W];
                    for (std::size_t w = 0; w < W; ++w) acc[w] &= p1[w] & ~p0[w];
                }
                for (std::size_t w = 0; w < W; ++w) m[w] |= acc[w];
            }
            if (W && nLo % 64) m[W - 1] &= (std::uint64_t{1} << (nLo % 64)) - 1;
        }
        return true;
    }
    // Sums add exactly, so a stretch is summed up by its partial sums of the parts that
    // some interval constrains. Products are taken in match order: a stretch from match
    // 1 by its partial products, any other by its members' signs.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        if (v_.tipo != kProductos) {
            Anotar(v_.Sumas(s, desde, hasta), r);
        } else if (desde == 0) {
            Anotar(v_.Productos(s, hasta), r);
        } else {
            for (int m = desde; m < hasta; ++m)
                if ((v_.miembros >> m) & 1) r += char(s[m]);
        }
    }

  private:
    template <class T>
    void Anotar(const std::array<T, 4>& partes, std::string& r) const {
        for (int p = 0; p < 4; ++p) {
            if (!v_.parteUsada[std::size_t(p)]) continue;
            char b[sizeof(T)];
            std::memcpy(b, &partes[std::size_t(p)], sizeof b);
            r.append(b, sizeof b);
        }
    }

  public:
  private:
    ValoracionPreparada v_;
};

class PruebaRelacionado final : public Prueba {
  public:
    explicit PruebaRelacionado(GrupoRelacionadoPreparado g)
        : g_(std::move(g)), necesita_(DeCantidades(g_.cantidadUsada)) {}
    bool Pasa(const std::uint8_t* s) const override { return g_.Pasa(MascarasColumna(s)); }
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        // Without a condition in use (or with more than subgroups) nothing is measured.
        if (g_.condiciones.empty() || g_.condiciones.size() > g_.subgrupos.size()) return;
        for (const MedidorGrupo& sub : g_.subgrupos)
            ResumirMiembros(s, sub.Miembros(), desde, hasta, necesita_, r);
    }

    // The summaries of a whole group multiply over its subgroups. Each condition on each
    // subgroup is a small test of its own (a handful of classes per half); the group's
    // table is the union, over the ways of giving each condition its own subgroup, of
    // the intersections of those tests' tables, built a word at a time.
    bool Tabla(const std::vector<std::uint32_t>& hi, const std::vector<std::uint32_t>& lo,
               int corte, std::vector<std::int32_t>& claseHi,
               std::vector<std::uint64_t>& mapas) const override {
        const int n = int(g_.subgrupos.size()), c = int(g_.condiciones.size());
        const std::size_t nLo = lo.size(), W = (nLo + 63) / 64;
        claseHi.assign(hi.size(), 0);
        if (n == 0 || c == 0 || c > n) {
            mapas.assign(W, n == 0 ? ~std::uint64_t{0} : 0);
            if (n == 0 && W && nLo % 64) mapas[W - 1] &= (std::uint64_t{1} << (nLo % 64)) - 1;
            return true;
        }
        auto desempaquetar = [](std::uint32_t x, std::uint8_t* sg) {
            for (int m = 0; m < 14; ++m) sg[m] = std::uint8_t((x >> (2 * m)) & 3);
        };
        // One small test per condition k and subgroup s: classes of each half by the
        // summary of the subgroup's members there, and the passing bit sets.
        struct Par {
            std::vector<std::int32_t> claseHi;
            std::vector<std::uint64_t> mapas;  // per class of hi, W words
        };
        std::vector<Par> pares(std::size_t(c * n));
        std::uint8_t sg[14];
        std::string clave;
        for (int s = 0; s < n; ++s) {
            const std::uint16_t miembros = g_.subgrupos[std::size_t(s)].Miembros();
            // Patterns equal on the subgroup's members of the half share a summary: it is
            // taken once per such reading (a base-3 index over those members' signs).
            auto clasificar = [&](const std::vector<std::uint32_t>& mitad, int desde, int hasta,
                                  std::vector<std::int32_t>& clase,
                                  std::vector<std::uint32_t>& reps) {
                std::unordered_map<std::string, std::int32_t> indice;
                std::size_t lecturas = 1;
                for (int m = desde; m < hasta; ++m)
                    if ((miembros >> m) & 1) lecturas *= 3;
                std::vector<std::int32_t> claseLectura(lecturas, -1);
                clase.resize(mitad.size());
                for (std::size_t i = 0; i < mitad.size(); ++i) {
                    std::size_t lectura = 0;
                    for (int m = desde; m < hasta; ++m)
                        if ((miembros >> m) & 1)
                            lectura = lectura * 3 + ((mitad[i] >> (2 * m)) & 3);
                    std::int32_t& c = claseLectura[lectura];
                    if (c < 0) {
                        desempaquetar(mitad[i], sg);
                        clave.clear();
                        ResumirMiembros(sg, miembros, desde, hasta, necesita_, clave);
                        const auto [it, nueva] =
                            indice.try_emplace(clave, std::int32_t(reps.size()));
                        if (nueva) reps.push_back(mitad[i]);
                        c = it->second;
                    }
                    clase[i] = c;
                }
            };
            std::vector<std::int32_t> cHi, cLo;
            std::vector<std::uint32_t> rHi, rLo;
            clasificar(hi, 0, corte, cHi, rHi);
            clasificar(lo, corte, 14, cLo, rLo);
            for (int k = 0; k < c; ++k) {
                const auto& cond = g_.condiciones[std::size_t(k)];
                Par& par = pares[std::size_t(k * n + s)];
                par.claseHi = cHi;
                par.mapas.assign(rHi.size() * W, 0);
                std::vector<std::uint8_t> fila(rLo.size());
                for (std::size_t a = 0; a < rHi.size(); ++a) {
                    for (std::size_t b = 0; b < rLo.size(); ++b) {
                        desempaquetar(rHi[a] | rLo[b], sg);
                        const MedidasGrupo m =
                            g_.subgrupos[std::size_t(s)].Medir(MascarasColumna(sg));
                        bool ok = true;
                        for (int q = 0; q < 6 && ok; ++q)
                            ok = cond[std::size_t(q)].Acepta(m[std::size_t(q)]);
                        fila[b] = ok;
                    }
                    std::uint64_t* mm = &par.mapas[a * W];
                    for (std::size_t l = 0; l < nLo; ++l)
                        if (fila[std::size_t(cLo[l])]) mm[l / 64] |= std::uint64_t{1} << (l % 64);
                }
            }
        }
        // The group's classes of the first half: the tuple of the small tests' classes.
        std::map<std::vector<std::int32_t>, std::int32_t> clases;
        std::vector<std::vector<std::int32_t>> reps;
        std::vector<std::int32_t> tupla(pares.size());
        for (std::size_t h = 0; h < hi.size(); ++h) {
            for (std::size_t p = 0; p < pares.size(); ++p) tupla[p] = pares[p].claseHi[h];
            const auto [it, nueva] = clases.try_emplace(tupla, std::int32_t(reps.size()));
            if (nueva) reps.push_back(tupla);
            claseHi[h] = it->second;
        }
        mapas.assign(reps.size() * W, 0);
        // Subsets of the subgroups already given to the first conditions, with the
        // columns for which such a giving holds so far.
        std::vector<std::uint64_t> f(16 * W), sig(16 * W);
        std::array<bool, 16> hay{}, hayS{};
        for (std::size_t r = 0; r < reps.size(); ++r) {
            hay.fill(false);
            hay[0] = true;
            std::fill(f.begin(), f.begin() + std::ptrdiff_t(W), ~std::uint64_t{0});
            for (int k = 0; k < c; ++k) {
                hayS.fill(false);
                for (unsigned S = 0; S < 16; ++S) {
                    if (!hay[S]) continue;
                    for (int s = 0; s < n; ++s) {
                        if ((S >> s) & 1) continue;
                        const Par& par = pares[std::size_t(k * n + s)];
                        const std::uint64_t* b =
                            &par.mapas[std::size_t(reps[r][std::size_t(k * n + s)]) * W];
                        const unsigned T = S | (1u << s);
                        std::uint64_t* d = &sig[T * W];
                        const std::uint64_t* o = &f[S * W];
                        if (!hayS[T]) {
                            for (std::size_t w = 0; w < W; ++w) d[w] = o[w] & b[w];
                            hayS[T] = true;
                        } else {
                            for (std::size_t w = 0; w < W; ++w) d[w] |= o[w] & b[w];
                        }
                    }
                }
                f.swap(sig);
                hay = hayS;
            }
            std::uint64_t* m = &mapas[r * W];
            for (unsigned S = 0; S < 16; ++S)
                if (hay[S])
                    for (std::size_t w = 0; w < W; ++w) m[w] |= f[S * W + w];
        }
        return true;
    }

  private:
    GrupoRelacionadoPreparado g_;
    Necesita necesita_;
};

}  // namespace

Pasada PasadaGrupoGeneral(const DefGruposGenerales& d, int g) {
    Pasada p;
    GrupoGeneralPreparado prep(d, g);
    if (prep.conMiembros && prep.algunoEnUso)
        p.pruebas.push_back(std::make_unique<PruebaGrupoGeneral>(std::move(prep)));
    return p;
}

Pasada PasadaValoracion(const DefValoraciones& d, int g) {
    Pasada p;
    if (d.TieneDatos(g))
        p.pruebas.push_back(std::make_unique<PruebaValoracion>(ValoracionPreparada(d, g)));
    return p;
}

Pasada PasadaGrupoRelacionado(const DefGruposRelacionados& d, int g) {
    Pasada p;
    GrupoRelacionadoPreparado prep(d, g);
    if (!prep.subgrupos.empty())
        p.pruebas.push_back(std::make_unique<PruebaRelacionado>(std::move(prep)));
    return p;
}

std::unique_ptr<Prueba> PruebaGrupoRelacionado(const DefGruposRelacionados& d, int g) {
    return std::make_unique<PruebaRelacionado>(GrupoRelacionadoPreparado(d, g));
}

}  // namespace mv
