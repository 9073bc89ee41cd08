#include "filters/windows/selector_aciertos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "filters/windows/etiqueta_acierto.h"

namespace mv {

VentanaAciertos::VentanaAciertos(Aciertos80& seleccion, int etiquetas, int porFila, int maximo,
                                 const QString& nombre, QWidget* padre)
    : VentanaHerramienta(padre), SeleccionAciertos(seleccion), MaximoAcierto(maximo) {
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("ACIERTOS"));

    lblTitulo = new QLabel(QStringLiteral("TITULO"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont f = lblTitulo->font();
    f.setBold(true);
    lblTitulo->setFont(f);

    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(4);
    lblAciertos_.reserve(static_cast<std::size_t>(etiquetas));
    for (int v = 0; v < etiquetas; ++v) {
        auto* e = new EtiquetaAcierto(v, this);
        e->setObjectName(QStringLiteral("lblAciertos_%1").arg(v));
        // v is captured by value, so each label reports its own value.
        connect(e, &EtiquetaClic::clicked, this, [this, v] { Pulsar(v); });
        // Row v / porFila, column v % porFila. With 8 a row, value 17 sits on row 2, column 1.
        rejilla->addWidget(e, v / porFila, v % porFila);
        lblAciertos_.push_back(e);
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
    connect(cmdVolver, &QPushButton::clicked, this, [this] { Volver(); });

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
    // SetFixedSize locks the window to the layout's size hint, so it cannot be resized.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void VentanaAciertos::showEvent(QShowEvent* e) {
    // Activar runs before the base show handling, so the labels are already right when first
    // drawn.
    Activar();
    VentanaHerramienta::showEvent(e);
}

void VentanaAciertos::Activar() {
    // A caller outside the labels' range would index past them.
    MaximoAcierto = std::clamp(MaximoAcierto, 0, Etiquetas() - 1);
    for (int v = 0; v < Etiquetas(); ++v) {
        auto* e = Etiqueta(v);
        // Values above the maximum stay visible but disabled, and they are painted unselected
        // whatever the buffer holds.
        e->setEnabled(v <= MaximoAcierto);
        e->Pintar(v <= MaximoAcierto && SeleccionAciertos[static_cast<std::size_t>(v)] == 1);
    }
}

void VentanaAciertos::Pulsar(int v) {
    // A click above the maximum or on a value not offered changes neither the label nor the
    // buffer.
    if (v > MaximoAcierto || !Ofrecido(v)) return;
    // The new state is taken from the painted label, not from the buffer; Activar and every write
    // here keep the two equal.
    const bool seleccionar = !Etiqueta(v)->Seleccionado();
    Etiqueta(v)->Pintar(seleccionar);
    SeleccionAciertos[static_cast<std::size_t>(v)] = seleccionar ? 1 : 0;
}

void VentanaAciertos::Todos(bool seleccionar) {
    // Only entries 0..MaximoAcierto change; buffer entries above the maximum keep their values.
    for (int v = 0; v <= MaximoAcierto; ++v) {
        Etiqueta(v)->Pintar(seleccionar);
        SeleccionAciertos[static_cast<std::size_t>(v)] = seleccionar ? 1 : 0;
    }
}

}  // namespace mv
