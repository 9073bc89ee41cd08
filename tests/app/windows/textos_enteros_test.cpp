// Every window of the program, in Spanish, on the smallest screen a player is expected to
// have, with the fonts the program installs: each text a label, button, check box, option
// button or frame title shows is shown whole (nothing cut at its own edge nor at a frame it
// lies in), and the window fits the screen.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <memory>
#include <vector>

#include "app/windows/arranque.h"
#include "kit/dialogos.h"
#include "kit/fuente_fija.h"
#include "kit/mensajes.h"
#include "platform/carpeta.h"
#include "support/catalogo_ventanas.h"
#include "support/espanol.h"
#include "support/esperas_ventana.h"
#include "support/pantalla.h"

using namespace mv;

namespace {

// Texts the program cuts on purpose, each with the reason; anything else cut is a fault.
// None today: the scrutiny's match labels, which show the first 12 characters of the teams
// with the whole name as their tooltip, are given the short text itself and show it whole.
struct Excepcion {
    const char* ventana;
    const char* prefijo;  // of the control's objectName
};
const std::vector<Excepcion> kCortados = {};

bool Exceptuado(const QString& ventana, const QWidget* c) {
    for (const Excepcion& e : kCortados)
        if (ventana == QLatin1String(e.ventana) &&
            c->objectName().startsWith(QLatin1String(e.prefijo)))
            return true;
    return false;
}

QString Tam(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// What a label needs to show its whole text at its present width.
QSize NecesitaEtiqueta(const QLabel* l) {
    if (l->wordWrap()) return {l->width(), l->heightForWidth(l->width())};
    return l->sizeHint();
}

// A push button's text and icon with the style's margins, without the least width Fusion
// gives every text button (a narrow "<" button still shows its whole text).
QSize NecesitaBoton(const QPushButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    opt.features = b->isDefault() || b->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                      : QStyleOptionButton::None;
    int w = 0, h = 0;
    if (!b->icon().isNull()) {
        w = b->iconSize().width() + 4;
        h = b->iconSize().height();
    }
    const QSize texto = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    w += texto.width();
    h = std::max(h, texto.height());
    if (b->menu()) w += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
    const int margen = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                       2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    int indicador = 0;
    if (opt.features & QStyleOptionButton::AutoDefaultButton)
        indicador = 2 * b->style()->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &opt, b);
    return {w + margen + indicador, std::max(h + margen + indicador, b->sizeHint().height())};
}

// The text a control shows, and what it needs to show it whole; an empty text: nothing
// to check.
struct Texto {
    QString texto;
    QSize necesita;
};

Texto TextoDe(QWidget* c) {
    if (auto* l = qobject_cast<QLabel*>(c)) {
        QString t = l->text();
        if (Qt::mightBeRichText(t) || l->textFormat() == Qt::RichText) {
            QTextDocument d;
            d.setHtml(t);
            t = d.toPlainText();
        }
        if (t.trimmed().isEmpty()) return {};
        return {t, NecesitaEtiqueta(l)};
    }
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        if (b->text().isEmpty()) return {};
        return {b->text(), NecesitaBoton(b)};
    }
    if (auto* b = qobject_cast<QToolButton*>(c)) {
        // An image button shows its text only where it has no image.
        const bool conTexto = b->toolButtonStyle() != Qt::ToolButtonIconOnly || b->icon().isNull();
        if (!conTexto || b->text().isEmpty()) return {};
        if (!b->icon().isNull()) return {b->text(), b->sizeHint()};
        // The text alone is drawn inside the button's frame, without the margins its size
        // hint asks for: a narrow "M" button still shows its whole letter.
        const int marco = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        return {b->text(),
                b->fontMetrics().size(Qt::TextShowMnemonic, b->text()) + QSize(marco, marco)};
    }
    if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
        auto* b = static_cast<QAbstractButton*>(c);
        if (b->text().isEmpty()) return {};
        return {b->text(), b->sizeHint()};
    }
    return {};
}

// The frame title of a group box inside the box.
bool TituloEntero(QGroupBox* g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect r =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    return g->rect().contains(r) &&
           r.width() >= g->fontMetrics().horizontalAdvance(g->title().remove(QLatin1Char('&')));
}

QString Nombre(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The first ancestor up to the window whose own area does not hold the whole control (a
// scroll area's view clips on purpose: the walk stops there); null when none.
QWidget* Recorta(QWidget* c, QWidget* ventana) {
    const QRect r(c->mapTo(ventana, QPoint(0, 0)), c->size());
    for (QWidget* a = c->parentWidget(); a && a != ventana->parentWidget(); a = a->parentWidget()) {
        auto* area =
            a->parentWidget() ? qobject_cast<QAbstractScrollArea*>(a->parentWidget()) : nullptr;
        if (area && area->viewport() == a) return nullptr;
        if (!QRect(a->mapTo(ventana, QPoint(0, 0)), a->size()).contains(r)) return a;
        if (a == ventana) break;
    }
    return nullptr;
}

// Each fault of the window, one line each: control, text, and what is wrong.
QStringList Cortes(const QString& nombre, QWidget* ventana) {
    QStringList fallos;
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize marco = ventana->frameGeometry().size();
    if (marco.width() > zona.width() || marco.height() > zona.height())
        fallos << QStringLiteral("%1: la ventana (%2) no cabe en %3")
                      .arg(nombre, Tam(marco), Tam(zona.size()));
    for (QWidget* c : ventana->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->window() != ventana || Exceptuado(nombre, c)) continue;
        QString texto;
        QString falta;
        if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty()) {
            texto = g->title();
            if (!TituloEntero(g))
                falta = QStringLiteral("el título no cabe en %1").arg(Tam(g->size()));
        } else {
            const Texto t = TextoDe(c);
            if (t.texto.isEmpty()) continue;
            texto = t.texto;
            if (t.necesita.width() > c->width() || t.necesita.height() > c->height())
                falta =
                    QStringLiteral("necesita %1, tiene %2").arg(Tam(t.necesita), Tam(c->size()));
        }
        if (falta.isEmpty())
            if (QWidget* a = Recorta(c, ventana))
                falta = QStringLiteral("recortado por %1 (%2 en %3)")
                            .arg(Nombre(a), Tam(c->size()), Tam(a->size()));
        if (!falta.isEmpty())
            fallos << QStringLiteral("%1: %2 (%3) «%4»: %5")
                          .arg(nombre, Nombre(c), QString::fromLatin1(c->metaObject()->className()),
                               texto.simplified().left(80), falta);
    }
    return fallos;
}

}  // namespace

class TextosEnterosTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    Modelo muestra_;
    std::unique_ptr<MensajesGuion> mensajes_;
    std::unique_ptr<DialogosGuion> dialogos_;

  private slots:
    void initTestCase() {
        QVERIFY2(prueba::kEspanol && std::setlocale(LC_ALL, "es_ES.UTF-8"),
                 "falta el locale es_ES.UTF-8 (locale-gen es_ES.UTF-8)");
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
        PrepararAplicacion();
        QCOMPARE(QLocale().name(), QStringLiteral("es_ES"));
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
        // The fonts the install script brings (fonts-dejavu-core).
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")) &&
                     QFontInfo(FuenteFija()).family() == QStringLiteral("DejaVu Sans Mono"),
                 "faltan las fuentes DejaVu (fonts-dejavu-core)");
        prueba::ModeloDeMuestra(muestra_);
        QVERIFY(muestra_.NumeroApuestas > 0);
        mensajes_ = std::make_unique<MensajesGuion>();
        dialogos_ = std::make_unique<DialogosGuion>();
    }
    void cleanupTestCase() {
        dialogos_.reset();
        mensajes_.reset();
    }

    // The check itself, on a small window of its own: each kind of cut it must report, and
    // narrow controls whose text still shows whole, which it must let pass.
    void CutTextsAreReported_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("cortado");
        QTest::newRow("label narrower than its text") << "lblEstrecha" << true;
        QTest::newRow("wrapped label one line short") << "lblNota" << true;
        QTest::newRow("button narrower than its text") << "cmdEstrecho" << true;
        QTest::newRow("check box narrower than its text") << "chkEstrecha" << true;
        QTest::newRow("label past its frame's edge") << "lblFuera" << true;
        QTest::newRow("frame title wider than the frame") << "fraEstrecho" << true;
        QTest::newRow("narrow button with a short text") << "cmdMenor" << false;
        QTest::newRow("narrow letter button") << "cmdM" << false;
        QTest::newRow("label with room") << "lblHolgada" << false;
    }
    void CutTextsAreReported() {
        QFETCH(QString, control);
        QFETCH(bool, cortado);
        QWidget w;
        auto Poner = [&w](QWidget* c, const char* nombre, const QRect& r) {
            c->setParent(&w);
            c->setObjectName(QLatin1String(nombre));
            c->setGeometry(r);
        };
        const QString largo = QStringLiteral("Aciertos permitidos del grupo");
        Poner(new QLabel(largo), "lblEstrecha", {0, 0, 60, 30});
        auto* nota = new QLabel(largo + QLatin1Char(' ') + largo);
        nota->setWordWrap(true);
        Poner(nota, "lblNota", {0, 40, 120, nota->fontMetrics().height() + 2});
        Poner(new QPushButton(largo), "cmdEstrecho", {0, 80, 60, 30});
        Poner(new QCheckBox(largo), "chkEstrecha", {0, 120, 60, 30});
        auto* marco = new QFrame;
        Poner(marco, "picMarco", {200, 0, 100, 40});
        auto* fuera = new QLabel(QStringLiteral("Bote"), marco);
        fuera->setObjectName(QStringLiteral("lblFuera"));
        fuera->setGeometry(QRect(QPoint(80, 0), fuera->sizeHint()));
        Poner(new QGroupBox(largo), "fraEstrecho", {200, 60, 60, 60});
        Poner(new QPushButton(QStringLiteral("<")), "cmdMenor", {200, 140, 36, 30});
        auto* m = new QToolButton;
        m->setText(QStringLiteral("M"));
        Poner(m, "cmdM", {240, 140, 24, 22});
        auto* holgada = new QLabel(QStringLiteral("Bote"));
        Poner(holgada, "lblHolgada", QRect(QPoint(300, 140), holgada->sizeHint() + QSize(4, 4)));
        w.resize(400, 200);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        const QStringList fallos = Cortes(QStringLiteral("prueba"), &w);
        const QString marca = QStringLiteral(": %1 (").arg(control);
        const bool visto = std::any_of(fallos.begin(), fallos.end(),
                                       [&marca](const QString& f) { return f.contains(marca); });
        QVERIFY2(visto == cortado, qPrintable(fallos.join(QLatin1Char('\n'))));
    }

    void EveryTextShowsWhole_data() {
        QTest::addColumn<int>("indice");
        const auto catalogo = prueba::CatalogoVentanas();
        for (int i = 0; i < int(catalogo.size()); ++i)
            QTest::newRow(catalogo[std::size_t(i)].nombre.toUtf8().constData()) << i;
    }
    void EveryTextShowsWhole() {
        QFETCH(int, indice);
        const prueba::VentanaCatalogo entrada = prueba::CatalogoVentanas()[std::size_t(indice)];
        Modelo modelo = muestra_;
        prueba::VentanaAbierta w(entrada.abrir(modelo, nullptr));
        QVERIFY(w && w->isVisible());
        QTest::qWait(100);  // what the window does as soon as it shows
        // A picture of every window for whoever wants to look at them all.
        const QString capturas = qEnvironmentVariable("MARVENTO_CAPTURAS");
        if (!capturas.isEmpty())
            w->grab().save(capturas + QLatin1Char('/') + entrada.nombre + QStringLiteral(".png"));
        const QStringList fallos = Cortes(entrada.nombre, w.get());
        // One line each, whole (a failure's message is cut short).
        for (const QString& f : fallos) qInfo().noquote() << f;
        QVERIFY2(
            fallos.isEmpty(),
            qPrintable(QStringLiteral("%1 textos cortados, listados arriba").arg(fallos.size())));
    }
};

QTEST_MAIN(TextosEnterosTest)
#include "textos_enteros_test.moc"
