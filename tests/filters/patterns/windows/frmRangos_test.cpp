/*
 * Qt Test suite for the rangos editor window and its analysis window, driven only through their
 * named child widgets. Each test builds a fresh Modelo, fills boxes and clicks buttons or list
 * rows, then checks both the on-screen text and the model: the stored rangos definition, the
 * cambiosFiltros flag and chkCondicionar[21]. While a MensajesGuion is alive, the messages the
 * windows raise are read back through its Textos(), so no dialog blocks the run. The helpers in
 * the anonymous namespace locate children and type into boxes, and are shared by both windows,
 * since both name their list lstRangos.
 */
#include "filters/patterns/windows/frmRangos.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "common/formato.h"
#include "filters/patterns/windows/frmAnalisisRANGOS.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"

using namespace mv;
using namespace mv::prueba;

namespace {
QListWidget* Lista(QWidget* w) { return Hijo<QListWidget>(w, "lstRangos"); }

// The heading above the list: the one label that starts with its first words.
QString Cabecera(QWidget* w) {
    // Scans every label in the window. If none starts with the heading words, an empty QString is
    // returned and the comparison fails.
    for (auto* l : w->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Nº ACERTANTES"))) return l->text();
    return {};
}

// setText skips the key handling that KeysOfTheBoxes exercises, so text the keys would refuse,
// such as "," or "3O", can still reach validation.
void PonerCaja(QWidget* w, const QString& nombre, const QString& texto) {
    Hijo<QLineEdit>(w, nombre)->setText(texto);
}

// m is the match number and the boxes are zero-based, so match 3 fills txtSumas1_2. The stored
// arrays are indexed by the match number itself, so the same values land in RangosPorcentaje1[3].
void PonerPartido(QWidget* w, int m, const QString& p1, const QString& pX, const QString& p2) {
    PonerCaja(w, QStringLiteral("txtSumas1_%1").arg(m - 1), p1);
    PonerCaja(w, QStringLiteral("txtSumasX_%1").arg(m - 1), pX);
    PonerCaja(w, QStringLiteral("txtSumas2_%1").arg(m - 1), p2);
}

void PulsarFila(QListWidget* l, int fila, Qt::KeyboardModifiers mod = {}) {
    // Scrolling first keeps a far row such as 100 inside the viewport. Otherwise its visual rect
    // would lie outside the viewport and the click would miss.
    l->scrollToItem(l->item(fila));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, mod,
                      l->visualItemRect(l->item(fila)).center());
}

Columna ColumnaCon(std::uint8_t signoPartido1) {
    // Value-initialising the column zeroes every entry, so only match 1's sign differs between the
    // columns built here.
    Columna c{};
    c[0] = signoPartido1;
    return c;
}
}  // namespace

class FrmRangosTest : public QObject {
    Q_OBJECT
  private slots:
    // Fixing the separators makes the expected texts hold on any machine locale: a decimal comma
    // ("33,5") and dot grouping ("2.000.000").
    void initTestCase() { Separadores() = {',', '.'}; }
    void ListShowsThePrizeOfEachRango();
    void OpeningShowsTheBaseAndTheResultColumn();
    void BlankTakingsBecomeZeroOnRecalculation();
    void ValidationRefusesBadPercentages_data();
    void ValidationRefusesBadPercentages();
    void FirstInvalidMatchIsReported();
    void SelectingRangosMarksTheChangeAndIsStored();
    void MarkAllAndUnmarkAll();
    void QuestionButtonEstimatesTheTypedColumn();
    void KeysOfTheBoxes();
    void AnalysisNeedsConditionedColumnsAndValidPercentages();
    void AnalysisCountsTheColumnsByRango();
    void ReadOnlyOpeningWritesAndValidatesNothing();
};

void FrmRangosTest::ListShowsThePrizeOfEachRango() {
    Modelo m;
    frmRangos w(m);
    auto* l = Lista(&w);
    // Default takings of 12.500.000 with 16 % destined give a fund of 2.000.000. Rango 1 gets it
    // whole, rango 2 gets half, and rango 3 gets 666.666,67, shown rounded as 666.667.
    QCOMPARE(Cabecera(&w), QStringLiteral("Nº ACERTANTES     PREMIO ESPERADO"));
    // One row per rango from 0 to 100, and the last row is shown as "100+".
    QCOMPARE(l->count(), 101);
    QCOMPARE(l->item(0)->text(), QStringLiteral("000           2.000.000"));
    QCOMPARE(l->item(1)->text(), QStringLiteral("001           2.000.000"));
    QCOMPARE(l->item(2)->text(), QStringLiteral("002           1.000.000"));
    QCOMPARE(l->item(3)->text(), QStringLiteral("003           666.667"));
    QCOMPARE(l->item(100)->text(), QStringLiteral("100+          20.000"));
    QCOMPARE(Texto(&w, "txtRecaudacion"), QStringLiteral("12500000"));
    QCOMPARE(Texto(&w, "txtDestinado14"), QStringLiteral("16"));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroRangos")->text(), QStringLiteral("0 Rangos seleccionados"));
    // Merely opening the window must not count as a filter change.
    QVERIFY(!m.cambiosFiltros);
}

void FrmRangosTest::OpeningShowsTheBaseAndTheResultColumn() {
    Modelo m;
    // Each match has three flags for 1, X and 2. The label prints a leading space, then each sign
    // or a blank, as the three comparisons below show.
    m.comb.base.signos[0] = {true, true, true};
    m.comb.base.signos[1] = {true, false, true};
    m.comb.base.signos[2] = {false, true, false};
    m.comb.base.equipos[2] = "Real Sociedad - Athletic Club";
    // The result column starts from the main window's boxes, not from the stored result.
    m.ResultadoVisible[1] = 'X';
    m.ResultadoVisible[13] = '2';
    m.ResultadoVisible[5] = '\0';  // a box the player emptied
    m.comb.ColumnaGanadora[1] = 2;
    m.comb.ColumnaGanadora[5] = 1;
    m.comb.filtros.rangos.RangosPorcentaje1[4] = 33.5;
    m.comb.filtros.rangos.RangosAceptados[7] = 1;
    frmRangos w(m);
    QCOMPARE(Hijo<QLabel>(&w, "lblBase_0")->text(), QStringLiteral(" 1X2"));
    QCOMPARE(Hijo<QLabel>(&w, "lblBase_1")->text(), QStringLiteral(" 1 2"));
    QCOMPARE(Hijo<QLabel>(&w, "lblBase_2")->text(), QStringLiteral("  X "));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumero_0")->toolTip(), QStringLiteral("1. Partido1"));
    // The short label cuts the team names, while its tooltip carries the full names plus the
    // signs.
    QCOMPARE(Hijo<QLabel>(&w, "lblTooltip_2")->text(), QStringLiteral("Real Sociedad -  X "));
    QCOMPARE(Hijo<QLabel>(&w, "lblTooltip_2")->toolTip(),
             QStringLiteral("Real Sociedad - Athletic Club   X "));
    QVERIFY(!Hijo(&w, "picTooltip")->isVisibleTo(&w));
    Pulsar(&w, "cmdTituloBASE");
    QVERIFY(Hijo(&w, "picTooltip")->isVisible());
    Pulsar(&w, "cmdTituloBASE");
    QVERIFY(!Hijo(&w, "picTooltip")->isVisible());
    // Box 0 shows "1" without any value being set here, and the emptied box 5 stays empty even
    // though ColumnaGanadora[5] is set.
    QCOMPARE(Texto(&w, "txtJornada_0"), QStringLiteral("1"));
    QCOMPARE(Texto(&w, "txtJornada_1"), QStringLiteral("X"));
    QCOMPARE(Texto(&w, "txtJornada_13"), QStringLiteral("2"));
    QCOMPARE(Texto(&w, "txtJornada_5"), QString());
    // RangosPorcentaje1[4] belongs to match 4 and so appears in the zero-based box 3, with a
    // decimal comma.
    QCOMPARE(Texto(&w, "txtSumas1_3"), QStringLiteral("33,5"));
    QCOMPARE(Texto(&w, "txtSumasX_3"), QStringLiteral("0"));
    QVERIFY(Lista(&w)->item(7)->isSelected());
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroRangos")->text(), QStringLiteral("1 Rangos seleccionados"));
    // Restoring the stored selection on opening sets neither the change flag nor the condition
    // switch.
    QVERIFY(!m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[21]);
}

void FrmRangosTest::BlankTakingsBecomeZeroOnRecalculation() {
    Modelo m;
    frmRangos w(m);
    PonerCaja(&w, "txtRecaudacion", "  ");
    Pulsar(&w, "cmdRecalcularRangos");
    // A blank takings box is rewritten as "0" and also stored as 0.
    QCOMPARE(Texto(&w, "txtRecaudacion"), QStringLiteral("0"));
    QCOMPARE(m.comb.filtros.rangos.RangosRecaudacion, 0.0);
    for (int r = 0; r <= 100; ++r)
        QVERIFY(Lista(&w)->item(r)->text().endsWith(QStringLiteral(" 0")));
    // Text that is no number counts as 0 for the prizes.
    PonerCaja(&w, "txtRecaudacion", "1000");
    // "," is not a number, so the destined percentage counts as 0 and every prize is 0, even with
    // takings of 1000.
    PonerCaja(&w, "txtDestinado14", ",");
    Pulsar(&w, "cmdRecalcularRangos");
    QCOMPARE(Lista(&w)->item(0)->text(), QStringLiteral("000           0"));
}

void FrmRangosTest::ValidationRefusesBadPercentages_data() {
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("pX");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QString>("mensaje");
    const QString suma =
        QStringLiteral("ERROR EN PARTIDO 3: LA SUMA DE LOS TRES % NO PUEDE EXCEDER DE 100");
    const QString blanco = QStringLiteral("ERROR EN PARTIDO 3: ALGUN % ESTA EN BLANCO");
    const QString numero = QStringLiteral("ERROR EN PARTIDO 3: ALGUN % NO ES UN NUMERO VALIDO");
    // Rows with an empty message must be accepted. The sum limit is 100: 100,01 is refused, 99,999
    // is accepted, and a point works as a decimal separator just as a comma does.
    QTest::newRow("50 30 20") << "50"
                              << "30"
                              << "20" << QString();
    QTest::newRow("suma 100,01") << "50"
                                 << "30"
                                 << "20,01" << suma;
    QTest::newRow("tercios redondean a 100") << "33,333"
                                             << "33,333"
                                             << "33,333" << QString();
    QTest::newRow("punto decimal") << "33.5"
                                   << "33.5"
                                   << "33" << QString();
    QTest::newRow("blanco") << "50"
                            << " "
                            << "20" << blanco;
    QTest::newRow("coma sola") << ","
                               << "30"
                               << "20" << numero;
    QTest::newRow("texto pegado") << "50"
                                  << "3O"
                                  << "20" << numero;
}

void FrmRangosTest::ValidationRefusesBadPercentages() {
    QFETCH(QString, p1);
    QFETCH(QString, pX);
    QFETCH(QString, p2);
    QFETCH(QString, mensaje);
    Modelo m;
    // The snapshot is taken before the window exists, so a refused return can be checked to have
    // stored nothing at all.
    const DefRangos antes = m.comb.filtros.rangos;
    MensajesGuion cajas;
    frmRangos w(m);
    w.show();
    PonerPartido(&w, 3, p1, pX, p2);
    PonerCaja(&w, "txtRecaudacion", "1000,5");
    // The expected message, empty when none is expected, is checked by the shared helper together
    // with the capture.
    ComprobarVolver(&w, cajas, mensaje);
    if (mensaje.isEmpty()) {
        double v1 = 0;
        // On success the stored value equals the typed text as read by LeerDecimal, and "1000,5"
        // is stored as 1000.5.
        QVERIFY(LeerDecimal(p1.toStdString(), v1));
        QCOMPARE(m.comb.filtros.rangos.RangosPorcentaje1[3], v1);
        QCOMPARE(m.comb.filtros.rangos.RangosRecaudacion, 1000.5);
    } else {
        QCOMPARE(m.comb.filtros.rangos, antes);
    }
}

void FrmRangosTest::FirstInvalidMatchIsReported() {
    Modelo m;
    MensajesGuion cajas;
    frmRangos w(m);
    // Match 9 has a blank and match 2 sums to 101. Only match 2 is reported, so the matches are
    // checked in ascending order and checking stops at the first failure.
    PonerPartido(&w, 9, "", "1", "1");
    PonerPartido(&w, 2, "90", "10", "1");
    QVERIFY(!w.ValidarRangos());
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "ERROR EN PARTIDO 2: LA SUMA DE LOS TRES % NO PUEDE EXCEDER DE 100")});
}

void FrmRangosTest::SelectingRangosMarksTheChangeAndIsStored() {
    Modelo m;
    frmRangos w(m);
    w.show();
    auto* l = Lista(&w);
    // Shift extends the selection to rows 5 to 9, which is five rangos, and Control adds row 100
    // for a total of six.
    PulsarFila(l, 5);
    PulsarFila(l, 9, Qt::ShiftModifier);
    PulsarFila(l, 100, Qt::ControlModifier);
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroRangos")->text(), QStringLiteral("6 Rangos seleccionados"));
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[21]);
    // Recalculating keeps the player's choice.
    PonerCaja(&w, "txtDestinado14", "50");
    Pulsar(&w, "cmdRecalcularRangos");
    QCOMPARE(l->selectedItems().size(), 6);
    QCOMPARE(l->item(0)->text(), QStringLiteral("000           6.250.000"));
    // cmdVolver both hides the window and stores the selection and the destined percentage.
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
    for (int r = 0; r <= 100; ++r)
        QCOMPARE(int(m.comb.filtros.rangos.RangosAceptados[r]),
                 ((r >= 5 && r <= 9) || r == 100) ? 1 : 0);
    QCOMPARE(m.comb.filtros.rangos.RangosDestinado14, 50.0);
}

void FrmRangosTest::MarkAllAndUnmarkAll() {
    {
        Modelo m;
        frmRangos w(m);
        Pulsar(&w, "cmdAllRangos");
        QCOMPARE(Hijo<QLabel>(&w, "lblNumeroRangos")->text(),
                 QStringLiteral("101 Rangos seleccionados"));
        QVERIFY(m.cambiosFiltros);
        Pulsar(&w, "cmdVolver");
        for (int r = 0; r <= 100; ++r) QCOMPARE(int(m.comb.filtros.rangos.RangosAceptados[r]), 1);
    }
    {
        Modelo m;
        // Every rango starts accepted, so unmarking has something to clear.
        m.comb.filtros.rangos.RangosAceptados.fill(1);
        frmRangos w(m);
        Pulsar(&w, "cmdINIRangos");
        QCOMPARE(Hijo<QLabel>(&w, "lblNumeroRangos")->text(),
                 QStringLiteral("0 Rangos seleccionados"));
        QVERIFY(m.cambiosFiltros);
        QVERIFY(m.comb.chkCondicionar[21]);
        Pulsar(&w, "cmdVolver");
        QVERIFY(!w.isVisible());
        for (int r = 0; r <= 100; ++r) QCOMPARE(int(m.comb.filtros.rangos.RangosAceptados[r]), 0);
    }
}

void FrmRangosTest::QuestionButtonEstimatesTheTypedColumn() {
    Modelo m;
    const DefRangos antes = m.comb.filtros.rangos;
    MensajesGuion cajas;
    frmRangos w(m);
    // The takings are 75000 / 0,75 = 100000 bets. In the rows below, 33,5 becomes 34 and 32,5
    // becomes 32.
    PonerCaja(&w, "txtRecaudacion", "75000");  // 100000 bets at 0,75
    PonerCaja(&w, "txtDestinado14", "100");
    PonerPartido(&w, 1, "33,5", "0", "0");  // 34
    PonerPartido(&w, 2, "0", "32,5", "0");  // 32
    PonerPartido(&w, 3, "0", "0", "300");   // taken as 255
    PonerPartido(&w, 4, ",", "50", "50");   // no number: 0, the estimate is kept
    PonerCaja(&w, "txtJornada_1", "X");
    PonerCaja(&w, "txtJornada_2", "2");
    PonerCaja(&w, "txtJornada_3", "");  // counts as "1"
    // Box txtJornada_N holds the result of match N+1, and it picks which of that match's three
    // percentages is used.
    Pulsar(&w, "cmdCalcular");
    // 100000 * 0.34 * 0.32 * 2.55 = 27744 winners (no cap at 100), 75000 / 27744 each.
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "DATOS PARA LA COLUMNA ACTUAL\n\nNº Acertantes : 27.744\nPremio (euros) : 3")});
    // 75000 / 27744 is about 2,70, shown as 3. The estimate is shown with the question icon.
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Pregunta);
    // Estimating only shows a message and stores nothing.
    QCOMPARE(m.comb.filtros.rangos, antes);

    cajas.Limpiar();
    // 0,2 bets × 0,34 × 0,32 × 2,55 is about 0,055, so 0 winners. The whole fund of 0,15 rounds to
    // 0.
    PonerCaja(&w, "txtRecaudacion", "0,15");  // 0,2 bets: no winner expected, the whole fund
    Pulsar(&w, "cmdCalcular");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "DATOS PARA LA COLUMNA ACTUAL\n\nNº Acertantes : 0\nPremio (euros) : 0")});
}

void FrmRangosTest::KeysOfTheBoxes() {
    Modelo m;
    frmRangos w(m);
    w.show();
    // The window must be active before key events are sent and focus moves are checked.
    QVERIFY(prueba::EsperarActiva(&w));
    auto* s = Hijo<QLineEdit>(&w, "txtSumas1_0");
    s->clear();
    // The letters and the second comma are refused, which leaves "45,5".
    QTest::keyClicks(s, "4a5,5,x");
    QCOMPARE(s->text(), QStringLiteral("45,5"));
    auto* j0 = Hijo<QLineEdit>(&w, "txtJornada_0");
    j0->setFocus();
    // A valid sign fills the result box and moves the focus to the next box.
    QTest::keyClick(j0, Qt::Key_X);
    QCOMPARE(j0->text(), QStringLiteral("X"));
    QCOMPARE(QApplication::focusWidget(), Hijo(&w, "txtJornada_1"));
    auto* j13 = Hijo<QLineEdit>(&w, "txtJornada_13");
    j13->setFocus();
    QTest::keyClick(j13, '2');
    QCOMPARE(j13->text(), QStringLiteral("2"));
    // Filling the last box, 13, wraps the focus back to box 0.
    QCOMPARE(QApplication::focusWidget(), Hijo(&w, "txtJornada_0"));
    QTest::keyClick(j0, '3');
    // '3' is no sign, so the box keeps its "X".
    QCOMPARE(j0->text(), QStringLiteral("X"));
    // A click on a result box selects its one character, also when it has the focus.
    QCoreApplication::processEvents();
    j0->deselect();
    QTest::mouseClick(j0, Qt::LeftButton);
    // The selection may be applied after the click has been handled, so the comparison polls until
    // kPlazoEventoMs runs out.
    QTRY_COMPARE_WITH_TIMEOUT(j0->selectedText(), QStringLiteral("X"), prueba::kPlazoEventoMs);
}

void FrmRangosTest::AnalysisNeedsConditionedColumnsAndValidPercentages() {
    Modelo m;
    MensajesGuion cajas;
    frmRangos w(m);
    Pulsar(&w, "cmdAnalisisRangos");
    QCOMPARE(
        cajas.Textos(),
        QStringList{QStringLiteral("ERROR: NO HAY APUESTAS GENERADAS PARA ANALIZAR LOS RANGOS")});

    // Four zeroed columns are enough for the analysis to open.
    m.ApuestasCondicionadas.assign(4, Columna{});
    cajas.Limpiar();
    PonerPartido(&w, 14, "", "", "");
    bool abierta = false;
    // The watcher runs on the next event-loop pass. If the analysis window were open as the active
    // modal window, the watcher would find it and close it with cmdVolver.
    QTimer::singleShot(0, [&] {
        if (auto* a = qobject_cast<frmAnalisisRANGOS*>(QApplication::activeModalWidget())) {
            abierta = true;
            Pulsar(a, "cmdVolver");
        }
    });
    Pulsar(&w, "cmdAnalisisRangos");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR EN PARTIDO 14: ALGUN % ESTA EN BLANCO")});
    QCoreApplication::processEvents();  // the watcher finds no analysis window
    // Validation failed before the analysis could open, so the watcher ran and found no window.
    QVERIFY(!abierta);

    // With valid percentages the analysis opens over the editor on what was just stored.
    PonerPartido(&w, 14, "10", "0", "0");
    // This watcher fires inside the modal analysis window's own loop. It checks that all four
    // columns land in rango 100, then closes the window so the click below returns.
    QTimer::singleShot(0, [&] {
        auto* a = qobject_cast<frmAnalisisRANGOS*>(QApplication::activeModalWidget());
        QVERIFY(a);
        abierta = true;
        QCOMPARE(a->ApuestasPorRango()[100], std::int64_t(4));
        Pulsar(a, "cmdVolver");
    });
    Pulsar(&w, "cmdAnalisisRangos");
    QVERIFY(abierta);
    // The percentages were stored before the analysis opened.
    QCOMPARE(m.comb.filtros.rangos.RangosPorcentaje1[14], 10.0);
}

void FrmRangosTest::AnalysisCountsTheColumnsByRango() {
    Modelo m;
    DefRangos& d = m.comb.filtros.rangos;
    d.RangosRecaudacion = 75;  // 100 bets at 0,75
    d.RangosPorcentaje1[1] = 50;
    d.RangosPorcentajeX[1] = 1;
    for (int i = 0; i < 3; ++i) m.ApuestasCondicionadas.push_back(ColumnaCon(0));  // rango 50
    for (int i = 0; i < 2; ++i) m.ApuestasCondicionadas.push_back(ColumnaCon(1));  // rango 1
    m.ApuestasCondicionadas.push_back(ColumnaCon(2));                              // 0 %: rango 100
    // The analysis window gets no parent, the model and the rangos definition directly, without
    // going through the editor.
    frmAnalisisRANGOS w(nullptr, m, d);
    w.show();
    QCOMPARE(Hijo<QLabel>(&w, "lblApuestasAnalizadas")->text(),
             QStringLiteral("Apuestas Condicionadas Analizadas .... : 6"));
    QCOMPARE(Cabecera(&w), QStringLiteral("Nº ACERTANTES     PREMIO ESPERADO      APU. EN RANGO"));
    auto* l = Lista(&w);
    // With chkMayor0 checked, only the rangos that hold columns are listed: 1, 50 and 100.
    QCOMPARE(l->count(), 3);
    // The fund is 16 % of 75 = 12 euros.
    QCOMPARE(l->item(0)->text(), QStringLiteral("001           12                  2"));
    // 12 / 50 = 0,24, shown as 0.
    QCOMPARE(l->item(1)->text(), QStringLiteral("050           0                   3"));
    QCOMPARE(l->item(2)->text(), QStringLiteral("100+          0                   1"));
    QCOMPARE(Hijo<QLabel>(&w, "lblApuestasTotales")->text(),
             QStringLiteral("Apuestas Seleccionadas : 0"));
    PulsarFila(l, 0);
    // Rows 0 and 2 hold rangos 1 and 100, so the selected columns add up to 2 + 1 = 3.
    PulsarFila(l, 2, Qt::ControlModifier);
    QCOMPARE(Hijo<QLabel>(&w, "lblApuestasTotales")->text(),
             QStringLiteral("Apuestas Seleccionadas : 3"));
    Hijo<QCheckBox>(&w, "chkMayor0")->setChecked(false);
    // Unchecking the box changes nothing until cmdAnalizar rebuilds the list.
    QCOMPARE(l->count(), 3);
    Pulsar(&w, "cmdAnalizar");
    // The rebuild lists all 101 rangos and clears the selection. Row 0 is now rango 0, which has
    // no columns, so selecting it still counts 0.
    QCOMPARE(l->count(), 101);
    QCOMPARE(Hijo<QLabel>(&w, "lblApuestasTotales")->text(),
             QStringLiteral("Apuestas Seleccionadas : 0"));
    PulsarFila(l, 0);
    QCOMPARE(Hijo<QLabel>(&w, "lblApuestasTotales")->text(),
             QStringLiteral("Apuestas Seleccionadas : 0"));
    // Closing the window is refused; only cmdVolver hides it.
    QVERIFY(!w.close());
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
}

void FrmRangosTest::ReadOnlyOpeningWritesAndValidatesNothing() {
    Modelo m;
    DefRangos& d = m.comb.filtros.rangos;
    // Together with the other percentages of match 5 this exceeds 100, which would fail validation
    // if read-only mode validated anything.
    d.RangosPorcentaje1[5] = 90;  // as a base file may bring it: over 100 with the others
    d.RangosPorcentajeX[5] = 90;
    d.RangosAceptados[3] = 1;
    const DefRangos antes = d;
    MensajesGuion cajas;
    frmRangos w(m, true);
    w.show();
    for (const char* n :
         {"txtRecaudacion", "txtSumas1_0", "txtJornada_0", "lstRangos", "cmdAllRangos",
          "cmdINIRangos", "cmdCalcular", "cmdAnalisisRangos", "cmdINIa0", "cmdCargarPorcentajes"})
        QVERIFY2(!Hijo(&w, n)->isEnabled(), n);
    // Pressing disabled buttons has no effect: box 4 still shows match 5's 90 after cmdINIa0.
    Pulsar(&w, "cmdAllRangos");
    Pulsar(&w, "cmdINIa0");
    QCOMPARE(Texto(&w, "txtSumas1_4"), QStringLiteral("90"));
    // The shared helper gets the condition index 21 and the snapshot taken before opening.
    ComprobarSalidaSoloLectura(&w, cajas, m, 21, d, antes);
}

// QTEST_MAIN creates the application and runs every private slot. Because the Q_OBJECT class is
// declared in this .cpp, the moc output has to be included here.
QTEST_MAIN(FrmRangosTest)
#include "frmRangos_test.moc"
