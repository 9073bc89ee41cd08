/*
 * Edits the groups-of-base-columns filter one group at a time. Each group has fourteen match
 * checks, a list of columns read from a bet file with a hit range per column, and bounds on how
 * many of those columns must hit. Columns and their ranges go straight into the definition when
 * they are loaded, modified or opened from XML. The file name, the bounds and the match checks
 * stay in the widgets until GuardarGrupo copies them in. Paso and Volver call it, so stepping
 * between groups checks and saves the shown group first, and Volver also validates every group
 * before closing.
 */
#include "filters/cb/windows/frmGruposdeCB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/cadenas.h"
#include "filters/cb/fichero_grupo.h"
#include "filters/cb/medidas.h"
#include "filters/cb/windows/abrir_grupos_sumas.h"
#include "filters/windows/base_en_filtro.h"
#include "filters/windows/editores_patrones_comun.h"
#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/editor_filtro.h"
#include "kit/etiqueta.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "kit/texto_qt.h"
#include "model/bloques.h"
#include "model/combinacion.h"

namespace mv {

namespace {

// Filter index given to the base window; Volver uses it to switch the filter off in
// chkCondicionar.
constexpr int kIndice = 14;
// Dialog filter string in which each description and its pattern are separated by '|', with a
// trailing '|'.
constexpr const char* kFiltroGrupos =
    "Ficheros de Grupos (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";

// Shown when the number of checked matches differs from the sign count of the group's first loaded
// column.
QString ErrorPartidos(int g) {
    return QStringLiteral(
               "ERROR GRUPO %1: El número de partidos seleccionados en la Base NO "
               "coincide con el número de signos de las apuestas del fichero cargado "
               "actualmente.")
        .arg(g);
}

// A bound box as a number ("0" when blank; the boxes take digits only, five at most).
int ValorCaja(QLineEdit* c) {
    // A blank box is rewritten to "0" so the widget shows what gets stored. With at most five
    // digits the value is at most 99999, so toInt cannot overflow; any other unreadable text gives
    // 0.
    if (c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0"));
    bool ok = false;
    const int v = c->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

// Builds one list row: the number right-justified to 5, ". ", one character per match (0 is '1', 1
// is 'X', 2 is '2', anything else a blank), then "min-max" right-justified to 7. For example,
// column 3 with every sign 0 and range 0-14 gives "    3. 11111111111111   0-14", 28 characters in
// all. Modificar relies on this layout.
QString frmGruposdeCB::FilaColumna(int k, const ColumnaGrupoCB& c) {
    QString f = QString::number(k).rightJustified(5) + QStringLiteral(". ");
    for (int l = 0; l < 14; ++l)
        f += c.signos[l] == 0   ? QLatin1Char('1')
             : c.signos[l] == 1 ? QLatin1Char('X')
             : c.signos[l] == 2 ? QLatin1Char('2')
                                : QLatin1Char(' ');
    f += QStringLiteral("%1-%2").arg(c.AciertosMin).arg(c.AciertosMax).rightJustified(7);
    return f;
}

// The layout has three panels: matches on the left, loaded columns in the middle, bounds and XML
// buttons on the right. After connecting the buttons it shows group 1 and the base. def_ wraps the
// filter's stored definition together with the read-only flag.
frmGruposdeCB::frmGruposdeCB(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditor(modelo, kIndice, soloLectura, padre),
      def_(modelo.comb.filtros.gruposCB, soloLectura) {
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(6);
    const QFont fija = FuenteFija(10);

    cabecera_ = CrearCabeceraGrupo(this);
    raiz->addLayout(cabecera_.fila);

    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);

    // Left: the matches.
    auto* panelPartidos = PanelClaro(this, QStringLiteral("picPartidos"));
    auto* gp = new QGridLayout(panelPartidos);
    gp->setVerticalSpacing(2);
    auto* cmdBase = new QPushButton(QStringLiteral("BASE"), panelPartidos);
    cmdBase->setObjectName(QStringLiteral("cmdTituloBASE"));
    cmdBase->setToolTip(QStringLiteral("Muestra los equipos"));
    cmdBase->setAutoDefault(false);
    auto* cmdM = new QPushButton(QStringLiteral("M"), panelPartidos);
    cmdM->setObjectName(QStringLiteral("cmdMarcarPartidos"));
    cmdM->setToolTip(QStringLiteral("Marca/desmarca todos los partidos"));
    cmdM->setAutoDefault(false);
    cmdM->setFixedWidth(28);
    gp->addWidget(cmdBase, 0, 0, 1, 2);
    gp->addWidget(cmdM, 0, 2);
    for (int i = 0; i < 14; ++i) {
        auto* numero = new QLabel(QStringLiteral("%1.").arg(i + 1), panelPartidos);
        numero->setObjectName(QStringLiteral("lblNumero_%1").arg(i));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gp->addWidget(numero, i + 1, 0);
        gp->addWidget(ui_patrones::EtiquetaBase(panelPartidos, i, fija), i + 1, 1);
        chkActivado_[i] = new QCheckBox(panelPartidos);
        chkActivado_[i]->setObjectName(QStringLiteral("chkActivado_%1").arg(i));
        chkActivado_[i]->setToolTip(QStringLiteral("Partido %1 en el grupo").arg(i + 1));
        gp->addWidget(chkActivado_[i], i + 1, 2, Qt::AlignCenter);
    }
    // Floating frame with one fixed-font label per match. It stays hidden until the BASE button
    // toggles it.
    picTooltip_ = new QFrame(this);
    picTooltip_->setObjectName(QStringLiteral("picTooltip"));
    picTooltip_->setStyleSheet(
        QStringLiteral("#picTooltip{background:#fffde7;border:1px solid #b0a060;}"));
    auto* lTip = new QVBoxLayout(picTooltip_);
    lTip->setContentsMargins(4, 4, 4, 4);
    lTip->setSpacing(2);
    for (int i = 0; i < 14; ++i) {
        auto* l = new QLabel(picTooltip_);
        l->setObjectName(QStringLiteral("lblTooltip_%1").arg(i));
        l->setFont(fija);
        lTip->addWidget(l);
    }
    picTooltip_->hide();
    // A second click hides the frame. adjustSize runs before the move so the frame fits its
    // labels' current text. It is placed just right of the matches panel, and raise keeps it above
    // its siblings.
    connect(cmdBase, &QPushButton::clicked, this, [this, panelPartidos] {
        if (picTooltip_->isVisible()) {
            picTooltip_->hide();
            return;
        }
        picTooltip_->adjustSize();
        picTooltip_->move(panelPartidos->geometry().topRight() + QPoint(4, 0));
        picTooltip_->show();
        picTooltip_->raise();
    });
    connect(cmdM, &QPushButton::clicked, this,
            [this] { MarcarTodos(QList<QCheckBox*>(chkActivado_.begin(), chkActivado_.end())); });
    cuerpo->addWidget(panelPartidos, 0, Qt::AlignTop);

    // Middle: the loaded columns.
    auto* panelCols = PanelClaro(this, QStringLiteral("picColumnas"));
    auto* vc = new QVBoxLayout(panelCols);
    vc->addWidget(EtiquetaNegrita(QStringLiteral("FICHERO CARGADO"), panelCols));
    auto* filaFich = new QHBoxLayout;
    txtFichero_ = new QLineEdit(panelCols);
    txtFichero_->setObjectName(QStringLiteral("txtFichero"));
    txtFichero_->setReadOnly(true);
    auto* cmdCargar = BotonImagen(panelCols, QStringLiteral("cmdCargarColumnas"),
                                  QStringLiteral(":/img/cargar.svg"),
                                  QStringLiteral("Carga columnas en modo ASCII desde disco"));
    auto* cmdBorrar = BotonInicializar(
        panelCols, QStringLiteral("cmdBorrarColumnas"),
        QStringLiteral("Borra todas las columnas cargadas y los valores del grupo"));
    filaFich->addWidget(txtFichero_, 1);
    filaFich->addWidget(cmdCargar);
    filaFich->addWidget(cmdBorrar);
    vc->addLayout(filaFich);
    auto* cabLista = new QHBoxLayout;
    cabLista->addWidget(EtiquetaNegrita(QStringLiteral("COLUMNAS A TRATAR"), panelCols));
    cabLista->addStretch(1);
    cabLista->addWidget(EtiquetaNegrita(QStringLiteral("ACIERTOS"), panelCols));
    vc->addLayout(cabLista);
    lstColumnas_ = new QListWidget(panelCols);
    lstColumnas_->setObjectName(QStringLiteral("lstColumnas"));
    lstColumnas_->setFont(fija);
    lstColumnas_->setUniformItemSizes(true);
    // Wide enough for 28 wide characters, the length of a FilaColumna row, plus 30 pixels of
    // margin.
    lstColumnas_->setMinimumWidth(
        QFontMetrics(fija).horizontalAdvance(QString(28, QLatin1Char('W'))) + 30);
    lstColumnas_->setMinimumHeight(260);
    vc->addWidget(lstColumnas_, 1);
    auto* gm = new QGridLayout;
    gm->addWidget(EtiquetaNegrita(QStringLiteral("NºCOLUMNAS"), panelCols), 0, 0, 1, 2,
                  Qt::AlignCenter);
    gm->addWidget(EtiquetaNegrita(QStringLiteral("ACIERTOS"), panelCols), 0, 2, 1, 2,
                  Qt::AlignCenter);
    cboI1_ = new QComboBox(panelCols);
    cboI1_->setObjectName(QStringLiteral("cboI1"));
    cboI2_ = new QComboBox(panelCols);
    cboI2_->setObjectName(QStringLiteral("cboI2"));
    cboMin_ = new QComboBox(panelCols);
    cboMin_->setObjectName(QStringLiteral("cboAciertosMIN"));
    cboMax_ = new QComboBox(panelCols);
    cboMax_->setObjectName(QStringLiteral("cboAciertosMAX"));
    // Both hit combos list 0..14, so each combo's current index equals its value. Modificar reads
    // the index as the hit count.
    for (int v = 0; v <= 14; ++v) {
        cboMin_->addItem(QString::number(v));
        cboMax_->addItem(QString::number(v));
    }
    cboMin_->setCurrentIndex(0);
    cboMax_->setCurrentIndex(14);
    for (QComboBox* c : {cboI1_, cboI2_, cboMin_, cboMax_}) c->setMinimumWidth(70);
    gm->addWidget(cboI1_, 1, 0);
    gm->addWidget(cboI2_, 1, 1);
    gm->addWidget(cboMin_, 1, 2);
    gm->addWidget(cboMax_, 1, 3);
    auto* cmdModificar = new QPushButton(QStringLiteral("&MODIFICAR"), panelCols);
    cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    cmdModificar->setToolTip(QStringLiteral("Modifica los aciertos de las columnas base cargadas"));
    cmdModificar->setAutoDefault(false);
    gm->addWidget(cmdModificar, 2, 0, 1, 4, Qt::AlignCenter);
    vc->addLayout(gm);
    cuerpo->addWidget(panelCols, 1);

    // Right: the group's bounds, the note and the group files.
    auto* panelDer = PanelClaro(this, QStringLiteral("picLimites"));
    auto* vd = new QVBoxLayout(panelDer);
    // Makes one bound box that takes only digits, at most five of them, set between its label and
    // "COLUMNAS". ValorCaja depends on these limits.
    auto caja = [&](const char* nombre, const QString& antes) {
        auto* fila = new QHBoxLayout;
        auto* t = new QLineEdit(QStringLiteral("0"), panelDer);
        t->setObjectName(QLatin1String(nombre));
        t->setMaxLength(5);
        t->setFixedWidth(64);
        t->setAlignment(Qt::AlignCenter);
        ValidarTecla(t, kTeclaDigitos);
        auto* l1 = new QLabel(antes, panelDer);
        fila->addWidget(l1);
        fila->addWidget(t);
        fila->addWidget(new QLabel(QStringLiteral("COLUMNAS"), panelDer));
        fila->addStretch(1);
        vd->addLayout(fila);
        return t;
    };
    txtMinimo_ = caja("txtAciertosMINIMO", QStringLiteral("ACERTAR POR LO MENOS EN"));
    txtMaximo_ = caja("txtAciertosMAXIMO", QStringLiteral("ACERTAR COMO MAXIMO EN"));
    auto* nota = new QLabel(
        QStringLiteral("NOTA : Las columnas base cargadas en este filtro NO se guardarán cuando se "
                       "guarde la Quiniela Base general en XML, sólo se guardarán los aciertos "
                       "generales, además en el informe de condiciones sólo saldrá un breve "
                       "resumen de este filtro, en NINGUN caso se mostrarán las columnas base "
                       "cargadas. Puede guardar independientemente las columnas con sus aciertos "
                       "de cada grupo en formato XML con los botones de aquí abajo."),
        panelDer);
    nota->setObjectName(QStringLiteral("lblNota"));
    nota->setWordWrap(true);
    nota->setFixedWidth(360);
    vd->addSpacing(10);
    vd->addWidget(nota);
    auto* filaXml = new QHBoxLayout;
    auto* cmdAbrirXml = BotonImagen(
        panelDer, QStringLiteral("cmdAbrirColumnasXML"), QStringLiteral(":/img/cargarfiltros.svg"),
        QStringLiteral("Abre en formato XML las columnas y sus aciertos de este grupo"));
    auto* cmdGuardarXml = BotonImagen(
        panelDer, QStringLiteral("cmdGuardarColumnasXML"),
        QStringLiteral(":/img/salvarfiltros.svg"),
        QStringLiteral("Guarda en formato XML las columnas y sus aciertos de este grupo"));
    filaXml->addStretch(1);
    filaXml->addWidget(cmdAbrirXml);
    filaXml->addWidget(cmdGuardarXml);
    filaXml->addStretch(1);
    vd->addLayout(filaXml);
    vd->addStretch(1);
    cuerpo->addWidget(panelDer, 0, Qt::AlignTop);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    auto* cmdVolver = BotonVolver(this);
    pie->addWidget(cmdVolver);
    raiz->addLayout(pie);

    // Both step buttons go through Paso, which checks and saves the shown group before moving.
    connect(cabecera_.mas, &QPushButton::clicked, this, [this] { Paso(1); });
    connect(cabecera_.menos, &QPushButton::clicked, this, [this] { Paso(-1); });
    connect(cmdCargar, &QToolButton::clicked, this, &frmGruposdeCB::CargarColumnas);
    connect(cmdBorrar, &QToolButton::clicked, this, &frmGruposdeCB::Borrar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmGruposdeCB::Modificar);
    connect(cmdAbrirXml, &QToolButton::clicked, this, &frmGruposdeCB::AbrirXML);
    connect(cmdGuardarXml, &QToolButton::clicked, this, &frmGruposdeCB::GuardarXML);
    connect(cmdVolver, &QToolButton::clicked, this, &frmGruposdeCB::Volver);

    // Load: group 1, the base, the title.
    Def().GruposCBGrupoActual = 1;
    MostrarGrupoCB();
    cabecera_.FijarPaso(1, kGruposCBMaximo);
    MostrarBaseEnFiltro(this, modelo_.comb.base);
    Titulo();
    // Every control is disabled first; then only the four combos come back, and only when the
    // shown group has columns.
    if (SoloLectura()) {
        DeshabilitarControlesFiltro(this);
        // What a group shows can still be looked through.
        const bool cols = TieneColumnas();
        for (QComboBox* c : {cboI1_, cboI2_, cboMin_, cboMax_}) c->setEnabled(cols);
    }
}

// The title carries the text ContarBloquesFiltro returns for the "GRUPODECB" blocks. It is
// refreshed after each action that can change that text.
void frmGruposdeCB::Titulo() {
    setWindowTitle(QStringLiteral("GRUPOS DE COLUMNAS BASE ") +
                   Q(ContarBloquesFiltro(modelo_.comb.filtros, "GRUPODECB", false)));
}

// Each checked box adds 1, since bool converts to 0 or 1.
int frmGruposdeCB::PartidosMarcados() const {
    int k = 0;
    for (QCheckBox* c : chkActivado_) k += c->isChecked();
    return k;
}

bool frmGruposdeCB::TieneColumnas() const { return ColumnasGrupoCBMostrado() > 0; }

// Fills both column-span combos with 1..n and selects the first and last entries, so the default
// span covers every column. With n = 3 the items are 1, 2, 3, cboI1 shows "1" and cboI2 shows "3".
// With n <= 0 each combo gets a single "0", all four combos are disabled and the hit range goes
// back to 0-14.
void frmGruposdeCB::LlenarListas(int n) {
    cboI1_->clear();
    cboI2_->clear();
    if (n <= 0) {
        cboI1_->addItem(QStringLiteral("0"));
        cboI2_->addItem(QStringLiteral("0"));
    } else {
        QStringList items;
        items.reserve(n);
        for (int k = 1; k <= n; ++k) items << QString::number(k);
        cboI1_->addItems(items);
        cboI2_->addItems(items);
    }
    cboI1_->setCurrentIndex(0);
    cboI2_->setCurrentIndex(cboI2_->count() - 1);
    const bool activas = n > 0;
    for (QComboBox* c : {cboI1_, cboI2_, cboMin_, cboMax_}) c->setEnabled(activas);
    if (!activas) {
        cboMin_->setCurrentIndex(0);
        cboMax_->setCurrentIndex(14);
    }
}

// Resets the widgets and checks every match. In read-only mode it returns before touching the
// definition. Otherwise the column entries stay in the vector with their ranges reset to 0-14,
// while the count, name and bounds go to zero or empty.
void frmGruposdeCB::BorrarGrupoCB() {
    const int g = Grupo();
    LlenarListas(0);
    lstColumnas_->clear();
    txtFichero_->clear();
    txtFichero_->setToolTip(QString());
    txtMinimo_->setText(QStringLiteral("0"));
    txtMaximo_->setText(QStringLiteral("0"));
    for (QCheckBox* c : chkActivado_) c->setChecked(true);
    if (SoloLectura()) return;
    DefGruposCB& d = Def();
    for (ColumnaGrupoCB& c : d.GruposCBColumnas[g]) {
        c.AciertosMin = 0;
        c.AciertosMax = 14;
    }
    d.GruposCBNumColumnas[g] = 0;
    d.GruposCBFichero[g].clear();
    d.GruposCBMinColumnas[g] = 0;
    d.GruposCBMaxColumnas[g] = 0;
    // Matches are indexed 1..14 in a 16-slot array, so slots 0 and 15 are left as they are.
    for (int m = 1; m <= 14; ++m) d.GruposCBPartidos[g][m] = 1;
}

// Fills every widget from the definition for the current group. The tooltip is cleared because the
// full path is known only right after CargarColumnas.
void frmGruposdeCB::MostrarGrupoCB() {
    const int g = Grupo();
    const DefGruposCB& d = Def();
    cabecera_.MostrarNumero(g);
    txtFichero_->setText(Q(d.GruposCBFichero[g]).trimmed());
    txtFichero_->setToolTip(QString());
    txtMinimo_->setText(QString::number(d.GruposCBMinColumnas[g]));
    txtMaximo_->setText(QString::number(d.GruposCBMaxColumnas[g]));
    // Repainting is suspended while the list is rebuilt, since a group can hold thousands of rows.
    lstColumnas_->setUpdatesEnabled(false);
    lstColumnas_->clear();
    const int n = ColumnasGrupoCB(d, g);
    // With no columns and no file name the whole group is reset; outside read-only mode
    // BorrarGrupoCB also writes that reset into the definition. With a name but no columns, the
    // name stays on screen and only the lists are emptied.
    if (n == 0) {
        if (txtFichero_->text().isEmpty()) {
            BorrarGrupoCB();
        } else {
            LlenarListas(0);
        }
    } else {
        QStringList filas;
        filas.reserve(n);
        for (int k = 1; k <= n; ++k)
            filas << FilaColumna(k, d.GruposCBColumnas[g][static_cast<std::size_t>(k - 1)]);
        lstColumnas_->addItems(filas);
        LlenarListas(n);
    }
    lstColumnas_->setUpdatesEnabled(true);
    // Runs after any BorrarGrupoCB above so the stored match flags win. When that reset also wrote
    // the definition, the stored flags are all 1 and the two agree.
    for (int m = 1; m <= 14; ++m) chkActivado_[m - 1]->setChecked(d.GruposCBPartidos[g][m] == 1);
    if (SoloLectura()) {
        // A read-only opening looks through the loaded columns, and changes nothing.
        for (QComboBox* c : {cboI1_, cboI2_, cboMin_, cboMax_}) c->setEnabled(n > 0);
    }
}

int frmGruposdeCB::ColumnasGrupoCBMostrado() const { return ColumnasGrupoCB(Def(), Grupo()); }

// Passes when the group has no columns. Otherwise it compares the on-screen checks, not the stored
// ones, with the first column's sign count, so it can run before GuardarGrupo.
bool frmGruposdeCB::ComprobarPartidosGrupoCB() {
    const int g = Grupo();
    if (ColumnasGrupoCB(Def(), g) == 0) return true;
    if (PartidosMarcados() == SignosColumnaGrupoCB(Def().GruposCBColumnas[g][0])) return true;
    Error(this, ErrorPartidos(g));
    return false;
}

// Copies the name, bounds and match checks from the widgets into the definition; columns are not
// touched here. Volver trims the name and Paso keeps the raw text. The match array starts as a
// copy of the stored one, so its unused slots keep their values.
void frmGruposdeCB::GuardarGrupo(bool recortarNombre) {
    if (SoloLectura()) return;
    const int g = Grupo();
    DefGruposCB& d = Def();
    const std::string fichero = recortarNombre ? txtFichero_->text().trimmed().toStdString()
                                               : txtFichero_->text().toStdString();
    const int mn = ValorCaja(txtMinimo_);
    const int mx = ValorCaja(txtMaximo_);
    std::array<std::uint8_t, 16> partidos = d.GruposCBPartidos[g];
    for (int m = 1; m <= 14; ++m) partidos[m] = chkActivado_[m - 1]->isChecked() ? 1 : 0;
    // The check reads all of these: a change leaves the filters to run again.
    if (fichero != d.GruposCBFichero[g] || mn != d.GruposCBMinColumnas[g] ||
        mx != d.GruposCBMaxColumnas[g] || partidos != d.GruposCBPartidos[g])
        modelo_.cambiosFiltros = true;
    d.GruposCBFichero[g] = fichero;
    d.GruposCBMinColumnas[g] = mn;
    d.GruposCBMaxColumnas[g] = mx;
    d.GruposCBPartidos[g] = partidos;
}

// Needs at least one checked match, and that count k is the sign count handed to the reader. On
// success the group's columns and count are replaced, the box shows only the file name with the
// full path as tooltip, and the bounds become 0 and n so any number of hits is accepted. The name
// reaches the definition only at the next GuardarGrupo.
void frmGruposdeCB::CargarColumnas() {
    if (SoloLectura()) return;
    const int g = Grupo();
    const int k = PartidosMarcados();
    if (k == 0) {
        Error(this,
              QStringLiteral("ERROR GRUPO %1: Ha de seleccionar al menos 1 partido en el grupo")
                  .arg(g));
        return;
    }
    const QString ruta = Dialogos::Actual().Abrir(
        this, QStringLiteral("Cargar Columnas"),
        QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                       "Todos los archivos (*.*)|*.*|"));
    if (ruta.isEmpty()) return;
    std::vector<ColumnaGrupoCB> columnas;
    // The whole file is read before the group changes: a failed load leaves it as it was.
    std::string causa;
    if (!LeerApuestasGrupoCB(ruta.toStdString(), k, columnas, causa)) {
        // A reported cause is shown as it is; an empty cause gets the sign-count message quoting
        // k.
        if (!causa.empty())
            Error(this, QStringLiteral("Error al cargar algunas columnas (%1).").arg(Q(causa)));
        else
            Error(this,
                  QStringLiteral("Error al cargar algunas columnas.\r\nEl número de signos de las "
                                 "columnas ha de ser mayor o igual que los partidos "
                                 "seleccionados (Tiene %1 partidos seleccionados).")
                      .arg(k));
        return;
    }
    DefGruposCB& d = Def();
    const int n = static_cast<int>(columnas.size());
    d.GruposCBColumnas[g] = std::move(columnas);
    d.GruposCBNumColumnas[g] = n;
    txtFichero_->setText(QFileInfo(ruta).fileName());
    txtFichero_->setToolTip(ruta);
    txtMinimo_->setText(QStringLiteral("0"));
    txtMaximo_->setText(QString::number(n));
    lstColumnas_->setUpdatesEnabled(false);
    lstColumnas_->clear();
    QStringList filas;
    filas.reserve(n);
    for (int i = 1; i <= n; ++i)
        filas << FilaColumna(i, d.GruposCBColumnas[g][static_cast<std::size_t>(i - 1)]);
    lstColumnas_->addItems(filas);
    lstColumnas_->setUpdatesEnabled(true);
    LlenarListas(n);
    MarcarCambio();
    Mensajes::Actual().Mostrar(
        this,
        QStringLiteral("Se han cargado %1 Columnas (máximo 10000) de %2 signos cada una.")
            .arg(n)
            .arg(k),
        Icono::Aviso);
    Titulo();
}

// Gives the chosen hit range to a span of columns. The column combos are 0-based indexes, so 1 is
// added to get column numbers. For example, span "2" to "5" with range 10 to 14 sets columns 2, 3,
// 4 and 5 to 10-14 and rewrites their rows.
void frmGruposdeCB::Modificar() {
    if (SoloLectura()) return;
    if (lstColumnas_->count() == 0) {
        Avisar(this, QStringLiteral("No hay ningún fichero cargado"));
        return;
    }
    const int amin = cboMin_->currentIndex();
    const int amax = cboMax_->currentIndex();
    // Equal minimum and maximum are accepted; only a larger minimum is refused.
    if (amin > amax) {
        Error(this, QStringLiteral("ERROR: El número de aciertos mínimo de la columna ha de ser "
                                   "menor que el máximo"));
        return;
    }
    const int i1 = cboI1_->currentIndex() + 1;
    const int i2 = cboI2_->currentIndex() + 1;
    if (i1 > i2) {
        Error(this, QStringLiteral("ERROR: El número mínimo de columnas a modificar no puede ser "
                                   "mayor que el máximo"));
        return;
    }
    const int g = Grupo();
    auto& cols = Def().GruposCBColumnas[g];
    lstColumnas_->setUpdatesEnabled(false);
    // The loop is also bounded by the vector size, so a span past the loaded columns stops at the
    // last one.
    for (int k = i1; k <= i2 && k <= static_cast<int>(cols.size()); ++k) {
        ColumnaGrupoCB& c = cols[static_cast<std::size_t>(k - 1)];
        c.AciertosMin = static_cast<std::uint8_t>(amin);
        c.AciertosMax = static_cast<std::uint8_t>(amax);
        if (QListWidgetItem* it = lstColumnas_->item(k - 1))
            it->setText(it->text().left(22) +
                        QStringLiteral("%1-%2").arg(amin).arg(amax).rightJustified(6));
    }
    lstColumnas_->setUpdatesEnabled(true);
    MarcarCambio();
}

// Resets the shown group in both the widgets and the definition, then flags the change and
// refreshes the title.
void frmGruposdeCB::Borrar() {
    if (SoloLectura()) return;
    BorrarGrupoCB();
    MarcarCambio();
    Titulo();
}

void frmGruposdeCB::GuardarXML() {
    if (SoloLectura()) return;
    const int g = Grupo();
    if (lstColumnas_->count() == 0) {
        Avisar(this, QStringLiteral("No hay ningún fichero cargado"));
        return;
    }
    // A file whose columns do not fit its matches could never be opened again.
    if (!ComprobarPartidosGrupoCB()) return;
    QString ruta = Dialogos::Actual().Guardar(
        this, QStringLiteral("Guardar Grupo %1 en formato XML").arg(g),
        QLatin1String(kFiltroGrupos), QStringLiteral("Grupo%1.xml").arg(g));
    if (ruta.isEmpty()) return;
    // An extension in the last six characters is dropped before ".xml" is added. "Grupo3.XML"
    // becomes "Grupo3.xml", while "a.b/grupo3" keeps its dot and becomes "a.b/grupo3.xml".
    const int punto = ruta.lastIndexOf(QLatin1Char('.'));
    if (punto >= 0 && punto >= ruta.size() - 6) ruta.truncate(punto);
    ruta += QStringLiteral(".xml");

    // Starts from the stored group, then takes the name, bounds and matches from the widgets,
    // which may not have been saved to the definition yet.
    GrupoCBFichero grupo = GrupoCBDeDefinicion(Def(), g);
    grupo.fichero = txtFichero_->text().trimmed().toStdString();
    // A group file keeps a group only under a file name; columns opened from a file that
    // had none are named after the file they are saved to, so the save never loses them.
    if (grupo.fichero.empty()) grupo.fichero = QFileInfo(ruta).fileName().toStdString();
    grupo.minColumnas = ValorCaja(txtMinimo_);
    grupo.maxColumnas = ValorCaja(txtMaximo_);
    for (int m = 1; m <= 14; ++m) grupo.partidos[m] = chkActivado_[m - 1]->isChecked() ? 1 : 0;
    // The date and time go into the file as text in the system locale's short and long formats.
    const QLocale loc;
    const std::string texto = TextoFicheroGrupoCB(
        grupo, g, modelo_.comb.OrdenFiltros[15], modelo_.comb.chkCondicionar[14],
        loc.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(),
        loc.toString(QTime::currentTime(), QLocale::LongFormat).toStdString());
    std::string error;
    // Any text GuardarFicheroGrupoCB reports is shown inside the message.
    if (!GuardarFicheroGrupoCB(ruta.toStdString(), texto, error))
        Error(this, QStringLiteral("ERROR AL GUARDAR EL GRUPO EN XML (%1)").arg(Q(error)));
}

// The overwrite question is asked only when the list has rows. On a successful read, PonerGrupoCB
// writes the whole group into the definition and the widgets are then refilled from it.
void frmGruposdeCB::AbrirXML() {
    if (SoloLectura()) return;
    if (lstColumnas_->count() > 0 &&
        !Preguntar(this,
                   QStringLiteral("EL GRUPO YA TIENE DATOS CARGADOS Y ESTOS SE PERDERAN, "
                                  "¿ DESEA CARGAR EL FICHERO XML CON DATOS DE TODAS FORMAS ?")))
        return;
    const QString ruta = Dialogos::Actual().Abrir(this, QStringLiteral("Abrir Grupo en XML"),
                                                  QLatin1String(kFiltroGrupos));
    if (ruta.isEmpty()) return;
    // Read and checked whole first: a file that fails leaves the group as it was.
    const AperturaGrupoCB a = LeerFicheroGrupoCB(ruta.toStdString());
    using R = AperturaGrupoCB::Resultado;
    switch (a.resultado) {
        case R::Leido:
            break;
        case R::NoAnaliza:
            Error(this, QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (%1)").arg(a.codigo));
            return;
        case R::SignoErroneo:
            Error(this, QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML ()"));
            return;
        case R::Fallo:
            Error(this, QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (%1)").arg(Q(a.error)));
            return;
    }
    PonerGrupoCB(Def(), Grupo(), a.grupo);
    MostrarGrupoCB();
    MarcarCambio();
    Titulo();
}

// Read-only stepping skips the match check, and GuardarGrupo itself does nothing in read-only
// mode. When AvanzarGrupo reports no move, nothing is redrawn. After a move the header's step
// range is set again for the new group.
void frmGruposdeCB::Paso(int paso) {
    if (!SoloLectura() && !ComprobarPartidosGrupoCB()) return;
    GuardarGrupo(false);
    std::int16_t& g = Def().GruposCBGrupoActual;
    if (!AvanzarGrupo(g, paso, kGruposCBMaximo)) return;
    MostrarGrupoCB();
    cabecera_.FijarPaso(g, kGruposCBMaximo);
    Titulo();
}

// A read-only window closes at once. Otherwise the shown group is saved with its name trimmed,
// then each group's bounds are checked in order, and the first failure keeps the window open. For
// example, bounds 5 and 3 fail the first test, and a maximum of 12 with 10 loaded columns fails
// the second. A group without columns must have both bounds at 0.
void frmGruposdeCB::Volver() {
    if (SoloLectura()) {
        Salir();
        return;
    }
    GuardarGrupo(true);
    const DefGruposCB& d = Def();
    for (int g = 1; g <= kGruposCBMaximo; ++g) {
        if (d.GruposCBMinColumnas[g] > d.GruposCBMaxColumnas[g]) {
            Error(this, QStringLiteral("ERROR GRUPO %1: El número de aciertos mínimo ha de ser "
                                       "menor que el máximo")
                            .arg(g));
            return;
        }
        if (d.GruposCBMaxColumnas[g] > d.GruposCBNumColumnas[g]) {
            Error(this, QStringLiteral("ERROR GRUPO %1: El número de aciertos máximo es mayor que "
                                       "el número Total de columnas cargadas (Hay %2 cargadas)")
                            .arg(g)
                            .arg(d.GruposCBNumColumnas[g]));
            return;
        }
    }
    // Only the first group that has a name but no columns is reported, and reporting it switches
    // the whole filter off.
    for (int g = 1; g <= kGruposCBMaximo; ++g)
        if (!Recortar(d.GruposCBFichero[g]).empty() && d.GruposCBNumColumnas[g] == 0) {
            Avisar(this, QStringLiteral("AVISO GRUPO %1: Las columnas NO se han cargado, tiene que "
                                        "cargar manualmente el fichero.\r\nEl filtro será "
                                        "desactivado si no lo hace.")
                             .arg(g));
            modelo_.comb.chkCondicionar[kIndice] = false;
            break;
        }
    // Only the shown group's matches are checked here; the others were checked when the user
    // stepped away from them.
    if (!ComprobarPartidosGrupoCB()) return;
    Salir();
}

// The window lives on the stack and exec blocks until Salir closes it.
void AbrirFrmGruposdeCB(QWidget* padre, Modelo& modelo, bool soloLectura) {
    frmGruposdeCB w(modelo, soloLectura, padre);
    w.exec();
}

}  // namespace mv
