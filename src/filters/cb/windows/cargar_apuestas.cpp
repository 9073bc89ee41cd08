/*
 * Wraps the bets-file load for the editors: an open dialog, a complete read, then a slot-by-slot
 * hand-off to the caller's callback, and a notice with the count.
 */
#include "filters/cb/windows/cargar_apuestas.h"

#include <string>
#include <vector>

#include "filters/cb/apuestas_cb.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"

namespace mv {

int CargarCBsDeApuestas(QWidget* padre, const QString& titulo, const QString& error, int maximo,
                        const std::function<void(int, const FilasCB&)>& poner) {
    const QString ruta = Dialogos::Actual().Abrir(
        padre, titulo,
        QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                       "Todos los archivos (*.*)|*.*|"));
    if (ruta.isEmpty()) return -1;
    std::vector<FilasCB> leidas;
    std::string causa;
    if (!LeerColumnasDeApuestas(ruta.toStdString(), maximo, leidas, causa)) {
        Error(padre, QStringLiteral("%1 (%2)").arg(error, QString::fromStdString(causa)));
        return -1;
    }
    // Every slot 1..maximo is overwritten, so slots past the end of the file are emptied rather
    // than kept. For example, a 3-line file with maximo 5 fills slots 1..3 and empties slots 4 and
    // 5.
    for (int k = 1; k <= maximo; ++k)
        poner(k, std::size_t(k) <= leidas.size() ? leidas[std::size_t(k - 1)] : FilasVacias());
    return static_cast<int>(leidas.size());
}

void AvisarCBsCargadas(QWidget* padre, int leidas, int maximo) {
    Avisar(padre, QStringLiteral("Se han cargado %1 Columnas Base (máximo %2)\r\n"
                                 "Sólo se mostrarán aquellos signos que coincidan con la BASE "
                                 "actual")
                      .arg(leidas)
                      .arg(maximo));
}

}  // namespace mv
