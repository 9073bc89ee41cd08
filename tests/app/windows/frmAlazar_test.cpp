/*
 * Tests the random base window, which draws new signs into the model's base when cmdRellenar is
 * pressed. Each test builds a Modelo, opens frmAlazar over it, picks the number of triples and
 * doubles in the two combo boxes and clicks the button. A draw replaces only the signs, sets
 * CambioQuinielaAlAzar and emits baseSorteada once. FijarAzar lets a test supply every draw
 * itself. Without it, the window draws from the program-wide generator, which one test seeds and
 * replays beside a separate copy.
 */
#include "app/windows/frmAlazar.h"

#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>
#include <deque>

#include "app/alazar.h"
#include "model/combinacion.h"
#include "kit/mensajes.h"
#include "platform/aleatorio.h"
#include "support/esperas_ventana.h"

using namespace mv;

namespace {

// Selects by index; the tests treat each index as the count it shows, 0 to 14.
void Elegir(frmAlazar& w, int triples, int dobles) {
    w.findChild<QComboBox*>("cboNTriples")->setCurrentIndex(triples);
    w.findChild<QComboBox*>("cboNDobles")->setCurrentIndex(dobles);
}

void Rellenar(frmAlazar& w) {
    QTest::mouseClick(w.findChild<QPushButton*>("cmdRellenar"), Qt::LeftButton);
}

// Counts the matches with exactly one sign chosen. With 3 triples and 4 doubles, a draw must leave
// 14 − 3 − 4 = 7.
int Singles(const QuinielaBase& b) {
    int n = 0;
    for (int m = 0; m < kPartidos; ++m) n += b.NumSignos(m) == 1;
    return n;
}

}  // namespace

class frmAlazarTest : public QObject {
    Q_OBJECT
  private slots:
    // Matches 0 and 5 get all three signs and matches 1, 2 and 9 get two. The window must
    // therefore open at 2 triples and 3 doubles, with 15 entries in the triples box and the change
    // flag unset.
    void OpensOnTheCountsOfTheCurrentBase() {
        Modelo m;
        m.comb.base.signos[0] = {true, true, true};
        m.comb.base.signos[5] = {true, true, true};
        m.comb.base.signos[1] = {true, true, false};
        m.comb.base.signos[2] = {true, false, true};
        m.comb.base.signos[9] = {false, true, true};
        frmAlazar w(m);
        QCOMPARE(w.windowTitle(), QStringLiteral("Generar Quiniela Base Al azar"));
        QCOMPARE(w.findChild<QComboBox*>("cboNTriples")->currentText(), QStringLiteral("2"));
        QCOMPARE(w.findChild<QComboBox*>("cboNDobles")->currentText(), QStringLiteral("3"));
        QCOMPARE(w.findChild<QComboBox*>("cboNTriples")->count(), 15);
        QVERIFY(!w.CambioQuinielaAlAzar);
    }

    // The rows cover the edges: all triples, all singles, triples plus doubles exactly 14, all
    // doubles, and a mix.
    void DrawGivesTheChosenCountsAndKeepsTheRest_data() {
        QTest::addColumn<int>("triples");
        QTest::addColumn<int>("dobles");
        QTest::newRow("fourteen triples") << 14 << 0;
        QTest::newRow("fourteen singles") << 0 << 0;
        QTest::newRow("no single left") << 5 << 9;
        QTest::newRow("fourteen doubles") << 0 << 14;
        QTest::newRow("mixed") << 3 << 4;
    }
    // ContarDoblesTriples fills d and t and must return false here. Besides the counts, the goals,
    // the team names and round 12 must come through the draw unchanged.
    void DrawGivesTheChosenCountsAndKeepsTheRest() {
        QFETCH(int, triples);
        QFETCH(int, dobles);
        Modelo m;
        m.comb.base.plenoGoles = "2-M";
        m.comb.base.equipos[3] = "Betis-Sevilla";
        m.comb.jornada = 12;
        frmAlazar w(m);
        QSignalSpy sorteada(&w, &frmAlazar::baseSorteada);
        Elegir(w, triples, dobles);
        Rellenar(w);
        int d = -1, t = -1;
        QVERIFY(!m.comb.base.ContarDoblesTriples(d, t));
        QCOMPARE(t, triples);
        QCOMPARE(d, dobles);
        QCOMPARE(Singles(m.comb.base), kPartidos - triples - dobles);
        QCOMPARE(m.comb.base.plenoGoles, std::string("2-M"));
        QCOMPARE(m.comb.base.equipos[3], std::string("Betis-Sevilla"));
        QCOMPARE(m.comb.jornada, 12);
        QVERIFY(w.CambioQuinielaAlAzar);
        QCOMPARE(sorteada.count(), 1);
        // The window leaves the counts of the main window to its opener.
        QCOMPARE(m.auxD, 0);
        QVERIFY(!m.cambiosFiltros);
    }

    // Five triples plus ten doubles make 15, which is over 14, so the draw is refused. There is
    // one error box titled MARVENTO, the signs are untouched, the flag stays unset and no signal
    // is emitted.
    void TooManyTriplesAndDoublesAreRefused() {
        MensajesGuion guion;
        Modelo m;
        const QuinielaBase antes = m.comb.base;
        frmAlazar w(m);
        QSignalSpy sorteada(&w, &frmAlazar::baseSorteada);
        Elegir(w, 5, 10);
        Rellenar(w);
        QCOMPARE(guion.Textos(),
                 QStringList{QStringLiteral("ERROR: EL Nº DE TRIPLES MAS EL Nº DE DOBLES NO "
                                            "PUEDE SUPERAR 14")});
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("MARVENTO"));
        QVERIFY(m.comb.base.signos == antes.signos);
        QVERIFY(!w.CambioQuinielaAlAzar);
        QCOMPARE(sorteada.count(), 0);

        // A refusal after a draw keeps that draw and the flag.
        Elegir(w, 1, 1);
        Rellenar(w);
        const auto dibujada = m.comb.base.signos;
        // 14 + 1 = 15 is refused again, this time after the 1 + 1 draw.
        Elegir(w, 14, 1);
        Rellenar(w);
        QVERIFY(m.comb.base.signos == dibujada);
        QVERIFY(w.CambioQuinielaAlAzar);
    }

    // The triple takes no draw, so 1 + 12 + 14 = 27 values are asked for. 0.5 splits the double
    // into 1 and 2, and 0.99 picks "2" for each single.
    void TheDrawsComeFromTheSourceInOrder() {
        // One draw per double, one per single, fourteen for the shuffle. With every
        // shuffle draw at 0, match j swaps with match 1.
        Modelo m;
        frmAlazar w(m);
        std::deque<double> r = {0.5};                    // the double: 1 and 2
        for (int k = 0; k < 12; ++k) r.push_back(0.99);  // twelve singles "2"
        for (int k = 0; k < 14; ++k) r.push_back(0.0);
        int pedidos = 0;
        w.FijarAzar([&] {
            ++pedidos;
            const double v = r.front();
            r.pop_front();
            return v;
        });
        Elegir(w, 1, 1);
        Rellenar(w);
        QCOMPARE(pedidos, 27);
        // Kinds before the shuffle: triple, double 12, twelve "2".
        // j=2 swaps 1<->2, j=3 swaps 1<->3: triple ends in match 2, double in match 3.
        using S = std::array<bool, 3>;
        QVERIFY((m.comb.base.signos[0] == S{false, false, true}));
        QVERIFY((m.comb.base.signos[1] == S{true, true, true}));
        QVERIFY((m.comb.base.signos[2] == S{true, false, true}));
        // The swaps after j=3 only exchange match 1 with other "2" singles. Index 0 and indices 3
        // to 13 therefore all end as "2".
        for (int k = 3; k < kPartidos; ++k)
            QVERIFY((m.comb.base.signos[k] == S{false, false, true}));
    }

    // Seeds the program-wide generator and a separate Aleatorio with the same value. Each window
    // draw is then replayed through SortearQuinielaBase over the copy. The bases match only if the
    // window took its values from the global generator, in the same order, with no reseed between
    // the two draws (2 then 3 triples, 5 doubles each).
    void ContinuesTheProgramGeneratorWithoutReseeding() {
        AleatorioGlobal::Reiniciar();
        AleatorioGlobal::Sembrar(20260101);
        Aleatorio copia;
        copia.Reiniciar();
        copia.Sembrar(20260101);
        Modelo m;
        frmAlazar w(m);
        for (int vez = 0; vez < 2; ++vez) {  // two draws in a row: the second replaces the first
            Elegir(w, 2 + vez, 5);
            Rellenar(w);
            const auto esperado =
                SortearQuinielaBase(2 + vez, 5, [&] { return copia.Siguiente(); });
            QuinielaBase b;
            PintarQuinielaBase(b, *esperado);
            QVERIFY(m.comb.base.signos == b.signos);
        }
    }

    // Leaving through cmdVolver without a draw must hide the window and keep both the flag and the
    // signs as they were.
    void ReturnWithoutDrawChangesNothing() {
        Modelo m;
        const QuinielaBase antes = m.comb.base;
        frmAlazar w(m);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        QTest::mouseClick(w.findChild<QToolButton*>("cmdVolver"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.CambioQuinielaAlAzar);
        QVERIFY(m.comb.base.signos == antes.signos);
    }

    // Sends moves straight to the window. Over cmdVolver's centre the ShapeBorde frame's
    // "mostrado" property turns true, and over (2, 2) it turns false again.
    void HoverFrameFollowsThePointer() {
        Modelo m;
        frmAlazar w(m);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        auto* borde = w.findChild<QFrame*>("ShapeBorde");
        auto* volver = w.findChild<QToolButton*>("cmdVolver");
        auto mover = [&w](QPoint p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &e);
        };
        QVERIFY(!borde->property("mostrado").toBool());
        mover(volver->mapTo(&w, volver->rect().center()));
        QVERIFY(borde->property("mostrado").toBool());
        mover(QPoint(2, 2));  // the window's own background
        QVERIFY(!borde->property("mostrado").toBool());
        w.close();
    }
};

QTEST_MAIN(frmAlazarTest)
#include "frmAlazar_test.moc"
