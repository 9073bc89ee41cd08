/*
 * Tests the guarantees window over a model built by Preparar: the counts it shows on opening, runs
 * of the conditioned and TOTAL kinds, the question asked before switching kind or recalculating
 * after a run, and edits to the NUEVO system. Each test builds its own Modelo and window.
 * MensajesGuion records the message boxes and gives each question the answer queued with
 * Responder. A run is awaited with QTRY until EnMarcha turns false, and only then are the reports
 * and the text box read.
 */
#include "results/windows/frmGarantiasTOTALNUEVO.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "kit/etiqueta.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/controles.h"
#include "support/plazo.h"

using namespace mv;

namespace {

// A base of one triple (match 1) and singles "1"; its three columns are conditioned and
// the bet set is two of them.
void Preparar(Modelo& m) {
    // Match 1 takes all three signs, making it a triple; every other match takes only its first
    // sign, a single "1". The TOTAL system therefore has 3^1 × 2^0 = 3 columns.
    for (int i = 0; i < kPartidos; ++i) m.comb.base.signos[i] = {true, i == 0, i == 0};
    // The three conditioned columns differ only in match 1, with sign codes 0, 1 and 2; the final
    // bets keep the first two, which gives a reduction count of 2.
    for (std::uint8_t s = 0; s < 3; ++s) {
        Columna c{};
        c[0] = s;
        m.ApuestasCondicionadas.push_back(c);
    }
    m.ApuestasFinales = {m.ApuestasCondicionadas[0], m.ApuestasCondicionadas[1]};
    m.NumeroApuestas = 2;
}

// Shortcut to prueba::Control, which finds a named child widget of w.
template <class T>
T* Hijo(QWidget& w, const char* n) {
    return prueba::Control<T>(w, n);
}

void Click(QWidget& w, const char* n) { QTest::mouseClick(Hijo<QWidget>(w, n), Qt::LeftButton); }

}  // namespace

class frmGarantiasTOTALNUEVOTest : public QObject {
    Q_OBJECT
  private slots:
    // On opening, the second of the two kinds (conditioned) is selected. The labels show 3
    // conditioned bets, a TOTAL base of 3 from 1 triple and 0 doubles, 2 reduced bets, and a NUEVO
    // count of 3 that equals the INICIAL system. The report box starts empty.
    void OpensOnTheConditionedKindWithTheCounts() {
        Modelo m;
        Preparar(m);
        frmGarantiasTOTALNUEVO w(m);
        auto* tipo = Hijo<QComboBox>(w, "cboTipoGarantias");
        QCOMPARE(tipo->count(), 2);
        QCOMPARE(tipo->currentIndex(), 1);
        QCOMPARE(Hijo<QLabel>(w, "lblSImportado")->text(),
                 QString::fromUtf8("N° APUESTAS CONDICIONADAS : 3"));
        QCOMPARE(Hijo<QLabel>(w, "lblSTotal")->text(),
                 QString::fromUtf8("N° APUESTAS SISTEMA TOTAL INICIAL : 3 (1 triples y 0 dobles)"));
        QCOMPARE(Hijo<QLabel>(w, "lblSReducido")->text(),
                 QString::fromUtf8("N° APUESTAS REDUCCION : 2"));
        QCOMPARE(Hijo<QLabel>(w, "lblApuNUEVO")->text(), QStringLiteral("(3)"));
        QVERIFY(Hijo<QPlainTextEdit>(w, "txtResumenSistemaAUX")->toPlainText().isEmpty());
    }

    void RunsBothKindsAndAsksBeforeSwitchingAfterARun() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmGarantiasTOTALNUEVO w(m);
        // Asking for the report before any run gives an error instead of a report.
        Click(w, "imgVerBlocNotas");
        QCOMPARE(guion.Textos().last(),
                 QString::fromUtf8("ERROR: No se han calculado los porcentajes ni las garantías"));
        Click(w, "imgCalcularGarantias_Y_Porcentajes");
        // The calculation finishes later than the click, so the test polls EnMarcha for up to
        // kPlazoEventoMs.
        QTRY_VERIFY_WITH_TIMEOUT(!w.EnMarcha(), prueba::kPlazoEventoMs);
        QVERIFY(w.InformeCondicionado().startsWith(
            QStringLiteral("1-DESGLOSE POR CATEGORIAS DE PREMIOS\r\n")));
        QVERIFY(w.InformeCondicionado().contains(QStringLiteral("% al14")));
        QVERIFY(w.InformeCondicionado().contains(QStringLiteral("% al13")));
        // The text box shows the conditioned report with each CRLF turned into LF.
        QCOMPARE(
            Hijo<QPlainTextEdit>(w, "txtResumenSistemaAUX")->toPlainText(),
            QString(w.InformeCondicionado()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        // Switching kind after a run asks; No restores the previous kind.
        guion.Limpiar();
        // A queued No makes the switch back out: only one box, a question, is shown, and the combo
        // returns to index 1.
        guion.Responder(false);
        Hijo<QComboBox>(w, "cboTipoGarantias")->setCurrentIndex(0);
        QCOMPARE(guion.Cajas().size(), 1u);
        QVERIFY(guion.Cajas()[0].pregunta);
        QCOMPARE(Hijo<QComboBox>(w, "cboTipoGarantias")->currentIndex(), 1);
        // Yes runs the TOTAL kind at once.
        guion.Responder(true);
        Hijo<QComboBox>(w, "cboTipoGarantias")->setCurrentIndex(0);
        QTRY_VERIFY_WITH_TIMEOUT(!w.EnMarcha(), prueba::kPlazoEventoMs);
        QVERIFY(!w.InformeTotal().isEmpty());
        // Running again asks first.
        guion.Limpiar();
        guion.Responder(false);
        // After a run, the calculate button first asks whether to recalculate; the queued No stops
        // it there.
        Click(w, "imgCalcularGarantias_Y_Porcentajes");
        QCOMPARE(guion.Textos(),
                 QStringList{QString::fromUtf8(
                     "YA ESTAN CALCULADAS LAS GARANTIAS, ¿ DESEA RECALCULARLAS ?")});
    }

    void NewSystemEditsOnlyWhenChosenAndRefusesAMatchWithoutSign() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmGarantiasTOTALNUEVO w(m);
        // The suffix is zero-based: _4 is the X of match 5. Before optSistema_1 is chosen, the
        // click leaves the NUEVO count at 3.
        auto* x5 = Hijo<EtiquetaClic>(w, "lblSignoXNuevo_4");
        emit x5->clicked();
        QCOMPARE(Hijo<QLabel>(w, "lblApuNUEVO")->text(), QStringLiteral("(3)"));  // INICIAL chosen
        Hijo<QRadioButton>(w, "optSistema_1")->setChecked(true);
        emit x5->clicked();
        // Once NUEVO is chosen, adding X to match 5 makes it a double: 3 × 2 = 6 columns.
        QCOMPARE(Hijo<QLabel>(w, "lblApuNUEVO")->text(), QStringLiteral("(6)"));
        // Match 8 held only its "1", so clicking it removes its only sign.
        emit Hijo<EtiquetaClic>(w, "lblSigno1Nuevo_7")->clicked();  // match 8 left without sign
        Hijo<QComboBox>(w, "cboTipoGarantias")->setCurrentIndex(0);
        Click(w, "imgCalcularGarantias_Y_Porcentajes");
        // The TOTAL run is refused before it starts, which leaves InformeTotal empty.
        QCOMPARE(guion.Textos().last(),
                 QString::fromUtf8("ERROR: Algún partido del sistema NUEVO no tiene pronóstico"));
        QVERIFY(w.InformeTotal().isEmpty());
        // "=" restores the INICIAL base.
        Click(w, "cmdIgualar");
        QCOMPARE(Hijo<QLabel>(w, "lblApuNUEVO")->text(), QStringLiteral("(3)"));
        Click(w, "imgCalcularGarantias_Y_Porcentajes");
        QTRY_VERIFY_WITH_TIMEOUT(!w.EnMarcha(), prueba::kPlazoEventoMs);
        QVERIFY(!w.InformeTotal().isEmpty());
    }
};

QTEST_MAIN(frmGarantiasTOTALNUEVOTest)
#include "frmGarantiasTOTALNUEVO_test.moc"
