// The base file from the main window: the save with its titles, name and caption, the whole
// load with its question, report and warning, and what a bad file leaves.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/windows/frmCondici.h"
#include "basefile/escritura.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/registro.h"
#include "support/esperas_ventana.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;

namespace {
// Filter lists in the pipe-separated form the dialog script records. The save offers the BASE type
// first, and the open offers all files first.
const QString kGuardarFiltros =
    QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
const QString kAbrirFiltros =
    QStringLiteral("Todos los archivos (*.*)|*.*|Fichero BASE (*.XML)|*.XML|");
// The question asked before a load that would replace an unsaved combination.
const QString kPregunta = QStringLiteral(
    "NO HA GUARDADO LA COMBINACION ACTUAL EN ASCII, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
// The whole report for a file that cannot be read at all: the heading, a blank line and one
// FICHERO line.
const QString kFichero = QStringLiteral(
    "ERRORES detectados al cargar la BASE:\n\nFICHERO : Error al abrir el fichero con las "
    "condiciones de la quiniela.\nPuede que el fichero no este en formato Marvento.\n");
}  // namespace

// prueba::VentanaPrincipal supplies dir_, Fichero, Clic, C and L. init and cleanup open a window
// before each test and close it after.
class frmCondiciBaseTest : public prueba::VentanaPrincipal {
    Q_OBJECT

    // A set-up worth saving, made the way the player makes it.
    void Preparar() {
        // The signs are set by clicking labels, so the window's own handlers mark them. Match 1
        // gets X, and match 3 gets 2 and X.
        Clic("lblSignoX_0");
        Clic("lblSigno2_2");
        Clic("lblSignoX_2");
        C<QLineEdit>("txtNotaQuinielaBase")->setText(QStringLiteral("Mi nota"));
        modelo_->comb.nota = "Mi nota";
        modelo_->comb.base.equipos[0] = "Real Madrid";
        modelo_->comb.filtros.numeroSignos.NumeroSignosUnos[4] = 1;
        modelo_->comb.chkCondicionar[0] = true;
        // Swaps the order entries of filters 1 and 5, which a load must bring back as txtOrden_1 =
        // 5.
        modelo_->comb.OrdenFiltros[1] = 5;
        modelo_->comb.OrdenFiltros[5] = 1;
        modelo_->comb.opciones.TipoReduccion = 3;
        // Clearing the flag makes this set-up count as unsaved. MostrarRonda and MostrarFiltros
        // then redraw the window from the model, because those fields were set behind its back.
        modelo_->CombinacionGuardada = false;
        w_->MostrarRonda();
        w_->MostrarFiltros();
    }
    // Queues the full path as the next file dialog's answer, clicks the given entry and returns
    // the path. The dialog script lives only inside this call.
    QString Guardar(const QString& boton, const QString& nombre) {
        DialogosGuion d;
        const QString ruta = dir_.filePath(nombre);
        d.Devolver(ruta);
        Clic(boton);
        return ruta;
    }

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    // Exactly one save dialog must be asked for, with its title, filters and the proposed name
    // "Sin guardar.xml". The answer J12.XML is written and shown as J12.xml in the file, the name
    // field, its tooltip and the caption, and the combination is marked saved.
    void SaveWritesTheFileAndNamesItOnTheWindow() {
        MensajesGuion guion;
        Preparar();
        DialogosGuion d;
        d.Devolver(dir_.filePath("J12.XML"));
        Clic("cmdSalvarQuinielaBase");
        QCOMPARE(d.Llamadas().size(), size_t(1));
        QVERIFY(d.Llamadas()[0].guardar);
        QCOMPARE(d.Llamadas()[0].titulo, QStringLiteral("Guardar Quiniela Base en XML"));
        QCOMPARE(d.Llamadas()[0].filtros, kGuardarFiltros);
        QCOMPARE(d.Llamadas()[0].propuesto, QStringLiteral("Sin guardar.xml"));
        QVERIFY(QFile::exists(dir_.filePath("J12.xml")));
        QCOMPARE(C<QLineEdit>("txtFichero")->text(), QStringLiteral("J12.xml"));
        QCOMPARE(C<QLineEdit>("txtFichero")->toolTip(), dir_.filePath("J12.xml"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("MARVENTOGOLES 10Di4 - Fichero : J12.xml"));
        QVERIFY(modelo_->CombinacionGuardada);
        QVERIFY(guion.Textos().isEmpty());
        // The other entries: the same file under their own titles; the next save offers it.
        d.Devolver(QString());
        d.Devolver(QString());
        C<QToolButton>("cmdSalvarQuinielaBase_SOLOFiltros")->click();
        w_->findChild<QAction*>("menuGuardarQuinielaBase")->trigger();
        QCOMPARE(d.Llamadas()[1].titulo, QStringLiteral("Guardar SOLO filtros"));
        QCOMPARE(d.Llamadas()[1].propuesto, QStringLiteral("J12.xml"));
        QCOMPARE(d.Llamadas()[2].titulo, QStringLiteral("Guardar Quiniela Base en XML"));
    }

    void AFailedSaveChangesNothing() {
        MensajesGuion guion;
        Preparar();
        // The path goes into the folder "falta", which this test never creates, so the write
        // fails. That gives one error box, and the flag, the name field and the caption keep their
        // values from before the save.
        Guardar("cmdSalvarQuinielaBase", "falta/J12.xml");
        QCOMPARE(guion.Cajas().size(), size_t(1));
        QVERIFY(guion.Textos()[0].startsWith(
            QStringLiteral("ERROR AL GUARDAR EL FICHERO XML, FICHERO NO GUARDADO")));
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        QVERIFY(!modelo_->CombinacionGuardada);
        QCOMPARE(C<QLineEdit>("txtFichero")->text(), QStringLiteral("Sin guardar.xml"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("MARVENTOGOLES 10Di4"));
    }

    // Saves Preparar's set-up and records both its XML text and the 42 sign labels (14 matches × 3
    // signs) as a string of "o" and ".". It then loads the file into a new window and compares
    // both. The same "f" and "h" arguments are passed both times, so the two texts can be compared
    // exactly.
    void SavingAndLoadingBackShowsTheSameWindow() {
        MensajesGuion guion;
        Preparar();
        const QString ruta = Guardar("cmdSalvarQuinielaBase", "vuelta.xml");
        const std::string antes = GenerarXMLQuinielaBase(modelo_->comb, "f", "h");
        const QString base = [&] {
            QString s;
            for (int i = 0; i < 14; ++i)
                for (const char* g : {"1", "X", "2"})
                    s += EtiquetaElegida(L(QString("lblSigno%1_%2").arg(g).arg(i))) ? "o" : ".";
            return s;
        }();

        Preparar();  // a fresh window over a fresh model
        CerrarVentana();
        AbrirVentana();
        DialogosGuion d;
        d.Devolver(ruta);
        w_->findChild<QAction*>("menuAbrirQuinielaBase")->trigger();
        QCOMPARE(d.Llamadas().size(), size_t(1));
        QCOMPARE(d.Llamadas()[0].titulo, QStringLiteral("Cargar Quiniela Base en XML"));
        QCOMPARE(d.Llamadas()[0].filtros, kAbrirFiltros);
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(GenerarXMLQuinielaBase(modelo_->comb, "f", "h"), antes);
        QString ahora;
        for (int i = 0; i < 14; ++i)
            for (const char* g : {"1", "X", "2"})
                ahora += EtiquetaElegida(L(QString("lblSigno%1_%2").arg(g).arg(i))) ? "o" : ".";
        QCOMPARE(ahora, base);
        QCOMPARE(C<QLineEdit>("txtNotaQuinielaBase")->text(), QStringLiteral("Mi nota"));
        QCOMPARE(C<QLineEdit>("txtPartido_0")->text(), QStringLiteral("Real Madrid"));
        QCOMPARE(C<QLineEdit>("txtOrden_1")->text(), QStringLiteral("5"));
        QCOMPARE(C<QLineEdit>("txtFichero")->text(), QStringLiteral("vuelta.xml"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("MARVENTOGOLES 10Di4 - Fichero : vuelta.xml"));
        // TipoReduccion 3 from Preparar shows on the button as "REDUCIR Al 11".
        QCOMPARE(C<QWidget>("cmdReducir")->property("text").toString(),
                 QStringLiteral("REDUCIR Al 11"));
        // After a load the filters count as changed.
        QVERIFY(modelo_->cambiosFiltros);
        QVERIFY(modelo_->CombinacionGuardada);  // the load leaves the flag as it was

        // Only when MARVENTO_CAPTURAS names a folder, the loaded window is resized to 1280x800 and
        // saved there as a picture.
        if (!qEnvironmentVariableIsEmpty("MARVENTO_CAPTURAS")) {
            w_->resize(1280, 800);
            Exponer();
            w_->grab().save(qEnvironmentVariable("MARVENTO_CAPTURAS") + "/base_cargada.png");
        }
    }

    // With the combination unsaved, clicking load first asks kPregunta with No as the default.
    // Answering No must open no file dialog.
    void AnUnsavedCombinationAsksFirst() {
        MensajesGuion guion;
        modelo_->CombinacionGuardada = false;
        DialogosGuion d;
        guion.Responder(false);
        C<QToolButton>("cmdCargarQuinielaBase")->click();
        QCOMPARE(guion.Cajas().size(), size_t(1));
        QCOMPARE(guion.Cajas()[0].texto, kPregunta);
        QVERIFY(!guion.Cajas()[0].siPorDefecto);
        QVERIFY(d.Llamadas().empty());
        // Yes, then Cancel: nothing changes either.
        guion.Responder(true);
        // Yes, then an empty answer for Cancel: one dialog is asked for and the name stays "Sin
        // guardar.xml".
        d.Devolver(QString());
        C<QToolButton>("cmdCargarQuinielaBase")->click();
        QCOMPARE(d.Llamadas().size(), size_t(1));
        QCOMPARE(C<QLineEdit>("txtFichero")->text(), QStringLiteral("Sin guardar.xml"));
    }

    void ABadFileShowsTheReportAndChangesNothing() {
        MensajesGuion guion;
        // Sets one cuarteto count and switches on condition 19, so the test can see that the
        // failed load left them alone.
        modelo_->comb.filtros.cuartetos.CuartetosApariciones[3][3] = 1;
        modelo_->comb.chkCondicionar[19] = true;
        w_->MostrarFiltros();
        // The file stops after an unclosed Nota, so the report is kFichero alone.
        const QString ruta = Fichero("roto.xml", "<XML><QuinielaBASE><Nota texto='a'>");
        DialogosGuion d;
        d.Devolver(ruta);
        C<QToolButton>("cmdCargarQuinielaBase")->click();
        QCOMPARE(guion.Textos(), QStringList{kFichero});
        QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
        QCOMPARE(modelo_->comb.filtros.cuartetos.CuartetosApariciones[3][3], 1);
        QVERIFY(modelo_->comb.chkCondicionar[19]);
        QCOMPARE(C<QLineEdit>("txtFichero")->text(), QStringLiteral("Sin guardar.xml"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("MARVENTOGOLES 10Di4"));
    }

    // The file reads with two field errors reported together in one box: round 120 lies outside 1
    // to 99, and cuarteto 2 has a non-numeric "x". The parts that did read are kept: cuarteto 2's
    // "0" lands in CuartetosApariciones[2][0]. Because the file names a BaseASCII, a second box, a
    // warning, follows.
    void AFileThatPartlyFailsIsTakenAndReportedThenWarnsAboutTheBetsFile() {
        MensajesGuion guion;
        const QString ruta = Fichero(
            "parcial.xml",
            "<XML><QuinielaBASE><Nota texto='n'/><NumeroJornada valor='120'/>"
            "<BaseASCII valor='apuestas.txt'/><Filtros><Filtro orden='1' nombre='CUARTETOS' "
            "activado='1'><cuartetos><c numero='2' aciertos='0,x'/></cuartetos></Filtro>"
            "</Filtros></QuinielaBASE></XML>");
        DialogosGuion d;
        d.Devolver(ruta);
        C<QToolButton>("cmdCargarQuinielaBase")->click();
        QCOMPARE(guion.Cajas().size(), size_t(2));
        QCOMPARE(guion.Textos()[0],
                 QStringLiteral("ERRORES detectados al cargar la BASE:\n\n"
                                "NUMEROJORNADA : Valor fuera de rango '120' en 'valor' (1 a 99)\n"
                                "CUARTETOS : Valor no numérico 'x' en 'aciertos'\n"));
        QCOMPARE(guion.Textos()[1],
                 QStringLiteral("AVISO : La Quiniela Base fue importada desde el fichero en ASCII "
                                "(apuestas.txt).\nDebe importarlo de nuevo con la opción 'Quiniela "
                                "Base desde fichero' si quiere que\nsu Quiniela Base parta de "
                                "dicho fichero."));
        QCOMPARE(guion.Cajas()[1].icono, Icono::Aviso);
        QCOMPARE(modelo_->comb.filtros.cuartetos.CuartetosApariciones[2][0], 1);
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QStringLiteral("apuestas.txt"));
        QCOMPARE(C<QLineEdit>("txtFichero")->text(), QStringLiteral("parcial.xml"));
    }

    // A small run first. The 4 columns with filter 0 on leave 2 conditioned and 2 eliminated.
    void ALoadEndsTheLastRunSoNothingOffersItsBets() {
        MensajesGuion guion;
        Mostrar();
        Clic("lblSignoX_0");
        Clic("lblSigno2_1");  // 2 x 2 = 4 columns
        C<QCheckBox>("chkCondicionar_0")->setChecked(true);
        modelo_->comb.filtros.numeroSignos.NumeroSignosUnos[13] = 1;
        C<QPushButton>("cmdCalcularSINReducir")->click();
        Esperar();
        QCOMPARE(L("lblApuCondicionadas")->text(), QStringLiteral("2"));
        QCOMPARE(L("lblNumeroELiminadas_0")->text(), QStringLiteral("2"));
        // Marked saved, so the load goes straight to the file dialog without the question.
        modelo_->CombinacionGuardada = true;

        const QString ruta =
            Fichero("triple.xml",
                    "<XML><QuinielaBASE><Partidos><partido numero='1' pronostico='1X2' "
                    "equipos='A'/></Partidos>"
                    "<Filtros><Filtro orden='1' nombre='NUMERO SIGNOS' activado='1'/></Filtros>"
                    "</QuinielaBASE></XML>");
        DialogosGuion d;
        d.Devolver(ruta);
        w_->findChild<QAction*>("menuAbrirQuinielaBase")->trigger();
        QVERIFY(guion.Textos().isEmpty());
        // The loaded base has one triple, hence 3 initial bets. All later counts read 0, with the
        // tooltip "0 Pts", and every filter's eliminated count reads "-".
        QCOMPARE(L("lblApuIniciales")->text(), QStringLiteral("3"));
        for (const char* n : {"lblApuCondicionadas", "lblApuCondicionadasEURO", "lblApuReducidas",
                              "lblApuReducidasEURO"})
            QCOMPARE(L(n)->text(), QStringLiteral("0"));
        QCOMPARE(L("lblApuCondicionadasEURO")->toolTip(), QStringLiteral("0 Pts"));
        for (int k = 0; k < kNumFiltros; ++k)
            QCOMPARE(L(QStringLiteral("lblNumeroELiminadas_%1").arg(k))->text(),
                     QStringLiteral("-"));
        QVERIFY(modelo_->ApuestasCondicionadas.empty());

        // Neither the scrutiny nor the submission finds the old bets.
        w_->findChild<QAction*>("menuBoletosCombinaciones")->trigger();
        Clic("imgSellado");
        // The scrutiny menu and the submission image must each refuse with the same error, and the
        // main window stays shown.
        QCOMPARE(guion.Textos(), QStringList({"ERROR: NO SE HAN GENERADO TODAS LAS APUESTAS",
                                              "ERROR: NO SE HAN GENERADO TODAS LAS APUESTAS"}));
        QVERIFY(w_->isVisible());

        // A base imported from bets stays through the load, and so does its count.
        guion.Limpiar();
        // optQuinielaBase_1 sets desdeFichero. The imported count of 1234 must survive a
        // filters-only load and show as "1.234", while the conditioned count stays 0.
        C<QRadioButton>("optQuinielaBase_1")->click();
        QVERIFY(modelo_->comb.desdeFichero);
        modelo_->NumeroImportadas = 1234;
        d.Devolver(ruta);
        C<QToolButton>("cmdCargarQuinielaBase_SOLOFiltros")->click();
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(L("lblApuImportadas")->text(), QStringLiteral("1.234"));
        QCOMPARE(L("lblApuCondicionadas")->text(), QStringLiteral("0"));
    }

    // A small file loaded over a whole 3^14 run shows its own counts, not the run's. Its
    // picture is the README's (made only when MARVENTO_CAPTURAS names a folder).
    void ALoadOverAWholeRunShowsTheLoadedCounts() {
        MensajesGuion guion;
        guion.Responder(true);  // no filter switched on: go on
        Mostrar();
        // Marks every sign, so the run covers all 3^14 = 4,782,969 columns.
        Clic("cmdMarcarQuinielaBase");
        // Waited for by the window's own signal, however long the run takes here.
        bool acabado = false, terminado = false;
        QEventLoop bucle;
        // The handler records that the run ended and whether it finished, then quits the loop.
        connect(w_, &frmCondici::condicionado, &bucle, [&acabado, &terminado, &bucle](bool t) {
            acabado = true;
            terminado = t;
            bucle.quit();
        });
        C<QPushButton>("cmdCalcularSINReducir")->click();
        // The loop runs only if the signal has not already arrived during the click. Otherwise
        // exec would wait for a quit that never comes.
        if (!acabado) bucle.exec();
        QVERIFY(terminado);
        QCOMPARE(L("lblApuCondicionadas")->text(), QStringLiteral("4.782.969"));
        const QString ruta = Fichero(
            "pequena.xml",
            "<XML><QuinielaBASE><Partidos><partido numero='1' pronostico='1X2' equipos='A'/>"
            "</Partidos><Filtros><Filtro orden='1' nombre='NUMERO SIGNOS' activado='1'>"
            "<unos valores='13'/></Filtro></Filtros></QuinielaBASE></XML>");
        // Marked saved, so the load asks nothing.
        modelo_->CombinacionGuardada = true;
        DialogosGuion d;
        d.Devolver(ruta);
        w_->findChild<QAction*>("menuAbrirQuinielaBase")->trigger();
        // After the load the count reads 0 and the run's bets are gone, rather than the 4,782,969
        // from before.
        QCOMPARE(L("lblApuCondicionadas")->text(), QStringLiteral("0"));
        QVERIFY(modelo_->ApuestasCondicionadas.empty());
        if (!qEnvironmentVariableIsEmpty("MARVENTO_CAPTURAS")) {
            // Waits 300 ms, then grabs the whole primary screen.
            QTest::qWait(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                qEnvironmentVariable("MARVENTO_CAPTURAS") + "/basefile_main.png");
        }
    }
};

// The README's picture of the load report, made only when asked (MARVENTO_CAPTURAS names its
// folder): it shows the real box, which would wait for a player in every test run.
class frmCondiciBaseCapturas : public prueba::VentanaPrincipal {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    // The file holds several bad values. With Mensajes::Instalar(nullptr) and no MensajesGuion,
    // the box shown is a real QMessageBox. AlAbrirse catches it once it opens, saves its picture
    // and closes it, so the load can return.
    void ScreenshotOfTheReport() {
        const QString ruta =
            Fichero("informe.xml",
                    "<XML><QuinielaBASE><Temporada valor='1800'/><Partidos><partido numero='3' "
                    "pronostico='4'/></Partidos><Reduccion><Tipo valor='9'/><Premios valor='x'/>"
                    "</Reduccion><Filtros><Filtro orden='30' nombre='TRIOS' activado='1'/>"
                    "</Filtros></QuinielaBASE></XML>");
        Mensajes::Instalar(nullptr);
        DialogosGuion d;
        d.Devolver(ruta);
        Exponer();
        bool visto = false;
        prueba::AlAbrirse(
            "QMessageBox",
            [](QDialog* caja) {
                QVERIFY(prueba::EsperarExpuesta(caja));
                caja->grab().save(qEnvironmentVariable("MARVENTO_CAPTURAS") + "/informe_carga.png");
                caja->close();
            },
            &visto);
        C<QToolButton>("cmdCargarQuinielaBase")->click();
        QVERIFY(visto);
    }
};

// Runs the ordinary tests first. It runs the capture class only when MARVENTO_CAPTURAS is set,
// passing just the program name (argc 1) so the first run's arguments are not applied to the
// second. The two results are OR'd, so a failure in either gives a nonzero exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Forces 96 DPI so that sizes and pictures do not follow the screen's scaling.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    frmCondiciBaseTest pruebas;
    int r = QTest::qExec(&pruebas, argc, argv);
    if (!qEnvironmentVariableIsEmpty("MARVENTO_CAPTURAS")) {
        frmCondiciBaseCapturas capturas;
        r |= QTest::qExec(&capturas, 1, argv);
    }
    return r;
}

#include "frmCondici_base_test.moc"
