#pragma once
// Editor of DISTANCIAS: the largest gap between consecutive 1, X, 2 and variants.
#include "engine/windows/editor_signos.h"

namespace mv {

class frmDistancias : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmDistancias(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);
};

}  // namespace mv
