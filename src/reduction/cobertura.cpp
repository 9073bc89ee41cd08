/*
 * Keeps, for each system column, a count of the target columns within the radius. FijarObjetivos
 * marks the targets and clears everything. Inicializar then fills the table, copies it to
 * lineales_ and takes the maximum gain. Each cycle starts with Restaurar, which copies lineales_
 * back. The picks of the cycle then lower the cells through CubrirColumna, or through
 * CubrirVecinos with its per-target covered flags.
 */
#include "reduction/cobertura.h"

#include <algorithm>
#include <cstring>

namespace mv {

TablaGanancias::TablaGanancias(const FormaSistema& forma, int radio)
    : forma_(forma), radio_(radio), vecindad_(forma, radio), n_(forma.totalColumnas) {
    // All four vectors are indexed by system column index.
    const auto n = static_cast<std::size_t>(n_);
    tabla_.assign(n, 0);
    lineales_.assign(n, 0);
    objetivo_.assign(n, 0);
    cubierta_.assign(n, 0);
    esfera_ = mv::TamanoEsfera(forma.triples, forma.dobles, radio);
}

void TablaGanancias::FijarObjetivos(const std::vector<std::int32_t>& indices) {
    std::fill(objetivo_.begin(), objetivo_.end(), 0);
    std::int64_t distintos = 0;
    // Repeated indices count once, since the flag is already set: {3,3,5} gives distintos 2.
    for (std::int32_t i : indices) {
        auto& o = objetivo_[static_cast<std::size_t>(i)];
        if (!o) {
            o = 1;
            ++distintos;
        }
    }
    // todas_ holds only when every column is a distinct target.
    todas_ = distintos == n_;
    Vaciar();
}

void TablaGanancias::Vaciar() {
    std::fill(tabla_.begin(), tabla_.end(), 0);
    std::fill(lineales_.begin(), lineales_.end(), 0);
    std::fill(cubierta_.begin(), cubierta_.end(), 0);
    cubiertaSucia_ = false;
    gananciaMaxima_ = 0;
}

bool TablaGanancias::Inicializar(
    bool marcas, bool internas,
    const std::function<bool(std::int64_t posicion, int porcentaje)>& parar) {
    const auto n = static_cast<std::size_t>(n_);
    // When every column is a target, every sphere is full of targets, so each cell's gain is the
    // sphere size and no counting is needed.
    if (todas_) {
        std::fill(lineales_.begin(), lineales_.end(), static_cast<std::int32_t>(esfera_));
        gananciaMaxima_ = static_cast<std::int32_t>(esfera_);
        Restaurar();
        return true;
    }
    // Relies on tabla_ being zero, as FijarObjetivos and Vaciar leave it.
    if (marcas) {
        for (std::size_t k = 0; k < n; ++k)
            if (objetivo_[k]) tabla_[k] = 1;
    } else {
        // CalcularGanancias: every target adds 1 to each cell of its sphere.
        // The digits of the column at k, stepped as a mixed-radix counter.
        std::uint8_t dig[kPartidosConPleno] = {};
        // Only matches with more than one sign get a digit: signos {3,1,2} gives base {3,2} and nv
        // 2.
        std::uint8_t base[kPartidosConPleno] = {};
        int nv = 0;
        for (int m = 0; m < kPartidosConPleno; ++m)
            if (forma_.signos[m] > 1) base[nv++] = static_cast<std::uint8_t>(forma_.signos[m]);
        // Steps the last digit first and carries leftwards; with bases {3,2}, (0,1) becomes (1,0).
        auto siguiente = [&] {
            for (int j = nv - 1; j >= 0; --j) {
                if (++dig[j] < base[j]) return;
                dig[j] = 0;
            }
        };
        for (std::size_t k = 0; k < n; ++k, siguiente()) {
            const std::int64_t posicion = static_cast<std::int64_t>(k) + 1;
            // Asked before the target test, so long runs of non-targets still report: with n_
            // 1000, position 300 reports 30.
            if (posicion % 300 == 0 && parar) {
                const int pct = static_cast<int>(static_cast<double>(posicion) /
                                                 static_cast<double>(n_) * 100.0);
                // Stopping leaves tabla_ partly counted and lineales_ and the maximum untouched.
                if (parar(posicion, pct)) return false;
            }
            if (!objetivo_[k]) continue;
            const auto c = static_cast<std::int32_t>(k);
            std::int32_t* t = tabla_.data();
            vecindad_.Recorrer(c, dig, [t](std::int32_t v) { ++t[v]; });
        }
    }
    // CopiarTablaAGanancias: the maximum over the eligible columns, strictly growing
    // from 0.
    std::int32_t maximo = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::int32_t v = tabla_[k];
        lineales_[k] = v;
        // With internas, only targets can set the maximum. An all-zero table gives 0.
        if ((!internas || objetivo_[k]) && v > maximo) maximo = v;
    }
    gananciaMaxima_ = maximo;
    return true;
}

void TablaGanancias::Restaurar() {
    // tabla_ and lineales_ have the same size and layout, so one copy restores the cycle.
    std::memcpy(tabla_.data(), lineales_.data(), tabla_.size() * sizeof(std::int32_t));
    if (cubiertaSucia_) {
        std::fill(cubierta_.begin(), cubierta_.end(), 0);
        cubiertaSucia_ = false;
    }
}

std::int32_t TablaGanancias::CubrirColumna(std::int32_t centro, std::int64_t* objetivos) {
    std::int32_t* t = tabla_.data();
    const std::uint8_t* es = objetivo_.data();
    // The centre always counts as closed. It adds a target only if it was still open.
    std::int32_t cuenta = 1;
    std::int64_t nuevos = (t[centro] > 0 && es[centro]) ? 1 : 0;
    t[centro] = 0;
    if (radio_ > 0) {
        std::uint8_t dig[kPartidosConPleno] = {};
        forma_.Digitos(centro, dig);
        vecindad_.RecorrerOtros(centro, dig, [t, es, &cuenta, &nuevos](std::int32_t v) {
            // Only positive cells are closed and counted, so cells closed by earlier picks are
            // never counted twice.
            if (t[v] > 0) {
                t[v] = 0;
                ++cuenta;
                nuevos += es[v];
            }
        });
    }
    if (objetivos) *objetivos += nuevos;
    return cuenta;
}

void TablaGanancias::DescontarGanancias(std::int32_t x) {
    std::uint8_t dig[kPartidosConPleno] = {};
    forma_.Digitos(x, dig);
    DescontarGanancias(x, dig);
}

void TablaGanancias::DescontarGanancias(std::int32_t x, const std::uint8_t* dig) {
    std::int32_t* t = tabla_.data();
    if (radio_ == 0) {
        --t[x];
        return;
    }
    // This walks the same sphere that Inicializar added to, so it reverses one target's
    // contribution.
    vecindad_.Recorrer(x, dig, [t](std::int32_t v) { --t[v]; });
}

void TablaGanancias::CubrirVecinos(std::int32_t eleccion) {
    // Set before any early return so that Restaurar clears the flags.
    cubiertaSucia_ = true;
    if (radio_ == 0) {
        // No uncovered test at radius 0: only the pick itself can be covered by it.
        if (todas_ || objetivo_[static_cast<std::size_t>(eleccion)]) {
            DescontarGanancias(eleccion);
            cubierta_[static_cast<std::size_t>(eleccion)] = 1;
        }
        return;
    }
    std::uint8_t dig[kPartidosConPleno] = {};
    forma_.Digitos(eleccion, dig);
    // The covered flags stand for the scan of the earlier picks: a target is flagged
    // exactly when some earlier pick of the cycle lies within the radius.
    vecindad_.RecorrerConDigitos(eleccion, dig, [this](std::int32_t v, const std::uint8_t* d) {
        const auto k = static_cast<std::size_t>(v);
        // A flagged target has already given its 1 back; discounting it again would undercount its
        // sphere.
        if ((todas_ || objetivo_[k]) && !cubierta_[k]) {
            DescontarGanancias(v, d);
            cubierta_[k] = 1;
        }
    });
}

}  // namespace mv
