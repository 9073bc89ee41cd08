#include "kit/ventanas.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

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

class Encaje : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* ventana = static_cast<QWidget*>(obj);
        if (ev->type() == QEvent::Show) {
            // After the window's own handling of its showing, where a dialog is centred over
            // its opener (a move made before that would keep it from being centred).
            QPointer<QWidget> v(ventana);
            QMetaObject::invokeMethod(
                this, [this, v] { Encajar(v); }, Qt::QueuedConnection);
        } else if (ev->type() == QEvent::Resize && ventana->isVisible()) {
            Encajar(ventana);
        }
        return QObject::eventFilter(obj, ev);
    }

  private:
    void Encajar(QWidget* ventana) {
        // The fitting resizes and moves the window itself: no second round from that.
        if (!ventana || !ventana->isVisible() || encajando_) return;
        encajando_ = true;
        EncajarEnPantalla(ventana);
        encajando_ = false;
    }
    bool encajando_ = false;
};

// What the desktop's frame adds around the window: known once the window has been framed;
// before that, its opener's frame is the best guess.
QMargins Marco(const QWidget* ventana) {
    const QRect dentro = ventana->geometry();
    const QRect fuera = ventana->frameGeometry();
    const QMargins m(dentro.left() - fuera.left(), dentro.top() - fuera.top(),
                     fuera.right() - dentro.right(), fuera.bottom() - dentro.bottom());
    if (!m.isNull() || !ventana->parentWidget()) return m;
    return Marco(ventana->parentWidget()->window());
}
}  // namespace

void EncajarEnPantalla(QWidget* ventana) {
    if (!ventana || !ventana->isWindow() || ventana->isMaximized() || ventana->isFullScreen())
        return;
    const QScreen* pantalla = ventana->screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect zona = pantalla->availableGeometry();
    const QMargins marco = Marco(ventana);
    const QSize libre = zona.size().shrunkBy(marco);
    if (ventana->width() > libre.width() || ventana->height() > libre.height())
        ventana->resize(ventana->size().boundedTo(libre));  // never below its least size
    const QRect fuera = ventana->geometry().marginsAdded(marco);
    const int x = std::max(zona.left(), std::min(fuera.left(), zona.right() + 1 - fuera.width()));
    const int y = std::max(zona.top(), std::min(fuera.top(), zona.bottom() + 1 - fuera.height()));
    if (QPoint(x, y) != fuera.topLeft()) ventana->move(x, y);  // a window moves by its frame
}

void MantenerEnPantalla(QWidget* ventana) {
    if (!ventana) return;
    ventana->installEventFilter(new Encaje(ventana));
    if (ventana->isVisible()) EncajarEnPantalla(ventana);
}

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
    MantenerEnPantalla(this);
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
