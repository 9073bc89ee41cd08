// The two group editors driven as a player drives them: member boxes, the "M" toggles,
// the set pickers, navigation, clearing, the return checks and read-only openings.
#include "filters/groups/windows/frmGrupos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "filters/groups/windows/frmGruposRelacionados.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/capturas.h"

using namespace mv;
using namespace mv::prueba;

namespace {
// Checkbox names count columns from 1, as chkGRU_C<column>_<member>, while names such as
// txtNombreGrupo_ and cmdTituloGRUPO_ count them from 0.
QCheckBox* Casilla(QWidget* w, int i, int m) {
    return Hijo<QCheckBox>(w, QStringLiteral("chkGRU_C%1_%2").arg(i).arg(m));
}
void Tocar(QWidget* w, int i, std::initializer_list<int> ms) {
    // The window is shown first so that the clicks, each at (6,6), reach laid-out boxes. The ticks
    // stay on screen only until the window stores them.
    if (!w->isVisible()) w->show();
    for (int m : ms) QTest::mouseClick(Casilla(w, i, m), Qt::LeftButton, {}, QPoint(6, 6));
}
void IrA(QWidget* w, const QString& n) {
    auto* t = Hijo<QLineEdit>(w, "txtNumeroGRUPO");
    // selectAll makes the typed number replace the previous one, and Return performs the jump.
    t->selectAll();
    QTest::keyClicks(t, n);
    QTest::keyClick(t, Qt::Key_Return);
}
// A base file holding one filter's section.
QString Fichero(const QTemporaryDir& dir, const QString& filtro) {
    // The file lives inside dir and is removed with it; the open result is not checked here.
    const QString ruta = dir.filePath(QStringLiteral("base.xml"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(("<XML><QuinielaBASE><Filtros>" + filtro + "</Filtros></QuinielaBASE></XML>").toUtf8());
    return ruta;
}

// Saves the window as a player sees it, for a look at the layout.
void Foto(QWidget* w, const QString& nombre) {
    // At its preferred size the window must fit within 1280 by 800.
    w->resize(w->sizeHint());
    w->show();
    QVERIFY(w->width() <= 1280 && w->height() <= 800);
    Capturar(*w, nombre);
}
}  // namespace

// QTest runs the private slots one after another in declaration order, and each test builds its
// own Modelo.
class FrmGruposTest : public QObject {
    Q_OBJECT
  private slots:
    void OpensOnBlockOneWithTheCountInTheTitle();
    void SetPickerOffersUpToTheMembersAndDropsWhatLiesAbove();
    void MarkToggleTicksTheHiddenPlenoAndAlternates();
    void NavigationStoresMembersNamesAndSwitches();
    void GoToBoxTakesAGroupNumber();
    void ReturnRefusesTheLowestInvalidGroup();
    void ClearingAsksFirst();
    void GroupSwitchMarksAChangeOnly();
    void ReadOnlyOpeningPagesAndLeavesEvenWithInvalidData();
    void LoadReplacesTheFilterAndAddPlacesAfterTheLastGroup();
    void RelacionadosOpensAndEditsConditions();
    void RelacionadosReturnValidatesThenCompacts();
    void RelacionadosReserveAndClearing();
    void RelacionadosReadOnlyLeavesWithoutCompacting();
};

void FrmGruposTest::OpensOnBlockOneWithTheCountInTheTitle() {
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    // Group 6 gets a condition with no member and group 2 a member with no condition; both are
    // left for the return check at the end.
    d.GruposGeneralesUnos[6][2] = 1;  // a condition, switched on: counted
    d.GruposGeneralesUnos[7][2] = 1;
    d.GruposGeneralesActivo[7] = 0;  // switched off: not counted
    d.GruposGeneralesNombre[2] = "Centro";
    d.GruposGeneralesPartidos[2][3] = 1;
    MensajesGuion cajas;
    frmGrupos w(m);
    // Only group 6 is counted: group 7 is switched off, and group 2 has a member but no condition.
    QCOMPARE(w.windowTitle(), QStringLiteral("GRUPOS GENERALES  (Grupos Activos 1/400)"));
    QCOMPARE(Hijo<QToolButton>(&w, "cmdTituloGRUPO_0")->text(), QStringLiteral("1"));
    // Group 2 sits in the second column, index 1.
    QCOMPARE(Texto(&w, "txtNombreGrupo_1"), QStringLiteral("Centro"));
    QVERIFY(Casilla(&w, 2, 3)->isChecked());
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QVERIFY(Hijo(&w, "cmdMASBloque")->isEnabled());
    QVERIFY(Hijo(&w, "cmdAbrirFiltro")->isEnabled());
    Foto(&w, "frmGrupos");
    // Boxes 0 and 15 exist but stay hidden.
    QVERIFY(!Casilla(&w, 1, 15)->isVisible() && !Casilla(&w, 1, 0)->isVisible());
    QVERIFY(!Hijo(&w, "picTooltip")->isVisible());
    // cmdTituloBASE reveals the help box, which starts hidden.
    Pulsar(&w, "cmdTituloBASE");
    QVERIFY(Hijo(&w, "picTooltip")->isVisible());
    // Opening the window and showing the help record no change.
    QVERIFY(!m.cambiosFiltros);
    // Group 2 still has member 3 and no condition, so the return is refused at group 2, ahead of
    // group 6.
    d.GruposGeneralesPartidos[2][3] = 0;
    d.GruposGeneralesPartidos[2][3] = 1;
    ComprobarVolver(&w, cajas,
                    QStringLiteral("ERROR en GRUPO2 : Debe rellenar al menos un acierto"));
}

void FrmGruposTest::SetPickerOffersUpToTheMembersAndDropsWhatLiesAbove() {
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    for (int v = 0; v <= 7; ++v) d.GruposGeneralesEquis[1][v] = 1;
    PickerGuion picker;
    frmGrupos w(m);
    Tocar(&w, 1, {1, 2, 3, 4, 5});
    // Both flags are reset so that the picker's effect on them shows.
    m.cambiosFiltros = false;
    m.comb.chkCondicionar[4] = false;
    Pulsar(&w, "cmdModificarX_0");  // only closes the picker
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("NUMERO de 'X' EN GRUPO 1"));
    // The picker offers values up to the five ticked members. Values 6 and 7 never reach it and
    // are dropped from the model.
    QCOMPARE(picker.llamadas[0].maximo, 5);
    QCOMPARE(int(picker.llamadas[0].entrada[6]), 0);
    QCOMPARE(Texto(&w, "txtAciertosX_G1"), QStringLiteral("0,1,2,3,4,5"));
    QCOMPARE(int(d.GruposGeneralesEquis[1][7]), 0);
    QCOMPARE(int(d.GruposGeneralesPartidos[1][5]), 1);  // the members were stored first
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[4]);
    // The scripted choice of 0 and 3 meets a maximum of 0, so only 0 survives.
    picker.Elegir({0, 3});
    Pulsar(&w, "cmdModificar1_1");  // a group with no member: only 0 on offer
    QCOMPARE(picker.llamadas[1].maximo, 0);
    QCOMPARE(Texto(&w, "txtAciertos1_G2"), QStringLiteral("0"));
    // The title waits for the next refresh.
    QCOMPARE(w.windowTitle(), QStringLiteral("GRUPOS GENERALES  (Grupos Activos 1/400)"));
    // Changing block refreshes the title, which now counts group 2 as well.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(w.windowTitle(), QStringLiteral("GRUPOS GENERALES  (Grupos Activos 2/400)"));
}

void FrmGruposTest::MarkToggleTicksTheHiddenPlenoAndAlternates() {
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    PickerGuion picker;
    frmGrupos w(m);
    // The mark toggle ticks every member of column 0, hidden box 15 included.
    Pulsar(&w, "cmdMarcarPartidos_0");
    QVERIFY(Casilla(&w, 1, 15)->isChecked());
    QVERIFY(m.cambiosFiltros);
    // Opening the picker stored the ticked members first, and its maximum follows them.
    Pulsar(&w, "cmdModificarINT_0");
    QCOMPARE(picker.llamadas[0].maximo, 15);
    QCOMPARE(int(d.GruposGeneralesPartidos[1][15]), 1);
    Pulsar(&w, "cmdMASBloque");
    // Block 2 keeps the toggle state that column 0 had in block 1. Its first press unticks the
    // members of group 5 and the second ticks them again.
    Pulsar(&w, "cmdMarcarPartidos_0");  // the toggle belongs to the column: unticks
    QVERIFY(!Casilla(&w, 1, 1)->isChecked());
    Pulsar(&w, "cmdMarcarPartidos_0");
    QVERIFY(Casilla(&w, 1, 1)->isChecked());
    // The number button clears that column's members at once.
    Pulsar(&w, "cmdTituloGRUPO_0");
    QVERIFY(!Casilla(&w, 1, 1)->isChecked() && !Casilla(&w, 1, 15)->isChecked());
    // Group 5 heads block 2 and is emptied in the model at once, not only on screen.
    QCOMPARE(d.GruposGeneralesPartidos[5], Miembros16{});
}

void FrmGruposTest::NavigationStoresMembersNamesAndSwitches() {
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    frmGrupos w(m);
    // The tick, the padded name and the switched-off state all live on screen until the block
    // changes.
    Tocar(&w, 4, {7});
    Hijo<QLineEdit>(&w, "txtNombreGrupo_3")->setText(QStringLiteral("  Final  "));
    Hijo<QCheckBox>(&w, "chkActivarGRUPO_3")->setChecked(false);
    QCOMPARE(int(d.GruposGeneralesPartidos[4][7]), 0);  // only the screen knows
    // Leaving the block stores members, the trimmed name and the switch. Block 2 then shows group
    // 5 with empty boxes.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(int(d.GruposGeneralesPartidos[4][7]), 1);
    QCOMPARE(d.GruposGeneralesNombre[4], std::string("Final"));
    QCOMPARE(int(d.GruposGeneralesActivo[4]), 0);
    QCOMPARE(Hijo<QToolButton>(&w, "cmdTituloGRUPO_0")->text(), QStringLiteral("5"));
    QVERIFY(!Casilla(&w, 4, 7)->isChecked());
    Pulsar(&w, "cmdMENOSBloque");
    // Coming back reloads group 4 from the model.
    QVERIFY(Casilla(&w, 4, 7)->isChecked());
    QCOMPARE(Texto(&w, "txtNombreGrupo_3"), QStringLiteral("Final"));
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
}

void FrmGruposTest::GoToBoxTakesAGroupNumber() {
    Modelo m;
    MensajesGuion cajas;
    frmGrupos w(m);
    w.show();
    // Each block holds four groups, so group 7 lies in block 2. Group 400 lies in block 100, the
    // last one, where the forward button is disabled.
    IrA(&w, "7");
    QCOMPARE(w.Bloque(), 2);
    IrA(&w, "400");
    QCOMPARE(w.Bloque(), 100);
    QVERIFY(!Hijo(&w, "cmdMASBloque")->isEnabled());
    for (const char* malo : {"0", "401", ""}) {
        // Out-of-range and empty numbers each raise one error box and leave the block where it
        // was.
        cajas.Limpiar();
        IrA(&w, malo);
        QCOMPARE(cajas.Textos(),
                 QStringList{QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y 400")});
        QCOMPARE(w.Bloque(), 100);
    }
    // Letters never reach the box.
    auto* t = Hijo<QLineEdit>(&w, "txtNumeroGRUPO");
    t->clear();
    // The box takes digits only, so the letter is dropped.
    QTest::keyClicks(t, "1a2");
    QCOMPARE(t->text(), QStringLiteral("12"));
}

void FrmGruposTest::ReturnRefusesTheLowestInvalidGroup() {
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    // Group 12 gets a member with no condition; group 30 gets a condition with no member.
    d.GruposGeneralesPartidos[12][3] = 1;
    d.GruposGeneralesDoses[30][1] = 1;
    d.GruposGeneralesActivo[30] = 0;  // the switch plays no part
    MensajesGuion cajas;
    frmGrupos w(m);
    ComprobarVolver(&w, cajas,
                    QStringLiteral("ERROR en GRUPO12 : Debe rellenar al menos un acierto"));
    // With group 12 filled, the check moves on to group 30.
    d.GruposGeneralesDoses[12][1] = 1;
    cajas.Limpiar();
    ComprobarVolver(&w, cajas,
                    QStringLiteral("ERROR en GRUPO30 : No ha marcado ningún partido y hay aciertos "
                                   "seleccionados"));
    d.GruposGeneralesDoses[30] = {};
    cajas.Limpiar();
    // With group 30 emptied, nothing is left to refuse.
    ComprobarVolver(&w, cajas);
}

void FrmGruposTest::ClearingAsksFirst() {
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    d.GruposGeneralesPartidos[2][1] = 1;
    d.GruposGeneralesUnos[2][1] = 1;
    // Group 3 carries only a name, which clearing must empty too.
    d.GruposGeneralesNombre[3].assign(3, 'x');
    d.GruposGeneralesUnos[9][1] = 1;
    m.comb.chkCondicionar[4] = true;
    MensajesGuion cajas;
    frmGrupos w(m);
    // With no answer scripted the box is answered No, and siPorDefecto shows No is the default, so
    // group 2 keeps its condition.
    Pulsar(&w, "cmdIniGRUPOS1");  // answered No
    QCOMPARE(cajas.Cajas()[0].texto,
             QStringLiteral("SE BORRARAN TODOS LOS VALORES (ACIERTOS Y PARTIDOS) DE LOS GRUPOS EN "
                            "PANTALLA, ¿ DESEA CONTINUAR ?"));
    QVERIFY(!cajas.Cajas()[0].siPorDefecto);
    QCOMPARE(int(d.GruposGeneralesUnos[2][1]), 1);
    cajas.Responder(true);
    // A Yes clears groups 1 to 4 on screen, names included, but not group 9, which is in block 3.
    Pulsar(&w, "cmdIniGRUPOS1");
    QCOMPARE(int(d.GruposGeneralesUnos[2][1]), 0);
    QVERIFY(d.GruposGeneralesNombre[3].empty());
    QCOMPARE(int(d.GruposGeneralesUnos[9][1]), 1);  // other groups stay
    QVERIFY(m.cambiosFiltros);
    cajas.Responder(true);
    // Clearing every group also switches slot 4 off.
    Pulsar(&w, "cmdIniGRUPOSALL");
    QCOMPARE(int(d.GruposGeneralesUnos[9][1]), 0);
    QVERIFY(!m.comb.chkCondicionar[4]);
}

void FrmGruposTest::GroupSwitchMarksAChangeOnly() {
    Modelo m;
    frmGrupos w(m);
    w.show();
    // Switching a group records a change but leaves slot 4 off, and typing a name records nothing.
    QTest::mouseClick(Hijo(&w, "chkActivarGRUPO_0"), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[4]);
    m.cambiosFiltros = false;
    QTest::keyClicks(Hijo(&w, "txtNombreGrupo_0"), "abc");
    QVERIFY(!m.cambiosFiltros);
}

void FrmGruposTest::ReadOnlyOpeningPagesAndLeavesEvenWithInvalidData() {
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    // Group 6 has members but no condition, which an editable window would refuse on return.
    d.GruposGeneralesPartidos[6][2] = 1;  // members without a condition
    const DefGruposGenerales antes = d;
    MensajesGuion cajas;
    PickerGuion picker;
    // The second argument opens the window read-only: paging works, while boxes and editing
    // buttons are disabled.
    frmGrupos w(m, true);
    w.show();
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QVERIFY(Casilla(&w, 2, 2)->isChecked());
    QVERIFY(!Casilla(&w, 2, 2)->isEnabled());
    // Pressing the disabled buttons must do nothing, so no picker call is recorded.
    for (const char* n : {"cmdModificar1_0", "cmdIniGRUPOSALL", "cmdMarcarPartidos_0"}) {
        QVERIFY2(!Hijo(&w, n)->isEnabled(), n);
        Pulsar(&w, n);
    }
    QVERIFY(picker.llamadas.empty());
    ComprobarSalidaSoloLectura(&w, cajas, m, 4, d, antes);
}

void FrmGruposTest::LoadReplacesTheFilterAndAddPlacesAfterTheLastGroup() {
    QTemporaryDir dir;
    // The file holds group 2 with members 1 and 2, value 1 allowed for the 1s, and order 9.
    const QString ruta = Fichero(
        dir,
        QStringLiteral("<Filtro orden='9' nombre='GRUPOS GENERALES' activado='1'>"
                       "<grupo numero='2' descripcion='del fichero'>"
                       "<partidosActivos valores='1,2'/><unos valores='1'/></grupo></Filtro>"));
    Modelo m;
    auto& d = m.comb.filtros.gruposGenerales;
    d.GruposGeneralesUnos[7][3] = 1;
    MensajesGuion cajas;
    DialogosGuion dialogos;
    frmGrupos w(m);
    // Box 5 of group 1 is ticked on screen only.
    Tocar(&w, 1, {5});             // not stored by a load
    dialogos.Devolver(QString());  // cancelled: nothing changes
    Pulsar(&w, "cmdAbrirFiltro");
    QCOMPARE(dialogos.Llamadas().back().titulo, QStringLiteral("Cargar Filtro GRUPOS GENERALES"));
    QVERIFY(Casilla(&w, 1, 5)->isChecked());
    m.cambiosFiltros = false;
    // Loading replaces the whole filter: group 7's condition and the unstored tick disappear,
    // group 2 comes from the file, order 9 goes to OrdenFiltros[5] and slot 4 is switched on.
    dialogos.Devolver(ruta);
    Pulsar(&w, "cmdAbrirFiltro");
    QCOMPARE(int(d.GruposGeneralesUnos[7][3]), 0);  // replaced
    QCOMPARE(int(d.GruposGeneralesPartidos[1][5]), 0);
    QVERIFY(Casilla(&w, 2, 1)->isChecked() && !Casilla(&w, 1, 5)->isChecked());
    QCOMPARE(Texto(&w, "txtNombreGrupo_1"), QStringLiteral("del fichero"));
    QCOMPARE(m.comb.OrdenFiltros[5], 9);
    QVERIFY(m.comb.chkCondicionar[4]);
    QVERIFY(m.cambiosFiltros);
    QCOMPARE(w.windowTitle(), QStringLiteral("GRUPOS GENERALES  (Grupos Activos 1/400)"));
    // Adding stores the screen first, then places the file's group after group 4.
    Tocar(&w, 4, {9});
    // Adding stores the screen first, so group 4 keeps member 9 and the file's group 2 lands at
    // group 5.
    dialogos.Devolver(ruta);
    Pulsar(&w, "cmdADDFiltro");
    QCOMPARE(dialogos.Llamadas().back().titulo,
             QStringLiteral("Añadir datos al Filtro GRUPOS GENERALES"));
    QCOMPARE(int(d.GruposGeneralesPartidos[4][9]), 1);
    QCOMPARE(d.GruposGeneralesNombre[5], std::string("del fichero"));
    // Group 4 has members but no condition, so only groups 2 and 5 are counted.
    QCOMPARE(w.windowTitle(), QStringLiteral("GRUPOS GENERALES  (Grupos Activos 2/400)"));
    // Neither loading nor adding raised a message box.
    QVERIFY(cajas.Cajas().empty());
}

// ---- GRUPOS RELACIONADOS ---------------------------------------------------------------

void FrmGruposTest::RelacionadosOpensAndEditsConditions() {
    Modelo m;
    auto& d = m.comb.filtros.gruposRelacionados;
    // Condition rows run four per group, so row 5 is condition 1 of group 2; reserve 3 is shown as
    // C.
    d.GruposRelacionadosUnos[5][1] = 1;  // group 2, condition 1
    d.GruposRelacionadosReserva[2] = 3;
    PickerGuion picker;
    picker.Elegir({0, 2, 9});
    frmGruposRelacionados w(m);
    QCOMPARE(w.windowTitle(), QStringLiteral("GRUPOS RELACIONADOS  (Grupos Activos 1/100)"));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    // The reserve list has eleven entries, with A at index 1.
    QCOMPARE(Hijo<QComboBox>(&w, "cboRESERVAS")->count(), 11);
    QCOMPARE(Hijo<QComboBox>(&w, "cboRESERVAS")->itemText(1), QStringLiteral("A"));
    QCOMPARE(Hijo<QToolButton>(&w, "cmdTituloSUBGRUPO_3")->text(), QStringLiteral("Subgrupo 4"));
    Foto(&w, "frmGruposRelacionados");
    // Subgroups 1 and 3 get two and three members on screen.
    Tocar(&w, 1, {1, 2});
    Tocar(&w, 3, {4, 5, 6});
    Pulsar(&w, "cmdModificarV_1");  // condition 2: the largest subgroup has 3 members
    QCOMPARE(picker.llamadas[0].titulo, QStringLiteral("NUMERO de 'V'"));
    // 9 lies above the maximum of 3 and is dropped, so condition 2 stores 0 and 2. The subgroups
    // were stored before the picker opened.
    QCOMPARE(picker.llamadas[0].maximo, 3);
    QCOMPARE(Texto(&w, "txtAciertosV_G2"), QStringLiteral("0,2"));
    QCOMPARE(int(d.GruposRelacionadosVariantes[2][2]), 1);
    QCOMPARE(int(d.GruposRelacionadosSubgrupos[3][5]), 1);
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[17]);
    Pulsar(&w, "cmdMASBloque");
    // Subgroup titles keep counting across blocks: block 2 shows group 2, starting at subgroup 5.
    QCOMPARE(Hijo<QToolButton>(&w, "cmdTituloSUBGRUPO_0")->text(), QStringLiteral("Subgrupo 5"));
    QCOMPARE(Texto(&w, "txtAciertos1_G1"), QStringLiteral("1"));
    QCOMPARE(Hijo<QComboBox>(&w, "cboRESERVAS")->currentText(), QStringLiteral("C"));
}

void FrmGruposTest::RelacionadosReturnValidatesThenCompacts() {
    struct Caso {
        const char* nombre;
        std::function<void(DefGruposRelacionados&)> poner;
        QString error;
    };
    // Each case builds one invalid group in a fresh model and expects the return to be refused
    // with that case's message.
    const QList<Caso> casos = {
        {"members without a condition",
         [](DefGruposRelacionados& d) {
             // At four slots per group, row 9 is slot 1 of group 3 and row 25 is slot 1 of group
             // 7.
             d.GruposRelacionadosSubgrupos[9][1] = 1;  // group 3
             d.GruposRelacionadosUnos[25][0] = 1;      // group 7, no member
         },
         QStringLiteral("ERROR en GRUPO 3 : Si activa un subgrupo, debe de haber al menos una "
                        "condición marcada")},
        {"more conditions than subgroups",
         [](DefGruposRelacionados& d) {
             d.GruposRelacionadosSubgrupos[1][1] = 1;
             d.GruposRelacionadosUnos[1][0] = d.GruposRelacionadosEquis[2][0] = 1;
             d.GruposRelacionadosReserva[1] = 2;
         },
         QStringLiteral(
             "ERROR en GRUPO 1 : No puede haber más condiciones que subgrupos activados")},
        {"an empty group linked to a reserve",
         [](DefGruposRelacionados& d) { d.GruposRelacionadosReserva[4] = 2; },
         QStringLiteral("ERROR en GRUPO 4 : No se puede activar la RESERVA porque no hay columnas "
                        "activas en el grupo")},
    };
    for (const Caso& c : casos) {
        Modelo m;
        c.poner(m.comb.filtros.gruposRelacionados);
        MensajesGuion cajas;
        frmGruposRelacionados w(m);
        ComprobarVolver(&w, cajas, c.error);
    }
    // Valid: subgroups [empty, A, empty, B] become [A, B, empty, empty]; conditions stay.
    Modelo m;
    auto& d = m.comb.filtros.gruposRelacionados;
    // Group 2 owns rows 5 to 8. The subgroups in rows 6 and 8 move to rows 5 and 6, member 15
    // included, and row 8 is left empty.
    d.GruposRelacionadosSubgrupos[6][2] = 1;
    d.GruposRelacionadosSubgrupos[8][15] = 1;
    d.GruposRelacionadosEquis[6][1] = d.GruposRelacionadosUnos[8][0] = 1;
    MensajesGuion cajas;
    frmGruposRelacionados w(m);
    ComprobarVolver(&w, cajas);
    QCOMPARE(int(d.GruposRelacionadosSubgrupos[5][2]), 1);
    QCOMPARE(int(d.GruposRelacionadosSubgrupos[6][15]), 1);
    QCOMPARE(d.GruposRelacionadosSubgrupos[8], Miembros16{});
    QCOMPARE(int(d.GruposRelacionadosEquis[6][1]), 1);
}

void FrmGruposTest::RelacionadosReserveAndClearing() {
    Modelo m;
    auto& d = m.comb.filtros.gruposRelacionados;
    d.GruposRelacionadosSubgrupos[1][1] = 1;
    d.GruposRelacionadosUnos[1][1] = 1;
    MensajesGuion cajas;
    frmGruposRelacionados w(m);
    w.show();
    auto* cbo = Hijo<QComboBox>(&w, "cboRESERVAS");
    cbo->setFocus();
    // A single key press down selects A. It records a change but leaves slot 17 off.
    QTest::keyClick(cbo, Qt::Key_Down);  // "A"
    QVERIFY(m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[17]);
    QCOMPARE(int(d.GruposRelacionadosReserva[1]), 0);  // stored with the screen
    Pulsar(&w, "cmdMASBloque");
    // Changing block stores reserve A as 1.
    QCOMPARE(int(d.GruposRelacionadosReserva[1]), 1);
    Pulsar(&w, "cmdMENOSBloque");
    // With Yes scripted, clearing removes the single group on screen, including its reserve,
    // conditions and ticks, so no group is left counted.
    cajas.Responder(true);
    Pulsar(&w, "cmdIniGRUPOS1");
    QCOMPARE(cajas.Cajas()[0].texto,
             QStringLiteral("SE BORRARA EL GRUPO EN PANTALLA, ¿ DESEA CONTINUAR ?"));
    QCOMPARE(int(d.GruposRelacionadosReserva[1]), 0);
    QCOMPARE(int(d.GruposRelacionadosUnos[1][1]), 0);
    QVERIFY(!Casilla(&w, 1, 1)->isChecked());
    QCOMPARE(w.windowTitle(), QStringLiteral("GRUPOS RELACIONADOS  (Grupos Activos 0/100)"));
}

void FrmGruposTest::RelacionadosReadOnlyLeavesWithoutCompacting() {
    Modelo m;
    auto& d = m.comb.filtros.gruposRelacionados;
    // Group 5 has a reserve too, and leaving must keep every row where it is.
    d.GruposRelacionadosSubgrupos[2][3] = 1;  // slot 2 filled, slot 1 empty, no condition
    d.GruposRelacionadosReserva[5] = 1;
    const DefGruposRelacionados antes = d;
    MensajesGuion cajas;
    frmGruposRelacionados w(m, true);
    w.show();
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    // Paging stays allowed while the reserve list is disabled.
    QVERIFY(!Hijo(&w, "cboRESERVAS")->isEnabled());
    ComprobarSalidaSoloLectura(&w, cajas, m, 17, d, antes);
}

// QTEST_MAIN builds the application and runs the slots. The Q_OBJECT class defined in this file
// needs the moc output included after it.
QTEST_MAIN(FrmGruposTest)
#include "frmGrupos_test.moc"
