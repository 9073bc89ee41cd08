#include "kit/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace mv {

namespace {
// What Qt's Spanish catalogue leaves in English on the screens the program shows: the
// type column of the file dialogs and the message of a name the file system refuses.
struct TextoQt {
    const char* contexto;
    const char* original;
    const char* espanol;
};
constexpr TextoQt kTextosPropios[] = {
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "File", "Fichero"},
    {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    {"QFileSystemModel",
     "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters "
     "or no punctuation marks.",
     "<b>No se puede usar el nombre «%1».</b><p>Pruebe con otro nombre, más corto o sin "
     "signos de puntuación."},
    // Qt's own Spanish text lost its first letter.
    {"QFileDialog", "Go to the parent directory", "Ir al directorio superior"},
};

class TraduccionesPropias : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* original, const char* /*desambiguacion*/,
                      int /*n*/) const override {
        if (!contexto || !original) return QString();
        for (const TextoQt& t : kTextosPropios)
            if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.original, original) == 0)
                return QString::fromUtf8(t.espanol);
        return QString();
    }
    bool isEmpty() const override { return false; }
};
}  // namespace

bool CargarTraduccionesQt() {
    static bool hecho = false;
    static bool encontradas = false;
    if (hecho) return encontradas;
    hecho = true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // The program speaks Spanish whatever the desktop's language is.
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    encontradas = t->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"), carpeta) ||
                  t->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QStringLiteral("/usr/share/qt6/translations"));
    if (encontradas)
        QCoreApplication::installTranslator(t);
    else
        delete t;
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new TraduccionesPropias(QCoreApplication::instance()));
    return encontradas;
}

}  // namespace mv
