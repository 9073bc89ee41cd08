#include "kit/mensajes.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "kit/dialogos.h"
#include "kit/traducciones.h"

using namespace mv;

class MensajesTest : public QObject {
    Q_OBJECT
  private slots:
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
    void ScriptedDialogsReturnQueuedPathsAndCarryTheFilterIndex() {
        DialogosGuion d;
        d.Devolver("/tmp/a.xml", 2);
        QCOMPARE(Dialogos::Actual().Abrir(nullptr, "t", "A|*.a|B|*.b|"), QString("/tmp/a.xml"));
        QCOMPARE(Dialogos::IndiceFiltro(), 2);
        QCOMPARE(Dialogos::Actual().Guardar(nullptr, "t", "A|*.a|", "x"), QString());
    }
    void FilterListBecomesQtFilters() {
        QCOMPARE(FiltrosQt("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"),
                 QStringList({"Fichero BASE (*.XML *.xml)", "Todos los archivos (*.*)"}));
    }
    void StandardDialogsSpeakSpanishAndOpenWideEnough() {
        QVERIFY(CargarTraduccionesQt());
        QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(botones.button(QDialogButtonBox::Ok)->text(), QString("Aceptar"));
        QCOMPARE(botones.button(QDialogButtonBox::Cancel)->text(), QString("Cancelar"));
        QCOMPARE(botones.button(QDialogButtonBox::Yes)->text(), QString("&Sí"));
        for (bool guardar : {false, true}) {
            const auto d = CrearDialogoFichero(
                nullptr, "Abrir Fichero",
                "Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|", QString(),
                guardar);
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            QCOMPARE(d->findChild<QLabel*>("lookInLabel")->text(), QString("Ver en:"));
            QCOMPARE(d->findChild<QLabel*>("fileNameLabel")->text(),
                     QString("&Nombre de fichero:"));
            QStringList textos;
            for (auto* b : d->findChildren<QPushButton*>()) textos << b->text();
            QVERIFY(textos.contains(guardar ? "&Guardar" : "&Abrir"));
            QVERIFY(textos.contains("Cancelar"));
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
                QVERIFY(h->sectionPosition(c) + h->sectionSize(c) <= vista->viewport()->width());
            }
            QVERIFY(h->sectionSize(0) >= 300);
        }
    }
};

QTEST_MAIN(MensajesTest)
#include "mensajes_test.moc"
