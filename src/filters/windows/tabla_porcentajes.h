#pragma once
// The percentage table of the editors that hold, for each of the fourteen matches, the
// public's percentages of "1", "X" and "2" in the boxes txtSumas1, txtSumasX and
// txtSumas2: its five image buttons (to 0, to 50-30-20, view, save, load). The routines
// work on the boxes only; what the editor stores from them, and when, is its own affair.
#include <QWidget>
#include <array>

#include "model/porcentajes.h"

class QLineEdit;
class QToolButton;

namespace mv {

class TablaPorcentajes : public QWidget {
    Q_OBJECT
  public:
    using Cajas = std::array<QLineEdit*, 14>;
    // `ventana` owns the message boxes and dialogs; the buttons are laid out in a row
    // (or a column when `vertical`).
    TablaPorcentajes(QWidget* ventana, const Cajas& sumas1, const Cajas& sumasX,
                     const Cajas& sumas2, bool vertical = false);

    void PonerPorcentajesACero();
    void PonerPorcentajes503020();
    void VerPorcentajesEnBlocdeNotas();
    void GuardarPorcentajes();
    void CargarPorcentajes();

    // The text report of the boxes, as the desktop's text editor shows it (14 lines of three
    // 7-character columns).
    QString TextoBlocdeNotas() const;

    static const QString& FiltroDialogo();

    // The texts of the boxes.
    TextosPorcentajes Textos() const;

  private:
    void Poner(const TextosPorcentajes& t, int partidos);  // matches 1..partidos

    QWidget* ventana_;
    Cajas s1_, sX_, s2_;
};

}  // namespace mv
