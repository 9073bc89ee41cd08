#pragma once
// The allowed-count picker of the reserve groups: values 0..79, 15 an ordinary value.
// Same protocol as frmAciertos, without Mostrar31aciertos.
#include "filters/windows/selector_aciertos.h"

namespace mv {

class frmAciertosRESERVAS : public VentanaAciertos {
    Q_OBJECT
  public:
    static constexpr int kEtiquetas = 80;

    // Highest value defaults to 79.
    explicit frmAciertosRESERVAS(Aciertos80& seleccion, QWidget* padre = nullptr);
};

// Runs the reserve picker on `seleccion` (values 0..maximo, at most 79) and waits for it
// to be left. Tests play the picker through FijarSelectorAciertos, as for frmAciertos.
void ElegirAciertosReservas(QWidget* padre, const QString& titulo, Aciertos80& seleccion,
                            int maximo);

}  // namespace mv
