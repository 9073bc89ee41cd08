// The allowed-count pickers driven as a player does: click values, TODOS, NINGUNO, VOLVER.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "filters/windows/etiqueta_acierto.h"
#include "filters/windows/frmAciertos.h"
#include "filters/windows/frmAciertosRESERVAS.h"

using namespace mv;

namespace {
// The label's back colour, read off the screen rather than from its state.
QColor Fondo(QWidget* w) { return QColor(w->grab().toImage().pixel(3, 3)); }

// Clicks the value label named lblAciertos_<v>. It is a template so the same helper drives both
// frmAciertos and frmAciertosRESERVAS, and "w.template" is needed because findChild is called on a
// dependent type. A failing QVERIFY here returns only from the helper, so the calling test goes on
// after recording the failure.
template <class W>
void Pulsar(W& w, int v) {
    auto* e = w.template findChild<QLabel*>(QStringLiteral("lblAciertos_%1").arg(v));
    QVERIFY(e);
    QTest::mouseClick(e, Qt::LeftButton);
}
// Presses a command button by its object name, such as cmdTodos, cmdNinguno or cmdVolver.
template <class W>
void Boton(W& w, const char* nombre) {
    auto* b = w.template findChild<QPushButton*>(QString::fromLatin1(nombre));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}
}  // namespace

class AciertosTest : public QObject {
    Q_OBJECT
  private slots:
    // Fixing one style keeps the grabbed pixel colours that Fondo compares the same whatever the
    // platform's default style is.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void MaximoQuinceOffersZeroToFourteenAndKeepsEntryFifteen() {
        Aciertos80 buf{};
        for (int v = 0; v <= 15; ++v) buf[v] = 1;
        buf[40] = 1;
        frmAciertos w(buf);
        w.MaximoAcierto = 15;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("ACIERTOS"));
        // Showing the picker without Mostrar31aciertos lowers a requested maximum of 15 to 14, so
        // entry 15 is neither offered nor written.
        QCOMPARE(w.MaximoAcierto, 14);
        for (int v = 0; v <= 14; ++v) {
            QVERIFY(w.Etiqueta(v)->isVisible());
            QVERIFY(w.Etiqueta(v)->isEnabled());
            QVERIFY(w.Etiqueta(v)->Seleccionado());
        }
        QVERIFY(w.Etiqueta(15)->isHidden());
        for (int v = 16; v < 32; ++v) QVERIFY(w.Etiqueta(v)->isHidden());
        // A selected label paints grey (0x80,0x80,0x80) and an unselected one white; both colours
        // are read from the grab.
        QCOMPARE(Fondo(w.Etiqueta(3)), QColor(0x80, 0x80, 0x80));

        Boton(w, "cmdNinguno");
        for (int v = 0; v <= 14; ++v) QCOMPARE(buf[v], 0);
        QCOMPARE(buf[15], 1);  // the hidden value keeps what the caller wrote
        QCOMPARE(buf[40], 1);  // beyond the picker's range nothing is touched
        QCOMPARE(Fondo(w.Etiqueta(3)), QColor(Qt::white));
        w.Salir();
    }

    void ClickTogglesValueAndItsColours() {
        Aciertos80 buf{};
        frmAciertos w(buf);
        w.MaximoAcierto = 15;
        w.show();
        Pulsar(w, 3);
        QCOMPARE(buf[3], 1);
        QCOMPARE(Fondo(w.Etiqueta(3)), QColor(0x80, 0x80, 0x80));
        Pulsar(w, 12);
        Pulsar(w, 3);
        QCOMPARE(buf[3], 0);
        QCOMPARE(buf[12], 1);
        QCOMPARE(Fondo(w.Etiqueta(3)), QColor(Qt::white));
        w.Salir();
    }

    // With Mostrar31aciertos set, labels 16..31 are shown but only those up to MaximoAcierto are
    // enabled; 15 stays hidden either way.
    void ShowingThirtyOneOffersSixteenUpButNeverFifteen() {
        Aciertos80 buf{};
        frmAciertos w(buf);
        w.MaximoAcierto = 20;
        w.Mostrar31aciertos = true;
        w.show();
        QCOMPARE(w.MaximoAcierto, 20);
        QVERIFY(w.Etiqueta(15)->isHidden());
        for (int v = 16; v <= 20; ++v)
            QVERIFY(w.Etiqueta(v)->isVisible() && w.Etiqueta(v)->isEnabled());
        for (int v = 21; v < 32; ++v)
            QVERIFY(w.Etiqueta(v)->isVisible() && !w.Etiqueta(v)->isEnabled());
        Pulsar(w, 25);  // disabled: no effect
        QCOMPARE(buf[25], 0);
        Boton(w, "cmdTodos");
        for (int v = 0; v <= 20; ++v) QCOMPARE(buf[v], 1);  // the hidden 15 included
        for (int v = 21; v < 80; ++v) QCOMPARE(buf[v], 0);
        Boton(w, "cmdVolver");
        // Leaving through VOLVER clears Mostrar31aciertos, so each opening must ask for 16..31
        // again.
        QVERIFY(!w.Mostrar31aciertos);
        QVERIFY(!w.isVisible());
    }

    void MaximoZeroOffersOnlyZero() {
        Aciertos80 buf{};
        frmAciertos w(buf);
        w.MaximoAcierto = 0;
        w.show();
        for (int v = 1; v < 15; ++v) QVERIFY(!w.Etiqueta(v)->isEnabled());
        Boton(w, "cmdTodos");
        QCOMPARE(buf[0], 1);
        for (int v = 1; v < 80; ++v) QCOMPARE(buf[v], 0);
        w.Salir();
    }

    void TitleBarCloseAndEscAreRefusedVolverLeaves() {
        Aciertos80 buf{};
        frmAciertos w(buf);
        w.Mostrar31aciertos = true;
        w.show();
        // close() returning false means the picker refuses the title-bar close, and Escape does
        // not reject it either; only VOLVER hides it, with Accepted as the result.
        QVERIFY(!w.close());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        Boton(w, "cmdVolver");
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.Mostrar31aciertos);
        // A later opening that does not ask for them hides 16..31 again.
        w.MaximoAcierto = 15;
        w.show();
        for (int v = 15; v < 32; ++v) QVERIFY(w.Etiqueta(v)->isHidden());
        w.Salir();
    }

    void OutOfRangeMaximoIsClampedToTheLabels() {
        Aciertos80 buf{};
        frmAciertos w(buf);
        w.MaximoAcierto = 90;
        w.Mostrar31aciertos = true;
        w.show();
        Boton(w, "cmdTodos");
        for (int v = 0; v < 32; ++v) QCOMPARE(buf[v], 1);
        for (int v = 32; v < 80; ++v) QCOMPARE(buf[v], 0);
        w.Salir();
    }

    // The editors' protocol: copy in, pick inside the modal loop, copy back as 0/1.
    void EditarAciertosCopiesTheSetBothWays() {
        Aciertos80 buf{};
        buf[20] = 1;
        Aciertos16 set{};
        set[0] = 1;
        set[5] = 2;  // not a 1: treated as not allowed
        set[15] = 1;
        QString titulo;
        // The zero-delay timer fires only once EditarAciertos has entered its modal loop, so the
        // active modal widget is the picker. If no picker is found, nothing gets clicked and the
        // comparisons below fail.
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<frmAciertos*>(QApplication::activeModalWidget());
            if (!p) return;
            titulo = p->lblTitulo->text();
            Pulsar(*p, 7);
            Pulsar(*p, 0);
            Boton(*p, "cmdVolver");
        });
        // Traced: set {0,5=2,15} enters as 0 and 15 allowed, since 5 is not a 1. Clicking 7 turns
        // it on and clicking 0 turns it off, giving {7,15}. The 15 survives even though the picker
        // never offers it, and buf[20] is left as it was.
        EditarAciertos(nullptr, buf, QStringLiteral("NUMERO DE UNOS"), set, 15);
        QCOMPARE(titulo, QStringLiteral("NUMERO DE UNOS"));
        Aciertos16 esperado{};
        esperado[7] = 1;
        esperado[15] = 1;
        QCOMPARE(set, esperado);
        QCOMPARE(buf[20], 1);
        // TextoAciertos lists the allowed values in ascending order, joined by commas.
        QCOMPARE(TextoAciertos(set), QStringLiteral("7,15"));
    }

    // The RESERVAS picker shows all 80 labels and keeps a maximum of 15 without lowering it to 14.
    void ReservasOffersFifteenAsAnOrdinaryValue() {
        Aciertos80 buf{};
        buf[70] = 1;
        frmAciertosRESERVAS w(buf);
        w.MaximoAcierto = 15;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("ACIERTOS"));
        for (int v = 0; v < 80; ++v) {
            QCOMPARE(w.Etiqueta(v)->text(), QString::number(v));
            QVERIFY(w.Etiqueta(v)->isVisible());
            QCOMPARE(w.Etiqueta(v)->isEnabled(), v <= 15);
        }
        QCOMPARE(w.MaximoAcierto, 15);
        Pulsar(w, 15);
        QCOMPARE(buf[15], 1);
        Boton(w, "cmdTodos");
        for (int v = 0; v <= 15; ++v) QCOMPARE(buf[v], 1);
        QCOMPARE(buf[16], 0);
        QCOMPARE(buf[70], 1);
        Boton(w, "cmdNinguno");
        for (int v = 0; v <= 15; ++v) QCOMPARE(buf[v], 0);
        QVERIFY(!w.close());
        Boton(w, "cmdVolver");
        QVERIFY(!w.isVisible());
    }

    void ReservasReachesSeventyNine() {
        Aciertos80 buf{};
        buf[79] = 1;
        frmAciertosRESERVAS w(buf);
        w.MaximoAcierto = 79;
        w.show();
        // The label starts selected because buf[79] was 1 before the picker opened.
        QVERIFY(w.Etiqueta(79)->Seleccionado());
        Pulsar(w, 79);
        QCOMPARE(buf[79], 0);
        w.Salir();
    }
};

// QTEST_MAIN builds the QApplication the widgets need, and the .moc include is required because
// AciertosTest declares Q_OBJECT inside this .cpp.
QTEST_MAIN(AciertosTest)
#include "aciertos_test.moc"
