/*
 * Builds the texts of eliminated bets for the filter analysis from one static table with one row
 * per filter, read by 0-based filter index k. DetalleEliminadas lists every group of one filter,
 * and ResumenEliminadas lists only the filters and groups with eliminations, plus a total.
 * Per-filter totals come from EliminadasPorFiltro, which is 1-based. Per-group counts come from
 * EliminadasPorGrupo through EliminadasGrupo, which turns any index out of range into 0.
 */
#include "analysis/eliminadas.h"

#include "common/formato.h"
#include "model/bloques.h"

namespace mv {

namespace {

// Ten letters, indexed by reserve 1..10 or Reservas group 1..10 minus one. ReservaDeGrupo never
// returns a value outside 0..10, so the index stays in bounds.
const char kLetras[] = "ABCDEFGHIJ";
const char* const kCrLf = "\r\n";

std::string Cuenta(std::int64_t n) { return FormatoCuenta(double(n)); }

// The group's name in the detail and the summary: its number, or its letter for
// the reserve groups.
std::string NombreGrupo(int k, int g) {
    // Filter 13 (Reservas) has ten groups, shown by letter: g = 3 gives "C".
    if (k == 13) return std::string(1, kLetras[g - 1]);
    return std::to_string(g);
}

}  // namespace

const std::array<FilaEliminadas, kNumFiltros>& FilasEliminadas() {
    // Rows with a null third field have no group detail. DetalleEliminadas returns empty for them,
    // and the summary shows only their total. The fourth field is how many groups are listed. A
    // null last field makes GruposEnUso answer "---".
    static const std::array<FilaEliminadas, kNumFiltros> filas{{
        {"Número de Signos", "NÚMERO DE SIGNOS", nullptr, 0, nullptr, nullptr},
        {"Signos Seguidos", "SIGNOS SEGUIDOS", nullptr, 0, nullptr, nullptr},
        {"Interrupciones", "INTERRUPCIONES", "INTERRUPCIONES", 2, nullptr, nullptr},
        {"Columnas Base", "COLUMNAS BASE", "COLUMNAS BASE", 400, "Cb ", "COLUMNAS BASE"},
        {"Grupos Generales", "GRUPOS GENERALES", "GRUPOS GENERALES", 400, "Grupo ",
         "GRUPOS GENERALES"},
        {"Valoraciones", "VALORACIONES", "VALORACIONES", 50, "Valoraciones Grupo ", "VALORACIONES"},
        {"Parejas", "PAREJAS", "PAREJAS POR PARTIDO", 20, "Parejas por Partido Grupo ", nullptr},
        {"Trios", "TRIOS", nullptr, 0, nullptr, nullptr},
        {"Coincidencias", "COINCIDENCIAS", "COINCIDENCIAS", 20, "Coincidencias Grupo ",
         "COINCIDENCIAS"},
        {"CB Relacionadas", "CB RELACIONADAS", "CB RELACIONADAS", 100, "CB Relacionadas Grupo ",
         "CBRELACIONADAS"},
        {"Diferencias", "DIFERENCIAS", "DIFERENCIAS", 20, "Diferencias Grupo ", "DIFERENCIAS"},
        {"Secuencias", "SECUENCIAS", "SECUENCIAS", 50, "Secuencias Grupo ", "SECUENCIAS"},
        {"Figuras X-2", "FIGURAS X-2", "FIGURAS", 20, "Figuras Grupo ", "FIGURAS"},
        {"Reservas", "RESERVAS", "RESERVAS", 10, "Reservas Grupo ", "RESERVAS"},
        {"Grupos de CBs", "GRUPOS DE CBS", "GRUPOS DE CBS", 6, "Grupos de CBS Grupo ", "GRUPODECB"},
        {"Sumas aciertos CBs", "SUMAS ACIERTOS CBS", "SUMAS EN CB", 20, "Sumas en CB Grupo ",
         "SUMASENCB"},
        {"Distancias", "DISTANCIAS", nullptr, 0, nullptr, nullptr},
        {"Grupos Relacionados", "GRUPOS RELACIONADOS", "GRUPOS RELACIONADOS", 100, "Grupo ",
         "GRUPOSRELACIONADOS"},
        {"Dibujos Variantes", "DIBUJOS VARIANTES", "DIBUJOS VARIANTES", 20, "Grupo ",
         "DIBUJOSVARIANTES"},
        {"Cuartetos", "CUARTETOS", nullptr, 0, nullptr, nullptr},
        {"IF Then", "IF THEN", "IF THEN", 20, "Grupo ", "IFTHEN"},
        {"Rangos", "RANGOS", nullptr, 0, nullptr, nullptr},
    }};
    return filas;
}

std::int64_t EliminadasGrupo(const Modelo& m, int k, int g) {
    // A group past the stored vector, or a negative one, counts as 0, so groups never counted
    // still print.
    if (k < 0 || k >= kNumFiltros || g < 0) return 0;
    const auto& v = m.EliminadasPorGrupo[std::size_t(k)];
    return std::size_t(g) < v.size() ? v[std::size_t(g)] : 0;
}

int ReservaDeGrupo(const DefinicionesFiltros& d, int k, int g) {
    int r = 0;
    // Only filters 9, 11 and 17 have reserves. Any stored value outside 1..10 reads as no reserve,
    // and 3 prints as "(C)".
    if (k == 9 && g >= 1 && g <= kCBRelGrupos)
        r = d.cbRelacionadas.CBRelacionadasReserva[std::size_t(g)];
    if (k == 11 && g >= 1 && g <= kGruposSecuencias)
        r = d.secuencias.SecuenciasReserva[std::size_t(g)];
    if (k == 17 && g >= 1 && g <= kGruposRelacionados)
        r = d.gruposRelacionados.GruposRelacionadosReserva[std::size_t(g)];
    return r >= 1 && r <= 10 ? r : 0;
}

std::string DetalleEliminadas(const Modelo& m, int k) {
    if (k < 0 || k >= kNumFiltros) return {};
    const FilaEliminadas& f = FilasEliminadas()[std::size_t(k)];
    if (!f.cabecera) return {};
    std::string t = std::string(f.cabecera) + kCrLf + kCrLf;
    // Interrupciones keeps its two groups as normal and consecutive interruptions and prints them
    // by those names, not by number.
    if (k == 2) {
        t += "Int. Normales: " + Cuenta(EliminadasGrupo(m, k, 1)) + kCrLf;
        t += "Int. Seguidas: " + Cuenta(EliminadasGrupo(m, k, 2)) + kCrLf;
        return t;
    }
    // The detail prints every group, including those with 0. The summary below skips them.
    for (int g = 1; g <= f.grupos; ++g) {
        t += f.etiqueta + NombreGrupo(k, g);
        if (const int r = ReservaDeGrupo(m.comb.filtros, k, g))
            t += std::string("(") + kLetras[r - 1] + ")";
        t += ": " + Cuenta(EliminadasGrupo(m, k, g)) + kCrLf;
    }
    return t;
}

std::string ResumenEliminadas(const Modelo& m) {
    std::string t;
    std::int64_t total = 0;
    for (int k = 0; k < kNumFiltros; ++k) {
        // EliminadasPorFiltro is indexed from 1, so filter k is read at k + 1.
        const std::int64_t n = m.EliminadasPorFiltro[std::size_t(k + 1)];
        if (n <= 0) continue;
        const FilaEliminadas& f = FilasEliminadas()[std::size_t(k)];
        t += std::string("ELIMINADAS POR ") + f.mayusculas + " : " + Cuenta(n) + kCrLf;
        if (k == 2) {
            if (const auto a = EliminadasGrupo(m, k, 1); a > 0)
                t += "Int. Normales: " + Cuenta(a) + kCrLf;
            if (const auto b = EliminadasGrupo(m, k, 2); b > 0)
                t += "Int. Seguidas: " + Cuenta(b) + kCrLf;
        } else if (f.cabecera) {
            std::int64_t suma = 0;
            for (int g = 1; g <= f.grupos; ++g) {
                const std::int64_t c = EliminadasGrupo(m, k, g);
                if (c <= 0) continue;
                suma += c;
                t += f.etiqueta + NombreGrupo(k, g) + ": " + Cuenta(c) + kCrLf;
            }
            // Pairs eliminated outside any numbered group count toward the filter total but not
            // toward the group sum. With n = 10 and groups summing to 7, this prints "Parejas
            // Naturales: 3".
            if (k == 6 && n > suma) t += "Parejas Naturales: " + Cuenta(n - suma) + kCrLf;
        }
        t += kCrLf;
        total += n;
    }
    // With nothing eliminated, the text built so far is empty and is replaced by the fixed notice.
    if (total < 1) return "NO HAY APUESTAS ELIMINADAS";
    const std::string raya(29, '-');
    return t + raya + kCrLf + "TOTAL ELIMINADAS : " + Cuenta(total) + kCrLf + raya;
}

std::string GruposEnUso(const DefinicionesFiltros& d, int k) {
    if (k < 0 || k >= kNumFiltros) return "---";
    const FilaEliminadas& f = FilasEliminadas()[std::size_t(k)];
    // The row's key picks the filter's blocks for ContarBloquesFiltro, and the count is returned
    // as its text.
    return f.clave ? ContarBloquesFiltro(d, f.clave, true) : "---";
}

}  // namespace mv
