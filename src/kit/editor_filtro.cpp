#include "kit/editor_filtro.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>

namespace mv {

namespace {
// Whether the player could change the definition through `w`. A disabled label or
// read-only box turns grey and hard to read while it changes nothing by itself.
bool EsControl(const QWidget* w) {
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}
}  // namespace

void DeshabilitarControlesFiltro(QWidget* ventana, const QStringList& tambien) {
    if (!ventana) return;
    const auto hijos = ventana->findChildren<QWidget*>();
    for (QWidget* w : hijos)
        if (EsControl(w)) w->setEnabled(false);
    // A kept control works only when the widgets that hold it are enabled too.
    static const QRegularExpression kQuedan(QStringLiteral("^(cmdVolver|cmdMASBloque)(_\\d+)?$"));
    for (QWidget* w : hijos) {
        if (!kQuedan.match(w->objectName()).hasMatch() && !tambien.contains(w->objectName()))
            continue;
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
