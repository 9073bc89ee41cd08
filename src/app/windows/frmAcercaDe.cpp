/*
 * The About dialog: a dark tab bar over three panels (contact, history, credits) that share one
 * grid cell, with MostrarPestana making exactly one of them visible and its tab bold. Hovering a
 * tab label underlines and lightens it, and any mouse move over the bar or the dialog itself
 * clears that highlight again. The credits panel pairs a PanelBurbujas strip, whose own 15 ms
 * timer lifts and respawns bubbles, with a column of labels that Timer1_ rolls upward and wraps
 * back below the viewer. InstalarHistoria copies the history from the resources into the program
 * folder at startup, and CargarHistoria reads it back when the dialog is built. Detener stops both
 * timers on close, on done and on destruction.
 */
#include "app/windows/frmAcercaDe.h"

#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "kit/etiqueta.h"
#include "kit/recursos.h"
#include "kit/ventanas.h"
#include "model/configuracion.h"
#include "platform/carpeta.h"
#include "platform/guardado_atomico.h"
#include "platform/lectura_acotada.h"

namespace mv {

namespace {

// Resolved inside the program folder by RutaPrograma, both when the history is installed and when
// it is loaded.
const char* const kFicheroHistoria = "History.txt";
// Size limit in bytes; a bigger history file, like a missing one, shows TextoHistoriaErronea
// instead.
constexpr std::uintmax_t kHistoriaMaxima = 70000;

// Contact details and notices of the maker.
const char* const kEmailGeneral = "contacto@marvento.invalid";
const char* const kEmailTecnico = "soporte@marvento.invalid";
// Joined with kRevision by a blank in the LblVersion label.
const char* const kVersion = "10Di4";
const char* const kRevision = "(r04)";
const char* const kFechaModificacion = "12/12/2026";
const char* const kPropiedad =
    "Marvento es propiedad de sus autores. Todos los derechos reservados.\n"
    "Prohibida su distribución sin permiso.";

// 20 ms gives 50 ticks a second.
constexpr int kPasoCreditosMs = 20;
// The credits roll two thirds of a pixel a tick: about 33 pixels a second.
constexpr double kPasoCreditosPx = 2.0 / 3.0;

// The hovered tab turns light grey; the others stay white on the dark blue bar.
QColor ColorPestana(bool resaltada) { return resaltada ? QColor(0xC0, 0xC0, 0xC0) : Qt::white; }

// Our own pictures, drawn once: a ball for the logo, a die showing 1 X 2.
QPixmap DibujarLogo() {
    // A 72x72 transparent square holding a circle of radius 32 centred at (36,36).
    QPixmap px(72, 72);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 250, 250));
    p.setPen(QPen(QColor(30, 60, 110), 3));
    p.drawEllipse(QRectF(4, 4, 64, 64));
    QPolygonF pent;
    // Five vertices on a radius of 13 around the centre, starting straight up (-pi/2) and stepping
    // 72 degrees.
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        pent << QPointF(36 + 13 * std::cos(a), 36 + 13 * std::sin(a));
    }
    p.setBrush(QColor(30, 60, 110));
    p.setPen(Qt::NoPen);
    p.drawPolygon(pent);
    p.setPen(QPen(QColor(30, 60, 110), 2));
    for (const QPointF& v : pent) {
        const QPointF d = v - QPointF(36, 36);
        // Each spoke runs outward along its vertex's direction for 1.45 radii, so it ends 13 *
        // 2.45 = about 32 pixels from the centre, at the circle's edge.
        p.drawLine(v, v + d * 1.45);
    }
    return px;
}

QPixmap DibujarDado() {
    // Three 44-pixel faces 48 pixels apart start at x = 4, 52 and 100; the last ends at 144,
    // inside the 150-pixel width.
    QPixmap px(150, 56);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const char* caras[3] = {"1", "X", "2"};
    for (int k = 0; k < 3; ++k) {
        const QRectF r(4 + k * 48, 6, 44, 44);
        p.setPen(QPen(QColor(60, 60, 60), 2));
        // The middle "X" face is blue; "1" and "2" are orange.
        p.setBrush(k == 1 ? QColor(0x80, 0xC0, 0xFF) : QColor(255, 192, 128));
        p.drawRoundedRect(r, 8, 8);
        QFont f = p.font();
        f.setBold(true);
        f.setPointSize(18);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(caras[k]));
    }
    return px;
}

}  // namespace

// ---------------------------------------------------------------------------------
PanelBurbujas::PanelBurbujas(QWidget* parent) : QWidget(parent), gen_(std::random_device{}()) {
    setObjectName("picBurbujas");
    // paintEvent paints every pixel black first, so Qt need not clear the background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedWidth(64);
    setMinimumHeight(260);
    // A fixed pace instead of a busy loop: the event loop stays free between steps.
    timer_.setInterval(15);
    connect(&timer_, &QTimer::timeout, this, [this] {
        Paso();
        update();
    });
    // This seed uses the height the widget has before layout; showEvent seeds again once the strip
    // has its real height.
    Sembrar();
}

float PanelBurbujas::Rnd() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }

// Amplitude 3..23 pixels, phase 0..3, start 10 pixels below the bottom edge, speed 0.5..2.5 pixels
// a step, radius 3..5.
void PanelBurbujas::Nacer(Burbuja& b) {
    b.A = 20 * Rnd() + 3;
    b.fase = 3 * Rnd();
    b.y = float(height()) + 10;
    b.v = 2 * Rnd() + 0.5f;
    b.r = 2 * Rnd() + 3;
}

void PanelBurbujas::Sembrar() {
    for (Burbuja& b : burbujas_) Nacer(b);
}

void PanelBurbujas::Arrancar() {
    corriendo_ = true;
    timer_.start();
}

void PanelBurbujas::Parar() {
    corriendo_ = false;
    timer_.stop();
}

// Each step lifts a bubble by its speed and advances its phase by kPasoFase / v, so a slower
// bubble sways more per step; a bubble that passes the top edge is reborn below the bottom.
void PanelBurbujas::Paso() {
    for (Burbuja& b : burbujas_) {
        // Once Parar has run, a step moves nothing.
        if (!corriendo_) return;
        b.y -= b.v;
        b.fase += kPasoFase / b.v;
        if (b.y < 0) Nacer(b);
    }
}

void PanelBurbujas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 255), 2.0));
    p.setBrush(Qt::NoBrush);
    for (const Burbuja& b : burbujas_) {
        // sin(6.28 * fase) makes a phase change of 1 one full sway, kept within the rounded
        // amplitude on either side of kCentro.
        const float x = std::round(b.A) * std::sin(6.28f * b.fase) + kCentro;
        p.drawEllipse(QPointF(x, b.y), b.r, b.r);
    }
}

// ---------------------------------------------------------------------------------
frmAcercaDe::frmAcercaDe(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAcercaDe");
    setWindowTitle(QStringLiteral("Acerca de ..."));
    MantenerEnPantalla(this);
    setModal(true);
    setMouseTracking(true);
    // The maker's web site is a setting of the configuration file.
    const QString web = QString::fromStdString(LeerConfiguracion().web);

    // Tab bar.
    picOpciones_ = new QWidget(this);
    picOpciones_->setObjectName("picOpciones");
    picOpciones_->setAutoFillBackground(true);
    QPalette pal = picOpciones_->palette();
    pal.setColor(QPalette::Window, QColor(30, 60, 110));
    picOpciones_->setPalette(pal);
    picOpciones_->setMouseTracking(true);
    // The bar's own mouse moves reach eventFilter, which clears the highlight over the bar's empty
    // parts.
    picOpciones_->installEventFilter(this);
    auto* barra = new QHBoxLayout(picOpciones_);
    barra->setContentsMargins(14, 8, 14, 8);
    barra->setSpacing(28);
    // Each tab is a clickable label two points larger: hovering highlights it, a click shows its
    // panel, and the new label is stored through `l` into its member.
    auto pestana = [&](QLabel*& l, const char* nombre, const QString& texto, Pestana p) {
        auto* e = new EtiquetaClic(texto, picOpciones_);
        e->setObjectName(nombre);
        e->setCursor(Qt::PointingHandCursor);
        QFont f = e->font();
        f.setPointSize(f.pointSize() + 2);
        e->setFont(f);
        connect(e, &EtiquetaClic::hovered, this, [this, e] { ResaltarPestana(e); });
        connect(e, &EtiquetaClic::clicked, this, [this, p] { MostrarPestana(p); });
        barra->addWidget(e);
        l = e;
    };
    pestana(lblContacto_, "lblContacto", QStringLiteral("Contacto"), Pestana::Contacto);
    pestana(lblHistoria_, "lblHistoria", QStringLiteral("Historia"), Pestana::Historia);
    pestana(lblCreditos_, "lblCreditos", QStringLiteral("Créditos"), Pestana::Creditos);
    barra->addStretch();

    // Contact panel.
    txtContacto_ = new QPlainTextEdit(this);
    txtContacto_->setObjectName("txtContacto");
    txtContacto_->setReadOnly(true);
    txtContacto_->setPlainText(QStringLiteral("Email de contacto general : ") + kEmailGeneral +
                               "\n\n" + QStringLiteral("Email de contacto técnico : ") +
                               kEmailTecnico + "\n\n" + QStringLiteral("Portal :") + "\n" + web);

    // History panel.
    txtHistoria_ = new QPlainTextEdit(this);
    txtHistoria_->setObjectName("txtHistoria");
    txtHistoria_->setReadOnly(true);
    // Text against the frame reads cramped; a margin gives it air.
    for (QPlainTextEdit* t : {txtContacto_, txtHistoria_}) t->document()->setDocumentMargin(10);

    // Credits panel: the bubbles on the left, the rolling credits on the right.
    panelCreditos_ = new QWidget(this);
    panelCreditos_->setObjectName("panelCreditos");
    auto* hc = new QHBoxLayout(panelCreditos_);
    hc->setContentsMargins(0, 0, 0, 0);
    hc->setSpacing(0);
    picBurbujas_ = new PanelBurbujas(panelCreditos_);
    hc->addWidget(picBurbujas_);
    visorScroll_ = new QWidget(panelCreditos_);
    visorScroll_->setObjectName("visorScroll");
    visorScroll_->setAutoFillBackground(true);
    QPalette pv = visorScroll_->palette();
    pv.setColor(QPalette::Window, QColor(12, 24, 48));
    pv.setColor(QPalette::WindowText, QColor(235, 240, 250));
    visorScroll_->setPalette(pv);
    // Stretch 1 gives the viewer all the width beyond the 64-pixel bubble strip.
    hc->addWidget(visorScroll_, 1);

    // PicScroll_ sits in the viewer with no layout, so DesplazarCreditos places it by hand and
    // whatever lies outside the viewer is clipped.
    PicScroll_ = new QWidget(visorScroll_);
    PicScroll_->setObjectName("PicScroll");
    auto* vs = new QVBoxLayout(PicScroll_);
    vs->setContentsMargins(16, 8, 16, 8);
    vs->setSpacing(10);
    auto etiqueta = [&](const char* nombre, const QString& texto, int puntos, bool negrita) {
        auto* l = new QLabel(texto, PicScroll_);
        l->setObjectName(nombre);
        l->setAlignment(Qt::AlignHCenter);
        l->setWordWrap(true);
        QFont f = l->font();
        f.setPointSize(f.pointSize() + puntos);
        f.setBold(negrita);
        l->setFont(f);
        vs->addWidget(l);
        return l;
    };
    auto* logo = etiqueta("ImgLogoAcercade", QString(), 0, false);
    logo->setPixmap(DibujarLogo());
    etiqueta("Label2", QStringLiteral("GOLES"), 8, true);
    etiqueta("LblVersion", QStringLiteral("Versión ") + kVersion + QStringLiteral(" ") + kRevision,
             1, true);
    etiqueta("lblFechaModi", QStringLiteral("Ultima actualización : ") + kFechaModificacion, 0,
             false);
    etiqueta("Label1", QStringLiteral("Portal con información sobre Marvento :"), 0, false);
    etiqueta("lblWebMarvento", web, 0, true);
    etiqueta("lblAgradecimientos",
             QStringLiteral("Agradecimientos especiales a todos los jugadores que nos escriben "
                            "por todas sus ideas, sin las cuales este programa posiblemente no "
                            "sería lo que es..."),
             0, false);
    // Read as UTF-8 for its accented letters, one point smaller than the other labels.
    etiqueta("lblPropiedad", QString::fromUtf8(kPropiedad), -1, false);
    auto* dado = etiqueta("imgDado1x2", QString(), 0, false);
    dado->setPixmap(DibujarDado());

    // The three panels share one place; a tab shows one of them.
    auto* zona = new QGridLayout;
    zona->setContentsMargins(10, 10, 10, 10);
    zona->addWidget(txtContacto_, 0, 0);
    zona->addWidget(txtHistoria_, 0, 0);
    zona->addWidget(panelCreditos_, 0, 0);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(picOpciones_);
    raiz->addLayout(zona, 1);
    resize(620, 440);

    // The history text is loaded, every tab is set to plain white, and the credits show first.
    CargarHistoria();
    ReiniciarPestanas();
    MostrarPestana(Pestana::Creditos);

    // The credits roll whether or not they are visible.
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(kPasoCreditosMs);
    connect(Timer1_, &QTimer::timeout, this, &frmAcercaDe::DesplazarCreditos);
    Timer1_->start();
}

frmAcercaDe::~frmAcercaDe() { Detener(); }

QString frmAcercaDe::TextoHistoriaErronea() {
    return QStringLiteral("Fichero de Historia (") + kFicheroHistoria +
           QStringLiteral(") no encontrado o erróneo");
}

// Reached at startup through PrepararCarpetaPrograma, before any dialog exists, so it is static
// and touches no widget.
void frmAcercaDe::InstalarHistoria() {
    const std::filesystem::path destino = RutaPrograma(kFicheroHistoria);
    IniciarRecursos();
    QFile origen(QStringLiteral(":/History.txt"));
    // Without the resource, whatever file is already in the program folder stays as it is.
    if (!origen.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = origen.readAll();
    // The history is the program's own: a copy left by another build is replaced.
    std::string actual, error;
    // A copy identical to the resource is left untouched; a missing, unreadable or different one
    // is rewritten through EscribirFicheroSeguro.
    if (LeerFichero(destino, actual, error) &&
        actual == std::string_view(bytes.constData(), size_t(bytes.size())))
        return;
    EscribirFicheroSeguro(destino, std::string_view(bytes.constData(), size_t(bytes.size())),
                          error);
}

void frmAcercaDe::CargarHistoria() {
    const std::filesystem::path ruta = RutaPrograma(kFicheroHistoria);
    std::error_code ec;
    // With an error_code, a missing file sets ec instead of throwing, and falls through to the
    // error text.
    const std::uintmax_t tam = std::filesystem::file_size(ruta, ec);
    if (!ec && tam <= kHistoriaMaxima) {
        std::string texto, error;
        if (LeerTexto(ruta, texto, error)) {
            const QString q = QString::fromStdString(texto);
            // A text is accepted only if it begins with "HISTORIA" in capitals; any other readable
            // file counts as erroneous.
            if (q.startsWith(QStringLiteral("HISTORIA"), Qt::CaseSensitive)) {
                txtHistoria_->setPlainText(q);
                return;
            }
        }
    }
    txtHistoria_->setPlainText(TextoHistoriaErronea());
}

// Bolds the chosen tab and shows only its panel; it does not change the hover highlight.
void frmAcercaDe::MostrarPestana(Pestana p) {
    auto negrita = [](QLabel* l, bool b) {
        QFont f = l->font();
        f.setBold(b);
        l->setFont(f);
    };
    negrita(lblContacto_, p == Pestana::Contacto);
    negrita(lblHistoria_, p == Pestana::Historia);
    negrita(lblCreditos_, p == Pestana::Creditos);
    txtContacto_->setVisible(p == Pestana::Contacto);
    txtHistoria_->setVisible(p == Pestana::Historia);
    panelCreditos_->setVisible(p == Pestana::Creditos);
}

// Puts every tab back to white without underline, the state shown while no tab is hovered.
void frmAcercaDe::ReiniciarPestanas() {
    for (QLabel* l : {lblContacto_, lblHistoria_, lblCreditos_}) {
        QFont f = l->font();
        f.setUnderline(false);
        l->setFont(f);
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, ColorPestana(false));
        l->setPalette(pl);
    }
}

// Clears the other tabs first, so at most one tab is highlighted at a time.
void frmAcercaDe::ResaltarPestana(QLabel* l) {
    ReiniciarPestanas();
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette pl = l->palette();
    pl.setColor(QPalette::WindowText, ColorPestana(true));
    l->setPalette(pl);
}

bool frmAcercaDe::eventFilter(QObject* obj, QEvent* ev) {
    // Moves over a tab stop at its label; those that reach the bar are off every tab.
    if (obj == picOpciones_ && ev->type() == QEvent::MouseMove) ReiniciarPestanas();
    return QDialog::eventFilter(obj, ev);
}

// With mouse tracking on, moves over the dialog outside the tab labels clear the highlight too.
void frmAcercaDe::mouseMoveEvent(QMouseEvent* ev) {
    ReiniciarPestanas();
    QDialog::mouseMoveEvent(ev);
}

// Each tick resizes the column to the viewer's width and its own preferred height, then lifts it
// 2/3 pixel. Once its top has risen past -alto, the whole column is above the viewer and it
// restarts at the viewer's bottom edge. With a 600-pixel column starting at 0, that takes 600 /
// (2/3) = 900 ticks, 18 seconds.
void frmAcercaDe::DesplazarCreditos() {
    // Positions kept in fractions of a pixel so the slow pace stays smooth.
    static_assert(kPasoCreditosPx > 0);
    const double alto = PicScroll_->sizeHint().height();
    PicScroll_->resize(visorScroll_->width(), int(alto));
    if (yScroll_ > -alto)
        yScroll_ -= kPasoCreditosPx;
    else
        yScroll_ = visorScroll_->height();
    // floor rounds toward lower values, so -0.3 becomes -1 rather than 0, and the column keeps a
    // steady pace as it passes the top edge.
    PicScroll_->move(0, int(std::floor(yScroll_)));
}

void frmAcercaDe::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Corriendo is false before the first showing and after Detener.
    if (!picBurbujas_->Corriendo()) {
        // The first opening shows the credits at once; later rounds enter from below.
        yScroll_ = 12;
        // 12 pixels below the viewer's top, so the logo is seen at once.
        PicScroll_->move(0, int(yScroll_));
        picBurbujas_->Sembrar();  // the strip has its real height only now
        picBurbujas_->Arrancar();
    }
}

// Stops the bubbles' timer and the credits' timer; closeEvent, done and the destructor all call
// it, so the dialog stops however it ends.
void frmAcercaDe::Detener() {
    picBurbujas_->Parar();
    Timer1_->stop();
}

void frmAcercaDe::closeEvent(QCloseEvent* ev) {
    Detener();
    QDialog::closeEvent(ev);
}

// accept and reject end here without always passing closeEvent, so the timers are stopped here as
// well.
void frmAcercaDe::done(int r) {
    Detener();
    QDialog::done(r);
}

}  // namespace mv
