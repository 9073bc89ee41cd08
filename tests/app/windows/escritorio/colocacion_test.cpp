// Where the program's windows lie on a player's desktop, with a window manager framing them:
// every one of them with its title bar in sight, the main window in the middle of the free
// area and back at its place after the tickets viewer, and the windows opened over the place
// of their opener, message boxes included.
#include "support/colocacion.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/windows/arranque.h"
#include "kit/mensajes.h"
#include "model/registro.h"
#include "results/windows/Form2.h"
#include "support/maquina_ocupada.h"
#include "support/plazo.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;
using prueba::AlAbrirse;
using prueba::Col;
using prueba::FallosColocacion;
using prueba::FallosSobre;
using prueba::TextoRect;

class ColocacionTest : public prueba::VentanaPrincipal {
    Q_OBJECT
    int valoraciones_ = 0;  // VALORACIONES opened so far, for the pictures' names

    static Form2* Visor() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form2*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    // Bets ready for the viewer, and the main window shown and framed.
    void ConApuestas() {
        DosApuestas();
        Mostrar();
        const QString fallos = FallosColocacion(w_);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }
    // To the viewer and back through its return image; the viewer's frame while it showed.
    QRect IdaYVuelta() {
        w_->VerBoletos();
        Form2* f = Visor();
        if (!f) return {};
        const QRect marco = prueba::EsperarMarco(f).marco;
        QTest::mouseClick(f->findChild<QWidget*>("imgVolver_0"), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return w_->isVisible(); }, prueba::kPlazoEventoMs)) return {};
        return marco;
    }
    // Opens VALORACIONES from the filter panel's entry and tells what is wrong with its place.
    QString Valoraciones() {
        bool visto = false;
        QString fallos;
        AlAbrirse(
            "mv::frmValoraciones",
            [&](QDialog* d) {
                prueba::Lugar l;
                fallos = FallosColocacion(d, &l);
                qInfo("VALORACIONES: frame %s, client %s", qPrintable(TextoRect(l.marco)),
                      qPrintable(TextoRect(l.cliente)));
                prueba::CapturaPantalla(QStringLiteral("valoraciones_%1").arg(++valoraciones_));
                d->accept();
            },
            &visto);
        w_->AbrirFiltro(kFiltroValoraciones, false);
        return visto ? fallos : QStringLiteral("VALORACIONES did not open");
    }

    // Where the window of the running `programa` lies once the manager has framed it and it
    // has stayed still for kQuietaMs (within kPlazoQuietaMs), or nulls; `mapeado` receives
    // where it lay when it was mapped.
    static prueba::Lugar EsperarVentanaQuieta(xcb_connection_t* c, const QProcess& programa,
                                              prueba::Lugar* mapeado) {
        QElapsedTimer plazo, quieta;
        plazo.start();
        prueba::Lugar visto;
        while (plazo.elapsed() < prueba::kPlazoQuietaMs && programa.state() == QProcess::Running) {
            QTest::qWait(20);
            const xcb_window_t v = prueba::VentanaDeProceso(c, programa.processId());
            const prueba::Lugar l = v ? prueba::LugarX(c, v) : prueba::Lugar{};
            if (!l.marco.isValid() || l.marco != visto.marco || l.cliente != visto.cliente) {
                visto = l;
                quieta.start();
            } else if (quieta.elapsed() >= prueba::kQuietaMs) {
                *mapeado = prueba::MapeadoX(v, l);
                return l;
            }
        }
        return {};
    }

  private slots:
    void initTestCase() {
        // As the program starts: every window it shows placed by the kit, boxes included.
        PrepararAplicacion();
        PrepararPrograma();
        QVERIFY2(prueba::ConGestorDeVentanas(),
                 "these tests need the X11 platform (QT_QPA_PLATFORM=xcb) and a window manager");
    }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    // The main window, which no window opens, opens in the middle of the screen's free area,
    // by its frame, where it first settles and still a second later.
    void MainWindowOpensInTheMiddleOfTheFreeArea() {
        Mostrar();
        const QRect zona = w_->screen()->availableGeometry();
        prueba::Lugar l;
        const QString fallos = FallosSobre(w_, zona, &l);
        qInfo("main window: frame %s, client %s, free area %s", qPrintable(TextoRect(l.marco)),
              qPrintable(TextoRect(l.cliente)), qPrintable(TextoRect(zona)));
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        QCOMPARE(l.marco, prueba::CentradoEn(l.marco.size(), zona, zona));
        prueba::CapturaPantalla(QStringLiteral("principal"));
    }

    // The program started as a player starts it, again and again with the machine busy: its
    // main window, the first window of the run, which has no frame seen before it to guess
    // its own by, opens in the middle of the free area every time, to the half pixel, and
    // stays there. The window manager may frame it without a move the program is told of.
    void MainWindowOpensAtItsPlaceAtEveryStart() {
        const prueba::MaquinaOcupada carga;
        xcb_connection_t* c = prueba::ConexionX();
        QVERIFY(c);
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        for (int vez = 1; vez <= 12; ++vez) {
            QTemporaryDir casa;
            QVERIFY(casa.isValid());
            QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
                entorno.insert(QLatin1String(v), casa.path());
            QProcess programa;
            programa.setProcessEnvironment(entorno);
            programa.setWorkingDirectory(casa.path());
            programa.setProgram(QStringLiteral(MARVENTO_PROGRAMA));
            programa.start();
            QVERIFY2(programa.waitForStarted(), MARVENTO_PROGRAMA);
            prueba::Lugar mapeado;
            const prueba::Lugar l = EsperarVentanaQuieta(c, programa, &mapeado);
            programa.kill();
            programa.waitForFinished();
            QVERIFY2(l.marco.isValid(),
                     qPrintable(QStringLiteral("start %1: the main window was not framed and "
                                               "still within %2 ms")
                                    .arg(vez)
                                    .arg(prueba::kPlazoQuietaMs)));
            qInfo("start %d: frame %s, client %s", vez, qPrintable(TextoRect(l.marco)),
                  qPrintable(TextoRect(l.cliente)));
            QVERIFY2(prueba::CentradoEnEje(l.marco.left(), l.marco.width(), zona.left(),
                                           zona.width(), zona.left(), zona.right()) &&
                         prueba::CentradoEnEje(l.marco.top(), l.marco.height(), zona.top(),
                                               zona.height(), zona.top(), zona.bottom()),
                     qPrintable(QStringLiteral("start %1: frame %2, expected in the middle of %3")
                                    .arg(vez)
                                    .arg(TextoRect(l.marco), TextoRect(zona))));
            const QString movida = prueba::FallosMovimiento({l, l, mapeado});
            QVERIFY2(movida.isEmpty(), qPrintable(QStringLiteral("start %1:").arg(vez) + movida));
        }
    }

    // With no equipos.txt in the program folder, "J" warns before the team window shows: the
    // box opens over the main window, where the player clicked, not at the screen's corner.
    void TeamsFileWarningOpensOverTheMainWindow() {
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("equipos.txt"))));
        Mostrar();
        prueba::Lugar principal;
        QString fallos = FallosColocacion(w_, &principal);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        bool aviso = false, equipos = false;
        QString texto;
        AlAbrirse(
            "QMessageBox",
            [&](QDialog* d) {
                auto* caja = static_cast<QMessageBox*>(d);
                texto = caja->text();
                prueba::Lugar l;
                fallos = FallosSobre(caja, principal.marco, &l);
                qInfo("equipos.txt box: frame %s, client %s, over the main window's frame %s",
                      qPrintable(TextoRect(l.marco)), qPrintable(TextoRect(l.cliente)),
                      qPrintable(TextoRect(principal.marco)));
                prueba::CapturaPantalla(QStringLiteral("aviso_equipos"));
                caja->button(QMessageBox::Ok)->click();
            },
            &aviso);
        AlAbrirse(
            "mv::frmSeleccionEquipos",
            [](QDialog* d) {
                QTest::mouseClick(d->findChild<QWidget*>("cmdVolver"), Qt::LeftButton);
            },
            &equipos);
        Clic(QStringLiteral("cmdRellenarJornada"));
        QVERIFY(aviso);
        QVERIFY(equipos);
        QCOMPARE(texto, QStringLiteral("AVISO: FICHERO DE EQUIPOS (equipos.txt) NO ENCONTRADO, NO "
                                       "SE HA PODIDO CARGAR LA LISTA DE EQUIPOS"));
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }

    void MainWindowComesBackToItsPlaceToThePixel() {
        ConApuestas();
        const prueba::Lugar antes = prueba::EsperarMarco(w_);
        for (int vuelta = 1; vuelta <= 2; ++vuelta) {
            const QRect visor = IdaYVuelta();
            const prueba::Lugar despues = prueba::EsperarMarco(w_);
            qInfo("return %d: main frame %s client %s (before %s / %s), viewer frame %s", vuelta,
                  qPrintable(TextoRect(despues.marco)), qPrintable(TextoRect(despues.cliente)),
                  qPrintable(TextoRect(antes.marco)), qPrintable(TextoRect(antes.cliente)),
                  qPrintable(TextoRect(visor)));
            QVERIFY(visor.isValid());
            QCOMPARE(despues.marco, antes.marco);
            QCOMPARE(despues.cliente, antes.cliente);
        }
        prueba::CapturaPantalla(QStringLiteral("principal_tras_dos_vueltas"));
    }

    // The viewer takes the main window's place while the main window is hidden; the
    // calculator opens over the viewer.
    void ViewerAndCalculatorOpenOverTheirOpener() {
        ConApuestas();
        const QRect principal = prueba::LugarReal(w_).marco;
        w_->VerBoletos();
        Form2* f = Visor();
        QVERIFY(f);
        QVERIFY(!w_->isVisible());
        QString fallos = FallosSobre(f, principal);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        prueba::CapturaPantalla(QStringLiteral("visor_boletos"));
        const QRect visor = prueba::LugarReal(f).marco;
        bool visto = false;
        AlAbrirse(
            "mv::frmCalculadoraPremios",
            [&](QDialog* d) {
                fallos = FallosSobre(d, visor);
                const prueba::Lugar l = prueba::LugarReal(d);
                prueba::CapturaPantalla(QStringLiteral("calculadora"));
                qInfo("calculator: frame %s, client %s over viewer %s",
                      qPrintable(TextoRect(l.marco)), qPrintable(TextoRect(l.cliente)),
                      qPrintable(TextoRect(visor)));
                QTest::mouseClick(d->findChild<QWidget*>("cmdVolver"), Qt::LeftButton);
            },
            &visto);
        QTest::mouseClick(f->findChild<QWidget*>("cmdCalcularPremios"), Qt::LeftButton);
        QVERIFY(visto);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        QTest::mouseClick(f->findChild<QWidget*>("imgVolver_0"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w_->isVisible(), prueba::kPlazoEventoMs);
    }

    void ValoracionesShowsItsTitleBarAtFirstAndAfterTheViewer() {
        ConApuestas();
        QString fallos = Valoraciones();
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        QVERIFY(!IdaYVuelta().isNull());
        fallos = Valoraciones();
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }

    // The report opens small while its text is built and grows when the text shows.
    void ReportWindowKeepsItsTitleBarInSight() {
        MensajesGuion guion;
        modelo_->ApuestasCondicionadas = {Col({0})};
        modelo_->NumeroApuestas = 1;
        w_->RefrescarResultados();
        Mostrar();
        bool visto = false;
        QString fallos;
        AlAbrirse(
            "mv::frmInforme",
            [&](QDialog* d) {
                // Looked at from the dialog's own loop: the report builds its text in a
                // handler that lets events through, and a wait from there would block it.
                auto* caja = d->findChild<QPlainTextEdit*>("txtInformeModoTexto");
                auto* reloj = new QTimer(d);
                QElapsedTimer desde;
                desde.start();
                QObject::connect(reloj, &QTimer::timeout, d, [&fallos, d, caja, reloj, desde] {
                    const bool listo = caja->isVisible() && !caja->toPlainText().isEmpty();
                    if (!listo && desde.elapsed() < prueba::kPlazoEventoMs) return;
                    reloj->stop();
                    fallos = listo ? FallosColocacion(d)
                                   : QStringLiteral("the report's text did not show");
                    d->accept();
                });
                reloj->start(20);
            },
            &visto);
        w_->findChild<QAction*>("menuInformeGeneral")->trigger();
        QVERIFY(visto);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
    }
};

QTEST_MAIN(ColocacionTest)
#include "colocacion_test.moc"
