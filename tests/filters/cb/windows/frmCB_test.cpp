// The COLUMNAS BASE editor and its copy window driven as a player drives them: sign
// labels against the base, the set pickers, paging, the return checks, the import of a
// bets file, the copy, and read-only openings.
#include "filters/cb/windows/frmCB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "filters/cb/windows/editores.h"
#include "filters/cb/windows/frmVentanaCopiarCB.h"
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
// Short name for the filter's index, used to read the filter's condition switch in chkCondicionar.
constexpr std::size_t kCB = kFiltroColumnasBase;

// Jumps to a CB number through the go-to box: the text is replaced, not appended to, and Return
// starts the jump.
void IrA(QWidget* w, const QString& n) {
    auto* t = Hijo<QLineEdit>(w, "txtNumeroCB");
    // Without selecting first, keyClicks would append to the number already shown: "1" followed by
    // "400" would become "1400".
    t->selectAll();
    QTest::keyClicks(t, n);
    QTest::keyClick(t, Qt::Key_Return);
}
// A base that allows only "1" at match 3 and everything elsewhere.
Modelo ModeloConBase() {
    Modelo m;
    // The base's sign rows are indexed from 0, so signos[2] is match 3; in each triplet the first
    // flag is "1", as the {true, false, false} below shows.
    for (int i = 0; i < 14; ++i) m.comb.base.signos[i] = {true, true, true};
    m.comb.base.signos[2] = {true, false, false};
    return m;
}
QString Fichero(const QTemporaryDir& dir, const QString& nombre, const std::string& texto) {
    // Binary mode writes every byte as given, embedded NULs and "\r\n" included; the temporary
    // stream closes at the end of the statement, so the file is complete before the path is
    // returned.
    const QString ruta = dir.filePath(nombre);
    std::ofstream(ruta.toStdString(), std::ios::binary) << texto;
    return ruta;
}
}  // namespace

class FrmCBTest : public QObject {
    Q_OBJECT
  private slots:
    void OpensOnBlockOneShowingWithoutWriting();
    void SignClicksStoreAtOnceAndKeepHiddenSigns();
    void PickerOffersUpToTheFilledRows();
    void PagingAndGoToBox();
    void ReturnRefusesTheFirstInvalidCB();
    void SwitchAndClearsMarkWhatTheEngineReads();
    void ImportReadsTheWholeFileFirst();
    void ReadOnlyOpeningPagesAndLeavesWithoutTouching();
    void CopyWindowCopiesRangesAndMarksTheChange();
    void FamilyHookOpensTheEditors();
};

// CB1 and CB2 hold signs and are on, while CB3 holds a sign but is switched off; that matches the
// expected count of 2 in the title.
void FrmCBTest::OpensOnBlockOneShowingWithoutWriting() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.columnasBase;
    d.CBSignos[1][3] = std::string("1X");  // X hidden by the base
    d.CBSignos[2][3] = std::string("X");   // nothing visible
    d.CBSignos[2][1] = std::string("21");  // a file's form
    d.CBSignos[2][15] = std::string("1");
    d.CBAciertosNormales[1][2] = 1;
    d.CBAciertosNormales[2][2] = 1;
    d.CBActiva[3] = 0;
    d.CBSignos[3][1] = std::string("1");
    d.CBNombre[2] = std::string("Segunda");
    d.CBBloqueActual = 7;
    const DefColumnasBase antes = d;
    MensajesGuion cajas;
    frmCB w(m);
    QCOMPARE(w.windowTitle(), QStringLiteral("COLUMNAS BASE  (CBs Activas 2/400)"));
    QCOMPARE(w.Bloque(), 1);
    // The first argument of Signo is the CB column in the block. Match 3 of the base allows only
    // "1", so the X button of CB1 has no caption there, while match 4 still shows it.
    QVERIFY(Signo(&w, 1, 3, 'X')->text().isEmpty());
    QCOMPARE(Signo(&w, 1, 4, 'X')->text(), QStringLiteral("X"));
    QVERIFY(Encendida(&w, 1, 3, '1') && !Encendida(&w, 1, 3, 'X'));
    // The file form "21" lights both signs, whatever their order in the string.
    QVERIFY(Encendida(&w, 2, 1, '1') && Encendida(&w, 2, 1, '2'));
    QVERIFY(!Signo(&w, 2, 15, '1')->isVisibleTo(&w));
    // Title buttons are numbered from 0 on screen, so cmdTituloCB_1 is the second CB of the block.
    QCOMPARE(Hijo<QToolButton>(&w, "cmdTituloCB_1")->text(), QStringLiteral("CB2"));
    QCOMPARE(Texto(&w, "txtNombreCB_1"), QStringLiteral("Segunda"));
    QVERIFY(!Hijo<QCheckBox>(&w, "chkActivarCB_2")->isChecked());
    // The set box lists the values ticked in the set, here only value 2 of CB1's normal hits.
    QCOMPARE(Texto(&w, "txtAciertosNORMALES_C1"), QStringLiteral("2"));
    QCOMPARE(Hijo<QLabel>(&w, "lblBaseCB_2")->text(), QStringLiteral("2 F"));
    QCOMPARE(Texto(&w, "txtNumeroCB"), QStringLiteral("1"));
    // Block 1 has no block before it.
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QVERIFY(Hijo(&w, "cmdAnalisisCBNormales")->isEnabled());
    // Showing and paging an untouched block write nothing.
    Pulsar(&w, "cmdMASBloque");
    Pulsar(&w, "cmdMENOSBloque");
    DefColumnasBase esperado = antes;
    esperado.CBBloqueActual = 1;
    QVERIFY(d == esperado);
    QVERIFY(!m.cambiosFiltros);
    // The window must fit within 1280x800 both without and with the base tooltip shown.
    w.resize(w.sizeHint());
    QVERIFY(w.width() <= 1280 && w.height() <= 800);
    Pulsar(&w, "cmdTituloBASE");
    QVERIFY(Hijo(&w, "picTooltip")->isVisible());
    w.resize(w.sizeHint());
    QVERIFY(w.width() <= 1280 && w.height() <= 800);
    Capturar(w, QStringLiteral("frmCB"));
}

void FrmCBTest::SignClicksStoreAtOnceAndKeepHiddenSigns() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.columnasBase;
    d.CBSignos[1][3] = std::string("1X");
    MensajesGuion cajas;
    frmCB w(m);
    Clic(&w, 1, 3, '1');  // off: the hidden X stays
    QCOMPARE(d.CBSignos[1][3], std::string("X"));
    Clic(&w, 1, 3, 'X');  // no caption: nothing
    QCOMPARE(d.CBSignos[1][3], std::string("X"));
    // The signs are clicked in the order 2 then 1, yet they are stored as "12": the stored order
    // does not follow the click order.
    Clic(&w, 2, 5, '2');
    Clic(&w, 2, 5, '1');
    QCOMPARE(d.CBSignos[2][5], std::string("12"));
    // A sign click both marks a change and turns on the filter's condition switch.
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[kCB]);
    QCOMPARE(Hijo<QLabel>(&w, "lblBaseCB_2")->text(), QStringLiteral("1 D"));
    // The title is counted at paging, not at each click.
    QCOMPARE(w.windowTitle(), QStringLiteral("COLUMNAS BASE  (CBs Activas 1/400)"));
    // Paging recounts the CBs: CB1 still holds its hidden X and CB2 now has signs, giving 2.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(w.windowTitle(), QStringLiteral("COLUMNAS BASE  (CBs Activas 2/400)"));
}

void FrmCBTest::PickerOffersUpToTheFilledRows() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.columnasBase;
    // CB3 has rows 1, 2 and 15 filled. Row 15 is hidden on screen but still raises the picker's
    // maximum to 3.
    for (int r : {1, 2, 15}) d.CBSignos[3][r] = std::string("1");
    d.CBFallosSeguidos[3][2] = d.CBFallosSeguidos[3][9] = 1;
    PickerGuion picker;
    MensajesGuion cajas;
    frmCB w(m);
    // The picker buttons are numbered from 0, so _2 opens CB3's set; the picker receives the set
    // as it stands, with 2 ticked and 9 not.
    Pulsar(&w, "cmdModificarFALLOSSEGUIDOS_2");
    QCOMPARE(picker.llamadas.size(), std::size_t(1));
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("FALLOS SEGUIDOS EN CB3"));
    QCOMPARE(picker.llamadas[0].maximo, 3);  // the hidden row 15 counts
    QCOMPARE(picker.llamadas[0].entrada[2], std::uint8_t(1));
    QCOMPARE(picker.llamadas[0].entrada[9], std::uint8_t(0));
    // Returning at once drops what lies above the maximum.
    QCOMPARE(d.CBFallosSeguidos[3][9], 0);
    QCOMPARE(Texto(&w, "txtFallosSEGUIDOS_C3"), QStringLiteral("2"));
    // Queues the answer for the next picker call. CB1 has no signs, so its maximum is 0 and only
    // the 0 of {0, 3} survives.
    picker.Elegir({0, 3});
    Pulsar(&w, "cmdModificarNORMALES_0");
    QCOMPARE(picker.llamadas[1].maximo, 0);
    QCOMPARE(d.CBAciertosNormales[1][0], 1);
    QCOMPARE(d.CBAciertosNormales[1][3], 0);
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[kCB]);
}

void FrmCBTest::PagingAndGoToBox() {
    Modelo m = ModeloConBase();
    MensajesGuion cajas;
    frmCB w(m);
    w.show();
    // A click on block 1 that must still be there when the test comes back at the end.
    Clic(&w, 1, 1, 'X');
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(w.Bloque(), 2);
    // Each block shows four CBs, so block 2 starts at CB5.
    QCOMPARE(Hijo<QToolButton>(&w, "cmdTituloCB_0")->text(), QStringLiteral("CB5"));
    // The name is typed into CB6's box without Return; the jump below must store it before the
    // page changes.
    Hijo<QLineEdit>(&w, "txtNombreCB_1")->setText(QStringLiteral("seis"));
    // CB400 is in block (400 - 1) / 4 + 1 = 100, the last block, so the next-block button is off.
    IrA(&w, QStringLiteral("400"));
    QCOMPARE(w.Bloque(), 100);
    QVERIFY(!Hijo(&w, "cmdMASBloque")->isEnabled());
    QCOMPARE(m.comb.filtros.columnasBase.CBNombre[6], std::string("seis"));
    IrA(&w, QStringLiteral("6"));
    QCOMPARE(w.Bloque(), 2);
    QCOMPARE(Texto(&w, "txtNombreCB_1"), QStringLiteral("seis"));
    // Out of range: only the error box appears, and the block stays at 2.
    IrA(&w, QStringLiteral("401"));
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR: EL NUMERO DE CB DEBE ESTAR ENTRE 1 y 400")});
    QCOMPARE(w.Bloque(), 2);
    Pulsar(&w, "cmdMENOSBloque");
    QVERIFY(Encendida(&w, 1, 1, 'X'));
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
}

void FrmCBTest::ReturnRefusesTheFirstInvalidCB() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.columnasBase;
    // CB9 gets a set but no signs, and CB12 signs but no set; the return reports these one at a
    // time, the lower CB first.
    d.CBAciertosSeguidos[9][1] = 1;        // a set without signs
    d.CBSignos[12][4] = std::string("2");  // signs without a set
    {
        MensajesGuion cajas;
        frmCB w(m);
        ComprobarVolver(&w, cajas, QStringLiteral("ERROR en CB9 : No ha rellenado ningún partido"));
    }
    // Once CB9 is cleared, the check moves on to CB12.
    d.CBAciertosSeguidos[9][1] = 0;
    {
        MensajesGuion cajas;
        frmCB w(m);
        ComprobarVolver(
            &w, cajas,
            QStringLiteral(
                "ERROR en CB12 : Debe rellenar al menos un acierto o un fallo en la CB"));
    }
    // A fallos set is enough to make CB12 valid, so the return passes with no box.
    d.CBFallosSeguidos[12][0] = 1;
    MensajesGuion cajas;
    frmCB w(m);
    ComprobarVolver(&w, cajas);
}

void FrmCBTest::SwitchAndClearsMarkWhatTheEngineReads() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.columnasBase;
    d.CBSignos[2][1] = std::string("1");
    d.CBAciertosNormales[2][1] = 1;
    d.CBSignos[300][1] = std::string("X");
    MensajesGuion cajas;
    frmCB w(m);
    w.show();
    // The activation boxes are numbered from 0, so _1 switches CB2 off. This marks a change, but
    // the condition switch is not on afterwards.
    Hijo<QCheckBox>(&w, "chkActivarCB_1")->click();
    QVERIFY(m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[kCB]);
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(d.CBActiva[2], 0);
    Pulsar(&w, "cmdMENOSBloque");
    // The title button clears the signs only.
    Pulsar(&w, "cmdTituloCB_1");
    QCOMPARE(d.CBSignos[2], FilasVacias());
    QCOMPARE(d.CBAciertosNormales[2][1], 1);
    QVERIFY(m.comb.chkCondicionar[kCB]);
    // Clearing everything asks; No keeps it all.
    Pulsar(&w, "cmdIniCBALL");
    QCOMPARE(d.CBSignos[300][1], std::string("X"));
    cajas.Responder(true);
    Pulsar(&w, "cmdIniCBALL");
    QCOMPARE(cajas.Cajas().back().texto,
             QStringLiteral(
                 "SE BORRARAN TODAS LAS CBS DEL FILTRO (ACIERTOS Y SIGNOS), ¿ DESEA CONTINUAR ?"));
    QVERIFY(!cajas.Cajas().back().siPorDefecto);
    // Clearing everything empties the signs to "---", switches every CB back on, as CB2's value of
    // 1 and its box show, and leaves the condition switch off.
    QCOMPARE(d.CBSignos[300][1], std::string("---"));
    QCOMPARE(d.CBActiva[2], 1);
    QVERIFY(!m.comb.chkCondicionar[kCB]);
    QVERIFY(Hijo<QCheckBox>(&w, "chkActivarCB_1")->isChecked());
}

void FrmCBTest::ImportReadsTheWholeFileFirst() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.columnasBase;
    d.CBSignos[7][1] = std::string("2");
    d.CBNombre[1] = std::string("uno");
    d.CBAciertosNormales[5][1] = 1;
    MensajesGuion cajas;
    DialogosGuion dialogos;
    frmCB w(m);
    // This name is typed but not stored; after the import the box shows the table's "uno" again,
    // so the typed text is lost.
    Hijo<QLineEdit>(&w, "txtNombreCB_0")->setText(QStringLiteral("sin guardar"));
    // A file that cannot be read, or that holds no signs, changes nothing, and the box says why.
    const QTemporaryDir dir;
    const struct {
        QString ruta, causa;
    } fallidas[] = {
        {QStringLiteral("/no/existe/apuestas.txt"),
         QStringLiteral("el fichero o la carpeta no existe")},
        {dir.path(), QStringLiteral("la ruta es una carpeta, no un fichero")},
        {Fichero(dir, QStringLiteral("unicode.txt"),
                 std::string("\xFF\xFE"
                             "1\0X\0"
                             "2\0\r\0\n\0",
                             12)),
         QStringLiteral("el fichero está en UTF-16 (Unicode); guárdelo como texto ANSI o UTF-8")},
    };
    // Each failure shows a single box that names its cause, and it leaves both the table and the
    // change flag untouched.
    for (const auto& f : fallidas) {
        cajas.Limpiar();
        dialogos.Devolver(f.ruta);
        Pulsar(&w, "cmdCargarCB");
        QCOMPARE(cajas.Textos(), QStringList{QStringLiteral("ERROR AL CARGAR LAS COLUMNAS BASE (") +
                                             f.causa + QLatin1Char(')')});
        QCOMPARE(d.CBSignos[7][1], std::string("2"));
        QVERIFY(!m.cambiosFiltros);
    }
    cajas.Limpiar();
    // Each line of the file feeds one CB. The first line's seven characters fill rows 1 to 7 as
    // the expected list shows, the empty line leaves CB2 blank, and the third line reaches row 15
    // of CB3; three CBs are counted.
    dialogos.Devolver(
        Fichero(dir, QStringLiteral("apuestas.txt"), "1X2dV3t\r\n\r\nxxxxxxxxxxxxxx1EXTRA"));
    Pulsar(&w, "cmdCargarCB");
    QCOMPARE(dialogos.Llamadas().back().titulo, QStringLiteral("Cargar COLUMNAS BASE"));
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "Se han cargado 3 Columnas Base (máximo 400)\r\n"
                 "Sólo se mostrarán aquellos signos que coincidan con la BASE actual")});
    const char* esperadas[] = {"1", "X", "2", "1X", "X2", "12", "1X2", "---"};
    for (int r = 1; r <= 8; ++r) QCOMPARE(d.CBSignos[1][r], std::string(esperadas[r - 1]));
    QCOMPARE(d.CBSignos[2], FilasVacias());
    QCOMPARE(d.CBSignos[3][15], std::string("1"));
    // The import replaces the signs of every CB, so CB7's earlier "2" is gone, while the hit sets,
    // such as CB5's, stay.
    QCOMPARE(d.CBSignos[7][1], std::string("---"));
    QCOMPARE(d.CBAciertosNormales[5][1], 1);
    QCOMPARE(Texto(&w, "txtNombreCB_0"), QStringLiteral("uno"));
    QVERIFY(m.cambiosFiltros);
    // Unlike a sign click, an import does not turn the condition switch on.
    QVERIFY(!m.comb.chkCondicionar[kCB]);
    // Shown against the base (match 3 allows only "1"), but the table keeps the file's signs.
    QVERIFY(Encendida(&w, 1, 2, 'X') && !Encendida(&w, 1, 3, '2'));
    QCOMPARE(d.CBSignos[1][3], std::string("2"));
}

void FrmCBTest::ReadOnlyOpeningPagesAndLeavesWithoutTouching() {
    Modelo m = ModeloConBase();
    auto& d = m.comb.filtros.columnasBase;
    d.CBSignos[1][3] = std::string("1X");
    d.CBSignos[6][3] = std::string("X");
    d.CBAciertosNormales[9][0] = 1;  // invalid: a set without signs
    const DefColumnasBase antes = d;
    PickerGuion picker;
    MensajesGuion cajas;
    // The second argument opens the window read-only.
    frmCB w(m, true);
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QVERIFY(!Hijo(&w, "cmdModificarNORMALES_0")->isEnabled());
    QVERIFY(!Hijo(&w, "cmdCargarCB")->isEnabled());
    // In read-only mode a click on a sign is ignored, but paging still works.
    Clic(&w, 1, 1, '1');
    QVERIFY(!Encendida(&w, 1, 1, '1'));
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    Pulsar(&w, "cmdMASBloque");
    Pulsar(&w, "cmdMENOSBloque");
    // CB9's set without signs is not reported, and the shared helper checks the exit against the
    // copy taken before opening.
    ComprobarSalidaSoloLectura(&w, cajas, m, kFiltroColumnasBase, d, antes);
    QVERIFY(picker.llamadas.empty());
}

void FrmCBTest::CopyWindowCopiesRangesAndMarksTheChange() {
    Modelo m;
    auto& d = m.comb.filtros.columnasBase;
    d.CBSignos[1][1] = std::string("1X");
    d.CBAciertosNormales[1][4] = 1;
    d.CBAciertosSeguidos[1][2] = 1;
    d.CBNombre[2] = std::string("dos");
    d.CBActiva[3] = 0;
    MensajesGuion cajas;
    frmVentanaCopiarCB w(m);
    w.show();
    // The defaults copy only normal hits, from CB1 up to CB400.
    QCOMPARE(w.windowTitle(), QStringLiteral("Copiar valores de una CB a otra/as"));
    QCOMPARE(Hijo<QComboBox>(&w, "cboCopiar")->currentText(),
             QStringLiteral("Sólo Aciertos Normales"));
    QCOMPARE(Hijo<QComboBox>(&w, "cboA2")->currentText(), QStringLiteral("400"));
    // Only normal hits travel: CB400 gets CB1's hit 4, while its signs and CB2's running hits stay
    // empty.
    Pulsar(&w, "cmdCopiar");
    QCOMPARE(d.CBAciertosNormales[400][4], 1);
    QCOMPARE(d.CBSignos[400], FilasVacias());
    QCOMPARE(d.CBAciertosSeguidos[2][2], 0);
    QVERIFY(m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[kCB]);
    // Repeating an identical copy finds nothing to change, so the change flag stays down.
    m.cambiosFiltros = false;
    // The same copy again changes nothing and marks nothing.
    Pulsar(&w, "cmdCopiar");
    QVERIFY(!m.cambiosFiltros);
    // Kind 0 copies signs and running hits too. The range boxes are numbered from 0, so index 2 to
    // index 1 means CB3 to CB2, a backwards range that is refused.
    Hijo<QComboBox>(&w, "cboCopiar")->setCurrentIndex(0);
    Hijo<QComboBox>(&w, "cboA1")->setCurrentIndex(2);
    Hijo<QComboBox>(&w, "cboA2")->setCurrentIndex(1);
    Pulsar(&w, "cmdCopiar");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR: Intervalo de Columnas a copiar erróneo")});
    QCOMPARE(d.CBSignos[2], FilasVacias());
    // CB2 to CB3: both get CB1's data, but names and on/off switches are never copied, and CB4 is
    // not touched.
    Hijo<QComboBox>(&w, "cboA1")->setCurrentIndex(1);
    Hijo<QComboBox>(&w, "cboA2")->setCurrentIndex(2);
    Pulsar(&w, "cmdCopiar");
    QCOMPARE(d.CBSignos[3][1], std::string("1X"));
    QCOMPARE(d.CBAciertosSeguidos[2][2], 1);
    QCOMPARE(d.CBNombre[2], std::string("dos"));
    QCOMPARE(d.CBActiva[3], 0);
    QCOMPARE(d.CBSignos[4], FilasVacias());
    Capturar(w, QStringLiteral("frmVentanaCopiarCB"));
    Pulsar(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
}

void FrmCBTest::FamilyHookOpensTheEditors() {
    QVERIFY(EditoresCB().tiene(kFiltroColumnasBase));
    QVERIFY(!EditoresCB().tiene(kFiltroParejas));
    // The editor opens modally from the hook; leave it at once through its return image.
    Modelo m;
    MensajesGuion cajas;
    // abrir blocks in the modal loop, so the press is queued to run once that loop is going.
    QTimer::singleShot(0, [] {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->objectName() == QLatin1String("frmCB") && v->isVisible()) Pulsar(v, "cmdVolver");
    });
    EditoresCB().abrir(nullptr, m, kFiltroColumnasBase, false);
    // Leaving by cmdVolver on a default model shows no box at all.
    QVERIFY(cajas.Cajas().empty());
}

QTEST_MAIN(FrmCBTest)
#include "frmCB_test.moc"
