#pragma once
// Image buttons: flat tool buttons with our own SVG drawings and a visible hover state.
#include <QString>

class QToolButton;
class QWidget;

namespace mv {

// `icono` is a resource name such as ":/img/volver.svg"; `tema`, when given, is tried
// first in the desktop's icon theme. `ayuda` becomes the tooltip.
QToolButton* BotonImagen(QWidget* parent, const QString& nombre, const QString& icono,
                         const QString& ayuda, int lado = 32, const QString& tema = QString());

}  // namespace mv
