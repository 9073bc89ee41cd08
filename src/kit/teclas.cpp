/*
 * Checks key presses against a mode and the box's current text. FiltroTeclas, installed by
 * ValidarTecla, runs TeclaPermitida on each key press of its box and swallows refused keys,
 * beeping unless the mode is silent. Keys that pass go to the optional tras callback. Other events
 * pass untouched.
 */
#include "kit/teclas.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace mv {

namespace {
QString TextoDe(QObject* obj) {
    if (auto* l = qobject_cast<QLineEdit*>(obj)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(obj)) return c->currentText();
    return QString();
}
}  // namespace

bool TeclaPermitida(int modo, const QKeyEvent& e, const QString& texto, bool& pitar) {
    // Set before any return, so the caller always reads it; only kTeclaNada refuses silently.
    pitar = modo != kTeclaNada;
    const int k = e.key();
    if (k == Qt::Key_Backspace) return true;
    if (k == Qt::Key_Escape) return modo != kTeclaNada;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return modo == kTeclaDigitosEnter;
    const QString t = e.text();
    // With Ctrl or Meta held, the key is a shortcut, judged only by whether it pastes.
    const bool atajo = e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (atajo) {
        // Copying, selecting and cutting are not typing; pasting is, and is refused.
        if (modo == kTeclaNada) return false;
        return !e.matches(QKeySequence::Paste);
    }
    // Arrows, Home, End, Delete, Tab and the like are not typed characters.
    if (t.isEmpty() || !t.at(0).isPrint()) return true;
    // More than one character in a single press is refused.
    if (t.size() != 1) return false;
    const QChar c = t.at(0);
    const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (modo) {
        case kTeclaDigitos:
        case kTeclaDigitosEnter:
            return digito;
        case kTeclaDecimal:
            // A second comma is refused: in "3,5" another ',' fails, while dots are never limited.
            if (c == QLatin1Char(',')) return !texto.contains(QLatin1Char(','));
            return digito || c == QLatin1Char('.');
        case kTeclaSignos:
            return c == QLatin1Char('1') || c == QLatin1Char('X') || c == QLatin1Char('x') ||
                   c == QLatin1Char('2');
        default:
            return false;
    }
}

FiltroTeclas::FiltroTeclas(int modo, QObject* parent, Tras tras)
    : QObject(parent), modo_(modo), tras_(std::move(tras)) {}

bool FiltroTeclas::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(ev);
    bool pitar = false;
    if (!TeclaPermitida(modo_, *e, TextoDe(obj), pitar)) {
        if (pitar) QApplication::beep();
        return true;
    }
    // Only keys that passed reach tras; its answer decides whether the box still sees the key.
    if (tras_) return tras_(qobject_cast<QWidget*>(obj), e);
    return false;
}

FiltroTeclas* ValidarTecla(QWidget* caja, int modo, FiltroTeclas::Tras tras) {
    QObject* destino = caja;
    // An editable combo box's keys arrive at its line edit, so the filter watches that, while
    // staying owned by the box.
    if (auto* c = qobject_cast<QComboBox*>(caja); c && c->lineEdit()) destino = c->lineEdit();
    auto* f = new FiltroTeclas(modo, caja, std::move(tras));
    destino->installEventFilter(f);
    return f;
}

}  // namespace mv
