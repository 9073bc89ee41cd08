#include "kit/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mv {

bool CargarTraduccionesQt() {
    static QTranslator* cargada = nullptr;
    if (cargada) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // The program speaks Spanish whatever the desktop's language is.
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"), carpeta) &&
        !t->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QStringLiteral("/usr/share/qt6/translations"))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    cargada = t;
    return true;
}

}  // namespace mv
