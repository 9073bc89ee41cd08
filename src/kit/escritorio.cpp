#include "kit/escritorio.h"

#include <QDesktopServices>

namespace mv {

namespace {
AbridorUrl& Abridor() {
    static AbridorUrl a;
    return a;
}
}  // namespace

bool AbrirConEscritorio(const QUrl& url) {
    if (Abridor()) return Abridor()(url);
    return QDesktopServices::openUrl(url);
}

bool AbrirFicheroConEscritorio(const QString& ruta) {
    // The path travels as one URL, never through a command line.
    return AbrirConEscritorio(QUrl::fromLocalFile(ruta));
}

void FijarAbridorUrl(AbridorUrl abridor) { Abridor() = std::move(abridor); }

}  // namespace mv
