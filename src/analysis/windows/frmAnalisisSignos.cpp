/*
 * Shows statistics of the bets held in apuestas_ over 14 or 15 positions, in four panels picked by
 * cboTipo_: sign and variant counts with a per-match table; interruptions, runs and figures;
 * pair-to-quartet patterns; and quintet-to-septet patterns. VerSignos computes e_ with
 * AnalizarSignos, and the figure rows, the per-match table, the Pleno al 15 overlay and the
 * exports all read that cached result. Pattern counts run on a worker thread through QtConcurrent,
 * and the window stays locked behind a waiting panel until FinPatrones stores them in patrones_.
 * fila15_ gathers the fifteenth-row widgets for CambiarPartidos to show or hide.
 */
#include "analysis/windows/frmAnalisisSignos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "common/formato.h"
#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/fuente_fija.h"
#include "kit/guardar.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/texto_qt.h"
#include "kit/visor.h"
#include "model/combinacion.h"

namespace mv {

namespace {

// White is for empty cells, light yellow for nonzero cells, and the stronger yellow for the
// largest per-match count and for nonzero Pleno cells.
const QString kFondoBlanco = QStringLiteral("background:#ffffff;");
const QString kAmarilloClaro = QStringLiteral("background:#ffffc0;");
const QString kAmarillo = QStringLiteral("background:#ffff80;");
// When there are more bets than this, the pattern analyses ask before running.
constexpr std::int64_t kMaximoSinPregunta = 531441;  // 3^12

// Describes one pattern list: the pattern length, whether occurrences may overlap, the list's
// object name and its export title.
struct Fase {
    int longitud;
    bool solapados;
    const char* lista;
    const char* titulo;
};
// Slot k of this table is also slot k of listas_, calculado_, patrones_ and the worker's result:
// kind 2 uses slots 0–4 and kind 3 uses slots 5–7. Only pairs and trios have a non-overlapping
// list.
constexpr Fase kFases[8] = {
    {2, false, "lstParejasNOSolapadas", "PAREJAS NO SOLAPADAS(NºAPUESTAS DONDE APARECEN)"},
    {2, true, "lstParejasSolapadas", "PAREJAS SOLAPADAS(NºAPUESTAS DONDE APARECEN)"},
    {3, false, "lstTriosNOSolapados", "TRIOS NO SOLAPADOS(NºAPUESTAS DONDE APARECEN)"},
    {3, true, "lstTriosSolapados", "TRIOS SOLAPADOS(NºAPUESTAS DONDE APARECEN)"},
    {4, true, "lstCuartetos", "CUARTETOS(NºAPUESTAS DONDE APARECEN)"},
    {5, true, "lstQuintetos", "QUINTETOS(NºAPUESTAS DONDE APARECEN)"},
    {6, true, "lstSextetos", "SEXTETOS(NºAPUESTAS DONDE APARECEN)"},
    {7, true, "lstSeptetos", "SEPTETOS(NºAPUESTAS DONDE APARECEN)"},
};

// Adds a dash underline as long as the title, with CRLF line ends: "ABC" gives "ABC\r\n---\r\n".
QString Titulo(const QString& t) {
    return t + QStringLiteral("\r\n") + QString(t.size(), '-') + QStringLiteral("\r\n");
}

}  // namespace

frmAnalisisSignos::frmAnalisisSignos(const Modelo& modelo, QWidget* padre)
    : VentanaHerramienta(padre), apuestas_(modelo.ApuestasFinales) {
    setObjectName("frmAnalisisSignos");
    setWindowTitle(QString::fromUtf8("Análisis de Signos"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    cboTipo_ = new QComboBox(this);
    cboTipo_->setObjectName("cboTipo");
    cboTipo_->addItems({QString::fromUtf8("Análisis de 1, X, 2, Variantes y %"),
                        QString::fromUtf8("Análisis de Interrupciones, Signos Seguidos y Figuras"),
                        QString::fromUtf8("Análisis de Parejas, Trios y Cuartetos"),
                        QString::fromUtf8("Análisis de Quintetos, Sextetos y Septetos")});
    cboNumeroPartidos_ = new QComboBox(this);
    cboNumeroPartidos_->setObjectName("cboNumeroPartidos");
    cboNumeroPartidos_->addItems(
        {QStringLiteral("Sobre 14 partidos"), QStringLiteral("Sobre 15 partidos")});
    lblApuestas_ =
        EtiquetaNegrita(QStringLiteral("NUMERO DE APUESTAS DE LA COMBINACION ACTUAL : ") +
                            Q(FormatoCuenta(double(apuestas_.size()))),
                        this);
    lblApuestas_->setObjectName("lblApuestas");
    arriba->addWidget(cboTipo_);
    arriba->addWidget(cboNumeroPartidos_);
    arriba->addStretch();
    arriba->addWidget(lblApuestas_);
    raiz->addLayout(arriba);

    paneles_ = new QStackedWidget(this);
    paneles_->addWidget(PanelSignos());
    paneles_->addWidget(PanelFiguras());
    paneles_->addWidget(PanelPatrones());
    paneles_->addWidget(PanelLargos());
    raiz->addWidget(paneles_, 1);

    cmdVerenBlocdeNotas_ = BotonImagen(this, "cmdVerenBlocdeNotas", ":/img/informes.svg",
                                       QStringLiteral("Ver el análisis en el Bloc de Notas"), 36);
    cmdVolver_ = BotonVolver(this);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(cmdVerenBlocdeNotas_);
    abajo->addStretch();
    abajo->addWidget(cmdVolver_);
    raiz->addLayout(abajo);

    picPorcentajesPLENOGOLES_ = PanelPleno();
    picVentanaEspera_ = PanelClaro(this, QStringLiteral("picVentanaEspera"));
    auto* le = new QVBoxLayout(picVentanaEspera_);
    le->addWidget(
        EtiquetaNegrita(QStringLiteral("Calculando por favor espere ..."), picVentanaEspera_));
    picVentanaEspera_->adjustSize();
    picVentanaEspera_->hide();
    resize(1180, 700);

    // These are connected only after the combos are filled, so adding their items does not trigger
    // CambiarTipo or CambiarPartidos.
    connect(cboTipo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmAnalisisSignos::CambiarTipo);
    connect(cboNumeroPartidos_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmAnalisisSignos::CambiarPartidos);
    connect(cmdVolver_, &QToolButton::clicked, this, [this] { Salir(); });
    connect(cmdVerenBlocdeNotas_, &QToolButton::clicked, this,
            [this] { VerInforme(this, TextoExport(), QStringLiteral("marvento_INFORME.txt")); });

    // Opening: kind 0 over 14 matches, the per-match table on its percentage side.
    CambiarPartidos(0);
    // With cargando_ still set, CambiarPartidos(0) above only sets 14 matches and hides the
    // fifteenth-row widgets. Clearing it here and calling VerSignos fills e_, which Conmutar below
    // needs.
    cargando_ = false;
    VerSignos();
    // The number labels are built in PanelSignos and found here by name; all fifteen get the team
    // tooltip, including the row that has no value cells.
    for (int k = 0; k < 15; ++k) {
        auto* l = findChild<QLabel*>(QStringLiteral("lblNumero_%1").arg(k));
        l->setToolTip(QStringLiteral("%1. ").arg(k + 1) +
                      Q(modelo.comb.base.equipos[std::size_t(k)]));
    }
    // The button starts out showing "%", so this first switch displays percentages and fills the
    // Pleno al 15 cells.
    Conmutar();
}

// The worker lambda holds this and reads apuestas_, so the destructor waits for any running
// pattern job to finish before the members are destroyed.
frmAnalisisSignos::~frmAnalisisSignos() {
    if (vigilante_) vigilante_->waitForFinished();
}

QLabel* frmAnalisisSignos::Valor(QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(QStringLiteral("0"), padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(64);
    l->setFixedHeight(18);
    l->setStyleSheet(kFondoBlanco);
    return l;
}

// Creates sixteen cells named "<nombre>_<v>" for counts 0 to 15; the cell for 15 joins fila15_, so
// it shows only over 15 matches.
frmAnalisisSignos::Fila frmAnalisisSignos::Columna16(QWidget* padre, const char* nombre) {
    Fila f{};
    for (int v = 0; v < 16; ++v)
        f[std::size_t(v)] = Valor(padre, QStringLiteral("%1_%2").arg(QLatin1String(nombre)).arg(v));
    fila15_.push_back(f[15]);
    return f;
}

QWidget* frmAnalisisSignos::PanelSignos() {
    auto* p = PanelClaro(this, QStringLiteral("picAnalisisSignos"));
    // Grid columns: 0–1 hold the variants, 2 the count, 3–5 the 1, X and 2 counts, 6 a spacer, and
    // 7–10 the per-match table. Value rows start at grid row 2.
    auto* g = new QGridLayout(p);
    g->setVerticalSpacing(1);
    g->addWidget(EtiquetaNegrita(QStringLiteral("NUMERO DE VARIANTES"), p), 0, 0, 1, 2);
    g->addWidget(EtiquetaNegrita(QStringLiteral("NUMERO DE 1, X y 2"), p), 0, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("1"), p), 1, 3, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("X"), p), 1, 4, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("2"), p), 1, 5, Qt::AlignCenter);
    lblNumeroV_ = Columna16(p, "lblNumeroV");
    lbl1_ = Columna16(p, "lbl1");
    lblX_ = Columna16(p, "lblX");
    lbl2_ = Columna16(p, "lbl2");
    for (int v = 0; v < 16; ++v) {
        auto* t = new QLabel(QStringLiteral("%1 Variantes :").arg(v), p);
        t->setObjectName(QStringLiteral("lblVariantes_%1").arg(v));
        if (v == 15) fila15_.push_back(t);
        g->addWidget(t, v + 2, 0);
        g->addWidget(lblNumeroV_[std::size_t(v)], v + 2, 1);
        auto* n = new QLabel(QStringLiteral("%1 :").arg(v), p);
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (v == 15) fila15_.push_back(n);
        g->addWidget(n, v + 2, 2);
        g->addWidget(lbl1_[std::size_t(v)], v + 2, 3);
        g->addWidget(lblX_[std::size_t(v)], v + 2, 4);
        g->addWidget(lbl2_[std::size_t(v)], v + 2, 5);
    }
    g->setColumnMinimumWidth(6, 30);
    g->addWidget(EtiquetaNegrita(QStringLiteral("DISTRIBUCION Y % DE SIGNOS"), p), 0, 7, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("1"), p), 1, 8, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("X"), p), 1, 9, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("2"), p), 1, 10, Qt::AlignCenter);
    const char* nombres[3] = {"lblNumero1", "lblNumeroX", "lblNumero2"};
    for (int k = 0; k < 15; ++k) {
        auto* n = new QLabel(QStringLiteral("%1.").arg(k + 1), p);
        n->setObjectName(QStringLiteral("lblNumero_%1").arg(k));
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(n, k + 2, 7);
        // The row at index kPartidos keeps only its number label; porPartido_ gets no cells there.
        if (k == kPartidos) continue;
        for (int s = 0; s < 3; ++s) {
            porPartido_[std::size_t(k)][std::size_t(s)] =
                Valor(p, QStringLiteral("%1_%2").arg(QLatin1String(nombres[s])).arg(k));
            g->addWidget(porPartido_[std::size_t(k)][std::size_t(s)], k + 2, 8 + s);
        }
    }
    cmdSwitch_ = new QPushButton(QStringLiteral("%"), p);
    cmdSwitch_->setObjectName("cmdSwitch");
    cmdGuardarPorcentajes_ = new QPushButton(QStringLiteral("Guardar %"), p);
    cmdGuardarPorcentajes_->setObjectName("cmdGuardarPorcentajes");
    cmdVerPorcentajesPLENOGOLES_ = new QPushButton(QStringLiteral("Ver % Pleno al 15"), p);
    cmdVerPorcentajesPLENOGOLES_->setObjectName("cmdVerPorcentajesPLENOGOLES");
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdSwitch_);
    botones->addWidget(cmdGuardarPorcentajes_);
    botones->addWidget(cmdVerPorcentajesPLENOGOLES_);
    // The buttons go in row 17, under the per-match rows, spanning the table's columns.
    g->addLayout(botones, 17, 7, 1, 4);
    g->setRowStretch(18, 1);
    g->setColumnStretch(11, 1);
    connect(cmdSwitch_, &QPushButton::clicked, this, &frmAnalisisSignos::Conmutar);
    connect(cmdGuardarPorcentajes_, &QPushButton::clicked, this,
            &frmAnalisisSignos::GuardarPorcentajes);
    connect(cmdVerPorcentajesPLENOGOLES_, &QPushButton::clicked, this, [this] {
        // The overlay is a direct child of the window, not of paneles_, so it stays usable while
        // Bloquear disables the rest; its X button undoes the lock.
        Bloquear(true);
        picPorcentajesPLENOGOLES_->move((width() - picPorcentajesPLENOGOLES_->width()) / 2, 120);
        picPorcentajesPLENOGOLES_->show();
        picPorcentajesPLENOGOLES_->raise();
    });
    return p;
}

QWidget* frmAnalisisSignos::PanelFiguras() {
    auto* p = PanelClaro(this, QStringLiteral("picAnalisisFiguras"));
    auto* g = new QGridLayout(p);
    g->setVerticalSpacing(1);
    g->addWidget(EtiquetaNegrita(QStringLiteral("INTERRUPCIONES"), p), 0, 1, 1, 2);
    g->addWidget(EtiquetaNegrita(QStringLiteral("SIGNOS SEGUIDOS"), p), 0, 4, 1, 4);
    g->addWidget(EtiquetaNegrita(QStringLiteral("FIGURAS"), p), 0, 9);
    // Seven headers for grid columns 1–7; the empty one leaves column 3 as a spacer between
    // interruptions and runs.
    const char* cab[] = {"Normales", "Seguidas", "", "1", "X", "2", "V"};
    for (int c = 0; c < 7; ++c)
        if (*cab[c]) g->addWidget(new QLabel(QLatin1String(cab[c]), p), 1, c + 1, Qt::AlignCenter);
    lblINTNormales_ = Columna16(p, "lblINTNormales");
    lblINTSeguidas_ = Columna16(p, "lblINTSeguidas");
    lbl1S_ = Columna16(p, "lbl1S");
    lblXS_ = Columna16(p, "lblXS");
    lbl2S_ = Columna16(p, "lbl2S");
    lblVS_ = Columna16(p, "lblVS");
    for (int v = 0; v < 16; ++v) {
        auto* n = new QLabel(QStringLiteral("%1 :").arg(v), p);
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (v == 15) {
            n->setObjectName("lblEtiquetaParaBloqueFiguras15");
            fila15_.push_back(n);
        }
        g->addWidget(n, v + 2, 0);
        g->addWidget(lblINTNormales_[std::size_t(v)], v + 2, 1);
        g->addWidget(lblINTSeguidas_[std::size_t(v)], v + 2, 2);
        g->addWidget(lbl1S_[std::size_t(v)], v + 2, 4);
        g->addWidget(lblXS_[std::size_t(v)], v + 2, 5);
        g->addWidget(lbl2S_[std::size_t(v)], v + 2, 6);
        g->addWidget(lblVS_[std::size_t(v)], v + 2, 7);
    }
    g->setColumnMinimumWidth(3, 20);
    g->setColumnMinimumWidth(8, 20);
    lstFiguras_ = new QListWidget(p);
    lstFiguras_->setObjectName("lstFiguras");
    lstFiguras_->setFont(FuenteFija());
    lstFiguras_->setMinimumWidth(200);
    // The figure list spans rows 1–17 in column 9, beside all sixteen count rows.
    g->addWidget(lstFiguras_, 1, 9, 17, 1);
    g->setColumnStretch(10, 1);
    g->setRowStretch(18, 1);
    return p;
}

QWidget* frmAnalisisSignos::PanelPatrones() {
    auto* p = PanelClaro(this, QStringLiteral("picAnalisisParejasTriosCuartetos"));
    auto* g = new QGridLayout(p);
    g->addWidget(EtiquetaNegrita(QStringLiteral("PAREJAS"), p), 0, 0, 1, 2, Qt::AlignCenter);
    g->addWidget(EtiquetaNegrita(QStringLiteral("TRIOS"), p), 0, 2, 1, 2, Qt::AlignCenter);
    g->addWidget(EtiquetaNegrita(QStringLiteral("CUARTETOS"), p), 0, 4, Qt::AlignCenter);
    const char* cabeceras[5] = {"NO SOLAPADAS", "SOLAPADAS", "NO SOLAPADOS", "SOLAPADOS",
                                "(Nº apuestas donde aparecen)"};
    for (int k = 0; k < 5; ++k) {
        g->addWidget(new QLabel(QString::fromUtf8(cabeceras[k]), p), 1, k, Qt::AlignCenter);
        auto* l = new QListWidget(p);
        l->setObjectName(QLatin1String(kFases[k].lista));
        l->setFont(FuenteFija());
        l->setStyleSheet(QStringLiteral("QListWidget{color:#0000c0;}"));
        listas_[std::size_t(k)] = l;
        g->addWidget(l, 2, k);
    }
    // Only quartets get a box, and it is kept in slot 2 so that LlenarLargo can find the box of
    // list k at k - 2.
    chkMayor0_[2] = new QCheckBox(QStringLiteral("Mostrar también los que no aparecen"), p);
    chkMayor0_[2]->setObjectName("chkMayor0_2");
    g->addWidget(chkMayor0_[2], 3, 4);
    connect(chkMayor0_[2], &QCheckBox::toggled, this, [this] { LlenarLargo(4); });
    return p;
}

QWidget* frmAnalisisSignos::PanelLargos() {
    auto* p = PanelClaro(this, QStringLiteral("picAnalisisQuintetosSextetos"));
    auto* g = new QGridLayout(p);
    const char* titulos[3] = {"QUINTETOS", "SEXTETOS", "SEPTETOS"};
    for (int k = 0; k < 3; ++k) {
        g->addWidget(EtiquetaNegrita(QLatin1String(titulos[k]), p), 0, k, Qt::AlignCenter);
        g->addWidget(new QLabel(QString::fromUtf8("(Nº apuestas donde aparecen)"), p), 1, k,
                     Qt::AlignCenter);
        auto* l = new QListWidget(p);
        l->setObjectName(QLatin1String(kFases[5 + k].lista));
        l->setFont(FuenteFija());
        l->setStyleSheet(QStringLiteral("QListWidget{color:#0000c0;}"));
        listas_[std::size_t(5 + k)] = l;
        g->addWidget(l, 2, k);
        auto* c = new QCheckBox(QStringLiteral("Mostrar también los que no aparecen"), p);
        c->setObjectName(QStringLiteral("chkMayor0_%1").arg(3 + k));
        chkMayor0_[std::size_t(3 + k)] = c;
        g->addWidget(c, 3, k);
        connect(c, &QCheckBox::toggled, this, [this, k] { LlenarLargo(5 + k); });
    }
    // This touches chkMayor0_[2], so PanelPatrones must be built first. Every box starts checked,
    // so the lists show zero-count patterns too; the toggled signals do nothing here because
    // LlenarLargo returns early while a slot's calculado_ is false.
    for (int k = 2; k <= 5; ++k) chkMayor0_[std::size_t(k)]->setChecked(true);
    return p;
}

QFrame* frmAnalisisSignos::PanelPleno() {
    auto* p = PanelClaro(this, QStringLiteral("picPorcentajesPLENOGOLES"));
    // The panel is in no layout and is shown over the other panels, so it fills its own
    // background.
    p->setAutoFillBackground(true);
    auto* g = new QGridLayout(p);
    const char* filas[2] = {"0-0   0-1  0-2   0-M   1-0  1-1   1-2   1-M",
                            "2-0   2-1  2-2   2-M   M-0  M-1   M-2   M-M"};
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 8; ++c) {
            // SkipEmptyParts drops the runs of spaces and leaves eight results per row. The cell
            // index is f*8+c, so "1-M" is cell 7 and "M-M" is cell 15.
            const QString r = QString::fromLatin1(filas[f]).split(' ', Qt::SkipEmptyParts)[c];
            g->addWidget(new QLabel(r, p), f * 2, c, Qt::AlignCenter);
            lblPLENOGOLES_[std::size_t(f * 8 + c)] =
                Valor(p, QStringLiteral("lblPLENOGOLES_%1").arg(f * 8 + c));
            g->addWidget(lblPLENOGOLES_[std::size_t(f * 8 + c)], f * 2 + 1, c);
        }
    // Goal columns are grid columns 1–4, with the Local row at 5 and the Visitante row at 6; each
    // lblGoles_[e][g] name ends with the team index e.
    const char* goles[4] = {"0", "1", "2", "M"};
    const char* vectores[4] = {"lblvector0_PLENOGOLES", "lblvector1_PLENOGOLES",
                               "lblvector2_PLENOGOLES", "lblvectorM_PLENOGOLES"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(new QLabel(QLatin1String(goles[c]), p), 4, c + 1, Qt::AlignCenter);
    for (int e = 0; e < 2; ++e) {
        g->addWidget(new QLabel(e == 0 ? QStringLiteral("Local") : QStringLiteral("Visitante"), p),
                     5 + e, 0);
        for (int c = 0; c < 4; ++c) {
            lblGoles_[std::size_t(e)][std::size_t(c)] =
                Valor(p, QStringLiteral("%1_%2").arg(QLatin1String(vectores[c])).arg(e));
            g->addWidget(lblGoles_[std::size_t(e)][std::size_t(c)], 5 + e, c + 1);
        }
    }
    auto* cerrar = new QPushButton(QStringLiteral("X"), p);
    cerrar->setObjectName("cmdCerrarpicPorcentajesPLENOGOLES");
    cerrar->setFixedWidth(30);
    auto* texto = BotonImagen(p, "imgVerPorcentajesPLENOGOLES", ":/img/informes.svg",
                              QStringLiteral("Ver los porcentajes en el Bloc de Notas"), 28);
    g->addWidget(texto, 6, 6);
    g->addWidget(cerrar, 6, 7);
    // The panel is sized before it is hidden, so its width is known when it is centred on opening.
    p->adjustSize();
    p->hide();
    connect(cerrar, &QPushButton::clicked, this, [this, p] {
        p->hide();
        Bloquear(false);
    });
    connect(texto, &QToolButton::clicked, this,
            [this] { VerInforme(this, TextoPleno(), QStringLiteral("marvento_PORCENTAJES.txt")); });
    return p;
}

// The Pleno and waiting overlays are not in this list, so they stay usable while everything else
// is locked.
void frmAnalisisSignos::Bloquear(bool bloqueado) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboTipo_, cmdVolver_, cmdVerenBlocdeNotas_, paneles_})
        w->setEnabled(!bloqueado);
    // Every lock leaves the choice of matches off for the rest of the window's life.
    cboNumeroPartidos_->setEnabled(false);
}

// Counts above partidos_ show 0 whatever the histogram holds, so count 15 reads 0 over 14 matches.
// The tooltip gives the percentage of e_.apuestas and is empty when there are no bets.
void frmAnalisisSignos::PonerFila(const Fila& f, const Histograma16& h) {
    for (int v = 0; v < 16; ++v) {
        QLabel* l = f[std::size_t(v)];
        const std::int64_t n = v <= partidos_ ? h[std::size_t(v)] : 0;
        l->setText(QString::number(n));
        l->setToolTip(e_.apuestas > 0 ? Q(TextoPorcentaje(n, e_.apuestas)) : QString());
        l->setStyleSheet(n > 0 ? kAmarilloClaro : kFondoBlanco);
    }
}

// Index 0 means 14 matches and index 1 means 15. The current kind is rerun, and desdePartidos only
// changes the wording of the confirmation question.
void frmAnalisisSignos::CambiarPartidos(int indice) {
    partidos_ = indice + 14;
    for (QWidget* w : fila15_) w->setVisible(partidos_ == 15);
    if (!cargando_) Ejecutar(cboTipo_->currentIndex(), true);
}

void frmAnalisisSignos::CambiarTipo(int indice) {
    if (cargando_) return;
    // Panel order matches the combo's item order.
    paneles_->setCurrentIndex(indice);
    Ejecutar(indice, false);
}

void frmAnalisisSignos::Ejecutar(int tipo, bool desdePartidos) {
    if (tipo == 0) {
        VerSignos();
    } else if (tipo == 1) {
        // Kind 1 recomputes e_ first, because VerFiguras only reads it.
        VerSignos();
        VerFiguras();
    } else {
        // Above 3^12 bets the pattern kinds ask first; answering no leaves the lists as they were.
        if (std::int64_t(apuestas_.size()) > kMaximoSinPregunta) {
            const QString texto =
                tipo == 2 ? QStringLiteral(
                                "EL TIPO DE ANALISIS DE PAREJAS/TRIOS/CUARTETOS NO ES INSTANTANEO, "
                                "¿ DESEA CALCULARLO DE TODAS FORMAS ?")
                : desdePartidos
                    ? QStringLiteral(
                          "EL TIPO DE ANALISIS DE QUINTETOS/SEXTETOS NO ES INSTANTANEO, ¿ "
                          "DESEA CALCULARLO DE TODAS FORMAS ?")
                    : QStringLiteral(
                          "EL TIPO DE ANALISIS DE QUINTETOS/SEXTETOS/SEPTETOS NO ES "
                          "INSTANTANEO, ¿ DESEA CALCULARLO DE TODAS FORMAS ?");
            if (!Preguntar(this, texto, false)) return;
        }
        VerPatrones(tipo);
    }
}

void frmAnalisisSignos::VerSignos() {
    // e_ is recomputed over the current match count and the per-count columns are refreshed; the
    // per-match table is redrawn only by Conmutar.
    e_ = AnalizarSignos(apuestas_, partidos_);
    PonerFila(lblNumeroV_, e_.variantes);
    PonerFila(lbl1_, e_.unos);
    PonerFila(lblX_, e_.equis);
    PonerFila(lbl2_, e_.doses);
}

void frmAnalisisSignos::VerFiguras() {
    PonerFila(lblINTNormales_, e_.interrupciones);
    PonerFila(lblINTSeguidas_, e_.interrupcionesSeguidas);
    PonerFila(lbl1S_, e_.unosSeguidos);
    PonerFila(lblXS_, e_.equisSeguidas);
    PonerFila(lbl2S_, e_.dosesSeguidos);
    PonerFila(lblVS_, e_.variantesSeguidas);
    lstFiguras_->clear();
    lstFiguras_->setStyleSheet(kFondoBlanco);
    // Only nonzero figures are listed, as x-d taken from figuras[d][x], with x right-aligned and d
    // left-aligned to width 2: x 3, d 5 and n 12 give "   3-5  --> 12".
    for (int x = 0; x <= partidos_; ++x)
        for (int d = 0; d <= partidos_; ++d) {
            const std::int64_t n = e_.figuras[std::size_t(d)][std::size_t(x)];
            if (n > 0)
                lstFiguras_->addItem(QStringLiteral("  %1-%2 --> %3").arg(x, 2).arg(d, -2).arg(n));
        }
    if (lstFiguras_->count() > 0) lstFiguras_->setStyleSheet(kAmarilloClaro);
}

void frmAnalisisSignos::VerPatrones(int tipo) {
    // Kind 2 covers slots 0–4 and kind 3 covers slots 5–7.
    const int desde = tipo == 2 ? 0 : 5, hasta = tipo == 2 ? 5 : 8;
    for (int k = desde; k < hasta; ++k) {
        listas_[std::size_t(k)]->clear();
        listas_[std::size_t(k)]->setStyleSheet(
            QStringLiteral("QListWidget{color:#0000c0;background:#ffffff;}"));
        // Clearing calculado_ means that toggling a box during the run leaves the emptied lists
        // alone.
        calculado_[std::size_t(k)] = false;
    }
    Bloquear(true);
    picVentanaEspera_->move((width() - picVentanaEspera_->width()) / 2, height() / 3);
    picVentanaEspera_->show();
    picVentanaEspera_->raise();
    enMarcha_ = true;
    tipoEnMarcha_ = tipo;
    // The watcher is created and connected only once and then reused, so finished reaches
    // FinPatrones once per run.
    if (!vigilante_) {
        vigilante_ = new QFutureWatcher<std::array<std::vector<std::int64_t>, 8>>(this);
        connect(vigilante_, &QFutureWatcherBase::finished, this, &frmAnalisisSignos::FinPatrones);
    }
    // The lambda gets copies of the range and the match count; apuestas_ is read through this,
    // which is why the destructor waits.
    const int m = partidos_;
    vigilante_->setFuture(QtConcurrent::run([this, desde, hasta, m] {
        // Only the slots of this run are filled; the others stay empty, and FinPatrones never
        // reads them.
        std::array<std::vector<std::int64_t>, 8> r;
        for (int k = desde; k < hasta; ++k)
            r[std::size_t(k)] =
                ApuestasConPatron(apuestas_, m, kFases[k].longitud, kFases[k].solapados);
        return r;
    }));
}

void frmAnalisisSignos::FinPatrones() {
    // Runs on the window's thread through the watcher's finished signal; tipoEnMarcha_ gives back
    // the range stored when the run started.
    const auto r = vigilante_->result();
    const int desde = tipoEnMarcha_ == 2 ? 0 : 5, hasta = tipoEnMarcha_ == 2 ? 5 : 8;
    for (int k = desde; k < hasta; ++k) {
        patrones_[std::size_t(k)] = r[std::size_t(k)];
        calculado_[std::size_t(k)] = true;
        listas_[std::size_t(k)]->setStyleSheet(
            QStringLiteral("QListWidget{color:#0000c0;background:#ffffc0;}"));
        LlenarLargo(k);
    }
    picVentanaEspera_->hide();
    enMarcha_ = false;
    // Unlocking still leaves the choice of matches off.
    Bloquear(false);
}

void frmAnalisisSignos::LlenarLargo(int k) {
    // Returns at once for a slot whose results have not arrived.
    if (!calculado_[std::size_t(k)]) return;
    QListWidget* l = listas_[std::size_t(k)];
    l->clear();
    // Pairs and trios always list every pattern; the longer ones follow their box.
    const bool todos = k < 4 || chkMayor0_[std::size_t(k - 2)]->isChecked();
    QStringList items;
    const auto& c = patrones_[std::size_t(k)];
    // Each entry is the EtiquetaPatron for index p, then "->" and the count; with the box off,
    // zero counts are left out.
    for (std::size_t p = 0; p < c.size(); ++p)
        if (todos || c[p] > 0)
            items << Q(EtiquetaPatron(kFases[k].longitud, int(p))) + QStringLiteral("->") +
                         QString::number(c[p]);
    l->addItems(items);
}

void frmAnalisisSignos::Conmutar() {
    // The mode follows the button's text, so each call flips it: "%" switches to percentages and
    // relabels the button "Nº".
    porcentajes_ = cmdSwitch_->text() == QStringLiteral("%");
    cmdSwitch_->setText(porcentajes_ ? QString::fromUtf8("Nº") : QStringLiteral("%"));
    cmdGuardarPorcentajes_->setVisible(porcentajes_);
    for (int k = 0; k < kPartidos; ++k) {
        const auto& c = e_.porPartido[std::size_t(k)];
        const std::int64_t t = c[0] + c[1] + c[2];
        // Every count tied for the largest gets the strong yellow. For example, {5, 3, 0} gives 1
        // strong yellow, X light yellow and 2 white. A match with no counts stays white and shows
        // "0 %".
        const std::int64_t mayor = std::max({c[0], c[1], c[2]});
        for (int s = 0; s < 3; ++s) {
            QLabel* l = porPartido_[std::size_t(k)][std::size_t(s)];
            const QString cuenta = QString::number(c[std::size_t(s)]);
            const QString pct =
                t >= 1 ? Q(TextoPorcentaje(c[std::size_t(s)], t)) : QStringLiteral("0 %");
            l->setText(porcentajes_ ? pct : cuenta);
            // The tooltip shows whichever form is not on display.
            l->setToolTip(porcentajes_ ? cuenta : pct);
            l->setStyleSheet(t < 1 || c[std::size_t(s)] == 0 ? kFondoBlanco
                             : c[std::size_t(s)] == mayor    ? kAmarillo
                                                             : kAmarilloClaro);
        }
    }
    // The Pleno cells are filled only on the switch to percentages.
    if (porcentajes_) LlenarPleno();
}

void frmAnalisisSignos::LlenarPleno() {
    std::int64_t total = 0;
    // Results are read from index 1 to 16; index 0 is not counted.
    for (int c = 1; c <= 16; ++c) total += e_.resultadosPleno[std::size_t(c)];
    // Every cell, the goal cells included, is a percentage of the same results total; with no
    // results, all cells show "0 %".
    auto poner = [total](QLabel* l, std::int64_t n) {
        if (total < 1) {
            l->setToolTip(QStringLiteral("0"));
            l->setText(QStringLiteral("0 %"));
            l->setStyleSheet(kFondoBlanco);
            return;
        }
        l->setToolTip(QString::number(n));
        l->setText(Q(TextoPorcentaje(n, total)));
        l->setStyleSheet(n > 0 ? kAmarillo : kFondoBlanco);
    };
    for (int c = 1; c <= 16; ++c)
        poner(lblPLENOGOLES_[std::size_t(c - 1)], e_.resultadosPleno[std::size_t(c)]);
    for (int e = 0; e < 2; ++e)
        for (int g = 0; g < 4; ++g)
            poner(lblGoles_[std::size_t(e)][std::size_t(g)],
                  e_.golesPleno[std::size_t(e)][std::size_t(g)]);
}

void frmAnalisisSignos::GuardarPorcentajes() {
    const QString ruta = GuardarConExtension(this, QStringLiteral("Guardar Porcentajes"),
                                             QString::fromLatin1(kFiltroFicherosPorcentajes),
                                             QString(), QStringLiteral(".txt"));
    if (ruta.isEmpty()) return;
    // The file is written from e_, not from the labels, so its content does not depend on which
    // side of the switch is shown.
    const ResultadoGuardarPorcentajes r =
        mv::GuardarPorcentajes(ruta.toStdString(), PorcentajesPorPartido(e_));
    if (!r.correcto) Error(this, Q(r.mensaje));  // the message carries its own prefix
}

QString frmAnalisisSignos::TextoPleno() const {
    QString t = QStringLiteral("Porcentajes del Pleno al 15 (POR RESULTADOS):\r\n");
    for (int f = 0; f < 2; ++f) {
        // The text is read from the labels, so it matches what the overlay last displayed, each
        // value right-justified to eight characters.
        for (int c = 0; c < 8; ++c)
            t += lblPLENOGOLES_[std::size_t(f * 8 + c)]->text().rightJustified(8);
        t += QStringLiteral("\r\n");
    }
    t += QStringLiteral("\r\nPorcentajes del Pleno al 15 (POR PRONOSTICO):\r\n");
    for (int e = 0; e < 2; ++e) {
        for (int g = 0; g < 4; ++g)
            t += lblGoles_[std::size_t(e)][std::size_t(g)]->text().rightJustified(8);
        // No line end is added after the Visitante row.
        if (e == 0) t += QStringLiteral("\r\n");
    }
    return t;
}

QString frmAnalisisSignos::TextoExport() const {
    const int tipo = cboTipo_->currentIndex();
    if (tipo == 0) return Q(TextoExportSignos(e_));
    if (tipo == 1) return Q(TextoExportFiguras(e_));
    // For the pattern kinds the text is taken from the lists as shown, so it follows the boxes and
    // has only titles for lists that were never computed.
    QString t = QString::fromUtf8("Análisis considerando Pleno al 15: ") +
                (partidos_ == 15 ? QStringLiteral("Si") : QStringLiteral("No")) +
                QStringLiteral("\r\n");
    const int desde = tipo == 2 ? 0 : 5, hasta = tipo == 2 ? 5 : 8;
    for (int k = desde; k < hasta; ++k) {
        t += Titulo(QString::fromUtf8(kFases[k].titulo));
        for (int i = 0; i < listas_[std::size_t(k)]->count(); ++i)
            t += listas_[std::size_t(k)]->item(i)->text() + QStringLiteral("\r\n");
    }
    return t;
}

}  // namespace mv
