#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/plazo.h"

// The program started as a player starts it, its desktop's helper (xdg-mime) a script of the
// test's own that notes each kind it is asked about.
class ArranqueTest : public QObject {
    Q_OBJECT

  private slots:
    // The first "Manual" or report of the run finds the desktop's answer, or the question on
    // its way: the program asks about their kinds as it starts, before any click.
    void TheManualsAndReportsKindsAreAskedAtTheStart() {
        QTemporaryDir casa;
        QTemporaryDir bin;
        QVERIFY(casa.isValid() && bin.isValid());
        const QString cuenta = casa.path() + "/cuenta";
        QFile ayudante(bin.path() + "/xdg-mime");
        QVERIFY(ayudante.open(QIODevice::WriteOnly));
        ayudante.write("#!/bin/sh\necho \"$3\" >> '" + QFile::encodeName(cuenta) + "'\n");
        ayudante.close();
        ayudante.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            entorno.insert(QLatin1String(v), casa.path());
        entorno.insert("PATH", bin.path() + ':' + entorno.value("PATH"));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.setWorkingDirectory(casa.path());
        programa.start(QStringLiteral(MARVENTO_PROGRAMA), {});
        QVERIFY2(programa.waitForStarted(), MARVENTO_PROGRAMA);
        const auto preguntado = [&](const char* tipo) {
            QFile f(cuenta);
            return f.open(QIODevice::ReadOnly) && f.readAll().split('\n').contains(tipo);
        };
        bool terminado = false;
        mv::prueba::EsperarHasta([&] {
            return (preguntado("application/pdf") && preguntado("text/plain")) ||
                   (terminado = programa.waitForFinished(1));
        });
        const bool vivo = !terminado;
        programa.kill();
        programa.waitForFinished();
        QVERIFY2(vivo, "the program ended by itself");
        QVERIFY2(preguntado("application/pdf") && preguntado("text/plain"),
                 "the desktop was not asked about the manual's kind and the reports' at the start");
    }
};

QTEST_MAIN(ArranqueTest)
#include "arranque_test.moc"
