// The hand-offs of the main window: the bet set made ready, the refusals and questions in
// front of the tool windows, the small windows of the shell, the web entry and the hover
// of the reduction links.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>

#include "analysis/windows/frmInforme.h"
#include "app/windows/frmCondici.h"
#include "common/formato.h"
#include "kit/escritorio.h"
#include "kit/mensajes.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;
using prueba::AlAbrirse;
using prueba::Col;

namespace {
// Shared opening of the three "see it anyway" questions. It ends in CRLF, so the rows build qInf,
// qAf and qAs by appending their question, which then starts on a new line.
const QString kCambiaron =
    QStringLiteral("Han cambiado las condiciones y no se ha generado la quiniela de nuevo,\r\n");
// The bet-preparation question is one single upper-case line, unlike the questions built on
// kCambiaron. A row that expects kCambiaron plus a question would not match it.
const QString kPreguntaBoletos = QStringLiteral(
    "HAN CAMBIADO LAS CONDICIONES Y NO SE HA GENERADO LA QUINIELA DE NUEVO, ¿DESEA CONTINUAR?");
// PrepararApuestas refuses with this text when there are no conditioned columns or the bet number
// is zero.
const QString kSinTodas = QStringLiteral("ERROR: NO SE HAN GENERADO TODAS LAS APUESTAS");
// The report and scrutiny entries use this text instead of kSinTodas when they find no bets.
const QString kSinApuestas = QStringLiteral("ERROR: NO SE HAN GENERADO APUESTAS");
// Shown when some match of the base has none of its three signs marked.
const QString kSinPronostico = QStringLiteral("ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO");
}  // namespace

using Entrada = bool (frmCondici::*)();
// QTest data columns only accept registered metatypes. Registering the pointer-to-member lets one
// table drive all five entries through QFETCH.
Q_DECLARE_METATYPE(Entrada)

class frmCondiciMenusTest : public prueba::VentanaPrincipal {
    Q_OBJECT

    // A base of one double (match 1, "1X") and its two conditioned columns, as a
    // finished run leaves them.
    void DosCondicionadas() {
        // Marks two of the three signs of the first match, so the base holds exactly one double.
        // With nothing else changed, that gives the two columns set below.
        modelo_->comb.base.signos[0] = {true, true, false};
        // One conditioned column per sign of the double.
        modelo_->ApuestasCondicionadas = {Col({0}), Col({1})};
        modelo_->NumeroApuestas = 2;
        // A finished run leaves no pending change, so the entries have nothing to ask about unless
        // a row sets the flag again.
        modelo_->cambiosFiltros = false;
        // The base is pushed to the sign labels before the counts are refreshed, so the count
        // labels read the new columns.
        w_->MostrarBase();
        w_->RefrescarResultados();
    }

  private slots:
    // Runs once for the whole class. init and cleanup run around every test function and every
    // data row, so each row starts on a freshly opened window.
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    // The columns are read as follows. condicionadas 0 empties the columns. numeroApuestas and
    // cambios overwrite the model. sinSigno blanks the fifth match. respuesta answers any
    // question. textos lists every box text in order. sigue is the value the entry must return.
    void EntriesRefuseAndAskInTheirOrder_data() {
        QTest::addColumn<Entrada>("entrada");
        QTest::addColumn<int>("condicionadas");  // 0 or 2
        QTest::addColumn<int>("numeroApuestas");
        QTest::addColumn<bool>("cambios");
        QTest::addColumn<bool>("sinSigno");
        QTest::addColumn<bool>("respuesta");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<bool>("sigue");
        const Entrada prep = &frmCondici::PrepararApuestas;
        const Entrada inf = &frmCondici::ConfirmarInformeGeneral;
        const Entrada esc = &frmCondici::ConfirmarEscrutinioMultiple;
        const Entrada af = &frmCondici::ConfirmarAnalisisFiltros;
        const Entrada as = &frmCondici::ConfirmarAnalisisSignos;
        const QString qInf = kCambiaron + "¿ DESEA VER EL INFORME DE TODAS FORMAS ?";
        const QString qAf = kCambiaron + "¿ DESEA VER LOS ANALISIS DE FILTROS DE TODAS FORMAS ?";
        const QString qAs = kCambiaron + "¿ DESEA VER LOS ANALISIS DE SIGNOS DE TODAS FORMAS ?";
        using L = QStringList;
        // clang-format off
        QTest::newRow("bets: none conditioned") << prep << 0 << 5 << true << true << false << L{kSinTodas} << false;
        // The refusal rows show the order of the checks. Here and in the row above, a missing sign
        // coexists with a count problem, yet only kSinTodas appears. The count check therefore
        // comes before the sign check.
        QTest::newRow("bets: no bet number")    << prep << 2 << 0 << true << true << false << L{kSinTodas} << false;
        // The counts are fine, so the missing sign is reported. The changed flag is also set, but
        // no question follows, so the sign check precedes the question.
        QTest::newRow("bets: match without sign") << prep << 2 << 2 << true << true << false << L{kSinPronostico} << false;
        QTest::newRow("bets: changed, No")      << prep << 2 << 2 << true << false << false << L{kPreguntaBoletos} << false;
        // Answering Yes lets preparation go on even though the filters changed. The flag itself is
        // checked below to stay set.
        QTest::newRow("bets: changed, Yes")     << prep << 2 << 2 << true << false << true << L{kPreguntaBoletos} << true;
        // With no change pending, preparation continues silently. That is why the expected list is
        // empty.
        QTest::newRow("bets: unchanged")        << prep << 2 << 2 << false << false << false << L{} << true;
        // The report refuses even though the scripted answer is Yes. The refusal is an error box
        // that is never answered.
        QTest::newRow("report: none")           << inf << 0 << 2 << true << false << true << L{kSinApuestas} << false;
        QTest::newRow("report: no bet number")  << inf << 2 << 0 << true << false << true << L{kSinApuestas} << false;
        QTest::newRow("report: changed, No")    << inf << 2 << 2 << true << false << false << L{qInf} << false;
        QTest::newRow("report: changed, Yes")   << inf << 2 << 2 << true << false << true << L{qInf} << true;
        QTest::newRow("scrutiny: none")         << esc << 0 << 2 << false << false << true << L{kSinApuestas} << false;
        // Scrutiny only refuses on an empty set of columns. With a zero bet number and pending
        // changes it still goes on, showing no box at all.
        QTest::newRow("scrutiny: never asks")   << esc << 2 << 0 << true << true << false << L{} << true;
        // The filter analysis needs no columns or bets. Only the pending change makes it ask, and
        // a No stops it.
        QTest::newRow("filters: no bets needed, No") << af << 0 << 0 << true << false << false << L{qAf} << false;
        QTest::newRow("filters: unchanged")     << af << 0 << 0 << false << false << false << L{} << true;
        QTest::newRow("signs: changed, No")     << as << 2 << 2 << true << false << false << L{qAs} << false;
        // The sign analysis also runs with no columns. The question is the only gate here, and Yes
        // passes it.
        QTest::newRow("signs: changed, Yes")    << as << 0 << 0 << true << false << true << L{qAs} << true;
        // clang-format on
    }
    void EntriesRefuseAndAskInTheirOrder() {
        QFETCH(Entrada, entrada);
        QFETCH(int, condicionadas);
        QFETCH(int, numeroApuestas);
        QFETCH(bool, cambios);
        QFETCH(bool, sinSigno);
        QFETCH(bool, respuesta);
        QFETCH(QStringList, textos);
        QFETCH(bool, sigue);
        // Created before anything can show a box. While it lives, it records each box and answers
        // questions with the scripted reply.
        MensajesGuion guion;
        DosCondicionadas();
        // Clearing the columns and refreshing keeps the count labels in step with the emptied set
        // before the entry runs.
        if (condicionadas == 0) {
            modelo_->ApuestasCondicionadas.clear();
            w_->RefrescarResultados();
        }
        modelo_->NumeroApuestas = numeroApuestas;
        modelo_->cambiosFiltros = cambios;
        // Blanks all three signs of the fifth match, which triggers kSinPronostico.
        if (sinSigno) modelo_->comb.base.signos[4] = {false, false, false};
        // A sentinel final set that no entry would produce. It reveals whether the entry rewrote
        // ApuestasFinales.
        const std::vector<Columna> antes = {Col({2, 2, 2})};
        modelo_->ApuestasFinales = antes;
        guion.Responder(respuesta);
        // Calls the entry under test through the member pointer from the data row.
        QCOMPARE((w_->*entrada)(), sigue);
        QCOMPARE(guion.Textos(), textos);
        // Every box carries the program's title. Questions get the question icon, refusals get the
        // error icon.
        for (const auto& c : guion.Cajas()) {
            QCOMPARE(c.titulo, QString("MARVENTO"));
            QCOMPARE(c.icono, c.pregunta ? Icono::Pregunta : Icono::Error);
            // Questions default to No, so pressing Enter never continues by accident.
            if (c.pregunta) QVERIFY(!c.siPorDefecto);
        }
        // A refusal or a No leaves the bet set as it was.
        if (!sigue) QCOMPARE(modelo_->ApuestasFinales, antes);
        // No entry touches the changed flag, whatever the answer, so a later entry asks again.
        QCOMPARE(modelo_->cambiosFiltros, cambios);
    }

    // Preparing copies the conditioned columns into the final set and stamps the current Pleno
    // code into position 14 of each copy.
    void PreparedBetsCarryThePlenoMarkedNow() {
        MensajesGuion guion;
        DosCondicionadas();
        // Worked through the formula in the comment: 1*4 + 3 + 1 = 8, so both copies must hold 8
        // at index 14.
        modelo_->comb.base.plenoGoles = "1-M";  // code 1*4 + 3 + 1
        QVERIFY(w_->PrepararApuestas());
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(modelo_->ApuestasFinales.size(), size_t(2));
        QCOMPARE(int(modelo_->ApuestasFinales[0][14]), 8);
        // The second copy keeps its own first entry from Col({1}), so the copy leaves the
        // conditioned values alone.
        QCOMPARE(int(modelo_->ApuestasFinales[1][0]), 1);
        QCOMPARE(int(modelo_->ApuestasFinales[1][14]), 8);
        // The bet number follows the size of the final set.
        QCOMPARE(modelo_->NumeroApuestas, std::int64_t(2));
        QCOMPARE(modelo_->AciertosPorApuesta.size(), size_t(4));  // 0 .. M + 1
        // Preparing clears the window title.
        QVERIFY(L("lblTitulo")->text().isEmpty());
        // Another Pleno, another copy.
        modelo_->comb.base.plenoGoles = "0-1";
        // Copying again picks up the new Pleno. For "0-1" the code is 0*4 + 1 + 1 = 2.
        w_->CopiarApuestasFinales();
        QCOMPARE(int(modelo_->ApuestasFinales[0][14]), 2);
    }

    // Once reduccionHecha is set, neither the copy nor any entry overwrites the reduced set or its
    // hit counts.
    void ReducedBetsAreNeverReplaced() {
        MensajesGuion guion;
        DosCondicionadas();
        // A reduction that kept as many bets as there were columns is still a reduction:
        // the counts are equal, the flag says what happened.
        const std::vector<Columna> reducidas = {Col({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}),
                                                Col({0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3})};
        modelo_->ApuestasFinales = reducidas;
        modelo_->reduccionHecha = true;
        // Seven hit counts is a marker that preparation would otherwise resize to four.
        modelo_->AciertosPorApuesta.assign(7, 1);
        w_->RefrescarResultados();
        // Equal label counts prove that replacement is decided by the flag, not by comparing
        // sizes.
        QCOMPARE(L("lblApuReducidas")->text(), L("lblApuCondicionadas")->text());
        modelo_->comb.base.plenoGoles = "2-2";
        // Even a Pleno change does not trigger a recopy while the reduction flag is set.
        w_->CopiarApuestasFinales();
        QVERIFY(w_->PrepararApuestas());
        QVERIFY(w_->ConfirmarAnalisisSignos());
        QVERIFY(w_->ConfirmarEscrutinioMultiple());
        QCOMPARE(modelo_->ApuestasFinales, reducidas);
        QCOMPARE(modelo_->AciertosPorApuesta.size(), size_t(7));
    }

    // Each row is one action that recomputes the columns. Every such action must drop the
    // reduction.
    void WhateverRewritesTheCountsClearsTheReduction_data() {
        QTest::addColumn<int>("accion");
        QTest::newRow("run") << 0;
        QTest::newRow("mode switch") << 1;
        QTest::newRow("new base") << 2;
        QTest::newRow("mark-all image") << 3;
    }
    void WhateverRewritesTheCountsClearsTheReduction() {
        QFETCH(int, accion);
        MensajesGuion guion;
        DosCondicionadas();
        // A reduced state of one final bet against two columns. A surviving reduction would show
        // up as a size mismatch.
        modelo_->reduccionHecha = true;
        modelo_->NumeroApuestas = 1;
        modelo_->ApuestasFinales = {Col({2})};
        switch (accion) {
            case 0:
                // A run without filters asks whether to continue. Yes lets it condition.
                guion.Responder(true);  // no filter: go on
                QVERIFY(w_->CondicionarYEsperar());
                // Re-conditioning the one-double base yields its two columns again.
                QCOMPARE(L("lblApuCondicionadas")->text(), QString("2"));
                break;
            case 1:
                C<QRadioButton>("optQuinielaBase_1")->click();
                break;
            case 2:
                w_->NuevaQuinielaBase();
                break;
            case 3:
                // The mark-all image rewrites every sign of the base, which recomputes the counts.
                C<QToolButton>("cmdMarcarQuinielaBase")->click();
                break;
        }
        QVERIFY(!modelo_->reduccionHecha);
        // With the reduction gone, the reduced count label shows the conditioned count.
        QCOMPARE(L("lblApuReducidas")->text(), L("lblApuCondicionadas")->text());
        w_->CopiarApuestasFinales();
        // Now the copy does replace the final set, sizing it to the conditioned columns.
        QCOMPARE(modelo_->ApuestasFinales.size(), modelo_->ApuestasCondicionadas.size());
    }

    // The links stay enabled before any reduction. They refuse with messages instead of being
    // disabled.
    void ReductionLinksRefuseBeforeAReduction() {
        for (int k = 0; k <= 3; ++k)
            QVERIFY(L(QString("lblOpcionesReduccion_%1").arg(k))->isEnabled());
        MensajesGuion guion;
        QTest::mouseClick(L("lblOpcionesReduccion_1"), Qt::LeftButton);
        QTest::mouseClick(L("lblOpcionesReduccion_2"), Qt::LeftButton);
        QCOMPARE(guion.Textos(),
                 QStringList({"ERROR: NO SE PUEDEN VER LOS PORCENTAJES, AUN NO HA REDUCIDO",
                              "ERROR: NO SE PUEDEN VER LOS INTERVALOS DE PORCENTAJES, AUN NO HA "
                              "REDUCIDO"}));
        for (const auto& c : guion.Cajas()) QCOMPARE(c.icono, Icono::Error);
        // No reduction at all: no report either.
        guion.Limpiar();
        // The report refuses with its own text while no reduction exists.
        QTest::mouseClick(L("lblOpcionesReduccion_3"), Qt::LeftButton);
        QCOMPARE(guion.Textos(),
                 QStringList({"ERROR: HAY QUE REDUCIR PRIMERO PARA VER EL INFORME"}));

        // After a plain conditioning run the percentages show two equal sides, the
        // intervals an empty list with nothing selected, and the report is refused.
        guion.Limpiar();
        // A conditioning result without a reduction: percentages and intervals open, but the
        // report still refuses.
        DosCondicionadas();
        bool visto = false;
        QString antes, despues, swatch;
        // Registers a handler for the next dialog of that class. The handler reads the fields
        // while the dialog is modal and sets visto once it runs.
        AlAbrirse(
            "mv::frmPorcentajesReduccion",
            [&](QDialog* d) {
                antes = d->findChild<QLabel*>("lblNumero1ANTES_0")->text();
                despues = d->findChild<QLabel*>("lblNumero1_0")->text();
                swatch = d->findChild<QLabel*>("lblColor_0")->toolTip();
                // Closing with cmdVolver ends the modal loop, so mouseClick returns to the test.
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        QTest::mouseClick(L("lblOpcionesReduccion_1"), Qt::LeftButton);
        QVERIFY(visto);
        QCOMPARE(antes, QStringLiteral("50 %"));
        // No reduction has changed the set, so the value after equals the value before.
        QCOMPARE(despues, antes);
        // Equal sides give the smallest deviation class on the colour swatch.
        QCOMPARE(swatch, QStringLiteral("Desviación pequeña o nula"));
        visto = false;
        // Starting values that differ from the expected ones, so the checks prove the handler
        // really read the list.
        int lineas = -1, fila = 0;
        AlAbrirse(
            "mv::frmIntervalosReduccion",
            [&](QDialog* d) {
                auto* l = d->findChild<QListWidget*>("lstPorcentajes");
                lineas = l->count();
                fila = l->currentRow();
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        QTest::mouseClick(L("lblOpcionesReduccion_2"), Qt::LeftButton);
        QVERIFY(visto);
        QCOMPARE(lineas, 0);
        // An empty list has no current row, which QListWidget reports as -1.
        QCOMPARE(fila, -1);
        // Opening the windows did not count as a reduction, so the report is still refused.
        QTest::mouseClick(L("lblOpcionesReduccion_3"), Qt::LeftButton);
        QCOMPARE(guion.Textos(),
                 QStringList({"ERROR: HAY QUE REDUCIR PRIMERO PARA VER EL INFORME"}));
    }

    void ReductionReportIsWrittenAfterAReduction() {
        MensajesGuion guion;
        // Four triples and no doubles: 3^4 = 81 columns. The report's "4 Triples y 0 Dobles" and
        // the last interval line both follow from that.
        for (int i = 0; i < 4; ++i) modelo_->comb.base.signos[i] = {true, true, true};
        w_->MostrarBase();
        auto& o = modelo_->comb.opciones;
        o.MetodoReduccion = 2;
        o.CiclosActivados = 0;
        // The run inside cmdReducir asks the no-filter question first. Yes lets the reduction
        // proceed.
        guion.Responder(true);  // no filter: go on
        C<QPushButton>("cmdReducir")->click();
        QVERIFY(modelo_->reduccionHecha);
        QList<QUrl> abiertas;
        // Replaces the opening of the written report with a recorder. Returning true reports
        // success.
        FijarAbridorUrl([&](const QUrl& u) {
            abiertas << u;
            return true;
        });
        QTest::mouseClick(L("lblOpcionesReduccion_3"), Qt::LeftButton);
        QCOMPARE(abiertas.size(), 1);
        // The report is written as a file into the test's directory under this fixed name.
        QFile f(dir_.filePath("marvento_INFORMEREDUCCION.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        // The file uses CRLF line ends, and its parameter block comes first.
        QVERIFY(
            texto.startsWith("PARAMETROS REDUCCION\r\n--------------------\r\n"
                             "Tipo             : Al 13\r\nMétodo           : 007Z 5.0\r\n"));
        QVERIFY(
            texto.contains(QStringLiteral("Pronóstico       : 4 Triples y 0 Dobles "
                                          "(TTTT11111111111)\r\n")));
        // The bet count written to the report is the number shown on the reduced label.
        QVERIFY(texto.contains(
            QStringLiteral("Nº Apuestas      : %1\r\n").arg(L("lblApuReducidas")->text())));
        // The intervals of the kept cover: the last line reaches every column.
        bool visto = false;
        QString ultima;
        AlAbrirse(
            "mv::frmIntervalosReduccion",
            [&](QDialog* d) {
                auto* l = d->findChild<QListWidget*>("lstPorcentajes");
                // The last interval line covers the whole kept set.
                ultima = l->item(l->count() - 1)->text();
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        QTest::mouseClick(L("lblOpcionesReduccion_2"), Qt::LeftButton);
        QVERIFY(visto);
        // The cumulative line reaches all 81 columns at 100,00%.
        QVERIFY2(ultima.contains(QStringLiteral("        81 -- 100,00%")), qPrintable(ultima));
    }

    void TeamNamesWindowWritesBackTheNames_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("button J") << false;
        QTest::newRow("menu item") << true;
    }
    void TeamNamesWindowWritesBackTheNames() {
        QFETCH(bool, menu);
        MensajesGuion guion;  // the missing team list is announced
        bool visto = false;
        AlAbrirse(
            "mv::frmSeleccionEquipos",
            [](QDialog* d) {
                // The first and last team fields are filled, so both ends of the list are checked.
                d->findChild<QLineEdit*>("txtPartido_0")->setText("Betis - Sevilla");
                d->findChild<QLineEdit*>("txtPartido_14")->setText("Celta - Eibar");
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        // Both the menu item and the button must open the same window and write the names back.
        if (menu)
            w_->findChild<QAction*>("menuRellenarPartidosJornada")->trigger();
        else
            C<QPushButton>("cmdRellenarJornada")->click();
        QVERIFY(visto);
        QCOMPARE(C<QLineEdit>("txtPartido_0")->text(), QString("Betis - Sevilla"));
        QCOMPARE(C<QLineEdit>("txtPartido_14")->text(), QString("Celta - Eibar"));
        // The names go into the model as well as the main window's fields.
        QCOMPARE(modelo_->comb.base.equipos[0], std::string("Betis - Sevilla"));
    }

    void RandomBaseResetsTheCountsOnlyWhenItDrew_data() {
        QTest::addColumn<bool>("rellenar");
        QTest::newRow("drawn") << true;
        QTest::newRow("left without drawing") << false;
    }
    void RandomBaseResetsTheCountsOnlyWhenItDrew() {
        QFETCH(bool, rellenar);
        MensajesGuion guion;
        DosCondicionadas();
        // A title that a draw should clear and a closed window without a draw should keep.
        w_->PonerTitulo("Proceso completado con éxito");
        bool visto = false;
        AlAbrirse(
            "mv::frmAlazar",
            [rellenar](QDialog* d) {
                // cmdRellenar performs the draw. Closing without it leaves the base untouched.
                if (rellenar) d->findChild<QPushButton*>("cmdRellenar")->click();
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        C<QPushButton>("cmdALAZAR")->click();
        QVERIFY(visto);
        // Only a draw marks the filters as changed, zeroes the conditioned count and clears the
        // title.
        QCOMPARE(modelo_->cambiosFiltros, rellenar);
        QCOMPARE(L("lblApuCondicionadas")->text(), rellenar ? QString("0") : QString("2"));
        QCOMPARE(L("lblTitulo")->text().isEmpty(), rellenar);
        // The labels show the model's base, whatever was drawn.
        modelo_->ContarDoblesTriples();
        QCOMPARE(L("lblNDoblesBASE")->text(), QString("%1 Dobles").arg(modelo_->auxD));
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("%1 Triples").arg(modelo_->auxT));
        // Each X label must show the model's X sign for its match.
        for (int i = 0; i < kPartidos; ++i)
            QCOMPARE(EtiquetaElegida(L(QString("lblSignoX_%1").arg(i))),
                     modelo_->comb.base.signos[i][1]);
    }

    void RandomDrawShowsOnTheSignLabelsAtOnceAndTheCountsOnClosing() {
        MensajesGuion guion;
        DosCondicionadas();  // one double: "1 Dobles", 2 columns
        bool visto = false;
        bool pintadas = true;
        QString doblesDentro, columnasDentro;
        AlAbrirse(
            "mv::frmAlazar",
            [&](QDialog* d) {
                // Index 14 of the triples combo asks for fourteen triples, as the closing check of
                // "14 Triples" confirms. Index 0 of the doubles combo asks for none.
                d->findChild<QComboBox*>("cboNTriples")->setCurrentIndex(14);
                d->findChild<QComboBox*>("cboNDobles")->setCurrentIndex(0);
                d->findChild<QPushButton*>("cmdRellenar")->click();
                // While the window is open the main window shows the fourteen triples...
                for (int i = 0; i < kPartidos; ++i)
                    for (const char* s : {"1", "X", "2"})
                        pintadas =
                            pintadas && EtiquetaElegida(L(QString("lblSigno%1_%2").arg(s).arg(i)));
                // ... but its counts are those of the base it had.
                doblesDentro = L("lblNDoblesBASE")->text();
                // Inside the window the counts still show the old base: one double and 2 columns.
                // They update only when the window closes.
                columnasDentro = L("lblApuIniciales")->text();
                d->findChild<QToolButton*>("cmdVolver")->click();
            },
            &visto);
        C<QPushButton>("cmdALAZAR")->click();
        QVERIFY(visto);
        QVERIFY(pintadas);
        QCOMPARE(doblesDentro, QString("1 Dobles"));
        QCOMPARE(columnasDentro, QString("2"));
        QCOMPARE(L("lblNTriplesBASE")->text(), QString("14 Triples"));
        QCOMPARE(L("lblNDoblesBASE")->text(), QString("0 Dobles"));
        // Fourteen triples give 3^14 = 4782969 columns, formatted the same way the label is.
        QCOMPARE(L("lblApuIniciales")->text(), QString::fromStdString(FormatoCuenta(4782969.0)));
    }

    void AboutWindowOpensModally() {
        bool visto = false;
        AlAbrirse(
            "mv::frmAcercaDe", [](QDialog* d) { d->accept(); }, &visto);
        w_->findChild<QAction*>("menuAcercade")->trigger();
        QVERIFY(visto);
    }

    void ReportEntriesOpenTheReportWithTheShownCounts() {
        DosCondicionadas();
        // Both the menu item and the print image must open the same report.
        for (bool menu : {true, false}) {
            bool visto = false;
            QString texto;
            AlAbrirse(
                "mv::frmInforme",
                [&texto](QDialog* d) {
                    // The dialog is cast to read the generated text directly.
                    texto = qobject_cast<frmInforme*>(d)->TextoInforme();
                    d->accept();
                },
                &visto);
            if (menu)
                w_->findChild<QAction*>("menuInformeGeneral")->trigger();
            else
                C<QToolButton>("imgImprimirInformes_0")->click();
            QVERIFY(visto);
            // The one double set by DosCondicionadas appears in the combination line.
            QVERIFY(texto.contains("Combinación : 0 Triples y 1 Dobles\r\n"));
            QVERIFY(texto.contains("Apuestas .. : " + L("lblApuReducidas")->text() + "\r\n"));
        }
    }

    void WebEntryOpensTheConfiguredAddressAndIgnoresFailures_data() {
        QTest::addColumn<QByteArray>("configuracion");
        QTest::addColumn<QString>("direccion");
        // With no configuration written, the action uses the built-in address.
        QTest::newRow("default") << QByteArray() << "http://www.marvento.invalid/";
        QTest::newRow("configured")
            << QByteArray("PRECIOAPUESTA=0.75\r\nWEB=http://example.org/q\r\n")
            << "http://example.org/q";
    }
    void WebEntryOpensTheConfiguredAddressAndIgnoresFailures() {
        QFETCH(QByteArray, configuracion);
        QFETCH(QString, direccion);
        // Writes the configuration before the window reads it, so the WEB line decides the
        // address.
        if (!configuracion.isEmpty()) ConConfiguracion(configuracion);
        MensajesGuion guion;
        QList<QUrl> abiertas;
        // The opener returns false, as if no browser were available. The entry must still not show
        // any box.
        FijarAbridorUrl([&](const QUrl& u) {
            abiertas << u;
            return false;  // no browser
        });
        QAction* web = w_->findChild<QAction*>("menuWebMarvento");
        // The action's text shows the address it will open.
        QCOMPARE(web->text(), "Web: " + direccion);
        QVERIFY(web->isEnabled());
        web->trigger();
        QCOMPARE(abiertas.size(), 1);
        QCOMPARE(abiertas[0].toString(), direccion);
        QVERIFY(guion.Textos().isEmpty());
    }

    // All listed menu actions are enabled on an unlocked window.
    void EveryMenuEntryIsLiveAndTheLockTurnsThemOff() {
        for (const char* n :
             {"menuNuevaQuinielaBase", "menuAbrirQuinielaBase", "menuGuardarQuinielaBase",
              "menuRellenarPartidosJornada", "menuSalir", "menuGenerarCombinacion",
              "menuReducirCombinacion", "menuManual", "menuWebMarvento", "menuAcercade",
              "menuEscrutinioMultiple", "menuGarantiasYPremiosSistemaActual", "menuAnalisisSignos",
              "menuRadiografia", "menuCalculadoraPremios", "menuAnalisisFiltros",
              "menuBoletosCombinaciones", "menuInformeGeneral"})
            QVERIFY2(w_->findChild<QAction*>(n)->isEnabled(), n);
        // The lock turns the wired ones off and back on.
        w_->BloquearPantalla();
        // The controls the lock switches off and DesbloquearPantalla turns back on.
        const char* const enlazados[] = {"cmdRellenarJornada",
                                         "cmdALAZAR",
                                         "cmdReducir",
                                         "lblOpcionesReduccion_0",
                                         "lblOpcionesReduccion_1",
                                         "lblOpcionesReduccion_2",
                                         "lblOpcionesReduccion_3"};
        for (const char* n : enlazados) QVERIFY2(!C<QWidget>(n)->isEnabled(), n);
        w_->DesbloquearPantalla();
        for (const char* n : enlazados) QVERIFY2(C<QWidget>(n)->isEnabled(), n);
    }

    void ReductionLinksHighlightOneAtATime() {
        // The window is shown first, so the hover events reach laid-out links.
        Exponer();
        auto subrayado = [this](int k) {
            return L(QString("lblOpcionesReduccion_%1").arg(k))->font().underline();
        };
        // A link's ball counts as shown when it is not hidden.
        auto bola = [this](int k) { return !L(QString("imgBola_%1").arg(k))->isHidden(); };
        for (int k = 0; k < 4; ++k) {
            QVERIFY(!subrayado(k));
            QVERIFY(!bola(k));
        }
        // Sends a synthetic move at local point (3,3), with a matching global position, to the
        // given widget.
        auto mover = [](QWidget* sobre) {
            QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), sobre->mapToGlobal(QPointF(3, 3)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(sobre, &e);
        };
        // Hovering any link highlights only that one: underline, ball and the #FF8080 colour in
        // its style sheet. The other three are reset.
        for (int i : {0, 1, 2, 3}) {
            mover(L(QString("lblOpcionesReduccion_%1").arg(i)));
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(subrayado(k), k == i);
                QCOMPARE(bola(k), k == i);
                QCOMPARE(L(QString("lblOpcionesReduccion_%1").arg(k))
                             ->styleSheet()
                             .contains("#FF8080", Qt::CaseInsensitive),
                         k == i);
            }
        }
        // The bare window puts every link back.
        QMouseEvent mov(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
        // A move on the central widget, outside every link, clears all highlights.
        QApplication::sendEvent(w_->centralWidget(), &mov);
        for (int k = 0; k < 4; ++k) {
            QVERIFY(!subrayado(k));
            QVERIFY(!bola(k));
        }
    }
};

// Generates main, which creates the application and runs the slots. The moc include is needed
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(frmCondiciMenusTest)
#include "frmCondici_menus_test.moc"
