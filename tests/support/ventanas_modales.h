#pragma once
// Modal windows block the test in their own event loop: what the test wants done in one
// is set up before the click that opens it.
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <functional>

namespace mv::prueba {

// The test function (and data row) running now.
inline QByteArray PruebaEnCurso() {
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

// Runs `accion` on the first modal dialog of class `clase` as soon as it is up, and sets
// `*visto` then, so the test can tell that it opened. The watch ends with the test that set
// it: `accion` and `visto` point into that test, so a dialog that never opened there is not
// waited for by the next one.
inline void AlAbrirse(const char* clase, std::function<void(QDialog*)> accion, bool* visto) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, clase, accion, visto, prueba = PruebaEnCurso()] {
        if (PruebaEnCurso() != prueba) {
            t->stop();
            t->deleteLater();
            return;
        }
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
