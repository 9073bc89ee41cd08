/*
 * Holds the model, the filter index and the read-only flag shared by every filter editor. It names
 * the window after the filter's registry entry, and when the opening is read-only it neither marks
 * changes nor loads.
 */
#include "filters/windows/ventana_editor.h"

#include "basefile/windows/base_ventanas.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

VentanaEditor::VentanaEditor(Modelo& modelo, int filtro, bool soloLectura, QWidget* padre)
    : VentanaHerramienta(padre), modelo_(modelo), filtro_(filtro), soloLectura_(soloLectura) {
    // filtro indexes kRegistroFiltros unchecked, so it must be a valid filter index.
    const std::string_view editor = kRegistroFiltros[static_cast<std::size_t>(filtro)].editor;
    setObjectName(QString::fromLatin1(editor.data(), static_cast<qsizetype>(editor.size())));
}

void VentanaEditor::MarcarCambio() const {
    if (soloLectura_) return;
    modelo_.cambiosFiltros = true;
    modelo_.comb.chkCondicionar[static_cast<std::size_t>(filtro_)] = true;
}

bool VentanaEditor::CargarFiltro() {
    // Thanks to the short-circuit, a read-only opening never calls CargarFiltroDesdeBase at all.
    return !soloLectura_ && CargarFiltroDesdeBase(this, modelo_, filtro_, true);
}

}  // namespace mv
