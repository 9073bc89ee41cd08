#pragma once
// Opening files with the desktop's default application, behind one replaceable
// function so tests never launch programs.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace mv {

using AbridorUrl = std::function<bool(const QUrl&)>;

// Why the desktop did not open a file of ours.
enum class SinAbrir {
    // The desktop has no application for its kind, or the one it named took nothing.
    NingunaAplicacion,
    // The desktop's helper did not say in time which application opens it.
    SinRespuesta,
};

// Opens the URL (QDesktopServices unless a test installed another); true when some
// application took it.
bool AbrirConEscritorio(const QUrl& url);
// A file of ours (a report, the manual) through the same opener. Unless a test installed
// an opener, it first asks the desktop which application opens files of this kind and
// starts nothing when there is none: the desktop's opener starts and reports success even
// when it then finds nothing to show the file with. The desktop is asked off the window
// thread (its helper may take a second), about the kind and every kind it derives from at
// once; meanwhile the busy cursor shows and every window goes on. Only an application found
// is kept for the run: where there was none, or the desktop did not answer, it is asked again
// at the next opening. When no application took the file, `sinAbrir` runs on the window
// thread with the reason (at once where the answer was known), unless `owner`, when given,
// has gone meanwhile.
void AbrirFicheroConEscritorio(const QString& ruta, QWidget* owner,
                               std::function<void(SinAbrir)> sinAbrir);
// Asks the desktop now, off the window thread, about the kinds of these files, so that their
// first opening finds the answer, or the question already on its way.
void PreguntarDeAntemano(const QStringList& rutas);
// nullptr-like empty function restores QDesktopServices.
void FijarAbridorUrl(AbridorUrl abridor);
// For the tests: the desktop is asked as in a run, and the file is given to `abridor` instead
// of QDesktopServices once the desktop named an application (an empty function restores it).
void FijarAbridorTrasPreguntar(AbridorUrl abridor);
// For the tests: how long the desktop's helper is waited for (10 s in a run).
void FijarEsperaDelEscritorio(int ms);
// For the tests: the desktop is asked again, as at the start of a run.
void OlvidarAplicaciones();

// The desktop file of the application that opens the file's kind (its MIME type or one
// it derives from, e.g. a log file is plain text), as the desktop's associations
// (xdg-mime) tell; "" when none does, or when what it names is no application of this
// desktop: no desktop entry of that name in its applications folders, or one that is no
// application that starts here (hidden, not of type Application, its program missing), or
// that runs only in a terminal (Terminal=true: a console editor shows nothing to a window
// program's player). `sinDetector` is set when the desktop offers no way to ask (no
// xdg-mime), so that the caller can only try the opener; `sinRespuesta` when its helper did
// not answer within the wait (FijarEsperaDelEscritorio), or the program is ending: the helper
// is then ended with every process it started. It waits for the helper: never on the window
// thread.
QString AplicacionPara(const QString& ruta, bool* sinDetector = nullptr,
                       bool* sinRespuesta = nullptr);

}  // namespace mv
