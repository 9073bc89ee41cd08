/*
 * Gives each of the four sign-count editor classes its static design and a row table built from
 * the model at construction. Each row points at an Aciertos16 set inside m.comb.filtros, and the
 * Pleno pointer is that filter's own Pleno byte, so EditorSignos edits the model's definitions in
 * place with no copy to write back. Only INTERRUPCIONES has two rows; the others have one row per
 * class.
 */
#include "filters/signs/windows/editores_signos.h"

#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

namespace {
// The fields are the filter index, the window title, the heading over the boxes, and the object
// name of the reset image.
const EditorSignos::Diseno kDisenoSignosGenerales{kFiltroNumeroSignos, "NUMERO DE SIGNOS GENERALES",
                                                  "NUMERO", "cmdIniNSignos"};

// The rows come in the order Unos, Equis, Doses, Variantes, the same order in which the analysis
// tests the classes 0..3.
std::vector<EditorSignos::Fila> FilasSignosGenerales(Modelo& m) {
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

const EditorSignos::Diseno kDisenoSignosSeguidosGenerales{
    kFiltroSignosSeguidos, "SIGNOS SEGUIDOS GENERALES", "NUMERO", "cmdIniSS"};

std::vector<EditorSignos::Fila> FilasSignosSeguidosGenerales(Modelo& m) {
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

const EditorSignos::Diseno kDisenoInterrupcionesGenerales{
    kFiltroInterrupciones, "INTERRUPCIONES GENERALES", "NUMERO", "cmdIniInterrupciones"};

// There are only two rows here, so the window shows two boxes and two "M" buttons.
std::vector<EditorSignos::Fila> FilasInterrupcionesGenerales(Modelo& m) {
    auto& d = m.comb.filtros.interrupciones;
    return {
        {"Normales :", "txtAciertosIntNormales", "cmdModificarIntNormales",
         "NUMERO DE INT. NORMALES", &d.InterrupcionesNormales},
        {"Seguidas :", "txtAciertosIntSeguidas", "cmdModificarIntSeguidas",
         "NUMERO DE INT. SEGUIDAS", &d.InterrupcionesSeguidas},
    };
}

// The heading reads "DISTANCIA MAXIMA" because the sets hold allowed largest gaps, not counts.
const EditorSignos::Diseno kDisenoDistancias{kFiltroDistancias, "DISTANCIAS", "DISTANCIA MAXIMA",
                                             "cmdInicializarDistancias"};

std::vector<EditorSignos::Fila> FilasDistancias(Modelo& m) {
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

// Each constructor passes the address of the Pleno field that belongs to the same filter as its
// rows.
frmSignosGenerales::frmSignosGenerales(Modelo& modelo, bool soloLectura, QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDisenoSignosGenerales, FilasSignosGenerales(modelo),
                   &modelo.comb.filtros.numeroSignos.NumeroSignosPleno) {}

frmSignosSeguidosGenerales::frmSignosSeguidosGenerales(Modelo& modelo, bool soloLectura,
                                                       QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDisenoSignosSeguidosGenerales,
                   FilasSignosSeguidosGenerales(modelo),
                   &modelo.comb.filtros.signosSeguidos.SignosSeguidosPleno) {}

frmInterrupcionesGenerales::frmInterrupcionesGenerales(Modelo& modelo, bool soloLectura,
                                                       QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDisenoInterrupcionesGenerales,
                   FilasInterrupcionesGenerales(modelo),
                   &modelo.comb.filtros.interrupciones.InterrupcionesPleno) {}

frmDistancias::frmDistancias(Modelo& modelo, bool soloLectura, QWidget* padre)
    : EditorSignos(modelo, soloLectura, padre, kDisenoDistancias, FilasDistancias(modelo),
                   &modelo.comb.filtros.distancias.DistanciasPleno) {}

}  // namespace mv
