#include "kit/escritorio.h"

#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace mv {

namespace {
AbridorUrl& Abridor() {
    static AbridorUrl a;
    return a;
}

QString PorDefecto(const QString& xdgMime, const QString& tipo) {
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), tipo});
    // The desktop answers at once; a hung helper must not hang the program.
    if (!p.waitForFinished(3000)) {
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

bool AbrirFicheroConEscritorio(const QString& ruta) {
    const QUrl url = QUrl::fromLocalFile(ruta);  // the path travels whole, never on a command line
    if (Abridor()) return Abridor()(url);
    bool sinDetector = false;
    if (AplicacionPara(ruta, &sinDetector).isEmpty() && !sinDetector) return false;
    return QDesktopServices::openUrl(url);
}

void FijarAbridorUrl(AbridorUrl abridor) { Abridor() = std::move(abridor); }

}  // namespace mv
