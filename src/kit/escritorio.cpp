#include "kit/escritorio.h"

#include <QDesktopServices>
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
        if (!app.isEmpty()) return app;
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
