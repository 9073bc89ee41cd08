// The reduction's two views: the sign percentages before and after reducing, and the
// coverage intervals of the kept cover.
#include "reduction/windows/frmPorcentajesReduccion.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "common/formato.h"
#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "platform/carpeta.h"
#include "reduction/windows/frmIntervalosReduccion.h"
#include "support/controles.h"
#include "support/esperas_ventana.h"
#include "support/sistemas_prueba.h"

using namespace mv;
using prueba::Control;

namespace {

// Columns whose match 1 carries the given signs; the other matches "1".
std::vector<Columna> Columnas(std::initializer_list<int> signos) {
    // The value-initialised Columna puts zero in every slot, and only slot 0 is then written. Each
    // given value therefore becomes one column, in the order given.
    std::vector<Columna> v;
    for (int s : signos) {
        Columna c{};
        c[0] = static_cast<std::uint8_t>(s);
        v.push_back(c);
    }
    return v;
}

// Names are numbered from 1. Match index 2 therefore reads "Local3 - Visitante3", which is the
// tooltip checked on lblNumeroANTES_2.
std::array<QString, kPartidos> Nombres() {
    std::array<QString, kPartidos> n;
    for (int m = 0; m < kPartidos; ++m) n[m] = QStringLiteral("Local%1 - Visitante%1").arg(m + 1);
    return n;
}

// Takes a picture only when MARVENTO_CAPTURAS names a folder. With the variable unset or empty,
// nothing is grabbed or written.
void Capturar(QWidget& w, const char* nombre) {
    const QString dir = qEnvironmentVariable("MARVENTO_CAPTURAS");
    if (!dir.isEmpty()) w.grab().save(dir + QLatin1Char('/') + QLatin1String(nombre));
}

}  // namespace

// Each slot builds its own window on the stack, so no window outlives its test. The temporary
// folder lives for the whole class and receives the exported reports.
class frmPorcentajesReduccionTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    // Runs once before the slots. The program folder points at the temporary directory, where the
    // export test later reads its report. The separators are fixed so that the expected texts,
    // such as "37,5" with a comma, do not depend on the machine.
    void initTestCase() {
        IniciarRecursos();
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
        Separadores() = {',', '.'};
    }
    // Clears the URL opener after every slot. The export test installs a lambda that captures a
    // local list by reference, and that lambda must not outlive the list.
    void cleanup() { FijarAbridorUrl({}); }

    void ShowsPercentagesThenCountsWithHighlightsAndSwatches() {
        // Before: 4 "1", 2 "X", 2 "2" (50, 25, 25); after: 1 "1", 1 "X", 2 "2".
        const auto antes = Columnas({0, 0, 0, 0, 1, 1, 2, 2});
        // After the reduction, match 1 holds one "1" in four columns (25 %), against four in eight
        // before (50 %). The test expects that drop of 25 points to count as a large deviation.
        const auto despues = Columnas({0, 1, 2, 2});
        // Opens in percentage mode: the button offers "Nº", the labels show percentages and the
        // tooltips hold the counts.
        frmPorcentajesReduccion w(antes, despues, Nombres());
        QCOMPARE(w.windowTitle(), QStringLiteral("PORCENTAJES"));
        auto* cambio = Control<QPushButton>(w, "cmdSwitch");
        QCOMPARE(cambio->text(), QStringLiteral("Nº"));
        QCOMPARE(Control<QLabel>(w, "lblNumero1ANTES_0")->text(), QStringLiteral("50 %"));
        QCOMPARE(Control<QLabel>(w, "lblNumero1ANTES_0")->toolTip(), QStringLiteral("4"));
        // The after-side "2" label for match 1: two of the four kept columns, 50 %, against two of
        // eight, 25 %, before.
        QCOMPARE(Control<QLabel>(w, "lblNumero2_0")->text(), QStringLiteral("50 %"));
        QCOMPARE(Control<QLabel>(w, "lblApuestasANTES")->text(), QStringLiteral("Apu. : 8"));
        QCOMPARE(Control<QLabel>(w, "lblApuestasDESPUES")->text(), QStringLiteral("Apu. : 4"));
        QCOMPARE(Control<QLabel>(w, "lblNumeroANTES_2")->toolTip(),
                 QStringLiteral("3. Local3 - Visitante3"));
        // Match 1: "1" drops from 50 to 25, a large deviation; match 2 keeps every "1".
        QCOMPARE(Control<QLabel>(w, "lblColor_0")->toolTip(), QStringLiteral("Desviación grande"));
        QVERIFY(Control<QLabel>(w, "lblColor_0")->styleSheet().contains("#ff0000"));
        QCOMPARE(Control<QLabel>(w, "lblColor_1")->toolTip(),
                 QStringLiteral("Desviación pequeña o nula"));
        // The leader is yellow, another sign with bets pale yellow, a sign without white.
        QVERIFY(Control<QLabel>(w, "lblNumero1ANTES_0")->styleSheet().contains("#ffff80"));
        QVERIFY(Control<QLabel>(w, "lblNumeroXANTES_0")->styleSheet().contains("#ffffc0"));
        QVERIFY(Control<QLabel>(w, "lblNumeroXANTES_1")->styleSheet().contains("#ffffff"));

        // The click swaps the modes. Text and tooltip trade places, the button now offers "%", and
        // the deviation tooltip does not change.
        QTest::mouseClick(cambio, Qt::LeftButton);
        QCOMPARE(cambio->text(), QStringLiteral("%"));
        QCOMPARE(Control<QLabel>(w, "lblNumero1ANTES_0")->text(), QStringLiteral("4"));
        QCOMPARE(Control<QLabel>(w, "lblNumero1ANTES_0")->toolTip(), QStringLiteral("50 %"));
        QCOMPARE(Control<QLabel>(w, "lblColor_0")->toolTip(), QStringLiteral("Desviación grande"));
        // A second click goes back to percentages and to the "Nº" caption.
        QTest::mouseClick(cambio, Qt::LeftButton);
        QCOMPARE(cambio->text(), QStringLiteral("Nº"));
        QCOMPARE(Control<QLabel>(w, "lblNumero1ANTES_0")->text(), QStringLiteral("50 %"));
    }

    void ExportsTheSideAsShownIntoItsReport() {
        // Match 1 holds three "1", two "X" and three "2" in eight columns, which gives 37,5 / 25 /
        // 37,5. Before and after are the same set.
        const auto antes = Columnas({0, 0, 0, 1, 1, 2, 2, 2});
        frmPorcentajesReduccion w(antes, antes, Nombres());
        QList<QUrl> abiertas;
        // Swaps in a recording opener, so the export hands its URL to the list instead of opening
        // anything; the lambda returns true.
        FijarAbridorUrl([&](const QUrl& u) {
            abiertas << u;
            return true;
        });
        Control<QToolButton>(w, "cmdVerPorcentajesANTES")->click();
        QCOMPARE(abiertas.size(), 1);
        // The report lands in the program folder set in initTestCase, under a fixed name shared by
        // both sides.
        QFile f(dir_.filePath("marvento_PORCENTAJES.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Lines are split on CR LF. Each percentage sits in a six-character cell, so "25" reads
        // "25    ".
        const QStringList lineas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lineas[0], QStringLiteral("Antes de Reducir"));
        QCOMPARE(lineas[1], QStringLiteral("37,5  25    37,5  "));
        // Match 2 is "1" in every column, so it reads 100 followed by two zeros.
        QCOMPARE(lineas[2], QStringLiteral("100   0     0     "));
        // Closed before the second export, so that the reopen reads the freshly written report
        // from its start.
        f.close();
        // The after side is exported in count mode. The report follows the mode on screen: counts
        // in eight-character cells, 3, 2 and 3.
        Control<QPushButton>(w, "cmdSwitch")->click();
        Control<QToolButton>(w, "cmdVerPorcentajesDESPUES")->click();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList cuentas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(cuentas[0], QStringLiteral("Después de Reducir"));
        QCOMPARE(cuentas[1], QStringLiteral("3       2       3       "));
    }

    void AnEmptyBetSetShowsZerosNeverNaN() {
        // Two columns before the reduction and none after. Every after-side percentage has zero
        // bets as its base, yet must read "0 %".
        frmPorcentajesReduccion w(Columnas({0, 1}), {}, Nombres());
        QCOMPARE(Control<QLabel>(w, "lblNumeroX_0")->text(), QStringLiteral("0 %"));
        QCOMPARE(Control<QLabel>(w, "lblApuestasDESPUES")->text(), QStringLiteral("Apu. : 0"));
        // Scans every label's text and tooltip for "nan" in any case, and names the label that
        // fails.
        for (QLabel* l : w.findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                         !l->toolTip().contains(QStringLiteral("nan"), Qt::CaseInsensitive),
                     qPrintable(l->objectName()));
    }

    void IntervalsListTheRecordsAndSelectTheBestRelation() {
        RegistrosIntervalos r{};
        // Record k, for k from 1 to 20, holds k*3 reduced and k*130 kept columns, with the kept
        // count capped at 2000. From record 16 on, only the reduced count keeps growing.
        for (int k = 1; k <= 20; ++k)
            r[static_cast<std::size_t>(k)] = {k * 3, std::min(2000, k * 130)};
        // Totals of 60 and 2000 are the bases: 3 of 60 is 005,00 % and 130 of 2000 is 006,50 %.
        // The relation shown, 01,50 %, matches their difference.
        frmIntervalosReduccion w(r, 60, 2000);
        QCOMPARE(w.windowTitle(), QStringLiteral("VER INTERVALOS DE PORCENTAJES DE LA REDUCCION"));
        auto* lista = Control<QListWidget>(w, "lstPorcentajes");
        // The 20 filled records give 20 rows; the zeroed ones add none.
        QCOMPARE(lista->count(), 20);
        QCOMPARE(
            lista->item(0)->text(),
            QStringLiteral("     1.          3 -- 005,00%          130 -- 006,50%       01,50%"));
        // 15 records at 130 more columns each: record 15 has the largest relation.
        QCOMPARE(lista->currentRow(), 14);
        QCOMPARE(
            Control<QLabel>(w, "lblTitulo")->text(),
            QStringLiteral(" INTERVALO   REDUCCION(Apu. - %)   REDUCIDAS(Apu. - %)     RELACION"));
        // Every line shows whole, without a horizontal scroll.
        w.show();
        // Widths settle only once the window is exposed, so every measure waits for that.
        QVERIFY(prueba::EsperarExpuesta(&w));
        const QFontMetrics fm(lista->font());
        for (int i = 0; i < lista->count(); ++i)
            QVERIFY(fm.horizontalAdvance(lista->item(i)->text()) <= lista->viewport()->width());
        // Besides the width check, the whole window must fit a 1280 by 800 screen.
        QVERIFY(w.width() <= 1280 && w.height() <= 800);
        Capturar(w, "frmIntervalosReduccion.png");
    }

    void BothWindowsFitTheScreen() {
        std::vector<Columna> antes, despues;
        // Makes 4782 columns whose sign for match m is (k >> m) % 3. Every seventh column,
        // starting with k = 0, is also kept, which gives 684 after-side columns and wide counts.
        for (int k = 0; k < 4782; ++k) {
            Columna c{};
            for (int m = 0; m < kPartidos; ++m) c[m] = static_cast<std::uint8_t>((k >> m) % 3);
            antes.push_back(c);
            if (k % 7 == 0) despues.push_back(c);
        }
        frmPorcentajesReduccion w(antes, despues, Nombres());
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        // A tighter bound than the intervals window: at most 760 pixels high.
        QVERIFY2(w.width() <= 1280 && w.height() <= 760,
                 qPrintable(QStringLiteral("%1x%2").arg(w.width()).arg(w.height())));
        // No label may need more than its width plus one pixel. Empty labels are exempt.
        for (QLabel* l : w.findChildren<QLabel*>())
            QVERIFY2(l->sizeHint().width() <= l->width() + 1 || l->text().isEmpty(),
                     qPrintable(l->objectName()));
        Capturar(w, "frmPorcentajesReduccion.png");
    }
};

QTEST_MAIN(frmPorcentajesReduccionTest)
#include "frmPorcentajesReduccion_test.moc"
