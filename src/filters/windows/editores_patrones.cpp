/*
 * Builds the small widgets that the pattern editors place in their grids, and keeps the editor
 * window from being closed by keys. Each factory creates the widget with `padre` as its Qt parent,
 * which then deletes it. Each one sets the object name the editors use for it and fixes the width
 * where a grid column depends on it. EtiquetaBase measures itself with a sample text before
 * clearing it. CajaLista keeps the view and the tooltip in step with the text. AlinearConLista
 * works out a heading's indent from the list view's frame and style metrics.
 */
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyle>

#include "filters/windows/editores_patrones_comun.h"

namespace mv {

void VentanaEditorPatron::keyPressEvent(QKeyEvent* e) {
    // Esc would reject the dialog, Enter would press a default button: neither leaves.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    // Every other key keeps the dialog's ordinary handling.
    QDialog::keyPressEvent(e);
}

namespace ui_patrones {

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int ancho) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    // A width of 0 or less, the default, leaves the label at its natural width.
    if (ancho > 0) l->setFixedWidth(ancho);
    return l;
}

QLabel* EtiquetaBase(QWidget* padre, int partido, const QFont& fuente) {
    // The sample text " 1X2" is there only to be measured below. Once the width is fixed the label
    // is emptied, so later sign texts never change the column width.
    QLabel* l = Etiqueta(padre, QStringLiteral("lblBase_%1").arg(partido), QStringLiteral(" 1X2"));
    l->setFont(fuente);
    l->setStyleSheet(QStringLiteral("QLabel{background:#FFFFFF;border:1px solid #B0B0B0;}"));
    // The border counts only once the style sheet is applied.
    l->ensurePolished();
    l->setFixedWidth(l->sizeHint().width());
    l->clear();
    return l;
}

QLineEdit* CajaLista(QWidget* padre, const QString& nombre, int ancho) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setReadOnly(true);
    // ClickFocus keeps Tab from stopping in a box the player cannot type into.
    t->setFocusPolicy(Qt::ClickFocus);
    t->setFixedWidth(ancho);
    // On each text change the view goes back to the start of the text and the whole text becomes
    // the tooltip, since a long list may not fit the fixed width.
    QObject::connect(t, &QLineEdit::textChanged, t, [t](const QString& texto) {
        t->setCursorPosition(0);
        t->setToolTip(texto);
    });
    return t;
}

int AnchoLista(const QWidget* padre, int maximo) {
    QStringList valores;
    // For maximo 3 the sample is "0,1,2,3"; its pixel width in the parent's font plus 14 gives the
    // box width.
    for (int v = 0; v <= maximo; ++v) valores << QString::number(v);
    // The frame and the text margins of the box.
    return padre->fontMetrics().horizontalAdvance(valores.join(QLatin1Char(','))) + 14;
}

QToolButton* BotonM(QWidget* padre, const QString& nombre) {
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setText(QStringLiteral("M"));
    b->setToolTip(QStringLiteral("Modifica el número"));
    b->setFixedSize(24, 22);
    return b;
}

QToolButton* BotonTexto(QWidget* padre, const QString& nombre, const QString& texto,
                        const QString& tooltip) {
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setAutoRaise(true);
    b->setText(texto);
    b->setToolTip(tooltip);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #9aa5b1; border-radius: 4px; padding: 3px 6px;"
        " background: rgba(255, 255, 255, 170); font-weight: bold; }"
        "QToolButton:hover { background: rgba(255, 200, 120, 160); border-color: #d08030; }"
        "QToolButton:pressed { background: rgba(208, 128, 48, 170); }"
        "QToolButton:disabled { color: #8a8a8a; }"));
    return b;
}

void AlinearConLista(QLabel* cabecera, const QAbstractItemView* lista) {
    // A view draws an item's text one pixel past its focus frame margin.
    const int margen = lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista);
    // Left indent = frame width + focus frame margin + 1. For example, a 1-pixel frame and a
    // 2-pixel margin give an indent of 4.
    cabecera->setContentsMargins(lista->frameWidth() + margen + 1, 0, 0, 0);
}

}  // namespace ui_patrones
}  // namespace mv
