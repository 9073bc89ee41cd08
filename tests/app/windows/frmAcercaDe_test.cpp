/*
 * Tests the about window against a temporary program folder: every test points the program folder
 * at it, and init deletes History.txt, so each case starts with no history file. The history tests
 * either write the file's bytes directly or call InstalarHistoria. They then build a new window
 * and compare what txtHistoria shows, since the text is there as soon as the window is
 * constructed. The other tests show the window and drive it through its tab labels, enter and move
 * events and its Timer1. They check which panel is shown, the hover underline, the rising bubbles,
 * the rolling credits, and that closing the window stops the animation.
 */
#include "app/windows/frmAcercaDe.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "platform/carpeta.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"

using namespace mv;

namespace {

// Writes in binary mode, so CR LF pairs and single Windows-1252 bytes reach the file unchanged.
// The stream closes when it leaves scope, before any window is built to read the file.
void EscribirHistoria(const QTemporaryDir& dir, const std::string& bytes) {
    std::ofstream f(QDir(dir.path()).filePath("History.txt").toStdString(), std::ios::binary);
    f << bytes;
}

// Returns the text of the history panel, which is the only output the history tests compare.
QString TextoHistoria(frmAcercaDe& w) {
    return w.findChild<QPlainTextEdit*>("txtHistoria")->toPlainText();
}

}  // namespace

class frmAcercaDeTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    // Runs before each test. It sets the program folder to the shared temporary folder and deletes
    // any History.txt that an earlier test wrote or installed.
    void init() {
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
        QFile::remove(QDir(dir_.path()).filePath("History.txt"));
    }

    // The header "HISTORIA\r\n" is 10 bytes, so the first row pads it with 69990 'a' to exactly
    // 70000 bytes, which is shown; one byte more is refused. A different case of the word and an
    // empty file both give the error sentence. The lone 0xF3 byte in the last row must still
    // decode.
    void HistoryIsShownOnlyWhenSmallEnoughAndStartingWithTheWord_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("mostrado");
        const QByteArray cabeza = "HISTORIA\r\n";
        QTest::newRow("exactly 70000 bytes")
            << cabeza + QByteArray(70000 - cabeza.size(), 'a') << true;
        QTest::newRow("70001 bytes") << cabeza + QByteArray(70001 - cabeza.size(), 'a') << false;
        QTest::newRow("other case") << QByteArray("Historia de versiones") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("Windows-1252 accents") << QByteArray("HISTORIA\r\nVersi\xf3n 1") << true;
    }
    // The file is written before the window is built. A shown history must start with the word and
    // hold no U+FFFD replacement character, which would mean a byte failed to decode. A refused
    // one must show exactly the error sentence.
    void HistoryIsShownOnlyWhenSmallEnoughAndStartingWithTheWord() {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, mostrado);
        EscribirHistoria(dir_, contenido.toStdString());
        frmAcercaDe w;
        const QString t = TextoHistoria(w);
        if (mostrado) {
            QVERIFY(t.startsWith("HISTORIA"));
            QVERIFY(!t.contains(QStringLiteral("\xFFFD")));
        } else {
            QCOMPARE(t,
                     QStringLiteral("Fichero de Historia (History.txt) no encontrado o erróneo"));
        }
    }

    // With no file, the first window, in its own scope, must show TextoHistoriaErronea. After
    // InstalarHistoria writes the shipped history, a new window must show exactly one "Versión "
    // entry, this build's, and nothing mentioning Linux.
    void MissingHistoryShowsTheSentenceAndTheShippedOneIsInstalled() {
        {
            frmAcercaDe w;
            QCOMPARE(TextoHistoria(w), frmAcercaDe::TextoHistoriaErronea());
        }
        frmAcercaDe::InstalarHistoria();
        frmAcercaDe w;
        const QString t = TextoHistoria(w);
        QVERIFY(t.startsWith("HISTORIA"));
        // This version alone, as it is.
        QCOMPARE(t.count(QStringLiteral("Versión ")), 1);
        QVERIFY(t.contains(QStringLiteral("Versión 10Di4 (r04)")));
        QVERIFY(!t.contains("Linux"));
    }

    // A history naming another build, Versión 9, is already in the folder. InstalarHistoria must
    // overwrite it rather than keep it.
    void HistoryLeftByAnotherBuildIsReplaced() {
        EscribirHistoria(dir_, "HISTORIA\r\nVersión 9\r\n");
        frmAcercaDe::InstalarHistoria();
        frmAcercaDe w;
        QVERIFY(TextoHistoria(w).contains(QStringLiteral("Versión 10Di4 (r04)")));
        QVERIFY(!TextoHistoria(w).contains(QStringLiteral("Versión 9")));
    }

    void ContactAndCreditTextsAreThere() {
        frmAcercaDe w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Acerca de ..."));
        const QString c = w.findChild<QPlainTextEdit*>("txtContacto")->toPlainText();
        const QStringList lineas = c.split('\n');
        QCOMPARE(lineas.size(), 6);
        QVERIFY(lineas[0].startsWith(QStringLiteral("Email de contacto general : ")));
        QVERIFY(lineas[2].startsWith(QStringLiteral("Email de contacto técnico : ")));
        QCOMPARE(lineas[4], QStringLiteral("Portal :"));
        QCOMPARE(w.findChild<QLabel*>("LblVersion")->text(), QStringLiteral("Versión 10Di4 (r04)"));
        QVERIFY(QRegularExpression(QStringLiteral("^Ultima actualización : \\d\\d/\\d\\d/\\d{4}$"))
                    .match(w.findChild<QLabel*>("lblFechaModi")->text())
                    .hasMatch());
        QCOMPARE(w.findChild<QLabel*>("Label2")->text(), QStringLiteral("GOLES"));
    }

    // Clicks each tab label in turn. After each click only that tab's panel is visible, the bubble
    // strip is visible only with the credits, and only the clicked label is bold. The window is
    // shown and exposed first, because children of an unshown window never report isVisible.
    void ClickingATabShowsItsPanelInBold() {
        frmAcercaDe w;
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        auto* contacto = w.findChild<QWidget*>("txtContacto");
        auto* historia = w.findChild<QWidget*>("txtHistoria");
        auto* creditos = w.findChild<QWidget*>("PicScroll");
        auto* burbujas = w.findChild<QWidget*>("picBurbujas");
        struct Caso {
            const char* pestana;
            QWidget* panel;
        };
        for (const Caso& c : {Caso{"lblHistoria", historia}, Caso{"lblContacto", contacto},
                              Caso{"lblCreditos", creditos}}) {
            auto* l = w.findChild<QLabel*>(c.pestana);
            QTest::mouseClick(l, Qt::LeftButton);
            for (QWidget* p : {contacto, historia, creditos})
                QCOMPARE(p->isVisible(), p == c.panel);
            QCOMPARE(burbujas->isVisible(), c.panel == creditos);
            for (const char* n : {"lblContacto", "lblHistoria", "lblCreditos"})
                QCOMPARE(w.findChild<QLabel*>(n)->font().bold(), QByteArray(n) == c.pestana);
        }
        w.close();
    }

    // Entering a tab underlines it and paints it 0xC0C0C0. Entering a second tab turns the first
    // back to plain white, so only one tab is underlined at a time. A plain mouse move at (400, 5)
    // over picOpciones clears the last underline.
    void HoverUnderlinesOneTabAndTheBarClearsIt() {
        frmAcercaDe w;
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        auto* h = w.findChild<QLabel*>("lblHistoria");
        auto* c = w.findChild<QLabel*>("lblContacto");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(h, &enter);
        QVERIFY(h->font().underline());
        QCOMPARE(h->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
        QApplication::sendEvent(c, &enter);
        QVERIFY(!h->font().underline());
        QCOMPARE(h->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(c->font().underline());
        QMouseEvent mover(QEvent::MouseMove, QPointF(400, 5), QPointF(400, 5), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.findChild<QWidget*>("picOpciones"), &mover);
        QVERIFY(!c->font().underline());
        w.close();
    }

    // The window is made on the heap so it can be deleted in the middle of the test, before a
    // second window is opened and checked.
    void BubblesRiseAndCreditsRollUntilTheWindowCloses() {
        auto* w = new frmAcercaDe;
        w->show();
        QVERIFY(prueba::EsperarExpuesta(w));
        auto* burbujas = w->findChild<PanelBurbujas*>("picBurbujas");
        auto* scroll = w->findChild<QWidget*>("PicScroll");
        auto* timer = w->findChild<QTimer*>("Timer1");
        QVERIFY(burbujas->Corriendo());
        QVERIFY(timer->isActive());
        // Timer1 must tick every 20 ms. Both the first bubble and the credits panel must move
        // within the event timeout.
        QCOMPARE(timer->interval(), 20);
        const float y0 = burbujas->Burbujas()[0].y;
        const int s0 = scroll->y();
        QTRY_VERIFY_WITH_TIMEOUT(burbujas->Burbujas()[0].y != y0,
                                 prueba::kPlazoEventoMs);  // the event loop keeps turning
        QTRY_VERIFY_WITH_TIMEOUT(scroll->y() < s0, prueba::kPlazoEventoMs);
        // Every bubble must stay in range: A in [3, 23), v in [0.5, 2.5), r in [3, 5), and y from
        // 0 up to 10 past the strip's height.
        for (const auto& b : burbujas->Burbujas()) {
            QVERIFY(b.A >= 3 && b.A < 23);
            QVERIFY(b.v >= 0.5f && b.v < 2.5f);
            QVERIFY(b.r >= 3 && b.r < 5);
            QVERIFY(b.y >= 0 && b.y <= burbujas->height() + 10);
        }
        // Closing must stop both the bubbles and the timer. After 60 ms, which is three timer
        // periods, the first bubble must still be where it stopped.
        w->close();
        QVERIFY(!burbujas->Corriendo());
        QVERIFY(!timer->isActive());
        const float parado = burbujas->Burbujas()[0].y;
        QTest::qWait(60);
        QCOMPARE(burbujas->Burbujas()[0].y, parado);
        delete w;

        // A new opening starts from fresh bubbles just below the bottom of the strip.
        frmAcercaDe otra;
        otra.show();
        QVERIFY(prueba::EsperarExpuesta(&otra));
        auto* nb = otra.findChild<PanelBurbujas*>("picBurbujas");
        QVERIFY(nb->Corriendo());
        // The check is that every y lies above height minus 20.
        for (const auto& b : nb->Burbujas()) QVERIFY(b.y > nb->height() - 20);
        otra.close();
    }

    // Stops Timer1 and emits its timeout by hand, one step at a time, until the credits panel's y
    // grows, which means it wrapped. The 20000-step cap ends the loop if the panel never wraps.
    // After the wrap, y must equal visorScroll's height, and more steps than the panel's own
    // height must have passed.
    void WrapsTheCreditsBackBelowTheView() {
        frmAcercaDe w;
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        auto* scroll = w.findChild<QWidget*>("PicScroll");
        auto* timer = w.findChild<QTimer*>("Timer1");
        timer->stop();
        const int alto = scroll->sizeHint().height();
        int pasos = 0;
        int anterior = scroll->y();
        bool volvio = false;
        while (pasos < 20000 && !volvio) {
            QMetaObject::invokeMethod(timer, "timeout");
            volvio = scroll->y() > anterior;
            anterior = scroll->y();
            ++pasos;
        }
        QVERIFY(volvio);
        QCOMPARE(scroll->y(), w.findChild<QWidget*>("visorScroll")->height());
        QVERIFY(pasos > alto);
        w.close();
    }
};

// Builds the QApplication and runs every private slot, calling init before each one.
QTEST_MAIN(frmAcercaDeTest)
#include "frmAcercaDe_test.moc"
