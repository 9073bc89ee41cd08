#pragma once
// Editor of SIGNOS SEGUIDOS: the longest run of 1, X, 2 and variants.
#include "engine/windows/editor_signos.h"

namespace mv {

class frmSignosSeguidosGenerales : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmSignosSeguidosGenerales(Modelo& modelo, bool soloLectura = false,
                                        QWidget* padre = nullptr);
};

}  // namespace mv
