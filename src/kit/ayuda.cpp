/*
 * Opens the program's PDF manual and keeps an installed copy up to date. AbrirAyuda checks that
 * the file exists before asking the desktop to open it. Both failure paths end in NoSeAbre, which
 * builds one error message saying where the manual lies or where it was looked for.
 * CarpetaDelManual picks the folder holding the manual, and InstalarAyuda copies a newer manual
 * into place through a temporary file.
 */
#include "kit/ayuda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "platform/carpeta.h"

namespace mv {

namespace {
QString RutaAyuda() { return QString::fromStdString(RutaPrograma(kFicheroAyuda).string()); }

// The player can still open the manual by hand: the message says which file it is and where
// it lies (or where it was looked for).
void NoSeAbre(QWidget* owner, const QFileInfo& manual,
              SinAbrir motivo = SinAbrir::NingunaAplicacion) {
    QString texto = QStringLiteral("ERROR: FICHERO DE AYUDA(") + QLatin1String(kFicheroAyuda) +
                    QStringLiteral(") NO ENCONTRADO O ERRONEO\r\n\r\n");
    const QString carpeta = QDir::toNativeSeparators(manual.absolutePath());
    // Three texts: the file exists but the desktop gave no answer in time, the file exists but no
    // application opens it, or the file is absent.
    if (manual.isFile() && motivo == SinAbrir::SinRespuesta)
        // Not that there is none: the desktop may answer at the next try.
        texto += QStringLiteral(
                     "El escritorio no ha dicho a tiempo qué aplicación abre el manual "
                     "(un fichero PDF); pruebe de nuevo dentro de un momento.\r\nEl manual es "
                     "el fichero ") +
                 QLatin1String(kFicheroAyuda) + QStringLiteral(" de la carpeta ") + carpeta;
    else if (manual.isFile())
        texto += QStringLiteral(
                     "No hay ninguna aplicación en este escritorio que abra el manual "
                     "(un fichero PDF).\r\nEl manual es el fichero ") +
                 QLatin1String(kFicheroAyuda) + QStringLiteral(" de la carpeta ") + carpeta;
    else
        texto += QStringLiteral("Se ha buscado el fichero ") + QLatin1String(kFicheroAyuda) +
                 QStringLiteral(" en la carpeta ") + carpeta;
    Error(owner, texto);
}
}  // namespace

void AbrirAyuda(QWidget* owner) {
    const QString ruta = RutaAyuda();
    const QFileInfo manual(ruta);
    // A missing file is reported at once, without involving the desktop.
    if (!manual.isFile()) {
        NoSeAbre(owner, manual);
        return;
    }
    AbrirFicheroConEscritorio(
        ruta, owner, [owner, manual](SinAbrir motivo) { NoSeAbre(owner, manual, motivo); });
}

QString CarpetaDelManual(const QString& carpetaDelPrograma, const QString& datosRelativos) {
    const QDir programa(carpetaDelPrograma);
    // The program folder wins when it holds the manual. Otherwise the data folder relative to it
    // is used: "/app/bin" with "../datos" gives "/app/datos".
    if (QFileInfo(programa.filePath(QLatin1String(kFicheroAyuda))).isFile()) return programa.path();
    return QDir::cleanPath(programa.filePath(datosRelativos));
}

bool InstalarAyuda(const QString& carpetaDelPrograma) {
    const QString destino = RutaAyuda();
    const QFileInfo origen(carpetaDelPrograma + QLatin1Char('/') + QLatin1String(kFicheroAyuda));
    const QFileInfo actual(destino);
    // Copies only when the source exists and the installed copy is missing or has an older
    // modification time.
    if (origen.isFile() && (!actual.exists() || actual.lastModified() < origen.lastModified())) {
        const QString temporal = destino + QStringLiteral(".nuevo");
        // A temporary file left by an earlier try would make QFile::copy fail, since it does not
        // overwrite.
        QFile::remove(temporal);
        if (QFile::copy(origen.absoluteFilePath(), temporal)) {
            // The old manual is removed only after the copy succeeded, because QFile::rename does
            // not replace an existing file.
            QFile::remove(destino);
            QFile::rename(temporal, destino);
        }
    }
    // True when a manual file exists at the destination after the attempt, whether newly copied or
    // already there.
    return QFileInfo(destino).isFile();
}

}  // namespace mv
