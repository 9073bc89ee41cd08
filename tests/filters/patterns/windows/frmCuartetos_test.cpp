/*
 * Tests the window that lists the 81 four-match sign patterns, each with a read-only box of stored
 * appearance counts from 0 to 11 and a button that opens a picker to change them. The picker is
 * either the scripted PickerGuion, which records each call's title, maximum and input and hands
 * back queued answers, or the real frmAciertos, reached as the active modal widget. Screen row k
 * corresponds to model row k + 1 of CuartetosApariciones. Picker presses mark cambiosFiltros and
 * condition flag 19, while clearing and read-only use leave both untouched.
 */
#include "filters/patterns/windows/frmCuartetos.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "filters/windows/etiqueta_acierto.h"
#include "filters/windows/frmAciertos.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"

using namespace mv;
using namespace mv::prueba;

class FrmCuartetosTest : public QObject {
    Q_OBJECT
  private slots:
    void KindsStandInThreeColumnsAndBoxesListTheStoredCounts();
    void PickerEditsTheKindAndMarksTheChange();
    void PickerLeftWithoutChangeStillMarksTheChange();
    void RealPickerTogglesAValue();
    void ClearImageEmptiesEverythingButMarksNothing();
    void OnlyTheReturnImageLeaves();
    void ReadOnlyOpeningChangesNothingAndLeaves();
};

void FrmCuartetosTest::KindsStandInThreeColumnsAndBoxesListTheStoredCounts() {
    Modelo m;
    auto& d = m.comb.filtros.cuartetos.CuartetosApariciones;
    // Row 1 (screen _0) holds counts 0, 1 and 2, and row 81 holds every count from 0 to 11; the
    // rows between stay empty.
    d[1][0] = d[1][1] = d[1][2] = 1;
    for (int v = 0; v <= 11; ++v) d[81][v] = 1;
    frmCuartetos w(m);
    // Patterns run in base-3 order, with the first match most significant and 1, X, 2 as digits:
    // 27 = 1·27 gives X111, 40 = 27+9+3+1 gives XXXX, and 80 gives 2222.
    QCOMPARE(Hijo<QLabel>(&w, "lbCuarteto_0")->text(), QStringLiteral("1111"));
    QCOMPARE(Hijo<QLabel>(&w, "lbCuarteto_27")->text(), QStringLiteral("X111"));
    QCOMPARE(Hijo<QLabel>(&w, "lbCuarteto_40")->text(), QStringLiteral("XXXX"));
    QCOMPARE(Hijo<QLabel>(&w, "lbCuarteto_80")->text(), QStringLiteral("2222"));
    QCOMPARE(Texto(&w, "txtAciertosCuartetos_0"), QStringLiteral("0,1,2"));
    QCOMPARE(Texto(&w, "txtAciertosCuartetos_80"), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11"));
    QCOMPARE(Texto(&w, "txtAciertosCuartetos_40"), QString());
    // The counts box is read-only, so counts change only through the picker.
    QVERIFY(Hijo<QLineEdit>(&w, "txtAciertosCuartetos_0")->isReadOnly());
    QVERIFY(Hijo<QWidget>(&w, "cmdAbrirFiltro")->isEnabled());
}

void FrmCuartetosTest::PickerEditsTheKindAndMarksTheChange() {
    Modelo m;
    m.comb.filtros.cuartetos.CuartetosApariciones[5][4] = 1;
    PickerGuion picker;
    // Queues the answer the scripted picker returns on its next call.
    picker.Elegir({0, 3, 11});
    frmCuartetos w(m);
    Pulsar(&w, "cmdModificarCuartetos_4");
    QCOMPARE(picker.llamadas.size(), size_t(1));
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("Nº DE APARICIONES DEL CUARTETO"));
    // The picker is offered counts up to 11, and its input shows the row's stored count 4 as set.
    QCOMPARE(picker.llamadas[0].maximo, 11);
    QVERIFY(!picker.llamadas[0].mostrar31);
    QCOMPARE(int(picker.llamadas[0].entrada[4]), 1);
    QCOMPARE(int(picker.llamadas[0].entrada[3]), 0);
    const auto& fila = m.comb.filtros.cuartetos.CuartetosApariciones[5];
    // The answer replaces the whole row: the stored 4 is dropped, and only 0, 3 and 11 remain.
    for (int v = 0; v <= 11; ++v) QCOMPARE(int(fila[v]), (v == 0 || v == 3 || v == 11) ? 1 : 0);
    QCOMPARE(Texto(&w, "txtAciertosCuartetos_4"), QStringLiteral("0,3,11"));
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[19]);
}

void FrmCuartetosTest::PickerLeftWithoutChangeStillMarksTheChange() {
    Modelo m;
    PickerGuion picker;
    frmCuartetos w(m);
    // With no answer queued the definition stays at its default, yet the press alone marks the
    // change and flag 19.
    Pulsar(&w, "cmdModificarCuartetos_80");
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[19]);
    QCOMPARE(m.comb.filtros.cuartetos, DefCuartetos{});
}

void FrmCuartetosTest::RealPickerTogglesAValue() {
    Modelo m;
    frmCuartetos w(m);
    bool visto = false;
    // Pulsar blocks while the picker runs its modal loop; a zero-time single shot runs inside that
    // loop, where the picker is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<frmAciertos*>(QApplication::activeModalWidget());
        QVERIFY(p);
        visto = true;
        QCOMPARE(p->lblTitulo->text(), QStringLiteral("Nº DE APARICIONES DEL CUARTETO"));
        // Counts above 11 are off, so label 12 is disabled.
        QVERIFY(!p->Etiqueta(12)->isEnabled());
        QTest::mouseClick(p->Etiqueta(7), Qt::LeftButton);
        Pulsar(p, "cmdVolver");
    });
    Pulsar(&w, "cmdModificarCuartetos_10");
    // visto shows that the timer body ran, and so that the real picker opened.
    QVERIFY(visto);
    // Clicking label 7 turned it on, and it is stored as row 11 (screen _10), count 7.
    QCOMPARE(Texto(&w, "txtAciertosCuartetos_10"), QStringLiteral("7"));
    QCOMPARE(int(m.comb.filtros.cuartetos.CuartetosApariciones[11][7]), 1);
}

void FrmCuartetosTest::ClearImageEmptiesEverythingButMarksNothing() {
    Modelo m;
    // Each of the 81 rows gets one count, k mod 12, so every box starts out non-empty.
    for (int k = 1; k <= 81; ++k) m.comb.filtros.cuartetos.CuartetosApariciones[k][k % 12] = 1;
    frmCuartetos w(m);
    Pulsar(&w, "cmdINICuartetos");
    QCOMPARE(m.comb.filtros.cuartetos, DefCuartetos{});
    for (int k = 0; k < 81; ++k)
        QVERIFY(Texto(&w, QStringLiteral("txtAciertosCuartetos_%1").arg(k)).isEmpty());
    // Clearing marks no change and leaves flag 19 off.
    QVERIFY(!m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[19]);
}

void FrmCuartetosTest::OnlyTheReturnImageLeaves() {
    Modelo m;
    frmCuartetos w(m);
    w.show();
    // close() is refused and returns false, and Escape does not close the window either; only the
    // return button accepts the dialog.
    QVERIFY(!w.close());
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

void FrmCuartetosTest::ReadOnlyOpeningChangesNothingAndLeaves() {
    Modelo m;
    m.comb.filtros.cuartetos.CuartetosApariciones[2][1] = 1;
    const Modelo antes = m;
    PickerGuion picker;
    // A queued answer that would change the row if the picker were ever opened.
    picker.Elegir({5});
    frmCuartetos w(m, true);
    w.show();
    QCOMPARE(Texto(&w, "txtAciertosCuartetos_1"), QStringLiteral("1"));
    QVERIFY(!Hijo<QWidget>(&w, "cmdModificarCuartetos_1")->isEnabled());
    QVERIFY(!Hijo<QWidget>(&w, "cmdINICuartetos")->isEnabled());
    QVERIFY(Hijo<QWidget>(&w, "cmdVolver")->isEnabled());
    // Pressing disabled buttons does nothing, and the picker records no call.
    Pulsar(&w, "cmdModificarCuartetos_1");
    Pulsar(&w, "cmdINICuartetos");
    QVERIFY(picker.llamadas.empty());
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
    // The definition, the change flag and all the condition flags match the copy taken before
    // opening.
    QCOMPARE(m.comb.filtros.cuartetos, antes.comb.filtros.cuartetos);
    QVERIFY(!m.cambiosFiltros);
    QCOMPARE(m.comb.chkCondicionar, antes.comb.chkCondicionar);
}

QTEST_MAIN(FrmCuartetosTest)
#include "frmCuartetos_test.moc"
