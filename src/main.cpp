#include <QApplication>

#include "app/windows/arranque.h"
#include "app/windows/frmCondici.h"
#include "kit/ayuda.h"
#include "model/combinacion.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mv::PrepararAplicacion();
    // MARVENTO_DATOS: where an installed program's data folder lies, from its own folder.
    mv::PrepararCarpetaPrograma(
        mv::CarpetaDelManual(QApplication::applicationDirPath(), QStringLiteral(MARVENTO_DATOS)));

    mv::Modelo modelo;
    mv::frmCondici ventana(modelo);
    ventana.show();
    return app.exec();
}
