/*
 * Holds what the pattern editors share. AbrirEditorPatrones opens the window for a filter index
 * and waits for it to close. VentanaEditorPatron swallows the keys that would leave a dialog and
 * can lock a read-only opening, and ui_patrones builds the grid widgets. A test can redirect the
 * allowed-count picker through one function-local static.
 */
#include <QApplication>
#include <QKeyEvent>

#include "app/combinacion.h"
#include "engine/windows/editores.h"
#include "engine/windows/editores_patrones_comun.h"
#include "engine/windows/frmAciertos.h"
#include "engine/windows/frmCuartetos.h"
#include "engine/windows/frmParejas.h"
#include "engine/windows/frmRangos.h"
#include "engine/windows/frmTrios.h"

namespace mv {

// Each window lives on the stack for the length of exec, which returns only after the window's
// Salir; four indexes answer true, and any other answers false with nothing opened.
bool AbrirEditorPatrones(QWidget* padre, Modelo& modelo, int indice, bool soloLectura) {
    switch (indice) {
        case 6: {
            frmParejas w(padre, modelo, soloLectura);
            w.exec();
            return true;
        }
        case 7: {
            frmTrios w(padre, modelo, soloLectura);
            w.exec();
            return true;
        }
        case 19: {
            frmCuartetos w(padre, modelo, soloLectura);
            w.exec();
            return true;
        }
        case 21: {
            frmRangos w(padre, modelo, soloLectura);
            w.exec();
            return true;
        }
        default:
            return false;
    }
}

VentanaEditorPatron::VentanaEditorPatron(QWidget* padre, bool soloLectura)
    : VentanaHerramienta(padre), soloLectura_(soloLectura) {}

void VentanaEditorPatron::keyPressEvent(QKeyEvent* e) {
    // Esc would reject the dialog, Enter would press a default button: neither leaves.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void VentanaEditorPatron::DeshabilitarSalvo(const QStringList& nombres) {
    // Only the controls are disabled, never the panels that hold them, so that the
    // controls named below can be enabled again inside their panels. Labels and the
    // locked list boxes change nothing by themselves (the windows ignore clicks on labels
    // in this opening), so they stay enabled and readable.
    const auto hijos = findChildren<QWidget*>();
    for (QWidget* w : hijos) {
        // Read-only boxes, such as those CajaLista builds, are skipped, so they stay enabled and
        // readable.
        if (auto* t = qobject_cast<QLineEdit*>(w); t && t->isReadOnly()) continue;
        if (w->inherits("QAbstractButton") || w->inherits("QLineEdit") ||
            w->inherits("QAbstractItemView"))
            w->setEnabled(false);
    }
    // Enabling runs after the whole disabling pass, so a named control comes back even though the
    // first loop turned it off; a name that matches no child is passed over.
    for (const QString& n : nombres)
        if (QWidget* w = findChild<QWidget*>(n)) w->setEnabled(true);
}

namespace ui_patrones {

namespace {
// Built on first use and kept for the program's life; it stays empty until a test sets it.
SelectorAciertos& Selector() {
    static SelectorAciertos s;
    return s;
}
}  // namespace

void FijarSelectorAciertos(SelectorAciertos selector) { Selector() = std::move(selector); }

void ElegirAciertos(QWidget* padre, const QString& titulo, Aciertos80& seleccion, int maximo,
                    bool mostrar31) {
    // An empty std::function tests false, so the real picker runs unless a test has set one.
    if (Selector()) {
        Selector()(titulo, seleccion, maximo, mostrar31);
        return;
    }
    // Maximum and Mostrar31 are set before exec because the picker reads them in Activar when it
    // is shown.
    frmAciertos picker(seleccion, padre);
    picker.lblTitulo->setText(titulo);
    picker.MaximoAcierto = maximo;
    picker.Mostrar31aciertos = mostrar31;
    picker.exec();
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int ancho) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    // An ancho of 0 or less leaves the width to the layout.
    if (ancho > 0) l->setFixedWidth(ancho);
    return l;
}

QLineEdit* CajaLista(QWidget* padre, const QString& nombre, int ancho) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setReadOnly(true);
    // ClickFocus keeps the box out of the Tab order while a click can still place the cursor in
    // it.
    t->setFocusPolicy(Qt::ClickFocus);
    t->setFixedWidth(ancho);
    return t;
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
    // NoFocus: pressing the button leaves keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #9aa5b1; border-radius: 4px; padding: 3px 6px;"
        " background: rgba(255, 255, 255, 170); font-weight: bold; }"
        "QToolButton:hover { background: rgba(255, 200, 120, 160); border-color: #d08030; }"
        "QToolButton:pressed { background: rgba(208, 128, 48, 170); }"
        "QToolButton:disabled { color: #8a8a8a; }"));
    return b;
}

QFont FuenteFija(int puntos) {
    QFont f(QStringLiteral("Monospace"));
    // The TypeWriter hint and fixed pitch let Qt fall back to a monospaced font where no family is
    // called Monospace.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(puntos);
    return f;
}

}  // namespace ui_patrones
}  // namespace mv
