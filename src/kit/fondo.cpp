#include "kit/fondo.h"

#include <QBrush>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "kit/recursos.h"

namespace mv {

const QPixmap& ImagenFondo() {
    IniciarRecursos();
    static const QPixmap p(QStringLiteral(":/img/fondo.svg"));
    return p;
}

void PintarFondo(QWidget* ventana) {
    if (!ventana) return;
    QPalette pal = ventana->palette();
    // A texture brush tiles at the picture's natural size from the top-left corner.
    pal.setBrush(QPalette::Window, QBrush(ImagenFondo()));
    ventana->setPalette(pal);
    ventana->setAutoFillBackground(true);
}

}  // namespace mv
