// "REDUCIR Al ..." from the main window: the run first when needed, the refusals, the
// reduction window on a small base, what is booked afterwards, and the options link.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app/windows/frmCondici.h"
#include "common/formato.h"
#include "kit/mensajes.h"
#include "reduction/windows/frmPorcentajesReduccion.h"
#include "reduction/windows/frmVentanaProceso.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;
using prueba::AlAbrirse;

namespace {
// The question asked when a run starts with no filter ticked; tests that expect the run to go on
// queue a yes with Responder(true) before the click, and most expected message lists start with
// it.
const QString kSinFiltro = QStringLiteral("NO HA SELECCIONADO NINGUN FILTRO, ¿ DESEA CONTINUAR ?");
}  // namespace

// Before each test, init opens a fresh main window and exposes it, and cleanup closes it, so no
// base, option or reduction carries over from one test to the next.
class frmCondiciReducirTest : public prueba::VentanaPrincipal {
    Q_OBJECT

    // Four triples: 81 columns, enough for "Al 13" to drop bets.
    void CuatroTriples() {
        // The ten other matches keep their single starting sign, so the base develops into 3 * 3 *
        // 3 * 3 = 81 columns.
        for (int i = 0; i < 4; ++i) modelo_->comb.base.signos[i] = {true, true, true};
        // Every final bet is later checked to hold 10 in its slot 14, and that value comes from
        // this pleno.
        modelo_->comb.base.plenoGoles = "2-1";  // code 2*4 + 1 + 1
        // The model was written directly, so the base panel and its counts are redrawn from it;
        // without this the window would still show the previous base.
        w_->MostrarBase();
        // This replaces the starting value 1 that DefaultOptionsReduceOnAFreshStart checks, so
        // this helper's options differ from a fresh start.
        modelo_->comb.opciones.MetodoReduccion = 0;  // MAXIMO
        modelo_->comb.opciones.CiclosActivados = 0;  // one cycle, then the window closes
    }
    // Counts the engine's runs and passes them to the real engine.
    int* ContarMotor() {
        // Static so that the counter outlives this call and the lambda reaches it without a
        // capture. The returned pointer stays valid for the rest of the test.
        static int corridas;
        // Reset on each call because the static keeps its value from earlier tests.
        corridas = 0;
        // Each engine call through the main window bumps the counter and then hands the same
        // arguments to mv::Condicionar, so the results are those of the real engine.
        frmCondici::FijarMotor([](const Combinacion& c, const std::vector<std::uint8_t>* m,
                                  const Trabajo& t, double p) {
            ++corridas;
            return mv::Condicionar(c, m, t, p);
        });
        return &corridas;
    }

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() {
        AbrirVentana();
        Exponer();
    }
    void cleanup() { CerrarVentana(); }

    // One click does the whole chain. The answered filter question leads to one engine run over
    // the 81 columns and then the "Al 13" reduction, and the checks that follow run once the click
    // has returned.
    void ReduceButtonConditionsThenReducesAndBooks() {
        MensajesGuion guion;
        CuatroTriples();
        int* corridas = ContarMotor();
        guion.Responder(true);  // no filter switched on: go on
        C<QPushButton>("cmdReducir")->click();
        // Exactly one run: nothing had been conditioned yet, so the button ran the engine before
        // reducing.
        QCOMPARE(*corridas, 1);
        QCOMPARE(guion.Textos(), QStringList({kSinFiltro}));
        // With no filter ticked no column is dropped, so all 81 stay conditioned.
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("81"));
        QVERIFY(modelo_->reduccionHecha);
        const auto n = modelo_->NumeroApuestas;
        // The bound is strict on both sides: the reduction must keep at least one bet and must
        // drop at least one of the 81.
        QVERIFY2(n > 0 && n < 81, qPrintable(QString::number(n)));
        QCOMPARE(std::int64_t(modelo_->ApuestasFinales.size()), n);
        QCOMPARE(L("lblApuReducidas")->text(), QString::number(n));
        // The euro label is the reduced count times the price of 0.75 per bet, formatted like
        // every other money figure.
        QCOMPARE(L("lblApuReducidasEURO")->text(), QString::fromStdString(FormatoDinero(n * 0.75)));
        QCOMPARE(L("lblTitulo")->text(), QString("Reducción Al 13 realizada con éxito"));
        // Every conditioned column lies within one error of some bet.
        for (const auto& c : modelo_->ApuestasCondicionadas) {
            // Covering check: fallos counts the matches in which a column and a bet differ. For
            // example, a column that differs from some bet only in match 2 gives fallos 1, so it
            // counts as covered.
            bool cubierta = false;
            for (const auto& b : modelo_->ApuestasFinales) {
                int fallos = 0;
                for (int m = 0; m < kPartidos; ++m) fallos += c[m] != b[m];
                cubierta = cubierta || fallos <= 1;
            }
            QVERIFY(cubierta);
        }
        // Slot 14 of every bet holds the pleno, which is the 10 that CuatroTriples set.
        for (const auto& b : modelo_->ApuestasFinales) QCOMPARE(int(b[14]), 10);
        // After the reduction the screen is unlocked again and the button can be pressed.
        QVERIFY(!w_->Bloqueada());
        QVERIFY(C<QWidget>("cmdReducir")->isEnabled());

        // The reduced bets survive every consumer; the links' refusals now let them pass.
        const auto reducidas = modelo_->ApuestasFinales;
        guion.Limpiar();
        // Both consumers return true for the reduced set: neither refuses it.
        QVERIFY(w_->PrepararApuestas());
        QVERIFY(w_->ConfirmarEscrutinioMultiple());
        bool visto = false;
        QString apuestas;
        // AlAbrirse runs the handler when the named dialog opens and sets visto. The handler has
        // to close the dialog through cmdVolver, or its modal loop would hold the test.
        AlAbrirse(
            "mv::frmPorcentajesReduccion",
            [&](QDialog* d) {
                apuestas = d->findChild<QLabel*>("lblApuestasDESPUES")->text();
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        // The second reduction-options link opens the percentages window for the current bets.
        QTest::mouseClick(L("lblOpcionesReduccion_1"), Qt::LeftButton);
        QVERIFY(visto);
        QCOMPARE(apuestas, QStringLiteral("Apu. : %1").arg(n));
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(modelo_->ApuestasFinales, reducidas);

        // Nothing changed: the menu item reduces the same columns without a new run.
        guion.Limpiar();
        // The conditions are unchanged since the run, so the menu item reduces without calling the
        // engine; the counter stays at 1.
        w_->findChild<QAction*>("menuReducirCombinacion")->trigger();
        QCOMPARE(*corridas, 1);
        QVERIFY(guion.Textos().isEmpty());
        QVERIFY(modelo_->reduccionHecha);
    }

    // A sign clicked after a finished run marks the conditions as changed, and REDUCIR then runs
    // the engine again before it reduces.
    void ChangedConditionsRunTheEngineFirst() {
        MensajesGuion guion;
        CuatroTriples();
        int* corridas = ContarMotor();
        guion.Responder(true);
        // CondicionarYEsperar consumes the first queued yes and leaves one engine run behind.
        QVERIFY(w_->CondicionarYEsperar());
        QCOMPARE(*corridas, 1);
        // Adding X to match 5 turns its single sign into a double, so the columns double from 81
        // to 162.
        QTest::mouseClick(L("lblSignoX_5"), Qt::LeftButton);  // the base changed
        QVERIFY(modelo_->cambiosFiltros);
        // The old texts are cleared and a new yes is queued, because the second run asks the
        // filter question again.
        guion.Limpiar();
        guion.Responder(true);
        C<QPushButton>("cmdReducir")->click();
        QCOMPARE(*corridas, 2);
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("162"));
        QVERIFY(modelo_->reduccionHecha);
    }

    // caso picks the setup applied in RefusalsEndTheReduction, textos lists the boxes expected in
    // order, and reducidas is the reduced-count label after the refusal.
    void RefusalsEndTheReduction_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("reducidas");
        // An empty match is refused before the filter question, so this row has no kSinFiltro and
        // no answer is queued for it.
        QTest::newRow("match without sign")
            << 0 << QStringList({"ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO"}) << "0";
        QTest::newRow("one conditioned column")
            << 1 << QStringList({kSinFiltro, "LA REDUCCION DE 1 APUESTA ES SIEMPRE 1 APUESTA"})
            << "1";
        // Exact-count mode asks for 82 bets, which is one more than the 81 conditioned columns.
        QTest::newRow("exact count above the columns")
            << 2
            << QStringList({kSinFiltro,
                            "ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS Y DICHO "
                            "NUMERO SUPERA EL SISTEMA CONDICIONADO GENERADO, CAMBIE EL NUMERO"})
            << "81";
        QTest::newRow("stopped run")
            << 3 << QStringList({kSinFiltro, "PROCESO DETENIDO SIN FINALIZAR"}) << "0";
    }
    void RefusalsEndTheReduction() {
        QFETCH(int, caso);
        QFETCH(QStringList, textos);
        QFETCH(QString, reducidas);
        MensajesGuion guion;
        CuatroTriples();
        switch (caso) {
            case 0:
                // Match 9 loses all three signs, leaving the base with a match that has no
                // forecast.
                modelo_->comb.base.signos[9] = {false, false, false};
                w_->MostrarBase();
                break;
            case 1:
                // Every match gets a single "1", so the base develops into exactly one column.
                for (auto& s : modelo_->comb.base.signos) s = {true, false, false};
                w_->MostrarBase();
                break;
            case 2:
                modelo_->comb.opciones.ApuestasExactasReduccion = 1;
                modelo_->comb.opciones.NumeroColumnasReduccion = 82;
                break;
            case 3:
                // The engine is replaced by one that returns Detenido at once, as if the player
                // had stopped the run.
                frmCondici::FijarMotor([](const Combinacion&, const std::vector<std::uint8_t>*,
                                          const Trabajo&, double) {
                    ResultadoCondicionar r;
                    r.estado = ResultadoCondicionar::Estado::Detenido;
                    return r;
                });
                break;
        }
        // A one-column sentinel stands in ApuestasFinales before the click; each refusal must
        // leave it untouched.
        const std::vector<Columna> antes = {Columna{}};
        modelo_->ApuestasFinales = antes;
        // Only the cases that reach the filter question get a yes; case 0 is refused before it is
        // asked.
        if (caso != 0) guion.Responder(true);
        C<QPushButton>("cmdReducir")->click();
        QCOMPARE(guion.Textos(), textos);
        QCOMPARE(L("lblApuReducidas")->text(), reducidas);
        // Whatever the cause, a refusal leaves no reduction booked, no lock on the screen and no
        // run in progress.
        QVERIFY(!modelo_->reduccionHecha);
        QCOMPARE(modelo_->ApuestasFinales, antes);
        QVERIFY(!w_->Bloqueada());
        QVERIFY(!w_->EnProceso());
    }

    // A new player marks a few triples and presses "REDUCIR Al 13" with the options as
    // they start (REDOLA, external reducing columns, cycles until stopped).
    void DefaultOptionsReduceOnAFreshStart() {
        MensajesGuion guion;
        // Five triples give 3^5 = 243 columns.
        for (int i = 0; i < 5; ++i) modelo_->comb.base.signos[i] = {true, true, true};
        w_->MostrarBase();
        // The starting options are only checked here, not set, so the test reduces with what a
        // fresh start gives.
        QCOMPARE(modelo_->comb.opciones.MetodoReduccion, 1);
        QCOMPARE(modelo_->comb.opciones.ColumnasReductoras, 1);
        guion.Responder(true);  // no filter switched on: go on
        int ciclosVistos = 0;
        // The click below blocks inside the run window's own loop, so this timer polls from inside
        // it every 5 ms. It presses stop once cycle 20 is reached, and ciclosVistos makes sure it
        // presses only once.
        QTimer vigia;
        vigia.setInterval(5);
        connect(&vigia, &QTimer::timeout, [&] {
            auto* v = qobject_cast<frmVentanaProceso*>(QApplication::activeModalWidget());
            if (!v) return;
            const auto e = v->reductor().Estado();
            // The timer returns early until cycle 20 is reached, and again on every tick after the
            // stop has been pressed.
            if (e.cicloActual < 20 || ciclosVistos) return;
            ciclosVistos = int(e.cicloActual);
            v->findChild<QPushButton*>(QStringLiteral("cmdStopVP"))->click();
        });
        vigia.start();
        // The click returns only when the run window has closed, after the stop that the timer
        // pressed.
        C<QPushButton>("cmdReducir")->click();
        vigia.stop();
        QVERIFY(ciclosVistos >= 20);
        QCOMPARE(guion.Textos(), QStringList({kSinFiltro}));
        QCOMPARE(L("lblTitulo")->text(), QString("Reducción Al 13 realizada con éxito"));
        QVERIFY(modelo_->reduccionHecha);
        // 243 columns "Al 13": the best known cover has 27 bets.
        QVERIFY2(modelo_->NumeroApuestas >= 27 && modelo_->NumeroApuestas <= 30,
                 qPrintable(QString::number(modelo_->NumeroApuestas)));
        QCOMPARE(L("lblApuReducidas")->text(), QString::number(modelo_->NumeroApuestas));
    }

    // Paused, the run window offers "%": the sign percentages of its best cover so far.
    void PausedRunShowsThePercentagesOfTheBestCover() {
        MensajesGuion guion;
        // Seven triples give 3^7 = 2187 columns, which the run window shows as "2.187" until a
        // reduced count replaces it.
        for (int i = 0; i < 7; ++i) modelo_->comb.base.signos[i] = {true, true, true};
        w_->MostrarBase();
        guion.Responder(true);  // no filter switched on: go on
        // When MARVENTO_CAPTURAS names a folder, screenshots of both windows are saved there; when
        // it is unset none are taken.
        const QString capturas = qEnvironmentVariable("MARVENTO_CAPTURAS");
        // fase steps through the run. At 0 it waits for cycle 3 and pauses; at 1 it waits for the
        // pause and a reduced count; at 2 the percentages window is open; at 3 the run continues
        // and is stopped; 4 means done.
        int fase = 0;
        QString apuestasVP, apuestasVista;
        QTimer vigia;
        vigia.setInterval(10);
        connect(&vigia, &QTimer::timeout, [&] {
            auto* m = QApplication::activeModalWidget();
            if (auto* v = qobject_cast<frmVentanaProceso*>(m)) {
                auto* porcentajes = v->findChild<QPushButton*>(QStringLiteral("cmdVerPorcentajes"));
                // Cycle 3 is awaited so that a best cover exists before the pause.
                if (fase == 0 && v->reductor().Estado().cicloActual >= 3) {
                    v->findChild<QPushButton*>(QStringLiteral("cmdPause"))->click();
                    fase = 1;
                } else if (fase == 1 && v->reductor().Estado().enPausa &&
                           v->findChild<QLabel*>(QStringLiteral("lblApuestasVP"))->text() !=
                               QStringLiteral("2.187")) {
                    QVERIFY(porcentajes->isVisible());
                    apuestasVP = v->findChild<QLabel*>(QStringLiteral("lblApuestasVP"))->text();
                    if (!capturas.isEmpty())
                        v->grab().save(capturas + QStringLiteral("/frmVentanaProceso_pausa.png"));
                    fase = 2;
                    // Clicked from outside this slot: the window it opens runs its own loop.
                    QTimer::singleShot(0, porcentajes, &QPushButton::click);
                } else if (fase == 3) {
                    v->findChild<QPushButton*>(QStringLiteral("cmdContinuar"))->click();
                    v->findChild<QPushButton*>(QStringLiteral("cmdStopVP"))->click();
                    fase = 4;
                }
            } else if (auto* p = qobject_cast<frmPorcentajesReduccion*>(m); p && fase == 2) {
                apuestasVista = p->findChild<QLabel*>(QStringLiteral("lblApuestasDESPUES"))->text();
                if (!capturas.isEmpty())
                    p->grab().save(capturas + QStringLiteral("/frmPorcentajesReduccion_pausa.png"));
                // Closing it returns to the paused run window, and fase 3 then resumes and stops
                // the run.
                p->findChild<QToolButton*>(QStringLiteral("cmdVolver"))->click();
                fase = 3;
            }
        });
        vigia.start();
        C<QPushButton>("cmdReducir")->click();
        vigia.stop();
        // Reaching 4 proves that every step fired, including the opening of the percentages
        // window.
        QCOMPARE(fase, 4);
        // The window opened from the pause shows the same bet count as the run window held when it
        // was paused.
        QCOMPARE(apuestasVista, QStringLiteral("Apu. : ") + apuestasVP);
        QVERIFY(modelo_->reduccionHecha);
        QCOMPARE(L("lblTitulo")->text(), QString("Reducción Al 13 realizada con éxito"));
    }

    void OptionsLinkSetsTheButtonCaption() {
        MensajesGuion guion;
        // The caption starts at the default level, Al 13.
        QCOMPARE(C<QPushButton>("cmdReducir")->text(), QString("REDUCIR Al 13"));
        bool visto = false;
        AlAbrirse(
            "mv::frmOpcionesReduccion",
            [](QDialog* d) {
                // Index 3 of the level box is stored as TipoReduccion 3, and the caption then
                // reads Al 11.
                d->findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(3);
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        // The first reduction-options link opens the options window.
        QTest::mouseClick(L("lblOpcionesReduccion_0"), Qt::LeftButton);
        QVERIFY(visto);
        QCOMPARE(modelo_->comb.opciones.TipoReduccion, 3);
        QCOMPARE(C<QPushButton>("cmdReducir")->text(), QString("REDUCIR Al 11"));
        // A new base resets the options and the caption with them.
        w_->NuevaQuinielaBase();
        // NuevaQuinielaBase puts the options back to their defaults, and the caption follows them.
        QCOMPARE(C<QPushButton>("cmdReducir")->text(), QString("REDUCIR Al 13"));
    }

    // "Al 12" chosen, then the window closed by the desktop instead of its return image: the
    // close is refused with the choice still on screen, and the return image then stores it.
    void OptionsWindowKeepsALevelClosedByTheDesktop_data() {
        // forma picks how the close is tried: a close event sent to the window, a close request
        // from the window system, or the Esc key.
        QTest::addColumn<int>("forma");
        QTest::newRow("title bar") << 0;
        QTest::newRow("Alt+F4") << 1;
        QTest::newRow("Esc") << 2;
    }
    void OptionsWindowKeepsALevelClosedByTheDesktop() {
        QFETCH(int, forma);
        MensajesGuion guion;
        bool visto = false;
        bool abierta = false;
        QString mostrado;
        AlAbrirse(
            "mv::frmOpcionesReduccion",
            [&](QDialog* d) {
                auto* tipo = d->findChild<QComboBox*>("cboTipoReduccion");
                // The item is found by its text, so the test doesn't depend on the order of the
                // levels in the box.
                tipo->setCurrentIndex(tipo->findText(QStringLiteral("Al 12")));
                if (forma == 0) {
                    QCloseEvent e;  // the title bar's button
                    QApplication::sendEvent(d->windowHandle(), &e);
                } else if (forma == 1) {
                    d->windowHandle()->close();  // the window system's close request
                } else {
                    QTest::keyClick(tipo, Qt::Key_Escape);
                }
                // If the close was refused the dialog is still visible; abierta records that for
                // the checks after the click.
                abierta = d->isVisible();
                mostrado = tipo->currentText();
                // The return image is clicked only when the window survived; otherwise the close
                // already ended the dialog and the abierta check below fails.
                if (abierta) d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        QTest::mouseClick(L("lblOpcionesReduccion_0"), Qt::LeftButton);
        QVERIFY(visto);
        QVERIFY(abierta);
        QCOMPARE(mostrado, QStringLiteral("Al 12"));
        // The caption shows Al 12, so the choice that outlived the refused close was stored by the
        // return image.
        QCOMPARE(C<QPushButton>("cmdReducir")->text(), QString("REDUCIR Al 12"));
        // The refused close shows no message box.
        QVERIFY(guion.Textos().isEmpty());
    }
};

QTEST_MAIN(frmCondiciReducirTest)
#include "frmCondici_reducir_test.moc"
