/*
 * Builds flat image buttons: the icon is drawn once at `lado` pixels, a whitened copy of it serves
 * the hover state, and a style sheet adds the hover and pressed backgrounds.
 */
#include "kit/botones.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "kit/recursos.h"

namespace mv {

namespace {
// A brighter copy of the picture for the hover state.
QPixmap Resaltar(const QPixmap& p) {
    QPixmap r = p;
    // A null picture has nothing to paint on, so it is returned unchanged.
    if (r.isNull()) return r;
    QPainter pt(&r);
    // SourceAtop lays the white only over the picture's opaque pixels, so transparent corners stay
    // transparent.
    pt.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    pt.fillRect(r.rect(), QColor(255, 255, 255, 90));
    return r;
}
}  // namespace

QToolButton* BotonImagen(QWidget* parent, const QString& nombre, const QString& icono,
                         const QString& ayuda, int lado, const QString& tema) {
    IniciarRecursos();
    auto* b = new QToolButton(parent);
    b->setObjectName(nombre);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(ayuda);
    const QIcon base(icono);
    // The theme icon is used when the desktop's theme has one, else the resource drawing.
    QIcon i = tema.isEmpty() ? base : QIcon::fromTheme(tema, base);
    const QPixmap normal = i.pixmap(lado, lado);
    QIcon final;
    final.addPixmap(normal, QIcon::Normal);
    final.addPixmap(Resaltar(normal), QIcon::Active);
    // Qt greys the same picture for the disabled state.
    final.addPixmap(i.pixmap(lado, lado, QIcon::Disabled), QIcon::Disabled);
    b->setIcon(final);
    b->setIconSize(QSize(lado, lado));
    b->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 2px; }"
        "QToolButton:hover { background: rgba(255, 200, 120, 110); border-color: #d08030; }"
        "QToolButton:pressed { background: rgba(208, 128, 48, 140); }"));
    return b;
}

}  // namespace mv
