// A Qt Test program whose waits on a condition meet it, or never do: run only by
// plazos/comprobar.cmake, under a limit for each test function shorter than three deadlines.
#include <QTest>
#include <QTimer>

class PlazoPlantado : public QObject {
    Q_OBJECT

  private slots:
    void LlegaATiempo() {
        bool llegado = false;
        QTimer::singleShot(50, this, [&llegado] { llegado = true; });
        QTRY_VERIFY_WITH_TIMEOUT(llegado, kPlazoMs);
    }
    void NuncaLlega() { QTRY_VERIFY_WITH_TIMEOUT(nunca_, kPlazoMs); }
    void NuncaIguala() { QTRY_COMPARE_WITH_TIMEOUT(cuenta_, 1, kPlazoMs); }

  private:
    static constexpr int kPlazoMs = 2000;
    bool nunca_ = false;
    int cuenta_ = 0;
};

QTEST_GUILESS_MAIN(PlazoPlantado)
#include "plazo_qtest.moc"
