// The program's end while the tickets viewer is open, the main window hidden behind it, with
// a tool window of the viewer's open over it (the desktop session ending): the viewer, which
// refuses every close but its return image's, closes all the same, and the main window it
// shows again as it closes closes too; nothing holds the end. A program of its own: once the
// application has quit, no event loop of this process runs again.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kit/mensajes.h"
#include "kit/ventanas.h"
#include "results/windows/Form2.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;

class FinVisorTest : public prueba::VentanaPrincipal {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    void ProgramEndClosesTheViewerAndTheMainWindow() {
        MensajesGuion guion;
        DosApuestas();
        Mostrar();
        C<QToolButton>("imgVerCombinaciones_0")->click();
        Form2* visor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form2*>(w); f && f->isVisible()) visor = f;
        QVERIFY(visor);
        QVERIFY(!w_->isVisible());
        QPointer<Form2> vivo(visor);

        bool visto = false;
        bool aceptado = false;
        bool colgado = false;
        prueba::AlAbrirse(
            "mv::frmCalculadoraPremios",
            [&](QDialog* d) {
                // Only a hang lets this fire: the window is then let go through its button.
                QTimer::singleShot(prueba::kPlazoEventoMs, d, [&colgado, d] {
                    colgado = true;
                    static_cast<VentanaHerramienta*>(d)->Salir();
                });
                // What the window system hands the application when the session ends.
                QEvent fin(QEvent::Quit);
                QApplication::sendEvent(qApp, &fin);
                aceptado = fin.isAccepted();
            },
            &visto);
        QTest::mouseClick(visor->findChild<QWidget*>("cmdCalcularPremios"), Qt::LeftButton);
        QVERIFY(visto);
        QVERIFY2(!colgado, "a window held the program's end");
        QVERIFY(aceptado);
        QVERIFY(!vivo || !vivo->isVisible());
        QVERIFY(!w_->isVisible());
    }
};

QTEST_MAIN(FinVisorTest)
#include "fin_visor_test.moc"
