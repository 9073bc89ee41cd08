#include "engine/windows/editores.h"

#include <memory>

#include "engine/windows/frmDistancias.h"
#include "engine/windows/frmInterrupcionesGenerales.h"
#include "engine/windows/frmSignosGenerales.h"
#include "engine/windows/frmSignosSeguidosGenerales.h"

namespace mv {

bool AbrirEditorMotor(QWidget* padre, Modelo& modelo, int indice, bool soloLectura) {
    std::unique_ptr<EditorSignos> editor;
    switch (indice) {
        case 0:
            editor = std::make_unique<frmSignosGenerales>(modelo, soloLectura, padre);
            break;
        case 1:
            editor = std::make_unique<frmSignosSeguidosGenerales>(modelo, soloLectura, padre);
            break;
        case 2:
            editor = std::make_unique<frmInterrupcionesGenerales>(modelo, soloLectura, padre);
            break;
        case 16:
            editor = std::make_unique<frmDistancias>(modelo, soloLectura, padre);
            break;
        case 6:
        case 7:
        case 19:
        case 21:
            return AbrirEditorPatrones(padre, modelo, indice, soloLectura);
        default:
            return false;
    }
    editor->exec();
    return true;
}

}  // namespace mv
