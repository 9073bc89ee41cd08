#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>

#include "app/windows/frmAcercaDe.h"
#include "app/windows/frmCondici.h"
#include "common/formato.h"
#include "kit/ayuda.h"
#include "kit/traducciones.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"
#include "platform/texto.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marvento"));
    QApplication::setOrganizationName(QStringLiteral("Marvento"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    mv::CargarTraduccionesQt();

    // Numbers are shown and read with the player's own separators.
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString miles = locale.groupSeparator();
    const char d =
        decimal.size() == 1 && decimal.at(0).unicode() < 128 ? decimal.at(0).toLatin1() : ',';
    const char m = miles.size() == 1 && miles.at(0).unicode() < 128 ? miles.at(0).toLatin1()
                                                                    : (d == '.' ? ',' : '.');
    mv::Separadores().decimal = d;
    mv::Separadores().miles = m;

    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!carpeta.isEmpty()) mv::FijarCarpetaPrograma(carpeta.toStdString());
    // Saves cut short by an earlier run that ended mid-write leave their temporary files.
    mv::LimpiarTemporalesHuerfanos(mv::CarpetaPrograma());
    mv::InstalarAyuda(QApplication::applicationDirPath());
    mv::frmAcercaDe::InstalarHistoria();

    mv::Modelo modelo;
    mv::frmCondici ventana(modelo);
    ventana.show();
    return app.exec();
}
