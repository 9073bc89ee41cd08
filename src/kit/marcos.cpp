/*
 * Builds the frames that sit over the tiled background: a light panel and a hover frame around an
 * image. The hover frame's border is drawn by a style sheet keyed on its object name, and a
 * boolean "mostrado" property records whether it is showing. SeguirMarcoResalte puts one event
 * filter on both the window and the image. Entering the image shows the border, and mouse moves
 * over the window show or hide it by what lies under the pointer.
 */
#include "kit/marcos.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QVariant>

namespace mv {

QFrame* PanelClaro(QWidget* padre, const QString& nombre) {
    auto* p = new QFrame(padre);
    p->setObjectName(nombre);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    // An alpha of 235 out of 255 lets a little of the background through.
    pal.setColor(QPalette::Window, QColor(250, 250, 250, 235));
    p->setPalette(pal);
    return p;
}

QFrame* MarcoResalte(QWidget* padre, const QString& nombre, QWidget* dentro) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(dentro);
    // The frame hugs its image however much room the window's layout has to give.
    f->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Sets the property at once, so every later call has a state to compare against.
    MostrarMarcoResalte(f, false);
    return f;
}

namespace {
class SeguidorMarco : public QObject {
  public:
    SeguidorMarco(QWidget* ventana, QFrame* marco, QWidget* imagen)
        : QObject(ventana), ventana_(ventana), marco_(marco), imagen_(imagen) {}

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == imagen_ && ev->type() == QEvent::Enter) MostrarMarcoResalte(marco_, true);
        // Needs mouse tracking on the window, which SeguirMarcoResalte turns on, or moves arrive
        // only while a button is held.
        if (obj == ventana_ && ev->type() == QEvent::MouseMove) {
            // Moves over the image arrive here too: the frame follows what lies below.
            const QWidget* debajo =
                ventana_->childAt(static_cast<QMouseEvent*>(ev)->position().toPoint());
            // childAt returns the deepest child, so any widget inside the frame counts as over it;
            // a null result (the window's own background) hides it.
            MostrarMarcoResalte(marco_,
                                debajo && (debajo == marco_ || marco_->isAncestorOf(debajo)));
        }
        // The filter only watches and never eats an event.
        return false;
    }

  private:
    QWidget* ventana_;
    QFrame* marco_;
    QWidget* imagen_;
};
}  // namespace

void SeguirMarcoResalte(QWidget* ventana, QFrame* marco, QWidget* imagen) {
    // Owned by the window. The raw pointers to the frame and the image assume they live as long as
    // the window does.
    auto* s = new SeguidorMarco(ventana, marco, imagen);
    ventana->setMouseTracking(true);
    ventana->installEventFilter(s);
    imagen->installEventFilter(s);
}

void MostrarMarcoResalte(QFrame* marco, bool mostrado) {
    // Every mouse move asks; a style sheet is set only when the state changes.
    const QVariant antes = marco->property("mostrado");
    // The first call finds no property (invalid) and always sets the sheet.
    if (antes.isValid() && antes.toBool() == mostrado) return;
    marco->setProperty("mostrado", mostrado);
    marco->setStyleSheet(QStringLiteral("QFrame#%1 { border: 2px solid %2; border-radius: 5px; }")
                             .arg(marco->objectName(), mostrado ? QStringLiteral("#2F6FB5")
                                                                : QStringLiteral("transparent")));
}

}  // namespace mv
