#pragma once
// The help manual "ayudaMarvento.pdf" of the program folder.
#include <QString>

class QWidget;

namespace mv {

inline constexpr const char* kFicheroAyuda = "ayudaMarvento.pdf";

// Opens the manual with the desktop's PDF reader. A missing manual, no reader, or a desktop
// that does not say in time which reader opens it, shows
// "ERROR: FICHERO DE AYUDA(ayudaMarvento.pdf) NO ENCONTRADO O ERRONEO" followed by what went
// wrong and the folder that holds (or should hold) the manual. The desktop is asked off the
// window thread (AbrirFicheroConEscritorio): the box may come after it returns.
void AbrirAyuda(QWidget* owner);

// The folder the program's manual comes from: beside the program when it runs where it was
// built, else its data folder (`datosRelativos`, from the program's folder) where it was
// installed.
QString CarpetaDelManual(const QString& carpetaDelPrograma, const QString& datosRelativos);

// Copies the manual that lies beside the program into the program folder when the
// folder has none or an older one. Returns true when the folder then has a manual.
bool InstalarAyuda(const QString& carpetaDelPrograma);

}  // namespace mv
