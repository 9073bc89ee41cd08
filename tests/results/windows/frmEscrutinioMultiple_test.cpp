/*
 * Exercises the multiple-scrutiny window through its named child widgets, against a model that
 * Preparar fills with eight open triples, six decided singles, an all-"1" result and two stored
 * bets. Each slot builds its own Modelo and window, drives them by clicks, typed text or scripted
 * dialogs, and then reads back Apuestas(), the widgets and the model. MensajesGuion gathers the
 * messages the window raises so their texts and icons can be compared, and DialogosGuion chooses
 * the path each file dialog returns. Scrutiny finishes asynchronously, so the tests wait for
 * EnMarcha() to go false before reading its output.
 */
#include "results/windows/frmEscrutinioMultiple.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/capturas.h"
#include "support/controles.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"
#include "support/ventanas_modales.h"

using namespace mv;

namespace {

// Converts each character of s into a match sign through CodigoSigno and stores pleno in slot 14.
// s is read for kPartidos characters and its length is never checked.
Columna Col(const char* s, std::uint8_t pleno = 1) {
    Columna c{};
    for (int m = 0; m < kPartidos; ++m) c[m] = std::uint8_t(CodigoSigno(s[m]));
    c[14] = pleno;
    return c;
}

// A base of eight triples on matches 1..8 and singles "1", the result all "1", two bets.
void Preparar(Modelo& m) {
    // Every match allows "1", while X and 2 are allowed only for indices 0..7. That makes those
    // eight matches triples and indices 8..13 singles.
    for (int i = 0; i < kPartidos; ++i) m.comb.base.signos[i] = {true, i < 8, i < 8};
    m.comb.ColumnaGanadora = Col("11111111111111", 3);
    m.ApuestasFinales = {Col("11111111111111", 3), Col("X1111111111111", 2)};
    m.NumeroApuestas = 2;
}

template <class T>
T* Hijo(QWidget& w, const char* n) {
    // Looks up a child widget by object name with the requested type.
    return prueba::Control<T>(w, n);
}

// QTest clicks at the widget's centre when no position is given.
void Click(QWidget& w, const char* n) { QTest::mouseClick(Hijo<QWidget>(w, n), Qt::LeftButton); }

}  // namespace

class frmEscrutinioMultipleTest : public QObject {
    Q_OBJECT
  private slots:
    // The window opens with the current result as its only bet; ApuestasFinales is not listed in
    // Apuestas().
    void OpensWithTheResultAsTheOnlyBetAndSinglesDecided() {
        Modelo m;
        Preparar(m);
        // Sets match 3 to "2", which its triple base allows; the check below expects it to show in
        // both the bet and the result box.
        m.comb.ColumnaGanadora[2] = 2;
        frmEscrutinioMultiple w(m);
        prueba::Capturar(w, QStringLiteral("frmEscrutinioMultiple"));
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Escrutinio Múltiple"));
        QCOMPARE(w.Apuestas(), QStringList{"11211111111111"});
        QCOMPARE(Hijo<QLineEdit>(w, "txtCActual_2")->text(), QStringLiteral("2"));
        QVERIFY(Hijo<QCheckBox>(w, "chkMarcado_10")->isChecked());
        // Singles start decided and locked, while the triples' boxes remain clickable.
        QVERIFY(!Hijo<QCheckBox>(w, "chkMarcado_10")->isEnabled());
        QVERIFY(Hijo<QCheckBox>(w, "chkMarcado_3")->isEnabled());
        QVERIFY(Hijo<QCheckBox>(w, "chkTodas")->isChecked());
        // With chkTodas ticked, the single category box chk13 starts out disabled.
        QVERIFY(!Hijo<QCheckBox>(w, "chk13")->isEnabled());
        // No window to hand over to yet: the radiography is off.
        QVERIFY(!Hijo<QPushButton>(w, "cmdRadiografia")->isEnabled());
        QVERIFY(Hijo<QToolButton>(w, "imgPosiblesPremios")->isEnabled());
        // The base row of a match whose result lies outside the base is highlighted.
        auto* base = Hijo<QListWidget>(w, "lstBase");
        // Base rows keep one column per sign: a triple reads "1X2", and a single is "1" padded
        // with blanks.
        QCOMPARE(base->item(0)->text(), QStringLiteral("1X2"));
        QCOMPARE(base->item(10)->text(), QStringLiteral("1  "));
        // Both results lie inside their base, so neither row is highlighted.
        QVERIFY(!base->item(0)->isSelected());
        QVERIFY(!base->item(10)->isSelected());
    }

    void PossiblePrizesTakeTheMatchesAsTheyStandHere() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmEscrutinioMultiple w(m);
        // Eight open triples: refused.
        Click(w, "imgPosiblesPremios");
        QCOMPARE(guion.Textos(),
                 QStringList{QStringLiteral("SOLO DEBEN DE ESTAR 3 O MENOS PARTIDOS SIN MARCAR")});
        // The refusal is shown with the warning icon.
        QCOMPARE(guion.Cajas()[0].icono, Icono::Aviso);

        // Match 8 open, match 4 decided without its result: two open matches.
        for (int i = 0; i < 7; ++i)
            Hijo<QCheckBox>(w, qPrintable(QStringLiteral("chkMarcado_%1").arg(i)))
                ->setChecked(true);
        // Clearing box 3 leaves match 4 ticked but without a result, so it counts as open.
        // Together with index 7, left unticked, that makes two open matches.
        Hijo<QLineEdit>(w, "txtCActual_3")->clear();
        QString texto;
        bool visto = false;
        // When the possible-prizes dialog opens, the handler copies its detail text and closes it
        // through cmdVolver; visto records that it appeared.
        prueba::AlAbrirse(
            "mv::frmEscrutinioPosiblesPremios",
            [&](QDialog* d) {
                texto = d->findChild<QPlainTextEdit*>("txtDetallePremios")->toPlainText();
                QTest::mouseClick(d->findChild<QToolButton*>("cmdVolver"), Qt::LeftButton);
            },
            &visto);
        Click(w, "imgPosiblesPremios");
        QVERIFY(visto);
        const QStringList l = texto.split(QLatin1Char('\n'));
        // Lists the open matches first, then a blank line, then one line per combination of their
        // signs with the prize counts.
        QCOMPARE(l.mid(0, 4),
                 (QStringList{" 4.Partido4", " 8.Partido8", "", "11 - 1 de 15, 1 de 14, 1 de 13"}));
        // Two open matches give 3 × 3 = 9 combinations. Three header lines, nine combination lines
        // and the empty piece after the final line end make 13 pieces.
        QCOMPARE(l.size(), 3 + 9 + 1);  // the text ends with a line end
        // Index 11 is the ninth combination, with "2" on both open matches.
        QCOMPARE(l[11], QStringLiteral("22 - 1 de 12, 1 de 11"));
    }

    void GenerationNeedsSixDecidedMatches() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmEscrutinioMultiple w(m);
        // Six singles are decided already; unticking none, the eight triples stay open.
        for (int i = 8; i < 14; ++i)
            QVERIFY(w.findChild<QCheckBox*>(QStringLiteral("chkMarcado_%1").arg(i))->isChecked());
        Click(w, "cmdGenerarColumnas");
        // Eight open triples give 3^8 = 6561 bets, running from all "1" to "2" on every open match
        // while the singles stay "1".
        QCOMPARE(w.Apuestas().size(), 6561);
        QCOMPARE(w.Apuestas().front(), QStringLiteral("11111111111111"));
        QCOMPARE(w.Apuestas().back(), QStringLiteral("22222222111111"));
        QCOMPARE(guion.Textos().last(),
                 QStringLiteral("Se han generado 6561 Apuestas (máximo 32766)"));

        Modelo m5;
        Preparar(m5);
        // Nine triples leave only five decided singles, one short of the six required.
        for (int i = 0; i < kPartidos; ++i) m5.comb.base.signos[i] = {true, i < 9, i < 9};
        frmEscrutinioMultiple w5(m5);
        guion.Limpiar();
        Click(w5, "cmdGenerarColumnas");
        QCOMPARE(guion.Textos(), QStringList{"SE HAN DE MARCAR COMO MINIMO 6 PARTIDOS"});
        // The refusal leaves the list holding just the result.
        QCOMPARE(w5.Apuestas().size(), 1);
    }

    void AddRandomAndDeleteRefusals() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmEscrutinioMultiple w(m);
        auto* add = Hijo<QLineEdit>(w, "txtADD");
        add->setText(QStringLiteral("1x21"));
        Click(w, "cmdADD");
        // Four characters are refused because a bet needs one sign per match.
        QCOMPARE(guion.Textos().last(), QStringLiteral("ERROR: Ha de rellenar 14 caracteres"));
        add->setText(QStringLiteral("1x21x21x21x21x"));
        Click(w, "cmdADD");
        // A lower-case x is accepted and stored in upper case, and the field is cleared
        // afterwards.
        QCOMPARE(w.Apuestas().last(), QStringLiteral("1X21X21X21X21X"));
        QVERIFY(add->text().isEmpty());

        Click(w, "cmdALAZAR");
        QCOMPARE(guion.Textos().last(),
                 QString::fromUtf8("ERROR: Introduzca número de apuestas a generar"));
        // 32767 is one over the 32766 limit.
        Hijo<QLineEdit>(w, "txtALAZAR")->setText(QStringLiteral("32767"));
        Click(w, "cmdALAZAR");
        QCOMPARE(guion.Textos().last(),
                 QString::fromUtf8("ERROR: Sólo se pueden generar 32766 apuestas"));
        Hijo<QLineEdit>(w, "txtALAZAR")->setText(QStringLiteral("300"));
        Click(w, "cmdALAZAR");
        // Exactly 300 bets remain although two were listed before, so random generation replaces
        // the list.
        QCOMPARE(w.Apuestas().size(), 300);
        // Positions 8..13 are singles in the base, so every random bet keeps "1" there.
        for (const QString& a : w.Apuestas()) QCOMPARE(a.mid(8), QStringLiteral("111111"));

        Click(w, "cmdDELTodas");
        QVERIFY(w.Apuestas().isEmpty());
        Click(w, "cmdDELTodas");
        // Deleting from an empty list is reported rather than ignored.
        QCOMPARE(guion.Textos().last(), QStringLiteral("NO HAY NINGUNA APUESTA CARGADA"));
        Click(w, "imgEscrutar");
        QCOMPARE(guion.Textos().last(), QStringLiteral("NO HAY NINGUNA APUESTA PARA ESCRUTAR"));
    }

    void ScrutinyShowsLinesTotalsAndSelectsTheBetOfALine() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmEscrutinioMultiple w(m);
        Hijo<QLineEdit>(w, "txtADD")->setText(QStringLiteral("X1111111111111"));
        Click(w, "cmdADD");
        Click(w, "imgEscrutar");
        // Polls until the background scrutiny ends, or until kPlazoEventoMs expires.
        QTRY_VERIFY_WITH_TIMEOUT(!w.EnMarcha(), prueba::kPlazoEventoMs);
        auto* premios = Hijo<QListView>(w, "lstPremios");
        const QStringList lineas = static_cast<QStringListModel*>(premios->model())->stringList();
        // Each bet gets one numbered line with its count for every category from 15 down to 9.
        QCOMPARE(
            lineas,
            (QStringList{"    1. 1 de 15, 1 de 14, 1 de 13, 0 de 12, 0 de 11, 0 de 10, 0 de 9",
                         "    2. 0 de 15, 1 de 14, 1 de 13, 0 de 12, 0 de 11, 0 de 10, 0 de 9"}));
        QCOMPARE(premios->toolTip(), QStringLiteral("2 apuestas mostradas"));
        // One bet in two hits 15, which gives the 50% shown.
        QVERIFY(Hijo<QPlainTextEdit>(w, "txtTotales")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Posibilidades de 15:     1 (50%)*")));
        // The working column holds the last candidate.
        QCOMPARE(m.comb.ColumnaGanadora[0], 1);
        premios->setCurrentIndex(premios->model()->index(0, 0));
        // setCurrentIndex does not emit clicked, so the signal is invoked directly on the same
        // index.
        QMetaObject::invokeMethod(premios, "clicked",
                                  Q_ARG(QModelIndex, premios->model()->index(0, 0)));
        // Choosing a line copies it to txtSeleccionada and loads that bet's signs back into the
        // result boxes.
        QCOMPARE(Hijo<QLineEdit>(w, "txtSeleccionada")->text(), lineas[0]);
        QCOMPARE(Hijo<QLineEdit>(w, "txtCActual_0")->text(), QStringLiteral("1"));

        // No category chosen.
        Hijo<QCheckBox>(w, "chkTodas")->setChecked(false);
        // With chkTodas and every category unticked, the scrutiny below has nothing to show and is
        // refused.
        for (const char* n : {"chk15", "chk14", "chk13", "chk12", "chk11", "chk10"})
            Hijo<QCheckBox>(w, n)->setChecked(false);
        Click(w, "imgEscrutar");
        QCOMPARE(guion.Textos().last(),
                 QStringLiteral("ERROR: NO HA SELECCIONADO NINGUN PREMIO PARA MOSTRAR"));
    }

    // A result box shows its sign selected only while the player is in it: a scrutiny
    // started from a decided box, which hands the focus on from box to box as it locks them,
    // leaves none of them selected; neither does leaving a box by typing its sign or by a click.
    void NoResultBoxShowsASelectionOnceTheFocusHasLeftIt() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        frmEscrutinioMultiple w(m);
        // Focus and selection are only meaningful in a shown, active window, so the test waits
        // until it becomes active.
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(prueba::EsperarActiva(&w));
        const auto caja = [&w](int i) {
            return Hijo<QLineEdit>(w, qPrintable(QStringLiteral("txtCActual_%1").arg(i)));
        };
        // The boxes that show a selection without the focus.
        const auto seleccionadasFuera = [&] {
            // The selection a box takes as it gains the focus comes a turn of the loop later.
            QCoreApplication::sendPostedEvents();
            // Runs the event loop once more so that the selection from a focus change has been
            // applied before the boxes are read.
            QCoreApplication::processEvents();
            QStringList l;
            for (int i = 0; i < kPartidos; ++i)
                if (!caja(i)->hasFocus() && caja(i)->hasSelectedText())
                    l << QStringLiteral("RES. %1").arg(i + 1);
            return l.join(QStringLiteral(", "));
        };
        // Every decided box the player can click (the singles' are locked), then "Escrutar".
        for (int i = 0; i < kPartidos; ++i) {
            auto* dec = Hijo<QCheckBox>(w, qPrintable(QStringLiteral("chkMarcado_%1").arg(i)));
            // The singles' boxes are disabled and skipped, which leaves indices 0..7.
            if (!dec->isEnabled()) continue;
            QTest::mouseClick(dec, Qt::LeftButton, {}, QPoint(6, dec->height() / 2));
            // The click has to both tick the box and give it focus, so that the scrutiny starts
            // from a decided box that holds the focus.
            QVERIFY(dec->hasFocus() && dec->isChecked());
            Click(w, "imgEscrutar");
            QTRY_VERIFY_WITH_TIMEOUT(!w.EnMarcha(), prueba::kPlazoEventoMs);
            const QString fuera = seleccionadasFuera();
            // On failure, the message names the decided box that was clicked and every result box
            // left selected.
            QVERIFY2(fuera.isEmpty(), qPrintable(QStringLiteral("DEC. %1: ").arg(i + 1) + fuera));
            if (i == 0) prueba::Capturar(w, QStringLiteral("frmEscrutinioMultiple_escrutado"));
        }
        // A sign typed moves on to the next box, selected; a click elsewhere leaves it.
        QTest::mouseClick(caja(3), Qt::LeftButton);
        // Clicking a result box selects its sign a turn of the event loop later, so the test polls
        // for it.
        QTRY_VERIFY_WITH_TIMEOUT(caja(3)->hasSelectedText(), prueba::kPlazoEventoMs);
        QTest::keyClick(caja(3), Qt::Key_2);
        QTRY_VERIFY_WITH_TIMEOUT(caja(4)->hasFocus() && caja(4)->hasSelectedText(),
                                 prueba::kPlazoEventoMs);
        QCOMPARE(seleccionadasFuera(), QString());
        QTest::mouseClick(Hijo<QCheckBox>(w, "chkMarcado_5"), Qt::LeftButton);
        QVERIFY(!caja(4)->hasFocus());
        QCOMPARE(seleccionadasFuera(), QString());
        QVERIFY2(guion.Textos().isEmpty(), qPrintable(guion.Textos().join('\n')));
    }

    void SaveAndLoadTheBetsThroughTheDialogs() {
        Modelo m;
        Preparar(m);
        MensajesGuion guion;
        DialogosGuion dialogos;
        // QTemporaryDir removes the folder and its files when it goes out of scope.
        const QTemporaryDir carpeta;
        const QString dir = carpeta.path();
        frmEscrutinioMultiple w(m);
        Hijo<QLineEdit>(w, "txtADD")->setText(QStringLiteral("22222222222222"));
        Click(w, "cmdADD");
        // The next file dialog returns this path; the check below expects the ".ASC" name to be
        // saved as ".txt".
        dialogos.Devolver(dir + QStringLiteral("/apuestas.ASC"));
        Click(w, "cmdGuardarColumnas");
        QVERIFY(QFile::exists(dir + QStringLiteral("/apuestas.txt")));
        // A named pipe as the target: refused as an error, the pipe left as it was.
        const QByteArray tubo = QFile::encodeName(dir + QStringLiteral("/tubo.txt"));
        // mkfifo returns 0 once the named pipe exists.
        QCOMPARE(::mkfifo(tubo.constData(), 0666), 0);
        guion.Limpiar();
        dialogos.Devolver(dir + QStringLiteral("/tubo.txt"));
        Click(w, "cmdGuardarColumnas");
        QCOMPARE(guion.Textos(), QStringList{QStringLiteral(
                                     "ERROR AL GUARDAR LAS APUESTAS (el fichero tubo.txt no es "
                                     "un fichero normal)")});
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        struct stat st {};
        // lstat reads the entry itself, confirming that it is still a pipe and was not replaced.
        QVERIFY(::lstat(tubo.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        Click(w, "cmdDELTodas");
        dialogos.Devolver(dir + QStringLiteral("/apuestas.txt"));
        Click(w, "cmdCargarColumnas");
        // Loading replaces the emptied list with both saved bets, the result and the added bet,
        // which shows that the save wrote both.
        QCOMPARE(w.Apuestas(), (QStringList{"11111111111111", "22222222222222"}));
        QCOMPARE(guion.Textos().last(), QStringLiteral("Se han cargado 2 Apuestas (máximo 32766)"));
        QCOMPARE(dialogos.Llamadas().back().titulo, QStringLiteral("Cargar Apuestas"));
        // A load that stops says why: the bets before the bad line stay.
        {
            QFile f(dir + QStringLiteral("/malas.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Lines end in CRLF, and the second line holds only three signs.
            f.write("1X21X21X21X21X\r\n1X2\r\n22222222222222\r\n");
        }
        dialogos.Devolver(dir + QStringLiteral("/malas.txt"));
        Click(w, "cmdCargarColumnas");
        // The bet before the bad line is kept and the one after it is dropped; the earlier list is
        // replaced as well.
        QCOMPARE(w.Apuestas(), QStringList{"1X21X21X21X21X"});
        QCOMPARE(guion.Textos().last(),
                 QStringLiteral("ERROR AL CARGAR ALGUNAS APUESTAS (la línea 2 no es una apuesta)"));
        dialogos.Devolver(dir + QStringLiteral("/no_existe.txt"));
        Click(w, "cmdCargarColumnas");
        QCOMPARE(
            guion.Textos().last(),
            QStringLiteral("ERROR AL CARGAR ALGUNAS APUESTAS (el fichero o la carpeta no existe)"));
    }

    void LeavingKeepsTheDecidedFlagsAndTheTypedResult() {
        Modelo m;
        Preparar(m);
        {
            frmEscrutinioMultiple w(m);
            Hijo<QCheckBox>(w, "chkMarcado_2")->setChecked(true);
            Hijo<QLineEdit>(w, "txtCActual_4")->setText(QStringLiteral("2"));
            // Leaving writes the decided flags and the typed result back into the model before the
            // scope destroys the window.
            Click(w, "imgVolver");
        }
        // Box 2 was ticked, so its decided flag is stored as 1.
        QCOMPARE(m.PartidosDecididos[2], 1);
        QCOMPARE(m.comb.ColumnaGanadora[4], 2);
        frmEscrutinioMultiple w(m);
        QVERIFY(Hijo<QCheckBox>(w, "chkMarcado_2")->isChecked());
        // A reopened window again lists only the result as a bet.
        QCOMPARE(w.Apuestas().size(), 1);
    }
};

QTEST_MAIN(frmEscrutinioMultipleTest)
#include "frmEscrutinioMultiple_test.moc"
