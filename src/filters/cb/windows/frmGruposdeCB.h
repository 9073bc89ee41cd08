#pragma once
// The GRUPOS DE CBS editor: one of the six groups at a time, its matches, its columns
// loaded from a bets file or a group file with their hit ranges, and its bounds on the
// number of loaded columns a column must hit.
#include <array>

#include "filters/cb/windows/marco_cb.h"
#include "filters/windows/editores_patrones_comun.h"
#include "filters/windows/ventana_editor.h"
#include "model/definiciones_cb.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mv {

class frmGruposdeCB : public VentanaEditor {
    Q_OBJECT
  public:
    frmGruposdeCB(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    int GrupoMostrado() const { return def_->GruposCBGrupoActual; }
    // The 28-character list row of loaded column k (1-based).
    static QString FilaColumna(int k, const ColumnaGrupoCB& c);

  private:
    DefGruposCB& Def() const { return *def_; }
    int Grupo() const { return def_->GruposCBGrupoActual; }
    void Titulo();
    int PartidosMarcados() const;
    void BorrarGrupoCB();
    void MostrarGrupoCB();
    bool ComprobarPartidosGrupoCB();
    bool TieneColumnas() const;
    int ColumnasGrupoCBMostrado() const;
    void GuardarGrupo(bool recortarNombre);
    void LlenarListas(int n);
    void CargarColumnas();
    void Modificar();
    void Borrar();
    void GuardarXML();
    void AbrirXML();
    void Paso(int paso);  // +1 the next group, -1 the one before
    void Volver();

    std::array<QCheckBox*, 14> chkActivado_{};
    CabeceraGrupo cabecera_;
    QLineEdit* txtFichero_ = nullptr;
    QListWidget* lstColumnas_ = nullptr;
    QComboBox* cboI1_ = nullptr;
    QComboBox* cboI2_ = nullptr;
    QComboBox* cboMin_ = nullptr;
    QComboBox* cboMax_ = nullptr;
    QLineEdit* txtMinimo_ = nullptr;
    QLineEdit* txtMaximo_ = nullptr;
    QFrame* picTooltip_ = nullptr;
    // The model's definition, or a copy for a read-only opening.
    DefinicionEditada<DefGruposCB> def_;
};

}  // namespace mv
