#include "app/windows/kit/editor_filtro.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QWidget>

namespace mv {

void DeshabilitarControlesFiltro(QWidget* ventana) {
    if (!ventana) return;
    const auto hijos = ventana->findChildren<QWidget*>();
    for (QWidget* w : hijos) w->setEnabled(false);
    // A kept button works only when the panels that hold it are enabled too; enabling a
    // panel does not wake the controls disabled one by one above.
    static const QRegularExpression kQuedan(QStringLiteral("^(cmdVolver|cmdMASBloque)(_\\d+)?$"));
    for (QWidget* w : hijos) {
        if (!kQuedan.match(w->objectName()).hasMatch()) continue;
        for (QWidget* p = w; p && p != ventana; p = p->parentWidget()) p->setEnabled(true);
    }
}

void MarcarTodos(const QList<QCheckBox*>& cajas) {
    if (cajas.isEmpty() || !cajas.first()) return;
    const bool marcar = !cajas.first()->isChecked();
    for (QCheckBox* c : cajas)
        if (c) c->setChecked(marcar);
}

}  // namespace mv
