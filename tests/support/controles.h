#pragma once
// Reaching the controls of a window under test by their object names, and the pictures
// the windows show.
#include <QString>
#include <QWidget>

// The pictures live in the window kit's static library, whose resources a test program
// has to load itself. Outside any namespace: Qt's macro declares a global function.
inline void IniciarRecursos() { Q_INIT_RESOURCE(marvento); }

namespace mv::prueba {

// The child control `nombre` of `w`; a missing one ends the program, naming it.
template <class T>
T* Control(QWidget& w, const char* nombre) {
    T* c = w.findChild<T*>(QString::fromLatin1(nombre));
    if (!c) qFatal("missing control %s", nombre);
    return c;
}

}  // namespace mv::prueba
