#pragma once
// Key validation of text boxes by mode. Esc and Backspace pass in every mode but 12.
//   1  digits
//   4  digits, "." any number of times, "," while the text holds none
//   12 nothing but Backspace (silently)
//   17 digits and Enter
//   18 the signs "1", "X", "x", "2"
// A refused key beeps (mode 12 is silent). Navigation keys (arrows, Home, End, Tab,
// Delete) are not typed characters and always pass; pasting through the keyboard
// counts as typing and is refused (copying and cutting pass).
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace mv {

enum ModoTecla {
    kTeclaDigitos = 1,
    kTeclaDecimal = 4,
    kTeclaNada = 12,
    kTeclaDigitosEnter = 17,
    kTeclaSignos = 18
};

// Whether the key passes in `modo` for a box whose text is `texto`; `pitar` tells
// whether a refusal beeps.
bool TeclaPermitida(int modo, const QKeyEvent& e, const QString& texto, bool& pitar);

class FiltroTeclas : public QObject {
    Q_OBJECT
  public:
    // `tras`, when given, sees every key that passed; returning true consumes it (the
    // box's own handling of the key, e.g. the result boxes moving on).
    using Tras = std::function<bool(QWidget* caja, QKeyEvent* e)>;
    FiltroTeclas(int modo, QObject* parent, Tras tras = {});

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

  private:
    int modo_;
    Tras tras_;
};

// Installs the filter on a box (a QLineEdit, or an editable combo box's line edit).
FiltroTeclas* ValidarTecla(QWidget* caja, int modo, FiltroTeclas::Tras tras = {});

}  // namespace mv
