#pragma once
// Reaching the controls of a window under test by their object names, and the pictures
// the windows show (mv::IniciarRecursos loads them).
#include <QString>
#include <QWidget>

#include "kit/recursos.h"

namespace mv::prueba {

// The child control `nombre` of `w`; a missing one ends the program, naming it.
template <class T>
T* Control(QWidget& w, const char* nombre) {
    T* c = w.findChild<T*>(QString::fromLatin1(nombre));
    if (!c) qFatal("missing control %s", nombre);
    return c;
}

}  // namespace mv::prueba
