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

const Editor* Buscar(int indice) {
    for (const Editor& e : kEditores)
        if (e.indice == indice) return &e;
    return nullptr;
}

bool Tiene(int indice) { return Buscar(indice) != nullptr; }

void AbrirEditor(QWidget* padre, Modelo& modelo, int indice, bool soloLectura) {
    if (const Editor* e = Buscar(indice)) e->abrir(padre, modelo, soloLectura);
}
}  // namespace

const EditoresFamilia& EditoresMotor() {
    static const EditoresFamilia familia{&Tiene, &AbrirEditor};
    return familia;
}

}  // namespace mv
