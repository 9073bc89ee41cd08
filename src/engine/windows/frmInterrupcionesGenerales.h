#pragma once
// Editor of INTERRUPCIONES: the number of sign changes and the longest run of them.
#include "engine/windows/editor_signos.h"

namespace mv {

class frmInterrupcionesGenerales : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmInterrupcionesGenerales(Modelo& modelo, bool soloLectura = false,
                                        QWidget* padre = nullptr);
};

}  // namespace mv
