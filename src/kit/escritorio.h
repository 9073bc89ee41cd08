#pragma once
// Opening files with the desktop's default application, behind one replaceable
// function so tests never launch programs.
#include <QUrl>
#include <functional>

namespace mv {

using AbridorUrl = std::function<bool(const QUrl&)>;

// Opens the URL (QDesktopServices unless a test installed another); true when some
// application took it.
bool AbrirConEscritorio(const QUrl& url);
// A file of ours (a report, the manual) through the same opener.
bool AbrirFicheroConEscritorio(const QString& ruta);
// nullptr-like empty function restores QDesktopServices.
void FijarAbridorUrl(AbridorUrl abridor);

}  // namespace mv
