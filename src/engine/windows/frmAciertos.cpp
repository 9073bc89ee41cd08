#include "engine/windows/frmAciertos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/windows/etiqueta_acierto.h"

namespace mv {

frmAciertos::frmAciertos(Aciertos80& seleccion, QWidget* padre)
    : VentanaHerramienta(padre), SeleccionAciertos(seleccion) {
    setObjectName(QStringLiteral("frmAciertos"));
    setWindowTitle(QStringLiteral("ACIERTOS"));

    lblTitulo = new QLabel(QStringLiteral("TITULO"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont f = lblTitulo->font();
    f.setBold(true);
    lblTitulo->setFont(f);

    // Eight values a row: 0..15 on the first two rows, 16..31 below them.
    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(4);
    for (int v = 0; v < kEtiquetas; ++v) {
        auto* e = new EtiquetaAcierto(v, this);
        e->setObjectName(QStringLiteral("lblAciertos_%1").arg(v));
        connect(e, &EtiquetaAcierto::clicked, this, &frmAciertos::Pulsar);
        // Eight columns: value 19 goes to row 19 / 8 = 2, column 19 % 8 = 3.
        rejilla->addWidget(e, v / 8, v % 8);
        lblAciertos_[v] = e;
    }

    cmdTodos_ = new QPushButton(QStringLiteral("&TODOS"), this);
    cmdTodos_->setObjectName(QStringLiteral("cmdTodos"));
    cmdNinguno_ = new QPushButton(QStringLiteral("&NINGUNO"), this);
    cmdNinguno_->setObjectName(QStringLiteral("cmdNinguno"));
    cmdVolver_ = new QPushButton(QStringLiteral("&VOLVER"), this);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    // Enter presses VOLVER, since it is the default button.
    cmdVolver_->setDefault(true);
    connect(cmdTodos_, &QPushButton::clicked, this, [this] { Todos(true); });
    connect(cmdNinguno_, &QPushButton::clicked, this, [this] { Todos(false); });
    connect(cmdVolver_, &QPushButton::clicked, this, &frmAciertos::Volver);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdTodos_);
    botones->addWidget(cmdNinguno_);
    botones->addStretch();
    botones->addWidget(cmdVolver_);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(12, 12, 12, 12);
    raiz->setSpacing(10);
    raiz->addWidget(lblTitulo);
    raiz->addLayout(rejilla);
    raiz->addLayout(botones);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAciertos::showEvent(QShowEvent* e) {
    // Activar runs before the base class shows the window, so the labels carry the opener's
    // settings from the first frame.
    Activar();
    VentanaHerramienta::showEvent(e);
}

void frmAciertos::Activar() {
    // A caller outside 0..31 would index past the labels.
    MaximoAcierto = std::clamp(MaximoAcierto, 0, kEtiquetas - 1);
    for (int v = 0; v < kEtiquetas; ++v) {
        auto* e = lblAciertos_[v];
        e->setEnabled(v <= MaximoAcierto);
        e->Pintar(v <= MaximoAcierto && SeleccionAciertos[v] == 1);
        // Value 15 is always hidden, and 16..31 show only with Mostrar31aciertos; with maximum 14
        // and no 31, labels 0..14 are shown and enabled and the rest are hidden.
        e->setVisible(v != 15 && (v < 16 || Mostrar31aciertos));
    }
    if (MaximoAcierto == 15) MaximoAcierto = 14;
}

void frmAciertos::Pulsar(int v) {
    // Clicks above the maximum or on a hidden label change nothing.
    if (v > MaximoAcierto || lblAciertos_[v]->isHidden()) return;
    // The label's own state decides the toggle, so the label and the array stay in step.
    const bool seleccionar = !lblAciertos_[v]->Seleccionado();
    lblAciertos_[v]->Pintar(seleccionar);
    SeleccionAciertos[v] = seleccionar ? 1 : 0;
}

void frmAciertos::Todos(bool seleccionar) {
    for (int v = 0; v <= MaximoAcierto; ++v) {
        lblAciertos_[v]->Pintar(seleccionar);
        SeleccionAciertos[v] = seleccionar ? 1 : 0;
    }
}

void frmAciertos::Volver() {
    Mostrar31aciertos = false;
    Salir();
}

void EditarAciertos(QWidget* padre, Aciertos80& buffer, const QString& titulo, std::uint8_t* set,
                    std::size_t cuantos, int maximo, bool mostrar31) {
    // cuantos is capped at the buffer's size; entries past it are neither read nor written back.
    cuantos = std::min<std::size_t>(cuantos, buffer.size());
    // Any value other than 1 in set enters the buffer as 0, and the buffer's answer is copied back
    // the same way after exec.
    for (std::size_t v = 0; v < cuantos; ++v) buffer[v] = set[v] == 1 ? 1 : 0;
    frmAciertos picker(buffer, padre);
    picker.lblTitulo->setText(titulo);
    picker.MaximoAcierto = maximo;
    picker.Mostrar31aciertos = mostrar31;
    picker.exec();
    for (std::size_t v = 0; v < cuantos; ++v) set[v] = buffer[v] == 1 ? 1 : 0;
}

}  // namespace mv
