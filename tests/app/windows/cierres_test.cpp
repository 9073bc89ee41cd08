// Every window of the program closed the ways the desktop offers besides its own buttons:
// the title bar's close, the window system's close request (what Alt+F4 sends) and Esc,
// after the player changed something in it. The window either stays open, still showing
// the change, or it has nothing of the player's to lose that way: it keeps no setting, it
// stores as its return button does, or its own rule says what that close does. No window
// closes with what the player set dropped without a word.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/arranque.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "platform/carpeta.h"
#include "support/catalogo_ventanas.h"
#include "support/esperas_ventana.h"

using namespace mv;

namespace {

enum class Forma { Titulo, PeticionSistema, Escape };

QString NombreForma(Forma f) {
    switch (f) {
        case Forma::Titulo:
            return QStringLiteral("title bar");
        case Forma::PeticionSistema:
            return QStringLiteral("Alt+F4");
        case Forma::Escape:
            return QStringLiteral("Esc");
    }
    return {};
}

// The close as the desktop delivers it.
void Cerrar(QWidget* w, Forma forma) {
    switch (forma) {
        case Forma::Titulo: {
            // The title bar's button: a close event to the native window.
            QCloseEvent e;
            QApplication::sendEvent(w->windowHandle(), &e);
            break;
        }
        case Forma::PeticionSistema:
            // What the window system hands Qt when the window manager is asked to close the
            // window (Alt+F4, the window menu): the platform window's close request.
            w->windowHandle()->close();
            break;
        case Forma::Escape: {
            // The key goes to the control that has the focus, and up to the window from there.
            QWidget* foco = w->focusWidget();
            QTest::keyClick(foco ? foco : w, Qt::Key_Escape);
            break;
        }
    }
    QCoreApplication::processEvents();
}

// What the window shows of its settings: every list's entry, every check or option box's
// state and every text box's text, in the window's own order.
QStringList Mostrado(QWidget* w) {
    QStringList s;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w) continue;
        const QString n = c->objectName();
        if (auto* l = qobject_cast<QComboBox*>(c))
            s << n + QStringLiteral("=") + QString::number(l->currentIndex()) + l->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
            s << n + QStringLiteral("=") +
                     (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto* t = qobject_cast<QLineEdit*>(c))
            s << n + QStringLiteral("=") + t->text();
    }
    return s;
}

// Changes one setting as a player would, through the first control that takes one, which
// keeps the focus: a list with another entry to choose, else a check box, else a text box
// that takes a typed "1" (a digit, a sign and a name alike). The change the player sees, or
// "" when the window has no such control.
QString CambiarAlgo(QWidget* w) {
    auto Dispuesto = [w](QWidget* c) {
        return c->window() == w && c->isVisible() && c->isEnabled();
    };
    for (QComboBox* l : w->findChildren<QComboBox*>()) {
        if (!Dispuesto(l) || l->count() < 2) continue;
        l->setFocus();
        l->setCurrentIndex((l->currentIndex() + 1) % l->count());
        return l->objectName() + QStringLiteral("=") + QString::number(l->currentIndex()) +
               l->currentText();
    }
    for (QCheckBox* b : w->findChildren<QCheckBox*>()) {
        if (!Dispuesto(b)) continue;
        b->setFocus();
        b->click();
        return b->objectName() + QStringLiteral("=") +
               (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (QLineEdit* t : w->findChildren<QLineEdit*>()) {
        if (!Dispuesto(t) || t->isReadOnly()) continue;
        const QString antes = t->text();
        t->setFocus();
        t->end(false);
        QTest::keyClick(t, Qt::Key_1);
        // A box whose text did not take it (full, or a key its rule refuses) is left as it was.
        if (t->text() == antes) continue;
        return t->objectName() + QStringLiteral("=") + t->text();
    }
    return {};
}

// The windows that may close those ways, and why nothing of the player's is lost: they keep
// no setting of the model that a return button would store, or they store on every close
// (ClosingStoresOrIsRefused checks those), or their own rule drops the change on a close
// from the title bar.
struct Cierre {
    const char* ventana;
    bool soloTitulo;  // the title bar and Alt+F4, not Esc
    const char* porque;
};
const std::vector<Cierre> kCierres = {
    {"frmAlazar", false, "each draw goes into the base at once; its return image stores nothing"},
    {"frmAcercaDe", false, "no setting"},
    {"frmAnalisisCB", false, "an analysis: no setting"},
    {"frmVentanaCopiarCB", false, "its own button copies at once; the return image stores nothing"},
    {"frmVentanaProceso", false, "the reduction's run: it ends itself, and keeps no setting"},
    {"frmPorcentajesReduccion", false, "a view"},
    {"frmIntervalosReduccion", false, "a view"},
    {"frmRadiografia", false, "a view"},
    {"frmInforme", false, "a report"},
    {"frmVisorTexto", false, "a report"},
    {"frmAnalisisFiltros", false, "stores the result on every close, as its return image"},
    {"frmSeleccionEquipos", true, "its rule: a close from the title bar leaves the names"},
};

const Cierre* PuedeCerrarse(const QString& ventana, Forma forma) {
    for (const Cierre& c : kCierres)
        if (ventana == QLatin1String(c.ventana) && !(c.soloTitulo && forma == Forma::Escape))
            return &c;
    return nullptr;
}

// The catalogue's windows, each as it first opens (a window's panels opened by a click are
// the same window; message boxes and file dialogs edit nothing).
std::vector<prueba::VentanaCatalogo> Ventanas() {
    std::vector<prueba::VentanaCatalogo> v;
    for (prueba::VentanaCatalogo& e : prueba::CatalogoVentanas())
        if (!e.nombre.contains(QLatin1Char(' '))) v.push_back(std::move(e));
    return v;
}

}  // namespace

Q_DECLARE_METATYPE(Forma)

class CierresTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    Modelo muestra_;
    std::unique_ptr<MensajesGuion> mensajes_;
    std::unique_ptr<DialogosGuion> dialogos_;

    // The window open, its parent shown behind it as its opener is. A window that deletes
    // itself once closed (the text viewer) is gone by then.
    struct Abierta {
        std::unique_ptr<QWidget> padre;
        QPointer<QWidget> w;
        ~Abierta() { prueba::CerrarYBorrar{}(w.data()); }
    };
    void Abrir(const prueba::VentanaCatalogo& e, Modelo& m, Abierta& a) {
        if (e.nombre != QLatin1String("frmCondici")) {
            a.padre = std::make_unique<QWidget>();
            a.padre->show();
        }
        a.w = e.abrir(m, a.padre.get());
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
        PrepararAplicacion();
        prueba::ModeloDeMuestra(muestra_);
        mensajes_ = std::make_unique<MensajesGuion>();
        dialogos_ = std::make_unique<DialogosGuion>();
    }
    void cleanupTestCase() {
        dialogos_.reset();
        mensajes_.reset();
    }

    void NoWindowDropsAChangeWhenClosed_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<Forma>("forma");
        const auto ventanas = Ventanas();
        for (int i = 0; i < int(ventanas.size()); ++i)
            for (Forma f : {Forma::Titulo, Forma::PeticionSistema, Forma::Escape})
                QTest::addRow("%s, %s", qPrintable(ventanas[std::size_t(i)].nombre),
                              qPrintable(NombreForma(f)))
                    << i << f;
    }
    void NoWindowDropsAChangeWhenClosed() {
        QFETCH(int, indice);
        QFETCH(Forma, forma);
        const prueba::VentanaCatalogo e = Ventanas()[std::size_t(indice)];
        Modelo m = muestra_;
        Abierta a;
        Abrir(e, m, a);
        QVERIFY(a.w && a.w->isVisible());
        const QString cambio = CambiarAlgo(a.w);
        const QStringList antes = Mostrado(a.w);
        Cerrar(a.w, forma);
        if (a.w && a.w->isVisible()) {
            // Refused: the window still shows what the player set.
            QCOMPARE(Mostrado(a.w), antes);
            if (!cambio.isEmpty()) QVERIFY2(antes.contains(cambio), qPrintable(cambio));
            return;
        }
        const Cierre* c = PuedeCerrarse(e.nombre, forma);
        QVERIFY2(c, qPrintable(QStringLiteral("%1 closed by %2 and dropped %3")
                                   .arg(e.nombre, NombreForma(forma),
                                        cambio.isEmpty() ? QStringLiteral("nothing") : cambio)));
    }

    // The windows that store on a close, or refuse it, seen through the model: the change
    // set, each way of closing, then what the model holds.
    void ClosingStoresOrIsRefused_data() {
        QTest::addColumn<Forma>("forma");
        for (Forma f : {Forma::Titulo, Forma::PeticionSistema, Forma::Escape})
            QTest::addRow("%s", qPrintable(NombreForma(f))) << f;
    }
    void ClosingStoresOrIsRefused() {
        QFETCH(Forma, forma);
        // "Opciones de Reducción": "Al 12" chosen, the close refused, the level kept on
        // screen and out of the options until the return image stores it.
        {
            OpcionesReduccion o;
            frmOpcionesReduccion w(o);
            w.show();
            QVERIFY(prueba::EsperarExpuesta(&w));
            auto* tipo = w.findChild<QComboBox*>("cboTipoReduccion");
            tipo->setCurrentIndex(tipo->findText(QStringLiteral("Al 12")));
            Cerrar(&w, forma);
            QVERIFY(w.isVisible());
            QCOMPARE(tipo->currentText(), QStringLiteral("Al 12"));
            QCOMPARE(o.TipoReduccion, 1);
            w.findChild<QToolButton*>("cmdVolver")->click();
            QVERIFY(!w.isVisible());
            QCOMPARE(o.TipoReduccion, 2);
        }
        // The filter analysis gives the main window its result boxes on every close.
        {
            Modelo m = muestra_;
            m.ResultadoVisible.fill('\0');
            frmAnalisisFiltros w(m, {});
            w.show();
            QVERIFY(prueba::EsperarExpuesta(&w));
            auto* caja = w.findChild<QLineEdit*>("txtCActual_6");
            QTest::keyClick(caja, Qt::Key_X);
            Cerrar(&w, forma);
            // Esc in a result box stays in the box: the window is left as it was.
            if (w.isVisible()) {
                QCOMPARE(forma, Forma::Escape);
                QCOMPARE(caja->text(), QStringLiteral("X"));
                w.findChild<QToolButton*>("cmdVolver")->click();
            }
            QCOMPARE(m.ResultadoVisible[6], 'X');
        }
        // The team names: the title bar's close leaves them, as the window's rule says; Esc
        // is refused with the typed name still in its box.
        {
            Modelo m;
            frmSeleccionEquipos w(m);
            w.show();
            QVERIFY(prueba::EsperarExpuesta(&w));
            auto* caja = w.findChild<QLineEdit*>("txtPartido_0");
            caja->setFocus();
            caja->setText(QStringLiteral("Osasuna-Alavés"));
            Cerrar(&w, forma);
            QCOMPARE(m.comb.base.equipos[0], std::string("Partido1"));
            QCOMPARE(w.isVisible(), forma == Forma::Escape);
            if (forma == Forma::Escape) {
                QCOMPARE(caja->text(), QStringLiteral("Osasuna-Alavés"));
                w.findChild<QToolButton*>("cmdVolver")->click();
                QCOMPARE(m.comb.base.equipos[0], std::string("Osasuna-Alavés"));
            }
        }
    }
};

QTEST_MAIN(CierresTest)
#include "cierres_test.moc"
