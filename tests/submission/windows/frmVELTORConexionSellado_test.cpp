// The bet submission window against a fake directory and a fake portal.
#include "submission/windows/frmVELTORConexionSellado.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "common/formato.h"
#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"
#include "support/controles.h"
#include "support/plazo.h"
#include "support/portal_falso.h"

using namespace mv;
using prueba::Control;
using prueba::PortalFalso;

namespace {

// The log lines a full attempt writes before its outcome, in order and each ended by CRLF; the
// success and refusal tests compare the whole state against this plus one final line.
const std::string kInicio =
    "Conectando ...\r\nObteniendo datos ...\r\nDatos validados\r\n"
    "Generando ...\r\nEnviando Combinación ...\r\nAbriendo portal ...\r\n";

// The text of the information box a successful submission shows; the five-thousand test expects it
// again after its question.
const QString kExito = QStringLiteral(
    "Envío finalizado correctamente.\r\nContinue el proceso de sellado en el portal de su "
    "navegador.");

// Match p of bet i gets (i + p) % 3, so bet 0 starts 0,1,2 and bet 1 starts 1,2,0, and the columns
// repeat every three bets; the slot after the matches is set to 6. The success test decodes the
// portal's payload and expects exactly these columns back.
std::vector<Columna> Apuestas(int n) {
    std::vector<Columna> v(std::size_t(n), Columna{});
    for (int i = 0; i < n; ++i) {
        for (int p = 0; p < kPartidos; ++p) v[std::size_t(i)][p] = std::uint8_t((i + p) % 3);
        v[std::size_t(i)][kPartidos] = 6;
    }
    return v;
}

}  // namespace

// All tests share one temporary program folder and one fake portal made in initTestCase; init
// rewrites the configuration and resets the portal's directory, answer and recorded requests
// before each test, so no test sees another's requests or opened URLs.
class frmVELTORConexionSelladoTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<PortalFalso> portal_;
    Modelo modelo_;
    // URLs the window asked to open in a browser, gathered by the opener set in initTestCase in
    // place of a real browser.
    QList<QUrl> abiertas_;

    // Writes the configuration the window reads: a price of 0,75, the fake portal as download
    // server and the given point-of-sale code. The file is opened in binary so its CRLF separators
    // are written as they stand.
    void Configurar(const std::string& codigo) {
        std::ofstream(QDir(dir_.path()).filePath("marvento_CONFIG.txt").toStdString(),
                      std::ios::binary)
            << "PRECIOAPUESTA=0,75\r\nSERVIDORDESCARGAS=" << portal_->Servidor()
            << "\r\nCODIGOPUNTOVENTA=" << codigo << "\r\n";
    }
    // The window as the main window opens it, for n bets.
    std::unique_ptr<frmVELTORConexionSellado> Ventana(int n) {
        // The final bets are what must reach the portal; count and amount are then set on the
        // window itself, at 0.75 a bet to match the configured price.
        modelo_.ApuestasFinales = Apuestas(n);
        modelo_.NumeroApuestas = n;
        auto w = std::make_unique<frmVELTORConexionSellado>(modelo_);
        w->apuestas_VELTOR = n;
        w->importe_VELTOR = n * 0.75;
        w->tipojuego_VELTOR = "quiniela";
        w->show();
        return w;
    }
    static QString Log(frmVELTORConexionSellado& w) {
        return Control<QPlainTextEdit>(w, "txtEstado")->toPlainText();
    }
    // Presses "Sellar en el portal" and waits for the end of the attempt.
    static void Sellar(frmVELTORConexionSellado& w) {
        // The spy exists before the click, and the count check covers an attempt that already
        // ended inside the click, for which wait would only time out.
        QSignalSpy fin(&w, &frmVELTORConexionSellado::intentoTerminado);
        QTest::mouseClick(Control<QPushButton>(w, "cmdSellar"), Qt::LeftButton);
        QVERIFY(fin.count() == 1 || fin.wait(prueba::kPlazoEventoMs));
    }
    // A picture of the window for a look by eye, when MARVENTO_CAPTURAS names a folder.
    static void Capturar(QWidget& w, const char* nombre) {
        const QByteArray carpeta = qgetenv("MARVENTO_CAPTURAS");
        if (!carpeta.isEmpty()) w.grab().save(QDir(carpeta).filePath(nombre));
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The window reads marvento_CONFIG.txt from the program folder, so that folder is the one
        // Configurar writes into.
        FijarCarpetaPrograma(dir_.path().toStdString());
        // Comma as decimal mark and dot for thousands; the expected texts "12.345" and "9258,75"
        // rest on this.
        Separadores() = {',', '.'};
        portal_ = std::make_unique<PortalFalso>();
        // Records each URL and reports it as opened, so no browser starts during the tests.
        FijarAbridorUrl([this](const QUrl& u) {
            abiertas_ << u;
            return true;
        });
    }
    void cleanupTestCase() {
        // The opener is cleared before the portal goes, since it holds this fixture's pointer.
        FijarAbridorUrl({});
        portal_.reset();
    }
    void init() {
        Configurar("28001");
        // The directory maps code 28001 to the portal for bonoloto and quiniela; the answer
        // carries the name "t 42", which shows up in the opened URL as nombre=t+42.
        portal_->PonerDirectorio(
            PortalFalso::DirectorioCon({{"28001", portal_->Portal(), "bonoloto,quiniela"}}));
        portal_->PonerRespuesta(PortalFalso::RespuestaCon("OK", "Recibido", "t 42"));
        portal_->Olvidar();
        abiertas_.clear();
    }

    void LoadShowsCaptionAndSummaryInFixedPitch() {
        MensajesGuion guion;
        // Built directly rather than through Ventana, with count and amount set by hand: the count
        // gets a thousands separator, while the amount is expected with none.
        frmVELTORConexionSellado otra(modelo_);
        otra.apuestas_VELTOR = 12345;
        otra.importe_VELTOR = 9258.75;
        otra.show();
        QCOMPARE(otra.windowTitle(), QStringLiteral("Ventana de Estado 1.5"));
        QCOMPARE(Control<QLabel>(otra, "lblCodigoRegistro")->text(),
                 QStringLiteral("Código Registro : 28001"));
        QCOMPARE(Control<QLabel>(otra, "lblTipoJuego")->text(),
                 QStringLiteral("Tipo de Juego ..: quiniela"));
        QCOMPARE(Control<QLabel>(otra, "lblApuestas")->text(),
                 QStringLiteral("Apuestas .......: 12.345"));
        QCOMPARE(Control<QLabel>(otra, "lblImporte")->text(),
                 QStringLiteral("Importe ........: 9258,75 Euros"));
        QVERIFY(QFontInfo(Control<QLabel>(otra, "lblImporte")->font()).fixedPitch());
        QVERIFY(!Control<QLabel>(otra, "lblContador")->isVisible());
        QVERIFY(Log(otra).isEmpty());
        QCOMPARE(Control<QPushButton>(otra, "cmdSalir")->text(), QStringLiteral("S&alir"));
        QCOMPARE(Control<QPushButton>(otra, "cmdSellar")->text(),
                 QStringLiteral("&Sellar en el portal"));
        // Showing it again does not add to the caption.
        otra.hide();
        otra.show();
        QCOMPARE(otra.windowTitle(), QStringLiteral("Ventana de Estado 1.5"));
        // Loading and showing put up no message box.
        QVERIFY(guion.Cajas().empty());
    }

    void SuccessfulSubmissionOpensThePortalAndSaysSo() {
        MensajesGuion guion;
        auto w = Ventana(20);
        Sellar(*w);
        QCOMPARE(w->Estado(),
                 QString::fromUtf8(kInicio) + QStringLiteral("Envío finalizado correctamente"));
        // The text box shows the same log with LF where the state holds CRLF.
        QCOMPARE(Log(*w), QString(w->Estado()).replace("\r\n", "\n"));
        QCOMPARE(guion.Cajas().size(), size_t(1));
        QCOMPARE(guion.Cajas()[0].texto, kExito);
        QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("SELLADO"));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Informacion);
        QCOMPARE(abiertas_.size(), 1);
        QCOMPARE(abiertas_[0].toString(QUrl::FullyEncoded),
                 QString::fromStdString(portal_->Portal()) +
                     "?juego=quiniela&origen=softmarvento&nombre=t+42");
        // The portal received the model's bets.
        const auto p = portal_->Peticiones();
        QCOMPARE(p.size(), size_t(1));
        const auto campos = prueba::CamposFormulario(p[0].cuerpo);
        std::vector<Columna> vuelta;
        std::string error;
        // Field 5 holds the payload; the decoder also takes the character at position 5 of field
        // 2, read as a digit.
        QVERIFY(prueba::DecodificarPayload(campos.at(5).second, campos.at(2).second[5] - '0',
                                           vuelta, error));
        QVERIFY(vuelta == modelo_.ApuestasFinales);
        QVERIFY(Control<QPushButton>(*w, "cmdSellar")->isEnabled());
        QVERIFY(Control<QPushButton>(*w, "cmdSalir")->isEnabled());
        QVERIFY(!Control<QLabel>(*w, "lblContador")->isVisible());
        Capturar(*w, "sellado_correcto.png");

        // A second press starts a new log.
        Sellar(*w);
        // The second attempt replaces the log instead of appending to it, so "Conectando" appears
        // once.
        QVERIFY(w->Estado().startsWith("Conectando ...\r\nObteniendo"));
        QCOMPARE(w->Estado().count("Conectando"), 1);
        QCOMPARE(portal_->Peticiones().size(), size_t(2));
    }

    void RefusedSubmissionShowsTheReason() {
        MensajesGuion guion;
        // A refusal answer carrying only a reason, with no name.
        portal_->PonerRespuesta(PortalFalso::RespuestaCon("KO", "Punto de venta sin saldo"));
        auto w = Ventana(8);
        Sellar(*w);
        QCOMPARE(w->Estado(),
                 QString::fromUtf8(kInicio) + QStringLiteral("ERROR: Punto de venta sin saldo"));
        QCOMPARE(guion.Textos(), QStringList{"ERROR: Punto de venta sin saldo"});
        QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("SELLADO"));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        // No portal URL is opened on a refusal.
        QVERIFY(abiertas_.isEmpty());
        Capturar(*w, "sellado_rechazado.png");
    }

    void LookUpOutcomesStayInTheLog() {
        MensajesGuion guion;
        // Code 99999 has no directory entry, so the attempt ends after the lookup, writes only to
        // the log, shows no box and sends nothing to the portal.
        Configurar("99999");
        auto w = Ventana(3);
        Sellar(*w);
        QCOMPARE(w->Estado(), QStringLiteral("Conectando ...\r\nObteniendo datos ...\r\nFin "
                                             "conexión ... Portal no activado"));
        QVERIFY(guion.Cajas().empty());
        QVERIFY(portal_->Peticiones().empty());
    }

    void MoreThanFiveThousandBetsAskFirst() {
        MensajesGuion guion;
        const QString pregunta = QStringLiteral(
            "Se van a enviar a sellar al portal más de 5.000 apuestas, ¿ desea continuar de "
            "todas formas ?");
        // Exactly 5000 bets pass without a question; only more than that asks.
        auto cinco = Ventana(5000);
        Sellar(*cinco);
        QCOMPARE(guion.Textos(), QStringList{kExito});  // no question
        QCOMPARE(portal_->Peticiones().size(), size_t(1));
        // This window is destroyed before the next is made.
        cinco.reset();

        // 5001, Yes: the attempt goes on.
        guion.Limpiar();
        portal_->Olvidar();
        auto w = Ventana(5001);
        // The scripted answer to the coming question box is Yes.
        guion.Responder(true);
        Sellar(*w);
        QCOMPARE(guion.Textos(), (QStringList{pregunta, kExito}));
        QVERIFY(guion.Cajas()[0].pregunta);
        QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("SELLADO"));
        // The question box does not default to Yes.
        QVERIFY(!guion.Cajas()[0].siPorDefecto);
        QCOMPARE(portal_->Peticiones().size(), size_t(1));
        const QString log = w->Estado();

        // No: nothing is asked of the servers and the earlier log stays.
        guion.Limpiar();
        portal_->Olvidar();
        Sellar(*w);
        QCOMPARE(guion.Textos(), QStringList{pregunta});
        QCOMPARE(w->Estado(), log);
        // After No, not even the directory is queried.
        QCOMPARE(portal_->Consultas(), 0);
        QVERIFY(Control<QPushButton>(*w, "cmdSellar")->isEnabled());
        QVERIFY(Control<QPushButton>(*w, "cmdSalir")->isEnabled());
    }

    void ButtonsAreOffAndTheWindowStaysDuringAnAttemptThatTimesOut() {
        MensajesGuion guion;
        // The portal points at a slow path, so with the 400 ms limit set below the attempt runs
        // out of time.
        portal_->PonerDirectorio(
            PortalFalso::DirectorioCon({{"28001", portal_->Portal("/lento"), "quiniela"}}));
        auto w = Ventana(4);
        w->FijarTiempoMaximoPortal(std::chrono::milliseconds(400));
        QSignalSpy fin(w.get(), &frmVELTORConexionSellado::intentoTerminado);
        QTest::mouseClick(Control<QPushButton>(*w, "cmdSellar"), Qt::LeftButton);
        // The attempt is still running right after the click, with both buttons off and closing
        // refused.
        QVERIFY(w->Enviando());
        QVERIFY(!Control<QPushButton>(*w, "cmdSellar")->isEnabled());
        QVERIFY(!Control<QPushButton>(*w, "cmdSalir")->isEnabled());
        QVERIFY(!w->close());  // the title bar cannot end it
        QVERIFY(w->isVisible());
        // Waits until the sending step is logged so the picture shows an attempt in progress.
        QTRY_VERIFY_WITH_TIMEOUT(w->Estado().contains(QStringLiteral("Enviando")),
                                 prueba::kPlazoEventoMs);
        Capturar(*w, "sellado_en_curso.png");
        QVERIFY(fin.count() == 1 || fin.wait(prueba::kPlazoEventoMs));
        // On the timeout the log's last line and the box's text differ.
        QCOMPARE(w->Estado(), QStringLiteral("Conectando ...\r\nObteniendo datos ...\r\nDatos "
                                             "validados\r\nGenerando ...\r\nEnviando "
                                             "Combinación ...\r\nERROR: URL desconocida"));
        QCOMPARE(guion.Textos(), QStringList{"ERROR 28: tiempo de espera agotado"});
        QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("SELLADO"));
        // Salir is the way out.
        QVERIFY(!w->close());
        QTest::mouseClick(Control<QPushButton>(*w, "cmdSalir"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // Salir closes the dialog as accepted.
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }
};

// Creates the application the widgets need and runs every private slot as a test.
QTEST_MAIN(frmVELTORConexionSelladoTest)
#include "frmVELTORConexionSellado_test.moc"
