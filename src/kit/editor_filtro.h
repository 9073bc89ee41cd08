#pragma once
// Shared routines of the filter editors: the read-only opening and the "M" buttons.
#include <QList>
#include <QStringList>

class QCheckBox;
class QWidget;

namespace mv {

// A read-only opening: every control of the editor that could change something is
// disabled, then its return button "cmdVolver", its next-group button "cmdMASBloque"
// (where it has them, also as "cmdVolver_0" ...) and the controls named in `tambien`
// work again, so the player can only page forward, look and leave. Labels, read-only
// boxes and the panels that hold them stay enabled, so the definition stays readable.
void DeshabilitarControlesFiltro(QWidget* ventana, const QStringList& tambien = {});

// The "M" buttons over a row of match boxes: when the first box is ticked every box is
// unticked, otherwise every box is ticked.
void MarcarTodos(const QList<QCheckBox*>& cajas);

}  // namespace mv
