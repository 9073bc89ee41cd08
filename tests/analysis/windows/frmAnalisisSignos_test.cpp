/*
 * Drives frmAnalisisSignos over m.ApuestasFinales. Kind 0 shows per-match counts or percentages of
 * each sign, how many bets have each number of variants, and the pleno's distribution. The pattern
 * kinds fill lists of pairs, trios, quartets or septets in the background, so tests wait until
 * EnMarcha() turns false. TextoExport and TextoPleno give the text that would be saved. Large sets
 * ask before the pattern analysis runs, and a failed save reports one error box.
 */
#include "analysis/windows/frmAnalisisSignos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/formato.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/capturas.h"
#include "support/controles.h"
#include "support/plazo.h"

using namespace mv;

namespace {

// Builds a column from 14 sign characters plus the pleno code in slot 14.
Columna Col(const char* s, std::uint8_t pleno = 1) {
    Columna c{};
    for (int m = 0; m < kPartidos; ++m) c[std::size_t(m)] = std::uint8_t(CodigoSigno(s[m]));
    c[14] = pleno;
    return c;
}

// Shorthand for prueba::Control, which returns the named child of the given type.
template <class T>
T* Hijo(QWidget& w, const char* n) {
    return prueba::Control<T>(w, n);
}

}  // namespace

class frmAnalisisSignosTest : public QObject {
    Q_OBJECT
  private slots:
    // A comma decimal separator makes percentages read "33,33 %".
    void initTestCase() { Separadores().decimal = ','; }

    // Match 1 gets one 1, one X and one 2, so each shows 33,33 %. The count sits in the tooltip.
    // lblNumeroV_k counts bets with k variants: one bet with none and two with one, hence
    // "Variantes: 0,1". Two of the three plenos are 6, shown as 66,67 % in lblPLENOGOLES_5.
    void OpensOnKindZeroWithPercentagesPerMatch() {
        Modelo m;
        m.ApuestasFinales = {Col("11111111111111", 6), Col("X1111111111111", 6),
                             Col("21111111111111", 1)};
        frmAnalisisSignos w(m);
        prueba::Capturar(w, QStringLiteral("frmAnalisisSignos"));
        QCOMPARE(Hijo<QLabel>(w, "lblApuestas")->text(),
                 QStringLiteral("NUMERO DE APUESTAS DE LA COMBINACION ACTUAL : 3"));
        QCOMPARE(Hijo<QLabel>(w, "lblNumeroV_0")->text(), QStringLiteral("1"));
        QCOMPARE(Hijo<QLabel>(w, "lblNumeroV_1")->text(), QStringLiteral("2"));
        QCOMPARE(Hijo<QLabel>(w, "lblNumero1_0")->text(), QStringLiteral("33,33 %"));
        QCOMPARE(Hijo<QLabel>(w, "lblNumero1_0")->toolTip(), QStringLiteral("1"));
        QCOMPARE(Hijo<QPushButton>(w, "cmdSwitch")->text(), QString::fromUtf8("Nº"));
        QCOMPARE(Hijo<QLabel>(w, "lblPLENOGOLES_5")->text(), QStringLiteral("66,67 %"));
        // Row 15 only appears once the pleno is counted as a 15th match.
        QVERIFY(!Hijo<QLabel>(w, "lblNumeroV_15")->isVisibleTo(&w));
        QVERIFY(w.TextoExport().startsWith(
            QStringLiteral("NUMERO DE SIGNOS GENERALES (1, X, 2 y Variantes)\r\n")));
        QVERIFY(w.TextoExport().contains(
            QStringLiteral("Variantes: 0,1\r\nConsiderando Pleno al 15: No\r\n")));
        QVERIFY(w.TextoPleno().startsWith(
            QStringLiteral("Porcentajes del Pleno al 15 (POR RESULTADOS):\r\n 33,33 %     0 %")));
        // Back to counts.
        Hijo<QPushButton>(w, "cmdSwitch")->click();
        // In counts mode the save-percentages button is hidden.
        QCOMPARE(Hijo<QLabel>(w, "lblNumero1_0")->text(), QStringLiteral("1"));
        QVERIFY(!Hijo<QPushButton>(w, "cmdGuardarPorcentajes")->isVisibleTo(&w));
    }

    // One column of 1s. Kind 2 lists all 3^2 = 9 pairs and 3^4 = 81 quartets as "pattern->bets
    // where it appears", zeros included while the box is checked. Unchecking chkMayor0_2 leaves
    // only the one nonzero quartet. Kind 3 lists 3^7 = 2187 septets in 1, X, 2 order, ending at
    // 2222222.
    void PatternKindsFillTheirListsAndTheBoxesRedraw() {
        Modelo m;
        m.ApuestasFinales = {Col("11111111111111")};
        frmAnalisisSignos w(m);
        Hijo<QComboBox>(w, "cboTipo")->setCurrentIndex(2);
        // The pattern analysis runs asynchronously, so the lists are read only after EnMarcha()
        // clears.
        QTRY_VERIFY_WITH_TIMEOUT(!w.EnMarcha(), prueba::kPlazoEventoMs);
        auto* pares = Hijo<QListWidget>(w, "lstParejasNOSolapadas");
        QCOMPARE(pares->count(), 9);
        QCOMPARE(pares->item(0)->text(), QStringLiteral("11->1"));
        QCOMPARE(pares->item(1)->text(), QStringLiteral("1X->0"));
        QCOMPARE(Hijo<QListWidget>(w, "lstCuartetos")->count(), 81);
        Hijo<QCheckBox>(w, "chkMayor0_2")->setChecked(false);
        QCOMPARE(Hijo<QListWidget>(w, "lstCuartetos")->count(), 1);
        QVERIFY(w.TextoExport().contains(
            QStringLiteral("CUARTETOS(NºAPUESTAS DONDE APARECEN)\r\n"
                           "------------------------------------\r\n1111->1\r\n")));
        Hijo<QComboBox>(w, "cboTipo")->setCurrentIndex(3);
        QTRY_VERIFY_WITH_TIMEOUT(!w.EnMarcha(), prueba::kPlazoEventoMs);
        QCOMPARE(Hijo<QListWidget>(w, "lstSeptetos")->count(), 2187);
        QCOMPARE(Hijo<QListWidget>(w, "lstSeptetos")->item(2186)->text(),
                 QStringLiteral("2222222->0"));
        // The lock of a long analysis leaves the choice of matches off.
        QVERIFY(!Hijo<QComboBox>(w, "cboNumeroPartidos")->isEnabled());
    }

    // A set this large prompts once before the pattern analysis. Answering no, as scripted here,
    // leaves the lists empty.
    void LargeSetsAskFirstAndNoKeepsTheLists() {
        Modelo m;
        m.ApuestasFinales.assign(531442, Col("11111111111111"));
        MensajesGuion guion;
        guion.Responder(false);
        frmAnalisisSignos w(m);
        Hijo<QComboBox>(w, "cboTipo")->setCurrentIndex(2);
        QCOMPARE(guion.Textos().size(), 1);
        QVERIFY(guion.Textos()[0].startsWith(
            QStringLiteral("EL TIPO DE ANALISIS DE PAREJAS/TRIOS/CUARTETOS")));
        QCOMPARE(Hijo<QListWidget>(w, "lstParejasSolapadas")->count(), 0);
    }

    // The chosen path sits under folders that do not exist, so the save fails. The single error
    // box names PORCENTAJES once and closes its cause with a single ')'.
    void AFailedSaveOfThePercentagesNamesTheFaultOnce() {
        Modelo m;
        m.ApuestasFinales = {Col("11111111111111")};
        QTemporaryDir dir;
        MensajesGuion guion;
        DialogosGuion dialogos;
        // DialogosGuion makes the save dialog return this path without asking.
        dialogos.Devolver(dir.filePath(QStringLiteral("no/hay/porcentajes.txt")));
        frmAnalisisSignos w(m);
        Hijo<QPushButton>(w, "cmdGuardarPorcentajes")->click();
        QCOMPARE(guion.Textos().size(), 1);
        const QString t = guion.Textos()[0];
        QVERIFY2(t.startsWith(QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES (")), qPrintable(t));
        QCOMPARE(t.count(QStringLiteral("PORCENTAJES")), 1);
        QVERIFY(t.endsWith(QLatin1Char(')')) && !t.endsWith(QStringLiteral("))")));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
    }

    // Pleno "11" codes a draw, so this bet has 15 X and counts in row 15 once the second entry of
    // cboNumeroPartidos is chosen.
    void FifteenMatchesShowRowFifteen() {
        Modelo m;
        m.ApuestasFinales = {Col("XXXXXXXXXXXXXX", CodificarPlenoGoles("11"))};
        frmAnalisisSignos w(m);
        Hijo<QComboBox>(w, "cboNumeroPartidos")->setCurrentIndex(1);
        QVERIFY(Hijo<QLabel>(w, "lblNumeroV_15")->isVisibleTo(&w));
        QCOMPARE(Hijo<QLabel>(w, "lblNumeroV_15")->text(), QStringLiteral("1"));
        QVERIFY(w.TextoExport().contains(QStringLiteral("Considerando Pleno al 15: Si")));
    }
};

// Runs the slots under a Qt application. The .moc include serves the Q_OBJECT class declared here.
QTEST_MAIN(frmAnalisisSignosTest)
#include "frmAnalisisSignos_test.moc"
