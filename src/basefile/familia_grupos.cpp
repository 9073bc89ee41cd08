// Base-file sections of GRUPOS GENERALES (4), VALORACIONES (5) and GRUPOS RELACIONADOS (17).
// Their definitions carry no data yet: each section is its head and end lines alone, and
// reading one takes only its position and switch (done by the frame).
#include "basefile/familias.h"

namespace mv {

namespace {
void Escribir(int, const DefinicionesFiltros&, Escritor&) {}
void Leer(LecturaFiltro&) {}
}  // namespace

const FamiliaBase kBaseGrupos{Escribir, Leer};

}  // namespace mv
