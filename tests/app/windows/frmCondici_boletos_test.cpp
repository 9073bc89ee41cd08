// The main window's entries to the tickets viewer: the refusals first, then the viewer
// over a hidden main window, which comes back with the result the viewer left.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "kit/mensajes.h"
#include "results/windows/Form2.h"
#include "support/plazo.h"
#include "support/ventana_principal.h"

using namespace mv;
using prueba::Col;

class frmCondiciBoletosTest : public prueba::VentanaPrincipal {
    Q_OBJECT

    Form2* Visor() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form2*>(w); f && f->isVisible()) return f;
        return nullptr;
    }

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    void WithoutBetsNoViewerOpens() {
        MensajesGuion guion;
        Mostrar();
        w_->findChild<QAction*>("menuBoletosCombinaciones")->trigger();
        QCOMPARE(guion.Textos(),
                 QStringList{QStringLiteral("ERROR: NO SE HAN GENERADO TODAS LAS APUESTAS")});
        QVERIFY(w_->isVisible());
        QVERIFY(!Visor());
    }

    void ViewerHidesTheMainWindowAndGivesBackTheResult() {
        MensajesGuion guion;
        DosApuestas();
        Mostrar();
        C<QToolButton>("imgVerCombinaciones_0")->click();
        QVERIFY(guion.Textos().isEmpty());
        Form2* f = Visor();
        QVERIFY(f);
        QVERIFY(!w_->isVisible());
        // Every tool of the viewer is handed over.
        for (const char* n : {"imgEscrutinioMultiple_0", "imgAnalisisSignos_0", "cmdRadiografia",
                              "cmdCalcularPremios", "imgAnalisisFiltros_0"})
            QVERIFY2(f->findChild<QWidget*>(n)->isEnabled(), n);
        // The bet set was made ready with the base's Pleno al 15 ("2-1" is code 10).
        QCOMPARE(modelo_->ApuestasFinales.size(), std::size_t(2));
        QCOMPARE(modelo_->ApuestasFinales[1][14], 10);
        QCOMPARE(modelo_->DistribucionAciertos[14], 1);

        QTest::mouseClick(f->findChild<QWidget*>("lblResultado2_3"), Qt::LeftButton);
        QPointer<Form2> vivo(f);
        QTest::mouseClick(f->findChild<QWidget*>("imgVolver_0"), Qt::LeftButton);
        QVERIFY(w_->isVisible());
        QCOMPARE(C<QLineEdit>("txtJornada_3")->text(), QStringLiteral("2"));
        QCOMPARE(L("lblJornadaPLENOGOLES")->text(), QStringLiteral("0-0"));
        QTRY_VERIFY_WITH_TIMEOUT(vivo.isNull(), prueba::kPlazoEventoMs);
    }

    // The desktop may place a window it shows again anywhere (here it is moved while
    // hidden, as a window manager does): the main window comes back where it was.
    void MainWindowComesBackWhereItWas() {
        MensajesGuion guion;
        modelo_->ApuestasCondicionadas = {Col({0})};
        modelo_->NumeroApuestas = 1;
        w_->RefrescarResultados();
        Mostrar();
        w_->move(40, 20);
        const QRect antes = w_->frameGeometry();
        for (int vez = 0; vez < 2; ++vez) {
            C<QToolButton>("imgVerCombinaciones_0")->click();
            Form2* f = Visor();
            QVERIFY(f && !w_->isVisible());
            w_->move(w_->pos() + QPoint(4, -7));
            QTest::mouseClick(f->findChild<QWidget*>("imgVolver_0"), Qt::LeftButton);
            QVERIFY(w_->isVisible());
            QCOMPARE(w_->frameGeometry(), antes);
        }
        QVERIFY(guion.Textos().isEmpty());
    }
};

QTEST_MAIN(frmCondiciBoletosTest)
#include "frmCondici_boletos_test.moc"
