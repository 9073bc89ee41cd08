// The main window's entry to the prize calculator: what the calculator takes as the round's
// result shows in the main window's result boxes and Pleno al 15 label once it closes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/windows/frmCondici.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;
using prueba::AlAbrirse;

class frmCondiciCalculadoraTest : public prueba::VentanaPrincipal {
    Q_OBJECT
  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    void WinningCombinationReachesTheResultBoxes() {
        bool visto = false;
        AlAbrirse(
            "mv::frmCalculadoraPremios",
            [](QDialog* d) {
                d->findChild<QLineEdit*>("txtCombinacionGanadora")
                    ->setText(QStringLiteral("X-2-A-1-1-1-1-1-1-1-1-1-1-2-M1"));
                QTest::mouseClick(d->findChild<QPushButton*>("cmdCogerColumnaGanadora"),
                                  Qt::LeftButton);
            },
            &visto);
        w_->findChild<QAction*>("menuCalculadoraPremios")->trigger();
        QVERIFY(visto);
        QCOMPARE(C<QLineEdit>("txtJornada_0")->text(), QStringLiteral("X"));
        QCOMPARE(C<QLineEdit>("txtJornada_1")->text(), QStringLiteral("2"));
        QCOMPARE(C<QLineEdit>("txtJornada_2")->text(), QStringLiteral("1"));  // "A": unchanged
        QCOMPARE(C<QLineEdit>("txtJornada_13")->text(), QStringLiteral("2"));
        QCOMPARE(L("lblJornadaPLENOGOLES")->text(), QStringLiteral("M-1"));
        QCOMPARE(modelo_->comb.ColumnaGanadora[14], std::uint8_t(14));
    }

    void ReturningLeavesTheResultAsItWas() {
        bool visto = false;
        AlAbrirse(
            "mv::frmCalculadoraPremios",
            [](QDialog* d) {
                d->findChild<QLineEdit*>("txtCombinacionGanadora")
                    ->setText(QStringLiteral("2-2-2-2-2-2-2-2-2-2-2-2-2-2-22"));
                QTest::mouseClick(d->findChild<QWidget*>("cmdVolver"), Qt::LeftButton);
            },
            &visto);
        w_->findChild<QAction*>("menuCalculadoraPremios")->trigger();
        QVERIFY(visto);
        QCOMPARE(C<QLineEdit>("txtJornada_0")->text(), QStringLiteral("1"));
        QCOMPARE(L("lblJornadaPLENOGOLES")->text(), QStringLiteral("0-0"));
    }
};

QTEST_MAIN(frmCondiciCalculadoraTest)
#include "frmCondici_calculadora_test.moc"
