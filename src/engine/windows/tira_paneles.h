#pragma once
// The strip on top of the two-panel pattern editors (PAREJAS, TRIOS): one option per
// panel with its bold caption, the shown panel's caption highlighted, then the
// open-filter image and the return image. The dark back lets the white and highlighted
// captions read well.
#include <QFrame>
#include <array>

class QLabel;
class QRadioButton;
class QToolButton;

namespace mv {

class TiraPaneles : public QFrame {
    Q_OBJECT
  public:
    // Opens with the first option checked and its caption highlighted.
    TiraPaneles(QWidget* padre, const std::array<QString, 2>& textos);

    // Highlights the caption of `panel` and dims the other.
    void Resaltar(int panel);
    QToolButton* BotonVolver() const { return volver_; }

  signals:
    void Elegido(int panel);

  private:
    std::array<QRadioButton*, 2> opciones_{};
    std::array<QLabel*, 2> lblOpciones_{};
    QToolButton* volver_ = nullptr;
};

}  // namespace mv
