// Windows kept inside the free area of the screen, whatever size they take and wherever
// they open.
#include "kit/ventanas.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "support/esperas_ventana.h"
#include "support/pantalla.h"
#include "support/plazo.h"

using namespace mv;

namespace {

QRect Zona() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// An opener like the main window: almost the whole screen, at its top left corner.
struct Abridor {
    QWidget w;
    Abridor() {
        w.setGeometry(Zona().adjusted(4, 4, -6, -36));
        w.show();
    }
};

// A dialog over the opener, with a part that can be shown later (as a report shows its
// text once it is built).
struct Dialogo {
    QDialog d;
    QWidget* parte = new QWidget(&d);
    explicit Dialogo(QWidget* abridor, int altoParte) : d(abridor) {
        auto* l = new QVBoxLayout(&d);
        auto* cabeza = new QWidget(&d);
        cabeza->setMinimumSize(300, 120);
        l->addWidget(cabeza);
        parte->setMinimumSize(500, altoParte);
        parte->hide();
        l->addWidget(parte);
        MantenerEnPantalla(&d);
    }
};

}  // namespace

class VentanasTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QCOMPARE(Zona().size(), QSize(1280, 800)); }

    // Centred over the opener while small, the dialog then grows past the bottom edge once
    // the player has clicked in it: it moves up so that all of it stays in sight, and no more.
    void AWindowThatGrowsWhileShownMovesBackIntoTheScreen() {
        Abridor a;
        Dialogo v(&a.w, 600);
        v.d.show();
        QVERIFY(prueba::EsperarExpuesta(&v.d));
        QVERIFY(v.d.frameGeometry().top() > 200);  // opened low, as Qt centres it
        const int x = v.d.frameGeometry().left();
        QTest::mouseClick(v.d.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        v.parte->show();
        QTRY_VERIFY_WITH_TIMEOUT(v.d.height() >= 700, prueba::kPlazoEventoMs);
        QVERIFY2(Zona().contains(v.d.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(v.d.frameGeometry().x())
                                .arg(v.d.frameGeometry().y())
                                .arg(v.d.frameGeometry().width())
                                .arg(v.d.frameGeometry().height())));
        QCOMPARE(v.d.frameGeometry().left(), x);  // it only moved up
    }

    // A window that settles its size right after it shows, before the player has touched it,
    // stays centred over its opener.
    void AWindowThatSettlesItsSizeAtOnceStaysCentred() {
        Abridor a;
        Dialogo v(&a.w, 600);
        v.d.show();
        QVERIFY(prueba::EsperarExpuesta(&v.d));
        v.parte->show();
        QTRY_VERIFY_WITH_TIMEOUT(v.d.height() >= 700, prueba::kPlazoEventoMs);
        const QRect marco = v.d.frameGeometry();
        QVERIFY(Zona().contains(marco));
        QRect esperado(QPoint(0, 0), marco.size());
        esperado.moveCenter(a.w.frameGeometry().center());
        QCOMPARE(marco.left(), esperado.left());
    }

    void AWindowLargerThanTheScreenIsMadeToFit() {
        QWidget w;
        MantenerEnPantalla(&w);
        w.resize(1600, 1000);
        w.move(300, 200);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        QVERIFY(Zona().contains(w.frameGeometry()));
        // Grown where it no longer fits, it comes back.
        w.resize(700, 500);
        w.move(900, 600);
        w.resize(720, 520);
        QVERIFY(Zona().contains(w.frameGeometry()));
    }

    // What cannot shrink keeps its title bar and its top left corner in sight.
    void AWindowThatCannotShrinkKeepsItsCornerInSight() {
        QWidget w;
        w.setMinimumSize(1400, 900);
        MantenerEnPantalla(&w);
        w.move(200, 100);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        QCOMPARE(w.frameGeometry().topLeft(), Zona().topLeft());
    }
};

QTEST_MAIN(VentanasTest)
#include "ventanas_test.moc"
