// The CB RELACIONADAS editor driven as a player drives it: sign labels against the base,
// the condition picker, the reserve, paging, the return checks and the compaction, the
// import into the shown group and read-only openings.
#include "filters/cb/windows/frmCBRelacionadasNUEVO.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "filters/cb/windows/editores.h"
#include "filters/windows/columna_signos_prueba.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/dialogos.h"
#include "kit/etiqueta.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "model/registro.h"
#include "support/capturas.h"

using namespace mv;
using namespace mv::prueba;

namespace {
// This is the filter's index in chkCondicionar, the per-filter switches.
constexpr std::size_t kRel = kFiltroCBRelacionadas;

// Replaces the group number box's text and presses Return, which is how the window jumps to a
// group.
void IrA(QWidget* w, const QString& n) {
    auto* t = Hijo<QLineEdit>(w, "txtNumeroGRUPO");
    t->selectAll();
    QTest::keyClicks(t, n);
    QTest::keyClick(t, Qt::Key_Return);
}
// setCurrentIndex does not emit activated, which Qt raises only on user choice, so the signal is
// emitted by hand.
void Reserva(QWidget* w, int r) {
    auto* c = Hijo<QComboBox>(w, "cboRESERVAS");
    c->setCurrentIndex(r);
    emit c->activated(r);
}
// Every match allows all three signs except match 3, which allows only '1'. That hides X and 2 on
// row 3.
Modelo ModeloConBase() {
    Modelo m;
    for (int i = 0; i < 14; ++i) m.comb.base.signos[i] = {true, true, true};
    m.comb.base.signos[2] = {true, false, false};
    return m;
}
}  // namespace

class FrmCBRelacionadasTest : public QObject {
    Q_OBJECT
  private slots:
    void OpensOnGroupOneAndClicksWaitForTheStore();
    void PickerOffersUpToTheFullestCB();
    void PagingStoresSignsAndReserve();
    void ReturnValidatesThenPacksTheFilledCBs();
    void ClearsAndTheResetThatTicksTheSwitch();
    void ImportFillsTheShownGroupOnlyOnSuccess();
    void ReadOnlyOpeningLeavesWithoutTouching();
};

void FrmCBRelacionadasTest::OpensOnGroupOneAndClicksWaitForTheStore() {
    // Slots 1, 2 and 17 put data in groups 1 and 3, so the title counts 2 active groups. The
    // window still opens on group 1 even though GrupoActual is 5.
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.cbRelacionadas;
    d.CBRelacionadasSignos[1][3] = std::string("1X");  // X hidden by the base
    d.CBRelacionadasSignos[2][3] = std::string("X");   // nothing visible
    d.CBRelacionadasSignos[17][1] = std::string("2");  // group 3
    d.CBRelacionadasAciertos[2][4] = 1;
    d.CBRelacionadasReserva[1] = 2;
    d.CBRelacionadasGrupoActual = 5;
    MensajesGuion cajas;
    frmCBRelacionadasNUEVO w(m);
    QCOMPARE(w.windowTitle(), QStringLiteral("COLUMNAS BASE RELACIONADAS  (Grupos Activos 2/100)"));
    QCOMPARE(w.Grupo(), 1);
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    QCOMPARE(Hijo<QToolButton>(&w, "cmdTituloCBREL_7")->text(), QStringLiteral("CB8"));
    // Reserve value 2 shows as "B", out of the combo's 11 entries.
    QCOMPARE(Hijo<QComboBox>(&w, "cboRESERVAS")->currentText(), QStringLiteral("B"));
    QCOMPARE(Hijo<QComboBox>(&w, "cboRESERVAS")->count(), 11);
    QCOMPARE(Texto(&w, "txtAciertos_C2"), QStringLiteral("4"));
    // Column 8, row 3 offers no X caption, because the base hides that sign.
    QVERIFY(Signo(&w, 8, 3, 'X')->text().isEmpty());
    QVERIFY(Encendida(&w, 1, 3, '1') && !Encendida(&w, 2, 3, 'X'));
    // Row 15 cells exist but are hidden.
    QVERIFY(!Signo(&w, 1, 15, '1')->isVisibleTo(&w));
    QCOMPARE(d.CBRelacionadasSignos[2][3], std::string("X"));  // showing writes nothing
    // A click marks at once but reaches the table only when the group is stored.
    Clic(&w, 4, 6, 'X');
    Clic(&w, 4, 3, 'X');  // no caption: nothing
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[kRel]);
    QCOMPARE(d.CBRelacionadasSignos[4][6], std::string("---"));
    // Clicking the lit '1' of "1X" switches it off. On storing, the hidden X is kept, so the slot
    // becomes "X".
    Clic(&w, 1, 3, '1');
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(d.CBRelacionadasSignos[4][6], std::string("X"));
    QCOMPARE(d.CBRelacionadasSignos[1][3], std::string("X"));  // the hidden sign is kept
    QCOMPARE(d.CBRelacionadasSignos[2][3], std::string("X"));
    w.resize(w.sizeHint());
    // Presses the BASE title button before the size check and capture.
    Pulsar(&w, "cmdTituloBASE");
    w.resize(w.sizeHint());
    QVERIFY(w.width() <= 1280 && w.height() <= 800);
    Capturar(w, QStringLiteral("frmCBRelacionadasNUEVO"));
}

void FrmCBRelacionadasTest::PickerOffersUpToTheFullestCB() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.cbRelacionadas;
    // Group 2 is slots 9 to 16. Its third CB is filled on four rows, counting row 15, which makes
    // it the fullest. That sets the picker's top to 4.
    for (int r : {1, 2, 4, 15}) d.CBRelacionadasSignos[8 + 3][r] = std::string("1");
    d.CBRelacionadasSignos[8 + 1][1] = std::string("X");
    d.CBRelacionadasAciertos[8 + 6][9] = 1;
    PickerGuion picker;
    MensajesGuion cajas;
    frmCBRelacionadasNUEVO w(m);
    w.show();
    Pulsar(&w, "cmdMASBloque");
    // The scripted picker returns 0 and 4, which replace the slot's old tick at 9.
    picker.Elegir({0, 4});
    Pulsar(&w, "cmdModificar_5");
    QCOMPARE(picker.llamadas.size(), std::size_t(1));
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("ACIERTOS SOBRE GRUPO 2"));
    QCOMPARE(picker.llamadas[0].maximo, 4);
    // The old tick at 9 lies above the top of 4, so it is not passed to the picker as ticked.
    QCOMPARE(picker.llamadas[0].entrada[9], std::uint8_t(0));
    QCOMPARE(d.CBRelacionadasAciertos[8 + 6][9], 0);
    QCOMPARE(d.CBRelacionadasAciertos[8 + 6][4], 1);
    // The chosen values show joined by a comma.
    QCOMPARE(Texto(&w, "txtAciertos_C6"), QStringLiteral("0,4"));
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[kRel]);
    // With no filled CB only 0 is offered.
    IrA(&w, QStringLiteral("9"));
    Pulsar(&w, "cmdModificar_0");
    QCOMPARE(picker.llamadas.back().maximo, 0);
}

void FrmCBRelacionadasTest::PagingStoresSignsAndReserve() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.cbRelacionadas;
    MensajesGuion cajas;
    frmCBRelacionadasNUEVO w(m);
    w.show();
    // A reserve choice marks the filters as changed but leaves the switch alone.
    Reserva(&w, 3);
    QVERIFY(m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[kRel]);  // choosing a reserve ticks nothing
    Clic(&w, 2, 1, '2');
    // Paging to group 100 stores group 1's click and reserve, disables the forward button at the
    // last group, and counts group 1 as active.
    IrA(&w, QStringLiteral("100"));
    QCOMPARE(w.Grupo(), 100);
    QVERIFY(!Hijo(&w, "cmdMASBloque")->isEnabled());
    QCOMPARE(d.CBRelacionadasSignos[2][1], std::string("2"));
    QCOMPARE(d.CBRelacionadasReserva[1], 3);
    QCOMPARE(w.windowTitle(), QStringLiteral("COLUMNAS BASE RELACIONADAS  (Grupos Activos 1/100)"));
    // Group 0 is refused and the window stays on group 100.
    IrA(&w, QStringLiteral("0"));
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y 100")});
    QCOMPARE(w.Grupo(), 100);
    // Back on group 1, the stored reserve 3 shows as "C" and the stored sign is lit again. The
    // back button is off on the first group.
    IrA(&w, QStringLiteral("1"));
    QCOMPARE(Hijo<QComboBox>(&w, "cboRESERVAS")->currentText(), QStringLiteral("C"));
    QVERIFY(Encendida(&w, 2, 1, '2'));
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
}

void FrmCBRelacionadasTest::ReturnValidatesThenPacksTheFilledCBs() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.cbRelacionadas;
    // Group 4: two filled CBs, three conditions.
    d.CBRelacionadasSignos[24 + 2][1] = std::string("1");
    d.CBRelacionadasSignos[24 + 5][15] = std::string("X");
    for (int c : {1, 2, 3}) d.CBRelacionadasAciertos[24 + c][c] = 1;
    // Group 7: a reserve alone.
    d.CBRelacionadasReserva[7] = 1;
    {
        MensajesGuion cajas;
        frmCBRelacionadasNUEVO w(m);
        ComprobarVolver(
            &w, cajas,
            QStringLiteral("ERROR en GRUPO 4 : No puede haber más condiciones de aciertos "
                           "que columnas activas"));
    }
    // Dropping the third condition lets the check move on to group 7.
    d.CBRelacionadasAciertos[24 + 3] = {};
    {
        MensajesGuion cajas;
        frmCBRelacionadasNUEVO w(m);
        ComprobarVolver(
            &w, cajas,
            QStringLiteral("ERROR en GRUPO 7 : No se puede activar la RESERVA porque no hay "
                           "columnas activas en el grupo"));
    }
    d.CBRelacionadasReserva[7] = 0;
    // Slot 88 is the eighth CB of group 11.
    d.CBRelacionadasSignos[80 + 8][2] = std::string("1X");  // group 11: a CB without conditions
    {
        MensajesGuion cajas;
        frmCBRelacionadasNUEVO w(m);
        ComprobarVolver(
            &w, cajas,
            QStringLiteral("ERROR en GRUPO 11 : Si activa una columna, debe de haber al menos "
                           "una condición de aciertos"));
    }
    // A condition in slot 87 makes group 11 valid, even though that slot holds no signs.
    d.CBRelacionadasAciertos[80 + 7][2] = 1;
    MensajesGuion cajas;
    frmCBRelacionadasNUEVO w(m);
    ComprobarVolver(&w, cajas);
    // The filled CBs moved to the first slots in their order; the conditions stayed.
    QCOMPARE(d.CBRelacionadasSignos[25][1], std::string("1"));
    QCOMPARE(d.CBRelacionadasSignos[26][15], std::string("X"));
    QCOMPARE(d.CBRelacionadasSignos[29], FilasVacias());
    QCOMPARE(d.CBRelacionadasSignos[81][2], std::string("1X"));
    QCOMPARE(d.CBRelacionadasAciertos[80 + 7][2], 1);
    QVERIFY(!m.cambiosFiltros);
}

void FrmCBRelacionadasTest::ClearsAndTheResetThatTicksTheSwitch() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.cbRelacionadas;
    d.CBRelacionadasSignos[1][1] = std::string("1");
    d.CBRelacionadasSignos[2][1] = std::string("2");
    d.CBRelacionadasAciertos[1][1] = 1;
    d.CBRelacionadasReserva[1] = 4;
    // Slot 500 belongs to group 63. It is used to show that clearing all groups reaches beyond the
    // one on screen.
    d.CBRelacionadasSignos[500][1] = std::string("X");
    MensajesGuion cajas;
    frmCBRelacionadasNUEVO w(m);
    w.show();
    Clic(&w, 3, 1, '1');  // an unstored click on another column survives a clear
    // The CB1 title button clears slot 1 in the table straight away and ticks the switch. The
    // unstored click on CB3 stays lit.
    Pulsar(&w, "cmdTituloCBREL_0");
    QCOMPARE(d.CBRelacionadasSignos[1], FilasVacias());
    QVERIFY(Encendida(&w, 3, 1, '1'));
    QVERIFY(m.comb.chkCondicionar[kRel]);
    // With no scripted answer the question is answered No, so nothing is cleared.
    Pulsar(&w, "cmdIniGRUPOS1");  // answered No
    QCOMPARE(d.CBRelacionadasSignos[2][1], std::string("2"));
    cajas.Responder(true);
    // Answering Yes clears the shown group's signs, conditions and reserve, and also its unstored
    // clicks.
    Pulsar(&w, "cmdIniGRUPOS1");
    QCOMPARE(cajas.Cajas().back().texto,
             QStringLiteral("SE BORRARA EL GRUPO EN PANTALLA, ¿ DESEA CONTINUAR ?"));
    QCOMPARE(d.CBRelacionadasSignos[2], FilasVacias());
    QCOMPARE(d.CBRelacionadasAciertos[1][1], 0);
    QCOMPARE(d.CBRelacionadasReserva[1], 0);
    QVERIFY(!Encendida(&w, 3, 1, '1'));
    // The switch is turned off first so the next step can show that clearing all groups ticks it
    // again.
    m.comb.chkCondicionar[kRel] = false;
    cajas.Responder(true);
    Pulsar(&w, "cmdIniGRUPOSALL");
    QCOMPARE(d.CBRelacionadasSignos[500], FilasVacias());
    QVERIFY(m.comb.chkCondicionar[kRel]);
    QCOMPARE(w.windowTitle(), QStringLiteral("COLUMNAS BASE RELACIONADAS  (Grupos Activos 0/100)"));
}

void FrmCBRelacionadasTest::ImportFillsTheShownGroupOnlyOnSuccess() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.cbRelacionadas;
    d.CBRelacionadasSignos[9][1] = std::string("1");
    d.CBRelacionadasSignos[16][1] = std::string("X");
    d.CBRelacionadasAciertos[9][2] = 1;
    d.CBRelacionadasReserva[2] = 5;
    MensajesGuion cajas;
    DialogosGuion dialogos;
    frmCBRelacionadasNUEVO w(m);
    w.show();
    // The import fills the shown group, which is now group 2, slots 9 to 16.
    Pulsar(&w, "cmdMASBloque");
    // A missing file gives an error and leaves the table and the change flag untouched.
    dialogos.Devolver(QStringLiteral("/no/existe.txt"));
    Pulsar(&w, "cmdCargarCB");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR AL CARGAR LAS COLUMNAS BASE EN EL GRUPO (el fichero "
                                        "o la carpeta no existe)")});
    QCOMPARE(d.CBRelacionadasSignos[16][1], std::string("X"));
    QVERIFY(!m.cambiosFiltros);
    cajas.Limpiar();
    const QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("apuestas.txt"));
    // Each line fills one slot of the group in order, starting at row 1. The empty line leaves
    // slot 10 empty, "T" becomes "1X2", and lines after the eighth are dropped.
    std::ofstream(ruta.toStdString(), std::ios::binary)
        << "1\r\n\r\nT\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";
    dialogos.Devolver(ruta);
    Pulsar(&w, "cmdCargarCB");
    QCOMPARE(dialogos.Llamadas().back().titulo, QStringLiteral("Cargar COLUMNAS BASE en el Grupo"));
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "Se han cargado 8 Columnas Base (máximo 8)\r\n"
                 "Sólo se mostrarán aquellos signos que coincidan con la BASE actual")});
    QCOMPARE(d.CBRelacionadasSignos[10], FilasVacias());
    QCOMPARE(d.CBRelacionadasSignos[11][1], std::string("1X2"));
    // Slot 16's old "X" is overwritten, while slot 17 in group 3 stays empty. The group's
    // conditions and reserve are kept.
    QCOMPARE(d.CBRelacionadasSignos[16][1], std::string("1"));
    QCOMPARE(d.CBRelacionadasSignos[17], FilasVacias());
    QCOMPARE(d.CBRelacionadasAciertos[9][2], 1);
    QCOMPARE(d.CBRelacionadasReserva[2], 5);
    QVERIFY(m.cambiosFiltros);
}

void FrmCBRelacionadasTest::ReadOnlyOpeningLeavesWithoutTouching() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.cbRelacionadas;
    // Slot 2 is filled after an empty slot 1 and has no condition, which would make the group
    // invalid on an editable return.
    d.CBRelacionadasSignos[2][1] = std::string("1X");  // a gap before it, and no condition: invalid
    d.CBRelacionadasReserva[3] = 2;
    const DefCBRelacionadas antes = d;
    MensajesGuion cajas;
    // In read-only mode the editing controls are off and clicks do nothing, though paging still
    // works.
    frmCBRelacionadasNUEVO w(m, true);
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QVERIFY(!Hijo(&w, "cmdModificar_0")->isEnabled());
    QVERIFY(!Hijo(&w, "cboRESERVAS")->isEnabled());
    Clic(&w, 1, 1, '1');
    QVERIFY(!Encendida(&w, 1, 1, '1'));
    Pulsar(&w, "cmdMASBloque");
    Pulsar(&w, "cmdMASBloque");
    // Two pages forward is group 3, which shows its reserve 2 as "B".
    QCOMPARE(Hijo<QComboBox>(&w, "cboRESERVAS")->currentText(), QStringLiteral("B"));
    Pulsar(&w, "cmdMENOSBloque");
    // Leaving the read-only window must leave the definition equal to the copy taken before it
    // opened.
    ComprobarSalidaSoloLectura(&w, cajas, m, kFiltroCBRelacionadas, d, antes);
    QVERIFY(EditoresCB().tiene(kFiltroCBRelacionadas));
}

QTEST_MAIN(FrmCBRelacionadasTest)
#include "frmCBRelacionadasNUEVO_test.moc"
