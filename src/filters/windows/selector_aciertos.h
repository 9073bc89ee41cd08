#pragma once
// What the two allowed-count pickers share: a title, one clickable label per value laid
// out in rows, TODOS, NINGUNO and VOLVER. The picker edits the opener's exchange buffer
// in place; it has no other result. Entries above MaximoAcierto are never touched.
#include <vector>

#include "common/aciertos.h"
#include "kit/ventanas.h"

class QLabel;

namespace mv {

class EtiquetaAcierto;

class VentanaAciertos : public VentanaHerramienta {
    Q_OBJECT
  public:
    // The exchange buffer, owned by the opener (80 entries).
    Aciertos80& SeleccionAciertos;
    // Highest value that can be chosen; clamped to the labels when the window shows.
    int MaximoAcierto;

    QLabel* lblTitulo;

    EtiquetaAcierto* Etiqueta(int v) const { return lblAciertos_[static_cast<std::size_t>(v)]; }

  protected:
    // `etiquetas` values 0..etiquetas-1, `porFila` of them a row.
    VentanaAciertos(Aciertos80& seleccion, int etiquetas, int porFila, int maximo,
                    const QString& nombre, QWidget* padre);

    void showEvent(QShowEvent* e) override;
    // Brings the labels in line with the buffer and the maximum.
    virtual void Activar();
    // Whether a click on an enabled value counts.
    virtual bool Ofrecido(int /*v*/) const { return true; }
    virtual void Volver() { Salir(); }

    int Etiquetas() const { return static_cast<int>(lblAciertos_.size()); }

  private:
    void Pulsar(int v);
    void Todos(bool seleccionar);

    std::vector<EtiquetaAcierto*> lblAciertos_;
};

}  // namespace mv
