// Lines of GRUPOS GENERALES, VALORACIONES and GRUPOS RELACIONADOS. Until the family's
// checks and measures are in, each step in use gives a line named after its filter.
#include "analysis/lineas.h"

namespace mv {

void LineasGrupos(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    LineasGenericas(e, out);
}

}  // namespace mv
