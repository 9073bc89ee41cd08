#pragma once
// The few window services the reduction windows share: the digit-only boxes and the
// return button. Kept in one place so they follow the program's window kit.
#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

namespace mv {

// Digits only (Backspace and Escape pass), at most `longitud` of them.
void SoloDigitos(QLineEdit* caja, int longitud);

// The image button "cmdVolver" that stores and leaves ("Vuelve al Menú anterior").
QToolButton* BotonVolver(QWidget* parent);

// A colour given as red + 256 × green + 65536 × blue, as a style sheet colour.
QString ColorVB(unsigned valor);

}  // namespace mv
