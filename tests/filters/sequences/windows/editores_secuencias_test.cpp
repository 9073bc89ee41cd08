// The editors of the pattern, sequence and reserve filters on their shared frame.
#include "filters/sequences/windows/editores_secuencias.h"

// GCC 12 warns falsely about assigning short literals to std::string (its bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"
#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "basefile/escritura.h"
#include "filters/sequences/windows/editores.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "kit/recursos.h"
#include "model/registro.h"
#include "support/capturas.h"

using namespace mv;
using namespace mv::prueba;

namespace {
// A missing widget records a failure with its name, and QVERIFY2 returns from Clic only, so the
// calling test carries on.
void Clic(QWidget* w, const QString& nombre) {
    auto* h = Hijo<QWidget>(w, nombre);
    QVERIFY2(h, qPrintable(nombre));
    QTest::mouseClick(h, Qt::LeftButton);
}
// Reads a child line edit's text with no null check.
QString Caja(QWidget* w, const QString& nombre) { return Hijo<QLineEdit>(w, nombre)->text(); }
// A label counts as chosen when its style sheet carries the highlight colour #ffc080, compared
// without regard to case.
bool Elegida(QWidget* w, const QString& nombre) {
    return Hijo<QLabel>(w, nombre)->styleSheet().contains(QStringLiteral("#ffc080"),
                                                          Qt::CaseInsensitive);
}
}  // namespace

class EditoresSecuenciasTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { IniciarRecursos(); }
    void EveryEditorOpensFromTheHookAndFitsTheScreen();
    void FramePagesWithinTheGroupsAndCountsThoseInUse();
    void OpenReplacesAndAddPlacesGroupsAfterTheLast();
    void IfThenSignLabelsFollowTheBaseAndStoreOnPaging();
    void IfThenReturnNamesTheFirstFailingGroup();
    void DiferenciasBoundsNegativeDifferencesByColumn2();
    void CoincidenciasAddsPairsAndRefusesDuplicates();
    void FigurasOffersExactlyTheProducibleFiguresAndLoadingMarksNothing();
    void DibujosFamiliesAndCountsBeyondTheBaseKept();
    void SecuenciasValidatesCompactsAndClears();
    void ReservasCountsMembersAndCapsThePicker();
    void ReadOnlyOpeningStoresAndMarksNothing();
    void BaseFileDialogsAreTitledWithTheFiltersName();
    void DibujosShowsTheCurrentGroupAgainAfterAdding();
};

// The hook must offer an editor for exactly the registry filters in the Secuencias family. Each of
// the seven editors must then open at 1280x760 or less, with every sign allowed.
void EditoresSecuenciasTest::EveryEditorOpensFromTheHookAndFitsTheScreen() {
    Modelo m;
    for (auto& s : m.comb.base.signos) s = {true, true, true};
    for (int f = 0; f < kNumFiltros; ++f)
        QCOMPARE(EditoresSecuencias().tiene(f),
                 kRegistroFiltros[std::size_t(f)].familia == FamiliaFiltro::Secuencias);
    // Events are processed after show so the layout has settled before the size is read and
    // captured.
    auto mirar = [&](QDialog& w, const char* archivo) {
        w.show();
        QApplication::processEvents();
        const QSize s = w.size();
        QVERIFY2(
            s.width() <= 1280 && s.height() <= 760,
            qPrintable(w.objectName() + QStringLiteral(" %1x%2").arg(s.width()).arg(s.height())));
        Capturar(w, QLatin1String(archivo));
        w.close();
    };
    {
        frmIfThen w(m);
        mirar(w, "frmIfThen");
        QCOMPARE(w.objectName(), QStringLiteral("frmIfThen"));
    }
    {
        frmDiferencias w(m);
        mirar(w, "frmDiferencias");
    }
    {
        frmCoincidencias w(m);
        mirar(w, "frmCoincidencias");
    }
    {
        frmFiguras w(m);
        mirar(w, "frmFiguras");
    }
    {
        frmDibujosVariantes w(m);
        mirar(w, "frmDibujosVariantes");
    }
    {
        frmSecuencias w(m);
        mirar(w, "frmSecuencias");
    }
    {
        frmReservas w(m);
        mirar(w, "frmReservas");
    }
}

void EditoresSecuenciasTest::FramePagesWithinTheGroupsAndCountsThoseInUse() {
    Modelo m;
    // Group 3 is the only one in use, so the title reads 1/20 while group 1 is shown.
    m.comb.filtros.ifThen.IfThenColumnaIF[3][2] = "1";
    m.comb.filtros.ifThen.IfThenAciertosIF[3][1] = 1;
    frmIfThen w(m);
    QCOMPARE(w.windowTitle(), QStringLiteral("IF THEN  (Grupos Activos 1/20)"));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    QVERIFY(!Hijo<QWidget>(&w, "cmdMENOSBloque")->isEnabled());
    // Nineteen steps from group 1 reach group 20, the last one; paging also moves
    // IfThenGrupoActual.
    for (int i = 0; i < 19; ++i) Clic(&w, "cmdMASBloque");
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 20"));
    QVERIFY(!Hijo<QWidget>(&w, "cmdMASBloque")->isEnabled());
    QVERIFY(Hijo<QWidget>(&w, "cmdMENOSBloque")->isEnabled());
    QCOMPARE(m.comb.filtros.ifThen.IfThenGrupoActual, 20);
    QVERIFY(!m.cambiosFiltros);  // paging marks nothing
    // The team panel shows and hides.
    QVERIFY(Hijo<QWidget>(&w, "lblTooltip_0")->isHidden());
    Clic(&w, "cmdTituloBASE");
    QVERIFY(!Hijo<QWidget>(&w, "lblTooltip_0")->isHidden());
}

void EditoresSecuenciasTest::OpenReplacesAndAddPlacesGroupsAfterTheLast() {
    // A base file with IF THEN groups 2 and 5.
    Combinacion enFichero;
    // Each file group g gets the hit count g, so the target row shows which file group landed
    // where.
    auto& f = enFichero.filtros.ifThen;
    for (int g : {2, 5}) {
        f.IfThenColumnaIF[std::size_t(g)][1] = "1";
        f.IfThenAciertosIF[std::size_t(g)][std::size_t(g)] = 1;
    }
    const QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("base.xml"));
    std::ofstream(ruta.toStdString(), std::ios::binary)
        << GenerarXMLQuinielaBase(enFichero, "f", "h");

    Modelo m;
    for (auto& s : m.comb.base.signos) s = {true, true, true};
    m.comb.filtros.ifThen.IfThenColumnaIF[1][3] = "X";
    m.comb.filtros.ifThen.IfThenAciertosIF[1][0] = 1;
    MensajesGuion cajas;
    DialogosGuion dialogos;
    frmIfThen w(m);
    QVERIFY(Hijo<QWidget>(&w, "cmdAbrirFiltro")->isEnabled());
    QVERIFY(Hijo<QWidget>(&w, "cmdADDFiltro")->isEnabled());
    // Cancelling the dialog changes nothing.
    dialogos.Devolver(QString());
    Clic(&w, "cmdADDFiltro");
    QCOMPARE(w.windowTitle(), QStringLiteral("IF THEN  (Grupos Activos 1/20)"));
    // Adding: the file's groups go to 2 and 3, after the group in use.
    dialogos.Devolver(ruta);
    Clic(&w, "cmdADDFiltro");
    const auto& d = m.comb.filtros.ifThen;
    QCOMPARE(d.IfThenColumnaIF[1][3], std::string("X"));
    // Adding closes the gap: file group 2 goes to group 2 and file group 5 goes to group 3, both
    // after group 1 in use, and each keeps its own hit count.
    QCOMPARE(d.IfThenAciertosIF[2][2] + d.IfThenAciertosIF[3][5], 2);
    QCOMPARE(w.windowTitle(), QStringLiteral("IF THEN  (Grupos Activos 3/20)"));
    QVERIFY(m.cambiosFiltros);
    // Opening replaces the whole filter with the file's.
    dialogos.Devolver(ruta);
    Clic(&w, "cmdAbrirFiltro");
    QCOMPARE(d.IfThenColumnaIF[1][3], std::string("---"));
    // Opening keeps the file's numbering, so groups 2 and 5 are in use and group 1 is cleared.
    QCOMPARE(d.IfThenAciertosIF[2][2] + d.IfThenAciertosIF[5][5], 2);
    QCOMPARE(w.windowTitle(), QStringLiteral("IF THEN  (Grupos Activos 2/20)"));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
}

void EditoresSecuenciasTest::IfThenSignLabelsFollowTheBaseAndStoreOnPaging() {
    Modelo m;
    // Only match 1 is set here; the test expects the editor to drop the cell of match 2 when it
    // shows the group.
    m.comb.base.signos[0] = {true, true, false};         // match 1: 1X
    m.comb.filtros.ifThen.IfThenColumnaIF[1][1] = "X2";  // the 2 cannot be shown
    m.comb.filtros.ifThen.IfThenColumnaIF[1][2] = "X";   // not in the base: cleared on show
    m.comb.filtros.ifThen.IfThenColumnaIF[1][15] = "21";
    frmIfThen w(m);
    auto& c = m.comb.filtros.ifThen.IfThenColumnaIF[1];
    QCOMPARE(c[2], std::string("---"));
    QVERIFY(Elegida(&w, "lblSignoX_CB1_0"));
    QCOMPARE(Hijo<QLabel>(&w, "lblSigno2_CB1_0")->text(), QString());
    Clic(&w, "lblSigno2_CB1_0");  // a sign the base does not allow
    QVERIFY(!m.cambiosFiltros);
    Clic(&w, "lblSigno1_CB1_0");
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[kFiltroIfThen]);
    // A click edits only the labels, and the model cell changes when the group is stored on
    // paging.
    QCOMPARE(c[1], std::string("X2"));  // stored only with the group
    Clic(&w, "cmdMASBloque");
    // After the click on 1, with 2 not offered, the stored set is "1X".
    QCOMPARE(c[1], std::string("1X"));
    // Position 15 has no label. The test expects "21" rewritten as "12".
    QCOMPARE(c[15], std::string("12"));  // hidden position 15 kept, in sign order
}

void EditoresSecuenciasTest::IfThenReturnNamesTheFirstFailingGroup() {
    Modelo m;
    auto& d = m.comb.filtros.ifThen;
    // Group 4 has IF signs and an IF count plus a THEN sign with no THEN count; group 7 has a THEN
    // count with no THEN sign.
    d.IfThenColumnaIF[4][1] = "1";
    d.IfThenAciertosIF[4][1] = 1;
    d.IfThenColumnaTHEN[4][2] = "1";
    d.IfThenAciertosTHEN[7][0] = 1;
    MensajesGuion cajas;
    frmIfThen w(m);
    w.show();
    Clic(&w, "cmdVolver");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "ERROR en GRUPO4 : Debe rellenar al menos un acierto en la columna THEN")});
    QVERIFY(w.isVisible());
    PickerGuion picker;
    picker.Elegir({1});
    // Three steps from group 1 show group 4, whose single THEN sign caps the THEN picker at 1.
    for (int i = 0; i < 3; ++i) Clic(&w, "cmdMASBloque");
    Clic(&w, "cmdModificar_1");
    QCOMPARE(picker.llamadas.back().maximo, 1);
    QCOMPARE(picker.llamadas.back().titulo, QStringLiteral("ACIERTOS EN CB THEN"));
    cajas.Limpiar();
    // Once group 4 is complete, validation stops at group 7, the next one that fails.
    Clic(&w, "cmdVolver");
    QCOMPARE(cajas.Textos(),
             QStringList{
                 QStringLiteral("ERROR en GRUPO7 : Debe rellenar algún signo en la columna THEN")});
    d.IfThenAciertosTHEN[7][0] = 0;
    cajas.Limpiar();
    Clic(&w, "cmdVolver");
    QVERIFY(cajas.Textos().isEmpty());
    QVERIFY(!w.isVisible());
}

void EditoresSecuenciasTest::DiferenciasBoundsNegativeDifferencesByColumn2() {
    Modelo m;
    for (auto& s : m.comb.base.signos) s = {true, true, true};
    auto& d = m.comb.filtros.diferencias;
    // Column 1 has 3 signs and column 2 has 10, which bound the positive and negative differences
    // that can be accepted.
    for (int p = 1; p <= 3; ++p) d.DiferenciasColumna1[1][std::size_t(p)] = "1";
    for (int p = 1; p <= 10; ++p) d.DiferenciasColumna2[1][std::size_t(p)] = "X";
    MensajesGuion cajas;
    frmDiferencias w(m);
    w.show();
    // A difference of -4 needs 4 more hits on column 2, and its 10 cells allow that.
    Clic(&w, "lblAciertosNEG_4");  // 4 more hits on column 2: within its 10 cells
    QCOMPARE(int(d.DiferenciasNegativas[1][4]), 1);
    QVERIFY(m.comb.chkCondicionar[kFiltroDiferencias]);
    Clic(&w, "cmdVolver");
    QVERIFY(cajas.Textos().isEmpty());
    // Set directly in the model; a difference of -11 needs more than column 2's 10 signs.
    d.DiferenciasNegativas[1][11] = 1;
    w.show();
    Clic(&w, "cmdVolver");
    QCOMPARE(cajas.Textos(), QStringList{QStringLiteral(
                                 "ERROR en GRUPO 1 : La columna 2 tiene menos signos "
                                 "seleccionados que la diferencia (-) de aciertos marcada")});
    d.DiferenciasNegativas[1][11] = 0;
    // +4 needs 4 more hits on column 1, which has only 3 signs.
    d.DiferenciasPositivas[1][4] = 1;
    cajas.Limpiar();
    Clic(&w, "cmdVolver");
    QCOMPARE(cajas.Textos(), QStringList{QStringLiteral(
                                 "ERROR en GRUPO 1 : La columna 1 tiene menos signos "
                                 "seleccionados que la diferencia (+) de aciertos marcada")});
    QVERIFY(Hijo<QWidget>(&w, "lblAciertosPOS_15")->isHidden());
    // The first column title clears column 1, starting with match 1.
    Clic(&w, "cmdTituloColumna_0");
    QCOMPARE(d.DiferenciasColumna1[1][1], std::string("---"));
}

void EditoresSecuenciasTest::CoincidenciasAddsPairsAndRefusesDuplicates() {
    Modelo m;
    m.comb.filtros.coincidencias.CoincidenciasParejas[1][1] = "07->03";
    MensajesGuion cajas;
    frmCoincidencias w(m);
    auto* a = Hijo<QComboBox>(&w, "cboPartido1");
    auto* b = Hijo<QComboBox>(&w, "cboPartido2");
    // The two match pickers start on different matches, indexes 0 and 1.
    QCOMPARE(a->currentIndex(), 0);
    QCOMPARE(b->currentIndex(), 1);
    // Index i stands for match i + 1, so this pair is 03 and 07, the loaded "07->03" read in the
    // other order.
    a->setCurrentIndex(2);
    b->setCurrentIndex(6);
    Clic(&w, "cmdAgregar");
    QCOMPARE(cajas.Textos().last(),
             QStringLiteral("Error: Ya existe una coincidencia entre esos partidos en este grupo"));
    // The test expects the refused duplicate to have marked the model as changed.
    QVERIFY(m.cambiosFiltros);  // the duplicate still marks
    m.cambiosFiltros = false;
    b->setCurrentIndex(2);
    Clic(&w, "cmdAgregar");
    QCOMPARE(cajas.Textos().last(),
             QStringLiteral("Error: No se pueden poner coincidencias entre el mismo partido"));
    QVERIFY(!m.cambiosFiltros);
    // Index 11 is match 12, giving "03->12" as the list's second entry.
    b->setCurrentIndex(11);
    Clic(&w, "cmdAgregar");
    auto* lista = Hijo<QListWidget>(&w, "lstCoincidencias");
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->item(1)->text(), QStringLiteral("03->12"));
    cajas.Limpiar();
    // Paging stores the group, and the test expects that step to store the new pair even though
    // validation reports an error.
    Clic(&w, "cmdMASBloque");  // pairs without an accepted count
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR en GRUPO 1 : Debe rellenar al menos un acierto")});
    QCOMPARE(m.comb.filtros.coincidencias.CoincidenciasParejas[1][2], std::string("03->12"));
    PickerGuion picker;
    picker.Elegir({0, 2});
    Clic(&w, "cmdModificar");
    // The picker's maximum is the number of pairs in the group, here 2.
    QCOMPARE(picker.llamadas.back().maximo, 2);
    QCOMPARE(Caja(&w, "txtAciertos"), QStringLiteral("0,2"));
    cajas.Limpiar();
    Clic(&w, "cmdMASBloque");
    QVERIFY(cajas.Textos().isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral("COINCIDENCIAS  (Grupos Activos 1/20)"));
}

void EditoresSecuenciasTest::FigurasOffersExactlyTheProducibleFiguresAndLoadingMarksNothing() {
    Modelo m;
    m.comb.base.signos[0] = {false, true, false};  // match 1: X only
    m.comb.base.signos[1] = {true, false, true};   // match 2: 1 or 2

    auto& p = m.comb.filtros.figuras.FigurasPartidos[1];
    p = {};
    p[1] = p[2] = 1;
    // Match 1 is always X, so every reachable figure has exactly one X; 0 X and 0 2 can never
    // occur.
    m.comb.filtros.figuras.FigurasAceptadas[1][0][0] = 1;  // out of reach: match 1 is always X
    frmFiguras w(m);
    w.show();
    QVERIFY(!m.cambiosFiltros && !m.comb.chkCondicionar[kFiltroFiguras]);
    for (int x = 0; x <= 14; ++x)
        for (int d = 0; x + d <= 14; ++d) QCOMPARE(w.Ofrecida(x, d), (x == 1 && d <= 1));
    QVERIFY(!Hijo<QWidget>(&w, "lbldoses0_0")->isEnabled());
    Clic(&w, "lbldoses1_1");
    QCOMPARE(int(m.comb.filtros.figuras.FigurasAceptadas[1][1][1]), 1);
    QVERIFY(m.cambiosFiltros);
    m.cambiosFiltros = false;
    m.comb.chkCondicionar[kFiltroFiguras] = false;
    // The test expects loading group 2 to leave the model unmarked and the filter off.
    Clic(&w, "cmdMASBloque");  // group 2 has every match: loading it marks nothing
    QVERIFY(!m.cambiosFiltros && !m.comb.chkCondicionar[kFiltroFiguras]);
    Clic(&w, "chkActivado_0");
    QVERIFY(m.cambiosFiltros);
}

void EditoresSecuenciasTest::DibujosFamiliesAndCountsBeyondTheBaseKept() {
    // Expected size of each family for counts 0..14, summing to 230.
    const int tamanos[] = {1, 1, 2, 3, 5, 7, 11, 15, 22, 28, 35, 37, 34, 21, 8};
    int total = 0;
    for (int n = 0; n <= 14; ++n) {
        QCOMPARE(int(frmDibujosVariantes::Familia(n).size()), tamanos[n]);
        total += tamanos[n];
    }
    QCOMPARE(total, 230);
    QCOMPARE(frmDibujosVariantes::Familia(6)[1], std::string("5-1"));
    QCOMPARE(frmDibujosVariantes::Familia(9).back(), std::string("3-1-1-1-1-1-1"));
    QCOMPARE(frmDibujosVariantes::Familia(12).back(), std::string("4-3-3-2"));
    Modelo m;
    // Five matches allow all three signs, giving 5 variants in the base.
    for (int i = 0; i < 5; ++i) m.comb.base.signos[std::size_t(i)] = {true, true, true};
    auto& d = m.comb.filtros.dibujos;
    // A count of 9 cannot be produced with 5 variants; the test expects it kept through cmdAll and
    // the return.
    d.DibujosNumeros[1][9] = 1;  // from a file: beyond the 5 matches with variants
    d.DibujosAceptados[1][9] = {"9"};
    frmDibujosVariantes w(m);
    QCOMPARE(w.VariantesBase(), 5);
    QVERIFY(!Hijo<QWidget>(&w, "lbl6V_0")->isEnabled());
    Clic(&w, "cmdAll");
    Clic(&w, "cmdVolver");
    for (int n = 0; n <= 5; ++n) QCOMPARE(int(d.DibujosNumeros[1][std::size_t(n)]), 1);
    // Family 4 has 5 members, and cmdAll accepts them all.
    QCOMPARE(int(d.DibujosAceptados[1][4].size()), 5);
    QCOMPARE(int(d.DibujosNumeros[1][9]), 1);  // kept
    QCOMPARE(d.DibujosAceptados[1][9], std::vector<std::string>{"9"});
}

void EditoresSecuenciasTest::SecuenciasValidatesCompactsAndClears() {
    Modelo m;
    MensajesGuion cajas;
    frmSecuencias w(m);
    w.show();
    // Sequence 2: rows 1 and 3 with a gap.
    Hijo<QComboBox>(&w, "cboCB_C2_1")->setCurrentIndex(1);
    Hijo<QComboBox>(&w, "cboCB_C2_3")->setCurrentIndex(2);
    Clic(&w, "cmdMASBloque");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "ERROR Grupo 1: Los signos de la Secuencia 2 han de estar seguidos")});
    QCOMPARE(m.comb.filtros.secuencias.SecuenciasPatrones[2][1],
             std::string("---"));  // nothing stored
    Hijo<QComboBox>(&w, "cboCB_C2_3")->setCurrentIndex(0);
    PickerGuion picker;
    picker.Elegir({1});
    picker.Elegir({1});
    // Two answers are queued: the count of times, whose maximum is 14, and then the hits, whose
    // maximum is 1 because only one sequence is filled.
    Clic(&w, "cmdVeces_1");
    QCOMPARE(picker.llamadas.back().titulo, QStringLiteral("Nº VECES DE LA SECUENCIA 2"));
    QCOMPARE(picker.llamadas.back().maximo, 14);
    Clic(&w, "cmdModificar");
    QCOMPARE(picker.llamadas.back().maximo, 1);
    QVERIFY(m.comb.chkCondicionar[kFiltroSecuencias]);
    cajas.Limpiar();
    Clic(&w, "cmdMASBloque");
    QVERIFY(cajas.Textos().isEmpty());
    // S2 moved up to S1 with its counts.
    const auto& d = m.comb.filtros.secuencias;
    // The stored pattern keeps the editor's padded form, "1  ".
    QCOMPARE(d.SecuenciasPatrones[1][1], std::string("1  "));
    QCOMPARE(int(d.SecuenciasVeces[1][1]), 1);
    QCOMPARE(d.SecuenciasPatrones[2][1], std::string("---"));
    QCOMPARE(w.windowTitle(), QStringLiteral("SECUENCIAS  (Grupos Activos 1/50)"));
    // A reserve on a group without sequences is refused, and stored at once.
    Hijo<QComboBox>(&w, "cboRESERVAS")->setCurrentIndex(3);
    Clic(&w, "cmdVolver");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR en GRUPO 2 : No se puede activar la RESERVA porque "
                                        "no hay secuencias activas en el grupo")});
    QCOMPARE(d.SecuenciasReserva[2], 3);
    // Clearing every group: No changes nothing, Yes resets and switches the filter off.
    cajas.Responder(false);
    Clic(&w, "cmdIniGRUPOSALL");
    QCOMPARE(d.SecuenciasPatrones[1][1], std::string("1  "));
    cajas.Responder(true);
    Clic(&w, "cmdIniGRUPOSALL");
    QCOMPARE(d.SecuenciasPatrones[1][1], std::string("---"));
    QVERIFY(!m.comb.chkCondicionar[kFiltroSecuencias]);
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupoSECUENCIA")->text(), QStringLiteral("GRUPO 1"));
}

void EditoresSecuenciasTest::ReservasCountsMembersAndCapsThePicker() {
    Modelo m;
    auto& s = m.comb.filtros.secuencias;
    // Every sequences group goes to reserve A except group 7, which goes to reserve D. That leaves
    // 49 members in A, none in B and C, and one in D.
    for (int g = 1; g <= 50; ++g) s.SecuenciasReserva[std::size_t(g)] = 1;
    s.SecuenciasReserva[7] = 4;
    m.comb.filtros.reservas.ReservasAcertados[2][0] = 1;  // no member: refused on return
    MensajesGuion cajas;
    PickerGuion picker;
    frmReservas w(m);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("FILTROS RESERVAS  (Grupos Activos 1/10)"));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupos_0")->text(), QStringLiteral("49"));
    QVERIFY(Hijo<QWidget>(&w, "cmdTituloGRUPO_3")->isEnabled());
    QVERIFY(!Hijo<QWidget>(&w, "cmdTituloGRUPO_1")->isEnabled());
    Clic(&w, "cmdTituloGRUPO_3");
    QCOMPARE(Hijo<QPlainTextEdit>(&w, "txtDetalle")->toPlainText(),
             QStringLiteral("FILTROS EN GRUPO D \n\nSECUENCIAS GRUPO 7 (filtro desactivado)\n"));
    picker.Elegir({49});
    Clic(&w, "cmdModificar_0");
    QCOMPARE(picker.llamadas.back().titulo, QStringLiteral("FILTROS ACERTADOS EN GRUPO A"));
    // The picker's maximum is the reserve's member count, 49.
    QCOMPARE(picker.llamadas.back().maximo, 49);
    QCOMPARE(int(m.comb.filtros.reservas.ReservasAcertados[1][49]), 1);
    QVERIFY(m.comb.chkCondicionar[kFiltroReservas]);
    Clic(&w, "cmdVolver");
    // Reserve B has an accepted count but no members, so returning is refused and the window stays
    // open.
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR GRUPO B: No puede tener aciertos seleccionados")});
    QVERIFY(w.isVisible());
}

void EditoresSecuenciasTest::ReadOnlyOpeningStoresAndMarksNothing() {
    Modelo m;
    // Group 1 would fail validation; the test expects read-only mode to skip it.
    m.comb.filtros.ifThen.IfThenColumnaIF[1][1] = "1";  // fails validation (no IF count)
    const DefinicionesFiltros antes = m.comb.filtros;
    MensajesGuion cajas;
    frmIfThen w(m, true);
    w.show();
    // Clicks and paging still work in read-only mode, but the model must not change.
    Clic(&w, "lblSigno1_CB2_0");
    Clic(&w, "cmdMASBloque");
    QVERIFY(Hijo<QWidget>(&w, "cmdMENOSBloque")->isEnabled());
    Clic(&w, "cmdVolver");
    QVERIFY(!w.isVisible());
    QVERIFY(cajas.Textos().isEmpty());
    QVERIFY(!m.cambiosFiltros);
    QCOMPARE(m.comb.filtros.ifThen.IfThenColumnaIF, antes.ifThen.IfThenColumnaIF);
    QCOMPARE(m.comb.filtros.ifThen.IfThenGrupoActual, 1);
    frmFiguras f(m, true);
    Clic(&f, "cmdMASBloque");
    QVERIFY(!m.cambiosFiltros && !m.comb.chkCondicionar[kFiltroFiguras]);
}

// The registry's name of each filter in its editor's dialog titles: the key, but for the
// three filters whose key a player would not recognise.
void EditoresSecuenciasTest::BaseFileDialogsAreTitledWithTheFiltersName() {
    Modelo m;
    MensajesGuion cajas;
    DialogosGuion dialogos;
    // Captures the title of the open dialog and, when conAnadir is set, of the add dialog,
    // answering both as cancelled.
    auto titulos = [&](QDialog&& w, bool conAnadir) {
        dialogos.Devolver(QString());
        Clic(&w, "cmdAbrirFiltro");
        QStringList t{dialogos.Llamadas().back().titulo};
        if (conAnadir) {
            dialogos.Devolver(QString());
            Clic(&w, "cmdADDFiltro");
            t << dialogos.Llamadas().back().titulo;
        }
        return t;
    };
    auto par = [](const char* nombre) {
        return QStringList{QStringLiteral("Cargar Filtro ") + QString::fromUtf8(nombre),
                           QStringLiteral("Añadir datos al Filtro ") + QString::fromUtf8(nombre)};
    };
    QCOMPARE(titulos(frmFiguras(m), true), par("FIGURAS X-2"));
    QCOMPARE(titulos(frmDibujosVariantes(m), true), par("DIBUJOS DE VARIANTES"));
    QCOMPARE(titulos(frmIfThen(m), true), par("IF THEN"));
    QCOMPARE(titulos(frmSecuencias(m), true), par("SECUENCIAS"));
    QCOMPARE(titulos(frmDiferencias(m), true), par("DIFERENCIAS"));
    QCOMPARE(titulos(frmCoincidencias(m), true), par("COINCIDENCIAS"));
    // For RESERVAS only the open dialog is checked.
    QCOMPARE(titulos(frmReservas(m), false), QStringList{"Cargar Filtro RESERVAS"});
    QVERIFY(cajas.Textos().isEmpty());
}

void EditoresSecuenciasTest::DibujosShowsTheCurrentGroupAgainAfterAdding() {
    // A file whose one group accepts the single run of 3 variants ("3").
    Combinacion enFichero;
    enFichero.filtros.dibujos.DibujosNumeros[1][3] = 1;
    enFichero.filtros.dibujos.DibujosAceptados[1][3] = {"3"};
    const QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("base.xml"));
    std::ofstream(ruta.toStdString(), std::ios::binary)
        << GenerarXMLQuinielaBase(enFichero, "f", "h");

    Modelo m;
    for (auto& s : m.comb.base.signos) s = {true, true, true};
    // Group 1 is in use, so an added file group lands in group 2.
    m.comb.filtros.dibujos.DibujosNumeros[1][0] = 1;  // group 1 in use
    m.comb.filtros.dibujos.DibujosAceptados[1][0] = {"0"};
    MensajesGuion cajas;
    DialogosGuion dialogos;
    frmDibujosVariantes w(m);
    // Group 2 is shown before adding, with its count-3 label not grey.
    Clic(&w, "cmdMASBloque");
    QVERIFY(!Hijo<QLabel>(&w, "lbl3V_0")->styleSheet().contains(QStringLiteral("#808080")));
    // The file's group lands in group 2, the one shown, and the window stays there.
    dialogos.Devolver(ruta);
    Clic(&w, "cmdADDFiltro");
    QCOMPARE(m.comb.filtros.dibujos.DibujosAceptados[2][3], std::vector<std::string>{"3"});
    QCOMPARE(w.GrupoMostrado(), 2);
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 2"));
    QVERIFY(Hijo<QWidget>(&w, "cmdMENOSBloque")->isEnabled());
    // The test expects the added group's count-3 label to carry #808080 once group 2 is shown
    // again.
    QVERIFY(Hijo<QLabel>(&w, "lbl3V_0")->styleSheet().contains(QStringLiteral("#808080")));
    // Opening still goes back to group 1.
    dialogos.Devolver(ruta);
    Clic(&w, "cmdAbrirFiltro");
    QCOMPARE(w.GrupoMostrado(), 1);
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    QVERIFY(cajas.Textos().isEmpty());
}

QTEST_MAIN(EditoresSecuenciasTest)
#include "editores_secuencias_test.moc"
