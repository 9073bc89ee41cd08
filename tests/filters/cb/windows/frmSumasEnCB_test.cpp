// The SUMAS ACIERTOS CBS editor: paging and storing, the signs the base hides, the
// bets-file load, the interval check on leaving and the read-only opening.
#include "filters/cb/windows/frmSumasEnCB.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "filters/cb/apuestas_cb.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/capturas.h"

using namespace mv;
using namespace mv::prueba;

namespace {

// Lets every match of the base allow all three signs, so the base hides no sign; tests that need
// hidden signs narrow single matches afterwards.
void TodaLaBase(Modelo& m) {
    for (auto& p : m.comb.base.signos) p = {true, true, true};
}

// cb is the column slot on the page counted from 1, and the row is passed from 1 but named from 0,
// so Signo(w, 'X', 2, 3) finds "lblSignoX_CB2_2". In group g, slot cb shows data column
// 8*(g-1)+cb: slot 2 of group 2 is SumasCBSignos[10].
EtiquetaClic* Signo(QWidget* w, char signo, int cb, int fila) {
    return Hijo<EtiquetaClic>(
        w, QStringLiteral("lblSigno%1_CB%2_%3").arg(QLatin1Char(signo)).arg(cb).arg(fila - 1));
}

bool Elegida(QWidget* w, char signo, int cb, int fila) {
    return Signo(w, signo, cb, fila)->property("elegida").toBool();
}

void Clic(QWidget* w, char signo, int cb, int fila) {
    if (!w->isVisible()) w->show();
    QTest::mouseClick(Signo(w, signo, cb, fila), Qt::LeftButton);
}

// A new string moved in: GCC 12 sees a false overlap in short literal assignments.
void Poner(std::string& celda, const char* texto) { celda = std::string(texto); }

// Reads the stored text of data column cb, row fila, so the checks see what the window wrote into
// the model rather than what it shows.
std::string Celda(const Modelo& m, int cb, int fila) {
    return m.comb.filtros.sumasCB.SumasCBSignos[cb][fila];
}

}  // namespace

class FrmSumasEnCBTest : public QObject {
    Q_OBJECT
  private slots:
    void AbreEnElGrupo1YPagina();
    void GuardarRespetaLoQueLaBaseOculta();
    void TituloDeColumnaBorraLaCBYMarca();
    void CargaDeApuestas();
    void CargaFallidaNoCambiaNada();
    void VolverCompruebaLosIntervalos();
    void SoloLecturaNoGuardaNadaYSiempreSale();
    void Captura();
};

// The window opens on GRUPO 1 whatever SumasCBGrupoActual holds, and group g titles CB numbers
// 8*(g-1)+1 to 8*g: title slot 7 reads CB8 in group 1 and CB160 in group 20, slot 2 reads CB11 in
// group 2.
void FrmSumasEnCBTest::AbreEnElGrupo1YPagina() {
    Modelo m;
    TodaLaBase(m);
    m.comb.filtros.sumasCB.SumasCBGrupoActual = 7;
    Poner(m.comb.filtros.sumasCB.SumasCBSignos[10][3], "X2");
    // Minimums are indexed by group and interval; interval 4 of group 2 shows in the edit numbered
    // from 0, txtAciertosMINIMO_3.
    m.comb.filtros.sumasCB.SumasCBMinimo[2][4] = 17;
    frmSumasEnCB w(m);
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("SUMAS DE ACIERTOS EN COLUMNAS BASE  (")));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QCOMPARE(Hijo<QPushButton>(&w, "cmdTituloCB_7")->text(), QStringLiteral("CB8"));
    QVERIFY(!Signo(&w, '1', 1, 15)->isVisibleTo(&w));

    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 2"));
    QCOMPARE(Hijo<QPushButton>(&w, "cmdTituloCB_2")->text(), QStringLiteral("CB11"));
    QVERIFY(Elegida(&w, 'X', 2, 3) && Elegida(&w, '2', 2, 3) && !Elegida(&w, '1', 2, 3));
    QCOMPARE(Texto(&w, "txtAciertosMINIMO_3"), QStringLiteral("17"));
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    // Paging stored nothing new and marked nothing.
    QVERIFY(!m.cambiosFiltros);
    // Eighteen more presses go from group 2 to group 20, the last page of the 160 columns, where
    // the forward button turns off.
    for (int i = 2; i < 20; ++i) Pulsar(&w, "cmdMASBloque");
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 20"));
    QVERIFY(!Hijo(&w, "cmdMASBloque")->isEnabled());
    QCOMPARE(Hijo<QPushButton>(&w, "cmdTituloCB_7")->text(), QStringLiteral("CB160"));
}

// Match 3 allows only "1", so on row 3 the X and 2 labels lose their captions while the data keeps
// those signs; storing must write the shown signs back without dropping the hidden ones.
void FrmSumasEnCBTest::GuardarRespetaLoQueLaBaseOculta() {
    Modelo m;
    TodaLaBase(m);
    m.comb.base.signos[2] = {true, false, false};  // match 3: only "1"
    auto& d = m.comb.filtros.sumasCB;
    Poner(d.SumasCBSignos[1][3], "1X");  // shows "1"
    Poner(d.SumasCBSignos[2][3], "X");   // shows nothing
    Poner(d.SumasCBSignos[3][5], " X");  // a base file's text, left as it is
    Poner(d.SumasCBSignos[4][15], "21");
    frmSumasEnCB w(m);
    QVERIFY(Signo(&w, 'X', 1, 3)->text().isEmpty());
    QVERIFY(Elegida(&w, '1', 1, 3) && !Elegida(&w, 'X', 1, 3));
    QCOMPARE(Celda(m, 2, 3), std::string("X"));  // showing writes nothing

    Clic(&w, 'X', 1, 3);  // no caption: nothing happens
    QVERIFY(!m.cambiosFiltros);
    Clic(&w, '2', 1, 1);
    QVERIFY(Elegida(&w, '2', 1, 1));
    QVERIFY(m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[15]);
    Clic(&w, '1', 2, 3);  // "X" hidden stays, "1" joins it
    Clic(&w, '1', 1, 3);  // "1" off, the hidden "X" stays
    // The checks follow paging, which stores the page being left: "1X" with 1 taken off leaves
    // "X", and "X" with 1 added is written "1X", 1 before X.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(Celda(m, 1, 1), std::string("2"));
    QCOMPARE(Celda(m, 1, 3), std::string("X"));
    QCOMPARE(Celda(m, 2, 3), std::string("1X"));
    QCOMPARE(Celda(m, 3, 5), std::string(" X"));
    QCOMPARE(Celda(m, 4, 15), std::string("21"));
}

// Paging alone marks nothing; pressing title slot 2 on group 2 empties CB11 on every row, the
// hidden row 15 included, leaves CB12 as it was and marks the filters changed with filter 15 on.
void FrmSumasEnCBTest::TituloDeColumnaBorraLaCBYMarca() {
    Modelo m;
    TodaLaBase(m);
    auto& d = m.comb.filtros.sumasCB;
    Poner(d.SumasCBSignos[11][1], "1");
    Poner(d.SumasCBSignos[11][15], "X");
    Poner(d.SumasCBSignos[12][2], "2");
    frmSumasEnCB w(m);
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(!m.cambiosFiltros);
    Pulsar(&w, "cmdTituloCB_2");
    QVERIFY(d.SumasCBSignos[11] == FilasVacias());
    QVERIFY(!Elegida(&w, '1', 3, 1));
    QCOMPARE(Celda(m, 12, 2), std::string("2"));
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[15]);
}

void FrmSumasEnCBTest::CargaDeApuestas() {
    Modelo m;
    TodaLaBase(m);
    m.comb.base.signos[0] = {true, false, false};  // match 1: only "1"
    const QTemporaryDir carpeta;
    const QString dir = carpeta.path();
    const QString ruta = dir + QStringLiteral("/cbs.txt");
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One column per CRLF line, loaded from CB1: a line of 15 signs, a line of letters, a
        // blank line that leaves CB3 empty, then seven long lines of which only five fit, 8 in
        // all, one page. CB8's row 15 takes the line's 15th sign, 2.
        f.write("X11111111111111\r\n1x2DV3T\r\n\r\n");
        for (int i = 0; i < 7; ++i) f.write("22222222222222221\r\n");
    }
    auto& d = m.comb.filtros.sumasCB;
    Poner(d.SumasCBSignos[2][1], "1");
    DialogosGuion dialogos;
    dialogos.Devolver(ruta);
    MensajesGuion cajas;
    frmSumasEnCB w(m);
    Pulsar(&w, "cmdCargarCB");
    QCOMPARE(dialogos.Llamadas().front().titulo,
             QStringLiteral("Cargar COLUMNAS BASE en el Grupo"));
    QCOMPARE(cajas.Textos(), QStringList{QStringLiteral(
                                 "Se han cargado 8 Columnas Base (máximo 8)\r\nSólo se "
                                 "mostrarán aquellos signos que coincidan con la BASE actual")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Aviso);
    QCOMPARE(Celda(m, 1, 1), std::string("X"));  // kept in the data, not shown
    QVERIFY(!Elegida(&w, 'X', 1, 1));
    QCOMPARE(Celda(m, 1, 15), std::string("1"));
    // The letters 1, x, 2, D, V, 3 and T store as 1, X, 2, 1X, X2, 12 and 1X2, and row 8, past the
    // line's end, reads "---".
    const char* esperadas[] = {"1", "X", "2", "1X", "X2", "12", "1X2", "---"};
    for (int fila = 1; fila <= 8; ++fila)
        QCOMPARE(Celda(m, 2, fila), std::string(esperadas[fila - 1]));
    QVERIFY(d.SumasCBSignos[3] == FilasVacias());  // a blank line, an empty CB
    QCOMPARE(Celda(m, 8, 15), std::string("2"));
    QVERIFY(Elegida(&w, '2', 8, 14));
    QVERIFY(m.cambiosFiltros);
}

// The dialog first returns an empty path, taken as cancelled with no message, then a path that
// does not exist, which brings an error box; neither touches the data, the chosen labels or the
// change mark.
void FrmSumasEnCBTest::CargaFallidaNoCambiaNada() {
    Modelo m;
    TodaLaBase(m);
    auto& d = m.comb.filtros.sumasCB;
    Poner(d.SumasCBSignos[2][1], "1");
    const DefSumasCB antes = d;
    DialogosGuion dialogos;
    dialogos.Devolver(QString());  // cancelled
    dialogos.Devolver(QStringLiteral("/no/existe/cbs.txt"));
    MensajesGuion cajas;
    frmSumasEnCB w(m);
    Pulsar(&w, "cmdCargarCB");
    QVERIFY(cajas.Cajas().empty());
    Pulsar(&w, "cmdCargarCB");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR AL CARGAR LAS COLUMNAS BASE EN EL GRUPO (el fichero "
                                        "o la carpeta no existe)")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);
    QVERIFY(d == antes);
    QVERIFY(Elegida(&w, '1', 2, 1));
    QVERIFY(!m.cambiosFiltros);
}

// Leaving compares each interval's minimum with its maximum and reports the first failure by
// interval and group: group 4 interval 2 (7 above 5) comes before group 9 interval 1, and a failed
// check keeps the window on the page it showed.
void FrmSumasEnCBTest::VolverCompruebaLosIntervalos() {
    Modelo m;
    TodaLaBase(m);
    auto& d = m.comb.filtros.sumasCB;
    d.SumasCBMinimo[4][2] = 7;
    d.SumasCBMaximo[4][2] = 5;
    d.SumasCBMinimo[9][1] = 9;
    MensajesGuion cajas;
    frmSumasEnCB w(m);
    w.show();
    // Edit 0 is interval 1 of group 1: the blank minimum is rewritten as "0" and the typed 12
    // reaches SumasCBMaximo[1][1].
    Hijo<QLineEdit>(&w, "txtAciertosMINIMO_0")->setText(QStringLiteral("  "));
    Hijo<QLineEdit>(&w, "txtAciertosMAXIMO_0")->setText(QStringLiteral("12"));
    ComprobarVolver(&w, cajas,
                    QStringLiteral("ERROR en Intervalo 2 del GRUPO 4 : Suma mínima de aciertos "
                                   "mayor que suma máxima."));
    QCOMPARE(Texto(&w, "txtAciertosMINIMO_0"), QStringLiteral("0"));
    QCOMPARE(d.SumasCBMaximo[1][1], 12);
    // Intervals are read by the check: the change leaves the filters to run again, but
    // typing does not switch the filter on.
    QVERIFY(m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[15]);
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    d.SumasCBMaximo[4][2] = 7;
    cajas.Limpiar();
    ComprobarVolver(&w, cajas,
                    QStringLiteral("ERROR en Intervalo 1 del GRUPO 9 : Suma mínima de aciertos "
                                   "mayor que suma máxima."));
    d.SumasCBMinimo[9][1] = 0;
    cajas.Limpiar();
    ComprobarVolver(&w, cajas);
}

// Opened read-only, the window still pages, starting on group 1 so the back button starts off,
// while loading, editing and choosing are off; the failing interval does not stop leaving, and the
// data, SumasCBGrupoActual included, stays equal to the copy taken before.
void FrmSumasEnCBTest::SoloLecturaNoGuardaNadaYSiempreSale() {
    Modelo m;
    TodaLaBase(m);
    m.comb.base.signos[0] = {true, false, false};
    auto& d = m.comb.filtros.sumasCB;
    Poner(d.SumasCBSignos[1][1], "X");
    d.SumasCBMinimo[1][1] = 9;  // fails the check on leaving
    d.SumasCBGrupoActual = 3;
    const DefSumasCB antes = d;
    MensajesGuion cajas;
    frmSumasEnCB w(m, true);
    w.show();
    QVERIFY(Hijo(&w, "cmdMASBloque")->isEnabled());
    for (const char* n : {"cmdCargarCB", "cmdAbrirFiltro", "cmdADDFiltro", "cmdTituloCB_0",
                          "txtAciertosMINIMO_0", "cmdTituloBASE", "cmdMENOSBloque"})
        QVERIFY2(!Hijo(&w, n)->isEnabled(), n);
    // Row 2 of CB1 is open to every sign, yet clicking its "1" chooses nothing.
    Clic(&w, '1', 1, 2);
    QVERIFY(!Elegida(&w, '1', 1, 2));
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    Pulsar(&w, "cmdMENOSBloque");
    ComprobarVolver(&w, cajas);
    QVERIFY(d == antes);
    QVERIFY(!m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[15]);
}

// Fills the window for screenshots, with match 5 lacking X, a team name on match 1, eight columns
// and one interval, checks it fits 1280 by 800, and captures it before and after pressing
// cmdTituloBASE.
void FrmSumasEnCBTest::Captura() {
    Modelo m;
    TodaLaBase(m);
    m.comb.base.signos[4] = {true, false, true};
    m.comb.base.equipos[0] = "REAL MADRID - BARCELONA";
    auto& d = m.comb.filtros.sumasCB;
    const std::string filas = "1X2DV3T1XX22111X2DV3T1XX2211";
    // Column s takes the 14 letters of filas starting at offset s, so each CB is the one before
    // shifted by one place.
    for (int s = 1; s <= 8; ++s) d.SumasCBSignos[s] = ColumnaDeLinea(filas.substr(s, 14));
    d.SumasCBMinimo[1][1] = 20;
    d.SumasCBMaximo[1][1] = 40;
    frmSumasEnCB w(m);
    w.show();
    QTest::qWait(50);
    QVERIFY(w.width() <= 1280 && w.height() <= 800);
    Capturar(w, QStringLiteral("frmSumasEnCB"));
    Pulsar(&w, "cmdTituloBASE");
    QTest::qWait(20);
    Capturar(w, QStringLiteral("frmSumasEnCB_base"));
}

QTEST_MAIN(FrmSumasEnCBTest)
#include "frmSumasEnCB_test.moc"
