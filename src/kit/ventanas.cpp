#include "kit/ventanas.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QToolButton>
#include <QWidget>

#include "kit/botones.h"
#include "kit/fondo.h"

namespace mv {

namespace {
class RechazoCierre : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Close && ev->spontaneous()) {
            ev->ignore();
            return true;
        }
        return QObject::eventFilter(obj, ev);
    }
};
}  // namespace

void QuitarCerrarMenuSistema(QWidget* ventana) {
    if (!ventana) return;
    Qt::WindowFlags f = ventana->windowFlags();
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    f &= ~Qt::WindowCloseButtonHint;
    ventana->setWindowFlags(f);
    ventana->installEventFilter(new RechazoCierre(ventana));
}

QToolButton* BotonVolver(QWidget* padre) {
    return BotonImagen(padre, QStringLiteral("cmdVolver"), QStringLiteral(":/img/volver.svg"),
                       QStringLiteral("Vuelve al Menú anterior"), 32,
                       QStringLiteral("go-previous"));
}

QToolButton* BotonAbrirFiltro(QWidget* padre) {
    return BotonImagen(padre, QStringLiteral("cmdAbrirFiltro"),
                       QStringLiteral(":/img/cargarfiltros.svg"), QStringLiteral("Abrir Filtro"));
}

QToolButton* BotonInicializar(QWidget* padre, const QString& nombre, const QString& ayuda) {
    return BotonImagen(padre, nombre, QStringLiteral(":/img/desactivar.svg"), ayuda);
}

QColor ColorNumero(unsigned valor) {
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

VentanaHerramienta::VentanaHerramienta(QWidget* padre) : QDialog(padre) {
    setModal(true);
    QuitarCerrarMenuSistema(this);
    PintarFondo(this);
}

void VentanaHerramienta::Salir() {
    saliendo_ = true;
    accept();
}

void VentanaHerramienta::closeEvent(QCloseEvent* e) {
    // Also a close the program asks for: only the return button leaves.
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
