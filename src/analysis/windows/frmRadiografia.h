#pragma once
// "Radiografía de la columna ganadora": the X-ray text of the winning column over 14
// or 15 signs. It reads the column when it opens and at every change of the option.
#include <QDialog>

#include "common/columna.h"

class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace mv {

class frmRadiografia : public QDialog {
    Q_OBJECT
  public:
    explicit frmRadiografia(const Columna& ganadora, QWidget* padre = nullptr);
    QString Texto() const;

  private:
    void Ver(int posiciones);

    const Columna& ganadora_;
    QRadioButton* optNumeroSignos_[2] = {};
    QLabel* lblOpciones_[2] = {};
    QPlainTextEdit* txtDetalle_ = nullptr;
};

}  // namespace mv
