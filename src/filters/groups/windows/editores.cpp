#include "filters/groups/windows/editores.h"

#include "filters/groups/windows/frmGrupos.h"
#include "filters/groups/windows/frmGruposRelacionados.h"
#include "filters/groups/windows/frmValoraciones.h"

namespace mv {

namespace {
constexpr int kGruposGeneralesIndice = 4, kValoracionesIndice = 5, kRelacionadosIndice = 17;

bool Tiene(int indice) {
    return indice == kGruposGeneralesIndice || indice == kValoracionesIndice ||
           indice == kRelacionadosIndice;
}

void AbrirEditor(QWidget* padre, Modelo& modelo, int indice, bool soloLectura) {
    if (indice == kGruposGeneralesIndice) {
        frmGrupos w(modelo, soloLectura, padre);
        w.exec();
    } else if (indice == kValoracionesIndice) {
        frmValoraciones w(modelo, soloLectura, padre);
        w.exec();
    } else if (indice == kRelacionadosIndice) {
        frmGruposRelacionados w(modelo, soloLectura, padre);
        w.exec();
    }
}
}  // namespace

const EditoresFamilia& EditoresGrupos() {
    static const EditoresFamilia familia{&Tiene, &AbrirEditor};
    return familia;
}

}  // namespace mv
