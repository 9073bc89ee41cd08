/*
 * Checks the frmInforme summary window built from a Combinacion and a CabeceraInformeGeneral. The
 * window shows "Generando Informe ..." until it is shown, then replaces the label with the report
 * text, converted from CRLF to LF. Export writes TextoInforme() to marvento_INFORME.txt in the
 * program folder and opens it through the URL opener. initTestCase and cleanup set that folder and
 * reset the opener.
 */
#include "analysis/windows/frmInforme.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kit/escritorio.h"
#include "platform/carpeta.h"
#include "support/capturas.h"
#include "support/controles.h"
#include "support/plazo.h"

using namespace mv;
using prueba::Capturar;
using prueba::Control;

namespace {

// The first two fields reappear in the report as "Combinación : 0 Triples y 2 Dobles".
const CabeceraInformeGeneral kCab{"0 Triples", "2 Dobles", "4", "3,00"};

}  // namespace

class frmInformeTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
    }
    void cleanup() { FijarAbridorUrl({}); }

    // Only filter 19 is active, so the report ends with the FILTRO CUARTETOS section.
    void ShowsTheReportOnceOpen() {
        Combinacion c;
        c.chkCondicionar.fill(false);
        c.chkCondicionar[19] = true;
        c.filtros.cuartetos.CuartetosApariciones[1][3] = 1;
        frmInforme w(c, kCab);
        QCOMPARE(w.windowTitle(), QStringLiteral("MarventoGoles Informe Resumen"));
        auto* caja = Control<QPlainTextEdit>(w, "txtInformeModoTexto");
        auto* etiqueta = Control<QLabel>(w, "lbltituloProgress");
        QCOMPARE(etiqueta->text(), QStringLiteral("Generando Informe ..."));
        QCOMPARE(Control<QToolButton>(w, "imgVerBlocNotas_0")->toolTip(),
                 QStringLiteral(
                     "Muestra en el Bloc de Notas el informe para asi editarlo e imprimirlo"));
        QCOMPARE(Control<QToolButton>(w, "imgVolver_0")->toolTip(),
                 QString::fromUtf8("Volver al menú anterior"));
        w.show();
        // The report is generated only after the window is shown, so the test waits for the text
        // box to appear.
        QTRY_VERIFY_WITH_TIMEOUT(caja->isVisible(), prueba::kPlazoEventoMs);
        QVERIFY(!etiqueta->isVisible());
        // The box holds the same text as TextoInforme(), with CRLF replaced by LF.
        QCOMPARE(caja->toPlainText(), w.TextoInforme().replace("\r\n", "\n"));
        QVERIFY(caja->toPlainText().startsWith("INFORME REALIZADO CON MARVENTOGOLES 10Di4\n\n"));
        QVERIFY(caja->toPlainText().contains("Combinación : 0 Triples y 2 Dobles\n"));
        QVERIFY(
            caja->toPlainText().endsWith("\n\nFILTRO CUARTETOS\n----------------\n1111 : 3\n\n\n"));
        // The larger screenshot with every filter on is only taken when MARVENTO_CAPTURAS is set.
        if (qEnvironmentVariableIsSet("MARVENTO_CAPTURAS")) {
            c.chkCondicionar.fill(true);
            c.filtros.columnasBase.CBSignos[1][1] = "1X";
            c.filtros.columnasBase.CBNombre[1] = "Favoritos";
            c.filtros.columnasBase.CBAciertosNormales[1][12] = 1;
            frmInforme grande(c, kCab);
            grande.resize(1280, 800);
            grande.show();
            QTRY_VERIFY_WITH_TIMEOUT(
                Control<QPlainTextEdit>(grande, "txtInformeModoTexto")->isVisible(),
                prueba::kPlazoEventoMs);
            Capturar(grande, QStringLiteral("frmInforme"));
        }
        // The back button hides the window.
        Control<QToolButton>(w, "imgVolver_0")->click();
        QVERIFY(!w.isVisible());
    }

    // The player's edits in the box are not exported. The file holds TextoInforme() plus a final
    // CRLF, and the window stays open.
    void ExportWritesTheReportBuiltAnew() {
        Combinacion c;
        c.chkCondicionar.fill(false);
        QUrl abierta;
        FijarAbridorUrl([&](const QUrl& u) {
            abierta = u;
            return true;
        });
        frmInforme w(c, kCab);
        w.show();
        auto* caja = Control<QPlainTextEdit>(w, "txtInformeModoTexto");
        QTRY_VERIFY_WITH_TIMEOUT(caja->isVisible(), prueba::kPlazoEventoMs);
        caja->setPlainText(QStringLiteral("cambiado por el jugador"));
        Control<QToolButton>(w, "imgVerBlocNotas_0")->click();
        QFile f(dir_.path() + "/marvento_INFORME.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), w.TextoInforme() + "\r\n");
        QCOMPARE(abierta.toLocalFile(), f.fileName());
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(frmInformeTest)
#include "frmInforme_test.moc"
