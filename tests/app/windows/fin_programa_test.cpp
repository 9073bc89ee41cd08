// The program's end while a tool window is open over the main window (the desktop session
// ending): both refuse every close but their own buttons', yet neither holds the end, and
// what the player chose in the tool window is not stored. A program of its own: once the
// application has quit, no event loop of this process runs again.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/windows/frmCondici.h"
#include "common/formato.h"
#include "kit/mensajes.h"
#include "kit/ventanas.h"
#include "platform/carpeta.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"
#include "support/ventanas_modales.h"

using namespace mv;

class FinProgramaTest : public QObject {
    Q_OBJECT

  private slots:
    void ProgramEndIsNotHeldByTheMainWindowNorAnOpenToolWindow() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FijarCarpetaPrograma(dir.path().toStdString());
        Separadores() = {',', '.'};
        MensajesGuion guion;
        Modelo modelo;
        frmCondici principal(modelo);
        principal.show();
        QVERIFY(prueba::EsperarExpuesta(&principal));

        bool visto = false;
        bool rechazado = false;
        bool colgado = false;
        prueba::AlAbrirse(
            "mv::frmOpcionesReduccion",
            [&](QDialog* d) {
                auto* tipo = d->findChild<QComboBox*>("cboTipoReduccion");
                tipo->setCurrentIndex(tipo->findText(QStringLiteral("Al 12")));
                rechazado = !d->close() && d->isVisible() && !principal.close();
                // Only a hang lets this fire: the window is then let go through its button.
                QTimer::singleShot(prueba::kPlazoEventoMs, d, [&colgado, d] {
                    colgado = true;
                    static_cast<VentanaHerramienta*>(d)->Salir();
                });
                // What the window system hands the application when the session ends.
                QEvent fin(QEvent::Quit);
                QApplication::sendEvent(qApp, &fin);
                QVERIFY(fin.isAccepted());
                QVERIFY(!d->isVisible());
            },
            &visto);
        QTest::mouseClick(principal.findChild<QLabel*>("lblOpcionesReduccion_0"), Qt::LeftButton);
        QVERIFY(visto);
        QVERIFY(rechazado);
        QVERIFY2(!colgado, "a window held the program's end");
        QVERIFY(!principal.isVisible());
        QCOMPARE(modelo.comb.opciones.TipoReduccion, 1);
        QVERIFY(guion.Textos().isEmpty());
    }
};

QTEST_MAIN(FinProgramaTest)
#include "fin_programa_test.moc"
