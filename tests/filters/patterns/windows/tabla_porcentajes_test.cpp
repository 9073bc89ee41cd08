/*
 * Drives the frmRangos percentage table through its buttons and checks the box texts, the files it
 * writes and the messages it raises. Each test builds a fresh Modelo and editor and presses
 * buttons with Pulsar. DialogosGuion answers file dialogs with queued paths, MensajesGuion
 * captures message boxes, and Partido reads a match's three boxes back. init gives every test its
 * own temporary directory as the program folder, so saved files and the text report land there and
 * vanish in cleanup. Decimals are expected with a comma, so a loaded "7.5" reads back as "7,5".
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "common/formato.h"
#include "filters/patterns/windows/frmRangos.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/dialogos.h"
#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"

using namespace mv;
using namespace mv::prueba;

namespace {
// Returns the three texts of match m, counted from 1. The boxes are named with a zero-based index,
// so match 1 reads txtSumas1_0, txtSumasX_0 and txtSumas2_0.
QStringList Partido(QWidget* w, int m) {
    return {Texto(w, QStringLiteral("txtSumas1_%1").arg(m - 1)),
            Texto(w, QStringLiteral("txtSumasX_%1").arg(m - 1)),
            Texto(w, QStringLiteral("txtSumas2_%1").arg(m - 1))};
}

QByteArray Leer(const QString& ruta) {
    // An unopenable file yields an empty array, so a missing file fails any comparison with
    // non-empty expected content.
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    // QVERIFY in this void helper only returns from the helper when it fails. The calling test
    // goes on and then fails at its own checks.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}
}  // namespace

// The percentage table as the RANGOS editor offers it.
class TablaPorcentajesTest : public QObject {
    Q_OBJECT
  private slots:
    // Set once for the whole run, before any test, because the load and save texts compared below
    // depend on these separators.
    void initTestCase() { Separadores() = {',', '.'}; }
    void init() {
        // A new directory per test keeps files from one test from being loaded or counted by
        // another. CancelledDialogsChangeNothing relies on it starting empty.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // The program folder must point here before any editor is built, so that RutaPrograma in
        // TextReportAlignsTheColumns resolves inside the temporary directory.
        FijarCarpetaPrograma(dir_->path().toStdString());
    }
    // Destroying the QTemporaryDir deletes it together with every file a test wrote.
    void cleanup() { dir_.reset(); }
    void ZeroAnd503020FillEveryMatch();
    void SaveWritesTheBoxTextsWithTheTxtExtension();
    void SaveFailureIsReported();
    void LoadReadsSeparatorsClampsAndWarns();
    void ShortFileKeepsTheMatchesReadAndReportsTheError();
    void CancelledDialogsChangeNothing();
    void TinyValuesSaveAndLoadAgainAndWrongFilesChangeNothing();
    void TextReportAlignsTheColumns();

  private:
    QString Ruta(const QString& n) const { return dir_->filePath(n); }
    std::unique_ptr<QTemporaryDir> dir_;
};

// The two fill buttons rewrite all 14 matches. The model's RANGOS definition and its change flag
// must stay untouched until validation.
void TablaPorcentajesTest::ZeroAnd503020FillEveryMatch() {
    Modelo m;
    frmRangos w(m);
    Pulsar(&w, "cmd503020");
    for (int p = 1; p <= 14; ++p) QCOMPARE(Partido(&w, p), (QStringList{"50", "30", "20"}));
    Pulsar(&w, "cmdINIa0");
    for (int p = 1; p <= 14; ++p) QCOMPARE(Partido(&w, p), (QStringList{"0", "0", "0"}));
    // The boxes only: the definition changes when the editor validates.
    QCOMPARE(m.comb.filtros.rangos, DefRangos{});
    QVERIFY(!m.cambiosFiltros);
}

// The chosen name's final ".dat" is replaced by ".txt", so "tabla.old.dat" is written as
// "tabla.old.txt" and no ".dat" file appears. "mis.porcentajes" simply gains ".txt".
void TablaPorcentajesTest::SaveWritesTheBoxTextsWithTheTxtExtension() {
    Modelo m;
    DialogosGuion dialogos;
    MensajesGuion cajas;
    frmRangos w(m);
    Pulsar(&w, "cmd503020");
    Hijo<QLineEdit>(&w, "txtSumas1_0")->setText("33,3");
    Hijo<QLineEdit>(&w, "txtSumasX_0")->setText("33,3");
    Hijo<QLineEdit>(&w, "txtSumas2_0")->setText("33,4");
    // Queues the path the next file dialog will return. Each press of a load or save button
    // consumes one.
    dialogos.Devolver(Ruta("tabla.old.dat"));
    Pulsar(&w, "cmdGuardarPorcentajes");
    QCOMPARE(dialogos.Llamadas().size(), size_t(1));
    QVERIFY(dialogos.Llamadas()[0].guardar);
    QCOMPARE(dialogos.Llamadas()[0].titulo, QStringLiteral("Guardar Porcentajes"));
    QCOMPARE(dialogos.Llamadas()[0].filtros,
             QStringLiteral("Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|"));
    // One line per match: the three box texts exactly as typed, separated by single spaces and
    // ending in CRLF. Only match 1 was edited, and the other 13 keep 50 30 20.
    QByteArray esperado = "33,3 33,3 33,4\r\n";
    for (int i = 1; i < 14; ++i) esperado += "50 30 20\r\n";
    QCOMPARE(Leer(Ruta("tabla.old.txt")), esperado);
    QVERIFY(!QFile::exists(Ruta("tabla.old.dat")));
    dialogos.Devolver(Ruta("mis.porcentajes"));
    Pulsar(&w, "cmdGuardarPorcentajes");
    QCOMPARE(Leer(Ruta("mis.porcentajes.txt")), esperado);
    QVERIFY(cajas.Cajas().empty());
}

// The chosen path lies in folders that do not exist, so the write fails. Only the fixed prefix of
// the error text is checked.
void TablaPorcentajesTest::SaveFailureIsReported() {
    Modelo m;
    DialogosGuion dialogos;
    MensajesGuion cajas;
    frmRangos w(m);
    dialogos.Devolver(Ruta("no/existe/datos.txt"));
    Pulsar(&w, "cmdGuardarPorcentajes");
    QCOMPARE(cajas.Cajas().size(), size_t(1));
    QVERIFY(
        cajas.Cajas()[0].texto.startsWith(QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES (")));
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);
}

void TablaPorcentajesTest::LoadReadsSeparatorsClampsAndWarns() {
    Modelo m;
    DialogosGuion dialogos;
    MensajesGuion cajas;
    QByteArray datos =
        "60 50 10\r\n50;30;20\r\n-5 30 20\r\n150 1 0\r\n50 30 20,004\r\n  12,5   7.5 ;; 80 "
        "resto\r\n";
    for (int i = 7; i <= 14; ++i) datos += "1 2 3\r\n";
    datos += "esta linea sobra\r\n";
    Escribir(Ruta("p.txt"), datos);
    frmRangos w(m);
    dialogos.Devolver(Ruta("p.txt"));
    Pulsar(&w, "cmdCargarPorcentajes");
    QCOMPARE(dialogos.Llamadas()[0].titulo, QStringLiteral("Cargar Porcentajes"));
    QVERIFY(!dialogos.Llamadas()[0].guardar);
    // Matches 7 to 13 are not checked one by one. Match 14 stands for the "1 2 3" lines.
    QCOMPARE(Partido(&w, 1), (QStringList{"60", "0", "0"}));
    QCOMPARE(Partido(&w, 2), (QStringList{"50", "30", "20"}));
    QCOMPARE(Partido(&w, 3), (QStringList{"5", "30", "20"}));
    QCOMPARE(Partido(&w, 4), (QStringList{"100", "0", "0"}));
    QCOMPARE(Partido(&w, 5), (QStringList{"50", "30", "20,004"}));
    QCOMPARE(Partido(&w, 6), (QStringList{"12,5", "7,5", "80"}));
    QCOMPARE(Partido(&w, 14), (QStringList{"1", "2", "3"}));
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral(
                 "AVISO : La suma de los 3 valores de algún partido es mayor de 100 y ha sido "
                 "cambiada a 0.\r\nNúmero Partido Modificado: 1 4 ")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Aviso);
    // The loaded table passes the editor's validation.
    QVERIFY(w.ValidarRangos());
}

// A 13-line file loads matches 1 to 13. Match 14 keeps the 50 30 20 from cmd503020, and an error
// box follows.
void TablaPorcentajesTest::ShortFileKeepsTheMatchesReadAndReportsTheError() {
    Modelo m;
    DialogosGuion dialogos;
    MensajesGuion cajas;
    QByteArray datos;
    for (int i = 1; i <= 13; ++i) datos += "70 20 10\r\n";
    Escribir(Ruta("corto.txt"), datos);
    frmRangos w(m);
    Pulsar(&w, "cmd503020");
    dialogos.Devolver(Ruta("corto.txt"));
    Pulsar(&w, "cmdCargarPorcentajes");
    QCOMPARE(Partido(&w, 13), (QStringList{"70", "20", "10"}));
    QCOMPARE(Partido(&w, 14), (QStringList{"50", "30", "20"}));
    QCOMPARE(cajas.Textos(),
             QStringList{
                 QStringLiteral("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);

    // A line without three numbers stops the load at that match, without a warning.
    cajas.Limpiar();
    // The first line still loads and is clamped to 100 0 0. Match 2 keeps the 70 20 10 of the
    // previous load because "10 x 10" is not three numbers.
    Escribir(Ruta("malo.txt"), "150 5 0\r\n10 x 10\r\n");
    dialogos.Devolver(Ruta("malo.txt"));
    Pulsar(&w, "cmdCargarPorcentajes");
    QCOMPARE(Partido(&w, 1), (QStringList{"100", "0", "0"}));
    QCOMPARE(Partido(&w, 2), (QStringList{"70", "20", "10"}));
    QCOMPARE(cajas.Textos(),
             QStringList{
                 QStringLiteral("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES")});
}

// Values with many decimals must appear in the boxes without exponent notation. Saving and
// reloading them must keep the same numeric value. An unreadable file must leave the boxes
// unchanged.
void TablaPorcentajesTest::TinyValuesSaveAndLoadAgainAndWrongFilesChangeNothing() {
    Modelo m;
    DialogosGuion dialogos;
    MensajesGuion cajas;
    QByteArray datos = "0,00001 0.000001 99,99999\r\n";
    for (int i = 2; i <= 14; ++i) datos += "50 30 20\r\n";
    Escribir(Ruta("diminutos.txt"), datos);
    frmRangos w(m);
    dialogos.Devolver(Ruta("diminutos.txt"));
    Pulsar(&w, "cmdCargarPorcentajes");
    QVERIFY(cajas.Textos().isEmpty());
    const QStringList cargado = Partido(&w, 1);
    // An 'e' would mean exponent notation, which the save would then write into the file.
    for (const QString& t : cargado) QVERIFY2(!t.contains(QLatin1Char('e')), qPrintable(t));
    // What the boxes show is saved, and that file loads again without a message.
    dialogos.Devolver(Ruta("guardado.txt"));
    Pulsar(&w, "cmdGuardarPorcentajes");
    // Resets the boxes, so the comparison below only succeeds if the reload really restored match
    // 1.
    Pulsar(&w, "cmd503020");
    dialogos.Devolver(Ruta("guardado.txt"));
    Pulsar(&w, "cmdCargarPorcentajes");
    QVERIFY(cajas.Textos().isEmpty());
    // The same values as the boxes showed (a box holds six characters: "0,0000" is 0).
    for (int i = 0; i < 3; ++i) {
        // The two start values differ, so a LeerDecimal that fails to write cannot make the
        // comparison pass.
        double antes = -1, despues = -2;
        QVERIFY(LeerDecimal(cargado[i].toStdString(), antes));
        QVERIFY(LeerDecimal(Partido(&w, 1)[i].toStdString(), despues));
        QCOMPARE(despues, antes);
    }
    const QStringList recargado = Partido(&w, 1);

    // A wrong file, however large, is an error that leaves every box as it was.
    Escribir(Ruta("vacias.txt"), QByteArray(20 << 20, '\n'));
    dialogos.Devolver(Ruta("vacias.txt"));
    Pulsar(&w, "cmdCargarPorcentajes");
    QCOMPARE(cajas.Textos(),
             QStringList{
                 QStringLiteral("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES")});
    QCOMPARE(Partido(&w, 1), recargado);
    QCOMPARE(Partido(&w, 14), (QStringList{"50", "30", "20"}));
}

// Two empty paths are queued and consumed in order: the first by the load, the second by the save.
// An empty path must leave the boxes, the message list and the directory as they were.
void TablaPorcentajesTest::CancelledDialogsChangeNothing() {
    Modelo m;
    DialogosGuion dialogos;
    MensajesGuion cajas;
    frmRangos w(m);
    Pulsar(&w, "cmd503020");
    dialogos.Devolver(QString());
    dialogos.Devolver(QString());
    Pulsar(&w, "cmdCargarPorcentajes");
    Pulsar(&w, "cmdGuardarPorcentajes");
    QCOMPARE(dialogos.Llamadas().size(), size_t(2));
    QCOMPARE(Partido(&w, 7), (QStringList{"50", "30", "20"}));
    QVERIFY(cajas.Cajas().empty());
    // Both dialogs were shown, but the directory has no file, so a cancelled save writes nothing.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{});
}

void TablaPorcentajesTest::TextReportAlignsTheColumns() {
    Modelo m;
    QList<QUrl> abiertas;
    // Replaces the URL opener with one that only records the URL and reports success, so no
    // external program is started.
    FijarAbridorUrl([&](const QUrl& u) {
        abiertas << u;
        return true;
    });
    frmRangos w(m);
    Pulsar(&w, "cmd503020");
    Hijo<QLineEdit>(&w, "txtSumas1_0")->setText("33,333");
    Hijo<QLineEdit>(&w, "txtSumasX_0")->setText("1");
    Pulsar(&w, "cmdVerenBlocdeNotas");
    // Reset right after the press, because the lambda captures the local list by reference.
    FijarAbridorUrl({});
    const QString ruta = QString::fromStdString(RutaPrograma("marvento_PORCENTAJES.txt").string());
    QCOMPARE(abiertas, QList<QUrl>{QUrl::fromLocalFile(ruta)});
    // Each value is left-aligned and padded with spaces to seven characters: "33,333" plus one
    // space, "1" plus six, "20" plus five. Every row ends in CRLF, and one empty CRLF line closes
    // the report.
    QByteArray esperado = "33,333 1      20     \r\n";
    for (int i = 1; i < 14; ++i) esperado += "50     30     20     \r\n";
    esperado += "\r\n";
    QCOMPARE(Leer(ruta), esperado);
}

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TablaPorcentajesTest)
#include "tabla_porcentajes_test.moc"
