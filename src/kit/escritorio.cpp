#include "kit/escritorio.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QMimeDatabase>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "platform/proceso.h"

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
// answer. Only a helper that says nothing for this long is given up. An opener that has not
// failed by then is taken to run what it found.
std::atomic<int>& EsperaMs() {
    static std::atomic<int> ms{10000};
    return ms;
}

// Set once the program ends: a question still on its way is given up at once.
std::atomic<bool>& Abandonadas() {
    static std::atomic<bool> a{false};
    return a;
}

// The helper names one desktop file; what goes beyond is no answer of it.
constexpr std::size_t kMaximoRespuesta = 4096;
// How often a wait for the helper looks whether the program is ending, and the watch of the
// opener whether it has ended.
constexpr int kVistazoMs = 20;

// A desktop file's name as the desktop gives it ("marca-visor.desktop"): one name, no path.
bool EsNombreDeEntrada(const QString& nombre) {
    if (!nombre.endsWith(QLatin1String(".desktop")) || nombre.startsWith(QLatin1Char('.')))
        return false;
    return std::none_of(nombre.cbegin(), nombre.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isSpace() || !c.isPrint();
    });
}

// Whether the desktop file lies where the desktop's opener looks for it: in an applications
// folder of the desktop or any folder below one, by its name or with its first '-' read as a
// folder ("marca-visor.desktop" as "marca/visor.desktop").
bool EntradaPresente(const QString& aplicacion) {
    QString enCarpeta = aplicacion;
    if (const int guion = enCarpeta.indexOf(QLatin1Char('-')); guion >= 0)
        enCarpeta[guion] = QLatin1Char('/');
    // Applications folders hold a few subfolders; a tree beyond this is no desktop's.
    int carpetas = 1000;
    const auto esta = [&](const QString& carpeta) {
        for (const QString& nombre : {aplicacion, enCarpeta}) {
            const QFileInfo f(carpeta + QLatin1Char('/') + nombre);
            if (f.isFile() && f.isReadable()) return true;
        }
        return false;
    };
    for (const QString& raiz :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        if (esta(raiz)) return true;
        QDirIterator sub(raiz, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (sub.hasNext() && --carpetas > 0)
            if (esta(sub.next())) return true;
    }
    return false;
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
    // Where the desktop named no application, or did not answer, the player may have put that
    // right since: only an application named stands for the run.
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

// An opening of one file on its way: the question, then the opener's verdict. The clicks on
// the same file meanwhile join it, so that one opening shows one viewer or one box.
struct Apertura {
    struct Clic {
        QPointer<QWidget> ventana;
        bool conVentana = false;
        std::function<void(SinAbrir)> sinAbrir;
    };
    std::vector<Clic> clics;
};
// By the file's path. Touched on the window thread only.
QHash<QString, std::shared_ptr<Apertura>>& Aperturas() {
    static QHash<QString, std::shared_ptr<Apertura>> a;
    return a;
}

// Ends the opening; where nothing took the file, the latest click whose window is still there
// says so (its report is the file's latest text).
void Concluir(const QString& ruta, const std::shared_ptr<Apertura>& apertura,
              std::optional<SinAbrir> motivo) {
    if (Aperturas().value(ruta) == apertura) Aperturas().remove(ruta);
    if (!motivo) return;
    for (auto c = apertura->clics.rbegin(); c != apertura->clics.rend(); ++c)
        if (c->sinAbrir && (c->ventana || !c->conVentana)) {
            c->sinAbrir(*motivo);
            return;
        }
}

// Hands the file to the desktop's opener, and gives `veredicto` whether it took the file, as
// the opener itself tells: xdg-open decides in its own way on each desktop (on some it asks
// only about the file's own kind, on others it tries other programs, a browser, a terminal
// for a console program), and ends with an error where it started nothing. An opener still
// running after the wait runs the application it found, as it does while that is open.
void Lanzar(const QString& ruta, std::function<void(bool)> veredicto) {
    const QUrl url = QUrl::fromLocalFile(ruta);
    if (AbridorTrasPreguntar()) {
        veredicto(AbridorTrasPreguntar()(url));
        return;
    }
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        veredicto(QDesktopServices::openUrl(url));
        return;
    }
    // The path travels whole as one argument, never through a shell. Whatever becomes of the
    // watch (the program ends meanwhile), the opener and what it started run on.
    const std::shared_ptr<ProcesoDeSesion> abridor(
        new ProcesoDeSesion(QFile::encodeName(xdgOpen).toStdString(),
                            {QFile::encodeName(ruta).toStdString()}),
        [](ProcesoDeSesion* p) {
            p->Soltar();
            delete p;
        });
    if (!abridor->Iniciado()) {
        veredicto(false);
        return;
    }
    QElapsedTimer desde;
    desde.start();
    auto* reloj = new QTimer(qApp);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, abridor, desde, veredicto] {
        bool abierto = true;
        if (abridor->Terminado()) {
            abierto = abridor->Codigo() == 0;
            // A failed opening leaves nothing of its own behind (a helper's stray child).
            if (!abierto) abridor->TerminarSesion();
        } else if (desde.elapsed() < EsperaMs().load()) {
            return;
        }
        reloj->stop();
        reloj->deleteLater();
        veredicto(abierto);
    });
    reloj->start(kVistazoMs);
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
    if (Abandonadas().load()) {
        if (sinRespuesta) *sinRespuesta = true;
        return QString();
    }
    // The file's own kind, the one the opener asks about.
    const QString tipo = QMimeDatabase().mimeTypeForFile(ruta).name();
    // Ended however it ends (answered, given up, the program ending), with every process it
    // started: one left behind would outlive the program.
    ProcesoDeSesion ayudante(QFile::encodeName(xdgMime).toStdString(),
                             {"query", "default", tipo.toStdString()}, true, kMaximoRespuesta);
    if (!ayudante.Iniciado()) return QString();
    QElapsedTimer desde;
    desde.start();
    while (!ayudante.Esperar(kVistazoMs)) {
        if (Abandonadas().load() || desde.elapsed() >= EsperaMs().load()) {
            if (sinRespuesta) *sinRespuesta = true;
            return QString();
        }
    }
    if (ayudante.Codigo() != 0 || ayudante.SalidaDesbordada()) return QString();
    const QString app = QString::fromLocal8Bit(ayudante.Salida()).trimmed();
    return EsNombreDeEntrada(app) && EntradaPresente(app) ? app : QString();
}

void AbrirFicheroConEscritorio(const QString& ruta, QWidget* owner,
                               std::function<void(SinAbrir)> sinAbrir) {
    if (Abridor()) {
        if (!Abridor()(QUrl::fromLocalFile(ruta)) && sinAbrir)
            sinAbrir(SinAbrir::NingunaAplicacion);
        return;
    }
    // The application, once found, takes the file even where the window has gone; our own
    // way of showing it needs the window.
    const Apertura::Clic clic{owner, owner != nullptr, std::move(sinAbrir)};
    if (const auto enCurso = Aperturas().value(ruta)) {
        enCurso->clics.push_back(clic);
        return;
    }
    const auto apertura = std::make_shared<Apertura>();
    apertura->clics.push_back(clic);
    Aperturas().insert(ruta, apertura);
    const auto abrir = [ruta, apertura](const AplicacionDelTipo& r) {
        // A desktop that did not answer would keep its opener waiting as long: it is not
        // started.
        if (r.sinRespuesta) {
            Concluir(ruta, apertura, SinAbrir::SinRespuesta);
            return;
        }
        // Where the desktop names no application for the file's kind, its opener finds none
        // either: it would only fall back on a browser or a mailcap entry, nothing the player
        // chose for the file.
        if (r.aplicacion.isEmpty() && !r.sinDetector) {
            Concluir(ruta, apertura, SinAbrir::NingunaAplicacion);
            return;
        }
        Lanzar(ruta, [ruta, apertura](bool abierto) {
            Concluir(ruta, apertura,
                     abierto ? std::nullopt : std::optional(SinAbrir::NingunaAplicacion));
        });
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

int AperturasEnCurso() { return int(Aperturas().size()); }

}  // namespace mv
