/*
 * Edits the COLUMNAS BASE filter one block of four reference columns at a time, keeping the edited
 * values in def_. Each screen slot k from 1 to 4 maps to CB(k) of the current block. GuardarBloque
 * writes the slots' widgets into def_, and MostrarBloque and MostrarAciertos fill them back, so
 * most steps that switch blocks or read def_ store the screen first. Paging, loading, copying and
 * resetting change def_ and then redraw the block, the title and the sign summaries. Leaving
 * stores the block and will not close while any CB has signs without a condition, or a condition
 * without signs; a read-only opening stores and checks nothing.
 */
#include "filters/cb/windows/frmCB.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <span>

#include "basefile/windows/base_ventanas.h"
#include "filters/cb/windows/abrir_grupos_sumas.h"
#include "filters/cb/windows/cargar_apuestas.h"
#include "filters/cb/windows/frmVentanaCopiarCB.h"
#include "filters/cb/windows/marco_cb.h"
#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/editor_filtro.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "model/bloques.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {

// The four arrays share the table index t: 0 for normal hits, 1 for consecutive hits, 2 for
// consecutive misses. kTablas and kCajas build object names, kRotulos the row labels and
// kTitulosPicker the picker's title.
constexpr const char* kTablas[3] = {"NORMALES", "SEGUIDOS", "FALLOSSEGUIDOS"};
constexpr const char* kCajas[3] = {"txtAciertosNORMALES_C", "txtAciertosSEGUIDOS_C",
                                   "txtFallosSEGUIDOS_C"};
constexpr const char* kRotulos[3] = {
    "ACIERTOS NORMALES :", "ACIERTOS SEGUIDOS :", "FALLOS SEGUIDOS :"};
constexpr const char* kTitulosPicker[3] = {"ACIERTOS NORMALES EN CB", "ACIERTOS SEGUIDOS EN CB",
                                           "FALLOS SEGUIDOS EN CB"};

// Any t other than 0 or 1 selects the consecutive-miss table; c is the CB number and is used
// directly as the index.
Aciertos16& Tabla(DefColumnasBase& d, int t, int c) {
    auto& v = t == 0 ? d.CBAciertosNormales : t == 1 ? d.CBAciertosSeguidos : d.CBFallosSeguidos;
    return v[std::size_t(c)];
}

// Counts the rows 1 to 15 whose text is not "---", so slot 0 is never read; Modificar passes this
// count to the picker as the limit for the CB being edited.
int FilasConSigno(const FilasCB& f) {
    int n = 0;
    for (int r = 1; r <= 15; ++r) n += f[std::size_t(r)] != "---";
    return n;
}

// "2 T 3 D 9 F": triples, doubles and single signs of rows 1..15, the kinds with none left out.
QString Resumen(const FilasCB& f) {
    // A row that matches none of the seven sign texts, such as "---", counts nowhere, so a column
    // with no recognised sign gives an empty string.
    int t = 0, d = 0, s = 0;
    for (int r = 1; r <= 15; ++r) {
        QString c = QString::fromStdString(f[std::size_t(r)]).trimmed();
        if (c == QLatin1String("1X2"))
            ++t;
        else if (c == QLatin1String("1X") || c == QLatin1String("12") || c == QLatin1String("X2"))
            ++d;
        else if (c == QLatin1String("1") || c == QLatin1String("X") || c == QLatin1String("2"))
            ++s;
    }
    QStringList partes;
    if (t > 0) partes << QStringLiteral("%1 T").arg(t);
    if (d > 0) partes << QStringLiteral("%1 D").arg(d);
    if (s > 0) partes << QStringLiteral("%1 F").arg(s);
    return partes.join(QLatin1Char(' '));
}

}  // namespace

frmCB::frmCB(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroColumnasBase, soloLectura, padre),
      def_(modelo.comb.filtros.columnasBase, soloLectura) {
    // The base column sits at grid column 0. Slot k sits at column 3 + 4(k-1), that is 3, 7, 11
    // and 15, with a 12-pixel gap column before each. Row 0 holds the title and switch, row 1 the
    // name, rows from 2 the signs, row 17 the summary, and rows 18 to 20 the three hit tables.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(2);
    auto* base = CrearColumnaBase(this, g, 0, 2);
    // 3*24 + 2*3 - 27 = 51, so each hit box gets 51 + 24 = 75 pixels beside its M button.
    const int anchoCaja = 3 * 24 + 2 * 3 - 27;
    // The arrays sized 5 are indexed by slot k from 1 to 4; index 0 stays null.
    for (int k = 1; k <= 4; ++k) {
        const int col = 3 + 4 * (k - 1);
        g->setColumnMinimumWidth(col - 1, 12);
        auto* titulo = BotonTexto(this, QStringLiteral("cmdTituloCB_%1").arg(k - 1), QString(),
                                  QStringLiteral("Inicializa esta columna base (sólo los signos)"));
        cmdTituloCB_[k] = titulo;
        auto* chk = new QCheckBox(this);
        chk->setObjectName(QStringLiteral("chkActivarCB_%1").arg(k - 1));
        chk->setToolTip(QStringLiteral("Activar/desactivar CB"));
        chkActivarCB_[k] = chk;
        auto* cab = new QHBoxLayout;
        cab->setSpacing(2);
        cab->addWidget(titulo);
        cab->addWidget(chk);
        g->addLayout(cab, 0, col, 1, 3);
        auto* nombre = new QLineEdit(this);
        nombre->setObjectName(QStringLiteral("txtNombreCB_%1").arg(k - 1));
        nombre->setMaxLength(30);
        nombre->setFixedWidth(3 * 24 + 6);
        txtNombreCB_[k] = nombre;
        g->addWidget(nombre, 1, col, 1, 3);
        columnas_[std::size_t(k)] = new ColumnaSignos(
            this, g, k, 2, col, {ColumnaSignos::Ocultos::Conservar, QSize(24, 18), 9});
        auto* resumen = Etiqueta(this, QStringLiteral("lblBaseCB_%1").arg(k), QString());
        resumen->setAlignment(Qt::AlignCenter);
        lblBaseCB_[k] = resumen;
        g->addWidget(resumen, 17, col, 1, 3);
        connect(columnas_[std::size_t(k)], &ColumnaSignos::Cambiada, this, &frmCB::Marcar);
        // The title button clears only this slot's signs; its hit sets, name and switch stay.
        connect(titulo, &QToolButton::clicked, this, [this, k] { LimpiarCB(k); });
        connect(chk, &QCheckBox::clicked, this, [this] {
            // The switch decides whether the engine checks the CB.
            if (!SoloLectura()) modelo_.cambiosFiltros = true;
        });
    }
    // Tables 0, 1 and 2 go on grid rows 18, 19 and 20.
    int fila = 18;
    for (int t = 0; t < 3; ++t) {
        auto* rotulo =
            Etiqueta(this, QStringLiteral("lblAciertos_%1").arg(t), QString::fromUtf8(kRotulos[t]));
        QFont fb = rotulo->font();
        fb.setBold(true);
        rotulo->setFont(fb);
        g->addWidget(rotulo, fila, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
        for (int k = 1; k <= 4; ++k) {
            const int col = 3 + 4 * (k - 1);
            auto* caja = CajaLista(this, QString::fromLatin1(kCajas[t]) + QString::number(k),
                                   anchoCaja + 24);
            txtAciertos_[std::size_t(t)][std::size_t(k)] = caja;
            auto* m = BotonM(
                this,
                QStringLiteral("cmdModificar%1_%2").arg(QLatin1String(kTablas[t])).arg(k - 1));
            m->setToolTip(QStringLiteral("Modifica los aciertos"));
            auto* h = new QHBoxLayout;
            h->setSpacing(2);
            h->addWidget(caja);
            h->addWidget(m);
            g->addLayout(h, fila, col, 1, 3);
            connect(m, &QToolButton::clicked, this, [this, t, k] { Modificar(t, k); });
        }
        ++fila;
    }

    // The team names beside the base column, shown by "BASE".
    picTooltip_ = CrearPanelEquipos(this, base);

    // Paging, the companion windows and the images.
    auto* der = new QVBoxLayout;
    der->setSpacing(8);
    auto* paso = new QHBoxLayout;
    const BotonesMenosMas botonesPaso = CrearBotonesPaso(this);
    cmdMenos_ = botonesPaso.menos;
    cmdMas_ = botonesPaso.mas;
    paso->addWidget(cmdMenos_);
    paso->addWidget(cmdMas_);
    paso->addStretch();
    der->addLayout(paso);
    auto* ir = new QHBoxLayout;
    ir->addWidget(Etiqueta(this, QStringLiteral("lblIrA"), QStringLiteral("Ir a CB :")));
    txtNumeroCB_ =
        CajaIrA(this, QStringLiteral("txtNumeroCB"), 4, 52,
                QStringLiteral("Introduzca aquí el número de CB a mostrar y pulse Enter"),
                [this] { IrACBEscrita(); });
    ir->addWidget(txtNumeroCB_);
    ir->addStretch();
    der->addLayout(ir);
    auto* copiar =
        BotonTexto(this, QStringLiteral("cmdCopiarCB"), QStringLiteral("COPIAR CB's"),
                   QStringLiteral("Copia los signos y/o aciertos de una Columna Base a otra"));
    auto* analisis = BotonTexto(
        this, QStringLiteral("cmdAnalisisCBNormales"), QStringLiteral("ANALISIS NORMALES"),
        QStringLiteral("Realiza el análisis de aciertos Normales de las Columnas Base"));
    der->addWidget(copiar);
    der->addWidget(analisis);
    der->addStretch();

    auto* cmdVolver = BotonVolver(this);
    auto* cmdAbrir = BotonAbrirFiltro(this);
    const auto [cmdAdd, cmdCargar] = CrearBotonesCargaCB(this);
    auto* cmdIni1 = BotonInicializar(
        this, QStringLiteral("cmdIniCB1"),
        QStringLiteral("Inicializa las Columnas Base en PANTALLA (aciertos y signos)"));
    auto* cmdIniAll =
        BotonInicializar(this, QStringLiteral("cmdIniCBALL"),
                         QStringLiteral("Inicializa TODAS las Columnas Base (aciertos y signos)"));
    auto* imagenes = new QGridLayout;
    QToolButton* orden[6] = {cmdAbrir, cmdAdd, cmdCargar, cmdIni1, cmdIniAll, cmdVolver};
    const char* marcos[6] = {"ShapeBorde_0", "ShapeBorde_2", "ShapeBorde_3",
                             "marcoIni1",    "marcoIniAll",  "ShapeBorde_1"};
    for (int i = 0; i < 6; ++i)
        imagenes->addWidget(ConMarco(this, orden[i], QString::fromLatin1(marcos[i])), i / 2, i % 2);
    der->addLayout(imagenes);

    // IrABloque ignores paging past 1 or kCBBloques, and BotonesPaso disables the button at each
    // end.
    connect(cmdMas_, &QToolButton::clicked, this, [this] { IrABloque(Bloque() + 1); });
    connect(cmdMenos_, &QToolButton::clicked, this, [this] { IrABloque(Bloque() - 1); });
    connect(copiar, &QToolButton::clicked, this, &frmCB::CopiarCB);
    connect(analisis, &QToolButton::clicked, this, [this] {
        // Pending filter changes mean the analysis may not match the current CBs, so the player
        // must confirm before it opens.
        if (modelo_.cambiosFiltros &&
            !Preguntar(this,
                       QStringLiteral("Han cambiado algunos datos de las CBs y no se ha generado "
                                      "la quiniela de nuevo,\r\n¿ DESEA VER LOS ANALISIS DE "
                                      "TODAS FORMAS ?"),
                       false))
            return;
        // The block is stored first so that def_ holds the screen's values before the analysis
        // window opens.
        GuardarBloque();
        AbrirFrmAnalisisCB(this, modelo_);
    });
    connect(cmdVolver, &QToolButton::clicked, this, &frmCB::Volver);
    connect(cmdAbrir, &QToolButton::clicked, this, [this] { CargarFiltroBase(true); });
    connect(cmdAdd, &QToolButton::clicked, this, [this] { CargarFiltroBase(false); });
    connect(cmdCargar, &QToolButton::clicked, this, &frmCB::CargarCB);
    connect(cmdIni1, &QToolButton::clicked, this, &frmCB::InicializarPantalla);
    connect(cmdIniAll, &QToolButton::clicked, this, &frmCB::InicializarTodo);

    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(14, 12, 14, 12);
    raiz->setSpacing(14);
    raiz->addLayout(g);
    raiz->addWidget(picTooltip_, 0, Qt::AlignTop);
    raiz->addLayout(der);
    // SetFixedSize sizes the window from its layout and keeps the player from resizing it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    PrepararColumnas(this, std::span(columnas_).subspan(1), modelo_.comb.base, soloLectura);
    RefrescarTitulo();
    IrAlPrimerBloque();
    MostrarResumen();
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

void frmCB::RefrescarTitulo() {
    setWindowTitle(
        QStringLiteral("COLUMNAS BASE ") +
        QString::fromStdString(ContarBloquesFiltro(modelo_.comb.filtros, "COLUMNAS BASE", false)));
}

void frmCB::GuardarBloque() {
    // A read-only opening stores nothing, not even into its own copy.
    if (SoloLectura()) return;
    // CB(k) depends on CBBloqueActual, so callers store before they change the block; in block 3,
    // slot 2 writes CB 10.
    for (int k = 1; k <= 4; ++k) {
        const auto c = std::size_t(CB(k));
        columnas_[std::size_t(k)]->Guardar(def_->CBSignos[c]);
        def_->CBActiva[c] = chkActivarCB_[k]->isChecked() ? 1 : 0;
        def_->CBNombre[c] = txtNombreCB_[k]->text().toStdString();
    }
}

void frmCB::MostrarBloque() {
    for (int k = 1; k <= 4; ++k) {
        const auto c = std::size_t(CB(k));
        columnas_[std::size_t(k)]->Mostrar(def_->CBSignos[c]);
        // A file may bring other values than 0 and 1: only 1 is switched on.
        chkActivarCB_[k]->setChecked(def_->CBActiva[c] == 1);
        txtNombreCB_[k]->setText(QString::fromStdString(def_->CBNombre[c]));
    }
}

void frmCB::MostrarAciertos() {
    for (int t = 0; t < 3; ++t)
        for (int k = 1; k <= 4; ++k)
            txtAciertos_[std::size_t(t)][std::size_t(k)]->setText(
                TextoLista(Tabla(*def_, t, CB(k))));
}

// Resumen reads def_ rather than the widgets, so the block is stored first; in read-only mode that
// store does nothing, and the summary shows def_ as it was loaded.
void frmCB::MostrarResumen() {
    GuardarBloque();
    for (int k = 1; k <= 4; ++k)
        lblBaseCB_[k]->setText(Resumen(def_->CBSignos[std::size_t(CB(k))]));
}

void frmCB::TitulosCB() {
    for (int k = 1; k <= 4; ++k) cmdTituloCB_[k]->setText(QStringLiteral("CB%1").arg(CB(k)));
}

void frmCB::BotonesPaso() {
    cmdMas_->setEnabled(Bloque() < kCBBloques);
    cmdMenos_->setEnabled(Bloque() > 1);
}

// Shows block 1 without storing the screen, so it is used at opening and after a load has replaced
// def_; the go-to box is reset to 1 to match.
void frmCB::IrAlPrimerBloque() {
    def_->CBBloqueActual = 1;
    MostrarBloque();
    TitulosCB();
    BotonesPaso();
    MostrarAciertos();
    txtNumeroCB_->setText(QStringLiteral("1"));
}

void frmCB::IrABloque(int b) {
    // Out-of-range blocks are ignored. The store comes before the block number changes so that the
    // edits land on the CBs they were typed for.
    if (b < 1 || b > kCBBloques) return;
    GuardarBloque();
    def_->CBBloqueActual = std::int16_t(b);
    MostrarBloque();
    MostrarAciertos();
    TitulosCB();
    BotonesPaso();
    RefrescarTitulo();
    MostrarResumen();
}

void frmCB::IrACBEscrita() {
    // The number at the start of the box, as the player typed it.
    int n = 0;
    if (NumeroInicial(txtNumeroCB_->text(), n) && n >= 1 && n <= kCBMaximo) {
        // (n + 3) / 4 is the block that holds CB n: n = 10 gives 13 / 4 = 3, the block of CBs 9 to
        // 12, and n = 4 gives block 1.
        IrABloque((n + 3) / 4);
    } else {
        Error(this,
              QStringLiteral("ERROR: EL NUMERO DE CB DEBE ESTAR ENTRE 1 y %1").arg(kCBMaximo));
        RefrescarTitulo();
        MostrarResumen();
    }
    // Focus and selection return to the box on both paths so the player can type the next number
    // at once.
    txtNumeroCB_->setFocus();
    txtNumeroCB_->selectAll();
}

void frmCB::Marcar() {
    MarcarCambio();
    MostrarResumen();
}

void frmCB::Modificar(int t, int k) {
    if (SoloLectura()) return;
    GuardarBloque();
    const int c = CB(k);
    // The signs are stored first so the limit counts the rows the screen shows. set is edited in
    // place through the reference and then written back to its box.
    const int maximo = FilasConSigno(def_->CBSignos[std::size_t(c)]);
    Aciertos16& set = Tabla(*def_, t, c);
    ElegirAciertosCB(this, QString::fromLatin1(kTitulosPicker[t]) + QString::number(c), set,
                     maximo);
    txtAciertos_[std::size_t(t)][std::size_t(k)]->setText(TextoLista(set));
    Marcar();
}

void frmCB::LimpiarCB(int k) {
    if (SoloLectura()) return;
    // Both def_ and the widget are cleared, so a later GuardarBloque cannot write the old signs
    // back.
    def_->CBSignos[std::size_t(CB(k))] = FilasVacias();
    columnas_[std::size_t(k)]->Limpiar();
    Marcar();
}

void frmCB::InicializarPantalla() {
    if (SoloLectura()) return;
    if (!Preguntar(this,
                   QStringLiteral("SE BORRARAN TODAS LAS CBS EN PANTALLA (ACIERTOS Y SIGNOS), "
                                  "¿ DESEA CONTINUAR ?")))
        return;
    // Each of the four shown CBs gets empty signs, empty hit sets and no name, and is switched on.
    for (int k = 1; k <= 4; ++k) {
        const auto c = std::size_t(CB(k));
        def_->CBSignos[c] = FilasVacias();
        def_->CBAciertosNormales[c] = {};
        def_->CBAciertosSeguidos[c] = {};
        def_->CBFallosSeguidos[c] = {};
        def_->CBNombre[c].clear();
        def_->CBActiva[c] = 1;
    }
    MostrarBloque();
    MostrarAciertos();
    modelo_.cambiosFiltros = true;
    RefrescarTitulo();
    MostrarResumen();
}

void frmCB::InicializarTodo() {
    if (SoloLectura()) return;
    if (!Preguntar(this, QStringLiteral("SE BORRARAN TODAS LAS CBS DEL FILTRO (ACIERTOS Y SIGNOS), "
                                        "¿ DESEA CONTINUAR ?")))
        return;
    // The whole definition returns to its defaults except the current block number, so the screen
    // stays on the same block.
    const std::int16_t bloque = def_->CBBloqueActual;
    *def_ = DefColumnasBase{};
    def_->CBBloqueActual = bloque;
    MostrarBloque();
    MostrarAciertos();
    modelo_.cambiosFiltros = true;
    // Unlike the single-screen reset, this also sets the combination's condition switch for this
    // filter to false.
    modelo_.comb.chkCondicionar[std::size_t(kFiltroColumnasBase)] = false;
    RefrescarTitulo();
    MostrarResumen();
}

void frmCB::CargarFiltroBase(bool reemplazar) {
    if (SoloLectura()) return;
    // When adding rather than replacing, the screen is stored first so the loaded data joins what
    // the player has typed. On success the view returns to block 1.
    if (!reemplazar) GuardarBloque();
    if (CargarFiltroDesdeBase(this, modelo_, filtro_, reemplazar)) IrAlPrimerBloque();
    RefrescarTitulo();
    MostrarResumen();
}

void frmCB::CopiarCB() {
    if (SoloLectura()) return;
    // The copy window receives modelo_, so the block is stored before it opens and all four slots
    // are redrawn after it closes.
    GuardarBloque();
    frmVentanaCopiarCB w(modelo_, this);
    w.exec();
    MostrarBloque();
    MostrarAciertos();
    RefrescarTitulo();
    MostrarResumen();
}

void frmCB::CargarCB() {
    if (SoloLectura()) return;
    // The callback writes only the signs of CB c. A result below 0 leaves everything untouched.
    const int n = CargarCBsDeApuestas(
        this, QStringLiteral("Cargar COLUMNAS BASE"),
        QStringLiteral("ERROR AL CARGAR LAS COLUMNAS BASE"), kCBMaximo,
        [this](int c, const FilasCB& f) { def_->CBSignos[std::size_t(c)] = f; });
    if (n < 0) return;
    // The signs the engine reads changed; the filter's switch stays as the player left it.
    modelo_.cambiosFiltros = true;
    // Only the signs changed, so the hit boxes are not redrawn.
    MostrarBloque();
    AvisarCBsCargadas(this, n, kCBMaximo);
    RefrescarTitulo();
    MostrarResumen();
}

int frmCB::CBInvalida(QString& mensaje) const {
    // Checks every CB, not just the shown block. A CB with signs but no condition, or with a
    // condition but no signs, stops the scan and its number is returned; a CB with both empty or
    // both filled passes.
    for (int c = 1; c <= kCBMaximo; ++c) {
        const bool signos = def_->ConSignos(c), condicion = def_->ConCondicion(c);
        if (!signos && condicion) {
            mensaje = QStringLiteral("ERROR en CB%1 : No ha rellenado ningún partido").arg(c);
            return c;
        }
        if (signos && !condicion) {
            mensaje = QStringLiteral(
                          "ERROR en CB%1 : Debe rellenar al menos un acierto o un fallo en la CB")
                          .arg(c);
            return c;
        }
    }
    return 0;
}

void frmCB::Volver() {
    // A read-only opening only looks: it leaves without storing or judging.
    if (!SoloLectura()) {
        // The block is stored before the check so the check sees the screen; on an error the
        // window stays open.
        GuardarBloque();
        QString mensaje;
        if (CBInvalida(mensaje)) {
            Error(this, mensaje);
            return;
        }
    }
    Salir();
}

}  // namespace mv
