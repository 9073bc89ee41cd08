// A program that ends while the desktop is asked which application opens a file, as the
// player's program ends when its window closes: run by the services test, never as a test of
// its own. Arguments: the file, the file where the desktop's fake helper notes each process it
// starts, and how many notes mean that every question is on its way.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include "kit/escritorio.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString fichero = QString::fromLocal8Bit(argv[1]);
    const QString notas = QString::fromLocal8Bit(argv[2]);
    const int cuantas = QByteArray(argv[3]).toInt();
    // Far beyond the test's own limit: only the end may give the question up.
    mv::FijarEsperaDelEscritorio(60 * 60 * 1000);
    bool contestado = false;
    mv::AbrirFicheroConEscritorio(fichero, nullptr, [&](mv::SinAbrir) { contestado = true; });
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        QFile f(notas);
        if (f.open(QIODevice::ReadOnly) && f.readAll().count('\n') >= cuantas) {
            mirar.stop();
            QApplication::quit();
        }
    });
    mirar.start(10);
    const int r = app.exec();
    // The helper never answers: an answer here came from something else.
    return contestado ? 3 : r;
}
