#pragma once
// Shared routines of the filter editors: the read-only opening and the "M" buttons.
#include <QList>

class QCheckBox;
class QWidget;

namespace mv {

// A read-only opening: every control of the editor is disabled, then its return button
// "cmdVolver" and its next-group button "cmdMASBloque" (where it has them, also as
// "cmdVolver_0" ...) work again, so the player can only page forward and leave.
void DeshabilitarControlesFiltro(QWidget* ventana);

// The "M" buttons over a row of match boxes: when the first box is ticked every box is
// unticked, otherwise every box is ticked.
void MarcarTodos(const QList<QCheckBox*>& cajas);

}  // namespace mv
