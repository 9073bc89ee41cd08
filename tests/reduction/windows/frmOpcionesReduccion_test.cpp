/*
 * Drives the reduction options dialog through its child widgets, found by object name. Checks what
 * it shows and what it writes into the OpcionesReduccion it was built on. Each test makes its own
 * options and dialog. Values reach the options when cmdVolver is clicked, as Volver does, and not
 * on Esc, a refused close or destruction. The tests also check how controls lock one another, how
 * box texts are filtered and repaired on return, and that the window fits 1280 by 800 with every
 * visible text shown.
 */
#include "reduction/windows/frmOpcionesReduccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "reduction/opciones_reglas.h"
#include "support/controles.h"
#include "support/esperas_ventana.h"

using namespace mv;
using prueba::Control;

class frmOpcionesReduccionTest : public QObject {
    Q_OBJECT

    static void Volver(QWidget& w) {
        QTest::mouseClick(Control<QToolButton>(w, "cmdVolver"), Qt::LeftButton);
    }

  private slots:
    // QTest calls initTestCase once before the first test slot, so resources are set up once for
    // every dialog.
    void initTestCase() { IniciarRecursos(); }

    // A default OpcionesReduccion opens on percentage 100, one prize, cycles on, SEC 60 and start
    // cycle 0. Exact bets, bet count and start cycle start disabled, and the seed box has no
    // tooltip.
    void OpensOnTheDefaults() {
        OpcionesReduccion o;
        frmOpcionesReduccion w(o);
        QCOMPARE(w.windowTitle(), QStringLiteral("Opciones de Reducción"));
        QCOMPARE(Control<QComboBox>(w, "cboMetodoReduccion")->currentText(),
                 QStringLiteral("Redola 1.2m"));
        QCOMPARE(Control<QComboBox>(w, "cboColumnas")->currentText(), QStringLiteral("Externas"));
        QCOMPARE(Control<QComboBox>(w, "cboTipoReduccion")->currentText(), QStringLiteral("Al 13"));
        QVERIFY(Control<QRadioButton>(w, "optTipo_1")->isChecked());
        QCOMPARE(Control<QLineEdit>(w, "txtPorcentaje")->text(), QStringLiteral("100"));
        QVERIFY(Control<QLineEdit>(w, "txtPorcentaje")->isEnabled());
        QVERIFY(!Control<QLineEdit>(w, "txtNColumnas")->isEnabled());
        QVERIFY(!Control<QCheckBox>(w, "chkApuestasExactas")->isEnabled());
        QCOMPARE(Control<QComboBox>(w, "cboNumeroPremios")->currentText(), QStringLiteral("1"));
        QVERIFY(Control<QCheckBox>(w, "chkActivarCiclos")->isChecked());
        QCOMPARE(Control<QLineEdit>(w, "txtSECTOR")->text(), QStringLiteral("60"));
        QVERIFY(Control<QLineEdit>(w, "txtSECTOR")->isEnabled());
        QCOMPARE(Control<QLineEdit>(w, "txtPasadas")->text(), QStringLiteral("0"));
        QVERIFY(!Control<QLineEdit>(w, "txtPasadas")->isEnabled());
        QVERIFY(!Control<QCheckBox>(w, "chkRandom")->isChecked());
        QCOMPARE(Control<QLineEdit>(w, "txtSemilla")->text(), QStringLiteral("0"));
        QVERIFY(!Control<QCheckBox>(w, "chkMasVariantes")->isChecked());
        QVERIFY(Control<QLineEdit>(w, "txtSemilla")->toolTip().isEmpty());
        QCOMPARE(Control<QToolButton>(w, "cmdVolver")->toolTip(),
                 QStringLiteral("Vuelve al Menú anterior"));
    }

    void ReturnButtonStoresTheLevel() {
        OpcionesReduccion o;
        frmOpcionesReduccion w(o);
        // The stored TipoReduccion is the combo index; index 4 also names the reduce button "Al
        // 10".
        Control<QComboBox>(w, "cboTipoReduccion")->setCurrentIndex(4);
        Volver(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(o.TipoReduccion, 4);
        QCOMPARE(QString::fromStdString(TextoBotonReducir(o.TipoReduccion)),
                 QStringLiteral("REDUCIR Al 10"));
    }

    void OnlyTheReturnButtonLeavesAndNothingElseStores() {
        OpcionesReduccion o;
        {
            frmOpcionesReduccion w(o);
            // The title bar has no close button; Esc then leaves the window visible, and close()
            // returns false.
            QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
            Control<QComboBox>(w, "cboTipoReduccion")->setCurrentIndex(5);
            Control<QComboBox>(w, "cboMetodoReduccion")->setCurrentIndex(0);
            w.show();
            // Esc and a close asked for by other code are refused, the choice still shown.
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(w.isVisible());
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            QCOMPARE(Control<QComboBox>(w, "cboTipoReduccion")->currentText(), QString("Al 9"));
        }
        {
            // A window that goes without its return button (the program ending) stores nothing.
            frmOpcionesReduccion w(o);
            Control<QComboBox>(w, "cboNumeroPremios")->setCurrentIndex(3);
            w.show();
        }
        // The defaults 1, 1 and 1 remain although level 5, method 0 and the fourth prize entry had
        // been chosen in the two windows.
        QCOMPARE(o.TipoReduccion, 1);
        QCOMPARE(o.MetodoReduccion, 1);
        QCOMPARE(o.NumeroPremiosReduccion, 1);
    }

    void CaptionsReadOffWhenTheirControlsAre() {
        OpcionesReduccion o;
        frmOpcionesReduccion w(o);
        w.show();
        // Finds a label by its exact text. qFatal stops the run if none matches, and the return
        // after it only gives the lambda its type.
        auto etiqueta = [&w](const QString& texto) {
            for (auto* l : w.findChildren<QLabel*>())
                if (l->text() == texto) return l;
            qFatal("no caption %s", qPrintable(texto));
            return static_cast<QLabel*>(nullptr);
        };
        const QList<QPair<QString, const char*>> pares{
            {"Apuestas Exactas", "chkApuestasExactas"}, {"NºApuestas", "txtNColumnas"},
            {"Nº de ciclo inicial :", "txtPasadas"},    {"Sec. :", "txtSECTOR"},
            {"Apuestas Reductoras :", "cboColumnas"},   {"Semilla", "txtSemilla"}};
        // Each caption must share its control's enabled state. This is checked on opening and
        // after each change of reduction kind.
        auto comprobar = [&] {
            for (const auto& [texto, control] : pares)
                QVERIFY2(etiqueta(texto)->isEnabled() == Control<QWidget>(w, control)->isEnabled(),
                         qPrintable(texto));
        };
        comprobar();
        // The reset options choose the percentage, which locks the exact count.
        QVERIFY(!etiqueta("Apuestas Exactas")->isEnabled());
        QTest::mouseClick(Control<QRadioButton>(w, "optTipo_0"), Qt::LeftButton);
        QVERIFY(etiqueta("Apuestas Exactas")->isEnabled());
        comprobar();
        QTest::mouseClick(Control<QRadioButton>(w, "optTipo_1"), Qt::LeftButton);
        QVERIFY(!etiqueta("Apuestas Exactas")->isEnabled());
        QVERIFY(!etiqueta("NºApuestas")->isEnabled());
        comprobar();
    }

    void PercentageLocksTheExactCount() {
        OpcionesReduccion o;
        frmOpcionesReduccion w(o);
        w.show();
        auto* numero = Control<QRadioButton>(w, "optTipo_0");
        auto* porcentaje = Control<QRadioButton>(w, "optTipo_1");
        auto* exactas = Control<QCheckBox>(w, "chkApuestasExactas");
        QTest::mouseClick(numero, Qt::LeftButton);
        QVERIFY(exactas->isEnabled());
        QVERIFY(Control<QLineEdit>(w, "txtNColumnas")->isEnabled());
        QVERIFY(!Control<QLineEdit>(w, "txtPorcentaje")->isEnabled());
        // Percentage then clears and disables the exact box. Number re-enables it but leaves it
        // unchecked, so it must be checked again before returning.
        exactas->setChecked(true);
        QTest::mouseClick(porcentaje, Qt::LeftButton);
        QVERIFY(!exactas->isChecked());
        QVERIFY(!exactas->isEnabled());
        QTest::mouseClick(numero, Qt::LeftButton);
        QVERIFY(exactas->isEnabled());
        QVERIFY(!exactas->isChecked());
        exactas->setChecked(true);
        Control<QLineEdit>(w, "txtNColumnas")->setText(QStringLiteral("30"));
        Volver(w);
        QCOMPARE(o.ReduccionPorNumero, 1);
        QCOMPARE(o.ApuestasExactasReduccion, 1);
        QCOMPARE(o.NumeroColumnasReduccion, 30L);
    }

    void RedolaOrRandomSearchClearTheStartCycle() {
        OpcionesReduccion o;
        frmOpcionesReduccion w(o);
        w.show();
        auto* metodo = Control<QComboBox>(w, "cboMetodoReduccion");
        auto* pasadas = Control<QLineEdit>(w, "txtPasadas");
        auto* random = Control<QCheckBox>(w, "chkRandom");
        // Method 0 unlocks the start cycle and locks SEC. The typed 500 then shows that turning
        // random search on resets the cycle to 0 while locking it.
        metodo->setCurrentIndex(0);
        QVERIFY(pasadas->isEnabled());
        QVERIFY(!Control<QLineEdit>(w, "txtSECTOR")->isEnabled());
        pasadas->setText(QStringLiteral("500"));
        QTest::mouseClick(random, Qt::LeftButton);
        QVERIFY(random->isChecked());
        QCOMPARE(pasadas->text(), QStringLiteral("0"));
        QVERIFY(!pasadas->isEnabled());
        // Another method while random search is on keeps the start cycle locked.
        metodo->setCurrentIndex(2);
        QVERIFY(!pasadas->isEnabled());
        QTest::mouseClick(random, Qt::LeftButton);
        QVERIFY(pasadas->isEnabled());
        pasadas->setText(QStringLiteral("500"));
        // Method 1, shown by default as Redola 1.2m, also resets and locks the start cycle and
        // unlocks SEC again.
        metodo->setCurrentIndex(1);
        QCOMPARE(pasadas->text(), QStringLiteral("0"));
        QVERIFY(!pasadas->isEnabled());
        QVERIFY(Control<QLineEdit>(w, "txtSECTOR")->isEnabled());
    }

    void SeveralPrizesForceInternalColumns() {
        OpcionesReduccion o;
        frmOpcionesReduccion w(o);
        auto* columnas = Control<QComboBox>(w, "cboColumnas");
        auto* premios = Control<QComboBox>(w, "cboNumeroPremios");
        // Index 2 is three prizes: the reducing columns switch to Internas and lock. Back at one
        // prize they unlock but keep Internas, which is stored as 0. This works without showing
        // the window.
        premios->setCurrentIndex(2);
        QCOMPARE(columnas->currentText(), QStringLiteral("Internas"));
        QVERIFY(!columnas->isEnabled());
        premios->setCurrentIndex(0);
        QVERIFY(columnas->isEnabled());
        QCOMPARE(columnas->currentText(), QStringLiteral("Internas"));
        premios->setCurrentIndex(2);
        Volver(w);
        QCOMPARE(o.NumeroPremiosReduccion, 3);
        QCOMPARE(o.ColumnasReductoras, 0);
    }

    // Each row gives a box, the text typed into it and the value stored on return. Percentage 250
    // or empty goes back to 100 while 0 is kept. A bet count of 0 or empty becomes 1. Empty seed,
    // SEC and start cycle store 0, 60 and 0.
    void ReturnRepairsTheBoxes_data() {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<long>("guardado");
        QTest::newRow("porcentaje 250") << "txtPorcentaje"
                                        << "250" << 100L;
        QTest::newRow("porcentaje vacio") << "txtPorcentaje"
                                          << "" << 100L;
        QTest::newRow("porcentaje 0") << "txtPorcentaje"
                                      << "0" << 0L;
        QTest::newRow("numero 0") << "txtNColumnas"
                                  << "0" << 1L;
        QTest::newRow("numero vacio") << "txtNColumnas"
                                      << "" << 1L;
        QTest::newRow("semilla vacia") << "txtSemilla"
                                       << "" << 0L;
        QTest::newRow("sector vacio") << "txtSECTOR"
                                      << "" << 60L;
        QTest::newRow("ciclo vacio") << "txtPasadas"
                                     << "" << 0L;
    }
    void ReturnRepairsTheBoxes() {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QFETCH(long, guardado);
        OpcionesReduccion o;
        // Method 0 and number mode leave the start-cycle and count boxes enabled. Seed 9 and cycle
        // 3 differ from what an empty box stores, so a repair shows in the stored value.
        o.MetodoReduccion = 0;
        o.ReduccionPorNumero = 1;
        o.SemillaReduccion = 9;
        o.CicloInicialReduccion = 3;
        frmOpcionesReduccion w(o);
        w.findChild<QLineEdit*>(caja)->setText(texto);
        Volver(w);
        // Reads the option field behind the row's box; txtPasadas falls to the last branch,
        // CicloInicialReduccion.
        const long v = caja == "txtPorcentaje"  ? o.PorcentajeReduccion
                       : caja == "txtNColumnas" ? o.NumeroColumnasReduccion
                       : caja == "txtSemilla"   ? o.SemillaReduccion
                       : caja == "txtSECTOR"    ? o.SectorReduccion
                                                : o.CicloInicialReduccion;
        QCOMPARE(v, guardado);
    }

    void BoxesTakeDigitsOnly() {
        OpcionesReduccion o;
        o.ReduccionPorNumero = 1;
        frmOpcionesReduccion w(o);
        w.show();
        auto* numero = Control<QLineEdit>(w, "txtNColumnas");
        numero->clear();
        numero->setFocus();
        // Letters, comma, point and minus are dropped as they are typed, leaving 1234.
        QTest::keyClicks(numero, QStringLiteral("1a2,3.-4"));
        QCOMPARE(numero->text(), QStringLiteral("1234"));
        // Never more digits than the field can hold.
        QTest::keyClicks(numero, QStringLiteral("99999999999"));
        QCOMPARE(numero->text().size(), kLongitudCaja);
        auto* porcentaje = Control<QLineEdit>(w, "txtPorcentaje");
        QTest::mouseClick(Control<QRadioButton>(w, "optTipo_1"), Qt::LeftButton);
        porcentaje->setText(QStringLiteral("7"));
        // cmdPorcentaje puts the percentage back to 100.
        QTest::mouseClick(Control<QAbstractButton>(w, "cmdPorcentaje"), Qt::LeftButton);
        QCOMPARE(porcentaje->text(), QStringLiteral("100"));
    }

    void LastSeedIsOfferedOnTheSeedBox() {
        OpcionesReduccion o;
        o.UltimaSemilla = "4711";
        frmOpcionesReduccion w(o);
        w.show();
        auto* semilla = Control<QLineEdit>(w, "txtSemilla");
        // The last seed is offered in the tooltip, and a double click copies it into the box. With
        // random search turned on, return stores both.
        QCOMPARE(semilla->toolTip(), QStringLiteral("Ultima semilla: 4711"));
        QTest::mouseDClick(semilla, Qt::LeftButton);
        QCOMPARE(semilla->text(), QStringLiteral("4711"));
        QTest::mouseClick(Control<QCheckBox>(w, "chkRandom"), Qt::LeftButton);
        Volver(w);
        QCOMPARE(o.SemillaReduccion, 4711L);
        QCOMPARE(o.BusquedaAleatoria, 1);
    }

    void FitsTheScreenWithEveryTextShown() {
        OpcionesReduccion o;
        frmOpcionesReduccion w(o);
        w.show();
        // Waits until the window is exposed before reading any size.
        QVERIFY(prueba::EsperarExpuesta(&w));
        QVERIFY(w.width() <= 1280 && w.height() <= 800);
        for (QWidget* c : w.findChildren<QWidget*>()) {
            // Each visible child must be at least as wide as its minimum size hint; a hint of 0 or
            // less sets no bound.
            if (!c->isVisible()) continue;
            QVERIFY2(
                c->width() >= c->minimumSizeHint().width() || c->minimumSizeHint().width() <= 0,
                qPrintable(c->objectName()));
        }
        // When this environment variable names a directory, a picture of the window is saved
        // there.
        const QString dir = qEnvironmentVariable("MARVENTO_CAPTURAS");
        if (!dir.isEmpty()) w.grab().save(dir + QStringLiteral("/frmOpcionesReduccion.png"));
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn. The Q_OBJECT class is
// declared in this file, so its generated .moc file is included after it.
QTEST_MAIN(frmOpcionesReduccionTest)
#include "frmOpcionesReduccion_test.moc"
