/*
 * Builds and runs the TRIOS editor, which has two panels of the same shape: panel 0 for the fixed
 * trios and panel 1 for the overlapping trios. Panel 0 accepts counts 0..5 and panel 1 accepts
 * counts 0..13, as MaximoCuenta gives. Each panel has a 9-row, three-column grid of the 27 trio
 * kinds. Each kind has a list box and an "M" button, and each panel adds a joint-hits row that its
 * check box shows or hides. The row, list and check-box choices are written straight into def_
 * through Flag and Acertados, and each box is then rewritten from the stored values with
 * TextoLista. Validar compares the boxes' texts, not def_, so the boxes must stay in step with the
 * stored values; leaving the window needs Validar to pass unless it was opened read-only.
 */
#include "filters/patterns/windows/frmTrios.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "filters/patterns/patrones.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

frmTrios::frmTrios(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroTrios, soloLectura, padre),
      def_(modelo.comb.filtros.trios, soloLectura) {
    setWindowTitle(QStringLiteral("TRIOS"));

    auto* raiz = new QVBoxLayout(this);

    tira_ = new TiraPaneles(this, {QStringLiteral("Trios NO Solapados (Paso Fijo)"),
                                   QStringLiteral("Trios Solapados (Paso Libre)")});
    connect(tira_->BotonVolver(), &QToolButton::clicked, this, &frmTrios::Volver);
    connect(tira_->BotonAbrir(), &QToolButton::clicked, this, [this] {
        if (CargarFiltro()) MostrarFiltroTrios();
    });
    raiz->addWidget(tira_);

    // Each panel is added to the strip's panel container in order, so the container's index 0 is
    // the fixed-trio panel and index 1 is the overlapping one.
    for (int p = 0; p < 2; ++p) tira_->Paneles()->addWidget(CrearPanel(p));
    raiz->addWidget(tira_->Paneles());
    raiz->addStretch();

    // The panels are filled before the Pleno boxes are disabled. MostrarFiltroTrios unchecks them
    // and zeroes TriosPleno, so they always start off and cannot be changed here.
    MostrarFiltroTrios();
    for (auto& p : paneles_) p.chkPleno->setEnabled(false);
    if (soloLectura)
        DeshabilitarControlesFiltro(
            this, {QStringLiteral("optOpciones_0"), QStringLiteral("optOpciones_1")});
}

QWidget* frmTrios::CrearPanel(int panel) {
    Panel& P = paneles_[panel];
    const bool fijo = panel == 0;
    const QString suf = fijo ? QStringLiteral("NOSolapados") : QStringLiteral("Solapados");
    P.pic = new QFrame(this);
    P.pic->setObjectName(fijo ? QStringLiteral("picTriosNOSolapados")
                              : QStringLiteral("picTriosSolapados"));
    auto* v = new QVBoxLayout(P.pic);

    auto* cab = new QHBoxLayout;
    auto* titulo =
        Etiqueta(P.pic, fijo ? QStringLiteral("lblSolapados") : QStringLiteral("lblNOSolapados"),
                 fijo ? QStringLiteral("NO Solapados (Paso Fijo) - 4")
                      : QStringLiteral("Solapados (Paso Libre) - 12"));
    QFont fb = titulo->font();
    fb.setBold(true);
    titulo->setFont(fb);
    cab->addWidget(titulo);
    cab->addSpacing(16);
    cab->addWidget(Etiqueta(P.pic, QStringLiteral("lblListaTrios%1").arg(suf),
                            fijo
                                ? QStringLiteral("1-2-3, 4-5-6, 7-8-9, 10-11-12")
                                : QStringLiteral("1-2-3,2-3-4,3-4-5,4-5-6,5-6-7,6-7-8,7-8-9,8-9-10,"
                                                 "9-10-11,10-11-12,11-12-13,12-13-14")));
    cab->addStretch();
    auto* ini = BotonInicializar(
        P.pic, QStringLiteral("cmdINITrios%1").arg(suf),
        fijo ? QStringLiteral("Inicializa todos los trios NO Solapados y sus aciertos")
             : QStringLiteral("Inicializa todos los trios Solapados y sus aciertos"));
    connect(ini, &QToolButton::clicked, this, [this, panel] { Inicializar(panel); });
    cab->addWidget(ini);
    v->addLayout(cab);

    // One heading over each column of kinds, so that it lines up with the cells.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);
    // Each of the three column groups takes four grid columns: caption, box, M button and a
    // spacer. Only the first two spacers get a 20-pixel minimum width, because the third group
    // ends the grid.
    for (int c = 0; c < 3; ++c) {
        grid->addWidget(Etiqueta(P.pic, QStringLiteral("Label6_%1_%2").arg(panel).arg(c),
                                 QStringLiteral("TRIOS")),
                        0, c * 4);
        grid->addWidget(Etiqueta(P.pic, QString(), QStringLiteral("APARICIONES")), 0, c * 4 + 1);
        if (c < 2) grid->setColumnMinimumWidth(c * 4 + 3, 20);
    }
    // The fixed panel uses a set box width. The overlapping panel sizes its boxes from AnchoLista
    // for its highest count, 13.
    const int anchoCaja = fijo ? 110 : AnchoLista(P.pic, MaximoCuenta(panel));
    for (int k = 1; k <= 27; ++k) {
        // Kind k goes to column group (k-1)/9 at grid row (k-1)%9+1; row 0 holds the headings. For
        // example, k=10 gives group 1, row 1, which is grid columns 4 to 6.
        const int c = (k - 1) / 9, fila = (k - 1) % 9 + 1;
        // Caption names run 0..26 on the fixed panel and 27..53 on the overlapping one, so the two
        // panels never share an object name. Box and button names use the panel suffix instead.
        auto* l = Etiqueta(P.pic, QStringLiteral("lblPares_%1").arg(fijo ? k - 1 : k + 26),
                           QString::fromStdString(EtiquetasTrios()[k - 1]), 36);
        l->setFont(FuenteFija(9));
        // cajas is filled from index 1 to 27 to match the kind numbers used in def_; index 0 is
        // left null.
        P.cajas[k] = CajaLista(P.pic, QStringLiteral("txtAciertosTrios%1_%2").arg(suf).arg(k - 1),
                               anchoCaja);
        auto* m = BotonM(P.pic, QStringLiteral("cmdModificarTrios%1_%2").arg(suf).arg(k - 1));
        connect(m, &QToolButton::clicked, this, [this, panel, k] { ModificarTrio(panel, k); });
        grid->addWidget(l, fila, c * 4);
        grid->addWidget(P.cajas[k], fila, c * 4 + 1);
        grid->addWidget(m, fila, c * 4 + 2);
    }
    auto* gridFila = new QHBoxLayout;
    gridFila->addLayout(grid);
    gridFila->addStretch();
    v->addLayout(gridFila);

    auto* conj = new QHBoxLayout;
    P.chkConjuntos = new QCheckBox(QStringLiteral("Activar aciertos conjuntos en trios"), P.pic);
    P.chkConjuntos->setObjectName(QStringLiteral("chkAciertosConjuntosTrios%1").arg(suf));
    connect(P.chkConjuntos, &QCheckBox::clicked, this, [this, panel] { CambiarConjuntos(panel); });
    conj->addWidget(P.chkConjuntos);
    conj->addSpacing(20);
    const QString s2 = fijo ? QStringLiteral("NOS") : QStringLiteral("S");
    auto* lblAc = Etiqueta(P.pic, QStringLiteral("lblTriosAcertados%1").arg(s2),
                           QStringLiteral("TRIOS ACERTADOS :"));
    P.txtNumero = CajaLista(P.pic, QStringLiteral("txtNumero%1").arg(suf), 200);
    auto* mNum = BotonM(P.pic, QStringLiteral("cmdModificarNumero%1").arg(suf));
    connect(mNum, &QToolButton::clicked, this, [this, panel] { ModificarNumero(panel); });
    auto* lblSin = Etiqueta(P.pic, QStringLiteral("lblSinAcumular%1").arg(s2),
                            QStringLiteral("(Sin acumular)"));
    // These four widgets are kept together so that MostrarConjuntos can hide or show the whole
    // joint-hits row from the switch.
    P.conjuntos = {lblAc, P.txtNumero, mNum, lblSin};
    for (QWidget* w : P.conjuntos) conj->addWidget(w);
    conj->addStretch();
    P.chkPleno = new QCheckBox(QStringLiteral("Incluir Pleno al 15 :"), P.pic);
    P.chkPleno->setObjectName(fijo ? QStringLiteral("chkPLENOTriosNOsolapados")
                                   : QStringLiteral("chkPLENOTriosSolapados"));
    // Right-to-left direction puts the check mark after the caption "Incluir Pleno al 15 :".
    P.chkPleno->setLayoutDirection(Qt::RightToLeft);
    conj->addWidget(P.chkPleno);
    v->addLayout(conj);
    return P.pic;
}

// Returns a reference into the stored definition, so assigning to the result changes def_
// directly. k is the kind (1..27) and v is the count (0..MaximoCuenta(panel)).
std::int16_t& frmTrios::Flag(int panel, int k, int v) {
    return panel == 0 ? def_->TriosNOSolapados[k][v] : def_->TriosSolapados[k][v];
}

std::array<std::int16_t, 28>& frmTrios::Acertados(int panel) {
    return panel == 0 ? def_->TriosNOSolapadosAcertados : def_->TriosSolapadosAcertados;
}

void frmTrios::MostrarFiltroTrios() {
    for (int p = 0; p < 2; ++p) {
        Panel& P = paneles_[p];
        for (int k = 1; k <= 27; ++k)
            P.cajas[k]->setText(p == 0 ? TextoLista(def_->TriosNOSolapados[k], 5)
                                       : TextoLista(def_->TriosSolapados[k], 13));
        P.txtNumero->setText(TextoLista(Acertados(p), 27));
    }
    // setChecked does not emit clicked, so filling the switch here does not run CambiarConjuntos
    // or mark a change. MostrarConjuntos is called by hand to match the visibility.
    for (int p = 0; p < 2; ++p) {
        def_->TriosPleno[p] = 0;
        paneles_[p].chkPleno->setChecked(false);
        paneles_[p].chkConjuntos->setChecked(def_->TriosAciertosConjuntos[p] == 1);
        MostrarConjuntos(p);
    }
}

void frmTrios::MostrarConjuntos(int panel) {
    const bool ver = paneles_[panel].chkConjuntos->isChecked();
    for (QWidget* w : paneles_[panel].conjuntos) w->setVisible(ver);
}

void frmTrios::CambiarConjuntos(int panel) {
    if (SoloLectura()) return;
    MostrarConjuntos(panel);
    def_->TriosAciertosConjuntos[panel] = paneles_[panel].chkConjuntos->isChecked() ? 1 : 0;
    MarcarCambio();
}

void frmTrios::ModificarTrio(int panel, int k) {
    if (SoloLectura()) return;
    // A generic lambda serves both panels' rows. The list offers counts up to the panel's maximum,
    // and the box is rewritten from the edited row.
    auto elegir = [&](auto& fila) {
        ElegirFila(this, QStringLiteral("Nº DE ACIERTOS EN EL TRIO"), fila, MaximoCuenta(panel));
        paneles_[panel].cajas[k]->setText(TextoLista(fila, MaximoCuenta(panel)));
    };
    if (panel == 0)
        elegir(def_->TriosNOSolapados[k]);
    else
        elegir(def_->TriosSolapados[k]);
    MarcarCambio();
}

void frmTrios::ModificarNumero(int panel) {
    if (SoloLectura()) return;
    int n = 0;
    // n counts the kinds that have any accepted count. That is the most trios that can be hit
    // together.
    for (int k = 1; k <= 27; ++k)
        if (!paneles_[panel].cajas[k]->text().isEmpty()) ++n;
    auto& ac = Acertados(panel);
    Aciertos80 sel{};
    // Joint values above the number of constraining kinds cannot be met: they are dropped.
    for (int v = 0; v <= 27; ++v) sel[v] = (ac[v] == 1 && v <= n) ? 1 : 0;
    ElegirAciertos(this, QStringLiteral("TRIOS ACERTADOS"), sel, n, true);
    for (int v = 0; v <= 27; ++v) ac[v] = sel[v] == 1 ? 1 : 0;
    paneles_[panel].txtNumero->setText(TextoLista(ac, 27));
    MarcarCambio();
}

void frmTrios::Inicializar(int panel) {
    if (SoloLectura()) return;
    // Clears every count flag of the panel, its joint values and its boxes. The joint-hits switch
    // is left unchanged.
    for (int k = 1; k <= 27; ++k)
        for (int v = 0; v <= MaximoCuenta(panel); ++v) Flag(panel, k, v) = 0;
    Acertados(panel).fill(0);
    for (int k = 1; k <= 27; ++k) paneles_[panel].cajas[k]->clear();
    paneles_[panel].txtNumero->clear();
}

bool frmTrios::Validar() {
    const char* nombres[2] = {"NO SOLAPADOS", "SOLAPADOS"};
    for (int p = 0; p < 2; ++p) {
        // A panel is checked only when its joint-hits switch is stored as on. Panel 0 is checked
        // before panel 1, and the first failing check shows its error and returns false.
        if (def_->TriosAciertosConjuntos[p] != 1) continue;
        bool algunTrio = false;
        for (int k = 1; k <= 27; ++k)
            algunTrio = algunTrio || !paneles_[p].cajas[k]->text().isEmpty();
        const bool numero = !paneles_[p].txtNumero->text().isEmpty();
        if (algunTrio && !numero) {
            Error(this, QStringLiteral("ERROR TRIOS %1: No ha marcado el número de trios acertados")
                            .arg(QLatin1String(nombres[p])));
            return false;
        }
        if (!algunTrio && numero) {
            Error(this, QStringLiteral(
                            "ERROR TRIOS %1: Esta marcado el número de trios acertados y no hay "
                            "aciertos seleccionados en ningún trio.")
                            .arg(QLatin1String(nombres[p])));
            return false;
        }
    }
    return true;
}

void frmTrios::Volver() {
    // A read-only opening changed nothing, so there is nothing to refuse.
    if (SoloLectura() || Validar()) Salir();
}

}  // namespace mv
