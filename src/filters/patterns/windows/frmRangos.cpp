/*
 * Builds and runs the RANGOS editor. It holds fourteen rows of 1/X/2 percentages with a result
 * sign each, the takings, the fourteen-hit percent, and a list of 101 rows for 0 to 100+ winners
 * with each row's expected prize, where the selected rows are the accepted ones.
 * MostrarFiltroRangos fills the boxes from def_, and CalcularRangos rebuilds the list from the
 * money boxes and reselects rows from RangosAceptados. The selection reaches def_ when the list
 * loses focus, before each rebuild, and in ValidarRangos, which is also the only place that stores
 * the percentages and the money. Volver and AnalisisRangos run ValidarRangos first.
 */
#include "filters/patterns/windows/frmRangos.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/formato.h"
#include "filters/patterns/medidas.h"
#include "filters/patterns/windows/frmAnalisisRANGOS.h"
#include "filters/windows/base_en_filtro.h"
#include "filters/windows/tabla_porcentajes.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
// Halves go to the even neighbour, as every rounding of this window does.
double Redondear2(double x) { return std::nearbyint(x * 100.0) / 100.0; }

// The text is trimmed and then parsed by LeerDecimal. The result reports whether it was a number.
bool LeerCaja(const QLineEdit* t, double& v) {
    return LeerDecimal(t->text().trimmed().toStdString(), v);
}

QString TextoCaja(double v) { return QString::fromStdString(TextoNumero(v)); }
}  // namespace

// r runs from 0 to 100. The prefix is three zero-padded digits plus eleven spaces (7 gives "007"),
// or "100+" plus ten spaces, so every prefix is 14 characters and the prize column lines up. r is
// clamped to 0..100 before the prize is computed.
QString frmRangos::TextoFila(int r, double recaudacion, double destinado14) {
    QString prefijo;
    if (r <= 0)
        prefijo = QStringLiteral("000") + QString(11, QLatin1Char(' '));
    else if (r < 100)
        prefijo =
            QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')) + QString(11, QLatin1Char(' '));
    else
        prefijo = QStringLiteral("100+") + QString(10, QLatin1Char(' '));
    return prefijo + QString::fromStdString(
                         TextoPremioRango(recaudacion, destinado14, std::clamp(r, 0, 100)));
}

QString frmRangos::TextoCabecera(bool apuestas) {
    return apuestas ? QStringLiteral("Nº ACERTANTES     PREMIO ESPERADO      APU. EN RANGO")
                    : QStringLiteral("Nº ACERTANTES     PREMIO ESPERADO");
}

frmRangos::frmRangos(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroRangos, soloLectura, padre),
      def_(modelo.comb.filtros.rangos, soloLectura) {
    setWindowTitle(QStringLiteral("RANGOS"));

    auto* raiz = new QHBoxLayout(this);
    raiz->setSpacing(14);

    // Left: the takings, the fourteen-hit percent and the table of the matches.
    auto* izq = new QVBoxLayout;
    raiz->addLayout(izq);
    auto* gDinero = new QGridLayout;
    txtRecaudacion_ = new QLineEdit(this);
    txtRecaudacion_->setObjectName(QStringLiteral("txtRecaudacion"));
    txtRecaudacion_->setMaxLength(13);
    txtRecaudacion_->setFixedWidth(130);
    txtRecaudacion_->setAlignment(Qt::AlignRight);
    txtDestinado14_ = new QLineEdit(this);
    txtDestinado14_->setObjectName(QStringLiteral("txtDestinado14"));
    txtDestinado14_->setMaxLength(4);
    txtDestinado14_->setFixedWidth(60);
    txtDestinado14_->setAlignment(Qt::AlignRight);
    ValidarTecla(txtRecaudacion_, kTeclaDecimal);
    ValidarTecla(txtDestinado14_, kTeclaDecimal);
    gDinero->addWidget(Etiqueta(this, QString(), QStringLiteral("RECAUDACION :")), 0, 0);
    gDinero->addWidget(txtRecaudacion_, 0, 1);
    gDinero->addWidget(Etiqueta(this, QString(), QStringLiteral("EUROS")), 0, 2);
    gDinero->addWidget(Etiqueta(this, QString(), QStringLiteral("% PARA EL 14 :")), 1, 0);
    gDinero->addWidget(txtDestinado14_, 1, 1, Qt::AlignLeft);
    gDinero->setColumnStretch(3, 1);
    izq->addLayout(gDinero);
    izq->addSpacing(6);

    auto* tablaYBase = new QHBoxLayout;
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(4);
    auto* cmdBase = new QPushButton(QStringLiteral("BASE"), this);
    cmdBase->setObjectName(QStringLiteral("cmdTituloBASE"));
    cmdBase->setToolTip(QStringLiteral("Muestra los equipos"));
    cmdBase->setAutoDefault(false);
    cmdBase->setFixedWidth(52);
    g->addWidget(cmdBase, 0, 1);
    const QString cab[3] = {QStringLiteral("%1"), QStringLiteral("%X"), QStringLiteral("%2")};
    for (int j = 0; j < 3; ++j) {
        auto* l = Etiqueta(this, QString(), cab[j]);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, 0, 2 + j);
    }
    auto* lblR = Etiqueta(this, QStringLiteral("lbltitulo_13"), QStringLiteral("R"));
    lblR->setToolTip(QStringLiteral("Columna Base Ganadora"));
    lblR->setAlignment(Qt::AlignCenter);
    g->addWidget(lblR, 0, 5);

    picTooltip_ = new QFrame(this);
    picTooltip_->setObjectName(QStringLiteral("picTooltip"));
    picTooltip_->setStyleSheet(
        QStringLiteral("#picTooltip { background: #fffde7; border: 1px solid #b0a060; }"));
    auto* lTip = new QVBoxLayout(picTooltip_);
    lTip->setSpacing(2);

    for (int i = 0; i < 14; ++i) {
        auto* numero = Etiqueta(this, QStringLiteral("lblNumero_%1").arg(i),
                                QStringLiteral("%1.").arg(i + 1), 26);
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* base = Etiqueta(this, QStringLiteral("lblBase_%1").arg(i), QString(), 52);
        base->setFont(FuenteFija(10));
        base->setFrameShape(QFrame::Box);
        base->setAutoFillBackground(true);
        QPalette pal = base->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        base->setPalette(pal);
        g->addWidget(numero, i + 1, 0);
        g->addWidget(base, i + 1, 1);
        // These pointers to the three member arrays let one loop fill txtSumas1_, txtSumasX_ and
        // txtSumas2_ for row i.
        std::array<QLineEdit*, 14>* cajas[3] = {&txtSumas1_, &txtSumasX_, &txtSumas2_};
        const char* nombres[3] = {"txtSumas1_%1", "txtSumasX_%1", "txtSumas2_%1"};
        for (int j = 0; j < 3; ++j) {
            auto* t = new QLineEdit(this);
            t->setObjectName(QString::fromLatin1(nombres[j]).arg(i));
            t->setMaxLength(6);
            t->setFixedWidth(62);
            t->setAlignment(Qt::AlignRight);
            t->installEventFilter(this);
            ValidarTecla(t, kTeclaDecimal);
            (*cajas[j])[i] = t;
            g->addWidget(t, i + 1, 2 + j);
        }
        auto* jr = new QLineEdit(this);
        jr->setObjectName(QStringLiteral("txtJornada_%1").arg(i));
        jr->setMaxLength(1);
        jr->setFixedWidth(28);
        jr->setAlignment(Qt::AlignCenter);
        jr->installEventFilter(this);
        txtJornada_[i] = jr;
        connect(jr, &QLineEdit::textChanged, this, [jr](const QString& t) {
            if (t != t.toUpper()) jr->setText(t.toUpper());
        });
        // The key 1, X or 2, in either case, replaces the box's text and moves the focus to the
        // next row's box, wrapping from the fourteenth row to the first through (i + 1) % 14. Any
        // other key returns false and leaves the box untouched.
        ValidarTecla(jr, kTeclaSignos, [this, i](QWidget*, QKeyEvent* e) {
            const QString k = e->text().toUpper();
            if (k != QLatin1String("1") && k != QLatin1String("X") && k != QLatin1String("2"))
                return false;
            txtJornada_[i]->setText(k);
            QLineEdit* sig = txtJornada_[(i + 1) % 14];
            sig->setFocus();
            sig->selectAll();
            return true;
        });
        g->addWidget(jr, i + 1, 5);

        auto* nombre = Etiqueta(picTooltip_, QStringLiteral("lblTooltip_%1").arg(i), QString());
        nombre->setFont(FuenteFija(9));
        nombre->setFixedHeight(22);
        lTip->addWidget(nombre);
    }
    tablaYBase->addLayout(g);
    tablaYBase->addWidget(picTooltip_, 0, Qt::AlignTop);
    picTooltip_->setVisible(false);
    izq->addLayout(tablaYBase);
    // The BASE button toggles the frame of the fourteen name labels, which starts hidden.
    connect(cmdBase, &QPushButton::clicked, this,
            [this] { picTooltip_->setVisible(!picTooltip_->isVisible()); });

    auto* filaBotones = new QHBoxLayout;
    tabla_ = new TablaPorcentajes(this, txtSumas1_, txtSumasX_, txtSumas2_);
    filaBotones->addWidget(tabla_);
    filaBotones->addStretch();
    auto* cmdCalcular = new QPushButton(QStringLiteral("?"), this);
    cmdCalcular->setObjectName(QStringLiteral("cmdCalcular"));
    cmdCalcular->setToolTip(
        QStringLiteral("Calcula el número de acertantes para esta columna ganadora"));
    cmdCalcular->setAutoDefault(false);
    cmdCalcular->setFixedWidth(36);
    filaBotones->addWidget(cmdCalcular);
    connect(cmdCalcular, &QPushButton::clicked, this, &frmRangos::Calcular);
    izq->addLayout(filaBotones);
    izq->addStretch();

    // Right: the rangos with their expected prizes.
    auto* der = new QVBoxLayout;
    raiz->addLayout(der);
    auto* imagenes = new QHBoxLayout;
    imagenes->addStretch();
    auto* abrir = BotonAbrirFiltro(this);
    auto* volver = BotonVolver(this);
    // Loading also rebuilds the list so that the prizes follow the loaded takings and percent.
    connect(abrir, &QToolButton::clicked, this, [this] {
        if (CargarFiltro()) {
            MostrarFiltroRangos();
            CalcularRangos();
        }
    });
    imagenes->addWidget(abrir);
    imagenes->addWidget(volver);
    connect(volver, &QToolButton::clicked, this, &frmRangos::Volver);
    der->addLayout(imagenes);

    auto* cabLista = Etiqueta(this, QString(), TextoCabecera(false));
    cabLista->setFont(FuenteFija(10));
    der->addWidget(cabLista);
    lstRangos_ = new QListWidget(this);
    lstRangos_->setObjectName(QStringLiteral("lstRangos"));
    lstRangos_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstRangos_->setFont(FuenteFija(10));
    lstRangos_->setFixedWidth(330);
    lstRangos_->setMinimumHeight(380);
    // The filter lets a focus loss on the list store its selection through GuardarSeleccion.
    lstRangos_->installEventFilter(this);
    connect(lstRangos_, &QListWidget::itemSelectionChanged, this, &frmRangos::CambioSeleccion);
    der->addWidget(lstRangos_, 1);
    AlinearConLista(cabLista, lstRangos_);
    lblNumeroRangos_ =
        Etiqueta(this, QStringLiteral("lblNumeroRangos"), QStringLiteral("0 Rangos seleccionados"));
    der->addWidget(lblNumeroRangos_);

    auto* selec = new QHBoxLayout;
    auto* todos = BotonTexto(this, QStringLiteral("cmdAllRangos"), QStringLiteral("Todos"),
                             QStringLiteral("Marca todos los rangos"));
    auto* ninguno = BotonTexto(this, QStringLiteral("cmdINIRangos"), QStringLiteral("Ninguno"),
                               QStringLiteral("Desmarcar todos los rangos"));
    selec->addWidget(todos);
    selec->addWidget(ninguno);
    selec->addStretch();
    der->addLayout(selec);
    connect(todos, &QToolButton::clicked, this, [this] {
        if (SoloLectura()) return;
        lstRangos_->selectAll();
        ContarSeleccion();
        MarcarCambio();
    });
    connect(ninguno, &QToolButton::clicked, this, [this] {
        if (SoloLectura()) return;
        lstRangos_->clearSelection();
        ContarSeleccion();
        MarcarCambio();
    });
    auto* acciones = new QHBoxLayout;
    auto* recalcular = new QPushButton(QStringLiteral("Recalcular Rangos"), this);
    recalcular->setObjectName(QStringLiteral("cmdRecalcularRangos"));
    recalcular->setAutoDefault(false);
    auto* analisis = new QPushButton(QStringLiteral("Análisis Rangos"), this);
    analisis->setObjectName(QStringLiteral("cmdAnalisisRangos"));
    analisis->setAutoDefault(false);
    acciones->addWidget(recalcular);
    acciones->addWidget(analisis);
    der->addLayout(acciones);
    connect(recalcular, &QPushButton::clicked, this, &frmRangos::CalcularRangos);
    connect(analisis, &QPushButton::clicked, this, &frmRangos::AnalisisRangos);

    MostrarBaseEnFiltro(this, modelo_.comb.base);
    // The result column starts as the main window's result boxes show it.
    for (int i = 0; i < 14; ++i) {
        // A zero character gives an empty result box.
        const char c = modelo_.ResultadoVisible[i];
        txtJornada_[i]->setText(c ? QString(QLatin1Char(c)) : QString());
    }
    // The boxes are filled before the list is built because CalcularRangos reads its two money
    // boxes.
    MostrarFiltroRangos();
    CalcularRangos();
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

void frmRangos::MostrarFiltroRangos() {
    for (int m = 1; m <= 14; ++m) {
        txtSumas1_[m - 1]->setText(TextoCaja(def_->RangosPorcentaje1[m]));
        txtSumasX_[m - 1]->setText(TextoCaja(def_->RangosPorcentajeX[m]));
        txtSumas2_[m - 1]->setText(TextoCaja(def_->RangosPorcentaje2[m]));
    }
    txtRecaudacion_->setText(TextoCaja(def_->RangosRecaudacion));
    txtDestinado14_->setText(TextoCaja(def_->RangosDestinado14));
}

// Text that cannot be read as a number counts as 0.
double frmRangos::NumeroCaja(const QLineEdit* t) const {
    double v = 0;
    return LeerCaja(t, v) ? v : 0.0;
}

// The list has 101 rows only after a first build, so on the first call the stored selection is
// used as it stands. Blank money boxes become "0", both in the box and in the definition.
// rellenando_ keeps CambioSeleccion from marking a change while rows are cleared and reselected.
void frmRangos::CalcularRangos() {
    // The player's selection is kept: it is what the rows are selected from again.
    if (lstRangos_->count() == 101) GuardarSeleccion();
    if (txtRecaudacion_->text().trimmed().isEmpty()) {
        txtRecaudacion_->setText(QStringLiteral("0"));
        def_->RangosRecaudacion = 0;
    }
    if (txtDestinado14_->text().trimmed().isEmpty()) {
        txtDestinado14_->setText(QStringLiteral("0"));
        def_->RangosDestinado14 = 0;
    }
    const double recaudacion = NumeroCaja(txtRecaudacion_);
    const double destinado14 = NumeroCaja(txtDestinado14_);
    rellenando_ = true;
    lstRangos_->clear();
    for (int r = 0; r <= 100; ++r) lstRangos_->addItem(TextoFila(r, recaudacion, destinado14));
    // Row r is selected exactly when RangosAceptados[r] is 1.
    for (int r = 0; r <= 100; ++r) lstRangos_->item(r)->setSelected(def_->RangosAceptados[r] == 1);
    rellenando_ = false;
    ContarSeleccion();
}

void frmRangos::ContarSeleccion() {
    lblNumeroRangos_->setText(
        QStringLiteral("%1 Rangos seleccionados").arg(lstRangos_->selectedItems().size()));
}

void frmRangos::CambioSeleccion() {
    if (rellenando_) return;
    ContarSeleccion();
    MarcarCambio();
}

// Nothing is stored in a read-only opening or while the list does not hold all 101 rows.
void frmRangos::GuardarSeleccion() {
    if (SoloLectura() || lstRangos_->count() != 101) return;
    for (int r = 0; r <= 100; ++r)
        def_->RangosAceptados[r] = lstRangos_->item(r)->isSelected() ? 1 : 0;
}

bool frmRangos::eventFilter(QObject* o, QEvent* e) {
    if (o == lstRangos_ && e->type() == QEvent::FocusOut) GuardarSeleccion();
    if (e->type() == QEvent::FocusIn)
        if (auto* t = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, t, &QLineEdit::selectAll);
    // A click on a result box selects its one sign, also when the box has the focus
    // already, so the next key replaces it.
    if (e->type() == QEvent::MouseButtonRelease)
        if (auto* t = qobject_cast<QLineEdit*>(o);
            t && std::find(txtJornada_.begin(), txtJornada_.end(), t) != txtJornada_.end())
            QTimer::singleShot(0, t, &QLineEdit::selectAll);
    return VentanaEditorPatron::eventFilter(o, e);
}

// p is indexed by match 1..14, and row 0 is unused. Every match must pass all three checks before
// anything is stored, so a refusal leaves def_ unchanged. The sum is rounded to two decimals
// first, so 40 + 30 + 30.004 passes as 100.00 while 40 + 30 + 30.01 is refused.
bool frmRangos::ValidarRangos() {
    std::array<std::array<double, 3>, 15> p{};
    for (int m = 1; m <= 14; ++m) {
        const QLineEdit* cajas[3] = {txtSumas1_[m - 1], txtSumasX_[m - 1], txtSumas2_[m - 1]};
        bool blanco = false;
        for (const QLineEdit* t : cajas) blanco = blanco || t->text().trimmed().isEmpty();
        if (blanco) {
            Error(this, QStringLiteral("ERROR EN PARTIDO %1: ALGUN % ESTA EN BLANCO").arg(m));
            return false;
        }
        // A lone "," or "." passes the key filter, and a pasted text anything at all: a
        // percentage that is no number is refused rather than stored as some value.
        for (int j = 0; j < 3; ++j)
            if (!LeerCaja(cajas[j], p[m][j])) {
                Error(this,
                      QStringLiteral("ERROR EN PARTIDO %1: ALGUN % NO ES UN NUMERO VALIDO").arg(m));
                return false;
            }
        if (Redondear2(p[m][0] + p[m][1] + p[m][2]) > 100.0) {
            Error(this, QStringLiteral(
                            "ERROR EN PARTIDO %1: LA SUMA DE LOS TRES % NO PUEDE EXCEDER DE 100")
                            .arg(m));
            return false;
        }
    }
    // A row past the list's count is stored as not accepted.
    def_->RangosRecaudacion = NumeroCaja(txtRecaudacion_);
    def_->RangosDestinado14 = NumeroCaja(txtDestinado14_);
    for (int r = 0; r <= 100; ++r)
        def_->RangosAceptados[r] =
            (r < lstRangos_->count() && lstRangos_->item(r)->isSelected()) ? 1 : 0;
    for (int m = 1; m <= 14; ++m) {
        def_->RangosPorcentaje1[m] = p[m][0];
        def_->RangosPorcentajeX[m] = p[m][1];
        def_->RangosPorcentaje2[m] = p[m][2];
    }
    return true;
}

// The estimate starts from the number of bets, which is the takings divided by the bet price, or 0
// when the price is not positive. Each match then multiplies by the percentage of its sign: X or 2
// picks that column, and anything else, including a blank, picks column 1. A percentage of 0
// leaves the value unchanged. For example, takings of 1000 at a price of 0.5 give 2000 bets; two
// matches at 50 with the rest at 0 give 500.
double frmRangos::AcertantesColumna() const {
    const double R = NumeroCaja(txtRecaudacion_);
    double v = modelo_.PrecioApuesta > 0 ? R / modelo_.PrecioApuesta : 0.0;
    for (int m = 0; m < 14; ++m) {
        const QString s = txtJornada_[m]->text().toUpper();
        const QLineEdit* caja = s == QLatin1String("X")
                                    ? txtSumasX_[m]
                                    : (s == QLatin1String("2") ? txtSumas2_[m] : txtSumas1_[m]);
        // The percentage is taken as a whole number 0..255.
        const double p = std::clamp(std::nearbyint(NumeroCaja(caja)), 0.0, 255.0);
        if (p != 0) v = v * p / 100.0;
    }
    return std::nearbyint(v);
}

// Blank money boxes show "0", but the definition is zeroed only outside read-only openings. The
// message reports the winners for the typed result column and the prize that follows from them.
void frmRangos::Calcular() {
    if (txtRecaudacion_->text().trimmed().isEmpty()) {
        txtRecaudacion_->setText(QStringLiteral("0"));
        if (!SoloLectura()) def_->RangosRecaudacion = 0;
    }
    if (txtDestinado14_->text().trimmed().isEmpty()) {
        txtDestinado14_->setText(QStringLiteral("0"));
        if (!SoloLectura()) def_->RangosDestinado14 = 0;
    }
    const double r = AcertantesColumna();
    Mensajes::Actual().Mostrar(
        this,
        QStringLiteral("DATOS PARA LA COLUMNA ACTUAL\n\nNº Acertantes : %1\nPremio (euros) : %2")
            .arg(QString::fromStdString(FormatoCuenta(r)),
                 QString::fromStdString(TextoPremioRango(NumeroCaja(txtRecaudacion_),
                                                         NumeroCaja(txtDestinado14_), r))),
        Icono::Pregunta);
}

// Validation stores the boxes and the selection into def_ first, so the analysis window receives
// the current values.
void frmRangos::AnalisisRangos() {
    if (modelo_.ApuestasCondicionadas.empty()) {
        Error(this, QStringLiteral("ERROR: NO HAY APUESTAS GENERADAS PARA ANALIZAR LOS RANGOS"));
        return;
    }
    if (!ValidarRangos()) return;
    frmAnalisisRANGOS w(this, modelo_, *def_);
    w.exec();
}

void frmRangos::Volver() {
    // A read-only opening stores nothing, so it has nothing to validate either.
    if (SoloLectura() || ValidarRangos()) Salir();
}

}  // namespace mv
