/*
 * Qt Test suite for the trios editor window, which has a fixed (NOSolapados) panel and an
 * overlapping (Solapados) panel, switched by optOpciones_0 and optOpciones_1. Each test sets up
 * the trios definition in a fresh Modelo, opens the window, and checks the boxes it shows against
 * the definition. Hit values are chosen through a scripted PickerGuion, whose answers are consumed
 * in order and whose calls are recorded. The tests also cover the joint-hits rules checked on
 * return, the panel reset, the forced-off pleno switches, and a read-only opening in which every
 * editing control is disabled.
 */
#include "filters/patterns/windows/frmTrios.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "filters/windows/patrones_prueba.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"

using namespace mv;
using namespace mv::prueba;

class FrmTriosTest : public QObject {
    Q_OBJECT
  private slots:
    void OpensOnTheFixedPanelAndOptionsSwitchPanels();
    void KindPickersOfferOneMoreThanTheTriosOfThePanel();
    void JointPickerOffersTheConstrainingKindsAndDropsHigherValues();
    void JointSwitchShowsItsControlsAndMarksTheChange();
    void ReturnValidatesTheJointHits_data();
    void ReturnValidatesTheJointHits();
    void ClearImageEmptiesThePanelOnly();
    void PlenoSwitchesAreDisabledAndResetOnShowing();
    void ReadOnlyOpeningSwitchesPanelsWritesNothingAndAlwaysLeaves();
};

void FrmTriosTest::OpensOnTheFixedPanelAndOptionsSwitchPanels() {
    Modelo m;
    m.comb.filtros.trios.TriosSolapados[16][2] = 1;
    m.comb.filtros.trios.TriosSolapados[16][13] = 1;
    frmTrios w(m);
    w.show();
    QVERIFY(Hijo(&w, "picTriosNOSolapados")->isVisible());
    QVERIFY(!Hijo(&w, "picTriosSolapados")->isVisible());
    // The active option's label is tinted #ff8080 and the inactive one #ffffff.
    QVERIFY(Hijo<QLabel>(&w, "lblOpciones_0")->styleSheet().contains("#ff8080"));
    // These labels fit a base-3 count with 1, X and 2 as digits: 15 = 1·9 + 2·3 + 0 reads X21, and
    // 53 = 27 + 26 reads 222.
    QCOMPARE(Hijo<QLabel>(&w, "lblPares_0")->text(), QStringLiteral("111"));
    QCOMPARE(Hijo<QLabel>(&w, "lblPares_15")->text(), QStringLiteral("X21"));
    QCOMPARE(Hijo<QLabel>(&w, "lblPares_53")->text(), QStringLiteral("222"));
    Pulsar(&w, "optOpciones_1");
    QVERIFY(!Hijo(&w, "picTriosNOSolapados")->isVisible());
    QVERIFY(Hijo(&w, "picTriosSolapados")->isVisible());
    QVERIFY(Hijo<QLabel>(&w, "lblOpciones_1")->styleSheet().contains("#ff8080"));
    QVERIFY(Hijo<QLabel>(&w, "lblOpciones_0")->styleSheet().contains("#ffffff"));
    // Kind 16 is shown in box 15. The second index is the hit count, so its set entries 2 and 13
    // are listed as "2,13".
    QCOMPARE(Texto(&w, "txtAciertosTriosSolapados_15"), QStringLiteral("2,13"));
    // The reset definition has both joint switches on: their rows show, empty.
    QVERIFY(Hijo(&w, "txtNumeroSolapados")->isVisible());
    QVERIFY(Texto(&w, "txtNumeroSolapados").isEmpty());
    QVERIFY(!m.cambiosFiltros);
}

void FrmTriosTest::KindPickersOfferOneMoreThanTheTriosOfThePanel() {
    Modelo m;
    PickerGuion picker;
    // The answers are used in order, one per picker call.
    picker.Elegir({0, 4, 5});
    picker.Elegir({12, 13});
    frmTrios w(m);
    Pulsar(&w, "cmdModificarTriosNOSolapados_26");
    Pulsar(&w, "cmdModificarTriosSolapados_0");
    QCOMPARE(picker.llamadas.size(), size_t(2));
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("Nº DE ACIERTOS EN EL TRIO"));
    // The fixed panel's kind picker offers up to 5 and the overlapping panel's up to 13, and
    // neither shows the mostrar31 option.
    QCOMPARE(picker.llamadas[0].maximo, 5);
    QCOMPARE(picker.llamadas[1].maximo, 13);
    QVERIFY(!picker.llamadas[1].mostrar31);
    QCOMPARE(Texto(&w, "txtAciertosTriosNOSolapados_26"), QStringLiteral("0,4,5"));
    QCOMPARE(Texto(&w, "txtAciertosTriosSolapados_0"), QStringLiteral("12,13"));
    // Box 26 stores into kind 27, and the picked value 5 sets entry 5.
    QCOMPARE(int(m.comb.filtros.trios.TriosNOSolapados[27][5]), 1);
    QCOMPARE(int(m.comb.filtros.trios.TriosSolapados[1][13]), 1);
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[7]);
}

void FrmTriosTest::JointPickerOffersTheConstrainingKindsAndDropsHigherValues() {
    Modelo m;
    auto& t = m.comb.filtros.trios;
    t.TriosNOSolapados[1][0] = t.TriosNOSolapados[2][1] = t.TriosNOSolapados[3][2] = 1;
    t.TriosNOSolapadosAcertados[2] = t.TriosNOSolapadosAcertados[5] = 1;
    PickerGuion picker;
    frmTrios w(m);
    QCOMPARE(Texto(&w, "txtNumeroNOSolapados"), QStringLiteral("2,5"));
    Pulsar(&w, "cmdModificarNumeroNOSolapados");
    QCOMPARE(picker.llamadas.size(), size_t(1));
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("TRIOS ACERTADOS"));
    // Kinds 1, 2 and 3 each have a hit value set, so three constraining kinds give a maximum of 3.
    QCOMPARE(picker.llamadas[0].maximo, 3);
    QVERIFY(picker.llamadas[0].mostrar31);
    QCOMPARE(int(picker.llamadas[0].entrada[2]), 1);
    QCOMPARE(int(picker.llamadas[0].entrada[5]), 0);
    // The stored 5 is above the new maximum, so it is dropped from both the box and the
    // definition.
    QCOMPARE(Texto(&w, "txtNumeroNOSolapados"), QStringLiteral("2"));
    QCOMPARE(int(t.TriosNOSolapadosAcertados[5]), 0);

    // No constraining kind on the overlapping panel: only 0 is offered.
    Pulsar(&w, "cmdModificarNumeroSolapados");
    QCOMPARE(picker.llamadas[1].maximo, 0);
}

void FrmTriosTest::JointSwitchShowsItsControlsAndMarksTheChange() {
    Modelo m;
    // With the overlapping joint switch off, its rows start hidden.
    m.comb.filtros.trios.TriosAciertosConjuntos[1] = 0;
    m.comb.filtros.trios.TriosSolapadosAcertados[4] = 1;
    frmTrios w(m);
    w.show();
    Pulsar(&w, "optOpciones_1");
    auto* chk = Hijo<QCheckBox>(&w, "chkAciertosConjuntosTriosSolapados");
    QVERIFY(!chk->isChecked());
    QVERIFY(!Hijo(&w, "txtNumeroSolapados")->isVisible());
    QVERIFY(!Hijo(&w, "lblTriosAcertadosS")->isVisible());
    QVERIFY(!m.cambiosFiltros);
    Pulsar(&w, "chkAciertosConjuntosTriosSolapados");
    QVERIFY(Hijo(&w, "txtNumeroSolapados")->isVisible());
    QVERIFY(Hijo(&w, "cmdModificarNumeroSolapados")->isVisible());
    QVERIFY(Hijo(&w, "lblSinAcumularS")->isVisible());
    QCOMPARE(int(m.comb.filtros.trios.TriosAciertosConjuntos[1]), 1);
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[7]);
    Pulsar(&w, "chkAciertosConjuntosTriosSolapados");
    QCOMPARE(int(m.comb.filtros.trios.TriosAciertosConjuntos[1]), 0);
    // The hidden joint set keeps its values.
    QCOMPARE(int(m.comb.filtros.trios.TriosSolapadosAcertados[4]), 1);
}

void FrmTriosTest::ReturnValidatesTheJointHits_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("conjuntos");
    QTest::addColumn<bool>("trio");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<QString>("mensaje");
    const QString falta =
        QStringLiteral("ERROR TRIOS %1: No ha marcado el número de trios acertados");
    const QString sobra = QStringLiteral(
        "ERROR TRIOS %1: Esta marcado el número de trios acertados y no hay aciertos seleccionados "
        "en ningún trio.");
    // The joint check fails when the switch is on and exactly one of the two is set: a hit value
    // on a trio or a joint count. Both set, neither set, or the switch off all pass.
    QTest::newRow("fijos sin acertados") << 0 << true << true << false << falta.arg("NO SOLAPADOS");
    QTest::newRow("fijos acertados sin trios")
        << 0 << true << false << true << sobra.arg("NO SOLAPADOS");
    QTest::newRow("solapados sin acertados")
        << 1 << true << true << false << falta.arg("SOLAPADOS");
    QTest::newRow("solapados acertados sin trios")
        << 1 << true << false << true << sobra.arg("SOLAPADOS");
    QTest::newRow("nada marcado") << 0 << true << false << false << QString();
    QTest::newRow("conjuntos apagados") << 1 << false << true << false << QString();
    QTest::newRow("completo") << 0 << true << true << true << QString();
}

void FrmTriosTest::ReturnValidatesTheJointHits() {
    QFETCH(int, panel);
    QFETCH(bool, conjuntos);
    QFETCH(bool, trio);
    QFETCH(bool, numero);
    QFETCH(QString, mensaje);
    Modelo m;
    auto& t = m.comb.filtros.trios;
    t.TriosAciertosConjuntos[panel] = conjuntos ? 1 : 0;
    if (trio) (panel == 0 ? t.TriosNOSolapados[9][1] : t.TriosSolapados[9][1]) = 1;
    if (numero) (panel == 0 ? t.TriosNOSolapadosAcertados : t.TriosSolapadosAcertados)[1] = 1;
    const DefTrios antes = t;
    MensajesGuion cajas;
    frmTrios w(m);
    w.show();
    ComprobarVolver(&w, cajas, mensaje);
    // Whatever the outcome of the return, the definition still equals the snapshot, so validating
    // writes nothing into the model.
    QCOMPARE(t, antes);
}

void FrmTriosTest::ClearImageEmptiesThePanelOnly() {
    Modelo m;
    auto& t = m.comb.filtros.trios;
    t.TriosNOSolapados[4][2] = 1;
    t.TriosNOSolapadosAcertados[1] = 1;
    t.TriosSolapados[4][2] = 1;
    frmTrios w(m);
    w.show();
    // The reset restores only the fixed panel's kinds and joint count to the DefTrios defaults.
    Pulsar(&w, "cmdINITriosNOSolapados");
    QCOMPARE(t.TriosNOSolapados, DefTrios{}.TriosNOSolapados);
    QCOMPARE(t.TriosNOSolapadosAcertados, DefTrios{}.TriosNOSolapadosAcertados);
    QVERIFY(Texto(&w, "txtAciertosTriosNOSolapados_3").isEmpty());
    QVERIFY(Texto(&w, "txtNumeroNOSolapados").isEmpty());
    QCOMPARE(int(t.TriosSolapados[4][2]), 1);
    QCOMPARE(Texto(&w, "txtAciertosTriosSolapados_3"), QStringLiteral("2"));
    // The default definition has joint switch 0 on. Resetting does not count as a filter change.
    QCOMPARE(int(t.TriosAciertosConjuntos[0]), 1);
    QVERIFY(!m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[7]);
}

void FrmTriosTest::PlenoSwitchesAreDisabledAndResetOnShowing() {
    Modelo m;
    m.comb.filtros.trios.TriosPleno = {1, 1};
    // Construction alone, with no show, clears both pleno flags, and their checkboxes are disabled
    // and unchecked.
    frmTrios w(m);
    QCOMPARE(m.comb.filtros.trios.TriosPleno, (std::array<std::uint8_t, 2>{0, 0}));
    for (const char* n : {"chkPLENOTriosNOsolapados", "chkPLENOTriosSolapados"}) {
        auto* c = Hijo<QCheckBox>(&w, n);
        QVERIFY(!c->isEnabled());
        QVERIFY(!c->isChecked());
    }
}

void FrmTriosTest::ReadOnlyOpeningSwitchesPanelsWritesNothingAndAlwaysLeaves() {
    Modelo m;
    auto& t = m.comb.filtros.trios;
    t.TriosPleno = {1, 0};
    // The snapshot is taken after TriosPleno is set, so the later comparison also covers the pleno
    // flags left as they were.
    t.TriosNOSolapados[2][3] = 1;  // a joint switch on with no joint set: invalid for editing
    const DefTrios antes = t;
    PickerGuion picker;
    MensajesGuion cajas;
    frmTrios w(m, true);
    w.show();
    // Kind 2 is shown in box 1 with hit value 3.
    QCOMPARE(Texto(&w, "txtAciertosTriosNOSolapados_1"), QStringLiteral("3"));
    // Switching panels still works in read-only mode.
    Pulsar(&w, "optOpciones_1");
    QVERIFY(Hijo(&w, "picTriosSolapados")->isVisible());
    for (const char* n : {"cmdModificarTriosSolapados_0", "cmdModificarNumeroSolapados",
                          "cmdINITriosSolapados", "chkAciertosConjuntosTriosSolapados"}) {
        QVERIFY2(!Hijo(&w, n)->isEnabled(), n);
        // Pressing the disabled controls has no effect, and the picker is never called.
        Pulsar(&w, n);
    }
    QVERIFY(picker.llamadas.empty());
    ComprobarSalidaSoloLectura(&w, cajas, m, 7, t, antes);
}

QTEST_MAIN(FrmTriosTest)
#include "frmTrios_test.moc"
