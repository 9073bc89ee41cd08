// Lines of the column-base filters.
#include "analysis/lineas.h"

namespace mv {

void LineasCB(const EntradaLineas& e, std::vector<LineaAnalisis>& out) { LineasGenericas(e, out); }

}  // namespace mv
