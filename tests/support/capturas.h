#pragma once
// A picture of a window for a look at its layout by eye: always drawn (so the drawing itself
// runs in every test run), saved as <nombre>.png only when MARVENTO_CAPTURAS names a folder.
// A test run writes no picture, least of all under a fixed name in a folder other runs share.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace mv::prueba {

inline void Capturar(QWidget& w, const QString& nombre) {
    const QPixmap foto = w.grab();
    const QString carpeta = qEnvironmentVariable("MARVENTO_CAPTURAS");
    if (!carpeta.isEmpty()) foto.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

}  // namespace mv::prueba
