#pragma once
// Frames of the small windows over the tiled background.
#include <QString>

class QFrame;
class QWidget;

namespace mv {

// A calm, nearly opaque panel: the texts on it stay legible over the background.
QFrame* PanelClaro(QWidget* padre, const QString& nombre);

// The hover frame around an image button, hidden until MostrarMarcoResalte shows it.
QFrame* MarcoResalte(QWidget* padre, const QString& nombre, QWidget* dentro);
void MostrarMarcoResalte(QFrame* marco, bool mostrado);

// Makes the frame follow the pointer: shown when it enters the image, hidden when it
// moves over the window's own background (the window gets mouse tracking).
void SeguirMarcoResalte(QWidget* ventana, QFrame* marco, QWidget* imagen);

}  // namespace mv
