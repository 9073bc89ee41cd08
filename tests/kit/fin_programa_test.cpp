// The program's end and a window that refuses every close but the end's, asking
// ProgramaTerminando() and having none of the tool windows' other habits: no window of the
// program ever took the title bar's close away. A program of its own: once the application has
// quit, no event loop of this process runs again.
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include "kit/ventanas.h"
#include "support/esperas_ventana.h"

class FinProgramaKitTest : public QObject {
    Q_OBJECT

  private slots:
    void AWindowThatOnlyAsksWhetherTheProgramEndsDoesNotHoldTheEnd() {
        struct Propia : QWidget {
            void closeEvent(QCloseEvent* e) override {
                if (mv::ProgramaTerminando())
                    e->accept();
                else
                    e->ignore();
            }
        } ventana;
        ventana.show();
        QVERIFY(mv::prueba::EsperarExpuesta(&ventana));
        QVERIFY(!ventana.close());
        QVERIFY(ventana.isVisible());
        // What the window system hands the application when the session ends.
        QEvent fin(QEvent::Quit);
        QApplication::sendEvent(qApp, &fin);
        QVERIFY2(fin.isAccepted(), "the window held the program's end");
        QVERIFY(!ventana.isVisible());
    }
};

QTEST_MAIN(FinProgramaKitTest)
#include "fin_programa_test.moc"
