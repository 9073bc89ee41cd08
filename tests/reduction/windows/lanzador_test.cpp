/*
 * Exercises LanzarReduccion against a fake main window that records each call made through
 * EnlacesReduccion: conditioning, blocking, titles and count refreshes. Refusal cases check the
 * exact message, its icon and caption, and that a bet set seeded by BetSetPrevio comes out
 * unchanged. Accepted runs check what is booked into the model, the block-then-unblock order, the
 * final title and the pleno written into each bet. MensajesGuion takes the place of the message
 * boxes and can answer questions. A timer finds the modal progress dialog to press Stop.
 */
#include "reduction/windows/lanzador.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kit/mensajes.h"
#include "reduction/windows/frmVentanaProceso.h"
#include "reduction/windows/sistema_prueba.h"

using namespace mv;

// Q_INIT_RESOURCE cannot be used inside a namespace, so the resource bundle is loaded from this
// file-level function.
static void IniciarRecursos() { Q_INIT_RESOURCE(marvento); }

namespace {

// Records what the launcher asked of the main window.
struct VentanaPrincipalFalsa {
    // How many times the launcher asked for conditioning.
    int condicionados = 0;
    // What the fake conditioning returns. False makes the launcher stop with no message box and no
    // block.
    bool resultadoCondicionar = true;
    // Optional hook that runs inside the conditioning call before it returns.
    std::function<void()> alCondicionar;
    // Every title passed, in order. The refusal and success tests expect the first one to be
    // empty.
    QStringList titulos;
    // Each block flag, in order. A run that goes ahead records true and then false.
    QList<bool> bloqueos;
    int refrescos = 0;

    // Each link captures this, so the fake must outlive the LanzarReduccion call that uses them;
    // every test keeps it on the stack around that call.
    EnlacesReduccion Enlaces() {
        EnlacesReduccion e;
        e.condicionar = [this] {
            ++condicionados;
            if (alCondicionar) alCondicionar();
            return resultadoCondicionar;
        };
        e.bloquear = [this](bool b) { bloqueos << b; };
        e.titulo = [this](const QString& t) { titulos << t; };
        e.refrescarCuentas = [this] { ++refrescos; };
        return e;
    }
};

// Texts the launcher must show word for word, since the guion compares them exactly.
const QString kCeroApuestas =
    QStringLiteral("ERROR: NO SE PUEDE REDUCIR, HAY 0 APUESTAS GENERADAS");
const QString kUnaApuesta = QStringLiteral("LA REDUCCION DE 1 APUESTA ES SIEMPRE 1 APUESTA");
const QString kExactas = QStringLiteral(
    "ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS Y DICHO NUMERO SUPERA EL SISTEMA "
    "CONDICIONADO GENERADO, CAMBIE EL NUMERO");
const QString kLarga = QStringLiteral("ESTE PROCESO LLEVARA BASTANTE TIEMPO, ¿ DESEA CONTINUAR ?");

}  // namespace

class LanzadorTest : public QObject {
    Q_OBJECT

    static Modelo Sistema(int triples, int dobles = 0) {
        // Builds the base from triples and doubles, conditions all of it and sets MAXIMO options
        // without cycles.
        Modelo m;
        prueba::BaseConTriples(m, triples, dobles);
        prueba::CondicionarTodo(m);
        prueba::OpcionesMaximo(m, false);
        return m;
    }

    // A bet set that a refused run must leave alone.
    static void BetSetPrevio(Modelo& m) {
        // Three zero columns plus the done flag. Any change to them shows that a refused run wrote
        // to the model.
        m.ApuestasFinales = {Columna{}, Columna{}, Columna{}};
        m.NumeroApuestas = 3;
        m.reduccionHecha = true;
    }
    static void SinCambios(const Modelo& m) {
        QCOMPARE(m.NumeroApuestas, std::int64_t{3});
        QCOMPARE(m.ApuestasFinales.size(), std::size_t{3});
        QVERIFY(m.reduccionHecha);
    }

  private slots:
    void initTestCase() { IniciarRecursos(); }

    void RefusalsShowTheirMessageAndLeaveTheBetSet_data() {
        QTest::addColumn<int>("triples");
        QTest::addColumn<int>("dobles");
        QTest::addColumn<bool>("vaciar");
        QTest::addColumn<int>("exactas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("icono");
        // Rows: the conditioned set emptied; no triples or doubles, which leaves one column; three
        // doubles, which give 8 columns, fewer than the 10 exact bets asked. Icons are passed as
        // int so they fit a data column.
        QTest::newRow("0 apuestas") << 0 << 0 << true << 0 << kCeroApuestas << int(Icono::Error);
        QTest::newRow("1 apuesta") << 0 << 0 << false << 0 << kUnaApuesta << int(Icono::Aviso);
        QTest::newRow("exactas 10 de 8") << 0 << 3 << false << 10 << kExactas << int(Icono::Error);
    }
    void RefusalsShowTheirMessageAndLeaveTheBetSet() {
        QFETCH(int, triples);
        QFETCH(int, dobles);
        QFETCH(bool, vaciar);
        QFETCH(int, exactas);
        QFETCH(QString, texto);
        QFETCH(int, icono);
        MensajesGuion guion;
        Modelo m = Sistema(triples, dobles);
        if (vaciar) m.ApuestasCondicionadas.clear();
        // A non-zero value turns on reduction by number with an exact bet count.
        if (exactas) {
            m.comb.opciones.ReduccionPorNumero = 1;
            m.comb.opciones.ApuestasExactasReduccion = 1;
            m.comb.opciones.NumeroColumnasReduccion = exactas;
        }
        BetSetPrevio(m);
        VentanaPrincipalFalsa vp;
        // With no conditioned columns the conditioning run comes first; here it yields none.
        QVERIFY(!LanzarReduccion(nullptr, m, vp.Enlaces()));
        // Conditioning is requested only in the row whose conditioned set was emptied.
        QCOMPARE(vp.condicionados, vaciar ? 1 : 0);
        QCOMPARE(guion.Textos(), QStringList{texto});
        QCOMPARE(int(guion.Cajas().front().icono), icono);
        QCOMPARE(guion.Cajas().front().titulo, QStringLiteral("MARVENTO"));
        // A refusal comes before any block, and the title is still cleared once.
        QVERIFY(vp.bloqueos.isEmpty());
        QCOMPARE(vp.titulos, QStringList{QString()});
        SinCambios(m);
    }

    void ChangedFiltersConditionFirstAndAFailedRunEndsSilently() {
        MensajesGuion guion;
        Modelo m = Sistema(4);
        // Changed filters make the launcher condition again first. When that returns false, it
        // ends with no box and no block.
        m.cambiosFiltros = true;
        BetSetPrevio(m);
        VentanaPrincipalFalsa vp;
        vp.resultadoCondicionar = false;
        QVERIFY(!LanzarReduccion(nullptr, m, vp.Enlaces()));
        QCOMPARE(vp.condicionados, 1);
        QVERIFY(guion.Cajas().empty());
        QVERIFY(vp.bloqueos.isEmpty());
        SinCambios(m);
    }

    void LongRunQuestionCountsTheCandidates_data() {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("externas");
        QTest::addColumn<int>("triples");
        QTest::addColumn<int>("condicionadas");
        // External reducing columns: the whole system counts, whatever was conditioned.
        QTest::newRow("007Z Al 12 externas") << 2 << 2 << true << 14 << 2;
        QTest::newRow("REDOLA Al 10 externas") << 1 << 4 << true << 11 << 2;
        // Internal ones: the conditioned count.
        QTest::newRow("REDOLA Al 10 internas 59049") << 1 << 4 << false << 10 << 59049;
    }
    void LongRunQuestionCountsTheCandidates() {
        QFETCH(int, metodo);
        QFETCH(int, tipo);
        QFETCH(bool, externas);
        QFETCH(int, triples);
        QFETCH(int, condicionadas);
        MensajesGuion guion;
        // The guion answers No, so the launcher must stop right after the question and leave the
        // bet set alone.
        guion.Responder(false);
        Modelo m;
        prueba::BaseConTriples(m, triples);
        // Zero columns fill the conditioned set; only its size matters here.
        m.ApuestasCondicionadas.assign(static_cast<std::size_t>(condicionadas), Columna{});
        m.comb.opciones.MetodoReduccion = metodo;
        m.comb.opciones.TipoReduccion = tipo;
        m.comb.opciones.ColumnasReductoras = externas ? 1 : 0;
        BetSetPrevio(m);
        VentanaPrincipalFalsa vp;
        QVERIFY(!LanzarReduccion(nullptr, m, vp.Enlaces()));
        QCOMPARE(guion.Cajas().size(), std::size_t{1});
        const auto& caja = guion.Cajas().front();
        QCOMPARE(caja.texto, kLarga);
        QVERIFY(caja.pregunta);
        // The question defaults to No.
        QVERIFY(!caja.siPorDefecto);
        QCOMPARE(caja.icono, Icono::Pregunta);
        QVERIFY(vp.bloqueos.isEmpty());
        QCOMPARE(vp.titulos, QStringList{QString()});
        SinCambios(m);
    }

    void AReductionBooksTheBetSetWithThePleno() {
        MensajesGuion guion;
        Modelo m = Sistema(4);
        // The pleno "1-M" must reach slot 14 of every booked bet.
        m.comb.base.plenoGoles = "1-M";
        VentanaPrincipalFalsa vp;
        QVERIFY(LanzarReduccion(nullptr, m, vp.Enlaces()));
        QVERIFY(guion.Cajas().empty());  // MAXIMO never asks
        // Blocked for the run, then unblocked.
        QCOMPARE(vp.bloqueos, (QList<bool>{true, false}));
        QCOMPARE(vp.titulos,
                 (QStringList{QString(), QStringLiteral("Reducción Al 13 realizada con éxito")}));
        QVERIFY(vp.refrescos >= 1);
        QVERIFY(m.reduccionHecha);
        // 81 conditioned columns reduce to fewer, and the stored count matches the bet vector's
        // size.
        QVERIFY(m.NumeroApuestas > 0 && m.NumeroApuestas < 81);
        QCOMPARE(static_cast<std::int64_t>(m.ApuestasFinales.size()), m.NumeroApuestas);
        for (const Columna& b : m.ApuestasFinales) QCOMPARE(int(b[14]), 8);  // "1M"
        // After the call returns, no progress dialog remains among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmVentanaProceso*>(w));
    }

    void ACoverAsLargeAsTheConditionedSetLeavesItUnreduced() {
        MensajesGuion guion;
        Modelo m = Sistema(4);
        m.comb.opciones.TipoReduccion = 0;  // "Al 14": every column is a bet
        m.comb.base.plenoGoles = "2-0";
        VentanaPrincipalFalsa vp;
        QVERIFY(LanzarReduccion(nullptr, m, vp.Enlaces()));
        // A cover as large as the conditioned set books each column as it is, plus the pleno. The
        // done flag stays false and the title says the combination is not reduced.
        QCOMPARE(vp.titulos.last(), QStringLiteral("Combinación sin reducir"));
        QVERIFY(!m.reduccionHecha);
        QCOMPARE(m.NumeroApuestas, std::int64_t{81});
        for (std::size_t i = 0; i < m.ApuestasCondicionadas.size(); ++i) {
            Columna esperada = m.ApuestasCondicionadas[i];
            esperada[14] = 9;  // "20"
            QCOMPARE(m.ApuestasFinales[i], esperada);
        }
    }

    void ExactCountEqualToTheConditionedSetRuns() {
        MensajesGuion guion;
        Modelo m = Sistema(0, 3);  // 8 columns
        m.comb.opciones.ReduccionPorNumero = 1;
        m.comb.opciones.ApuestasExactasReduccion = 1;
        // An exact count of 8 out of 8 columns goes ahead, unlike 10 of 8 above, and books every
        // column unreduced.
        m.comb.opciones.NumeroColumnasReduccion = 8;
        VentanaPrincipalFalsa vp;
        QVERIFY(LanzarReduccion(nullptr, m, vp.Enlaces()));
        QVERIFY(guion.Cajas().empty());
        QCOMPARE(m.NumeroApuestas, std::int64_t{8});
        QCOMPARE(vp.titulos.last(), QStringLiteral("Combinación sin reducir"));
    }

    void StopInTheRunWindowKeepsTheBestCover() {
        MensajesGuion guion;
        Modelo m = Sistema(4);
        m.comb.opciones.CiclosActivados = 1;  // cycles until stopped
        VentanaPrincipalFalsa vp;
        bool pulsado = false;
        // LanzarReduccion blocks in the modal dialog, so a 5 ms timer polls for it from inside
        // that event loop.
        QTimer vigia;
        vigia.setInterval(5);
        connect(&vigia, &QTimer::timeout, [&] {
            auto* w = qobject_cast<frmVentanaProceso*>(QApplication::activeModalWidget());
            // Waiting for hayCobertura makes the single stop keep a cover instead of ending
            // without one.
            if (!w || pulsado || !w->reductor().Estado().hayCobertura) return;
            pulsado = true;
            w->findChild<QPushButton*>(QStringLiteral("cmdStopVP"))->click();
        });
        vigia.start();
        QVERIFY(LanzarReduccion(nullptr, m, vp.Enlaces()));
        vigia.stop();
        QVERIFY(pulsado);
        QVERIFY(m.reduccionHecha);
        QVERIFY(m.NumeroApuestas < 81);
        QCOMPARE(vp.titulos.last(), QStringLiteral("Reducción Al 13 realizada con éxito"));
    }

    void EveryMethodReducesAndBooks_data() {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<int>("columnas");
        // Each method with internal and external reducing columns, except MAXIMO, which runs
        // internal only.
        QTest::newRow("MAXIMO internas") << 0 << 0;
        QTest::newRow("REDOLA externas") << 1 << 1;
        QTest::newRow("REDOLA internas") << 1 << 0;
        QTest::newRow("007Z externas") << 2 << 1;
        QTest::newRow("007Z internas") << 2 << 0;
    }
    void EveryMethodReducesAndBooks() {
        QFETCH(int, metodo);
        QFETCH(int, columnas);
        MensajesGuion guion;
        Modelo m = Sistema(4);
        m.comb.opciones.MetodoReduccion = metodo;
        m.comb.opciones.ColumnasReductoras = columnas;
        BetSetPrevio(m);
        VentanaPrincipalFalsa vp;
        QVERIFY(LanzarReduccion(nullptr, m, vp.Enlaces()));
        QVERIFY(guion.Cajas().empty());
        QCOMPARE(vp.bloqueos, (QList<bool>{true, false}));
        QVERIFY(m.reduccionHecha);
        // The test expects every method to end with between 9 and 80 bets on this 81-column base.
        QVERIFY(m.NumeroApuestas >= 9 && m.NumeroApuestas < 81);
        QCOMPARE(vp.titulos.last(), QStringLiteral("Reducción Al 13 realizada con éxito"));
    }

    // An exact count below 1 or a level outside 0..5 from a record is brought into range
    // before the run and the title use it: never a "reduction" to 0 bets.
    void OutOfRangeOptionsAreClampedBeforeTheRun() {
        MensajesGuion guion;
        Modelo m = Sistema(4);
        m.comb.opciones.ReduccionPorNumero = 1;
        m.comb.opciones.ApuestasExactasReduccion = 1;
        m.comb.opciones.NumeroColumnasReduccion = 0;
        m.comb.opciones.TipoReduccion = 9;
        VentanaPrincipalFalsa vp;
        QVERIFY(LanzarReduccion(nullptr, m, vp.Enlaces()));
        // Type 9 is brought to 5 and the exact count 0 to 1. The title then reads "Al 9", and one
        // bet is booked.
        QCOMPARE(m.comb.opciones.TipoReduccion, 5);
        QCOMPARE(m.comb.opciones.NumeroColumnasReduccion, 1L);
        QCOMPARE(m.NumeroApuestas, std::int64_t{1});
        QCOMPARE(m.ApuestasFinales.size(), std::size_t{1});
        QCOMPARE(vp.titulos.last(), QStringLiteral("Reducción Al 9 realizada con éxito"));
    }

    void OnlyTheConditioningWiredRunsItWhenNothingIsConditioned() {
        MensajesGuion guion;
        Modelo m = Sistema(4);
        const auto todas = m.ApuestasCondicionadas;
        m.ApuestasCondicionadas.clear();
        int llamadas = 0;
        // Only condicionar is set, and the other links stay empty; the launcher must still run and
        // book.
        EnlacesReduccion e;
        e.condicionar = [&] {
            ++llamadas;
            // The fake refills the conditioned set and clears the changed-filters flag before it
            // returns true.
            m.ApuestasCondicionadas = todas;
            m.cambiosFiltros = false;
            return true;
        };
        QVERIFY(LanzarReduccion(nullptr, m, e));
        QCOMPARE(llamadas, 1);
        QVERIFY(m.reduccionHecha);
    }
};

QTEST_MAIN(LanzadorTest)
#include "lanzador_test.moc"
