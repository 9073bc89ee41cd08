#pragma once
// The eliminated-per-filter view of the filter analysis: the fixed row of each filter,
// the per-group detail of one filter and the full summary of the last run's
// eliminations, as text.
#include <array>
#include <cstdint>
#include <string>

#include "model/combinacion.h"

namespace mv {

struct FilaEliminadas {
    const char* nombre;      // the row's caption
    const char* mayusculas;  // the caption in capitals (the summary's name)
    const char* cabecera;    // the detail's heading; null: the row has no "+" detail
    int grupos;              // groups walked by the detail
    const char* etiqueta;    // text before a group's number
    const char* clave;       // block key for the count of groups in use; null: "---"
};

const std::array<FilaEliminadas, kNumFiltros>& FilasEliminadas();

// The columns group g (1..) of filter k eliminated in the last run (0 when not booked).
std::int64_t EliminadasGrupo(const Modelo& m, int k, int g);
// The reserve group (1..10, "A".."J") that group g of filter k belongs to, or 0.
int ReservaDeGrupo(const DefinicionesFiltros& d, int k, int g);

// The text of the "+" detail of filter k: heading, an empty line, one line per group.
std::string DetalleEliminadas(const Modelo& m, int k);
// The full summary ("Ver resumen completo").
std::string ResumenEliminadas(const Modelo& m);
// The count of groups in use of a block filter ("(n/max)"), "---" for the others.
std::string GruposEnUso(const DefinicionesFiltros& d, int k);

}  // namespace mv
