/*
 * Sets up the NUMERO DE SIGNOS editor: EditorSignos receives a fixed design, four rows for unos,
 * equis, doses and variantes, and the pointer to NumeroSignosPleno, all inside the model's
 * numeroSignos filter.
 */
#include "engine/windows/frmSignosGenerales.h"

#include "app/combinacion.h"
#include "engine/registro.h"

namespace mv {

namespace {
// The filter's index constant, two caption texts and the object name of the initialise button.
const EditorSignos::Diseno kDiseno{kFiltroNumeroSignos, "NUMERO DE SIGNOS GENERALES", "NUMERO",
                                   "cmdIniNSignos"};

std::vector<EditorSignos::Fila> Filas(Modelo& m) {
    auto& d = m.comb.filtros.numeroSignos;
    return {
        {"Unos :", "txtAciertosNSignos1", "cmdModificarNSignos1", "NUMERO DE UNOS",
         &d.NumeroSignosUnos},
        {"Equis :", "txtAciertosNSignosX", "cmdModificarNSignosX", "NUMERO DE EQUIS",
         &d.NumeroSignosEquis},
        {"Doses :", "txtAciertosNSignos2", "cmdModificarNSignos2", "NUMERO DE DOSES",
         &d.NumeroSignosDoses},
        {"Variantes :", "txtAciertosNSignosV", "cmdModificarNSignosV", "NUMERO DE VARIANTES",
         &d.NumeroSignosVariantes},
    };
}
}  // namespace

frmSignosGenerales::frmSignosGenerales(Modelo& modelo, bool soloLectura, QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDiseno, Filas(modelo),
                   &modelo.comb.filtros.numeroSignos.NumeroSignosPleno) {}

}  // namespace mv
