/*
 * Builds the strip over a two-panel editor: a radio button and bold caption per option, then the
 * open-filter and return buttons, plus the stack the options switch. Clicking option i calls
 * Elegir(i), which turns the stack's page and recolours both captions.
 */
#include "filters/patterns/windows/tira_paneles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include "filters/windows/editores_patrones_comun.h"
#include "kit/ventanas.h"

namespace mv {

namespace {
// Colour names in "#rrggbb" form, dropped into the caption stylesheets by Elegir.
const QString kResaltado = ColorNumero(kColorResalte).name();
const QString kBlanco = QStringLiteral("#ffffff");
}  // namespace

TiraPaneles::TiraPaneles(QWidget* padre, const std::array<QString, 2>& textos) : QFrame(padre) {
    setObjectName(QStringLiteral("picOpciones"));
    setStyleSheet(QStringLiteral("#picOpciones { background: #34495e; border-radius: 4px; }"));
    auto* lt = new QHBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        opciones_[i] = new QRadioButton(this);
        opciones_[i]->setObjectName(QStringLiteral("optOpciones_%1").arg(i));
        lblOpciones_[i] =
            ui_patrones::Etiqueta(this, QStringLiteral("lblOpciones_%1").arg(i), textos[i]);
        QFont f = lblOpciones_[i]->font();
        f.setBold(true);
        lblOpciones_[i]->setFont(f);
        lt->addWidget(opciones_[i]);
        lt->addWidget(lblOpciones_[i]);
        lt->addSpacing(24);
        // Capturing i by value ties each button to its own panel index.
        connect(opciones_[i], &QRadioButton::clicked, this, [this, i] { Elegir(i); });
    }
    lt->addStretch();
    abrir_ = BotonAbrirFiltro(this);
    volver_ = mv::BotonVolver(this);
    lt->addWidget(abrir_);
    lt->addWidget(volver_);

    // Parented to padre rather than the strip, so it stays out of the strip's layout for the
    // editor to place.
    paneles_ = new QStackedWidget(padre);
    // setChecked emits no clicked signal, so Elegir(0) is called directly to highlight the first
    // caption.
    opciones_[0]->setChecked(true);
    Elegir(0);
}

void TiraPaneles::Elegir(int panel) {
    paneles_->setCurrentIndex(panel);
    for (int i = 0; i < 2; ++i)
        lblOpciones_[i]->setStyleSheet(
            QStringLiteral("color: %1;").arg(i == panel ? kResaltado : kBlanco));
}

}  // namespace mv
