/*
 * Runs a reduction on a worker thread and shows its progress until it ends. showEvent starts
 * Reductor::Ejecutar once through QtConcurrent and starts a 100 ms timer; on each tick Refrescar
 * reads Reductor::Estado and Mostrar writes it into the labels and the bar. When the future
 * finishes, FinalizarReduccion stops the timer, picks the bet count the outcome stands for, shows
 * it and accepts. Until then reject and closeEvent refuse to close the window. The pause, continue
 * and stop buttons forward to the Reductor, and the destructor keeps stopping it until the worker
 * is gone.
 */
#include "reduction/windows/frmVentanaProceso.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "common/formato.h"
#include "kit/fondo.h"
#include "kit/mensajes.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "reduction/opciones_reglas.h"

namespace mv {

namespace {
constexpr unsigned kColorBorde = 8388608;     // navy
constexpr unsigned kColorRelleno = 14737632;  // light grey
constexpr unsigned kColorFondoBarra = 12632256;
constexpr unsigned kColorBarra = 8388608;
const char* const kMensajeDetenidoPremios =
    "PROCESO DETENIDO ANTES DE QUE SE CALCULEN TODOS LOS PREMIOS";

}  // namespace

// picFondoProgressBar with lblProgressBar: the label's width is the share done.
class BarraProgresoVP : public QFrame {
  public:
    // A sunken frame whose child label is resized to the share done; the label is never a
    // QProgressBar, so its width is the only progress shown.
    explicit BarraProgresoVP(QWidget* parent) : QFrame(parent) {
        setObjectName(QStringLiteral("picFondoProgressBar"));
        setFixedHeight(18);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setAutoFillBackground(true);
        setStyleSheet(QStringLiteral("#picFondoProgressBar { background: %1; }")
                          .arg(ColorNumero(kColorFondoBarra).name()));
        barra_ = new QLabel(this);
        barra_->setObjectName(QStringLiteral("lblProgressBar"));
        barra_->setStyleSheet(
            QStringLiteral("background: %1;").arg(ColorNumero(kColorBarra).name()));
        Colocar();
    }
    void FijarPorcentaje(int p) {
        // Out-of-range values are pinned, e.g. 120 becomes 100 and -3 becomes 0; an unchanged
        // value skips the relayout.
        p = std::clamp(p, 0, 100);
        if (p == porcentaje_) return;
        porcentaje_ = p;
        Colocar();
    }
    int Porcentaje() const { return porcentaje_; }

  protected:
    // The bar width depends on the frame's current contents rect, so it is recomputed whenever the
    // frame changes size.
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        Colocar();
    }

  private:
    void Colocar() {
        const QRect r = contentsRect();
        // Integer arithmetic: a 200 px contents rect at 37 % gives 200*37/100 = 74 px.
        barra_->setGeometry(r.x(), r.y(), r.width() * porcentaje_ / 100, r.height());
    }
    QLabel* barra_ = nullptr;
    int porcentaje_ = 0;
};

// reductor_ is handed entrada_, the member, not the parameter that the move has emptied. The
// generador pointer is passed through as given.
frmVentanaProceso::frmVentanaProceso(EntradaReduccion entrada, std::int64_t condicionadas,
                                     QWidget* parent, Aleatorio* generador)
    : QDialog(parent),
      entrada_(std::move(entrada)),
      condicionadas_(condicionadas),
      reductor_(std::make_unique<Reductor>(entrada_, generador)) {
    setObjectName(QStringLiteral("frmVentanaProceso"));
    setModal(true);
    // No close button: the window leaves by itself when the reduction is over.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    // The run takes 1 to 4 prize steps, whatever a base file holds.
    const int premios = std::clamp(entrada_.opciones.NumeroPremiosReduccion, 1, 4);
    // Example: NumeroPremiosReduccion 3 gives "Reduciendo a 3 premios..."; 0 is clamped to 1 and
    // gives "Reduciendo...".
    setWindowTitle(premios > 1 ? QStringLiteral("Reduciendo a %1 premios...").arg(premios)
                               : QStringLiteral("Reduciendo..."));
    PintarFondo(this);
    MantenerEnPantalla(this);
    Construir();

    // What the launcher writes before the window shows.
    const auto& o = entrada_.opciones;
    lblTipoVP_->setText(Q(TextoNivel(o.TipoReduccion)));
    // Keeps the index into MetodosReduccion at 0..2 even when the stored option holds another
    // value.
    const int metodo = std::clamp(o.MetodoReduccion, 0, 2);
    lblMetodoVP_->setText(Q(o.MetodosReduccion[static_cast<std::size_t>(metodo)]));
    // Only the value 1 reads as external; any other value shows "Internas".
    lblReductorasVP_->setText(o.ColumnasReductoras == 1 ? QStringLiteral("Externas")
                                                        : QStringLiteral("Internas"));
    // Until the run reports a coverage, the count and price on show are those of the conditioned
    // columns. apuestasVP_ starts from the same figure.
    MostrarApuestas(condicionadas_);
    apuestasVP_ = condicionadas_;
    if (premios > 1) {
        // With more than one prize step both pause buttons stay disabled for the whole run; none
        // of these methods enables them again.
        cmdPause_->setEnabled(false);
        cmdContinuar_->setEnabled(false);
    }

    reloj_ = new QTimer(this);
    reloj_->setInterval(100);
    // The timer only starts in showEvent, so nothing polls the Reductor before the worker exists.
    connect(reloj_, &QTimer::timeout, this, &frmVentanaProceso::Refrescar);
    connect(&vigilante_, &QFutureWatcher<ResultadoReduccion>::finished, this,
            &frmVentanaProceso::FinalizarReduccion);
}

frmVentanaProceso::~frmVentanaProceso() {
    // Never leave a worker behind reading the model. A stop ends one prize step only,
    // so it is repeated until the last step has seen one.
    while (vigilante_.isRunning()) {
        reductor_->Detener();
        QThread::msleep(5);
    }
    // Members, reductor_ among them, are destroyed only after this body returns, so the worker
    // must be finished here or it would outlive the object it reads.
    vigilante_.waitForFinished();
}

void frmVentanaProceso::Construir() {
    auto* raiz = new QVBoxLayout(this);
    // The dialog keeps its layout's size, and the hidden multi-prize labels still reserve column 2
    // through its minimum width.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->setContentsMargins(12, 12, 12, 12);
    raiz->setSpacing(10);

    auto* borde = new QFrame(this);
    borde->setObjectName(QStringLiteral("ShapeBorde"));
    borde->setStyleSheet(
        QStringLiteral("#ShapeBorde { border: 2px solid %1; background: %2; "
                       "border-radius: 3px; }")
            .arg(ColorNumero(kColorBorde).name(), ColorNumero(kColorRelleno).name()));
    auto* g = new QGridLayout(borde);
    g->setContentsMargins(14, 12, 14, 12);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(6);

    auto etiqueta = [borde](const QString& texto) {
        auto* l = new QLabel(texto, borde);
        return l;
    };
    auto valor = [borde](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, borde);
        l->setObjectName(QString::fromLatin1(nombre));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setMinimumWidth(150);
        return l;
    };

    lblTipoVP_ = valor("lblTipoVP", QString());
    lblMetodoVP_ = valor("lblMetodoVP", QString());
    lblReductorasVP_ = valor("lblReductorasVP", QString());
    lblApuestasVP_ = valor("lblApuestasVP", QStringLiteral("00000000"));
    lblPrecioVP_ = valor("lblPrecioVP", QStringLiteral("0 Euros"));
    lblEtqApuestas_ = etiqueta(QStringLiteral("Apuestas :"));
    lblEtqApuestas_->setObjectName(QStringLiteral("lblEtqApuestas"));
    lblEtqPrecio_ = etiqueta(QStringLiteral("Precio :"));
    lblEtqPrecio_->setObjectName(QStringLiteral("lblEtqPrecio"));
    lblEnlaPasada_ = etiqueta(QStringLiteral("(Obtenida en el ciclo Nº: 0)"));
    lblEnlaPasada_->setObjectName(QStringLiteral("lblEnlaPasada"));
    lblPasadasVP_ = valor("lblPasadasVP", QStringLiteral("0"));
    lblPasadasVP_->setStyleSheet(
        QStringLiteral("background: %1;").arg(ColorNumero(kColorRelleno).name()));
    lblTiempo_ = valor("lblTiempo", QStringLiteral("0 seg."));
    lblPasoNPremios_ = valor("lblPasoNPremios", QStringLiteral("Paso 1/1"));
    // Hidden until Mostrar sees more than one prize step; the same goes for
    // lblReduccionTOTALNPremios_.
    lblPasoNPremios_->setVisible(false);
    lblReduccionTOTALNPremios_ = valor("lblReduccionTOTALNPremios", QStringLiteral("00000000"));
    lblReduccionTOTALNPremios_->setToolTip(QStringLiteral("Apuestas de todos los premios"));
    lblReduccionTOTALNPremios_->setVisible(false);

    int fila = 0;
    g->addWidget(etiqueta(QStringLiteral("Tipo :")), fila, 0);
    g->addWidget(lblTipoVP_, fila++, 1);
    g->addWidget(etiqueta(QStringLiteral("Método :")), fila, 0);
    g->addWidget(lblMetodoVP_, fila++, 1);
    g->addWidget(etiqueta(QStringLiteral("Reductoras :")), fila, 0);
    g->addWidget(lblReductorasVP_, fila++, 1);
    g->addWidget(lblEtqApuestas_, fila, 0);
    g->addWidget(lblApuestasVP_, fila, 1);
    g->addWidget(lblPasoNPremios_, fila++, 2);
    g->addWidget(lblEtqPrecio_, fila, 0);
    g->addWidget(lblPrecioVP_, fila, 1);
    g->addWidget(lblReduccionTOTALNPremios_, fila++, 2);
    // The cycle note spans columns 1–2 beneath the price row.
    g->addWidget(lblEnlaPasada_, fila++, 1, 1, 2);
    g->addWidget(etiqueta(QStringLiteral("Ciclo actual :")), fila, 0);
    g->addWidget(lblPasadasVP_, fila++, 1);
    g->addWidget(etiqueta(QStringLiteral("Tiempo por ciclo :")), fila, 0);
    g->addWidget(lblTiempo_, fila++, 1);
    picFondoProgressBar_ = new BarraProgresoVP(borde);
    picFondoProgressBar_->setMinimumWidth(380);
    g->addWidget(picFondoProgressBar_, fila++, 0, 1, 3);
    g->setColumnMinimumWidth(2, 110);
    raiz->addWidget(borde);

    cmdPause_ = new QPushButton(QStringLiteral("Pausa"), this);
    cmdPause_->setObjectName(QStringLiteral("cmdPause"));
    cmdPause_->setToolTip(QStringLiteral("Pausa"));
    cmdContinuar_ = new QPushButton(QStringLiteral("Continuar"), this);
    cmdContinuar_->setObjectName(QStringLiteral("cmdContinuar"));
    cmdContinuar_->setToolTip(QStringLiteral("Continuar"));
    // Pause and Continue share one place; the one in front is the one that acts.
    pilaPausa_ = new QStackedWidget(this);
    pilaPausa_->addWidget(cmdPause_);
    pilaPausa_->addWidget(cmdContinuar_);
    cmdStopVP_ = new QPushButton(QStringLiteral("Detener el proceso"), this);
    cmdStopVP_->setObjectName(QStringLiteral("cmdStopVP"));
    cmdStopVP_->setToolTip(QStringLiteral("Detener el proceso"));
    cmdVerPorcentajes_ = new QPushButton(QStringLiteral("%"), this);
    cmdVerPorcentajes_->setObjectName(QStringLiteral("cmdVerPorcentajes"));
    cmdVerPorcentajes_->setToolTip(QStringLiteral("Ver Porcentajes"));
    cmdVerPorcentajes_->setVisible(false);
    for (QPushButton* b : {cmdPause_, cmdContinuar_, cmdStopVP_, cmdVerPorcentajes_}) {
        // With autoDefault off, pressing Enter in the dialog triggers none of these buttons.
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
    }
    // Room around the captions, so the buttons do not read as cramped.
    for (QPushButton* b : {cmdPause_, cmdContinuar_, cmdStopVP_}) b->setMinimumWidth(130);

    auto* botones = new QHBoxLayout;
    botones->addWidget(pilaPausa_);
    botones->addWidget(cmdStopVP_);
    botones->addStretch(1);
    botones->addWidget(cmdVerPorcentajes_);
    raiz->addLayout(botones);

    connect(cmdPause_, &QPushButton::clicked, this, &frmVentanaProceso::cmdPause_Click);
    connect(cmdContinuar_, &QPushButton::clicked, this, &frmVentanaProceso::cmdContinuar_Click);
    connect(cmdStopVP_, &QPushButton::clicked, this, &frmVentanaProceso::cmdStopVP_Click);
    connect(cmdVerPorcentajes_, &QPushButton::clicked, this,
            &frmVentanaProceso::cmdVerPorcentajes_Click);
}

void frmVentanaProceso::MostrarApuestas(std::int64_t apuestas) {
    lblApuestasVP_->setText(Q(FormatoCuenta(static_cast<double>(apuestas))));
    // Example: 1,200 bets at a PrecioApuesta of 0.75 give 900 euros. The tooltip shows the same
    // amount through TooltipPesetas.
    const double euros = static_cast<double>(apuestas) * entrada_.PrecioApuesta;
    lblPrecioVP_->setText(Q(FormatoDinero(euros) + " Euros"));
    lblPrecioVP_->setToolTip(Q(TooltipPesetas(euros)));
}

void frmVentanaProceso::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The reduction runs once, at the window's first activation.
    if (!activacionPendiente_) return;
    activacionPendiente_ = false;
    // A zero-delay single shot runs after showEvent has returned. The lambda captures the raw
    // Reductor pointer, which stays valid because the destructor waits for the worker before
    // reductor_ goes.
    QTimer::singleShot(0, this, [this] {
        Reductor* r = reductor_.get();
        vigilante_.setFuture(QtConcurrent::run([r] { return r->Ejecutar(); }));
        reloj_->start();
    });
}

void frmVentanaProceso::Refrescar() {
    const EstadoReduccion e = reductor_->Estado();
    Mostrar(e);
}

void frmVentanaProceso::Mostrar(const EstadoReduccion& e) {
    // Progress and the current cycle are refreshed on every tick; everything below only when the
    // state's version has moved on.
    picFondoProgressBar_->FijarPorcentaje(e.progreso);
    lblPasadasVP_->setText(Q(TextoNumero(e.cicloActual)));
    if (e.version == versionMostrada_) return;
    versionMostrada_ = e.version;
    // Count, price and the cycle it came from change only once a coverage exists, so earlier ticks
    // leave the conditioned figures in place.
    if (e.hayCobertura) {
        MostrarApuestas(e.apuestas);
        lblEnlaPasada_->setText(Q("(Obtenida en el ciclo Nº: " + TextoNumero(e.cicloMejor) + ")"));
    }
    lblTiempo_->setText(Q(TextoTiempoCiclo(e.segundosCiclo)));
    if (e.pasos > 1) {
        lblPasoNPremios_->setVisible(true);
        // Example: step 2 of 3 shows "Paso 2/3", "Parcial 2 :" and "Precio 2 :". The total stays
        // blank while totalPremios is 0.
        lblPasoNPremios_->setText(QStringLiteral("Paso %1/%2").arg(e.paso).arg(e.pasos));
        lblEtqApuestas_->setText(QStringLiteral("Parcial %1 :").arg(e.paso));
        lblEtqPrecio_->setText(QStringLiteral("Precio %1 :").arg(e.paso));
        lblReduccionTOTALNPremios_->setVisible(true);
        lblReduccionTOTALNPremios_->setText(
            e.totalPremios > 0 ? Q(TextoNumero(static_cast<double>(e.totalPremios))) : QString());
    }
}

void frmVentanaProceso::cmdPause_Click() {
    reductor_->Pausar();
    // Stop is unavailable while paused and comes back with Continuar.
    cmdStopVP_->setEnabled(false);
    pilaPausa_->setCurrentWidget(cmdContinuar_);
    // Offered only where a window can show the percentages.
    cmdVerPorcentajes_->setVisible(bool(verPorcentajes_));
}

void frmVentanaProceso::cmdContinuar_Click() {
    reductor_->Continuar();
    cmdStopVP_->setEnabled(true);
    pilaPausa_->setCurrentWidget(cmdPause_);
    cmdVerPorcentajes_->setVisible(false);
}

// Per the destructor's note, one stop ends only the current prize step, so a multi-step run may go
// on to its next step.
void frmVentanaProceso::cmdStopVP_Click() { reductor_->Detener(); }

void frmVentanaProceso::cmdVerPorcentajes_Click() {
    // Works on a copy of the best coverage found so far; an empty one means no reduction exists
    // yet and only the error is shown.
    const std::vector<Columna> cobertura = reductor_->MejorCobertura();
    if (cobertura.empty()) {
        Error(this, QStringLiteral("ERROR: NO SE HA GENERADO NINGUNA REDUCCION AUN"));
        return;
    }
    if (verPorcentajes_) verPorcentajes_(this, cobertura);
}

void frmVentanaProceso::FinalizarReduccion() {
    // Polling stops first; the one Refrescar below then shows the final state read after the
    // worker has ended.
    reloj_->stop();
    resultado_ = vigilante_.result();
    Refrescar();
    using Final = ResultadoReduccion::Final;
    // Only a coverage keeps the result's count. Every other outcome falls back to the conditioned
    // count, with a warning after an early stop and an error for input that does not match.
    switch (resultado_.final) {
        case Final::Cobertura:
            apuestasVP_ = resultado_.apuestas;
            break;
        case Final::DetenidoAntesDePremios:
            apuestasVP_ = condicionadas_;
            Avisar(this, QString::fromUtf8(kMensajeDetenidoPremios));
            break;
        case Final::EntradaNoValida:
            apuestasVP_ = condicionadas_;
            Error(this, QStringLiteral("ERROR: LAS APUESTAS CONDICIONADAS NO CORRESPONDEN A LA "
                                       "QUINIELA BASE, VUELVA A GENERARLAS"));
            break;
        case Final::SinCobertura:
            apuestasVP_ = condicionadas_;
            break;
    }
    MostrarApuestas(apuestasVP_);
    // Set before accept so that reject and closeEvent let the window close from now on.
    terminada_ = true;
    accept();
}

void frmVentanaProceso::reject() {
    // Esc arrives here and is swallowed while the reduction is still running.
    if (terminada_) QDialog::reject();
}

void frmVentanaProceso::closeEvent(QCloseEvent* e) {
    if (!terminada_) {
        // Ignoring the event keeps the window open while the worker runs, whatever asked it to
        // close.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmVentanaProceso::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Minimising the reduction takes the whole program to the task bar with it.
    if (e->type() == QEvent::WindowStateChange && isMinimized()) {
        // The parent's top-level window is minimised with this one, unless it already is.
        QWidget* padre = parentWidget() ? parentWidget()->window() : nullptr;
        if (padre && !padre->isMinimized()) padre->showMinimized();
    }
}

}  // namespace mv
