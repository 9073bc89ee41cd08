// A Qt Test program with a skip planted in it, run only by saltos/comprobar.cmake: the
// program must exit non-zero, as every test program does on a skip.
#include <QTest>

class SaltoPlantado : public QObject {
    Q_OBJECT

  private slots:
    void Pasa() { QCOMPARE(1 + 1, 2); }
    void Salta() { QSKIP("falta un requisito"); }
};

QTEST_GUILESS_MAIN(SaltoPlantado)
#include "salto_qtest.moc"
