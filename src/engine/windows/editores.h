#pragma once
// Opens the editor window of one of the engine's own filters (indexes 0, 1, 2, 6, 7,
// 16, 19, 21) modally over `padre`.
class QWidget;

namespace mv {
struct Modelo;
// Returns false when `indice` has no editor here.
bool AbrirEditorMotor(QWidget* padre, Modelo& modelo, int indice, bool soloLectura);
// The pattern editors (6 PAREJAS, 7 TRIOS, 19 CUARTETOS, 21 RANGOS); AbrirEditorMotor
// hands those indexes on to it.
bool AbrirEditorPatrones(QWidget* padre, Modelo& modelo, int indice, bool soloLectura);
}  // namespace mv
