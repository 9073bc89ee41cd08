#pragma once
// One value of an allowed-count picker: a small clickable label that shows the selected
// state with the picker's colours.
#include "kit/etiqueta.h"

namespace mv {

class EtiquetaAcierto : public EtiquetaClic {
    Q_OBJECT
  public:
    explicit EtiquetaAcierto(int valor, QWidget* padre = nullptr);
    // Selected: grey back, white text; not selected: white back, black text.
    void Pintar(bool seleccionado);
    bool Seleccionado() const { return seleccionado_; }

  private:
    bool seleccionado_ = false;
};

}  // namespace mv
