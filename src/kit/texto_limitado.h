#pragma once
// A text box whose length limit holds for typing only: a longer text put in by the
// program (a team name from a round file or a base file) is kept whole, and typing can
// only shorten it, so opening and leaving a window never cuts a stored name.
#include <QString>

class QLineEdit;

namespace mv {

void LimitarAlTeclear(QLineEdit* caja, int largo);
// Sets the text of a box prepared by LimitarAlTeclear without cutting it.
void PonerTextoLimitado(QLineEdit* caja, const QString& texto);

}  // namespace mv
