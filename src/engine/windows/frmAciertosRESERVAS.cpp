#include "engine/windows/frmAciertosRESERVAS.h"

namespace mv {

// Ten values a row, so each row starts at a multiple of ten.
frmAciertosRESERVAS::frmAciertosRESERVAS(Aciertos80& seleccion, QWidget* padre)
    : VentanaAciertos(seleccion, kEtiquetas, 10, kEtiquetas - 1,
                      QStringLiteral("frmAciertosRESERVAS"), padre) {}

}  // namespace mv
