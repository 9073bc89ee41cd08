// Every window of the program on a player's desktop, framed by a window manager: each one
// opened over the place of the window that opens it (the main window in the middle of the
// free area), its title bar and its whole frame in the screen's free area, where it first
// settles and still a second later, and opened again at the very same place.
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <memory>

#include "app/windows/arranque.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "platform/carpeta.h"
#include "support/catalogo_ventanas.h"
#include "support/colocacion.h"
#include "support/espanol.h"

using namespace mv;

class CatalogoColocacionTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    Modelo muestra_;
    std::unique_ptr<MensajesGuion> mensajes_;
    std::unique_ptr<DialogosGuion> dialogos_;
    // The window the others open over, where the main window stands on a player's screen:
    // below the top, a little in from the left, smaller than the screen.
    std::unique_ptr<QWidget> abridor_;
    QRect sitio_, abridorCliente_;

  private slots:
    void initTestCase() {
        QVERIFY2(prueba::ConGestorDeVentanas(),
                 "these tests need the X11 platform (QT_QPA_PLATFORM=xcb) and a window manager");
        QVERIFY2(prueba::kEspanol && std::setlocale(LC_ALL, "es_ES.UTF-8"),
                 "falta el locale es_ES.UTF-8 (locale-gen es_ES.UTF-8)");
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
        PrepararAplicacion();
        prueba::ModeloDeMuestra(muestra_);
        QVERIFY(muestra_.NumeroApuestas > 0);
        mensajes_ = std::make_unique<MensajesGuion>();
        dialogos_ = std::make_unique<DialogosGuion>();
        abridor_ = std::make_unique<QWidget>();
        abridor_->setWindowTitle(QStringLiteral("Marvento"));
        abridor_->resize(900, 600);
        abridor_->move(120, 60);
        abridor_->show();
        prueba::Lugar l;
        const QString fallos = prueba::FallosColocacion(abridor_.get(), &l);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos));
        sitio_ = l.marco;
        abridorCliente_ = l.cliente;
    }
    void cleanupTestCase() {
        abridor_.reset();
        dialogos_.reset();
        mensajes_.reset();
    }

    void EveryWindowOpensOverItsOpenerInSight_data() {
        QTest::addColumn<int>("indice");
        const std::vector<prueba::VentanaCatalogo> catalogo = prueba::CatalogoVentanas();
        for (std::size_t i = 0; i < catalogo.size(); ++i)
            QTest::newRow(qPrintable(catalogo[i].nombre)) << int(i);
    }
    // Each window opened twice, as a player opens it again: the first opening, which meets
    // what the program has not shown yet (a font, a style, a frame of another kind than the
    // last), lands where the later one does, to the pixel.
    void EveryWindowOpensOverItsOpenerInSight() {
        QFETCH(int, indice);
        const prueba::VentanaCatalogo entrada = prueba::CatalogoVentanas()[std::size_t(indice)];
        // The main window opens on its own, the others over the window that opens them.
        const bool principal = entrada.nombre == QStringLiteral("frmCondici");
        QRect primera;
        for (int vez = 1; vez <= 2; ++vez) {
            Modelo modelo = muestra_;
            prueba::VentanaAbierta w(entrada.abrir(modelo, principal ? nullptr : abridor_.get()));
            QVERIFY(w);
            QRect lugar;
            bool enmarcada = false;
            const QString fallos =
                Abierta(entrada.nombre, w.get(), principal, entrada.tocada, &lugar, &enmarcada);
            QVERIFY2(
                fallos.isEmpty(),
                qPrintable(entrada.nombre + QStringLiteral(", opening %1: ").arg(vez) + fallos));
            // A window that closed itself before it was framed has only the place it asked for.
            if (!enmarcada) continue;
            qInfo("%s, opening %d: frame %s", qPrintable(entrada.nombre), vez,
                  qPrintable(prueba::TextoRect(lugar)));
            if (primera.isNull())
                primera = lugar;
            else
                QVERIFY2(
                    lugar == primera,
                    qPrintable(entrada.nombre + QStringLiteral(": opened again at ") +
                               prueba::TextoRect(lugar) + QStringLiteral(", first opened at ") +
                               prueba::TextoRect(primera)));
        }
    }

  private:
    // What is wrong with the shown window `w` of the catalogue's entry `nombre`, empty when
    // nothing is; `lugar` receives its frame. `enmarcada` is cleared where it closed itself
    // before it was framed, and the place it asked for was judged. `tocada`: the entry acted on
    // the window after it showed.
    QString Abierta(const QString& nombre, QWidget* w, bool principal, bool tocada, QRect* lugar,
                    bool* enmarcada) {
        prueba::Lugar l;
        QString fallos;
        // The main window, which no window opens, opens in the middle of the free area.
        if (w->isVisible())
            fallos = prueba::FallosSobre(w, principal ? w->screen()->availableGeometry() : sitio_,
                                         &l, tocada);
        *enmarcada = w->isVisible();
        if (!*enmarcada) {
            // The reduction window closes itself when its job ends, on the sample's few
            // columns before (or while) the desktop frames it: the place it asked for is
            // judged, its frame taken to be its opener's.
            if (nombre != QStringLiteral("frmVentanaProceso"))
                return QStringLiteral("closed before it was judged");
            const QMargins marco(abridorCliente_.left() - sitio_.left(),
                                 abridorCliente_.top() - sitio_.top(),
                                 sitio_.right() - abridorCliente_.right(),
                                 sitio_.bottom() - abridorCliente_.bottom());
            const QRect pedido = w->geometry().marginsAdded(marco);
            const QRect zona = w->screen()->availableGeometry();
            const QRect esperado = prueba::CentradoEn(pedido.size(), sitio_, zona);
            *lugar = pedido;
            if (!zona.contains(pedido) ||
                (pedido.topLeft() - esperado.topLeft()).manhattanLength() > 4)
                return QStringLiteral("asked for ") + prueba::TextoRect(pedido) +
                       QStringLiteral(", expected at ") + prueba::TextoRect(esperado) +
                       QStringLiteral(" within the free area");
            return {};
        }
        qInfo("%s: frame %s, client %s", qPrintable(nombre), qPrintable(prueba::TextoRect(l.marco)),
              qPrintable(prueba::TextoRect(l.cliente)));
        *lugar = l.marco;
        return fallos;
    }
};

QTEST_MAIN(CatalogoColocacionTest)
#include "catalogo_colocacion_test.moc"
