/*
 * Stores each box's typing limit as a dynamic property and raises the maximum length to the
 * current text's length whenever it is longer, so program-set text is never cut.
 */
#include "kit/texto_limitado.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

namespace mv {

namespace {
const char* const kLargo = "mvLargoTecleo";
int Largo(QLineEdit* caja) { return caja->property(kLargo).toInt(); }
}  // namespace

void LimitarAlTeclear(QLineEdit* caja, int largo) {
    caja->setProperty(kLargo, largo);
    caja->setMaxLength(largo);
    QObject::connect(caja, &QLineEdit::textEdited, caja, [caja] {
        // Limit 10, stored name of 14: deleting one character sets the maximum to 13.
        caja->setMaxLength(std::max(Largo(caja), int(caja->text().size())));
    });
}

void PonerTextoLimitado(QLineEdit* caja, const QString& texto) {
    caja->setMaxLength(std::max(Largo(caja), int(texto.size())));
    caja->setText(texto);
}

}  // namespace mv
