#pragma once
// The hook through which a filter family offers its filters to the engine and the
// analysis. A family owns its filters' checks; the engine only walks the columns. The
// analysis judges one column with the very same steps (`JuzgarColumna` in the engine),
// so the two can never disagree.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/comprobacion.h"
#include "model/combinacion.h"

namespace mv {

// What the checks may read besides the set-up.
struct ContextoFiltros {
    double precioApuesta = kPrecioApuestaPorDefecto;
};

// One walk over the live columns.
struct PasoFiltro {
    Pasada pasada;
    std::string titulo;    // the progress title while it walks
    bool anunciar = true;  // shows the title before walking (false: the title stays as it is)
    // Belongs to the same stretch as the previous step: the filter's count takes a
    // stretch's eliminations only when the whole stretch ends, so a stop inside it
    // leaves the stretch uncounted.
    bool mismoTramo = false;
    int grupo = 0;  // 1..: the per-group counter that takes this walk's eliminations
};

// A step of `p` under `titulo`, the fields in the order of PasoFiltro.
inline PasoFiltro Paso(Pasada p, std::string titulo, bool anunciar = true, bool mismoTramo = false,
                       int grupo = 0) {
    return {std::move(p), std::move(titulo), anunciar, mismoTramo, grupo};
}

// The per-group counters of one filter: entries 1..numero.
struct GruposFiltro {
    int numero = 0;
    // The counters stand until the filter runs again, and each is written as soon as
    // its walk starts, so a stop keeps what that walk had counted. Otherwise every run
    // clears them and a group stopped part-way keeps 0.
    bool conservan = false;
};

struct FamiliaMotor {
    GruposFiltro (*grupos)(int filtro);
    // The steps of filter `filtro` in walk order, prepared from the set-up. No step, or
    // steps whose passes are not in use: the filter eliminates nothing.
    std::vector<PasoFiltro> (*pasos)(int filtro, const Combinacion& comb,
                                     const ContextoFiltros& ctx);
};

// Each family's hook, defined in its own folder (src/filters/<family>/familia.cpp).
const FamiliaMotor& FamiliaMotorSignos();
const FamiliaMotor& FamiliaMotorPatrones();
const FamiliaMotor& FamiliaMotorGrupos();
const FamiliaMotor& FamiliaMotorCB();
const FamiliaMotor& FamiliaMotorSecuencias();

}  // namespace mv
