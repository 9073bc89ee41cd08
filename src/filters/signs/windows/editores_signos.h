#pragma once
// The four sign-count filter editors: one design (EditorSignos), four tables of names.
#include "filters/signs/windows/editor_signos.h"

namespace mv {

// Editor of NUMERO DE SIGNOS: how many 1, X, 2 and variants a column holds.
class frmSignosGenerales : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmSignosGenerales(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);
};

// Editor of SIGNOS SEGUIDOS: the longest run of 1, X, 2 and variants.
class frmSignosSeguidosGenerales : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmSignosSeguidosGenerales(Modelo& modelo, bool soloLectura = false,
                                        QWidget* padre = nullptr);
};

// Editor of INTERRUPCIONES: the number of sign changes and the longest run of them.
class frmInterrupcionesGenerales : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmInterrupcionesGenerales(Modelo& modelo, bool soloLectura = false,
                                        QWidget* padre = nullptr);
};

// Editor of DISTANCIAS: the largest gap between consecutive 1, X, 2 and variants.
class frmDistancias : public EditorSignos {
    Q_OBJECT
  public:
    explicit frmDistancias(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);
};

}  // namespace mv
