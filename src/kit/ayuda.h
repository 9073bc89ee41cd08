#pragma once
// The help manual "ayudaMarvento.pdf" of the program folder.
#include <QString>

class QWidget;

namespace mv {

inline constexpr const char* kFicheroAyuda = "ayudaMarvento.pdf";

// Opens the manual with the desktop's PDF reader; a missing manual, or no reader,
// shows "ERROR: FICHERO DE AYUDA(ayudaMarvento.pdf) NO ENCONTRADO O ERRONEO" followed by
// what went wrong and the folder that holds (or should hold) the manual.
void AbrirAyuda(QWidget* owner);

// Copies the manual that lies beside the program into the program folder when the
// folder has none or an older one. Returns true when the folder then has a manual.
bool InstalarAyuda(const QString& carpetaDelPrograma);

}  // namespace mv
