#pragma once
// "VER INTERVALOS DE PORCENTAJES DE LA REDUCCION": how the coverage of the last reduction
// grew with its bets, one line per recorded five-per-cent step of the kept cover, the
// line where covered columns most outrun bets selected. It only reads what it is given.
#include <QDialog>
#include <cstdint>

#include "model/intervalos_reduccion.h"

class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

namespace mv {

class frmIntervalosReduccion : public QDialog {
    Q_OBJECT
  public:
    // `reducidas`: the bets of the bet set (lblApuReducidas); `condicionadas`: the
    // conditioned columns (lblApuCondicionadas).
    frmIntervalosReduccion(const RegistrosIntervalos& registros, std::int64_t reducidas,
                           std::int64_t condicionadas, QWidget* parent = nullptr);

  protected:
    void mouseMoveEvent(QMouseEvent* ev) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

  private:
    QLabel* lblTitulo_ = nullptr;
    QListWidget* lstPorcentajes_ = nullptr;
    QToolButton* cmdVolver_ = nullptr;
    QFrame* ShapeBorde_ = nullptr;
    int fila_ = 0;
};

}  // namespace mv
