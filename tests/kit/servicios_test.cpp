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
// The lines of a file the fake helper writes to.
QStringList Lineas(const QString& ruta) {
    return Leer(ruta) == "<no existe>" ? QStringList() : Leer(ruta).split('\n', Qt::SkipEmptyParts);
}
// Environment variables put back as they were, set or not, however the test ends.
struct VariablesGuardadas {
    const QStringList variables;
    QList<QByteArray> antes;
    explicit VariablesGuardadas(QStringList v) : variables(std::move(v)) {
        for (const QString& n : variables) antes << qgetenv(qPrintable(n));
    }
    ~VariablesGuardadas() {
        for (int i = 0; i < variables.size(); ++i)
            if (antes[i].isNull())
                qunsetenv(qPrintable(variables[i]));
            else
                qputenv(qPrintable(variables[i]), antes[i]);
    }
};
// A program of the test's own making, `guion` a shell script.
void Programa(const QString& ruta, const QByteArray& guion) {
    Escribir(ruta, "#!/bin/sh\n" + guion);
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
// A desktop of the test's own making: its associations, its applications; the desktop's file
// kinds stay. Put back as it was however the test ends.
struct EscritorioPropio {
    QTemporaryDir xdg;
    const VariablesGuardadas guardadas{{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                        "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"}};
    EscritorioPropio() {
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
    QString Ruta() const { return xdg.path(); }
    // A desktop entry in the player's own applications folder.
    void Aplicacion(const QString& nombre, const QByteArray& entrada) const {
        Escribir(xdg.path() + "/data/applications/" + nombre, entrada);
    }
    // The player's default applications, "tipo=entrada" lines.
    void Asociaciones(const QByteArray& lineas) const {
        Escribir(xdg.path() + "/config/mimeapps.list", "[Default Applications]\n" + lineas);
    }
};
// A viewer's desktop entry, whose program every system has.
const QByteArray kVisor = "[Desktop Entry]\nType=Application\nName=Visor\nExec=true %f\n";
// Debian's own opener (xdg-open), with a display to show files on and nothing of this
// machine's to fall back on where the desktop's associations name nothing it can start: no
// desktop environment of its own to hand the file to, no browser, no mailcap entry. Its
// programs, first on the PATH: a viewer that notes in `Marcas()` each file it is given, and a
// terminal window that runs what it is given.
struct AbridorReal {
    QTemporaryDir bin;
    const VariablesGuardadas guardadas{
        {"PATH", "DISPLAY", "WAYLAND_DISPLAY", "BROWSER", "MAILCAPS", "TERMINAL",
         "DBUS_SESSION_BUS_ADDRESS", "DESKTOP_SESSION", "KDE_FULL_SESSION",
         "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "DESKTOP"}};
    AbridorReal() {
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + guardadas.antes[0]);
        qputenv("DISPLAY", ":97");
        qputenv("BROWSER", "false");
        Escribir(bin.path() + "/mailcap", "");
        qputenv("MAILCAPS", QFile::encodeName(bin.path() + "/mailcap"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        for (const char* v : {"WAYLAND_DISPLAY", "TERMINAL", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                              "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                              "LXQT_SESSION_CONFIG", "DESKTOP"})
            qunsetenv(v);
        Programa(Visor(), "echo \"$*\" >> '" + QFile::encodeName(Marcas()) + "'\n");
        Programa(bin.path() + "/terminal-de-prueba", "[ \"$1\" = -e ] && shift\nexec \"$@\"\n");
    }
    QString Visor() const { return bin.path() + "/visor-de-prueba"; }
    QString Marcas() const { return bin.path() + "/marcas"; }
    // Whether the viewer was given `ruta`.
    bool Mostrado(const QString& ruta) const { return Lineas(Marcas()).contains(ruta); }
};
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
// The process's parent, as the system tells; 0 when it cannot.
pid_t Padre(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray s = stat.readAll();
    const int cierre = s.lastIndexOf(')');
    const QList<QByteArray> campos = s.mid(cierre + 2).split(' ');
    return campos.size() > 1 ? pid_t(campos[1].toLong()) : 0;
}
// Whether every opening of a file on its way ended, within the deadline of a hang.
bool AperturasTerminadas() {
    return QTest::qWaitFor([] { return AperturasEnCurso() == 0; }, prueba::kPlazoEventoMs);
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

    void EveryAnswerIsJudgedAsTheDesktopsOpenerJudgesIt() {
        // The desktop's own opener, on a desktop of the test's making: whatever its
        // associations name, the file shows in the entry's program, or the player is told (the
        // manual's box, the report in our own viewer); never neither, never both.
        for (const char* falta : {"xdg-open", "xdg-mime"})
            if (QStandardPaths::findExecutable(falta).isEmpty())
                QFAIL(qPrintable(QString("falta %1 (paquete xdg-utils): el escritorio no puede "
                                         "abrir un fichero")
                                     .arg(falta)));
        const EscritorioPropio escritorio;
        const AbridorReal abridor;
        QDir(abridor.bin.path()).mkpath("mi visor");
        const QString conBlanco = abridor.bin.path() + "/mi visor/visor-de-prueba";
        QVERIFY(QFile::copy(abridor.Visor(), conBlanco));
        const QByteArray entrada = "[Desktop Entry]\nType=Application\nName=Visor\n";
        const struct {
            const char* nombre;
            QByteArray aplicacion;  // the entry's lines after its name
            const char* tipo;       // the kind the player set it for: "" the file's own
            const char* terminal;   // TERMINAL, where set
            bool abre;
        } casos[] = {
            {"for its own kind", "Exec=visor-de-prueba %f\n", "", nullptr, true},
            {"only for a kind it derives from", "Exec=visor-de-prueba %f\n",
             "application/octet-stream", nullptr, false},
            {"none set", "Exec=visor-de-prueba %f\n", nullptr, nullptr, false},
            {"a quoted program", "Exec=\"" + QFile::encodeName(conBlanco) + "\" %f\n", "", nullptr,
             false},
            {"a missing program after env", "Exec=env A=1 visor-ausente %f\n", "", nullptr, false},
            {"a program after env", "Exec=env A=1 visor-de-prueba %f\n", "", nullptr, true},
            {"a missing program", "Exec=visor-ausente %f\n", "", nullptr, false},
            {"a program that fails", "Exec=false %f\n", "", nullptr, false},
            {"hidden", "Exec=visor-de-prueba %f\nHidden=true\n", "", nullptr, true},
            {"in a terminal", "Exec=visor-de-prueba %f\nTerminal=true\n", "", "terminal-de-prueba",
             true},
            {"in a terminal there is not", "Exec=visor-de-prueba %f\nTerminal=true\n", "",
             "terminal-ausente", false},
        };
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        FijarEsperaDelEscritorio(60 * 60 * 1000);  // the opener's answer is waited for
        QWidget ventana;
        MensajesGuion guion;
        for (const auto& caso : casos) {
            escritorio.Aplicacion("visor.desktop", entrada + caso.aplicacion);
            if (caso.terminal)
                qputenv("TERMINAL", caso.terminal);
            else
                qunsetenv("TERMINAL");
            const struct {
                const char* nombre;
                QString fichero;
                const char* tipo;
                std::function<void()> abrir;
                std::function<bool()> avisado;
            } aperturas[] = {
                {"manual", manual, "application/pdf", [&] { AbrirAyuda(&ventana); },
                 [&] {
                     return guion.Textos().size() == 1 &&
                            guion.Textos()[0].contains("No hay ninguna aplicación");
                 }},
                {"report", dir_.path() + "/marvento_X.txt", "text/plain",
                 [&] { VerInforme(&ventana, "INFORME", "marvento_X.txt"); },
                 [&] { return Visor(&ventana) != nullptr; }},
            };
            for (const auto& a : aperturas) {
                const QString cual = QString("%1, %2").arg(caso.nombre, a.nombre);
                escritorio.Asociaciones(caso.tipo ? QByteArray(*caso.tipo ? caso.tipo : a.tipo) +
                                                        "=visor.desktop\n"
                                                  : QByteArray());
                QFile::remove(abridor.Marcas());
                guion.Limpiar();
                OlvidarAplicaciones();
                a.abrir();
                QVERIFY2(AperturasTerminadas(), qPrintable(cual + ": the opener was never judged"));
                const bool mostrado = abridor.Mostrado(a.fichero);
                const bool avisado = a.avisado();
                QVERIFY2(mostrado || avisado, qPrintable(cual + ": neither shown nor told"));
                QVERIFY2(mostrado != avisado, qPrintable(cual + ": shown and told"));
                QVERIFY2(mostrado == caso.abre,
                         qPrintable(cual + (mostrado ? ": shown" : ": told")));
                if (Visor(&ventana)) delete Visor(&ventana);
            }
        }
    }

    void AnOpenerStillRunningAfterTheWaitRunsItsApplication() {
        // Debian's opener runs the application it found and waits for it: still running, it is
        // showing the file. The application outlives the watch, and is nobody's box.
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QFAIL("falta xdg-open (paquete xdg-utils): el escritorio no puede abrir un fichero");
        const EscritorioPropio escritorio;
        const AbridorReal abridor;
        Programa(abridor.bin.path() + "/visor-que-sigue",
                 "echo \"$$\" >> '" + QFile::encodeName(abridor.Marcas()) + "'\nexec sleep 300\n");
        escritorio.Aplicacion("visor.desktop",
                              "[Desktop Entry]\nType=Application\nName=Visor\n"
                              "Exec=visor-que-sigue %f\n");
        escritorio.Asociaciones("application/pdf=visor.desktop\n");
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        FijarEsperaDelEscritorio(60 * 60 * 1000);
        MensajesGuion guion;
        AbrirAyuda(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!Lineas(abridor.Marcas()).isEmpty(), prueba::kPlazoEventoMs);
        const pid_t visor = pid_t(Lineas(abridor.Marcas())[0].toLong());
        // The opener waits for its application: ended, it would be gone at once.
        const pid_t xdgOpen = Padre(visor);
        QVERIFY(xdgOpen > 1);
        QCOMPARE(AperturasEnCurso(), 1);
        FijarEsperaDelEscritorio(0);
        QVERIFY(AperturasTerminadas());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guion.Cajas().empty());
        const bool vivo = !Terminado(xdgOpen) && !Terminado(visor);
        ::kill(visor, SIGKILL);
        QVERIFY2(vivo, "the application the opener started was ended with the watch");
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
        FijarAbridorTrasPreguntar([](const QUrl&) { return false; });  // nothing to start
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

    void WhatTheHelperSaysIsTakenOnlyAsADesktopFileTheOpenerFinds() {
        // Whether what it names starts is for the opener to tell; but a name that the opener
        // finds in no applications folder, or anything else the helper prints (an error text,
        // garbage, more than any name), names nothing.
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        const QString aplicaciones = escritorio.Ruta() + "/sistema/applications";
        QDir(aplicaciones).mkpath("marca");
        QDir(aplicaciones).mkpath("sub/otro");
        Escribir(aplicaciones + "/marca/visor.desktop", kVisor);
        Escribir(aplicaciones + "/sub/otro/lector.desktop", kVisor);
        QTemporaryDir senales;
        const QString respuesta = senales.path() + "/respuesta";
        const AyudanteFalso ayudante(("cat '" + respuesta + "'\n").toUtf8());
        QVERIFY(ayudante.Hallado());
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        const QList<QPair<QByteArray, QString>> casos{
            {"visor.desktop\n", "visor.desktop"},
            {"  marca-visor.desktop  \n", "marca-visor.desktop"},
            {"lector.desktop\n", "lector.desktop"},
            {"no-instalado.desktop\n", ""},
            {"", ""},
            {"visor\n", ""},
            {"../visor.desktop\n", ""},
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
        // A helper that fails names nothing, whatever it printed.
        ayudante.Cambiar("echo visor.desktop\nexit 1\n");
        QCOMPARE(AplicacionPara(manual), QString());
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
        const auto veces = [&] { return Lineas(cuenta).count("application/pdf"); };
        // The opener starts nothing until the player has installed a viewer.
        bool instalado = false;
        QList<QUrl> abiertas;
        FijarAbridorTrasPreguntar([&](const QUrl& u) {
            if (instalado) abiertas << u;
            return instalado;
        });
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
        instalado = true;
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
            QTRY_VERIFY_WITH_TIMEOUT(Lineas(notas).size() == 3, prueba::kPlazoEventoMs);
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
        programa.start(MARVENTO_FIN_CON_PREGUNTA, {manual, notas, "3"});
        QVERIFY2(programa.waitForStarted(), MARVENTO_FIN_CON_PREGUNTA);
        QVERIFY2(programa.waitForFinished(prueba::kPlazoEventoMs),
                 "the program did not end while it asked the desktop");
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        QCOMPARE(Lineas(notas).size(), 3);
        NingunoVivo(notas);
    }

    void ClicksDuringOneOpeningJoinIt() {
        // Clicks on a file while its opening is on its way: one question, one verdict, one box
        // (or one viewer of ours, with the latest report), whether the desktop answers late or
        // never.
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        QTemporaryDir senales;
        const QString cuenta = senales.path() + "/cuenta";
        const QString responder = senales.path() + "/responder";
        const QString notas = senales.path() + "/notas";
        int lanzados = 0;
        FijarAbridorTrasPreguntar([&lanzados](const QUrl&) {
            ++lanzados;
            return false;  // an answer the opener cannot start
        });
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        QWidget ventana;
        MensajesGuion guion;
        const struct {
            const char* nombre;
            QByteArray ayudante;
            std::function<void()> contestar;
        } desktops[] = {
            {"late",
             ("echo \"$3\" >> '" + cuenta + "'\nwhile [ ! -e '" + responder +
              "' ]; do sleep 0.01; done\necho visor.desktop\n")
                 .toUtf8(),
             [&] { Escribir(responder, ""); }},
            {"never", ("echo \"$3\" >> '" + cuenta + "'\n").toUtf8() + Colgado(notas),
             [] { FijarEsperaDelEscritorio(0); }},
        };
        for (const auto& d : desktops) {
            const AyudanteFalso ayudante(d.ayudante);
            QVERIFY(ayudante.Hallado());
            for (bool informe : {false, true}) {
                const QString cual = QString("%1, %2").arg(d.nombre, informe ? "report" : "manual");
                QFile::remove(responder);
                QFile::remove(cuenta);
                FijarEsperaDelEscritorio(60 * 60 * 1000);
                OlvidarAplicaciones();
                guion.Limpiar();
                lanzados = 0;
                for (int clic = 1; clic <= 3; ++clic) {
                    if (informe)
                        VerInforme(&ventana, QString("INFORME %1").arg(clic), "marvento_X.txt");
                    else
                        AbrirAyuda(&ventana);
                    QTRY_VERIFY_WITH_TIMEOUT(Lineas(cuenta).size() == 1, prueba::kPlazoEventoMs);
                }
                d.contestar();
                QVERIFY2(AperturasTerminadas(), qPrintable(cual + ": the opening never ended"));
                QCOMPARE(Lineas(cuenta).size(), 1);
                QCOMPARE(lanzados, d.nombre == QByteArray("late") ? 1 : 0);
                if (informe) {
                    QCOMPARE(ventana.findChildren<frmVisorTexto*>().size(), 1);
                    QCOMPARE(Visor(&ventana)->Texto(), QString("INFORME 3"));
                    delete Visor(&ventana);
                    QVERIFY(guion.Cajas().empty());
                } else {
                    QVERIFY2(guion.Cajas().size() == 1,
                             qPrintable(cual + QString(": %1 boxes").arg(guion.Cajas().size())));
                }
            }
        }
    }

    void NothingAQuestionOrAFailedOpeningStartsOutlivesIt() {
        // A helper that answers, and leaves behind a child that ignores the polite signal:
        // ended with its question, however the helper ended, whether asked ahead or at an
        // opening. An opening that failed leaves nothing of its own either.
        const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
        if (xdgMime.isEmpty())
            QFAIL(
                "falta xdg-mime (paquete xdg-utils): el escritorio no puede decir qué "
                "aplicación abre un fichero");
        const EscritorioPropio escritorio;
        escritorio.Aplicacion("visor.desktop", kVisor);
        QTemporaryDir senales;
        const QString notas = senales.path() + "/notas";
        const QByteArray rezagado =
            "( trap '' TERM; exec sleep 300 ) >/dev/null 2>&1 &\necho $! >> '" +
            QFile::encodeName(notas) + "'\n";
        const AyudanteFalso ayudante(rezagado + "echo no-instalado.desktop\n");
        QVERIFY(ayudante.Hallado());
        const QString manual = dir_.path() + "/ayudaMarvento.pdf";
        Escribir(manual, "%PDF-1");
        MensajesGuion guion;
        FijarEsperaDelEscritorio(60 * 60 * 1000);
        const struct {
            const char* nombre;
            std::function<void()> hacer;
        } momentos[] = {
            {"asked", [&] { QCOMPARE(AplicacionPara(manual), QString()); }},
            {"asked ahead",
             [&] {
                 PreguntarDeAntemano({manual});
                 QTRY_VERIFY_WITH_TIMEOUT(!Lineas(notas).isEmpty(), prueba::kPlazoEventoMs);
             }},
            {"at an opening",
             [&] {
                 AbrirAyuda(nullptr);
                 QVERIFY(AperturasTerminadas());
             }},
        };
        for (const auto& m : momentos) {
            QFile::remove(notas);
            OlvidarAplicaciones();
            m.hacer();
            QCOMPARE(Lineas(notas).size(), 1);
            NingunoVivo(notas);
            if (QTest::currentTestFailed()) return;
        }
        // The desktop's opener runs an application that fails, and left a child behind.
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QFAIL("falta xdg-open (paquete xdg-utils): el escritorio no puede abrir un fichero");
        const AbridorReal abridor;
        Programa(abridor.bin.path() + "/visor-que-falla", rezagado + "exit 1\n");
        escritorio.Aplicacion("visor.desktop",
                              "[Desktop Entry]\nType=Application\nName=Visor\n"
                              "Exec=visor-que-falla %f\n");
        escritorio.Asociaciones("application/pdf=visor.desktop\n");
        ayudante.Cambiar("exec '" + QFile::encodeName(xdgMime) + "' \"$@\"\n");
        QFile::remove(notas);
        OlvidarAplicaciones();
        guion.Limpiar();
        AbrirAyuda(nullptr);
        QVERIFY(AperturasTerminadas());
        QCOMPARE(guion.Cajas().size(), size_t(1));
        QCOMPARE(Lineas(notas).size(), 1);
        NingunoVivo(notas);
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
