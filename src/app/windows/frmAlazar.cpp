/*
 * Builds the "Al azar" dialog: two lists of counts from 0 to kPartidos, a fill button and a return
 * button. The lists start at the double and triple counts of the base as it stands. Rellenar hands
 * both counts and the draw source to SortearQuinielaBase and paints the result straight into
 * modelo_.comb.base. It then sets CambioQuinielaAlAzar and emits baseSorteada. A draw that yields
 * nothing shows kErrorAlazar and leaves the base and the flag as they were; the return button only
 * accepts the dialog.
 */
#include "app/windows/frmAlazar.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/alazar.h"
#include "kit/botones.h"
#include "kit/fondo.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"
#include "platform/aleatorio.h"

namespace mv {

frmAlazar::frmAlazar(Modelo& modelo, QWidget* parent)
    : QDialog(parent), modelo_(modelo), azar_(&AleatorioGlobal::Siguiente) {
    setObjectName("frmAlazar");
    setWindowTitle(QStringLiteral("Generar Quiniela Base Al azar"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);

    auto* panel = PanelClaro(this, QStringLiteral("picPanel"));

    auto etiqueta = [panel](const QString& texto) {
        auto* l = new QLabel(texto, panel);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto lista = [panel](const char* nombre) {
        auto* c = new QComboBox(panel);
        c->setObjectName(nombre);
        // Item k holds the number k, so a list's current index is the count itself: the
        // constructor sets it from the counts and Rellenar reads it back as the count.
        for (int k = 0; k <= kPartidos; ++k) c->addItem(QString::number(k));
        c->setMinimumWidth(70);
        return c;
    };
    cboNTriples_ = lista("cboNTriples");
    cboNDobles_ = lista("cboNDobles");
    cmdRellenar_ = new QPushButton(QStringLiteral("Rellenar Quiniela Base"), panel);
    cmdRellenar_->setObjectName("cmdRellenar");
    cmdRellenar_->setMinimumHeight(32);

    auto* g = new QGridLayout(panel);
    g->setContentsMargins(16, 14, 16, 14);
    g->setHorizontalSpacing(14);
    g->setVerticalSpacing(10);
    g->addWidget(etiqueta(QStringLiteral("Nº TRIPLES")), 0, 0);
    g->addWidget(cboNTriples_, 0, 1);
    g->addWidget(etiqueta(QStringLiteral("Nº DOBLES")), 1, 0);
    g->addWidget(cboNDobles_, 1, 1);
    g->addWidget(cmdRellenar_, 2, 0, 1, 2);

    cmdVolver_ = BotonVolver(this);

    ShapeBorde_ = MarcoResalte(this, QStringLiteral("ShapeBorde"), cmdVolver_);
    SeguirMarcoResalte(this, ShapeBorde_, cmdVolver_);

    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(ShapeBorde_);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(14, 14, 14, 10);
    raiz->addWidget(panel);
    raiz->addLayout(abajo);
    // The window takes its layout's size hint and keeps it, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the caption to show whole in the title bar.
    panel->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 110);

    // The lists start at the counts of the base as it stands.
    int dobles = 0, triples = 0;
    modelo_.comb.base.ContarDoblesTriples(dobles, triples);
    cboNTriples_->setCurrentIndex(triples);
    cboNDobles_->setCurrentIndex(dobles);
    // Reset after the lists are set, so the opener sees true only when a draw succeeded while this
    // dialog was open.
    CambioQuinielaAlAzar = false;

    connect(cmdRellenar_, &QPushButton::clicked, this, &frmAlazar::Rellenar);
    connect(cmdVolver_, &QToolButton::clicked, this, &QDialog::accept);
}

void frmAlazar::Rellenar() {
    // Triples are passed first, then doubles; an empty result is treated as a failed draw.
    const auto tipos =
        SortearQuinielaBase(cboNTriples_->currentIndex(), cboNDobles_->currentIndex(), azar_);
    if (!tipos) {
        Error(this, QString::fromUtf8(kErrorAlazar));
        return;
    }
    // Only the base's signs are repainted; the opener redraws its labels on baseSorteada or after
    // the dialog closes.
    PintarQuinielaBase(modelo_.comb.base, *tipos);
    CambioQuinielaAlAzar = true;
    emit baseSorteada();
}

}  // namespace mv
