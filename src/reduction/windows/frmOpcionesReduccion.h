#pragma once
// "Opciones de Reducción": edits the reduction options of the combination. Only the
// return button stores, and it is the only way out: a close from the title bar, Alt+F4 or
// Esc is refused, so what the player chose is never dropped without a word. After it
// closes, the opener sets cmdReducir to TextoBotonReducir(opciones.TipoReduccion).
#include "kit/ventanas.h"
#include "model/opciones_reduccion.h"
#include "reduction/opciones_reglas.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace mv {

class frmOpcionesReduccion : public VentanaHerramienta {
    Q_OBJECT
  public:
    explicit frmOpcionesReduccion(OpcionesReduccion& opciones, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

  private slots:
    void cmdVolver_Click();

  private:
    void Construir();
    void LeerControles();
    void Pintar();

    OpcionesReduccion& opciones_;
    ControlesOpciones c_;

    QComboBox* cboTipoReduccion_ = nullptr;
    QComboBox* cboMetodoReduccion_ = nullptr;
    QComboBox* cboColumnas_ = nullptr;
    QRadioButton* optTipo_[2] = {nullptr, nullptr};
    QLineEdit* txtNColumnas_ = nullptr;
    QLineEdit* txtPorcentaje_ = nullptr;
    QToolButton* cmdPorcentaje_ = nullptr;
    QCheckBox* chkApuestasExactas_ = nullptr;
    QComboBox* cboNumeroPremios_ = nullptr;
    QCheckBox* chkActivarCiclos_ = nullptr;
    QLineEdit* txtSECTOR_ = nullptr;
    QLineEdit* txtPasadas_ = nullptr;
    QCheckBox* chkRandom_ = nullptr;
    QLineEdit* txtSemilla_ = nullptr;
    QCheckBox* chkMasVariantes_ = nullptr;
    QToolButton* cmdVolver_ = nullptr;
};

}  // namespace mv
