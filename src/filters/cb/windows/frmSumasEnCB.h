#pragma once
// The SUMAS ACIERTOS CBS editor: one of the 20 groups at a time, its eight reference
// columns as sign labels beside the base and its six intervals of the sum of hits.
#include <array>

#include "filters/cb/windows/marco_cb.h"
#include "filters/windows/columna_signos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "filters/windows/ventana_editor.h"
#include "model/definiciones_cb.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mv {

class frmSumasEnCB : public VentanaEditor {
    Q_OBJECT
  public:
    frmSumasEnCB(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    int GrupoMostrado() const;

  private:
    DefSumasCB& Def() const;
    void Titulo();
    void IrAlPrimerGrupo();
    void MostrarGrupo();
    void CargarGrupoEnPantalla();
    void GuardarGrupoDePantalla();
    void CargarIntervalosEnPantalla();
    void GuardarIntervalosDePantalla();
    void TituloCB(int s);
    void Paso(int paso);  // +1 the next group, -1 the one before
    void CargarCB();
    void AbrirFiltro();
    void AnadirFiltro();
    void Volver();

    std::array<ColumnaSignos*, 9> col_{};  // slots 1..8
    std::array<QPushButton*, 8> cmdTituloCB_{};
    std::array<QLineEdit*, 6> txtMinimo_{};
    std::array<QLineEdit*, 6> txtMaximo_{};
    CabeceraGrupo cabecera_;
    QFrame* picTooltip_ = nullptr;
    // The model's definition, or a copy for a read-only opening.
    DefinicionEditada<DefSumasCB> def_;
};

}  // namespace mv
