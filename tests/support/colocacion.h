#pragma once
// Where a window lies on a real desktop, judged as the player sees it: by its frame, the
// window manager's title bar included. On a platform without a window manager (offscreen)
// the frame is the window itself and the same checks still hold.
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "support/esperas_ventana.h"

namespace mv::prueba {

inline QString TextoRect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where each window on the root (the window manager's frames) lay when it was last mapped, the
// moment the player first sees it, as the X server tells a connection of the test's own: a
// window that is mapped at one place and moved a few milliseconds later has settled at its
// place by the time a test looks, but the player saw it jump.
class VigiaMapas {
  public:
    static VigiaMapas& Instancia() {
        static VigiaMapas v;
        return v;
    }
    VigiaMapas(const VigiaMapas&) = delete;
    VigiaMapas& operator=(const VigiaMapas&) = delete;

    // The frame window around the X window `cliente`: where and how large it was at its last
    // mapping, and now; nulls where that mapping was not seen.
    struct Marcos {
        QRect alMapear, ahora;
    };
    Marcos De(xcb_window_t cliente) {
        if (!c_ || xcb_connection_has_error(c_)) return {};
        // The frame is the window's ancestor on the root; the answers come after every event
        // the server sent before them.
        xcb_window_t v = cliente;
        for (int nivel = 0; nivel < 16; ++nivel) {
            xcb_query_tree_reply_t* arbol =
                xcb_query_tree_reply(c_, xcb_query_tree(c_, v), nullptr);
            if (!arbol) return {};
            const xcb_window_t padre = arbol->parent;
            std::free(arbol);
            if (padre == raiz_ || padre == XCB_WINDOW_NONE) break;
            v = padre;
        }
        Leer();
        const auto e = ventanas_.find(v);
        if (e == ventanas_.end() || !e->second.mapeada) return {};
        return {e->second.alMapear, e->second.ahora};
    }

  private:
    struct Estado {
        QRect ahora, alMapear;
        bool mapeada = false;
    };

    VigiaMapas() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) return;
        raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const quint32 mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, raiz_, XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(c_);
    }
    ~VigiaMapas() {
        if (c_) xcb_disconnect(c_);
    }

    // Takes in what the server has told so far. Its memory: one entry per window on the root.
    void Leer() {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c_)) {
            switch (ev->response_type & 0x7f) {
                case XCB_CREATE_NOTIFY: {
                    const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(ev);
                    if (e->parent == raiz_)
                        ventanas_[e->window] = {QRect(e->x, e->y, e->width, e->height), {}};
                    break;
                }
                case XCB_CONFIGURE_NOTIFY: {
                    const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
                    if (const auto v = ventanas_.find(e->window);
                        e->event == raiz_ && v != ventanas_.end())
                        v->second.ahora = QRect(e->x, e->y, e->width, e->height);
                    break;
                }
                case XCB_MAP_NOTIFY: {
                    const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(ev);
                    if (const auto v = ventanas_.find(e->window);
                        e->event == raiz_ && v != ventanas_.end()) {
                        v->second.mapeada = true;
                        v->second.alMapear = v->second.ahora;
                    }
                    break;
                }
                case XCB_UNMAP_NOTIFY: {
                    const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(ev);
                    if (const auto v = ventanas_.find(e->window);
                        e->event == raiz_ && v != ventanas_.end())
                        v->second.mapeada = false;
                    break;
                }
                case XCB_REPARENT_NOTIFY: {
                    const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(ev);
                    if (e->event != raiz_) break;
                    if (e->parent == raiz_)
                        ventanas_[e->window] = {QRect(e->x, e->y, 0, 0), {}};
                    else
                        ventanas_.erase(e->window);
                    break;
                }
                case XCB_DESTROY_NOTIFY:
                    ventanas_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(ev)->window);
                    break;
                default:
                    break;
            }
            std::free(ev);
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t raiz_ = XCB_WINDOW_NONE;
    std::unordered_map<xcb_window_t, Estado> ventanas_;
};

// Whether windows get a frame from a window manager here (the X11 desktop runs). From the
// first time it is asked on, where every window is mapped is watched (VigiaMapas): ask it
// before the first window shows.
inline bool ConGestorDeVentanas() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    VigiaMapas::Instancia();
    return true;
}

// Where a window lies: its frame and its client area.
struct Lugar {
    QRect marco, cliente;
};

// The X connection of the program's own display.
inline xcb_connection_t* ConexionX() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The 32-bit values of the property `nombre` of the X window `ventana` (at most `cuantos`), or
// none where it has no such property.
inline std::vector<quint32> PropiedadX(xcb_connection_t* c, xcb_window_t ventana,
                                       const char* nombre, xcb_atom_t tipo, quint32 cuantos) {
    std::vector<quint32> valores;
    xcb_intern_atom_reply_t* atomo = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, quint16(std::strlen(nombre)), nombre), nullptr);
    if (!atomo) return valores;
    xcb_get_property_reply_t* prop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, ventana, atomo->atom, tipo, 0, cuantos), nullptr);
    std::free(atomo);
    if (prop && prop->format == 32) {
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(prop));
        valores.assign(v, v + xcb_get_property_value_length(prop) / 4);
    }
    std::free(prop);
    return valores;
}

// Where the X server has the window `ventana` (of any program): its client area's origin on
// the root window, its size, and the frame the window manager declares around it
// (_NET_FRAME_EXTENTS); nulls while the manager has not framed it.
inline Lugar LugarX(xcb_connection_t* c, xcb_window_t ventana) {
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::vector<quint32> m =
        PropiedadX(c, ventana, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    xcb_translate_coordinates_reply_t* origen = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, ventana, raiz, 0, 0), nullptr);
    xcb_get_geometry_reply_t* geometria =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, ventana), nullptr);
    Lugar r;
    if (m.size() == 4 && origen && geometria) {
        r.cliente = QRect(origen->dst_x, origen->dst_y, geometria->width, geometria->height);
        // left, right, top, bottom
        r.marco = r.cliente.marginsAdded(QMargins(int(m[0]), int(m[2]), int(m[1]), int(m[3])));
    }
    std::free(origen);
    std::free(geometria);
    return r;
}

// Where the X window `v`, of any program, lay when its frame was last mapped, given where it
// lies now (`ahora`); nulls where that mapping was not seen.
inline Lugar MapeadoX(xcb_window_t v, const Lugar& ahora) {
    const VigiaMapas::Marcos m = VigiaMapas::Instancia().De(v);
    if (!m.alMapear.isValid() || !m.ahora.isValid() || !ahora.marco.isValid()) return {};
    // The frame window may be larger than the frame the manager declares (borders the player
    // does not see), by as much at its mapping as now.
    const QPoint d = m.alMapear.topLeft() - m.ahora.topLeft();
    const QSize s = m.alMapear.size() - m.ahora.size();
    return {QRect(ahora.marco.topLeft() + d, ahora.marco.size() + s),
            QRect(ahora.cliente.topLeft() + d, ahora.cliente.size() + s)};
}

// The window the manager lists as a client of the process `pid` (_NET_CLIENT_LIST,
// _NET_WM_PID), or 0 while there is none.
inline xcb_window_t VentanaDeProceso(xcb_connection_t* c, qint64 pid) {
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    for (quint32 v : PropiedadX(c, raiz, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 4096)) {
        const std::vector<quint32> suyo = PropiedadX(c, v, "_NET_WM_PID", XCB_ATOM_CARDINAL, 1);
        if (suyo.size() == 1 && qint64(suyo[0]) == pid) return v;
    }
    return 0;
}

// How long a window may take to be framed and settle where the program put it: far more than
// any desktop takes, so that only a window that never settles runs into it.
inline constexpr int kPlazoMarcoMs = 20000;

// Where the X server has the window: its client area's origin on the root window and the
// frame the window manager declares around it (_NET_FRAME_EXTENTS), not what Qt believes;
// null rectangles while the manager has not framed it. Elsewhere, Qt's geometry.
inline Lugar LugarReal(QWidget* w) {
    if (!ConGestorDeVentanas()) return {w->frameGeometry(), w->geometry()};
    xcb_connection_t* c = ConexionX();
    if (!c || !w->windowHandle()) return {};
    Lugar r = LugarX(c, xcb_window_t(w->winId()));
    // The client's size as Qt has it: the server's can lag behind a resize Qt asked for.
    if (r.marco.isValid()) {
        const QMargins m(r.cliente.left() - r.marco.left(), r.cliente.top() - r.marco.top(),
                         r.marco.right() - r.cliente.right(),
                         r.marco.bottom() - r.cliente.bottom());
        r.cliente.setSize(w->size());
        r.marco = r.cliente.marginsAdded(m);
    }
    return r;
}

// Waits until the window manager has framed the shown window `w`, the X server has its client
// area where and as large as the program has it, and it has stayed so for a few looks, for at
// most `ms`; where it lies then, or nulls. A window the server still shows at a size or place
// the program has left (a box not laid out yet, a move on its way) is not judged: a slower
// desktop makes the wait longer, never the judgement another.
inline Lugar EsperarPrimerMarco(QWidget* w, int ms = kPlazoMarcoMs) {
    QElapsedTimer reloj;
    reloj.start();
    if (!EsperarExpuesta(w, ms)) return {};
    Lugar antes;
    int quietas = 0;
    while (reloj.elapsed() < ms) {
        QTest::qWait(20);
        if (!w->isVisible()) return {};
        const Lugar l = LugarReal(w);
        bool comoQt = true;
        if (ConGestorDeVentanas())
            if (xcb_connection_t* c = ConexionX())
                comoQt = LugarX(c, xcb_window_t(w->winId())).cliente == w->geometry();
        if (comoQt && l.marco.isValid() && l.marco == antes.marco && l.cliente == antes.cliente) {
            if (++quietas >= 6) return l;
        } else {
            quietas = 0;
        }
        antes = l;
    }
    return {};
}

// A window is judged where it first settles and again once nothing has moved it for this
// long, so that a late move (a layout that settles late, the window manager placing it
// anew) is seen; a window that never stays still that long within the deadline fails.
inline constexpr int kQuietaMs = 1000;
inline constexpr int kPlazoQuietaMs = 30000;

// Where a window first settled, where it lies once it has stayed still, and where it lay
// when it was mapped (Mapeado). `tocada`: the test acted on the window after it showed (a
// click that opens a panel), so that it may have settled at another size than it was mapped
// at; else it is mapped at the very place and size where it settles.
struct Asiento {
    Lugar primero, quieto, mapeado;
    bool tocada = false;
};

// Where the shown window `w` lay when it was mapped, given where it lies now (`ahora`): nulls
// where its mapping was not seen. Without a window manager, where it lies now.
inline Lugar Mapeado(QWidget* w, const Lugar& ahora) {
    if (!ConGestorDeVentanas()) return ahora;
    return MapeadoX(xcb_window_t(w->winId()), ahora);
}

// Notes the moment of each move or resize Qt hands the window (the X server's configure
// notices reach it as those).
class Movimientos : public QObject {
  public:
    QElapsedTimer ultimo;
    explicit Movimientos(QWidget* w) {
        ultimo.start();
        w->installEventFilter(this);
        if (QWindow* h = w->windowHandle()) h->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        switch (ev->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                ultimo.restart();
                break;
            default:
                break;
        }
        return QObject::eventFilter(obj, ev);
    }
};

// Where the shown window `w` first settles (within `ms`), and where it lies once it has had
// no move, resize or change of frame for kQuietaMs (within kPlazoQuietaMs more); nulls where
// it did not get there, or hid. `alAsentarse`, when given, runs once the window first settled,
// before it is watched for later moves.
inline Asiento EsperarAsiento(QWidget* w, int ms = kPlazoMarcoMs,
                              const std::function<void()>& alAsentarse = {}) {
    Asiento a;
    Movimientos movimientos(w);
    a.primero = EsperarPrimerMarco(w, ms);
    if (!a.primero.marco.isValid()) return a;
    a.mapeado = Mapeado(w, a.primero);
    if (alAsentarse) alAsentarse();
    Lugar visto = a.primero;
    QElapsedTimer plazo;
    plazo.start();
    while (plazo.elapsed() < kPlazoQuietaMs) {
        QTest::qWait(50);
        if (!w->isVisible()) return a;
        const Lugar l = LugarReal(w);
        if (l.marco != visto.marco || l.cliente != visto.cliente) {
            movimientos.ultimo.restart();
            visto = l;
        }
        if (movimientos.ultimo.elapsed() >= kQuietaMs && visto.marco.isValid()) {
            a.quieto = visto;
            return a;
        }
    }
    return a;
}

// What is wrong with a window's moves once it was mapped, empty when nothing is: it was mapped
// at the place and size where it first settled (a window the test acted on, at the place of
// its size then), and it stayed still there, and where its size did not change, its place did
// not either.
inline QString FallosMovimiento(const Asiento& a) {
    if (!a.mapeado.marco.isValid())
        return QStringLiteral(
                   " its mapping was not seen (was the placement check asked for "
                   "before the window showed?), settled at %1;")
            .arg(TextoRect(a.primero.marco));
    const bool mismoTamano = a.mapeado.marco.size() == a.primero.marco.size();
    if (a.mapeado.marco != a.primero.marco && (mismoTamano || !a.tocada)) {
        const QPoint d = a.primero.marco.topLeft() - a.mapeado.marco.topLeft();
        return QStringLiteral(" mapped at %1, then %2 to %3;")
            .arg(TextoRect(a.mapeado.marco),
                 mismoTamano ? QStringLiteral("moved by %1,%2").arg(d.x()).arg(d.y())
                             : QStringLiteral("resized"),
                 TextoRect(a.primero.marco));
    }
    if (!a.quieto.marco.isValid())
        return QStringLiteral(" not still for %1 ms within %2 ms after it settled at %3;")
            .arg(kQuietaMs)
            .arg(kPlazoQuietaMs)
            .arg(TextoRect(a.primero.marco));
    if (a.quieto.marco.size() == a.primero.marco.size() &&
        a.quieto.marco.topLeft() != a.primero.marco.topLeft()) {
        const QPoint d = a.quieto.marco.topLeft() - a.primero.marco.topLeft();
        return QStringLiteral(" moved by %1,%2 after it settled at %3;")
            .arg(d.x())
            .arg(d.y())
            .arg(TextoRect(a.primero.marco));
    }
    return {};
}

// Where the shown window `w` lies once framed and still (see EsperarAsiento), or nulls; a
// window that moved after it first settled is reported and gives nulls.
inline Lugar EsperarMarco(QWidget* w, int ms = kPlazoMarcoMs) {
    const Asiento a = EsperarAsiento(w, ms);
    if (!a.primero.marco.isValid()) return {};
    if (const QString f = FallosMovimiento(a); !f.isEmpty()) {
        qWarning("%s:%s", qPrintable(w->objectName()), qPrintable(f));
        return {};
    }
    return a.quieto;
}

// With MARVENTO_CAPTURAS naming a folder, a picture of the whole screen as the player sees
// it, the window manager's frames included, saved there as `nombre`.png.
inline void CapturaPantalla(const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("MARVENTO_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QTest::qWait(100);  // what the windows paint once placed
    QGuiApplication::primaryScreen()->grabWindow(0).save(carpeta + QLatin1Char('/') + nombre +
                                                         QStringLiteral(".png"));
}

// What is wrong with the frame `l` of `w` in the free area `zona`, empty when nothing is.
inline QString FallosZona(const Lugar& l, const QRect& zona) {
    QString fallos;
    // The title bar: the frame's band above the client area.
    if (!zona.contains(l.marco.topLeft()) || !zona.contains(l.marco.topRight()) ||
        !zona.contains(QPoint(l.marco.left(), l.cliente.top())))
        fallos += QStringLiteral(" title bar out of sight;");
    if (!zona.contains(l.marco)) fallos += QStringLiteral(" frame not within the free area;");
    if (fallos.isEmpty()) return {};
    return fallos + QStringLiteral(" frame ") + TextoRect(l.marco) + QStringLiteral(", client ") +
           TextoRect(l.cliente) + QStringLiteral(", free area ") + TextoRect(zona) +
           QStringLiteral(";");
}

inline QString NombreVentana(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// What is wrong with where the shown window `w` lies, empty when nothing is: once the window
// manager has framed it, its whole frame, the title bar first, lies within the free area of
// its screen (the desktop's panels left out), so the player can see its caption and drag it;
// and so it still lies once it has stayed still for a second, without a move of its own
// after it first settled. `asiento` receives both places.
inline QString JuicioAsiento(QWidget* w, const Asiento& a);
inline QString FallosAsiento(QWidget* w, Asiento* asiento, bool tocada = false) {
    if (!w) return QStringLiteral("no window");
    if (!w->isVisible()) return NombreVentana(w) + QStringLiteral(": not shown");
    Asiento a = EsperarAsiento(w);
    a.tocada = tocada;
    if (asiento) *asiento = a;
    return JuicioAsiento(w, a);
}

// FallosAsiento's judgement of the places `a` of the window `w`.
inline QString JuicioAsiento(QWidget* w, const Asiento& a) {
    const QString nombre = NombreVentana(w);
    if (!a.primero.marco.isValid())
        return nombre +
               QStringLiteral(
                   ": the window manager did not frame it where the program put it within 20 s "
                   "(is a window manager running on DISPLAY?), client ") +
               TextoRect(w->geometry());
    const QScreen* pantalla = w->screen();
    if (!pantalla) return nombre + QStringLiteral(": on no screen");
    const QRect zona = pantalla->availableGeometry();
    QString fallos = FallosZona(a.primero, zona);
    if (a.mapeado.marco.isValid() && a.mapeado.marco != a.primero.marco)
        if (const QString z = FallosZona(a.mapeado, zona); !z.isEmpty())
            fallos += QStringLiteral(" when mapped:") + z;
    if (const QString m = FallosMovimiento(a); !m.isEmpty())
        fallos += m;
    else if (const QString z = FallosZona(a.quieto, zona); !z.isEmpty())
        fallos += QStringLiteral(" once still:") + z;
    if (fallos.isEmpty()) return {};
    return nombre + QStringLiteral(":") + fallos;
}

// FallosAsiento, with `lugar` receiving where the window lies once still.
inline QString FallosColocacion(QWidget* w, Lugar* lugar = nullptr, bool tocada = false) {
    Asiento a;
    const QString fallos = FallosAsiento(w, &a, tocada);
    if (lugar) *lugar = a.quieto.marco.isValid() ? a.quieto : a.primero;
    return fallos;
}

// Where a window of frame size `tamano` lies centred over the frame `sitio` of its opener,
// moved into the free area `zona` where it would cross its edges.
inline QRect CentradoEn(QSize tamano, const QRect& sitio, const QRect& zona) {
    QRect r(QPoint(0, 0), tamano);
    r.moveCenter(sitio.center());
    r.moveLeft(std::max(zona.left(), std::min(r.left(), zona.right() + 1 - r.width())));
    r.moveTop(std::max(zona.top(), std::min(r.top(), zona.bottom() + 1 - r.height())));
    return r;
}

// Whether the span of `largo` pixels from `desde` has its middle within half a pixel of the
// middle of the span `sitio` (`sitio_largo` long), as far as the span [`min`, `max`] lets it: a
// middle may fall between two pixels, and no place is nearer than that.
inline bool CentradoEnEje(int desde, int largo, int sitio, int sitio_largo, int min, int max) {
    double ideal = sitio + sitio_largo / 2.0 - largo / 2.0;
    ideal = std::max(double(min), std::min(ideal, double(max + 1 - largo)));
    return std::abs(desde - ideal) <= 0.5;
}

// What is wrong with `w` as a window opened over a window whose frame is `sitio`: it is
// placed well (above) and its frame's middle lies within half a pixel of that place's middle
// as far as the free area lets it, where it first settles and once still. `lugar` receives
// where it lies once still.
inline QString JuicioSobre(QWidget* w, const Asiento& a, const QRect& sitio);
inline QString FallosSobre(QWidget* w, const QRect& sitio, Lugar* lugar = nullptr,
                           bool tocada = false) {
    Asiento a;
    const QString fallos = FallosAsiento(w, &a, tocada);
    if (lugar) *lugar = a.quieto.marco.isValid() ? a.quieto : a.primero;
    if (!fallos.isEmpty()) return fallos;
    return JuicioSobre(w, a, sitio);
}

// FallosSobre's judgement of the places `a` of the window `w`.
inline QString JuicioSobre(QWidget* w, const Asiento& a, const QRect& sitio) {
    if (QString fallos = JuicioAsiento(w, a); !fallos.isEmpty()) return fallos;
    const QRect zona = w->screen()->availableGeometry();
    for (const Lugar* l : {&a.mapeado, &a.primero, &a.quieto}) {
        const QRect& m = l->marco;
        if (!CentradoEnEje(m.left(), m.width(), sitio.left(), sitio.width(), zona.left(),
                           zona.right()) ||
            !CentradoEnEje(m.top(), m.height(), sitio.top(), sitio.height(), zona.top(),
                           zona.bottom()))
            return NombreVentana(w) + QStringLiteral(": frame ") + TextoRect(m) +
                   (l == &a.quieto    ? QStringLiteral(" once still")
                    : l == &a.mapeado ? QStringLiteral(" when mapped")
                                      : QString()) +
                   QStringLiteral(", expected centred over ") + TextoRect(sitio) +
                   QStringLiteral(" at ") + TextoRect(CentradoEn(m.size(), sitio, zona));
    }
    return {};
}

}  // namespace mv::prueba
