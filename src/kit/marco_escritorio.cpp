#include "kit/marco_escritorio.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QSize>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace mv {

namespace {

struct Libera {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Respuesta = std::unique_ptr<T, Libera>;

xcb_connection_t* Conexion() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre) {
    Respuesta<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, quint16(std::strlen(nombre)), nombre), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The X window of a top-level widget whose native window exists, else 0.
xcb_window_t VentanaX(const QWidget* ventana) {
    if (!ventana || !ventana->isWindow()) return 0;
    const QWindow* w = ventana->windowHandle();
    if (!w || !w->handle()) return 0;
    return xcb_window_t(w->winId());
}

xcb_window_t Raiz(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

std::optional<QMargins> Extensiones(xcb_connection_t* c, xcb_window_t v, xcb_atom_t extensiones) {
    Respuesta<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, v, extensiones, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16) return std::nullopt;
    const auto* m = static_cast<const quint32*>(xcb_get_property_value(r.get()));
    // left, right, top, bottom; a frame wider than any decoration is no frame this code knows.
    for (int i = 0; i < 4; ++i)
        if (m[i] > 256) return std::nullopt;
    return QMargins(int(m[0]), int(m[2]), int(m[1]), int(m[3]));
}

// Whether the running manager lists `atomo` among what it supports (_NET_SUPPORTED).
bool Soporta(xcb_connection_t* c, xcb_atom_t atomo) {
    const xcb_atom_t soportado = Atomo(c, "_NET_SUPPORTED");
    if (soportado == XCB_ATOM_NONE || atomo == XCB_ATOM_NONE) return false;
    Respuesta<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, Raiz(c), soportado, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!r || r->format != 32) return false;
    const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        if (a[i] == atomo) return true;
    return false;
}

// The window that tells which manager runs (_NET_SUPPORTING_WM_CHECK), or 0 where none does.
xcb_window_t Gestor(xcb_connection_t* c) {
    const xcb_atom_t comprobacion = Atomo(c, "_NET_SUPPORTING_WM_CHECK");
    if (comprobacion == XCB_ATOM_NONE) return 0;
    Respuesta<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, Raiz(c), comprobacion, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 4) return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

// A manager that did not answer a request within its time: it is not waited for again (one
// that never answers would hold every opening for the whole wait) until it answers a probe, a
// window of this program that is never mapped, asked for when it fell silent: then it was only
// slow, not silent. Another manager, started later in the run, is asked again.
struct Silencio {
    xcb_window_t gestor = 0;  // its _NET_SUPPORTING_WM_CHECK window
    xcb_window_t sonda = 0;
};
std::optional<Silencio>& Mudo() {
    static std::optional<Silencio> s;
    return s;
}

int& Esperas() {
    static int n = 0;
    return n;
}

// Asks the manager for the frame it foresees around the X window `v`, not yet mapped.
void Pedir(xcb_connection_t* c, xcb_window_t v, xcb_atom_t pedir, xcb_atom_t extensiones) {
    // What an earlier showing left declared may not hold for the window as it is now: the
    // answer must be this request's.
    xcb_delete_property(c, v, extensiones);
    xcb_client_message_event_t pregunta;
    std::memset(&pregunta, 0, sizeof pregunta);
    pregunta.response_type = XCB_CLIENT_MESSAGE;
    pregunta.format = 32;
    pregunta.window = v;
    pregunta.type = pedir;
    xcb_send_event(c, 0, Raiz(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&pregunta));
    xcb_flush(c);
}

// Pedir, and waits for the answer at most `esperaMs`.
std::optional<QMargins> Preguntar(xcb_connection_t* c, xcb_window_t v, xcb_atom_t pedir,
                                  xcb_atom_t extensiones, int esperaMs) {
    Pedir(c, v, pedir, extensiones);
    ++Esperas();
    // The manager answers by setting the property. Its answer is asked for again, not awaited as
    // an event: the events of this connection are Qt's to read.
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        if (auto m = Extensiones(c, v, extensiones)) return m;
        if (reloj.elapsed() >= esperaMs) return std::nullopt;
        QThread::msleep(2);
    }
}

// A window of this program's own that is never mapped, of the size `tamano`.
xcb_window_t VentanaSuelta(xcb_connection_t* c, QSize tamano) {
    const xcb_window_t v = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, v, Raiz(c), 0, 0,
                      quint16(std::clamp(tamano.width(), 1, 32767)),
                      quint16(std::clamp(tamano.height(), 1, 32767)), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    return v;
}

// Whether the manager whose check window is `gestor` is silent: it did not answer in time and
// has not answered the probe since.
bool Callado(xcb_connection_t* c, xcb_window_t gestor, xcb_atom_t extensiones) {
    std::optional<Silencio>& mudo = Mudo();
    if (!mudo) return false;
    if (mudo->gestor == gestor && !Extensiones(c, mudo->sonda, extensiones)) return true;
    xcb_destroy_window(c, mudo->sonda);
    mudo.reset();
    return false;
}

// The manager `gestor` did not answer in time: the probe is asked now, and not waited for.
void Callar(xcb_connection_t* c, xcb_window_t gestor, xcb_atom_t pedir, xcb_atom_t extensiones) {
    if (Mudo()) return;
    const xcb_window_t sonda = VentanaSuelta(c, QSize(1, 1));
    Mudo() = Silencio{gestor, sonda};
    Pedir(c, sonda, pedir, extensiones);
}

// Whether the window asks the manager for a title bar, as Qt hands its flags to the manager.
bool PideTitulo(const QWidget* ventana) {
    const Qt::WindowFlags f = ventana->windowFlags();
    const Qt::WindowType tipo = ventana->windowType();
    if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) return false;
    if (f & Qt::FramelessWindowHint) return false;
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowTitleHint);
}

}  // namespace

int EsperasMarcoPrevisto() { return Esperas(); }

void PedirGeometria(const QWidget* ventana) {
    xcb_connection_t* c = Conexion();
    const xcb_window_t v = VentanaX(ventana);
    if (!c || !v) return;
    const QRect r = ventana->geometry();
    const quint32 valores[] = {quint32(r.x()), quint32(r.y()), quint32(std::max(1, r.width())),
                               quint32(std::max(1, r.height()))};
    xcb_configure_window(c, v,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         valores);
    xcb_flush(c);
}

std::optional<QMargins> MarcoDeclarado(const QWidget* ventana) {
    xcb_connection_t* c = Conexion();
    const xcb_window_t v = VentanaX(ventana);
    if (!c || !v) return std::nullopt;
    return Extensiones(c, v, Atomo(c, "_NET_FRAME_EXTENTS"));
}

std::optional<QMargins> MarcoPrevisto(const QWidget* ventana, int esperaMs) {
    xcb_connection_t* c = Conexion();
    const xcb_window_t v = VentanaX(ventana);
    if (!c || !v) return std::nullopt;
    const xcb_atom_t pedir = Atomo(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extensiones = Atomo(c, "_NET_FRAME_EXTENTS");
    if (extensiones == XCB_ATOM_NONE || !Soporta(c, pedir)) return std::nullopt;
    const xcb_window_t gestor = Gestor(c);
    if (Callado(c, gestor, extensiones)) return std::nullopt;
    std::optional<QMargins> m = Preguntar(c, v, pedir, extensiones, esperaMs);
    // Qt tells a manager "a title bar without buttons" (a tool window's) by leaving out the
    // decorations field of the Motif hints, and metacity, which frames such a window with its
    // title bar, foresees it by that field alone: no frame. The manager is asked instead for the
    // frame of a plain window, which it decorates alike.
    if (m && m->isNull() && PideTitulo(ventana)) {
        const xcb_window_t suplente = VentanaSuelta(c, ventana->size());
        m = Preguntar(c, suplente, pedir, extensiones, esperaMs);
        xcb_destroy_window(c, suplente);
        xcb_flush(c);
    }
    if (!m) Callar(c, gestor, pedir, extensiones);
    return m;
}

}  // namespace mv
