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
// A file of ours (a report, the manual), handed to the desktop's opener (xdg-open) and judged
// as the opener itself tells: an opener that ends with an error started nothing, one that
// ends well or still runs after the wait started what shows the file. Unless a test installed
// an opener, the desktop is first asked, off the window thread, which application opens files
// of this kind (its helper may take a second; meanwhile the busy cursor shows and every window
// goes on): where it names none, or does not answer (its opener would wait as long), the file
// is not handed to the opener. Only an application named is kept for the run: where there was
// none, or the desktop did not answer, it is asked again at the next opening. A click on a file
// whose opening is on its way joins it. When nothing took the file, `sinAbrir` runs on the
// window thread with the reason (at once where it was known), once for the clicks joined: the
// latest's whose `owner`, when given, has not gone meanwhile.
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
// For the tests: how long the desktop's helper is waited for, and the opener's failure (10 s in a
// run).
void FijarEsperaDelEscritorio(int ms);
// For the tests: the desktop is asked again, as at the start of a run.
void OlvidarAplicaciones();
// For the tests: how many openings of files are on their way (the desktop asked, or the opener
// not yet judged).
int AperturasEnCurso();

// The desktop file of the application that opens the file's own kind (its MIME type), as the
// desktop's associations (xdg-mime) tell: "" when none does, or when what the helper says is no
// desktop file's name, or one that no applications folder holds where the opener looks for it.
// Whether that application starts is for the opener to tell. The helper runs in a session of
// its own and is ended with every process it started, however it ended. `sinDetector` is set
// when the desktop offers no way to ask (no xdg-mime), so that the caller can only try the
// opener; `sinRespuesta` when its helper did not answer within the wait
// (FijarEsperaDelEscritorio), or the program is ending. It waits for the helper: never on the
// window thread.
QString AplicacionPara(const QString& ruta, bool* sinDetector = nullptr,
                       bool* sinRespuesta = nullptr);

}  // namespace mv
