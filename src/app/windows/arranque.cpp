#include "app/windows/arranque.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>

#include "app/windows/frmAcercaDe.h"
#include "common/formato.h"
#include "kit/ayuda.h"
#include "kit/escritorio.h"
#include "kit/recursos.h"
#include "kit/traducciones.h"
#include "kit/ventanas.h"
#include "platform/carpeta.h"
#include "platform/guardado_atomico.h"

namespace mv {

void PrepararAplicacion() {
    QApplication::setApplicationName(QStringLiteral("Marvento"));
    QApplication::setOrganizationName(QStringLiteral("Marvento"));
    // The desktop matches the windows with the installed entry, and so with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("marvento"));
    IniciarRecursos();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/marvento.svg")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    CargarTraduccionesQt();
    ColocarTodasLasVentanas();

    // Numbers are shown and read with the player's own separators.
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString miles = locale.groupSeparator();
    const char d =
        decimal.size() == 1 && decimal.at(0).unicode() < 128 ? decimal.at(0).toLatin1() : ',';
    const char m = miles.size() == 1 && miles.at(0).unicode() < 128 ? miles.at(0).toLatin1()
                                                                    : (d == '.' ? ',' : '.');
    Separadores().decimal = d;
    Separadores().miles = m;
}

void PrepararCarpetaPrograma(const QString& carpetaDatos) {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!carpeta.isEmpty()) FijarCarpetaPrograma(carpeta.toStdString());
    // Saves cut short by an earlier run that ended mid-write leave their temporary files.
    LimpiarTemporalesHuerfanos(CarpetaPrograma());
    InstalarAyuda(carpetaDatos);
    // The desktop takes a second or more to say which application opens a kind of file: asked
    // now, the player's first "Manual" or report finds the answer, or the question on its way.
    PreguntarDeAntemano({QString::fromStdString(RutaPrograma(kFicheroAyuda).string()),
                         QString::fromStdString(RutaPrograma("marvento_INFORME.txt").string())});
    frmAcercaDe::InstalarHistoria();
}

}  // namespace mv
