#pragma once
// "Al azar": draws a Quiniela Base with the chosen numbers of triples and doubles straight
// into the model's base. The Pleno al 15, the team names and the rest stay.
//
// The opener shows it modally; after it closes, when CambioQuinielaAlAzar is set, the
// opener clears its result counts, recounts doubles and triples, shows the base, the
// columns and their price, empties its title and sets cambiosFiltros.
#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QPushButton;
class QToolButton;

namespace mv {

struct Modelo;

class frmAlazar : public QDialog {
    Q_OBJECT
  public:
    explicit frmAlazar(Modelo& modelo, QWidget* parent = nullptr);

    // A base has been drawn since the window opened.
    bool CambioQuinielaAlAzar = false;

    // The source of the draws, each in [0, 1); the program-wide generator unless a test
    // names another. It is continued, never reset or seeded here.
    void FijarAzar(std::function<double()> azar) { azar_ = std::move(azar); }

  signals:
    // The base was redrawn: the opener may repaint its sign labels at once.
    void baseSorteada();

  private:
    void Rellenar();

    Modelo& modelo_;
    std::function<double()> azar_;
    QComboBox* cboNTriples_ = nullptr;
    QComboBox* cboNDobles_ = nullptr;
    QPushButton* cmdRellenar_ = nullptr;
    QToolButton* cmdVolver_ = nullptr;
    QFrame* ShapeBorde_ = nullptr;  // hover frame around cmdVolver
};

}  // namespace mv
