// Base-file sections of COLUMNAS BASE (3), CB RELACIONADAS (9), GRUPOS DE CBS (14) and SUMAS
// ACIERTOS CBS (15). Their definitions carry no data yet: each section is its head and end lines
// alone, and reading one takes only its position and switch (done by the frame).
#include "basefile/familias.h"

namespace mv {

namespace {
void Escribir(int, const DefinicionesFiltros&, Escritor&) {}
void Leer(LecturaFiltro&) {}
}  // namespace

const FamiliaBase kBaseCB{Escribir, Leer};

}  // namespace mv
