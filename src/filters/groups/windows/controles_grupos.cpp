/*
 * Builds the widget pieces the group editors share and holds the small helpers they call: the
 * block navigation column, the column of image buttons, reading a typed group number, the "M"
 * toggle of a member column, editing an allowed-count set through the picker, and loading a filter
 * from a base file. The builders parent every widget to the editor, add it to the given layout and
 * return the pointers, so the editor connects their signals itself. LeerDeBase compares the
 * checked parts of the combination before and after the load, so a read that changes none of them
 * leaves cambiosFiltros as it was.
 */
#include "filters/groups/windows/controles_grupos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "basefile/windows/base_ventanas.h"
#include "filters/groups/windows/rejilla_grupos.h"
#include "filters/windows/frmAciertos.h"
#include "kit/botones.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"

namespace mv {

Navegacion CrearNavegacion(QWidget* padre, const QString& etiquetaIrA, QVBoxLayout* destino) {
    Navegacion n;
    auto* fila = new QHBoxLayout;
    n.menos = new QToolButton(padre);
    n.menos->setObjectName(QStringLiteral("cmdMENOSBloque"));
    n.menos->setText(QStringLiteral("-"));
    n.menos->setFixedSize(32, 26);
    n.mas = new QToolButton(padre);
    n.mas->setObjectName(QStringLiteral("cmdMASBloque"));
    n.mas->setText(QStringLiteral("+"));
    n.mas->setFixedSize(32, 26);
    fila->addWidget(n.menos);
    fila->addWidget(n.mas);
    fila->addStretch();
    destino->addLayout(fila);
    auto* ir = new QHBoxLayout;
    ir->addWidget(new QLabel(etiquetaIrA, padre));
    n.numero = new QLineEdit(padre);
    n.numero->setObjectName(QStringLiteral("txtNumeroGRUPO"));
    n.numero->setMaxLength(4);
    n.numero->setFixedWidth(50);
    n.numero->setToolTip(
        QStringLiteral("Introduzca aquí el número de GRUPO a mostrar y pulse Enter"));
    ir->addWidget(n.numero);
    ir->addStretch();
    destino->addLayout(ir);
    return n;
}

Imagenes CrearImagenes(QWidget* padre, const QString& ayudaPantalla, const QString& ayudaTodos,
                       QVBoxLayout* destino) {
    Imagenes i;
    i.iniPantalla = BotonInicializar(padre, QStringLiteral("cmdIniGRUPOS1"), ayudaPantalla);
    i.iniTodos = BotonImagen(padre, QStringLiteral("cmdIniGRUPOSALL"),
                             QStringLiteral(":/img/nueva.svg"), ayudaTodos);
    i.abrir = BotonAbrirFiltro(padre);
    i.anadir =
        BotonImagen(padre, QStringLiteral("cmdADDFiltro"), QStringLiteral(":/img/cargar.svg"),
                    QStringLiteral("Añadir datos al Filtro sin eliminar los actuales"));
    i.volver = BotonVolver(padre);
    // NoFocus keeps a click on any of these buttons from pulling keyboard focus away from the
    // field being edited.
    for (QToolButton* b : {i.iniPantalla, i.iniTodos, i.abrir, i.anadir, i.volver}) {
        b->setFocusPolicy(Qt::NoFocus);
        destino->addWidget(b, 0, Qt::AlignHCenter);
    }
    return i;
}

// Reads at most six leading digits, so "12ab" gives 12, "abc" gives 0, and "12345678" stops at
// 123456 rather than overflowing the int.
int NumeroInicial(const QString& texto) {
    int v = 0, n = 0;
    for (QChar c : texto) {
        if (!c.isDigit() || n >= 6) break;
        v = v * 10 + c.digitValue();
        ++n;
    }
    return v;
}

void MarcarColumna(RejillaGrupos* rejilla, int i) {
    // Item 0 is read before anything is set, so its state alone decides the direction for all 16
    // items, itself included.
    const bool quitar = rejilla->Casilla(i, 0)->isChecked();
    for (int m = 0; m <= 15; ++m) rejilla->Casilla(i, m)->setChecked(!quitar);
}

void ElegirConjunto(QWidget* padre, const QString& titulo, Aciertos16& set, int maximo) {
    // Values above maximo go into the picker unselected: with maximo 3, a set holding 2 and 5 is
    // offered with only 2 selected, and only entries 0..15 of the picker's result are copied back.
    Aciertos80 sel{};
    for (int v = 0; v <= 15; ++v)
        sel[std::size_t(v)] = set[std::size_t(v)] == 1 && v <= maximo ? 1 : 0;
    ElegirAciertos(padre, titulo, sel, maximo);
    for (int v = 0; v <= 15; ++v) set[std::size_t(v)] = sel[std::size_t(v)] == 1 ? 1 : 0;
}

}  // namespace mv

namespace mv {

bool LeerDeBase(QWidget* editor, Modelo& modelo, int filtro, bool reemplazar) {
    // The whole combination is copied first so the three group definitions, this filter's
    // condition switch and its order slot can be compared after the load; a failed load returns
    // false and changes nothing here.
    const Combinacion antes = modelo.comb;
    if (!CargarFiltroDesdeBase(editor, modelo, filtro, reemplazar)) return false;
    const auto f = std::size_t(filtro);
    // What the file changed of what the checks read is a change like any edit.
    if (!(modelo.comb.filtros.gruposGenerales == antes.filtros.gruposGenerales &&
          modelo.comb.filtros.valoraciones == antes.filtros.valoraciones &&
          modelo.comb.filtros.gruposRelacionados == antes.filtros.gruposRelacionados &&
          modelo.comb.chkCondicionar[f] == antes.chkCondicionar[f] &&
          modelo.comb.OrdenFiltros[f + 1] == antes.OrdenFiltros[f + 1]))
        modelo.cambiosFiltros = true;
    return true;
}

}  // namespace mv
