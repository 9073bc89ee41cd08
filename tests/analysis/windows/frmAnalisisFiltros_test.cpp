/*
 * Drives the frmAnalisisFiltros dialog over a Modelo built by Preparado, with an optional callback
 * that opens a filter's window. The tests cover the check view and its failure lines, and the
 * winning-column boxes that edit the model as signs are typed. They also cover opening filters by
 * double-click, the message when no filter is active, the export to a text file handed to the URL
 * opener, and the eliminated-columns view. initTestCase points the program folder at a temporary
 * directory so exported files land there. cleanup restores the default URL opener after tests that
 * replace it.
 */
#include "analysis/windows/frmAnalisisFiltros.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "model/registro.h"
#include "platform/carpeta.h"
#include "support/capturas.h"
#include "support/controles.h"
#include "support/esperas_ventana.h"

using namespace mv;
using prueba::Capturar;
using prueba::Control;

namespace {

// Full triple base, winning column 1X21X2..., NUMERO DE SIGNOS refusing its 5 X and
// CUARTETOS on without constraint.
Modelo Preparado() {
    Modelo m;
    for (auto& f : m.comb.base.signos) f = {true, true, true};
    const char* col = "1X21X21X21X21X";
    for (int i = 0; i < 14; ++i)
        m.comb.ColumnaGanadora[std::size_t(i)] = std::uint8_t(CodigoSigno(col[i]));
    // Slot 14 holds the pleno code. Typing in the boxes must leave it as it is, which the typing
    // test checks after accept.
    m.comb.ColumnaGanadora[14] = 7;
    m.comb.chkCondicionar[kFiltroNumeroSignos] = true;
    m.comb.chkCondicionar[kFiltroCuartetos] = true;
    // Only the count of 4 X is marked. The column's 5 X fail NUMERO DE SIGNOS, and a column with 4
    // passes.
    m.comb.filtros.numeroSignos.NumeroSignosEquis[4] = 1;
    return m;
}

// Item texts in row order, for whole-list comparisons.
QStringList Textos(QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}

// Sends the key straight to the box, whichever widget has focus.
void Tecla(QLineEdit* t, char c) { QTest::keyClick(t, c); }

}  // namespace

class frmAnalisisFiltrosTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Files the dialog writes, such as marvento_INFORME.txt, go into this directory.
        FijarCarpetaPrograma(dir_.path().toStdString());
    }
    // An empty function puts back the default opener, so a stub from one test does not leak into
    // the next.
    void cleanup() { FijarAbridorUrl({}); }

    // With match 3 at "1X " and a winning 2, the base fails. The dialog opens on the check view
    // showing failures only, with the active label in red.
    void OpensOnTheFailuresOfTheCheckView() {
        Modelo m = Preparado();
        m.comb.base.signos[2] = {true, true, false};  // "1X " with "2" winning
        frmAnalisisFiltros w(m, {});
        QVERIFY(Control<QRadioButton>(w, "optOpciones_0")->isChecked());
        QVERIFY(Control<QRadioButton>(w, "optOpcionesDetalle_1")->isChecked());
        QCOMPARE(Control<QLabel>(w, "lblOpcionesDetalle_1")->styleSheet(),
                 QStringLiteral("background:#ff8080"));
        auto* lista = Control<QListWidget>(w, "lstDetalleFiltros");
        QCOMPARE(Textos(lista), (QStringList{"1 FALLO EN LA BASE",
                                             "NUMERO DE SIGNOS: FALLO en Nº Equis (hay 5)"}));
        // Each line's id is -1 for the base line, or the filter's index for a filter line.
        QCOMPARE(w.Ids(), (std::vector<int>{-1, 0}));
        auto* base = Control<QListWidget>(w, "lstBase");
        QCOMPARE(base->item(2)->text(), QStringLiteral("1X "));
        QCOMPARE(base->item(0)->text(), QStringLiteral("1X2"));
        // Only the failing match's row is selected in the base list.
        for (int i = 0; i < 14; ++i) QCOMPARE(base->item(i)->isSelected(), i == 2);

        // Every active filter, OK lines included, in index order.
        Control<QRadioButton>(w, "optOpcionesDetalle_0")->click();
        // The all-filters view adds the passing CUARTETOS line with id 19 after the failing
        // filter.
        QCOMPARE(w.Lineas(),
                 (QStringList{"1 FALLO EN LA BASE", "NUMERO DE SIGNOS: FALLO en Nº Equis (hay 5)",
                              "CUARTETOS: OK"}));
        QCOMPARE(w.Ids(), (std::vector<int>{-1, 0, 19}));
    }

    // The dialog edits m.comb.ColumnaGanadora as each key is typed. A valid sign is shown
    // upper-case and moves focus to the next box, and the last box wraps focus to the first. Other
    // characters and Backspace leave the box as it was. On accept the visible result is copied to
    // ResultadoVisible.
    void TypedSignsFeedTheCheckAndGoBackOnClosing() {
        Modelo m = Preparado();
        frmAnalisisFiltros w(m, {});
        w.show();
        w.activateWindow();
        // Focus checks only work once the window is active.
        QVERIFY(prueba::EsperarActiva(&w));
        auto* box7 = Control<QLineEdit>(w, "txtCActual_6");
        box7->setFocus();
        Tecla(box7, 'x');
        // Typing 'x' stores sign code 1 in the model at once.
        QCOMPARE(m.comb.ColumnaGanadora[6], 1);
        QCOMPARE(box7->text(), QStringLiteral("X"));
        QVERIFY(Control<QLineEdit>(w, "txtCActual_7")->hasFocus());
        for (char c : {'3', 'a', ' '}) Tecla(box7, c);
        QCOMPARE(box7->text(), QStringLiteral("X"));
        QCOMPARE(m.comb.ColumnaGanadora[6], 1);
        QTest::keyClick(box7, Qt::Key_Backspace);
        QCOMPARE(box7->text(), QStringLiteral("X"));
        auto* box14 = Control<QLineEdit>(w, "txtCActual_13");
        Tecla(box14, '1');
        // Box 14 wraps focus back to box 1.
        QVERIFY(Control<QLineEdit>(w, "txtCActual_0")->hasFocus());
        // Box 5 ("X" so far) becomes "2": four X now, which the set allows.
        Tecla(Control<QLineEdit>(w, "txtCActual_4"), '2');
        Control<QPushButton>(w, "cmdComprobar")->click();
        // With four X the check leaves no failure lines.
        QCOMPARE(w.Lineas(), QStringList{});
        w.accept();
        QCOMPARE(m.ResultadoVisible[4], '2');
        QCOMPARE(m.ResultadoVisible[6], 'X');
        QCOMPARE(m.comb.ColumnaGanadora[4], 2);
        // The pleno keeps its value of 7 through typing and accept.
        QCOMPARE(m.comb.ColumnaGanadora[14], 7);
    }

    // The callback gets the dialog as parent and the line's id. Rows 0 to 2 are the base line,
    // NUMERO DE SIGNOS and CUARTETOS, so only ids 0 and 19 reach the callback and the base line
    // (-1) opens nothing.
    void DoubleClickOpensTheLinesFilterOnly() {
        Modelo m = Preparado();
        std::vector<int> abiertos;
        frmAnalisisFiltros w(m, [&](QWidget* padre, int k) {
            QCOMPARE(padre, static_cast<QWidget*>(&w));
            abiertos.push_back(k);
        });
        Control<QRadioButton>(w, "optOpcionesDetalle_0")->click();
        auto* lista = Control<QListWidget>(w, "lstDetalleFiltros");
        for (int fila : {0, 1, 2}) {
            lista->setCurrentRow(fila);
            emit lista->itemDoubleClicked(lista->item(fila));
        }
        QCOMPARE(abiertos, (std::vector<int>{0, 19}));
    }

    // With every filter off, the constructor itself reports it. MensajesGuion records the text
    // instead of showing a box, and no line is listed.
    void NoFilterSwitchedOnIsSaid() {
        Modelo m = Preparado();
        m.comb.chkCondicionar.fill(false);
        MensajesGuion guion;
        frmAnalisisFiltros w(m, {});
        QCOMPARE(guion.Textos(), QStringList{"NO HA SELECCIONADO NINGUN FILTRO"});
        QVERIFY(w.Lineas().isEmpty());
    }

    // Export writes the listed lines, each ending in CRLF, to marvento_INFORME.txt in the program
    // folder. It then hands that file's URL to the opener, stubbed here to record it.
    void ExportWritesTheListedLines() {
        Modelo m = Preparado();
        QUrl abierta;
        FijarAbridorUrl([&](const QUrl& u) {
            abierta = u;
            return true;
        });
        frmAnalisisFiltros w(m, {});
        Control<QRadioButton>(w, "optOpcionesDetalle_0")->click();
        Control<QToolButton>(w, "cmdVerenBlocdeNotas")->click();
        QFile f(dir_.path() + "/marvento_INFORME.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Preparado has no base failure, so the first line uses the plural "0 FALLOS".
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QStringLiteral("0 FALLOS EN LA BASE\r\nNUMERO DE SIGNOS: FALLO en Nº Equis (hay "
                                "5)\r\nCUARTETOS: OK\r\n"));
        QCOMPARE(abierta.toLocalFile(), f.fileName());
    }

    // EliminadasPorFiltro is indexed by filter + 1, and the total 1200 + 35 = 1.235 is shown with
    // dots as thousands separators. The initial 4.782.969 is 3^14, the columns of the all-triple
    // base, and the conditioned count is the size of ApuestasCondicionadas.
    void EliminatedViewShowsTheLastRun() {
        Modelo m = Preparado();
        m.EliminadasPorFiltro[kFiltroNumeroSignos + 1] = 1200;
        m.EliminadasPorFiltro[kFiltroInterrupciones + 1] = 35;
        m.EliminadasPorGrupo[kFiltroInterrupciones] = {0, 0, 35};
        m.ApuestasCondicionadas.assign(10, Columna{});
        frmAnalisisFiltros w(m, {});
        Control<QRadioButton>(w, "optOpciones_1")->click();
        QCOMPARE(Control<QLabel>(w, "lblOpciones_1")->styleSheet(),
                 QStringLiteral("background:#ff8080"));
        // Choosing the eliminated view also marks its label red and shows its panel.
        QVERIFY(Control<QWidget>(w, "picNcolumnasEliminadas")->isVisibleTo(&w));
        QCOMPARE(Control<QLabel>(w, "lblNumeroELiminadas_0")->text(), QStringLiteral("1.200"));
        QCOMPARE(Control<QLabel>(w, "lblFiltroSeleccionado_0")->text(), QStringLiteral("X"));
        QCOMPARE(Control<QLabel>(w, "lblFiltroSeleccionado_1")->text(), QString());
        QCOMPARE(Control<QLabel>(w, "lblTotalEliminadas")->text(), QStringLiteral("1.235"));
        QCOMPARE(Control<QLabel>(w, "lblApuestasIniciales")->text(),
                 QStringLiteral("Nº de apuestas Iniciales           : 4.782.969"));
        QCOMPARE(Control<QLabel>(w, "lblApuestasCondicionadas")->text(),
                 QStringLiteral("Nº de apuestas Condicionadas : 10"));
        QCOMPARE(Control<QLabel>(w, "lblNumeroFiltrosActivos_0")->text(), QStringLiteral("---"));
        // Row 0 has no detail button at all. Row 2's button is enabled and row 3's is not.
        QVERIFY(w.findChild<QToolButton*>("cmdMAS_0") == nullptr);
        auto* mas = Control<QToolButton>(w, "cmdMAS_2");
        QVERIFY(mas->isEnabled());
        QVERIFY(!Control<QToolButton>(w, "cmdMAS_3")->isEnabled());
        mas->click();
        // The detail button fills txtDetalle with the per-group counts from EliminadasPorGrupo and
        // highlights its row in yellow.
        QCOMPARE(Control<QPlainTextEdit>(w, "txtDetalle")->toPlainText(),
                 QStringLiteral("INTERRUPCIONES\n\nInt. Normales: 0\nInt. Seguidas: 35\n"));
        QCOMPARE(Control<QLabel>(w, "lblOrden_2")->styleSheet(),
                 QStringLiteral("background:#ffffc0"));
        // The full summary panel starts hidden and is toggled by the two buttons. Its text ends
        // with the same total.
        auto* resumen = Control<QWidget>(w, "picResumenCompleto");
        QVERIFY(!resumen->isVisibleTo(&w));
        Control<QPushButton>(w, "cmdVerResumenCompleto")->click();
        QVERIFY(resumen->isVisibleTo(&w));
        QVERIFY(Control<QPlainTextEdit>(w, "txtResumenCompleto")
                    ->toPlainText()
                    .endsWith("TOTAL ELIMINADAS : 1.235\n-----------------------------"));
        Control<QPushButton>(w, "cmdOcultarResumenCompleto")->click();
        QVERIFY(!resumen->isVisibleTo(&w));
    }

    // Saves three screenshots of the views. The window must fit within 1280x800.
    void Screenshots() {
        Modelo m = Preparado();
        m.comb.base.signos[2] = {true, true, false};
        m.comb.base.equipos[0] = "Real Madrid - Barcelona";
        m.EliminadasPorFiltro[kFiltroNumeroSignos + 1] = 1200;
        frmAnalisisFiltros w(m, {});
        Control<QRadioButton>(w, "optOpcionesDetalle_0")->click();
        w.show();
        QVERIFY(w.width() <= 1280 && w.height() <= 800);
        Capturar(w, QStringLiteral("frmAnalisisFiltros_comprobacion"));
        Control<QRadioButton>(w, "optOpciones_1")->click();
        Capturar(w, QStringLiteral("frmAnalisisFiltros_eliminadas"));
        Control<QPushButton>(w, "cmdVerResumenCompleto")->click();
        Capturar(w, QStringLiteral("frmAnalisisFiltros_resumen"));
    }
};

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(frmAnalisisFiltrosTest)
#include "frmAnalisisFiltros_test.moc"
