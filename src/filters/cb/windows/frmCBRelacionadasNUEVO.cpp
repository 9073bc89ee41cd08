/*
 * Edits the related-base-columns filter one group at a time. Each group holds kCBPorGrupo sign
 * columns, one allowed-hits set per column and a reserve index. GuardarGrupo copies the screen's
 * columns and reserve into def_, and MostrarGrupo shows the group named by
 * CBRelacionadasGrupoActual, so paging stores before it switches. Loads, resets and the hits
 * picker change def_ and then redraw. Leaving stores the group, will not close while a group
 * breaks a rule in GrupoInvalido, and then moves each group's filled columns to its front; a
 * read-only opening does none of this.
 */
#include "filters/cb/windows/frmCBRelacionadasNUEVO.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "basefile/windows/base_ventanas.h"
#include "filters/cb/windows/cargar_apuestas.h"
#include "filters/cb/windows/marco_cb.h"
#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "model/bloques.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

frmCBRelacionadasNUEVO::frmCBRelacionadasNUEVO(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroCBRelacionadas, soloLectura, padre),
      def_(modelo.comb.filtros.cbRelacionadas, soloLectura) {
    // The base column starts at row 1 of grid column 0. Slot k sits at column 3 + 4(k-1) and spans
    // three columns, with its title in row 0, signs from row 1, hit box in row 17 and button in
    // row 18. Row 15 is a 6-pixel spacer and row 16 holds the shared header.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(2);
    auto* base = CrearColumnaBase(this, g, 0, 1);
    for (int k = 1; k <= kCBPorGrupo; ++k) {
        const int col = 3 + 4 * (k - 1);
        g->setColumnMinimumWidth(col - 1, 8);
        auto* titulo = BotonTexto(this, QStringLiteral("cmdTituloCBREL_%1").arg(k - 1), QString(),
                                  QStringLiteral("Inicializa esta columna"));
        cmdTituloCBREL_[std::size_t(k)] = titulo;
        g->addWidget(titulo, 0, col, 1, 3, Qt::AlignHCenter);
        columnas_[std::size_t(k)] = new ColumnaSignos(
            this, g, k, 1, col, {ColumnaSignos::Ocultos::Conservar, QSize(18, 18), 9});
        auto* caja = CajaLista(this, QStringLiteral("txtAciertos_C%1").arg(k), 3 * 20 + 6);
        txtAciertos_[std::size_t(k)] = caja;
        g->addWidget(caja, 17, col, 1, 3);
        auto* m = BotonTexto(this, QStringLiteral("cmdModificar_%1").arg(k - 1),
                             QStringLiteral("Modificar"), QStringLiteral("Modifica los aciertos"));
        g->addWidget(m, 18, col, 1, 3, Qt::AlignHCenter);
        connect(columnas_[std::size_t(k)], &ColumnaSignos::Cambiada, this,
                [this] { MarcarCambio(); });
        // Clears only this column's signs; its hit set stays.
        connect(titulo, &QToolButton::clicked, this, [this, k] { LimpiarCB(k); });
        connect(m, &QToolButton::clicked, this, [this, k] { Modificar(k); });
    }
    auto* cabecera = Etiqueta(this, QStringLiteral("lbltitulo_1"),
                              QStringLiteral("ACIERTOS EN CUALQUIER COLUMNA DEL GRUPO"));
    QFont fb = cabecera->font();
    fb.setBold(true);
    cabecera->setFont(fb);
    g->setRowMinimumHeight(15, 6);
    // A span of 4*kCBPorGrupo - 1 starting at column 3 ends at column 4*kCBPorGrupo + 1, the last
    // grid column of the last slot, so the header covers the whole group.
    g->addWidget(cabecera, 16, 3, 1, 4 * kCBPorGrupo - 1, Qt::AlignHCenter);
    picTooltip_ = CrearPanelEquipos(this, base);

    // The group, paging, the reserve.
    auto* arriba = new QHBoxLayout;
    const BotonesMenosMas botonesPaso = CrearBotonesPaso(this);
    cmdMenos_ = botonesPaso.menos;
    cmdMas_ = botonesPaso.mas;
    lblNumeroGrupo_ = Etiqueta(this, QStringLiteral("lblNumeroGrupo"), QString());
    lblNumeroGrupo_->setFont(fb);
    lblNumeroGrupo_->setAlignment(Qt::AlignCenter);
    // Sized for the text "GRUPO 100" plus a margin, so a three-digit group number fits.
    lblNumeroGrupo_->setMinimumWidth(
        QFontMetrics(fb).horizontalAdvance(QStringLiteral("GRUPO 100")) + 16);
    arriba->addWidget(cmdMenos_);
    arriba->addWidget(lblNumeroGrupo_);
    arriba->addWidget(cmdMas_);
    arriba->addSpacing(24);
    arriba->addWidget(Etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Ir a Gru. :")));
    txtNumeroGRUPO_ =
        CajaIrA(this, QStringLiteral("txtNumeroGRUPO"), 3, 48,
                QStringLiteral("Introduzca aquí el número de GRUPO a mostrar y pulse Enter"),
                [this] { IrAGrupoEscrito(); });
    arriba->addWidget(txtNumeroGRUPO_);
    arriba->addSpacing(24);
    auto* rotuloReserva =
        Etiqueta(this, QStringLiteral("lbltitulo_0"), QStringLiteral("RESERVAS GRUPO"));
    rotuloReserva->setFont(fb);
    arriba->addWidget(rotuloReserva);
    cboRESERVAS_ = new QComboBox(this);
    cboRESERVAS_->setObjectName(QStringLiteral("cboRESERVAS"));
    // Index 0 ("---") means no reserve, and indices 1 to 10 are the letters A to J; GuardarGrupo
    // stores the index itself.
    cboRESERVAS_->addItem(QStringLiteral("---"));
    for (int r = 1; r <= 10; ++r) cboRESERVAS_->addItem(QString(QChar(u'A' + r - 1)));
    connect(cboRESERVAS_, &QComboBox::activated, this, [this] {
        // Linking a group to a reserve takes it out of the filter's own pass.
        if (!SoloLectura()) modelo_.cambiosFiltros = true;
    });
    arriba->addWidget(cboRESERVAS_);
    arriba->addStretch();

    auto* cmdVolver = BotonVolver(this);
    auto* cmdAbrir = BotonAbrirFiltro(this);
    const auto [cmdAdd, cmdCargar] = CrearBotonesCargaCB(this);
    auto* cmdIni1 =
        BotonInicializar(this, QStringLiteral("cmdIniGRUPOS1"),
                         QStringLiteral("Inicializa el grupo en PANTALLA (aciertos y columnas)"));
    auto* cmdIniAll =
        BotonInicializar(this, QStringLiteral("cmdIniGRUPOSALL"),
                         QStringLiteral("Inicializa TODOS los grupos (aciertos y columnas)"));
    auto* imagenes = new QVBoxLayout;
    imagenes->addWidget(ConMarco(this, cmdAbrir, QStringLiteral("ShapeBorde_0")));
    imagenes->addWidget(ConMarco(this, cmdAdd, QStringLiteral("ShapeBorde_2")));
    imagenes->addWidget(ConMarco(this, cmdCargar, QStringLiteral("ShapeBorde_3")));
    imagenes->addWidget(cmdIni1);
    imagenes->addWidget(cmdIniAll);
    imagenes->addStretch();
    imagenes->addWidget(ConMarco(this, cmdVolver, QStringLiteral("ShapeBorde_1")));

    connect(cmdMas_, &QToolButton::clicked, this, [this] { IrAGrupo(Grupo() + 1); });
    connect(cmdMenos_, &QToolButton::clicked, this, [this] { IrAGrupo(Grupo() - 1); });
    connect(cmdVolver, &QToolButton::clicked, this, &frmCBRelacionadasNUEVO::Volver);
    connect(cmdAbrir, &QToolButton::clicked, this, [this] { CargarFiltroBase(true); });
    connect(cmdAdd, &QToolButton::clicked, this, [this] { CargarFiltroBase(false); });
    connect(cmdCargar, &QToolButton::clicked, this, &frmCBRelacionadasNUEVO::CargarCB);
    connect(cmdIni1, &QToolButton::clicked, this, &frmCBRelacionadasNUEVO::InicializarGrupo);
    connect(cmdIniAll, &QToolButton::clicked, this, &frmCBRelacionadasNUEVO::InicializarTodo);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(14);
    cuerpo->addLayout(g);
    cuerpo->addWidget(picTooltip_, 0, Qt::AlignTop);
    cuerpo->addLayout(imagenes);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(14, 12, 14, 12);
    raiz->setSpacing(10);
    raiz->addLayout(arriba);
    raiz->addLayout(cuerpo);
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    PrepararColumnas(this, std::span(columnas_).subspan(1), modelo_.comb.base, soloLectura);
    RefrescarTitulo();
    IrAlPrimerGrupo();
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

void frmCBRelacionadasNUEVO::RefrescarTitulo() {
    setWindowTitle(
        QStringLiteral("COLUMNAS BASE RELACIONADAS ") +
        QString::fromStdString(ContarBloquesFiltro(modelo_.comb.filtros, "CBRELACIONADAS", false)));
}

void frmCBRelacionadasNUEVO::GuardarGrupo() {
    // A read-only opening stores nothing, not even into its own copy.
    if (SoloLectura()) return;
    for (int k = 1; k <= kCBPorGrupo; ++k)
        columnas_[std::size_t(k)]->Guardar(def_->CBRelacionadasSignos[std::size_t(CB(k))]);
    // The reserve is kept per group, at index Grupo(), not per CB.
    def_->CBRelacionadasReserva[std::size_t(Grupo())] = std::int16_t(cboRESERVAS_->currentIndex());
}

void frmCBRelacionadasNUEVO::MostrarGrupo() {
    for (int k = 1; k <= kCBPorGrupo; ++k)
        columnas_[std::size_t(k)]->Mostrar(def_->CBRelacionadasSignos[std::size_t(CB(k))]);
    const int r = def_->CBRelacionadasReserva[std::size_t(Grupo())];
    // A stored value outside 0 to 10 is shown as "---".
    cboRESERVAS_->setCurrentIndex(r >= 0 && r <= 10 ? r : 0);
    lblNumeroGrupo_->setText(QStringLiteral("GRUPO %1").arg(Grupo()));
    for (int k = 1; k <= kCBPorGrupo; ++k)
        cmdTituloCBREL_[std::size_t(k)]->setText(QStringLiteral("CB%1").arg(CB(k)));
    cmdMas_->setEnabled(Grupo() < kCBRelGrupos);
    cmdMenos_->setEnabled(Grupo() > 1);
    MostrarAciertos();
}

void frmCBRelacionadasNUEVO::MostrarAciertos() {
    for (int k = 1; k <= kCBPorGrupo; ++k)
        txtAciertos_[std::size_t(k)]->setText(
            TextoLista(def_->CBRelacionadasAciertos[std::size_t(CB(k))]));
}

// Sets group 1 without storing the screen, so it is used at opening and after def_ has been
// replaced.
void frmCBRelacionadasNUEVO::IrAlPrimerGrupo() {
    def_->CBRelacionadasGrupoActual = 1;
    MostrarGrupo();
    txtNumeroGRUPO_->setText(QStringLiteral("1"));
}

void frmCBRelacionadasNUEVO::IrAGrupo(int g) {
    // Out-of-range groups are ignored. The store comes first because CB(k) and Grupo() change with
    // the group number.
    if (g < 1 || g > kCBRelGrupos) return;
    GuardarGrupo();
    def_->CBRelacionadasGrupoActual = std::int16_t(g);
    MostrarGrupo();
    RefrescarTitulo();
}

void frmCBRelacionadasNUEVO::IrAGrupoEscrito() {
    int n = 0;
    // On a bad number the group stays as it is; the title is refreshed on both paths.
    if (NumeroInicial(txtNumeroGRUPO_->text(), n) && n >= 1 && n <= kCBRelGrupos)
        IrAGrupo(n);
    else
        Error(
            this,
            QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y %1").arg(kCBRelGrupos));
    txtNumeroGRUPO_->setFocus();
    txtNumeroGRUPO_->selectAll();
    RefrescarTitulo();
}

void frmCBRelacionadasNUEVO::Modificar(int k) {
    if (SoloLectura()) return;
    GuardarGrupo();
    int maximo = 0;
    // The limit is the largest filled-row count among all of the group's columns, not only column
    // k, since the header counts hits in any column of the group. With filled counts 8, 12 and 0,
    // maximo is 12.
    for (int s = 1; s <= kCBPorGrupo; ++s) {
        int n = 0;
        for (int r = 1; r <= 15; ++r)
            n += def_->CBRelacionadasSignos[std::size_t(CB(s))][std::size_t(r)] != "---";
        maximo = std::max(maximo, n);
    }
    // set is edited in place through the reference.
    Aciertos16& set = def_->CBRelacionadasAciertos[std::size_t(CB(k))];
    ElegirAciertosCB(this, QStringLiteral("ACIERTOS SOBRE GRUPO %1").arg(Grupo()), set, maximo);
    txtAciertos_[std::size_t(k)]->setText(TextoLista(set));
    MarcarCambio();
}

void frmCBRelacionadasNUEVO::LimpiarCB(int k) {
    if (SoloLectura()) return;
    def_->CBRelacionadasSignos[std::size_t(CB(k))] = FilasVacias();
    columnas_[std::size_t(k)]->Limpiar();
    MarcarCambio();
}

void frmCBRelacionadasNUEVO::InicializarGrupo() {
    if (SoloLectura()) return;
    if (!Preguntar(this, QStringLiteral("SE BORRARA EL GRUPO EN PANTALLA, ¿ DESEA CONTINUAR ?")))
        return;
    // The shown group's signs and hit sets are cleared and its reserve goes back to 0, while the
    // group number stays.
    for (int k = 1; k <= kCBPorGrupo; ++k) {
        def_->CBRelacionadasSignos[std::size_t(CB(k))] = FilasVacias();
        def_->CBRelacionadasAciertos[std::size_t(CB(k))] = {};
    }
    def_->CBRelacionadasReserva[std::size_t(Grupo())] = 0;
    MostrarGrupo();
    MarcarCambio();
    RefrescarTitulo();
}

void frmCBRelacionadasNUEVO::InicializarTodo() {
    if (SoloLectura()) return;
    if (!Preguntar(this,
                   QStringLiteral("SE BORRARAN TODOS LOS GRUPOS DEL FILTRO, ¿ DESEA CONTINUAR ?")))
        return;
    *def_ = DefCBRelacionadas{};
    IrAlPrimerGrupo();
    // This filter's reset leaves it switched on, as every edit does.
    MarcarCambio();
    RefrescarTitulo();
}

void frmCBRelacionadasNUEVO::CargarFiltroBase(bool reemplazar) {
    if (SoloLectura()) return;
    if (!reemplazar) GuardarGrupo();
    if (CargarFiltroDesdeBase(this, modelo_, filtro_, reemplazar)) IrAlPrimerGrupo();
    RefrescarTitulo();
}

void frmCBRelacionadasNUEVO::CargarCB() {
    if (SoloLectura()) return;
    // Up to kCBPorGrupo columns go into slots 1 onward of the shown group. A result below 0 leaves
    // everything as it was.
    const int n = CargarCBsDeApuestas(
        this, QStringLiteral("Cargar COLUMNAS BASE en el Grupo"),
        QStringLiteral("ERROR AL CARGAR LAS COLUMNAS BASE EN EL GRUPO"), kCBPorGrupo,
        [this](int k, const FilasCB& f) { def_->CBRelacionadasSignos[std::size_t(CB(k))] = f; });
    if (n < 0) return;
    // The signs the engine reads changed; the filter's switch stays as the player left it.
    modelo_.cambiosFiltros = true;
    MostrarGrupo();
    AvisarCBsCargadas(this, n, kCBPorGrupo);
    RefrescarTitulo();
}

int frmCBRelacionadasNUEVO::GrupoInvalido(QString& mensaje) const {
    // For group h, j adds FilasConSignos over its columns and k adds ConjuntoConFlags over their
    // hit sets, at indices kCBPorGrupo*(h-1)+s. The three rules are tried in order, and the first
    // group that breaks one is returned; 0 means every group passes. For example, j = 2 with k = 3
    // fails the first rule, and j = 0 with a reserve set fails the third.
    for (int h = 1; h <= kCBRelGrupos; ++h) {
        int j = 0, k = 0;
        for (int s = 1; s <= kCBPorGrupo; ++s) {
            const auto n = std::size_t(kCBPorGrupo * (h - 1) + s);
            j += FilasConSignos(def_->CBRelacionadasSignos[n]);
            k += ConjuntoConFlags(def_->CBRelacionadasAciertos[n]);
        }
        const QString grupo = QStringLiteral("ERROR en GRUPO %1 : ").arg(h);
        if (k > j)
            mensaje =
                grupo +
                QStringLiteral("No puede haber más condiciones de aciertos que columnas activas");
        else if (j > 0 && k == 0)
            mensaje =
                grupo +
                QStringLiteral(
                    "Si activa una columna, debe de haber al menos una condición de aciertos");
        else if (def_->CBRelacionadasReserva[std::size_t(h)] > 0 && j == 0)
            mensaje =
                grupo +
                QStringLiteral(
                    "No se puede activar la RESERVA porque no hay columnas activas en el grupo");
        else
            continue;
        return h;
    }
    return 0;
}

void frmCBRelacionadasNUEVO::Compactar() {
    for (int h = 1; h <= kCBRelGrupos; ++h) {
        // primera is the first slot of group h, and the + 1 skips slot 0. Only the signs are
        // reordered; the hit sets and reserves stay at their slots.
        auto primera = def_->CBRelacionadasSignos.begin() + kCBPorGrupo * (h - 1) + 1;
        // The filled CBs first, in their order; the empty ones after them.
        std::stable_partition(primera, primera + kCBPorGrupo,
                              [](const FilasCB& f) { return FilasConSignos(f); });
    }
}

void frmCBRelacionadasNUEVO::Volver() {
    // A read-only opening only looks: it leaves without storing, judging or compacting.
    if (!SoloLectura()) {
        // The group is stored, then checked, then compacted, so compacting runs only when every
        // group passes, just before the window closes.
        GuardarGrupo();
        QString mensaje;
        if (GrupoInvalido(mensaje)) {
            Error(this, mensaje);
            return;
        }
        Compactar();
    }
    Salir();
}

}  // namespace mv
