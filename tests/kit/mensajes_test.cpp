#include "kit/mensajes.h"

#include <QtTest>

#include "kit/dialogos.h"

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
};

QTEST_MAIN(MensajesTest)
#include "mensajes_test.moc"
