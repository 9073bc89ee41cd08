#include <signal.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <cstdio>

#include "kit/ayuda.h"
#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/editor_filtro.h"
#include "kit/escritorio.h"
#include "kit/fondo.h"
#include "kit/fuente_fija.h"
#include "kit/guardar.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "kit/ventanas.h"
#include "kit/visor.h"
#include "platform/carpeta.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"

using namespace mv;

namespace {

// The desktop is asked as in a run, and each file it would open is noted in `abiertas`
// instead of being opened.
void Anotar(QList<QUrl>& abiertas) {
    FijarAbridorTrasPreguntar([&abiertas](const QUrl& u) {
        abiertas << u;
        return true;
    });
}
QString Leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<no existe>");
    return QString::fromUtf8(f.readAll());
}
void Escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}
// The desktop's helper (xdg-mime) replaced, for as long as this lives, by a script of the
// test's own making, found first on the PATH.
struct AyudanteFalso {
    QTemporaryDir bin;
    const QByteArray antes = qgetenv("PATH");
    explicit AyudanteFalso(const QByteArray& guion) {
        Cambiar(guion);
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + antes);
    }
    ~AyudanteFalso() { qputenv("PATH", antes); }
    // What the helper does from its next run on: the script is replaced whole, never read
    // half written.
    void Cambiar(const QByteArray& guion) const {
        const QString ayudante = bin.path() + "/xdg-mime";
        Escribir(ayudante + ".nuevo", "#!/bin/sh\n" + guion);
        QFile::setPermissions(ayudante + ".nuevo", QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ExeOther);
        QVERIFY(::rename(QFile::encodeName(ayudante + ".nuevo").constData(),
                         QFile::encodeName(ayudante).constData()) == 0);
    }
    // Whether the program finds this script for the desktop's helper.
    bool Hallado() const {
        return QStandardPaths::findExecutable("xdg-mime") == bin.path() + "/xdg-mime";
    }
};
// A desktop of the test's own making: its associations, its applications; the desktop's file
// kinds stay. Put back as it was however the test ends.
struct EscritorioPropio {
    QTemporaryDir xdg;
    const QStringList variables{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"};
    QList<QByteArray> antes;
    EscritorioPropio() {
        for (const QString& v : variables) antes << qgetenv(qPrintable(v));
        const QString tipos = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime",
                                                     QStandardPaths::LocateDirectory);
        QDir(xdg.path()).mkpath("sistema");
        if (!tipos.isEmpty()) QFile::link(tipos, xdg.path() + "/sistema/mime");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.path() + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.path() + "/data"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(xdg.path() + "/sistema"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(xdg.path() + "/config"));
        qunsetenv("XDG_CURRENT_DESKTOP");
        QDir(xdg.path()).mkpath("config");
        QDir(xdg.path()).mkpath("data/applications");
    }
    ~EscritorioPropio() {
        for (int i = 0; i < variables.size(); ++i)
            if (antes[i].isNull())
                qunsetenv(qPrintable(variables[i]));
            else
                qputenv(qPrintable(variables[i]), antes[i]);
    }
    QString Ruta() const { return xdg.path(); }
    // A desktop entry in the player's own applications folder.
    void Aplicacion(const QString& nombre, const QByteArray& entrada) const {
        Escribir(xdg.path() + "/data/applications/" + nombre, entrada);
    }
};
// A viewer's desktop entry, whose program every system has.
const QByteArray kVisor = "[Desktop Entry]\nType=Application\nName=Visor\nExec=true %f\n";
// How many kinds the desktop is asked about for a file: its own and those it derives from.
int TiposDe(const QString& ruta) {
    return 1 + int(QMimeDatabase().mimeTypeForFile(ruta).allAncestors().size());
}
// The lines of a file the fake helper writes to.
QStringList Lineas(const QString& ruta) {
    return Leer(ruta) == "<no existe>" ? QStringList() : Leer(ruta).split('\n', Qt::SkipEmptyParts);
}
// A helper that notes each process it starts in `notas`, itself, a child and the child's own,
// and then never answers.
QByteArray Colgado(const QString& notas) {
    const QByteArray n = "'" + QFile::encodeName(notas) + "'";
    return "echo $$ >> " + n + "\n( sleep 300 & echo $! >> " + n + "; wait ) &\necho $! >> " + n +
           "\nwait\n";
}
// Whether the process has ended: gone, or dead and only waiting to be reaped.
bool Terminado(qint64 pid) {
    if (::kill(pid_t(pid), 0) != 0) return errno == ESRCH;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray s = stat.readAll();
    const int cierre = s.lastIndexOf(')');
    return cierre > 0 && s.mid(cierre + 2, 1) == "Z";
}
// Fails naming every process of `notas` that is still alive once it has had its time to end.
void NingunoVivo(const QString& notas) {
    const QStringList pids = Lineas(notas);
    QVERIFY(!pids.isEmpty());
    for (const QString& pid : pids)
        QVERIFY2(prueba::EsperarHasta([&] { return Terminado(pid.toLongLong()); }),
                 qPrintable("the helper's process " + pid + " outlived it"));
}
// Types `teclas` (one character per key, or a named key) into a fresh box holding `inicial`.
QString Teclear(int modo, const QString& inicial, const QList<QPair<int, QString>>& teclas) {
    QLineEdit caja;
    caja.setText(inicial);
    ValidarTecla(&caja, modo);
    for (const auto& [tecla, texto] : teclas) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(&caja, &e);
    }
    return caja.text();
}
// Our viewer showing a report, a top-level window or a child of `owner`; nullptr when none.
frmVisorTexto* Visor(QWidget* owner = nullptr) {
    const QList<frmVisorTexto*> visores = owner ? owner->findChildren<frmVisorTexto*>() : [] {
        QList<frmVisorTexto*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<frmVisorTexto*>(w)) l << v;
        return l;
    }();
    for (frmVisorTexto* v : visores)
        if (v->isVisible()) return v;
    return nullptr;
}
QList<QPair<int, QString>> Chars(const QString& s) {
    QList<QPair<int, QString>> l;
    for (QChar c : s) l << qMakePair(int(c.toUpper().unicode()), QString(c));
    return l;
}
}  // namespace

class ServiciosTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
    }
    void cleanup() {
        FijarAbridorUrl({});
        FijarAbridorTrasPreguntar({});
        FijarEsperaDelEscritorio(10000);
        OlvidarAplicaciones();
    }

    void KeyModesPassOnlyTheirCharacters_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("1 digits") << 1 << ""
                                  << "1a2.,X"
                                  << "12";
        QTest::newRow("4 one comma, many dots") << 4 << "12,5"
                                                << ",.7."
                                                << "12,5.7.";
        QTest::newRow("4 first comma") << 4 << "3"
                                       << ",5,"
                                       << "3,5";
        QTest::newRow("12 nothing") << 12 << "ab"
                                    << "1x ,"
                                    << "ab";
        QTest::newRow("17 digits") << 17 << ""
                                   << "4b5"
                                   << "45";
        QTest::newRow("18 signs") << 18 << ""
                                  << "1x3Y 2X"
                                  << "1x2X";
    }
    void KeyModesPassOnlyTheirCharacters() {
        QFETCH(int, modo);
        QFETCH(QString, inicial);
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QCOMPARE(Teclear(modo, inicial, Chars(tecleado)), queda);
    }

    void BackspaceEscAndEnterFollowTheMode() {
        const QKeyEvent bs(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
        const QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        const QKeyEvent flecha(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        const QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        bool pitar = false;
        for (int modo : {1, 4, 17, 18}) {
            QVERIFY(TeclaPermitida(modo, bs, "", pitar));
            QVERIFY(TeclaPermitida(modo, esc, "", pitar));
            QVERIFY(TeclaPermitida(modo, flecha, "", pitar));
            QCOMPARE(TeclaPermitida(modo, enter, "", pitar), modo == 17);
            QVERIFY(!TeclaPermitida(modo, pegar, "", pitar));
            QVERIFY(pitar);
        }
        QVERIFY(TeclaPermitida(12, bs, "", pitar));
        QVERIFY(!TeclaPermitida(12, esc, "", pitar));
        QVERIFY(!pitar);  // mode 12 refuses silently
    }

    void ModeTwelveOnAComboBoxTakesNoTyping() {
        QComboBox c;
        c.addItems({"10", "11", "12"});
        ValidarTecla(&c, kTeclaNada);
        QTest::keyClicks(&c, "12");
        QCOMPARE(c.currentIndex(), 0);
    }

    void TextViewerWritesTheReportAndOpensItWithTheDesktop() {
        QUrl abierta;
        FijarAbridorUrl([&](const QUrl& u) {
            abierta = u;
            return true;
        });
        // A folder with blanks travels whole.
        QDir(dir_.path()).mkpath("con blancos");
        const QString ruta = dir_.path() + "/con blancos/marvento_PRUEBA.txt";
        VerEnBlocdeNotas(nullptr, "línea 1\r\nlínea 2", ruta);
        QCOMPARE(Visor(), nullptr);
        QCOMPARE(abierta.toLocalFile(), ruta);
        QCOMPARE(Leer(ruta), QString("línea 1\r\nlínea 2\r\n"));
    }

    void TextViewerFallsBackToItsOwnWindow() {
        FijarAbridorUrl([](const QUrl&) { return false; });
        MensajesGuion guion;
        VerInforme(nullptr, "INFORME\nfin", "marvento_TEMP.txt");
        frmVisorTexto* v = Visor();
        QVERIFY(v);
        QCOMPARE(v->Texto(), QString("INFORME\nfin"));
        QVERIFY(v->findChild<QPlainTextEdit*>("txtTexto")->isReadOnly());
        QVERIFY(guion.Cajas().empty());
        QCOMPARE(Leer(dir_.path() + "/marvento_TEMP.txt"), QString("INFORME\nfin\n"));
        delete v;
    }

    void TextViewerReportsAFileThatCannotBeWritten() {
        bool abierto = false;
        FijarAbridorUrl([&](const QUrl&) { return abierto = true; });
        MensajesGuion guion;
        VerEnBlocdeNotas(nullptr, "x", dir_.path() + "/no/existe/a.txt");
        QCOMPARE(Visor(), nullptr);
        QCOMPARE(guion.Cajas().size(), size_t(1));
        QVERIFY(
            guion.Cajas()[0].texto.startsWith("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS ("));
        QVERIFY(guion.Cajas()[0].texto.endsWith(")"));
        QVERIFY(!abierto);
    }

    void HelpIsInstalledWhenMissingOrOlderAndOpened() {
        QTemporaryDir programa;
        const QString destino = dir_.path() + "/ayudaMarvento.pdf";
        QFile::remove(destino);
        MensajesGuion guion;
        bool abierto = false;
        FijarAbridorUrl([&](const QUrl&) { return abierto = true; });
        AbrirAyuda(nullptr);  // no manual yet
        QCOMPARE(guion.Textos(),
                 QStringList({"ERROR: FICHERO DE AYUDA(ayudaMarvento.pdf) NO ENCONTRADO O "
                              "ERRONEO\r\n\r\nSe ha buscado el fichero ayudaMarvento.pdf en la "
                              "carpeta " +
                              QDir::toNativeSeparators(dir_.path())}));
        QVERIFY(!abierto);

        Escribir(programa.path() + "/ayudaMarvento.pdf", "%PDF-1 v1");
        QVERIFY(InstalarAyuda(programa.path()));
        QCOMPARE(Leer(destino), QString("%PDF-1 v1"));
        // An older manual beside the program does not replace a newer copy.
        QFile src(programa.path() + "/ayudaMarvento.pdf");
        QVERIFY(src.open(QIODevice::ReadWrite));
        src.setFileTime(QDateTime::currentDateTime().addDays(-2),
                        QFileDevice::FileModificationTime);
        src.close();
        Escribir(destino, "%PDF-1 propia");
        QVERIFY(InstalarAyuda(programa.path()));
        QCOMPARE(Leer(destino), QString("%PDF-1 propia"));
        // A newer one does.
        Escribir(programa.path() + "/ayudaMarvento.pdf", "%PDF-1 v2");
        QFile d(destino);
        QVERIFY(d.open(QIODevice::ReadWrite));
        d.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
        d.close();
        QVERIFY(InstalarAyuda(programa.path()));
        QCOMPARE(Leer(destino), QString("%PDF-1 v2"));

        guion.Limpiar();
        AbrirAyuda(nullptr);
        QVERIFY(abierto);
        QVERIFY(guion.Cajas().empty());

        // A manual that no application opens: the player is told which file it is and where.
        FijarAbridorUrl([](const QUrl&) { return false; });
        AbrirAyuda(nullptr);
        QCOMPARE(guion.Textos(),
                 QStringList({"ERROR: FICHERO DE AYUDA(ayudaMarvento.pdf) NO ENCONTRADO O "
                              "ERRONEO\r\n\r\nNo hay ninguna aplicación en este escritorio que "
                              "abra el manual (un fichero PDF).\r\nEl manual es el fichero "
                              "ayudaMarvento.pdf de la carpeta " +
                              QDir::toNativeSeparators(dir_.path())}));
    }

    void ManualComesFromBesideTheProgramOrFromItsInstalledDataFolder() {
        QTemporaryDir prefijo;
        QVERIFY(QDir(prefijo.path()).mkpath("bin"));
        const QString bin = prefijo.path() + "/bin";
        // Installed: the data folder, whether or not it holds the manual (the error names it).
        QCOMPARE(CarpetaDelManual(bin, "../share/marvento"), prefijo.path() + "/share/marvento");
        // Where it was built, the manual lies beside the program.
        Escribir(bin + "/ayudaMarvento.pdf", "%PDF-1");
        QCOMPARE(CarpetaDelManual(bin, "../share/marvento"), bin);
    }

    void DesktopIsAskedForAnApplicationBeforeAnythingStarts() {
        if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
            QFAIL(
                "falta xdg-mime (paquete xdg-utils): el escritorio no puede decir qué "
                "aplicación abre un fichero");
        const EscritorioPropio escritorio;
        const QString xdg = escritorio.Ruta();

        // No application for text: the report shows in our own viewer, nothing is started.
        MensajesGuion guion;
        QCOMPARE(AplicacionPara(dir_.path() + "/marvento_X.txt"), QString());
        OlvidarAplicaciones();
        VerInforme(nullptr, "INFORME", "marvento_X.txt");
        frmVisorTexto* v = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(v = Visor(), prueba::kPlazoEventoMs);
        QCOMPARE(v->Texto(), QString("INFORME"));
        delete v;
        QVERIFY(guion.Cajas().empty());

        // An application for plain text also opens what derives from it (a log file).
        Escribir(xdg + "/data/applications/visor-de-prueba.desktop",
                 "[Desktop Entry]\nType=Application\nName=Visor\nExec=true %f\n"
                 "MimeType=text/plain;\n");
        Escribir(xdg + "/config/mimeapps.list",
                 "[Default Applications]\ntext/plain=visor-de-prueba.desktop\n");
        QCOMPARE(AplicacionPara(dir_.path() + "/marvento_X.txt"),
                 QString("visor-de-prueba.desktop"));
        QCOMPARE(AplicacionPara(dir_.path() + "/registro.log"), QString("visor-de-prueba.desktop"));
        QCOMPARE(AplicacionPara(dir_.path() + "/ayudaMarvento.pdf"), QString());

        // An application that runs only in a terminal (a console editor) has nowhere to show
        // the report: as if there were none, our viewer shows it. Only the entry's own group
        // says so, and an entry may live in a subfolder of the applications.
        const QString aplicaciones = xdg + "/sistema/applications";
        QDir(aplicaciones).mkpath("marca");
        const QByteArray consola =
            "[Desktop Entry]\nType=Application\nName=Editor\nExec=true %f\n"
            "Terminal=true\nMimeType=text/plain;\n";
        Escribir(aplicaciones + "/editor-de-consola.desktop", consola);
        Escribir(aplicaciones + "/marca/consola.desktop", consola);
        Escribir(aplicaciones + "/marca/visor.desktop",
                 "[Desktop Entry]\nType=Application\nName=Visor\nExec=true %f\n"
                 "MimeType=text/plain;\nActions=consola;\n\n[Desktop Action consola]\n"
                 "Name=Consola\nExec=true\nTerminal=true\n");
        const QList<QPair<QString, QString>> casos{{"editor-de-consola.desktop", ""},
                                                   {"marca-consola.desktop", ""},
                                                   {"marca-visor.desktop", "marca-visor.desktop"}};
        for (const auto& [defecto, esperada] : casos) {
            Escribir(xdg + "/config/mimeapps.list",
                     "[Default Applications]\ntext/plain=" + defecto.toUtf8() + "\n");
            QCOMPARE(AplicacionPara(dir_.path() + "/marvento_X.txt"), esperada);
        }
        Escribir(xdg + "/config/mimeapps.list",
                 "[Default Applications]\ntext/plain=editor-de-consola.desktop\n");
        OlvidarAplicaciones();
        VerInforme(nullptr, "INFORME 2", "marvento_X.txt");
        QTRY_VERIFY_WITH_TIMEOUT(v = Visor(), prueba::kPlazoEventoMs);
        QCOMPARE(v->Texto(), QString("INFORME 2"));
        delete v;
        QVERIFY(guion.Cajas().empty());
    }

    void TheDesktopIsAskedOffTheWindowThread() {
        // A desktop helper that answers only when the test lets it, and then that no application
        // opens the file: each run adds a line to `cuenta`, then waits for `responder`.
        QTemporaryDir senales;
        const QString cuenta = senales.path() + "/cuenta";
        const QString responder = senales.path() + "/responder";
        const AyudanteFalso ayudante(("echo \"$*\" >> '" + cuenta + "'\nwhile [ ! -e '" +
                                      responder + "' ]; do sleep 0.01; done\n")
                                         .toUtf8());
        QVERIFY(ayudante.Hallado());
        const auto veces = [&] { return Leer(cuenta).count(QLatin1Char('\n')); };
        OlvidarAplicaciones();
        Escribir(dir_.path() + "/ayudaMarvento.pdf", "%PDF-1");

        QWidget ventana;
        MensajesGuion guion;
        const struct {
            const char* nombre;
            std::function<void()> abrir;
            std::function<bool()> mostrado;  // the box, or our viewer
        } aperturas[] = {
            {"manual", [&] { AbrirAyuda(&ventana); },
             [&] {
                 return guion.Textos().size() == 1 &&
                        guion.Textos()[0].contains("No hay ninguna aplicación");
             }},
            {"report", [&] { VerInforme(&ventana, "INFORME", "marvento_X.txt"); },
             [&] { return Visor(&ventana) != nullptr; }},
        };
        for (const auto& a : aperturas) {
            QFile::remove(responder);
            guion.Limpiar();
            const int antes = veces();
            a.abrir();
            // Back at once, the helper still asked, and the window thread answers meanwhile.
            QVERIFY2(!a.mostrado(), a.nombre);
            QTRY_VERIFY_WITH_TIMEOUT(veces() > antes, prueba::kPlazoEventoMs);
            bool atendido = false;
            QTimer::singleShot(0, &ventana, [&] { atendido = true; });
            QTRY_VERIFY_WITH_TIMEOUT(atendido, prueba::kPlazoEventoMs);
            QVERIFY2(!a.mostrado(), a.nombre);
            // The player sees that the program is looking.
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
            Escribir(responder, "");
            QTRY_VERIFY_WITH_TIMEOUT(a.mostrado(), prueba::kPlazoEventoMs);
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            // The desktop had no application: a second opening asks it again (the player may
            // have installed one meanwhile), and shows the same.
            const int preguntas = veces();
            if (Visor(&ventana)) delete Visor(&ventana);
            guion.Limpiar();
            a.abrir();
            QTRY_VERIFY_WITH_TIMEOUT(a.mostrado(), prueba::kPlazoEventoMs);
            QVERIFY2(veces() > preguntas, a.nombre);
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            if (Visor(&ventana)) delete Visor(&ventana);
        }
    }

    void ASlowDesktopHelperIsStillWaitedFor() {
        // Off the window thread, a helper that a loaded machine keeps a few seconds costs the
        // player nothing; taking its silence for "no application" would show our viewer where
        // the desktop has one.
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        const AyudanteFalso ayudante("sleep 4\necho visor.desktop\n");
        QVERIFY(ayudante.Hallado());
        QCOMPARE(AplicacionPara(dir_.path() + "/ayudaMarvento.pdf"), QString("visor.desktop"));
    }

    void AnAnswerThatNamesNoApplicationOfTheDesktopIsNone() {
        // Only an entry of the desktop's applications folders that starts a program in a
        // window is an application: anything else the helper prints (a stale cache naming an
        // uninstalled viewer, an error text) would start nothing and show nothing.
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        escritorio.Aplicacion("oculto.desktop", kVisor + "Hidden=true\n");
        escritorio.Aplicacion("enlace.desktop",
                              "[Desktop Entry]\nType=Link\nName=Enlace\nURL=file:///tmp\n");
        escritorio.Aplicacion("sin-orden.desktop", "[Desktop Entry]\nType=Application\nName=X\n");
        escritorio.Aplicacion("desinstalado.desktop",
                              "[Desktop Entry]\nType=Application\nName=X\n"
                              "Exec=marvento-visor-desinstalado %f\n");
        escritorio.Aplicacion("sin-programa.desktop",
                              "[Desktop Entry]\nType=Application\nName=X\n"
                              "TryExec=/no/existe/visor\nExec=true %f\n");
        escritorio.Aplicacion("otro-grupo.desktop",
                              "[Desktop Action abrir]\nType=Application\nExec=true %f\n");
        QTemporaryDir senales;
        const QString respuesta = senales.path() + "/respuesta";
        const AyudanteFalso ayudante(("cat '" + respuesta + "'\n").toUtf8());
        QVERIFY(ayudante.Hallado());
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        const QList<QPair<QByteArray, QString>> casos{
            {"visor.desktop\n", "visor.desktop"},
            {"no-instalado.desktop\n", ""},
            {"oculto.desktop\n", ""},
            {"enlace.desktop\n", ""},
            {"sin-orden.desktop\n", ""},
            {"desinstalado.desktop\n", ""},
            {"sin-programa.desktop\n", ""},
            {"otro-grupo.desktop\n", ""},
            {"xdg-mime: no se puede leer mimeapps.list\nvisor.desktop\n", ""},
            {"\x01\xff\xfe", ""},
            {QByteArray(100000, 'v') + ".desktop\n", ""},
        };
        for (const auto& [dice, esperada] : casos) {
            Escribir(respuesta, dice);
            const QString hallada = AplicacionPara(manual);
            QVERIFY2(hallada == esperada,
                     qPrintable(QString::fromLatin1(dice.left(60)) + " -> " + hallada.left(60)));
        }

        // What names no application: the manual's box, the report in our own viewer, and
        // nothing started; every opening, not only the first.
        QList<QUrl> abiertas;
        Anotar(abiertas);
        OlvidarAplicaciones();
        Escribir(manual, "%PDF-1");
        QWidget ventana;
        MensajesGuion guion;
        for (const QByteArray& dice :
             {QByteArray("no-instalado.desktop\n"), QByteArray("Error: tipo desconocido\n")}) {
            Escribir(respuesta, dice);
            for (int vez = 0; vez < 2; ++vez) {
                guion.Limpiar();
                AbrirAyuda(&ventana);
                QTRY_VERIFY_WITH_TIMEOUT(!guion.Textos().isEmpty(), prueba::kPlazoEventoMs);
                QCOMPARE(guion.Textos().size(), 1);
                QVERIFY2(guion.Textos()[0].contains("No hay ninguna aplicación"),
                         qPrintable(guion.Textos()[0]));
                VerInforme(&ventana, "INFORME", "marvento_X.txt");
                frmVisorTexto* v = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT(v = Visor(&ventana), prueba::kPlazoEventoMs);
                QCOMPARE(v->Texto(), QString("INFORME"));
                delete v;
            }
        }
        QCOMPARE(abiertas, QList<QUrl>());
        // The same helper naming an application of the desktop: it opens the manual.
        Escribir(respuesta, "visor.desktop\n");
        guion.Limpiar();
        AbrirAyuda(&ventana);
        QTRY_COMPARE_WITH_TIMEOUT(abiertas.size(), 1, prueba::kPlazoEventoMs);
        QCOMPARE(abiertas[0].toLocalFile(), manual);
        QVERIFY(guion.Cajas().empty());
    }

    void NoApplicationIsAskedAgainAndAnApplicationFoundIsKept() {
        // The player, told there is no PDF viewer, installs one: the next "Manual" opens it.
        const EscritorioPropio escritorio;
        QTemporaryDir senales;
        const QString cuenta = senales.path() + "/cuenta";
        const QString respuesta = senales.path() + "/respuesta";
        const AyudanteFalso ayudante(
            ("echo \"$3\" >> '" + cuenta + "'\ncat '" + respuesta + "' 2>/dev/null\n").toUtf8());
        QVERIFY(ayudante.Hallado());
        // The questions about the manual's own kind: each decides, so each is noted before
        // its answer comes.
        const auto veces = [&] { return Lineas(cuenta).count("application/pdf"); };
        QList<QUrl> abiertas;
        Anotar(abiertas);
        OlvidarAplicaciones();
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        QWidget ventana;
        MensajesGuion guion;
        for (int vez = 0; vez < 2; ++vez) {
            guion.Limpiar();
            const int antes = veces();
            AbrirAyuda(&ventana);
            QTRY_VERIFY_WITH_TIMEOUT(!guion.Textos().isEmpty(), prueba::kPlazoEventoMs);
            QVERIFY(guion.Textos()[0].contains("No hay ninguna aplicación"));
            QCOMPARE(veces(), antes + 1);
        }
        escritorio.Aplicacion("visor.desktop", kVisor);
        Escribir(respuesta, "visor.desktop\n");
        guion.Limpiar();
        AbrirAyuda(&ventana);
        QTRY_COMPARE_WITH_TIMEOUT(abiertas.size(), 1, prueba::kPlazoEventoMs);
        QCOMPARE(abiertas[0].toLocalFile(), manual);
        QVERIFY(guion.Cajas().empty());
        // Found, it stands for the run: the next opening is at once, the desktop not asked.
        const int preguntas = veces();
        AbrirAyuda(&ventana);
        QCOMPARE(abiertas.size(), 2);
        QCOMPARE(veces(), preguntas);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(guion.Cajas().empty());
    }

    void AHelperThatDoesNotAnswerIsNamedEndedWholeAndAskedAgain() {
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        QTemporaryDir senales;
        const QString notas = senales.path() + "/notas";
        const AyudanteFalso ayudante(Colgado(notas));
        QVERIFY(ayudante.Hallado());
        QList<QUrl> abiertas;
        Anotar(abiertas);
        OlvidarAplicaciones();
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        QWidget ventana;
        MensajesGuion guion;
        // The wait ends when the test says so, once every helper has started all it starts.
        const struct {
            const char* nombre;
            QString fichero;
            std::function<void()> abrir;
            std::function<bool()> mostrado;
        } aperturas[] = {
            {"manual", manual, [&] { AbrirAyuda(&ventana); },
             [&] { return !guion.Textos().isEmpty(); }},
            {"report", dir_.path() + "/marvento_X.txt",
             [&] { VerInforme(&ventana, "INFORME", "marvento_X.txt"); },
             [&] { return Visor(&ventana) != nullptr; }},
        };
        for (const auto& a : aperturas) {
            QFile::remove(notas);
            guion.Limpiar();
            FijarEsperaDelEscritorio(60 * 60 * 1000);
            a.abrir();
            QTRY_VERIFY_WITH_TIMEOUT(Lineas(notas).size() == 3 * TiposDe(a.fichero),
                                     prueba::kPlazoEventoMs);
            QVERIFY2(!a.mostrado(), a.nombre);
            FijarEsperaDelEscritorio(0);
            QTRY_VERIFY_WITH_TIMEOUT(a.mostrado(), prueba::kPlazoEventoMs);
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            NingunoVivo(notas);
            if (QTest::currentTestFailed()) return;
            if (Visor(&ventana)) {
                // The report shows all the same, in our own viewer.
                QCOMPARE(Visor(&ventana)->Texto(), QString("INFORME"));
                delete Visor(&ventana);
            } else {
                // Told as such: not that there is no application.
                QCOMPARE(guion.Textos().size(), 1);
                QCOMPARE(
                    guion.Textos()[0],
                    "ERROR: FICHERO DE AYUDA(ayudaMarvento.pdf) NO ENCONTRADO O ERRONEO\r\n\r\n"
                    "El escritorio no ha dicho a tiempo qué aplicación abre el manual (un "
                    "fichero PDF); pruebe de nuevo dentro de un momento.\r\nEl manual es el "
                    "fichero ayudaMarvento.pdf de la carpeta " +
                        QDir::toNativeSeparators(dir_.path()));
            }
        }
        QCOMPARE(abiertas, QList<QUrl>());
        // Not kept: answering now, the desktop is asked again and its application opens both.
        FijarEsperaDelEscritorio(60 * 60 * 1000);
        ayudante.Cambiar("echo visor.desktop\n");
        guion.Limpiar();
        AbrirAyuda(&ventana);
        VerInforme(&ventana, "INFORME", "marvento_X.txt");
        QTRY_COMPARE_WITH_TIMEOUT(abiertas.size(), 2, prueba::kPlazoEventoMs);
        QVERIFY(guion.Cajas().empty());
        QCOMPARE(Visor(&ventana), nullptr);
    }

    void TheProgramEndsAtOnceWhileTheDesktopIsAsked() {
        // A helper that never answers, asked with a wait far beyond this test's limit: only the
        // program's end gives the question up, and it takes the helper's processes with it.
        QTemporaryDir senales;
        const QString notas = senales.path() + "/notas";
        const AyudanteFalso ayudante(Colgado(notas));
        QVERIFY(ayudante.Hallado());
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        QProcess programa;
        programa.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        programa.setProcessChannelMode(QProcess::ForwardedChannels);
        programa.start(MARVENTO_FIN_CON_PREGUNTA,
                       {manual, notas, QString::number(3 * TiposDe(manual))});
        QVERIFY2(programa.waitForStarted(), MARVENTO_FIN_CON_PREGUNTA);
        QVERIFY2(programa.waitForFinished(prueba::kPlazoEventoMs),
                 "the program did not end while it asked the desktop");
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        QCOMPARE(Lineas(notas).size(), 3 * TiposDe(manual));
        NingunoVivo(notas);
    }

    void EveryKindOfAFileIsAskedAtOnce() {
        // Each question waits until every kind's has started: asked one after another, the
        // first would never end.
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        const int tipos = TiposDe(manual);
        QVERIFY2(tipos > 1, "the desktop's PDF kind derives from no other: nothing to ask at once");
        QTemporaryDir senales;
        const QString cuenta = senales.path() + "/cuenta";
        const AyudanteFalso ayudante(
            ("echo \"$3\" >> '" + cuenta + "'\nwhile [ $(wc -l < '" + cuenta + "') -lt " +
             QString::number(tipos) +
             " ]; do sleep 0.01; done\n"
             "if [ \"$3\" = application/pdf ]; then echo visor.desktop; fi\n")
                .toUtf8());
        QVERIFY(ayudante.Hallado());
        QList<QUrl> abiertas;
        Anotar(abiertas);
        FijarEsperaDelEscritorio(60 * 60 * 1000);
        OlvidarAplicaciones();
        QWidget ventana;
        MensajesGuion guion;
        AbrirAyuda(&ventana);
        QTRY_COMPARE_WITH_TIMEOUT(abiertas.size(), 1, prueba::kPlazoEventoMs);
        QCOMPARE(abiertas[0].toLocalFile(), manual);
        QVERIFY(guion.Cajas().empty());
    }

    void KindsAskedAheadAreAnsweredAtTheFirstOpening() {
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        QTemporaryDir senales;
        const QString cuenta = senales.path() + "/cuenta";
        const AyudanteFalso ayudante(
            ("echo \"$3\" >> '" + cuenta + "'\necho visor.desktop\n").toUtf8());
        QVERIFY(ayudante.Hallado());
        const auto veces = [&] {
            return Lineas(cuenta).count("application/pdf") + Lineas(cuenta).count("text/plain");
        };
        QList<QUrl> abiertas;
        Anotar(abiertas);
        OlvidarAplicaciones();
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        PreguntarDeAntemano({manual, dir_.path() + "/marvento_X.txt"});
        // Asked before any opening, the manual's kind and the reports'.
        QTRY_COMPARE_WITH_TIMEOUT(veces(), 2, prueba::kPlazoEventoMs);
        QWidget ventana;
        MensajesGuion guion;
        AbrirAyuda(&ventana);
        VerInforme(&ventana, "INFORME", "marvento_X.txt");
        QTRY_COMPARE_WITH_TIMEOUT(abiertas.size(), 2, prueba::kPlazoEventoMs);
        QCOMPARE(veces(), 2);
        QVERIFY(guion.Cajas().empty());
        QCOMPARE(Visor(&ventana), nullptr);
    }

    void SaverFixesTheFileNameOnlyAndAsksBeforeReplacingAnotherFile() {
        MensajesGuion guion;
        DialogosGuion dialogos;
        QDir(dir_.path()).mkpath("mis.datos");
        const QString carpeta = dir_.path() + "/mis.datos";
        // The folder's dot is not an extension.
        dialogos.Devolver(carpeta + "/porcentajes");
        QCOMPARE(GuardarConExtension(nullptr, "Guardar", "Ficheros (*.TXT)|*.TXT|", "", ".txt"),
                 carpeta + "/porcentajes.txt");
        QVERIFY(guion.Cajas().empty());

        // The confirmed name becomes another, existing file: ask first.
        Escribir(carpeta + "/datos.txt", "previo");
        dialogos.Devolver(carpeta + "/datos.TXT");
        QCOMPARE(GuardarConExtension(nullptr, "Guardar", "F|*.TXT|", "", ".txt"), QString());
        QCOMPARE(guion.Cajas().size(), size_t(1));
        QVERIFY(guion.Cajas()[0].pregunta);
        QVERIFY(guion.Cajas()[0].texto.contains("datos.txt"));
        guion.Responder(true);
        dialogos.Devolver(carpeta + "/datos.TXT");
        QCOMPARE(GuardarConExtension(nullptr, "Guardar", "F|*.TXT|", "", ".txt"),
                 carpeta + "/datos.txt");

        // The dialog itself asked about the very name it confirmed: no second question.
        guion.Limpiar();
        dialogos.Devolver(carpeta + "/datos.txt");
        QCOMPARE(GuardarConExtension(nullptr, "Guardar", "F|*.TXT|", "", ".txt"),
                 carpeta + "/datos.txt");
        QVERIFY(guion.Cajas().empty());

        // Cancelled.
        QCOMPARE(GuardarConExtension(nullptr, "Guardar", "F|*.TXT|", "propuesto", ".txt"),
                 QString());
        QCOMPARE(dialogos.Llamadas().back().propuesto, QString("propuesto"));
    }

    void ImageButtonsAreFlatWithAHoverPicture() {
        QWidget w;
        QToolButton* b = BotonImagen(&w, "imgVolver_0", ":/img/volver.svg", "Salir");
        QCOMPARE(b->objectName(), QString("imgVolver_0"));
        QVERIFY(b->autoRaise());
        const QImage normal = b->icon().pixmap(32, 32, QIcon::Normal).toImage();
        const QImage activa = b->icon().pixmap(32, 32, QIcon::Active).toImage();
        QVERIFY(!normal.isNull());
        QVERIFY(normal != activa);
        QVERIFY(b->styleSheet().contains(":hover"));
    }

    void WindowsWithoutCloseRefuseTheTitleBarOnly() {
        QWidget w;
        QuitarCerrarMenuSistema(&w);
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        // What the title bar's close button delivers: a close to the platform window.
        QCloseEvent desdeSistema;
        QApplication::sendEvent(w.windowHandle(), &desdeSistema);
        QVERIFY(!desdeSistema.isAccepted());
        QVERIFY(w.isVisible());
        QVERIFY(w.close());  // the window's own return button
        QVERIFY(!w.isVisible());
    }

    // The program's end lets a tool window close; an end that another window holds leaves
    // the tool window refusing the title bar again.
    void AHeldQuitLeavesToolWindowsRefusing() {
        struct Retiene : QWidget {
            void closeEvent(QCloseEvent* e) override { e->ignore(); }
        } retiene;
        retiene.show();
        VentanaHerramienta w;
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        QEvent fin(QEvent::Quit);
        QApplication::sendEvent(qApp, &fin);
        QVERIFY(!fin.isAccepted());  // held
        QVERIFY(retiene.isVisible());
        QVERIFY(!w.isVisible());  // the tool window let the end through
        QVERIFY(QTest::qWaitFor([] { return !ProgramaTerminando(); }, prueba::kPlazoEventoMs));
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        QCloseEvent desdeSistema;
        QApplication::sendEvent(w.windowHandle(), &desdeSistema);
        QVERIFY(!desdeSistema.isAccepted());
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        retiene.hide();
    }

    void ReadOnlyEditorKeepsOnlyItsReturnAndNextGroupButtons() {
        QWidget ventana;
        auto* marco = new QWidget(&ventana);
        auto* chk = new QCheckBox(marco);
        auto* txt = new QLineEdit(marco);
        auto* lista = new QComboBox(&ventana);
        auto* pie = new QWidget(&ventana);
        auto* volver = new QToolButton(pie);
        volver->setObjectName("cmdVolver");
        auto* otro = new QToolButton(pie);
        auto* mas = new QToolButton(marco);
        mas->setObjectName("cmdMASBloque_0");
        DeshabilitarControlesFiltro(&ventana);
        for (QWidget* w : QList<QWidget*>{chk, txt, lista, otro}) QVERIFY(!w->isEnabled());
        // The kept buttons work even inside panels that hold disabled controls.
        QVERIFY(volver->isEnabled());
        QVERIFY(mas->isEnabled());
        // A window without them: everything off, nothing else happens.
        QWidget sin;
        auto* b = new QToolButton(&sin);
        DeshabilitarControlesFiltro(&sin);
        QVERIFY(!b->isEnabled());
        DeshabilitarControlesFiltro(nullptr);
    }

    void MarkAllFollowsTheFirstBox() {
        QWidget w;
        QList<QCheckBox*> cajas;
        for (int i = 0; i < 4; ++i) cajas << new QCheckBox(&w);
        auto marcadas = [&] {
            QString s;
            for (auto* c : cajas) s += c->isChecked() ? '1' : '0';
            return s;
        };
        cajas[2]->setChecked(true);  // first unticked: all ticked, also those already ticked
        MarcarTodos(cajas);
        QCOMPARE(marcadas(), QString("1111"));
        cajas[3]->setChecked(false);  // first ticked: all unticked
        MarcarTodos(cajas);
        QCOMPARE(marcadas(), QString("0000"));
        MarcarTodos({});
    }

    void FixedFontIsFixedPitchWhateverTheDesktopCallsMonospace() {
        // The aligned grids and reports measure their columns in this font's characters.
        for (const QFont& f : {FuenteFija(), FuenteFija(10)}) {
            const QFontInfo info(f);
            QVERIFY2(info.fixedPitch(), qPrintable(info.family()));
            const QFontMetrics fm(f);
            QCOMPARE(fm.horizontalAdvance(QStringLiteral("iiii")),
                     fm.horizontalAdvance(QStringLiteral("MMMM")));
        }
        QCOMPARE(FuenteFija(10).pointSize(), 10);
        QCOMPARE(FuenteFija().family(), FuenteFija(10).family());
    }

    void BackgroundTilesOurPicture() {
        QWidget w;
        PintarFondo(&w);
        QVERIFY(w.autoFillBackground());
        QVERIFY(!ImagenFondo().isNull());
        QCOMPARE(w.palette().brush(QPalette::Window).texture().size(), ImagenFondo().size());
    }
};

QTEST_MAIN(ServiciosTest)
#include "servicios_test.moc"
