/*
 * Builds and runs the window where the drawn result of a round is set (a sign per match plus a
 * goal pair for the Pleno al 15), compared with the bets in use and shown as counts and lists of
 * bets per number of hits. The constructor assembles the toolbar, the match panel and the hits
 * panel, then Cargar fills them from the shared model and runs a first check. Every change to the
 * result, whether a clicked sign, a chosen goal pair, a random column or a tool run, is written
 * into modelo_.comb.ColumnaGanadora and, while the automatic check box is ticked, triggers
 * ComprobarAciertos. Bloquear disables the controls during a check and while the goal chooser is
 * open. The window closes only through Volver, which writes the goal label back into the model
 * first.
 */
#include "results/windows/Form2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "common/formato.h"
#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/fondo.h"
#include "kit/fuente_fija.h"
#include "kit/marcos.h"
#include "kit/teclas.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "kit/visor.h"
#include "model/combinacion.h"
#include "model/quiniela.h"
#include "platform/aleatorio.h"
#include "results/informe_boletos.h"
#include "results/windows/lista_boletos.h"

namespace mv {

namespace {

constexpr int kFila = 22;   // height of a match row, shared by the base column
constexpr int kCelda = 26;  // width of a result label
constexpr unsigned kColorResultado = 12632256;
// Indexed by sign code: cell s of a match shows kSignos[s], and that cell is chosen when
// ColumnaGanadora holds s.
const char* const kSignos[3] = {"1", "X", "2"};
// In the same order as the chooser's items, so ElegirPlenoGoles can read a chooser index straight
// into this table.
const char* const kGoles[16] = {"0-0", "0-1", "0-2", "0-M", "1-0", "1-1", "1-2", "1-M",
                                "2-0", "2-1", "2-2", "2-M", "M-0", "M-1", "M-2", "M-M"};
// The check box's tooltip texts for its two states, set by Cargar and CambiarComprobacion.
const char* const kActivada = "Comprobación automática de aciertos : ACTIVADA";
const char* const kDesactivada = "Comprobación automática de aciertos : DESACTIVADA";

// The label is owned by padre, so Qt deletes it with its parent. The object name is what the
// widget is known by.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto = QString()) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

// The code of a goal text such as "1-M".
int CodigoGoles(const QString& texto) {
    // CodificarPlenoGoles is given the two characters without the dash, so "1-M" is encoded as
    // "1M".
    QString dos = texto;
    dos.remove(QLatin1Char('-'));
    return CodificarPlenoGoles(dos.toStdString());
}

// What a prize label reads for level L: "De 15 : n" .. "De 10 : n", "De   9 : n" ..
QString TextoPremio(int nivel, std::int64_t cuenta) {
    // Levels below 10 get three spaces after "De" instead of one. For example, TextoPremio(9, 12)
    // gives "De   9 : 12".
    return (nivel >= 10 ? QStringLiteral("De ") : QStringLiteral("De   ")) +
           QString::number(nivel) + QStringLiteral(" : ") + QString::number(cuenta);
}

}  // namespace

// A top-level window with no parent. azar_ is bound to the global generator and used only by
// ColumnaAlAzar.
Form2::Form2(Modelo& modelo, HerramientasBoletos herramientas, const QString& rutaFichero)
    : QWidget(nullptr, Qt::Window),
      modelo_(modelo),
      herramientas_(std::move(herramientas)),
      azar_(&AleatorioGlobal::Siguiente) {
    setObjectName("Form2");
    PintarFondo(this);
    MantenerEnPantalla(this);

    // The status line, up only while a check runs, under the hits it counts: in the room
    // the matches' column leaves there, not at the end of the bar, where its width alone
    // made the window wider than what it shows.
    lblTitulo_ = Etiqueta(this, "lblTitulo", QStringLiteral("Comprobando aciertos ..."));
    lblTitulo_->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: #1f3a5a; border-radius: 4px; "
                       "padding: 3px 8px; font-weight: bold; }"));
    ConservarSitio(lblTitulo_);
    lblTitulo_->hide();
    auto* aciertos = new QVBoxLayout;
    aciertos->setSpacing(8);
    aciertos->addWidget(ConstruirEstadisticas());
    aciertos->addWidget(lblTitulo_, 0, Qt::AlignHCenter);
    aciertos->addStretch();

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(10);
    arriba->addWidget(ConstruirPartidos(), 0, Qt::AlignTop);
    arriba->addLayout(aciertos);
    arriba->addStretch();

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->setSpacing(8);
    raiz->addWidget(ConstruirBarra());
    raiz->addLayout(arriba);
    raiz->addStretch();

    // Runs last because it writes to every widget built above and ends with a check that fills the
    // lists and labels.
    Cargar(rutaFichero);
    QuitarCerrarMenuSistema(this);
}

Form2::~Form2() {
    // The lists' views outlive the check they read (children go after the members).
    for (ModeloBoletosPremiados* m : modelos_) m->Vaciar();
}

// ---- Construction ----------------------------------------------------------------

QWidget* Form2::ConstruirBarra() {
    auto* barra = new QWidget(this);
    auto* h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    struct B {
        const char* nombre;
        const char* icono;
        const char* ayuda;
    };
    // The order here fixes the index of each button in imagenes_: 0 return, 1 multiple scrutiny, 2
    // sign analysis, 3 filter analysis. The connections below and the availability array in
    // Bloquear rely on it.
    const B botones[4] = {
        {"imgVolver_0", ":/img/volver.svg", "Volver al menú anterior"},
        {"imgEscrutinioMultiple_0", ":/img/escrutinio.svg", "Escrutinio Múltiple"},
        {"imgAnalisisSignos_0", ":/img/analisissignos.svg",
         "Estadísticas y Análisis de Signos de la combinación"},
        {"imgAnalisisFiltros_0", ":/img/analisisfiltros.svg",
         "Análisis de los Filtros de nuestra combinación"},
    };
    for (int k = 0; k < 4; ++k) {
        imagenes_[k] = BotonImagen(barra, botones[k].nombre, botones[k].icono,
                                   QString::fromUtf8(botones[k].ayuda), 32);
        h->addWidget(imagenes_[k]);
    }
    imagenes_[3]->hide();  // shown by the load
    h->addSpacing(16);
    cmdCalcularPremios_ = new QPushButton(QStringLiteral("Calculadora"), barra);
    cmdCalcularPremios_->setObjectName("cmdCalcularPremios");
    cmdCalcularPremios_->setToolTip(
        QStringLiteral("Calcula el dinero TOTAL en premios que hemos obtenido"));
    cmdCalcularPremios_->setMinimumHeight(30);
    h->addWidget(cmdCalcularPremios_);
    h->addSpacing(12);
    // On a panel of its own, so that its caption reads over the background.
    auto* marcoSwitch = PanelClaro(barra, QStringLiteral("picComprobacion"));
    auto* hs = new QHBoxLayout(marcoSwitch);
    hs->setContentsMargins(8, 3, 8, 3);
    chkComprobacionAciertos_ =
        new QCheckBox(QStringLiteral("Comprobación automática de aciertos"), marcoSwitch);
    chkComprobacionAciertos_->setObjectName("chkComprobacionAciertos");
    hs->addWidget(chkComprobacionAciertos_);
    h->addWidget(marcoSwitch);
    h->addStretch();

    connect(imagenes_[0], &QToolButton::clicked, this, &Form2::Volver);
    // The second argument of AbrirHerramienta says whether the result is reread and rechecked once
    // the tool returns. The sign analysis and the radiography pass false.
    connect(imagenes_[1], &QToolButton::clicked, this,
            [this] { AbrirHerramienta(herramientas_.escrutinioMultiple, true); });
    connect(imagenes_[2], &QToolButton::clicked, this,
            [this] { AbrirHerramienta(herramientas_.analisisSignos, false); });
    connect(imagenes_[3], &QToolButton::clicked, this,
            [this] { AbrirHerramienta(herramientas_.analisisFiltros, true); });
    connect(cmdCalcularPremios_, &QPushButton::clicked, this,
            [this] { AbrirHerramienta(herramientas_.calculadoraPremios, true); });
    // Uses clicked rather than toggled, so the setChecked(true) in Cargar does not reach
    // CambiarComprobacion. Cargar runs its own check instead.
    connect(chkComprobacionAciertos_, &QCheckBox::clicked, this, &Form2::CambiarComprobacion);
    return barra;
}

QWidget* Form2::ConstruirPartidos() {
    auto* columna = new QWidget(this);
    auto* v = new QVBoxLayout(columna);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);

    // The base file's name.
    picNombreQuinielaBase_ = PanelClaro(columna, QStringLiteral("picNombreQuinielaBase"));
    auto* hn = new QHBoxLayout(picNombreQuinielaBase_);
    hn->setContentsMargins(8, 4, 8, 4);
    hn->addWidget(EtiquetaNegrita(QStringLiteral("Nombre Quiniela Base"), picNombreQuinielaBase_));
    txtFichero_ = new QLineEdit(picNombreQuinielaBase_);
    txtFichero_->setObjectName("txtFichero");
    txtFichero_->setReadOnly(true);
    txtFichero_->setFocusPolicy(Qt::ClickFocus);
    hn->addWidget(txtFichero_, 1);
    v->addWidget(picNombreQuinielaBase_);

    picPartidos_ = PanelClaro(columna, QStringLiteral("picPartidos"));
    auto* g = new QGridLayout(picPartidos_);
    g->setContentsMargins(8, 6, 8, 8);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(0);
    const QFont fija = FuenteFija();

    auto* titulo = EtiquetaNegrita(QStringLiteral("      PARTIDOS DE LA JORNADA"), picPartidos_);
    titulo->setObjectName("lblTituloPartidos");
    titulo->setFixedHeight(kFila + 2);
    g->addWidget(titulo, 0, 0, 1, 4);
    auto* tituloBase = EtiquetaNegrita(QStringLiteral("BASE"), picPartidos_);
    tituloBase->setAlignment(Qt::AlignCenter);
    g->addWidget(tituloBase, 0, 6);

    // The names: "15." and 23 characters in the fixed font.
    const int anchoNombre = QFontMetrics(fija).horizontalAdvance(QString(26, QLatin1Char('W'))) + 8;
    // The name rows include the Pleno al 15 row (kPartidosConPleno rows), while the sign cells
    // below cover only kPartidos matches.
    for (int j = 0; j < kPartidosConPleno; ++j) {
        auto* l = Etiqueta(picPartidos_, QStringLiteral("lblPartidos_%1").arg(j));
        l->setFont(fija);
        l->setFixedSize(anchoNombre, kFila);
        lblPartidos_[j] = l;
        g->addWidget(l, j + 1, 0);
    }
    for (int i = 0; i < kPartidos; ++i) {
        for (int s = 0; s < 3; ++s) {
            auto* l = new EtiquetaClic(QString::fromLatin1(kSignos[s]), picPartidos_);
            l->setObjectName(QStringLiteral("lblResultado%1_%2").arg(kSignos[s]).arg(i));
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(kCelda, kFila - 2);
            l->setCursor(Qt::PointingHandCursor);
            lblResultado_[i][s] = l;
            // Every cell starts out unchosen. PintarResultado, called from Cargar, marks the signs
            // actually held in the model.
            PintarSigno(i, s, false);
            g->addWidget(l, i + 1, 1 + s);
            // i and s are captured by value, so each label reports its own match and sign.
            connect(l, &EtiquetaClic::clicked, this, [this, i, s] { ClicResultado(i, s); });
        }
        auto* c = new QCheckBox(picPartidos_);
        c->setObjectName(QStringLiteral("chkMarcado_%1").arg(i));
        c->setToolTip(QStringLiteral("Mantener este resultado al generar al azar"));
        chkMarcado_[i] = c;
        g->addWidget(c, i + 1, 4);
    }
    lblJornadaPLENOGOLES_ = new EtiquetaClic(QStringLiteral("0-0"), picPartidos_);
    lblJornadaPLENOGOLES_->setObjectName("lblJornadaPLENOGOLES");
    lblJornadaPLENOGOLES_->setAlignment(Qt::AlignCenter);
    lblJornadaPLENOGOLES_->setFixedHeight(kFila - 2);
    lblJornadaPLENOGOLES_->setCursor(Qt::PointingHandCursor);
    lblJornadaPLENOGOLES_->setToolTip(QStringLiteral("Pleno al 15 del resultado"));
    lblJornadaPLENOGOLES_->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: black; border: 1px solid #808080; }")
            .arg(ColorNumero(kColorResultado).name()));
    // Sits in the Pleno row across the three sign columns. The chooser below takes the same cell
    // plus the check box column and stays hidden until AbrirPlenoGoles shows it over the label.
    g->addWidget(lblJornadaPLENOGOLES_, kPartidosConPleno, 1, 1, 3);
    // The chooser opens where the label stands, over it.
    cboJornadaPLENOGOLES_ = new QComboBox(picPartidos_);
    cboJornadaPLENOGOLES_->setObjectName("cboJornadaPLENOGOLES");
    cboJornadaPLENOGOLES_->setToolTip(QStringLiteral("Seleccione un resultado"));
    for (const char* t : kGoles) cboJornadaPLENOGOLES_->addItem(QString::fromLatin1(t));
    cboJornadaPLENOGOLES_->setMaxVisibleItems(16);
    cboJornadaPLENOGOLES_->hide();
    g->addWidget(cboJornadaPLENOGOLES_, kPartidosConPleno, 1, 1, 4);

    // The base beside the result, one row per match row.
    lstBASE_ = new QListWidget(picPartidos_);
    lstBASE_->setObjectName("lstBASE");
    lstBASE_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstBASE_->setFont(fija);
    lstBASE_->setUniformItemSizes(true);
    lstBASE_->setFrameShape(QFrame::NoFrame);
    lstBASE_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstBASE_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstBASE_->setToolTip(QStringLiteral("Quiniela Base: en rojo, los partidos fallados"));
    // Display only; a selected row is a miss and stays plain to see while disabled.
    lstBASE_->setStyleSheet(
        QStringLiteral("QListWidget { background: white; color: black; border: 1px solid #b8c0c8; }"
                       "QListWidget::item { height: %1px; padding-left: 4px; }"
                       "QListWidget::item:selected { background: #c83c3c; color: white; }")
            .arg(kFila));
    // One empty item per row, so MostrarBaseBoletos can take item(i) for every match and the Pleno
    // row without testing for null.
    for (int r = 0; r < kPartidosConPleno; ++r) lstBASE_->addItem(QString());
    // The height is kFila per row plus 2 for the border, so every row shows with both scroll bars
    // off, each item level with its match row.
    lstBASE_->setFixedSize(QFontMetrics(fija).horizontalAdvance(QStringLiteral("M-M")) + 24,
                           kFila * kPartidosConPleno + 2);
    lstBASE_->setEnabled(false);
    g->addWidget(lstBASE_, 1, 6, kPartidosConPleno, 1, Qt::AlignTop);
    // Column 5 holds nothing; its minimum width leaves a gap between the check boxes and the base
    // list.
    g->setColumnMinimumWidth(5, 8);

    auto* hb = new QHBoxLayout;
    hb->setContentsMargins(0, 8, 0, 0);
    cmdColumnaGanadoraAzar_ = new QPushButton(QStringLiteral("A"), picPartidos_);
    cmdColumnaGanadoraAzar_->setObjectName("cmdColumnaGanadoraAzar");
    cmdColumnaGanadoraAzar_->setToolTip(
        QStringLiteral("Genera una columna ganadora al azar en los partidos no seleccionados"));
    cmdRadiografia_ = new QPushButton(QStringLiteral("R"), picPartidos_);
    cmdRadiografia_->setObjectName("cmdRadiografia");
    cmdRadiografia_->setToolTip(QStringLiteral("Radiografía de la columna ganadora"));
    for (QPushButton* b : {cmdColumnaGanadoraAzar_, cmdRadiografia_}) {
        b->setFixedSize(40, 28);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    hb->addStretch();
    hb->addWidget(cmdColumnaGanadoraAzar_);
    hb->addWidget(cmdRadiografia_);
    // The button row goes under the Pleno row and spans all seven grid columns.
    g->addLayout(hb, kPartidosConPleno + 1, 0, 1, 7);
    v->addWidget(picPartidos_);

    connect(lblJornadaPLENOGOLES_, &EtiquetaClic::clicked, this, &Form2::AbrirPlenoGoles);
    connect(cboJornadaPLENOGOLES_, &QComboBox::activated, this, &Form2::ElegirPlenoGoles);
    connect(cmdColumnaGanadoraAzar_, &QPushButton::clicked, this, &Form2::ColumnaAlAzar);
    connect(cmdRadiografia_, &QPushButton::clicked, this,
            [this] { AbrirHerramienta(herramientas_.radiografia, false); });
    return columna;
}

QWidget* Form2::ConstruirEstadisticas() {
    picEstadisticas_ = PanelClaro(this, QStringLiteral("picEstadisticas"));
    auto* v = new QVBoxLayout(picEstadisticas_);
    v->setContentsMargins(10, 6, 10, 10);
    v->setSpacing(6);
    v->addWidget(EtiquetaNegrita(QStringLiteral(" Aciertos"), picEstadisticas_));

    auto* hi = new QHBoxLayout;
    cmdInformeNumeroBoletos_ = new QPushButton(QStringLiteral("Inf. Boletos"), picEstadisticas_);
    cmdInformeNumeroBoletos_->setObjectName("cmdInformeNumeroBoletos");
    cmdInformeNumeroBoletos_->setToolTip(QStringLiteral(
        "Muestra un informe con el número de boletos premiados y sus premios según el filtro"));
    cboTipoPremioaMostrar_ = new QComboBox(picEstadisticas_);
    cboTipoPremioaMostrar_->setObjectName("cboTipoPremioaMostrar");
    // The selected index (0..4) is what InformeBoletos hands to UmbralInformeBoletos.
    cboTipoPremioaMostrar_->addItems({QStringLiteral("Todos"), QStringLiteral("Sólo > 10"),
                                      QStringLiteral("Sólo > 11"), QStringLiteral("Sólo > 12"),
                                      QStringLiteral("Sólo > 13")});
    hi->addWidget(cmdInformeNumeroBoletos_);
    hi->addWidget(cboTipoPremioaMostrar_, 1);
    v->addLayout(hi);

    const QFont fija = FuenteFija();
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(4);
    // Label k shows level kPartidosConPleno - k (see ComprobarAciertos), so label 0 is the top
    // level.
    for (int k = 0; k <= kPartidosConPleno; ++k) {
        auto* l = Etiqueta(picEstadisticas_, QStringLiteral("lblPremios_%1").arg(k));
        l->setFont(fija);
        // The minimum width is measured on a sample text, so a long count is not cut short.
        l->setMinimumWidth(QFontMetrics(fija).horizontalAdvance(QStringLiteral("De 15 : 4782969")));
        lblPremios_[k] = l;
    }
    // The six prize levels beside their lists; the levels 9 .. 0 below, in two columns.
    for (int k = 0; k < kListasAciertos; ++k) {
        auto* c = new QComboBox(picEstadisticas_);
        c->setObjectName(QStringLiteral("CboAciertos_%1").arg(k));
        // Editable with NoInsert and no completer, so typing never adds an entry or searches the
        // list.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        auto* vista = new QListView(c);
        vista->setUniformItemSizes(true);
        c->setView(vista);
        // The model is parented to its combo box, so Qt deletes it with the box. The destructor
        // empties it before that happens.
        modelos_[k] = new ModeloBoletosPremiados(c);
        c->setModel(modelos_[k]);
        // Sized by a few digits, never by walking the entries.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
        c->setToolTip(QStringLiteral("Boletos con una apuesta de %1")
                          .arg(k == 0 ? QStringLiteral("Pleno al 15")
                                      : QStringLiteral("%1 aciertos").arg(kPartidosConPleno - k)));
        ConservarSitio(c);
        // Keys reach the combo box, which hands them to its line edit: both are filtered.
        c->installEventFilter(ValidarTecla(c, kTeclaNada));
        CboAciertos_[k] = c;
        g->addWidget(lblPremios_[k], k, 0);
        g->addWidget(c, k, 1, 1, 2);
    }
    // j % 5 picks the row below the gap row and j / 5 picks the side. With six lists, k = 6 (level
    // 9) goes to row 7, column 0, and k = 11 (level 4) goes to row 7, column 1, spanning two
    // columns.
    for (int k = kListasAciertos; k <= kPartidosConPleno; ++k) {
        const int j = k - kListasAciertos;
        g->addWidget(lblPremios_[k], kListasAciertos + 1 + j % 5, j / 5 == 0 ? 0 : 1, 1,
                     j / 5 == 0 ? 1 : 2);
    }
    // Row kListasAciertos is left empty as the gap between the listed levels and the rest.
    g->setRowMinimumHeight(kListasAciertos, 6);
    v->addLayout(g);
    v->addSpacing(8);

    auto* totales = PanelClaro(picEstadisticas_, QStringLiteral("picTotales"));
    auto* vt = new QVBoxLayout(totales);
    vt->setContentsMargins(8, 6, 8, 6);
    vt->setSpacing(3);
    lblBoletos_ = Etiqueta(totales, "lblBoletos");
    lblBoletos_->setToolTip(QStringLiteral("Total de boletos de la combinación"));
    lblApuestas_ = Etiqueta(totales, "lblApuestas");
    lblApuestas_->setToolTip(QStringLiteral("Total de apuestas de la combinación"));
    lblEuros_ = Etiqueta(totales, "lblEuros");
    for (QLabel* l : {lblBoletos_, lblApuestas_, lblEuros_}) {
        l->setFont(fija);
        vt->addWidget(l);
    }
    v->addWidget(totales);
    v->addStretch();

    connect(cmdInformeNumeroBoletos_, &QPushButton::clicked, this, &Form2::InformeBoletos);
    return picEstadisticas_;
}

// ---- Load and leave --------------------------------------------------------------

void Form2::Cargar(const QString& rutaFichero) {
    Combinacion& c = modelo_.comb;
    cboTipoPremioaMostrar_->setCurrentIndex(0);
    txtFichero_->setText(Q(c.ficheroBase));
    txtFichero_->setToolTip(rutaFichero);
    // Moves the cursor to the start so a long file name shows from its beginning.
    txtFichero_->setCursorPosition(0);
    setWindowTitle(QStringLiteral("MARVENTOGOLES 10Di4 - Fichero : ") + Q(c.ficheroBase));

    // The result as the main window's boxes show it; an emptied box leaves its match's.
    for (int i = 0; i < kPartidos; ++i) {
        // A negative code, from an emptied or unreadable box, leaves the match's stored sign as it
        // was.
        const int s = CodigoSigno(modelo_.ResultadoVisible[i]);
        if (s >= 0) c.ColumnaGanadora[i] = std::uint8_t(s);
    }
    // The goal code is decoded and then re-encoded from the label's text, so the stored code is
    // exactly what CodigoGoles reads back from the label later in Volver.
    const QString goles = Q(DecodificarPlenoGoles(c.ColumnaGanadora[kPartidos]));
    lblJornadaPLENOGOLES_->setText(goles);
    c.ColumnaGanadora[kPartidos] = std::uint8_t(CodigoGoles(goles));
    // The filter analysis image is hidden at build time and appears only once a combination is
    // loaded.
    imagenes_[3]->show();

    for (int j = 0; j < kPartidosConPleno; ++j) {
        // Pads one-digit numbers with a space so the names line up: match 3 gives " 3." and match
        // 12 gives "12.". The label shows up to 23 characters of the name and the tooltip shows
        // all of it.
        const QString prefijo = QString(j + 1 < 10 ? 1 : 0, QLatin1Char(' ')) +
                                QString::number(j + 1) + QLatin1Char('.');
        const QString nombre = Q(c.base.equipos[j]);
        lblPartidos_[j]->setText(prefijo + nombre.left(23));
        lblPartidos_[j]->setToolTip(prefijo + nombre);
    }
    PintarResultado();

    const std::int64_t n = modelo_.NumeroApuestas;
    lblApuestas_->setText(QStringLiteral(" Apuestas : ") + Q(FormatoCuenta(double(n))));
    lblEuros_->setText(Q(FormatoDinero(double(n) * modelo_.PrecioApuesta)) +
                       QStringLiteral(" Euros"));
    // The tooltip shows the same total multiplied by the fixed factor and labelled Pts.
    lblEuros_->setToolTip(Q(TextoNumero(modelo_.PrecioApuesta * 166.386 * double(n))) +
                          QStringLiteral(" Pts"));
    lblBoletos_->setText(QStringLiteral(" Boletos    : ") +
                         Q(FormatoCuenta(double(NumeroBoletos(n)))));

    // Preselects the current goal pair in the chooser. If the text is not found, findText gives -1
    // and nothing is selected.
    cboJornadaPLENOGOLES_->setCurrentIndex(cboJornadaPLENOGOLES_->findText(goles));
    chkComprobacionAciertos_->setChecked(true);
    chkComprobacionAciertos_->setToolTip(QString::fromUtf8(kActivada));
    // Enables the controls according to the tools that are present before the first check runs.
    Bloquear(false);
    ComprobarAciertos();
}

void Form2::Volver() {
    // The main window shows the fourteen signs from the model; the Pleno al 15 is the one
    // this window's label shows.
    modelo_.comb.ColumnaGanadora[kPartidos] =
        std::uint8_t(CodigoGoles(lblJornadaPLENOGOLES_->text()));
    // Must be set before close(), because closeEvent refuses any close that comes without it.
    saliendo_ = true;
    close();
}

// cerrado is emitted only when the close is accepted.
void Form2::closeEvent(QCloseEvent* e) {
    // The title bar's close is refused by the kit; a close asked for by other code than
    // the return image is refused too, so the result always goes back first. The program's
    // end closes it all the same.
    if (!saliendo_ && !ProgramaTerminando()) {
        e->ignore();
        return;
    }
    e->accept();
    emit cerrado();
}

// ---- The result ------------------------------------------------------------------

void Form2::PintarSigno(int partido, int signo, bool elegido) {
    EtiquetaClic* l = lblResultado_[partido][signo];
    // The "elegido" property is kept in step with the painted state. A chosen cell is filled with
    // the result colour and has black text; any other cell is white with its text and border in
    // that colour.
    l->setProperty("elegido", elegido);
    const QString gris = ColorNumero(kColorResultado).name();
    l->setStyleSheet(elegido ? QStringLiteral("QLabel { background-color: %1; color: black; "
                                              "border: 1px solid #808080; }")
                                   .arg(gris)
                             : QStringLiteral("QLabel { background-color: white; color: %1; "
                                              "border: 1px solid %1; }")
                                   .arg(gris));
}

void Form2::PintarResultado() {
    for (int i = 0; i < kPartidos; ++i)
        for (int s = 0; s < 3; ++s) PintarSigno(i, s, modelo_.comb.ColumnaGanadora[i] == s);
}

void Form2::ClicResultado(int partido, int signo) {
    auto& r = modelo_.comb.ColumnaGanadora;
    // Clicking the sign that is already chosen neither repaints nor rechecks.
    if (r[partido] == signo) return;
    // Repaints only the three cells of this match and then stores the new sign.
    for (int s = 0; s < 3; ++s) PintarSigno(partido, s, s == signo);
    r[partido] = std::uint8_t(signo);
    if (Automatica()) ComprobarAciertos();
}

void Form2::AbrirPlenoGoles() {
    // Locks before the chooser shows. If the popup is dismissed without a choice, activated is not
    // emitted, so the chooser stays visible and the rest stays locked.
    Bloquear(true);
    cboJornadaPLENOGOLES_->show();
    cboJornadaPLENOGOLES_->raise();
    cboJornadaPLENOGOLES_->setFocus();
    cboJornadaPLENOGOLES_->showPopup();
}

void Form2::ElegirPlenoGoles(int indice) {
    // Ignores any index outside the sixteen goal texts.
    if (indice < 0 || indice >= 16) return;
    const QString goles = QString::fromLatin1(kGoles[indice]);
    lblJornadaPLENOGOLES_->setText(goles);
    modelo_.comb.ColumnaGanadora[kPartidos] = std::uint8_t(CodigoGoles(goles));
    // The chooser must be hidden before Bloquear(false). Otherwise Bloquear would still see it
    // visible and keep everything locked.
    cboJornadaPLENOGOLES_->hide();
    Bloquear(false);
    if (Automatica()) ComprobarAciertos();
}

void Form2::ColumnaAlAzar() {
    bool alguno = false;
    for (int i = 0; i < kPartidos; ++i) {
        // A ticked match keeps its sign.
        if (chkMarcado_[i]->isChecked()) continue;
        // Int(x * 3 + 1): equal chances for the three signs.
        const int s = std::clamp(int(azar_() * 3.0 + 1.0), 1, 3) - 1;
        for (int k = 0; k < 3; ++k) PintarSigno(i, k, k == s);
        modelo_.comb.ColumnaGanadora[i] = std::uint8_t(s);
        alguno = true;
    }
    // When every match is ticked nothing changes, so no check runs.
    if (alguno && Automatica()) ComprobarAciertos();
}

// ---- The check -------------------------------------------------------------------

bool Form2::Automatica() const { return chkComprobacionAciertos_->isChecked(); }

// Clears each model as well as the combo box's current choice and typed text.
void Form2::VaciarListas() {
    for (int k = 0; k < kListasAciertos; ++k) {
        modelos_[k]->Vaciar();
        CboAciertos_[k]->setCurrentIndex(-1);
        CboAciertos_[k]->setEditText(QString());
    }
}

void Form2::ComprobarAciertos() {
    // Hides and empties the lists before the check, so nothing shows old prize lists while
    // comprobacion_ is refilled.
    modelo_.DistribucionAciertos.fill(0);
    for (QComboBox* c : CboAciertos_) c->hide();
    VaciarListas();
    lblTitulo_->show();
    // repaint paints the status line at once, because the check below runs on this thread without
    // returning to the event loop.
    lblTitulo_->repaint();
    Bloquear(true);

    // The mv:: prefix calls the free function, not this member. Its results are left in
    // comprobacion_.
    mv::ComprobarAciertos(modelo_.ApuestasEnUso(), modelo_.comb.ColumnaGanadora, comprobacion_);
    modelo_.DistribucionAciertos = comprobacion_.DistribucionAciertos;

    for (int k = 0; k < kListasAciertos; ++k) {
        // Each model is given a pointer into comprobacion_.premiadas, so the lists read the latest
        // check until the next one empties them.
        modelos_[k]->Mostrar(&comprobacion_.premiadas[k]);
        CboAciertos_[k]->show();
    }
    lblTitulo_->hide();
    Bloquear(false);
    for (int k = 0; k <= kPartidosConPleno; ++k) {
        const int nivel = kPartidosConPleno - k;
        // Label k gets level kPartidosConPleno - k, read from the distribution just copied into
        // the model.
        lblPremios_[k]->setText(TextoPremio(nivel, modelo_.DistribucionAciertos[nivel]));
    }
    MostrarBaseBoletos();
    // Selects the first entry of each list that has one, and clears the selection of any empty
    // list.
    for (QComboBox* c : CboAciertos_) c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// Marks in red (as selected) each base row that FilaFallada finds missing the result's sign. The
// Pleno row is marked when the base's goal code differs from the result's.
void Form2::MostrarBaseBoletos() {
    const auto& r = modelo_.comb.ColumnaGanadora;
    for (int i = 0; i < kPartidos; ++i) {
        const std::string fila = FilaBase(modelo_.comb.base, i);
        QListWidgetItem* it = lstBASE_->item(i);
        it->setText(Q(fila));
        it->setSelected(FilaFallada(fila, r[i]));
    }
    QListWidgetItem* pleno = lstBASE_->item(kPartidos);
    pleno->setText(Q(NormalizarPlenoGoles(modelo_.comb.base.plenoGoles)));
    pleno->setSelected(CodigoGoles(pleno->text()) != r[kPartidos]);
}

// Switching the check off clears the lists and prize labels but leaves
// modelo_.DistribucionAciertos as the last check left it.
void Form2::CambiarComprobacion(bool marcada) {
    if (marcada) {
        chkComprobacionAciertos_->setToolTip(QString::fromUtf8(kActivada));
        ComprobarAciertos();
        return;
    }
    chkComprobacionAciertos_->setToolTip(QString::fromUtf8(kDesactivada));
    VaciarListas();
    for (QLabel* l : lblPremios_) l->clear();
}

// The rule kept here: a control is enabled only when nothing is locked and, for tool buttons, when
// its tool is present.
void Form2::Bloquear(bool bloqueado) {
    // While the Pleno al 15 chooser is open the rest stays locked until a goal is chosen.
    bloqueado = bloqueado || !cboJornadaPLENOGOLES_->isHidden();
    // Tools this program does not have yet stay off in any case.
    const std::array<bool, 4> hay = {true, bool(herramientas_.escrutinioMultiple),
                                     bool(herramientas_.analisisSignos),
                                     bool(herramientas_.analisisFiltros)};
    // Entry 0, the return image, depends only on the lock.
    for (int k = 0; k < 4; ++k) imagenes_[k]->setEnabled(!bloqueado && hay[k]);
    cmdCalcularPremios_->setEnabled(!bloqueado && bool(herramientas_.calculadoraPremios));
    picNombreQuinielaBase_->setEnabled(!bloqueado);
    picEstadisticas_->setEnabled(!bloqueado);
    // The Pleno al 15 chooser stands in the match panel but is never locked.
    for (QWidget* w : picPartidos_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != cboJornadaPLENOGOLES_ && w != lstBASE_) w->setEnabled(!bloqueado);
    // The radiography button is a child of the match panel and was already set in the loop above.
    // This line must come after that loop to also require its tool.
    cmdRadiografia_->setEnabled(!bloqueado && bool(herramientas_.radiografia));
}

// ---- Tools and report ------------------------------------------------------------

void Form2::AbrirHerramienta(const HerramientasBoletos::Abrir& abrir, bool comprobarDespues) {
    // A tool that is not present does nothing. A tool that is present runs to the end before the
    // result is reread.
    if (!abrir) return;
    abrir(this, modelo_);
    if (!comprobarDespues) return;
    // Repaints every sign from the model, since the tool may have changed any of them.
    PintarResultado();
    // A tool may have set the Pleno al 15 too (the prize calculator takes the drawn
    // result whole): the label follows, so that what it shows is what is checked and
    // what goes back to the main window.
    const QString goles = Q(DecodificarPlenoGoles(modelo_.comb.ColumnaGanadora[kPartidos]));
    lblJornadaPLENOGOLES_->setText(goles);
    modelo_.comb.ColumnaGanadora[kPartidos] = std::uint8_t(CodigoGoles(goles));
    cboJornadaPLENOGOLES_->setCurrentIndex(cboJornadaPLENOGOLES_->findText(goles));
    if (Automatica()) ComprobarAciertos();
}

void Form2::InformeBoletos() {
    std::string texto =
        TextoInformeBoletos(modelo_.ApuestasEnUso(), modelo_.comb.ColumnaGanadora,
                            UmbralInformeBoletos(cboTipoPremioaMostrar_->currentIndex()));
    // The viewer ends the text with the last line's CR LF itself.
    if (texto.size() >= 2) texto.resize(texto.size() - 2);
    VerInforme(this, Q(texto), QString::fromLatin1(kFicheroInformeBoletos));
}

}  // namespace mv
