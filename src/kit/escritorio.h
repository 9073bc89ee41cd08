#pragma once
// Opening files with the desktop's default application, behind one replaceable
// function so tests never launch programs.
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace mv {

using AbridorUrl = std::function<bool(const QUrl&)>;

// Opens the URL (QDesktopServices unless a test installed another); true when some
// application took it.
bool AbrirConEscritorio(const QUrl& url);
// A file of ours (a report, the manual) through the same opener. Unless a test installed
// an opener, it first asks the desktop which application opens files of this kind and
// starts nothing when there is none: the desktop's opener starts and reports success even
// when it then finds nothing to show the file with. The desktop is asked off the window
// thread (its helper may take a second for each kind it is asked about), once a run for
// each kind of file; meanwhile the busy cursor shows and every window goes on. When no
// application took the file, `sinAplicacion` runs on the window thread (at once where the
// answer was known), unless `owner`, when given, has gone meanwhile.
void AbrirFicheroConEscritorio(const QString& ruta, QWidget* owner,
                               std::function<void()> sinAplicacion);
// nullptr-like empty function restores QDesktopServices.
void FijarAbridorUrl(AbridorUrl abridor);
// For the tests: the desktop is asked again, as at the start of a run.
void OlvidarAplicaciones();

// The desktop file of the application that opens the file's kind (its MIME type or one
// it derives from, e.g. a log file is plain text), as the desktop's associations
// (xdg-mime) tell; "" when none does, or when the one it names runs only in a terminal
// (Terminal=true: a console editor shows nothing to a window program's player).
// `sinDetector` is set when the desktop offers no way to ask (no xdg-mime), so that the
// caller can only try the opener. It waits for the desktop's helper (up to 15 s for each kind
// it asks about): never on the window thread.
QString AplicacionPara(const QString& ruta, bool* sinDetector = nullptr);

}  // namespace mv
