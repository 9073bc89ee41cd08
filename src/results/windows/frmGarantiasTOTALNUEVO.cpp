/*
 * Measures the bet set in use either against every column of a base (TOTAL) or against the model's
 * conditioned columns (CONDICIONADO), and keeps and shows a separate report for each kind. The
 * left grid shows the main base (INICIAL) next to a copy (NUEVO) that is edited by clicking signs,
 * and the radio buttons choose which one a TOTAL run uses. Calcular copies the inputs into shared
 * vectors and runs CalcularGarantias on a worker thread through QtConcurrent. FinCalcular, reached
 * through the watcher's finished signal, stores and shows the report. The window stays locked
 * between those two calls, and the progress panel's stop raises the detener_ flag handed to the
 * worker.
 */
#include "results/windows/frmGarantiasTOTALNUEVO.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <cmath>

#include "common/formato.h"
#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/fuente_fija.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/progreso.h"
#include "kit/texto_qt.h"
#include "kit/visor.h"
#include "model/combinacion.h"

namespace mv {

namespace {

constexpr unsigned kGris = 12632256;
constexpr unsigned kBlanco = 16777215;

// Fondo and letra are colour numbers turned into names by ColorNumero, and every sign label gets
// the same thin border.
void Pintar(QLabel* l, unsigned fondo, unsigned letra) {
    l->setStyleSheet(QStringLiteral("background:%1;color:%2;border:1px solid #a0a0a0")
                         .arg(ColorNumero(fondo).name(), ColorNumero(letra).name()));
}

QString Titulo(const char* paso) {
    return QStringLiteral("Calculando garantías y porcentajes (paso %1)...")
        .arg(QLatin1String(paso));
}

// Gives the whole-number text of a column count, used for the bracketed counts under the grids.
QString Numero(double n) { return QString::fromStdString(TextoDecimales(n, 0)); }

}  // namespace

frmGarantiasTOTALNUEVO::frmGarantiasTOTALNUEVO(Modelo& modelo, QWidget* padre)
    : VentanaHerramienta(padre), modelo_(modelo) {
    setObjectName("frmGarantiasTOTALNUEVO");
    setWindowTitle(QString::fromUtf8("Cálculo de Garantías y de Porcentajes detallado"));
    Construir();
    // Opening: both grids show the main window's base, the CONDICIONADO kind is chosen
    // and no run starts by itself.
    InicializarSistemasGarantias();
    // The items are added and the index set before CambiarTipo is connected at the end, so none of
    // these changes reaches it.
    preguntaArmada_ = false;
    // Item 0 is TOTAL and item 1 is CONDICIONADO, and Total() relies on this order.
    cboTipoGarantias_->addItem(QStringLiteral("Sobre Sistema TOTAL"));
    const std::int64_t condicionadas = std::int64_t(modelo_.ApuestasCondicionadas.size());
    lblSImportado_->setText(QString::fromUtf8("N° APUESTAS CONDICIONADAS : ") +
                            Q(FormatoCuenta(double(condicionadas))));
    cboTipoGarantias_->addItem(QStringLiteral("Sobre Sistema CONDICIONADO"));
    txtResumenSistemaTOTAL_->hide();
    txtResumenSistemaAUX_->show();
    // Index 1 together with tipoAnterior_ 1 starts the window on CONDICIONADO, which matches the
    // AUX box shown just above.
    cboTipoGarantias_->setCurrentIndex(1);
    tipoAnterior_ = 1;
    int d = 0, t = 0;
    modelo_.comb.base.ContarDoblesTriples(d, t);
    // A full system has 2^dobles × 3^triples columns: with 4 doubles and 2 triples this gives 16 ×
    // 9 = 144.
    lblSTotal_->setText(QString::fromUtf8("N° APUESTAS SISTEMA TOTAL INICIAL : ") +
                        Q(FormatoCuenta(std::pow(2.0, d) * std::pow(3.0, t))) +
                        QStringLiteral(" (%1 triples y %2 dobles)").arg(t).arg(d));
    lblSReducido_->setText(QString::fromUtf8("N° APUESTAS REDUCCION : ") +
                           Q(FormatoCuenta(double(modelo_.NumeroApuestas))));
    preguntaArmada_ = true;
    connect(cboTipoGarantias_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmGarantiasTOTALNUEVO::CambiarTipo);
}

frmGarantiasTOTALNUEVO::~frmGarantiasTOTALNUEVO() {
    // The worker holds a pointer to detener_, so the flag is raised and the run is awaited before
    // the members go away.
    detener_ = true;
    if (vigilante_) vigilante_->waitForFinished();
}

void frmGarantiasTOTALNUEVO::Construir() {
    const QFont fija = FuenteFija();
    // ---- The two systems ----
    picSistemas_ = PanelClaro(this, QStringLiteral("picSistemas"));
    // The grid columns are: 0 for match numbers, 1–3 for INICIAL signs, 4 as a spacer and 5–7 for
    // NUEVO signs. Rows 0–1 hold the headers, followed by one row per match, then the two counts
    // and then the '=' button.
    auto* g = new QGridLayout(picSistemas_);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    optSistema_[0] = new QRadioButton(picSistemas_);
    optSistema_[0]->setObjectName("optSistema_0");
    optSistema_[0]->setToolTip(QStringLiteral("Seleccionar Sistema INICIAL"));
    optSistema_[1] = new QRadioButton(picSistemas_);
    optSistema_[1]->setObjectName("optSistema_1");
    optSistema_[1]->setToolTip(QStringLiteral("Seleccionar Sistema NUEVO"));
    optSistema_[0]->setChecked(true);
    lblINICIAL_ = new QLabel(QStringLiteral(" INICIAL "), picSistemas_);
    lblNUEVO_ = new QLabel(QStringLiteral(" NUEVO "), picSistemas_);
    for (int k = 0; k < 2; ++k) {
        lbl1X2_[k] = new QLabel(QStringLiteral("1  X  2"), picSistemas_);
        lbl1X2_[k]->setObjectName(QStringLiteral("lbl1X2_%1").arg(k));
        lbl1X2_[k]->setAlignment(Qt::AlignCenter);
    }
    lblINICIAL_->setObjectName("lblINICIAL");
    lblNUEVO_->setObjectName("lblNUEVO");
    for (QLabel* l : {lblINICIAL_, lblNUEVO_, lbl1X2_[0], lbl1X2_[1]}) {
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    auto* cabI = new QHBoxLayout;
    cabI->addWidget(optSistema_[0]);
    cabI->addWidget(lblINICIAL_);
    auto* cabN = new QHBoxLayout;
    cabN->addWidget(optSistema_[1]);
    cabN->addWidget(lblNUEVO_);
    g->addLayout(cabI, 0, 1, 1, 3);
    g->addLayout(cabN, 0, 5, 1, 3);
    g->addWidget(lbl1X2_[0], 1, 1, 1, 3);
    g->addWidget(lbl1X2_[1], 1, 5, 1, 3);
    const char* letras[3] = {"1", "X", "2"};
    const char* nombres[3] = {"lblSigno1", "lblSignoX", "lblSigno2"};
    for (int m = 0; m < kPartidos; ++m) {
        auto* num = new QLabel(QString::number(m + 1), picSistemas_);
        num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(num, m + 2, 0);
        for (int s = 0; s < 3; ++s) {
            auto* l = new QLabel(QLatin1String(letras[s]), picSistemas_);
            l->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nombres[s])).arg(m));
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(22, 18);
            lblSigno_[m][s] = l;
            g->addWidget(l, m + 2, 1 + s);
            auto* n = new EtiquetaClic(QLatin1String(letras[s]), picSistemas_);
            n->setObjectName(QStringLiteral("%1Nuevo_%2").arg(QLatin1String(nombres[s])).arg(m));
            n->setAlignment(Qt::AlignCenter);
            n->setFixedSize(22, 18);
            lblSignoNuevo_[m][s] = n;
            g->addWidget(n, m + 2, 5 + s);
            // Clicks edit NUEVO only while its radio button is checked; each click flips the sign,
            // repaints it and recounts NUEVO's columns.
            connect(n, &EtiquetaClic::clicked, this, [this, m, s] {
                if (!optSistema_[1]->isChecked()) return;
                nuevo_[m][s] = !nuevo_[m][s];
                PintarNuevo(m, s, nuevo_[m][s]);
                ContarNuevo();
            });
        }
    }
    g->setColumnMinimumWidth(4, 14);
    lblApuINICIAL_ = new QLabel(picSistemas_);
    lblApuINICIAL_->setObjectName("lblApuINICIAL");
    lblApuNUEVO_ = new QLabel(picSistemas_);
    lblApuNUEVO_->setObjectName("lblApuNUEVO");
    for (QLabel* l : {lblApuINICIAL_, lblApuNUEVO_}) l->setAlignment(Qt::AlignCenter);
    g->addWidget(lblApuINICIAL_, kPartidos + 2, 1, 1, 3);
    g->addWidget(lblApuNUEVO_, kPartidos + 2, 5, 1, 3);
    cmdIgualar_ = new QPushButton(QStringLiteral("="), picSistemas_);
    cmdIgualar_->setObjectName("cmdIgualar");
    cmdIgualar_->setToolTip(QStringLiteral("Copiar el sistema INICIAL en el NUEVO"));
    cmdIgualar_->setFixedWidth(30);
    g->addWidget(cmdIgualar_, kPartidos + 3, 4, 1, 3, Qt::AlignLeft);

    // ---- Kind, counts and report ----
    auto* der = PanelClaro(this, QStringLiteral("picInforme"));
    auto* ld = new QVBoxLayout(der);
    picTipoGarantias_ = new QFrame(der);
    picTipoGarantias_->setObjectName("picTipoGarantias");
    auto* lt = new QHBoxLayout(picTipoGarantias_);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->addWidget(EtiquetaNegrita(QStringLiteral("GARANTÍAS"), picTipoGarantias_));
    cboTipoGarantias_ = new QComboBox(picTipoGarantias_);
    cboTipoGarantias_->setObjectName("cboTipoGarantias");
    lt->addWidget(cboTipoGarantias_);
    lt->addStretch();
    ld->addWidget(picTipoGarantias_);
    lblSTotal_ = new QLabel(der);
    lblSTotal_->setObjectName("lblSTotal");
    lblSImportado_ = new QLabel(der);
    lblSImportado_->setObjectName("lblSImportado");
    lblSReducido_ = new QLabel(der);
    lblSReducido_->setObjectName("lblSReducido");
    for (QLabel* l : {lblSTotal_, lblSImportado_, lblSReducido_}) ld->addWidget(l);
    auto caja = [&](const char* nombre) {
        auto* t = new QPlainTextEdit(der);
        t->setObjectName(nombre);
        t->setReadOnly(true);
        t->setFont(fija);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        // The box is wide enough for 84 fixed-width characters plus 30 pixels.
        t->setMinimumWidth(QFontMetrics(fija).horizontalAdvance(QString(84, 'X')) + 30);
        ld->addWidget(t, 1);
        return t;
    };
    txtResumenSistemaTOTAL_ = caja("txtResumenSistemaTOTAL");
    txtResumenSistemaAUX_ = caja("txtResumenSistemaAUX");

    picVentanaGarantias_ = new PanelProgreso(der, QStringLiteral("picVentanaGarantias"));

    imgCalcular_ = BotonImagen(this, "imgCalcularGarantias_Y_Porcentajes", ":/img/garantias.svg",
                               QStringLiteral("Calcular garantías y porcentajes"), 40);
    imgVerBlocNotas_ = BotonImagen(this, "imgVerBlocNotas", ":/img/informes.svg",
                                   QStringLiteral("Ver Informe en Bloc de Notas"), 40);
    imgVolver_ = BotonVolver(this);
    imgVolver_->setObjectName("imgVolver");
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(imgCalcular_);
    abajo->addWidget(imgVerBlocNotas_);
    abajo->addStretch();
    abajo->addWidget(imgVolver_);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(picSistemas_, 0, Qt::AlignTop);
    arriba->addWidget(der, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba, 1);
    raiz->addLayout(abajo);
    resize(1120, 640);

    connect(optSistema_[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) ElegirSistema(0);
    });
    connect(optSistema_[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) ElegirSistema(1);
    });
    // This is called directly because optSistema_[0] was checked before the toggled connection
    // existed.
    ElegirSistema(0);
    // The '=' button reuses the opening routine, so it also repaints INICIAL and resets both
    // bracketed counts.
    connect(cmdIgualar_, &QPushButton::clicked, this,
            &frmGarantiasTOTALNUEVO::InicializarSistemasGarantias);
    connect(imgCalcular_, &QToolButton::clicked, this, [this] {
        // If the current kind's box already holds a report, the user must confirm before it is
        // replaced.
        if (!CajaActual()->toPlainText().isEmpty() &&
            !Preguntar(
                this,
                QString::fromUtf8("YA ESTAN CALCULADAS LAS GARANTIAS, ¿ DESEA RECALCULARLAS ?"),
                false))
            return;
        Calcular();
    });
    connect(imgVerBlocNotas_, &QToolButton::clicked, this,
            &frmGarantiasTOTALNUEVO::VerInformeGarantiasBlocNotas);
    connect(imgVolver_, &QToolButton::clicked, this, [this] { Salir(); });
    // Stop raises the flag for the worker and also drops any stored report whose box is still
    // empty, that is, one that was never shown.
    connect(picVentanaGarantias_, &PanelProgreso::detener, this, [this] {
        detener_ = true;
        if (txtResumenSistemaTOTAL_->toPlainText().isEmpty()) informeTotal_.clear();
        if (txtResumenSistemaAUX_->toPlainText().isEmpty()) informeCondicionado_.clear();
    });
}

void frmGarantiasTOTALNUEVO::InicializarSistemasGarantias() {
    // Paints INICIAL from the main base and copies the same signs into nuevo_, so both grids and
    // both counts start out equal.
    const QuinielaBase& b = modelo_.comb.base;
    for (int m = 0; m < kPartidos; ++m)
        for (int s = 0; s < 3; ++s) {
            const bool elegido = b.signos[m][s];
            // Chosen signs get kGris behind letter colour 0, and the others get kBlanco behind
            // kGris.
            Pintar(lblSigno_[m][s], elegido ? kGris : kBlanco, elegido ? 0 : kGris);
            nuevo_[m][s] = elegido;
            PintarNuevo(m, s, elegido);
        }
    int d = 0, t = 0;
    b.ContarDoblesTriples(d, t);
    const QString n =
        QStringLiteral("(") + Numero(std::pow(2.0, d) * std::pow(3.0, t)) + QStringLiteral(")");
    lblApuINICIAL_->setText(n);
    lblApuNUEVO_->setText(n);
}

void frmGarantiasTOTALNUEVO::PintarNuevo(int m, int s, bool elegido) {
    Pintar(lblSignoNuevo_[m][s], elegido ? kColorElegido : kBlanco, elegido ? 0 : kGris);
}

void frmGarantiasTOTALNUEVO::ContarNuevo() {
    int d = 0, t = 0;
    for (const auto& m : nuevo_) {
        // k is the number of signs chosen in a match: 2 counts as a double, 3 as a triple, and 0
        // or 1 adds nothing. For example, three doubles and one triple give 3^1 × 2^3 = 24.
        const int k = m[0] + m[1] + m[2];
        d += k == 2;
        t += k == 3;
    }
    lblApuNUEVO_->setText(QStringLiteral("(") + Numero(std::pow(3.0, t) * std::pow(2.0, d)) +
                          QStringLiteral(")"));
}

void frmGarantiasTOTALNUEVO::ElegirSistema(int indice) {
    const QString opaco = QStringLiteral("background:#fffbe6;border:1px solid #b0a070");
    // The chosen system gets the highlighted headers, and lblSTotal_ is shown only while INICIAL
    // is chosen.
    lblINICIAL_->setStyleSheet(indice == 0 ? opaco : QString());
    lbl1X2_[0]->setStyleSheet(indice == 0 ? opaco : QString());
    lblNUEVO_->setStyleSheet(indice == 1 ? opaco : QString());
    lbl1X2_[1]->setStyleSheet(indice == 1 ? opaco : QString());
    lblSTotal_->setVisible(indice == 0);
}

// Index 0 is the TOTAL item, which the constructor adds first.
bool frmGarantiasTOTALNUEVO::Total() const { return cboTipoGarantias_->currentIndex() == 0; }

QPlainTextEdit* frmGarantiasTOTALNUEVO::CajaActual() const {
    return Total() ? txtResumenSistemaTOTAL_ : txtResumenSistemaAUX_;
}

void frmGarantiasTOTALNUEVO::CambiarTipo(int indice) {
    // A disarmed call comes from the index being put back further below; it is swallowed once and
    // the guard is re-armed.
    if (!preguntaArmada_) {
        preguntaArmada_ = true;
        return;
    }
    // If no earlier run counted profiles, nothing can be lost, so only the new kind is recorded
    // and the boxes are left as they are.
    if (hayPerfiles_) {
        if (!Preguntar(this,
                       QString::fromUtf8("SE VAN A CALCULAR OTRAS GARANTIAS Y LOS DATOS ACTUALES "
                                         "SE PERDERAN, ¿ DESEA CONTINUAR ?"),
                       false)) {
            // When the user declines, the boxes and the combo go back to the previous kind.
            // Disarming first keeps the re-entrant call from asking again.
            preguntaArmada_ = false;
            txtResumenSistemaTOTAL_->setVisible(tipoAnterior_ == 0);
            txtResumenSistemaAUX_->setVisible(tipoAnterior_ != 0);
            cboTipoGarantias_->setCurrentIndex(tipoAnterior_);
            preguntaArmada_ = true;
            return;
        }
        tipoAnterior_ = indice;
        txtResumenSistemaTOTAL_->setVisible(indice == 0);
        txtResumenSistemaAUX_->setVisible(indice != 0);
        // When the user accepts, the new kind's box is shown and recomputed at once, and Calcular
        // reads the new index through Total().
        Calcular();
    }
    tipoAnterior_ = indice;
    preguntaArmada_ = true;
}

void frmGarantiasTOTALNUEVO::Bloquear(bool bloqueado) {
    // The progress panel is not in this list, so its stop control stays usable during a run.
    for (QWidget* w : std::initializer_list<QWidget*>{imgVolver_, imgCalcular_, imgVerBlocNotas_,
                                                      picTipoGarantias_, txtResumenSistemaTOTAL_,
                                                      txtResumenSistemaAUX_, picSistemas_})
        w->setEnabled(!bloqueado);
}

void frmGarantiasTOTALNUEVO::Calcular() {
    // The flag is cleared here because an earlier stop leaves it raised.
    detener_ = false;
    Bloquear(true);
    picVentanaGarantias_->Mostrar();
    picVentanaGarantias_->PonerTitulo(Titulo("0"));

    // The kind is fixed when the run starts, and FinCalcular files the report by this value rather
    // than by the combo.
    corridaTotal_ = Total();
    ResultadosGarantias resultados;
    // The conditioned columns are copied into a shared vector, so the worker reads its own copy,
    // which the task keeps alive.
    auto condicionadas = std::make_shared<std::vector<Columna>>();
    if (corridaTotal_) {
        txtResumenSistemaTOTAL_->show();
        txtResumenSistemaAUX_->hide();
        txtResumenSistemaTOTAL_->clear();
        informeTotal_.clear();
        if (optSistema_[0]->isChecked()) {
            resultados.base = modelo_.comb.base.signos;
        } else {
            bool falta = false;
            // Every NUEVO match needs at least one sign; otherwise the panel is hidden, the window
            // is unlocked and nothing runs.
            for (const auto& m : nuevo_) falta |= !(m[0] || m[1] || m[2]);
            if (falta) {
                Error(this, QString::fromUtf8(
                                "ERROR: Algún partido del sistema NUEVO no tiene pronóstico"));
                picVentanaGarantias_->hide();
                Bloquear(false);
                return;
            }
            resultados.base = nuevo_;
        }
        picVentanaGarantias_->PonerTitulo(Titulo("1.1"));
    } else {
        txtResumenSistemaTOTAL_->hide();
        txtResumenSistemaAUX_->show();
        txtResumenSistemaAUX_->clear();
        informeCondicionado_.clear();
        *condicionadas = modelo_.ApuestasCondicionadas;
        picVentanaGarantias_->PonerTitulo(Titulo("2.1"));
    }
    enMarcha_ = true;
    const std::span<const Columna> enUso = modelo_.ApuestasEnUso();
    auto apuestas = std::make_shared<std::vector<Columna>>(enUso.begin(), enUso.end());
    // n is the progress denominator. For CONDICIONADO it is the number of conditioned columns. For
    // TOTAL it is the product of the sign counts per match; for example, one double, one triple
    // and the rest singles give 2 × 3 = 6.
    const std::int64_t n = [&] {
        if (!corridaTotal_) return std::int64_t(condicionadas->size());
        std::int64_t r = 1;
        for (const auto& fila : resultados.base) r *= fila[0] + fila[1] + fila[2];
        return r;
    }();
    Trabajo trabajo;
    trabajo.detener = &detener_;
    QPointer<frmGarantiasTOTALNUEVO> yo = this;
    const QString segundo = Titulo(corridaTotal_ ? "1.2" : "2.2");
    // This runs on the worker thread, so the update is queued to this window's thread, and the
    // QPointer drops it if the window is gone by then.
    trabajo.progreso = [yo, n, segundo](const std::string&, std::int64_t i) {
        QMetaObject::invokeMethod(
            yo,
            [yo, i, n, segundo] {
                if (!yo) return;
                yo->picVentanaGarantias_->PonerTitulo(segundo);
                // i over n gives the fraction done, and n = 0 shows 0 instead of dividing.
                yo->picVentanaGarantias_->Avanzar(n > 0 ? double(i) / double(n) : 0.0);
            },
            Qt::QueuedConnection);
    };
    // The watcher is created and connected only once and later runs reuse it, so FinCalcular is
    // connected a single time.
    if (!vigilante_) {
        vigilante_ = new QFutureWatcher<ResultadoGarantias>(this);
        connect(vigilante_, &QFutureWatcherBase::finished, this,
                &frmGarantiasTOTALNUEVO::FinCalcular);
    }
    // This is a raw pointer into the shared vector; the task lambda captures condicionadas, which
    // keeps the vector alive for the whole run.
    if (!corridaTotal_) resultados.columnas = condicionadas.get();
    vigilante_->setFuture(QtConcurrent::run([apuestas, condicionadas, resultados, trabajo] {
        try {
            return CalcularGarantias(*apuestas, resultados, trabajo);
        } catch (const std::bad_alloc&) {
            ResultadoGarantias r;
            r.estado = ResultadoGarantias::Estado::Detenido;
            return r;
        }
    }));
}

void frmGarantiasTOTALNUEVO::FinCalcular() {
    const ResultadoGarantias r = vigilante_->result();
    enMarcha_ = false;
    // This is set by any finished run, whether stopped or completed, and CambiarTipo asks before
    // discarding data when it is true.
    hayPerfiles_ = !r.perfiles.empty();
    // Only a completed run stores and shows a report; a stopped run leaves the box as Calcular
    // cleared it.
    if (r.estado == ResultadoGarantias::Estado::Completado) {
        (corridaTotal_ ? informeTotal_ : informeCondicionado_) = Q(r.informe);
        MostrarInformeGarantias();
    }
    picVentanaGarantias_->hide();
    Bloquear(false);
}

void frmGarantiasTOTALNUEVO::MostrarInformeGarantias() {
    const QString& informe = Total() ? informeTotal_ : informeCondicionado_;
    QString texto = informe;
    // Longer reports are cut at kMaximoMostrado characters, and a notice points the user to the
    // full view.
    if (texto.size() > kMaximoMostrado)
        texto = texto.left(kMaximoMostrado) +
                QString::fromUtf8(
                    "\r\n\r\n(El informe es demasiado grande para ser mostrado, "
                    "pulse el botón 'Ver Informe en Bloc de Notas' para "
                    "visualizarlo entero)");
    // Only the shown copy loses its CR LF line ends; the stored report keeps them for the full
    // view.
    CajaActual()->setPlainText(texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmGarantiasTOTALNUEVO::VerInformeGarantiasBlocNotas() {
    // An empty box means there is no report for this kind. Otherwise the full, uncut report goes
    // to VerInforme under the given file name.
    if (CajaActual()->toPlainText().isEmpty()) {
        Error(this,
              QString::fromUtf8("ERROR: No se han calculado los porcentajes ni las garantías"));
        return;
    }
    VerInforme(this, Total() ? informeTotal_ : informeCondicionado_,
               QStringLiteral("marvento_GARANTIAS.txt"));
}

}  // namespace mv
