/*
 * Drives the prize calculator window against a fake HTTP server that answers any /servicios/
 * request with respuesta_, a draw in JSON unless a test swaps it, and serves one season's prize
 * file as XML. Each window is built from a Modelo filled by Preparar. The tests check what the
 * window shows on opening, how typed prizes give the total and its share of the stake, the bound
 * on an amount, draw queries and their failures, the window's size while it waits and around the
 * download panel, date checks, the winning combination going back to the model, and prize files
 * saved, loaded and downloaded in the player's locale. Message boxes and file dialogs go through
 * MensajesGuion and DialogosGuion, which record them for the checks.
 */
#include "results/windows/frmCalculadoraPremios.h"

#include <httplib.h>

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <memory>

#include "common/formato.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"
#include "support/capturas.h"
#include "support/controles.h"
#include "support/esperas_ventana.h"
#include "support/locale_jugador.h"
#include "support/pantalla.h"
#include "support/plazo.h"
#include "support/servidor_falso.h"

using namespace mv;

namespace {

// One draw as the service returns it: a null "recaudacion", so the window works the takings out,
// and four prize categories that fill the first four draw boxes.
const char* kSorteo =
    R"([{"dia_semana":"domingo","fecha_sorteo":"2015-09-13 00:00:00","id_sorteo":"998877",)"
    R"("recaudacion":null,"apuestas":1000000,"premio_bote":250000,)"
    R"("combinacion":"1 - X - 2 - 1 - 1 - X - 2 - 2 - 1 - X - 1 - 1 - 2 - X - M2",)"
    R"("escrutinio":[{"premio":123456.78,"ganadores":1},{"premio":1234.5,"ganadores":12},)"
    R"({"premio":56.7,"ganadores":345},{"premio":4.25,"ganadores":4567}]}])";

// A season prize file with jornada 5 of 2015/2016: two winners of 15 and twenty of 14.
const char* kTemporada =
    "<XML><QuinielaBASE><Jornadas>"
    "<Jornada numero='5' Temporada='2015/2016'>"
    "<Premios_De15 numeroPremios='2' euros='600000'/>"
    "<Premios_De14 numeroPremios='20' euros='3000.5'/></Jornada>"
    "</Jornadas></QuinielaBASE></XML>";

// Short for prueba::Control: the control of type T named n in w.
template <class T>
T* H(QWidget& w, const char* n) {
    return prueba::Control<T>(w, n);
}
// Finds the numbered control named n_i, as in txtCalculadoraPremios_2.
template <class T>
T* H(QWidget& w, const char* n, int i) {
    return prueba::Control<T>(
        w, QStringLiteral("%1_%2").arg(QLatin1String(n)).arg(i).toLatin1().constData());
}
void Clic(QWidget& w, const char* n) { QTest::mouseClick(H<QWidget>(w, n), Qt::LeftButton); }

// A model for jornada 5 of 2015/2016: 10 bets at 0.75, a 7.50 stake, one 14, two 13s, three 12s
// and nine 10s, and a stored prize of 1234.50.
void Preparar(Modelo& m) {
    m.comb.jornada = 5;
    m.comb.temporada = "2015/2016";
    m.comb.base.signos[0] = {true, true, true};
    m.comb.base.signos[1] = {false, true, true};
    m.comb.base.equipos[0] = "Real Sociedad de Fútbol-Athletic Club";
    m.comb.ColumnaGanadora = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    m.NumeroApuestas = 10;
    m.PrecioApuesta = 0.75;
    m.DistribucionAciertos[15] = 0;
    m.DistribucionAciertos[14] = 1;
    m.DistribucionAciertos[13] = 2;
    m.DistribucionAciertos[12] = 3;
    m.DistribucionAciertos[10] = 9;
    m.PremiosCalculadora = {0, 0, 1234.5, 0, 0, 0, 0};
}

}  // namespace

// One temporary program folder and one fake server serve the whole run.
class frmCalculadoraPremiosTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<prueba::ServidorFalso> srv_;
    // Counts requests to the draw service; DateChecksSendNothing reads it before and after.
    std::atomic<int> consultas_{0};
    // The fake server holds its replies while one of these lives: the window is seen while
    // it waits, however long the looking takes. Made after the window, it goes first when a
    // check fails: the window, which waits for its request as it closes, gets its answer.
    class Retencion {
      public:
        // Closing on construction and opening on destruction ties the hold to a scope: leaving the
        // scope lets the held reply through.
        explicit Retencion(prueba::ServidorFalso& s) : s_(s) { s_.Cerrar(); }
        ~Retencion() { s_.Abrir(); }
        Retencion(const Retencion&) = delete;
        Retencion& operator=(const Retencion&) = delete;

      private:
        prueba::ServidorFalso& s_;
    };
    // Body of every draw-service reply; init sets it back to kSorteo.
    std::string respuesta_ = kSorteo;

    // Points both the draw service and the download server at the fake server.
    Configuracion Config() const {
        Configuracion c;
        c.servicioSorteos = srv_->Base();
        c.servidorDescargas = srv_->Base();
        c.web = "http://web.prueba/";
        c.webOperador = "http://operador.prueba";
        return c;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
        Separadores() = {',', '.'};
        srv_ = std::make_unique<prueba::ServidorFalso>([this](httplib::Server& s) {
            // Any service name matches; each request is counted, then waits in Retener while a
            // Retencion holds the server.
            s.Get(R"(/servicios/(\w+))", [this](const httplib::Request&, httplib::Response& r) {
                ++consultas_;
                srv_->Retener();
                r.set_content(respuesta_, "application/json");
            });
            // The path the window builds from the season 2015/2016, as txtFicheroInternet shows in
            // the first test.
            s.Get("/xml/2015-2016_1X2_premiostotales.xml",
                  [this](const httplib::Request&, httplib::Response& r) {
                      srv_->Retener();
                      r.set_content(kTemporada, "text/xml");
                  });
        });
    }

    // Every test starts from the same server: whatever one left behind, failing or not,
    // reaches no other.
    void init() {
        srv_->Abrir();
        respuesta_ = kSorteo;
    }

    void OpensWithTheLastCheckAndTheStoredPrizes() {
        Modelo m;
        Preparar(m);
        frmCalculadoraPremios w(m);
        QCOMPARE(w.windowTitle(), QStringLiteral("Calculadora de Premios"));
        // Box k shows DistribucionAciertos[15 - k], so 15 down to 10 hits give 0, 1, 2, 3, 0 and
        // 9.
        const QStringList aciertos{"0", "1", "2", "3", "0", "9"};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(H<QLineEdit>(w, "txtCalculadoraAciertos", k)->text(), aciertos[k]);
        // Prize box k shows PremiosCalculadora[k + 1].
        QCOMPARE(H<QLineEdit>(w, "txtCalculadoraPremios", 1)->text(), QStringLiteral("1.234,50"));
        QCOMPARE(H<QLineEdit>(w, "txtPremiosTOTAL")->text(), QStringLiteral("1.234,50"));
        // One 14 at 1234.50 is the whole total; 1234.50 over the 7.50 stake is 164.6 times,
        // written as 16460%.
        QCOMPARE(H<QLineEdit>(w, "txtPorcentajeTOTAL")->text(), QStringLiteral("16460%"));
        // A base row shows a column per sign after a leading space, blank where the sign is off:
        // all three give " 1X2", X and 2 give "  X2".
        QCOMPARE(H<QLabel>(w, "lblBase", 0)->text(), QStringLiteral(" 1X2"));
        QCOMPARE(H<QLabel>(w, "lblBase", 1)->text(), QStringLiteral("  X2"));
        QCOMPARE(H<QLabel>(w, "lblJornada", 1)->text(), QStringLiteral("X"));
        QCOMPARE(H<QLabel>(w, "lblJornada", 14)->text(), QStringLiteral("0-0"));
        QCOMPARE(H<QLabel>(w, "lblPartido", 0)->text(),
                 QString::fromUtf8(" 1.Real Sociedad de Fútbol"));
        QVERIFY(H<QLabel>(w, "lblPartido", 0)->toolTip().endsWith(QStringLiteral("Athletic Club")));
        QCOMPARE(H<QComboBox>(w, "cboNumeroJornada")->currentText(), QStringLiteral("5"));
        QCOMPARE(H<QComboBox>(w, "cboTemporada")->currentText(), QStringLiteral("2015/2016"));
        QVERIFY(!H<QComboBox>(w, "cboTemporada")->isEnabled());
        QVERIFY(!H<QComboBox>(w, "cboDia")->isEnabled());
        // With no draw loaded the weekday reads "--" and the year box holds the current year.
        QCOMPARE(H<QComboBox>(w, "cboDia")->currentText(), QStringLiteral("--"));
        QCOMPARE(H<QLineEdit>(w, "txtAnio")->text(), QString::number(QDate::currentDate().year()));
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 0)->text(), QStringLiteral("0"));
        // The download panel starts hidden; isVisibleTo works before the window itself is shown.
        QVERIFY(!H<QFrame>(w, "picVentanaEspera")->isVisibleTo(&w));
        w.UsarConfiguracion(Config());
        QCOMPARE(H<QLineEdit>(w, "txtFicheroInternet")->text(),
                 QString::fromStdString(srv_->Base()) + "xml/2015-2016_1X2_premiostotales.xml");
    }

    void TypedPrizesAreKeptForTheNextOpening() {
        Modelo m;
        Preparar(m);
        {
            frmCalculadoraPremios w(m);
            auto* premio = H<QLineEdit>(w, "txtCalculadoraPremios", 2);
            premio->setText(QStringLiteral("2,49"));
            // editingFinished is emitted by hand, as leaving the box would; setText alone does not
            // send it.
            emit premio->editingFinished();
            // 1 × 1234.50 + 2 × 2.49 = 1239.48 of a 7.50 stake.
            QCOMPARE(H<QLineEdit>(w, "txtPremiosTOTAL")->text(), QStringLiteral("1.239,48"));
            // 1239.48 over the 7.50 stake is 165.264 times: 16526,4%.
            QCOMPARE(H<QLineEdit>(w, "txtPorcentajeTOTAL")->text(), QStringLiteral("16526,4%"));
            // Not confirmed with editingFinished: leaving through cmdVolver stores what the boxes
            // hold.
            H<QLineEdit>(w, "txtCalculadoraPremios", 3)->setText(QStringLiteral("x"));
            Clic(w, "cmdVolver");
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(m.PremiosCalculadora[3], 2.49);
        QCOMPARE(m.PremiosCalculadora[4], 0.0);  // unreadable: the stored prize stays
        frmCalculadoraPremios w(m);
        QCOMPARE(H<QLineEdit>(w, "txtCalculadoraPremios", 2)->text(), QStringLiteral("2,49"));
        // Resets the calculator: every hit count to 0 and the total to 0,00, the share then shown
        // in red.
        Clic(w, "cmdIniCalculadoraPremios");
        QCOMPARE(H<QLineEdit>(w, "txtCalculadoraAciertos", 1)->text(), QStringLiteral("0"));
        QCOMPARE(H<QLineEdit>(w, "txtPremiosTOTAL")->text(), QStringLiteral("0,00"));
        QCOMPARE(H<QLineEdit>(w, "txtPorcentajeTOTAL")->text(), QStringLiteral("0%"));
        QVERIFY(H<QLineEdit>(w, "txtPorcentajeTOTAL")->styleSheet().contains("#ff0000"));
    }

    void APrizePastTheBoundIsNamedAndNeverStored() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        {
            frmCalculadoraPremios w(m);
            auto* premio = H<QLineEdit>(w, "txtCalculadoraPremios", 2);
            premio->setText(QStringLiteral("0"));
            emit premio->editingFinished();
            // The total with this box at 0, to compare with after the refusal.
            const QString totalConCero = H<QLineEdit>(w, "txtPremiosTOTAL")->text();
            premio->clear();
            // The box takes at most 13 characters, so the fourteenth 9 is dropped.
            QTest::keyClicks(premio, QStringLiteral("99999999999999"));  // 14 typed, 13 kept
            QCOMPARE(premio->text(), QStringLiteral("9999999999999"));
            emit premio->editingFinished();
            // Worded and marked as every other error the player meets, as the words are given.
            QCOMPARE(guion.Textos(),
                     QStringList{QStringLiteral("ERROR: PREMIO INCORRECTO (el premio "
                                                "'9999999999999' pasa del máximo de "
                                                "999.999.999.999,99 euros)")});
            QCOMPARE(guion.Cajas().front().icono, Icono::Error);
            // Refused: the box is back at nothing, written as its neighbours write it.
            QCOMPARE(premio->text(), QStringLiteral("0,00"));
            QCOMPARE(premio->text(), H<QLineEdit>(w, "txtCalculadoraPremios", 5)->text());
            QCOMPARE(H<QLineEdit>(w, "txtPremiosTOTAL")->text(), totalConCero);
            // Leaving the box again finds nothing more to say.
            emit premio->editingFinished();
            QCOMPARE(guion.Textos().size(), 1);
            Clic(w, "cmdVolver");
        }
        // The refused amount never reaches the model.
        QCOMPARE(m.PremiosCalculadora[3], 0.0);
    }

    void LastDrawFillsBothBlocksAndTheCalculator() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmCalculadoraPremios w(m);
        w.UsarConfiguracion(Config());
        Clic(w, "cmdConsultarSorteoAnterior");  // nothing loaded yet
        QCOMPARE(guion.Textos(), QStringList{"ERROR: TIENE QUE CARGAR PRIMERO UN SORTEO"});
        guion.Limpiar();
        respuesta_ = kSorteo;
        QSignalSpy fin(&w, &frmCalculadoraPremios::consultaTerminada);
        Clic(w, "cmdConsultarUltimoSorteo");
        QVERIFY(!H<QWidget>(w, "cmdVolver")->isEnabled());  // locked while it waits
        QVERIFY(fin.wait(prueba::kPlazoEventoMs));
        QVERIFY(guion.Textos().isEmpty());
        // The draw date 2015-09-13, a domingo (Sunday), shows as D, 13, 09 and 2015.
        QCOMPARE(H<QComboBox>(w, "cboDia")->currentText(), QStringLiteral("D"));
        QCOMPARE(H<QComboBox>(w, "cboDias")->currentText(), QStringLiteral("13"));
        QCOMPARE(H<QComboBox>(w, "cboMeses")->currentText(), QStringLiteral("09"));
        QCOMPARE(H<QLineEdit>(w, "txtAnio")->text(), QStringLiteral("2015"));
        QCOMPARE(H<QLineEdit>(w, "txtIDSorteo")->text(), QStringLiteral("998877"));
        // No takings were sent, so the box shows 1,000,000 bets at 0.75, 750.000,00, followed by
        // an asterisk.
        QCOMPARE(H<QLineEdit>(w, "txtRecaudacion")->text(), QStringLiteral("750.000,00*"));
        QCOMPARE(H<QLineEdit>(w, "txtBote")->text(), QStringLiteral("250.000,00"));
        // The spaces around the separators are dropped.
        QCOMPARE(H<QLineEdit>(w, "txtCombinacionGanadora")->text(),
                 QStringLiteral("1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2"));
        // Draw box k takes category k of the draw; the fourth category has 4567 winners, and box
        // 5, with no category, reads 0,00.
        QCOMPARE(H<QLineEdit>(w, "txtSorteoAciertos", 3)->text(), QStringLiteral("4.567"));
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 0)->text(), QStringLiteral("123.456,78"));
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 5)->text(), QStringLiteral("0,00"));
        // The draw's prizes also fill the calculator: box 1 takes the 14 prize.
        QCOMPARE(H<QLineEdit>(w, "txtCalculadoraPremios", 1)->text(), QStringLiteral("1.234,50"));
        QCOMPARE(H<QLineEdit>(w, "txtCalculadoraAciertos", 1)->text(), QStringLiteral("1"));
        // 1 × 1234.50 + 2 × 56.70 + 3 × 4.25
        QCOMPARE(H<QLineEdit>(w, "txtPremiosTOTAL")->text(), QStringLiteral("1.360,65"));
        QVERIFY(H<QWidget>(w, "cmdVolver")->isEnabled());

        // No draw for the date asked: the message and the reset.
        respuesta_ = "[]";
        // The query for the next draw gets an empty array.
        Clic(w, "cmdConsultarSorteoSiguiente");
        QVERIFY(fin.wait(prueba::kPlazoEventoMs));
        QCOMPARE(
            guion.Textos(),
            QStringList{"ERROR: NO HAY DATOS DISPONIBLES DEL SORTEO PARA LA FECHA INTRODUCIDA"});
        QCOMPARE(H<QLineEdit>(w, "txtIDSorteo")->text(), QStringLiteral("0"));
        QCOMPARE(H<QLineEdit>(w, "txtCombinacionGanadora")->text(), QString());
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 0)->text(), QStringLiteral("0"));
        QCOMPARE(H<QLineEdit>(w, "txtCalculadoraAciertos", 1)->text(), QStringLiteral("0"));
        QCOMPARE(H<QComboBox>(w, "cboDia")->currentText(), QStringLiteral("D"));  // kept
    }

    // A query that brings no draw empties the calculator: every prize box reads nothing won,
    // written as the calculator writes an amount, whatever it held before.
    void AFailedQueryLeavesEveryPrizeBoxAtZeroEuros() {
        MV_LOCALE_JUGADOR(es);
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmCalculadoraPremios w(m);
        w.UsarConfiguracion(Config());
        QSignalSpy fin(&w, &frmCalculadoraPremios::consultaTerminada);
        // No draw for the date, and a reply that is no draw data at all.
        for (const char* respuesta : {"[]", "<html>no disponible</html>"}) {
            // Every box is filled first, so a box the failure left untouched would still read
            // 12,5.
            for (int k = 0; k < kCategoriasPremio; ++k)
                H<QLineEdit>(w, "txtCalculadoraPremios", k)->setText(QStringLiteral("12,5"));
            guion.Limpiar();
            respuesta_ = respuesta;
            Clic(w, "cmdConsultarUltimoSorteo");
            QVERIFY(fin.wait(prueba::kPlazoEventoMs));
            // Exactly one message each time, an error.
            QVERIFY2(guion.Textos().size() == 1 && guion.Textos()[0].startsWith("ERROR"),
                     qPrintable(guion.Textos().join('\n')));
            for (int k = 0; k < kCategoriasPremio; ++k)
                QCOMPARE(H<QLineEdit>(w, "txtCalculadoraPremios", k)->text(),
                         QStringLiteral("0,00"));
            QCOMPARE(H<QLineEdit>(w, "txtPremiosTOTAL")->text(), QStringLiteral("0,00"));
        }
    }

    // The lines that tell of a query or a download waiting take no room of their own: the
    // window keeps its size while "Datos Ultimo Sorteo" and "Consultar" wait and after them,
    // and the open download panel keeps its own while it downloads.
    void AQueryOrADownloadGrowsNothing() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmCalculadoraPremios w(m);
        w.UsarConfiguracion(Config());
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        // Lets posted events and the layout settle before the size is read.
        auto Asentada = [&w] {
            QCoreApplication::sendPostedEvents();
            w.layout()->activate();
            QCoreApplication::sendPostedEvents();
            return w.size();
        };
        const QSize tamano = Asentada();
        QSignalSpy consulta(&w, &frmCalculadoraPremios::consultaTerminada);
        for (const char* boton : {"cmdConsultarUltimoSorteo", "cmdConsultarSorteo"}) {
            respuesta_ = kSorteo;
            {
                // While held, the query's waiting line must show without changing the size; the
                // hold ends before the wait for the reply, else the reply would not come.
                const Retencion retenida(*srv_);
                Clic(w, boton);
                QVERIFY2(H<QLabel>(w, "lblConsultando")->isVisible(), boton);
                QCOMPARE(Asentada(), tamano);
                // Keeps a picture of the window as it waits.
                prueba::Capturar(w, QStringLiteral("calculadora_%1").arg(QLatin1String(boton)));
            }
            QVERIFY(consulta.wait(prueba::kPlazoEventoMs));
            QVERIFY(!H<QLabel>(w, "lblConsultando")->isVisible());
            QCOMPARE(Asentada(), tamano);
        }
        QCOMPARE(consulta.count(), 2);
        QVERIFY2(guion.Textos().isEmpty(), qPrintable(guion.Textos().join('\n')));

        // The panel may change the size, so from here the size with the panel open is the one
        // kept.
        Clic(w, "cmdCargarPremiosINTERNET");
        const QSize conPanel = Asentada();
        QSignalSpy descarga(&w, &frmCalculadoraPremios::descargaTerminada);
        {
            const Retencion retenida(*srv_);
            Clic(w, "cmdCargardesdeInternet");
            QVERIFY(H<QLabel>(w, "lblDescargando")->isVisible());
            QCOMPARE(Asentada(), conPanel);
            prueba::Capturar(w, QStringLiteral("calculadora_descargando"));
        }
        QVERIFY(descarga.wait(prueba::kPlazoEventoMs));
        // The panel closes once the download ends.
        QVERIFY(!H<QFrame>(w, "picVentanaEspera")->isVisible());
    }

    // The download panel makes the window taller while it shows; whichever way it goes,
    // "Cargar" or "Cerrar", the window is again as it opened, centred over its opener, with no
    // empty band above the return image.
    void TheDownloadPanelGivesBackItsRoomWhenItHides() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        QWidget abridor;
        // An opener at 100,60, 1000 by 700, whose centre the window is placed over.
        abridor.setGeometry(100, 60, 1000, 700);
        abridor.show();
        QVERIFY(prueba::EsperarExpuesta(&abridor));
        frmCalculadoraPremios w(m, &abridor);
        w.UsarConfiguracion(Config());
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        const QPoint centro = abridor.geometry().center();
        // 936 by 566 is the window's size as it opens.
        QTRY_COMPARE_WITH_TIMEOUT(w.size(), QSize(936, 566), prueba::kPlazoEventoMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.geometry().center(), centro, prueba::kPlazoEventoMs);
        auto* panel = H<QFrame>(w, "picVentanaEspera");
        QSignalSpy descarga(&w, &frmCalculadoraPremios::descargaTerminada);
        for (const char* boton : {"cmdCargardesdeInternet", "cmdCerrarCargar"}) {
            Clic(w, "cmdCargarPremiosINTERNET");
            QVERIFY(panel->isVisible());
            QTRY_VERIFY2_WITH_TIMEOUT(w.height() > 566, boton, prueba::kPlazoEventoMs);
            QCOMPARE(w.width(), 936);
            prueba::Capturar(w, QStringLiteral("calculadora_panel_descarga"));
            Clic(w, boton);
            // Only cmdCargardesdeInternet downloads, so only it is waited for; cmdCerrarCargar
            // just hides the panel.
            if (QByteArray(boton) == "cmdCargardesdeInternet")
                QVERIFY(descarga.wait(prueba::kPlazoEventoMs));
            QVERIFY2(!panel->isVisible(), boton);
            // (On a desktop the window manager answers a resize a little later.)
            QTRY_VERIFY2_WITH_TIMEOUT(w.size() == QSize(936, 566), boton, prueba::kPlazoEventoMs);
            QTRY_VERIFY2_WITH_TIMEOUT(w.geometry().center() == centro, boton,
                                      prueba::kPlazoEventoMs);
            auto* volver = H<QWidget>(w, "cmdVolver");
            // Less than 20 pixels from the return button's bottom to the window's.
            QVERIFY2(w.height() - volver->geometry().bottom() < 20, boton);
            prueba::Capturar(w, QStringLiteral("calculadora_tras_%1").arg(QLatin1String(boton)));
        }
        // One message in all: closing the panel says nothing, and the download says it loaded the
        // season.
        QCOMPARE(guion.Textos(),
                 QStringList{"SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2015/2016"});
    }

    void DateChecksSendNothing() {
        Modelo m;
        MensajesGuion guion;
        frmCalculadoraPremios w(m);
        w.UsarConfiguracion(Config());
        const int antes = consultas_;
        // Day 31 (index 30) of February (index 1) is no date, whatever the year in the box.
        H<QComboBox>(w, "cboDias")->setCurrentIndex(30);
        H<QComboBox>(w, "cboMeses")->setCurrentIndex(1);
        Clic(w, "cmdConsultarSorteo");
        // Tomorrow, set as year, month and day, is refused as later than today.
        const QDate manana = QDate::currentDate().addDays(1);
        H<QLineEdit>(w, "txtAnio")->setText(QString::number(manana.year()));
        H<QComboBox>(w, "cboMeses")->setCurrentIndex(manana.month() - 1);
        H<QComboBox>(w, "cboDias")->setCurrentIndex(manana.day() - 1);
        Clic(w, "cmdConsultarSorteo");
        QCOMPARE(guion.Textos(),
                 (QStringList{"ERROR: FECHA SORTEO INCORRECTA",
                              "ERROR: NO HAY DATOS PARA EL SORTEO (FECHA SORTEO MAYOR QUE FECHA "
                              "ACTUAL)"}));
        // Neither date check reached the server.
        QCOMPARE(int(consultas_), antes);
    }

    void WinningCombinationBecomesTheResult() {
        Modelo m;
        Preparar(m);
        frmCalculadoraPremios w(m);
        w.show();
        Clic(w, "cmdCogerColumnaGanadora");  // empty: stays open
        QVERIFY(w.isVisible());
        // Separators and case are loose: "x" reads as X, and "1M" is the Pleno al 15 pair 1-M,
        // code 8, at index 7 of the sixteen pairs in rows of four.
        H<QLineEdit>(w, "txtCombinacionGanadora")
            ->setText(QStringLiteral("2-2-A-x-1-1-1-1-1-1-1-1-1-2-1M"));
        // Set without editingFinished; taking the combination stores the box as it stands, in
        // PremiosCalculadora[1].
        H<QLineEdit>(w, "txtCalculadoraPremios", 0)->setText(QStringLiteral("100"));
        Clic(w, "cmdCogerColumnaGanadora");
        // A readable combination closes the window and becomes the model's result.
        QVERIFY(!w.isVisible());
        QCOMPARE(m.comb.ColumnaGanadora, (Columna{2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 8}));
        QCOMPARE(m.PremiosCalculadora[1], 100.0);
    }

    // Saves the draw boxes to a file and loads them back, then downloads the season file through
    // the panel.
    void PrizeFileRoundTripAndSeasonDownload() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        DialogosGuion dialogos;
        frmCalculadoraPremios w(m);
        w.UsarConfiguracion(Config());
        H<QLineEdit>(w, "txtSorteoAciertos", 0)->setText(QStringLiteral("1"));
        // Amounts are typed with digit groups, as the window writes them.
        H<QLineEdit>(w, "txtSorteoPremios", 0)->setText(QStringLiteral("1.234.567,89"));
        H<QLineEdit>(w, "txtSorteoAciertos", 5)->setText(QStringLiteral("123.456"));
        // The dialog returns a .txt name, yet the file is written as premios.xml.
        const QString ruta = QDir(dir_.path()).filePath("premios.txt");
        dialogos.Devolver(ruta);
        Clic(w, "cmdGuardarPremiosXML");
        // The name offered is built from the season, with "/" as "-", and the jornada in two
        // digits.
        QCOMPARE(dialogos.Llamadas().back().propuesto,
                 QStringLiteral("2015-2016_j05_1X2_premios.xml"));
        QCOMPARE(dialogos.Llamadas().back().titulo,
                 QStringLiteral("Guardar Premios en formato XML"));
        QVERIFY(QFile::exists(QDir(dir_.path()).filePath("premios.xml")));
        QVERIFY(guion.Textos().isEmpty());

        // Empties the draw boxes to "0" before the load.
        Clic(w, "cmdIniPremiosSorteo");
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 0)->text(), QStringLiteral("0"));
        dialogos.Devolver(QDir(dir_.path()).filePath("premios.xml"));
        Clic(w, "cmdCargarPremiosXML");
        QCOMPARE(guion.Textos(), QStringList{"SE HAN CARGADO LOS PREMIOS DEL FICHERO XML"});
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 0)->text(), QStringLiteral("1.234.567,89"));
        QCOMPARE(H<QLineEdit>(w, "txtSorteoAciertos", 5)->text(), QStringLiteral("123.456"));
        guion.Limpiar();

        // A path that cannot be written.
        dialogos.Devolver(QDir(dir_.path()).filePath("no/existe/p.xml"));
        Clic(w, "cmdGuardarPremiosXML");
        QCOMPARE(guion.Cajas().size(), std::size_t(1));
        QVERIFY(guion.Textos()[0].startsWith("ERROR AL GUARDAR EL FICHERO EN XML ("));
        guion.Limpiar();

        Clic(w, "cmdCargarPremiosINTERNET");
        // Opening the panel shows it even before the window itself is shown.
        QVERIFY(H<QFrame>(w, "picVentanaEspera")->isVisibleTo(&w));
        QSignalSpy fin(&w, &frmCalculadoraPremios::descargaTerminada);
        Clic(w, "cmdCargardesdeInternet");
        QVERIFY(fin.wait(prueba::kPlazoEventoMs));
        QCOMPARE(guion.Textos(),
                 QStringList{"SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2015/2016"});
        // The season file's 14 prize fills box 1; the file has no entry for box 5, which was
        // 123.456 and is now 0.
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 1)->text(), QStringLiteral("3.000,50"));
        QCOMPARE(H<QLineEdit>(w, "txtSorteoAciertos", 5)->text(), QStringLiteral("0"));
        QVERIFY(!H<QFrame>(w, "picVentanaEspera")->isVisibleTo(&w));
    }

    // The same save, load and download in the locale the program runs in for a Spanish
    // player.
    void PrizeFileRoundTripInThePlayersLocale() {
        MV_LOCALE_JUGADOR(es);
        // Reruns the whole test above inside that locale.
        PrizeFileRoundTripAndSeasonDownload();
    }

    // A file saved in that locale by an earlier version ("1234,5"), one with digit groups,
    // and one whose amount could be read two ways.
    void PrizeFilesOfEveryFormLoadInThePlayersLocale() {
        MV_LOCALE_JUGADOR(es);
        Modelo m;
        MensajesGuion guion;
        DialogosGuion dialogos;
        frmCalculadoraPremios w(m);
        // Writes a one-jornada file, jornada 7 of 2019/2020, with 1.234 winners of 14 and the
        // given amount.
        const auto fichero = [this](const char* nombre, const char* euros) {
            const QString ruta = QDir(dir_.path()).filePath(QString::fromLatin1(nombre));
            QFile f(ruta);
            if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", nombre);
            f.write(QByteArray("<XML><QuinielaBASE><Jornadas><Jornada numero='7' "
                               "Temporada='2019/2020'><Premios_De14 numeroPremios='1.234' "
                               "euros='") +
                    euros + "' /></Jornada></Jornadas></QuinielaBASE></XML>");
            return ruta;
        };
        dialogos.Devolver(fichero("coma.xml", "1234,5"));
        Clic(w, "cmdCargarPremiosXML");
        QCOMPARE(guion.Textos(), QStringList{"SE HAN CARGADO LOS PREMIOS DEL FICHERO XML"});
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 1)->text(), QStringLiteral("1.234,50"));
        // The count 1.234 reads with a group dot, as 1234.
        QCOMPARE(H<QLineEdit>(w, "txtSorteoAciertos", 1)->text(), QStringLiteral("1.234"));
        // Loading also sets the jornada and the season from the file.
        QCOMPARE(H<QComboBox>(w, "cboNumeroJornada")->currentText(), QStringLiteral("7"));
        QCOMPARE(H<QComboBox>(w, "cboTemporada")->currentText(), QStringLiteral("2019/2020"));
        guion.Limpiar();

        dialogos.Devolver(fichero("grupos.xml", "1,234,567.89"));
        Clic(w, "cmdCargarPremiosXML");
        QCOMPARE(guion.Textos(), QStringList{"SE HAN CARGADO LOS PREMIOS DEL FICHERO XML"});
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 1)->text(), QStringLiteral("1.234.567,89"));
        guion.Limpiar();

        dialogos.Devolver(fichero("dudoso.xml", "1.234"));
        Clic(w, "cmdCargarPremiosXML");
        QCOMPARE(guion.Textos(),
                 QStringList{"ERROR AL ABRIR EL FICHERO XML (el premio '1.234' es ambiguo: no se "
                             "sabe si su separador es el de los miles o el de los decimales)"});
        // The refused file leaves the box at "0".
        QCOMPARE(H<QLineEdit>(w, "txtSorteoPremios", 1)->text(), QStringLiteral("0"));
    }

    // A picture of the window after a draw query and a season download, for a look.
    void Picture() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmCalculadoraPremios w(m);
        w.UsarConfiguracion(Config());
        // Sized to its hint, then filled by a draw query and a season download, with the panel
        // opened again for the picture.
        w.resize(w.sizeHint());
        w.show();
        respuesta_ = kSorteo;
        QSignalSpy fin(&w, &frmCalculadoraPremios::consultaTerminada);
        Clic(w, "cmdConsultarUltimoSorteo");
        QVERIFY(fin.wait(prueba::kPlazoEventoMs));
        Clic(w, "cmdCargarPremiosINTERNET");
        QSignalSpy fin2(&w, &frmCalculadoraPremios::descargaTerminada);
        Clic(w, "cmdCargardesdeInternet");
        QVERIFY(fin2.wait(prueba::kPlazoEventoMs));
        Clic(w, "cmdCargarPremiosINTERNET");
        // Must fit a 1280 by 800 screen.
        QVERIFY(w.width() <= 1280 && w.height() <= 800);
        const QString destino = qEnvironmentVariable("MARVENTO_CAPTURA");
        // The picture is saved only where MARVENTO_CAPTURA names a file.
        if (!destino.isEmpty()) QVERIFY(w.grab().save(destino));
    }
};

QTEST_MAIN(frmCalculadoraPremiosTest)
#include "frmCalculadoraPremios_test.moc"
