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

// One editor of a family: the filter it edits and how it opens.
struct EditorFiltro {
    int indice;
    void (*abrir)(QWidget* padre, Modelo& modelo, bool soloLectura);
};

// Opens an editor window class modally.
template <class Ventana>
void AbrirModal(QWidget* padre, Modelo& modelo, bool soloLectura) {
    Ventana w(modelo, soloLectura, padre);
    w.exec();
}

// The family whose editors are those of the table.
template <const auto& kEditores>
const EditoresFamilia& FamiliaDeEditores() {
    static const EditoresFamilia familia{
        [](int indice) {
            for (const EditorFiltro& e : kEditores)
                if (e.indice == indice) return true;
            return false;
        },
        [](QWidget* padre, Modelo& modelo, int indice, bool soloLectura) {
            for (const EditorFiltro& e : kEditores)
                if (e.indice == indice) e.abrir(padre, modelo, soloLectura);
        }};
    return familia;
}

}  // namespace mv
