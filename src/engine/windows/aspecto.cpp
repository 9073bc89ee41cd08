/*
 * Gives the tool windows their shared pieces: a picture button chosen from the Imagen list, and a
 * modal dialog base painted with the program's background that refuses every close until Salir
 * raises its flag. closeEvent and reject both read that flag, so Salir is the only path out.
 */
#include "engine/windows/aspecto.h"

#include <QCloseEvent>
#include <QToolButton>

#include "app/windows/kit/botones.h"
#include "app/windows/kit/fondo.h"

namespace mv {

namespace {
// Maps each Imagen to its resource path; a value outside the enum gets an empty path.
QString Dibujo(Imagen imagen) {
    switch (imagen) {
        case Imagen::Volver:
            return QStringLiteral(":/img/volver.svg");
        case Imagen::AbrirFiltro:
            return QStringLiteral(":/img/cargarfiltros.svg");
        case Imagen::Inicializar:
            return QStringLiteral(":/img/desactivar.svg");
    }
    return {};
}
}  // namespace

QToolButton* CrearBotonImagen(QWidget* padre, const QString& nombre, const QString& tooltip,
                              Imagen imagen) {
    return BotonImagen(padre, nombre, Dibujo(imagen), tooltip, 32);
}

VentanaHerramienta::VentanaHerramienta(QWidget* padre) : QDialog(padre) {
    setModal(true);
    // No close box: the window is left through its return button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    PintarFondo(this);
}

void VentanaHerramienta::Salir() {
    // Raised before accept so that closeEvent and reject let the dialog go from here on.
    saliendo_ = true;
    accept();
}

void VentanaHerramienta::closeEvent(QCloseEvent* e) {
    if (saliendo_)
        e->accept();
    else
        e->ignore();
}

void VentanaHerramienta::reject() {
    // Esc would leave without the return button's work.
    if (saliendo_) QDialog::reject();
}

}  // namespace mv
