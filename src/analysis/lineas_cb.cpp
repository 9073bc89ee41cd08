// Lines of the column-base filters. COLUMNAS BASE explains its verdicts with the
// family's measures; the other three give, for now, a line per step in use named after
// the filter.
#include "analysis/lineas_comun.h"
#include "engine/registro.h"
#include "filters/cb/medidas.h"

namespace mv {

namespace {

void ColumnasBase(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const DefColumnasBase& d = e.comb.filtros.columnasBase;
    for (int cb = 1; cb <= kCBMaximo; ++cb) {
        const auto i = std::size_t(cb);
        // A CB that is on and has a sign has its line, whether a set tests it or not.
        if (d.CBActiva[i] != 1 || !TieneSignos(d.CBSignos[i], 14)) continue;
        const JuicioPaso* paso = lineas::PasoDeGrupo(e, cb);
        const bool pasa = !paso || !paso->enUso || paso->pasa;
        const std::string nombre = "COLUMNA BASE " + std::to_string(cb);
        std::string fallo;
        if (!pasa) {
            const MedidaColumnaBase m = MedirColumnaBase(d, cb, e.s);
            const auto rechaza = [](const Aciertos16& a, int v) {
                return ConjuntoEnUso(a) && v >= 0 && v < 16 && a[std::size_t(v)] == 0;
            };
            if (rechaza(d.CBAciertosNormales[i], m.aciertos))
                fallo =
                    nombre + ": FALLO (hay " + std::to_string(m.aciertos) + " aciertos normales)";
            else if (rechaza(d.CBAciertosSeguidos[i], m.aciertosSeguidos))
                fallo = nombre + ": FALLO (hay " + std::to_string(m.aciertosSeguidos) +
                        " aciertos seguidos)";
            else if (rechaza(d.CBFallosSeguidos[i], m.fallosSeguidos))
                fallo = nombre + ": FALLO (hay " + std::to_string(m.fallosSeguidos) +
                        " fallos seguidos)";
        }
        lineas::Anadir(out, nombre, pasa, fallo);
    }
}

}  // namespace

void LineasCB(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    if (e.filtro == kFiltroColumnasBase)
        ColumnasBase(e, out);
    else
        LineasGenericas(e, out);
}

}  // namespace mv
