#pragma once
// The window side of a filter family: which filters have an editor, and how one opens.
// The main window asks every family, so a family's editors arrive without touching it.
class QWidget;

namespace mv {

struct Modelo;

struct EditoresFamilia {
    bool (*tiene)(int indice);  // filter `indice` (0..21) has an editor in this family
    // Opens that editor modally over `padre` (read-only: it changes nothing).
    void (*abrir)(QWidget* padre, Modelo& modelo, int indice, bool soloLectura);
};

}  // namespace mv
