#pragma once
// Window tests whose checks depend on the screen's size include this header: the offscreen
// platform then has one screen of 1280x800, the smallest a player is expected to have (its
// own is 800x800). It takes effect before QTEST_MAIN builds the application; a test run on
// another platform keeps that platform's screens.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace mv::prueba {

inline const bool kPantalla1280x800 = [] {
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (!plataforma.isEmpty() && plataforma != "offscreen") return false;
    const QString ruta =
        qEnvironmentVariable("MARVENTO_TESTDATA") + QStringLiteral("/kit/pantalla_1280x800.json");
    if (!QFile::exists(ruta)) return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ruta));
    return true;
}();

}  // namespace mv::prueba
