// Lines of PAREJAS, TRIOS, CUARTETOS and RANGOS.
#include <array>

#include "analysis/lineas_comun.h"
#include "filters/patterns/medidas.h"
#include "filters/patterns/patrones.h"
#include "model/registro.h"

namespace mv {

namespace {

using lineas::Anadir;
using lineas::Paso;
using lineas::PasoDeGrupo;

// A kind constrains when any flag of its row is raised, and accepts exactly the count
// whose flag is 1: the engine's rule for the pattern rows.
template <std::size_t C>
bool Restringe(const std::array<std::int16_t, C>& fila) {
    // Any positive entry makes the kind constrained. A row of zeros or negatives leaves the kind
    // free.
    for (auto v : fila)
        if (v > 0) return true;
    return false;
}

// Counts per kind (1..K-1) of the patterns of `largo` signs starting every `paso`
// matches, `posiciones` of them.
template <std::size_t K>
std::array<int, K> Contar(const std::uint8_t* s, int largo, int paso, int posiciones) {
    // The counts are indexed by IndicePatron's number, so a kind k lands in n[k] and entry 0 stays
    // unused.
    std::array<int, K> n{};
    for (int p = 0; p < posiciones; ++p) {
        // Placement p starts at match p*paso+1. For example, largo 2, paso 2 and 7 placements read
        // matches 1-2, 3-4 … 13-14.
        const int k = IndicePatron(s + p * paso, largo);
        // A sign code outside 0..2 gives index 0 and is dropped, as is any index at or beyond K.
        if (k >= 1 && k < int(K)) ++n[std::size_t(k)];
    }
    return n;
}

// The explanation of a refused placement: the joint-hit count, or the first kind whose
// count its row does not accept.
template <std::size_t K, std::size_t C, std::size_t A, std::size_t E>
std::string Rechazo(const std::array<int, K>& cuenta,
                    const std::array<std::array<std::int16_t, C>, K>& filas, bool conjunta,
                    const std::array<std::int16_t, A>& acertadas,
                    const std::array<std::string, E>& etiquetas, const std::string& nombre,
                    const char* patron) {
    // h counts the constrained kinds whose count is accepted. In joint mode no single kind fails;
    // only the total h is judged.
    int h = 0;
    for (std::size_t k = 1; k < K; ++k) {
        if (!Restringe(filas[k])) continue;
        const int n = cuenta[k];
        // A count at or beyond the row's length is treated as not accepted instead of being read
        // past the row.
        const bool acepta = n >= 0 && std::size_t(n) < C && filas[k][std::size_t(n)] == 1;
        if (!conjunta && !acepta)
            return nombre + ": FALLO (en " + patron + " " + etiquetas[k - 1] + ")";
        h += acepta;
    }
    // Example: three constrained kinds of which two accept give h = 2, which is refused unless
    // acertadas[2] is 1.
    if (conjunta && !(std::size_t(h) < A && acertadas[std::size_t(h)] == 1))
        return nombre + ": FALLO (hay " + std::to_string(h) + " aciertos conjuntos acertados)";
    return {};
}

// One placement's line, only while its step is in use.
template <std::size_t K, std::size_t C, std::size_t A, std::size_t E>
void Colocacion(std::vector<LineaAnalisis>& out, const JuicioPaso* paso, const std::uint8_t* s,
                int largo, int pasoPartidos, int posiciones,
                const std::array<std::array<std::int16_t, C>, K>& filas, bool conjunta,
                const std::array<std::int16_t, A>& acertadas,
                const std::array<std::string, E>& etiquetas, const std::string& nombre,
                const char* patron) {
    if (!paso || !paso->enUso) return;
    const auto cuenta = Contar<K>(s, largo, pasoPartidos, posiciones);
    // The verdict is taken from the engine's step. The explanation is rebuilt only for a refused
    // column, so it can name the failing kind.
    Anadir(out, nombre, paso->pasa,
           paso->pasa ? std::string()
                      : Rechazo(cuenta, filas, conjunta, acertadas, etiquetas, nombre, patron));
}

// The subgroup of pair p (1..7) of "Parejas por Partido" group g; 0 when it has none
// or one of its matches lies outside 1..14.
int SubgrupoPareja(const DefParejas& d, int g, int p, const std::uint8_t* s) {
    // The order row holds pair p's two matches at positions 2p-1 and 2p; for example, pair 3 is at
    // 5 and 6.
    const int a = d.ParejasPorPartidoOrden[std::size_t(g)][std::size_t(2 * p - 1)];
    const int b = d.ParejasPorPartidoOrden[std::size_t(g)][std::size_t(2 * p)];
    if (a < 1 || a > 14 || b < 1 || b > 14) return 0;
    // s holds match m at s[m-1].
    const int k = CalcularIndicePareja(s[a - 1], s[b - 1]);
    // The pair's index 1..9 selects the subgroup assigned to that sign pair in this group. An
    // invalid sign gives index 0 and no subgroup.
    return k >= 1 && k <= 9
               ? d.ParejasPorPartidoSubgrupo[std::size_t(g)][std::size_t(p)][std::size_t(k)]
               : 0;
}

std::string RechazoParejasPorPartido(const DefParejas& d, int g, const std::uint8_t* s) {
    const std::string nombre = "PAREJAS POR PARTIDO GRUPO " + std::to_string(g);
    for (int i = 1; i <= kSubgruposParejasPorPartido; ++i) {
        const auto& fila = d.ParejasPorPartidoAciertos[std::size_t(g)][std::size_t(i)];
        if (!Restringe(fila)) continue;
        int n = 0;
        // n counts how many of the group's seven pairs fall in subgroup i, so n is 0..7.
        for (int p = 1; p <= 7; ++p) n += SubgrupoPareja(d, g, p, s) == i;
        // Here only an explicit 0 in the row refuses, whereas in the pattern rows anything other
        // than 1 refuses.
        if (fila[std::size_t(n)] == 0)
            return nombre + ": FALLO (en Subgrupo " + std::to_string(i) + ")";
    }
    return {};
}

void Parejas(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const DefParejas& d = e.comb.filtros.parejas;
    // Non-overlapped pairs use seven placements, every two matches. The first joint-hit flag
    // selects the joint check.
    Colocacion(out, Paso(e, 0), e.s, 2, 2, 7, d.ParejasNOSolapadas,
               d.ParejasAciertosConjuntos[0] == 1, d.ParejasNOSolapadasAcertadas,
               EtiquetasParejas(), "PAREJAS NO SOLAPADAS", "pareja");
    // Overlapped pairs use thirteen placements, one starting at each match 1..13.
    Colocacion(out, Paso(e, 1), e.s, 2, 1, 13, d.ParejasSolapadas,
               d.ParejasAciertosConjuntos[1] == 1, d.ParejasSolapadasAcertadas, EtiquetasParejas(),
               "PAREJAS SOLAPADAS", "pareja");
    // Group lines appear only for groups whose own step is in use, and the verdict comes from that
    // step.
    for (int g = 1; g <= kGruposParejasPorPartido; ++g) {
        const JuicioPaso* paso = PasoDeGrupo(e, g);
        if (!paso || !paso->enUso) continue;
        Anadir(out, "PAREJAS POR PARTIDO GRUPO " + std::to_string(g), paso->pasa,
               paso->pasa ? std::string() : RechazoParejasPorPartido(d, g, e.s));
    }
}

void Trios(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const DefTrios& d = e.comb.filtros.trios;
    // Matches 13 and 14 belong to no fixed trio.
    Colocacion(out, Paso(e, 0), e.s, 3, 3, 4, d.TriosNOSolapados, d.TriosAciertosConjuntos[0] == 1,
               d.TriosNOSolapadosAcertados, EtiquetasTrios(), "TRIOS NO SOLAPADOS", "trio");
    // Overlapped trios use twelve placements, starting at matches 1..12.
    Colocacion(out, Paso(e, 1), e.s, 3, 1, 12, d.TriosSolapados, d.TriosAciertosConjuntos[1] == 1,
               d.TriosSolapadosAcertados, EtiquetasTrios(), "TRIOS SOLAPADOS", "trio");
}

void Cuartetos(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    // The line stands whether a kind constrains or not.
    const JuicioPaso* paso = Paso(e, 0);
    // With no step, the line is shown as passing.
    const bool pasa = !paso || paso->pasa;
    std::string fallo;
    if (!pasa) {
        const auto& filas = e.comb.filtros.cuartetos.CuartetosApariciones;
        // Eleven overlapped quartets run from 1-4 to 11-14, covering 81 kinds plus the unused
        // entry 0.
        const auto cuenta = Contar<82>(e.s, 4, 1, 11);
        // Stops at the first constrained kind whose appearance count is not marked 1 in its row.
        for (std::size_t k = 1; k < 82 && fallo.empty(); ++k)
            if (Restringe(filas[k]) && filas[k][std::size_t(cuenta[k])] != 1)
                fallo = "CUARTETOS: FALLO EN CUARTETO " + EtiquetasCuartetos()[k - 1] + " (tiene " +
                        std::to_string(cuenta[k]) + " apariciones)";
    }
    Anadir(out, "CUARTETOS", pasa, fallo);
}

void Rangos(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const JuicioPaso* paso = Paso(e, 0);
    if (!paso || !paso->enUso) return;
    // Rango is recomputed from the same definitions and price the engine used. Because it is
    // capped at 100, a 100 reads as "100 or more".
    const int r = Rango(e.comb.filtros.rangos, e.ctx.precioApuesta, e.s);
    Anadir(out, "RANGOS", paso->pasa,
           "RANGOS: FALLO en rango (La columna ganadora tiene " + std::to_string(r) +
               (r >= 100 ? " o más acertantes)" : " acertantes)"));
}

}  // namespace

void LineasPatrones(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    switch (e.filtro) {
        case kFiltroParejas:
            Parejas(e, out);
            break;
        case kFiltroTrios:
            Trios(e, out);
            break;
        case kFiltroCuartetos:
            Cuartetos(e, out);
            break;
        case kFiltroRangos:
            Rangos(e, out);
            break;
        // Filters of other families get the generic lines.
        default:
            LineasGenericas(e, out);
            break;
    }
}

}  // namespace mv
