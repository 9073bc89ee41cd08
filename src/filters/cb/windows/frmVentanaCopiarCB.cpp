/*
 * A dialog that copies one column base's value tables onto a range of column bases in
 * modelo_.comb.filtros.columnasBase. The three number lists hold 1..kCBMaximo, and index i stands
 * for column i+1. The fifth list selects which tables to copy. Each press of COPIAR applies the
 * copy at once, and the dialog stays open until VOLVER.
 */
#include "filters/cb/windows/frmVentanaCopiarCB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/fondo.h"
#include "kit/mensajes.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"

namespace mv {

namespace {
// Builds a non-editable combo box with the given object name and background colour.
QComboBox* Lista(QWidget* padre, const char* nombre, const char* fondo) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(false);
    c->setStyleSheet(QStringLiteral("QComboBox{background:%1;}").arg(QLatin1String(fondo)));
    return c;
}
}  // namespace

frmVentanaCopiarCB::frmVentanaCopiarCB(Modelo& modelo, QWidget* padre)
    : QDialog(padre), modelo_(modelo) {
    setObjectName(QStringLiteral("frmVentanaCopiarCB"));
    setWindowTitle(QStringLiteral("Copiar valores de una CB a otra/as"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);

    cboDE_ = Lista(this, "cboDE", "#FFFFFF");
    cboA1_ = Lista(this, "cboA1", "#E0E0E0");
    cboA2_ = Lista(this, "cboA2", "#E0E0E0");
    cboCopiar_ = Lista(this, "cboCopiar", "#FFFFFF");
    // All three lists get the same items, so currentIndex()+1 is always the column number.
    for (int c = 1; c <= kCBMaximo; ++c)
        for (QComboBox* l : {cboDE_, cboA1_, cboA2_}) l->addItem(QString::number(c));
    cboCopiar_->addItems({QStringLiteral("Todo (Signos y Aciertos)"), QStringLiteral("Sólo Signos"),
                          QStringLiteral("Sólo Aciertos Normales"),
                          QStringLiteral("Sólo Aciertos Seguidos"),
                          QStringLiteral("Sólo Fallos Seguidos")});
    cboDE_->setCurrentIndex(0);
    cboA1_->setCurrentIndex(0);
    // By default the range runs from the first column to the last, and only the normal-hit sets
    // are copied.
    cboA2_->setCurrentIndex(kCBMaximo - 1);
    cboCopiar_->setCurrentIndex(2);

    auto* cmdCopiar = new QPushButton(QStringLiteral("&COPIAR"), this);
    cmdCopiar->setObjectName(QStringLiteral("cmdCopiar"));
    auto* cmdVolver = new QPushButton(QStringLiteral("&VOLVER"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdCopiar->setAutoDefault(false);
    cmdVolver->setAutoDefault(false);
    connect(cmdCopiar, &QPushButton::clicked, this, &frmVentanaCopiarCB::Copiar);
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("COPIAR DE :"), this), 0, 0);
    g->addWidget(cboDE_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("A :"), this), 0, 2);
    g->addWidget(cboA1_, 0, 3);
    g->addWidget(cboA2_, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("COPIAR :"), this), 1, 0);
    g->addWidget(cboCopiar_, 1, 1, 1, 4);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCopiar);
    botones->addWidget(cmdVolver);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(16, 14, 16, 12);
    raiz->setSpacing(12);
    raiz->addLayout(g);
    raiz->addLayout(botones);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void frmVentanaCopiarCB::Copiar() {
    const int de = cboDE_->currentIndex() + 1;
    const int a1 = cboA1_->currentIndex() + 1;
    const int a2 = cboA2_->currentIndex() + 1;
    // A range of one column (a1 == a2) is accepted; the source may also lie inside the range, and
    // copying onto itself changes nothing.
    if (a1 > a2) {
        Error(this, QStringLiteral("ERROR: Intervalo de Columnas a copiar erróneo"));
        return;
    }
    const int que = cboCopiar_->currentIndex();
    DefColumnasBase& d = modelo_.comb.filtros.columnasBase;
    const auto s = std::size_t(de);
    bool cambio = false;
    auto copiar = [&](auto& tabla, std::size_t destino) {
        // Compared before assigning, so cambio is set only when some destination really differs.
        if (tabla[destino] == tabla[s]) return;
        tabla[destino] = tabla[s];
        cambio = true;
    };
    for (int x = a1; x <= a2; ++x) {
        const auto t = std::size_t(x);
        // Choice 0 copies all four tables, choice 1 only the signs and choices 2..4 one hit table
        // each. Example: que=3 copies just CBAciertosSeguidos.
        if (que <= 1) copiar(d.CBSignos, t);
        if (que == 0 || que == 2) copiar(d.CBAciertosNormales, t);
        if (que == 0 || que == 3) copiar(d.CBAciertosSeguidos, t);
        if (que == 0 || que == 4) copiar(d.CBFallosSeguidos, t);
    }
    // The copied values are what the engine checks.
    if (cambio) modelo_.cambiosFiltros = true;
}

}  // namespace mv
