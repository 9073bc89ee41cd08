#pragma once
// Qt Test's waits for a window to be exposed or to become active, with the deadline that only
// catches a hang (plazo.h). Qt's own default is five seconds: on a busy machine a window can
// take longer than that to come, and the test would fail for the machine's load, within its own
// far larger time limit. Every test waits for a window through these; a check of the sources
// (tests/esperas/comprobar.cmake) fails on a call to Qt's waits anywhere else.
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/plazo.h"

namespace mv::prueba {

// Whether the window `w` (a QWidget or a QWindow) was exposed within `ms`.
template <class W>
bool EsperarExpuesta(W* w, int ms = kPlazoEventoMs) {
    return QTest::qWaitForWindowExposed(w, ms);
}

// Whether the window `w` became the active window within `ms`.
template <class W>
bool EsperarActiva(W* w, int ms = kPlazoEventoMs) {
    return QTest::qWaitForWindowActive(w, ms);
}

// For a window that may do its work and hide itself before it is ever exposed (the
// reduction's progress window): waits until it is exposed or no longer shown, within `ms`;
// whether it was exposed.
inline bool EsperarExpuestaUOculta(QWidget* w, int ms = kPlazoEventoMs) {
    const QPointer<QWidget> v(w);
    auto expuesta = [&v] { return v && v->windowHandle() && v->windowHandle()->isExposed(); };
    auto resuelta = [&] { return !v || !v->isVisible() || expuesta(); };
    // Resolved in time and hidden is not exposed.
    return QTest::qWaitFor(resuelta, ms) && expuesta();
}

}  // namespace mv::prueba
