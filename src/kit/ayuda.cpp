#include "kit/ayuda.h"

#include <QFile>
#include <QFileInfo>

#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "platform/carpeta.h"

namespace mv {

namespace {
QString RutaAyuda() { return QString::fromStdString(RutaPrograma(kFicheroAyuda).string()); }
}  // namespace

void AbrirAyuda(QWidget* owner) {
    const QString ruta = RutaAyuda();
    if (!QFileInfo(ruta).isFile() || !AbrirFicheroConEscritorio(ruta))
        Error(owner, QStringLiteral("ERROR: FICHERO DE AYUDA(") + QLatin1String(kFicheroAyuda) +
                         QStringLiteral(") NO ENCONTRADO O ERRONEO"));
}

bool InstalarAyuda(const QString& carpetaDelPrograma) {
    const QString destino = RutaAyuda();
    const QFileInfo origen(carpetaDelPrograma + QLatin1Char('/') + QLatin1String(kFicheroAyuda));
    const QFileInfo actual(destino);
    if (origen.isFile() && (!actual.exists() || actual.lastModified() < origen.lastModified())) {
        const QString temporal = destino + QStringLiteral(".nuevo");
        QFile::remove(temporal);
        if (QFile::copy(origen.absoluteFilePath(), temporal)) {
            QFile::remove(destino);
            QFile::rename(temporal, destino);
        }
    }
    return QFileInfo(destino).isFile();
}

}  // namespace mv
