/*
 * Builds and drives the program's main window. On the left is the Quiniela Base panel; in the
 * middle the filter panel and its help text; on the right the counts, the run buttons, the
 * reduction links and the image buttons, all under a title bar whose caption can flash. Clicks on
 * sign and goal cells, triple buttons, result boxes and text fields write into the shared Modelo
 * at once, and the Mostrar methods repaint widgets from it. TrasCambiarBase clears the counts,
 * repaints the base and sets cambiosFiltros after a whole-base change. MostrarModoBase swaps the
 * controls of the two base sources, BloquearPantalla and DesbloquearPantalla switch the menus and
 * the bloqueables_ list off and back around long work, and closeEvent lets the window close only
 * after Salir or when the session or program ends.
 */
#include "app/windows/frmCondici.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/windows/panel_filtros.h"
#include "common/formato.h"
#include "filters/cb/windows/editores.h"
#include "filters/groups/windows/editores.h"
#include "filters/patterns/windows/editores.h"
#include "filters/sequences/windows/editores.h"
#include "filters/signs/windows/editores.h"
#include "kit/ayuda.h"
#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/fondo.h"
#include "kit/mensajes.h"
#include "kit/recursos.h"
#include "kit/teclas.h"
#include "kit/texto_limitado.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "model/configuracion.h"
#include "model/quiniela.h"
#include "model/registro.h"
#include "model/temporadas.h"
#include "reduction/opciones_reglas.h"

namespace mv {

namespace {
// Height and width shared by the sign, triple and result cells; the goal cells are 4 pixels
// smaller each way and the text cells 2 pixels lower.
constexpr int kCelda = 26;  // the sign and goal cells
// Index s is a sign column: 0, 1, 2 stand for 1, X, 2, both in lblSigno_[i][s] and in the base's
// signos[i][s].
const char* const kSignos[3] = {"1", "X", "2"};
// The four goal choices for each side of the Pleno al 15; ClicGoles writes the first character of
// the chosen entry into the base's goal string, and MostrarBase compares each side against these
// strings.
const char* const kGoles[4] = {"0", "1", "2", "M"};

QLabel* Etiqueta(QWidget* parent, const QString& nombre, const QString& texto,
                 Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(texto, parent);
    l->setObjectName(nombre);
    l->setAlignment(a);
    return l;
}

}  // namespace

// Takes pairs of widget and wanted visibility; a widget listed twice ends visible if any of its
// pairs shows it, because the showing pass runs last.
void CambiarVisibles(const QList<QPair<QWidget*, bool>>& vistos) {
    // Every layout a shown widget sits in grows the window at once when it needs room, and
    // a window never shrinks by itself: while a control takes another's place, both would
    // stand side by side for a moment and push the window off the screen for good. So the
    // controls that go are hidden before the ones that come are shown.
    for (const auto& [w, visto] : vistos)
        if (!visto) w->setVisible(false);
    for (const auto& [w, visto] : vistos)
        if (visto) w->setVisible(true);
}

// Widgets come first, then the timer, menus and links, then the lock list, and only then the
// model's start-up, because the start-up repaints through widgets that must already exist.
frmCondici::frmCondici(Modelo& modelo, QWidget* parent) : QMainWindow(parent), modelo_(modelo) {
    IniciarRecursos();
    setObjectName("frmCondici");
    // No close button: the program is left through "Salir" or the return image. The main
    // window keeps its system menu and its minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    QuitarCerrarMenuSistema(this);
    setWindowTitle(QStringLiteral("MARVENTOGOLES 10Di4"));
    MantenerEnPantalla(this);

    auto* central = new QWidget(this);
    central->setObjectName("picFondo");
    // Tracking lets plain mouse moves over the empty background reach eventFilter, which restores
    // the filter panel and the reduction links.
    central->setMouseTracking(true);
    central->installEventFilter(this);
    setCentralWidget(central);
    PintarFondo(central);

    // Title bar of the window body: the logo, the status title and the submission image.
    auto* barra = new QFrame(central);
    barra->setObjectName("picTitulo");
    barra->setStyleSheet(
        QStringLiteral("QFrame#picTitulo { background: #1f3a5a; border-radius: 6px; }"));
    auto* hb = new QHBoxLayout(barra);
    hb->setContentsMargins(6, 2, 6, 2);
    auto* imgGeneral = new QLabel(barra);
    imgGeneral->setObjectName("imgGeneral");
    imgGeneral->setPixmap(QIcon(QStringLiteral(":/img/logo.svg")).pixmap(150, 36));
    lblTitulo_ = Etiqueta(barra, "lblTitulo", QString(), Qt::AlignCenter);
    QFont ft = lblTitulo_->font();
    ft.setPointSize(ft.pointSize() + 4);
    ft.setBold(true);
    lblTitulo_->setFont(ft);
    // Leaves room for the progress captions set by EmpezarTitulo and PonerTitulo.
    lblTitulo_->setMinimumWidth(400);
    lblTitulo_->setStyleSheet(QStringLiteral("color: white;"));
    auto* imgSellado = BotonImagen(barra, "imgSellado", ":/img/sellado.svg",
                                   QStringLiteral("Sellar las apuestas en la administración"));
    connect(imgSellado, &QToolButton::clicked, this, &frmCondici::AbrirSellado);
    hb->addWidget(imgGeneral);
    hb->addWidget(lblTitulo_, 1);
    hb->addWidget(imgSellado);

    auto* ayuda = Etiqueta(central, "lblEtiquetaAyudaContextual", QString());
    ayuda->setWordWrap(true);
    ayuda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel_ = new PanelFiltros(modelo_, ayuda, central);
    // As wide as the panel and as tall as the longest help text needs, so no text is cut
    // and the panel does not move as the mouse goes from filter to filter.
    {
        const int ancho = panel_->sizeHint().width();
        int alto = 0;
        // Each registered filter's help is measured at the panel's width and the tallest is kept:
        // texts needing 40, 72 and 56 pixels give a fixed height of 72.
        for (const auto& f : kRegistroFiltros) {
            ayuda->setText(Q(f.ayuda));
            alto = std::max(alto, ayuda->heightForWidth(ancho));
        }
        // Cleared so the window starts with no help showing; the measured size stays fixed.
        ayuda->clear();
        ayuda->setFixedSize(ancho, alto);
    }
    // The panel signals only the filter index; false opens the editor for editing, not read-only.
    connect(panel_, &PanelFiltros::abrirFiltro, this, [this](int i) { AbrirFiltro(i, false); });
    // The filters whose editors arrive later stay off until they do.
    for (int k = 0; k < kNumFiltros; ++k) panel_->PonerConEditor(k, TieneEditor(k));

    auto* columnaFiltros = new QVBoxLayout;
    columnaFiltros->addWidget(panel_);
    columnaFiltros->addWidget(ayuda);
    columnaFiltros->addStretch();

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(ConstruirBase(), 0, Qt::AlignTop);
    cuerpo->addLayout(columnaFiltros);
    cuerpo->addWidget(ConstruirCuentas(), 0, Qt::AlignTop);
    cuerpo->addStretch();

    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(4);
    v->addWidget(barra);
    v->addLayout(cuerpo, 1);

    // While running, this 5 ms timer makes TicTitulo recolour the title about 200 times a second;
    // EmpezarTitulo starts it and PararTitulo stops it.
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(5);
    connect(Timer1_, &QTimer::timeout, this, &frmCondici::TicTitulo);

    // Menus and links come after every widget exists, because ConectarBase and the lock list reach
    // widgets both by pointer and by object name.
    ConstruirMenus();
    ConectarBase();

    // The screen lock's list, in its order (the menus go first, separately).
    bloqueables_ << picTituloQuinielaBase_ << findChild<QWidget*>("cmdRellenarJornada")
                 << findChild<QWidget*>("cmdRadiografia")
                 << findChild<QWidget*>("cmdCargarQuinielaBase")
                 << findChild<QWidget*>("cmdSalvarQuinielaBase") << cmdDesdeFichero_
                 << findChild<QWidget*>("cmdCargarQuinielaBase_SOLOFiltros")
                 << findChild<QWidget*>("cmdSalvarQuinielaBase_SOLOFiltros");
    // Image buttons are found by object name; a name not present yields null, and those nulls are
    // dropped below.
    for (const char* n :
         {"imgVolver_0", "imgImprimirInformes_0", "imgAnalisisSignos_0", "imgAnalisisFiltros_0",
          "imgCalcularGarantias_0", "imgCondicionar_0", "imgVerCombinaciones_0", "imgAyuda_0"})
        bloqueables_ << findChild<QWidget*>(n);
    bloqueables_ << picQuinielaBase_ << cmdReducir_ << cmdCalcularSINReducir_;
    for (int k = 0; k < 4; ++k)
        bloqueables_ << findChild<QWidget*>(QStringLiteral("lblOpcionesReduccion_%1").arg(k))
                     << findChild<QWidget*>(QStringLiteral("imgBola_%1").arg(k));
    bloqueables_ << panel_->Bloqueables() << cmdALAZAR_ << cmdMarcarQuinielaBase_;
    // Drops every name findChild did not find, so the lock loops need no null checks.
    bloqueables_.removeAll(nullptr);

    // Start-up.
    const LecturaConfiguracion configuracion = LeerFicheroConfiguracion(RutaConfiguracion());
    // Set before any count is shown, since MostrarImporte turns column counts into euros at this
    // price.
    modelo_.PrecioApuesta = configuracion.configuracion.precioApuesta;
    if (!configuracion.causa.empty()) {
        // Told once, over the window: every euro figure it shows is at the default price.
        const QString texto =
            Q(TextoConfiguracionRechazada(RutaConfiguracion().string(), configuracion.causa));
        // Posted to the event loop, so the message is shown once control returns there and not
        // from inside the constructor.
        QTimer::singleShot(0, this, [this, texto] { Error(this, texto); });
    }
    // Start-up state: no decided matches, no calculator prizes, a fresh base for the current
    // season, entered by hand rather than from a file.
    modelo_.PartidosDecididos.fill(0);
    modelo_.PremiosCalculadora.fill(0);
    mv::NuevaQuinielaBase(modelo_, TemporadaActual());
    modelo_.comb.desdeFichero = false;
    // Must follow NuevaQuinielaBase, because it reads the model just reset; MostrarModoBase then
    // shows the hand-entry controls since desdeFichero is false.
    MostrarBaseReiniciada();
    MostrarFiltros();
    MostrarModoBase();
    // Passing -1 is the same call eventFilter makes when the mouse leaves the links.
    ResaltarEnlace(-1);
    // Hidden at start; its click only sets DetenerProceso_.
    cmdDETENER_->hide();

    // A session that ends with the desktop may close the window.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { saliendo_ = true; });
    resize(1270, 760);
}

// Background work still running is told to stop through DetenerProceso_. It is unhooked from this
// window so that no finished signal reaches an object being destroyed, then waited for before the
// members go.
frmCondici::~frmCondici() {
    if (vigilante_ && vigilante_->isRunning()) {
        DetenerProceso_ = true;
        vigilante_->disconnect(this);
        vigilante_->waitForFinished();
    }
    // An import writes the model: it must be over before the model's owner goes.
    if (vigilanteImportacion_ && vigilanteImportacion_->isRunning()) {
        DetenerProceso_ = true;
        vigilanteImportacion_->disconnect(this);
        vigilanteImportacion_->waitForFinished();
    }
}

void frmCondici::ConstruirMenus() {
    // Every action gets an object name, so other code can reach it with findChild, as
    // MostrarModoBase does with menuNuevaQuinielaBase.
    auto item = [this](QMenu* m, const char* nombre, const QString& texto, bool activo) {
        QAction* a = m->addAction(texto);
        a->setObjectName(nombre);
        a->setEnabled(activo);
        return a;
    };
    QMenuBar* mb = menuBar();
    QMenu* archivo = mb->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName("menuArchivo");
    connect(item(archivo, "menuNuevaQuinielaBase", QStringLiteral("Nueva Quiniela Base"), true),
            &QAction::triggered, this, &frmCondici::NuevaQuinielaBase);
    // The string passed is also the title of the load dialog, as with the base panel's load and
    // save images.
    connect(item(archivo, "menuAbrirQuinielaBase", QStringLiteral("Abrir Quiniela Base"), true),
            &QAction::triggered, this,
            [this] { CargarBase(QStringLiteral("Cargar Quiniela Base en XML")); });
    connect(item(archivo, "menuGuardarQuinielaBase", QStringLiteral("Guardar Quiniela Base"), true),
            &QAction::triggered, this,
            [this] { GuardarBase(QStringLiteral("Guardar Quiniela Base en XML")); });
    archivo->addSeparator()->setObjectName("menuSeparacion2");
    connect(item(archivo, "menuRellenarPartidosJornada",
                 QStringLiteral("Rellenar Partidos Jornada"), true),
            &QAction::triggered, this, &frmCondici::RellenarPartidosJornada);
    archivo->addSeparator()->setObjectName("menuSeparacion3");
    connect(item(archivo, "menuSalir", QStringLiteral("Salir"), true), &QAction::triggered, this,
            [this] { Salir(); });

    QMenu* desarrollos = mb->addMenu(QStringLiteral("&Desarrollos"));
    desarrollos->setObjectName("menuDesarrollos");
    connect(
        item(desarrollos, "menuGenerarCombinacion", QStringLiteral("Generar Combinación"), true),
        &QAction::triggered, this, [this] { Condicionar(); });
    connect(
        item(desarrollos, "menuReducirCombinacion", QStringLiteral("Reducir Combinación"), true),
        &QAction::triggered, this, &frmCondici::Reducir);
    desarrollos->addSeparator()->setObjectName("menuSeparacion5");
    connect(item(desarrollos, "menuGarantiasYPremiosSistemaActual",
                 QStringLiteral("Garantías y Premios sobre Sistema Actual"), true),
            &QAction::triggered, this, &frmCondici::CalcularGarantiasSistemaActual);

    QMenu* analisis = mb->addMenu(QStringLiteral("A&nálisis"));
    analisis->setObjectName("menuAnalisis");
    connect(item(analisis, "menuAnalisisFiltros", QStringLiteral("Análisis de Filtros"), true),
            &QAction::triggered, this, &frmCondici::VerAnalisisFiltros);
    connect(item(analisis, "menuAnalisisSignos", QStringLiteral("Análisis de Signos"), true),
            &QAction::triggered, this, &frmCondici::VerAnalisisSignos);

    QMenu* ver = mb->addMenu(QStringLiteral("&Ver"));
    ver->setObjectName("menuVer");
    connect(item(ver, "menuBoletosCombinaciones",
                 QStringLiteral("Realizar Escrutinios (Boletos, Apuestas y Aciertos)"), true),
            &QAction::triggered, this, &frmCondici::VerBoletos);
    connect(
        item(ver, "menuRadiografia", QStringLiteral("Radiografía de la Columna Ganadora"), true),
        &QAction::triggered, this, &frmCondici::VerRadiografia);
    ver->addSeparator()->setObjectName("menuSeparacion6");
    connect(item(ver, "menuInformeGeneral", QStringLiteral("Informe General de Filtros"), true),
            &QAction::triggered, this, &frmCondici::VerInformeGeneral);

    QMenu* herramientas = mb->addMenu(QStringLiteral("&Herramientas"));
    herramientas->setObjectName("menuHerramientas");
    connect(item(herramientas, "menuCalculadoraPremios", QStringLiteral("Calculadora de Premios"),
                 true),
            &QAction::triggered, this, &frmCondici::VerCalculadoraPremios);
    connect(
        item(herramientas, "menuEscrutinioMultiple", QStringLiteral("Escrutinio Múltiple"), true),
        &QAction::triggered, this, &frmCondici::VerEscrutinioMultiple);

    QMenu* ayuda = mb->addMenu(QStringLiteral("A&yuda"));
    ayuda->setObjectName("menuAyuda");
    connect(item(ayuda, "menuManual", QStringLiteral("Manual"), true), &QAction::triggered, this,
            [this] { AbrirAyuda(this); });
    connect(
        item(ayuda, "menuWebMarvento", QStringLiteral("Web: ") + Q(LeerConfiguracion().web), true),
        &QAction::triggered, this, &frmCondici::AbrirWeb);
    ayuda->addSeparator()->setObjectName("menuSeparacion7");
    connect(item(ayuda, "menuAcercade", QStringLiteral("Acerca de ..."), true), &QAction::triggered,
            this, &frmCondici::AcercaDe);

    // Kept for the lock, which disables each menu's entry in the bar and enables it again on
    // unlock.
    menus_ = {archivo, desarrollos, analisis, ver, herramientas, ayuda};
}

// Builds the left column: the source selector, the import row, the base panel with its matches,
// the Pleno al 15, the marking row and the note, and then the file row. The returned frame has no
// parent until the caller's layout adopts it.
QWidget* frmCondici::ConstruirBase() {
    auto* caja = new QFrame;
    caja->setObjectName("picBase");
    caja->setStyleSheet(
        QStringLiteral("QFrame#picBase { background: rgba(255,255,255,150); "
                       "border: 1px solid #b8c0c8; border-radius: 6px; }"));
    auto* v = new QVBoxLayout(caja);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(3);

    // Where the base comes from.
    picTituloQuinielaBase_ = new QFrame(caja);
    picTituloQuinielaBase_->setObjectName("picTituloQuinielaBase");
    auto* ho = new QHBoxLayout(picTituloQuinielaBase_);
    ho->setContentsMargins(0, 0, 0, 0);
    ho->addWidget(new QLabel(QStringLiteral("<b>Quiniela Base</b>"), picTituloQuinielaBase_));
    lblDesdeCero_ = Etiqueta(picTituloQuinielaBase_, "lblDesdeCero", QStringLiteral("desde cero"));
    lblDesdeFichero_ =
        Etiqueta(picTituloQuinielaBase_, "lblDesdeFichero", QStringLiteral("desde fichero"));
    for (QLabel* l : {lblDesdeCero_, lblDesdeFichero_}) {
        l->setStyleSheet(QStringLiteral("color: #1f3a5a; font-style: italic;"));
        // Both captions take the width of the longer text, so whichever one shows keeps the same
        // room.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("desde fichero")) + 4);
        ho->addWidget(l);
    }
    ho->addSpacing(8);
    // Index 0 is hand entry and 1 a file; the click handlers pass this index to CambiarOrigenBase,
    // and MostrarModoBase checks button 1 when desdeFichero is set.
    const char* textos[2] = {"desde cero", "desde fichero"};
    for (int i = 0; i < 2; ++i) {
        optQuinielaBase_[i] =
            new QRadioButton(QString::fromUtf8(textos[i]), picTituloQuinielaBase_);
        optQuinielaBase_[i]->setObjectName(QStringLiteral("optQuinielaBase_%1").arg(i));
        ho->addWidget(optQuinielaBase_[i]);
    }
    ho->addStretch();
    v->addWidget(picTituloQuinielaBase_);

    auto* hfich = new QHBoxLayout;
    cmdDesdeFichero_ = new QPushButton(QStringLiteral("Abrir"), caja);
    cmdDesdeFichero_->setObjectName("cmdDesdeFichero");
    cmdDesdeFichero_->setFixedWidth(60);
    cmdDesdeFichero_->setToolTip(QStringLiteral("Importar las apuestas de un fichero"));
    lblBasedesdeFichero_ = Etiqueta(caja, "lblBasedesdeFichero", QStringLiteral("Fichero Base:"));
    txtFicheroASCII_ = new QLineEdit(caja);
    txtFicheroASCII_->setObjectName("txtFicheroASCII");
    // Read-only: it shows the imported file's name, and click focus lets it be scrolled without
    // tabbing into it.
    txtFicheroASCII_->setReadOnly(true);
    txtFicheroASCII_->setFocusPolicy(Qt::ClickFocus);
    hfich->addWidget(cmdDesdeFichero_);
    hfich->addWidget(lblBasedesdeFichero_);
    hfich->addWidget(txtFicheroASCII_);
    v->addLayout(hfich);

    // The base panel proper: everything the lock disables at once.
    picQuinielaBase_ = new QFrame(caja);
    picQuinielaBase_->setObjectName("picQuinielaBase");
    auto* vb = new QVBoxLayout(picQuinielaBase_);
    vb->setContentsMargins(0, 0, 0, 0);
    vb->setSpacing(3);

    auto* hj = new QHBoxLayout;
    cboNumeroJornada_ = new QComboBox(picQuinielaBase_);
    cboNumeroJornada_->setObjectName("cboNumeroJornada");
    cboNumeroJornada_->setMaxVisibleItems(20);
    cboTemporada_ = new QComboBox(picQuinielaBase_);
    cboTemporada_->setObjectName("cboTemporada");
    cboTemporada_->setMaxVisibleItems(20);
    // The day list's index is the jornada minus one, as both its change handler and MostrarRonda
    // assume.
    for (const auto& s : ListaJornadas()) cboNumeroJornada_->addItem(Q(s));
    for (const auto& s : ListaTemporadas()) cboTemporada_->addItem(Q(s));
    auto* cmdJ = new QPushButton(QStringLiteral("J"), picQuinielaBase_);
    cmdJ->setObjectName("cmdRellenarJornada");
    cmdJ->setToolTip(QStringLiteral("Rellenar los partidos de la jornada"));
    cmdJ->setFixedWidth(28);
    auto* cmdR = new QPushButton(QStringLiteral("R"), picQuinielaBase_);
    cmdR->setObjectName("cmdRadiografia");
    cmdR->setToolTip(QStringLiteral("Radiografía de la columna ganadora"));
    cmdR->setFixedWidth(28);
    connect(cmdR, &QPushButton::clicked, this, &frmCondici::VerRadiografia);
    cmdALAZAR_ = new QPushButton(QStringLiteral("Al azar"), picQuinielaBase_);
    cmdALAZAR_->setObjectName("cmdALAZAR");
    hj->addWidget(new QLabel(QStringLiteral("Jornada"), picQuinielaBase_));
    hj->addWidget(cboNumeroJornada_);
    hj->addWidget(new QLabel(QStringLiteral("Temporada"), picQuinielaBase_));
    hj->addWidget(cboTemporada_);
    hj->addWidget(cmdJ);
    hj->addWidget(cmdR);
    hj->addWidget(cmdALAZAR_);
    hj->addStretch();
    vb->addLayout(hj);

    // The fourteen matches in fixed-width cells.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(2);
    g->addWidget(Etiqueta(picQuinielaBase_, "lblCabPartido", QStringLiteral("Partido")), 0, 1);
    for (int s = 0; s < 3; ++s)
        g->addWidget(Etiqueta(picQuinielaBase_, QStringLiteral("lblCab%1").arg(kSignos[s]),
                              QString::fromLatin1(kSignos[s]), Qt::AlignCenter),
                     0, 2 + s);
    g->addWidget(
        Etiqueta(picQuinielaBase_, "lblCabResultado", QStringLiteral("Res."), Qt::AlignCenter), 0,
        6);
    // Each row gets a number and a team field; at index kPartidos the loop stops before the sign
    // cells, triple button and result box, which exist only for the first kPartidos matches.
    for (int i = 0; i < kPartidosConPleno; ++i) {
        auto* num = Etiqueta(picQuinielaBase_, QStringLiteral("lblNumero_%1").arg(i),
                             QStringLiteral("%1.").arg(i + 1), Qt::AlignRight | Qt::AlignVCenter);
        num->setFixedWidth(26);
        auto* eq = new QLineEdit(picQuinielaBase_);
        eq->setObjectName(QStringLiteral("txtPartido_%1").arg(i));
        // At most 29 characters while typing; MostrarRonda fills it through PonerTextoLimitado.
        LimitarAlTeclear(eq, 29);
        eq->setFixedSize(190, kCelda - 2);
        txtPartido_[i] = eq;
        g->addWidget(num, i + 1, 0);
        g->addWidget(eq, i + 1, 1);
        if (i == kPartidos) break;
        for (int s = 0; s < 3; ++s) {
            auto* l = new EtiquetaClic(QString::fromLatin1(kSignos[s]), picQuinielaBase_);
            l->setObjectName(QStringLiteral("lblSigno%1_%2").arg(kSignos[s]).arg(i));
            l->setFixedSize(kCelda, kCelda - 2);
            l->setAlignment(Qt::AlignCenter);
            l->setCursor(Qt::PointingHandCursor);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            lblSigno_[i][s] = l;
            g->addWidget(l, i + 1, 2 + s);
        }
        auto* tri = BotonImagen(picQuinielaBase_, QStringLiteral("cmdPonerTriple_%1").arg(i),
                                ":/img/triple.svg", QStringLiteral("Triple / Fijo 1"), 16);
        tri->setFixedSize(kCelda, kCelda - 2);
        cmdPonerTriple_[i] = tri;
        g->addWidget(tri, i + 1, 5);
        auto* res = new QLineEdit(picQuinielaBase_);
        res->setObjectName(QStringLiteral("txtJornada_%1").arg(i));
        // One character, the result sign of this match, which the textChanged handler turns to
        // upper case.
        res->setMaxLength(1);
        res->setFixedSize(kCelda + 4, kCelda - 2);
        res->setAlignment(Qt::AlignCenter);
        txtJornada_[i] = res;
        g->addWidget(res, i + 1, 6);
    }
    // The Pleno al 15: two rows of goal labels, home then away.
    picPlenoGOLES_ = new QFrame(picQuinielaBase_);
    picPlenoGOLES_->setObjectName("picPlenoGOLES");
    auto* gg = new QGridLayout(picPlenoGOLES_);
    gg->setContentsMargins(0, 0, 0, 0);
    gg->setSpacing(2);
    for (int r = 0; r < 2; ++r)
        for (int n = 0; n < 4; ++n) {
            auto* l = new EtiquetaClic(QString::fromLatin1(kGoles[n]), picPlenoGOLES_);
            l->setObjectName(QStringLiteral("lblSignoGOLES%1_%2").arg(kGoles[n]).arg(r));
            l->setFixedSize(kCelda - 4, kCelda - 4);
            l->setAlignment(Qt::AlignCenter);
            l->setCursor(Qt::PointingHandCursor);
            lblSignoGOLES_[r][n] = l;
            gg->addWidget(l, r, n);
        }
    // The goal grid spans two rows and the four columns of the signs and the triple button,
    // left-aligned.
    g->addWidget(picPlenoGOLES_, kPartidosConPleno, 2, 2, 4, Qt::AlignLeft);
    lblJornadaPLENOGOLES_ =
        Etiqueta(picQuinielaBase_, "lblJornadaPLENOGOLES", QStringLiteral("0-0"), Qt::AlignCenter);
    lblJornadaPLENOGOLES_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblJornadaPLENOGOLES_->setFixedSize(kCelda + 10, kCelda - 2);
    lblJornadaPLENOGOLES_->setToolTip(QStringLiteral("Pleno al 15 del resultado"));
    // The day's Pleno al 15 result sits in the result column, filled by MostrarRonda.
    g->addWidget(lblJornadaPLENOGOLES_, kPartidosConPleno, 6);
    vb->addLayout(g);

    auto* hm = new QHBoxLayout;
    cmdMarcarQuinielaBase_ =
        BotonImagen(picQuinielaBase_, "cmdMarcarQuinielaBase", ":/img/marcar.svg",
                    QStringLiteral("Marcar todos: fijos 1 / triples"), 22);
    imgINIQuiniela_ = BotonImagen(picQuinielaBase_, "imgINIQuiniela", ":/img/nueva.svg",
                                  QStringLiteral("Nueva Quiniela Base"), 22);
    lblNDoblesBASE_ = Etiqueta(picQuinielaBase_, "lblNDoblesBASE", QStringLiteral("0 Dobles"));
    lblNTriplesBASE_ = Etiqueta(picQuinielaBase_, "lblNTriplesBASE", QStringLiteral("0 Triples"));
    hm->addWidget(cmdMarcarQuinielaBase_);
    hm->addWidget(imgINIQuiniela_);
    hm->addSpacing(10);
    hm->addWidget(lblNTriplesBASE_);
    hm->addSpacing(10);
    hm->addWidget(lblNDoblesBASE_);
    hm->addStretch();
    vb->addLayout(hm);

    txtNotaQuinielaBase_ = new QLineEdit(picQuinielaBase_);
    txtNotaQuinielaBase_->setObjectName("txtNotaQuinielaBase");
    txtNotaQuinielaBase_->setMaxLength(100);
    txtNotaQuinielaBase_->setPlaceholderText(QStringLiteral("Nota"));
    vb->addWidget(txtNotaQuinielaBase_);
    v->addWidget(picQuinielaBase_);
    // The controls of one source alone keep their room under the other, so switching the
    // source moves nothing: neither the base's cells nor the panels beside it. Those of the
    // two that take turns in one place (the source's caption, the load and save images) need
    // no room of their own.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdDesdeFichero_), static_cast<QWidget*>(lblBasedesdeFichero_),
          static_cast<QWidget*>(txtFicheroASCII_), static_cast<QWidget*>(cmdALAZAR_),
          static_cast<QWidget*>(cmdMarcarQuinielaBase_), static_cast<QWidget*>(imgINIQuiniela_)})
        ConservarSitio(w);
    // Triple buttons also keep their place when hidden, so hiding them for a file leaves the sign
    // cells where they were.
    for (QWidget* w : cmdPonerTriple_) ConservarSitio(w);

    // The base file.
    auto* hf = new QHBoxLayout;
    txtFichero_ = new QLineEdit(caja);
    txtFichero_->setObjectName("txtFichero");
    txtFichero_->setReadOnly(true);
    txtFichero_->setFocusPolicy(Qt::ClickFocus);
    hf->addWidget(txtFichero_, 1);
    struct B {
        const char* nombre;
        const char* icono;
        const char* ayuda;  // also the title of its dialog
    };
    const B botones[] = {
        {"cmdCargarQuinielaBase", ":/img/cargar.svg", "Cargar Quiniela Base en XML"},
        {"cmdSalvarQuinielaBase", ":/img/salvar.svg", "Guardar Quiniela Base en XML"},
        {"cmdCargarQuinielaBase_SOLOFiltros", ":/img/cargarfiltros.svg", "Cargar SOLO filtros"},
        {"cmdSalvarQuinielaBase_SOLOFiltros", ":/img/salvarfiltros.svg", "Guardar SOLO filtros"},
    };
    for (const auto& b : botones) {
        const QString titulo = QString::fromUtf8(b.ayuda);
        auto* t = BotonImagen(caja, b.nombre, b.icono, titulo, 22);
        // Only the cmdSalvar prefix chooses between saving and loading; the SOLO filtros pair goes
        // through the same GuardarBase and CargarBase, and only the title passed tells them apart.
        const bool guardar = QByteArray(b.nombre).startsWith("cmdSalvar");
        connect(t, &QToolButton::clicked, this, [this, titulo, guardar] {
            if (guardar)
                GuardarBase(titulo);
            else
                CargarBase(titulo);
        });
        hf->addWidget(t);
    }
    v->addLayout(hf);
    return caja;
}

// Builds the right column: the counts table, the three run buttons, the four reduction links and
// the eight image buttons. Each image button is wired to the command of the menu item with the
// same caption.
QWidget* frmCondici::ConstruirCuentas() {
    auto* caja = new QWidget;
    auto* v = new QVBoxLayout(caja);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    auto* cuentas = new QGroupBox(QStringLiteral("Apuestas"), caja);
    cuentas->setObjectName("picCuentas");
    auto* g = new QGridLayout(cuentas);
    g->setHorizontalSpacing(10);
    g->addWidget(Etiqueta(cuentas, "lblCabApuestas", QStringLiteral("<b>Columnas</b>"),
                          Qt::AlignRight | Qt::AlignVCenter),
                 0, 1);
    g->addWidget(Etiqueta(cuentas, "lblCabEuros", QStringLiteral("<b>Euros</b>"),
                          Qt::AlignRight | Qt::AlignVCenter),
                 0, 2);
    struct Fila {
        const char* titulo;
        const char* nombre;
        QLabel** cuenta;
        QLabel** euros;
    };
    // Each row names the members that receive its two labels, so the loop below fills those
    // pointers; the imported row has no caption of its own.
    const Fila filas[] = {
        {"Apu. Iniciales : ", "lblApuIniciales", &lblApuIniciales_, &lblApuInicialesEURO_},
        {"", "lblApuImportadas", &lblApuImportadas_, &lblApuImportadasEURO_},
        {"Apu. Condicionadas : ", "lblApuCondicionadas", &lblApuCondicionadas_,
         &lblApuCondicionadasEURO_},
        {"Apu. Reducidas : ", "lblApuReducidas", &lblApuReducidas_, &lblApuReducidasEURO_},
    };
    // Rows start at 1 under the headers, and the imported row steps back one, so initial,
    // imported, conditioned and reduced land on rows 1, 1, 2 and 3.
    int r = 1;
    for (const auto& f : filas) {
        // The initial and the imported counts share a row: the mode shows one of them.
        if (f.cuenta == &lblApuImportadas_) --r;
        if (*f.titulo) {
            auto* t = new QLabel(QString::fromUtf8(f.titulo), cuentas);
            // Only the initial row's caption is kept, as Label15_, because MostrarModoBase
            // rewrites it to name imported or initial bets.
            if (f.cuenta == &lblApuIniciales_) {
                t->setObjectName("Label15_0");
                Label15_ = t;
            }
            g->addWidget(t, r, 0);
        }
        *f.cuenta = Etiqueta(cuentas, QString::fromLatin1(f.nombre), QStringLiteral("0"),
                             Qt::AlignRight | Qt::AlignVCenter);
        *f.euros = Etiqueta(cuentas, QString::fromLatin1(f.nombre) + QStringLiteral("EURO"),
                            QStringLiteral("0"), Qt::AlignRight | Qt::AlignVCenter);
        (*f.cuenta)->setMinimumWidth(110);
        (*f.euros)->setMinimumWidth(120);
        QFont fb = (*f.cuenta)->font();
        fb.setBold(true);
        (*f.cuenta)->setFont(fb);
        g->addWidget(*f.cuenta, r, 1);
        g->addWidget(*f.euros, r, 2);
        ++r;
    }
    // Shown until RefrescarCuentas sets the real count during start-up.
    lblApuIniciales_->setText(QStringLiteral("1"));
    v->addWidget(cuentas);

    cmdCalcularSINReducir_ = new QPushButton(QStringLiteral("CALCULAR SIN REDUCIR"), caja);
    cmdCalcularSINReducir_->setObjectName("cmdCalcularSINReducir");
    cmdDETENER_ = new QPushButton(QStringLiteral("DETENER"), caja);
    cmdDETENER_->setObjectName("cmdDETENER");
    cmdDETENER_->setStyleSheet(
        QStringLiteral("QPushButton { color: #a00000; font-weight: bold; }"));
    cmdReducir_ = new QPushButton(QStringLiteral("REDUCIR Al 13"), caja);
    cmdReducir_->setObjectName("cmdReducir");
    for (auto* b : {cmdCalcularSINReducir_, cmdDETENER_, cmdReducir_}) {
        b->setMinimumHeight(34);
        v->addWidget(b);
    }
    connect(cmdCalcularSINReducir_, &QPushButton::clicked, this, [this] { Condicionar(); });
    // DETENER only raises the flag; the running work must check it, and the destructor sets the
    // same flag.
    connect(cmdDETENER_, &QPushButton::clicked, this, [this] { DetenerProceso_ = true; });
    connect(cmdReducir_, &QPushButton::clicked, this, &frmCondici::Reducir);

    // The reduction links, on a dark strip so that their white captions read well.
    auto* marcoEnlaces = new QFrame(caja);
    marcoEnlaces->setObjectName("picEnlacesReduccion");
    marcoEnlaces->setStyleSheet(
        QStringLiteral("QFrame#picEnlacesReduccion { background: #1f3a5a; border-radius: 6px; }"));
    marcoEnlaces->setMouseTracking(true);
    // Mouse moves over the strip reach eventFilter, which clears the link highlight set through
    // each link's hovered signal.
    marcoEnlaces->installEventFilter(this);
    auto* enlaces = new QGridLayout(marcoEnlaces);
    enlaces->setContentsMargins(6, 4, 6, 4);
    enlaces->setSpacing(2);
    const char* const textos[4] = {"Ver Opciones de reducción", "Ver % de reducción",
                                   "Ver Intervalos de reducción", "Ver Informe de la reducción"};
    for (int k = 0; k < 4; ++k) {
        auto* bola = new QLabel(marcoEnlaces);
        bola->setObjectName(QStringLiteral("imgBola_%1").arg(k));
        bola->setPixmap(QIcon(QStringLiteral(":/img/bola.svg")).pixmap(14, 14));
        auto* l = new EtiquetaClic(QString::fromUtf8(textos[k]), marcoEnlaces);
        l->setObjectName(QStringLiteral("lblOpcionesReduccion_%1").arg(k));
        l->setCursor(Qt::PointingHandCursor);
        bola->setFixedSize(16, 16);
        // The bullet keeps its place while hidden, so the captions do not move.
        ConservarSitio(bola);
        enlaces->addWidget(bola, k, 0);
        enlaces->addWidget(l, k, 1);
        lblOpcionesReduccion_[k] = l;
        imgBola_[k] = bola;
        connect(l, &EtiquetaClic::hovered, this, [this, k] { ResaltarEnlace(k); });
    }
    connect(lblOpcionesReduccion_[0], &EtiquetaClic::clicked, this,
            &frmCondici::AbrirOpcionesReduccion);
    connect(lblOpcionesReduccion_[1], &EtiquetaClic::clicked, this,
            &frmCondici::VerPorcentajesReduccion);
    connect(lblOpcionesReduccion_[2], &EtiquetaClic::clicked, this,
            &frmCondici::VerIntervalosReduccion);
    connect(lblOpcionesReduccion_[3], &EtiquetaClic::clicked, this,
            &frmCondici::VerInformeReduccion);
    enlaces->setColumnStretch(1, 1);
    v->addWidget(marcoEnlaces);

    // The image buttons.
    struct B {
        const char* nombre;
        const char* icono;
        const char* ayuda;
        bool activo;
    };
    const B botones[] = {
        {"imgCondicionar_0", ":/img/condicionar.svg", "Generar Combinación", true},
        {"imgVerCombinaciones_0", ":/img/boletos.svg",
         "Realizar Escrutinios (Boletos, Apuestas y Aciertos)", true},
        {"imgCalcularGarantias_0", ":/img/garantias.svg",
         "Garantías y Premios sobre Sistema Actual", true},
        {"imgAnalisisFiltros_0", ":/img/analisisfiltros.svg", "Análisis de Filtros", true},
        {"imgAnalisisSignos_0", ":/img/analisissignos.svg", "Análisis de Signos", true},
        {"imgImprimirInformes_0", ":/img/informes.svg", "Informe General de Filtros", true},
        {"imgAyuda_0", ":/img/ayuda.svg", "Manual", true},
        {"imgVolver_0", ":/img/volver.svg", "Salir", true},
    };
    auto* gi = new QGridLayout;
    // Eight buttons fill a grid four wide: n / 4 is the row and n % 4 the column, so the fifth
    // button, n = 4, lands in row 1, column 0.
    int n = 0;
    for (const auto& b : botones) {
        auto* t = BotonImagen(caja, b.nombre, b.icono, QString::fromUtf8(b.ayuda), 32);
        t->setEnabled(b.activo);
        gi->addWidget(t, n / 4, n % 4);
        ++n;
    }
    v->addLayout(gi);
    // Found by object name inside caja, so the names in the table above and these lookups must
    // match.
    connect(caja->findChild<QToolButton*>("imgCondicionar_0"), &QToolButton::clicked, this,
            [this] { Condicionar(); });
    connect(caja->findChild<QToolButton*>("imgVerCombinaciones_0"), &QToolButton::clicked, this,
            &frmCondici::VerBoletos);
    connect(caja->findChild<QToolButton*>("imgAnalisisSignos_0"), &QToolButton::clicked, this,
            &frmCondici::VerAnalisisSignos);
    connect(caja->findChild<QToolButton*>("imgImprimirInformes_0"), &QToolButton::clicked, this,
            &frmCondici::VerInformeGeneral);
    connect(caja->findChild<QToolButton*>("imgAnalisisFiltros_0"), &QToolButton::clicked, this,
            &frmCondici::VerAnalisisFiltros);
    connect(caja->findChild<QToolButton*>("imgCalcularGarantias_0"), &QToolButton::clicked, this,
            &frmCondici::CalcularGarantiasSistemaActual);
    connect(caja->findChild<QToolButton*>("imgAyuda_0"), &QToolButton::clicked, this,
            [this] { AbrirAyuda(this); });
    connect(caja->findChild<QToolButton*>("imgVolver_0"), &QToolButton::clicked, this,
            [this] { Salir(); });
    v->addStretch();
    return caja;
}

// Links each base widget to the model, so clicks and edits write straight into modelo_.comb or
// modelo_.ResultadoVisible without waiting for any save step.
void frmCondici::ConectarBase() {
    for (int i = 0; i < kPartidos; ++i) {
        for (int s = 0; s < 3; ++s)
            connect(lblSigno_[i][s], &EtiquetaClic::clicked, this,
                    [this, i, s] { ClicSigno(i, s); });
        // A triple changes a whole match, so it goes through TrasCambiarBase, which also drops the
        // conditioned columns and the title, unlike a single sign click.
        connect(cmdPonerTriple_[i], &QToolButton::clicked, this, [this, i] {
            PonerTriple(modelo_.comb.base, i);
            TrasCambiarBase();
        });
        QLineEdit* res = txtJornada_[i];
        // Keys are screened by TeclaJornada, which stores a valid sign in ColumnaGanadora and
        // moves focus to the next match.
        ValidarTecla(res, kTeclaSignos,
                     [this, i](QWidget*, QKeyEvent* e) { return TeclaJornada(i, e); });
        res->installEventFilter(this);  // a click selects the character
        // Lower case is rewritten in upper case; that setText runs this handler again with
        // upper-case text, and only that second run reaches the model.
        connect(res, &QLineEdit::textChanged, this, [this, res, i](const QString& t) {
            if (t != t.toUpper()) {
                res->setText(t.toUpper());
                return;
            }
            // An empty box stores the null character.
            modelo_.ResultadoVisible[i] = t.isEmpty() ? '\0' : char(t.at(0).toLatin1());
        });
    }
    for (int i = 0; i < kPartidosConPleno; ++i) {
        txtPartido_[i]->installEventFilter(this);
        // textEdited and not textChanged, so MostrarRonda filling the fields from code does not
        // write them back into the model.
        connect(txtPartido_[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { modelo_.comb.base.equipos[i] = t.toStdString(); });
    }
    for (int r = 0; r < 2; ++r)
        for (int n = 0; n < 4; ++n)
            connect(lblSignoGOLES_[r][n], &EtiquetaClic::clicked, this,
                    [this, r, n] { ClicGoles(r, n); });
    connect(cmdMarcarQuinielaBase_, &QToolButton::clicked, this, [this] {
        MarcarTodaLaBase(modelo_.comb.base);
        TrasCambiarBase();
    });
    connect(imgINIQuiniela_, &QToolButton::clicked, this, &frmCondici::NuevaQuinielaBase);
    connect(txtNotaQuinielaBase_, &QLineEdit::textEdited, this,
            [this](const QString& t) { modelo_.comb.nota = t.toStdString(); });
    // The index is zero-based and the jornada one-based: index 0 stores jornada 1.
    connect(cboNumeroJornada_, &QComboBox::currentIndexChanged, this,
            [this](int i) { modelo_.comb.jornada = i + 1; });
    // The season is stored as its text; MostrarRonda finds it again with findText.
    connect(cboTemporada_, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { modelo_.comb.temporada = t.toStdString(); });
    for (int o = 0; o < 2; ++o)
        connect(optQuinielaBase_[o], &QRadioButton::clicked, this,
                [this, o] { CambiarOrigenBase(o); });
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmCondici::ImportarFichero);
    connect(findChild<QPushButton*>("cmdRellenarJornada"), &QPushButton::clicked, this,
            &frmCondici::RellenarPartidosJornada);
    connect(cmdALAZAR_, &QPushButton::clicked, this, &frmCondici::AbrirAlAzar);
}

// ---- Rendering -------------------------------------------------------------------

void frmCondici::PintarEtiqueta(QLabel* l, bool elegido) {
    // Style sheets, not palettes: the panels around the labels are styled, and a styled
    // parent overrides its children's palettes. The property only lets a test tell the
    // state without parsing the sheet; nothing here reads it back.
    l->setProperty("elegido", elegido);
    l->setStyleSheet(elegido ? QStringLiteral("QLabel { background-color: %1; color: black; "
                                              "border: 1px solid #806040; }")
                                   .arg(ColorNumero(kColorElegido).name())
                             : QStringLiteral("QLabel { background-color: white; color: #c0c0c0; "
                                              "border: 1px solid #c0c0c0; }"));
}

// A true signos[i][s] marks sign s as chosen for match i.
void frmCondici::PintarSignos() {
    for (int i = 0; i < kPartidos; ++i)
        for (int s = 0; s < 3; ++s) PintarEtiqueta(lblSigno_[i][s], modelo_.comb.base.signos[i][s]);
}

void frmCondici::MostrarBase() {
    PintarSignos();
    const QuinielaBase& b = modelo_.comb.base;
    // The goal string is normalised first; the home side is its character 0 and the away side its
    // character 2, as in ClicGoles, and a side matching no kGoles entry leaves all four of its
    // cells unmarked.
    const std::string goles = NormalizarPlenoGoles(b.plenoGoles);
    for (int r = 0; r < 2; ++r) {
        const std::string lado = goles.substr(r == 0 ? 0 : 2, 1);
        for (int n = 0; n < 4; ++n) PintarEtiqueta(lblSignoGOLES_[r][n], lado == kGoles[n]);
    }
    RefrescarCuentas();
}

void frmCondici::RefrescarCuentas() {
    // The counts land in auxT and auxD, which the labels read next; the column count comes from
    // ColumnasSistema.
    modelo_.ContarDoblesTriples();
    lblNTriplesBASE_->setText(QStringLiteral("%1 Triples").arg(modelo_.auxT));
    lblNDoblesBASE_->setText(QStringLiteral("%1 Dobles").arg(modelo_.auxD));
    MostrarImporte(lblApuIniciales_, lblApuInicialesEURO_, modelo_.comb.base.ColumnasSistema());
}

void frmCondici::MostrarImporte(QLabel* cuenta, QLabel* euros, double apuestas) {
    // ImporteDe yields the count, the euro text and the peseta text, and the pesetas become the
    // euro label's tooltip; either label may be null to skip it.
    const Importe i = ImporteDe(apuestas, modelo_.PrecioApuesta);
    if (cuenta) cuenta->setText(Q(i.cuenta));
    if (euros) {
        euros->setText(Q(i.euros));
        euros->setToolTip(Q(i.pesetas));
    }
}

void frmCondici::MostrarRonda() {
    const Combinacion& c = modelo_.comb;
    for (int i = 0; i < kPartidos; ++i)
        txtJornada_[i]->setText(QString(QLatin1Char(CaracterSigno(c.ColumnaGanadora[i] % 3))));
    // Entry 14 of ColumnaGanadora holds the coded Pleno al 15 goals, decoded here for the label.
    lblJornadaPLENOGOLES_->setText(Q(DecodificarPlenoGoles(c.ColumnaGanadora[14])));
    for (int i = 0; i < kPartidosConPleno; ++i)
        PonerTextoLimitado(txtPartido_[i], Q(c.base.equipos[i]));
    txtNotaQuinielaBase_->setText(Q(c.nota));
    {
        // Blocked so that selecting the stored values does not run the handlers that write them
        // back; a season not in the list leaves the list where it was and the model's text as
        // stored.
        QSignalBlocker b1(cboNumeroJornada_), b2(cboTemporada_);
        // A jornada outside 1 to 99 shows the first entry without changing the model.
        cboNumeroJornada_->setCurrentIndex(c.jornada >= 1 && c.jornada <= 99 ? c.jornada - 1 : 0);
        const int t = cboTemporada_->findText(Q(c.temporada));
        if (t >= 0) cboTemporada_->setCurrentIndex(t);
    }
    MostrarFicheros();
}

void frmCondici::MostrarFicheros() {
    txtFichero_->setText(Q(modelo_.comb.ficheroBase));
    txtFicheroASCII_->setText(Q(modelo_.comb.ficheroImportado));
    txtFicheroASCII_->setCursorPosition(0);  // a long name shows its beginning
}

void frmCondici::MostrarFiltros() {
    panel_->MostrarTitulos();
    panel_->Mostrar();
}

// Shows the controls of the current base source. Hand entry enables the sign cells and shows the
// triple, mark, new and Al azar buttons with the initial counts; a file shows the import row and
// the imported counts. All of them go through CambiarVisibles in one list, so the hiding comes
// before the showing.
void frmCondici::MostrarModoBase() {
    const bool fichero = modelo_.comb.desdeFichero;
    {
        QSignalBlocker b0(optQuinielaBase_[0]), b1(optQuinielaBase_[1]);
        optQuinielaBase_[fichero ? 1 : 0]->setChecked(true);
    }
    for (auto& fila : lblSigno_)
        for (auto* l : fila) l->setEnabled(!fichero);
    QList<QPair<QWidget*, bool>> vistos;
    for (auto* t : cmdPonerTriple_) vistos.append({t, !fichero});
    for (QWidget* w :
         {static_cast<QWidget*>(cmdMarcarQuinielaBase_), static_cast<QWidget*>(imgINIQuiniela_),
          static_cast<QWidget*>(cmdALAZAR_), static_cast<QWidget*>(lblDesdeCero_),
          static_cast<QWidget*>(lblApuIniciales_), static_cast<QWidget*>(lblApuInicialesEURO_)})
        vistos.append({w, !fichero});
    for (QWidget* w :
         {static_cast<QWidget*>(lblDesdeFichero_), static_cast<QWidget*>(lblBasedesdeFichero_),
          static_cast<QWidget*>(txtFicheroASCII_), static_cast<QWidget*>(cmdDesdeFichero_),
          static_cast<QWidget*>(lblApuImportadas_), static_cast<QWidget*>(lblApuImportadasEURO_)})
        vistos.append({w, fichero});
    // The XML load and save images go with hand entry and the SOLO filtros pair with a file, so
    // the two pairs take turns in one place.
    for (const char* n : {"cmdCargarQuinielaBase", "cmdSalvarQuinielaBase"})
        if (QWidget* w = findChild<QWidget*>(n)) vistos.append({w, !fichero});
    for (const char* n : {"cmdCargarQuinielaBase_SOLOFiltros", "cmdSalvarQuinielaBase_SOLOFiltros"})
        if (QWidget* w = findChild<QWidget*>(n)) vistos.append({w, fichero});
    CambiarVisibles(vistos);
    Label15_->setText(fichero ? QStringLiteral("Apu. Importadas : ")
                              : QStringLiteral("Apu. Iniciales : "));
    if (QAction* a = findChild<QAction*>("menuNuevaQuinielaBase")) a->setEnabled(!fichero);
    // While locked the goal grid stays off; DesbloquearPantalla sets it from the mode when the
    // lock ends.
    if (!bloqueada_) picPlenoGOLES_->setEnabled(!fichero);
}

// Zeroes the conditioned, reduced and imported counts with their peseta tooltips and calls the
// panel's LimpiarEliminadas. Swapping with an empty vector also releases the conditioned columns'
// memory.
void frmCondici::ReiniciarContadores() {
    for (QLabel* l : {lblApuCondicionadas_, lblApuCondicionadasEURO_, lblApuReducidas_,
                      lblApuReducidasEURO_, lblApuImportadas_, lblApuImportadasEURO_})
        l->setText(QStringLiteral("0"));
    for (QLabel* l : {lblApuCondicionadasEURO_, lblApuReducidasEURO_, lblApuImportadasEURO_})
        l->setToolTip(QStringLiteral("0 Pts"));
    panel_->LimpiarEliminadas();
    // The counts are the model's: once they read 0 no conditioned column is left to
    // reduce or copy, and no reduction stands.
    std::vector<Columna>().swap(modelo_.ApuestasCondicionadas);
    modelo_.reduccionHecha = false;
}

// ---- Base entry ------------------------------------------------------------------

void frmCondici::ClicSigno(int partido, int signo) {
    // One sign click updates only that cell and the counts; unlike TrasCambiarBase, it leaves the
    // conditioned columns and the title as they are.
    AlternarSigno(modelo_.comb.base, partido, signo);
    PintarEtiqueta(lblSigno_[partido][signo], modelo_.comb.base.signos[partido][signo]);
    RefrescarCuentas();
    modelo_.cambiosFiltros = true;
}

void frmCondici::ClicGoles(int fila, int goles) {
    // Character 0 is the home side and character 2 the away side: for fila 1 and goles 3, the away
    // character becomes 'M' and every other character is kept.
    std::string t = NormalizarPlenoGoles(modelo_.comb.base.plenoGoles);
    t[fila == 0 ? 0 : 2] = kGoles[goles][0];
    modelo_.comb.base.plenoGoles = t;
    // Exactly one cell of the clicked row ends up marked.
    for (int n = 0; n < 4; ++n) PintarEtiqueta(lblSignoGOLES_[fila][n], n == goles);
    modelo_.cambiosFiltros = true;
}

// Called after any change to the whole base: the old counts and conditioned columns no longer
// match it, so they are dropped before the base is repainted and the title is cleared.
void frmCondici::TrasCambiarBase() {
    ReiniciarContadores();
    MostrarBase();
    lblTitulo_->clear();
    modelo_.cambiosFiltros = true;
}

bool frmCondici::TeclaJornada(int i, QKeyEvent* e) {
    const QString t = e->text().toUpper();
    // Only a single character that CodigoSigno accepts counts; any other key returns false and
    // keeps its ordinary effect.
    const int codigo = t.size() == 1 ? CodigoSigno(char(t.at(0).toLatin1())) : -1;
    if (codigo < 0) return false;  // Backspace, Esc: their ordinary effect
    modelo_.comb.ColumnaGanadora[i] = std::uint8_t(codigo);
    txtJornada_[i]->setText(t);
    // After the last match, focus wraps to the first: with i = kPartidos - 1, (i + 1) % kPartidos
    // is 0.
    QLineEdit* siguiente = txtJornada_[(i + 1) % kPartidos];
    siguiente->setFocus(Qt::TabFocusReason);
    siguiente->selectAll();
    return true;
}

bool frmCondici::TeclaPartido(int i, QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    // Enter moves to the next team field, wrapping from the last one back to the first; other keys
    // return false and keep their effect.
    QLineEdit* siguiente = txtPartido_[(i + 1) % kPartidosConPleno];
    siguiente->setFocus(Qt::TabFocusReason);
    siguiente->selectAll();
    return true;
}

bool frmCondici::eventFilter(QObject* obj, QEvent* ev) {
    // Plain moves over the background or the link strip undo hover highlights; returning false
    // lets the move go on as usual.
    if (ev->type() == QEvent::MouseMove &&
        (obj == centralWidget() || obj->objectName() == QLatin1String("picEnlacesReduccion"))) {
        panel_->Restaurar();
        ResaltarEnlace(-1);
        return false;
    }
    for (int i = 0; i < kPartidos; ++i)
        if (obj == txtJornada_[i] &&
            (ev->type() == QEvent::MouseButtonRelease || ev->type() == QEvent::FocusIn)) {
            QLineEdit* t = txtJornada_[i];
            // Deferred until the event loop runs again, after the line edit has handled the click
            // or the focus change itself, so the one-character selection is what remains.
            QTimer::singleShot(0, t, [t] { t->setSelection(0, 1); });
            return false;
        }
    // Only key presses in team fields are handled here, through TeclaPartido.
    if (ev->type() == QEvent::KeyPress)
        for (int i = 0; i < kPartidosConPleno; ++i)
            if (obj == txtPartido_[i]) return TeclaPartido(i, static_cast<QKeyEvent*>(ev));
    return QMainWindow::eventFilter(obj, ev);
}

// ---- Commands --------------------------------------------------------------------

void frmCondici::NuevaQuinielaBase() {
    // Asks only while the combination is unsaved; a no leaves everything as it was.
    if (!modelo_.CombinacionGuardada &&
        !Preguntar(this,
                   QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN ASCII, ¿ DESEA "
                                  "INICIALIZARLA DE TODAS FORMAS ?"),
                   false))
        return;
    mv::NuevaQuinielaBase(modelo_, TemporadaActual());
    MostrarBaseReiniciada();
    MostrarFiltros();
}

// With ronda true, the day's results, team names, note and lists are also refilled from the model;
// otherwise only the file names are. The options pass through SanearOpciones before the Reducir
// caption is taken from their TipoReduccion.
void frmCondici::MostrarBaseReiniciada(bool ronda) {
    setWindowTitle(QStringLiteral("MARVENTOGOLES 10Di4"));
    txtFichero_->setToolTip(QString());
    txtFicheroASCII_->setToolTip(QString());
    ReiniciarContadores();
    MostrarBase();
    if (ronda)
        MostrarRonda();
    else
        MostrarFicheros();
    SanearOpciones(modelo_.comb.opciones);
    cmdReducir_->setText(Q(TextoBotonReducir(modelo_.comb.opciones.TipoReduccion)));
    lblTitulo_->clear();
}

// Returns false when the user declines to leave unsaved work. Otherwise it frees the large column
// vectors, sets saliendo_ so that closeEvent accepts, then closes every other visible top-level
// window and then this one.
bool frmCondici::Salir() {
    if (!modelo_.CombinacionGuardada &&
        !Preguntar(this,
                   QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN ASCII, ¿ SEGURO QUE "
                                  "DESEAS SALIR DE MARVENTO ?"),
                   false))
        return false;
    // clear followed by shrink_to_fit asks the vector to give back its memory, not only its
    // elements.
    auto liberar = [](auto& v) {
        v.clear();
        v.shrink_to_fit();
    };
    liberar(modelo_.AciertosPorApuesta);
    liberar(modelo_.ApuestasFinales);
    liberar(modelo_.ApuestasCondicionadas);
    liberar(modelo_.MarcaColumnaSistema);
    liberar(modelo_.SistemaImportadoMarcas);
    // Set before any close call, because closeEvent refuses every close while it is false and the
    // program is not ending.
    saliendo_ = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    close();
    return true;
}

void frmCondici::closeEvent(QCloseEvent* e) {
    // The kit refuses the title bar; a close asked for by other code is refused too,
    // unless "Salir" or the end of the desktop session or of the program asked for it.
    if (saliendo_ || ProgramaTerminando())
        e->accept();
    else
        e->ignore();
}

namespace {
// Every family's editors; a filter's editor is in exactly one of them.
const EditoresFamilia* EditoresDe(int indice) {
    // Families are asked in this order and the first that has the index is used; null means no
    // family has it, which TieneEditor reports as a filter without an editor.
    for (const EditoresFamilia* f : {&EditoresSignos(), &EditoresPatrones(), &EditoresGrupos(),
                                     &EditoresCB(), &EditoresSecuencias()})
        if (f->tiene(indice)) return f;
    return nullptr;
}
}  // namespace

bool frmCondici::TieneEditor(int indice) { return EditoresDe(indice) != nullptr; }

void frmCondici::AbrirFiltro(int indice, bool soloLectura, QWidget* padre) {
    // Indices out of range and filters without an editor do nothing.
    if (indice < 0 || indice >= kNumFiltros) return;
    if (const EditoresFamilia* f = EditoresDe(indice)) {
        // Opens over padre when given, else over this window; the filter panel is repainted
        // afterwards.
        f->abrir(padre ? padre : this, modelo_, indice, soloLectura);
        MostrarFiltros();
    }
}

// ---- Screen lock and progress title ----------------------------------------------

void frmCondici::BloquearPantalla() {
    // A second lock without an unlock is ignored, so apagados_ keeps the state from before the
    // first lock.
    if (bloqueada_) return;
    bloqueada_ = true;
    // Controls that are off for their own reasons stay off after the unlock.
    apagados_.clear();
    // Recorded before anything is disabled; recording afterwards would mark every control as off.
    for (QWidget* w : bloqueables_)
        if (!w->isEnabled()) apagados_.insert(w);
    for (QMenu* m : menus_) m->menuAction()->setEnabled(false);
    for (QWidget* w : bloqueables_) w->setEnabled(false);
    picPlenoGOLES_->setEnabled(false);
}

void frmCondici::DesbloquearPantalla() {
    // Each listed control is enabled again unless it was off before the lock; the goal grid
    // follows the base's source instead.
    bloqueada_ = false;
    for (QMenu* m : menus_) m->menuAction()->setEnabled(true);
    for (QWidget* w : bloqueables_) w->setEnabled(!apagados_.contains(w));
    apagados_.clear();
    picPlenoGOLES_->setEnabled(!modelo_.comb.desdeFichero);
}

void frmCondici::EmpezarTitulo(const QString& texto) {
    lblTitulo_->setText(texto);
    // The caption changes colour on every tick until PararTitulo.
    Timer1_->start();
}

void frmCondici::PararTitulo() {
    Timer1_->stop();
    // Stopping alone would leave the last random colour; white is the resting colour set at
    // construction.
    lblTitulo_->setStyleSheet(QStringLiteral("color: white;"));
}

void frmCondici::PonerTitulo(const QString& texto) { lblTitulo_->setText(texto); }

void frmCondici::TicTitulo() {
    auto canal = [] {
        // generateDouble gives [0, 1), so the scaled and rounded value runs from 0 to 256, and 256
        // is clamped: 0.999 × 256 = 255.7 rounds to 256 and is used as 255.
        const int v = int(std::lround(QRandomGenerator::global()->generateDouble() * 256));
        return v > 255 ? 255 : v;
    };
    const int r = canal(), g = canal(), b = canal();
    lblTitulo_->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3);").arg(r).arg(g).arg(b));
}

}  // namespace mv
