// The base source of the main window: the mode switch with its question, and the import
// of bets files through "Abrir" with every message, in order, and what each path leaves.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "app/windows/frmCondici.h"
#include "common/formato.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "platform/lectura_acotada.h"
#include "support/plazo.h"
#include "support/ventana_principal.h"

using namespace mv;

namespace {
// The expected texts are compared whole, CRLF breaks included, so any change to the window's
// wording must be copied here. The %1 takes the number of extra copies: five identical lines give
// 4, since the first copy is not counted.
const QString kRepetidas = QStringLiteral(
    "AVISO: El sistema importado tiene apuestas repetidas y serán eliminadas al condicionar\r\n"
    "TOTAL apuestas repetidas: %1");
// Expected when a character other than 1, X or 2 appears among the first fourteen characters of a
// line. For example, "0 11111111111110" has '0' and ' ' in that span, so the line is read as
// fourteen "1" with the Pleno "10".
const QString kCaracteres = QStringLiteral(
    "AVISO : Se han detectado caracteres distintos de 1, X, 2 en los primeros 14 partidos al "
    "importar algunas apuestas, \r\ndichos caracteres han sido sustituidos por el signo 1.");
// Expected once the bets carry more than one Pleno code. "M0" and "m0" count as one code, and so
// do a missing Pleno and "00".
const QString kPlenos = QStringLiteral(
    "AVISO: El PLENO al 15 de su combinación tiene varios signos diferentes (no es un signo "
    "fijo), será sustituido por el signo '0-0' en todas las apuestas.");
// The closing message of every import that ends with no bets: an empty file, short lines only, an
// AD243 read error, or a stop before anything was read.
const QString kCero = QStringLiteral("AVISO : SE HAN IMPORTADO 0 APUESTAS");
// After "DETENER" this comes first, ahead of any other warning, including kCero.
const QString kDetenido =
    QStringLiteral("PROCESO DETENIDO, PUEDE QUE NO SE HAYAN IMPORTADO TODAS LAS APUESTAS");
// Asked only when switching source while the current base is unsaved. After a switch the base
// counts as saved, so switching back asks nothing.
const QString kPregunta = QStringLiteral(
    "Se perderá la Quiniela Base actual generada (SOLO la Base NO los filtros),\r\n"
    "¿ DESEA CONTINUAR DE TODAS FORMAS ?");

// An AD243 file: a header stating the total and the records, then the records.
QByteArray AD243(int total, const QList<QPair<QStringList, QByteArray>>& registros,
                 char columnasDeclaradas = 0) {
    // The header and every record are 124 bytes wide. All fields are written over spaces.
    QByteArray cab(124, ' ');
    // Both counts are right-justified in six characters. For example, AD243(3, two records) puts "
    // 3" at offset 21 and "     2" at offset 29.
    const QByteArray t = QByteArray::number(total).rightJustified(6, ' ');
    const QByteArray r = QByteArray::number(registros.size()).rightJustified(6, ' ');
    cab.replace(21, 6, t);
    cab.replace(29, 6, r);
    QByteArray out = cab;
    for (const auto& [cols, pleno] : registros) {
        QByteArray rec(124, ' ');
        // Offset 9 holds the column count as one digit. A nonzero columnasDeclaradas overrides it,
        // so a record can declare a count it does not carry, as '9' over one column does.
        rec[9] = columnasDeclaradas ? columnasDeclaradas : char('0' + cols.size());
        // Column j fills 14 bytes from offset 10 + 14*j. Each string must be exactly 14 characters
        // long, or the replace changes the record's length. Eight columns end exactly at offset
        // 122.
        for (int j = 0; j < cols.size(); ++j) rec.replace(10 + 14 * j, 14, cols[j].toLatin1());
        // The Pleno takes the last two bytes, so `pleno` must be two bytes long to keep the record
        // at 124.
        rec.replace(122, 2, pleno);
        out += rec;
    }
    return out;
}

// A named pipe fed by a child process: the child sends `bytes` once a reader opens the pipe,
// tells so, then holds the pipe open sending nothing more until this ends.
class TuberiaRetenida {
  public:
    // On any setup failure the object is left with hijo_ at -1, and Creada() reports false.
    TuberiaRetenida(const QString& ruta, const QByteArray& bytes) {
        const QByteArray nombre = QFile::encodeName(ruta);
        int aviso[2];
        // O_CLOEXEC keeps the notice pipe from leaking into any process the program under test may
        // start.
        if (::mkfifo(nombre.constData(), 0600) != 0 || ::pipe2(aviso, O_CLOEXEC) != 0) return;
        hijo_ = ::fork();
        // In the child, opening the FIFO for writing blocks until a reader opens it, so nothing is
        // sent before the import opens the file.
        if (hijo_ == 0) {
            const int fd = ::open(nombre.constData(), O_WRONLY);
            // write may take only part of the bytes, so the loop resumes from `hecho` until
            // everything has gone.
            for (qsizetype hecho = 0; fd >= 0 && hecho < bytes.size();) {
                const ssize_t n =
                    ::write(fd, bytes.constData() + hecho, std::size_t(bytes.size() - hecho));
                // _exit ends the child without running exit handlers or flushing stdio buffers
                // inherited from the test process.
                if (n <= 0) ::_exit(1);
                hecho += n;
            }
            // The single byte on the notice pipe is what Enviada() polls for. It is written only
            // after the last data byte was accepted.
            if (::write(aviso[1], "1", 1) != 1) ::_exit(1);
            // The child never closes the FIFO, so the reader never sees end of file. Only the
            // SIGKILL in the destructor ends it.
            for (;;) ::pause();
        }
        ::close(aviso[1]);
        // The parent keeps only the read end. Its copy of the write end was closed, so the child
        // holds the only writer.
        aviso_ = aviso[0];
    }
    // The kill is needed because pause() never returns. waitpid reaps the child so no zombie is
    // left behind.
    ~TuberiaRetenida() {
        if (hijo_ > 0) {
            ::kill(hijo_, SIGKILL);
            ::waitpid(hijo_, nullptr, 0);
        }
        if (aviso_ >= 0) ::close(aviso_);
    }
    // A copy would kill and reap the same child and close the same descriptor twice.
    TuberiaRetenida(const TuberiaRetenida&) = delete;
    TuberiaRetenida& operator=(const TuberiaRetenida&) = delete;

    // fork returns the child's pid in the parent, so a positive hijo_ together with an open notice
    // pipe means every setup step succeeded.
    bool Creada() const { return hijo_ > 0 && aviso_ >= 0; }
    // Whether the pipe has taken every byte: the reader has read all but what the pipe
    // holds.
    bool Enviada() const {
        // A timeout of 0 makes the poll return at once, so QTRY can repeat the check without
        // blocking the event loop.
        pollfd p{aviso_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1;
    }

  private:
    pid_t hijo_ = -1;
    int aviso_ = -1;
};
}  // namespace

class frmCondiciImportarTest : public prueba::VentanaPrincipal {
    Q_OBJECT

    // "desde fichero", with nothing asked.
    void ModoFichero() {
        // Marking the combination as saved first lets the switch below go through without the
        // question.
        modelo_->CombinacionGuardada = true;
        C<QRadioButton>("optQuinielaBase_1")->click();
        QVERIFY(modelo_->comb.desdeFichero);
    }
    // "Abrir" with the dialog returning `ruta` on filter pair `indice`; waits for the end.
    void Importar(const QString& ruta, int indice) {
        // The scripted dialog replaces the real file dialog for this one "Abrir".
        DialogosGuion dialogos;
        // The tests pass 1 with .txt files, 2 with .asc, 3 with AD243 and 0 with an empty path for
        // a cancel, following the order of pairs in the filter string.
        dialogos.Devolver(ruta, indice);
        C<QPushButton>("cmdDesdeFichero")->click();
        Esperar();
        // Every import also checks that exactly one dialog was opened, with this title and filter
        // list.
        QCOMPARE(dialogos.Llamadas().size(), size_t(1));
        QCOMPARE(dialogos.Llamadas()[0].titulo, QString("Abrir Fichero"));
        // The filters are description|pattern pairs, each closed by '|'.
        QCOMPARE(dialogos.Llamadas()[0].filtros,
                 QString("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                         "Ficheros AD243 (AD243)|*.*|Todos los archivos (*.*)|*.*|"));
    }
    // The base as the sign labels show it: one pronostico letter per match.
    QString BaseEnPantalla() {
        // Builds one character per match from the chosen sign labels.
        QString out;
        for (int i = 0; i < kPartidos; ++i) {
            const bool a = EtiquetaElegida(L(QString("lblSigno1_%1").arg(i)));
            const bool b = EtiquetaElegida(L(QString("lblSignoX_%1").arg(i)));
            const bool c = EtiquetaElegida(L(QString("lblSigno2_%1").arg(i)));
            // The triple is tested before the pairs because the pairs' tests would also hold for
            // it. With 1 and 2 chosen the letter is '3'; with no sign chosen it is '-'.
            out += a && b && c ? 'T'
                   : a && b    ? 'D'
                   : a && c    ? '3'
                   : b && c    ? 'V'
                   : a         ? '1'
                   : b         ? 'X'
                   : c         ? '2'
                               : '-';
        }
        return out;
    }
    // Row 0 then row 1. Each chosen goal label of row 1 is prefixed with "-", so "0" in both rows
    // gives "0-0".
    QString PlenoEnPantalla() {
        QString out;
        for (int r = 0; r < 2; ++r)
            for (const char* g : {"0", "1", "2", "M"})
                if (EtiquetaElegida(L(QString("lblSignoGOLES%1_%2").arg(g).arg(r))))
                    out += (r ? "-" : "") + QString(g);
        return out;
    }

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    void ModeSwitchAsksAndNoPutsTheOptionBack() {
        // Answers and texts of every message box are recorded instead of being shown.
        MensajesGuion guion;
        // Counts source changes: none after "No", one after "Yes", two after switching back.
        QSignalSpy spy(w_, &frmCondici::origenBaseCambiado);
        // Choosing a sign makes the base differ from the default fourteen "1".
        Clic("lblSignoX_0");  // a base of its own, unsaved
        modelo_->CombinacionGuardada = false;
        guion.Responder(false);
        C<QRadioButton>("optQuinielaBase_1")->click();
        QCOMPARE(guion.Textos(), QStringList({kPregunta}));
        // The question's default button is "No", so Enter keeps the current base.
        QVERIFY(!guion.Cajas()[0].siPorDefecto);
        QVERIFY(C<QRadioButton>("optQuinielaBase_0")->isChecked());
        QVERIFY(!C<QRadioButton>("optQuinielaBase_1")->isChecked());
        QVERIFY(!modelo_->comb.desdeFichero);
        QVERIFY(modelo_->comb.base.signos[0][1]);
        QCOMPARE(spy.count(), 0);

        guion.Limpiar();
        guion.Responder(true);
        // Set beforehand so the switch can be seen clearing the reduction intervals.
        modelo_->IntervalosReduccion[3].apuestas = 7;
        C<QRadioButton>("optQuinielaBase_1")->click();
        QCOMPARE(guion.Textos(), QStringList({kPregunta}));
        QVERIFY(modelo_->comb.desdeFichero);
        QCOMPARE(spy.count(), 1);
        QVERIFY(modelo_->CombinacionGuardada);
        QVERIFY(!modelo_->cambiosFiltros);
        QCOMPARE(modelo_->IntervalosReduccion[3].apuestas, std::int32_t(0));
        // File mode starts with no sign on any match and the Pleno at 0-0.
        QCOMPARE(BaseEnPantalla(), QString(14, '-'));
        QCOMPARE(PlenoEnPantalla(), QString("0-0"));

        // Saved now: switching back asks nothing and gives fourteen "1".
        guion.Limpiar();
        // The earlier switch left the combination saved, which is why no question comes.
        C<QRadioButton>("optQuinielaBase_0")->click();
        QVERIFY(guion.Textos().isEmpty());
        QVERIFY(!modelo_->comb.desdeFichero);
        QCOMPARE(BaseEnPantalla(), QString(14, '1'));
        QCOMPARE(spy.count(), 2);
    }

    void ModeSwitchShowsTheControlsOfItsMode() {
        MensajesGuion guion;
        // QWidget::isVisible is false for any widget whose window is not shown, so the window must
        // be exposed before visibility is checked.
        Exponer();
        struct Caso {
            const char* nombre;
            bool visibleEnFichero;
        };
        // Each control, and whether it shows in file mode. In the other mode it must be hidden.
        const Caso casos[] = {
            {"lblDesdeCero", false},
            {"lblDesdeFichero", true},
            {"lblBasedesdeFichero", true},
            {"txtFicheroASCII", true},
            {"cmdCargarQuinielaBase", false},
            {"cmdSalvarQuinielaBase", false},
            {"lblApuIniciales", false},
            {"lblApuInicialesEURO", false},
            {"cmdDesdeFichero", true},
            {"cmdCargarQuinielaBase_SOLOFiltros", true},
            {"cmdSalvarQuinielaBase_SOLOFiltros", true},
            {"lblApuImportadas", true},
            {"lblApuImportadasEURO", true},
            {"cmdMarcarQuinielaBase", false},
            {"cmdPonerTriple_0", false},
            {"cmdPonerTriple_13", false},
            {"imgINIQuiniela", false},
            {"cmdALAZAR", false},
        };
        // Going to file mode, back, and to file mode again checks each transition, not just one
        // state.
        for (int modo : {1, 0, 1}) {
            C<QRadioButton>(QString("optQuinielaBase_%1").arg(modo))->click();
            const bool fichero = modo == 1;
            for (const auto& c : casos)
                QVERIFY2(C<QWidget>(c.nombre)->isVisible() == (c.visibleEnFichero == fichero),
                         c.nombre);
            // The counter's caption follows the mode. The texts checked after it read the same in
            // both modes while nothing is loaded.
            QCOMPARE(L("Label15_0")->text(),
                     fichero ? QString("Apu. Importadas : ") : QString("Apu. Iniciales : "));
            QCOMPARE(C<QWidget>("lblSigno1_5")->isEnabled(), !fichero);
            QCOMPARE(C<QWidget>("picPlenoGOLES")->isEnabled(), !fichero);
            QCOMPARE(w_->findChild<QAction*>("menuNuevaQuinielaBase")->isEnabled(), !fichero);
            QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("Sin cargar"));
            QCOMPARE(C<QLineEdit>("txtFichero")->text(), QString("Sin guardar.xml"));
            QCOMPARE(L("lblApuIniciales")->text(), QString("1"));
            QCOMPARE(L("lblNDoblesBASE")->text(), QString("0 Dobles"));
            QCOMPARE(L("lblNTriplesBASE")->text(), QString("0 Triples"));
        }
    }

    void TextImportDerivesTheBaseAndItsPleno() {
        MensajesGuion guion;
        ModoFichero();
        // Match 1: "1" and "2" -> "3"; matches 2 and 3: "1", "X"/"x" and "2" -> "T";
        // the Pleno "m0" in either case is one code. A 13-character line is skipped.
        const QString ruta = Fichero("apuestas.txt",
                                     "11112222111111M0\r\n"
                                     "2x212222111111m0\r\n"
                                     "1221222211111\r\n"
                                     "12X1222211111100\n");
        // Results of an earlier run and reduction do not outlive the import.
        modelo_->ApuestasCondicionadas.resize(3);
        // The stale state set here lets the import be seen clearing it.
        modelo_->reduccionHecha = true;
        modelo_->IntervalosReduccion[0].cubiertas = 5;
        Importar(ruta, 1);
        QVERIFY(modelo_->ApuestasCondicionadas.empty());
        QVERIFY(!modelo_->reduccionHecha);
        QCOMPARE(modelo_->IntervalosReduccion[0].cubiertas, std::int32_t(0));
        // "M0" and "m0" are one code, but "00" is another, so the Pleno warning comes and the
        // base's Pleno becomes 0-0.
        QCOMPARE(guion.Textos(), QStringList({kPlenos}));
        QCOMPARE(BaseEnPantalla(), QString("3TT12222111111"));
        QCOMPARE(PlenoEnPantalla(), QString("0-0"));
        // The 13-character line is skipped, so three of the four lines count.
        QCOMPARE(L("lblApuImportadas")->text(), QString("3"));
        // Each bet is 0,75 euros: 3 give 2,25, 5 give 3,75 and 2 give 1,50.
        QCOMPARE(L("lblApuImportadasEURO")->text(), QString("2,25"));
        QCOMPARE(L("lblNDoblesBASE")->text(), QString("1 Dobles"));
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("2 Triples"));
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("apuestas.txt"));
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->toolTip(), ruta);
        QCOMPARE(modelo_->NumeroApuestas, std::int64_t(3));
        // One mark per column of the base's system. "3TT" followed by eleven fixed signs gives 2 ×
        // 3 × 3 = 18.
        QCOMPARE(modelo_->SistemaImportadoMarcas.size(), size_t(18));
        QVERIFY(!modelo_->CombinacionGuardada);
        QVERIFY(L("lblTitulo")->text().isEmpty());
        QVERIFY(C<QWidget>("cmdCalcularSINReducir")->isEnabled());
        QVERIFY(!w_->Bloqueada());
        QVERIFY(C<QWidget>("cmdDesdeFichero")->isEnabled());

        // One Pleno code for every bet becomes the base's Pleno.
        guion.Limpiar();
        // Both bets carry the same Pleno code, so no warning comes and the Pleno becomes M-0.
        // Match 14 has "1" and "X", which gives "D".
        Importar(Fichero("m0.txt", "11111111111111M0\n1111111111111Xm0\n"), 1);
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(PlenoEnPantalla(), QString("M-0"));
        QCOMPARE(BaseEnPantalla(), QString("1111111111111D"));
    }

    // Each row gives the file's bytes, the messages in order, and the count, euros and base left
    // on screen.
    void TextImportMessagesInOrder_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("importadas");
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QString>("base");
        QTest::newRow("five identical bets")
            << QByteArray("1X21X21X21X21X\n").repeated(5) << QStringList({kRepetidas.arg(4)}) << "5"
            << "3,75"
            << "1X21X21X21X21X";
        // The first line's "0" and " " become "1" and its Pleno reads "10" against "00". All three
        // lines then read as fourteen "1", so two are repeats. The messages follow that order.
        QTest::newRow("other characters, then several plenos, then repeats")
            << QByteArray("0 11111111111110\n1111111111111100\n1111111111111100\n")
            << QStringList({kCaracteres, kPlenos, kRepetidas.arg(2)}) << "3"
            << "2,25" << QString(14, '1');
        // A line without a Pleno and one with "00" share a code. Match 1 holds "1" and "2", which
        // gives '3'.
        QTest::newRow("no Pleno and 00 are one code")
            << QByteArray("11111111111111\n2111111111111100\n") << QStringList() << "2"
            << "1,50"
            << "31111111111111";
        // With no bets the euro label shows "0", not "0,00".
        QTest::newRow("empty file") << QByteArray() << QStringList({kCero}) << "0"
                                    << "0" << QString(14, '-');
        QTest::newRow("short lines only")
            << QByteArray("1111111111111\n\n12\n") << QStringList({kCero}) << "0"
            << "0" << QString(14, '-');
    }
    void TextImportMessagesInOrder() {
        QFETCH(QByteArray, contenido);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, importadas);
        QFETCH(QString, euros);
        QFETCH(QString, base);
        MensajesGuion guion;
        ModoFichero();
        // The .asc file goes through filter pair 2.
        Importar(Fichero("bets.asc", contenido), 2);
        QCOMPARE(guion.Textos(), mensajes);
        // Each message of these imports is a warning, never an error.
        for (const auto& c : guion.Cajas()) QCOMPARE(c.icono, Icono::Aviso);
        QCOMPARE(L("lblApuImportadas")->text(), importadas);
        QCOMPARE(L("lblApuImportadasEURO")->text(), euros);
        QCOMPARE(BaseEnPantalla(), base);
        // Even an import of 0 bets keeps the file's name.
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("bets.asc"));
    }

    void UnreadableTextFileLeavesAnEmptyBase() {
        MensajesGuion guion;
        ModoFichero();
        // A good import first, so the failed one is seen undoing it.
        Importar(Fichero("bien.txt", "1X21X21X21X21X\n"), 1);
        QCOMPARE(L("lblApuImportadas")->text(), QString("1"));
        guion.Limpiar();
        Importar(dir_.filePath("no-existe.txt"), 1);
        QCOMPARE(guion.Textos().size(), 1);
        // Only the start is fixed. The text inside the parenthesis depends on why the file could
        // not be opened.
        QVERIFY2(guion.Textos()[0].startsWith("ERROR AL CARGAR EL FICHERO, FICHERO NO CARGADO ("),
                 qPrintable(guion.Textos()[0]));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("Sin cargar"));
        QVERIFY(C<QLineEdit>("txtFicheroASCII")->toolTip().isEmpty());
        QCOMPARE(L("lblApuImportadas")->text(), QString("0"));
        QCOMPARE(L("lblApuImportadasEURO")->text(), QString("0"));
        QCOMPARE(BaseEnPantalla(), QString(14, '-'));
        QCOMPARE(L("lblNDoblesBASE")->text(), QString("0 Dobles"));
        QVERIFY(modelo_->SistemaImportadoMarcas.empty());
        QVERIFY(!w_->Bloqueada());
        // isHidden is used because the window need not be on screen for this test.
        QVERIFY(!C<QWidget>("cmdCalcularSINReducir")->isHidden());
        // The run then refuses the empty base.
        guion.Limpiar();
        // The empty base left behind is refused before any run starts.
        C<QPushButton>("cmdCalcularSINReducir")->click();
        QCOMPARE(guion.Textos(), QStringList({"ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO"}));
    }

    void FailedLoadIsToldWithTheTitleStoppedAndEmpty() {
        // The title as each box finds it.
        struct Guion : MensajesGuion {
            // Set after construction because the lambda needs this test's widgets.
            std::function<QString()> titulo;
            QStringList titulos;
            // Records the title as it reads at the moment each box is shown, before the box is
            // passed on.
            void Mostrar(QWidget* o, const QString& t, Icono i, const QString& ti) override {
                titulos << titulo();
                MensajesGuion::Mostrar(o, t, i, ti);
            }
        } guion;
        guion.titulo = [this] { return L("lblTitulo")->text(); };
        ModoFichero();
        Importar(dir_.filePath("no-existe.txt"), 1);
        // A failed load is reported with the title already empty.
        QCOMPARE(guion.titulos, QStringList({QString()}));
        // An import of 0 bets warns while it is still importing.
        guion.titulos.clear();
        // "1X2" is too short for a bet, so nothing is imported. The warning shows while the title
        // still reads the importing text, and the title is cleared afterwards.
        Importar(Fichero("corto.txt", "1X2\n"), 1);
        QCOMPARE(guion.Textos().last(), kCero);
        QCOMPARE(guion.titulos, QStringList({QString("Importando apuestas ...")}));
        QVERIFY(L("lblTitulo")->text().isEmpty());
    }

    void WarningsFindTheImportOnScreenAndDetenerGone() {
        // What the player sees behind each box.
        struct Guion : MensajesGuion {
            std::function<QString()> pantalla;
            QStringList vistas;
            void Mostrar(QWidget* o, const QString& t, Icono i, const QString& ti) override {
                vistas << pantalla();
                MensajesGuion::Mostrar(o, t, i, ti);
            }
        } guion;
        // Joins the count, the file name, the base and whether "DETENER" and the run button show,
        // so each box's view is one string.
        guion.pantalla = [this] {
            return QStringList({L("lblApuImportadas")->text(),
                                C<QLineEdit>("txtFicheroASCII")->text(), BaseEnPantalla(),
                                C<QWidget>("cmdDETENER")->isHidden() ? "-" : "DETENER",
                                C<QWidget>("cmdCalcularSINReducir")->isHidden() ? "-" : "CALCULAR"})
                .join('|');
        };
        ModoFichero();
        // The 'Y' at match 13 becomes "1", which makes all three lines equal: the characters
        // warning, then two repeats.
        Importar(Fichero("malas.txt", "1X211111111111\n1X2111111111Y1\n1X211111111111\n"), 1);
        QCOMPARE(guion.Textos(), QStringList({kCaracteres, kRepetidas.arg(2)}));
        // Both boxes see the import finished: count and base shown, "DETENER" gone, the run button
        // back.
        const QString vista = "3|malas.txt|1X2111111111" + QString("11") + "|-|CALCULAR";
        QCOMPARE(guion.vistas, QStringList({vista, vista}));
        // A failed load is told first, and then leaves the empty base.
        guion.vistas.clear();
        // A failed load shows one box, with the run button already back.
        Importar(dir_.filePath("no-existe.txt"), 1);
        QCOMPARE(guion.vistas.size(), 1);
        QVERIFY(guion.vistas[0].endsWith("|-|CALCULAR"));
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("Sin cargar"));
    }

    void CancelledDialogChangesNothing() {
        MensajesGuion guion;
        ModoFichero();
        Importar(Fichero("a.txt", "1X21X21X21X21X\n"), 1);
        guion.Limpiar();
        // An empty path stands for a cancelled dialog. No message comes, and the earlier import
        // stays.
        Importar(QString(), 0);
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(L("lblApuImportadas")->text(), QString("1"));
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("a.txt"));
        QCOMPARE(BaseEnPantalla(), QString("1X21X21X21X21X"));
    }

    void AD243FileIsReadFromItsRecords() {
        MensajesGuion guion;
        ModoFichero();
        // A total of 3 across two records, one with two columns and one with one. Match 1 gets
        // "1", "X" and "2", which gives "T", and the Pleno "10" shows as 1-0.
        const QByteArray datos =
            AD243(3, {{{"11111111111111", "X1111111111111"}, "10"}, {{"21111111111111"}, "10"}});
        Importar(Fichero("AD243", datos), 3);
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(L("lblApuImportadas")->text(), QString("3"));
        QCOMPARE(BaseEnPantalla(), QString("T") + QString(13, '1'));
        QCOMPARE(PlenoEnPantalla(), QString("1-0"));
        QCOMPARE(modelo_->NumeroApuestas, std::int64_t(3));
    }

    void AD243ErrorIsAnImportOfZeroBets() {
        MensajesGuion guion;
        ModoFichero();
        // Nine columns in a record cannot be.
        const QByteArray datos = AD243(8, {{{"11111111111111"}, "00"}}, '9');
        Importar(Fichero("roto.243", datos), 3);
        QCOMPARE(guion.Textos().size(), 2);
        QVERIFY2(guion.Textos()[0].startsWith("ERROR AL LEER EL FICHERO EN FORMATO AD243 ("),
                 qPrintable(guion.Textos()[0]));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        // The read error is followed by the zero-bets warning, and the file's name is still shown.
        QCOMPARE(guion.Textos()[1], kCero);
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QString("roto.243"));
        QCOMPARE(L("lblApuImportadas")->text(), QString("0"));
        QCOMPARE(BaseEnPantalla(), QString(14, '-'));
    }

    void DetenerShowsWhileEitherKindOfFileIsRead() {
        MensajesGuion guion;
        ModoFichero();
        {
            DialogosGuion d;
            d.Devolver(Fichero("t.txt", "1X21X21X21X21X\n"), 1);
            C<QPushButton>("cmdDesdeFichero")->click();
            // The click returns while the import is still running, so the controls can be checked
            // mid-import.
            QVERIFY(w_->EnProceso());
            QVERIFY(!C<QWidget>("cmdDETENER")->isHidden());
            QVERIFY(C<QWidget>("cmdDETENER")->isEnabled());
            QVERIFY(C<QWidget>("cmdCalcularSINReducir")->isHidden());
            QVERIFY(!C<QWidget>("cmdDesdeFichero")->isEnabled());
            QVERIFY(!C<QWidget>("lblfiltro_0")->isEnabled());
            // Waits for the import to end before the scripted dialog goes out of scope.
            QTRY_VERIFY_WITH_TIMEOUT(!w_->EnProceso(), prueba::kPlazoEventoMs);
        }
        QVERIFY(C<QWidget>("cmdDETENER")->isHidden());
        QVERIFY(!C<QWidget>("cmdCalcularSINReducir")->isHidden());
        {
            DialogosGuion d;
            // The same checks for an AD243 file of one record.
            d.Devolver(Fichero("AD", AD243(1, {{{"11111111111111"}, "00"}})), 3);
            C<QPushButton>("cmdDesdeFichero")->click();
            QVERIFY(w_->EnProceso());
            // An AD243 file is read with "DETENER" at hand too.
            QVERIFY(!C<QWidget>("cmdDETENER")->isHidden());
            QVERIFY(C<QWidget>("cmdCalcularSINReducir")->isHidden());
            QTRY_VERIFY_WITH_TIMEOUT(!w_->EnProceso(), prueba::kPlazoEventoMs);
            QVERIFY(C<QWidget>("cmdDETENER")->isHidden());
            QVERIFY(!C<QWidget>("cmdCalcularSINReducir")->isHidden());
        }
        QVERIFY(C<QWidget>("cmdCalcularSINReducir")->isEnabled());
    }

    void DetenerKeepsTheBetsReadSoFar() {
        MensajesGuion guion;
        ModoFichero();
        // Half a million distinct bets over six triples, of which a pipe sends the first
        // hundred thousand and holds the rest back: the stop comes while the import reads,
        // however fast this machine reads (a file could be read whole before the click).
        // Only the stop ends the wait for the rest.
        FijarEsperaDatosDePrueba(std::chrono::minutes(10));
        // Each line spells i % 729 in base three with "1X2" over the first six matches, then "1"s
        // and the Pleno "00", 17 bytes in all. For example, i = 5 gives "2X111111111111".
        QByteArray contenido;
        const int total = 500000;
        const int enviadas = 100000;
        contenido.reserve(enviadas * 17);
        for (int i = 0; i < enviadas; ++i) {
            QByteArray linea(14, '1');
            int x = i % 729;
            for (int m = 0; m < 6; ++m, x /= 3) linea[m] = "1X2"[x % 3];
            contenido += linea + "00\n";
        }
        // The child lives until the end of this test, when the destructor kills it.
        const TuberiaRetenida tuberia(dir_.filePath(QStringLiteral("grande")), contenido);
        QVERIFY(tuberia.Creada());
        DialogosGuion d;
        d.Devolver(dir_.filePath(QStringLiteral("grande")), 1);
        C<QPushButton>("cmdDesdeFichero")->click();
        // The stop is clicked only once every sent byte has left the child, so the import has read
        // most of them.
        QTRY_VERIFY_WITH_TIMEOUT(tuberia.Enviada(), prueba::kPlazoEventoMs);
        C<QPushButton>("cmdDETENER")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w_->EnProceso(), prueba::kPlazoEventoMs);
        // Set back so later tests do not wait on data.
        FijarEsperaDatosDePrueba(std::chrono::milliseconds(0));
        QVERIFY(!guion.Textos().isEmpty());
        QCOMPARE(guion.Textos()[0], kDetenido);
        const std::int64_t n = modelo_->NumeroApuestas;
        QVERIFY(n > 0 && n < total);
        // The count kept is a whole number of thousands.
        QCOMPARE(n % 1000, std::int64_t(0));
        // The count shows the plain digits of the last progress: no grouping.
        QCOMPARE(L("lblApuImportadas")->text(), QString::number(n));
        QVERIFY(!modelo_->SistemaImportadoMarcas.empty());
        QVERIFY(!w_->Bloqueada());
    }

    // A pipe whose writer sends nothing holds the reading of either kind of file only until
    // "DETENER": the import ends as stopped, with nothing read, and the window is free again.
    void DetenerEndsAWaitForAPipeThatSendsNothing() {
        ModoFichero();
        // Longer than the test may take: only the stop can end the wait.
        FijarEsperaDatosDePrueba(std::chrono::minutes(10));
        // The same stop is checked for a text file and for an AD243 file.
        for (const int indice : {1, kIndiceFiltroAD243}) {
            MensajesGuion guion;
            const QString ruta = dir_.filePath(QStringLiteral("tuberia%1").arg(indice));
            QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
            // Opening the FIFO read-write does not block on Linux, and it keeps a writer open, so
            // the reader gets neither data nor end of file.
            const int escritor = ::open(QFile::encodeName(ruta).constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(escritor >= 0);
            DialogosGuion d;
            d.Devolver(ruta, indice);
            C<QPushButton>("cmdDesdeFichero")->click();
            QVERIFY(w_->EnProceso());
            C<QPushButton>("cmdDETENER")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!w_->EnProceso(), prueba::kPlazoEventoMs);
            ::close(escritor);
            // With nothing read, the stop message is followed by the zero-bets warning.
            QCOMPARE(guion.Textos(), (QStringList{kDetenido, kCero}));
            QCOMPARE(modelo_->NumeroApuestas, std::int64_t(0));
            QVERIFY(!w_->Bloqueada());
        }
        // Set back so later tests do not wait on data.
        FijarEsperaDatosDePrueba(std::chrono::milliseconds(0));
    }

    void ImportedColumnsAloneAreConditioned() {
        MensajesGuion guion;
        ModoFichero();
        // Base "3" at match 1 and "D" at match 14: four system columns, three imported
        // (one twice), given out of system order.
        Importar(Fichero("e2e.txt",
                         "2111111111111X\n"
                         "11111111111111\n"
                         "2111111111111X\n"
                         "21111111111111\n"),
                 1);
        // The first and third lines are equal, which makes one repeat. The base takes "3" at match
        // 1 and "D" at match 14.
        QCOMPARE(guion.Textos(), QStringList({kRepetidas.arg(1)}));
        QCOMPARE(BaseEnPantalla(), QString("3111111111111D"));
        guion.Limpiar();
        // Answers "Yes" to the question about running with no filter.
        guion.Responder(true);  // no filter switched on: go on
        C<QPushButton>("cmdCalcularSINReducir")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w_->EnProceso(), prueba::kPlazoEventoMs);
        QCOMPARE(guion.Textos(),
                 QStringList({"NO HA SELECCIONADO NINGUN FILTRO, ¿ DESEA CONTINUAR ?"}));
        QCOMPARE(L("lblApuCondicionadas")->text(), QString("3"));
        // The imported count keeps the repeated line: four imported, three conditioned.
        QCOMPARE(L("lblApuImportadas")->text(), QString("4"));
        QCOMPARE(modelo_->ApuestasCondicionadas.size(), size_t(3));
        // In system order: (1,1) (2,1) (2,X).
        const auto& c = modelo_->ApuestasCondicionadas;
        // Signs are stored as codes: 0 for "1", 1 for "X" and 2 for "2".
        QCOMPARE(int(c[0][0]), 0);
        QCOMPARE(int(c[0][13]), 0);
        QCOMPARE(int(c[1][0]), 2);
        QCOMPARE(int(c[1][13]), 0);
        QCOMPARE(int(c[2][0]), 2);
        QCOMPARE(int(c[2][13]), 1);

        // The import stands: a second run starts from the same imported columns.
        guion.Limpiar();
        guion.Responder(true);
        // A second run must give the same three columns from the same import.
        C<QPushButton>("cmdCalcularSINReducir")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w_->EnProceso(), prueba::kPlazoEventoMs);
        QCOMPARE(L("lblApuImportadas")->text(), QString("4"));
        QCOMPARE(modelo_->ApuestasCondicionadas.size(), size_t(3));
    }
};

// QTEST_MAIN builds main, which runs the private slots in order, with init and cleanup around each
// test.
QTEST_MAIN(frmCondiciImportarTest)
#include "frmCondici_importar_test.moc"
