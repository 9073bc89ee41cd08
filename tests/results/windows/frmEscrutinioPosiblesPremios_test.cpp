// The possible prizes: the refusals in front of the window, its text and its way out.
#include "results/windows/frmEscrutinioPosiblesPremios.h"

#include <QPlainTextEdit>
#include <QToolButton>
#include <QTest>

#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/controles.h"
#include "support/esperas_ventana.h"
#include "support/ventanas_modales.h"

using namespace mv;
using prueba::Control;

namespace {

// Builds a scrutiny state where every one of the kPartidos matches is marked with sign "1" over
// the full base "1X2", named "N.Local-Visitante" with N one-based, then unmarks the given
// zero-based indices so they stay open; for example, Partidos({2}) leaves only "3.Local-Visitante"
// open.
PartidosEscrutinio Partidos(std::initializer_list<int> abiertos) {
    PartidosEscrutinio p;
    for (int m = 0; m < kPartidos; ++m) {
        p.marcado[std::size_t(m)] = true;
        p.signo[std::size_t(m)] = std::string(1, '1');
        p.filaBase[std::size_t(m)] = std::string("1X2");
        p.nombrePartido[std::size_t(m)] =
            QStringLiteral("%1.Local-Visitante").arg(m + 1).toStdString();
    }
    for (int m : abiertos) p.marcado[std::size_t(m)] = false;
    return p;
}

}  // namespace

class frmEscrutinioPosiblesPremiosTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row is a case the window must refuse: no open match, or four open matches (one more
    // than the three allowed), each paired with the exact warning expected in place of the window.
    void RefusalsShowTheirWarningAndNoWindow_data() {
        QTest::addColumn<QList<int>>("abiertos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("none") << QList<int>{}
                              << QStringLiteral(
                                     "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE "
                                     "ALGUNO PARA CALCULAR LOS POSIBLES PREMIOS");
        QTest::newRow("four") << QList<int>{0, 3, 5, 9}
                              << QStringLiteral(
                                     "SOLO DEBEN DE ESTAR 3 O MENOS PARTIDOS SIN MARCAR");
    }
    void RefusalsShowTheirWarningAndNoWindow() {
        QFETCH(QList<int>, abiertos);
        QFETCH(QString, texto);
        MensajesGuion guion;
        Modelo m;
        // Partidos takes an initializer list, so the row's QList of open matches is applied by
        // hand over the all-marked state.
        PartidosEscrutinio p = Partidos({});
        for (int a : abiertos) p.marcado[std::size_t(a)] = false;
        // A window that opened anyway is closed and counted; the timer goes with the test.
        bool visto = false;
        QObject contexto;
        // The timer is parented to the local contexto, so it goes away when the test returns; if a
        // modal dialog is active after 50 ms it is recorded and closed, which keeps a wrongly
        // opened window from blocking the test.
        QTimer::singleShot(50, &contexto, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                visto = true;
                d->done(0);
            }
        });
        AbrirPosiblesPremios(nullptr, m, p);
        // Waiting 80 ms lets the 50 ms timer fire before visto is checked.
        QTest::qWait(80);
        QCOMPARE(guion.Textos(), QStringList{texto});
        QCOMPARE(guion.Cajas()[0].icono, Icono::Aviso);
        QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("MARVENTO"));
        QVERIFY(!visto);
    }

    // The winning column and the single bet both hold fourteen sign codes 0 ("1") and Pleno code
    // 6; only match 3 is open, and its base "1X " has no 2, so the text lists only the outcomes 1
    // and X.
    void ShowsEveryOutcomeAndLeavesThroughItsReturn() {
        MensajesGuion guion;
        Modelo m;
        m.comb.ColumnaGanadora[14] = 6;
        Columna c{};
        c[14] = 6;
        m.ApuestasFinales = {c};  // fourteen "1"
        m.NumeroApuestas = 1;
        PartidosEscrutinio p = Partidos({2});
        p.filaBase[2] = "1X ";
        bool visto = false;
        QString texto, titulo;
        // The handler is keyed by the dialog's class name; it reads the title and text while the
        // window is open, then leaves through cmdVolver; visto lets the test confirm that it ran.
        prueba::AlAbrirse(
            "mv::frmEscrutinioPosiblesPremios",
            [&](QDialog* d) {
                titulo = d->windowTitle();
                texto = d->findChild<QPlainTextEdit*>("txtDetallePremios")->toPlainText();
                QTest::mouseClick(d->findChild<QToolButton*>("cmdVolver"), Qt::LeftButton);
            },
            &visto);
        AbrirPosiblesPremios(nullptr, m, p);
        QVERIFY(visto);
        // An empty list of texts means no message box came before or instead of the window.
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(titulo, QStringLiteral("Posibles Premios a falta de tres o menos partidos"));
        QCOMPARE(texto, QStringLiteral("3.Local-Visitante\n\n1 - 1 de 15, 1 de 14\nX - 1 de 13\n"));
    }

    // The model is empty and has no bets, so each outcome of the open match 1 reads "Sin premios".
    void TitleBarAndEscDoNotLeave() {
        Modelo m;
        frmEscrutinioPosiblesPremios w(m, Partidos({0}));
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        // Neither Escape nor close() may hide the window: close() returns false and the window
        // stays visible, so cmdVolver is the only way out that the test finds.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(!w.close());
        QCOMPARE(w.Texto(),
                 QStringLiteral(
                     "1.Local-Visitante\n\n1 - Sin premios\nX - Sin premios\n2 - Sin premios\n"));
        QTest::mouseClick(Control<QToolButton>(w, "cmdVolver"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(frmEscrutinioPosiblesPremiosTest)
#include "frmEscrutinioPosiblesPremios_test.moc"
