/*
 * Computes sign statistics over a set of bets and renders them as export text. AnalizarSignos and
 * ApuestasConPatron both split the bets into index ranges with EnPartes. Each range fills its own
 * accumulator on its own thread, and the accumulators are added together afterwards, so no counter
 * is shared between threads. Both reduce every bet to M signs with Signos, where the fifteenth
 * sign comes from SignoPleno when M is 15. The text functions after the statistics only read a
 * finished EstadisticasSignos.
 */
#include "analysis/estadisticas_signos.h"

#include <algorithm>
#include <thread>

#include "common/formato.h"
#include "common/redondeo.h"

namespace mv {

namespace {

// Runs f(desde, hasta, parte) over [0, n) in up to 8 parts on threads; returns the parts.
template <class Parte, class F>
std::vector<Parte> EnPartes(std::size_t n, std::size_t minimo, F f) {
    // One part is used when n is below `minimo`; otherwise the count follows hardware_concurrency,
    // clamped to 1..8, and a reported 0 still gives one part. Example: n = 100000 with 8 threads
    // gives trozo 12500, and part 7 covers [87500, 100000). When n is 0 every range is empty, yet
    // `partes` still holds default parts that callers merge.
    const unsigned hilos =
        n < minimo ? 1u : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<Parte> partes(hilos);
    const std::size_t trozo = (n + hilos - 1) / hilos;
    std::vector<std::thread> ts;
    for (unsigned t = 1; t < hilos; ++t) {
        const std::size_t a = std::min(n, t * trozo), b = std::min(n, a + trozo);
        try {
            // Each thread writes only partes[t], and `partes` is never resized while threads run,
            // so the captured reference stays valid until the joins below.
            ts.emplace_back([&, a, b, t] { f(a, b, partes[t]); });
        } catch (...) {
            f(a, b, partes[t]);  // no thread to be had: this one does it
        }
    }
    // Part 0 runs on the calling thread while the others work; all threads are joined before the
    // parts are returned.
    f(0, std::min(n, trozo), partes[0]);
    for (auto& th : ts) th.join();
    return partes;
}

// Adds b into a element by element, recursing into nested arrays until it reaches arithmetic
// elements; both sides must have the same shape.
template <class A>
void Sumar(A& a, const A& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if constexpr (std::is_arithmetic_v<typename A::value_type>)
            a[i] += b[i];
        else
            Sumar(a[i], b[i]);
    }
}

// The M analysed signs of a bet.
void Signos(const Columna& c, int m, std::uint8_t* s) {
    // Codes 0, 1 and 2 are kept; any other match code is read as sign 0. With M 14, s[14] is never
    // written, and no reader looks past index m - 1.
    for (int k = 0; k < kPartidos; ++k) s[k] = c[std::size_t(k)] < 3 ? c[std::size_t(k)] : 0;
    if (m == 15) s[14] = SignoPleno(c[14]);
}

// Returns the length of the longest run of consecutive signs among the first m that satisfy `es`;
// it returns 0 when none does.
int RachaMaxima(const std::uint8_t* s, int m, bool (*es)(std::uint8_t)) {
    int mejor = 0, actual = 0;
    for (int k = 0; k < m; ++k) {
        actual = es(s[k]) ? actual + 1 : 0;
        mejor = std::max(mejor, actual);
    }
    return mejor;
}

}  // namespace

std::uint8_t SignoPleno(std::uint8_t codigo) {
    const int c = codigo >= 1 && codigo <= 16 ? codigo : 1;
    // Code c stands for home goals (c-1)/4 and away goals (c-1)%4, each 0..3. Example: code 7
    // gives 1-2, which returns 2 ("2"); code 1 gives 0-0, which returns 1 ("X").
    const int casa = (c - 1) / 4, fuera = (c - 1) % 4;
    return casa > fuera ? 0 : casa == fuera ? 1 : 2;
}

EstadisticasSignos AnalizarSignos(const std::vector<Columna>& apuestas, int partidos) {
    const int m = partidos == 15 ? 15 : 14;
    auto partes = EnPartes<EstadisticasSignos>(
        apuestas.size(), 1 << 16, [&](std::size_t a, std::size_t b, EstadisticasSignos& e) {
            std::uint8_t s[15];
            for (std::size_t i = a; i < b; ++i) {
                const Columna& c = apuestas[i];
                Signos(c, m, s);
                int x = 0, d = 0;
                for (int k = 0; k < m; ++k) {
                    x += s[k] == 1;
                    d += s[k] == 2;
                }
                // v counts the X and 2 signs, so the number of 1 signs is m - v; every index stays
                // within 0..15.
                const int v = x + d;
                ++e.variantes[std::size_t(v)];
                ++e.unos[std::size_t(m - v)];
                ++e.equis[std::size_t(x)];
                ++e.doses[std::size_t(d)];
                ++e.figuras[std::size_t(d)][std::size_t(x)];
                // Only the first kPartidos matches count here, whatever M is, and a code of 3 or
                // more adds to no column. Signos, by contrast, reads such a code as "1".
                for (int k = 0; k < kPartidos; ++k)
                    if (c[std::size_t(k)] < 3) ++e.porPartido[std::size_t(k)][c[std::size_t(k)]];
                // An out-of-range Pleno code is booked as code 1 (0-0), matching SignoPleno; the
                // goal tables take the home and away digits of the same code.
                const int pleno = c[14] >= 1 && c[14] <= 16 ? c[14] : 1;
                ++e.resultadosPleno[std::size_t(pleno)];
                ++e.golesPleno[0][std::size_t((pleno - 1) / 4)];
                ++e.golesPleno[1][std::size_t((pleno - 1) % 4)];
                // `cambios` counts adjacent pairs with different signs. `seguidos` counts changes
                // in a row, and `masLargo` keeps its longest stretch. Example signs 1,X,2,2,1 give
                // changes at positions 1, 2 and 4, so cambios is 3 and masLargo is 2.
                int cambios = 0, seguidos = 0, masLargo = 0;
                for (int k = 1; k < m; ++k) {
                    if (s[k] != s[k - 1]) {
                        ++cambios;
                        ++seguidos;
                    } else {
                        masLargo = std::max(masLargo, seguidos);
                        seguidos = 0;
                    }
                }
                masLargo = std::max(masLargo, seguidos);
                ++e.interrupciones[std::size_t(cambios)];
                ++e.interrupcionesSeguidas[std::size_t(masLargo)];
                ++e.unosSeguidos[std::size_t(
                    RachaMaxima(s, m, [](std::uint8_t z) { return z == 0; }))];
                ++e.equisSeguidas[std::size_t(
                    RachaMaxima(s, m, [](std::uint8_t z) { return z == 1; }))];
                ++e.dosesSeguidos[std::size_t(
                    RachaMaxima(s, m, [](std::uint8_t z) { return z == 2; }))];
                ++e.variantesSeguidas[std::size_t(
                    RachaMaxima(s, m, [](std::uint8_t z) { return z != 0; }))];
            }
        });
    // The merge starts from part 0 and adds every histogram of the other parts.
    EstadisticasSignos r = partes[0];
    for (std::size_t t = 1; t < partes.size(); ++t) {
        const EstadisticasSignos& p = partes[t];
        for (auto [a, b] : {std::pair{&r.variantes, &p.variantes},
                            {&r.unos, &p.unos},
                            {&r.equis, &p.equis},
                            {&r.doses, &p.doses},
                            {&r.interrupciones, &p.interrupciones},
                            {&r.interrupcionesSeguidas, &p.interrupcionesSeguidas},
                            {&r.unosSeguidos, &p.unosSeguidos},
                            {&r.equisSeguidas, &p.equisSeguidas},
                            {&r.dosesSeguidos, &p.dosesSeguidos},
                            {&r.variantesSeguidas, &p.variantesSeguidas}})
            Sumar(*a, *b);
        Sumar(r.figuras, p.figuras);
        Sumar(r.porPartido, p.porPartido);
        Sumar(r.resultadosPleno, p.resultadosPleno);
        Sumar(r.golesPleno, p.golesPleno);
    }
    // These two are set after the merge because every part left them at their defaults.
    r.partidos = m;
    r.apuestas = std::int64_t(apuestas.size());
    return r;
}

std::vector<std::int64_t> ApuestasConPatron(const std::vector<Columna>& apuestas, int partidos,
                                            int longitud, bool solapados) {
    const int m = partidos == 15 ? 15 : 14;
    // patrones is 3^l, from 9 for l 2 to 2187 for l 7.
    const int l = std::clamp(longitud, 2, 7);
    int patrones = 1;
    for (int k = 0; k < l; ++k) patrones *= 3;
    std::vector<int> inicios;
    // Window starts within 0..m-l. Example m 14, l 4: overlapping windows give starts 0..10 (11
    // windows); non-overlapping ones give 0, 4 and 8, because a start at 12 would run past match
    // 14.
    for (int k = 0; k + l <= m; k += solapados ? 1 : l) inicios.push_back(k);
    auto partes = EnPartes<std::vector<std::int64_t>>(
        apuestas.size(), 1 << 14,
        [&](std::size_t a, std::size_t b, std::vector<std::int64_t>& cuenta) {
            cuenta.assign(std::size_t(patrones), 0);
            // The last bet that showed each pattern, so a bet counts once per pattern.
            std::vector<std::size_t> visto(std::size_t(patrones), SIZE_MAX);
            std::uint8_t s[15];
            for (std::size_t i = a; i < b; ++i) {
                Signos(apuestas[i], m, s);
                for (int k : inicios) {
                    int p = 0;
                    // Builds the base-3 index with the window's first sign as the most significant
                    // digit. Example signs 0,1,2 give (0*3+1)*3+2 = 5.
                    for (int j = 0; j < l; ++j) p = p * 3 + s[k + j];
                    if (visto[std::size_t(p)] != i) {
                        visto[std::size_t(p)] = i;
                        ++cuenta[std::size_t(p)];
                    }
                }
            }
        });
    std::vector<std::int64_t> r(std::size_t(patrones), 0);
    for (const auto& p : partes)
        for (std::size_t i = 0; i < p.size(); ++i) r[i] += p[i];
    return r;
}

// Fills positions from the last one back, taking one base-3 digit of `indice` each step; a
// negative length gives an empty string. Example: length 3 and index 5 give the digits 0, 1 and 2.
std::string EtiquetaPatron(int longitud, int indice) {
    std::string r(std::size_t(std::max(0, longitud)), '1');
    for (int j = longitud - 1; j >= 0; --j, indice /= 3)
        r[std::size_t(j)] = CaracterSigno(std::uint8_t(indice % 3));
    return r;
}

}  // namespace mv

namespace mv {

namespace {

// The underline has one "-" per byte of t.
std::string TituloSubrayado(const std::string& t) {
    return t + "\r\n" + std::string(t.size(), '-') + "\r\n";
}

std::string Considerando(const EstadisticasSignos& e) {
    return std::string("Considerando Pleno al 15: ") + (e.partidos == 15 ? "Si" : "No") + "\r\n";
}

}  // namespace

std::string ListaValores(const Histograma16& h, int partidos) {
    std::string r;
    // Stops at M and also at index 15, the last slot of the histogram.
    for (int v = 0; v <= partidos && v < 16; ++v)
        if (h[std::size_t(v)] != 0) {
            if (!r.empty()) r += ',';
            r += std::to_string(v);
        }
    return r;
}

TextosPorcentajes PorcentajesPorPartido(const EstadisticasSignos& e) {
    TextosPorcentajes t;
    for (int k = 0; k < kPartidos; ++k) {
        const auto& c = e.porPartido[std::size_t(k)];
        const std::int64_t total = c[0] + c[1] + c[2];
        if (total <= 0) {
            t[std::size_t(k)] = {"0", "0", "0"};
            continue;
        }
        const std::int64_t p1 = CentesimasPorcentaje(c[0], total);
        const std::int64_t px = CentesimasPorcentaje(c[1], total);
        // p1 and pX are in hundredths of a percent, so p2 takes the rest of 10000 and the three
        // texts always add up to 100.
        const std::int64_t p2 = 10000 - (p1 + px);
        t[std::size_t(k)] = {TextoNumero(DesdeCentesimas(p1)), TextoNumero(DesdeCentesimas(px)),
                             TextoNumero(DesdeCentesimas(p2))};
    }
    return t;
}

std::string TextoExportSignos(const EstadisticasSignos& e) {
    const int m = e.partidos;
    return TituloSubrayado("NUMERO DE SIGNOS GENERALES (1, X, 2 y Variantes)") +
           "Unos     : " + ListaValores(e.unos, m) + "\r\nEquis    : " + ListaValores(e.equis, m) +
           "\r\nDoses    : " + ListaValores(e.doses, m) +
           "\r\nVariantes: " + ListaValores(e.variantes, m) + "\r\n" + Considerando(e);
}

std::string TextoExportFiguras(const EstadisticasSignos& e) {
    const int m = e.partidos;
    std::string figuras;
    // Figures are listed with X as the outer loop and 2 as the inner loop, each as "X-2"; figuras
    // is indexed [2][X].
    for (int x = 0; x <= m; ++x)
        for (int d = 0; d <= m; ++d)
            if (e.figuras[std::size_t(d)][std::size_t(x)] > 0) {
                if (!figuras.empty()) figuras += ',';
                figuras += std::to_string(x);
                figuras += '-';
                figuras += std::to_string(d);
            }
    return TituloSubrayado("SIGNOS SEGUIDOS GENERALES (1, X, 2 y Variantes)") +
           "Unos     : " + ListaValores(e.unosSeguidos, m) +
           "\r\nEquis    : " + ListaValores(e.equisSeguidas, m) +
           "\r\nDoses    : " + ListaValores(e.dosesSeguidos, m) +
           "\r\nVariantes: " + ListaValores(e.variantesSeguidas, m) + "\r\n" + Considerando(e) +
           "\r\n" + TituloSubrayado("INTERRUPCIONES GENERALES") +
           "Normales : " + ListaValores(e.interrupciones, m) +
           "\r\nSeguidas : " + ListaValores(e.interrupcionesSeguidas, m) + "\r\n" +
           Considerando(e) + "\r\n" + TituloSubrayado("FIGURAS") + "Figuras (X-2): " + figuras + "\r\n" +
           Considerando(e);
}

}  // namespace mv
