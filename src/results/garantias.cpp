/*
 * Measures how a bet set fares over every outcome of a measured system, then builds the report
 * text. A Recorrido walks the outcomes in the system's order. For each outcome, a Histogramas
 * counts how many bets hit it at each level. Recorrer groups those histograms into profiles keyed
 * by the top level reached and the number of bets at it. CalcularGarantias first runs Recorrer
 * with a narrow distance table and reruns it with every distance kept only when some outcome fell
 * below that range; it then sorts the profiles, sums them per guarantee level and formats the
 * report.
 */
#include "results/garantias.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <new>

#include "common/formato.h"
#include "results/tabla_distancias.h"

namespace mv {

namespace {

// Progress and the stop flag are checked once every this many outcomes, so a stop request takes
// effect within 800 outcomes.
constexpr std::int64_t kPasoProgreso = 800;

// The outcomes one by one, in the measured system's order.
class Recorrido {
  public:
    // With a column list, the outcomes are its entries. Otherwise the count is the product of each
    // match's allowed signs, so a match with no sign allowed gives zero outcomes. For example, two
    // matches with three signs and twelve with one give 9.
    explicit Recorrido(const ResultadosGarantias& r) : r_(r) {
        if (r_.columnas) {
            n_ = std::int64_t(r_.columnas->size());
            return;
        }
        n_ = 1;
        for (int m = 0; m < kPartidos; ++m) {
            for (int s = 0; s < 3; ++s)
                if (r_.base[m][s]) signos_[m].push_back(std::uint8_t(s));
            n_ *= std::int64_t(signos_[m].size());
        }
        digito_.fill(0);
        for (int m = 0; m < kPartidos; ++m) actual_[m] = signos_[m].empty() ? 0 : signos_[m][0];
    }
    std::int64_t Tamano() const { return n_; }
    // Outcome i (0-based); asked in increasing order.
    const Columna& Resultado(std::int64_t i) {
        if (r_.columnas) return (*r_.columnas)[std::size_t(i)];
        // Call 0 returns the starting column, and each later call advances the counter one step
        // whatever i is, so the calls must come once each, in order.
        if (i > 0) {
            // The mixed-radix counter steps with match 14 fastest.
            for (int m = kPartidos - 1; m >= 0; --m) {
                // A match that runs past its last allowed sign returns to its first and carries
                // into the match before it.
                if (++digito_[m] < signos_[m].size()) {
                    actual_[m] = signos_[m][digito_[m]];
                    break;
                }
                digito_[m] = 0;
                actual_[m] = signos_[m][0];
            }
        }
        return actual_;
    }

  private:
    // Held by reference, so the ResultadosGarantias must outlive the walker.
    const ResultadosGarantias& r_;
    std::int64_t n_ = 0;
    // signos_ holds each match's allowed sign codes and digito_ the counter's place in them.
    // actual_ is returned by reference and is overwritten by the next call.
    std::array<std::vector<std::uint8_t>, kPartidos> signos_;
    std::array<std::size_t, kPartidos> digito_{};
    Columna actual_{};
};

// The hit histogram of one outcome, from the table (levels 14 - maxima .. 14) or from
// the plain comparison (every level).
class Histogramas {
  public:
    Histogramas(const std::vector<Columna>& apuestas, const ResultadosGarantias& r, std::int64_t n,
                int maxima) {
        // The product is taken in double so a large bet set times a large system cannot overflow.
        if (double(apuestas.size()) * double(n) >= kComparacionesTabla) {
            try {
                std::vector<Columna> resultadosEspacio;
                // The table's space covers the signs of the bets and the outcome list. With a
                // base, it also gets a bit (1 << s) for every sign the base allows.
                std::array<std::uint8_t, kPartidos> espacio = TablaDistancias::EspacioDe(
                    apuestas, r.columnas ? *r.columnas : resultadosEspacio);
                if (!r.columnas)
                    for (int m = 0; m < kPartidos; ++m)
                        for (int s = 0; s < 3; ++s)
                            if (r.base[m][s]) espacio[m] |= std::uint8_t(1 << s);
                tabla_ = std::make_unique<TablaDistancias>(espacio, maxima);
                calculada_ = false;
                return;
            } catch (const std::bad_alloc&) {
                // If the table cannot be allocated, the plain comparison below is used instead.
                tabla_.reset();
            }
        }
        // Plain path: the bets are packed once, so each outcome costs one packed comparison per
        // bet.
        for (const Columna& a : apuestas) empaquetadas_.push_back(EmpaquetarColumna(a));
    }
    // The table's counting phase; false when stopped.
    bool Preparar(const std::vector<Columna>& apuestas, const Trabajo& trabajo) {
        // This does nothing without a table, and the table counts only on the first call.
        if (!tabla_ || calculada_) return true;
        calculada_ = true;
        return tabla_->Calcular(apuestas, trabajo);
    }
    // The lowest level the histogram fills: kPartidos minus the table's distance limit, or 0 on
    // the plain path, where every level is counted.
    int Menor() const { return tabla_ ? kPartidos - tabla_->Maxima() : 0; }
    void Contar(const Columna& c, std::array<std::int32_t, kNivelesAciertos>& h) const {
        h.fill(0);
        if (tabla_) {
            const std::int64_t i = tabla_->Indice(c.data());
            // Distance d from the outcome is hit level kPartidos - d. Levels below Menor() stay
            // zero.
            for (int d = 0; d <= tabla_->Maxima(); ++d)
                h[std::size_t(kPartidos - d)] = std::int32_t(tabla_->Cuenta(i, d));
            return;
        }
        const std::uint32_t x = EmpaquetarColumna(c);
        for (std::uint32_t a : empaquetadas_) ++h[std::size_t(AciertosEmpaquetados(a, x))];
    }

  private:
    std::unique_ptr<TablaDistancias> tabla_;
    bool calculada_ = false;
    std::vector<std::uint32_t> empaquetadas_;
};

// The outcome loop. False when stopped; `incompleto` when a histogram had no level
// kept (the table must keep more distances).
bool Recorrer(const std::vector<Columna>& apuestas, const ResultadosGarantias& resultados,
              const Trabajo& trabajo, int maxima, ResultadoGarantias& r, bool& incompleto) {
    Recorrido recorrido(resultados);
    const std::int64_t n = recorrido.Tamano();
    Histogramas histogramas(apuestas, resultados, n, maxima);
    // A stop during the table's counting ends the run before any outcome is walked.
    if (!histogramas.Preparar(apuestas, trabajo)) return false;
    // The row of each profile key (guarantee, bets at it); -1 none yet.
    std::array<std::vector<std::int32_t>, kNivelesAciertos> filas;
    std::array<std::int32_t, kNivelesAciertos> h;
    // Profiles start empty on each call, so a second, full-table pass replaces the partial
    // profiles of the first.
    r.perfiles.clear();
    incompleto = false;
    // i counts from 1 so that progress reports outcomes done; the outcome itself is index i - 1.
    for (std::int64_t i = 1; i <= n; ++i) {
        if (i % kPasoProgreso == 0) {
            trabajo.Informar("Calculando garantías ...", i);
            if (trabajo.Detenido()) return false;
        }
        histogramas.Contar(recorrido.Resultado(i - 1), h);
        int g = kPartidos;
        while (g >= histogramas.Menor() && h[std::size_t(g)] == 0) --g;
        // No bet reaches a kept level for this outcome, so the walk stops at once and the caller
        // must rerun with more distances.
        if (g < histogramas.Menor()) {
            incompleto = true;
            return true;
        }
        auto& fila = filas[std::size_t(g)];
        const std::size_t cuenta = std::size_t(h[std::size_t(g)]);
        // Rows grow on demand to reach the count, with unused slots marked -1.
        if (cuenta >= fila.size()) fila.resize(cuenta + 1, -1);
        // The first outcome with this key opens a profile whose maxima and minima are this
        // histogram.
        if (fila[cuenta] < 0) {
            fila[cuenta] = std::int32_t(r.perfiles.size());
            PerfilGarantias p;
            p.frecuencia = 1;
            p.maximos = h;
            p.minimos = h;
            r.perfiles.push_back(p);
            continue;
        }
        PerfilGarantias& p = r.perfiles[std::size_t(fila[cuenta])];
        // Later outcomes with the same key widen each level's range.
        for (int k = 0; k < kNivelesAciertos; ++k) {
            p.maximos[std::size_t(k)] = std::max(p.maximos[std::size_t(k)], h[std::size_t(k)]);
            p.minimos[std::size_t(k)] = std::min(p.minimos[std::size_t(k)], h[std::size_t(k)]);
        }
        ++p.frecuencia;
    }
    return true;
}

// The report cell for one level. For example, minimum 2 and maximum 5 give "2-5".
std::string Celda(std::int32_t minimo, std::int32_t maximo) {
    if (minimo == 0 && maximo == 0) return "-";
    if (minimo == maximo) return std::to_string(maximo);
    return std::to_string(minimo) + "-" + std::to_string(maximo);
}

// "000.0000" with the user's decimal mark.
std::string CuatroDecimales(double p) { return TextoDecimales(p, 4, 3); }

}  // namespace

int PerfilGarantias::Garantia() const {
    for (int g = kPartidos; g >= 0; --g)
        if (maximos[std::size_t(g)] > 0) return g;
    return -1;
}

// Swaps whenever a later row has a larger frequency, so ties do not keep their first-seen order. A
// stable sort would order them differently.
void OrdenarPerfiles(std::vector<PerfilGarantias>& perfiles) {
    for (std::size_t i = 0; i + 1 < perfiles.size(); ++i)
        for (std::size_t j = i + 1; j < perfiles.size(); ++j)
            if (perfiles[i].frecuencia < perfiles[j].frecuencia)
                std::swap(perfiles[i], perfiles[j]);
}

std::string AjustarTexto(const std::string& texto, int ancho, const std::string& lado) {
    // A negative width counts as zero, so any nonempty text then takes the wider-than-column
    // branch.
    const std::size_t a = std::size_t(std::max(0, ancho));
    if (texto.empty()) return std::string(a, ' ');
    if (texto.size() > a) return " " + texto;
    const std::string relleno(a - texto.size(), ' ');
    // Only a leading 'I' or 'i' pads on the left. Any other side, empty included, pads on the
    // right.
    const bool izquierda = !lado.empty() && (lado[0] == 'I' || lado[0] == 'i');
    return izquierda ? relleno + texto : texto + relleno;
}

std::string DesglosarGarantias(const std::vector<PerfilGarantias>& perfiles,
                               const std::array<PerfilGarantias, kNivelesAciertos>& agregados,
                               std::int64_t resultados) {
    // With no outcomes, the divisor is 1 so the percentages stay finite.
    const double n = resultados > 0 ? double(resultados) : 1.0;
    auto celdas = [](const PerfilGarantias& p) {
        std::string s;
        // Cells cover levels 14 down to 10 only, each twelve characters wide and right-aligned.
        for (int h = 14; h >= 10; --h)
            s += AjustarTexto(Celda(p.minimos[std::size_t(h)], p.maximos[std::size_t(h)]), 12, "I");
        return s;
    };
    std::string t = "1-DESGLOSE POR CATEGORIAS DE PREMIOS\r\n";
    t += std::string(36, '-') + "\r\n";
    t += "Apuestas Porcentajes          de 14       de 13       de 12       de 11       de 10\r\n";
    double acumulado = 0;
    // Guarantee levels run from the highest down, skipping empty ones, with a running percentage.
    // For example, N = 1000 with 10 outcomes at 14 and then 90 at 13 prints 1.0000% al14 and then
    // 10.0000% al13.
    for (int g = kPartidos; g >= 0; --g) {
        const PerfilGarantias& a = agregados[std::size_t(g)];
        if (a.frecuencia <= 0) continue;
        // The frequency is widened to 64 bits before it is multiplied by 100.
        acumulado += double(std::int64_t(a.frecuencia) * 100) / n;
        t += AjustarTexto(std::to_string(a.frecuencia), 9, "D");
        t += AjustarTexto(CuatroDecimales(acumulado) + "% al" + std::to_string(g), 14, "D");
        t += celdas(a) + "\r\n";
    }
    t += "\r\n2-DESGLOSE ORDENADO POR PORCENTAJES\r\n";
    t += std::string(35, '-') + "\r\n";
    t += "ID   Apuestas Porcentajes     de 14       de 13       de 12       de 11       de 10\r\n";
    // Profiles are listed in their sorted order, numbered from 0, each with its own share rather
    // than a running one.
    for (std::size_t i = 0; i < perfiles.size(); ++i) {
        const PerfilGarantias& p = perfiles[i];
        t += AjustarTexto(std::to_string(i), 5, "D");
        t += AjustarTexto(std::to_string(p.frecuencia), 9, "D");
        t += AjustarTexto(CuatroDecimales(double(std::int64_t(p.frecuencia) * 100) / n) + "%", 9,
                          "D");
        t += celdas(p) + "\r\n";
    }
    return t;
}

ResultadoGarantias CalcularGarantias(const std::vector<Columna>& apuestas,
                                     const ResultadosGarantias& resultados,
                                     const Trabajo& trabajo) {
    ResultadoGarantias r;
    // The outcome count comes from a fresh walker, so it is set even when there are no bets or the
    // run stops.
    r.resultados = Recorrido(resultados).Tamano();
    if (apuestas.empty()) {
        r.estado = ResultadoGarantias::Estado::SinApuestas;
        return r;
    }
    // Five distances cover hits 14 down to 9, enough for every outcome some bet hits
    // nine times; an outcome below that needs them all.
    bool incompleto = false;
    // The first pass keeps kPartidos - 9 distances. The full pass runs only if the first one
    // reported incompleto.
    for (int maxima : {kPartidos - 9, kPartidos}) {
        if (!Recorrer(apuestas, resultados, trabajo, maxima, r, incompleto)) {
            r.estado = ResultadoGarantias::Estado::Detenido;
            return r;
        }
        if (!incompleto) break;
    }
    OrdenarPerfiles(r.perfiles);
    for (const PerfilGarantias& p : r.perfiles) {
        const int g = p.Garantia();
        // A profile with no maximum above zero has no level and is left out of the aggregates.
        if (g < 0) continue;
        PerfilGarantias& a = r.agregados[std::size_t(g)];
        // Minima start from the level's first profile; otherwise the default 0 would always remain
        // the minimum.
        const bool primero = a.frecuencia == 0;
        a.frecuencia += p.frecuencia;
        for (int h = 0; h < kNivelesAciertos; ++h) {
            a.maximos[std::size_t(h)] =
                std::max(a.maximos[std::size_t(h)], p.maximos[std::size_t(h)]);
            a.minimos[std::size_t(h)] =
                primero ? p.minimos[std::size_t(h)]
                        : std::min(a.minimos[std::size_t(h)], p.minimos[std::size_t(h)]);
        }
    }
    r.informe = DesglosarGarantias(r.perfiles, r.agregados, r.resultados);
    return r;
}

std::string CalcularPremiosAlDirecto(int triples, int dobles, int cuenta) {
    // A running double product that is zero when k is outside 0..n. For example, (4,2) gives 1·4/1
    // = 4, then 4·3/2 = 6.
    auto binomial = [](int n, int k) -> double {
        if (k < 0 || k > n) return 0;
        double r = 1;
        for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
        return r;
    };
    std::string t = "1 de 15, " + std::to_string(cuenta) + " de 14";
    // For e errors, i of them fall on triples (two wrong signs each, hence 2^i) and e - i on
    // doubles (one wrong sign each). For example, one triple and two doubles give 2 + 2 = 4 at one
    // error, printed as 4·cuenta de 13.
    for (int e = 1; e <= 5; ++e) {
        double ne = 0;
        for (int i = 0; i <= e; ++i)
            ne += binomial(triples, i) * double(1 << i) * binomial(dobles, e - i);
        t += ", " + std::to_string(std::int64_t(std::llround(ne)) * cuenta) + " de " +
             std::to_string(14 - e);
    }
    return t;
}

}  // namespace mv
