#pragma once
// "Posibles Premios a falta de tres o menos partidos": what the bet set wins for every way
// the one to three open matches of the scrutiny window can end.
#include <QMouseEvent>

#include "kit/ventanas.h"
#include "results/posibles_premios.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;

namespace mv {

struct Modelo;

class frmEscrutinioPosiblesPremios : public VentanaHerramienta {
    Q_OBJECT
  public:
    // Computes the text at once from the matches, the model's bet set and the result's
    // Pleno al 15.
    frmEscrutinioPosiblesPremios(const Modelo& modelo, const PartidosEscrutinio& partidos,
                                 QWidget* padre = nullptr);

    QString Texto() const;

  private:
    QPlainTextEdit* txtDetallePremios_ = nullptr;
    QToolButton* cmdVolver_ = nullptr;
    QFrame* ShapeBorde_ = nullptr;
};

// The scrutiny window's image "imgPosiblesPremios": the refusals (zero open matches, or
// more than three), then the window, modally over `dueno`.
void AbrirPosiblesPremios(QWidget* dueno, const Modelo& modelo, const PartidosEscrutinio& p);

}  // namespace mv
