#include "filters/patterns/windows/editores.h"

#include "engine/registro.h"
#include "filters/patterns/windows/editores_secuencias.h"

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
    {kFiltroCoincidencias, &Abrir<frmCoincidencias>},
    {kFiltroDiferencias, &Abrir<frmDiferencias>},
    {kFiltroSecuencias, &Abrir<frmSecuencias>},
    {kFiltroFiguras, &Abrir<frmFiguras>},
    {kFiltroReservas, &Abrir<frmReservas>},
    {kFiltroDibujos, &Abrir<frmDibujosVariantes>},
    {kFiltroIfThen, &Abrir<frmIfThen>},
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

const EditoresFamilia& EditoresSecuencias() {
    static const EditoresFamilia familia{&Tiene, &AbrirEditor};
    return familia;
}

}  // namespace mv
