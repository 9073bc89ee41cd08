#include "analysis/comprobacion_ganadora.h"

namespace mv {

std::int64_t IndiceEnSistema(const QuinielaBase& base, const std::uint8_t* s) {
    std::int64_t indice = 0;
    for (int m = 0; m < kPartidos; ++m) {
        const auto& fila = base.signos[std::size_t(m)];
        if (s[m] > 2 || !fila[s[m]]) return -1;
        int r = 0, d = 0;
        for (int k = 0; k < 3; ++k) {
            if (!fila[std::size_t(k)]) continue;
            ++r;
            if (k < s[m]) ++d;
        }
        // A single row adds no digit, so the trailing singles cost nothing either.
        if (r > 1) indice = indice * r + d;
    }
    return indice;
}

ComprobacionGanadora ComprobarColumnaGanadora(
    const Combinacion& comb, const std::vector<std::uint8_t>& sistemaImportadoMarcas,
    double precioApuesta, bool todos) {
    ComprobacionGanadora r;
    std::array<std::uint8_t, kPartidos> s{};
    for (int m = 0; m < kPartidos; ++m) s[std::size_t(m)] = comb.ColumnaGanadora[std::size_t(m)];

    // The base: the matches whose winning sign it does not allow.
    int fallos = 0;
    for (int m = 0; m < kPartidos; ++m) {
        const std::uint8_t c = s[std::size_t(m)];
        const bool dentro = c <= 2 && comb.base.signos[std::size_t(m)][c];
        r.fueraBase[std::size_t(m)] = !dentro;
        fallos += !dentro;
    }
    std::vector<LineaAnalisis> lineas;
    lineas.push_back({fallos == 1 ? std::string("1 FALLO EN LA BASE")
                                  : std::to_string(fallos) + " FALLOS EN LA BASE",
                      -1, fallos > 0});

    // A base from a bets file: the column may be inside the base and still not among the
    // imported bets. The flags count only when they were made for this base.
    if (comb.desdeFichero && fallos == 0 &&
        double(sistemaImportadoMarcas.size()) == comb.base.ColumnasSistema()) {
        const std::int64_t i = IndiceEnSistema(comb.base, s.data());
        if (i >= 0 && std::size_t(i) < sistemaImportadoMarcas.size() &&
            sistemaImportadoMarcas[std::size_t(i)] == 1)
            lineas.push_back({kAvisoNoImportada, -1, true});
    }

    bool alguno = false;
    for (bool b : comb.chkCondicionar) alguno |= b;
    r.sinFiltros = !alguno;

    if (alguno) {
        const ContextoFiltros ctx{precioApuesta};
        for (int k = 0; k < kNumFiltros; ++k) {
            const int posicion = comb.OrdenFiltros[std::size_t(k + 1)];
            // The engine runs only the filters placed at a position 1..22.
            if (!comb.chkCondicionar[std::size_t(k)] || posicion < 1 || posicion > kNumFiltros)
                continue;
            for (LineaAnalisis& l : LineasFiltro(k, comb, ctx, s.data())) lineas.push_back(l);
        }
    }
    for (LineaAnalisis& l : lineas)
        if (todos || l.fallo) r.lineas.push_back(std::move(l));
    return r;
}

std::string TextoLineas(const std::vector<LineaAnalisis>& lineas) {
    std::string t;
    for (const LineaAnalisis& l : lineas) t += l.texto + "\r\n";
    return t;
}

}  // namespace mv
