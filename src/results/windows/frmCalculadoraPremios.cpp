/*
 * A prize calculator window. It shows the base and the round's result beside the team names, adds
 * up the prizes typed per category, and compares the total with what the bet set cost. It can also
 * fetch one draw's data or a season's prizes off the user-interface thread, and can read or write
 * prize files. The constructor builds the panels, and Cargar then fills them from the model. Each
 * request locks the window until its watcher's finished handler unlocks it. While a request runs,
 * Esperando is true and Volver, CogerColumnaGanadora, Consultar and CargarDesdeInternet return at
 * once. Both ways out write the calculator's prize boxes back into the model before Salir.
 */
#include "results/windows/frmCalculadoraPremios.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>

#include "common/formato.h"
#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/etiqueta.h"
#include "kit/fuente_fija.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "kit/texto_limitado.h"
#include "kit/texto_qt.h"
#include "kit/visor.h"
#include "model/combinacion.h"
#include "model/temporadas.h"
#include "results/calculadora_premios.h"
#include "results/informe_premios.h"

namespace mv {

namespace {

// Row labels of the prize categories, from 15 hits down to 10. Index k here matches index k of
// every box array and of TextosCategorias.
constexpr const char* kCategorias[kCategoriasPremio] = {
    "15 :", "14 :", "13 :", "12 :", "11 :", "10 :"};
// Colours handed to ColorNumero for the percentage box: kVerde when the calculator reports
// e.verde, kRojo otherwise.
constexpr unsigned kRojo = 0xFF;
constexpr unsigned kVerde = 0x8000;

// Builds a right-aligned box. A positive `largo` caps the typed length, and a positive `modo` adds
// a key filter; zero skips either, as the total, percentage, takings and jackpot boxes do.
QLineEdit* Caja(QWidget* padre, const QString& nombre, int largo, int ancho, int modo) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setAlignment(Qt::AlignRight);
    c->setMinimumWidth(ancho);
    if (largo > 0) LimitarAlTeclear(c, largo);
    if (modo > 0) ValidarTecla(c, modo);
    return c;
}

// Object name of the k-th box of a row kind, e.g. Nombre("lblBase", 3) gives "lblBase_3".
QString Nombre(const char* base, int k) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(k);
}

}  // namespace

// The configuration is read in the initializer. Construir must run before Cargar, because Cargar
// writes into the widgets it creates.
frmCalculadoraPremios::frmCalculadoraPremios(Modelo& modelo, QWidget* padre)
    : VentanaHerramienta(padre), modelo_(modelo), configuracion_(LeerConfiguracion()) {
    setObjectName("frmCalculadoraPremios");
    setWindowTitle(QStringLiteral("Calculadora de Premios"));
    Construir();
    Cargar();
    // Each watcher's finished signal brings the worker's result back to this window, where the
    // handler unlocks it and shows the answer.
    connect(&consulta_, &QFutureWatcher<ResultadoSorteo>::finished, this,
            &frmCalculadoraPremios::FinConsulta);
    connect(&descarga_, &QFutureWatcher<ResultadoPremios>::finished, this,
            &frmCalculadoraPremios::FinDescarga);
}

frmCalculadoraPremios::~frmCalculadoraPremios() {
    // The requests own copies of what they need; their answers are simply not wanted now,
    // and each ends by its own time-out.
    disconnect(&consulta_, nullptr, this, nullptr);
    // Disconnected before waiting, so no handler of this window runs for an answer that arrives
    // now. The two waits then keep either task from outliving the watchers that hold it.
    disconnect(&descarga_, nullptr, this, nullptr);
    consulta_.waitForFinished();
    descarga_.waitForFinished();
}

// The download address and the note both read the configuration, so both are rewritten at once.
void frmCalculadoraPremios::UsarConfiguracion(const Configuracion& c) {
    configuracion_ = c;
    PonerDireccionTemporada();
}

// True while either request is still running. It gates leaving, taking the combination and
// starting another request.
bool frmCalculadoraPremios::Esperando() const {
    return consulta_.isRunning() || descarga_.isRunning();
}

// ---- Building --------------------------------------------------------------------

void frmCalculadoraPremios::Construir() {
    // cuerpo_ holds the three columns: the base, the calculator, and the draw with its prizes. It
    // is what Bloquear disables, while the footer's waiting line stays outside it and readable.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);
    cuerpo_ = new QWidget(this);
    auto* h = new QHBoxLayout(cuerpo_);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(ConstruirBase(), 0, Qt::AlignTop);
    auto* medio = new QVBoxLayout;
    medio->addWidget(ConstruirCalculadora());
    medio->addStretch();
    h->addLayout(medio);
    auto* der = new QVBoxLayout;
    der->addWidget(ConstruirSorteo());
    der->addWidget(ConstruirPremiosSorteo());
    der->addStretch();
    h->addLayout(der);
    v->addWidget(cuerpo_);

    // The download panel: the season file's address, hidden until asked for.
    picVentanaEspera_ = PanelClaro(this, QStringLiteral("picVentanaEspera"));
    auto* pe = new QGridLayout(picVentanaEspera_);
    pe->addWidget(new QLabel(QStringLiteral("URL de descarga :"), picVentanaEspera_), 0, 0);
    txtFicheroInternet_ = new QLineEdit(picVentanaEspera_);
    txtFicheroInternet_->setObjectName("txtFicheroInternet");
    pe->addWidget(txtFicheroInternet_, 0, 1);
    cmdCargardesdeInternet_ = new QPushButton(QStringLiteral("Cargar"), picVentanaEspera_);
    cmdCargardesdeInternet_->setObjectName("cmdCargardesdeInternet");
    cmdCerrarCargar_ = new QPushButton(QStringLiteral("Cerrar"), picVentanaEspera_);
    cmdCerrarCargar_->setObjectName("cmdCerrarCargar");
    pe->addWidget(cmdCargardesdeInternet_, 0, 2);
    pe->addWidget(cmdCerrarCargar_, 0, 3);
    lblDescargando_ =
        new QLabel(QStringLiteral("Descargando por favor espere ..."), picVentanaEspera_);
    lblDescargando_->setObjectName("lblDescargando");
    lblDescargando_->setStyleSheet(QStringLiteral("color:#b00000;font-weight:bold"));
    lblDescargando_->hide();
    ConservarSitio(lblDescargando_);  // the open panel does not grow while it downloads
    pe->addWidget(lblDescargando_, 1, 0, 1, 4);
    picVentanaEspera_->hide();
    v->addWidget(picVentanaEspera_);
    // The download panel is shown and hidden only through panelDescarga_.Mostrar.
    panelDescarga_ = PanelDesplegable(picVentanaEspera_);

    // The line that tells of a query waiting stands beside the return image, in room that row
    // has anyway: shown or hidden, it grows the window by nothing.
    auto* pie = new QHBoxLayout;
    lblConsultando_ =
        new QLabel(QStringLiteral("Consultando el sorteo por favor espere ..."), this);
    lblConsultando_->setObjectName("lblConsultando");
    lblConsultando_->setStyleSheet(QStringLiteral("color:#b00000;font-weight:bold"));
    lblConsultando_->hide();
    ConservarSitio(lblConsultando_);
    pie->addWidget(lblConsultando_);
    pie->addStretch();
    cmdVolver_ = BotonVolver(this);
    pie->addWidget(cmdVolver_);
    v->addLayout(pie);

    connect(cmdVolver_, &QToolButton::clicked, this, &frmCalculadoraPremios::Volver);
    // cmdCargarPremiosINTERNET_ is already set here, because ConstruirPremiosSorteo ran above.
    // Connecting it before that call would pass a null sender.
    connect(cmdCargarPremiosINTERNET_, &QToolButton::clicked, this,
            [this] { panelDescarga_.Mostrar(true); });
    connect(cmdCerrarCargar_, &QPushButton::clicked, this,
            [this] { panelDescarga_.Mostrar(false); });
    connect(cmdCargardesdeInternet_, &QPushButton::clicked, this,
            &frmCalculadoraPremios::CargarDesdeInternet);
}

QWidget* frmCalculadoraPremios::ConstruirBase() {
    // One row per match, plus the goals row. Each row holds the numbered team label, the base
    // signs (matches only, since the goals row has no base) and the result.
    QFrame* p = PanelClaro(this, QStringLiteral("picBase"));
    auto* g = new QGridLayout(p);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    auto* cab = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("<b>BASE</b>"), p);
    cab->addWidget(titulo);
    cab->addStretch();
    cab->addWidget(new QLabel(QStringLiteral("Jor.:"), p));
    cboNumeroJornada_ = new QComboBox(p);
    cboNumeroJornada_->setObjectName("cboNumeroJornada");
    // The round and season boxes are display only. Cargar and CargarPremiosXML set them, and they
    // name the default prize file and the season's download address.
    cboNumeroJornada_->setEnabled(false);
    cab->addWidget(cboNumeroJornada_);
    cab->addWidget(new QLabel(QStringLiteral("Tem.:"), p));
    cboTemporada_ = new QComboBox(p);
    cboTemporada_->setObjectName("cboTemporada");
    cboTemporada_->setEnabled(false);
    cab->addWidget(cboTemporada_);
    g->addLayout(cab, 0, 0, 1, 3);
    const QFont fija = FuenteFija();
    for (int i = 0; i < kPartidosConPleno; ++i) {
        lblPartido_[i] = new QLabel(p);
        lblPartido_[i]->setObjectName(Nombre("lblPartido", i));
        lblPartido_[i]->setFont(fija);
        // Wide enough in the fixed font for the three-character number and the 23 characters of
        // name that Cargar writes.
        lblPartido_[i]->setMinimumWidth(QFontMetrics(fija).horizontalAdvance(QString(27, 'X')));
        g->addWidget(lblPartido_[i], i + 1, 0);
        if (i < kPartidos) {
            lblBase_[i] = new QLabel(p);
            lblBase_[i]->setObjectName(Nombre("lblBase", i));
            lblBase_[i]->setFont(fija);
            lblBase_[i]->setStyleSheet(QStringLiteral("background:white;border:1px solid #a0a0a0"));
            g->addWidget(lblBase_[i], i + 1, 1);
        }
        lblJornada_[i] = new QLabel(p);
        lblJornada_[i]->setObjectName(Nombre("lblJornada", i));
        lblJornada_[i]->setFont(fija);
        lblJornada_[i]->setAlignment(Qt::AlignCenter);
        lblJornada_[i]->setMinimumWidth(
            QFontMetrics(fija).horizontalAdvance(QStringLiteral("M-M")) + 8);
        lblJornada_[i]->setStyleSheet(
            QStringLiteral("background:#fff8d0;border:1px solid #a0a0a0;font-weight:bold"));
        g->addWidget(lblJornada_[i], i + 1, 2);
    }
    return p;
}

// Category rows run from grid row 2, so with six categories they fill rows 2 to 7. The total and
// percentage then take rows 8 and 9, and the buttons row 10.
QWidget* frmCalculadoraPremios::ConstruirCalculadora() {
    QFrame* p = PanelClaro(this, QStringLiteral("picCalculadora"));
    auto* g = new QGridLayout(p);
    g->addWidget(new QLabel(QStringLiteral("<b>Calculadora</b>"), p), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Aciertos"), p), 1, 1, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Premios"), p), 1, 2, Qt::AlignCenter);
    for (int k = 0; k < kCategoriasPremio; ++k) {
        g->addWidget(new QLabel(QLatin1String(kCategorias[k]), p), k + 2, 0);
        // Hits allow up to 5 digits. Prizes allow 13 characters, filtered as decimals.
        txtCalculadoraAciertos_[k] =
            Caja(p, Nombre("txtCalculadoraAciertos", k), 5, 70, kTeclaDigitos);
        txtCalculadoraPremios_[k] =
            Caja(p, Nombre("txtCalculadoraPremios", k), 13, 120, kTeclaDecimal);
        g->addWidget(txtCalculadoraAciertos_[k], k + 2, 1);
        g->addWidget(txtCalculadoraPremios_[k], k + 2, 2);
        // Connected first: a box past the bound is back at 0 before the total is worked out.
        connect(txtCalculadoraPremios_[k], &QLineEdit::editingFinished, this,
                [this, k] { RechazarPremioExcesivo(k); });
        // Both boxes of a category recalculate when edited. For the prize box this comes after the
        // bound check connected just above.
        for (QLineEdit* c : {txtCalculadoraAciertos_[k], txtCalculadoraPremios_[k]})
            connect(c, &QLineEdit::editingFinished, this,
                    &frmCalculadoraPremios::ActualizarCalculadora);
    }
    g->addWidget(new QLabel(QStringLiteral("Total :"), p), 8, 0, 1, 2, Qt::AlignRight);
    // Not capped and not filtered: only ActualizarCalculadora writes the total and percentage.
    txtPremiosTOTAL_ = Caja(p, QStringLiteral("txtPremiosTOTAL"), 0, 120, 0);
    txtPremiosTOTAL_->setReadOnly(true);
    g->addWidget(txtPremiosTOTAL_, 8, 2);
    g->addWidget(new QLabel(QStringLiteral("% Recuperado :"), p), 9, 0, 1, 2, Qt::AlignRight);
    txtPorcentajeTOTAL_ = Caja(p, QStringLiteral("txtPorcentajeTOTAL"), 0, 120, 0);
    txtPorcentajeTOTAL_->setReadOnly(true);
    g->addWidget(txtPorcentajeTOTAL_, 9, 2);
    auto* botones = new QHBoxLayout;
    cmdIniCalculadoraPremios_ = BotonImagen(p, QStringLiteral("cmdIniCalculadoraPremios"),
                                            QStringLiteral(":/img/nueva.svg"),
                                            QStringLiteral("Inicializar la calculadora"), 28);
    cmdVerInformePremios_ =
        BotonImagen(p, QStringLiteral("cmdVerInformePremios"), QStringLiteral(":/img/informes.svg"),
                    QStringLiteral("Ver informe de premios"), 28);
    botones->addStretch();
    botones->addWidget(cmdIniCalculadoraPremios_);
    botones->addWidget(cmdVerInformePremios_);
    g->addLayout(botones, 10, 0, 1, 3);
    connect(cmdIniCalculadoraPremios_, &QToolButton::clicked, this,
            &frmCalculadoraPremios::LimpiarCalculadora);
    connect(cmdVerInformePremios_, &QToolButton::clicked, this,
            &frmCalculadoraPremios::VerInformePremios);
    return p;
}

QWidget* frmCalculadoraPremios::ConstruirSorteo() {
    QFrame* p = PanelClaro(this, QStringLiteral("picSorteo"));
    auto* g = new QGridLayout(p);
    g->addWidget(new QLabel(QStringLiteral("<b>Sorteo</b>"), p), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Fecha :"), p), 1, 0);
    auto* fecha = new QHBoxLayout;
    cboDias_ = new QComboBox(p);
    cboDias_->setObjectName("cboDias");
    cboMeses_ = new QComboBox(p);
    cboMeses_->setObjectName("cboMeses");
    txtAnio_ = Caja(p, QStringLiteral("txtAnio"), 4, 56, kTeclaDigitos);
    // Starting text only; Cargar replaces it with the current year.
    txtAnio_->setText(QStringLiteral("2015"));
    txtAnio_->setMaximumWidth(
        QFontMetrics(txtAnio_->font()).horizontalAdvance(QStringLiteral("00000")) + 16);
    cboDia_ = new QComboBox(p);
    cboDia_->setObjectName("cboDia");
    cboDia_->addItems({QStringLiteral("--"), QStringLiteral("L"), QStringLiteral("M"),
                       QStringLiteral("X"), QStringLiteral("J"), QStringLiteral("V"),
                       QStringLiteral("S"), QStringLiteral("D")});
    // The weekday is never chosen by hand. FinConsulta sets it from a query's answer, and its
    // first item "--" stands for not known.
    cboDia_->setEnabled(false);
    cboDia_->setToolTip(QString::fromUtf8("Día de la semana del sorteo"));
    fecha->addWidget(cboDias_);
    fecha->addWidget(new QLabel(QStringLiteral("/"), p));
    fecha->addWidget(cboMeses_);
    fecha->addWidget(new QLabel(QStringLiteral("/"), p));
    fecha->addWidget(txtAnio_);
    fecha->addWidget(cboDia_);
    fecha->addStretch();
    g->addLayout(fecha, 1, 1, 1, 3);
    // Hidden holder of the id of the last draw loaded. "0" means none: ConsultarVecino refuses
    // while it is "0", and a failed query puts it back.
    txtIDSorteo_ = new QLineEdit(QStringLiteral("0"), p);
    txtIDSorteo_->setObjectName("txtIDSorteo");
    txtIDSorteo_->hide();

    g->addWidget(new QLabel(QString::fromUtf8("Recaudación :"), p), 2, 0);
    txtRecaudacion_ = Caja(p, QStringLiteral("txtRecaudacion"), 0, 130, 0);
    g->addWidget(txtRecaudacion_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Bote :"), p), 3, 0);
    txtBote_ = Caja(p, QStringLiteral("txtBote"), 0, 130, 0);
    g->addWidget(txtBote_, 3, 1);
    cmdCogerColumnaGanadora_ = new QPushButton(QStringLiteral("Col. Ganadora :"), p);
    cmdCogerColumnaGanadora_->setObjectName("cmdCogerColumnaGanadora");
    cmdCogerColumnaGanadora_->setToolTip(
        QString::fromUtf8("Toma la combinación ganadora como resultado de la jornada y vuelve"));
    g->addWidget(cmdCogerColumnaGanadora_, 4, 0);
    txtCombinacionGanadora_ = new QLineEdit(p);
    txtCombinacionGanadora_->setObjectName("txtCombinacionGanadora");
    // Wide enough for a whole combination of fourteen signs and the goals result.
    txtCombinacionGanadora_->setMinimumWidth(
        QFontMetrics(txtCombinacionGanadora_->font())
            .horizontalAdvance(QStringLiteral("1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2")) +
        16);
    g->addWidget(txtCombinacionGanadora_, 4, 1, 1, 3);

    auto* botones = new QHBoxLayout;
    cmdConsultarSorteo_ = new QPushButton(QStringLiteral("&Consultar"), p);
    cmdConsultarSorteo_->setObjectName("cmdConsultarSorteo");
    cmdConsultarUltimoSorteo_ = new QPushButton(QStringLiteral("&Datos Ultimo Sorteo"), p);
    cmdConsultarUltimoSorteo_->setObjectName("cmdConsultarUltimoSorteo");
    cmdConsultarSorteoAnterior_ = new QPushButton(QStringLiteral("<"), p);
    cmdConsultarSorteoAnterior_->setObjectName("cmdConsultarSorteoAnterior");
    cmdConsultarSorteoAnterior_->setToolTip(QStringLiteral("Sorteo anterior"));
    cmdConsultarSorteoSiguiente_ = new QPushButton(QStringLiteral(">"), p);
    cmdConsultarSorteoSiguiente_->setObjectName("cmdConsultarSorteoSiguiente");
    cmdConsultarSorteoSiguiente_->setToolTip(QStringLiteral("Sorteo siguiente"));
    for (QPushButton* b : {cmdConsultarSorteoAnterior_, cmdConsultarSorteoSiguiente_})
        b->setFixedWidth(36);
    botones->addWidget(cmdConsultarSorteo_);
    botones->addWidget(cmdConsultarUltimoSorteo_);
    botones->addWidget(cmdConsultarSorteoAnterior_);
    botones->addWidget(cmdConsultarSorteoSiguiente_);
    botones->addStretch();
    g->addLayout(botones, 5, 0, 1, 4);

    connect(cmdConsultarSorteo_, &QPushButton::clicked, this,
            &frmCalculadoraPremios::ConsultarFecha);
    // The latest draw needs no date and no loaded id, so it skips the checks the other buttons go
    // through.
    connect(cmdConsultarUltimoSorteo_, &QPushButton::clicked, this,
            [this] { Consultar(ModoSorteo::Ultimo); });
    // Previous and next are relative to the loaded draw, so they go through ConsultarVecino's
    // check.
    connect(cmdConsultarSorteoAnterior_, &QPushButton::clicked, this,
            [this] { ConsultarVecino(ModoSorteo::Anterior); });
    connect(cmdConsultarSorteoSiguiente_, &QPushButton::clicked, this,
            [this] { ConsultarVecino(ModoSorteo::Siguiente); });
    connect(cmdCogerColumnaGanadora_, &QPushButton::clicked, this,
            &frmCalculadoraPremios::CogerColumnaGanadora);
    return p;
}

QWidget* frmCalculadoraPremios::ConstruirPremiosSorteo() {
    QFrame* p = PanelClaro(this, QStringLiteral("picPremiosSorteo"));
    auto* g = new QGridLayout(p);
    g->addWidget(new QLabel(QStringLiteral("<b>Premios Sorteo</b>"), p), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Acertantes"), p), 1, 1, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Premios"), p), 1, 2, Qt::AlignCenter);
    for (int k = 0; k < kCategoriasPremio; ++k) {
        g->addWidget(new QLabel(QLatin1String(kCategorias[k]), p), k + 2, 0);
        txtSorteoAciertos_[k] =
            Caja(p, Nombre("txtSorteoAciertos", k), k < 3 ? 6 : 8, 90, kTeclaDigitos);
        txtSorteoPremios_[k] = Caja(p, Nombre("txtSorteoPremios", k), 14, 130, kTeclaDecimal);
        g->addWidget(txtSorteoAciertos_[k], k + 2, 1);
        g->addWidget(txtSorteoPremios_[k], k + 2, 2);
    }
    auto* botones = new QHBoxLayout;
    cmdIniPremiosSorteo_ =
        BotonImagen(p, QStringLiteral("cmdIniPremiosSorteo"), QStringLiteral(":/img/nueva.svg"),
                    QStringLiteral("Inicializar los premios del sorteo"), 28);
    cmdCargarPremiosXML_ =
        BotonImagen(p, QStringLiteral("cmdCargarPremiosXML"), QStringLiteral(":/img/cargar.svg"),
                    QStringLiteral("Cargar premios de un fichero XML"), 28);
    cmdGuardarPremiosXML_ =
        BotonImagen(p, QStringLiteral("cmdGuardarPremiosXML"), QStringLiteral(":/img/salvar.svg"),
                    QStringLiteral("Guardar premios en un fichero XML"), 28);
    cmdCargarPremiosINTERNET_ = BotonImagen(
        p, QStringLiteral("cmdCargarPremiosINTERNET"), QStringLiteral(":/img/internet.svg"),
        QStringLiteral("Cargar premios de la temporada desde internet"), 28);
    botones->addStretch();
    for (QToolButton* b : {cmdIniPremiosSorteo_, cmdCargarPremiosXML_, cmdGuardarPremiosXML_,
                           cmdCargarPremiosINTERNET_})
        botones->addWidget(b);
    g->addLayout(botones, 8, 0, 1, 3);
    // Its text is set by PonerDireccionTemporada, which finds it by this object name.
    auto* nota = new EtiquetaParrafo(p);
    nota->setObjectName("lblNota");
    g->addWidget(nota, 9, 0, 1, 3);
    connect(cmdIniPremiosSorteo_, &QToolButton::clicked, this,
            &frmCalculadoraPremios::LimpiarPremiosSorteo);
    connect(cmdCargarPremiosXML_, &QToolButton::clicked, this,
            &frmCalculadoraPremios::CargarPremiosXML);
    connect(cmdGuardarPremiosXML_, &QToolButton::clicked, this,
            &frmCalculadoraPremios::GuardarPremiosXML);
    return p;
}

// ---- Opening ---------------------------------------------------------------------

void frmCalculadoraPremios::Cargar() {
    const Combinacion& c = modelo_.comb;
    for (int i = 0; i < kPartidosConPleno; ++i) {
        // For a match, "1X2"[v % 3] turns 0, 1 and 2 into "1", "X" and "2". Any value above 2 is
        // cleared on the next line, so % 3 only keeps the index in range. The goals row is decoded
        // instead.
        lblJornada_[i]->setText(i < kPartidos
                                    ? QString(QLatin1Char("1X2"[c.ColumnaGanadora[i] % 3]))
                                    : Q(DecodificarPlenoGoles(c.ColumnaGanadora[i])));
        if (i < kPartidos && c.ColumnaGanadora[i] > 2) lblJornada_[i]->clear();
        // The number is right-aligned in two places, e.g. " 1." for i = 0. The label cuts the name
        // at 23 characters, while the tooltip keeps the full name.
        const QString numero = QStringLiteral("%1.").arg(i + 1, 2);
        const QString equipo = Q(c.base.equipos[i]);
        lblPartido_[i]->setText(numero + equipo.left(23));
        lblPartido_[i]->setToolTip(QStringLiteral("%1.").arg(i + 1) + equipo);
    }
    MostrarBaseCalculadora();
    // Hits come from the model's hit distribution, and prizes from the amounts kept by the last
    // Volver or CogerColumnaGanadora.
    const TextosCategorias aciertos = AciertosDeDistribucion(modelo_.DistribucionAciertos);
    const TextosCategorias premios = PremiosDeMemoria(modelo_.PremiosCalculadora);
    for (int k = 0; k < kCategoriasPremio; ++k) {
        PonerTextoLimitado(txtCalculadoraAciertos_[k], Q(aciertos[k]));
        PonerTextoLimitado(txtCalculadoraPremios_[k], Q(premios[k]));
    }
    // Empties the draw's prize boxes and recalculates. The takings and jackpot boxes start at "0".
    LimpiarPremiosSorteo();
    txtRecaudacion_->setText(QStringLiteral("0"));
    txtBote_->setText(QStringLiteral("0"));
    const QDate hoy = QDate::currentDate();
    cboDia_->setCurrentIndex(0);
    // The year is zero-padded to four digits to fit the box's four-character cap.
    PonerTextoLimitado(txtAnio_, QStringLiteral("%1").arg(hoy.year(), 4, 10, QLatin1Char('0')));
    for (int d = 1; d <= 31; ++d)
        cboDias_->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    for (int m = 1; m <= 12; ++m)
        cboMeses_->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    // The items start at "01", so day d is index d - 1; the same holds for months.
    cboDias_->setCurrentIndex(hoy.day() - 1);
    cboMeses_->setCurrentIndex(hoy.month() - 1);
    // Recalculated so the total and percentage match the boxes just loaded.
    ActualizarCalculadora();

    for (const std::string& j : ListaJornadas()) cboNumeroJornada_->addItem(Q(j));
    for (const std::string& t : ListaTemporadas()) cboTemporada_->addItem(Q(t));
    // A round from 1 to 99 selects item jornada - 1, e.g. round 12 selects index 11. Any other
    // value falls back to the first item.
    cboNumeroJornada_->setCurrentIndex(c.jornada >= 1 && c.jornada <= 99 ? c.jornada - 1 : 0);
    // The model's season if listed, otherwise the current season, otherwise the first item.
    int t = cboTemporada_->findText(Q(c.temporada));
    if (t < 0) t = cboTemporada_->findText(Q(TemporadaActual()));
    cboTemporada_->setCurrentIndex(t < 0 ? 0 : t);
    // Connected only after the season is selected, so that setting it fires nothing. The address
    // and note are then written once by the explicit call below.
    connect(cboTemporada_, &QComboBox::currentIndexChanged, this,
            &frmCalculadoraPremios::PonerDireccionTemporada);
    PonerDireccionTemporada();
}

void frmCalculadoraPremios::MostrarBaseCalculadora() {
    for (int m = 0; m < kPartidos; ++m) {
        const auto& s = modelo_.comb.base.signos[m];
        // Four characters per match: " 1" or two blanks, then 'X' or blank, then '2' or blank. For
        // example, 1 and 2 marked gives " 1 2".
        lblBase_[m]->setText(QString::fromLatin1(s[0] ? " 1" : "  ") + (s[1] ? 'X' : ' ') +
                             (s[2] ? '2' : ' '));
    }
}

void frmCalculadoraPremios::PonerDireccionTemporada() {
    // The download address is built from the configured server and the selected season. It is
    // rewritten on every season change and when the configuration is replaced.
    txtFicheroInternet_->setText(Q(DireccionPremiosTemporada(
        configuracion_.servidorDescargas, cboTemporada_->currentText().toStdString())));
    // If no lblNota is found, only the address is updated.
    if (auto* nota = findChild<QLabel*>(QStringLiteral("lblNota")))
        nota->setText(QStringLiteral("Nota:  Se recomienda consultar los datos oficiales en la web "
                                     "de SELAE (") +
                      Q(configuracion_.webOperador) + QStringLiteral(")"));
}

// ---- The calculator --------------------------------------------------------------

TextosCategorias frmCalculadoraPremios::Textos(
    const std::array<QLineEdit*, kCategoriasPremio>& cajas) const {
    TextosCategorias t;
    // The box texts in category order, as the calculator, the report and the prize files take
    // them.
    for (int k = 0; k < kCategoriasPremio; ++k) t[k] = cajas[k]->text().toStdString();
    return t;
}

void frmCalculadoraPremios::RechazarPremioExcesivo(int k) {
    QLineEdit* caja = txtCalculadoraPremios_[k];
    // RechazoPremio returns an empty message for an amount it accepts; anything else is the error
    // to show.
    const QString error = Q(RechazoPremio(caja->text().toStdString()));
    if (error.isEmpty()) return;
    // The box first: the message takes the focus, and leaving the box again must find it sound.
    PonerTextoLimitado(caja, Q(FormatoDinero(0)));
    Error(this, error);
}

void frmCalculadoraPremios::ActualizarCalculadora() {
    // Qualified to reach the free function rather than this member. It works from the texts of
    // both box columns, the model's number of bets and the price of one bet.
    const EstadoCalculadora e =
        mv::ActualizarCalculadora(Textos(txtCalculadoraAciertos_), Textos(txtCalculadoraPremios_),
                                  modelo_.NumeroApuestas, modelo_.PrecioApuesta);
    txtPremiosTOTAL_->setText(Q(e.total));
    // The tooltip carries the calculator's own explanation of the total.
    txtPremiosTOTAL_->setToolTip(Q(e.tooltip));
    txtPorcentajeTOTAL_->setText(Q(e.porcentaje));
    txtPorcentajeTOTAL_->setStyleSheet(QStringLiteral("color:%1;font-weight:bold")
                                           .arg(ColorNumero(e.verde ? kVerde : kRojo).name()));
}

void frmCalculadoraPremios::LimpiarCalculadora() {
    // A prize box always reads as an amount, nothing won too, as it does at the opening.
    const QString ningunPremio = Q(FormatoDinero(0));
    for (int k = 0; k < kCategoriasPremio; ++k) {
        PonerTextoLimitado(txtCalculadoraAciertos_[k], QStringLiteral("0"));
        PonerTextoLimitado(txtCalculadoraPremios_[k], ningunPremio);
    }
    ActualizarCalculadora();
}

void frmCalculadoraPremios::LimpiarPremiosSorteo() {
    // Fills the draw's boxes with the empty prize set. The calculator's boxes keep what they had.
    PonerPremiosSorteo(PremiosSorteoVacios());
    ActualizarCalculadora();
}

void frmCalculadoraPremios::PonerPremiosSorteo(const PremiosSorteo& p) {
    // Writes only the draw's boxes and never recalculates, so each caller runs
    // ActualizarCalculadora itself.
    for (int k = 0; k < kCategoriasPremio; ++k) {
        PonerTextoLimitado(txtSorteoAciertos_[k], Q(p.acertantes[k]));
        PonerTextoLimitado(txtSorteoPremios_[k], Q(p.premios[k]));
    }
}

// ---- Leaving ---------------------------------------------------------------------

void frmCalculadoraPremios::Volver() {
    // Nothing is saved or closed while a request runs.
    if (Esperando()) return;
    GuardarPremiosCalculadora(Textos(txtCalculadoraPremios_), modelo_.PremiosCalculadora);
    Salir();
}

void frmCalculadoraPremios::CogerColumnaGanadora() {
    if (Esperando()) return;
    // The typed combination becomes the model's result only if TomarColumnaGanadora accepts it. On
    // refusal the window stays open and the prizes are not written back.
    if (!TomarColumnaGanadora(txtCombinacionGanadora_->text().toStdString(),
                              modelo_.comb.ColumnaGanadora))
        return;
    GuardarPremiosCalculadora(Textos(txtCalculadoraPremios_), modelo_.PremiosCalculadora);
    Salir();
}

// ---- The draw-data service -------------------------------------------------------

void frmCalculadoraPremios::ConsultarFecha() {
    const QDate hoy = QDate::currentDate();
    std::string fecha;
    // Checks the chosen day, month and year against today. Only the error matters here: Consultar
    // works the date string out again.
    const std::string error = ComprobarFechaConsulta(
        cboDias_->currentText().toStdString(), cboMeses_->currentText().toStdString(),
        txtAnio_->text().toStdString(), FechaSorteo{hoy.year(), hoy.month(), hoy.day()}, fecha);
    if (!error.empty()) {
        Error(this, Q(error));
        return;
    }
    Consultar(ModoSorteo::Fecha);
}

void frmCalculadoraPremios::ConsultarVecino(ModoSorteo modo) {
    // "0" is the id left by the opening and by a failed query: with no draw loaded there is
    // nothing to step from.
    if (txtIDSorteo_->text() == QLatin1String("0")) {
        Error(this, QStringLiteral("ERROR: TIENE QUE CARGAR PRIMERO UN SORTEO"));
        return;
    }
    Consultar(modo);
}

void frmCalculadoraPremios::Bloquear(bool si) {
    // Locks everything except the waiting lines, which stay readable while a request runs.
    cuerpo_->setEnabled(!si);
    picVentanaEspera_->setEnabled(!si);
    cmdVolver_->setEnabled(!si);
}

void frmCalculadoraPremios::Consultar(ModoSorteo modo) {
    if (Esperando()) return;
    std::string fecha;
    if (modo == ModoSorteo::Fecha) {
        const QDate hoy = QDate::currentDate();
        // Its error is not looked at again, since ConsultarFecha already refused a bad date. For
        // the other modes the date stays empty, and the id or the mode alone picks the draw.
        ComprobarFechaConsulta(
            cboDias_->currentText().toStdString(), cboMeses_->currentText().toStdString(),
            txtAnio_->text().toStdString(), FechaSorteo{hoy.year(), hoy.month(), hoy.day()}, fecha);
    }
    modoConsulta_ = modo;
    // Everything the worker needs is copied here into the closure, so the task reads no widget and
    // no member.
    const std::string base = configuracion_.servicioSorteos;
    const std::string id = txtIDSorteo_->text().toStdString();
    const double precio = modelo_.PrecioApuesta;
    const auto tiempo = tiempoMaximo_;
    lblConsultando_->show();
    Bloquear(true);
    // Off the user-interface thread: the window stays painted while it waits, locked.
    consulta_.setFuture(QtConcurrent::run([base, modo, fecha, id, precio, tiempo] {
        return ConsultarSorteo(base, modo, fecha, id, precio, tiempo);
    }));
}

void frmCalculadoraPremios::FinConsulta() {
    // The watcher's finished signal runs this handler on the user-interface thread, so the result
    // is read and the window unlocked here.
    const ResultadoSorteo r = consulta_.result();
    Bloquear(false);
    lblConsultando_->hide();
    // A weekday not found among the items gives -1, which std::max turns into index 0, "--".
    if (r.diaSemana) cboDia_->setCurrentIndex(std::max(0, cboDia_->findText(Q(*r.diaSemana))));
    // Date and weekday are shown whenever the answer carries them, even on failure. The date's
    // parts come as year, month and day, in that order.
    if (r.fecha) {
        PonerTextoLimitado(txtAnio_, Q((*r.fecha)[0]));
        cboMeses_->setCurrentIndex(std::max(0, cboMeses_->findText(Q((*r.fecha)[1]))));
        cboDias_->setCurrentIndex(std::max(0, cboDias_->findText(Q((*r.fecha)[2]))));
    }
    // On success the draw's prizes also replace the calculator's prize boxes, while the hits typed
    // there are kept.
    if (r.estado == ResultadoSorteo::Estado::Correcto) {
        txtIDSorteo_->setText(Q(r.idSorteo));
        txtRecaudacion_->setText(Q(r.recaudacion));
        txtBote_->setText(Q(r.bote));
        txtCombinacionGanadora_->setText(Q(r.combinacion));
        PonerPremiosSorteo(r.premios);
        for (int k = 0; k < kCategoriasPremio; ++k)
            PonerTextoLimitado(txtCalculadoraPremios_[k], Q(r.premios.premios[k]));
        ActualizarCalculadora();
    } else {
        Error(this, Q(r.mensaje));
        txtIDSorteo_->setText(QStringLiteral("0"));
        txtRecaudacion_->setText(QStringLiteral("0"));
        txtBote_->setText(QStringLiteral("0"));
        txtCombinacionGanadora_->clear();
        LimpiarPremiosSorteo();
        LimpiarCalculadora();
    }
    // Emitted whatever the outcome, once the window is unlocked.
    emit consultaTerminada();
}

// ---- Prize files -----------------------------------------------------------------

void frmCalculadoraPremios::GuardarPremiosXML() {
    // The suggested name is built from the selected round (index + 1) and the season.
    const QString elegida = Dialogos::Actual().Guardar(
        this, QString::fromUtf8(kTituloGuardarPremios), QString::fromUtf8(kFiltroPremios),
        Q(NombrePorDefectoPremios(cboNumeroJornada_->currentIndex() + 1,
                                  cboTemporada_->currentText().toStdString())));
    if (elegida.isEmpty()) return;
    // The chosen name passes through RutaFicheroPremios before anything is written.
    const std::string ruta = RutaFicheroPremios(elegida.toStdString());
    DatosFicheroPremios d;
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale local;
    // The save date is written in the locale's short format, and the time as HH:mm:ss.
    d.fecha = local.toString(ahora.date(), QLocale::ShortFormat).toStdString();
    d.hora = ahora.time().toString(QStringLiteral("HH:mm:ss")).toStdString();
    d.jornada = cboNumeroJornada_->currentText().toStdString();
    d.temporada = cboTemporada_->currentText().toStdString();
    d.combinacion = txtCombinacionGanadora_->text().toStdString();
    // The file holds the draw's winners and prizes, not the calculator's boxes.
    d.premios.acertantes = Textos(txtSorteoAciertos_);
    d.premios.premios = Textos(txtSorteoPremios_);
    std::string error;
    if (!GuardarFicheroPremios(std::filesystem::path(ruta), d, error))
        Error(this, QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML (") + Q(error) +
                        QStringLiteral(")"));
}

void frmCalculadoraPremios::CargarPremiosXML() {
    const QString ruta = Dialogos::Actual().Abrir(this, QString::fromUtf8(kTituloAbrirPremios),
                                                  QString::fromUtf8(kFiltroPremios));
    if (ruta.isEmpty()) return;
    const ResultadoPremios r = LeerFicheroPremios(std::filesystem::path(ruta.toStdString()));
    // The file's round and season are selected only if they appear in the lists; otherwise the
    // current selection stays.
    if (r.hayJornada) {
        const int j = cboNumeroJornada_->findText(Q(r.jornada));
        if (j >= 0) cboNumeroJornada_->setCurrentIndex(j);
        const int t = cboTemporada_->findText(Q(r.temporada));
        if (t >= 0) cboTemporada_->setCurrentIndex(t);
    }
    // Every outcome is reported: failures as errors, anything else as a notice.
    if (r.estado == ResultadoPremios::Estado::Error)
        Error(this, Q(r.mensaje));
    else
        Avisar(this, Q(r.mensaje));
    // Only a loaded file fills the draw's boxes; any other outcome empties them.
    if (r.estado == ResultadoPremios::Estado::Cargado)
        PonerPremiosSorteo(r.premios);
    else
        PonerPremiosSorteo(PremiosSorteoVacios());
    ActualizarCalculadora();
}

void frmCalculadoraPremios::CargarDesdeInternet() {
    if (Esperando()) return;
    lblDescargando_->show();
    Bloquear(true);
    // The typed address is trimmed of surrounding spaces before it is handed to the worker.
    const std::string url = txtFicheroInternet_->text().trimmed().toStdString();
    const std::string jornada = cboNumeroJornada_->currentText().toStdString();
    const std::string temporada = cboTemporada_->currentText().toStdString();
    const std::string web = configuracion_.web;
    const auto tiempo = tiempoMaximo_;
    descarga_.setFuture(QtConcurrent::run([url, jornada, temporada, web, tiempo] {
        return DescargarPremiosTemporada(url, jornada, temporada, web, tiempo);
    }));
}

void frmCalculadoraPremios::FinDescarga() {
    const ResultadoPremios r = descarga_.result();
    Bloquear(false);
    // Unlocked first so the message finds the window usable. Any result other than Cargado leaves
    // the draw's boxes empty.
    if (r.estado == ResultadoPremios::Estado::Error)
        Error(this, Q(r.mensaje));
    else
        Avisar(this, Q(r.mensaje));
    PonerPremiosSorteo(r.estado == ResultadoPremios::Estado::Cargado ? r.premios
                                                                     : PremiosSorteoVacios());
    ActualizarCalculadora();
    lblDescargando_->hide();
    // The panel closes and the signal goes out whatever the outcome.
    panelDescarga_.Mostrar(false);
    emit descargaTerminada();
}

// ---- The report ------------------------------------------------------------------

void frmCalculadoraPremios::VerInformePremios() {
    // Recalculated first, so the report's total and percentage agree with the boxes as they stand.
    ActualizarCalculadora();
    DatosInformePremios d;
    d.dia = cboDias_->currentText().toStdString();
    d.mes = cboMeses_->currentText().toStdString();
    d.anio = txtAnio_->text().toStdString();
    d.diaSemana = cboDia_->currentText().toStdString();
    d.recaudacion = txtRecaudacion_->text().toStdString();
    d.bote = txtBote_->text().toStdString();
    d.combinacion = txtCombinacionGanadora_->text().toStdString();
    d.aciertos = Textos(txtCalculadoraAciertos_);
    d.premios = Textos(txtCalculadoraPremios_);
    d.total = txtPremiosTOTAL_->text().toStdString();
    d.porcentaje = txtPorcentajeTOTAL_->text().toStdString();
    // The report also carries the base file's name, the result, the number of bets and the bet
    // price from the model.
    d.fichero = modelo_.comb.ficheroBase;
    d.columnaGanadora = modelo_.comb.ColumnaGanadora;
    d.numeroApuestas = modelo_.NumeroApuestas;
    d.precio = modelo_.PrecioApuesta;
    VerInforme(this, Q(TextoInformePremios(d)), QString::fromUtf8(kInformePremios));
}

}  // namespace mv
