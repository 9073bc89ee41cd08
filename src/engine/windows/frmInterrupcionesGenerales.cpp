/*
 * Sets up the INTERRUPCIONES editor: EditorSignos gets a fixed design and two rows, normal and
 * consecutive interruptions, bound to the model's interrupciones filter.
 */
#include "engine/windows/frmInterrupcionesGenerales.h"

#include "app/combinacion.h"
#include "engine/registro.h"

namespace mv {

namespace {
const EditorSignos::Diseno kDiseno{kFiltroInterrupciones, "INTERRUPCIONES GENERALES", "NUMERO",
                                   "cmdIniInterrupciones"};

// Called in the constructor's initialiser list, so it uses only the model reference and nothing of
// the window being built.
std::vector<EditorSignos::Fila> Filas(Modelo& m) {
    auto& d = m.comb.filtros.interrupciones;
    return {
        {"Normales :", "txtAciertosIntNormales", "cmdModificarIntNormales",
         "NUMERO DE INT. NORMALES", &d.InterrupcionesNormales},
        {"Seguidas :", "txtAciertosIntSeguidas", "cmdModificarIntSeguidas",
         "NUMERO DE INT. SEGUIDAS", &d.InterrupcionesSeguidas},
    };
}
}  // namespace

frmInterrupcionesGenerales::frmInterrupcionesGenerales(Modelo& modelo, bool soloLectura,
                                                       QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDiseno, Filas(modelo),
                   &modelo.comb.filtros.interrupciones.InterrupcionesPleno) {}

}  // namespace mv
