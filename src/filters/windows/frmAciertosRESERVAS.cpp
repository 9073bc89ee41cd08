#include "filters/windows/frmAciertosRESERVAS.h"

#include <QLabel>
#include <algorithm>

#include "filters/windows/frmAciertos.h"

namespace mv {

// Ten values a row, so each row starts at a multiple of ten.
frmAciertosRESERVAS::frmAciertosRESERVAS(Aciertos80& seleccion, QWidget* padre)
    : VentanaAciertos(seleccion, kEtiquetas, 10, kEtiquetas - 1,
                      QStringLiteral("frmAciertosRESERVAS"), padre) {}

void ElegirAciertosReservas(QWidget* padre, const QString& titulo, Aciertos80& seleccion,
                            int maximo) {
    // There is no label above 79: a larger count is offered up to 79.
    maximo = std::clamp(maximo, 0, frmAciertosRESERVAS::kEtiquetas - 1);
    if (SelectorFijado(titulo, seleccion, maximo)) return;
    frmAciertosRESERVAS picker(seleccion, padre);
    picker.lblTitulo->setText(titulo);
    picker.MaximoAcierto = maximo;
    picker.exec();
}

}  // namespace mv
