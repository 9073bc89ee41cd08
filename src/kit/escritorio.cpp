#include "kit/escritorio.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrentRun>

namespace mv {

namespace {
AbridorUrl& Abridor() {
    static AbridorUrl a;
    return a;
}

QString PorDefecto(const QString& xdgMime, const QString& tipo) {
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), tipo});
    // The desktop answers at once, but its helper is a shell script that a loaded machine may
    // keep for seconds: asked off the window thread, a slow answer only keeps the busy cursor
    // a while, and is still the answer. Only a hung helper is given up.
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(1000);
        return QString();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The desktop entry's file: an entry named "marca-visor.desktop" may also live in a
// subfolder ("marca/visor.desktop") of an applications folder.
QString FicheroEntrada(const QString& aplicacion) {
    QString nombre = aplicacion;
    for (int desde = 0;;) {
        const QString ruta = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nombre);
        if (!ruta.isEmpty()) return ruta;
        const int guion = nombre.indexOf(QLatin1Char('-'), desde);
        if (guion < 0) return QString();
        nombre[guion] = QLatin1Char('/');
        desde = guion + 1;
    }
}

// True when the desktop entry asks for a terminal to run in (a console editor): started
// from a window program, it has nowhere to show the file.
bool NecesitaTerminal(const QString& aplicacion) {
    QFile f(FicheroEntrada(aplicacion));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kMaximo = 256 * 1024;  // desktop entries are a few kilobytes
    bool enEntrada = false;
    for (const QByteArray& bruta : f.read(kMaximo).split('\n')) {
        const QByteArray linea = bruta.trimmed();
        if (linea.startsWith('[')) {
            enEntrada = linea == "[Desktop Entry]";
            continue;
        }
        const int igual = linea.indexOf('=');
        if (enEntrada && igual > 0 && linea.left(igual).trimmed() == "Terminal")
            return linea.mid(igual + 1).trimmed() == "true";
    }
    return false;
}

// What the desktop answered about a kind of file (AplicacionPara).
struct AplicacionDelTipo {
    QString aplicacion;
    bool sinDetector = false;
};

// The desktop's answers of this run, by kind of file; one still coming is there too, so
// that a second opening waits for it instead of asking again. Touched on the window thread
// only.
QHash<QString, QFuture<AplicacionDelTipo>>& Respuestas() {
    static QHash<QString, QFuture<AplicacionDelTipo>> r;
    return r;
}

// The threads that ask the desktop, of their own: a long job of a window (the reduction)
// never holds a question behind it. They go with the application.
QThreadPool* HilosDePreguntas() {
    static QPointer<QThreadPool> p;
    if (!p) p = new QThreadPool(qApp);
    return p;
}

// Asks the desktop which application opens files of the kind of `ruta`, off the window thread.
QFuture<AplicacionDelTipo> PreguntarAlEscritorio(const QString& ruta) {
    return QtConcurrent::run(HilosDePreguntas(), [ruta] {
        AplicacionDelTipo r;
        r.aplicacion = AplicacionPara(ruta, &r.sinDetector);
        return r;
    });
}
}  // namespace

bool AbrirConEscritorio(const QUrl& url) {
    if (Abridor()) return Abridor()(url);
    return QDesktopServices::openUrl(url);
}

QString AplicacionPara(const QString& ruta, bool* sinDetector) {
    if (sinDetector) *sinDetector = false;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        if (sinDetector) *sinDetector = true;
        return QString();
    }
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(ruta);
    QStringList tipos{tipo.name()};
    tipos << tipo.allAncestors();
    for (const QString& t : tipos) {
        const QString app = PorDefecto(xdgMime, t);
        if (!app.isEmpty()) return NecesitaTerminal(app) ? QString() : app;
    }
    return QString();
}

void AbrirFicheroConEscritorio(const QString& ruta, QWidget* owner,
                               std::function<void()> sinAplicacion) {
    const QUrl url = QUrl::fromLocalFile(ruta);  // the path travels whole, never on a command line
    // The application, once found, takes the file even where the window has gone; our own
    // way of showing it needs the window.
    const QPointer<QWidget> ventana(owner);
    const auto ninguna = [ventana, conVentana = owner != nullptr, sinAplicacion] {
        if (sinAplicacion && (ventana || !conVentana)) sinAplicacion();
    };
    if (Abridor()) {
        if (!Abridor()(url)) ninguna();
        return;
    }
    const auto abrir = [url, ninguna](const AplicacionDelTipo& r) {
        if ((r.aplicacion.isEmpty() && !r.sinDetector) || !QDesktopServices::openUrl(url))
            ninguna();
    };
    const QString tipo = QMimeDatabase().mimeTypeForFile(ruta).name();
    auto pedida = Respuestas().constFind(tipo);
    if (pedida == Respuestas().cend())
        pedida = Respuestas().insert(tipo, PreguntarAlEscritorio(ruta));
    const QFuture<AplicacionDelTipo> respuesta = *pedida;
    if (respuesta.isFinished()) {
        abrir(respuesta.result());
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    auto* vigilante = new QFutureWatcher<AplicacionDelTipo>(qApp);
    QObject::connect(vigilante, &QFutureWatcherBase::finished, vigilante, [vigilante, abrir] {
        QApplication::restoreOverrideCursor();
        vigilante->deleteLater();
        abrir(vigilante->result());
    });
    vigilante->setFuture(respuesta);
}

void FijarAbridorUrl(AbridorUrl abridor) { Abridor() = std::move(abridor); }

void OlvidarAplicaciones() { Respuestas().clear(); }

}  // namespace mv
