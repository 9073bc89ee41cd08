#pragma once
// The frame of the engine's filter editors: the model, the filter being edited (whose
// registry entry names the window) and whether the opening is read-only.
#include "kit/ventanas.h"

namespace mv {

struct Modelo;

class VentanaEditor : public VentanaHerramienta {
    Q_OBJECT
  public:
    bool SoloLectura() const { return soloLectura_; }

  protected:
    VentanaEditor(Modelo& modelo, int filtro, bool soloLectura, QWidget* padre);

    // An edit switches the filter on and leaves the filters to be saved; a read-only
    // opening marks nothing.
    void MarcarCambio() const;
    // "Cargar Filtro": this filter read from a base file, replacing its definition,
    // position and switch. True when a file was read: the editor shows its filter again.
    bool CargarFiltro();

    Modelo& modelo_;
    const int filtro_;

  private:
    const bool soloLectura_;
};

}  // namespace mv
