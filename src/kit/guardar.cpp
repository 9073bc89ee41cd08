#include "kit/guardar.h"

#include <QFileInfo>

#include "model/extension.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "platform/guardado_atomico.h"

namespace mv {

QString GuardarConExtension(QWidget* owner, const QString& titulo, const QString& filtros,
                            const QString& propuesto, const QString& extension) {
    const QString elegido = Dialogos::Actual().Guardar(owner, titulo, filtros, propuesto);
    if (elegido.isEmpty()) return QString();
    const QString ruta =
        QString::fromStdString(AjustarExtension(elegido.toStdString(), extension.toStdString()));
    // The dialog asked about the name it confirmed; a different name is ours to ask about,
    // asked of the file the save would write: a path the system does not take whole is saved
    // all the same, and is no new file for that.
    if (ruta != elegido && DestinoExiste(ruta.toStdString())) {
        const QString pregunta = QStringLiteral("EL FICHERO ") + QFileInfo(ruta).fileName() +
                                 QStringLiteral(" YA EXISTE, ¿ DESEA REEMPLAZARLO ?");
        if (!Preguntar(owner, pregunta, false)) return QString();
    }
    return ruta;
}

}  // namespace mv
