/*
 * Tests the pairs window and its two pages: natural pairs, split into non-overlapping and
 * overlapping halves, and the per-match page chosen by optOpciones_1, which has 14 order boxes, a
 * grid of labels that cycle through subgroup colours and hit sets per subgroup, paged over 20
 * groups. Picker, switch and grid edits mark cambiosFiltros and condition flag 6, while order
 * edits and clearing the whole group do not. The shown group reaches the model when stepping
 * groups or returning. A refusal on return keeps the window open, and a read-only opening disables
 * the edits but still pages.
 */
#include "filters/patterns/windows/frmParejas.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "filters/windows/patrones_prueba.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/esperas_ventana.h"

using namespace mv;
using namespace mv::prueba;

namespace {
// Background colour of grid label n, which is what shows its subgroup.
QColor Fondo(QWidget* w, const QString& n) {
    return Hijo<QLabel>(w, n)->palette().color(QPalette::Window);
}
QColor Letra(QWidget* w, const QString& n) {
    return Hijo<QLabel>(w, n)->palette().color(QPalette::WindowText);
}
// Name of the grid label for row p and match k; matches count from 1 but the suffix counts from 0,
// so Grid(3, 5) is "lblPareja3_4".
QString Grid(int p, int k) { return QStringLiteral("lblPareja%1_%2").arg(p).arg(k - 1); }

// Types into order box n and leaves it for the next box, which is when the swap rule acts.
void Escribir(QWidget* w, int n, const QString& texto) {
    // Focus moves only inside the active window.
    if (!w->isActiveWindow()) {
        w->activateWindow();
        // qFatal ends the whole run, because a void helper has no way to fail the calling test.
        if (!prueba::EsperarActiva(w)) qFatal("the window did not become active");
    }
    auto* t = Hijo<QLineEdit>(w, QStringLiteral("txtOrden_%1").arg(n));
    t->setFocus();
    t->selectAll();
    QTest::keyClicks(t, texto);
    // Moving on to the next order box leaves the typed one, wrapping from 14 to 1 (14 % 14 + 1 =
    // 1).
    Hijo<QLineEdit>(w, QStringLiteral("txtOrden_%1").arg(n % 14 + 1))->setFocus();
}

// %1 is the subgroup and %2 the group, filled as arg(subgroup).arg(group).
const QString kErrorSubgrupo = QStringLiteral(
    "ERROR PAREJAS POR PARTIDOS: Si selecciona aciertos de un Subgrupo tiene que haber parejas "
    "marcadas de ese "
    "Subgrupo (Subgrupo %1 del Grupo %2)");
}  // namespace

class FrmParejasTest : public QObject {
    Q_OBJECT
  private slots:
    void ResetDefinitionOpensAndLeavesWithoutMarks();
    void NaturalPairPickersWriteTheKindRows();
    void AcertadasPickerOffersTheFilledKinds();
    void JointSwitchOffHidesItsRow();
    void ReturnChecksTheNaturalHalves_data();
    void ReturnChecksTheNaturalHalves();
    void OrderEntrySwapsMatchesAndUndoesBadNumbers();
    void GridLabelsCycleThroughTheSubgroupColours();
    void GroupNavigationStoresOrderAndColours();
    void GroupStepTakesTheNumberBeingTypedButReturnDoesNot();
    void SubgroupSetsAndColouredLabelsMustGoTogether();
    void ClearWholeGroupKeepsOrderAndOtherGroups();
    void SubgroupPickerEditsTheShownGroup();
    void ReadOnlyOpeningPagesAndLeavesWithoutWriting();
};

void FrmParejasTest::ResetDefinitionOpensAndLeavesWithoutMarks() {
    Modelo m;
    // ParejasPleno is set before opening, but its box is disabled and the opening puts it back to
    // 0 without marking a change, so the return leaves a default DefParejas.
    m.comb.filtros.parejas.ParejasPleno = 1;
    MensajesGuion cajas;
    frmParejas w(m);
    w.show();
    QVERIFY(Hijo(&w, "picParejasNaturales")->isVisible());
    QVERIFY(!Hijo(&w, "picParejasxPartido")->isVisible());
    QVERIFY(Hijo(&w, "txtNumeroNOSolapadas")->isVisible());
    QVERIFY(Hijo(&w, "txtNumeroSolapadas")->isVisible());
    QVERIFY(!Hijo(&w, "chkPLENOParejas")->isEnabled());
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPleno), 0);
    QCOMPARE(Hijo<QLabel>(&w, "lblPares_4")->text(), QStringLiteral("XX"));
    QCOMPARE(Hijo<QLabel>(&w, "lblPares_17")->text(), QStringLiteral("22"));
    QCOMPARE(Hijo<QLabel>(&w, "lblTitulo")->text(), QStringLiteral("GRUPO 1"));
    // The per-match groups start at group 1, so stepping back is off.
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
    QVERIFY(cajas.Cajas().empty());
    QVERIFY(!m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[6]);
    QCOMPARE(m.comb.filtros.parejas, DefParejas{});
}

void FrmParejasTest::NaturalPairPickersWriteTheKindRows() {
    Modelo m;
    m.comb.filtros.parejas.ParejasSolapadas[3][14] = 1;
    PickerGuion picker;
    // Two answers, handed back in call order: {7} to the first picker and {0, 13, 14} to the
    // second.
    picker.Elegir({7});
    picker.Elegir({0, 13, 14});
    frmParejas w(m);
    QCOMPARE(Texto(&w, "txtAciertosParejasSolapadas_2"), QStringLiteral("14"));
    Pulsar(&w, "cmdModificarParejasNOSolapadas_0");
    Pulsar(&w, "cmdModificarParejasSolapadas_2");
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("Nº DE ACIERTOS EN LA PAREJA"));
    // The non-overlapping picker tops out at 7 hits and the overlapping one at 14; the second
    // picker's input shows the stored 14.
    QCOMPARE(picker.llamadas[0].maximo, 7);
    QCOMPARE(picker.llamadas[1].maximo, 14);
    QCOMPARE(int(picker.llamadas[1].entrada[14]), 1);
    QCOMPARE(Texto(&w, "txtAciertosParejasNOSolapadas_0"), QStringLiteral("7"));
    QCOMPARE(Texto(&w, "txtAciertosParejasSolapadas_2"), QStringLiteral("0,13,14"));
    // Screen row _0 is model row 1, and _2 is row 3.
    QCOMPARE(int(m.comb.filtros.parejas.ParejasNOSolapadas[1][7]), 1);
    QCOMPARE(int(m.comb.filtros.parejas.ParejasSolapadas[3][13]), 1);
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[6]);
}

void FrmParejasTest::AcertadasPickerOffersTheFilledKinds() {
    Modelo m;
    auto& p = m.comb.filtros.parejas;
    // Three rows have hit sets (1, 5 and 9), so the picker offers up to 3 pairs hit.
    p.ParejasNOSolapadas[1][1] = p.ParejasNOSolapadas[5][0] = p.ParejasNOSolapadas[9][7] = 1;
    p.ParejasNOSolapadasAcertadas[1] = p.ParejasNOSolapadasAcertadas[6] = 1;
    PickerGuion picker;
    frmParejas w(m);
    Pulsar(&w, "cmdModificarNumeroNOSolapadas");
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("PAREJAS ACERTADAS"));
    QCOMPARE(picker.llamadas[0].maximo, 3);
    // The stored 6 lies above 3 and is not passed in; with no answer queued, only 1 remains and
    // the 6 is cleared from the model.
    QCOMPARE(int(picker.llamadas[0].entrada[6]), 0);
    QCOMPARE(Texto(&w, "txtNumeroNOSolapadas"), QStringLiteral("1"));
    QCOMPARE(int(p.ParejasNOSolapadasAcertadas[6]), 0);
}

void FrmParejasTest::JointSwitchOffHidesItsRow() {
    Modelo m;
    // Index 0 is the non-overlapping half; with its joint switch off the pairs-hit row is hidden,
    // and opening this way marks nothing.
    m.comb.filtros.parejas.ParejasAciertosConjuntos[0] = 0;
    frmParejas w(m);
    w.show();
    QVERIFY(!Hijo<QCheckBox>(&w, "chkAciertosConjuntosParejasNOSolapadas")->isChecked());
    QVERIFY(!Hijo(&w, "txtNumeroNOSolapadas")->isVisible());
    QVERIFY(!Hijo(&w, "lblParejasAcertadasNOS")->isVisible());
    QVERIFY(!m.cambiosFiltros);
    // Switching it on shows the row again, stores 1 and marks the change.
    Pulsar(&w, "chkAciertosConjuntosParejasNOSolapadas");
    QVERIFY(Hijo(&w, "txtNumeroNOSolapadas")->isVisible());
    QVERIFY(Hijo(&w, "lblSinAcumularNOS")->isVisible());
    QCOMPARE(int(m.comb.filtros.parejas.ParejasAciertosConjuntos[0]), 1);
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[6]);
}

void FrmParejasTest::ReturnChecksTheNaturalHalves_data() {
    QTest::addColumn<int>("mitad");
    QTest::addColumn<bool>("conjuntos");
    QTest::addColumn<bool>("pareja");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<QString>("mensaje");
    const QString falta =
        QStringLiteral("ERROR PAREJAS %1: No ha marcado el número de parejas acertadas");
    const QString sobra = QStringLiteral(
        "ERROR PAREJAS %1: Esta marcado el número de parejas acertadas y no hay aciertos "
        "seleccionados en ninguna "
        "pareja.");
    // mitad 0 is the non-overlapping half and 1 the overlapping one; pareja stores a hit in row 2
    // and numero a pairs-hit count of 1. A pair without a count, or a count without any pair, is
    // refused, while an empty message expects the return to go through.
    QTest::newRow("fijas sin acertadas") << 0 << true << true << false << falta.arg("NO SOLAPADAS");
    QTest::newRow("fijas acertadas solas")
        << 0 << true << false << true << sobra.arg("NO SOLAPADAS");
    QTest::newRow("solapadas sin acertadas")
        << 1 << true << true << false << falta.arg("SOLAPADAS");
    QTest::newRow("solapadas acertadas solas")
        << 1 << true << false << true << sobra.arg("SOLAPADAS");
    // With the joint switch off, the missing count is not checked.
    QTest::newRow("conjuntos apagados") << 0 << false << true << false << QString();
    QTest::newRow("completo") << 1 << true << true << true << QString();
}

void FrmParejasTest::ReturnChecksTheNaturalHalves() {
    QFETCH(int, mitad);
    QFETCH(bool, conjuntos);
    QFETCH(bool, pareja);
    QFETCH(bool, numero);
    QFETCH(QString, mensaje);
    Modelo m;
    auto& p = m.comb.filtros.parejas;
    p.ParejasAciertosConjuntos[mitad] = conjuntos ? 1 : 0;
    if (pareja) (mitad == 0 ? p.ParejasNOSolapadas[2][3] : p.ParejasSolapadas[2][3]) = 1;
    if (numero) (mitad == 0 ? p.ParejasNOSolapadasAcertadas : p.ParejasSolapadasAcertadas)[1] = 1;
    MensajesGuion cajas;
    frmParejas w(m);
    w.show();
    ComprobarVolver(&w, cajas, mensaje);
}

void FrmParejasTest::OrderEntrySwapsMatchesAndUndoesBadNumbers() {
    Modelo m;
    // Fifteen team names, so the match labels read Equipo1 onwards in match order.
    for (int i = 0; i < 15; ++i) m.comb.base.equipos[i] = "Equipo" + std::to_string(i + 1);
    frmParejas w(m);
    w.show();
    QVERIFY(prueba::EsperarActiva(&w));
    Pulsar(&w, "optOpciones_1");
    QCOMPARE(Hijo<QLabel>(&w, "lblPartidos_1")->text(), QStringLiteral("Equipo1"));
    // Enter is refused like any other key but a digit: the box keeps what was typed and
    // keeps the focus, and nothing is swapped until the box is left.
    auto* uno = Hijo<QLineEdit>(&w, QStringLiteral("txtOrden_1"));
    uno->setFocus();
    uno->selectAll();
    QTest::keyClicks(uno, "5");
    QTest::keyClick(uno, Qt::Key_Return);
    QTest::keyClicks(uno, "x");
    QCOMPARE(uno->text(), QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), uno);
    // Box 5 still holds 5 while box 1 also shows 5: the duplicate stands until box 1 is left.
    QCOMPARE(Texto(&w, "txtOrden_5"), QStringLiteral("5"));
    QCOMPARE(Hijo<QLabel>(&w, "lblPartidos_1")->text(), QStringLiteral("Equipo1"));
    // setText sends no key events, so this puts box 1 back to 1 without a swap.
    uno->setText("1");
    // Leaving box 1 with 5 swaps matches 1 and 5: the boxes trade numbers, and the team labels
    // follow.
    Escribir(&w, 1, "5");
    QCOMPARE(Texto(&w, "txtOrden_1"), QStringLiteral("5"));
    QCOMPARE(Texto(&w, "txtOrden_5"), QStringLiteral("1"));
    QCOMPARE(Hijo<QLabel>(&w, "lblPartidos_1")->text(), QStringLiteral("Equipo5"));
    QCOMPARE(Hijo<QLabel>(&w, "lblPartidos_5")->text(), QStringLiteral("Equipo1"));
    // 15 and 0 lie outside 1 to 14, so box 1 is put back to its previous 5.
    Escribir(&w, 1, "15");
    QCOMPARE(Texto(&w, "txtOrden_1"), QStringLiteral("5"));
    Escribir(&w, 1, "0");
    QCOMPARE(Texto(&w, "txtOrden_1"), QStringLiteral("5"));
    // An emptied box is refilled with its own number, 2.
    Escribir(&w, 2, "");
    QCOMPARE(Texto(&w, "txtOrden_2"), QStringLiteral("2"));
    // Letters never reach the box.
    Escribir(&w, 3, "a");
    QCOMPARE(Texto(&w, "txtOrden_3"), QStringLiteral("3"));
    // Order edits are not changes of the filter and reach the definition when stored.
    QVERIFY(!m.cambiosFiltros);
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoOrden[1][1]), 1);
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
    // The order after the single 1↔5 swap; the refused entries left no trace.
    const std::array<int, 14> esperado{5, 2, 3, 4, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int n = 1; n <= 14; ++n)
        QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoOrden[1][n]), esperado[n - 1]);
}

void FrmParejasTest::GridLabelsCycleThroughTheSubgroupColours() {
    Modelo m;
    frmParejas w(m);
    w.show();
    Pulsar(&w, "optOpciones_1");
    const QString n = Grid(3, 5);
    // A label with no subgroup is white text-background with grey letters.
    QCOMPARE(Fondo(&w, n), QColor(255, 255, 255));
    QCOMPARE(Letra(&w, n), QColor(192, 192, 192));
    const QColor colores[7] = {QColor(128, 255, 128), QColor(255, 255, 128), QColor(255, 128, 128),
                               QColor(128, 255, 255), QColor(128, 128, 255), QColor(255, 128, 255),
                               QColor(255, 255, 255)};
    // Seven clicks step through six subgroup colours and back to white, the colour for no
    // subgroup; the letters stay grey throughout.
    for (const QColor& c : colores) {
        QTest::mouseClick(Hijo(&w, n), Qt::LeftButton);
        QCOMPARE(Fondo(&w, n), c);
    }
    QCOMPARE(Letra(&w, n), QColor(192, 192, 192));
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[6]);
    // Labels carry two lines of text; row 1, match 2 reads 1 over X.
    QCOMPARE(Hijo<QLabel>(&w, Grid(1, 2))->text(), QStringLiteral("1\nX"));
}

void FrmParejasTest::GroupNavigationStoresOrderAndColours() {
    Modelo m;
    MensajesGuion cajas;
    frmParejas w(m);
    w.show();
    Pulsar(&w, "optOpciones_1");
    QTest::mouseClick(Hijo(&w, Grid(2, 9)), Qt::LeftButton);
    QTest::mouseClick(Hijo(&w, Grid(2, 9)), Qt::LeftButton);  // subgroup 2
    // Giving box 14 the number 13 swaps matches 13 and 14 in group 1.
    Escribir(&w, 14, "13");
    // Stepping stores group 1 (row 2, match 9 in subgroup 2; match 14 with order 13), and group 2
    // then shows white labels and the default order.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(Hijo<QLabel>(&w, "lblTitulo")->text(), QStringLiteral("GRUPO 2"));
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoSubgrupo[1][2][9]), 2);
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoOrden[1][14]), 13);
    QCOMPARE(Fondo(&w, Grid(2, 9)), QColor(255, 255, 255));
    QCOMPARE(Texto(&w, "txtOrden_14"), QStringLiteral("14"));
    Pulsar(&w, "cmdMENOSBloque");
    QCOMPARE(Fondo(&w, Grid(2, 9)), QColor(255, 255, 128));
    // Back on group 1 the stored colour and order return, so box 13 now holds 14 after the swap.
    QCOMPARE(Texto(&w, "txtOrden_13"), QStringLiteral("14"));
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    // Nineteen more steps reach group 20, the last group, where stepping forward is off.
    for (int i = 1; i < 20; ++i) Pulsar(&w, "cmdMASBloque");
    QCOMPARE(Hijo<QLabel>(&w, "lblTitulo")->text(), QStringLiteral("GRUPO 20"));
    QVERIFY(!Hijo(&w, "cmdMASBloque")->isEnabled());
}

void FrmParejasTest::GroupStepTakesTheNumberBeingTypedButReturnDoesNot() {
    Modelo m;
    frmParejas w(m);
    w.show();
    QVERIFY(prueba::EsperarActiva(&w));
    Pulsar(&w, "optOpciones_1");
    // The number typed into a box that is still being edited: "+" and "-" are left for
    // it like any button, so the box is left first and the number stored with the group.
    auto* t = Hijo<QLineEdit>(&w, QStringLiteral("txtOrden_1"));
    t->setFocus();
    t->selectAll();
    QTest::keyClicks(t, "5");
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(Hijo<QLabel>(&w, "lblTitulo")->text(), QStringLiteral("GRUPO 2"));
    // Box 1's 5 was stored with the swap: match 1 has order 5 and match 5 has order 1.
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoOrden[1][1]), 5);
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoOrden[1][5]), 1);
    Pulsar(&w, "cmdMENOSBloque");
    QCOMPARE(Texto(&w, "txtOrden_1"), QStringLiteral("5"));
    // The return image takes no focus: a number still in its box is not taken.
    t = Hijo<QLineEdit>(&w, QStringLiteral("txtOrden_2"));
    t->setFocus();
    t->selectAll();
    QTest::keyClicks(t, "3");
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
    // Box 2's 3 never swapped, so both orders keep their defaults.
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoOrden[1][2]), 2);
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoOrden[1][3]), 3);
}

void FrmParejasTest::SubgroupSetsAndColouredLabelsMustGoTogether() {
    {
        Modelo m;
        // A hit set for subgroup 3 of group 7, with no label of that subgroup coloured.
        m.comb.filtros.parejas.ParejasPorPartidoAciertos[7][3][2] = 1;
        MensajesGuion cajas;
        frmParejas w(m);
        w.show();
        Pulsar(&w, "cmdVolver");
        QCOMPARE(cajas.Textos(), QStringList{kErrorSubgrupo.arg(3).arg(7)});
        // The refusal keeps the window open.
        QVERIFY(w.isVisible());
    }
    {
        // A label coloured on screen but without a set: the shown group is stored first.
        Modelo m;
        MensajesGuion cajas;
        frmParejas w(m);
        w.show();
        Pulsar(&w, "optOpciones_1");
        // One click colours row 7, match 1 as subgroup 1 of group 1, which has no set; the return
        // stores that colour before refusing.
        QTest::mouseClick(Hijo(&w, Grid(7, 1)), Qt::LeftButton);
        Pulsar(&w, "cmdVolver");
        QCOMPARE(cajas.Textos(), QStringList{kErrorSubgrupo.arg(1).arg(1)});
        QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoSubgrupo[1][7][1]), 1);
        QVERIFY(w.isVisible());
    }
    {
        Modelo m;
        m.comb.filtros.parejas.ParejasPorPartidoAciertos[20][6][0] = 1;
        // Group 20 has a set for subgroup 6 and a label coloured 6, so the return passes and the
        // window closes.
        m.comb.filtros.parejas.ParejasPorPartidoSubgrupo[20][4][4] = 6;
        MensajesGuion cajas;
        frmParejas w(m);
        w.show();
        Pulsar(&w, "cmdVolver");
        QVERIFY(cajas.Cajas().empty());
        QVERIFY(!w.isVisible());
    }
}

void FrmParejasTest::ClearWholeGroupKeepsOrderAndOtherGroups() {
    Modelo m;
    auto& p = m.comb.filtros.parejas;
    p.ParejasPorPartidoOrden[1][1] = 2;
    p.ParejasPorPartidoOrden[1][2] = 1;
    // Row 1, match 1 is in subgroup 4 with a set for subgroup 4, in both groups 1 and 2; group 1
    // also has matches 1 and 2 swapped.
    p.ParejasPorPartidoSubgrupo[1][1][1] = 4;
    p.ParejasPorPartidoAciertos[1][4][1] = 1;
    p.ParejasPorPartidoSubgrupo[2][1][1] = 4;
    p.ParejasPorPartidoAciertos[2][4][1] = 1;
    frmParejas w(m);
    w.show();
    Pulsar(&w, "optOpciones_1");
    // Subgroup 4 shows as the fourth colour of the cycle, (128,255,255), and its set shows in box
    // _3.
    QCOMPARE(Fondo(&w, Grid(1, 1)), QColor(128, 255, 255));
    QCOMPARE(Texto(&w, "txtAciertosGrupo_3"), QStringLiteral("1"));
    // Clearing removes group 1's subgroups and sets but keeps its order and group 2, and it marks
    // no change.
    Pulsar(&w, "cmdINITodo");
    QCOMPARE(Fondo(&w, Grid(1, 1)), QColor(255, 255, 255));
    QVERIFY(Texto(&w, "txtAciertosGrupo_3").isEmpty());
    QCOMPARE(int(p.ParejasPorPartidoSubgrupo[1][1][1]), 0);
    QCOMPARE(int(p.ParejasPorPartidoAciertos[1][4][1]), 0);
    QCOMPARE(int(p.ParejasPorPartidoOrden[1][1]), 2);
    QCOMPARE(int(p.ParejasPorPartidoSubgrupo[2][1][1]), 4);
    QCOMPARE(int(p.ParejasPorPartidoAciertos[2][4][1]), 1);
    QVERIFY(!m.cambiosFiltros);
    // The row image clears one row on screen; the definition follows when stored.
    QTest::mouseClick(Hijo(&w, Grid(5, 2)), Qt::LeftButton);
    // Row image 4 is grid row 5, so the label coloured just before goes back to white.
    Pulsar(&w, "cmdINIParejas_4");
    QCOMPARE(Fondo(&w, Grid(5, 2)), QColor(255, 255, 255));
}

void FrmParejasTest::SubgroupPickerEditsTheShownGroup() {
    Modelo m;
    PickerGuion picker;
    picker.Elegir({0, 7});
    frmParejas w(m);
    w.show();
    Pulsar(&w, "optOpciones_1");
    // Moves to group 2 before picking, so the answer must land in group 2.
    Pulsar(&w, "cmdMASBloque");
    Pulsar(&w, "cmdModificarAciertosGrupo_5");
    // Box _5 is subgroup 6, and its hits run up to 7.
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("PAREJAS ACERTADAS SUBGRUPO 6"));
    QCOMPARE(picker.llamadas[0].maximo, 7);
    QCOMPARE(Texto(&w, "txtAciertosGrupo_5"), QStringLiteral("0,7"));
    // The answer is written to group 2, subgroup 6, hit 7, and group 1 is left untouched.
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoAciertos[2][6][7]), 1);
    QCOMPARE(int(m.comb.filtros.parejas.ParejasPorPartidoAciertos[1][6][7]), 0);
    QVERIFY(m.cambiosFiltros);
}

void FrmParejasTest::ReadOnlyOpeningPagesAndLeavesWithoutWriting() {
    Modelo m;
    auto& p = m.comb.filtros.parejas;
    p.ParejasPleno = 1;
    p.ParejasPorPartidoGrupoActual = 9;
    p.ParejasPorPartidoAciertos[3][2][1] = 1;  // a set without labels: refused when editing
    p.ParejasPorPartidoSubgrupo[2][1][5] = 5;
    const DefParejas antes = p;
    PickerGuion picker;
    MensajesGuion cajas;
    frmParejas w(m, true);
    w.show();
    Pulsar(&w, "optOpciones_1");
    QVERIFY(Hijo(&w, "picParejasxPartido")->isVisible());
    // Although group 9 is stored as current, the read-only page opens on group 1, where stepping
    // back is off.
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    // Group 2 shows the stored subgroup 5 of row 1, match 5 in the fifth cycle colour,
    // (128,128,255).
    QCOMPARE(Fondo(&w, Grid(1, 5)), QColor(128, 128, 255));
    // Each editing button is disabled, and pressing it must change nothing.
    for (const char* n : {"cmdModificarAciertosGrupo_0", "cmdINITodo", "cmdINIParejas_0"}) {
        QVERIFY2(!Hijo(&w, n)->isEnabled(), n);
        Pulsar(&w, n);
    }
    QVERIFY(!Hijo(&w, "txtOrden_1")->isEnabled());
    // In read-only mode a click does not cycle a label's colour.
    QTest::mouseClick(Hijo(&w, Grid(1, 5)), Qt::LeftButton);
    QCOMPARE(Fondo(&w, Grid(1, 5)), QColor(128, 128, 255));
    Pulsar(&w, "optOpciones_0");
    Pulsar(&w, "cmdModificarParejasNOSolapadas_0");
    QVERIFY(picker.llamadas.empty());
    // antes still holds ParejasPleno 1 and current group 9; compare the first test, where an
    // editable opening puts Pleno back to 0.
    ComprobarSalidaSoloLectura(&w, cajas, m, 6, p, antes);
}

QTEST_MAIN(FrmParejasTest)
#include "frmParejas_test.moc"
