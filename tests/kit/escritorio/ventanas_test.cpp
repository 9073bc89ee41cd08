// The kit's placement on a real desktop, where a window manager frames each window only once
// it is mapped: a window asked to lie somewhere lies there by its frame, title bar included.
#include "kit/ventanas.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "kit/mensajes.h"
#include "kit/visor.h"
#include "support/colocacion.h"
#include "support/maquina_ocupada.h"
#include "support/plazo.h"

using namespace mv;
using prueba::FallosColocacion;
using prueba::FallosSobre;
using prueba::TextoRect;

namespace {

QRect Zona() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A window of the given least size, kept on the screen by the kit.
std::unique_ptr<QWidget> Ventana(QSize tamano, QWidget* padre = nullptr) {
    std::unique_ptr<QWidget> w;
    if (padre)
        w = std::make_unique<QDialog>(padre);
    else
        w = std::make_unique<QWidget>();
    w->setMinimumSize(tamano);
    MantenerEnPantalla(w.get());
    return w;
}

// A dialog that settles its content in its own showEvent, as the stamping window fills in its
// summary and the hits picker hides the rows it does not offer: a text of four lines set in a
// panel of its own, or, in a window of fixed size, a row hidden.
class AjustadaAlMostrarse : public QDialog {
  public:
    AjustadaAlMostrarse(QWidget* padre, bool fija) : QDialog(padre), fija_(fija) {
        auto* capas = new QVBoxLayout(this);
        auto* panel = new QWidget(this);
        auto* filas = new QVBoxLayout(panel);
        texto_ = new QLabel(QStringLiteral("Código Registro"), panel);
        filas->addWidget(texto_);
        capas->addWidget(panel);
        fila_ = new QLabel(QStringLiteral("Aciertos 16 a 31"), this);
        fila_->setMinimumHeight(60);
        capas->addWidget(fila_);
        if (fija_) capas->setSizeConstraint(QLayout::SetFixedSize);
        MantenerEnPantalla(this);
    }

  protected:
    void showEvent(QShowEvent* e) override {
        if (fija_)
            fila_->hide();
        else
            texto_->setText(
                QStringLiteral("Código Registro : 1234567\nTipo de Juego ..: 1\n"
                               "Apuestas .......: 12\nImporte ........: 9,00 Euros"));
        QDialog::showEvent(e);
    }

  private:
    bool fija_;
    QLabel* texto_;
    QLabel* fila_;
};

// The size the native window of `w` has as Qt shows it, the moment before Qt asks the X server
// to map it: the size a window manager that maps it at once shows it at. Watched from the
// native window's making on, so that the kit, which takes the window in hand as it shows, has
// done so when this looks.
class TamanoAlMapear : public QObject {
  public:
    explicit TamanoAlMapear(QWidget* w) : w_(w) { w->installEventFilter(this); }
    QSize tamano;

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == w_ && ev->type() == QEvent::WinIdChange && w_->windowHandle())
            w_->windowHandle()->installEventFilter(this);
        else if (obj != w_ && ev->type() == QEvent::Show && tamano.isEmpty())
            tamano = static_cast<QWindow*>(obj)->geometry().size();
        return QObject::eventFilter(obj, ev);
    }

  private:
    QWidget* w_;
};

// The frame the running window manager puts around a plain window, its title bar included.
QMargins MarcoDelGestor() {
    static const QMargins marco = [] {
        auto w = Ventana(QSize(200, 100));
        w->move(50, 50);
        w->show();
        const prueba::Lugar l = prueba::EsperarPrimerMarco(w.get());
        return QMargins(l.cliente.left() - l.marco.left(), l.cliente.top() - l.marco.top(),
                        l.marco.right() - l.cliente.right(), l.marco.bottom() - l.cliente.bottom());
    }();
    return marco;
}

// The height of a window whose frame leaves `holgura` pixels of the free area's height: what is
// nearly the screen's height under one manager's title bar is taller than the screen under a
// taller one's.
int AltoConHolgura(int holgura) {
    const QMargins m = MarcoDelGestor();
    return Zona().height() - m.top() - m.bottom() - holgura;
}

}  // namespace

class VentanasEscritorioTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(prueba::ConGestorDeVentanas(),
                 "these tests need the X11 platform (QT_QPA_PLATFORM=xcb) and a window manager");
        QCOMPARE(Zona().size(), QSize(1280, 800));
    }

    // Asked for a place at the top of the screen (or above it) before it is ever shown, a
    // window lies there by its frame: the title bar is not pushed above the screen.
    void AWindowAskedForTheTopShowsItsTitleBar_data() {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<int>("holgura");  // >= 0: the height leaves that much of the free area
        QTest::newRow("top") << QPoint(30, 0) << QSize(700, 500) << -1;
        QTest::newRow("above") << QPoint(30, -40) << QSize(700, 500) << -1;
        QTest::newRow("nearly the screen's height") << QPoint(30, 0) << QSize(700, 0) << 15;
        QTest::newRow("past the bottom right") << QPoint(900, 600) << QSize(700, 500) << -1;
    }
    void AWindowAskedForTheTopShowsItsTitleBar() {
        QFETCH(QPoint, punto);
        QFETCH(QSize, tamano);
        QFETCH(int, holgura);
        if (holgura >= 0) tamano.setHeight(AltoConHolgura(holgura));
        auto w = Ventana(tamano);
        w->move(punto);
        w->show();
        prueba::Lugar l;
        const QString fallos = FallosColocacion(w.get(), &l);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        if (Zona().contains(QRect(punto, l.marco.size()))) QCOMPARE(l.marco.topLeft(), punto);
    }

    // A dialog centred over an opener at the top of the screen would reach above it.
    void ADialogOverAnOpenerAtTheTopShowsItsTitleBar() {
        auto abridor = Ventana(QSize(400, 200));
        abridor->move(0, 0);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        auto d = Ventana(QSize(700, AltoConHolgura(15)), abridor.get());
        d->show();
        const QString fallos = FallosSobre(d.get(), prueba::LugarReal(abridor.get()).marco);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }

    // A dialog almost as tall as the free area, over a window as large as the main window: Qt
    // centres it with its own guess of the frame, a little too high for the real one. It
    // is fitted by the frame it gets, its title bar in sight (VALORACIONES with the fonts of
    // a desktop). Its frame leaves 37, 25 or 5 pixels of the free area's height (with openbox's
    // frame: 738, 750 and 770 high).
    void ATallDialogOverTheMainWindowShowsItsTitleBar_data() {
        QTest::addColumn<int>("holgura");
        QTest::newRow("37") << 37;
        QTest::newRow("25") << 25;
        QTest::newRow("5") << 5;
    }
    void ATallDialogOverTheMainWindowShowsItsTitleBar() {
        QFETCH(int, holgura);
        const int alto = AltoConHolgura(holgura);
        auto abridor = Ventana(QSize(1270, AltoConHolgura(15)));
        abridor->move(4, 7);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        QDialog d(abridor.get());
        d.setMinimumSize(1224, alto);
        MantenerEnPantalla(&d);
        d.show();
        prueba::Lugar l;
        const QString fallos = FallosColocacion(&d, &l);
        qInfo("frame %s, client %s", qPrintable(TextoRect(l.marco)),
              qPrintable(TextoRect(l.cliente)));
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }

    // Hidden and shown again (the main window while the tickets viewer shows), a window comes
    // back where it was, to the pixel, however many times: after a moment, or at once, while the
    // manager is still letting go of it (metacity then puts it back where its frame was).
    void AWindowShownAgainKeepsItsPlace_data() {
        QTest::addColumn<bool>("fuera");
        QTest::newRow("once off the screen") << true;
        QTest::newRow("at once") << false;
    }
    void AWindowShownAgainKeepsItsPlace() {
        QFETCH(bool, fuera);
        auto w = Ventana(QSize(900, 600));
        w->move(120, 60);
        w->show();
        const prueba::Lugar antes = prueba::EsperarMarco(w.get());
        QVERIFY(antes.marco.isValid());
        for (int vez = 0; vez < 3; ++vez) {
            w->hide();
            // Shown again once the X server has taken it off the screen, or at once.
            if (fuera)
                QVERIFY(QTest::qWaitFor([&w] { return !w->windowHandle()->isExposed(); },
                                        prueba::kPlazoEventoMs));
            w->show();
            const prueba::Lugar despues = prueba::EsperarMarco(w.get());
            QCOMPARE(despues.marco, antes.marco);
            QCOMPARE(despues.cliente, antes.cliente);
        }
    }

    // The placement checks themselves: a window that moves 50 px once it has first settled at
    // its place fails them through the late-move check alone. Judged where it first settled
    // it passes (asked to lie somewhere, it lay there; opened over another, it lay centred),
    // judged once still it fails, and the failure names the move.
    void ALateMoveFailsTheChecks() {
        auto abridor = Ventana(QSize(900, 600));
        abridor->move(120, 60);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        const QRect sitio = prueba::LugarReal(abridor.get()).marco;
        for (bool sobre : {false, true}) {
            auto d = Ventana(QSize(400, 200), sobre ? abridor.get() : nullptr);
            const QPoint punto(200, 150);
            if (!sobre) d->move(punto);
            d->show();
            const prueba::Asiento a =
                prueba::EsperarAsiento(d.get(), prueba::kPlazoMarcoMs,
                                       [v = d.get()] { v->move(v->pos() + QPoint(50, 0)); });
            auto Juicio = [&](const prueba::Asiento& asiento) {
                return sobre ? prueba::JuicioSobre(d.get(), asiento, sitio)
                             : prueba::JuicioAsiento(d.get(), asiento);
            };
            const QString primero = Juicio({a.primero, a.primero, a.mapeado});
            qInfo("%s: first settled at %s, still at %s",
                  sobre ? "over its opener" : "asked for a place",
                  qPrintable(TextoRect(a.primero.marco)), qPrintable(TextoRect(a.quieto.marco)));
            QVERIFY2(primero.isEmpty(), qPrintable(primero));
            if (!sobre) QCOMPARE(a.primero.marco.topLeft(), punto);
            const QString fallos = Juicio(a);
            QVERIFY2(fallos.contains(QStringLiteral("moved by 50,0 after it settled at ") +
                                     TextoRect(a.primero.marco)),
                     qPrintable(fallos));
        }
    }

    // A window that settles its content in its own showEvent is mapped at the size and the
    // place where it settles: laid out only when the event loop came to it, after the window
    // was mapped, it would be mapped at the size it had before, then grow or shrink and move
    // before the player's eyes.
    void AWindowSettledInItsShowEventMapsAtItsPlace_data() {
        QTest::addColumn<bool>("fija");
        QTest::newRow("a panel's text grows") << false;
        QTest::newRow("a fixed-size window hides a row") << true;
    }
    void AWindowSettledInItsShowEventMapsAtItsPlace() {
        QFETCH(bool, fija);
        auto abridor = Ventana(QSize(900, 600));
        abridor->move(120, 60);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        AjustadaAlMostrarse d(abridor.get(), fija);
        const TamanoAlMapear alMapear(&d);
        const QSize antes = d.sizeHint();
        d.show();
        const QString fallos = FallosSobre(&d, prueba::LugarReal(abridor.get()).marco);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        QVERIFY2(d.size() != antes, "the window did not change its size in its showEvent");
        // Asked to be mapped at the size it settles at, whatever the manager: one that maps a
        // window only after it has taken in the requests that follow the map (metacity, as
        // often as not) shows it at its new size even when it was asked to map the old one.
        QVERIFY2(alMapear.tamano == d.size(),
                 qPrintable(QStringLiteral("asked to be mapped at %1x%2, settled at %3x%4")
                                .arg(alMapear.tamano.width())
                                .arg(alMapear.tamano.height())
                                .arg(d.width())
                                .arg(d.height())));
    }

    // A tool window, whose title bar has no buttons (no close, as every tool window of the
    // program, the main window first), maps at its place, over its opener or, the first window
    // of a start, in the middle of the free area: metacity foresees no frame for such a window,
    // though it frames it with its title bar, and a window placed by no frame is mapped half a
    // title bar too high.
    void AToolWindowMapsAtItsPlace_data() {
        QTest::addColumn<bool>("sobre");
        QTest::newRow("over its opener") << true;
        QTest::newRow("of its own") << false;
    }
    void AToolWindowMapsAtItsPlace() {
        QFETCH(bool, sobre);
        auto abridor = Ventana(QSize(900, 600));
        abridor->move(120, 60);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        const QRect sitio = sobre ? prueba::LugarReal(abridor.get()).marco : Zona();
        VentanaHerramienta h(sobre ? abridor.get() : nullptr);
        h.setMinimumSize(400, 250);
        h.show();
        const QString fallos = FallosSobre(&h, sitio);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }

    // A window whose least size is below its own (a word-wrapped heading, as the filter
    // editors have, over a text box) opens at its own size every time, the machine busy: made at
    // Qt's first size for a dialog (100x30) and sized after, it must reach the desktop at its
    // size in one step, or the server's answer to the first step, arriving late, shrinks it
    // to its least width and wraps its heading.
    void AWindowOpensAtItsOwnSizeEveryTimeUnderLoad() {
        const prueba::MaquinaOcupada carga(2);
        auto abridor = Ventana(QSize(900, 600));
        abridor->move(120, 60);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        QSize primera;
        for (int vez = 0; vez < 60; ++vez) {
            auto d = std::make_unique<QDialog>(abridor.get());
            auto* capas = new QVBoxLayout(d.get());
            auto* titulo = new QLabel(
                QStringLiteral("DIFERENCIAS DE ACIERTOS DE LA PRIMERA COLUMNA SOBRE LA SEGUNDA"),
                d.get());
            titulo->setWordWrap(true);
            capas->addWidget(titulo);
            capas->addWidget(new QPlainTextEdit(d.get()));  // its own size above its least
            MantenerEnPantalla(d.get());
            d->show();
            const prueba::Lugar l = prueba::EsperarPrimerMarco(d.get());
            QVERIFY2(l.marco.isValid(),
                     "the window manager did not frame the window where the program put it "
                     "within 20 s");
            QVERIFY2(d->minimumWidth() < d->width(), "the window's least width is its own");
            QVERIFY2(d->minimumHeight() < d->height(), "the window's least height is its own");
            if (primera.isEmpty()) primera = l.cliente.size();
            QVERIFY2(l.cliente.size() == primera,
                     qPrintable(QStringLiteral("opening %1 at %2x%3, the first at %4x%5")
                                    .arg(vez)
                                    .arg(l.cliente.width())
                                    .arg(l.cliente.height())
                                    .arg(primera.width())
                                    .arg(primera.height())));
        }
    }

    // The kit places a window before the window manager frames it, by the frame the manager
    // foresees for it, else by the last one it saw, then again by the real one once the window
    // is first exposed. A window framed otherwise than the last one (the manager gives a window
    // of fixed size no grip below) would be placed by a wrong guess; with the machine busy, the
    // manager can frame it without the program being told of a move, and the window would stay
    // where the guess put it. Windows of each kind in turn, over an opener and of their own,
    // each land at their place to the half pixel; the machine is kept busy meanwhile.
    void AWindowFramedUnlikeTheLastLandsAtItsPlaceUnderLoad() {
        const prueba::MaquinaOcupada carga;
        auto abridor = Ventana(QSize(900, 600));
        abridor->move(120, 60);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        const QRect sitio = prueba::LugarReal(abridor.get()).marco;
        for (int vez = 0; vez < 40; ++vez) {
            const bool fija = vez % 2 == 0;
            const bool propia = vez % 4 >= 2;  // opened by no window: the middle of the free area
            std::unique_ptr<QWidget> w;
            if (propia)
                w = std::make_unique<QWidget>();
            else
                w = std::make_unique<QDialog>(abridor.get());
            if (fija)
                w->setFixedSize(400 + vez, 200 + vez);
            else
                w->setMinimumSize(500 + vez, 300 + vez);
            MantenerEnPantalla(w.get());
            w->show();
            const prueba::Lugar l = prueba::EsperarPrimerMarco(w.get());
            QVERIFY2(
                l.marco.isValid(),
                "the window manager did not frame the window where the program put it within 20 s");
            const QString fallos = prueba::JuicioSobre(w.get(), {l, l, prueba::Mapeado(w.get(), l)},
                                                       propia ? Zona() : sitio);
            QVERIFY2(fallos.isEmpty(),
                     qPrintable(QStringLiteral("opening %1 (%2, %3): ")
                                    .arg(vez)
                                    .arg(fija ? "fixed size" : "resizable")
                                    .arg(propia ? "of its own" : "over its opener") +
                                fallos));
        }
    }

    // A window that no window opens and that asks for no place opens in the middle of the
    // free area, by its frame.
    void AWindowOfItsOwnOpensInTheMiddleOfTheFreeArea() {
        auto w = Ventana(QSize(1000, 700));
        w->show();
        prueba::Lugar l;
        const QString fallos = FallosSobre(w.get(), Zona(), &l);
        qInfo("frame %s, client %s", qPrintable(TextoRect(l.marco)),
              qPrintable(TextoRect(l.cliente)));
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }

    // A box that a window shows while it is being built, before it shows itself, has an
    // opener that has never been on the screen: it opens over the window the player acted
    // in, that window's own opener, not at the screen's corner.
    void ABoxOfAWindowNotYetShownOpensOverTheWindowThePlayerIsIn() {
        ColocarTodasLasVentanas();
        auto abridor = Ventana(QSize(900, 600));
        abridor->move(300, 150);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        const QRect sitio = prueba::LugarReal(abridor.get()).marco;
        QDialog enConstruccion(abridor.get());
        for (QWidget* owner :
             {static_cast<QWidget*>(&enConstruccion), static_cast<QWidget*>(nullptr)}) {
            const auto caja = CrearCajaMensaje(
                owner, QStringLiteral("AVISO: FICHERO DE EQUIPOS (equipos.txt) NO ENCONTRADO"),
                Icono::Aviso, QStringLiteral("MARVENTO"));
            if (!owner) AbrirSobre(caja.get(), &enConstruccion);
            caja->show();
            prueba::Lugar l;
            const QString fallos = FallosSobre(caja.get(), sitio, &l);
            qInfo("box frame %s over %s", qPrintable(TextoRect(l.marco)),
                  qPrintable(TextoRect(sitio)));
            QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
            caja->hide();
        }
    }

    // The kit's own text viewer opens over its owner.
    void TheTextViewerOpensOverItsOwner() {
        auto abridor = Ventana(QSize(1000, 700));
        abridor->move(100, 30);
        abridor->show();
        QVERIFY(FallosColocacion(abridor.get()).isEmpty());
        frmVisorTexto visor(abridor.get(), QStringLiteral("Informe"), QStringLiteral("texto"));
        visor.show();
        const QString fallos = FallosSobre(&visor, prueba::LugarReal(abridor.get()).marco);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }
};

QTEST_MAIN(VentanasEscritorioTest)
#include "ventanas_test.moc"
