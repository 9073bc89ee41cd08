#pragma once
// Editor of NUMERO DE SIGNOS: how many 1, X, 2 and variants a column holds.
#include "engine/windows/editor_signos.h"

namespace mv {

class frmSignosGenerales : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmSignosGenerales(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);
};

}  // namespace mv
