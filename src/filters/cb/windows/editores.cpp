#include "filters/cb/windows/editores.h"

#include "engine/registro.h"
#include "filters/cb/windows/abrir_grupos_sumas.h"
#include "filters/cb/windows/frmCB.h"
#include "filters/cb/windows/frmCBRelacionadasNUEVO.h"

namespace mv {

namespace {

// Each editor of the family, opened modally.
void AbrirCB(QWidget* padre, Modelo& modelo, bool soloLectura) {
    frmCB w(modelo, soloLectura, padre);
    w.exec();
}

void AbrirCBRelacionadas(QWidget* padre, Modelo& modelo, bool soloLectura) {
    frmCBRelacionadasNUEVO w(modelo, soloLectura, padre);
    w.exec();
}

struct Editor {
    int indice;
    void (*abrir)(QWidget* padre, Modelo& modelo, bool soloLectura);
};
constexpr Editor kEditores[] = {
    {kFiltroColumnasBase, &AbrirCB},
    {kFiltroCBRelacionadas, &AbrirCBRelacionadas},
    {kFiltroGruposCB, &AbrirFrmGruposdeCB},
    {kFiltroSumasCB, &AbrirFrmSumasEnCB},
};

bool Tiene(int indice) {
    for (const Editor& e : kEditores)
        if (e.indice == indice) return true;
    return false;
}

void AbrirEditor(QWidget* padre, Modelo& modelo, int indice, bool soloLectura) {
    for (const Editor& e : kEditores)
        if (e.indice == indice) e.abrir(padre, modelo, soloLectura);
}

}  // namespace

const EditoresFamilia& EditoresCB() {
    static const EditoresFamilia familia{&Tiene, &AbrirEditor};
    return familia;
}

}  // namespace mv
