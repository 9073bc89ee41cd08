#include "kit/escritorio.h"

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace mv {

namespace {
AbridorUrl& Abridor() {
    static AbridorUrl a;
    return a;
}
AbridorUrl& AbridorTrasPreguntar() {
    static AbridorUrl a;
    return a;
}

// The desktop answers at once, but its helper is a shell script that a loaded machine may
// keep for seconds: a slow answer only keeps the busy cursor a while, and is still the
// answer. Only a helper that says nothing for this long is given up.
std::atomic<int>& EsperaMs() {
    static std::atomic<int> ms{10000};
    return ms;
}

// Set once the program ends: a question still on its way is given up at once.
std::atomic<bool>& Abandonadas() {
    static std::atomic<bool> a{false};
    return a;
}

// How often a wait for the helper looks whether the program is ending.
constexpr int kVistazoMs = 50;
// The helper names one desktop file; what goes beyond is no answer of it.
constexpr qint64 kMaximoRespuesta = 4096;

// One run of the desktop's helper about one kind of file. It runs in a session of its own,
// so that, given up, it goes with every process it started.
class PreguntaAlAyudante {
  public:
    PreguntaAlAyudante(const QString& xdgMime, const QString& tipo) {
        p_.setChildProcessModifier([] { ::setsid(); });
        p_.setStandardInputFile(QProcess::nullDevice());
        p_.setStandardErrorFile(QProcess::nullDevice());
        p_.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), tipo});
    }
    ~PreguntaAlAyudante() {
        if (p_.state() == QProcess::NotRunning) return;
        // Not yet reaped, its number still names its session's group: nobody else's.
        const qint64 pid = p_.processId();
        if (pid > 0) {
            ::kill(-pid_t(pid), SIGKILL);
            ::kill(pid_t(pid), SIGKILL);  // in case it had not made its session yet
        }
        p_.waitForFinished(5000);
    }
    PreguntaAlAyudante(const PreguntaAlAyudante&) = delete;
    PreguntaAlAyudante& operator=(const PreguntaAlAyudante&) = delete;

    // Waits for the helper to end within the wait counted `desde` the question, keeping the
    // start of what it writes; false when it did not, or the program is ending.
    bool Esperar(const QElapsedTimer& desde) {
        for (;;) {
            Guardar();
            if (p_.state() == QProcess::NotRunning) return true;
            const qint64 queda = EsperaMs().load() - desde.elapsed();
            if (Abandonadas().load() || queda <= 0) return false;
            p_.waitForReadyRead(int(std::min<qint64>(queda, kVistazoMs)));
        }
    }
    // What the helper answered, once ended: "" when it failed, or wrote more than any name.
    QString Respuesta() const {
        if (p_.exitStatus() != QProcess::NormalExit || p_.exitCode() != 0 || demasiado_)
            return QString();
        return QString::fromLocal8Bit(salida_).trimmed();
    }

  private:
    // Keeps what the helper wrote up to the cap; the rest is read and dropped, so that a
    // helper that writes on and on neither fills the memory nor blocks on a full pipe.
    void Guardar() {
        const QByteArray leido = p_.readAllStandardOutput();
        const qint64 cabe = kMaximoRespuesta - salida_.size();
        if (leido.size() > cabe) demasiado_ = true;
        salida_ += leido.left(std::max<qint64>(0, cabe));
    }
    QProcess p_;
    QByteArray salida_;
    bool demasiado_ = false;
};

// A desktop file's name as the desktop gives it ("marca-visor.desktop"): one name, no path.
bool EsNombreDeEntrada(const QString& nombre) {
    if (!nombre.endsWith(QLatin1String(".desktop")) || nombre.startsWith(QLatin1Char('.')))
        return false;
    return std::none_of(nombre.cbegin(), nombre.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isSpace() || !c.isPrint();
    });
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

// The keys of the entry's own group ("[Desktop Entry]"), the first of each.
QHash<QByteArray, QByteArray> ClavesDeEntrada(const QString& fichero) {
    QHash<QByteArray, QByteArray> claves;
    QFile f(fichero);
    if (fichero.isEmpty() || !f.open(QIODevice::ReadOnly)) return claves;
    constexpr qint64 kMaximo = 256 * 1024;  // desktop entries are a few kilobytes
    bool enEntrada = false;
    for (const QByteArray& bruta : f.read(kMaximo).split('\n')) {
        const QByteArray linea = bruta.trimmed();
        if (linea.startsWith('[')) {
            enEntrada = linea == "[Desktop Entry]";
            continue;
        }
        const int igual = linea.indexOf('=');
        if (enEntrada && igual > 0 && !linea.startsWith('#')) {
            const QByteArray clave = linea.left(igual).trimmed();
            if (!claves.contains(clave)) claves.insert(clave, linea.mid(igual + 1).trimmed());
        }
    }
    return claves;
}

// A program as a desktop entry names it: a path, or a name found on the PATH.
bool ProgramaPresente(const QByteArray& programa) {
    const QString p = QString::fromUtf8(programa);
    if (p.isEmpty()) return false;
    if (p.startsWith(QLatin1Char('/'))) {
        const QFileInfo i(p);
        return i.isFile() && i.isExecutable();
    }
    return !QStandardPaths::findExecutable(p).isEmpty();
}

// The program an Exec line starts: its first word, which may be quoted.
QByteArray ProgramaDeExec(const QByteArray& exec) {
    if (exec.startsWith('"')) {
        const int fin = exec.indexOf('"', 1);
        return fin < 0 ? QByteArray() : exec.mid(1, fin - 1);
    }
    const int blanco = exec.indexOf(' ');
    return blanco < 0 ? exec : exec.left(blanco);
}

// Whether the desktop file names an application this desktop starts in a window: an
// answer that names none (an uninstalled viewer a stale cache still lists, or anything
// else) would start nothing and show nothing. A console program (Terminal=true) started
// from a window program has nowhere to show the file.
bool EsAplicacion(const QString& aplicacion) {
    if (!EsNombreDeEntrada(aplicacion)) return false;
    const QHash<QByteArray, QByteArray> claves = ClavesDeEntrada(FicheroEntrada(aplicacion));
    if (claves.value("Type") != "Application" || claves.value("Hidden") == "true" ||
        claves.value("Terminal") == "true")
        return false;
    if (claves.contains("TryExec") && !ProgramaPresente(claves.value("TryExec"))) return false;
    return ProgramaPresente(ProgramaDeExec(claves.value("Exec")));
}

// What the desktop answered about a kind of file (AplicacionPara).
struct AplicacionDelTipo {
    QString aplicacion;
    bool sinDetector = false;
    bool sinRespuesta = false;
};

// The desktop's questions and answers of this run, by kind of file: an application found,
// or a question still on its way, so that an opening meanwhile waits for it instead of asking
// again. Touched on the window thread only.
QHash<QString, QFuture<AplicacionDelTipo>>& Respuestas() {
    static QHash<QString, QFuture<AplicacionDelTipo>> r;
    return r;
}

// The threads that ask the desktop, of their own: a long job of a window (the reduction)
// never holds a question behind it, nor one question another. When the program ends, every
// question still on its way is given up, its helper ended: the end waits for none.
class Preguntas : public QObject {
  public:
    explicit Preguntas(QObject* padre) : QObject(padre), hilos_(new QThreadPool(this)) {
        hilos_->setMaxThreadCount(8);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [] { Abandonadas() = true; });
    }
    ~Preguntas() override {
        Abandonadas() = true;
        hilos_->waitForDone();
    }
    QThreadPool* Hilos() const { return hilos_; }

  private:
    QThreadPool* hilos_;
};

QThreadPool* HilosDePreguntas() {
    static QPointer<Preguntas> p;
    if (!p) p = new Preguntas(qApp);
    return p->Hilos();
}

// The answer for the kind of `ruta`: the one kept, the question on its way, or a new question,
// off the window thread.
QFuture<AplicacionDelTipo> RespuestaPara(const QString& ruta) {
    const QString tipo = QMimeDatabase().mimeTypeForFile(ruta).name();
    auto pedida = Respuestas().find(tipo);
    // Where the desktop had no application, or did not answer, the player may have put that
    // right since (installed a viewer): only an application found stands for the run.
    if (pedida != Respuestas().end() &&
        (!pedida->isFinished() || !pedida->result().aplicacion.isEmpty()))
        return *pedida;
    QFuture<AplicacionDelTipo> pregunta = QtConcurrent::run(HilosDePreguntas(), [ruta] {
        AplicacionDelTipo r;
        r.aplicacion = AplicacionPara(ruta, &r.sinDetector, &r.sinRespuesta);
        return r;
    });
    Respuestas().insert(tipo, pregunta);
    return pregunta;
}

bool Lanzar(const QUrl& url) {
    if (AbridorTrasPreguntar()) return AbridorTrasPreguntar()(url);
    return QDesktopServices::openUrl(url);
}
}  // namespace

bool AbrirConEscritorio(const QUrl& url) {
    if (Abridor()) return Abridor()(url);
    return QDesktopServices::openUrl(url);
}

QString AplicacionPara(const QString& ruta, bool* sinDetector, bool* sinRespuesta) {
    if (sinDetector) *sinDetector = false;
    if (sinRespuesta) *sinRespuesta = false;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        if (sinDetector) *sinDetector = true;
        return QString();
    }
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(ruta);
    QStringList tipos{tipo.name()};
    tipos << tipo.allAncestors();
    if (Abandonadas().load()) {
        if (sinRespuesta) *sinRespuesta = true;
        return QString();
    }
    // Every kind asked at once: the helper's time is paid once, not once for each kind. The
    // most particular kind that has an answer decides; those still running then are ended.
    std::vector<std::unique_ptr<PreguntaAlAyudante>> preguntas;
    for (const QString& t : tipos)
        preguntas.push_back(std::make_unique<PreguntaAlAyudante>(xdgMime, t));
    QElapsedTimer desde;
    desde.start();
    for (const auto& p : preguntas) {
        if (!p->Esperar(desde)) {
            if (sinRespuesta) *sinRespuesta = true;
            return QString();
        }
        const QString app = p->Respuesta();
        if (!app.isEmpty()) return EsAplicacion(app) ? app : QString();
    }
    return QString();
}

void AbrirFicheroConEscritorio(const QString& ruta, QWidget* owner,
                               std::function<void(SinAbrir)> sinAbrir) {
    const QUrl url = QUrl::fromLocalFile(ruta);  // the path travels whole, never on a command line
    // The application, once found, takes the file even where the window has gone; our own
    // way of showing it needs the window.
    const QPointer<QWidget> ventana(owner);
    const auto noAbierto = [ventana, conVentana = owner != nullptr, sinAbrir](SinAbrir motivo) {
        if (sinAbrir && (ventana || !conVentana)) sinAbrir(motivo);
    };
    if (Abridor()) {
        if (!Abridor()(url)) noAbierto(SinAbrir::NingunaAplicacion);
        return;
    }
    const auto abrir = [url, noAbierto](const AplicacionDelTipo& r) {
        if (r.sinRespuesta)
            noAbierto(SinAbrir::SinRespuesta);
        else if ((r.aplicacion.isEmpty() && !r.sinDetector) || !Lanzar(url))
            noAbierto(SinAbrir::NingunaAplicacion);
    };
    const QFuture<AplicacionDelTipo> respuesta = RespuestaPara(ruta);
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

void PreguntarDeAntemano(const QStringList& rutas) {
    for (const QString& ruta : rutas) RespuestaPara(ruta);
}

void FijarAbridorUrl(AbridorUrl abridor) { Abridor() = std::move(abridor); }

void FijarAbridorTrasPreguntar(AbridorUrl abridor) { AbridorTrasPreguntar() = std::move(abridor); }

void FijarEsperaDelEscritorio(int ms) { EsperaMs() = ms; }

void OlvidarAplicaciones() { Respuestas().clear(); }

}  // namespace mv
