// The hit analysis of one reference column: the distribution over the conditioned
// columns or the bet set, the result column's marks, the errors and the report.
#include "filters/cb/windows/frmAnalisisCB.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "common/formato.h"
#include "filters/cb/analisis_cb.h"
#include "filters/windows/patrones_prueba.h"
#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"
#include "support/capturas.h"

using namespace mv;
using namespace mv::prueba;

namespace {

// Builds a column from the first 14 characters, one sign per match, through CodigoSigno.
Columna Apuesta(const char* signos) {
    Columna c{};
    for (int i = 0; i < 14; ++i) c[i] = std::uint8_t(CodigoSigno(signos[i]));
    return c;
}

void Poner(std::string& celda, const char* texto) { celda = std::string(texto); }

// The two helpers read a label's text and its "fondo" property, which holds the background colour
// the window set as an unsigned number.
QString TextoDe(QWidget* w, const QString& nombre) { return Hijo<QLabel>(w, nombre)->text(); }

unsigned FondoDe(QWidget* w, const QString& nombre) {
    return Hijo<QLabel>(w, nombre)->property("fondo").toUInt();
}

// CB 5: "1X" at row 1, "2" at row 3 (span 1..3); CB 2 holds an unreadable row.
Modelo ConDatos() {
    // CB 2's "21" is no known form, so its row shows blank. CB 9 is filled only on row 15, outside
    // rows 1..14. The window therefore offers just CB 2 and CB 5.
    Modelo m;
    auto& d = m.comb.filtros.columnasBase;
    Poner(d.CBSignos[5][1], "1X");
    Poner(d.CBSignos[5][3], "2");
    Poner(d.CBSignos[2][4], "21");
    Poner(d.CBSignos[9][15], "1");  // only row 15: not offered
    m.ApuestasCondicionadas = {Apuesta("11211111111111"), Apuesta("21111111111111"),
                               Apuesta("22222222222222")};
    m.comb.ColumnaGanadora = Apuesta("2X2XXXXXXXXXXX");
    return m;
}

}  // namespace

class FrmAnalisisCBTest : public QObject {
    Q_OBJECT
  private slots:
    // The expected texts, such as "33,33 %" and "1.500", depend on these separators.
    void initTestCase() { Separadores() = {',', '.'}; }
    void init() {
        // Each test gets a fresh temporary program folder, so the report file lands there and is
        // removed with it.
        dir_ = std::make_unique<QTemporaryDir>();
        FijarCarpetaPrograma(dir_->path().toStdString());
    }
    void cleanup() {
        // Drops the URL opener that Informe installs, so that its lambda, which captures a local
        // list, does not outlive that test.
        FijarAbridorUrl({});
        dir_.reset();
    }
    void SinCBsLaVentanaQuedaQuieta();
    void DistribucionYColumnaGanadora();
    void ErroresYReinicio();
    void Informe();
    void DistribucionDelNucleo();
    void Captura();

  private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// With no CB filled, the window offers nothing to analyse and its title ends in "-".
void FrmAnalisisCBTest::SinCBsLaVentanaQuedaQuieta() {
    Modelo m;
    frmAnalisisCB w(m);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("ANALISIS DE ACIERTOS NORMALES DE COLUMNAS BASE"));
    QVERIFY(!Hijo(&w, "cboCB")->isEnabled());
    QVERIFY(!Hijo(&w, "cboSistema")->isEnabled());
    QVERIFY(!Hijo(&w, "cmdAnalizar")->isEnabled());
    QVERIFY(!Hijo(&w, "cmdVerenBlocdeNotas")->isVisible());
    QCOMPARE(TextoDe(&w, "lblTituloCBSeleccionada"),
             QStringLiteral("Aciertos sobre la Columna Base -"));
}

void FrmAnalisisCBTest::DistribucionYColumnaGanadora() {
    Modelo m = ConDatos();
    MensajesGuion cajas;
    frmAnalisisCB w(m);
    auto* cbs = Hijo<QComboBox>(&w, "cboCB");
    QCOMPARE(cbs->count(), 2);
    QCOMPARE(cbs->itemText(0), QStringLiteral("CB 2"));
    QCOMPARE(TextoDe(&w, "lblBase_3"), QStringLiteral(" "));  // "21" shows empty
    // Index 1 is CB 5, since the list is in CB order.
    cbs->setCurrentIndex(1);
    QCOMPARE(TextoDe(&w, "lblTituloCBSeleccionada"),
             QStringLiteral("Aciertos sobre la Columna Base 5"));
    QCOMPARE(TextoDe(&w, "lblBase_0"), QStringLiteral("1X "));
    QCOMPARE(TextoDe(&w, "lblBase_2"), QStringLiteral("  2 "));
    // lblJornada_1 is row 2 of the result column, whose sign is X.
    QCOMPARE(TextoDe(&w, "lblJornada_1"), QStringLiteral("X"));
    Pulsar(&w, "cmdAnalizar");
    QVERIFY(cajas.Cajas().empty());
    // Bets 1-1-2: 2 hits; 2-1-1 and 2-2-2: 0 and 1.
    QCOMPARE(TextoDe(&w, "lblColumnas_0"), QStringLiteral("1"));
    QCOMPARE(TextoDe(&w, "lblColumnas_1"), QStringLiteral("1"));
    QCOMPARE(TextoDe(&w, "lblColumnas_2"), QStringLiteral("1"));
    QCOMPARE(TextoDe(&w, "lblPorcentaje_2"), QStringLiteral("33,33 %"));
    // The result 2-X-2 hits row 3 only ("---" rows keep their plain colour): c = 1.
    QCOMPARE(FondoDe(&w, "lblBase_0"), 12632319u);
    QCOMPARE(FondoDe(&w, "lblBase_1"), 14737632u);
    QCOMPARE(FondoDe(&w, "lblBase_2"), 8454016u);
    // Bucket 1 equals the result's hit count, so its count and percentage take the same colour as
    // the hit row.
    QCOMPARE(FondoDe(&w, "lblColumnas_1"), 8454016u);
    QCOMPARE(FondoDe(&w, "lblPorcentaje_1"), 8454016u);
    QCOMPARE(FondoDe(&w, "lblColumnas_2"), 16777215u);
    // With bets 1-1-2, 2-1-1, 2-1-1 no bet reaches the result's count.
    m.ApuestasCondicionadas[2] = Apuesta("21111111111111");
    Pulsar(&w, "cmdAnalizar");
    QCOMPARE(TextoDe(&w, "lblColumnas_0"), QStringLiteral("2"));
    // 2 of 3 bets gives 66,666…, which shows rounded to two decimals.
    QCOMPARE(TextoDe(&w, "lblPorcentaje_0"), QStringLiteral("66,67 %"));
    QCOMPARE(TextoDe(&w, "lblColumnas_1"), QStringLiteral("0"));
    // The result's bucket with no bets takes the colour of the missed row instead.
    QCOMPARE(FondoDe(&w, "lblColumnas_1"), 12632319u);
    // The bet set once reduced.
    m.reduccionHecha = true;
    m.ApuestasFinales.assign(1500, Apuesta("11211111111111"));
    m.NumeroApuestas = 1500;
    // Switching the system clears the shown counts until the next analysis.
    Hijo<QComboBox>(&w, "cboSistema")->setCurrentIndex(1);
    QCOMPARE(TextoDe(&w, "lblColumnas_2"), QStringLiteral("0"));
    Pulsar(&w, "cmdAnalizar");
    // All 1500 copies of 1-1-2 have 2 hits. The count shows the thousands separator, and a whole
    // percentage shows no decimals.
    QCOMPARE(TextoDe(&w, "lblColumnas_2"), QStringLiteral("1.500"));
    QCOMPARE(TextoDe(&w, "lblPorcentaje_2"), QStringLiteral("100 %"));
}

void FrmAnalisisCBTest::ErroresYReinicio() {
    Modelo m = ConDatos();
    MensajesGuion cajas;
    frmAnalisisCB w(m);
    // Choosing the reduced system while reduccionHecha is false is refused with an error box.
    Hijo<QComboBox>(&w, "cboSistema")->setCurrentIndex(1);
    Pulsar(&w, "cmdAnalizar");
    QCOMPARE(cajas.Textos(),
             QStringList{QStringLiteral("ERROR: NO SE PUEDEN CALCULAR LOS ACIERTOS "
                                        "SOBRE EL SISTEMA REDUCIDO, AUN NO HA REDUCIDO")});
    QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);
    m.ApuestasCondicionadas.clear();
    cajas.Limpiar();
    Pulsar(&w, "cmdAnalizar");
    QCOMPARE(
        cajas.Textos(),
        QStringList{QStringLiteral("ERROR: NO HAY APUESTAS GENERADAS PARA CALCULAR LOS ACIERTOS")});
    // A refused analysis leaves the percentages at 0 %.
    QCOMPARE(TextoDe(&w, "lblPorcentaje_0"), QStringLiteral("0 %"));
}

void FrmAnalisisCBTest::Informe() {
    Modelo m = ConDatos();
    MensajesGuion cajas;
    QList<QUrl> abiertas;
    // The opener records the URLs instead of opening them, and reports success.
    FijarAbridorUrl([&](const QUrl& u) {
        abiertas << u;
        return true;
    });
    frmAnalisisCB w(m);
    Hijo<QComboBox>(&w, "cboCB")->setCurrentIndex(1);
    // The report is refused until an analysis has been shown.
    Pulsar(&w, "cmdVerenBlocdeNotas");
    QCOMPARE(
        cajas.Textos(),
        QStringList{QStringLiteral("ERROR: NO HAY APUESTAS GENERADAS PARA MOSTRAR LOS ACIERTOS")});
    QVERIFY(abiertas.isEmpty());
    Pulsar(&w, "cmdAnalizar");
    // Choosing another column resets the display: the report refuses again.
    Hijo<QComboBox>(&w, "cboCB")->setCurrentIndex(0);
    Hijo<QComboBox>(&w, "cboCB")->setCurrentIndex(1);
    cajas.Limpiar();
    Pulsar(&w, "cmdVerenBlocdeNotas");
    QCOMPARE(cajas.Cajas().size(), size_t(1));
    Pulsar(&w, "cmdAnalizar");
    cajas.Limpiar();
    Pulsar(&w, "cmdVerenBlocdeNotas");
    QVERIFY(cajas.Cajas().empty());
    // The report is written to marvento_CB.txt in the program folder, with CRLF line ends and an
    // extra blank line at the end.
    const QString ruta = QString::fromStdString(RutaPrograma("marvento_CB.txt").string());
    QCOMPARE(abiertas, QList<QUrl>{QUrl::fromLocalFile(ruta)});
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Sobre Sistema: Condicionado\r\nColumna: CB 5\r\n"
                                     "Aciertos: 0 - Apuestas: 1 (33,33 %)\r\n"
                                     "Aciertos: 1 - Apuestas: 1 (33,33 %)\r\n"
                                     "Aciertos: 2 - Apuestas: 1 (33,33 %)\r\n\r\n"));
}

void FrmAnalisisCBTest::DistribucionDelNucleo() {
    Modelo m = ConDatos();
    // The expected values here are bucket 0 and bucket 2 at one bet each, with bucket 1 empty.
    const auto d =
        DistribucionAciertosCB(m.comb.filtros.columnasBase, 5, m.ApuestasCondicionadas, 2);
    QCOMPARE(d[0], std::int64_t(1));
    QCOMPARE(d[2], std::int64_t(1));
    QCOMPARE(d[1], std::int64_t(0));
    // Only the first row reaches the text: the row counting "0" and the default empty rows are
    // left out.
    const std::array<FilaInformeCB, 15> filas{{{"1.234", "12,5 %"}, {"0", "0 %"}}};
    QCOMPARE(QByteArray::fromStdString(TextoInformeAnalisisCB("Reducido", "CB 7", filas)),
             QByteArray("Sobre Sistema: Reducido\r\nColumna: CB 7\r\n"
                        "Aciertos: 0 - Apuestas: 1.234 (12,5 %)\r\n"));
}

void FrmAnalisisCBTest::Captura() {
    Modelo m = ConDatos();
    m.comb.base.equipos[0] = "REAL MADRID - BARCELONA";
    // Extra bets fill the distribution before the window is captured, and the window must still
    // fit in 1280 by 800.
    for (int i = 0; i < 3000; ++i)
        m.ApuestasCondicionadas.push_back(Apuesta(i % 2 ? "1X211111111111" : "X2X22222222222"));
    frmAnalisisCB w(m);
    w.show();
    Hijo<QComboBox>(&w, "cboCB")->setCurrentIndex(1);
    Pulsar(&w, "cmdAnalizar");
    // The short wait lets the layout settle before the size check and the capture.
    QTest::qWait(50);
    QVERIFY(w.width() <= 1280 && w.height() <= 800);
    Capturar(w, QStringLiteral("frmAnalisisCB"));
}

QTEST_MAIN(FrmAnalisisCBTest)
#include "frmAnalisisCB_test.moc"
