/*
 * Scrutinizes a list of candidate results against the bet set. Each candidate text becomes a
 * column, and ContadorPremios counts for it the Pleno winners and the bets from kPartidos hits
 * down to 9. Escrutar tallies per category how many candidates give a prize and the smallest and
 * largest counts, and writes a line for each candidate the chosen categories select.
 * ContadorPremios picks its method once, in the constructor: a distance table when bets ×
 * candidates reach kComparacionesTabla, otherwise a packed copy of the bets scanned one by one.
 * The packed copy is also the fallback when the table cannot be allocated. Progress and the stop
 * request go through the Trabajo every twenty candidates.
 */
#include "results/escrutinio.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <new>

#include "common/formato.h"
#include "common/redondeo.h"
#include "results/tabla_distancias.h"

namespace mv {

namespace {

// Right-aligns in `ancho` columns; a longer text is returned whole.
std::string Derecha(const std::string& s, std::size_t ancho) {
    return s.size() >= ancho ? s : std::string(ancho - s.size(), ' ') + s;
}

}  // namespace

bool CategoriasMostrar::Alguna() const {
    return todas || std::any_of(premio.begin(), premio.end(), [](bool b) { return b; });
}

struct ContadorPremios::Tabla {
    TablaDistancias distancias;
    std::vector<std::int64_t> conPleno;  // indexes of the bets with the result's Pleno, sorted
};

ContadorPremios::ContadorPremios(const std::vector<Columna>& apuestas,
                                 const std::vector<Columna>& candidatos, std::uint8_t pleno)
    : pleno_(pleno) {
    try {
        // Example: 1,000 bets and 500 candidates make 500,000 comparisons. Below
        // kComparacionesTabla, each candidate simply scans the packed bets.
        if (double(apuestas.size()) * double(candidatos.size()) < kComparacionesTabla) {
            Empaquetar(apuestas);
            return;
        }
        auto* t = new Tabla{
            TablaDistancias(TablaDistancias::EspacioDe(apuestas, candidatos), kPartidos - 9), {}};
        tabla_ = t;
        t->distancias.Calcular(apuestas);
        for (const Columna& a : apuestas)
            if (a[14] == pleno) t->conPleno.push_back(t->distancias.Indice(a.data()));
        // Sorted because Contar looks winners up with equal_range.
        std::sort(t->conPleno.begin(), t->conPleno.end());
    } catch (const std::bad_alloc&) {
        delete tabla_;
        tabla_ = nullptr;
        Empaquetar(apuestas);  // a fraction of the table's size
    }
}

void ContadorPremios::Empaquetar(const std::vector<Columna>& apuestas) {
    empaquetadas_.reserve(apuestas.size());
    plenos_.reserve(apuestas.size());
    for (const Columna& a : apuestas) {
        empaquetadas_.push_back(EmpaquetarColumna(a));
        plenos_.push_back(a[14]);
    }
}

ContadorPremios::~ContadorPremios() { delete tabla_; }

PremiosCandidato ContadorPremios::Contar(const Columna& candidato) const {
    PremiosCandidato p;
    if (tabla_) {
        const std::int64_t i = tabla_->distancias.Indice(candidato.data());
        // A candidate the table gives no index for (negative) gets all counts zero.
        if (i >= 0) {
            for (int d = 0; d <= kPartidos - 9; ++d)
                p.c[std::size_t(d) + 1] = std::int32_t(tabla_->distancias.Cuenta(i, d));
            const auto [a, b] =
                std::equal_range(tabla_->conPleno.begin(), tabla_->conPleno.end(), i);
            p.c[0] = std::int32_t(b - a);
        }
        return p;
    }
    const std::uint32_t x = EmpaquetarColumna(candidato);
    for (std::size_t b = 0; b < empaquetadas_.size(); ++b) {
        const int h = AciertosEmpaquetados(empaquetadas_[b], x);
        // Bets under 9 hits are counted nowhere.
        if (h < 9) continue;
        ++p.c[std::size_t(kPartidos - h) + 1];
        // The Pleno compared is the result's, the same for every candidate; candidates differ only
        // in the first kPartidos signs.
        if (h == kPartidos && plenos_[b] == pleno_) ++p.c[0];
    }
    return p;
}

ResultadoEscrutinio Escrutar(const std::vector<Columna>& apuestas,
                             const std::vector<std::string>& candidatos,
                             const Columna& columnaGanadora, const CategoriasMostrar& mostrar,
                             const Trabajo& trabajo) {
    ResultadoEscrutinio r;
    r.columnaGanadora = columnaGanadora;
    // Each candidate's column, with the carry-over of unreadable characters.
    std::vector<Columna> columnas;
    columnas.reserve(candidatos.size());
    // trabajoCol is not reset between candidates. A character that is not a sign, a lowercase 'x',
    // or a short text keeps the previous candidate's sign there (the winning column's for the
    // first). For example, after "1X2..." the next text "1?1..." keeps X in match 2.
    Columna trabajoCol = columnaGanadora;
    for (const std::string& t : candidatos) {
        for (std::size_t p = 0; p < std::size_t(kPartidos) && p < t.size(); ++p) {
            const int s = CodigoSigno(t[p]);
            if (s >= 0 && t[p] != 'x') trabajoCol[p] = std::uint8_t(s);
        }
        columnas.push_back(trabajoCol);
    }
    const ContadorPremios contador(apuestas, columnas, columnaGanadora[14]);

    const std::int64_t n = std::int64_t(candidatos.size());
    std::array<std::int64_t, kCategoriasEscrutinio> posibilidades{};
    std::array<std::int32_t, kCategoriasEscrutinio> minimo, maximo{};
    minimo.fill(INT32_MAX);
    auto anotar = [&](int k, std::int32_t cuenta) {
        ++posibilidades[std::size_t(k)];
        minimo[std::size_t(k)] = std::min(minimo[std::size_t(k)], cuenta);
        maximo[std::size_t(k)] = std::max(maximo[std::size_t(k)], cuenta);
    };
    for (std::int64_t i = 1; i <= n; ++i) {
        const Columna& col = columnas[std::size_t(i - 1)];
        // r.columnaGanadora ends holding the signs of the last candidate reached, with the winning
        // column's Pleno.
        std::copy(col.begin(), col.begin() + kPartidos, r.columnaGanadora.begin());
        // The stop is checked before candidate i is counted, so a stopped run leaves it and the
        // later ones out.
        if (i % 20 == 0) {
            trabajo.Informar("Escrutando ...", i);
            if (trabajo.Detenido()) {
                r.detenido = true;
                break;
            }
        }
        const PremiosCandidato p = contador.Contar(col);
        const auto& c = p.c;
        // The Pleno is tallied on its own. Among 14 to 9 hits, only the best category a candidate
        // reaches is tallied, so each candidate adds to at most one of those.
        if (c[0] > 0) anotar(0, c[0]);
        if (c[1] > 0) {
            anotar(1, c[1]);
        } else {
            for (int k = 2; k < kCategoriasEscrutinio; ++k)
                if (c[std::size_t(k)] > 0) {
                    anotar(k, c[std::size_t(k)]);
                    break;
                }
        }
        bool ver = mostrar.todas;
        for (int k = 0; k < kCategoriasEscrutinio && !ver; ++k)
            ver = mostrar.premio[std::size_t(k)] && c[std::size_t(k)] > 0;
        if (!ver) continue;
        // Example line: "   27. 0 de 15, 1 de 14, 3 de 13, ...", giving the counts per category
        // from 15 down to 9.
        std::string l = Derecha(std::to_string(i), 5) + ". ";
        for (int k = 0; k < 7; ++k) {
            l += std::to_string(c[std::size_t(k)]) + " de " + std::to_string(15 - k);
            if (k < 6) l += ", ";
        }
        r.lineas.push_back(std::move(l));
    }
    // A stop requested after the last check still marks the run as stopped.
    if (!r.detenido && trabajo.Detenido()) r.detenido = true;

    std::int64_t t = 0;
    // t counts the candidates with a prize from 14 to 9 hits. Pleno candidates already sit in the
    // 14 category, so they are not counted twice.
    for (int k = 1; k < kCategoriasEscrutinio; ++k) t += posibilidades[std::size_t(k)];
    for (int k = 0; k < kCategoriasEscrutinio; ++k) {
        r.totales += "Posibilidades de " + std::to_string(15 - k) + ": ";
        // With no prized candidate, every row prints zeros.
        if (t == 0) {
            r.totales += "     0 (0%)      Int. Premios: 0-0\r\n";
            continue;
        }
        const std::int64_t pk = posibilidades[std::size_t(k)];
        // Percentages are taken over all n candidates.
        const std::string pct = CifraPorcentaje(pk, n);
        r.totales += Derecha(std::to_string(pk), 5) + " (" + pct + (k == 0 ? "%)*" : "%) ");
        if (pct.size() < 5) r.totales += std::string(5 - pct.size(), ' ');
        // A category never reached shows a minimum of 0 instead of the INT32_MAX starting value.
        const std::int32_t mn = pk > 0 ? minimo[std::size_t(k)] : 0;
        r.totales += "Int. Premios: " + std::to_string(mn) + "-" +
                     std::to_string(maximo[std::size_t(k)]) + "\r\n";
    }
    if (!r.detenido) {
        // The candidates with no prize from 14 to 9 hits; this row is written only when the run
        // finished.
        const std::int64_t resto = n - t;
        r.totales += "        Entre 9 y 0: " + Derecha(std::to_string(resto), t == 0 ? 6 : 5) +
                     " (" + CifraPorcentaje(resto, n) + "%) ";
    }
    return r;
}

}  // namespace mv
