/*
 * Builds the dark filter panel: a header with the deactivate-all image and the "O" reset button,
 * then one grid row per filter holding its switch, clickable caption, order box and eliminated
 * count. The switches and order boxes write straight into modelo_.comb, while Mostrar reads them
 * back. The rows use index k for the filter and k+1 for its order box and its place in
 * OrdenFiltros. Hovering a caption highlights it through Resaltar, which first resets every row
 * through Restaurar.
 */
#include "app/windows/panel_filtros.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/teclas.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "model/quiniela.h"
#include "model/registro.h"

namespace mv {

namespace {

// Every row shares the height kAlto, and the captions take the fixed width kAnchoTitulo so the
// order and count columns line up.
constexpr int kAnchoTitulo = 250;
constexpr int kAlto = 23;
}  // namespace

PanelFiltros::PanelFiltros(Modelo& modelo, QLabel* ayuda, QWidget* parent)
    : QFrame(parent), modelo_(modelo), lblEtiquetaAyudaContextual_(ayuda) {
    setObjectName("picFiltros");
    // Mouse tracking lets moves without a pressed button reach mouseMoveEvent, which clears the
    // highlight.
    setMouseTracking(true);
    // A dark panel, so the white captions read.
    setStyleSheet(
        QStringLiteral("QFrame#picFiltros { background: #1f3a5a; border-radius: 6px; }"
                       "QLabel { color: white; }"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 6, 8, 6);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);

    auto* cabecera = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("<b>FILTROS</b>"), this);
    imgDesactivarFiltros_ = BotonImagen(this, "imgDesactivarFiltros", ":/img/desactivar.svg",
                                        QStringLiteral("Desactivar todos los filtros"), 22);
    cmdIniOrdenFiltros_ = new QPushButton(QStringLiteral("O"), this);
    cmdIniOrdenFiltros_->setObjectName("cmdIniOrdenFiltros");
    cmdIniOrdenFiltros_->setFixedWidth(30);
    cmdIniOrdenFiltros_->setToolTip(QStringLiteral("Orden inicial de los filtros (1..22)"));
    cabecera->addWidget(imgDesactivarFiltros_);
    cabecera->addWidget(titulo);
    cabecera->addStretch();
    auto* orden = new QLabel(QStringLiteral("Orden"), this);
    cabecera->addWidget(orden);
    cabecera->addSpacing(4);  // the caption would touch the button
    cabecera->addWidget(cmdIniOrdenFiltros_);
    auto* elim = new QLabel(QStringLiteral("Eliminadas"), this);
    elim->setFixedWidth(92);
    elim->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecera->addWidget(elim);
    // The header spans all four columns of row 0, so filter k sits in grid row k+1.
    g->addLayout(cabecera, 0, 0, 1, 4);

    for (int k = 0; k < kNumFiltros; ++k) {
        auto* chk = new QCheckBox(this);
        chk->setObjectName(QStringLiteral("chkCondicionar_%1").arg(k));
        chkCondicionar_[k] = chk;
        auto* cap = new EtiquetaClic(QString(), this);
        cap->setObjectName(QStringLiteral("lblfiltro_%1").arg(k));
        cap->setFixedSize(kAnchoTitulo, kAlto);
        cap->setCursor(Qt::PointingHandCursor);
        lblfiltro_[k] = cap;
        auto* txt = new QLineEdit(QString::number(k + 1), this);
        txt->setObjectName(QStringLiteral("txtOrden_%1").arg(k + 1));
        // Two characters hold any position from 1 to 22.
        txt->setMaxLength(2);
        txt->setFixedSize(34, kAlto);
        txt->setAlignment(Qt::AlignCenter);
        ValidarTecla(txt, kTeclaDigitos);
        // The panel watches the box's focus in eventFilter, to select its text on entry and to
        // apply the order when the box is left.
        txt->installEventFilter(this);
        // Order boxes are stored from index 1, matching OrdenFiltros; index 0 stays null.
        txtOrden_[k + 1] = txt;
        auto* num = new QLabel(QStringLiteral("-"), this);
        num->setObjectName(QStringLiteral("lblNumeroELiminadas_%1").arg(k));
        num->setFixedSize(92, kAlto);
        num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblNumeroELiminadas_[k] = num;
        g->addWidget(chk, k + 1, 0);
        g->addWidget(cap, k + 1, 1);
        g->addWidget(txt, k + 1, 2);
        g->addWidget(num, k + 1, 3);

        // A click asks for the filter's editor through abrirFiltro; hovering highlights the row.
        connect(cap, &EtiquetaClic::clicked, this, [this, k] { emit abrirFiltro(k); });
        connect(cap, &EtiquetaClic::hovered, this, [this, k] { Resaltar(k); });
        // The switch alone is not a change of the filters: a later reduction does not
        // run the engine again for it.
        connect(chk, &QCheckBox::toggled, this,
                [this, k](bool on) { modelo_.comb.chkCondicionar[k] = on; });
    }
    // Mostrar then unticks the boxes with their signals blocked, so the per-box handlers do not
    // run again.
    connect(imgDesactivarFiltros_, &QToolButton::clicked, this, [this] {
        modelo_.comb.chkCondicionar.fill(false);
        Mostrar();
    });
    connect(cmdIniOrdenFiltros_, &QPushButton::clicked, this, [this] {
        ReiniciarOrdenFiltros(modelo_.comb);
        Mostrar();
    });
    // Captions first, then the normal colours, then the switches and order numbers from the model.
    MostrarTitulos();
    Restaurar();
    Mostrar();
}

void PanelFiltros::MostrarTitulos() {
    // The bare caption: the block counts belong to the editors' titles and the analysis.
    for (int k = 0; k < kNumFiltros; ++k) {
        const auto& info = kRegistroFiltros[k];
        lblfiltro_[k]->setText(Q(info.titulo));
        lblfiltro_[k]->setToolTip(Q(info.ayuda));
    }
}

void PanelFiltros::Mostrar() {
    for (int k = 0; k < kNumFiltros; ++k) {
        // Blocked so that setting the box from the model does not fire its toggled handler.
        QSignalBlocker b(chkCondicionar_[k]);
        chkCondicionar_[k]->setChecked(modelo_.comb.chkCondicionar[k]);
        txtOrden_[k + 1]->setText(QString::number(modelo_.comb.OrdenFiltros[k + 1]));
    }
}

void PanelFiltros::LimpiarEliminadas() {
    for (auto* l : lblNumeroELiminadas_) l->setText(QStringLiteral("-"));
}

void PanelFiltros::PonerEliminadas(int indice, const QString& texto) {
    if (indice >= 0 && indice < kNumFiltros) lblNumeroELiminadas_[indice]->setText(texto);
}

QList<QWidget*> PanelFiltros::Bloqueables() const {
    QList<QWidget*> l;
    for (int k = 0; k < kNumFiltros; ++k)
        l << lblfiltro_[k] << chkCondicionar_[k] << txtOrden_[k + 1];
    l << imgDesactivarFiltros_ << cmdIniOrdenFiltros_;
    return l;
}

void PanelFiltros::Restaurar() {
    for (int k = 0; k < kNumFiltros; ++k) {
        QFont f = lblfiltro_[k]->font();
        f.setUnderline(false);
        lblfiltro_[k]->setFont(f);
        // The :disabled colour is how a filter without an editor (PonerConEditor) looks greyed.
        lblfiltro_[k]->setStyleSheet(
            QStringLiteral("QLabel { color: white; } QLabel:disabled { color: #7f93ab; }"));
        txtOrden_[k + 1]->setStyleSheet(QStringLiteral("color: black;"));
    }
    if (lblEtiquetaAyudaContextual_) lblEtiquetaAyudaContextual_->clear();
}

void PanelFiltros::PonerConEditor(int indice, bool hay) {
    if (indice < 0 || indice >= kNumFiltros) return;
    // Only the caption and switch change; the order box stays enabled.
    lblfiltro_[indice]->setEnabled(hay);
    chkCondicionar_[indice]->setEnabled(hay);
}

void PanelFiltros::Resaltar(int indice) {
    // Restaurar runs first, so only one caption and its order box are highlighted at a time and
    // the help text is replaced.
    Restaurar();
    QFont f = lblfiltro_[indice]->font();
    f.setUnderline(true);
    lblfiltro_[indice]->setFont(f);
    const QString resalte = QStringLiteral("color: %1;").arg(ColorNumero(kColorResalte).name());
    lblfiltro_[indice]->setStyleSheet(resalte);
    txtOrden_[indice + 1]->setStyleSheet(resalte);
    if (lblEtiquetaAyudaContextual_)
        lblEtiquetaAyudaContextual_->setText(Q(kRegistroFiltros[indice].ayuda));
}

void PanelFiltros::mouseMoveEvent(QMouseEvent* e) {
    Restaurar();
    QFrame::mouseMoveEvent(e);
}

void PanelFiltros::SalirDeOrden(int k) {
    // The typed text goes through AplicarOrden into the model's order; Mostrar then rewrites every
    // order box from the model, so what shows is what was stored.
    AplicarOrden(modelo_.comb.OrdenFiltros, k, txtOrden_[k]->text().toStdString());
    Mostrar();
}

bool PanelFiltros::eventFilter(QObject* obj, QEvent* ev) {
    for (int k = 1; k <= kNumFiltros; ++k) {
        if (obj != txtOrden_[k]) continue;
        if (ev->type() == QEvent::FocusIn) {
            QLineEdit* t = txtOrden_[k];
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, t, [t] { t->selectAll(); });
        } else if (ev->type() == QEvent::FocusOut) {
            SalirDeOrden(k);
        }
        // Each object matches at most one order box, so the search stops there.
        break;
    }
    // The event is always passed on, so the box still receives its own focus events.
    return QFrame::eventFilter(obj, ev);
}

}  // namespace mv
