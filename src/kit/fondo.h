#pragma once
// The program's background: our picture tiled from the window's top-left corner.
class QWidget;
class QPixmap;

namespace mv {

// The picture every window tiles.
const QPixmap& ImagenFondo();
// Makes the window paint the tiles as its background (children without a background
// of their own show it through).
void PintarFondo(QWidget* ventana);

}  // namespace mv
