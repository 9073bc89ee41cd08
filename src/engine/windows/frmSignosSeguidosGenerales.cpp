/*
 * Sets up the SIGNOS SEGUIDOS editor: EditorSignos receives a fixed design, four rows for runs of
 * unos, equis, doses and variantes, and the pointer to SignosSeguidosPleno, all inside the model's
 * signosSeguidos filter.
 */
#include "engine/windows/frmSignosSeguidosGenerales.h"

#include "app/combinacion.h"
#include "engine/registro.h"

namespace mv {

namespace {
const EditorSignos::Diseno kDiseno{kFiltroSignosSeguidos, "SIGNOS SEGUIDOS GENERALES", "NUMERO",
                                   "cmdIniSS"};

// Rows come back in display order, unos, equis, doses and variantes, each pointing at the array it
// edits inside signosSeguidos; the pointers stay valid only while the model lives.
std::vector<EditorSignos::Fila> Filas(Modelo& m) {
    auto& d = m.comb.filtros.signosSeguidos;
    return {
        {"Unos :", "txtAciertosNSignosSeguidos1", "cmdModificarNSignosSeguidos1",
         "NUMERO DE UNOS SEGUIDOS", &d.SignosSeguidosUnos},
        {"Equis :", "txtAciertosNSignosSeguidosX", "cmdModificarNSignosSeguidosX",
         "NUMERO DE EQUIS SEGUIDAS", &d.SignosSeguidosEquis},
        {"Doses :", "txtAciertosNSignosSeguidos2", "cmdModificarNSignosSeguidos2",
         "NUMERO DE DOSES SEGUIDOS", &d.SignosSeguidosDoses},
        {"Variantes :", "txtAciertosNSignosSeguidosV", "cmdModificarNSignosSeguidosV",
         "NUMERO DE VARIANTES SEGUIDAS", &d.SignosSeguidosVariantes},
    };
}
}  // namespace

frmSignosSeguidosGenerales::frmSignosSeguidosGenerales(Modelo& modelo, bool soloLectura,
                                                       QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDiseno, Filas(modelo),
                   &modelo.comb.filtros.signosSeguidos.SignosSeguidosPleno) {}

}  // namespace mv
