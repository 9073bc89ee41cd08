#pragma once
// CUARTETOS editor: the accepted numbers of appearances of each of the 81 quartet kinds
// among the overlapping quartets 1-4 .. 11-14.
#include <array>

#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_patrones.h"

namespace mv {
struct Modelo;

class frmCuartetos : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmCuartetos(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    void MostrarFiltroCuartetos();

  private:
    void ModificarCuarteto(int k);  // kind 1..81
    void Inicializar();

    DefinicionEditada<DefCuartetos> def_;  // the model's, or a read-only opening's copy
    std::array<QLineEdit*, 82> cajas_{};
};

}  // namespace mv
