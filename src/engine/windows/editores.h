#pragma once
// Opens the editor window of one of the engine's own filters (indexes 0, 1, 2, 6, 7,
// 16, 19, 21) modally over `padre`.
class QWidget;

namespace mv {
struct Modelo;
// Returns false when `indice` has no editor here.
bool AbrirEditorMotor(QWidget* padre, Modelo& modelo, int indice, bool soloLectura);
// Whether `indice` has its editor here.
bool TieneEditorMotor(int indice);
}  // namespace mv
