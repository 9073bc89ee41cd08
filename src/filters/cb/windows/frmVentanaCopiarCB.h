#pragma once
// "Copiar valores de una CB a otra/as": copies the signs and/or allowed-count sets of one
// COLUMNAS BASE reference column onto a range of them (never the name nor the switch).
#include <QDialog>

class QComboBox;

namespace mv {
struct Modelo;

class frmVentanaCopiarCB : public QDialog {
    Q_OBJECT
  public:
    explicit frmVentanaCopiarCB(Modelo& modelo, QWidget* padre = nullptr);

  private:
    void Copiar();

    Modelo& modelo_;
    QComboBox* cboDE_ = nullptr;
    QComboBox* cboA1_ = nullptr;
    QComboBox* cboA2_ = nullptr;
    QComboBox* cboCopiar_ = nullptr;
};

}  // namespace mv
