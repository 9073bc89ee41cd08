// The kit's placement under a window manager that lists the frame request
// (_NET_REQUEST_FRAME_EXTENTS) among what it supports and does not answer it: the test plays
// that manager itself on an X display that has none (scripts/escritorio.sh gives it one), from
// a thread of its own, so that it can answer while the program waits.
#include <poll.h>
#include <xcb/xcb.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "kit/marco_escritorio.h"
#include "kit/ventanas.h"
#include "support/esperas_ventana.h"

using namespace mv;

namespace {

xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, quint16(std::strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

}  // namespace

namespace mv::prueba {

// A window manager that announces itself as managers do (the WM_S0 selection, the check window,
// _NET_SUPPORTED listing the frame request) and frames nothing. Silent, it keeps every request
// for a frame it gets unanswered; once told to answer, it answers those it kept, late, and every
// later one at once.
class GestorFalso {
  public:
    // Why it could not take the display, empty when it did.
    QString fallo;

    GestorFalso() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            fallo = QStringLiteral("no X display (DISPLAY)");
            return;
        }
        raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_atom_t s0 = Atomo(c_, "WM_S0");
        xcb_get_selection_owner_reply_t* dueno =
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, s0), nullptr);
        const bool ocupada = dueno && dueno->owner != XCB_WINDOW_NONE;
        std::free(dueno);
        if (ocupada) {
            fallo = QStringLiteral(
                "a window manager already runs on DISPLAY: this test plays one itself on a "
                "display without one (scripts/escritorio.sh gives it one)");
            return;
        }
        pedir_ = Atomo(c_, "_NET_REQUEST_FRAME_EXTENTS");
        extensiones_ = Atomo(c_, "_NET_FRAME_EXTENTS");
        const xcb_atom_t comprobacion = Atomo(c_, "_NET_SUPPORTING_WM_CHECK");
        comprobacion_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, comprobacion_, raiz_, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(c_, comprobacion_, s0, XCB_CURRENT_TIME);
        for (xcb_window_t v : {raiz_, comprobacion_})
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, v, comprobacion, XCB_ATOM_WINDOW, 32, 1,
                                &comprobacion_);
        const xcb_atom_t soportados[] = {comprobacion, pedir_};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, raiz_, Atomo(c_, "_NET_SUPPORTED"),
                            XCB_ATOM_ATOM, 32, 2, soportados);
        // The requests come to the root window, as to every manager's.
        const quint32 mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, raiz_, XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(c_);
        hilo_ = std::thread([this] { Atender(); });
    }
    ~GestorFalso() {
        fin_ = true;
        if (hilo_.joinable()) hilo_.join();
        if (!c_) return;
        if (fallo.isEmpty()) {
            xcb_delete_property(c_, raiz_, Atomo(c_, "_NET_SUPPORTED"));
            xcb_delete_property(c_, raiz_, Atomo(c_, "_NET_SUPPORTING_WM_CHECK"));
            xcb_destroy_window(c_, comprobacion_);
        }
        xcb_disconnect(c_);
    }
    GestorFalso(const GestorFalso&) = delete;
    GestorFalso& operator=(const GestorFalso&) = delete;

    void Responder() { responder_ = true; }
    // The requests it has got, and those of them it has answered.
    int Pedidos() const { return pedidos_; }
    int Respondidos() const { return respondidos_; }

  private:
    void Atender() {
        std::vector<xcb_window_t> pendientes;
        while (!fin_) {
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, 20);
            while (xcb_generic_event_t* ev = xcb_poll_for_event(c_)) {
                if ((ev->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto* m = reinterpret_cast<xcb_client_message_event_t*>(ev);
                    if (m->type == pedir_) {
                        pendientes.push_back(m->window);
                        ++pedidos_;
                    }
                }
                std::free(ev);
            }
            if (responder_) {
                // A title bar of 20 pixels, borders of 3.
                const quint32 marco[4] = {3, 3, 20, 3};
                for (xcb_window_t v : pendientes) {
                    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, v, extensiones_,
                                        XCB_ATOM_CARDINAL, 32, 4, marco);
                    ++respondidos_;
                }
                pendientes.clear();
                xcb_flush(c_);
            }
            if (xcb_connection_has_error(c_)) return;
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t raiz_ = XCB_WINDOW_NONE, comprobacion_ = XCB_WINDOW_NONE;
    xcb_atom_t pedir_ = XCB_ATOM_NONE, extensiones_ = XCB_ATOM_NONE;
    std::atomic<bool> fin_{false}, responder_{false};
    std::atomic<int> pedidos_{0}, respondidos_{0};
    std::thread hilo_;
};

}  // namespace mv::prueba

namespace {

// Opens a dialog kept on the screen by the kit, asked to lie at `punto`, and closes it once
// it is exposed; whether it was.
bool AbrirYCerrar(QPoint punto) {
    QDialog d;
    d.setMinimumSize(300, 200);
    MantenerEnPantalla(&d);
    d.move(punto);
    d.show();
    const bool expuesta = prueba::EsperarExpuesta(&d);
    d.hide();
    return expuesta;
}

}  // namespace

class GestorMudoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<prueba::GestorFalso> gestor_;

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "this test needs the X11 platform (QT_QPA_PLATFORM=xcb)");
        gestor_ = std::make_unique<prueba::GestorFalso>();
        QVERIFY2(gestor_->fallo.isEmpty(), qPrintable(gestor_->fallo));
    }
    void cleanupTestCase() { gestor_.reset(); }

    // The first opening waits for the manager's answer and gets none; the later ones do not
    // wait for it again: the program's count of waits grows once, however many windows open.
    void AManagerThatNeverAnswersIsWaitedForOnce() {
        const int antes = EsperasMarcoPrevisto();
        for (int vez = 0; vez < 5; ++vez) {
            QVERIFY2(AbrirYCerrar(QPoint(100 + 20 * vez, 100)),
                     qPrintable(QStringLiteral("opening %1 was not exposed").arg(vez)));
            QCOMPARE(EsperasMarcoPrevisto() - antes, 1);
        }
        QCOMPARE(gestor_->Respondidos(), 0);
        QVERIFY2(gestor_->Pedidos() >= 1, "the manager got no request for a frame");
    }

    // A manager that was only slow (it answers what it was asked, late) is waited for again once
    // it has answered: every opening after that asks it and gets its answer.
    void AManagerThatAnswersLateIsWaitedForAgain() {
        const int pedidos = gestor_->Pedidos();
        gestor_->Responder();
        QTRY_COMPARE_WITH_TIMEOUT(gestor_->Respondidos(), pedidos, 20000);
        const int antes = EsperasMarcoPrevisto();
        for (int vez = 1; vez <= 3; ++vez) {
            QVERIFY(AbrirYCerrar(QPoint(100 + 20 * vez, 150)));
            QCOMPARE(EsperasMarcoPrevisto() - antes, vez);
        }
        QCOMPARE(gestor_->Respondidos(), gestor_->Pedidos());
    }
};

QTEST_MAIN(GestorMudoTest)
#include "gestor_mudo_test.moc"
