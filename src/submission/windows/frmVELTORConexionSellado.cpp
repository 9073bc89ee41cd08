/*
 * Status window of the submission. On first show it fills a summary of the point of sale, game,
 * bet count and amount. "Sellar en el portal" runs ConsultarDirectorioPuntosVenta in a
 * QtConcurrent worker watched by intento_. The worker reports through a Salida, which queues each
 * report onto the window, so the log, the counter and the boxes change on the user-interface
 * thread in the order reported. Both buttons stay disabled from the click until the watcher's
 * finished signal reaches FinIntento, and the destructor waits for the worker before the window
 * goes.
 */
#include "submission/windows/frmVELTORConexionSellado.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "common/formato.h"
#include "kit/escritorio.h"
#include "kit/fuente_fija.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/recursos.h"
#include "kit/texto_qt.h"
#include "model/combinacion.h"
#include "model/configuracion.h"

namespace mv {

namespace {
// Built once and shared by every box and by the question, so all of them carry the same title.
const QString kTitulo = QString::fromLatin1(kTituloSellado);
}  // namespace

// The exchange runs in a worker; each of its reports becomes a queued call on the window,
// so the controls change on the user-interface thread and in the order reported.
class frmVELTORConexionSellado::Salida : public SalidaSellado {
  public:
    explicit Salida(frmVELTORConexionSellado* w) : w_(w) {}

    void Registrar(const std::string& texto, bool nuevo) override {
        // The text becomes a QString in the worker and is captured by value, so the caller's
        // string may go as soon as Registrar returns.
        En([t = Q(texto), nuevo](frmVELTORConexionSellado* w) { w->Registrar(t, nuevo); });
    }
    void MostrarContador(bool visible) override {
        En([visible](frmVELTORConexionSellado* w) { w->lblContador_->setVisible(visible); });
    }
    void Contar(std::int64_t n) override {
        En([n](frmVELTORConexionSellado* w) { w->lblContador_->setText(QString::number(n)); });
    }
    void AbrirPagina(const std::string& url) override {
        // Whether a browser takes it is not reported: the stamping goes on there or not.
        En([u = Q(url)](frmVELTORConexionSellado*) { AbrirConEscritorio(QUrl(u)); });
    }
    void Mostrar(const std::string& texto, Caja caja) override {
        En([t = Q(texto), caja](frmVELTORConexionSellado* w) {
            Mensajes::Actual().Mostrar(
                w, t, caja == Caja::Error ? Icono::Error : Icono::Informacion, kTitulo);
        });
    }

  private:
    // The window outlives the attempt (its destructor waits for it), and calls still
    // queued when it goes are dropped with it.
    template <class F>
    void En(F f) {
        frmVELTORConexionSellado* w = w_;
        // With w as its context, the functor runs on the window's thread. QueuedConnection forces
        // queueing, and calls posted from the single worker keep their order.
        QMetaObject::invokeMethod(
            w, [w, f] { f(w); }, Qt::QueuedConnection);
    }
    frmVELTORConexionSellado* w_;
};

frmVELTORConexionSellado::frmVELTORConexionSellado(const Modelo& modelo, QWidget* parent)
    : VentanaHerramienta(parent), modelo_(modelo) {
    IniciarRecursos();
    setObjectName("frmVELTORConexionSellado");
    setWindowTitle(QStringLiteral("Ventana de Estado"));

    auto* resumen = PanelClaro(this, QStringLiteral("picResumen"));
    QFont fija = FuenteFija();
    // The summary uses a fixed-width font one point larger than the window's, so its dotted labels
    // line up.
    fija.setPointSize(font().pointSize() + 1);
    auto etiqueta = [&](const char* nombre) {
        auto* l = new QLabel(resumen);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFont(fija);
        // The player can select the summary text to copy it, for example the registration code.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblCodigoRegistro_ = etiqueta("lblCodigoRegistro");
    lblTipoJuego_ = etiqueta("lblTipoJuego");
    lblApuestas_ = etiqueta("lblApuestas");
    lblImporte_ = etiqueta("lblImporte");
    auto* imgSellar = new QLabel(resumen);
    imgSellar->setObjectName("imgSellar");
    imgSellar->setPixmap(QIcon(QStringLiteral(":/img/sellado.svg")).pixmap(56, 56));
    auto* filas = new QVBoxLayout;
    filas->setSpacing(2);
    for (QLabel* l : {lblCodigoRegistro_, lblTipoJuego_, lblApuestas_, lblImporte_})
        filas->addWidget(l);
    auto* hr = new QHBoxLayout(resumen);
    hr->setContentsMargins(10, 8, 10, 8);
    hr->addLayout(filas, 1);
    hr->addWidget(imgSellar, 0, Qt::AlignTop | Qt::AlignRight);

    auto* lblEstado = new QLabel(QStringLiteral("Estado"), this);
    lblEstado->setObjectName("lblEstado");
    {
        QFont f = lblEstado->font();
        f.setBold(true);
        lblEstado->setFont(f);
    }
    lblContador_ = new QLabel(this);
    lblContador_->setObjectName("lblContador");
    lblContador_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblContador_->setToolTip(QStringLiteral("Apuestas codificadas"));
    // Hidden until the encoding step calls MostrarContador(true).
    lblContador_->hide();
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(lblEstado);
    cabecera->addStretch();
    cabecera->addWidget(lblContador_);

    txtEstado_ = new QPlainTextEdit(this);
    txtEstado_->setObjectName("txtEstado");
    txtEstado_->setReadOnly(true);
    txtEstado_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEstado_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    {
        QPalette p = txtEstado_->palette();
        p.setColor(QPalette::Text, QColor(0, 0, 192));
        txtEstado_->setPalette(p);
    }
    txtEstado_->setMinimumSize(460, 190);

    cmdSalir_ = new QPushButton(QStringLiteral("S&alir"), this);
    cmdSalir_->setObjectName("cmdSalir");
    cmdSellar_ = new QPushButton(QStringLiteral("&Sellar en el portal"), this);
    cmdSellar_->setObjectName("cmdSellar");
    for (QPushButton* b : {cmdSalir_, cmdSellar_}) {
        b->setAutoDefault(false);
        // Each button is at least 110 pixels wide, or its own hint plus 24 when that is wider.
        b->setMinimumWidth(qMax(110, b->sizeHint().width() + 24));
    }
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdSalir_);
    botones->addStretch();
    botones->addWidget(cmdSellar_);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(12, 12, 12, 10);
    raiz->setSpacing(6);
    raiz->addWidget(resumen);
    raiz->addLayout(cabecera);
    raiz->addWidget(txtEstado_, 1);
    raiz->addLayout(botones);

    connect(cmdSalir_, &QPushButton::clicked, this, &VentanaHerramienta::Salir);
    connect(cmdSellar_, &QPushButton::clicked, this, &frmVELTORConexionSellado::Sellar);
    // The watcher's finished signal is the only thing that brings the buttons back after a started
    // attempt.
    connect(&intento_, &QFutureWatcher<void>::finished, this,
            &frmVELTORConexionSellado::FinIntento);
}

frmVELTORConexionSellado::~frmVELTORConexionSellado() {
    // The attempt reads the model's bets and reports to this window: it must be over
    // first (each request ends within its time-out).
    disconnect(&intento_, nullptr, this, nullptr);
    intento_.waitForFinished();
}

void frmVELTORConexionSellado::showEvent(QShowEvent* e) {
    // The configuration is read only on the first show, not at construction; later shows keep the
    // values loaded then.
    if (!cargada_) Cargar();
    VentanaHerramienta::showEvent(e);
}

void frmVELTORConexionSellado::Cargar() {
    cargada_ = true;
    // cargada_ keeps the version from being appended to the title twice.
    setWindowTitle(windowTitle() + QStringLiteral(" ") + QString::fromLatin1(kVersionSellado));
    const Configuracion c = LeerConfiguracion();
    codigoPuntoVenta_ = c.codigoPuntoVenta;
    servidorDescargas_ = c.servidorDescargas;
    const QString importe = Q(TextoDecimales(importe_VELTOR, 2));
    lblCodigoRegistro_->setText(QStringLiteral("Código Registro : ") + Q(codigoPuntoVenta_));
    lblTipoJuego_->setText(QStringLiteral("Tipo de Juego ..: ") + Q(tipojuego_VELTOR));
    lblApuestas_->setText(QStringLiteral("Apuestas .......: ") +
                          Q(FormatoCuenta(double(apuestas_VELTOR))));
    lblImporte_->setText(QStringLiteral("Importe ........: ") + importe + QStringLiteral(" Euros"));
}

void frmVELTORConexionSellado::Registrar(const QString& texto, bool nuevo) {
    // nuevo starts a fresh log, as "Conectando ..." does at the start of each attempt.
    if (nuevo) estado_.clear();
    estado_ += texto;
    // The log keeps the "\r\n" line ends the exchange writes; only the displayed copy is converted
    // to "\n".
    QString visible = estado_;
    visible.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtEstado_->setPlainText(visible);
    // The whole text is replaced on each call, so the view is scrolled back to the end to show the
    // latest step.
    txtEstado_->verticalScrollBar()->setValue(txtEstado_->verticalScrollBar()->maximum());
}

void frmVELTORConexionSellado::Sellar() {
    // A second click while an attempt runs does nothing, so only one worker ever uses intento_.
    if (intento_.isRunning()) return;
    cmdSellar_->setEnabled(false);
    cmdSalir_->setEnabled(false);
    // The question comes only above 5000 bets; false preselects No. Answering No goes through
    // FinIntento, so the buttons come back and intentoTerminado is emitted even though nothing was
    // sent.
    if (MasDeCincoMil(apuestas_VELTOR) &&
        !Mensajes::Actual().Preguntar(this, QString::fromUtf8(kPreguntaMuchasApuestas), false,
                                      kTitulo)) {
        FinIntento();
        return;
    }
    // The request is filled on the user-interface thread and copied into the worker. Only
    // ApuestasFinales points back into modelo_, whose bets must not change until the attempt ends.
    PeticionSellado p;
    p.codigoPuntoVenta = codigoPuntoVenta_;
    p.direccionDirectorio = DireccionDirectorio(servidorDescargas_);
    p.juego = tipojuego_VELTOR;
    p.apuestas = apuestas_VELTOR;
    p.ApuestasFinales = &modelo_.ApuestasFinales;
    // Only the portal's wait comes from the window; the directory keeps kTiempoMaximoSellado.
    p.tiempoMaximoPortal = tiempoMaximoPortal_;
    intento_.setFuture(QtConcurrent::run([this, p] {
        // The Salida lives on the worker's stack; its queued calls capture only the window pointer
        // and values, so they can run after it is gone.
        Salida salida(this);
        ConsultarDirectorioPuntosVenta(p, salida);
    }));
}

void frmVELTORConexionSellado::FinIntento() {
    cmdSellar_->setEnabled(true);
    cmdSalir_->setEnabled(true);
    // Emitted after both buttons are enabled again, whether the attempt ran or was declined.
    emit intentoTerminado();
}

}  // namespace mv
