/*
 * Tests the kit's message boxes and file dialogs. MensajesGuion and DialogosGuion, while alive,
 * record each box and answer from queues the test fills: Responder sets a box's answer, and
 * Devolver sets a dialog's path and filter index. The tests also check how the kit's
 * pipe-separated filter lists become Qt filters. The real dialogs are then shown after
 * CargarTraduccionesQt, to check their Spanish texts, their column widths and how they react to
 * mouse clicks. main sets a Spanish locale before the application exists, because the dialogs
 * format sizes from the locale Qt reads at startup.
 */
#include "kit/mensajes.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "kit/dialogos.h"
#include "kit/traducciones.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"

using namespace mv;

class MensajesTest : public QObject {
    Q_OBJECT
  private slots:
    // The one queued answer goes to the first question. The warning is recorded too, so the three
    // texts appear in call order.
    void ScriptedBoxesRecordAndAnswerInOrder() {
        MensajesGuion guion;
        guion.Responder(true);
        Avisar(nullptr, "AVISO: uno");
        QVERIFY(Preguntar(nullptr, "¿ dos ?"));
        QVERIFY(!Preguntar(nullptr, "¿ tres ?"));  // unscripted: No
        QCOMPARE(guion.Textos(), QStringList({"AVISO: uno", "¿ dos ?", "¿ tres ?"}));
        QCOMPARE(guion.Cajas()[0].titulo, QString("MARVENTO"));
        QVERIFY(guion.Cajas()[1].pregunta);
    }
    // The queued path comes back with filter index 2. That empties the queue, so the Guardar call
    // that follows returns an empty string.
    void ScriptedDialogsReturnQueuedPathsAndCarryTheFilterIndex() {
        DialogosGuion d;
        d.Devolver("/tmp/a.xml", 2);
        QCOMPARE(Dialogos::Actual().Abrir(nullptr, "t", "A|*.a|B|*.b|"), QString("/tmp/a.xml"));
        QCOMPARE(Dialogos::IndiceFiltro(), 2);
        QCOMPARE(Dialogos::Actual().Guardar(nullptr, "t", "A|*.a|", "x"), QString());
    }
    // Worked example: "*.XML" gains its lower-case twin "*.xml". "*.*" has no letters, so it stays
    // as it is. The trailing "|" adds no empty filter.
    void FilterListBecomesQtFilters() {
        QCOMPARE(FiltrosQt("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"),
                 QStringList({"Fichero BASE (*.XML *.xml)", "Todos los archivos (*.*)"}));
    }
    // The translations are loaded first, so the standard button texts below come out in Spanish.
    void StandardDialogsSpeakSpanishAndOpenWideEnough() {
        QVERIFY(CargarTraduccionesQt());
        QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(botones.button(QDialogButtonBox::Ok)->text(), QString("Aceptar"));
        QCOMPARE(botones.button(QDialogButtonBox::Cancel)->text(), QString("Cancelar"));
        QCOMPARE(botones.button(QDialogButtonBox::Yes)->text(), QString("&Sí"));
        // The same filter list is built once as an open dialog and once as a save dialog, and each
        // is checked the same way.
        for (bool guardar : {false, true}) {
            const auto d = CrearDialogoFichero(
                nullptr, "Abrir Fichero",
                "Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|", QString(),
                guardar);
            d->show();
            QVERIFY(prueba::EsperarExpuesta(d.get()));
            QCOMPARE(d->findChild<QLabel*>("lookInLabel")->text(), QString("Ver en:"));
            QCOMPARE(d->findChild<QLabel*>("fileNameLabel")->text(),
                     QString("&Nombre de fichero:"));
            QStringList textos;
            for (auto* b : d->findChildren<QPushButton*>()) textos << b->text();
            QVERIFY(textos.contains(guardar ? "&Guardar" : "&Abrir"));
            QVERIFY(textos.contains("Cancelar"));
            // The dialog must fit the 1280-pixel width, whatever the length of its file list.
            QVERIFY(d->width() <= 1280 && d->height() <= 760);
            // Name, size, type and date all show whole, the name taking the room left.
            auto* vista = d->findChild<QTreeView*>("treeView");
            QHeaderView* h = vista->header();
            QCOMPARE(h->count(), 4);
            QCOMPARE(vista->model()->headerData(3, Qt::Horizontal).toString(),
                     QString("Última modificación"));
            for (int c = 0; c < h->count(); ++c) {
                QVERIFY(!h->isSectionHidden(c));
                QVERIFY(h->sectionSize(c) >= h->sectionSizeHint(c));
                // Each column must end inside the viewport, so no column's right edge is cut off.
                QVERIFY(h->sectionPosition(c) + h->sectionSize(c) <= vista->viewport()->width());
            }
            QVERIFY(h->sectionSize(0) >= 300);
        }
    }
    void FileDialogsListFoldersAndSizesInSpanish() {
        CargarTraduccionesQt();
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Sub carpeta"));
        QFile f(dir.path() + "/apuestas.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Worked example: 5253 / 1024 = 5.1299, shown with two decimals and a Spanish decimal
        // comma as "5,13 kB".
        f.write(QByteArray(5253, 'x'));
        f.close();
        // The sizes follow the desktop's locale, like the dates beside them: "5,13 kB" on
        // the Spanish desktop this program has (main below).
        const QString tamano =
            QLocale(QLocale::Spanish, QLocale::Spain).toString(5253 / 1024.0, 'f', 2) + " kB";
        for (bool guardar : {false, true}) {
            const auto d = CrearDialogoFichero(nullptr, "Abrir Fichero", "Ficheros (*.TXT)|*.TXT|",
                                               "", guardar);
            d->setDirectory(dir.path());
            d->show();
            QVERIFY(prueba::EsperarExpuesta(d.get()));
            auto* vista = d->findChild<QTreeView*>("treeView");
            const QAbstractItemModel* m = vista->model();
            // The directory model fills in on its own time, so the test polls until both rows
            // appear or the deadline passes.
            QTRY_COMPARE_WITH_TIMEOUT(m->rowCount(vista->rootIndex()), 2, prueba::kPlazoEventoMs);
            QMap<QString, QStringList> filas;
            for (int r = 0; r < 2; ++r) {
                const QModelIndex nombre = m->index(r, 0, vista->rootIndex());
                filas[nombre.data().toString()] = {
                    m->index(r, 1, vista->rootIndex()).data().toString(),
                    m->index(r, 2, vista->rootIndex()).data().toString()};
            }
            // The folder's row has an empty size column and the type "Carpeta".
            QCOMPARE(filas["Sub carpeta"], QStringList({"", "Carpeta"}));
            QCOMPARE(filas["apuestas.txt"].value(0), tamano);
            // Only the open dialog is clicked. The save dialog's check ends with the sizes.
            if (guardar) continue;
            // The player's double click still picks the file behind the row.
            QModelIndex fila;
            for (int r = 0; r < 2; ++r)
                if (m->index(r, 0, vista->rootIndex()).data().toString() == "apuestas.txt")
                    fila = m->index(r, 0, vista->rootIndex());
            const QPoint centro = vista->visualRect(fila).center();
            // A single click selects the row first, then the double click accepts the dialog with
            // that file.
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, centro);
            QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, centro);
            QCOMPARE(d->result(), int(QDialog::Accepted));
            QCOMPARE(d->selectedFiles(), QStringList({dir.path() + "/apuestas.txt"}));
        }
    }
};

// The player's desktop is a Spanish one whatever locale the run has: the file dialog writes
// sizes and dates in the desktop's locale, which Qt takes from the environment once, when
// the application starts.
int main(int argc, char** argv) {
    qputenv("LC_ALL", "es_ES.UTF-8");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    MensajesTest pruebas;
    // qExec runs the slots of MensajesTest in the order they are declared.
    return QTest::qExec(&pruebas, argc, argv);
}
#include "mensajes_test.moc"
