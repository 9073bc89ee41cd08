/*
 * Shows a hidden-by-default framed panel with a bold title, a 16-pixel track holding a blue inner
 * frame whose width shows the share done, and a stop button whose click emits detener. Mostrar
 * empties the bar, centres the fixed-width panel horizontally a quarter down its parent and raises
 * it; Avanzar then resizes the inner frame.
 */
#include "kit/progreso.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/etiqueta.h"

namespace mv {

namespace {
constexpr int kAncho = 440;
}

PanelProgreso::PanelProgreso(QWidget* padre, const QString& nombre, const QString& titulo)
    : QFrame(padre) {
    setObjectName(nombre);
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    auto* lp = new QVBoxLayout(this);
    lbltituloProgress_ = EtiquetaNegrita(titulo, this);
    lbltituloProgress_->setObjectName("lbltituloProgress");
    lp->addWidget(lbltituloProgress_);
    pista_ = new QFrame(this);
    pista_->setFixedHeight(16);
    pista_->setFrameShape(QFrame::Box);
    lblProgressBar_ = new QFrame(pista_);
    lblProgressBar_->setObjectName("lblProgressBar");
    lblProgressBar_->setStyleSheet(QStringLiteral("background:#3a6ea5"));
    // Starts inside the track's one-pixel box border, with no width.
    lblProgressBar_->setGeometry(1, 1, 0, 14);
    lp->addWidget(pista_);
    cmdStop_ = new QPushButton(QStringLiteral("Detener"), this);
    cmdStop_->setObjectName("cmdStop");
    lp->addWidget(cmdStop_, 0, Qt::AlignRight);
    setFixedWidth(kAncho);
    hide();
    connect(cmdStop_, &QPushButton::clicked, this, &PanelProgreso::detener);
}

void PanelProgreso::Mostrar() {
    Avanzar(0);
    if (parentWidget()) move((parentWidget()->width() - kAncho) / 2, parentWidget()->height() / 4);
    show();
    raise();
}

void PanelProgreso::PonerTitulo(const QString& titulo) { lbltituloProgress_->setText(titulo); }

void PanelProgreso::Avanzar(double parte) {
    // One border pixel each side is left out: a 402-pixel track with parte 0.25 gives 100 pixels;
    // parte is clamped to 0..1.
    const int total = std::max(0, pista_->width() - 2);
    lblProgressBar_->setFixedWidth(int(std::clamp(parte, 0.0, 1.0) * total));
}

}  // namespace mv
