/*
 * Sets up the DISTANCIAS editor by handing EditorSignos a fixed design and four rows, one each for
 * unos, equis, doses and variantes, each pointing into the model's distancias filter.
 */
#include "engine/windows/frmDistancias.h"

#include "app/combinacion.h"
#include "engine/registro.h"

namespace mv {

namespace {
const EditorSignos::Diseno kDiseno{kFiltroDistancias, "DISTANCIAS", "DISTANCIA MAXIMA",
                                   "cmdInicializarDistancias"};

// Each row gives its caption, text box, modify button and picker title, and points at its array in
// the model, so the model must outlive the window.
std::vector<EditorSignos::Fila> Filas(Modelo& m) {
    auto& d = m.comb.filtros.distancias;
    return {
        {"Unos :", "txtDistanciaEntre1", "cmdModificarDistancia1", "DISTANCIA ENTRE UNOS",
         &d.DistanciasUnos},
        {"Equis :", "txtDistanciaEntreX", "cmdModificarDistanciaX", "DISTANCIA ENTRE EQUIS",
         &d.DistanciasEquis},
        {"Doses :", "txtDistanciaEntre2", "cmdModificarDistancia2", "DISTANCIA ENTRE DOSES",
         &d.DistanciasDoses},
        {"Variantes :", "txtDistanciaEntreV", "cmdModificarDistanciaV", "DISTANCIA ENTRE VARIANTES",
         &d.DistanciasVariantes},
    };
}
}  // namespace

frmDistancias::frmDistancias(Modelo& modelo, bool soloLectura, QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDiseno, Filas(modelo),
                   &modelo.comb.filtros.distancias.DistanciasPleno) {}

}  // namespace mv
