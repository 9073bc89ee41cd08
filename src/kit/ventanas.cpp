#include "kit/ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "kit/botones.h"
#include "kit/fondo.h"
#include "kit/marco_escritorio.h"

namespace mv {

namespace {
bool& Terminando() {
    static bool terminando = false;
    return terminando;
}

// Sees the application's quit before the application handles it, closing every window.
class VigiaFin : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Quit && obj == QCoreApplication::instance() && !Terminando()) {
            Terminando() = true;
            // A quit that ends the program ends the event loops with it; one that a window
            // held leaves the program running, and its windows refusing again.
            QTimer::singleShot(0, this, [] { Terminando() = false; });
        }
        return QObject::eventFilter(obj, ev);
    }
};

void VigilarFin() {
    static QPointer<VigiaFin> vigia;
    QCoreApplication* app = QCoreApplication::instance();
    if (vigia || !app) return;
    vigia = new VigiaFin(app);
    app->installEventFilter(vigia);
}

class RechazoCierre : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Close && ev->spontaneous() && !ProgramaTerminando()) {
            ev->ignore();
            return true;
        }
        return QObject::eventFilter(obj, ev);
    }
};

// What the desktop's frame adds around a window, as far as it is known: nothing before the
// window manager has framed the window (or where there is none). The manager's own word, read
// off the X server, comes first; else what the window system last learnt of it. The widget's
// own frameGeometry() learns the frame only with a move or a resize, and a window that the
// manager frames where the program put it gets neither when the desktop is slow: at its
// exposure the widget would still tell the frame the program guessed, and the window would be
// placed again by that guess and stay off its place.
QMargins MarcoConocido(const QWidget* ventana) {
    if (const std::optional<QMargins> declarado = MarcoDeclarado(ventana)) return *declarado;
    if (const QWindow* w = ventana->windowHandle(); w && w->handle()) return w->frameMargins();
    const QRect dentro = ventana->geometry();
    const QRect fuera = ventana->frameGeometry();
    return QMargins(dentro.left() - fuera.left(), dentro.top() - fuera.top(),
                    fuera.right() - dentro.right(), fuera.bottom() - dentro.bottom());
}

// The last frame a window of this program was seen with: a window not framed yet will get
// the same decoration, so it stands for its frame until the desktop tells.
QMargins& UltimoMarco() {
    static QMargins m;
    return m;
}

// Qt reads the frame from the window's and the frame's places, and while the manager is still
// framing or sizing the window the two can belong to different moments: a reading that no
// decoration gives (sides unequal, more below than the title bar above, wider than any border)
// stands for nothing.
bool Sensato(const QMargins& m) {
    constexpr int kMaximo = 64;
    return m.left() == m.right() && m.top() >= m.bottom() && m.left() >= 0 && m.bottom() >= 0 &&
           m.left() <= kMaximo && m.top() <= kMaximo;
}

QMargins Marco(const QWidget* ventana) {
    const QMargins m = MarcoConocido(ventana);
    // Unknown or unsound, the last sound one stands in for it.
    if (m.isNull() || !Sensato(m)) return UltimoMarco();
    UltimoMarco() = m;
    return m;
}

// The free area of the window's screen (the desktop's panels left out).
QRect Zona(const QWidget* ventana) {
    const QScreen* pantalla = ventana->screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect();
}

// Makes the window, of frame margins `marco`, no larger than the free area (never below its
// least size).
void Achicar(QWidget* ventana, const QMargins& marco) {
    const QSize libre = Zona(ventana).size().shrunkBy(marco);
    if (!libre.isEmpty() &&
        (ventana->width() > libre.width() || ventana->height() > libre.height()))
        ventana->resize(ventana->size().boundedTo(libre));
}

// The frame `fuera` moved into the free area; one larger than the area keeps its top left
// corner, with the title bar, in sight.
QRect Dentro(const QWidget* ventana, QRect fuera) {
    const QRect zona = Zona(ventana);
    if (zona.isEmpty()) return fuera;
    fuera.moveLeft(std::max(zona.left(), std::min(fuera.left(), zona.right() + 1 - fuera.width())));
    fuera.moveTop(std::max(zona.top(), std::min(fuera.top(), zona.bottom() + 1 - fuera.height())));
    return fuera;
}

// Puts the corner of the window's frame, of margins `marco`, at `punto`. A created window is
// placed by its client area: Qt would convert a move with the frame it knows, none until
// the window manager has framed the window, and the manager would then take the point as
// the client's and put the title bar above it. A window is first placed once Qt has given its
// native window the widget's size (AntesDeMapear), so that the place goes to the server with
// the window's own size, never with the size the native window was made with.
void Mover(QWidget* ventana, QPoint punto, const QMargins& marco) {
    if (!ventana->testAttribute(Qt::WA_WState_Created)) {
        ventana->move(punto);  // Qt keeps the point as the frame's until it knows the frame
        return;
    }
    const QRect cliente(punto + QPoint(marco.left(), marco.top()), ventana->size());
    if (cliente != ventana->geometry()) ventana->setGeometry(cliente);
}

QRect LugarDe(const QWidget* ventana);

// Places `ventana` and keeps it placed, by its frame: the window manager frames a window
// only once it is mapped, after the window has asked for its place, so until then the frame
// is a guess (the last one seen). The place is asked for when the window shows, before it is
// mapped, and asked for again once its first exposure tells the real frame. A window that
// settles its size after showing (a layout that finishes later, a panel it opens at once)
// is placed again as it grows or shrinks, until the player touches it or moves it; from then
// on it is only kept inside the screen.
class Encaje : public QObject {
  public:
    using QObject::QObject;
    QPointer<QWidget> abridor;
    // The frame while the window was last shown and framed.
    QRect lugar;

    static Encaje* De(const QWidget* ventana) {
        if (!ventana) return nullptr;
        for (QObject* o : ventana->children())
            if (auto* e = dynamic_cast<Encaje*>(o)) return e;
        return nullptr;
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj != parent()) {  // the window's QWindow: its exposure and the player's input
            switch (ev->type()) {
                case QEvent::Show:
                    AntesDeMapear(static_cast<QWidget*>(parent()));
                    break;
                case QEvent::Expose:
                    if (pendiente_ && static_cast<QWindow*>(obj)->isExposed())
                        TrasEnmarcar(static_cast<QWidget*>(parent()));
                    break;
                case QEvent::MouseButtonPress:
                case QEvent::KeyPress:
                case QEvent::Wheel:
                    siguiendo_ = false;
                    break;
                default:
                    break;
            }
            return QObject::eventFilter(obj, ev);
        }
        auto* ventana = static_cast<QWidget*>(obj);
        switch (ev->type()) {
            case QEvent::Show:
                AlMostrar(ventana);
                break;
            case QEvent::Hide:
                pendiente_ = false;
                porColocar_ = false;
                siguiendo_ = false;
                break;
            case QEvent::Resize:
                if (ventana->isVisible()) {
                    // Not framed yet, the frame is not asked for (see AlMostrar); not placed
                    // yet, it is placed once it has settled (AntesDeMapear).
                    if (siguiendo_ && !porColocar_)
                        Colocar(ventana, pendiente_ ? previsto_ : Marco(ventana));
                    else if (!pendiente_)
                        Encajar(ventana);
                }
                Recordar(ventana);
                break;
            case QEvent::Move:
                // Moved elsewhere than asked: the player (or the desktop) chose its place.
                if (siguiendo_ && !pendiente_ && !colocando_ && ventana->isVisible() &&
                    (ventana->geometry().marginsAdded(Marco(ventana)).topLeft() - pedido_)
                            .manhattanLength() > 2)
                    siguiendo_ = false;
                Recordar(ventana);
                break;
            default:
                break;
        }
        return QObject::eventFilter(obj, ev);
    }

  private:
    // Centrado: over its opener; Zona: a window that no window opens (the main window), in
    // the middle of the free area.
    enum class Modo { Zona, Centrado, Pedido, Devuelto };

    void AlMostrar(QWidget* ventana) {
        // The window exists now, not yet mapped, and may still settle its size in its own
        // showEvent (a message box sizes itself there): it is placed once that is done, when
        // its native window is shown (AntesDeMapear). How it is placed is told now, before
        // its own showEvent moves it (a dialog centres itself by Qt's guess of the frame).
        if (QWindow* w = ventana->windowHandle(); w && w != vigilada_) {
            w->installEventFilter(this);
            vigilada_ = w;
        }
        pendiente_ = true;
        porColocar_ = true;
        if (lugar.isValid()) {
            // Shown again: exactly where it was, which was fitted then or chosen by the player.
            modo_ = Modo::Devuelto;
        } else if (ventana->testAttribute(Qt::WA_Moved)) {
            modo_ = Modo::Pedido;  // asked for before it was shown
            punto_ = ventana->geometry().topLeft();
        } else {
            modo_ = Abridor(ventana) ? Modo::Centrado : Modo::Zona;
        }
        siguiendo_ = modo_ == Modo::Centrado || modo_ == Modo::Zona;
    }

    void AntesDeMapear(QWidget* ventana) {
        // The window has its size now, and Qt has given it to the native window: the place it
        // asks for now is where the manager maps it. Its frame is asked of the manager first,
        // which foresees it by the window's kind and decorations; Qt's own reading of the frame
        // is not asked for before the window is framed (Qt would take the answer, none, for
        // good). Where the manager does not foresee frames, or not in time, the last frame seen
        // stands for it until the window's exposure tells.
        if (!ventana || !porColocar_) return;
        // What its showEvent changed (a text set, a control hidden) would be laid out when the
        // event loop comes to it, after the window was mapped, from the innermost layout out,
        // and the window would change its size, and its place, before the player's eyes: it is
        // laid out now, while a change of size does not place it yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        porColocar_ = false;
        previsto_ = UltimoMarco();
        // The manager foresees the frame by taking the window in hand for a moment, and sizes it
        // as it stands then: the window is first made no larger than the screen, so that what
        // the manager does to it, and what the server reports of it later, is of its own size.
        Achicar(ventana, previsto_);
        if (const std::optional<QMargins> m = MarcoPrevisto(ventana, kEsperaMarcoMs);
            m && Sensato(*m))
            previsto_ = UltimoMarco() = *m;
        Colocar(ventana, previsto_);
        // A window shown again may not lie where Qt believes: the manager, letting go of it
        // when it hid, put it back where its frame was (metacity), and Qt asks for nothing where
        // it believes the window is already.
        if (!ventana->isMaximized() && !ventana->isFullScreen()) PedirGeometria(ventana);
    }

    void TrasEnmarcar(QWidget* ventana) {
        if (!ventana || !ventana->isVisible() || !pendiente_) return;
        AntesDeMapear(ventana);  // where the native window showed unseen by this filter
        pendiente_ = false;
        // The real frame is known now: the place again, by it.
        Colocar(ventana, Marco(ventana));
        Recordar(ventana);
    }

    // Whether the player sees where `w` lies, or saw where it lay (a window hidden while the
    // window it opened shows).
    static bool ConLugar(const QWidget* w) {
        if (w->isVisible()) return true;
        const Encaje* e = De(w);
        return e && e->lugar.isValid();
    }

    // The window `ventana` opens over. An opener that has never been on the screen (a window
    // that shows a message while it is being built, before it shows itself) has no place to
    // open over: then the nearest window of its line that has one, the one the player acted
    // in, or else the window the player is in.
    const QWidget* Abridor(const QWidget* ventana) const {
        auto Arriba = [](const QWidget* w) {
            return w->parentWidget() ? w->parentWidget()->window() : nullptr;
        };
        const QWidget* propio = abridor ? abridor.data() : Arriba(ventana);
        if (!propio) return nullptr;
        for (const QWidget* a = propio; a; a = Arriba(a))
            if (a != ventana && ConLugar(a)) return a;
        if (const QWidget* activa = QApplication::activeWindow(); activa && activa != ventana)
            return activa;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w != ventana && w->isVisible() &&
                (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                return w;
        return nullptr;
    }

    // Asks for the window's place by its frame of margins `marco`.
    void Colocar(QWidget* ventana, const QMargins& marco) {
        if (colocando_ || ventana->isMaximized() || ventana->isFullScreen()) return;
        colocando_ = true;
        // The move itself can make the window settle its size (a fixed-size layout does it
        // when the window is placed): then the place of the new size, a few times at most.
        for (int vez = 0; vez < 3; ++vez) {
            const QSize antes = ventana->size();
            ColocarUnaVez(ventana, marco);
            if (ventana->size() == antes) break;
        }
        colocando_ = false;
    }
    void ColocarUnaVez(QWidget* ventana, const QMargins& marco) {
        QRect fuera;
        if (modo_ == Modo::Devuelto) {
            fuera = lugar;
        } else {
            Achicar(ventana, marco);
            fuera = QRect(ventana->geometry()).marginsAdded(marco);
            if (modo_ == Modo::Pedido) {
                fuera.moveTopLeft(punto_);
            } else if (const QWidget* sobre = Abridor(ventana); modo_ == Modo::Centrado && sobre) {
                fuera.moveCenter(LugarDe(sobre).center());
            } else if (const QRect zona = Zona(ventana); !zona.isEmpty()) {
                fuera.moveCenter(zona.center());
            }
            fuera = Dentro(ventana, fuera);
        }
        pedido_ = fuera.topLeft();
        Mover(ventana, pedido_, marco);
    }

    void Recordar(QWidget* ventana) {
        if (ventana->isVisible() && !pendiente_)
            lugar = ventana->geometry().marginsAdded(Marco(ventana));
    }

    void Encajar(QWidget* ventana) {
        // The fitting resizes and moves the window itself: no second round from that.
        if (!ventana || !ventana->isVisible() || colocando_) return;
        colocando_ = true;
        EncajarEnPantalla(ventana);
        colocando_ = false;
    }

    // How long a window's showing waits for the manager to foresee its frame: an answer comes
    // within milliseconds; a desktop too busy to give it in this time gets the window placed by
    // the last frame seen, and placed again at its exposure; a manager that did not answer is not
    // waited for again until it answers (MarcoPrevisto).
    static constexpr int kEsperaMarcoMs = 1000;

    bool colocando_ = false;
    QMargins previsto_;        // the frame the window was placed by while not yet framed
    bool pendiente_ = false;   // shown, its frame not yet known
    bool porColocar_ = false;  // shown, its native window not yet
    bool siguiendo_ = false;   // placed again when its size changes: the player has not acted
    Modo modo_ = Modo::Zona;   // how its place is chosen while it shows
    QPoint punto_;             // Modo::Pedido: where it asked to be
    QPoint pedido_;            // the frame's corner last asked for
    QPointer<QWindow> vigilada_;
};

// Where a window's frame lies, or lay when it was last shown (the main window, hidden while
// the window it opened shows).
QRect LugarDe(const QWidget* ventana) {
    if (const Encaje* e = Encaje::De(ventana); e && e->lugar.isValid() && !ventana->isVisible())
        return e->lugar;
    return ventana->geometry().marginsAdded(Marco(ventana));
}

// Gives `ventana` its placement unless it has one.
Encaje* Colocada(QWidget* ventana) {
    Encaje* e = Encaje::De(ventana);
    if (!e) {
        e = new Encaje(ventana);
        ventana->installEventFilter(e);
    }
    return e;
}

// Gives every window of the program that shows (dialogs of Qt's own included: messages, file
// dialogs) the placement of MantenerEnPantalla, whether or not its code asked for it.
class VigiaVentanas : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Show && obj->isWidgetType()) {
            auto* w = static_cast<QWidget*>(obj);
            const Qt::WindowType tipo = w->windowType();
            // The window's own filters see this Show after the application's: the new one
            // places it now.
            if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog)) Colocada(w);
        }
        return QObject::eventFilter(obj, ev);
    }
};
}  // namespace

void ColocarTodasLasVentanas() {
    static QPointer<VigiaVentanas> vigia;
    if (vigia || !qApp) return;
    vigia = new VigiaVentanas(qApp);
    qApp->installEventFilter(vigia);
}

void AbrirSobre(QWidget* ventana, QWidget* abridor) {
    if (ventana) Colocada(ventana)->abridor = abridor;
}

void EncajarEnPantalla(QWidget* ventana) {
    if (!ventana || !ventana->isWindow() || ventana->isMaximized() || ventana->isFullScreen())
        return;
    if (Zona(ventana).isEmpty()) return;
    const QMargins marco = Marco(ventana);
    Achicar(ventana, marco);
    const QRect fuera = ventana->geometry().marginsAdded(marco);
    const QRect dentro = Dentro(ventana, fuera);
    if (dentro.topLeft() != fuera.topLeft()) Mover(ventana, dentro.topLeft(), marco);
}

void ConservarSitio(QWidget* control) {
    QSizePolicy p = control->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    control->setSizePolicy(p);
}

bool PanelDesplegable::Mostrar(bool mostrar) {
    if (!panel_ || mostrar != panel_->isHidden()) return false;
    QWidget* ventana = panel_->window();
    if (mostrar) {
        tamanoSinPanel_ = ventana->size();
        panel_->show();
        return true;
    }
    // The layout lets a window grow to its content, never shrinks it back.
    panel_->hide();
    if (tamanoSinPanel_.isValid()) {
        if (ventana->layout()) ventana->layout()->activate();
        ventana->resize(tamanoSinPanel_);
    }
    return true;
}

void MantenerEnPantalla(QWidget* ventana) {
    if (!ventana || Encaje::De(ventana)) return;
    Colocada(ventana);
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

bool ProgramaTerminando() { return Terminando(); }

// The quit is watched from the application's construction on, in every program that can ask
// whether it ends: watched only from some later call, a window that refuses closes and asks
// before that call would hold the program's end.
Q_COREAPP_STARTUP_FUNCTION(VigilarFin)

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
    // Also a close other code asks for: only the return button leaves, or the program's end.
    if (saliendo_ || ProgramaTerminando())
        e->accept();
    else
        e->ignore();
}

void VentanaHerramienta::reject() {
    // Esc would leave without the return button's work.
    if (saliendo_) QDialog::reject();
}

}  // namespace mv
