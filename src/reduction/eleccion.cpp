#include "reduction/eleccion.h"

#include <algorithm>

namespace mv {

namespace {
constexpr std::int32_t kMinimo = std::numeric_limits<std::int32_t>::min();
}  // namespace

void BuscadorGanancias::Cargar(const std::int32_t* celdas, std::vector<std::int32_t> sistemas) {
    celdas_ = celdas;
    sis_ = std::move(sistemas);
    bloques_ = (Tamano() + kBloque - 1) / kBloque;
    hojas_ = 1;
    while (hojas_ < bloques_) hojas_ *= 2;
    cota_.assign(static_cast<std::size_t>(2 * hojas_), kMinimo);
    Reconstruir();
}

std::int32_t BuscadorGanancias::MaximoBloque(std::int64_t b) const {
    const std::int64_t desde = b * kBloque;
    const std::int64_t hasta = std::min(Tamano(), desde + kBloque);
    std::int32_t m = kMinimo;
    for (std::int64_t p = desde; p < hasta; ++p) m = std::max(m, Ganancia(p));
    return m;
}

void BuscadorGanancias::Reconstruir() {
    for (std::int64_t b = 0; b < bloques_; ++b)
        cota_[static_cast<std::size_t>(hojas_ + b)] = MaximoBloque(b);
    for (std::int64_t nodo = hojas_ - 1; nodo >= 1; --nodo) {
        const auto k = static_cast<std::size_t>(nodo);
        cota_[k] = std::max(cota_[2 * k], cota_[2 * k + 1]);
    }
}

std::int64_t BuscadorGanancias::Buscar(std::size_t nodo, std::int64_t lo, std::int64_t hi,
                                       std::int64_t bmin, std::int32_t t) {
    if (hi < bmin || cota_[nodo] < t) return -1;
    if (lo == hi) {
        // A leaf: the whole block is read, so its bound becomes exact.
        const std::int64_t desde = lo * kBloque;
        const std::int64_t hasta = std::min(Tamano(), desde + kBloque);
        std::int64_t encontrada = -1;
        std::int32_t m = kMinimo;
        for (std::int64_t p = desde; p < hasta; ++p) {
            const std::int32_t g = Ganancia(p);
            if (g >= t && encontrada < 0) encontrada = p;
            m = std::max(m, g);
        }
        cota_[nodo] = m;
        return encontrada;
    }
    const std::int64_t mitad = lo + (hi - lo) / 2;
    std::int64_t r = Buscar(2 * nodo, lo, mitad, bmin, t);
    if (r < 0) r = Buscar(2 * nodo + 1, mitad + 1, hi, bmin, t);
    cota_[nodo] = std::max(cota_[2 * nodo], cota_[2 * nodo + 1]);
    return r;
}

std::int64_t BuscadorGanancias::Primera(std::int64_t desde, std::int32_t t) {
    if (desde < 0) desde = 0;
    if (desde >= Tamano()) return -1;
    const std::int64_t b0 = desde / kBloque;
    const std::int64_t fin = std::min(Tamano(), (b0 + 1) * kBloque);
    for (std::int64_t p = desde; p < fin; ++p)
        if (Ganancia(p) >= t) return p;
    if (b0 + 1 >= bloques_) return -1;
    return Buscar(1, 0, hojas_ - 1, b0 + 1, t);
}

void BuscadorGanancias::Mayor(std::size_t nodo, std::int64_t lo, std::int64_t hi, std::int64_t bmin,
                              std::int32_t& mejor, std::int64_t& donde) {
    if (hi < bmin || cota_[nodo] <= mejor) return;
    if (lo == hi) {
        const std::int64_t desde = lo * kBloque;
        const std::int64_t hasta = std::min(Tamano(), desde + kBloque);
        std::int32_t m = kMinimo;
        std::int64_t primera = -1;
        for (std::int64_t p = desde; p < hasta; ++p) {
            const std::int32_t g = Ganancia(p);
            if (g > m) {
                m = g;
                primera = p;
            }
        }
        cota_[nodo] = m;
        if (m > mejor) {
            mejor = m;
            donde = primera;
        }
        return;
    }
    const std::int64_t mitad = lo + (hi - lo) / 2;
    Mayor(2 * nodo, lo, mitad, bmin, mejor, donde);
    Mayor(2 * nodo + 1, mitad + 1, hi, bmin, mejor, donde);
    cota_[nodo] = std::max(cota_[2 * nodo], cota_[2 * nodo + 1]);
}

std::pair<std::int32_t, std::int64_t> BuscadorGanancias::Maximo(std::int64_t desde) {
    std::int32_t mejor = kMinimo;
    std::int64_t donde = -1;
    if (desde < 0) desde = 0;
    if (desde >= Tamano()) return {mejor, donde};
    const std::int64_t b0 = desde / kBloque;
    const std::int64_t fin = std::min(Tamano(), (b0 + 1) * kBloque);
    for (std::int64_t p = desde; p < fin; ++p) {
        const std::int32_t g = Ganancia(p);
        if (g > mejor) {
            mejor = g;
            donde = p;
        }
    }
    if (b0 + 1 < bloques_) Mayor(1, 0, hojas_ - 1, b0 + 1, mejor, donde);
    return {mejor, donde};
}

namespace {

// One pass of the plain picker from 0-based position `desde` to the end of the list,
// with B starting at b0 and the assumed maximum gm: the position taken, or else the
// first position holding the pass's best gain (when it beats b0) and that gain.
struct Pasada {
    std::int64_t tomada = -1;
    std::int64_t mejor = -1;
    std::int32_t b = 0;
};

Pasada Pasar(BuscadorGanancias& bus, std::int64_t desde, std::int32_t b0, std::int32_t gm,
             std::int32_t umbral) {
    Pasada r;
    r.b = b0;
    if (desde >= bus.Tamano()) return r;
    // A candidate is taken when it beats every gain seen before it in the pass and either
    // reaches the threshold or equals the assumed maximum. The first gain at or above the
    // threshold always beats those before it (b0 is below every threshold a pass meets).
    // Equality with gm can only win at the first gain reaching gm, and only when gm beats
    // b0; a gain of 0 or less is never taken on equality.
    const bool porMaximo = gm >= 1 && gm > b0 && gm < umbral;
    if (porMaximo) {
        const std::int64_t f = bus.Primera(desde, gm);
        if (f >= 0) {
            if (bus.Ganancia(f) == gm) {
                r.tomada = f;
                return r;
            }
            if (umbral != kSinUmbral) {
                const std::int64_t u = bus.Primera(f, umbral);
                if (u >= 0) {
                    r.tomada = u;
                    return r;
                }
            }
        }
    } else if (umbral != kSinUmbral) {
        const std::int64_t u = bus.Primera(desde, umbral);
        if (u >= 0) {
            r.tomada = u;
            return r;
        }
    }
    const auto [m, donde] = bus.Maximo(desde);
    if (donde >= 0 && m > b0) {
        r.mejor = donde;
        r.b = m;
    }
    return r;
}

}  // namespace

Eleccion ElegirPorGanancia(BuscadorGanancias& b, std::int32_t umbral, std::int64_t& posicionInicio,
                           std::int32_t& gananciaMaxima) {
    auto tomar = [&](std::int64_t p) {
        posicionInicio = p + 2;  // the position after it, 1-based
        gananciaMaxima = b.Ganancia(p);
        return Eleccion{p, gananciaMaxima};
    };
    const Pasada uno = Pasar(b, posicionInicio - 1, 0, gananciaMaxima, umbral);
    if (uno.tomada >= 0) return tomar(uno.tomada);
    if (posicionInicio == 1) {
        if (uno.mejor < 0) return {};
        gananciaMaxima = uno.b;
        return {uno.mejor, uno.b};
    }
    // Second pass over the whole list, the assumed maximum one lower and B one lower, so
    // that the first candidate at least as good as the first pass's best can replace it.
    posicionInicio = 1;
    gananciaMaxima -= 1;
    const Pasada dos = Pasar(b, 0, uno.b - 1, gananciaMaxima, umbral);
    if (dos.tomada >= 0) return tomar(dos.tomada);
    if (dos.mejor < 0) return {};
    gananciaMaxima = dos.b;
    return {dos.mejor, dos.b};
}

}  // namespace mv
