#include "engine/windows/frmAciertosRESERVAS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/windows/etiqueta_acierto.h"

namespace mv {

frmAciertosRESERVAS::frmAciertosRESERVAS(Aciertos80& seleccion, QWidget* padre)
    : VentanaHerramienta(padre), SeleccionAciertos(seleccion) {
    setObjectName(QStringLiteral("frmAciertosRESERVAS"));
    setWindowTitle(QStringLiteral("ACIERTOS"));

    lblTitulo = new QLabel(QStringLiteral("TITULO"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont f = lblTitulo->font();
    f.setBold(true);
    lblTitulo->setFont(f);

    // Ten values a row, so each row starts at a multiple of ten.
    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(4);
    for (int v = 0; v < kEtiquetas; ++v) {
        auto* e = new EtiquetaAcierto(v, this);
        e->setObjectName(QStringLiteral("lblAciertos_%1").arg(v));
        connect(e, &EtiquetaAcierto::clicked, this, &frmAciertosRESERVAS::Pulsar);
        rejilla->addWidget(e, v / 10, v % 10);
        lblAciertos_[v] = e;
    }

    auto* cmdTodos = new QPushButton(QStringLiteral("&TODOS"), this);
    cmdTodos->setObjectName(QStringLiteral("cmdTodos"));
    auto* cmdNinguno = new QPushButton(QStringLiteral("&NINGUNO"), this);
    cmdNinguno->setObjectName(QStringLiteral("cmdNinguno"));
    auto* cmdVolver = new QPushButton(QStringLiteral("&VOLVER"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setDefault(true);
    connect(cmdTodos, &QPushButton::clicked, this, [this] { Todos(true); });
    connect(cmdNinguno, &QPushButton::clicked, this, [this] { Todos(false); });
    connect(cmdVolver, &QPushButton::clicked, this, &frmAciertosRESERVAS::Salir);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdTodos);
    botones->addWidget(cmdNinguno);
    botones->addStretch();
    botones->addWidget(cmdVolver);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(12, 12, 12, 12);
    raiz->setSpacing(10);
    raiz->addWidget(lblTitulo);
    raiz->addLayout(rejilla);
    raiz->addLayout(botones);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAciertosRESERVAS::showEvent(QShowEvent* e) {
    Activar();
    VentanaHerramienta::showEvent(e);
}

void frmAciertosRESERVAS::Activar() {
    MaximoAcierto = std::clamp(MaximoAcierto, 0, kEtiquetas - 1);
    for (int v = 0; v < kEtiquetas; ++v) {
        auto* e = lblAciertos_[v];
        e->setText(QString::number(v));
        e->setEnabled(v <= MaximoAcierto);
        e->Pintar(v <= MaximoAcierto && SeleccionAciertos[v] == 1);
    }
}

void frmAciertosRESERVAS::Pulsar(int v) {
    if (v > MaximoAcierto) return;
    const bool seleccionar = !lblAciertos_[v]->Seleccionado();
    lblAciertos_[v]->Pintar(seleccionar);
    SeleccionAciertos[v] = seleccionar ? 1 : 0;
}

void frmAciertosRESERVAS::Todos(bool seleccionar) {
    for (int v = 0; v <= MaximoAcierto; ++v) {
        lblAciertos_[v]->Pintar(seleccionar);
        SeleccionAciertos[v] = seleccionar ? 1 : 0;
    }
}

}  // namespace mv
