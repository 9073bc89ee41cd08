/*
 * Counts each match's signs across a set of columns and turns a match's three counts into shown
 * text, tooltips and background colours. It also grades how far the sign percentages fell between
 * two counts and writes the grid of captions as export text. ContarSignos feeds MostrarPartido and
 * CalcularDesviacion with per-match triples.
 */
#include "reduction/porcentajes_reduccion.h"

#include <algorithm>
#include <cmath>

#include "common/formato.h"
#include "common/redondeo.h"

namespace mv {

SignosPorPartido ContarSignos(const std::vector<Columna>& columnas) {
    SignosPorPartido s{};
    for (const Columna& c : columnas)
        for (int m = 0; m < kPartidos; ++m)
            if (c[m] <= 2) ++s[m][c[m]];
    return s;
}

VistaPartido MostrarPartido(const std::array<std::int32_t, 3>& c, bool porcentajes) {
    VistaPartido v;
    const std::int32_t t = c[0] + c[1] + c[2];
    for (int s = 0; s < 3; ++s) {
        const std::string cuenta = std::to_string(c[s]);
        const std::string pct = TextoPorcentaje(c[s], t);
        // The flag swaps which of the count and the percentage is shown and which goes to the
        // tooltip.
        v.texto[s] = porcentajes ? pct : cuenta;
        v.ayuda[s] = porcentajes ? cuenta : pct;
    }
    // With all three counts at zero, the backgrounds keep their defaults.
    if (t > 0) {
        const std::int32_t mayor = std::max({c[0], c[1], c[2]});
        for (int s = 0; s < 3; ++s) {
            if (c[s] > 0) v.fondo[s] = kFondoConApuestas;
            // This test comes after the nonzero test, so the largest count overrides it. Ties all
            // get the top colour: 4, 4 and 0 marks both 4s.
            if (c[s] == mayor) v.fondo[s] = kFondoMayor;
        }
    }
    return v;
}

Desviacion CalcularDesviacion(const std::array<std::int32_t, 3>& antes,
                              const std::array<std::int32_t, 3>& despues) {
    auto enteros = [](const std::array<std::int32_t, 3>& c) {
        std::array<long, 3> e{};
        const std::int32_t t = c[0] + c[1] + c[2];
        if (t > 0)
            for (int s = 0; s < 3; ++s)
                e[s] = static_cast<long>(CocienteRedondeado(CentesimasPorcentaje(c[s], t), 100));
        return e;
    };
    const auto a = enteros(antes);
    const auto d = enteros(despues);
    // Only falls are graded, since rises give negative differences. For example, 50/30/20 before
    // and 40/35/25 after gives a largest fall of 10, which is over 7 and so graded large.
    long mayor = a[0] - d[0];
    for (int s = 1; s < 3; ++s) mayor = std::max(mayor, a[s] - d[s]);
    Desviacion r;
    if (mayor > 7) {
        r.color = kDesviacionGrande;
        r.ayuda = "Desviación grande";
    } else if (mayor > 3) {
        r.color = kDesviacionMedia;
        r.ayuda = "Desviación media";
    } else {
        r.color = kDesviacionPequena;
        r.ayuda = "Desviación pequeña o nula";
    }
    return r;
}

std::string TextoExportar(const std::string& titulo,
                          const std::array<std::array<std::string, 3>, kPartidos>& captions) {
    std::string t = titulo + "\r\n";
    for (const auto& fila : captions) {
        // A row counts as percentages when its first caption contains '%'. Then each caption loses
        // its last two characters, but the padding still uses the original length. For example,
        // "45 %" becomes "45" followed by 4 spaces.
        const bool porcentajes = fila[0].find('%') != std::string::npos;
        for (const std::string& c : fila) {
            const auto largo = static_cast<long>(c.size());
            const std::string valor = porcentajes && c.size() >= 2 ? c.substr(0, c.size() - 2) : c;
            t += valor + std::string(static_cast<std::size_t>(std::max(0L, 8 - largo)), ' ');
        }
        t += "\r\n";
    }
    return t;
}

}  // namespace mv
