/*
 * Tests of the main window, each on a freshly opened window: its start state, sign and goal clicks
 * with their counts, the result and team boxes, exiting and closing, the new-base reset, the
 * screen lock, the base-source modes and their layout, the filter order boxes, editors and hover
 * help, the configuration price and refused settings files, runs that are refused, finish, stop or
 * run out of memory, and the window size. Message boxes are caught by a MensajesGuion, which
 * records each box and answers the questions queued with Responder. FijarMotor swaps the engine
 * the window calls, so a run can be held until it is stopped or made to fail. Modal editors are
 * read and closed from QTimer::singleShot(0, ...) callbacks, which run inside the dialog's own
 * loop while the triggering click is still blocked.
 */
#include "app/windows/frmCondici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <cmath>
#include <thread>

#include "common/formato.h"
#include "kit/mensajes.h"
#include "model/configuracion.h"
#include "model/registro.h"
#include "platform/codificacion_texto.h"
#include "support/locale_jugador.h"
#include "support/plazo.h"
#include "support/ventana_principal.h"

using namespace mv;

namespace {
// Shorthand that turns the std::string results of the formatting helpers into QStrings to compare
// with label texts.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Built on prueba::VentanaPrincipal, which gives the window w_, its model modelo_ and the finders
// L and C used throughout.
class frmCondiciTest : public prueba::VentanaPrincipal {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    // At the start each of the 14 matches holds "1" alone, so there is one column with no doubles
    // or triples, priced at the default 0,75. The eliminated counts show "-" because nothing has
    // run yet.
    void StartsWithTheResetBaseAndTheDesignCounts() {
        QCOMPARE(w_->windowTitle(), QString("MARVENTOGOLES 10Di4"));
        QCOMPARE(L("lblNDoblesBASE")->text(), QString("0 Dobles"));
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("0 Triples"));
        QCOMPARE(L("lblApuIniciales")->text(), QString("1"));
        QCOMPARE(L("lblApuInicialesEURO")->text(), QString("0,75"));
        QCOMPARE(L("lblApuInicialesEURO")->toolTip(), Q(TooltipPesetas(0.75)));
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("0"));
        QCOMPARE(L("lblNumeroELiminadas_5")->text(), QString("-"));
        QVERIFY(C<QRadioButton>("optQuinielaBase_0")->isChecked());
        QCOMPARE(C<QLineEdit>("txtFichero")->text(), QString("Sin guardar.xml"));
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("Sin cargar"));
        QCOMPARE(C<QLineEdit>("txtPartido_14")->text(), QString("Partido15"));
        QCOMPARE(C<QComboBox>("cboNumeroJornada")->count(), 99);
        QCOMPARE(C<QComboBox>("cboTemporada")->count(), 61);
        QCOMPARE(C<QPushButton>("cmdReducir")->text(), QString("REDUCIR Al 13"));
        QVERIFY(C<QPushButton>("cmdDETENER")->isHidden());
        // Only the 14 ordinary matches have sign labels; the fifteenth is the pleno, entered by
        // the two goal rows checked below.
        for (int i = 0; i < 14; ++i) {
            QVERIFY(EtiquetaElegida(L(QString("lblSigno1_%1").arg(i))));
            QVERIFY(!EtiquetaElegida(L(QString("lblSignoX_%1").arg(i))));
        }
        QVERIFY(EtiquetaElegida(L("lblSignoGOLES0_0")));
        QVERIFY(EtiquetaElegida(L("lblSignoGOLES0_1")));
        QVERIFY(L("lblSigno1_0")->styleSheet().contains("#ffc080"));
        QVERIFY(L("lblSignoX_0")->styleSheet().contains("#c0c0c0"));
        QStringList menus;
        for (QAction* a : w_->menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, QStringList({"&Archivo", "&Desarrollos", "A&nálisis", "&Ver",
                                     "&Herramientas", "A&yuda"}));
        QCOMPARE(L("lblfiltro_0")->text(), QString("NUMERO DE SIGNOS"));
        QCOMPARE(L("lblfiltro_3")->text(), QString("COLUMNAS BASE"));
        QCOMPARE(L("lblfiltro_12")->text(), QString("FIGURAS X-2"));
    }

    void SignClicksToggleRecountAndKeepTheResultCounts() {
        Mostrar();
        // The conditioned count is set by hand so the test can show that a sign click leaves the
        // result counts as they are.
        L("lblApuCondicionadas")->setText("5");
        // Adding X to match 0 makes it a double: 2 columns, costing 2 * 0.75 = 1,50.
        Clic("lblSignoX_0");
        QVERIFY(modelo_->comb.base.signos[0][1]);
        QVERIFY(EtiquetaElegida(L("lblSignoX_0")));
        QCOMPARE(L("lblNDoblesBASE")->text(), QString("1 Dobles"));
        QCOMPARE(L("lblApuIniciales")->text(), QString("2"));
        QCOMPARE(L("lblApuInicialesEURO")->text(), QString("1,50"));
        QVERIFY(modelo_->cambiosFiltros);
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("5"));
        // Adding 2 as well turns the double into a triple, so the double count falls back to 0.
        Clic("lblSigno2_0");
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("1 Triples"));
        QCOMPARE(L("lblNDoblesBASE")->text(), QString("0 Dobles"));
        // Emptying a match: the counts ignore it.
        Clic("lblSigno1_1");
        QVERIFY(!EtiquetaElegida(L("lblSigno1_1")));
        // 3 is the triple of match 0 alone: match 1 has no sign left and is left out of the
        // product.
        QCOMPARE(L("lblApuIniciales")->text(), QString("3"));
    }

    void MarkAllAndTripleImagesClearTheResultCounts() {
        Mostrar();
        // Both result counts are set by hand so the test can show that, unlike sign clicks, these
        // images clear them.
        L("lblApuCondicionadas")->setText("5");
        C<QLabel>("lblNumeroELiminadas_2")->setText("7");
        Clic("cmdMarcarQuinielaBase");
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("14 Triples"));
        // The first click marks all 14 matches as triples: 3^14 = 4782969 columns, and the money
        // figures follow.
        const double n = std::pow(3.0, 14);
        QCOMPARE(L("lblApuIniciales")->text(), Q(FormatoCuenta(n)));
        QCOMPARE(L("lblApuInicialesEURO")->text(), Q(FormatoDinero(n * 0.75)));
        QCOMPARE(L("lblApuInicialesEURO")->toolTip(), Q(TooltipPesetas(n * 0.75)));
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("0"));
        QCOMPARE(L("lblNumeroELiminadas_2")->text(), QString("-"));
        // The second click unmarks them all, which also removes the X from the last match.
        Clic("cmdMarcarQuinielaBase");
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("0 Triples"));
        QVERIFY(!EtiquetaElegida(L("lblSignoX_13")));
        // The triple image toggles: the first click gives match 3 all three signs, and the second
        // leaves "1" alone.
        Clic("cmdPonerTriple_3");
        QCOMPARE(modelo_->comb.base.NumSignos(3), 3);
        Clic("cmdPonerTriple_3");
        QCOMPARE(modelo_->comb.base.LetraPronostico(3), '1');
        QVERIFY(EtiquetaElegida(L("lblSigno1_3")) && !EtiquetaElegida(L("lblSigno2_3")));
    }

    void GoalLabelsChooseOnePerRow() {
        Mostrar();
        // The flag is cleared first, so the check below shows that goal clicks alone set it.
        modelo_->cambiosFiltros = false;
        Clic("lblSignoGOLESM_1");
        Clic("lblSignoGOLES2_0");
        // The row 0 choice comes first in the stored pleno and row 1 second, so 2 and M give
        // "2-M". The pleno leaves the column count at 1.
        QCOMPARE(modelo_->comb.base.plenoGoles, std::string("2-M"));
        QVERIFY(EtiquetaElegida(L("lblSignoGOLESM_1")));
        QVERIFY(!EtiquetaElegida(L("lblSignoGOLES0_1")));
        QVERIFY(EtiquetaElegida(L("lblSignoGOLES2_0")));
        QVERIFY(!EtiquetaElegida(L("lblSignoGOLES0_0")));
        QVERIFY(modelo_->cambiosFiltros);
        QCOMPARE(L("lblApuIniciales")->text(), QString("1"));
    }

    void ResultBoxesTakeSignsAndWrapTheFocus() {
        Mostrar();
        QLineEdit* r4 = C<QLineEdit>("txtJornada_4");
        r4->setFocus();
        QTest::keyClick(r4, 'x');
        // X is stored as 1 and 2 as 2. Each accepted key also moves the focus to the next match's
        // box.
        QCOMPARE(modelo_->comb.ColumnaGanadora[4], std::uint8_t(1));
        QCOMPARE(r4->text(), QString("X"));
        QCOMPARE(QApplication::focusWidget(), C<QWidget>("txtJornada_5"));
        QLineEdit* r13 = C<QLineEdit>("txtJornada_13");
        r13->setFocus();
        QTest::keyClick(r13, '2');
        QCOMPARE(modelo_->comb.ColumnaGanadora[13], std::uint8_t(2));
        // From the last box the focus wraps round to box 0.
        QCOMPARE(QApplication::focusWidget(), C<QWidget>("txtJornada_0"));
        QLineEdit* r0 = C<QLineEdit>("txtJornada_0");
        // '3' and 'Y' are refused keys: box 0 keeps its "1" and the focus stays on it.
        QTest::keyClick(r0, '3');
        QTest::keyClick(r0, 'Y');
        QCOMPARE(r0->text(), QString("1"));
        QCOMPARE(QApplication::focusWidget(), r0);
        // Backspace empties the box and leaves the result as it was.
        r0->end(false);
        QTest::keyClick(r0, Qt::Key_Backspace);
        QCOMPARE(r0->text(), QString());
        // An emptied box stores 0 in the result and '\0' as its visible sign, while box 4 keeps
        // its X.
        QCOMPARE(modelo_->comb.ColumnaGanadora[0], std::uint8_t(0));
        QCOMPARE(modelo_->ResultadoVisible[0], '\0');
        QCOMPARE(modelo_->ResultadoVisible[4], 'X');
        // A switch of the base source leaves the result boxes as they stand, and the RANGOS
        // editor starts from them.
        for (int modo : {1, 0}) {
            C<QRadioButton>(QString("optQuinielaBase_%1").arg(modo))->click();
            QCOMPARE(r0->text(), QString());
            QCOMPARE(C<QLineEdit>("txtJornada_4")->text(), QString("X"));
        }
        QStringList enRangos;
        // This callback runs inside the modal loop opened by the click on lblfiltro_21. It reads
        // three of the editor's boxes and closes the editor; with no modal open it does nothing,
        // and the compare fails.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            for (int i : {0, 4, 13})
                enRangos << d->findChild<QLineEdit*>(QString("txtJornada_%1").arg(i))->text();
            d->findChild<QToolButton*>("cmdVolver")->click();
        });
        Clic("lblfiltro_21");
        // The editor mirrors the main window: an empty box 0, X in box 4 and 2 in box 13.
        QCOMPARE(enRangos, QStringList({"", "X", "2"}));
    }

    void EnterInTheLastTeamBoxWrapsToTheFirst() {
        Mostrar();
        QLineEdit* t = C<QLineEdit>("txtPartido_14");
        t->setFocus();
        // Typing appends to the default name "Partido15", and the model follows on each key.
        QTest::keyClicks(t, "X");
        QCOMPARE(modelo_->comb.base.equipos[14], std::string("Partido15X"));
        // Return in the last team box wraps to the first and selects its whole text, ready to be
        // overtyped.
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), C<QWidget>("txtPartido_0"));
        QCOMPARE(C<QLineEdit>("txtPartido_0")->selectedText(), QString("Partido1"));
    }

    void LongTeamNamesStayWholeAndOnlyTypingIsLimited() {
        Mostrar();
        const std::string largo(40, 'A');
        // A 40-character name written to the model is shown whole, and showing it leaves the model
        // unchanged.
        modelo_->comb.base.equipos[2] = largo;
        w_->MostrarRonda();
        QLineEdit* t = C<QLineEdit>("txtPartido_2");
        QCOMPARE(t->text(), QString::fromStdString(largo));
        QCOMPARE(modelo_->comb.base.equipos[2], largo);
        // Typing a short name can't go past 29 characters.
        t->setFocus();
        t->selectAll();
        // After selectAll the 35 keystrokes replace the text, but the box keeps only 29 of them.
        QTest::keyClicks(t, QString(35, 'b'));
        QCOMPARE(t->text().size(), 29);
    }

    void MenuSeparatorsCarryTheirNames() {
        for (const char* n : {"menuSeparacion2", "menuSeparacion3", "menuSeparacion5",
                              "menuSeparacion6", "menuSeparacion7"}) {
            // Each separator is looked up by name; a missing object or a non-separator action
            // fails with that name.
            QAction* a = w_->findChild<QAction*>(n);
            QVERIFY2(a && a->isSeparator(), n);
        }
    }

    void ExitAsksOnlyForAnUnsavedCombination() {
        Mostrar();
        MensajesGuion guion;
        // An unsaved combination makes exit ask first. The box defaults to No, and answering no
        // keeps the window open.
        modelo_->CombinacionGuardada = false;
        guion.Responder(false);
        C<QToolButton>("imgVolver_0")->click();
        QCOMPARE(guion.Textos(),
                 QStringList({"NO HA GUARDADO LA COMBINACION ACTUAL EN ASCII, ¿ SEGURO "
                              "QUE DESEAS SALIR DE MARVENTO ?"}));
        QVERIFY(!guion.Cajas()[0].siPorDefecto);
        QVERIFY(w_->isVisible());
        // Ten conditioned columns are put in place so the test can show that a confirmed exit
        // empties them.
        modelo_->ApuestasCondicionadas.resize(10);
        guion.Responder(true);
        // The menu item and the return image ask the same question; here the queued yes hides the
        // window.
        w_->findChild<QAction*>("menuSalir")->trigger();
        QVERIFY(!w_->isVisible());
        QVERIFY(modelo_->ApuestasCondicionadas.empty());

        // Saved: no question.
        Reabrir();
        // Reabrir gave a new window whose combination counts as saved, so the return image exits
        // without a box.
        Mostrar();
        guion.Limpiar();
        C<QToolButton>("imgVolver_0")->click();
        QVERIFY(guion.Cajas().empty());
        QVERIFY(!w_->isVisible());
    }

    void TitleBarCloseIsRefused() {
        Mostrar();
        QCloseEvent desdeSistema;  // the title bar's close button
        // The close event from the window system is ignored, close() returns false as well, and
        // the title bar offers no close button.
        QApplication::sendEvent(w_->windowHandle(), &desdeSistema);
        QVERIFY(!desdeSistema.isAccepted());
        QVERIFY(!w_->close());
        QVERIFY(w_->isVisible());
        QVERIFY(!(w_->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void NewBaseAsksThenResetsEverything() {
        MensajesGuion guion;
        // The base is marked, a filter ticked and an order position moved, so a reset has
        // something to undo in each part.
        Clic("cmdMarcarQuinielaBase");
        C<QCheckBox>("chkCondicionar_2")->setChecked(true);
        modelo_->comb.OrdenFiltros[1] = 9;
        modelo_->CombinacionGuardada = false;
        // Answering no leaves everything as it was: the base still holds its 14 triples.
        guion.Responder(false);
        w_->findChild<QAction*>("menuNuevaQuinielaBase")->trigger();
        QCOMPARE(guion.Textos(),
                 QStringList({"NO HA GUARDADO LA COMBINACION ACTUAL EN ASCII, ¿ DESEA "
                              "INICIALIZARLA DE TODAS FORMAS ?"}));
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("14 Triples"));
        guion.Responder(true);
        // Once confirmed, the reset restores the base, the ticks and the order, and it marks the
        // combination saved with no pending changes.
        Clic("imgINIQuiniela");
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("0 Triples"));
        QCOMPARE(L("lblApuIniciales")->text(), QString("1"));
        QVERIFY(!C<QCheckBox>("chkCondicionar_2")->isChecked());
        QCOMPARE(C<QLineEdit>("txtOrden_1")->text(), QString("1"));
        QVERIFY(modelo_->CombinacionGuardada);
        QVERIFY(!modelo_->cambiosFiltros);
        // Saved now: no question the second time.
        guion.Limpiar();
        Clic("imgINIQuiniela");
        QVERIFY(guion.Cajas().empty());
    }

    void ScreenLockDisablesItsListAndRestoresIt() {
        // The lock is tried in file mode, where the goal panel starts off, to show that unlocking
        // does not turn on what the mode keeps off.
        modelo_->comb.desdeFichero = true;
        w_->MostrarModoBase();
        w_->BloquearPantalla();
        for (QAction* a : w_->menuBar()->actions()) QVERIFY(!a->isEnabled());
        for (const char* n :
             {"picTituloQuinielaBase", "picQuinielaBase", "cmdCalcularSINReducir", "lblfiltro_6",
              "chkCondicionar_21", "txtOrden_22", "imgDesactivarFiltros", "cmdIniOrdenFiltros",
              "imgVolver_0", "imgAyuda_0", "cmdMarcarQuinielaBase", "picPlenoGOLES",
              "imgCondicionar_0"})
            QVERIFY2(!C<QWidget>(n)->isEnabled(), n);
        // While everything else is locked, the stop button stays usable so a run can be stopped.
        QVERIFY(C<QWidget>("cmdDETENER")->isEnabled());
        w_->DesbloquearPantalla();
        for (QAction* a : w_->menuBar()->actions()) QVERIFY(a->isEnabled());
        for (const char* n :
             {"picTituloQuinielaBase", "picQuinielaBase", "cmdCalcularSINReducir", "lblfiltro_6",
              "chkCondicionar_21", "txtOrden_22", "imgDesactivarFiltros", "cmdIniOrdenFiltros",
              "imgVolver_0", "imgCondicionar_0"})
            QVERIFY2(C<QWidget>(n)->isEnabled(), n);
        // "desde fichero": the goal panel stays off; what was off before stays off.
        QVERIFY(!C<QWidget>("picPlenoGOLES")->isEnabled());
        // This link is usable after the unlock.
        QVERIFY(C<QWidget>("lblOpcionesReduccion_3")->isEnabled());
        // Back in hand-entered mode, a lock and unlock cycle turns the goal panel on again.
        modelo_->comb.desdeFichero = false;
        w_->BloquearPantalla();
        w_->DesbloquearPantalla();
        QVERIFY(C<QWidget>("picPlenoGOLES")->isEnabled());
    }

    void BaseSourceOptionsSwitchWhatCanBeEntered() {
        Mostrar();
        // The spy shows that each source switch signals the change once.
        QSignalSpy spy(w_, &frmCondici::origenBaseCambiado);
        C<QRadioButton>("optQuinielaBase_1")->click();
        QVERIFY(modelo_->comb.desdeFichero);
        QCOMPARE(spy.count(), 1);
        // In file mode the signs, the mark-all image, the goal panel and the new-base menu are
        // off, but team names can still be edited.
        QVERIFY(!C<QWidget>("lblSigno1_0")->isEnabled());
        QVERIFY(!C<QWidget>("cmdMarcarQuinielaBase")->isVisible());
        QVERIFY(!C<QWidget>("picPlenoGOLES")->isEnabled());
        QVERIFY(!w_->findChild<QAction*>("menuNuevaQuinielaBase")->isEnabled());
        QVERIFY(C<QWidget>("txtPartido_0")->isEnabled());
        C<QRadioButton>("optQuinielaBase_0")->click();
        QVERIFY(!modelo_->comb.desdeFichero);
        QVERIFY(C<QWidget>("lblSigno1_0")->isEnabled());
    }

    // The base panel, the filters and the counts stand where they stood, whichever source of
    // the base is chosen, and so do the base's own cells: only what each mode shows changes.
    void ModeSwitchesMoveNoPanel() {
        Mostrar();
        // Records each named widget's place relative to the window as "name x,y wxh", so a failed
        // compare names the widget that moved.
        auto lugares = [this] {
            QStringList l;
            for (const char* n : {"picBase", "picFiltros", "picCuentas", "picEnlacesReduccion",
                                  "cmdCalcularSINReducir", "lblEtiquetaAyudaContextual",
                                  "txtPartido_0", "lblSigno2_13", "txtJornada_13", "picPlenoGOLES",
                                  "lblNTriplesBASE", "txtNotaQuinielaBase", "txtFichero"}) {
                const QWidget* p = C<QWidget>(n);
                const QRect r(p->mapTo(w_, QPoint(0, 0)), p->size());
                l << QStringLiteral("%1 %2,%3 %4x%5")
                         .arg(n)
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height());
            }
            return l;
        };
        const QStringList desdeCero = lugares();
        // Two rounds of file mode and back; every switch must leave the layout where it started.
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int modo : {1, 0}) {
                C<QRadioButton>(QString("optQuinielaBase_%1").arg(modo))->click();
                QCOMPARE(modelo_->comb.desdeFichero, modo == 1);
                // Pending events are processed first so that any relayout the switch caused has
                // run before measuring.
                QCoreApplication::processEvents();
                QCOMPARE(lugares(), desdeCero);
            }
    }

    void OrderBoxesSwapRestoreAndTakeAFreePosition() {
        Mostrar();
        // teclear overtypes an order box, or empties it with Backspace, and then moves the focus
        // to the note box; the value is committed when the box loses the focus.
        auto teclear = [&](int caja, const QString& texto) {
            QLineEdit* t = C<QLineEdit>(QString("txtOrden_%1").arg(caja));
            t->setFocus();
            t->selectAll();
            if (texto.isEmpty())
                QTest::keyClick(t, Qt::Key_Backspace);
            else
                QTest::keyClicks(t, texto);
            C<QLineEdit>("txtNotaQuinielaBase")->setFocus();  // leaves the box
        };
        auto caja = [&](int k) { return C<QLineEdit>(QString("txtOrden_%1").arg(k))->text(); };
        // Typing 5 in box 1 swaps the two filters, so box 5 takes 1 and every position is still
        // held exactly once.
        teclear(1, "5");
        QCOMPARE(modelo_->comb.OrdenFiltros[1], 5);
        QCOMPARE(modelo_->comb.OrdenFiltros[5], 1);
        QCOMPARE(caja(1), QString("5"));
        QCOMPARE(caja(5), QString("1"));
        // An empty box, 0 and 23 are outside positions 1 to 22, so box 1 goes back to its 5 each
        // time.
        for (const char* t : {"", "0", "23"}) {
            teclear(1, t);
            QCOMPARE(caja(1), QString("5"));
            QCOMPARE(modelo_->comb.OrdenFiltros[1], 5);
        }
        // A refused key changes neither the box nor the pending-changes flag.
        teclear(2, "a");  // refused key: the box keeps its position
        QCOMPARE(caja(2), QString("2"));
        QVERIFY(!modelo_->cambiosFiltros);

        // A free position (after a single filter was loaded at another's): taken alone.
        Clic("cmdIniOrdenFiltros");
        QCOMPARE(caja(1), QString("1"));
        // Box 3 is given position 7, so position 3 belongs to no box while 7 is held twice.
        modelo_->comb.OrdenFiltros[3] = 7;
        w_->MostrarFiltros();
        // Typing the free position 3 in box 12 takes it without a swap: only box 12 changes, and
        // box 3 keeps its 7.
        teclear(12, "3");
        for (int k = 1; k <= 22; ++k)
            QCOMPARE(modelo_->comb.OrdenFiltros[k], k == 12 ? 3 : (k == 3 ? 7 : k));
        QCOMPARE(caja(12), QString("3"));
    }

    void DeactivateAllUnticksAndKeepsPositions() {
        // Ticking filter boxes directly marks the model but does not set the pending-changes flag.
        C<QCheckBox>("chkCondicionar_0")->setChecked(true);
        C<QCheckBox>("chkCondicionar_21")->setChecked(true);
        QVERIFY(modelo_->comb.chkCondicionar[21]);
        QVERIFY(!modelo_->cambiosFiltros);
        modelo_->comb.OrdenFiltros[1] = 2;
        modelo_->comb.OrdenFiltros[2] = 1;
        // The image unticks every filter, in the window and in the model, and leaves the swapped
        // order as it stood.
        Clic("imgDesactivarFiltros");
        QVERIFY(!C<QCheckBox>("chkCondicionar_0")->isChecked());
        QVERIFY(!modelo_->comb.chkCondicionar[21]);
        QCOMPARE(modelo_->comb.OrdenFiltros[1], 2);
    }

    void CaptionOpensTheEngineEditorsModallyAndShowsTheirSwitch() {
        Mostrar();
        QString abierta;
        // This callback runs inside the editor's modal loop. It does what an edit would do to the
        // model and rejects the editor, and the tick shown afterwards must come from that model
        // change.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            abierta = d->objectName();
            modelo_->comb.chkCondicionar[0] = true;  // what an edit in the editor does
            d->done(QDialog::Rejected);
        });
        Clic("lblfiltro_0");
        QCOMPARE(abierta, QString("frmSignosGenerales"));
        QVERIFY(C<QCheckBox>("chkCondicionar_0")->isChecked());
        // The column-base family's editor comes from its own hook.
        abierta.clear();
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            abierta = d->objectName();
            d->done(QDialog::Rejected);
        });
        Clic("lblfiltro_3");
        QCOMPARE(abierta, QString("frmCB"));
        // A filter whose editor is not here yet: nothing opens.
        int sinEditor = -1;
        // Finds the first filter without an editor; if every filter has one, the rest of the test
        // is skipped.
        for (int k = 0; k < 22 && sinEditor < 0; ++k)
            if (!frmCondici::TieneEditor(k)) sinEditor = k;
        if (sinEditor < 0) return;
        abierta.clear();
        // Any modal that shows up after the click sets abierta, and an empty result proves that
        // nothing opened.
        QTimer::singleShot(0, this, [&] {
            if (QApplication::activeModalWidget()) abierta = "algo";
        });
        QVERIFY(!C<QWidget>(QString("lblfiltro_%1").arg(sinEditor))->isEnabled());
        Clic(QString("lblfiltro_%1").arg(sinEditor));
        // The short wait gives the zero-delay timer time to fire before the check.
        QTest::qWait(20);
        QCOMPARE(abierta, QString());
    }

    void HoverShowsTheHelpTextOfTheFilter() {
        Mostrar();
        // mover sends a mouse move at (3,3) straight to the widget, as the pointer entering it
        // would.
        auto mover = [](QWidget* sobre) {
            QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), sobre->mapToGlobal(QPointF(3, 3)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(sobre, &e);
        };
        // Hovering filter 7 shows its help text, underlines its caption and colours both the
        // caption and its order box, txtOrden_8; order boxes are numbered one above their filter.
        mover(C<QWidget>("lblfiltro_7"));
        QCOMPARE(L("lblEtiquetaAyudaContextual")->text(),
                 QString("Posibilidad de elección de los tríos que pueden aparecer en la columna "
                         "de la quiniela ganadora."));
        QVERIFY(L("lblfiltro_7")->font().underline());
        QVERIFY(!L("lblfiltro_6")->font().underline());
        QVERIFY(L("lblfiltro_7")->styleSheet().contains("#FF8080", Qt::CaseInsensitive));
        QVERIFY(C<QWidget>("txtOrden_8")->styleSheet().contains("#FF8080", Qt::CaseInsensitive));
        // The bare background restores every caption.
        mover(C<QWidget>("picFiltros"));
        QCOMPARE(L("lblEtiquetaAyudaContextual")->text(), QString());
        QVERIFY(!L("lblfiltro_7")->font().underline());
        // A filter whose editor is not there yet takes no hover and no click, and looks off.
        for (int k = 0; k < 22; ++k) {
            if (frmCondici::TieneEditor(k)) continue;
            const QString nombre = QString("lblfiltro_%1").arg(k);
            mover(C<QWidget>(nombre.toLatin1().constData()));
            QCOMPARE(L("lblEtiquetaAyudaContextual")->text(), QString());
            QVERIFY(!L(nombre)->font().underline());
            break;
        }
    }

    void FiltersWithoutAnEditorLookAndBehaveOff() {
        Exponer();
        // For each of the 22 filters, the caption, the tick box and the pointer cursor are live
        // only when the filter has an editor, while its order box is always usable.
        for (int k = 0; k < 22; ++k) {
            const bool hay = frmCondici::TieneEditor(k);
            auto* cap = L(QString("lblfiltro_%1").arg(k));
            QCOMPARE(cap->isEnabled(), hay);
            QCOMPARE(C<QWidget>(QString("chkCondicionar_%1").arg(k))->isEnabled(), hay);
            QCOMPARE(cap->testAttribute(Qt::WA_SetCursor), hay);
            // Their order still counts: the boxes stay usable.
            QVERIFY(C<QWidget>(QString("txtOrden_%1").arg(k + 1))->isEnabled());
            // Painted in the panel's dim colour, not in the white of a live caption.
            const QImage img = cap->grab().toImage();
            int blancos = 0;
            // Counts pure white pixels in the caption's image: a live caption has some, and a dim
            // one has none.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == QColor(Qt::white)) ++blancos;
            QCOMPARE(blancos > 0, hay);
        }
    }

    void HelpLabelHoldsTheLongestHelpText() {
        Exponer();
        QLabel* ayuda = L("lblEtiquetaAyudaContextual");
        // Every filter's help text is tried in turn: the height it needs at the label's width must
        // fit the label's height.
        for (const auto& f : kRegistroFiltros) {
            ayuda->setText(Q(std::string(f.ayuda)));
            QVERIFY2(ayuda->heightForWidth(ayuda->width()) <= ayuda->height(),
                     qPrintable(ayuda->text()));
        }
        QCOMPARE(ayuda->width(), C<QWidget>("picFiltros")->width());
    }

    void ConfigurationPriceReachesTheMoneyLabels_data() {
        // Each row gives the configuration line, the euro label expected for the one starting bet,
        // and whether a box reports the price as refused.
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<QString>("euros");
        QTest::addColumn<bool>("rechazado");
        QTest::newRow("comma") << QByteArray("PRECIOAPUESTA=0,5") << "0,50" << false;
        QTest::newRow("dot") << QByteArray("PRECIOAPUESTA=0.5\r\n") << "0,50" << false;
        QTest::newRow("lower-case key") << QByteArray("precioapuesta=2") << "2,00" << false;
        QTest::newRow("five") << QByteArray("PRECIOAPUESTA=5") << "5,00" << false;
        // Above 5 or with a blank before "=", the price is refused and the default 0,75 stays.
        QTest::newRow("above five") << QByteArray("PRECIOAPUESTA=5.01") << "0,75" << true;
        QTest::newRow("blank before =") << QByteArray("PRECIOAPUESTA =1") << "0,75" << true;
        // An empty file also keeps the default, but without a box.
        QTest::newRow("empty") << QByteArray("") << "0,75" << false;
    }
    void ConfigurationPriceReachesTheMoneyLabels() {
        QFETCH(QByteArray, linea);
        QFETCH(QString, euros);
        QFETCH(bool, rechazado);
        MensajesGuion guion;
        ConConfiguracion(linea);
        QCOMPARE(L("lblApuInicialesEURO")->text(), euros);
        // A price the file does not give is told; the box comes once the window is up.
        if (rechazado)
            QTRY_COMPARE_WITH_TIMEOUT(int(guion.Cajas().size()), 1, prueba::kPlazoEventoMs);
        // Any further box would arrive here, so the exact count shows that a refusal is told once
        // and an accepted price not at all.
        QCoreApplication::processEvents();
        QCOMPARE(int(guion.Cajas().size()), rechazado ? 1 : 0);
    }

    // A settings file refused for any cause is told once, naming the file and the cause, and
    // every setting keeps its default: the price, so every euro figure, and the web address.
    void ARefusedSettingsFileIsToldOnceAndKeepsTheDefaults_data() {
        // Each row gives the file's bytes, a refused part followed by a valid WEB line, and the
        // cause the box must name.
        QTest::addColumn<QByteArray>("fichero");
        QTest::addColumn<QString>("causa");
        const QByteArray resto("\r\nWEB=http://web.example/\r\n");
        QTest::newRow("a NUL in the price")
            << QByteArray("PRECIOAPUESTA=0,\0", 17) + resto << QString(kCausaNulos);
        QTest::newRow("a price out of range")
            << QByteArray("PRECIOAPUESTA=9") + resto
            << "el precio por apuesta '9' no es mayor que 0 y menor o igual que 5";
        // The explicit length 8 likewise keeps the zero bytes in the array.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEP\0=\0\x30\0", 8) + resto
                                << QString(kCausaUtf16);
    }
    void ARefusedSettingsFileIsToldOnceAndKeepsTheDefaults() {
        QFETCH(QByteArray, fichero);
        QFETCH(QString, causa);
        MensajesGuion guion;
        // Fichero writes the settings file and returns its path, and the reopened window reads it
        // at start-up.
        const QString ruta = Fichero("marvento_CONFIG.txt", fichero);
        Reabrir();
        Exponer();
        // The box comes once the window is up, so the check polls for it.
        QTRY_COMPARE_WITH_TIMEOUT(int(guion.Cajas().size()), 1, prueba::kPlazoEventoMs);
        const MensajesGuion::Caja& caja = guion.Cajas()[0];
        QCOMPARE(caja.titulo, QString("MARVENTO"));
        QCOMPARE(caja.icono, Icono::Error);
        // The box must name both the file's path and the cause.
        QVERIFY2(caja.texto.contains(ruta) && caja.texto.contains(causa), qPrintable(caja.texto));
        QCOMPARE(L("lblApuInicialesEURO")->text(), QString("0,75"));
        // The WEB line after the refused part is not used either: the menu shows the default
        // address.
        QCOMPARE(w_->findChild<QAction*>("menuWebMarvento")->text(),
                 QString("Web: ") + Q(kWebPorDefecto));
        // Once: the rest of the start-up and the reading of the settings elsewhere say no more.
        QCoreApplication::processEvents();
        QCOMPARE(int(guion.Cajas().size()), 1);
    }
    // The same in the locale the program runs in for a Spanish player.
    void ConfigurationPriceInThePlayersLocale_data() {
        // The same rows as the price test, run under the player's locale.
        ConfigurationPriceReachesTheMoneyLabels_data();
    }
    void ConfigurationPriceInThePlayersLocale() {
        // The locale holds for the rest of this scope, and the same line must give the same euro
        // text under it.
        MV_LOCALE_JUGADOR(es);
        ConfigurationPriceReachesTheMoneyLabels();
    }

    void RunRefusesAnIncompleteBaseAndAsksWithoutFilters() {
        MensajesGuion guion;
        // Clicking the only sign of match 6 empties it, so the run is refused, and the hand-set
        // count 9 goes back to 0.
        Clic("lblSigno1_6");
        L("lblApuCondicionadas")->setText("9");
        C<QPushButton>("cmdCalcularSINReducir")->click();
        QCOMPARE(guion.Textos(), QStringList({"ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO"}));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("0"));
        Clic("lblSigno1_6");
        guion.Limpiar();
        // Answering no to the filter question starts no run and leaves the combination saved.
        guion.Responder(false);
        C<QPushButton>("cmdCalcularSINReducir")->click();
        QCOMPARE(guion.Textos(),
                 QStringList({"NO HA SELECCIONADO NINGUN FILTRO, ¿ DESEA CONTINUAR ?"}));
        QVERIFY(!w_->EnProceso());
        QVERIFY(modelo_->CombinacionGuardada);
        // "desde fichero" with nothing imported.
        guion.Limpiar();
        C<QCheckBox>("chkCondicionar_0")->setChecked(true);
        // The switch to file mode empties the base, so the first refusal is the empty-match error
        // again.
        C<QRadioButton>("optQuinielaBase_1")->click();
        // The switch empties the base: nothing imported is nothing to condition.
        C<QPushButton>("cmdCalcularSINReducir")->click();
        QCOMPARE(guion.Textos(), QStringList({"ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO"}));
        guion.Limpiar();
        // With one sign per match the base is complete, and the refusal then comes from the empty
        // import, leaving the combination unsaved.
        for (auto& s : modelo_->comb.base.signos) s = {true, false, false};
        w_->MostrarBase();
        C<QPushButton>("cmdCalcularSINReducir")->click();
        QCOMPARE(guion.Textos(), QStringList({"ERROR: HAY 0 APUESTAS IMPORTADAS DESDE FICHERO"}));
        QVERIFY(!modelo_->CombinacionGuardada);
        QVERIFY(!w_->EnProceso());
    }

    void FinishedRunShowsItsCounts() {
        MensajesGuion guion;
        Mostrar();
        Clic("lblSignoX_0");
        // The filter ticked below allows exactly thirteen "1"s, so it drops 11 and X2 from the
        // four columns.
        Clic("lblSigno2_1");  // 2 x 2 = 4 columns
        C<QCheckBox>("chkCondicionar_0")->setChecked(true);
        modelo_->comb.filtros.numeroSignos.NumeroSignosUnos[13] = 1;  // exactly 13 "1"
        QSignalSpy fin(w_, &frmCondici::condicionado);
        C<QPushButton>("cmdCalcularSINReducir")->click();
        // Esperar waits for the run to finish, after which condicionado has been emitted once with
        // true.
        Esperar();
        QCOMPARE(fin.count(), 1);
        QCOMPARE(fin[0][0].toBool(), true);
        QVERIFY(guion.Cajas().empty());
        // Of 11, 12, X1, X2 in the first two matches, only 12 and X1 leave thirteen "1".
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("2"));
        // The reduced count equals the conditioned one, since no reduction was made.
        QCOMPARE(L("lblApuReducidas")->text(), QString("2"));
        // 2 * 0.75 = 1,50.
        QCOMPARE(L("lblApuCondicionadasEURO")->text(), QString("1,50"));
        QCOMPARE(L("lblApuCondicionadasEURO")->toolTip(), Q(TooltipPesetas(1.5)));
        // Filter 0's label shows the 2 it removed, and the model stores that count at index 1.
        QCOMPARE(L("lblNumeroELiminadas_0")->text(), QString("2"));
        QCOMPARE(L("lblNumeroELiminadas_1")->text(), QString("-"));
        QCOMPARE(L("lblTitulo")->text(), QString("Proceso completado con éxito"));
        QCOMPARE(modelo_->ApuestasCondicionadas.size(), size_t(2));
        // With X stored as 1 and 2 as 2, the first kept column is 12 and the second is X1.
        QCOMPARE(modelo_->ApuestasCondicionadas[0][1], std::uint8_t(2));
        QCOMPARE(modelo_->ApuestasCondicionadas[1][0], std::uint8_t(1));
        QCOMPARE(modelo_->NumeroApuestas, std::int64_t(2));
        QCOMPARE(modelo_->AciertosPorApuesta.size(), size_t(2));
        QCOMPARE(modelo_->EliminadasPorFiltro[1], std::int64_t(2));
        QVERIFY(!modelo_->cambiosFiltros);
        // A finished run leaves no pending changes, but the combination counts as unsaved.
        QVERIFY(!modelo_->CombinacionGuardada);
        QVERIFY(C<QWidget>("cmdCalcularSINReducir")->isVisible());
        QVERIFY(C<QWidget>("cmdDETENER")->isHidden());
        QVERIFY(C<QWidget>("picQuinielaBase")->isEnabled());
    }

    void GruposDeCBsWithoutLoadedColumnsAreWarnedAndLeftOut() {
        MensajesGuion guion;
        Mostrar();
        Clic("lblSignoX_0");
        auto& g = modelo_->comb.filtros.gruposCB;
        // Two blanks count as no name, so group 2 is left out while groups 3 and 5 are named with
        // no columns loaded.
        g.GruposCBFichero[2].assign(2, ' ');  // blank: not named
        g.GruposCBFichero[3] = "apuestas.txt";
        g.GruposCBFichero[5] = "otras.txt";
        C<QCheckBox>("chkCondicionar_14")->setChecked(true);
        C<QPushButton>("cmdCalcularSINReducir")->click();
        Esperar();
        // Only one warning comes, although two groups are named without columns.
        QCOMPARE(
            guion.Textos(),
            QStringList({"AVISO: El grupo 3 del filtro (GRUPOS de CBs) no tiene cargadas las "
                         "columnas, tiene que cargarlas manualmente entrando en la pantalla "
                         "del filtro.\r\nEl filtro no será tenido en cuenta al condicionar."}));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Aviso);
        // The filter is unticked in the window and in the model, and the run goes on without it,
        // keeping both columns.
        QVERIFY(!C<QCheckBox>("chkCondicionar_14")->isChecked());
        QVERIFY(!modelo_->comb.chkCondicionar[14]);
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("2"));
    }

    void DetenerStopsTheRunAndKeepsNoColumns() {
        MensajesGuion guion;
        Mostrar();
        // 3^14 columns; only rows 0 to 5 of the "1"-count filter are allowed.
        Clic("cmdMarcarQuinielaBase");  // 3^14 columns
        C<QCheckBox>("chkCondicionar_0")->setChecked(true);
        for (int v = 0; v <= 5; ++v) modelo_->comb.filtros.numeroSignos.NumeroSignosUnos[v] = 1;
        // Four stale columns are put in place so the test can show that a stop clears them.
        modelo_->ApuestasCondicionadas.resize(4);
        // The real engine, started only once the player has pressed the stop, however long
        // the click takes to come: a run of a few milliseconds could otherwise end before it.
        frmCondici::FijarMotor([](const Combinacion& c, const std::vector<std::uint8_t>* m,
                                  const Trabajo& t, double precio) {
            // EsperarHasta holds the run until the stop has reached the job.
            prueba::EsperarHasta([&t] { return t.Detenido(); });
            return mv::Condicionar(c, m, t, precio);
        });
        C<QPushButton>("cmdCalcularSINReducir")->click();
        // While the run is held, the stop button replaces the run button, the base is locked and
        // Timer1 polls every 5 ms.
        QVERIFY(w_->EnProceso());
        QVERIFY(C<QWidget>("cmdDETENER")->isVisible());
        QVERIFY(!C<QWidget>("cmdCalcularSINReducir")->isVisible());
        QVERIFY(!C<QWidget>("picQuinielaBase")->isEnabled());
        QVERIFY(C<QWidget>("cmdDETENER")->isEnabled());
        QVERIFY(w_->findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(w_->findChild<QTimer*>("Timer1")->interval(), 5);
        C<QPushButton>("cmdDETENER")->click();
        Esperar();
        QCOMPARE(guion.Textos(), QStringList({"PROCESO DETENIDO SIN FINALIZAR"}));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Aviso);
        // After a stop nothing is kept: the counts, columns and marks are cleared, the conditions
        // count as changed again, and the polling timer is off.
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("0"));
        QCOMPARE(L("lblNumeroELiminadas_0")->text(), QString("-"));
        QCOMPARE(L("lblTitulo")->text(), QString());
        QVERIFY(modelo_->ApuestasCondicionadas.empty());
        QVERIFY(modelo_->MarcaColumnaSistema.empty());
        QCOMPARE(modelo_->NumeroApuestas, std::int64_t(0));
        QVERIFY(modelo_->cambiosFiltros);
        QVERIFY(C<QWidget>("cmdCalcularSINReducir")->isVisible());
        QVERIFY(C<QWidget>("picQuinielaBase")->isEnabled());
        QVERIFY(!w_->findChild<QTimer*>("Timer1")->isActive());
        QVERIFY(L("lblTitulo")->styleSheet().contains("white"));
        // An empty hook replaces the waiting one before the test ends.
        frmCondici::FijarMotor({});
    }

    void NoMemoryEndsLikeAStopWithItsOwnMessage_data() {
        // Each row makes the engine fail one way: "reported" returns SinMemoria, and "thrown"
        // throws std::bad_alloc.
        QTest::addColumn<bool>("lanza");
        QTest::newRow("reported") << false;
        QTest::newRow("thrown") << true;
    }
    void NoMemoryEndsLikeAStopWithItsOwnMessage() {
        QFETCH(bool, lanza);
        frmCondici::FijarMotor(
            [lanza](const Combinacion&, const std::vector<std::uint8_t>*, const Trabajo&, double) {
                if (lanza) throw std::bad_alloc();
                ResultadoCondicionar r;
                r.estado = ResultadoCondicionar::Estado::SinMemoria;
                return r;
            });
        MensajesGuion guion;
        guion.Responder(true);  // no filter: go on
        QSignalSpy fin(w_, &frmCondici::condicionado);
        // Both failures end with condicionado(false) and the memory message. last() is used
        // because the filter question comes first.
        w_->Condicionar();
        Esperar();
        QCOMPARE(fin.count(), 1);
        QVERIFY(!fin[0][0].toBool());
        QCOMPARE(guion.Textos().last(),
                 QString("ERROR: NO HAY MEMORIA SUFICIENTE PARA DESARROLLAR EL SISTEMA"));
        QCOMPARE(guion.Cajas().back().icono, Icono::Error);
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("0"));
        // As after a stop, the stop button is hidden again and the base is unlocked.
        QVERIFY(C<QWidget>("cmdDETENER")->isHidden());
        QVERIFY(C<QWidget>("picQuinielaBase")->isEnabled());
    }

    void WindowFitsTheScreen() {
        Mostrar();
        // The smallest layout fits 1280 x 760, and the window itself stays within 1280 x 800.
        QVERIFY(w_->minimumSizeHint().width() <= 1280);
        QVERIFY(w_->minimumSizeHint().height() <= 760);
        QVERIFY(w_->width() <= 1280 && w_->height() <= 800);
    }

    void ModeSwitchesKeepTheWindowSizeInsideTheScreen() {
        Mostrar();
        const QSize antes = w_->size();
        // Four rounds of file mode and back: the size must not change, and the frame must stay
        // within 1280 x 800.
        for (int vuelta = 0; vuelta < 4; ++vuelta)
            for (int modo : {1, 0}) {
                C<QRadioButton>(QString("optQuinielaBase_%1").arg(modo))->click();
                QCoreApplication::processEvents();
                QCOMPARE(w_->size(), antes);
                QVERIFY2(w_->minimumSizeHint().width() <= 1280,
                         qPrintable(QString::number(w_->minimumSizeHint().width())));
                QVERIFY(w_->frameGeometry().width() <= 1280);
                QVERIFY(w_->frameGeometry().height() <= 800);
            }
        // A run swaps "DETENER" in and out and writes the long progress titles.
        MensajesGuion guion;
        // X on match 0 gives a 2-column run that keeps both columns; the window size must hold
        // through it.
        Clic("lblSignoX_0");
        C<QCheckBox>("chkCondicionar_0")->setChecked(true);
        C<QPushButton>("cmdCalcularSINReducir")->click();
        Esperar();
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("2"));
        QCOMPARE(w_->size(), antes);
    }
};

QTEST_MAIN(frmCondiciTest)
#include "frmCondici_test.moc"
