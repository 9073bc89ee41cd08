// The tickets viewer: its load from the model, the hit check and what it shows, the
// result entry (labels, Pleno al 15 chooser, random draw with keep boxes, automatic
// switch), the hand-offs to the tools, the ticket report and the way out.
#include "results/windows/Form2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>

#include "common/formato.h"
#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"
#include "support/controles.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"

using namespace mv;
using prueba::Control;

namespace {

// A bet with h hits (0..14) against the result "1" x 14 with the Pleno al 15 code 1
// ("0-0"); 15 makes a Pleno al 15 winner.
Columna ConAciertos(int h) {
    // Matches h to 13 get sign 2 against the result's 0, so h of the 14 match signs hit; for h =
    // 15 the loop runs no times and c[14] = 1 matches the Pleno al 15 code, while any other h gets
    // code 2, a miss.
    Columna c{};
    for (int m = std::min(h, 14); m < 14; ++m) c[std::size_t(m)] = 2;
    c[14] = h == 15 ? 1 : 2;
    return c;
}

void Apuestas(Modelo& m, std::initializer_list<int> aciertos) {
    m.ApuestasFinales.clear();
    for (int h : aciertos) m.ApuestasFinales.push_back(ConAciertos(h));
    // Kept equal to the list's size; only CountNeverReadsPastTheBets sets it larger.
    m.NumeroApuestas = std::int64_t(m.ApuestasFinales.size());
}

// The result "1" everywhere with the Pleno al 15 "0-0".
void ResultadoUnos(Modelo& m) {
    m.comb.ColumnaGanadora.fill(0);
    m.comb.ColumnaGanadora[14] = 1;
}

QStringList Entradas(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

bool Elegida(QWidget& w, const QString& nombre) {
    // The result labels mark the chosen sign with the dynamic property "elegido", not in their
    // text.
    return w.findChild<QLabel*>(nombre)->property("elegido").toBool();
}

// Something a check overwrites: while it stands, no check has run.
void Marcar(Modelo& m) { m.DistribucionAciertos.fill(-1); }
// A check writes counts of 0 or more, so -1 left at index 0 means no check ran since Marcar.
bool Comprobado(const Modelo& m) { return m.DistribucionAciertos[0] != -1; }

}  // namespace

// dir_ serves as the program folder for the whole run, and the ticket report is written there.
class Form2Test : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Points the program folder at the temporary directory and sets the separators so amounts
        // read as in 1.234,50: comma for decimals, dot between thousands.
        FijarCarpetaPrograma(dir_.path().toStdString());
        Separadores() = {',', '.'};
    }
    // Drops any URL opener a test installed, so no later test opens files through it.
    void cleanup() { FijarAbridorUrl({}); }

    // Eight bets make a ticket, rounded up: 8 bets give 1 ticket, 9 give 2, and 8001 give
    // 1000.125, rounded up to 1.001.
    void LoadShowsTotalsAndTickets_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("boletos");
        QTest::newRow("one") << 1 << " Boletos    : 1";
        QTest::newRow("eight") << 8 << " Boletos    : 1";
        QTest::newRow("nine") << 9 << " Boletos    : 2";
        QTest::newRow("sixteen") << 16 << " Boletos    : 2";
        QTest::newRow("many") << 8001 << " Boletos    : 1.001";
    }
    void LoadShowsTotalsAndTickets() {
        QFETCH(int, n);
        QFETCH(QString, boletos);
        Modelo m;
        m.PrecioApuesta = 0.75;
        // Every bet alike; only their number matters here.
        m.ApuestasFinales.assign(std::size_t(n), ConAciertos(0));
        m.NumeroApuestas = n;
        Form2 w(m, {});
        QCOMPARE(Control<QLabel>(w, "lblBoletos")->text(), boletos);
        QCOMPARE(Control<QLabel>(w, "lblApuestas")->text(),
                 QStringLiteral(" Apuestas : ") + QString::fromStdString(FormatoCuenta(n)));
        QCOMPARE(Control<QLabel>(w, "lblEuros")->text(),
                 QString::fromStdString(FormatoDinero(n * 0.75)) + QStringLiteral(" Euros"));
        // The tooltip converts the stake to pesetas at the fixed rate of 166.386 per euro.
        QCOMPARE(Control<QLabel>(w, "lblEuros")->toolTip(),
                 QString::fromStdString(TextoNumero(0.75 * 166.386 * n)) + QStringLiteral(" Pts"));
    }

    // The window is as wide as what it shows: no empty band beyond its right margin, and
    // the status line of a check, while it is up, neither widens nor moves anything.
    void WidthIsWhatItShows() {
        Modelo m;
        Apuestas(m, {14, 13, 0});
        ResultadoUnos(m);
        Form2 w(m, {});
        w.show();
        // Waits until the window is exposed, so sizes and positions are laid out before they are
        // measured.
        QVERIFY(prueba::EsperarExpuesta(&w));
        // The right edge of what is drawn: panels and controls, not the bare containers
        // that only lay them out.
        auto derecha = [&w] {
            int x = 0;
            for (QWidget* h : w.findChildren<QWidget*>())
                if (h->isVisibleTo(&w) && QByteArray(h->metaObject()->className()) != "QWidget")
                    x = std::max(x, h->mapTo(&w, QPoint(h->width(), 0)).x());
            return x;
        };
        const int margen = w.layout()->contentsMargins().right();
        // Allows 2 pixels of slack beyond the layout's right margin.
        QVERIFY2(
            w.width() - derecha() <= margen + 2,
            qPrintable(
                QStringLiteral("%1 wide, what it shows ends at %2").arg(w.width()).arg(derecha())));
        const QSize tamano = w.size();
        auto* titulo = Control<QLabel>(w, "lblTitulo");
        // Shown by hand as a check would show it; the window must keep its size, keep every
        // control inside the margin, hold the label within its bounds and lay it over neither
        // panel.
        titulo->show();
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), tamano);
        QVERIFY(derecha() <= w.width() - margen);
        const QRect sitio(titulo->mapTo(&w, QPoint(0, 0)), titulo->size());
        QVERIFY(QRect(QPoint(0, 0), w.size()).contains(sitio));
        for (const char* panel : {"picEstadisticas", "picPartidos"}) {
            const QWidget* p = Control<QWidget>(w, panel);
            QVERIFY(!QRect(p->mapTo(&w, QPoint(0, 0)), p->size()).intersects(sitio));
        }
        titulo->hide();
    }

    void LoadTakesNamesFileAndResultFromTheModel() {
        Modelo m;
        Apuestas(m, {0});
        m.comb.ficheroBase = "Jornada 12.xml";
        m.comb.base.equipos[0] = "Real Sociedad-Athletic Club";  // 27 characters
        m.comb.base.equipos[14] = "Betis-Sevilla";
        m.comb.ColumnaGanadora = {1, 2, 2, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};  // Pleno 0
        // The main window's boxes hold the result: an emptied box keeps its match's sign,
        // a box the player typed gives its own.
        const char* cajas = "X2?21X21X21X2";
        // '?' stands for an emptied box ('\0'). Match 1: box X, model X; match 3: box emptied,
        // model 2 kept; match 4: box 2 over the model's X, so the model turns to 2.
        for (int i = 0; i < 13; ++i) m.ResultadoVisible[i] = cajas[i] == '?' ? '\0' : cajas[i];
        m.ResultadoVisible[13] = '2';
        // The full path goes to the tooltip; the title and the box show only the file name.
        Form2 w(m, {}, QStringLiteral("/home/jugador/Jornada 12.xml"));
        QCOMPARE(w.windowTitle(), QStringLiteral("MARVENTOGOLES 10Di4 - Fichero : Jornada 12.xml"));
        QCOMPARE(Control<QLineEdit>(w, "txtFichero")->text(), QStringLiteral("Jornada 12.xml"));
        QCOMPARE(Control<QLineEdit>(w, "txtFichero")->toolTip(),
                 QStringLiteral("/home/jugador/Jornada 12.xml"));
        // The label keeps " 1." plus the first 23 characters of a long name; the tooltip keeps the
        // name whole.
        QCOMPARE(Control<QLabel>(w, "lblPartidos_0")->text(),
                 QStringLiteral(" 1.Real Sociedad-Athletic "));
        QCOMPARE(Control<QLabel>(w, "lblPartidos_0")->toolTip(),
                 QStringLiteral(" 1.Real Sociedad-Athletic Club"));
        // A match with no name shows "Partido" and its number; two-digit numbers take the leading
        // space's place.
        QCOMPARE(Control<QLabel>(w, "lblPartidos_1")->text(), QStringLiteral(" 2.Partido2"));
        QCOMPARE(Control<QLabel>(w, "lblPartidos_14")->text(), QStringLiteral("15.Betis-Sevilla"));
        QVERIFY(Elegida(w, "lblResultadoX_0"));
        QVERIFY(!Elegida(w, "lblResultado1_0"));
        QVERIFY(Elegida(w, "lblResultado2_1"));
        QVERIFY(Elegida(w, "lblResultado2_2"));
        QVERIFY(Elegida(w, "lblResultado2_3"));
        QCOMPARE(m.comb.ColumnaGanadora[3], 2);
        // A code that is no goal pair reads "0-0", the code 1.
        QCOMPARE(Control<QLabel>(w, "lblJornadaPLENOGOLES")->text(), QStringLiteral("0-0"));
        QCOMPARE(m.comb.ColumnaGanadora[14], 1);
        // The Pleno al 15 chooser stays hidden until its label is clicked.
        QVERIFY(Control<QWidget>(w, "cboJornadaPLENOGOLES")->isHidden());
        QCOMPARE(Control<QComboBox>(w, "cboJornadaPLENOGOLES")->currentText(),
                 QStringLiteral("0-0"));
        QCOMPARE(Control<QComboBox>(w, "cboTipoPremioaMostrar")->currentText(),
                 QStringLiteral("Todos"));
        QVERIFY(Control<QCheckBox>(w, "chkComprobacionAciertos")->isChecked());
        QCOMPARE(Control<QCheckBox>(w, "chkComprobacionAciertos")->toolTip(),
                 QStringLiteral("Comprobación automática de aciertos : ACTIVADA"));
        for (int i = 0; i < 14; ++i)
            QVERIFY(!Control<QCheckBox>(w, qPrintable(QStringLiteral("chkMarcado_%1").arg(i)))
                         ->isChecked());
        // With no tools given the image is still shown; ToolsWithoutTheirWindowStayOff checks that
        // it is disabled.
        QVERIFY(!Control<QWidget>(w, "imgAnalisisFiltros_0")->isHidden());
        QCOMPARE(Control<QWidget>(w, "imgVolver_0")->toolTip(),
                 QStringLiteral("Volver al menú anterior"));
    }

    void CheckShowsCountsListsAndTheBase() {
        Modelo m;
        ResultadoUnos(m);
        // Ticket 1: a Pleno al 15 winner, a 14, an 11; ticket 2: an 11 at bet 9; ticket 3:
        // two 12s; and a 9.
        Apuestas(m, {15, 0, 14, 3, 4, 5, 6, 11, 11, 9, 0, 0, 0, 0, 0, 0, 12, 1, 12});
        m.comb.base.signos[0] = {true, false, true};  // "1 2" against "1": a hit
        m.comb.base.signos[1] = {false, true, true};  // " X2" against "1": a miss
        m.comb.base.plenoGoles = "1-0";               // against "0-0": a miss
        Form2 w(m, {});
        // A Pleno al 15 winner also counts among the 14s, so index 14 holds 2 and the sum over
        // 0..14, without index 15, equals the 19 bets: seven 0s, two 14s, two 11s, two 12s and one
        // each of 1, 3, 4, 5, 6 and 9.
        QCOMPARE(m.DistribucionAciertos[15], 1);
        QCOMPARE(m.DistribucionAciertos[14], 2);
        QCOMPARE(m.DistribucionAciertos[0], 7);
        std::int64_t suma = 0;
        for (int h = 0; h <= 14; ++h) suma += m.DistribucionAciertos[std::size_t(h)];
        QCOMPARE(suma, m.NumeroApuestas);

        // Label k shows the bets with 15 - k hits; single-digit counts are padded, as in "De   9".
        QCOMPARE(Control<QLabel>(w, "lblPremios_0")->text(), QStringLiteral("De 15 : 1"));
        QCOMPARE(Control<QLabel>(w, "lblPremios_1")->text(), QStringLiteral("De 14 : 2"));
        QCOMPARE(Control<QLabel>(w, "lblPremios_4")->text(), QStringLiteral("De 11 : 2"));
        QCOMPARE(Control<QLabel>(w, "lblPremios_5")->text(), QStringLiteral("De 10 : 0"));
        QCOMPARE(Control<QLabel>(w, "lblPremios_6")->text(), QStringLiteral("De   9 : 1"));
        QCOMPARE(Control<QLabel>(w, "lblPremios_15")->text(), QStringLiteral("De   0 : 7"));

        using L = QStringList;
        // Each list holds the ticket number of every bet with that many hits, repeats kept, in bet
        // order: bets 1-8 are ticket 1, 9-16 ticket 2, 17-19 ticket 3, so the two 11s (bets 8 and
        // 9) give "1" and "2".
        QCOMPARE(Entradas(Control<QComboBox>(w, "CboAciertos_0")), L{"1"});
        QCOMPARE(Entradas(Control<QComboBox>(w, "CboAciertos_1")), (L{"1", "1"}));
        QCOMPARE(Entradas(Control<QComboBox>(w, "CboAciertos_3")), (L{"3", "3"}));
        QCOMPARE(Entradas(Control<QComboBox>(w, "CboAciertos_4")), (L{"1", "2"}));
        QCOMPARE(Entradas(Control<QComboBox>(w, "CboAciertos_5")), L{});
        // A list with entries shows its first one; an empty one shows nothing.
        QCOMPARE(Control<QComboBox>(w, "CboAciertos_4")->currentText(), QStringLiteral("1"));
        QCOMPARE(Control<QComboBox>(w, "CboAciertos_5")->currentText(), QString());
        // The 13s list is empty, yet shown like a full one.
        QVERIFY(Control<QComboBox>(w, "CboAciertos_2")->isVisible() ==
                Control<QComboBox>(w, "CboAciertos_0")->isVisible());
        // The lists are views over the check, never an item per entry.
        auto* vista = qobject_cast<QListView*>(Control<QComboBox>(w, "CboAciertos_1")->view());
        QVERIFY(vista && vista->uniformItemSizes());

        auto* base = Control<QListWidget>(w, "lstBASE");
        QVERIFY(!base->isEnabled());
        // One row per match plus the Pleno al 15; a row is selected where the base misses the
        // result.
        QCOMPARE(base->count(), 15);
        QCOMPARE(base->item(0)->text(), QStringLiteral("1 2"));
        QCOMPARE(base->item(1)->text(), QStringLiteral(" X2"));
        QCOMPARE(base->item(2)->text(), QStringLiteral("1  "));
        QCOMPARE(base->item(14)->text(), QStringLiteral("1-0"));
        QVERIFY(!base->item(0)->isSelected());
        QVERIFY(base->item(1)->isSelected());
        QVERIFY(!base->item(2)->isSelected());
        QVERIFY(base->item(14)->isSelected());
        // The check's status line is hidden once the window has loaded.
        QVERIFY(Control<QLabel>(w, "lblTitulo")->isHidden());
    }

    void ResultLabelsCheckOnlyOnAChange() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {14, 13});
        m.comb.base.signos[0] = {true, false, true};
        Form2 w(m, {});
        Marcar(m);
        QTest::mouseClick(Control<QWidget>(w, "lblResultado1_0"), Qt::LeftButton);
        QVERIFY(!Comprobado(m));  // already the result's sign
        QTest::mouseClick(Control<QWidget>(w, "lblResultadoX_0"), Qt::LeftButton);
        // With X at match 1 the 14-hit bet drops to 13, and the 13-hit bet, which already missed
        // match 14, drops to 12.
        QVERIFY(Comprobado(m));
        QCOMPARE(m.comb.ColumnaGanadora[0], 1);
        QVERIFY(Elegida(w, "lblResultadoX_0"));
        QVERIFY(!Elegida(w, "lblResultado1_0"));
        QCOMPARE(m.DistribucionAciertos[13], 1);
        QCOMPARE(m.DistribucionAciertos[12], 1);
        QVERIFY(Control<QListWidget>(w, "lstBASE")->item(0)->isSelected());  // "1 2" vs "X"
    }

    void SwitchOffKeepsTheLastCountsAndEmptiesTheView() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {14, 12});
        Form2 w(m, {});
        auto* chk = Control<QCheckBox>(w, "chkComprobacionAciertos");
        // Switching off empties the labels and lists but leaves the model's counts as the last
        // check made them.
        QTest::mouseClick(chk, Qt::LeftButton);
        QVERIFY(!chk->isChecked());
        QCOMPARE(chk->toolTip(),
                 QStringLiteral("Comprobación automática de aciertos : DESACTIVADA"));
        QCOMPARE(Control<QLabel>(w, "lblPremios_1")->text(), QString());
        QCOMPARE(Control<QComboBox>(w, "CboAciertos_1")->count(), 0);
        QCOMPARE(m.DistribucionAciertos[14], 1);

        // Changes of the result only move the labels and the model's result.
        QTest::mouseClick(Control<QWidget>(w, "lblResultado2_13"), Qt::LeftButton);
        QCOMPARE(m.comb.ColumnaGanadora[13], 2);
        QCOMPARE(m.DistribucionAciertos[14], 1);
        QCOMPARE(Control<QLabel>(w, "lblPremios_1")->text(), QString());

        // Switching on checks the changed result: with 2 at match 14 the 14-hit bet misses it
        // (13), while the 12-hit bet, which had 2 at matches 13 and 14, now hits 14 and still
        // misses 13 (13), both in ticket 1.
        QTest::mouseClick(chk, Qt::LeftButton);
        QCOMPARE(chk->toolTip(), QStringLiteral("Comprobación automática de aciertos : ACTIVADA"));
        QCOMPARE(m.DistribucionAciertos[14], 0);
        QCOMPARE(m.DistribucionAciertos[13], 2);
        QCOMPARE(Control<QLabel>(w, "lblPremios_2")->text(), QStringLiteral("De 13 : 2"));
        QCOMPARE(Entradas(Control<QComboBox>(w, "CboAciertos_2")), (QStringList{"1", "1"}));
    }

    void RandomDrawKeepsTheTickedMatches() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {0});
        Form2 w(m, {});
        // Every box ticked: nothing drawn, no check.
        for (int i = 0; i < 14; ++i)
            Control<QCheckBox>(w, qPrintable(QStringLiteral("chkMarcado_%1").arg(i)))
                ->setChecked(true);
        int pedidos = 0;
        std::deque<double> r;
        // The draw source is replaced by a queue of values that counts its calls and gives 0 once
        // empty.
        w.FijarAzar([&] {
            ++pedidos;
            const double v = r.empty() ? 0.0 : r.front();
            if (!r.empty()) r.pop_front();
            return v;
        });
        Marcar(m);
        QTest::mouseClick(Control<QWidget>(w, "cmdColumnaGanadoraAzar"), Qt::LeftButton);
        QCOMPARE(pedidos, 0);
        QVERIFY(!Comprobado(m));

        // Matches 2, 5 and 14 drawn, in match order.
        for (int i : {1, 4, 13})
            Control<QCheckBox>(w, qPrintable(QStringLiteral("chkMarcado_%1").arg(i)))
                ->setChecked(false);
        // 0.5, 0.999999 and 0.2 go to matches 2, 5 and 14 in that order and give X, 2 and 1.
        r = {0.5, 0.999999, 0.2};
        QTest::mouseClick(Control<QWidget>(w, "cmdColumnaGanadoraAzar"), Qt::LeftButton);
        QCOMPARE(pedidos, 3);
        QVERIFY(Comprobado(m));
        QCOMPARE(m.comb.ColumnaGanadora[1], 1);
        QCOMPARE(m.comb.ColumnaGanadora[4], 2);
        QCOMPARE(m.comb.ColumnaGanadora[13], 0);
        QVERIFY(Elegida(w, "lblResultadoX_1"));
        QVERIFY(Elegida(w, "lblResultado2_4"));
        // Ticked matches keep the sign 0 set by ResultadoUnos.
        for (int i : {0, 2, 3, 5, 12}) QCOMPARE(m.comb.ColumnaGanadora[std::size_t(i)], 0);
        QCOMPARE(m.comb.ColumnaGanadora[14], 1);  // the Pleno al 15 is not drawn
    }

    void PlenoChooserLocksUntilAGoalIsChosen() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {15, 15});
        // Code 7 is the chooser's row at index 6, "1-2": each code is its row index plus 1, as the
        // pick of index 6 below also shows.
        m.ApuestasFinales[1][14] = 7;  // "1-2"
        Form2 w(m, {});
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        QCOMPARE(m.DistribucionAciertos[15], 1);
        auto* cbo = Control<QComboBox>(w, "cboJornadaPLENOGOLES");
        // Sixteen goal pairs, 0, 1, 2 and M for each side, in rows of four.
        QCOMPARE(cbo->count(), 16);
        QCOMPARE(cbo->itemText(3), QStringLiteral("0-M"));
        QCOMPARE(cbo->itemText(15), QStringLiteral("M-M"));
        QVERIFY(!cbo->isEditable());
        // Opening the chooser locks the rest of the window, the result switch and the chooser
        // itself excepted, until a goal pair is picked.
        QTest::mouseClick(Control<QWidget>(w, "lblJornadaPLENOGOLES"), Qt::LeftButton);
        QVERIFY(cbo->isVisible());
        // Closes the popup so the test can go on; the chooser itself stays in view.
        cbo->hidePopup();
        QVERIFY(cbo->isEnabled());
        QVERIFY(!Control<QWidget>(w, "picEstadisticas")->isEnabled());
        QVERIFY(!Control<QWidget>(w, "lblResultado1_0")->isEnabled());
        QVERIFY(!Control<QWidget>(w, "imgVolver_0")->isEnabled());
        QVERIFY(Control<QWidget>(w, "chkComprobacionAciertos")->isEnabled());
        // The switch still acts; the check it runs leaves the window locked.
        QTest::mouseClick(Control<QWidget>(w, "chkComprobacionAciertos"), Qt::LeftButton);
        QTest::mouseClick(Control<QWidget>(w, "chkComprobacionAciertos"), Qt::LeftButton);
        QVERIFY(!Control<QWidget>(w, "picEstadisticas")->isEnabled());
        QVERIFY(cbo->isVisible());

        // activated is emitted by hand, as a user's pick would send it; setCurrentIndex alone
        // sends only currentIndexChanged.
        cbo->setCurrentIndex(6);
        emit cbo->activated(6);
        QCOMPARE(Control<QLabel>(w, "lblJornadaPLENOGOLES")->text(), QStringLiteral("1-2"));
        QCOMPARE(m.comb.ColumnaGanadora[14], 7);
        QVERIFY(cbo->isHidden());
        QVERIFY(Control<QWidget>(w, "picEstadisticas")->isEnabled());
        QVERIFY(Control<QWidget>(w, "imgVolver_0")->isEnabled());
        // Still 1: the first bet's "0-0" no longer wins, and the second's "1-2" now does.
        QCOMPARE(m.DistribucionAciertos[15], 1);
        QCOMPARE(Entradas(Control<QComboBox>(w, "CboAciertos_0")), QStringList{"1"});
        QVERIFY(Control<QListWidget>(w, "lstBASE")->item(14)->isSelected());  // base "0-0"
        // Leaves through the return path, the only way the window closes.
        w.Volver();
    }

    void ListsTakeNoTypedKeys() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {12});
        Form2 w(m, {});
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        auto* c = Control<QComboBox>(w, "CboAciertos_3");
        QCOMPARE(c->currentText(), QStringLiteral("1"));
        c->setFocus();
        // Keys sent both to the list and to its line edit leave the shown entry as it was.
        QTest::keyClicks(c, QStringLiteral("57"));
        QTest::keyClicks(c->lineEdit(), QStringLiteral("x"));
        QCOMPARE(c->currentText(), QStringLiteral("1"));
        w.Volver();
    }

    void ToolsWithoutTheirWindowStayOff() {
        Modelo m;
        Apuestas(m, {0});
        Form2 w(m, {});
        // With an empty HerramientasBoletos the five tool buttons are disabled, while the window's
        // own controls stay enabled.
        for (const char* n : {"imgEscrutinioMultiple_0", "imgAnalisisSignos_0",
                              "imgAnalisisFiltros_0", "cmdCalcularPremios", "cmdRadiografia"})
            QVERIFY2(!Control<QWidget>(w, n)->isEnabled(), n);
        for (const char* n : {"imgVolver_0", "cmdColumnaGanadoraAzar", "cmdInformeNumeroBoletos",
                              "lblResultado1_0", "chkMarcado_0"})
            QVERIFY2(Control<QWidget>(w, n)->isEnabled(), n);
    }

    void ToolsRepaintAndCheckAsTheirRowSays() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {15});
        int abiertas = 0;
        QWidget* dueno = nullptr;
        // A tool that sets the whole result, Pleno al 15 included (as the prize calculator
        // takes a drawn result).
        auto cambiar = [&](QWidget* d, Modelo& mm) {
            ++abiertas;
            dueno = d;
            mm.comb.ColumnaGanadora[0] = 2;
            mm.comb.ColumnaGanadora[14] = 16;
        };
        HerramientasBoletos h;
        h.escrutinioMultiple = cambiar;
        h.analisisFiltros = cambiar;
        h.calculadoraPremios = cambiar;
        h.analisisSignos = cambiar;
        h.radiografia = cambiar;
        Form2 w(m, h);
        for (const char* n :
             {"imgEscrutinioMultiple_0", "imgAnalisisFiltros_0", "cmdCalcularPremios"}) {
            // Puts the result back and repaints before each tool, so each tool is judged on its
            // own.
            ResultadoUnos(m);
            w.PintarResultado();
            Marcar(m);
            QTest::mouseClick(Control<QWidget>(w, n), Qt::LeftButton);
            QVERIFY2(Comprobado(m), n);
            QCOMPARE(dueno, &w);
            QVERIFY2(Elegida(w, "lblResultado2_0"), n);
            QCOMPARE(Control<QLabel>(w, "lblJornadaPLENOGOLES")->text(), QStringLiteral("M-M"));
            // The Pleno al 15 winner loses match 1 to the tool's 2 and falls to 13.
            QCOMPARE(m.DistribucionAciertos[13], 1);
        }
        for (const char* n : {"imgAnalisisSignos_0", "cmdRadiografia"}) {
            ResultadoUnos(m);
            w.PintarResultado();
            Marcar(m);
            QTest::mouseClick(Control<QWidget>(w, n), Qt::LeftButton);
            // These two tools leave the labels unrepainted and run no check.
            QVERIFY2(!Comprobado(m), n);
            QVERIFY2(!Elegida(w, "lblResultado2_0"), n);
        }
        // All five tools were called, each once.
        QCOMPARE(abiertas, 5);
        // Leaving keeps the Pleno al 15 the tool set, which the label shows.
        w.Volver();
        QCOMPARE(m.comb.ColumnaGanadora[14], 16);
    }

    void TicketReportWritesTheFixture() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {8, 10, 9, 12, 7, 6, 9, 9, 5, 6, 4, 15, 9, 9, 9, 9, 11, 2, 2});
        QString abierto;
        // Records the path the report would be opened at, instead of opening it.
        FijarAbridorUrl([&](const QUrl& u) {
            abierto = u.toLocalFile();
            return true;
        });
        Form2 w(m, {});
        QTest::mouseClick(Control<QWidget>(w, "cmdInformeNumeroBoletos"), Qt::LeftButton);
        // Written to the program folder, the temporary directory, and compared byte for byte with
        // the fixture under MARVENTO_TESTDATA.
        const QString ruta = dir_.filePath("marvento_TEMP.txt");
        QCOMPARE(abierto, ruta);
        QFile hecho(ruta),
            esperado(qEnvironmentVariable("MARVENTO_TESTDATA") + "/results/marvento_TEMP.txt");
        QVERIFY(hecho.open(QIODevice::ReadOnly));
        QVERIFY(esperado.open(QIODevice::ReadOnly));
        QCOMPARE(hecho.readAll(), esperado.readAll());

        // "Sólo > 13" with the switch off and a changed result: computed afresh.
        QTest::mouseClick(Control<QWidget>(w, "chkComprobacionAciertos"), Qt::LeftButton);
        QTest::mouseClick(Control<QWidget>(w, "lblResultadoX_0"), Qt::LeftButton);
        // Index 4 of the prize filter is "Sólo > 13": with X at match 1 the former Pleno al 15
        // winner has 13 hits and no bet has more, so the report holds only its two heading lines.
        Control<QComboBox>(w, "cboTipoPremioaMostrar")->setCurrentIndex(4);
        QTest::mouseClick(Control<QWidget>(w, "cmdInformeNumeroBoletos"), Qt::LeftButton);
        hecho.close();
        QVERIFY(hecho.open(QIODevice::ReadOnly));
        // Lines end in CR LF.
        QCOMPARE(hecho.readAll(), QByteArray("LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 13\r\n"
                                             "BOLETO 01 02 03 04 05 06 07 08\r\n"));
    }

    void LeavesOnlyThroughTheReturnImage() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {0});
        auto* w = new Form2(m, {});
        QPointer<Form2> vivo(w);
        // Deleted on close, so the QPointer going null shows the window really closed.
        w->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy cerrado(w, &Form2::cerrado);
        w->show();
        QVERIFY(prueba::EsperarExpuesta(w));
        QVERIFY(!w->close());      // code other than the return image
        QCloseEvent desdeSistema;  // the title bar's close button
        // A close event sent to the window's handle; the window must ignore it and stay up.
        QApplication::sendEvent(w->windowHandle(), &desdeSistema);
        QVERIFY(!desdeSistema.isAccepted());
        QVERIFY(w->isVisible());
        QCOMPARE(cerrado.count(), 0);

        // The Pleno al 15 goes back from the label; the signs are the model's already.
        w->findChild<QComboBox*>("cboJornadaPLENOGOLES")->setCurrentIndex(9);
        emit w->findChild<QComboBox*>("cboJornadaPLENOGOLES")->activated(9);
        // A code set in the model meanwhile is overwritten: the return image writes the label's
        // pick, index 9, code 10 ("2-1").
        m.comb.ColumnaGanadora[14] = 3;
        QTest::mouseClick(w->findChild<QWidget*>("imgVolver_0"), Qt::LeftButton);
        QCOMPARE(cerrado.count(), 1);
        QCOMPARE(m.comb.ColumnaGanadora[14], 10);  // "2-1"
        QTRY_VERIFY_WITH_TIMEOUT(vivo.isNull(), prueba::kPlazoEventoMs);
    }

    void CountNeverReadsPastTheBets() {
        Modelo m;
        ResultadoUnos(m);
        Apuestas(m, {14, 14});
        m.NumeroApuestas = 5;  // more than there are
        Form2 w(m, {});
        // Only the two bets present are counted, both 14s.
        QCOMPARE(m.DistribucionAciertos[14], 2);
    }
};

QTEST_MAIN(Form2Test)
#include "Form2_test.moc"
