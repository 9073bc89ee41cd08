#pragma once
// COLUMNAS BASE editor: the 400 reference columns four at a time (block b holds CBs 4b-3
// to 4b), each with its signs, three allowed-count sets, a description and a switch.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "filters/windows/columna_signos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_cb.h"

namespace mv {
struct Modelo;

class frmCB : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmCB(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    int Bloque() const { return def_->CBBloqueActual; }
    // The first CB that may not be left as it is, with its message; 0 when none.
    int CBInvalida(QString& mensaje) const;
    ColumnaSignos* Columna(int k) const { return columnas_[std::size_t(k)]; }  // k 1..4

  private:
    int CB(int k) const { return 4 * (def_->CBBloqueActual - 1) + k; }
    void GuardarBloque();
    void MostrarBloque();
    void MostrarAciertos();
    void MostrarResumen();
    void RefrescarTitulo();
    void TitulosCB();
    void BotonesPaso();
    void IrAlPrimerBloque();
    void IrABloque(int b);
    void IrACBEscrita();
    void Marcar();
    void Modificar(int tabla, int k);
    void LimpiarCB(int k);
    void InicializarPantalla();
    void InicializarTodo();
    void CargarFiltroBase(bool reemplazar);
    void CopiarCB();
    void CargarCB();
    void Volver();

    DefinicionEditada<DefColumnasBase> def_;
    std::array<ColumnaSignos*, 5> columnas_{};
    std::array<QToolButton*, 5> cmdTituloCB_{};
    std::array<QCheckBox*, 5> chkActivarCB_{};
    std::array<QLineEdit*, 5> txtNombreCB_{};
    std::array<QLabel*, 5> lblBaseCB_{};
    std::array<std::array<QLineEdit*, 5>, 3> txtAciertos_{};  // [table][k]
    QToolButton* cmdMenos_ = nullptr;
    QToolButton* cmdMas_ = nullptr;
    QLineEdit* txtNumeroCB_ = nullptr;
    QWidget* picTooltip_ = nullptr;
};

}  // namespace mv
