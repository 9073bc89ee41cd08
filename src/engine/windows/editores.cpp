#include "engine/windows/editores.h"

#include "engine/registro.h"
#include "engine/windows/editores_signos.h"
#include "engine/windows/frmCuartetos.h"
#include "engine/windows/frmParejas.h"
#include "engine/windows/frmRangos.h"
#include "engine/windows/frmTrios.h"

namespace mv {

namespace {
template <class Editor>
void Abrir(QWidget* padre, Modelo& modelo, bool soloLectura) {
    Editor editor(modelo, soloLectura, padre);
    editor.exec();
}

struct Editor {
    int indice;
    void (*abrir)(QWidget*, Modelo&, bool);
};

constexpr Editor kEditores[] = {
    {kFiltroNumeroSignos, &Abrir<frmSignosGenerales>},
    {kFiltroSignosSeguidos, &Abrir<frmSignosSeguidosGenerales>},
    {kFiltroInterrupciones, &Abrir<frmInterrupcionesGenerales>},
    {kFiltroParejas, &Abrir<frmParejas>},
    {kFiltroTrios, &Abrir<frmTrios>},
    {kFiltroDistancias, &Abrir<frmDistancias>},
    {kFiltroCuartetos, &Abrir<frmCuartetos>},
    {kFiltroRangos, &Abrir<frmRangos>},
};
}  // namespace

bool TieneEditorMotor(int indice) {
    for (const Editor& e : kEditores)
        if (e.indice == indice) return true;
    return false;
}

bool AbrirEditorMotor(QWidget* padre, Modelo& modelo, int indice, bool soloLectura) {
    for (const Editor& e : kEditores)
        if (e.indice == indice) {
            e.abrir(padre, modelo, soloLectura);
            return true;
        }
    return false;
}

}  // namespace mv
