/*
 * Edits the related-groups filter one group at a time. The working definition `def_` is built from
 * the model's filter. The grid shows group `g_`, with four subgroup columns of fifteen match boxes
 * and six condition sets per column. The grid is written back into `def_` by
 * `GuardarGrupoRelacionadoDePantalla` before the window switches group, adds from a file or
 * leaves. `cargando_` is raised around each load, so grid change signals do not mark the filter as
 * changed. On leaving, the groups are checked in order by `GrupoInvalido` and then compacted
 * before `Salir`.
 */
#include "filters/groups/windows/frmGruposRelacionados.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "filters/groups/windows/controles_grupos.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "model/bloques.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

frmGruposRelacionados::frmGruposRelacionados(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroGruposRelacionados, soloLectura, padre),
      def_(modelo.comb.filtros.gruposRelacionados, soloLectura) {
    auto* raiz = new QHBoxLayout(this);
    // The lambda builds the header button of subgroup `s`. The object name uses `s - 1`, while
    // `cmdSubgrupo_` is indexed by `s` itself, and the subgroup loops read slots 1 to 4.
    rejilla_ = new RejillaGrupos(
        this,
        [this](int s, QGridLayout* g, int col) {
            auto* b = new QToolButton(this);
            b->setObjectName(QStringLiteral("cmdTituloSUBGRUPO_%1").arg(s - 1));
            b->setToolTip(QStringLiteral("Inicializa este Subgrupo (sólo los partidos)"));
            b->setMinimumWidth(AnchoLista(this, 8));
            // Clearing a subgroup here removes only its match marks; its conditions stay in
            // `def_`.
            connect(b, &QToolButton::clicked, this, [this, s] { LimpiarSubgrupo(s); });
            cmdSubgrupo_[std::size_t(s)] = b;
            g->addWidget(b, 0, col, 1, 2, Qt::AlignCenter);
        },
        QStringLiteral("CONDICIONES EN CUALQUIERA DE LOS SUBGRUPOS"));
    raiz->addWidget(rejilla_);
    // While `cargando_` is set, box changes made by loading a group do not count as user edits.
    connect(rejilla_, &RejillaGrupos::CasillaCambiada, this, [this] {
        if (!cargando_) MarcarCambio();
    });
    connect(rejilla_, &RejillaGrupos::MarcarPulsado, this,
            [this](int s) { MarcarColumna(rejilla_, s); });
    connect(rejilla_, &RejillaGrupos::ModificarPulsado, this, &frmGruposRelacionados::Modificar);

    auto* derecha = new QVBoxLayout;
    raiz->addLayout(derecha);
    derecha->addWidget(new QLabel(QStringLiteral("RESERVAS GRUPO"), this));
    cboReservas_ = new QComboBox(this);
    cboReservas_->setObjectName(QStringLiteral("cboRESERVAS"));
    // Index 0, "---", means no reserve, and the letters A to J take indices 1 to 10. The index
    // itself is what `GuardarGrupoRelacionadoDePantalla` stores.
    cboReservas_->addItem(QStringLiteral("---"));
    for (char c = 'A'; c <= 'J'; ++c) cboReservas_->addItem(QString(QLatin1Char(c)));
    // The link decides whether the engine or RESERVAS runs the group.
    connect(cboReservas_, &QComboBox::activated, this, [this] {
        // Only the change flag is raised here; the chosen index reaches `def_` the next time the
        // screen is saved.
        if (!SoloLectura()) modelo_.cambiosFiltros = true;
    });
    derecha->addWidget(cboReservas_);
    derecha->addSpacing(12);
    lblNumeroGrupo_ = new QLabel(QStringLiteral("GRUPO 1"), this);
    lblNumeroGrupo_->setObjectName(QStringLiteral("lblNumeroGrupo"));
    QFont f = lblNumeroGrupo_->font();
    f.setBold(true);
    lblNumeroGrupo_->setFont(f);
    derecha->addWidget(lblNumeroGrupo_);
    Navegacion nav = CrearNavegacion(this, QStringLiteral("Ir a Gru. :"), derecha);
    cmdMenos_ = nav.menos;
    cmdMas_ = nav.mas;
    txtNumero_ = nav.numero;
    // `IrAGrupo` ignores numbers outside 1..`kGruposRelacionados`, so a press past either end does
    // nothing.
    connect(cmdMas_, &QToolButton::clicked, this, [this] { IrAGrupo(g_ + 1); });
    connect(cmdMenos_, &QToolButton::clicked, this, [this] { IrAGrupo(g_ - 1); });
    ValidarTecla(txtNumero_, kTeclaDigitosEnter, [this](QWidget*, QKeyEvent* e) {
        // Keys other than Return or Enter give false, so this handler does not consume them.
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        IrAGrupoEscrito();
        return true;
    });
    derecha->addStretch();
    Imagenes img =
        CrearImagenes(this, QStringLiteral("Inicializa el grupo en PANTALLA (aciertos y columnas)"),
                      QStringLiteral("Inicializa TODOS los grupos (aciertos y columnas)"), derecha);
    connect(img.iniPantalla, &QToolButton::clicked, this, &frmGruposRelacionados::InicializarGrupo);
    connect(img.iniTodos, &QToolButton::clicked, this, &frmGruposRelacionados::InicializarTodo);
    connect(img.volver, &QToolButton::clicked, this, &frmGruposRelacionados::Volver);
    connect(img.abrir, &QToolButton::clicked, this, [this] { LeerFichero(true); });
    connect(img.anadir, &QToolButton::clicked, this, [this] { LeerFichero(false); });

    // The base is shown once, before group 1 is loaded, and the read-only lock is applied last,
    // after the first load.
    rejilla_->MostrarBase(modelo.comb.base);
    RefrescarTitulo();
    IrAlPrimerGrupoRelacionado();
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

void frmGruposRelacionados::RefrescarTitulo() {
    setWindowTitle(QStringLiteral("GRUPOS RELACIONADOS ") +
                   QString::fromStdString(
                       ContarBloquesFiltro(modelo_.comb.filtros, "GRUPOSRELACIONADOS", false)));
}

// Writes the four member columns into rows `Fila(g_, 1..4)` and stores the reserve index.
// Conditions are not read here, because `Modificar` already writes them straight into `def_`.
void frmGruposRelacionados::GuardarGrupoRelacionadoDePantalla() {
    for (int s = 1; s <= 4; ++s)
        rejilla_->LeerMiembros(
            s, def_->GruposRelacionadosSubgrupos[std::size_t(DefGruposRelacionados::Fila(g_, s))]);
    def_->GruposRelacionadosReserva[std::size_t(g_)] = std::int16_t(cboReservas_->currentIndex());
}

// Loads only the match boxes. `MostrarGrupoRelacionado` fills in the conditions, subgroup titles
// and reserve, so callers run both, in this order.
void frmGruposRelacionados::CargarGrupoRelacionadoEnPantalla() {
    for (int s = 1; s <= 4; ++s)
        rejilla_->PonerMiembros(
            s, def_->GruposRelacionadosSubgrupos[std::size_t(DefGruposRelacionados::Fila(g_, s))]);
}

void frmGruposRelacionados::MostrarGrupoRelacionado() {
    rejilla_->VaciarCajas();
    for (int c = 1; c <= 4; ++c) {
        // `Condicion` gives the six sets of one row, each written into grid cell `(q, c)`.
        const auto sets = def_->Condicion(DefGruposRelacionados::Fila(g_, c));
        for (int q = 0; q < 6; ++q) rejilla_->Escribir(q, c, *sets[std::size_t(q)]);
    }
    for (int s = 1; s <= 4; ++s)
        cmdSubgrupo_[std::size_t(s)]->setText(
            QStringLiteral("Subgrupo %1").arg(DefGruposRelacionados::Fila(g_, s)));
    const int r = def_->GruposRelacionadosReserva[std::size_t(g_)];
    // A stored reserve outside 0..`kReservas` is shown as "---" but is left unchanged in `def_`.
    cboReservas_->setCurrentIndex(r >= 0 && r <= kReservas ? r : 0);
}

// Does not save the screen first. It is used at opening and after the data was reset or replaced,
// when the shown group no longer matters.
void frmGruposRelacionados::IrAlPrimerGrupoRelacionado() {
    cargando_ = true;
    g_ = 1;
    def_->GruposRelacionadosGrupoActual = 1;
    lblNumeroGrupo_->setText(QStringLiteral("GRUPO 1"));
    CargarGrupoRelacionadoEnPantalla();
    cmdMenos_->setEnabled(false);
    cmdMas_->setEnabled(true);
    MostrarGrupoRelacionado();
    txtNumero_->setText(QStringLiteral("1"));
    cargando_ = false;
}

void frmGruposRelacionados::IrAGrupo(int n) {
    if (n < 1 || n > kGruposRelacionados) return;
    cargando_ = true;
    // The save must come before `g_` changes, because it writes into the rows of the current
    // group. For example, going from 3 to 4 writes rows `Fila(3, 1..4)`, then loads `Fila(4,
    // 1..4)`.
    GuardarGrupoRelacionadoDePantalla();
    g_ = n;
    def_->GruposRelacionadosGrupoActual = std::int16_t(n);
    lblNumeroGrupo_->setText(QStringLiteral("GRUPO %1").arg(n));
    CargarGrupoRelacionadoEnPantalla();
    MostrarGrupoRelacionado();
    cmdMas_->setEnabled(n < kGruposRelacionados);
    cmdMenos_->setEnabled(n > 1);
    cargando_ = false;
    RefrescarTitulo();
}

void frmGruposRelacionados::IrAGrupoEscrito() {
    // An out-of-range number only shows the error. Either way, the box gets the focus back with
    // its text selected, ready for another try.
    const int v = NumeroInicial(txtNumero_->text());
    if (v < 1 || v > kGruposRelacionados)
        Error(this, QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y 100"));
    else
        IrAGrupo(v);
    RefrescarTitulo();
    txtNumero_->setFocus();
    txtNumero_->selectAll();
}

void frmGruposRelacionados::LimpiarSubgrupo(int s) {
    for (int m = 1; m <= 15; ++m) rejilla_->Casilla(s, m)->setChecked(false);
    // The subgroup's row in `def_` is cleared at once, not on the next save.
    def_->GruposRelacionadosSubgrupos[std::size_t(DefGruposRelacionados::Fila(g_, s))] = {};
}

// Has a side effect: it stores the grid's members into `def_` while counting. It returns the count
// of the fullest subgroup; for example, subgroups with 3, 5, 0 and 2 marks give 5.
int frmGruposRelacionados::CalcularMaximoPartidosGrupo() {
    int maximo = 0;
    for (int s = 1; s <= 4; ++s) {
        auto& fila =
            def_->GruposRelacionadosSubgrupos[std::size_t(DefGruposRelacionados::Fila(g_, s))];
        rejilla_->LeerMiembros(s, fila);
        int n = 0;
        for (int m = 1; m <= 15; ++m) n += fila[std::size_t(m)] != 0;
        maximo = std::max(maximo, n);
    }
    return maximo;
}

void frmGruposRelacionados::Modificar(int q, int c) {
    if (SoloLectura()) return;
    // The count of the fullest subgroup is passed to `ElegirConjunto` as the upper bound of the
    // allowed counts.
    const int maximo = CalcularMaximoPartidosGrupo();
    // This is a reference into `def_`, so `ElegirConjunto` edits condition `q` of column `c` in
    // place, and the grid cell is rewritten from it afterwards.
    Aciertos16& set = *def_->Condicion(DefGruposRelacionados::Fila(g_, c))[std::size_t(q)];
    ElegirConjunto(
        this,
        QStringLiteral("NUMERO de %1").arg(QLatin1String(RejillaGrupos::kTitulos[std::size_t(q)])),
        set, maximo);
    rejilla_->Escribir(q, c, set);
    MarcarCambio();
}

void frmGruposRelacionados::InicializarGrupo() {
    if (SoloLectura()) return;
    if (!Preguntar(this, QStringLiteral("SE BORRARA EL GRUPO EN PANTALLA, ¿ DESEA CONTINUAR ?")))
        return;
    // Clears, for the current group only, every condition set, match mark, subgroup row and the
    // reserve.
    rejilla_->VaciarCajas();
    for (int s = 1; s <= 4; ++s) {
        const int f = DefGruposRelacionados::Fila(g_, s);
        for (Aciertos16* a : def_->Condicion(f)) *a = {};
        for (int m = 1; m <= 15; ++m) rejilla_->Casilla(s, m)->setChecked(false);
        def_->GruposRelacionadosSubgrupos[std::size_t(f)] = {};
    }
    cboReservas_->setCurrentIndex(0);
    def_->GruposRelacionadosReserva[std::size_t(g_)] = 0;
    modelo_.cambiosFiltros = true;
    RefrescarTitulo();
}

void frmGruposRelacionados::InicializarTodo() {
    if (SoloLectura()) return;
    if (!Preguntar(this,
                   QStringLiteral("SE BORRARAN TODOS LOS GRUPOS DEL FILTRO, ¿ DESEA CONTINUAR ?")))
        return;
    *def_ = DefGruposRelacionados{};
    IrAlPrimerGrupoRelacionado();
    modelo_.cambiosFiltros = true;
    modelo_.comb.chkCondicionar[kFiltroGruposRelacionados] = false;
    RefrescarTitulo();
}

int frmGruposRelacionados::GrupoInvalido(QString& mensaje) const {
    for (int g = 1; g <= kGruposRelacionados; ++g) {
        // `n` is the number of filled subgroups and `k` the number of conditions in use. The rules
        // are tried in order: `k > n`, then `n >= 1` with `k == 0`, then a reserve on a group with
        // `n == k == 0`. For example, `n = 2` with `k = 3` fails the first rule.
        const int n = def_->SubgruposLlenos(g), k = def_->CondicionesEnUso(g);
        QString motivo;
        if (k > n)
            motivo = QStringLiteral(" : No puede haber más condiciones que subgrupos activados");
        else if (n >= 1 && k == 0)
            motivo = QStringLiteral(
                " : Si activa un subgrupo, debe de haber al menos una condición marcada");
        else if (def_->GruposRelacionadosReserva[std::size_t(g)] > 0 && n == 0 && k == 0)
            motivo = QStringLiteral(
                " : No se puede activar la RESERVA porque no hay columnas activas en el grupo");
        if (!motivo.isEmpty()) {
            mensaje = QStringLiteral("ERROR en GRUPO %1").arg(g) + motivo;
            return g;
        }
    }
    return 0;
}

// Only member rows move; conditions stay at their rows. For example, with subgroups 1 and 3
// filled, 1 stays, 3 moves to slot 2, and slots 3 and 4 are emptied.
void frmGruposRelacionados::CompactarSubgrupos(DefGruposRelacionados& d) {
    for (int g = 1; g <= kGruposRelacionados; ++g) {
        std::array<Miembros16, 4> llenos{};
        int n = 0;
        for (int s = 1; s <= 4; ++s) {
            const int f = DefGruposRelacionados::Fila(g, s);
            if (d.SubgrupoLleno(f))
                llenos[std::size_t(n++)] = d.GruposRelacionadosSubgrupos[std::size_t(f)];
        }
        for (int s = 1; s <= 4; ++s)
            d.GruposRelacionadosSubgrupos[std::size_t(DefGruposRelacionados::Fila(g, s))] =
                s <= n ? llenos[std::size_t(s - 1)] : Miembros16{};
    }
}

void frmGruposRelacionados::LeerFichero(bool reemplazar) {
    if (SoloLectura()) return;
    // When adding, the shown group is stored first so it is kept in `def_`. When replacing,
    // nothing is stored, because the data is replaced.
    if (!reemplazar) {
        cargando_ = true;
        GuardarGrupoRelacionadoDePantalla();
        cargando_ = false;
    }
    if (LeerDeBase(this, modelo_, kFiltroGruposRelacionados, reemplazar))
        IrAlPrimerGrupoRelacionado();
    RefrescarTitulo();
}

void frmGruposRelacionados::Volver() {
    // A read-only opening stores, checks and compacts nothing: it only looks.
    if (SoloLectura()) {
        Salir();
        return;
    }
    // The order is store, check, then compact. If any group fails the check, the window stays open
    // on its message and nothing is compacted.
    GuardarGrupoRelacionadoDePantalla();
    QString mensaje;
    if (GrupoInvalido(mensaje)) {
        Error(this, mensaje);
        return;
    }
    CompactarSubgrupos(*def_);
    Salir();
}

}  // namespace mv
