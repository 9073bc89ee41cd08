#include "results/tabla_distancias.h"

#include <algorithm>

namespace mv {

TablaDistancias::TablaDistancias(const std::array<std::uint8_t, kPartidos>& signos, int maxima)
    : maxima_(std::clamp(maxima, 0, kPartidos)) {
    // The last match steps fastest, so that a system walked in its own order (match 1
    // slowest) reads the table in increasing index order.
    for (int m = kPartidos - 1; m >= 0; --m) {
        const std::uint8_t bits = (signos[m] & 7) ? (signos[m] & 7) : 7;
        std::array<std::int8_t, 3> digito{-1, -1, -1};
        std::int8_t k = 0;
        for (int s = 0; s < 3; ++s)
            if (bits >> s & 1) digito[s] = k++;
        if (k == 1) {
            fijo_[m] = digito;  // the one sign maps to 0: it never adds distance
            continue;
        }
        fijo_[m] = {0, 0, 0};
        ejes_.push_back({m, std::uint8_t(k), digito, n_});
        n_ *= k;
    }
}

std::array<std::uint8_t, kPartidos> TablaDistancias::EspacioDe(const std::vector<Columna>& a,
                                                               const std::vector<Columna>& b) {
    std::array<std::uint8_t, kPartidos> r{};
    for (const auto* v : {&a, &b})
        for (const Columna& c : *v)
            for (int m = 0; m < kPartidos; ++m)
                if (c[m] < 3) r[m] |= std::uint8_t(1 << c[m]);
    return r;
}

std::int64_t TablaDistancias::Indice(const std::uint8_t* s) const {
    for (int m = 0; m < kPartidos; ++m)
        if (s[m] > 2 || fijo_[m][s[m]] < 0) return -1;
    std::int64_t i = 0;
    for (const Eje& e : ejes_) {
        const std::int8_t d = e.digito[s[e.partido]];
        if (d < 0) return -1;
        i += d * e.paso;
    }
    return i;
}

// One axis over the indexes [desde, hasta), a whole number of the axis's blocks.
// Planes are rewritten from the top down, so plane d-1 still holds the previous values.
void TablaDistancias::Pasar(const Eje& e, std::size_t desde, std::size_t hasta) {
    const std::size_t n = std::size_t(n_), paso = std::size_t(e.paso), bloque = paso * e.radix;
    for (std::size_t d = std::size_t(maxima_); d >= 1; --d) {
        std::uint32_t* p = &cuentas_[d * n];
        const std::uint32_t* q = &cuentas_[(d - 1) * n];
        for (std::size_t base = desde; base < hasta; base += bloque) {
            std::uint32_t* a = p + base;
            const std::uint32_t* qa = q + base;
            if (e.radix == 2) {
                for (std::size_t j = 0; j < paso; ++j) {
                    const std::uint32_t x0 = qa[j], x1 = qa[j + paso];
                    a[j] += x1;
                    a[j + paso] += x0;
                }
            } else {
                for (std::size_t j = 0; j < paso; ++j) {
                    const std::uint32_t x0 = qa[j], x1 = qa[j + paso], x2 = qa[j + 2 * paso];
                    const std::uint32_t s = x0 + x1 + x2;
                    a[j] += s - x0;
                    a[j + paso] += s - x1;
                    a[j + 2 * paso] += s - x2;
                }
            }
        }
    }
}

bool TablaDistancias::Calcular(const std::vector<Columna>& apuestas, const Trabajo& trabajo) {
    const std::size_t n = std::size_t(n_), planos = std::size_t(maxima_) + 1;
    cuentas_.assign(planos * n, 0);
    for (const Columna& c : apuestas) {
        const std::int64_t i = Indice(c.data());
        if (i >= 0) ++cuentas_[std::size_t(i)];
    }
    // After the pass over axis k, plane d at x counts the bets that agree with x on the
    // axes not yet passed and differ from it on exactly d of those passed. The first
    // axes, whose blocks fit in the cache with all their planes, are passed block by
    // block; the others over the whole table.
    std::size_t bajos = 0, bloque = 1;
    while (bajos < ejes_.size() &&
           bloque * ejes_[bajos].radix * planos * sizeof(std::uint32_t) <= (std::size_t{1} << 19))
        bloque *= ejes_[bajos++].radix;
    if (trabajo.Detenido()) return false;
    for (std::size_t inicio = 0; inicio < n; inicio += bloque)
        for (std::size_t k = 0; k < bajos; ++k) Pasar(ejes_[k], inicio, inicio + bloque);
    for (std::size_t k = bajos; k < ejes_.size(); ++k) {
        if (trabajo.Detenido()) return false;
        Pasar(ejes_[k], 0, n);
    }
    return true;
}

}  // namespace mv
