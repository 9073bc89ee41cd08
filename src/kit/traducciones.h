#pragma once
// Qt's own texts (the buttons and labels of the standard dialogs, the context menus of
// the text boxes) in Spanish, like every text of the program.
namespace mv {

// Installs Qt's Spanish translations on the running application, and ours for the few
// texts of its dialogs that they leave in English (the file dialogs' "Folder"). True when
// Qt's were found (Debian ships them in qt6-translations-l10n); without them Qt's texts
// stay in English and nothing else changes.
bool CargarTraduccionesQt();

}  // namespace mv
