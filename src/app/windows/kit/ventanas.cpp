/*
 * Takes the title-bar close off a window and swallows the window system's close requests through
 * an event filter owned by that window; also finds the outermost window above the active one.
 */
#include "app/windows/kit/ventanas.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace mv {

namespace {
class RechazoCierre : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        // Only spontaneous closes are refused, so a close() called by the code itself still
        // passes.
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

QWidget* ObtenerVentanaPadre() {
    QWidget* w = QApplication::activeWindow();
    while (w && w->parentWidget()) w = w->parentWidget()->window();
    return w;
}

}  // namespace mv
