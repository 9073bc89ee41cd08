/*
 * Small helpers that the reduction windows share: a digit-only edit box with a length limit, the
 * return image button, and a packed colour number turned into a style-sheet colour.
 */
#include "reduction/windows/estilo_reduccion.h"

#include <QLineEdit>
#include <QToolButton>

#include "app/windows/kit/botones.h"
#include "app/windows/kit/teclas.h"

namespace mv {

void SoloDigitos(QLineEdit* caja, int longitud) {
    ValidarTecla(caja, kTeclaDigitos);
    caja->setMaxLength(longitud);
}

QToolButton* BotonVolver(QWidget* parent) {
    return BotonImagen(parent, QStringLiteral("cmdVolver"), QStringLiteral(":/img/volver.svg"),
                       QStringLiteral("Vuelve al Menú anterior"), 32,
                       QStringLiteral("go-previous"));
}

// The low byte is red, so 0x0000FF gives rgb(255,0,0) and 0xFF0000 gives rgb(0,0,255).
QString ColorVB(unsigned valor) {
    const unsigned r = valor & 0xFF, g = (valor >> 8) & 0xFF, b = (valor >> 16) & 0xFF;
    return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b);
}

}  // namespace mv
