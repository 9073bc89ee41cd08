#pragma once
// The shape of a built-in filter check. A check is one or more passes over the live
// columns; a pass is a list of tests prepared once per run from the definition, and a
// column passes when every test of the pass lets it through.
//
// Besides judging a whole column, a test can summarise a stretch of matches: two
// stretches with equal summaries behave alike whatever the rest of the column holds.
// The engine uses that to judge a whole system from tables over half-columns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/combinacion.h"

namespace mv {

class Prueba {
  public:
    virtual ~Prueba() = default;
    // s: the fourteen sign codes of a column.
    virtual bool Pasa(const std::uint8_t* s) const = 0;
    // Appends to `r` a summary of matches [desde, hasta) (0-based) of s that, together
    // with the other matches, decides Pasa. Only those matches of s are read.
    virtual void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const = 0;
};

struct Pasada {
    std::vector<std::unique_ptr<Prueba>> pruebas;  // empty: nothing to check, no walk
    // Joint hits: instead of needing every test, the column passes when the number of
    // tests it passes has its flag at 1 in `acertadas` (an index past the end: no pass).
    bool conjunta = false;
    std::vector<std::int16_t> acertadas;

    bool EnUso() const { return !pruebas.empty(); }
    bool Pasa(const std::uint8_t* s) const {
        if (!EnUso()) return true;
        std::size_t n = 0;
        for (const auto& p : pruebas) {
            const bool ok = p->Pasa(s);
            if (!conjunta && !ok) return false;
            n += ok;
        }
        return !conjunta || (n < acertadas.size() && acertadas[n] == 1);
    }
};

// The passes of each built-in filter, in the order the run walks them.
Pasada PasadaNumeroSignos(const DefNumeroSignos& d);
Pasada PasadaSignosSeguidos(const DefSignosSeguidos& d);
Pasada PasadaInterrupcionesNormales(const DefInterrupciones& d);
Pasada PasadaInterrupcionesSeguidas(const DefInterrupciones& d);
Pasada PasadaDistancias(const DefDistancias& d);
Pasada PasadaParejasNOSolapadas(const DefParejas& d);
Pasada PasadaParejasSolapadas(const DefParejas& d);
// Group g = 1..20 of "Parejas por Partido"; empty when none of its subgroups is in use.
// Matches outside 1..14 in the group's order make their pair count for no subgroup.
Pasada PasadaParejasPorPartido(const DefParejas& d, int g);
Pasada PasadaTriosNOSolapados(const DefTrios& d);
Pasada PasadaTriosSolapados(const DefTrios& d);
Pasada PasadaCuartetos(const DefCuartetos& d);
Pasada PasadaRangos(const DefRangos& d, double precioApuesta);

// True when `indice` is one of the eight filters the engine checks itself.
bool FiltroIncorporado(int indice);
// Whether one column (fourteen sign codes) passes built-in filter `indice` as the run
// would judge it alone. Filters of other families answer true.
bool ColumnaPasaFiltro(const DefinicionesFiltros& defs, double precioApuesta, int indice,
                       const std::uint8_t* s);

}  // namespace mv
