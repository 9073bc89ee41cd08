/*
 * A modal editor for the sums of hits in column bases, shown one group at a time: the base column,
 * eight sign columns and six min/max interval boxes. All data lives in Def(), which is the model's
 * DefSumasCB or, when opened read-only, a copy of it. Group g keeps its signs in slots
 * 8*(g-1)+1..8*g of SumasCBSignos and its intervals in [g][1..6]. Paging, adding a base file and
 * leaving first write the screen back into Def(), then redraw. Loading from a bets file writes
 * into Def() directly and repaints only the signs. Volver keeps the window open while any interval
 * has its minimum above its maximum.
 */
#include "filters/cb/windows/frmSumasEnCB.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "basefile/windows/base_ventanas.h"
#include "filters/cb/windows/abrir_grupos_sumas.h"
#include "filters/cb/windows/cargar_apuestas.h"
#include "filters/windows/base_en_filtro.h"
#include "filters/windows/editores_patrones_comun.h"
#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/editor_filtro.h"
#include "kit/etiqueta.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "kit/texto_qt.h"
#include "model/bloques.h"
#include "model/combinacion.h"

namespace mv {

namespace {

// The editor's index, given both to VentanaEditor and to CargarFiltroDesdeBase, so the two must
// agree.
constexpr int kIndiceSumas = 15;
constexpr int kGrupos = kSumasCBGrupos;
}  // namespace

DefSumasCB& frmSumasEnCB::Def() const { return *def_; }

// def_ receives soloLectura, so a read-only opening edits a copy and never the model's definition.
frmSumasEnCB::frmSumasEnCB(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditor(modelo, kIndiceSumas, soloLectura, padre),
      def_(modelo.comb.filtros.sumasCB, soloLectura) {
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(6);

    // Group navigation.
    cabecera_ = CrearCabeceraGrupo(this);
    raiz->addLayout(cabecera_.fila);

    // Base and the eight sign-label columns, row by row.
    auto* panelSignos = PanelClaro(this, QStringLiteral("picSignos"));
    auto* g = new QGridLayout(panelSignos);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    const QFont fija = FuenteFija(10);
    auto* cmdBase = new QPushButton(QStringLiteral("BASE"), panelSignos);
    cmdBase->setObjectName(QStringLiteral("cmdTituloBASE"));
    cmdBase->setToolTip(QStringLiteral("Muestra los equipos"));
    cmdBase->setAutoDefault(false);
    g->addWidget(cmdBase, 0, 0, 1, 2);
    for (int i = 0; i < 14; ++i) {
        auto* numero = new QLabel(QStringLiteral("%1.").arg(i + 1), panelSignos);
        numero->setObjectName(QStringLiteral("lblNumero_%1").arg(i));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(numero, i + 1, 0);
        g->addWidget(ui_patrones::EtiquetaBase(panelSignos, i, fija), i + 1, 1);
    }
    g->setColumnMinimumWidth(2, 10);
    for (int s = 1; s <= 8; ++s) {
        // Each sign column takes three grid columns plus a 10-pixel spacer. Columns 0 and 1 hold
        // the match number and the base label, and column 2 is a spacer, so s=1 starts at 3, s=2
        // at 7 and s=8 at 31.
        const int col = 3 + (s - 1) * 4;
        auto* t = new QPushButton(panelSignos);
        t->setObjectName(QStringLiteral("cmdTituloCB_%1").arg(s - 1));
        t->setToolTip(QStringLiteral("Inicializa esta columna base (sólo los signos)"));
        t->setAutoDefault(false);
        // Sized to the three 22-pixel-wide cells given to the column below, plus a small margin.
        t->setFixedWidth(3 * 22 + 4);
        cmdTituloCB_[s - 1] = t;
        // s is captured by value, so each title button clears only its own column.
        connect(t, &QPushButton::clicked, this, [this, s] { TituloCB(s); });
        g->addWidget(t, 0, col, 1, 3, Qt::AlignCenter);
        // col_ is used from slot 1 so that s matches the CB number within the group; slot 0 stays
        // null.
        col_[s] = new ColumnaSignos(panelSignos, g, s, 1, col,
                                    {ColumnaSignos::Ocultos::Conservar, QSize(22, 20), 10});
        col_[s]->FijarSoloLectura(soloLectura);
        connect(col_[s], &ColumnaSignos::Cambiada, this, [this] { MarcarCambio(); });
        // The spacer follows every column except the eighth, which has nothing to its right.
        if (s < 8) g->setColumnMinimumWidth(col + 3, 10);
    }
    // The team names, over the sign columns while "BASE" shows them.
    picTooltip_ = new QFrame(panelSignos);
    picTooltip_->setObjectName(QStringLiteral("picTooltip"));
    picTooltip_->setStyleSheet(
        QStringLiteral("#picTooltip{background:#fffde7;border:1px solid #b0a060;}"));
    auto* lTip = new QVBoxLayout(picTooltip_);
    lTip->setContentsMargins(4, 0, 4, 0);
    lTip->setSpacing(2);
    for (int i = 0; i < 14; ++i) {
        auto* l = new QLabel(picTooltip_);
        l->setObjectName(QStringLiteral("lblTooltip_%1").arg(i));
        l->setFont(fija);
        l->setFixedHeight(20);
        lTip->addWidget(l);
    }
    // Spans rows 1..14 and 31 grid columns starting at 3, so it reaches column 33, the last cell
    // of column 8 (31..33), and covers every sign column.
    g->addWidget(picTooltip_, 1, 3, 14, 4 * 8 - 1, Qt::AlignLeft | Qt::AlignTop);
    picTooltip_->hide();
    connect(cmdBase, &QPushButton::clicked, this, [this] {
        picTooltip_->setVisible(!picTooltip_->isVisible());
        // Raised because it shares grid cells with the sign labels and would otherwise be painted
        // beneath them.
        if (picTooltip_->isVisible()) picTooltip_->raise();
    });
    raiz->addWidget(panelSignos, 0, Qt::AlignHCenter);

    // The six intervals.
    auto* panelInt = PanelClaro(this, QStringLiteral("picIntervalos"));
    auto* gi = new QGridLayout(panelInt);
    gi->setHorizontalSpacing(8);
    auto* cab =
        EtiquetaNegrita(QStringLiteral("INTERVALOS DE SUMA DE ACIERTOS EN EL GRUPO"), panelInt);
    cab->setObjectName(QStringLiteral("lbltitulo_1"));
    cab->setAlignment(Qt::AlignCenter);
    gi->addWidget(cab, 0, 0, 1, 12);
    auto* l1 = new QLabel(QStringLiteral("MINIMO :"), panelInt);
    l1->setObjectName(QStringLiteral("Label1"));
    auto* l2 = new QLabel(QStringLiteral("MAXIMO :"), panelInt);
    l2->setObjectName(QStringLiteral("Label2"));
    gi->addWidget(l1, 2, 0);
    gi->addWidget(l2, 3, 0);
    for (int k = 0; k < 6; ++k) {
        // Intervals sit in odd columns 1..11 and the "OR" labels in the even columns between them.
        // Column 0 holds MINIMO/MAXIMO, which is why the heading spans 12 columns.
        const int col = 1 + 2 * k;
        auto* h = new QLabel(QStringLiteral("Intervalo %1").arg(k + 1), panelInt);
        h->setObjectName(QStringLiteral("Label4_%1").arg(k));
        h->setAlignment(Qt::AlignCenter);
        gi->addWidget(h, 1, col);
        txtMinimo_[k] = new QLineEdit(QStringLiteral("0"), panelInt);
        txtMinimo_[k]->setObjectName(QStringLiteral("txtAciertosMINIMO_%1").arg(k));
        txtMaximo_[k] = new QLineEdit(QStringLiteral("0"), panelInt);
        txtMaximo_[k]->setObjectName(QStringLiteral("txtAciertosMAXIMO_%1").arg(k));
        for (QLineEdit* c : {txtMinimo_[k], txtMaximo_[k]}) {
            // Nine digits reach at most 999999999, below the int limit, so toInt cannot overflow
            // on any text typed here.
            c->setMaxLength(9);  // always a 32-bit value
            c->setFixedWidth(64);
            c->setAlignment(Qt::AlignCenter);
            ValidarTecla(c, kTeclaDigitos);
        }
        gi->addWidget(txtMinimo_[k], 2, col, Qt::AlignCenter);
        gi->addWidget(txtMaximo_[k], 3, col, Qt::AlignCenter);
        if (k < 5) {
            auto* o = new QLabel(QStringLiteral("OR"), panelInt);
            o->setObjectName(QStringLiteral("Label3_%1").arg(k));
            o->setAlignment(Qt::AlignCenter);
            gi->addWidget(o, 2, col + 1, 2, 1);
        }
    }
    raiz->addWidget(panelInt, 0, Qt::AlignHCenter);

    // Image buttons.
    auto* pie = new QHBoxLayout;
    auto* cmdAbrir = BotonAbrirFiltro(this);
    auto* cmdAnadir =
        BotonImagen(this, QStringLiteral("cmdADDFiltro"), QStringLiteral(":/img/nueva.svg"),
                    QStringLiteral("Añadir datos al Filtro sin eliminar los actuales"));
    auto* cmdCargar =
        BotonImagen(this, QStringLiteral("cmdCargarCB"), QStringLiteral(":/img/cargar.svg"),
                    QStringLiteral("Carga las Columnas Base desde un fichero ASCII"));
    auto* cmdVolver = BotonVolver(this);
    pie->addWidget(cmdAbrir);
    pie->addWidget(cmdAnadir);
    pie->addWidget(cmdCargar);
    pie->addStretch(1);
    pie->addWidget(cmdVolver);
    raiz->addLayout(pie);

    connect(cabecera_.mas, &QPushButton::clicked, this, [this] { Paso(1); });
    connect(cabecera_.menos, &QPushButton::clicked, this, [this] { Paso(-1); });
    connect(cmdAbrir, &QToolButton::clicked, this, &frmSumasEnCB::AbrirFiltro);
    connect(cmdAnadir, &QToolButton::clicked, this, &frmSumasEnCB::AnadirFiltro);
    connect(cmdCargar, &QToolButton::clicked, this, &frmSumasEnCB::CargarCB);
    connect(cmdVolver, &QToolButton::clicked, this, &frmSumasEnCB::Volver);

    // Load: the signs the base does not allow lose their captions, then group 1.
    const QuinielaBase& b = modelo_.comb.base;
    for (int s = 1; s <= 8; ++s) col_[s]->Permitir(b);
    MostrarBaseEnFiltro(this, b);
    IrAlPrimerGrupo();
    Titulo();
    if (SoloLectura()) DeshabilitarControlesFiltro(this);
}

int frmSumasEnCB::GrupoMostrado() const { return Def().SumasCBGrupoActual; }

void frmSumasEnCB::Titulo() {
    // The title counts the SUMASENCB blocks, so every method that can change them calls Titulo
    // again.
    setWindowTitle(QStringLiteral("SUMAS DE ACIERTOS EN COLUMNAS BASE ") +
                   Q(ContarBloquesFiltro(modelo_.comb.filtros, "SUMASENCB", false)));
}

void frmSumasEnCB::CargarGrupoEnPantalla() {
    const int g = Def().SumasCBGrupoActual;
    // Example: group 2 reads slots 9..16 and group 20 reads 153..160. Group 1 starts at slot 1, so
    // slot 0 is never touched here.
    for (int s = 1; s <= 8; ++s) col_[s]->Mostrar(Def().SumasCBSignos[8 * (g - 1) + s]);
}

void frmSumasEnCB::GuardarGrupoDePantalla() {
    // In read-only mode nothing on screen is written back, so the copy keeps what was loaded.
    if (SoloLectura()) return;
    const int g = Def().SumasCBGrupoActual;
    for (int s = 1; s <= 8; ++s) col_[s]->Guardar(Def().SumasCBSignos[8 * (g - 1) + s]);
}

void frmSumasEnCB::CargarIntervalosEnPantalla() {
    const int g = Def().SumasCBGrupoActual;
    for (int k = 0; k < 6; ++k) {
        // Box k shows interval k+1, and intervals are indexed from 1.
        txtMinimo_[k]->setText(QString::number(Def().SumasCBMinimo[g][k + 1]));
        txtMaximo_[k]->setText(QString::number(Def().SumasCBMaximo[g][k + 1]));
    }
}

void frmSumasEnCB::GuardarIntervalosDePantalla() {
    if (SoloLectura()) return;
    const int g = Def().SumasCBGrupoActual;
    // Text that is not a number, including an empty box, is stored as 0 and the box is reset to
    // "0", so screen and data agree.
    auto valor = [](QLineEdit* c) {
        bool ok = false;
        const int v = c->text().trimmed().toInt(&ok);
        if (!ok) c->setText(QStringLiteral("0"));
        return ok ? v : 0;
    };
    for (int k = 0; k < 6; ++k) {
        const int mn = valor(txtMinimo_[k]);
        const int mx = valor(txtMaximo_[k]);
        auto& dMin = Def().SumasCBMinimo[g][k + 1];
        auto& dMax = Def().SumasCBMaximo[g][k + 1];
        // The check reads the intervals: a changed one leaves the filters to run again.
        if (dMin != mn || dMax != mx) modelo_.cambiosFiltros = true;
        dMin = mn;
        dMax = mx;
    }
}

// CB titles continue across groups: group 3 shows CB17..CB24.
void frmSumasEnCB::MostrarGrupo() {
    const int g = Def().SumasCBGrupoActual;
    CargarGrupoEnPantalla();
    CargarIntervalosEnPantalla();
    for (int s = 1; s <= 8; ++s)
        cmdTituloCB_[s - 1]->setText(QStringLiteral("CB%1").arg(8 * (g - 1) + s));
    cabecera_.MostrarNumero(g);
}

// Resets to group 1 and disables "-". Callers use it after any load, so the view never points at a
// group left over from before.
void frmSumasEnCB::IrAlPrimerGrupo() {
    Def().SumasCBGrupoActual = 1;
    MostrarGrupo();
    cabecera_.FijarPaso(1, kGrupos);
}

// Empties only the stored signs of this one column and its labels. The group's intervals are left
// as they are.
void frmSumasEnCB::TituloCB(int s) {
    if (SoloLectura()) return;
    const int g = Def().SumasCBGrupoActual;
    Def().SumasCBSignos[8 * (g - 1) + s] = FilasVacias();
    col_[s]->Limpiar();
    MarcarCambio();
}

// The screen is saved before moving, so edits to the group being left are kept even when
// AvanzarGrupo refuses to step at an end. In that case nothing is redrawn.
void frmSumasEnCB::Paso(int paso) {
    GuardarGrupoDePantalla();
    GuardarIntervalosDePantalla();
    std::int16_t& g = Def().SumasCBGrupoActual;
    if (!AvanzarGrupo(g, paso, kGrupos)) return;
    MostrarGrupo();
    cabecera_.FijarPaso(g, kGrupos);
    Titulo();
}

void frmSumasEnCB::CargarCB() {
    if (SoloLectura()) return;
    const int g = Def().SumasCBGrupoActual;
    // The callback writes each loaded column straight into the current group's slots. A negative
    // count returns before anything is marked changed or redrawn.
    const int n = CargarCBsDeApuestas(
        this, QStringLiteral("Cargar COLUMNAS BASE en el Grupo"),
        QStringLiteral("ERROR AL CARGAR LAS COLUMNAS BASE EN EL GRUPO"), kCBPorGrupo,
        [this, g](int s, const FilasCB& f) { Def().SumasCBSignos[8 * (g - 1) + s] = f; });
    if (n < 0) return;
    modelo_.cambiosFiltros = true;
    // Only the signs are repainted; the interval boxes are left alone, and the load does not
    // change them.
    CargarGrupoEnPantalla();
    AvisarCBsCargadas(this, n, kCBPorGrupo);
    Titulo();
}

void frmSumasEnCB::AbrirFiltro() {
    // The view restarts at group 1 only when CargarFiltro reports a load, but the title is
    // refreshed either way.
    if (CargarFiltro()) IrAlPrimerGrupo();
    Titulo();
}

void frmSumasEnCB::AnadirFiltro() {
    if (SoloLectura()) return;
    // The screen is saved first, so the current group's edits are in Def() before the base file's
    // data is added.
    GuardarGrupoDePantalla();
    GuardarIntervalosDePantalla();
    if (CargarFiltroDesdeBase(this, modelo_, kIndiceSumas, false)) IrAlPrimerGrupo();
    Titulo();
}

void frmSumasEnCB::Volver() {
    if (!SoloLectura()) {
        GuardarGrupoDePantalla();
        GuardarIntervalosDePantalla();
        const DefSumasCB& d = Def();
        // Checks every group and interval, not just the one on screen, and reports only the first
        // with min > max; equal bounds pass. Read-only openings skip the check and simply leave.
        for (int g = 1; g <= kGrupos; ++g)
            for (int k = 1; k <= kSumasCBIntervalos; ++k)
                if (d.SumasCBMinimo[g][k] > d.SumasCBMaximo[g][k]) {
                    Error(this, QStringLiteral("ERROR en Intervalo %1 del GRUPO %2 : Suma mínima "
                                               "de aciertos mayor que suma máxima.")
                                    .arg(k)
                                    .arg(g));
                    return;
                }
    }
    Salir();
}

void AbrirFrmSumasEnCB(QWidget* padre, Modelo& modelo, bool soloLectura) {
    // The editor lives on the stack and is destroyed when exec returns.
    frmSumasEnCB w(modelo, soloLectura, padre);
    w.exec();
}

}  // namespace mv
