#pragma once
// What the program sets up before its first window opens; the program and the tools that
// show its windows (the README's screenshot) start alike.
#include <QString>

namespace mv {

// On the running application: its name (which names the per-user data folder), its icon
// and desktop entry, Qt's Fusion style, Qt's own texts in Spanish and the player's number
// separators, taken from the desktop's locale.
void PrepararAplicacion();

// The program folder: the per-user data folder, cleared of the temporary files of saves
// cut short, with the manual from `carpetaDatos` and the program's history installed.
void PrepararCarpetaPrograma(const QString& carpetaDatos);

}  // namespace mv
