// The main window and the windows it opens, on the smallest screen a player is expected to
// have: every one of them lies whole in the screen's free area, return images included.
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kit/mensajes.h"
#include "support/pantalla.h"
#include "support/plazo.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;

namespace {

QRect Zona() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QRect EnPantalla(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString Texto(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class frmCondiciPantallaTest : public prueba::VentanaPrincipal {
    Q_OBJECT

  private slots:
    void initTestCase() {
        PrepararPrograma();
        QCOMPARE(Zona().size(), QSize(1280, 800));
    }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    void MainWindowFits() {
        Mostrar();
        QTRY_VERIFY2_WITH_TIMEOUT(Zona().contains(w_->frameGeometry()),
                                  qPrintable(Texto(w_->frameGeometry())), prueba::kPlazoEventoMs);
    }

    // The report opens small while its text is built, then shows the text: the window
    // is at its final size from the start and lies whole in the screen.
    void GeneralReportFitsWithItsImages() {
        MensajesGuion guion;
        modelo_->ApuestasCondicionadas = {prueba::Col({0})};
        modelo_->NumeroApuestas = 1;
        w_->RefrescarResultados();
        Mostrar();
        bool visto = false;
        QRect marco, volver, bloc;
        QSize alAbrir, conElTexto;
        bool conTexto = false;
        prueba::AlAbrirse(
            "mv::frmInforme",
            [&](QDialog* d) {
                alAbrir = d->size();
                // Looked at from the dialog's own loop: the report builds its text in a
                // handler that lets events through, and a wait from in here (which can run
                // inside that handler) would keep the text from ever being set. The
                // sanitizer build on a loaded machine takes seconds to build it.
                auto* caja = d->findChild<QPlainTextEdit*>("txtInformeModoTexto");
                auto* reloj = new QTimer(d);
                QElapsedTimer desde;
                desde.start();
                // The timer outlives this call: what it counts lives in the lambda itself.
                QObject::connect(
                    reloj, &QTimer::timeout, d, [&, d, caja, reloj, desde, quieto = 0]() mutable {
                        const bool listo = caja->isVisible() && !caja->toPlainText().isEmpty();
                        if (!listo && desde.elapsed() < prueba::kPlazoEventoMs) return;
                        if (listo && ++quieto < 3) return;  // what the window does once it shows
                        reloj->stop();
                        conTexto = listo;
                        marco = d->frameGeometry();
                        conElTexto = d->size();
                        volver = EnPantalla(d->findChild<QWidget*>("imgVolver_0"));
                        bloc = EnPantalla(d->findChild<QWidget*>("imgVerBlocNotas_0"));
                        d->accept();
                    });
                reloj->start(20);
            },
            &visto);
        w_->findChild<QAction*>("menuInformeGeneral")->trigger();
        QVERIFY(visto && conTexto);
        QCOMPARE(conElTexto, alAbrir);
        QVERIFY2(Zona().contains(marco), qPrintable(Texto(marco)));
        QVERIFY2(Zona().contains(volver), qPrintable(Texto(volver)));
        QVERIFY2(Zona().contains(bloc), qPrintable(Texto(bloc)));
    }

    void TeamNamesWindowFitsWithItsDownloadPanel() {
        MensajesGuion guion;  // no team list in the test folder: a warning
        Mostrar();
        bool visto = false;
        QRect marco, conPanel;
        prueba::AlAbrirse(
            "mv::frmSeleccionEquipos",
            [&](QDialog* d) {
                QTest::qWait(50);
                marco = d->frameGeometry();
                d->findChild<QToolButton*>("cmdCargarJornadasINTERNET")->click();
                QTest::qWait(50);
                conPanel = d->frameGeometry();
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        w_->findChild<QAction*>("menuRellenarPartidosJornada")->trigger();
        QVERIFY(visto);
        QVERIFY2(Zona().contains(marco), qPrintable(Texto(marco)));
        QVERIFY2(Zona().contains(conPanel), qPrintable(Texto(conPanel)));
        QCOMPARE(conPanel.width(), marco.width());
    }
};

QTEST_MAIN(frmCondiciPantallaTest)
#include "frmCondici_pantalla_test.moc"
