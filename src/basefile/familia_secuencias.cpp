// Base-file sections of COINCIDENCIAS (8), DIFERENCIAS (10), SECUENCIAS (11), FIGURAS X-2 (12),
// RESERVAS (13), DIBUJOS DE VARIANTES (18) and IF THEN (20). Their definitions carry no data yet:
// each section is its head and end lines alone, and reading one takes only its position and switch
// (done by the frame).
#include "basefile/familias.h"

namespace mv {

namespace {
void Escribir(int, const DefinicionesFiltros&, Escritor&) {}
void Leer(LecturaFiltro&) {}
}  // namespace

const FamiliaBase kBaseSecuencias{Escribir, Leer};

}  // namespace mv
