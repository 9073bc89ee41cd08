// The VALORACIONES editor: figures, presets, validation, the result row and read-only.
#include "filters/groups/windows/frmValoraciones.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "analysis/estadisticas_signos.h"
#include "common/formato.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "model/porcentajes.h"
#include "support/capturas.h"
#include "support/esperas_ventana.h"
#include "support/locale_jugador.h"

using namespace mv;
using namespace mv::prueba;

namespace {
// Reads the text of the label named n inside w, so expected figures such as "42,9%" are compared
// as they are shown, not as numbers.
QString L(QWidget* w, const QString& n) { return Hijo<QLabel>(w, n)->text(); }
// On screen and active, so that focus moves as the player's clicks move it.
void Activar(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY(prueba::EsperarActiva(w));
}
// Replaces the whole text of box n with t through real key clicks, so the box's own key handling
// runs as it does for typing; the focus stays in the box, and leaving it is up to the caller.
void Poner(QWidget* w, const QString& n, const QString& t) {
    auto* c = Hijo<QLineEdit>(w, n);
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, t);
}
// Records every box like the scripted service, but also puts a real modal box on screen,
// closed as soon as it has taken the focus, so the window loses its focus to it as it does
// for the player.
class MensajesEnPantalla : public MensajesGuion {
  public:
    // The scripted base records the box first, so Textos() still lists it after the box on screen
    // has been closed again.
    void Mostrar(QWidget* owner, const QString& texto, Icono icono,
                 const QString& titulo) override {
        MensajesGuion::Mostrar(owner, texto, icono, titulo);
        QMessageBox box(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, owner);
        // Polls every 5 ms instead of accepting at once: the box is accepted only after it has
        // become the active window, so the focus has really passed to it before exec returns.
        QTimer vigia;
        vigia.setInterval(5);
        // Using &box as the connection's context ties the connection to the box's lifetime; the
        // lambda's reference stays valid because vigia, declared after box, is destroyed first.
        QObject::connect(&vigia, &QTimer::timeout, &box, [&box] {
            if (QApplication::activeWindow() == &box) box.accept();
        });
        vigia.start();
        // exec runs a local event loop until the timer accepts the box, just as a modal warning
        // holds the player.
        box.exec();
    }
};
}  // namespace

class FrmValoracionesTest : public QObject {
    Q_OBJECT
  private slots:
    // Sets the separators used for formatted figures; the expected texts below, such as "40,0%",
    // "42,9%" and "33,33", rely on the comma as the decimal mark.
    void initTestCase() { Separadores() = {',', '.'}; }
    void OpensOnGroupOneFromTheReset();
    void PresetFillsTheGroupAndTheFigures();
    void BoundsOutOfOrderKeepTheWindowOnItsGroup();
    void LogarithmsRefuseAZeroPercentageOfAMember();
    void APercentageRowAbove100IsRefused();
    void ResultRowTakesSignsAndMovesOn();
    void IntervalButtonClearsOneColumn();
    void ReadOnlyOpeningLeavesWithoutWriting();
    void TypedDecimalsKeepTheirValueInThePlayersLocale();
    void APercentageFileOfTheSignAnalysisLoadsInThePlayersLocale();
};

void FrmValoracionesTest::OpensOnGroupOneFromTheReset() {
    Modelo m;
    MensajesGuion cajas;
    frmValoraciones w(m);
    w.resize(w.sizeHint());
    w.show();
    // The size hint must fit within a 1280 by 800 screen.
    QVERIFY(w.width() <= 1280 && w.height() <= 800);
    Capturar(w, QStringLiteral("frmValoraciones"));
    // No group is active at opening, so the count reads 0 of 50.
    QCOMPARE(w.windowTitle(), QStringLiteral("VALORACIONES  (Grupos Activos 0/50)"));
    QCOMPARE(L(&w, "lblNumeroGrupo"), QStringLiteral("GRUPO 1"));
    QVERIFY(Hijo(&w, "picSUMAS")->isVisible() && !Hijo(&w, "picLOGARITMOS")->isVisible());
    QCOMPARE(L(&w, "lbTituloIntervaloGlobal"), QStringLiteral("INTERVALOS DE SUMAS GLOBALES"));
    QCOMPARE(L(&w, "lbTituloIntervaloDoses"), QStringLiteral("INTERVALOS DE SUMAS DE DOSES"));
    // Match 14 (index 13) starts checked, and its box is enabled.
    QVERIFY(Hijo<QCheckBox>(&w, "chkActivado_13")->isChecked());
    QVERIFY(Hijo(&w, "txtSumas2_13")->isEnabled());
    QCOMPARE(Texto(&w, "txtSumaMaxX_8"), QStringLiteral("0"));
    // Group 1 is the first group, so stepping back is off.
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QVERIFY(!m.cambiosFiltros);
    // Returning from an untouched window raises no box, and the definition stays equal to a
    // default DefValoraciones.
    ComprobarVolver(&w, cajas);
    QCOMPARE(m.comb.filtros.valoraciones, DefValoraciones{});
}

void FrmValoracionesTest::PresetFillsTheGroupAndTheFigures() {
    Modelo m;
    frmValoraciones w(m);
    Activar(&w);
    Pulsar(&w, "cmd503020");
    // Model indices count from 1 and are ordered as group, then match, so [1][7] is group 1, match
    // 7, shown in the _6 boxes.
    QCOMPARE(m.comb.filtros.valoraciones.ValoracionesPorcentajeX[1][7], 30.0);
    // The preset marks the change and sets condition flag 5, the same index the read-only test
    // passes to its exit check.
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[5]);
    // With the preset, each of the 14 matches carries 50, 30 and 20, and the recommended figures
    // equal 14 times these: TOTAL max 14×50 = 700, min 14×20 = 280, 280/700 = 40,0%, X max 14×30 =
    // 420.
    QCOMPARE(L(&w, "lblSMinRecomendadaTOTAL_0"), QStringLiteral("280"));
    QCOMPARE(L(&w, "lblSMaxRecomendadaTOTAL_0"), QStringLiteral("700"));
    QCOMPARE(L(&w, "lblPorMinRecomendadaTOTAL_0"), QStringLiteral("40,0%"));
    QCOMPARE(L(&w, "lblSMaxRecomendada1_0"), QStringLiteral("700"));
    QCOMPARE(L(&w, "lblSMaxRecomendadaX_0"), QStringLiteral("420"));
    QCOMPARE(L(&w, "lblSMaxRecomendada2_0"), QStringLiteral("280"));
    Poner(&w, "txtSumaMinTOTAL_0", "300");
    Poner(&w, "txtSumaMaxTOTAL_0", "600");
    Hijo<QLineEdit>(&w, "txtSumaMin1_0")->setFocus();  // a bound's focus refreshes
    // Typed bounds become percentages of the 700 maximum: 300/700 = 42,9% and 600/700 = 85,7%.
    QCOMPARE(L(&w, "lblPorMinTOTAL_0"), QStringLiteral("42,9%"));
    QCOMPARE(L(&w, "lblPorMaxTOTAL_0"), QStringLiteral("85,7%"));
    // setText fills the result row without key events, so the row's value comes from the explicit
    // call below.
    for (int i = 0; i < 14; ++i)
        Hijo<QLineEdit>(&w, QStringLiteral("txtJornada_%1").arg(i))->setText("1");
    w.CalcularValorColumnaJornada();
    // A result of all 1 gives each match the 1 sign's 50, so TOTAL is 14×50 = 700, X gets 0, and
    // the 1 column holds 100%.
    QCOMPARE(L(&w, "lblValorCBTOTAL_0"), QStringLiteral("700"));
    QCOMPARE(L(&w, "lblValorCBX_0"), QStringLiteral("0"));
    QCOMPARE(L(&w, "lblPorCB1_0"), QStringLiteral("100%"));
    QCOMPARE(L(&w, "lblPorCBX_0"), QStringLiteral("0,0%"));
    // PRODUCTOS of no member: every figure 1.
    Pulsar(&w, "cmdMarcarPartidos");
    auto* tipo = Hijo<QComboBox>(&w, "cboTipoValoracion");
    // Index 1 of the type list is PRODUCTOS; its panel uses the _1 labels, and the choice is
    // stored as type 1 for group 1.
    tipo->setCurrentIndex(1);
    QVERIFY(Hijo(&w, "picPRODUCTOS")->isVisible());
    QCOMPARE(L(&w, "lblSMaxRecomendadaTOTAL_1"), QStringLiteral("1"));
    QCOMPARE(L(&w, "lblPorMinRecomendadaTOTAL_1"), QStringLiteral("100,0%"));
    QCOMPARE(int(m.comb.filtros.valoraciones.ValoracionesTipo[1]), 1);
}

void FrmValoracionesTest::BoundsOutOfOrderKeepTheWindowOnItsGroup() {
    Modelo m;
    MensajesGuion cajas;
    frmValoraciones w(m);
    Poner(&w, "txtSumaMin2_0", "9");  // "2" part of interval 1
    Poner(&w, "txtSumaMinTOTAL_1", "9");
    // Interval 3 gets an X minimum of 10 above a maximum of 5, and interval 2 gets a TOTAL minimum
    // of 9 above a maximum of 0.
    Poner(&w, "txtSumaMinX_2", "10");
    Poner(&w, "txtSumaMaxX_2", "5");
    // Three intervals are wrong, yet only one box appears, the one for interval 1, and the window
    // stays on group 1.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "Error: Suma de 2 Mínima mayor que suma de 2 Máxima (INTERVALO 1)")});
    QCOMPARE(w.GrupoActual(), 1);
    cajas.Limpiar();
    Poner(&w, "txtSumaMin2_0", "0");
    Poner(&w, "txtSumaMinTOTAL_1", "9");
    Poner(&w, "txtSumaMaxTOTAL_1", "9");  // equal bounds pass
    // Interval 1 is now right and interval 2 has equal bounds, so the X bounds of interval 3 are
    // the next refusal.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "Error: Suma de X Mínima mayor que suma de X Máxima (INTERVALO 3)")});
    cajas.Limpiar();
    Poner(&w, "txtSumaMaxX_2", "10");
    // With no fault left, the step stores group 1 (screen interval 2 lands in model column 3),
    // moves to group 2 and counts group 1 as active.
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(cajas.Cajas().empty());
    QCOMPARE(w.GrupoActual(), 2);
    QCOMPARE(m.comb.filtros.valoraciones.ValoracionesMaxX[1][3], 10.0);
    QCOMPARE(w.windowTitle(), QStringLiteral("VALORACIONES  (Grupos Activos 1/50)"));
}

void FrmValoracionesTest::LogarithmsRefuseAZeroPercentageOfAMember() {
    Modelo m;
    MensajesGuion cajas;
    frmValoraciones w(m);
    Pulsar(&w, "cmd503020");
    // Setting match 4's 2 percentage to 0 leaves an active member of group 1 with a zero
    // percentage.
    Poner(&w, "txtSumas2_3", "0");
    // Index 2 is LOGARITMOS: with that zero percentage, the recommended figures fall to 0 and 0%.
    Hijo<QComboBox>(&w, "cboTipoValoracion")->setCurrentIndex(2);
    QCOMPARE(L(&w, "lblSMaxRecomendadaTOTAL_2"), QStringLiteral("0"));
    QCOMPARE(L(&w, "lblPorMinRecomendadaTOTAL_2"), QStringLiteral("0%"));
    const QString error = QStringLiteral(
        "Error: Con el Tipo Valoración LOGARITMOS no puede haber partidos con % a 0");
    // Leaving is refused with this message while match 4 is still a member.
    ComprobarVolver(&w, cajas, error);
    cajas.Limpiar();
    // The click at (6, 6) unchecks match 4, so the return passes and stores the match as unmarked;
    // box _3 is model index 4.
    QTest::mouseClick(Hijo(&w, "chkActivado_3"), Qt::LeftButton, {}, QPoint(6, 6));
    ComprobarVolver(&w, cajas);
    QCOMPARE(int(m.comb.filtros.valoraciones.ValoracionesPartidos[1][4]), 0);
}

// The warning is a real box on screen: it takes the focus from the box the player moved
// to, which is no leaving of that box (no second warning, its value kept).
void FrmValoracionesTest::APercentageRowAbove100IsRefused() {
    Modelo m;
    MensajesEnPantalla cajas;
    frmValoraciones w(m);
    Activar(&w);
    Poner(&w, "txtSumas1_0", "50");
    Poner(&w, "txtSumasX_0", "30");
    // 50 + 30 + 20.004 = 100.004 raises no warning when the focus leaves the box.
    Poner(&w, "txtSumas2_0", "20,004");
    Hijo<QLineEdit>(&w, "txtSumas1_1")->setFocus();
    QVERIFY(cajas.Cajas().empty());
    // With 20.01 the sum reaches 100.01, and leaving the box raises the warning.
    Poner(&w, "txtSumas2_0", "20,01");
    Hijo<QLineEdit>(&w, "txtSumas1_0")->setFocus();
    QCOMPARE(
        cajas.Textos(),
        QStringList{QStringLiteral("Error: La suma de los tres signos no debe exceder de 100")});
    // Only the box that pushed the sum over is reset to 0; the other two keep their values.
    QCOMPARE(Texto(&w, "txtSumas2_0"), QStringLiteral("0"));
    QCOMPARE(Texto(&w, "txtSumasX_0"), QStringLiteral("30"));
    QCOMPARE(Texto(&w, "txtSumas1_0"), QStringLiteral("50"));
    QVERIFY(m.cambiosFiltros);  // typing marks
    // Back from the box, the player goes on where the focus went, with no second message.
    QCOMPARE(w.focusWidget(), Hijo<QLineEdit>(&w, "txtSumas1_0"));
    // The window is brought back after the box; moving on from txtSumas1_0 must not raise the
    // warning a second time.
    Activar(&w);
    Hijo<QLineEdit>(&w, "txtSumasX_0")->setFocus();
    QCOMPARE(cajas.Textos().size(), 1);
    QCOMPARE(Texto(&w, "txtSumas1_0"), QStringLiteral("50"));
}

void FrmValoracionesTest::ResultRowTakesSignsAndMovesOn() {
    Modelo m;
    frmValoraciones w(m);
    Activar(&w);
    auto* c5 = Hijo<QLineEdit>(&w, "txtJornada_4");
    c5->setFocus();
    // A sign typed into a result box is kept, and the focus moves on to the next match.
    QTest::keyClick(c5, Qt::Key_X, Qt::NoModifier);
    QCOMPARE(c5->text(), QStringLiteral("X"));
    QVERIFY(Hijo(&w, "txtJornada_5")->hasFocus());
    auto* c14 = Hijo<QLineEdit>(&w, "txtJornada_13");
    c14->setFocus();
    // From match 14 the focus wraps round to match 1.
    QTest::keyClicks(c14, "2");
    QVERIFY(Hijo(&w, "txtJornada_0")->hasFocus());
    // A letter that is not a sign leaves match 1 showing 1.
    QTest::keyClicks(Hijo<QLineEdit>(&w, "txtJornada_0"), "a");
    QCOMPARE(Texto(&w, "txtJornada_0"), QStringLiteral("1"));
    // Entries in the result row are not filter changes.
    QVERIFY(!m.cambiosFiltros);
}

void FrmValoracionesTest::IntervalButtonClearsOneColumn() {
    Modelo m;
    auto& v = m.comb.filtros.valoraciones;
    // Screen interval 2 is model column 3, so these bounds show in the _2 boxes; Max1[1][4]
    // belongs to interval 4 and must survive the clearing.
    v.ValoracionesMinTotal[1][3] = 4;
    v.ValoracionesMaxTotal[1][3] = 8;
    v.ValoracionesMax1[1][4] = 7;
    frmValoraciones w(m);
    QCOMPARE(Texto(&w, "txtSumaMaxTOTAL_2"), QStringLiteral("8"));
    // The button zeroes interval 3's bounds, both on screen and in the model, and marks the
    // change.
    Pulsar(&w, "cmdIntervalo_2");
    QCOMPARE(Texto(&w, "txtSumaMaxTOTAL_2"), QStringLiteral("0"));
    QCOMPARE(v.ValoracionesMaxTotal[1][3], 0.0);
    QCOMPARE(v.ValoracionesMax1[1][4], 7.0);
    QVERIFY(m.cambiosFiltros);
}

void FrmValoracionesTest::ReadOnlyOpeningLeavesWithoutWriting() {
    Modelo m;
    auto& v = m.comb.filtros.valoraciones;
    v.ValoracionesTipo[1] = 2;
    v.ValoracionesPorcentaje1[1][1] = 50;  // zeros on members under LOGARITMOS
    v.ValoracionesMinX[2][1] = 9;
    const DefValoraciones antes = v;
    MensajesGuion cajas;
    // true opens the window read-only.
    frmValoraciones w(m, true);
    w.show();
    // The preset button is off, yet stepping through groups still works and shows group 2's stored
    // X minimum.
    QVERIFY(!Hijo(&w, "cmd503020")->isEnabled());
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(w.GrupoActual(), 2);
    QCOMPARE(Texto(&w, "txtSumaMinX_0"), QStringLiteral("9"));
    // The exit check gets condition index 5, the same flag the preset sets, together with the
    // definition and its copy taken before opening.
    ComprobarSalidaSoloLectura(&w, cajas, m, 5, v, antes);
}

void FrmValoracionesTest::TypedDecimalsKeepTheirValueInThePlayersLocale() {
    // Runs under the es player locale, in which both "33,5" and "20.25" are taken as decimals.
    MV_LOCALE_JUGADOR(es);
    Modelo m;
    MensajesGuion cajas;
    frmValoraciones w(m);
    Activar(&w);
    Poner(&w, "txtSumas1_0", "33,5");
    Poner(&w, "txtSumasX_0", "20.25");
    Hijo<QLineEdit>(&w, "txtSumas1_1")->setFocus();
    // The comma form stays as typed, and no warning appears, since 33.5 + 20.25 is below 100.
    QCOMPARE(Texto(&w, "txtSumas1_0"), QStringLiteral("33,5"));
    QVERIFY(cajas.Cajas().empty());
    // A picture of the whole screen, for a look at the window where it opens.
    const QString destino = qEnvironmentVariable("MARVENTO_CAPTURA_VALORACIONES");
    // Only when the variable names a file: the 300 ms wait lets the window finish painting before
    // the screen is saved there.
    if (!destino.isEmpty()) {
        QTest::qWait(300);
        w.screen()->grabWindow(0).save(destino);
    }
    ComprobarVolver(&w, cajas);
    QCOMPARE(m.comb.filtros.valoraciones.ValoracionesPorcentaje1[1][1], 33.5);
    QCOMPARE(m.comb.filtros.valoraciones.ValoracionesPorcentajeX[1][1], 20.25);
}

// "Guardar %" of the sign analysis writes the per-match percentages of a bet set; a bet of
// each sign gives "33,33 33,33 33,34" on every line, which VALORACIONES loads as it stands.
void FrmValoracionesTest::APercentageFileOfTheSignAnalysisLoadsInThePlayersLocale() {
    MV_LOCALE_JUGADOR(es);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::vector<Columna> apuestas(3);
    // Three bets, each with a single sign (value 0, 1 or 2) in every match, so each match splits
    // one third per sign.
    for (std::uint8_t s = 0; s < 3; ++s) apuestas[s].fill(s);
    const ResultadoGuardarPorcentajes g = GuardarPorcentajes(
        dir.filePath("signos").toStdString(), PorcentajesPorPartido(AnalizarSignos(apuestas, 14)));
    QVERIFY2(g.correcto, g.mensaje.c_str());
    QFile f(QString::fromStdString(g.ruta));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The row sums to exactly 100 (33,33 + 33,33 + 33,34), with comma decimals and a CRLF ending.
    QCOMPARE(f.readLine(), QByteArray("33,33 33,33 33,34\r\n"));

    Modelo m;
    MensajesGuion cajas;
    DialogosGuion dialogos;
    frmValoraciones w(m);
    Activar(&w);
    // The scripted dialog is set to return the saved file's path, so cmdCargarPorcentajes reads
    // that file without a real dialog.
    dialogos.Devolver(QString::fromStdString(g.ruta));
    Pulsar(&w, "cmdCargarPorcentajes");
    QVERIFY(cajas.Cajas().empty());
    QCOMPARE(Texto(&w, "txtSumas1_0"), QStringLiteral("33,33"));
    // The file's first row fills match 1 and its last row fills match 14 (_13); each row stays
    // within 100, so loading raises no box.
    QCOMPARE(Texto(&w, "txtSumas2_13"), QStringLiteral("33,34"));
    ComprobarVolver(&w, cajas);
    QCOMPARE(m.comb.filtros.valoraciones.ValoracionesPorcentaje1[1][1], 33.33);
    QCOMPARE(m.comb.filtros.valoraciones.ValoracionesPorcentaje2[1][14], 33.34);
}

QTEST_MAIN(FrmValoracionesTest)
#include "frmValoraciones_test.moc"
