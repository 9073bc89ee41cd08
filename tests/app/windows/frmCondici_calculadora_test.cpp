// The main window's entry to the prize calculator: what the calculator takes as the round's
// result shows in the main window's result boxes and Pleno al 15 label once it closes; and
// a player's calculation from the tickets viewer, in the player's locale.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "app/windows/frmCondici.h"
#include "results/windows/Form2.h"
#include "support/esperas_ventana.h"
#include "support/locale_jugador.h"
#include "support/plazo.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;
using prueba::AlAbrirse;

// Named, not anonymous: the test class's lambdas hold these, and the class has external linkage.
namespace calculadora_prueba {

// What the calculator shows, read while it is open.
struct Vista {
    QStringList premios;
    QString total, porcentaje, estilo;
};

Vista Leer(QDialog* d) {
    Vista v;
    for (int k = 0; k < 6; ++k)
        v.premios
            << d->findChild<QLineEdit*>(QStringLiteral("txtCalculadoraPremios_%1").arg(k))->text();
    v.total = d->findChild<QLineEdit*>("txtPremiosTOTAL")->text();
    auto* p = d->findChild<QLineEdit*>("txtPorcentajeTOTAL");
    v.porcentaje = p->text();
    v.estilo = p->styleSheet();
    return v;
}

// Fourteen triples conditioned down to 81 bets; against a result of fourteen "1" and the
// Pleno al 15 one of them hits all fifteen (so 15 and 14), ten hit 13, four hit 12, and 66
// hit nothing but the Pleno.
std::vector<Columna> OchentaYUnaApuestas() {
    std::vector<Columna> b(1, Columna{});
    for (int m = 0; m < 10; ++m) {
        Columna c{};
        c[m] = 2;
        b.push_back(c);
    }
    for (int t = 0; t < 4; ++t) {
        Columna c{};
        c[2 * t] = c[2 * t + 1] = 1;
        b.push_back(c);
    }
    for (int i = 0; i < 66; ++i) {
        Columna c{};
        for (int m = 0; m < kPartidos; ++m) c[m] = std::uint8_t(1 + ((i >> m) & 1));
        b.push_back(c);
    }
    return b;
}

}  // namespace calculadora_prueba
using namespace calculadora_prueba;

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

    // Prizes typed in the player's locale while the other boxes still read "0,00": the total
    // and its percentage of the 60,75 euros staked, and the same again on reopening.
    void PrizesTypedInThePlayersLocaleGiveTheTotalAndItsPercentage() {
        MV_LOCALE_JUGADOR(es);
        for (int m = 0; m < kPartidos; ++m) modelo_->comb.base.signos[m] = {true, true, true};
        modelo_->comb.base.plenoGoles = "0-0";
        modelo_->ApuestasCondicionadas = OchentaYUnaApuestas();
        modelo_->NumeroApuestas = 81;
        w_->MostrarBase();
        w_->RefrescarResultados();
        Mostrar();
        C<QToolButton>("imgVerCombinaciones_0")->click();
        Form2* visor = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form2*>(t); f && f->isVisible()) visor = f;
        QVERIFY(visor);
        QCOMPARE(modelo_->DistribucionAciertos[15], 1);
        QCOMPARE(modelo_->DistribucionAciertos[14], 1);
        QCOMPARE(modelo_->DistribucionAciertos[13], 10);
        QCOMPARE(modelo_->DistribucionAciertos[12], 4);

        Vista antes, tecleado, reabierto;
        bool visto = false;
        AlAbrirse(
            "mv::frmCalculadoraPremios",
            [&](QDialog* d) {
                d->activateWindow();
                QVERIFY(prueba::EsperarActiva(d));
                antes = Leer(d);
                const QStringList premios{"1000", "100", "10", "1"};
                for (int k = 0; k < premios.size(); ++k) {
                    auto* caja =
                        d->findChild<QLineEdit*>(QStringLiteral("txtCalculadoraPremios_%1").arg(k));
                    caja->setFocus();
                    caja->selectAll();
                    QTest::keyClicks(caja, premios[k]);
                }
                d->findChild<QLineEdit*>("txtCalculadoraAciertos_0")->setFocus();
                tecleado = Leer(d);
                // A picture of the whole screen, for a look at the window where it opens.
                const QString destino = qEnvironmentVariable("MARVENTO_CAPTURA_CALCULADORA");
                if (!destino.isEmpty()) {
                    QVERIFY(prueba::EsperarExpuesta(d));
                    QTest::qWait(200);
                    d->screen()->grabWindow(0).save(destino);
                }
                QTest::mouseClick(d->findChild<QWidget*>("cmdVolver"), Qt::LeftButton);
            },
            &visto);
        QTest::mouseClick(visor->findChild<QWidget*>("cmdCalcularPremios"), Qt::LeftButton);
        QVERIFY(visto);
        QCOMPARE(antes.premios, QStringList(6, QStringLiteral("0,00")));
        QCOMPARE(tecleado.premios, (QStringList{"1000", "100", "10", "1", "0,00", "0,00"}));
        QCOMPARE(tecleado.total, QStringLiteral("1.204,00"));
        QCOMPARE(tecleado.porcentaje, QStringLiteral("1981,89%"));
        QVERIFY2(tecleado.estilo.contains("#008000"), qPrintable(tecleado.estilo));

        visto = false;
        AlAbrirse(
            "mv::frmCalculadoraPremios",
            [&](QDialog* d) {
                reabierto = Leer(d);
                QTest::mouseClick(d->findChild<QWidget*>("cmdVolver"), Qt::LeftButton);
            },
            &visto);
        QTest::mouseClick(visor->findChild<QWidget*>("cmdCalcularPremios"), Qt::LeftButton);
        QVERIFY(visto);
        QCOMPARE(reabierto.premios,
                 (QStringList{"1.000,00", "100,00", "10,00", "1,00", "0,00", "0,00"}));
        QCOMPARE(reabierto.total, QStringLiteral("1.204,00"));
        QCOMPARE(reabierto.porcentaje, QStringLiteral("1981,89%"));
        QPointer<Form2> vivo(visor);
        QTest::mouseClick(visor->findChild<QWidget*>("imgVolver_0"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(vivo.isNull(), prueba::kPlazoEventoMs);
    }
};

QTEST_MAIN(frmCondiciCalculadoraTest)
#include "frmCondici_calculadora_test.moc"
