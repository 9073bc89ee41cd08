#pragma once
// The families behind the registry: which hook owns each filter, and how one filter
// judges one column.
#include "engine/familia.h"

namespace mv {

// The hook of the family that owns filter `filtro` (0..21).
const FamiliaMotor& FamiliaDe(int filtro);

// How one step of a filter judges one column.
struct JuicioPaso {
    std::string titulo;
    int grupo = 0;
    bool enUso = false;  // false: the step checks nothing, the column passes
    bool pasa = true;
};

// The verdict of filter `filtro` on one column (`s`: its fourteen sign codes), step by
// step, with the very tests the engine walks. The column survives the filter when
// every step passes.
std::vector<JuicioPaso> JuzgarColumna(int filtro, const Combinacion& comb,
                                      const ContextoFiltros& ctx, const std::uint8_t* s);

}  // namespace mv
