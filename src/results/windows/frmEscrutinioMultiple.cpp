/*
 * Checks a list of bets against a result typed match by match. The left panel builds the list:
 * typed, drawn at random within the base, generated from the matches marked as decided, or loaded
 * from a file; it can also be saved. The middle grid holds the result boxes and highlights the
 * matches whose sign lies outside the base. The right panel picks the prize categories and shows
 * the scrutiny's lines and totals. Abrir fills everything from modelo_.comb. Escrutar copies the
 * data and runs mv::Escrutar on a worker thread, with the window locked by Bloquear until
 * FinEscrutar. CerrarEscrutinio writes the result and the decided flags back to the model.
 */
#include "results/windows/frmEscrutinioMultiple.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "kit/ayuda.h"
#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/etiqueta.h"
#include "kit/fuente_fija.h"
#include "kit/guardar.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/progreso.h"
#include "kit/teclas.h"
#include "kit/texto_qt.h"
#include "kit/visor.h"
#include "model/combinacion.h"
#include "platform/aleatorio.h"
#include "results/windows/frmEscrutinioPosiblesPremios.h"

namespace mv {

namespace {

// The base list's items use the same height, so its rows line up with the grid rows beside it.
constexpr int kAltoFila = 22;  // height of one match row, shared by the grid and the base list

// The bet limit as text, reused by every message that states the maximum.
const QString kMaximo = QString::number(kMaximoApuestasComprobar);

// Codes 0 to 2 become their sign character; any other code gives an empty string, so its result
// box starts blank.
QString TextoSigno(std::uint8_t s) {
    return s < 3 ? QString(QLatin1Char(CaracterSigno(s))) : QString();
}

}  // namespace

frmEscrutinioMultiple::frmEscrutinioMultiple(Modelo& modelo, QWidget* padre)
    : VentanaHerramienta(padre), modelo_(modelo) {
    setObjectName("frmEscrutinioMultiple");
    setWindowTitle(QString::fromUtf8("Escrutinio Múltiple"));
    Construir();
    Abrir();
    // Installed after Abrir, which disabled the button, so setting the opener turns it back on.
    // The lambda calls Partidos() when clicked, so the possible-prizes window sees the grid as it
    // is at that moment.
    FijarPosiblesPremios(
        [this](QWidget* padre, Modelo& m) { AbrirPosiblesPremios(padre, m, Partidos()); });
}

frmEscrutinioMultiple::~frmEscrutinioMultiple() {
    // A scrutiny still running reads this window's copies only; wait for it.
    detener_ = true;
    // Without this wait, the worker could still be dereferencing detener_ after the window is
    // gone; setting detener_ first lets it end early.
    if (vigilante_) vigilante_->waitForFinished();
}

void frmEscrutinioMultiple::Construir() {
    // ---- The bets to check ----
    auto* izq = PanelClaro(this, QStringLiteral("picColumnas"));
    auto* li = new QVBoxLayout(izq);
    li->addWidget(EtiquetaNegrita(QStringLiteral("APUESTAS A COMPROBAR"), izq));
    columnas_ = new QStringListModel(this);
    lstColumnas_ = new QListView(izq);
    lstColumnas_->setObjectName("lstColumnas");
    lstColumnas_->setModel(columnas_);
    lstColumnas_->setUniformItemSizes(true);
    lstColumnas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstColumnas_->setFont(FuenteFija());
    // Wide enough for 18 characters of the fixed font.
    lstColumnas_->setMinimumWidth(QFontMetrics(FuenteFija()).horizontalAdvance(QString(18, 'X')));
    li->addWidget(lstColumnas_, 1);
    li->addWidget(EtiquetaNegrita(QString::fromUtf8("AÑADIR APUESTA :"), izq));
    auto* filaAdd = new QHBoxLayout;
    txtADD_ = new QLineEdit(izq);
    txtADD_->setObjectName("txtADD");
    // One character more than the 14 the error message asks for; ApuestaTecleada decides what is
    // accepted.
    txtADD_->setMaxLength(15);
    txtADD_->setFont(FuenteFija());
    ValidarTecla(txtADD_, kTeclaSignos);
    cmdADD_ =
        BotonImagen(izq, "cmdADD", ":/img/marcar.svg", QString::fromUtf8("Añadir apuesta"), 22);
    filaAdd->addWidget(txtADD_, 1);
    filaAdd->addWidget(cmdADD_);
    li->addLayout(filaAdd);
    auto* filaAzar = new QHBoxLayout;
    filaAzar->addWidget(new QLabel(QStringLiteral("Al azar:"), izq));
    txtALAZAR_ = new QLineEdit(izq);
    txtALAZAR_->setObjectName("txtALAZAR");
    txtALAZAR_->setMaxLength(5);
    txtALAZAR_->setMaximumWidth(70);
    ValidarTecla(txtALAZAR_, kTeclaDigitos);
    cmdALAZAR_ = new QPushButton(QStringLiteral("A"), izq);
    cmdALAZAR_->setObjectName("cmdALAZAR");
    cmdALAZAR_->setToolTip(QStringLiteral("Generar apuestas al azar"));
    cmdALAZAR_->setFixedWidth(32);
    filaAzar->addWidget(txtALAZAR_);
    filaAzar->addWidget(cmdALAZAR_);
    filaAzar->addStretch();
    li->addLayout(filaAzar);
    auto* filaImg = new QHBoxLayout;
    cmdGenerarColumnas_ = BotonImagen(izq, "cmdGenerarColumnas", ":/img/condicionar.svg",
                                      QStringLiteral("Generar apuestas de los partidos marcados"));
    cmdCargarColumnas_ = BotonImagen(izq, "cmdCargarColumnas", ":/img/cargar.svg",
                                     QStringLiteral("Cargar apuestas"));
    cmdGuardarColumnas_ = BotonImagen(izq, "cmdGuardarColumnas", ":/img/salvar.svg",
                                      QStringLiteral("Guardar apuestas"));
    cmdDELTodas_ = BotonImagen(izq, "cmdDELTodas", ":/img/desactivar.svg",
                               QStringLiteral("Borrar todas las apuestas"));
    for (QToolButton* b :
         {cmdGenerarColumnas_, cmdCargarColumnas_, cmdGuardarColumnas_, cmdDELTodas_})
        filaImg->addWidget(b);
    filaImg->addStretch();
    li->addLayout(filaImg);

    // ---- The result and the base ----
    auto* medio = PanelClaro(this, QStringLiteral("picResultado"));
    auto* g = new QGridLayout(medio);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(6);
    g->addWidget(EtiquetaNegrita(QStringLiteral("PARTIDOS"), medio), 0, 0);
    g->addWidget(EtiquetaNegrita(QStringLiteral("BASE"), medio), 0, 1);
    g->addWidget(EtiquetaNegrita(QStringLiteral("RES."), medio), 0, 2);
    auto* dec = EtiquetaNegrita(QStringLiteral("DEC."), medio);
    dec->setToolTip(QStringLiteral("Partido decidido"));
    g->addWidget(dec, 0, 3);
    lstBase_ = new QListWidget(medio);
    lstBase_->setObjectName("lstBase");
    lstBase_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstBase_->setFont(FuenteFija());
    lstBase_->setFocusPolicy(Qt::NoFocus);
    lstBase_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstBase_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstBase_->setToolTip(QStringLiteral("Partidos cuyo resultado está fuera de la base"));
    // Only the program selects rows: the highlight tells where the result leaves the base.
    lstBase_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int m = 0; m < kPartidos; ++m) {
        auto* it = new QListWidgetItem(lstBase_);
        it->setSizeHint(QSize(10, kAltoFila));
        lblNumero_[m] = new QLabel(medio);
        lblNumero_[m]->setObjectName(QStringLiteral("lblNumero_%1").arg(m));
        lblNumero_[m]->setFixedHeight(kAltoFila);
        lblNumero_[m]->setFont(FuenteFija());
        g->addWidget(lblNumero_[m], m + 1, 0);
        txtCActual_[m] = new QLineEdit(medio);
        txtCActual_[m]->setObjectName(QStringLiteral("txtCActual_%1").arg(m));
        txtCActual_[m]->setMaxLength(1);
        txtCActual_[m]->setAlignment(Qt::AlignCenter);
        txtCActual_[m]->setFixedSize(28, kAltoFila);
        // Keys that TeclaResultado accepts are written straight to the model and move the focus
        // on. Keys it refuses keep their ordinary effect.
        ValidarTecla(txtCActual_[m], kTeclaSignos,
                     [this, m](QWidget*, QKeyEvent* e) { return TeclaResultado(m, e); });
        // The window's eventFilter selects the box's single character on click or focus, so the
        // next key replaces it.
        txtCActual_[m]->installEventFilter(this);
        g->addWidget(txtCActual_[m], m + 1, 2);
        chkMarcado_[m] = new QCheckBox(medio);
        chkMarcado_[m]->setObjectName(QStringLiteral("chkMarcado_%1").arg(m));
        chkMarcado_[m]->setFixedHeight(kAltoFila);
        g->addWidget(chkMarcado_[m], m + 1, 3);
    }
    // Width fits "1X2" plus a margin. Height is exactly kPartidos rows of kAltoFila plus the
    // frame, so no scroll bar is ever needed and the rows match the grid.
    lstBase_->setFixedSize(QFontMetrics(FuenteFija()).horizontalAdvance(QStringLiteral("1X2")) + 16,
                           kAltoFila * kPartidos + 2 * lstBase_->frameWidth());
    g->addWidget(lstBase_, 1, 1, kPartidos, 1, Qt::AlignTop);
    auto* filaMR = new QHBoxLayout;
    cmdMarcarTodas_ = new QPushButton(QStringLiteral("M"), medio);
    cmdMarcarTodas_->setObjectName("cmdMarcarTodas");
    cmdMarcarTodas_->setToolTip(QStringLiteral("Marcar todos los partidos como decididos"));
    cmdRadiografia_ = new QPushButton(QStringLiteral("R"), medio);
    cmdRadiografia_->setObjectName("cmdRadiografia");
    cmdRadiografia_->setToolTip(QString::fromUtf8("Radiografía de la columna ganadora"));
    for (QPushButton* b : {cmdMarcarTodas_, cmdRadiografia_}) {
        b->setFixedWidth(32);
        filaMR->addWidget(b);
    }
    filaMR->addStretch();
    g->addLayout(filaMR, kPartidos + 1, 0, 1, 4);
    g->setRowStretch(kPartidos + 2, 1);

    // ---- Prizes and totals ----
    auto* der = PanelClaro(this, QStringLiteral("picPremios"));
    auto* ld = new QVBoxLayout(der);
    auto* filaChk = new QHBoxLayout;
    filaChk->addWidget(EtiquetaNegrita(QStringLiteral("PREMIOS"), der));
    const char* nombres[kCategoriasEscrutinio] = {"chk15", "chk14", "chk13",
                                                  "chk12", "chk11", "chk10"};
    for (int k = 0; k < kCategoriasEscrutinio; ++k) {
        // Box k is labelled 15 - k: k = 0 is 15 hits and k = 5 is 10 hits, matching the object
        // names above.
        chkPremio_[k] = new QCheckBox(QString::number(15 - k), der);
        chkPremio_[k]->setObjectName(nombres[k]);
        filaChk->addWidget(chkPremio_[k]);
    }
    chkTodas_ = new QCheckBox(QStringLiteral("Todos"), der);
    chkTodas_->setObjectName("chkTodas");
    filaChk->addWidget(chkTodas_);
    filaChk->addStretch();
    ld->addLayout(filaChk);
    premios_ = new QStringListModel(this);
    lstPremios_ = new QListView(der);
    lstPremios_->setObjectName("lstPremios");
    lstPremios_->setModel(premios_);
    lstPremios_->setUniformItemSizes(true);
    lstPremios_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPremios_->setFont(FuenteFija());
    lstPremios_->setMinimumWidth(QFontMetrics(FuenteFija()).horizontalAdvance(QString(70, 'X')) +
                                 30);
    ld->addWidget(lstPremios_, 1);
    txtSeleccionada_ = new QLineEdit(der);
    txtSeleccionada_->setObjectName("txtSeleccionada");
    txtSeleccionada_->setReadOnly(true);
    txtSeleccionada_->setFont(FuenteFija());
    ld->addWidget(txtSeleccionada_);
    txtTotales_ = new QPlainTextEdit(der);
    txtTotales_->setObjectName("txtTotales");
    txtTotales_->setReadOnly(true);
    txtTotales_->setFont(FuenteFija());
    txtTotales_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTotales_->setFixedHeight(QFontMetrics(FuenteFija()).lineSpacing() * 8 + 14);
    auto* filaTot = new QHBoxLayout;
    filaTot->addWidget(txtTotales_, 1);
    cmdVerenBlocdeNotas_ = BotonImagen(der, "cmdVerenBlocdeNotas", ":/img/informes.svg",
                                       QStringLiteral("Ver los totales en el editor de textos"));
    filaTot->addWidget(cmdVerenBlocdeNotas_, 0, Qt::AlignTop);
    ld->addLayout(filaTot);

    // The progress panel lies over the prizes while a scrutiny runs.
    picVentanaEscrutar_ = new PanelProgreso(der, QStringLiteral("picVentanaEscrutar"),
                                            QStringLiteral("Escrutando ..."));

    // ---- Images ----
    imgEscrutar_ =
        BotonImagen(this, "imgEscrutar", ":/img/boletos.svg", QStringLiteral("Escrutar"), 40);
    imgPosiblesPremios_ = BotonImagen(this, "imgPosiblesPremios", ":/img/garantias.svg",
                                      QStringLiteral("Posibles premios"), 40);
    imgAyuda_ = BotonImagen(this, "imgAyuda", ":/img/ayuda.svg", QStringLiteral("Ayuda"), 40);
    imgVolver_ = BotonVolver(this);
    imgVolver_->setObjectName("imgVolver");
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(imgEscrutar_);
    abajo->addWidget(imgPosiblesPremios_);
    abajo->addStretch();
    abajo->addWidget(imgAyuda_);
    abajo->addWidget(imgVolver_);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(izq);
    arriba->addWidget(medio);
    arriba->addWidget(der, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba, 1);
    raiz->addLayout(abajo);
    resize(1180, 640);

    connect(imgEscrutar_, &QToolButton::clicked, this, &frmEscrutinioMultiple::Escrutar);
    // Writes the typed result into the model first, so the window that opens works with the signs
    // on screen.
    connect(imgPosiblesPremios_, &QToolButton::clicked, this, [this] {
        EscribirResultado();
        if (posiblesPremios_) posiblesPremios_(this, modelo_);
    });
    connect(cmdRadiografia_, &QPushButton::clicked, this, [this] {
        EscribirResultado();
        if (radiografia_) radiografia_(this, modelo_);
    });
    connect(imgVolver_, &QToolButton::clicked, this, &frmEscrutinioMultiple::CerrarEscrutinio);
    connect(imgAyuda_, &QToolButton::clicked, this, [this] { AbrirAyuda(this); });
    // Only sets the flag; the running worker sees it through trabajo.detener and stops.
    connect(picVentanaEscrutar_, &PanelProgreso::detener, this, [this] { detener_ = true; });
    connect(cmdADD_, &QToolButton::clicked, this, &frmEscrutinioMultiple::Anadir);
    connect(cmdALAZAR_, &QPushButton::clicked, this, &frmEscrutinioMultiple::Sortear);
    connect(cmdGenerarColumnas_, &QToolButton::clicked, this, &frmEscrutinioMultiple::Generar);
    connect(cmdCargarColumnas_, &QToolButton::clicked, this, &frmEscrutinioMultiple::Cargar);
    connect(cmdGuardarColumnas_, &QToolButton::clicked, this, &frmEscrutinioMultiple::Guardar);
    connect(cmdDELTodas_, &QToolButton::clicked, this, &frmEscrutinioMultiple::BorrarTodas);
    connect(cmdMarcarTodas_, &QPushButton::clicked, this, &frmEscrutinioMultiple::MarcarTodas);
    connect(cmdVerenBlocdeNotas_, &QToolButton::clicked, this, &frmEscrutinioMultiple::Exportar);
    connect(chkTodas_, &QCheckBox::toggled, this, [this](bool todas) {
        for (QCheckBox* c : chkPremio_) c->setEnabled(!todas);
    });
    connect(lstColumnas_, &QListView::clicked, this,
            [this](const QModelIndex& i) { MostrarApuesta(i.row()); });
    connect(lstPremios_, &QListView::clicked, this, &frmEscrutinioMultiple::ClicPremio);
    // Re-setting the text fires textChanged again, but the second time the text is already upper
    // case, so the loop stops.
    connect(txtADD_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper()) txtADD_->setText(t.toUpper());
    });
    for (QLineEdit* t : txtCActual_)
        connect(t, &QLineEdit::textChanged, this, [t](const QString& s) {
            if (s != s.toUpper()) t->setText(s.toUpper());
        });
}

void frmEscrutinioMultiple::Abrir() {
    const Combinacion& c = modelo_.comb;
    for (int m = 0; m < kPartidos; ++m) {
        chkMarcado_[m]->setChecked(modelo_.PartidosDecididos[m] != 0);
        txtCActual_[m]->setText(TextoSigno(c.ColumnaGanadora[m]));
        QString fila;
        for (int s = 0; s < 3; ++s)
            fila += c.base.signos[m][s] ? QLatin1Char(CaracterSigno(std::uint8_t(s)))
                                        : QLatin1Char(' ');
        lstBase_->item(m)->setText(fila);
        // A match with one sign in the base is always decided: checked and locked. Bloquear(false)
        // keeps it locked.
        if (c.base.NumSignos(m) == 1) {
            chkMarcado_[m]->setChecked(true);
            chkMarcado_[m]->setEnabled(false);
        }
        const QString nombre = Q(c.base.equipos[m]);
        // Number right-aligned to two places with a dot. The label shows 12 characters of the team
        // text; the tooltip keeps it whole and is what Partidos() reports.
        const QString numero = QStringLiteral("%1.").arg(m + 1, 2);
        lblNumero_[m]->setText(numero + nombre.left(12));
        lblNumero_[m]->setToolTip(numero + nombre);
    }
    QString actual;
    for (int m = 0; m < kPartidos; ++m)
        actual += QLatin1Char(CaracterSigno(c.ColumnaGanadora[m] % 3));
    // The list starts with a single bet: the current winning column.
    columnas_->setStringList({actual});
    chkTodas_->setChecked(true);
    for (QCheckBox* k : chkPremio_) {
        k->setChecked(true);
        k->setEnabled(false);
    }
    // Both buttons start off; FijarPosiblesPremios and FijarRadiografia switch them on once an
    // opener is set.
    imgPosiblesPremios_->setEnabled(false);
    cmdRadiografia_->setEnabled(false);
    RefrescarBase();
}

void frmEscrutinioMultiple::FijarPosiblesPremios(Abridor a) {
    posiblesPremios_ = std::move(a);
    // While a scrutiny runs (enMarcha_), setting an opener does not enable the button;
    // Bloquear(false) does it at the end.
    imgPosiblesPremios_->setEnabled(bool(posiblesPremios_) && !enMarcha_);
}

void frmEscrutinioMultiple::FijarRadiografia(Abridor a) {
    radiografia_ = std::move(a);
    cmdRadiografia_->setEnabled(bool(radiografia_) && !enMarcha_);
}

QStringList frmEscrutinioMultiple::Apuestas() const { return columnas_->stringList(); }

// A snapshot of the grid as text: marked flag, typed sign, base row and full match name for each
// match.
PartidosEscrutinio frmEscrutinioMultiple::Partidos() const {
    PartidosEscrutinio p;
    for (int m = 0; m < kPartidos; ++m) {
        const auto i = std::size_t(m);
        p.marcado[i] = chkMarcado_[m]->isChecked();
        p.signo[i] = txtCActual_[m]->text().toStdString();
        p.filaBase[i] = lstBase_->item(m)->text().toStdString();
        p.nombrePartido[i] = lblNumero_[m]->toolTip().toStdString();
    }
    return p;
}

void frmEscrutinioMultiple::Bloquear(bool bloqueado) {
    const bool on = !bloqueado;
    for (int m = 0; m < kPartidos; ++m) {
        txtCActual_[m]->setEnabled(on);
        // Single-sign matches stay disabled even when unlocking, as Abrir set them.
        chkMarcado_[m]->setEnabled(on && modelo_.comb.base.NumSignos(m) != 1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdMarcarTodas_, txtSeleccionada_, lstPremios_, imgVolver_, imgEscrutar_, imgAyuda_,
             cmdCargarColumnas_, cmdGuardarColumnas_, cmdGenerarColumnas_, cmdDELTodas_, cmdADD_,
             txtADD_, cmdALAZAR_, txtALAZAR_, lstColumnas_, chkTodas_, txtTotales_,
             cmdVerenBlocdeNotas_})
        w->setEnabled(on);
    // These buttons also need their opener, since an empty function cannot be called.
    imgPosiblesPremios_->setEnabled(on && posiblesPremios_);
    cmdRadiografia_->setEnabled(on && radiografia_);
    for (QCheckBox* k : chkPremio_) k->setEnabled(on && !chkTodas_->isChecked());
}

void frmEscrutinioMultiple::RefrescarBase() {
    for (int m = 0; m < kPartidos; ++m) {
        const QString s = txtCActual_[m]->text();
        // A row is highlighted when its box is empty or its sign is not in the row. Example: row
        // "1 2" with result "X" is highlighted; with "2" it is not.
        lstBase_->item(m)->setSelected(s.isEmpty() || !lstBase_->item(m)->text().contains(s));
    }
}

void frmEscrutinioMultiple::MostrarApuesta(int fila) {
    const QStringList l = columnas_->stringList();
    // Rows from a prize line that cannot be parsed come in as -1 and are ignored here.
    if (fila < 0 || fila >= l.size()) return;
    lstColumnas_->setCurrentIndex(columnas_->index(fila));
    // Only as many boxes as the bet has characters are overwritten; a shorter bet leaves the rest
    // as they were.
    for (int m = 0; m < kPartidos && m < l[fila].size(); ++m)
        txtCActual_[m]->setText(l[fila].mid(m, 1));
    lstColumnas_->setToolTip(QString::fromUtf8("Apuesta número ") + QString::number(fila + 1));
    RefrescarBase();
}

void frmEscrutinioMultiple::LimpiarResultados() {
    premios_->setStringList({});
    lstPremios_->setToolTip(QString());
    txtSeleccionada_->clear();
    txtTotales_->clear();
    // The totals are dropped too, so Exportar has nothing to show until the next scrutiny.
    totales_.clear();
}

void frmEscrutinioMultiple::PonerApuestas(const QStringList& lista) {
    columnas_->setStringList(lista);
    // Clears the "Apuesta número" tooltip, which no longer points at a valid row.
    lstColumnas_->setToolTip(QString());
}

SignosPermitidos frmEscrutinioMultiple::PermitidosBase() const {
    SignosPermitidos p{};
    for (int m = 0; m < kPartidos; ++m) p[m] = modelo_.comb.base.signos[m];
    return p;
}

void frmEscrutinioMultiple::EscribirResultado() {
    for (int m = 0; m < kPartidos; ++m) {
        const QString t = txtCActual_[m]->text();
        // Only a box holding exactly one valid sign is written. An empty or unknown box leaves the
        // model's previous sign in place.
        const int s = t.size() == 1 ? CodigoSigno(char(t.at(0).toLatin1())) : -1;
        if (s >= 0) modelo_.comb.ColumnaGanadora[m] = std::uint8_t(s);
    }
}

bool frmEscrutinioMultiple::TeclaResultado(int i, QKeyEvent* e) {
    const QString t = e->text().toUpper();
    const int codigo = t.size() == 1 ? CodigoSigno(char(t.at(0).toLatin1())) : -1;
    // Other keys return false, so the box handles them itself.
    if (codigo < 0) return false;  // Backspace and Esc keep their ordinary effect
    // The model is updated on every accepted key, not only on closing.
    modelo_.comb.ColumnaGanadora[i] = std::uint8_t(codigo);
    txtCActual_[i]->setText(t);
    // From the last match the focus wraps around to the first, so the result can be typed in one
    // pass.
    QLineEdit* siguiente = txtCActual_[(i + 1) % kPartidos];
    siguiente->setFocus(Qt::TabFocusReason);
    siguiente->selectAll();
    return true;
}

bool frmEscrutinioMultiple::eventFilter(QObject* obj, QEvent* ev) {
    // Only a mouse release or gaining focus triggers the selection; every other event goes
    // straight to the base class.
    if (ev->type() != QEvent::MouseButtonRelease && ev->type() != QEvent::FocusIn)
        return VentanaHerramienta::eventFilter(obj, ev);
    // Later, so that the click's own placing of the cursor comes first. By then the focus may
    // have gone on (a lock passes it from box to box): a box left behind keeps no selection.
    for (QLineEdit* t : txtCActual_)
        if (obj == t)
            QTimer::singleShot(0, t, [t] {
                // Selecting the single character means the next key replaces it rather than being
                // added after it.
                if (t->hasFocus()) t->setSelection(0, 1);
            });
    return VentanaHerramienta::eventFilter(obj, ev);
}

void frmEscrutinioMultiple::Escrutar() {
    CategoriasMostrar mostrar;
    mostrar.todas = chkTodas_->isChecked();
    for (int k = 0; k < kCategoriasEscrutinio; ++k) mostrar.premio[k] = chkPremio_[k]->isChecked();
    if (!mostrar.Alguna()) {
        Error(this, QStringLiteral("ERROR: NO HA SELECCIONADO NINGUN PREMIO PARA MOSTRAR"));
        return;
    }
    LimpiarResultados();
    const QStringList lista = columnas_->stringList();
    if (lista.isEmpty()) {
        Avisar(this, QStringLiteral("NO HAY NINGUNA APUESTA PARA ESCRUTAR"));
        return;
    }
    // The lock and enMarcha_ are set before the worker starts and are lifted only in FinEscrutar.
    Bloquear(true);
    enMarcha_ = true;
    txtTotales_->hide();
    lstPremios_->hide();
    picVentanaEscrutar_->Mostrar();
    // Reset before each run, so a stop asked for in an earlier run does not cut this one short.
    detener_ = false;

    std::vector<std::string> candidatos;
    candidatos.reserve(std::size_t(lista.size()));
    for (const QString& s : lista) candidatos.push_back(s.toStdString());
    // The model's bets in use and the winning column are copied, so the worker never reads the
    // model while the window may change it.
    const std::span<const Columna> enUso = modelo_.ApuestasEnUso();
    std::vector<Columna> apuestas(enUso.begin(), enUso.end());
    const Columna ganadora = modelo_.comb.ColumnaGanadora;
    // Kept as a double so progress is a fraction: step 50 of 200 candidates gives 0.25.
    const double n = double(lista.size());
    Trabajo trabajo;
    trabajo.detener = &detener_;
    QPointer<PanelProgreso> panel = picVentanaEscrutar_;
    // Called on the worker thread; the update is queued to the panel's thread, and the QPointer
    // check skips it if the panel is gone.
    trabajo.progreso = [panel, n](const std::string&, std::int64_t i) {
        QMetaObject::invokeMethod(
            panel,
            [panel, i, n] {
                if (panel) panel->Avanzar(double(i) / n);
            },
            Qt::QueuedConnection);
    };
    // The watcher and its connection are made once and reused, so FinEscrutar runs once per
    // scrutiny.
    if (!vigilante_) {
        vigilante_ = new QFutureWatcher<ResultadoEscrutinio>(this);
        connect(vigilante_, &QFutureWatcherBase::finished, this,
                &frmEscrutinioMultiple::FinEscrutar);
    }
    // Everything the worker needs is moved or copied into the lambda; only detener_ is shared,
    // through a pointer, which is why the destructor waits.
    vigilante_->setFuture(QtConcurrent::run(
        [apuestas = std::move(apuestas), candidatos = std::move(candidatos), ganadora, mostrar,
         trabajo] { return mv::Escrutar(apuestas, candidatos, ganadora, mostrar, trabajo); }));
}

void frmEscrutinioMultiple::FinEscrutar() {
    const ResultadoEscrutinio r = vigilante_->result();
    // A stopped run still shows the partial lines and totals, with this warning.
    if (r.detenido)
        Avisar(this, QStringLiteral("PROCESO DE ESCRUTINIO DETENIDO (NO SE HA COMPLETADO ENTERO), "
                                    "LOS DATOS PUEDEN NO SER REALES"));
    // The result's first kPartidos signs replace the model's winning column before the grid is
    // refreshed.
    std::copy(r.columnaGanadora.begin(), r.columnaGanadora.begin() + kPartidos,
              modelo_.comb.ColumnaGanadora.begin());
    QStringList lineas;
    lineas.reserve(qsizetype(r.lineas.size()));
    for (const std::string& l : r.lineas) lineas << Q(l);
    premios_->setStringList(lineas);
    // The tooltip counts the lines shown, which depends on the chosen categories.
    lstPremios_->setToolTip(QString::number(lineas.size()) + QStringLiteral(" apuestas mostradas"));
    txtTotales_->show();
    lstPremios_->show();
    picVentanaEscrutar_->hide();
    RefrescarBase();
    totales_ = Q(r.totales);
    // totales_ keeps the text as returned for the exported report; only the on-screen copy has
    // CRLF turned into LF.
    txtTotales_->setPlainText(
        QString(totales_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    enMarcha_ = false;
    Bloquear(false);
}

void frmEscrutinioMultiple::Anadir() {
    // The limit is checked before the typed text is read, so a full list rejects any input.
    if (columnas_->rowCount() >= kMaximoApuestasComprobar) {
        Error(this, QString::fromUtf8("ERROR: Ya se han cargado el máximo de apuestas (máximo ") +
                        kMaximo + QStringLiteral(")"));
        return;
    }
    // An empty return means the text was refused.
    const std::string apuesta = ApuestaTecleada(txtADD_->text().toStdString());
    if (apuesta.empty()) {
        Error(this, QStringLiteral("ERROR: Ha de rellenar 14 caracteres"));
        return;
    }
    const int fila = columnas_->rowCount();
    // Appended at the end, so the new bet keeps the next number and the existing numbers stay
    // valid for ClicPremio.
    columnas_->insertRows(fila, 1);
    columnas_->setData(columnas_->index(fila), Q(apuesta));
    txtADD_->clear();
}

void frmEscrutinioMultiple::Sortear() {
    const QString texto = txtALAZAR_->text().trimmed();
    if (texto.isEmpty()) {
        Error(this, QString::fromUtf8("ERROR: Introduzca número de apuestas a generar"));
        return;
    }
    const int n = texto.toInt();
    // Only an upper bound is enforced here; the text holds digits only because of the key filter
    // on txtALAZAR_.
    if (n > kMaximoApuestasComprobar) {
        Error(this, QString::fromUtf8("ERROR: Sólo se pueden generar ") + kMaximo +
                        QStringLiteral(" apuestas"));
        return;
    }
    LimpiarResultados();
    // One sequence per click, seeded once from the program's generator.
    Aleatorio azar;
    // Each click gets a new sequence taken from the shared generator, so two clicks give different
    // bets.
    azar.Sembrar(std::int64_t(AleatorioGlobal::Siguiente() * 9007199254740992.0));
    QStringList lista;
    // Draws only within the signs each match allows in the base.
    for (const std::string& a : SortearApuestasComprobar(PermitidosBase(), n, azar)) lista << Q(a);
    PonerApuestas(lista);
}

void frmEscrutinioMultiple::Generar() {
    int decididos = 0;
    for (QCheckBox* c : chkMarcado_) decididos += c->isChecked();
    // Counts every checked box, including the locked single-sign matches.
    if (decididos < 6) {
        Avisar(this, QStringLiteral("SE HAN DE MARCAR COMO MINIMO 6 PARTIDOS"));
        return;
    }
    LimpiarResultados();
    SignosPermitidos p = PermitidosBase();
    for (int m = 0; m < kPartidos; ++m) {
        if (!chkMarcado_[m]->isChecked()) continue;
        const QString t = txtCActual_[m]->text();
        const int s = t.size() == 1 ? CodigoSigno(char(t.at(0).toLatin1())) : -1;
        // An emptied box lets the three signs through.
        p[m] = {s == 0 || s < 0, s == 1 || s < 0, s == 2 || s < 0};
    }
    QStringList lista;
    for (const std::string& a : GenerarApuestasComprobar(p)) lista << Q(a);
    PonerApuestas(lista);
    Avisar(this, QStringLiteral("Se han generado ") + QString::number(lista.size()) +
                     QStringLiteral(" Apuestas (máximo ") + kMaximo + QStringLiteral(")"));
}

void frmEscrutinioMultiple::Cargar() {
    const QString ruta = Dialogos::Actual().Abrir(
        this, QStringLiteral("Cargar Apuestas"),
        QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                       "Todos los archivos (*.*)|*.*|"));
    if (ruta.isEmpty()) return;
    // The list is emptied first, so a failed read does not leave the old bets behind.
    PonerApuestas({});
    Bloquear(true);
    const LecturaApuestasComprobar r = LeerApuestasComprobar(ruta.toStdString());
    QStringList lista;
    for (const std::string& a : r.apuestas) lista << Q(a);
    PonerApuestas(lista);
    LimpiarResultados();
    // Even on error, the bets that were read are kept and shown; the cause is added only when one
    // is given.
    if (r.error)
        Error(this, QStringLiteral("ERROR AL CARGAR ALGUNAS APUESTAS") +
                        (r.causa.empty() ? QString() : QStringLiteral(" (") + Q(r.causa) + ")"));
    else
        Avisar(this, QStringLiteral("Se han cargado ") + QString::number(lista.size()) +
                         QStringLiteral(" Apuestas (máximo ") + kMaximo + QStringLiteral(")"));
    Bloquear(false);
}

void frmEscrutinioMultiple::Guardar() {
    const QStringList lista = columnas_->stringList();
    if (lista.isEmpty()) {
        Avisar(this, QStringLiteral("NO HAY NINGUNA APUESTA PARA GUARDAR"));
        return;
    }
    // The ".txt" extension is passed so a name typed without it still gets one.
    const QString ruta = GuardarConExtension(
        this, QStringLiteral("Guardar Apuestas"),
        QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|"),
        QString(), QStringLiteral(".txt"));
    if (ruta.isEmpty()) return;
    Bloquear(true);
    std::vector<std::string> apuestas;
    for (const QString& s : lista) apuestas.push_back(s.toStdString());
    std::string error;
    // On failure, the error text filled in by GuardarApuestasComprobar is shown; on success,
    // nothing is said.
    if (!GuardarApuestasComprobar(ruta.toStdString(), apuestas, error))
        Error(this,
              QStringLiteral("ERROR AL GUARDAR LAS APUESTAS (") + Q(error) + QStringLiteral(")"));
    Bloquear(false);
}

void frmEscrutinioMultiple::BorrarTodas() {
    if (columnas_->rowCount() == 0) {
        Avisar(this, QStringLiteral("NO HAY NINGUNA APUESTA CARGADA"));
        return;
    }
    PonerApuestas({});
    LimpiarResultados();
}

// Disabled boxes are the single-sign matches, already checked, so they are skipped.
void frmEscrutinioMultiple::MarcarTodas() {
    for (QCheckBox* c : chkMarcado_)
        if (c->isEnabled()) c->setChecked(true);
}

void frmEscrutinioMultiple::Exportar() {
    // totales_ stays empty until a scrutiny finishes and is emptied again by LimpiarResultados.
    if (totales_.trimmed().isEmpty()) {
        Avisar(this, QStringLiteral("NO HAY NINGUN DATO PARA MOSTRAR"));
        return;
    }
    VerInforme(this, totales_, QStringLiteral("marvento_INFORME.txt"));
}

void frmEscrutinioMultiple::ClicPremio() {
    const QModelIndex i = lstPremios_->currentIndex();
    if (!i.isValid()) return;
    const QString linea = i.data().toString();
    txtSeleccionada_->setText(linea);
    // The first five characters of a prize line hold the bet's 1-based number. Text that is not a
    // number gives 0 and then -1, which MostrarApuesta ignores.
    MostrarApuesta(linea.left(5).trimmed().toInt() - 1);
}

// Before leaving, the typed result and the decided flags go back to the model, so the next opening
// of the window starts from them.
void frmEscrutinioMultiple::CerrarEscrutinio() {
    EscribirResultado();
    for (int m = 0; m < kPartidos; ++m)
        modelo_.PartidosDecididos[m] = chkMarcado_[m]->isChecked() ? 1 : 0;
    Salir();
}

}  // namespace mv
