#pragma once
// The gain pickers of methods 007Z and REDOLA, and the search structure that makes them
// fast.
//
// Both pickers scan the candidate list from the scan position for a candidate whose gain
// equals the assumed largest gain (007Z) or reaches a threshold (REDOLA); when the first
// pass finds none, a second pass over the whole list looks for the assumed maximum less
// one, and otherwise the first candidate with the largest gain is taken. Read plainly
// that is one or two scans of the whole list per pick. Here each pass is answered by a
// few queries ("first position from p whose gain is at least t", "largest gain from p
// and where it first occurs") on a tree of upper bounds over blocks of the list. Gains
// only fall during a cycle, so a bound stays an upper bound however many gains drop;
// a search that finds a bound too high tightens it on its way back. The picks are
// exactly those of the plain scans.
//
// The backward pickers ("Más variantes") are the forward ones on the list read from its
// end: the list is loaded reversed and the scan position counted from the end.
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace mv {

class BuscadorGanancias {
  public:
    // The list in scan order, as system indexes; the gains are read from `celdas` (one
    // cell per system index), which must outlive the searches.
    void Cargar(const std::int32_t* celdas, std::vector<std::int32_t> sistemas);
    // Exact bounds again, after the cells have grown (a restored table).
    void Reconstruir();

    std::int64_t Tamano() const { return static_cast<std::int64_t>(sis_.size()); }
    std::int32_t Sistema(std::int64_t p) const { return sis_[static_cast<std::size_t>(p)]; }
    std::int32_t Ganancia(std::int64_t p) const {
        return celdas_[sis_[static_cast<std::size_t>(p)]];
    }

    // First 0-based position p >= desde whose gain is at least t; -1 when none.
    std::int64_t Primera(std::int64_t desde, std::int32_t t);
    // The largest gain at positions >= desde and the first position holding it;
    // {INT32_MIN, -1} when the range is empty.
    std::pair<std::int32_t, std::int64_t> Maximo(std::int64_t desde);

  private:
    static constexpr int kBloque = 64;
    std::int32_t MaximoBloque(std::int64_t b) const;
    std::int64_t Buscar(std::size_t nodo, std::int64_t lo, std::int64_t hi, std::int64_t bmin,
                        std::int32_t t);
    void Mayor(std::size_t nodo, std::int64_t lo, std::int64_t hi, std::int64_t bmin,
               std::int32_t& mejor, std::int64_t& donde);

    const std::int32_t* celdas_ = nullptr;
    std::vector<std::int32_t> sis_;
    std::int64_t bloques_ = 0;
    std::int64_t hojas_ = 1;          // leaves of the tree (a power of two >= bloques_)
    std::vector<std::int32_t> cota_;  // upper bound of the gains under each node
};

inline constexpr std::int32_t kSinUmbral = std::numeric_limits<std::int32_t>::max();

struct Eleccion {
    std::int64_t posicion = -1;  // 0-based position in the scan list; -1: no candidate
    std::int32_t ganancia = 0;   // the pick's gain (added to TotalCubiertas)
};

// ElegirColumnaMaxima (umbral = kSinUmbral) and ElegirColumnaUmbral (umbral = the
// threshold), on the list as loaded. `posicionInicio` is the 1-based scan position and
// `gananciaMaxima` the assumed largest gain; both are updated as the plain picker
// updates them. A candidate is never taken on equality with the assumed maximum when
// that is 0 or less: the pick always covers something new while any target is open.
Eleccion ElegirPorGanancia(BuscadorGanancias& b, std::int32_t umbral, std::int64_t& posicionInicio,
                           std::int32_t& gananciaMaxima);

}  // namespace mv
