#include "kit/etiqueta.h"

#include <QMouseEvent>

namespace mv {

QLabel* EtiquetaNegrita(const QString& texto, QWidget* parent) {
    auto* l = new QLabel(texto, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

EtiquetaClic::EtiquetaClic(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
    setMouseTracking(true);
}

void EtiquetaClic::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void EtiquetaClic::enterEvent(QEnterEvent* e) {
    emit hovered();
    QLabel::enterEvent(e);
}

void EtiquetaClic::mouseMoveEvent(QMouseEvent* e) {
    emit hovered();
    QLabel::mouseMoveEvent(e);
    // The move was over this label, not over the window's background behind it.
    e->accept();
}

}  // namespace mv
