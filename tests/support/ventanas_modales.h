#pragma once
// Modal windows block the test in their own event loop: what the test wants done in one
// is set up before the click that opens it.
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <functional>

namespace mv::prueba {

// Runs `accion` on the first modal dialog of class `clase` as soon as it is up, and sets
// `*visto` then, so the test can tell that it opened.
inline void AlAbrirse(const char* clase, std::function<void(QDialog*)> accion, bool* visto) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, clase, accion, visto] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->inherits(clase)) return;
        t->stop();
        t->deleteLater();
        *visto = true;
        accion(d);
    });
    t->start();
}

}  // namespace mv::prueba
