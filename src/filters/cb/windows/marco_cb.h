#pragma once
// What the column-base editors share around their sign-label columns: the base column,
// the panel of team names and the hover frames of their images.
#include <QString>

class QFrame;
class QGridLayout;
class QToolButton;
class QWidget;

namespace mv {

// The "BASE" button at row `filaBoton` (columns 0..1) and the labels lblNumero_i and
// lblBase_i (i = 0..13) at rows fila0 + i.
QToolButton* CrearColumnaBase(QWidget* padre, QGridLayout* g, int filaBoton, int fila0);

// The panel of team names picTooltip (lblTooltip_i, separators picLinea_0..2), hidden
// until "BASE" shows it.
QWidget* CrearPanelEquipos(QWidget* padre, QToolButton* base);

// The image inside its hover frame `marco`, shown while the mouse is over the image.
QFrame* ConMarco(QWidget* padre, QToolButton* imagen, const QString& marco);

}  // namespace mv
