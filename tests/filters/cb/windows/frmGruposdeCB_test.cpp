// The GRUPOS DE CBS editor: loading columns, changing their ranges, the match check on
// paging, the group files, the checks on leaving and the read-only opening.
#include "filters/cb/windows/frmGruposdeCB.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <chrono>

#include "filters/cb/fichero_grupo.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "platform/lectura_acotada.h"
#include "support/capturas.h"

using namespace mv;
using namespace mv::prueba;

namespace {

// Each instance is its own temporary folder, named after the process id and a counter, and it is
// deleted with everything in it when the instance is destroyed.
class Carpeta {
  public:
    Carpeta()
        : dir_(QDir::tempPath() + QStringLiteral("/mv_gruposcb_%1_%2").arg(getpid()).arg(++n_)) {
        QDir().mkpath(dir_);
    }
    ~Carpeta() { QDir(dir_).removeRecursively(); }
    // WriteOnly truncates any earlier file of the same name, and the QFile destructor closes it,
    // so the bytes are on disk once the returned path is used.
    QString Escribir(const QString& nombre, const QByteArray& bytes) const {
        QFile f(dir_ + QLatin1Char('/') + nombre);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // Builds the path only and creates nothing, which suits paths that must not exist or that
    // become pipes.
    QString Ruta(const QString& nombre) const { return dir_ + QLatin1Char('/') + nombre; }

  private:
    static inline int n_ = 0;
    QString dir_;
};

// Builds n copies of the line, each ending in "\r\n"; the default line has 14 signs, one per
// match.
QByteArray Lineas(int n, const char* linea = "1X21X21X21X21X") {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += QByteArray(linea) + "\r\n";
    return b;
}

QListWidget* Lista(QWidget* w) { return Hijo<QListWidget>(w, "lstColumnas"); }

// Matches are numbered from 1 here, but the check boxes from 0.
void Marcar(QWidget* w, int partido, bool si) {
    Hijo<QCheckBox>(w, QStringLiteral("chkActivado_%1").arg(partido - 1))->setChecked(si);
}

// Loads `bytes` as a bets file into the group on screen.
void Cargar(QWidget* w, const Carpeta& c, const QByteArray& bytes) {
    DialogosGuion d;
    d.Devolver(c.Escribir(QStringLiteral("apuestas.txt"), bytes));
    Pulsar(w, "cmdCargarColumnas");
}

}  // namespace

class FrmGruposdeCBTest : public QObject {
    Q_OBJECT
  private slots:
    void CargaDeColumnasYSalida();
    void CargasFallidasNoCambianNada();
    void CargaQueNoSePuedeLeerDiceLaCausa();
    void ModificarUnTramo();
    void PartidosQueNoCuadranDetienenElPaso();
    void VolverCompruebaLosGrupos();
    void FicherosDeGrupo();
    void ColumnasSinNombreDeFicheroSeGuardan();
    void SoloLecturaNoCambiaNada();
    void Captura();
};

void FrmGruposdeCBTest::CargaDeColumnasYSalida() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    // The saved group 4 is not used: the window opens on group 1.
    m.comb.filtros.gruposCB.GruposCBGrupoActual = 4;
    frmGruposdeCB w(m);
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("GRUPOS DE COLUMNAS BASE  (")));
    QCOMPARE(Hijo<QLabel>(&w, "lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
    QVERIFY(!Hijo(&w, "cboI1")->isEnabled());
    for (int p = 3; p <= 13; ++p) Marcar(&w, p, false);  // matches 1, 2 and 14
    // With three matches ticked, only the first three signs of each line are kept; the lowercase x
    // is accepted and shown as X in the list.
    Cargar(&w, c, Lineas(50, "1x2XXXXXXXXXXX"));
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "Se han cargado 50 Columnas (máximo 10000) de 3 signos cada una.")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Aviso);
    const auto& d = m.comb.filtros.gruposCB;
    QCOMPARE(d.GruposCBNumColumnas[1], 50);
    QCOMPARE(d.GruposCBColumnas[1][0].signos[2], std::uint8_t(2));
    QCOMPARE(d.GruposCBColumnas[1][0].signos[3], std::uint8_t(3));
    QCOMPARE(Lista(&w)->count(), 50);
    QCOMPARE(Lista(&w)->item(0)->text(), QStringLiteral("    1. 1X2              0-14"));
    // After a load the bounds default to 0 and to the number of columns loaded, 50.
    QCOMPARE(Texto(&w, "txtAciertosMINIMO"), QStringLiteral("0"));
    QCOMPARE(Texto(&w, "txtAciertosMAXIMO"), QStringLiteral("50"));
    QCOMPARE(Texto(&w, "txtFichero"), QStringLiteral("apuestas.txt"));
    QCOMPARE(Hijo<QComboBox>(&w, "cboI2")->currentText(), QStringLiteral("50"));
    // A load marks a change and turns on condition slot 14.
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[14]);
    cajas.Limpiar();
    ComprobarVolver(&w, cajas);
    // Leaving stores the file name, the maximum, and the ticked matches (indexed from 1): match 14
    // ticked, match 3 not.
    QCOMPARE(d.GruposCBFichero[1], std::string("apuestas.txt"));
    QCOMPARE(d.GruposCBMaxColumnas[1], 50);
    QCOMPARE(int(d.GruposCBPartidos[1][14]), 1);
    QCOMPARE(int(d.GruposCBPartidos[1][3]), 0);
}

void FrmGruposdeCBTest::CargasFallidasNoCambianNada() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    frmGruposdeCB w(m);
    Cargar(&w, c, Lineas(5));
    m.cambiosFiltros = false;
    const DefGruposCB antes = m.comb.filtros.gruposCB;
    const QString error = QStringLiteral(
        "Error al cargar algunas columnas.\r\nEl número de signos de las columnas ha de ser mayor "
        "o igual que los partidos seleccionados (Tiene 14 partidos seleccionados).");
    // One line with a space among good lines, and whole files of 12-sign lines against 14 ticked
    // matches: both are refused with the same box, and nothing is loaded, not even the good lines
    // before the bad one.
    const QByteArray malos[] = {Lineas(3) + "1X2 1X21X21X21X\r\n" + Lineas(2),
                                Lineas(2, "1X21X21X21X2")};
    for (const QByteArray& b : malos) {
        cajas.Limpiar();
        Cargar(&w, c, b);
        QCOMPARE(cajas.Textos(), QStringList{error});
        QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);
    }
    QVERIFY(m.comb.filtros.gruposCB == antes);
    QCOMPARE(Lista(&w)->count(), 5);
    QCOMPARE(Texto(&w, "txtFichero"), QStringLiteral("apuestas.txt"));
    QVERIFY(!m.cambiosFiltros);
    // No match ticked: refused before the dialog.
    for (int p = 1; p <= 14; ++p) Marcar(&w, p, false);
    cajas.Limpiar();
    Pulsar(&w, "cmdCargarColumnas");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "ERROR GRUPO 1: Ha de seleccionar al menos 1 partido en el grupo")});
}

// A file that cannot be read, or read as bets, is no file of too few signs: the box keeps
// the system's first words and names the cause, and the group stays as it was.
void FrmGruposdeCBTest::CargaQueNoSePuedeLeerDiceLaCausa() {
    // The 300 ms setting is put back to 0 at the end of the test, so later tests do not run with
    // it.
    FijarEsperaDatosDePrueba(std::chrono::milliseconds(300));
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    frmGruposdeCB w(m);
    Cargar(&w, c, Lineas(5));
    const DefGruposCB antes = m.comb.filtros.gruposCB;
    // A pipe whose writer, this test, never writes.
    const QString tuberia = c.Ruta(QStringLiteral("tuberia"));
    QCOMPARE(::mkfifo(tuberia.toLocal8Bit().constData(), 0600), 0);
    // Opening the pipe read-write keeps a writer on it without blocking, so a reader gets neither
    // data nor end of file.
    const int escritor = ::open(tuberia.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(escritor >= 0);
    const struct {
        QString ruta, causa;
    } casos[] = {
        {c.Ruta(QStringLiteral("no_existe.txt")),
         QStringLiteral("el fichero o la carpeta no existe")},
        {c.Escribir(QStringLiteral("vacio.txt"), QByteArray()),
         QStringLiteral("el fichero está vacío")},
        {c.Escribir(QStringLiteral("unicode.txt"), QByteArray("\xFF\xFE"
                                                              "1\0X\0"
                                                              "2\0\r\0\n\0",
                                                              12)),
         QStringLiteral("el fichero está en UTF-16 (Unicode); guárdelo como texto ANSI o UTF-8")},
        {tuberia, QString::fromStdString(TextoSinDatos(false))},
    };
    // Each cause appears inside the same sentence, in an error box, and the group keeps its five
    // columns.
    for (const auto& k : casos) {
        cajas.Limpiar();
        DialogosGuion d;
        d.Devolver(k.ruta);
        Pulsar(&w, "cmdCargarColumnas");
        QCOMPARE(
            cajas.Textos(),
            QStringList{QStringLiteral("Error al cargar algunas columnas (%1).").arg(k.causa)});
        QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);
    }
    ::close(escritor);
    FijarEsperaDatosDePrueba(std::chrono::milliseconds(0));
    QVERIFY(m.comb.filtros.gruposCB == antes);
    QCOMPARE(Lista(&w)->count(), 5);
}

void FrmGruposdeCBTest::ModificarUnTramo() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    frmGruposdeCB w(m);
    // Before any load, Modify only warns.
    Pulsar(&w, "cmdModificar");
    QCOMPARE(cajas.Textos(), QStringList{QStringLiteral("No hay ningún fichero cargado")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Aviso);
    Cargar(&w, c, Lineas(3));
    // The flags are reset so the test can tell whether the refused modifications below touch them.
    m.cambiosFiltros = false;
    m.comb.chkCondicionar[14] = false;
    auto* i1 = Hijo<QComboBox>(&w, "cboI1");
    auto* i2 = Hijo<QComboBox>(&w, "cboI2");
    auto* amin = Hijo<QComboBox>(&w, "cboAciertosMIN");
    auto* amax = Hijo<QComboBox>(&w, "cboAciertosMAX");
    // Hits 5 to 4 is a backwards range and is refused.
    amin->setCurrentIndex(5);
    amax->setCurrentIndex(4);
    cajas.Limpiar();
    Pulsar(&w, "cmdModificar");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR: El número de aciertos mínimo de "
                                        "la columna ha de ser menor que el máximo")});
    // The hits range 14 to 14 is accepted, but a column range from index 2 down to index 1 is not,
    // and neither refusal marks a change.
    amin->setCurrentIndex(14);
    amax->setCurrentIndex(14);
    i1->setCurrentIndex(2);
    i2->setCurrentIndex(1);
    cajas.Limpiar();
    Pulsar(&w, "cmdModificar");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR: El número mínimo de columnas a "
                                        "modificar no puede ser mayor que el máximo")});
    QVERIFY(!m.cambiosFiltros);
    // Indices 0 to 0 change only the first column; the second keeps its 0-14.
    i1->setCurrentIndex(0);
    i2->setCurrentIndex(0);
    cajas.Limpiar();
    Pulsar(&w, "cmdModificar");
    QVERIFY(cajas.Cajas().empty());
    const auto& cols = m.comb.filtros.gruposCB.GruposCBColumnas[1];
    QCOMPARE(int(cols[0].AciertosMin), 14);
    QCOMPARE(int(cols[0].AciertosMax), 14);
    QCOMPARE(int(cols[1].AciertosMin), 0);
    QCOMPARE(Lista(&w)->item(0)->text(), QStringLiteral("    1. 1X21X21X21X21X  14-14"));
    QCOMPARE(Lista(&w)->item(1)->text().right(7), QStringLiteral("   0-14"));
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[14]);
}

void FrmGruposdeCBTest::PartidosQueNoCuadranDetienenElPaso() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    frmGruposdeCB w(m);
    Cargar(&w, c, Lineas(4));
    cajas.Limpiar();
    // With match 7 unticked, 13 matches are ticked against columns of 14 signs, so the step to the
    // next group is refused and group 1 stays.
    Marcar(&w, 7, false);
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "ERROR GRUPO 1: El número de partidos seleccionados en la Base NO coincide con el "
                 "número de signos de las apuestas del fichero cargado actualmente.")});
    QCOMPARE(w.GrupoMostrado(), 1);
    Marcar(&w, 7, true);
    cajas.Limpiar();
    Pulsar(&w, "cmdMASBloque");
    QVERIFY(cajas.Cajas().empty());
    QCOMPARE(w.GrupoMostrado(), 2);
    // An empty group shows all matches and no bounds.
    QVERIFY(Hijo<QCheckBox>(&w, "chkActivado_6")->isChecked());
    QCOMPARE(Lista(&w)->count(), 0);
    // Four presses go from group 2 to group 6, the last group, where the next button is off.
    for (int i = 2; i < 6; ++i) Pulsar(&w, "cmdMASBloque");
    QCOMPARE(w.GrupoMostrado(), 6);
    QVERIFY(!Hijo(&w, "cmdMASBloque")->isEnabled());
    for (int i = 6; i > 1; --i) Pulsar(&w, "cmdMENOSBloque");
    QCOMPARE(Lista(&w)->count(), 4);
    QVERIFY(!Hijo(&w, "cmdMENOSBloque")->isEnabled());
}

void FrmGruposdeCBTest::VolverCompruebaLosGrupos() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    auto& d = m.comb.filtros.gruposCB;
    d.GruposCBFichero[3] = "base.txt";  // in use without columns, as a base file leaves it
    // The slot is on at the start so the test can see the warning about group 3 switch it off.
    m.comb.chkCondicionar[14] = true;
    frmGruposdeCB w(m);
    w.show();
    Cargar(&w, c, Lineas(50));
    cajas.Limpiar();
    // A maximum of 60 exceeds the 50 columns loaded.
    Hijo<QLineEdit>(&w, "txtAciertosMAXIMO")->setText(QStringLiteral("60"));
    ComprobarVolver(&w, cajas,
                    QStringLiteral("ERROR GRUPO 1: El número de aciertos máximo es mayor que el "
                                   "número Total de columnas cargadas (Hay 50 cargadas)"));
    Hijo<QLineEdit>(&w, "txtAciertosMAXIMO")->setText(QStringLiteral("20"));
    Hijo<QLineEdit>(&w, "txtAciertosMINIMO")->setText(QStringLiteral("21"));
    cajas.Limpiar();
    ComprobarVolver(&w, cajas,
                    QStringLiteral("ERROR GRUPO 1: El número de aciertos mínimo ha de ser menor "
                                   "que el máximo"));
    // An empty minimum passes the check and is shown as 0 afterwards. The return goes on to warn
    // that group 3 has a file but no columns, switches the condition off, and closes the window
    // all the same.
    Hijo<QLineEdit>(&w, "txtAciertosMINIMO")->clear();
    cajas.Limpiar();
    Pulsar(&w, "cmdVolver");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("AVISO GRUPO 3: Las columnas NO se han cargado, tiene que "
                                        "cargar manualmente el fichero.\r\nEl filtro será "
                                        "desactivado si no lo hace.")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Aviso);
    QVERIFY(!m.comb.chkCondicionar[14]);
    QVERIFY(!w.isVisible());
    QCOMPARE(Texto(&w, "txtAciertosMINIMO"), QStringLiteral("0"));
}

void FrmGruposdeCBTest::FicherosDeGrupo() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    auto& d = m.comb.filtros.gruposCB;
    frmGruposdeCB w(m);
    w.show();
    // Group 2: matches 3, 5 and 7, two columns.
    Pulsar(&w, "cmdMASBloque");
    // Three matches are ticked, so each line of the file must have three signs.
    for (int p = 1; p <= 14; ++p) Marcar(&w, p, p == 3 || p == 5 || p == 7);
    Cargar(&w, c, "1X2\r\nX11\r\n");
    Hijo<QLineEdit>(&w, "txtAciertosMINIMO")->setText(QStringLiteral("1"));
    Hijo<QLineEdit>(&w, "txtAciertosMAXIMO")->setText(QStringLiteral("2"));
    cajas.Limpiar();
    {
        DialogosGuion dlg;
        // The dialog returns "g2.datos", but the file is written as g2.xml, the name read back
        // below.
        dlg.Devolver(c.Ruta(QStringLiteral("g2.datos")));
        Pulsar(&w, "cmdGuardarColumnasXML");
        QCOMPARE(dlg.Llamadas().front().titulo, QStringLiteral("Guardar Grupo 2 en formato XML"));
        QCOMPARE(dlg.Llamadas().front().propuesto, QStringLiteral("Grupo2.xml"));
    }
    QVERIFY(cajas.Cajas().empty());
    QFile f(c.Ruta(QStringLiteral("g2.xml")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    // The file lists the ticked matches and every column, with its hit bounds.
    QVERIFY(xml.contains("<partidosActivos valores='3,5,7' />"));
    QVERIFY(xml.contains("<columna n='2' valor='X11' aciertos='0-14'/>"));

    // A named pipe as the target: refused as an error, the pipe left as it was.
    const QString tubo = c.Ruta(QStringLiteral("tubo.xml"));
    QCOMPARE(::mkfifo(QFile::encodeName(tubo).constData(), 0666), 0);
    {
        DialogosGuion dlg;
        dlg.Devolver(tubo);
        Pulsar(&w, "cmdGuardarColumnasXML");
    }
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR AL GUARDAR EL GRUPO EN XML (el "
                                        "fichero tubo.xml no es un fichero normal)")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);
    // lstat does not follow links, so this confirms the pipe is still a FIFO and was not replaced
    // by a regular file.
    struct stat st {};
    QVERIFY(::lstat(QFile::encodeName(tubo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    cajas.Limpiar();

    // Unticking a match: the save refuses, as stepping would.
    Marcar(&w, 7, false);
    {
        DialogosGuion dlg;
        Pulsar(&w, "cmdGuardarColumnasXML");
        QVERIFY(dlg.Llamadas().empty());
    }
    QCOMPARE(cajas.Textos().size(), 1);
    Marcar(&w, 7, true);

    // Opened while group 5 is on screen.
    for (int i = 2; i < 5; ++i) Pulsar(&w, "cmdMASBloque");
    QCOMPARE(w.GrupoMostrado(), 5);
    m.cambiosFiltros = false;
    m.comb.chkCondicionar[14] = false;
    cajas.Limpiar();
    {
        DialogosGuion dlg;
        // The file opened into group 5 brings group 2's columns, its bounds of 1 and 2, and the
        // file name stored inside it. Match 1 is not in its list, so its box goes off.
        dlg.Devolver(c.Ruta(QStringLiteral("g2.xml")));
        Pulsar(&w, "cmdAbrirColumnasXML");
    }
    QVERIFY(cajas.Cajas().empty());
    QCOMPARE(d.GruposCBNumColumnas[5], 2);
    QVERIFY(d.GruposCBColumnas[5] == d.GruposCBColumnas[2]);
    QCOMPARE(d.GruposCBMinColumnas[5], 1);
    QCOMPARE(d.GruposCBMaxColumnas[5], 2);
    QCOMPARE(Texto(&w, "txtFichero"), QStringLiteral("apuestas.txt"));
    QCOMPARE(Lista(&w)->count(), 2);
    QVERIFY(!Hijo<QCheckBox>(&w, "chkActivado_0")->isChecked());
    QVERIFY(m.cambiosFiltros && m.comb.chkCondicionar[14]);

    // Over loaded columns the player is asked; No changes nothing.
    const DefGruposCB antes = d;
    cajas.Limpiar();
    {
        DialogosGuion dlg;
        // Group 5 now holds columns, so a question comes first; its default is No, and on No the
        // dialog never opens.
        Pulsar(&w, "cmdAbrirColumnasXML");
        QVERIFY(dlg.Llamadas().empty());
    }
    QCOMPARE(cajas.Cajas().size(), size_t(1));
    QVERIFY(cajas.Cajas()[0].pregunta && !cajas.Cajas()[0].siPorDefecto);
    // A bad file: its error, and the group stays as it was.
    const struct {
        QByteArray bytes;
        QString error;
    } malos[] = {
        {"<XML><roto>", QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (")},
        {"<XML><Q><Filtros><Filtro nombre='GRUPODECB'><grupo><partidosActivos valores='1' />"
         "<numeroColumnasTotalesGrupoCB valor='1' /><columnas><columna n='1' valor='x' "
         "aciertos='0-14'/></columnas></grupo></Filtro></Filtros></Q></XML>",
         QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML ()")},
        {"<XML><Q><Filtros><Filtro nombre='GRUPODECB'><grupo><partidosActivos valores='1' />"
         "<numeroColumnasTotalesGrupoCB valor='3' /><columnas><columna n='1' valor='1' "
         "aciertos='0-14'/></columnas></grupo></Filtro></Filtros></Q></XML>",
         QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (el número de columnas")},
    };
    m.cambiosFiltros = false;
    for (const auto& malo : malos) {
        cajas.Limpiar();
        // Yes is answered to the question, so each bad file gives two boxes, the question and then
        // the error.
        cajas.Responder(true);
        DialogosGuion dlg;
        dlg.Devolver(c.Escribir(QStringLiteral("malo.xml"), malo.bytes));
        Pulsar(&w, "cmdAbrirColumnasXML");
        QCOMPARE(cajas.Cajas().size(), size_t(2));
        QVERIFY2(cajas.Cajas()[1].texto.startsWith(malo.error), qPrintable(cajas.Cajas()[1].texto));
        QCOMPARE(cajas.Cajas()[1].icono, Icono::Error);
    }
    QVERIFY(d == antes);
    QVERIFY(!m.cambiosFiltros);
    QCOMPARE(Lista(&w)->count(), 2);
}

// A group file without a file name opens with its columns; saving them again must keep
// them, not write a file with no group in it.
void FrmGruposdeCBTest::ColumnasSinNombreDeFicheroSeGuardan() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    frmGruposdeCB w(m);
    w.show();
    {
        DialogosGuion dlg;
        // The group element carries no file name.
        dlg.Devolver(c.Escribir(
            QStringLiteral("sin_nombre.xml"),
            "<XML><Q><Filtros><Filtro nombre='GRUPODECB'><grupo><partidosActivos valores='1,2' />"
            "<numeroColumnasTotalesGrupoCB valor='2' /><columnas>"
            "<columna n='1' valor='1X' aciertos='0-14'/><columna n='2' valor='X2' "
            "aciertos='0-14'/></columnas></grupo></Filtro></Filtros></Q></XML>"));
        Pulsar(&w, "cmdAbrirColumnasXML");
    }
    QCOMPARE(Lista(&w)->count(), 2);
    QCOMPARE(Texto(&w, "txtFichero"), QString());
    {
        DialogosGuion dlg;
        dlg.Devolver(c.Ruta(QStringLiteral("copia.xml")));
        Pulsar(&w, "cmdGuardarColumnasXML");
    }
    QVERIFY(cajas.Cajas().empty());
    // Saving a group with no file name records the saved file's own name and keeps both columns.
    const GrupoCBFichero copia =
        LeerFicheroGrupoCB(c.Ruta(QStringLiteral("copia.xml")).toStdString()).grupo;
    QCOMPARE(copia.fichero, std::string("copia.xml"));
    QCOMPARE(copia.columnas.size(), std::size_t(2));
}

void FrmGruposdeCBTest::SoloLecturaNoCambiaNada() {
    Modelo m;
    auto& d = m.comb.filtros.gruposCB;
    d.GruposCBFichero[2] = "x.txt";
    d.GruposCBNumColumnas[2] = 1;
    d.GruposCBColumnas[2].resize(1);
    d.GruposCBColumnas[2][0].AciertosMax = 14;
    // Group 1 has no columns and a minimum of 5, which an editable window would refuse on leaving;
    // read-only, the return below passes with no box.
    d.GruposCBMinColumnas[1] = 5;  // fails the check on leaving
    m.comb.chkCondicionar[14] = true;
    const DefGruposCB antes = d;
    MensajesGuion cajas;
    frmGruposdeCB w(m, true);
    w.show();
    for (const char* n : {"cmdCargarColumnas", "cmdBorrarColumnas", "cmdAbrirColumnasXML",
                          "cmdGuardarColumnasXML", "cmdModificar", "chkActivado_0",
                          "cmdMarcarPartidos", "txtAciertosMINIMO", "cmdMENOSBloque", "cboI1"})
        QVERIFY2(!Hijo(&w, n)->isEnabled(), n);
    // Group 2 has a column, so the range combo comes on, but Modify stays off.
    Pulsar(&w, "cmdMASBloque");
    QCOMPARE(Lista(&w)->count(), 1);
    QVERIFY(Hijo(&w, "cboI1")->isEnabled());
    QVERIFY(!Hijo(&w, "cmdModificar")->isEnabled());
    QVERIFY(Hijo(&w, "cmdMENOSBloque")->isEnabled());
    ComprobarVolver(&w, cajas);
    QVERIFY(d == antes);
    QVERIFY(!m.cambiosFiltros);
    QVERIFY(m.comb.chkCondicionar[14]);
}

void FrmGruposdeCBTest::Captura() {
    Modelo m;
    Carpeta c;
    MensajesGuion cajas;
    m.comb.base.equipos[0] = "REAL MADRID - BARCELONA";
    frmGruposdeCB w(m);
    w.show();
    QByteArray b;
    // Each line is a 14-sign slice of "1X2" repeated, starting at i % 3, so the 300 lines cycle
    // through three rotations.
    for (int i = 0; i < 300; ++i) b += QByteArray("1X2").repeated(6).mid(i % 3, 14) + "\r\n";
    Cargar(&w, c, b);
    QCOMPARE(Lista(&w)->count(), 300);
    // The short waits let the layout settle before each picture; the second picture is taken after
    // the base title is pressed.
    QTest::qWait(50);
    QVERIFY(w.width() <= 1280 && w.height() <= 800);
    Capturar(w, QStringLiteral("frmGruposdeCB"));
    Pulsar(&w, "cmdTituloBASE");
    QTest::qWait(20);
    Capturar(w, QStringLiteral("frmGruposdeCB_base"));
}

QTEST_MAIN(FrmGruposdeCBTest)
#include "frmGruposdeCB_test.moc"
