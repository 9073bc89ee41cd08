/*
 * Creates and adjusts QLabel widgets for the program's windows: bold headings, wrapped paragraphs
 * that ask for their real wrapped height, captions that follow a control's enabled state, and
 * labels that signal clicks and hovering. The paragraph label keeps the last wrapped height it
 * reported, so its layout is re-asked only when that height changes. A caption is tied to its
 * control by a small event filter that the control owns. The clickable label drops its explicit
 * cursor while disabled and puts it back when it is enabled again.
 */
#include "kit/etiqueta.h"

#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>

namespace mv {

QLabel* EtiquetaNegrita(const QString& texto, QWidget* parent) {
    auto* l = new QLabel(texto, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

EtiquetaParrafo::EtiquetaParrafo(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

QSize EtiquetaParrafo::minimumSizeHint() const {
    const QSize m = QLabel::minimumSizeHint();
    // Until the label has been given a real, nonzero width, heightForWidth would answer for a
    // guessed width, so the base hint stands; after that, the height grows to what the lines take
    // at the current width.
    if (width() <= 0 || !testAttribute(Qt::WA_Resized)) return m;
    return {m.width(), std::max(m.height(), heightForWidth(width()))};
}

void EtiquetaParrafo::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    const int alto = heightForWidth(width());
    // The layout is told to recompute only when the wrapped height changes, not on every resize
    // that keeps the same number of lines.
    if (alto != altoPedido_) {
        altoPedido_ = alto;
        updateGeometry();
    }
}

namespace {
// Follows the enabled state of the control it watches onto its label.
class SeguirHabilitado : public QObject {
  public:
    // Parented to the control, so it is deleted with it; the QPointer turns null if the label goes
    // first, and the filter then stops touching it.
    SeguirHabilitado(QLabel* etiqueta, QWidget* control) : QObject(control), etiqueta_(etiqueta) {
        control->installEventFilter(this);
        etiqueta_->setEnabled(control->isEnabled());
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::EnabledChange && etiqueta_)
            etiqueta_->setEnabled(static_cast<QWidget*>(obj)->isEnabled());
        // Returning false lets the control handle every event as usual.
        return false;
    }

  private:
    QPointer<QLabel> etiqueta_;
};
}  // namespace

void EtiquetaDeControl(QLabel* etiqueta, QWidget* control) {
    etiqueta->setBuddy(control);
    // Not leaked: the control owns the follower through its QObject parent.
    new SeguirHabilitado(etiqueta, control);
}

EtiquetaClic::EtiquetaClic(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
    setMouseTracking(true);
}

void EtiquetaClic::mouseReleaseEvent(QMouseEvent* e) {
    // The release must fall inside the label, so a press dragged out of it does not click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void EtiquetaClic::enterEvent(QEnterEvent* e) {
    if (isEnabled()) emit hovered();
    QLabel::enterEvent(e);
}

void EtiquetaClic::mouseMoveEvent(QMouseEvent* e) {
    QLabel::mouseMoveEvent(e);
    if (!isEnabled()) return;
    emit hovered();
    // The move was over this label, not over the window's background behind it.
    e->accept();
}

void EtiquetaClic::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        // Only a cursor set explicitly (WA_SetCursor) is saved and unset; cursorGuardado_ marks
        // that there is one to give back on re-enabling.
        if (!isEnabled() && testAttribute(Qt::WA_SetCursor)) {
            cursorActivo_ = cursor();
            cursorGuardado_ = true;
            unsetCursor();
        } else if (isEnabled() && cursorGuardado_) {
            setCursor(cursorActivo_);
            cursorGuardado_ = false;
        }
    }
    QLabel::changeEvent(e);
}

}  // namespace mv
