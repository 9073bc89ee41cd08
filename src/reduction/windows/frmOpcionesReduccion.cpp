/*
 * Tool window that edits the stored reduction options through a control record c_. CargarControles
 * fills c_ from the options. Each driving control's handler reads every control back into c_,
 * applies one rule to c_ (ElegirTipo, ElegirMetodo, MarcarAleatoria or ElegirPremios) and repaints
 * all controls from c_. In this window's code the options object, held by reference, is written
 * only in cmdVolver_Click, through GuardarControles, just before the window leaves. Pintar blocks
 * the driving controls' signals so that its own updates do not run the handlers again.
 */
#include "reduction/windows/frmOpcionesReduccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "kit/etiqueta.h"
#include "kit/teclas.h"
#include "kit/ventanas.h"

namespace mv {

namespace {

// A caption; with `control`, it reads as off whenever its control is.
QLabel* Etiqueta(const QString& texto, QWidget* parent, const QString& tooltip = {},
                 QWidget* control = nullptr) {
    // The tooltip is set only when one is given, and EtiquetaDeControl is applied only when a
    // control is given.
    auto* l = new QLabel(texto, parent);
    if (!tooltip.isEmpty()) l->setToolTip(tooltip);
    if (control) EtiquetaDeControl(l, control);
    return l;
}

}  // namespace

frmOpcionesReduccion::frmOpcionesReduccion(OpcionesReduccion& opciones, QWidget* parent)
    : VentanaHerramienta(parent), opciones_(opciones) {
    setObjectName(QStringLiteral("frmOpcionesReduccion"));
    setWindowTitle(QStringLiteral("Opciones de Reducción"));
    Construir();

    // The window opens on the stored options, with the rules between them applied.
    QStringList metodos;
    // The method list comes from the options and must be in the combo before Pintar sets the
    // method index from c_.
    for (const auto& m : opciones_.MetodosReduccion) metodos << QString::fromStdString(m);
    // The method handler is already connected and may fire as the first item lands; c_ is replaced
    // as a whole by CargarControles right after, and Pintar then repaints from it.
    cboMetodoReduccion_->addItems(metodos);
    c_ = CargarControles(opciones_);
    Pintar();
    // The seed box gets a tooltip only when TooltipSemilla returns text.
    const std::string tip = TooltipSemilla(opciones_);
    if (!tip.empty()) txtSemilla_->setToolTip(QString::fromStdString(tip));
}

void frmOpcionesReduccion::Construir() {
    auto* raiz = new QVBoxLayout(this);
    // SetFixedSize makes the window take its layout's size, so it cannot be resized.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->setSpacing(10);
    raiz->setContentsMargins(14, 14, 14, 10);

    // --- Opciones Generales ---
    auto* generales = new QGroupBox(QStringLiteral("Opciones Generales"), this);
    generales->setObjectName(QStringLiteral("fraGenerales"));
    auto* g = new QGridLayout(generales);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);

    cboTipoReduccion_ = new QComboBox(generales);
    cboTipoReduccion_->setObjectName(QStringLiteral("cboTipoReduccion"));
    // Six items for levels 0..5, so the combo index is the level that c_.tipoReduccion holds.
    for (int t = 0; t <= 5; ++t) cboTipoReduccion_->addItem(QString::fromStdString(TextoNivel(t)));
    cboMetodoReduccion_ = new QComboBox(generales);
    cboMetodoReduccion_->setObjectName(QStringLiteral("cboMetodoReduccion"));
    cboColumnas_ = new QComboBox(generales);
    cboColumnas_->setObjectName(QStringLiteral("cboColumnas"));
    // Index 0 is Internas and 1 is Externas; that index is c_.columnas.
    cboColumnas_->addItems({QStringLiteral("Internas"), QStringLiteral("Externas")});
    for (QComboBox* c : {cboTipoReduccion_, cboMetodoReduccion_, cboColumnas_})
        c->setMinimumWidth(150);

    g->addWidget(Etiqueta(QStringLiteral("Tipo de Reducción :"), generales), 0, 0);
    g->addWidget(cboTipoReduccion_, 0, 1, 1, 3);
    g->addWidget(Etiqueta(QStringLiteral("Método de Reducción :"), generales), 1, 0);
    g->addWidget(cboMetodoReduccion_, 1, 1, 1, 3);
    g->addWidget(Etiqueta(QStringLiteral("Apuestas Reductoras :"), generales, {}, cboColumnas_), 2,
                 0);
    g->addWidget(cboColumnas_, 2, 1, 1, 3);

    const QString tipNumero = QStringLiteral("Reducción por número de apuestas");
    const QString tipPorcentaje = QStringLiteral("Reducción por porcentaje");
    // Both radio buttons share the parent `generales`, so they are auto-exclusive. Index 0, by
    // number of bets, is the one c_.porNumero stands for.
    optTipo_[0] = new QRadioButton(QStringLiteral("Nº Columnas"), generales);
    optTipo_[0]->setObjectName(QStringLiteral("optTipo_0"));
    optTipo_[0]->setToolTip(tipNumero);
    optTipo_[1] = new QRadioButton(QStringLiteral("Porcentaje"), generales);
    optTipo_[1]->setObjectName(QStringLiteral("optTipo_1"));
    optTipo_[1]->setToolTip(tipPorcentaje);

    txtNColumnas_ = new QLineEdit(generales);
    txtNColumnas_->setObjectName(QStringLiteral("txtNColumnas"));
    txtPorcentaje_ = new QLineEdit(generales);
    txtPorcentaje_->setObjectName(QStringLiteral("txtPorcentaje"));
    txtPorcentaje_->setToolTip(tipPorcentaje);
    cmdPorcentaje_ = new QToolButton(generales);
    cmdPorcentaje_->setText(QStringLiteral("%"));
    cmdPorcentaje_->setMinimumWidth(40);
    cmdPorcentaje_->setObjectName(QStringLiteral("cmdPorcentaje"));
    cmdPorcentaje_->setToolTip(QStringLiteral("Inicializa a 100 el %"));
    // The check box has no text of its own; its caption is the linked label placed beside it
    // below.
    chkApuestasExactas_ = new QCheckBox(generales);
    chkApuestasExactas_->setObjectName(QStringLiteral("chkApuestasExactas"));
    const QString tipExactas =
        QStringLiteral("Generar número exacto de apuestas para la reducción");
    chkApuestasExactas_->setToolTip(tipExactas);

    g->addWidget(optTipo_[0], 3, 0);
    g->addWidget(Etiqueta(QStringLiteral("NºApuestas"), generales, tipNumero, txtNColumnas_), 3, 1);
    g->addWidget(txtNColumnas_, 3, 2);
    auto* filaExactas = new QHBoxLayout;
    filaExactas->setSpacing(6);
    filaExactas->addWidget(chkApuestasExactas_);
    filaExactas->addWidget(
        Etiqueta(QStringLiteral("Apuestas Exactas"), generales, tipExactas, chkApuestasExactas_));
    filaExactas->addStretch(1);
    g->addLayout(filaExactas, 4, 1, 1, 3);
    g->addWidget(optTipo_[1], 5, 0);
    g->addWidget(txtPorcentaje_, 5, 2);
    g->addWidget(cmdPorcentaje_, 5, 3);

    cboNumeroPremios_ = new QComboBox(generales);
    cboNumeroPremios_->setObjectName(QStringLiteral("cboNumeroPremios"));
    // The combo index 0..3 stands for 1..4 prizes, and c_.premiosIndice holds the index, not the
    // count.
    cboNumeroPremios_->addItems({"1", "2", "3", "4"});
    const QString tipPremios = QStringLiteral("Mínimo de premios");
    cboNumeroPremios_->setToolTip(tipPremios);
    g->addWidget(Etiqueta(QStringLiteral("Número de Premios :"), generales, tipPremios), 6, 0);
    g->addWidget(cboNumeroPremios_, 6, 1, 1, 2);
    g->setColumnStretch(2, 1);
    raiz->addWidget(generales);

    // --- Opciones Avanzadas ---
    auto* avanzadas = new QGroupBox(QStringLiteral("Opciones Avanzadas"), this);
    avanzadas->setObjectName(QStringLiteral("fraAvanzadas"));
    auto* a = new QGridLayout(avanzadas);
    a->setHorizontalSpacing(10);
    a->setVerticalSpacing(8);

    chkActivarCiclos_ = new QCheckBox(avanzadas);
    chkActivarCiclos_->setObjectName(QStringLiteral("chkActivarCiclos"));
    chkActivarCiclos_->setToolTip(QStringLiteral("Activa y desactiva los ciclos en la reducción"));
    txtSECTOR_ = new QLineEdit(avanzadas);
    txtSECTOR_->setObjectName(QStringLiteral("txtSECTOR"));
    txtSECTOR_->setToolTip(QStringLiteral("Valor por defecto 60"));
    auto* filaCiclos = new QHBoxLayout;
    filaCiclos->setSpacing(6);
    filaCiclos->addWidget(chkActivarCiclos_);
    filaCiclos->addWidget(Etiqueta(QStringLiteral("Activar Ciclos"), avanzadas,
                                   chkActivarCiclos_->toolTip(), chkActivarCiclos_));
    filaCiclos->addStretch(1);
    a->addLayout(filaCiclos, 0, 0);
    a->addWidget(
        Etiqueta(QStringLiteral("Sec. :"), avanzadas,
                 QStringLiteral("Número de sectores de búsqueda en la reducción"), txtSECTOR_),
        0, 1, Qt::AlignRight);
    a->addWidget(txtSECTOR_, 0, 2);

    txtPasadas_ = new QLineEdit(avanzadas);
    txtPasadas_->setObjectName(QStringLiteral("txtPasadas"));
    a->addWidget(Etiqueta(QStringLiteral("Nº de ciclo inicial :"), avanzadas, {}, txtPasadas_), 1,
                 0, 1, 2);
    a->addWidget(txtPasadas_, 1, 2);

    a->addWidget(EtiquetaNegrita(QStringLiteral("Búsqueda Aleatoria"), avanzadas), 2, 0, 1, 3);
    chkRandom_ = new QCheckBox(QStringLiteral("Búsqueda aleatoria :"), avanzadas);
    chkRandom_->setObjectName(QStringLiteral("chkRandom"));
    // Right-to-left puts the box after its caption, lined up with the edit boxes to its right.
    chkRandom_->setLayoutDirection(Qt::RightToLeft);
    txtSemilla_ = new QLineEdit(avanzadas);
    txtSemilla_->setObjectName(QStringLiteral("txtSemilla"));
    // The filter catches double clicks in the seed box (see eventFilter).
    txtSemilla_->installEventFilter(this);
    a->addWidget(chkRandom_, 3, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    a->addWidget(Etiqueta(QStringLiteral("Semilla"), avanzadas, {}, txtSemilla_), 3, 1,
                 Qt::AlignRight);
    a->addWidget(txtSemilla_, 3, 2);

    a->addWidget(EtiquetaNegrita(QStringLiteral("Más Variantes"), avanzadas), 4, 0, 1, 3);
    chkMasVariantes_ = new QCheckBox(QStringLiteral("  Más variantes :"), avanzadas);
    chkMasVariantes_->setObjectName(QStringLiteral("chkMasVariantes"));
    chkMasVariantes_->setLayoutDirection(Qt::RightToLeft);
    a->addWidget(chkMasVariantes_, 5, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    a->setColumnStretch(0, 1);
    raiz->addWidget(avanzadas);

    // Digits only in every box, and no more of them than the field holds.
    for (QLineEdit* e : {txtNColumnas_, txtPorcentaje_, txtSECTOR_, txtPasadas_, txtSemilla_}) {
        // The percentage box takes at most kLongitudPorcentaje digits; every other box takes at
        // most kLongitudCaja.
        ValidarTecla(e, kTeclaDigitos);
        e->setMaxLength(e == txtPorcentaje_ ? kLongitudPorcentaje : kLongitudCaja);
        e->setFixedWidth(96);
        e->setAlignment(Qt::AlignRight);
    }

    cmdVolver_ = BotonVolver(this);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(cmdVolver_);
    raiz->addLayout(pie);

    // The click handlers of the lists, options and boxes that drive the others.
    connect(optTipo_[0], &QRadioButton::toggled, this, [this](bool on) {
        // toggled fires both for the button being checked and for the one being unchecked.
        // Returning on `off` makes each change run once, from the button turned on.
        if (!on) return;
        // The controls are read first, so the rule works on the boxes as typed rather than as last
        // painted.
        LeerControles();
        ElegirTipo(c_, true);
        Pintar();
    });
    connect(optTipo_[1], &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        LeerControles();
        ElegirTipo(c_, false);
        Pintar();
    });
    // currentIndexChanged also fires on setCurrentIndex, which is why Pintar blocks this combo
    // while it repaints.
    connect(cboMetodoReduccion_, &QComboBox::currentIndexChanged, this, [this](int i) {
        LeerControles();
        ElegirMetodo(c_, i);
        Pintar();
    });
    connect(chkRandom_, &QCheckBox::toggled, this, [this](bool on) {
        LeerControles();
        MarcarAleatoria(c_, on);
        Pintar();
    });
    connect(cboNumeroPremios_, &QComboBox::currentIndexChanged, this, [this](int i) {
        LeerControles();
        // The combo index is passed as it stands, 0 for one prize.
        ElegirPremios(c_, i);
        Pintar();
    });
    connect(cmdPorcentaje_, &QToolButton::clicked, this,
            [this] { txtPorcentaje_->setText(QStringLiteral("100")); });
    connect(cmdVolver_, &QToolButton::clicked, this, &frmOpcionesReduccion::cmdVolver_Click);
}

// Copies every value, the free text of the boxes included, into c_. The …Activo flags are not read
// here; they come from the rules and only flow out in Pintar.
void frmOpcionesReduccion::LeerControles() {
    c_.tipoReduccion = cboTipoReduccion_->currentIndex();
    c_.metodo = cboMetodoReduccion_->currentIndex();
    c_.columnas = cboColumnas_->currentIndex();
    c_.porNumero = optTipo_[0]->isChecked();
    c_.premiosIndice = cboNumeroPremios_->currentIndex();
    c_.nColumnas = txtNColumnas_->text().toStdString();
    c_.porcentaje = txtPorcentaje_->text().toStdString();
    c_.sector = txtSECTOR_->text().toStdString();
    c_.pasadas = txtPasadas_->text().toStdString();
    c_.semilla = txtSemilla_->text().toStdString();
    c_.exactas = chkApuestasExactas_->isChecked();
    c_.ciclos = chkActivarCiclos_->isChecked();
    c_.aleatoria = chkRandom_->isChecked();
    c_.masVariantes = chkMasVariantes_->isChecked();
}

void frmOpcionesReduccion::Pintar() {
    // Only the controls with handlers are blocked. The type and column combos and the other check
    // boxes have no handlers, so their changes start nothing.
    const QSignalBlocker b1(cboMetodoReduccion_), b2(cboNumeroPremios_), b3(chkRandom_),
        b4(optTipo_[0]), b5(optTipo_[1]);
    cboTipoReduccion_->setCurrentIndex(c_.tipoReduccion);
    cboMetodoReduccion_->setCurrentIndex(c_.metodo);
    cboColumnas_->setCurrentIndex(c_.columnas);
    // Checking one radio button unchecks the other through auto-exclusivity; both are blocked, so
    // neither handler runs.
    optTipo_[c_.porNumero ? 0 : 1]->setChecked(true);
    cboNumeroPremios_->setCurrentIndex(c_.premiosIndice);
    txtNColumnas_->setText(QString::fromStdString(c_.nColumnas));
    txtPorcentaje_->setText(QString::fromStdString(c_.porcentaje));
    txtSECTOR_->setText(QString::fromStdString(c_.sector));
    txtPasadas_->setText(QString::fromStdString(c_.pasadas));
    txtSemilla_->setText(QString::fromStdString(c_.semilla));
    chkApuestasExactas_->setChecked(c_.exactas);
    chkActivarCiclos_->setChecked(c_.ciclos);
    chkRandom_->setChecked(c_.aleatoria);
    chkMasVariantes_->setChecked(c_.masVariantes);

    // Enabled states follow the rules' flags in c_. The seed box and the random check box are
    // never disabled here.
    txtNColumnas_->setEnabled(c_.nColumnasActivo);
    txtPorcentaje_->setEnabled(c_.porcentajeActivo);
    chkApuestasExactas_->setEnabled(c_.exactasActivo);
    txtPasadas_->setEnabled(c_.pasadasActivo);
    txtSECTOR_->setEnabled(c_.sectorActivo);
    cboColumnas_->setEnabled(c_.columnasActivo);
}

// Returning true consumes the double click, so the box's own double-click handling does not act on
// the text just set. With no last seed, the event passes on as usual.
bool frmOpcionesReduccion::eventFilter(QObject* obj, QEvent* ev) {
    // A double click offers the seed of the last random run, to repeat it.
    if (obj == txtSemilla_ && ev->type() == QEvent::MouseButtonDblClick &&
        !opciones_.UltimaSemilla.empty()) {
        txtSemilla_->setText(QString::fromStdString(opciones_.UltimaSemilla));
        return true;
    }
    return VentanaHerramienta::eventFilter(obj, ev);
}

// The boxes are read again so that text typed since the last handler is saved. Pintar then shows
// c_ as saved, and Salir leaves the window.
void frmOpcionesReduccion::cmdVolver_Click() {
    LeerControles();
    GuardarControles(c_, opciones_);
    Pintar();
    Salir();
}

}  // namespace mv
