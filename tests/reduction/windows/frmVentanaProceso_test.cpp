/*
 * Drives the reduction progress dialog through a live run of the 81-column system that Sistema81
 * builds. It checks the labels before the run, the captions for prize steps, Pause, Continue and
 * Stop, the percentages callback, and how the result and the final count come back. Each dialog is
 * built from EntradaDesdeModelo of a model plus a candidate count, and the tests then show it and
 * poll with QTRY and kPlazoEventoMs until a label or the reductor state changes. The percentages
 * button appears only after Pause, and Continue must come before Stop.
 */
#include "reduction/windows/frmVentanaProceso.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "common/formato.h"
#include "kit/mensajes.h"
#include "reduction/windows/sistema_prueba.h"
#include "support/controles.h"
#include "support/plazo.h"

using namespace mv;
using prueba::Control;

class frmVentanaProcesoTest : public QObject {
    Q_OBJECT

    static QString Texto(QWidget& w, const char* nombre) {
        // Reads the text of a label found by its object name, shortening the many label checks.
        return Control<QLabel>(w, nombre)->text();
    }

    // 81 conditioned columns; MAXIMO "Al 13" over them never reaches a cover of one bet,
    // so with cycles on the run goes on until it is stopped.
    static Modelo Sistema81(bool ciclos) {
        Modelo m;
        // Four triples give 3 to the 4th, 81 columns, all of which are then conditioned.
        prueba::BaseConTriples(m, 4);
        prueba::CondicionarTodo(m);
        // The flag picks between cycles that run until stopped and a single cycle, which
        // OneCycleRunClosesByItself relies on.
        prueba::OpcionesMaximo(m, ciclos);
        return m;
    }

  private slots:
    void initTestCase() { IniciarRecursos(); }

    void ShowsTheLaunchersLabelsBeforeTheRun() {
        Modelo m = Sistema81(true);
        m.comb.opciones.ColumnasReductoras = 1;
        m.comb.opciones.TipoReduccion = 4;
        // Type 4 with external reducing columns must read "Al 10", "Tradicional 6.1" and
        // "Externas". The 81 passed in is the bet count shown before any cover.
        frmVentanaProceso w(EntradaDesdeModelo(m), 81);
        QCOMPARE(w.windowTitle(), QStringLiteral("Reduciendo..."));
        QCOMPARE(Texto(w, "lblTipoVP"), QStringLiteral("Al 10"));
        QCOMPARE(Texto(w, "lblMetodoVP"), QStringLiteral("Tradicional 6.1"));
        QCOMPARE(Texto(w, "lblReductorasVP"), QStringLiteral("Externas"));
        QCOMPARE(Texto(w, "lblApuestasVP"), QStringLiteral("81"));
        // 81 bets at 0,75 give 60.75. The text is built through FormatoDinero and TooltipPesetas
        // rather than written out, so the separators need not be spelled.
        QCOMPARE(Texto(w, "lblPrecioVP"), QString::fromStdString(FormatoDinero(60.75) + " Euros"));
        QCOMPARE(Control<QLabel>(w, "lblPrecioVP")->toolTip(),
                 QString::fromStdString(TooltipPesetas(60.75)));
        QCOMPARE(Texto(w, "lblEnlaPasada"), QStringLiteral("(Obtenida en el ciclo Nº: 0)"));
        QCOMPARE(Texto(w, "lblPasadasVP"), QStringLiteral("0"));
        QCOMPARE(Texto(w, "lblTiempo"), QStringLiteral("0 seg."));
        // The dialog is never shown here, so isVisibleTo tests the hidden state of the prize-step
        // label and the percentages button.
        QVERIFY(!Control<QLabel>(w, "lblPasoNPremios")->isVisibleTo(&w));
        QVERIFY(!Control<QPushButton>(w, "cmdVerPorcentajes")->isVisibleTo(&w));
    }

    void SeveralPrizesDisablePauseAndNameTheCaption() {
        Modelo m = Sistema81(true);
        // With three prizes, Pause and Continue are disabled while Stop stays enabled.
        m.comb.opciones.NumeroPremiosReduccion = 3;
        frmVentanaProceso w(EntradaDesdeModelo(m), 81);
        QCOMPARE(w.windowTitle(), QStringLiteral("Reduciendo a 3 premios..."));
        QVERIFY(!Control<QPushButton>(w, "cmdPause")->isEnabled());
        QVERIFY(!Control<QPushButton>(w, "cmdContinuar")->isEnabled());
        QVERIFY(Control<QPushButton>(w, "cmdStopVP")->isEnabled());
        // A base file may hold more prizes than the run makes: the caption names the steps
        // that run, at most 4.
        m.comb.opciones.NumeroPremiosReduccion = 7;
        frmVentanaProceso w7(EntradaDesdeModelo(m), 81);
        QCOMPARE(w7.windowTitle(), QStringLiteral("Reduciendo a 4 premios..."));
    }

    void PercentButtonBeforeAnyCoverIsAnError() {
        MensajesGuion guion;
        Modelo m = Sistema81(true);
        // The dialog is never shown, and Pause is clicked only to reveal the percentages button
        // before any cover exists.
        frmVentanaProceso w(EntradaDesdeModelo(m), 81);
        bool mostrado = false;
        // The callback would set mostrado. The error path must return before reaching it.
        w.FijarVerPorcentajes([&](QWidget*, const std::vector<Columna>&) { mostrado = true; });
        Control<QPushButton>(w, "cmdPause")->click();
        Control<QPushButton>(w, "cmdVerPorcentajes")->click();
        // guion holds the boxes raised during its lifetime: exactly one error text, with the Error
        // icon.
        QCOMPARE(guion.Textos(), QStringList{"ERROR: NO SE HA GENERADO NINGUNA REDUCCION AUN"});
        QCOMPARE(guion.Cajas().front().icono, Icono::Error);
        QVERIFY(!mostrado);
    }

    void PauseContinueAndStopActOnTheRunningReduction() {
        MensajesGuion guion;
        Modelo m = Sistema81(true);
        frmVentanaProceso w(EntradaDesdeModelo(m), 81);
        std::vector<Columna> vista;
        w.FijarVerPorcentajes([&](QWidget*, const std::vector<Columna>& c) { vista = c; });
        auto* pausa = Control<QPushButton>(w, "cmdPause");
        auto* continuar = Control<QPushButton>(w, "cmdContinuar");
        auto* detener = Control<QPushButton>(w, "cmdStopVP");
        auto* porcentajes = Control<QPushButton>(w, "cmdVerPorcentajes");
        // Pause and Continue share one stacked widget, and its current page tells which of the two
        // is on offer.
        auto* pila = w.findChild<QStackedWidget*>();
        w.show();

        // The best cover so far reaches the labels while the run goes on.
        QTRY_VERIFY_WITH_TIMEOUT(Texto(w, "lblApuestasVP") != QStringLiteral("81"),
                                 prueba::kPlazoEventoMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            Texto(w, "lblEnlaPasada") != QStringLiteral("(Obtenida en el ciclo Nº: 0)"),
            prueba::kPlazoEventoMs);

        // Pause acts on the widgets at once: Stop is disabled, Continue takes the stack and the
        // percentages button appears.
        QTest::mouseClick(pausa, Qt::LeftButton);
        QVERIFY(!detener->isEnabled());
        QCOMPARE(pila->currentWidget(), continuar);
        QVERIFY(porcentajes->isVisible());
        // Paused once the run reaches its next pick: then the cycles wait.
        QTRY_VERIFY_WITH_TIMEOUT(w.reductor().Estado().enPausa, prueba::kPlazoEventoMs);
        // The cycle number is read once the run is paused; 300 ms later it must not have moved.
        const double ciclo = w.reductor().Estado().cicloActual;
        QTest::qWait(300);  // room for a cycle that must not come
        QCOMPARE(w.reductor().Estado().cicloActual, ciclo);
        QVERIFY(w.isVisible());

        // Optional screenshot while paused, taken only if MARVENTO_CAPTURAS is set.
        const QString dir = qEnvironmentVariable("MARVENTO_CAPTURAS");
        if (!dir.isEmpty()) w.grab().save(dir + QStringLiteral("/frmVentanaProceso.png"));

        // The viewer receives the current best cover. Its size must equal the shown bet count once
        // the thousands dots are removed, for example "1.234" read as 1234.
        QTest::mouseClick(porcentajes, Qt::LeftButton);
        QVERIFY(!vista.empty());
        QCOMPARE(static_cast<qsizetype>(vista.size()),
                 Texto(w, "lblApuestasVP").remove(QLatin1Char('.')).toLongLong());

        // A close from the title bar or Escape does not end a running reduction.
        w.close();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());

        // Continue restores the running layout, and the cycle count must pass the one frozen
        // during the pause.
        QTest::mouseClick(continuar, Qt::LeftButton);
        QVERIFY(detener->isEnabled());
        QCOMPARE(pila->currentWidget(), pausa);
        QVERIFY(!porcentajes->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w.reductor().Estado().cicloActual > ciclo, prueba::kPlazoEventoMs);

        // Stop ends the run and hides the dialog. The dialog is accepted, not rejected.
        QTest::mouseClick(detener, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.Terminada(), prueba::kPlazoEventoMs);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const ResultadoReduccion& r = w.Resultado();
        // A stop after a cover keeps it: Final::Cobertura, fewer than 81 bets, and the label built
        // with FormatoCuenta from the same count.
        QCOMPARE(r.final, ResultadoReduccion::Final::Cobertura);
        QCOMPARE(w.ApuestasFinalesVP(), r.apuestas);
        QVERIFY(r.apuestas < 81);
        QCOMPARE(Texto(w, "lblApuestasVP"),
                 QString::fromStdString(FormatoCuenta(static_cast<double>(r.apuestas))));
        // The kept cover covers every conditioned column within one error.
        for (const Columna& c : m.ApuestasCondicionadas) {
            bool cubierta = false;
            // The |= accumulates, so a single kept bet within distance 1 is enough to mark the
            // column as covered.
            for (const Columna& b : r.ApuestasFinales) cubierta |= prueba::Distancia(b, c) <= 1;
            QVERIFY(cubierta);
        }
        // No message box for the whole run, pause and stop included.
        QVERIFY(guion.Cajas().empty());
    }

    void StopBeforeTheFirstCoverLeavesTheConditionedCount() {
        MensajesGuion guion;
        Modelo m = Sistema81(true);
        frmVentanaProceso w(EntradaDesdeModelo(m), 81);
        // Stopped before it is shown, the run ends with no cover: SinCobertura, and the count
        // stays at the 81 passed in.
        w.reductor().Detener();
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.Terminada(), prueba::kPlazoEventoMs);
        QCOMPARE(w.Resultado().final, ResultadoReduccion::Final::SinCobertura);
        QCOMPARE(w.ApuestasFinalesVP(), std::int64_t{81});
        QCOMPARE(Texto(w, "lblApuestasVP"), QStringLiteral("81"));
        QVERIFY(guion.Cajas().empty());
    }

    void OneCycleRunClosesByItself() {
        // Without cycles the run ends by itself after one cycle, and the cover is reported as
        // found in cycle 1.
        Modelo m = Sistema81(false);
        frmVentanaProceso w(EntradaDesdeModelo(m), 81);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.Terminada(), prueba::kPlazoEventoMs);
        QCOMPARE(w.Resultado().final, ResultadoReduccion::Final::Cobertura);
        QCOMPARE(Texto(w, "lblPasadasVP"), QStringLiteral("1"));
        QCOMPARE(Texto(w, "lblEnlaPasada"), QStringLiteral("(Obtenida en el ciclo Nº: 1)"));
    }

    void PrizeStepsShowTheStepAndTheTotal() {
        MensajesGuion guion;
        Modelo m = Sistema81(false);
        // Three prizes requested. The test accepts two or three steps, and the captions must name
        // the last step, for example "Paso 3/3", "Parcial 3 :" and "Precio 3 :".
        m.comb.opciones.NumeroPremiosReduccion = 3;
        frmVentanaProceso w(EntradaDesdeModelo(m), 81);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.Terminada(), prueba::kPlazoEventoMs);
        const ResultadoReduccion& r = w.Resultado();
        QCOMPARE(r.final, ResultadoReduccion::Final::Cobertura);
        const int pasos = r.NumeroPasosPremios;
        QVERIFY(pasos >= 2 && pasos <= 3);
        QVERIFY(Control<QLabel>(w, "lblPasoNPremios")->isVisibleTo(&w));
        QCOMPARE(Texto(w, "lblPasoNPremios"), QStringLiteral("Paso %1/%2").arg(pasos).arg(pasos));
        QCOMPARE(Texto(w, "lblEtqApuestas"), QStringLiteral("Parcial %1 :").arg(pasos));
        QCOMPARE(Texto(w, "lblEtqPrecio"), QStringLiteral("Precio %1 :").arg(pasos));
        QVERIFY(Control<QLabel>(w, "lblReduccionTOTALNPremios")->isVisibleTo(&w));
        // The count handed back joins the covers of every step.
        QCOMPARE(w.ApuestasFinalesVP(), static_cast<std::int64_t>(r.ApuestasFinales.size()));
        QCOMPARE(Texto(w, "lblApuestasVP"),
                 QString::fromStdString(FormatoCuenta(static_cast<double>(r.apuestas))));
        QVERIFY(guion.Cajas().empty());
        // Optional screenshot of the finished prize-step layout.
        const QString dir = qEnvironmentVariable("MARVENTO_CAPTURAS");
        if (!dir.isEmpty()) w.grab().save(dir + QStringLiteral("/frmVentanaProceso_premios.png"));
    }

    void FitsTheScreen() {
        Modelo m = Sistema81(true);
        m.comb.opciones.NumeroPremiosReduccion = 4;
        // Four prizes and a large candidate count give the longest texts. After adjustSize, the
        // hint must fit 1280 by 800 and every visible label must fit its parent's width.
        frmVentanaProceso w(EntradaDesdeModelo(m), 4782969);
        w.adjustSize();
        QVERIFY(w.sizeHint().width() <= 1280 && w.sizeHint().height() <= 800);
        for (QLabel* l : w.findChildren<QLabel*>())
            QVERIFY2(l->sizeHint().width() <= l->parentWidget()->width() || !l->isVisibleTo(&w),
                     qPrintable(l->objectName()));
    }
};

QTEST_MAIN(frmVentanaProcesoTest)
#include "frmVentanaProceso_test.moc"
