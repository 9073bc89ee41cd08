#pragma once
// CB RELACIONADAS editor: one group of eight reference columns at a time, with the
// group's hit conditions (met by distinct columns of the group) and its reserve.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "filters/windows/columna_signos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_cb.h"

namespace mv {
struct Modelo;

class frmCBRelacionadasNUEVO : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmCBRelacionadasNUEVO(Modelo& modelo, bool soloLectura = false,
                                    QWidget* padre = nullptr);

    int Grupo() const { return def_->CBRelacionadasGrupoActual; }
    // The first group that may not be left as it is, with its message; 0 when none.
    int GrupoInvalido(QString& mensaje) const;
    ColumnaSignos* Columna(int k) const { return columnas_[std::size_t(k)]; }  // k 1..8

  private:
    int CB(int k) const { return kCBPorGrupo * (Grupo() - 1) + k; }
    void GuardarGrupo();
    void MostrarGrupo();
    void MostrarAciertos();
    void RefrescarTitulo();
    void IrAlPrimerGrupo();
    void IrAGrupo(int g);
    void IrAGrupoEscrito();
    void Modificar(int k);
    void LimpiarCB(int k);
    void InicializarGrupo();
    void InicializarTodo();
    void CargarFiltroBase(bool reemplazar);
    void CargarCB();
    void Compactar();
    void Volver();

    DefinicionEditada<DefCBRelacionadas> def_;
    std::array<ColumnaSignos*, kCBPorGrupo + 1> columnas_{};
    std::array<QToolButton*, kCBPorGrupo + 1> cmdTituloCBREL_{};
    std::array<QLineEdit*, kCBPorGrupo + 1> txtAciertos_{};
    QLabel* lblNumeroGrupo_ = nullptr;
    QToolButton* cmdMenos_ = nullptr;
    QToolButton* cmdMas_ = nullptr;
    QLineEdit* txtNumeroGRUPO_ = nullptr;
    QComboBox* cboRESERVAS_ = nullptr;
    QWidget* picTooltip_ = nullptr;
};

}  // namespace mv
