#pragma once
// Reaching the labels of a sign-label column (ColumnaSignos) in an editor under test:
// "lblSigno<s>_CB<k>_<fila-1>", chosen when their "elegida" property is set.
#include <QTest>

#include "filters/windows/patrones_prueba.h"
#include "kit/etiqueta.h"

namespace mv::prueba {

inline EtiquetaClic* Signo(QWidget* w, int k, int fila, char s) {
    return Hijo<EtiquetaClic>(
        w, QStringLiteral("lblSigno%1_CB%2_%3").arg(QLatin1Char(s)).arg(k).arg(fila - 1));
}
inline bool Encendida(QWidget* w, int k, int fila, char s) {
    return Signo(w, k, fila, s)->property("elegida").toBool();
}
inline void Clic(QWidget* w, int k, int fila, char s) {
    if (!w->isVisible()) w->show();
    QTest::mouseClick(Signo(w, k, fila, s), Qt::LeftButton);
}

}  // namespace mv::prueba
