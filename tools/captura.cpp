// Build-time tool: the README's picture of the main window. The window opens as the
// program opens it, loads a base file through its own "Cargar" (a scripted dialog names
// the file, scripted boxes take the load report), runs the conditioning and saves its
// picture. Usage: captura <base file> <picture.png> [filter to switch off...]
// (the filter by its base-file key, its switch clicked as a player clicks it).
#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QTemporaryDir>

#include "app/windows/arranque.h"
#include "app/windows/frmCondici.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "model/registro.h"
#include "platform/carpeta.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    mv::PrepararAplicacion();
    // A program folder of its own: no configuration of whoever runs it changes the picture.
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return 1;
    mv::FijarCarpetaPrograma(carpeta.path().toStdString());

    mv::Modelo modelo;
    mv::frmCondici ventana(modelo);
    ventana.show();
    mv::MensajesGuion mensajes;
    mensajes.Responder(true);
    mv::DialogosGuion dialogos;
    dialogos.Devolver(QString::fromLocal8Bit(argv[1]));
    ventana.CargarBase(QStringLiteral("Cargar"));
    for (int i = 3; i < argc; ++i) {
        const int filtro = mv::IndicePorClave(argv[i]);
        auto* interruptor =
            ventana.findChild<QCheckBox*>(QStringLiteral("chkCondicionar_%1").arg(filtro));
        if (filtro < 0 || !interruptor || !interruptor->isChecked()) return 1;
        interruptor->click();
    }
    if (!ventana.CondicionarYEsperar()) return 1;
    QApplication::processEvents();
    return ventana.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
