#pragma once
// The strip on top of the two-panel pattern editors (PAREJAS, TRIOS): one option per
// panel with its bold caption, the shown panel's caption highlighted, then the
// open-filter image and the return image; and the stack of the two panels it chooses
// between. The dark back lets the white and highlighted captions read well.
#include <QFrame>
#include <array>

class QLabel;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace mv {

class TiraPaneles : public QFrame {
    Q_OBJECT
  public:
    // Opens with the first option checked and its caption highlighted.
    TiraPaneles(QWidget* padre, const std::array<QString, 2>& textos);

    // The editor adds its two panels here and lays the stack out under the strip. The
    // stack is as large as the larger panel, so the window keeps its size when the
    // player switches.
    QStackedWidget* Paneles() const { return paneles_; }
    QToolButton* BotonVolver() const { return volver_; }
    QToolButton* BotonAbrir() const { return abrir_; }

  private:
    // Shows `panel`, highlights its caption and dims the other.
    void Elegir(int panel);

    QStackedWidget* paneles_ = nullptr;
    QToolButton* abrir_ = nullptr;
    std::array<QRadioButton*, 2> opciones_{};
    std::array<QLabel*, 2> lblOpciones_{};
    QToolButton* volver_ = nullptr;
};

}  // namespace mv
