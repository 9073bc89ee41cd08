#pragma once
// The allowed-count picker of the reserve groups: values 0..79, 15 an ordinary value.
// Same protocol as frmAciertos, without Mostrar31aciertos.
#include <array>

#include "common/aciertos.h"
#include "engine/windows/aspecto.h"

class QLabel;
class QPushButton;

namespace mv {

class EtiquetaAcierto;

class frmAciertosRESERVAS : public VentanaHerramienta {
    Q_OBJECT
  public:
    static constexpr int kEtiquetas = 80;

    explicit frmAciertosRESERVAS(Aciertos80& seleccion, QWidget* padre = nullptr);

    Aciertos80& SeleccionAciertos;  // owned by the opener
    int MaximoAcierto = 79;         // highest value that can be chosen, 0..79

    QLabel* lblTitulo;

    EtiquetaAcierto* Etiqueta(int v) const { return lblAciertos_[v]; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Activar();
    void Pulsar(int v);
    void Todos(bool seleccionar);

    std::array<EtiquetaAcierto*, kEtiquetas> lblAciertos_{};
};

}  // namespace mv
