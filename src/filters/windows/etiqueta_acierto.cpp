/*
 * A picker value shown as a fixed 34x26 centred label. Pintar records the selected state, so
 * Seleccionado() reports exactly what is drawn, and it swaps the style sheet to match.
 */
#include "filters/windows/etiqueta_acierto.h"

namespace mv {

EtiquetaAcierto::EtiquetaAcierto(int valor, QWidget* padre)
    : EtiquetaClic(QString::number(valor), padre) {
    setAlignment(Qt::AlignCenter);
    setFixedSize(34, 26);
    setCursor(Qt::PointingHandCursor);
    // The disabled look is the design look: a value beyond the maximum is shown but dim.
    Pintar(false);
}

void EtiquetaAcierto::Pintar(bool seleccionado) {
    seleccionado_ = seleccionado;
    // Only the unselected style carries a :disabled rule, so a label painted as selected keeps the
    // grey look even while disabled.
    setStyleSheet(seleccionado ? QStringLiteral("QLabel{background:#808080;color:#FFFFFF;"
                                                "border:1px solid #505050;font-weight:bold;}")
                               : QStringLiteral("QLabel{background:#FFFFFF;color:#000000;"
                                                "border:1px solid #A0A0A0;}"
                                                "QLabel:disabled{background:#E8E8E8;color:#A0A0A0;"
                                                "border:1px solid #C8C8C8;}"));
}

}  // namespace mv
