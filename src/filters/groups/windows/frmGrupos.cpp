/*
 * Editor window for the general groups: it shows four groups at a time from def_, which wraps the
 * model's general-group definition, and writes the screen back into it before a block change,
 * before adding from a file and on leaving. The grid's signals route to handlers that change def_
 * and mark the filters as changed; navigation saves, changes bloque_ and redraws with cargando_
 * set, so ticks made by the code itself are not taken as edits. Leaving checks every group with
 * GrupoInvalido and stays open on the first failure; a read-only opening edits nothing and leaves
 * without checks.
 */
#include "filters/groups/windows/frmGrupos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "filters/groups/windows/controles_grupos.h"
#include "filters/windows/frmAciertos.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "model/bloques.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

frmGrupos::frmGrupos(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroGruposGenerales, soloLectura, padre),
      def_(modelo.comb.filtros.gruposGenerales, soloLectura) {
    auto* raiz = new QHBoxLayout(this);
    // The grid calls this once per column i (1..4) to build its header; the arrays are indexed by
    // i, so slot 0 stays unused, while the object names use i-1 and run 0..3.
    rejilla_ = new RejillaGrupos(this, [this](int i, QGridLayout* g, int col) {
        auto* cab = new QVBoxLayout;
        cab->setSpacing(2);
        cmdTitulo_[std::size_t(i)] = new QToolButton(this);
        cmdTitulo_[std::size_t(i)]->setObjectName(QStringLiteral("cmdTituloGRUPO_%1").arg(i - 1));
        cmdTitulo_[std::size_t(i)]->setToolTip(
            QStringLiteral("Inicializa este Grupo (sólo los partidos)"));
        cmdTitulo_[std::size_t(i)]->setMinimumWidth(60);
        connect(cmdTitulo_[std::size_t(i)], &QToolButton::clicked, this,
                [this, i] { LimpiarMiembros(i); });
        txtNombre_[std::size_t(i)] = new QLineEdit(this);
        txtNombre_[std::size_t(i)]->setObjectName(QStringLiteral("txtNombreGrupo_%1").arg(i - 1));
        txtNombre_[std::size_t(i)]->setMaxLength(30);
        txtNombre_[std::size_t(i)]->setFixedWidth(AnchoLista(this, 8) + 28);
        chkActivar_[std::size_t(i)] = new QCheckBox(QStringLiteral("Activo"), this);
        chkActivar_[std::size_t(i)]->setObjectName(QStringLiteral("chkActivarGRUPO_%1").arg(i - 1));
        chkActivar_[std::size_t(i)]->setToolTip(QStringLiteral("Activar/desactivar GRUPO"));
        // The switch decides whether the engine runs the group.
        connect(chkActivar_[std::size_t(i)], &QCheckBox::clicked, this, [this] {
            if (!SoloLectura()) modelo_.cambiosFiltros = true;
        });
        cab->addWidget(cmdTitulo_[std::size_t(i)], 0, Qt::AlignCenter);
        cab->addWidget(txtNombre_[std::size_t(i)]);
        cab->addWidget(chkActivar_[std::size_t(i)], 0, Qt::AlignCenter);
        g->addLayout(cab, 0, col, 1, 2);
    });
    raiz->addWidget(rejilla_);
    connect(rejilla_, &RejillaGrupos::CasillaCambiada, this, &frmGrupos::CasillaCambiada);
    connect(rejilla_, &RejillaGrupos::MarcarPulsado, this, &frmGrupos::Marcar);
    connect(rejilla_, &RejillaGrupos::ModificarPulsado, this, &frmGrupos::Modificar);

    auto* derecha = new QVBoxLayout;
    raiz->addLayout(derecha);
    Navegacion nav = CrearNavegacion(this, QStringLiteral("Ir a Gru.:"), derecha);
    cmdMenos_ = nav.menos;
    cmdMas_ = nav.mas;
    txtNumero_ = nav.numero;
    connect(cmdMas_, &QToolButton::clicked, this, [this] { IrABloque(bloque_ + 1); });
    connect(cmdMenos_, &QToolButton::clicked, this, [this] { IrABloque(bloque_ - 1); });
    // Return or Enter jumps to the typed group and true marks the key as handled; any other key
    // returns false and is left to the rule kTeclaDigitosEnter sets.
    ValidarTecla(txtNumero_, kTeclaDigitosEnter, [this](QWidget*, QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        IrAGrupoEscrito();
        return true;
    });
    derecha->addStretch();
    Imagenes img = CrearImagenes(
        this,
        QStringLiteral(
            "Inicializa todos los valores (aciertos y partidos) de los grupos en PANTALLA"),
        QStringLiteral("Inicializa todos los valores (aciertos y partidos) de TODOS los grupos"),
        derecha);
    connect(img.iniPantalla, &QToolButton::clicked, this, &frmGrupos::InicializarPantalla);
    connect(img.iniTodos, &QToolButton::clicked, this, &frmGrupos::InicializarTodo);
    connect(img.volver, &QToolButton::clicked, this, &frmGrupos::Volver);
    connect(img.abrir, &QToolButton::clicked, this, [this] { LeerFichero(true); });
    connect(img.anadir, &QToolButton::clicked, this, [this] { LeerFichero(false); });

    rejilla_->MostrarBase(modelo.comb.base);
    RefrescarTitulo();
    // Filling block 1 runs with cargando_ set, so the initial ticks do not count as a change.
    MostrarPrimerBloque();
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

void frmGrupos::RefrescarTitulo() {
    // The count is recomputed from modelo_.comb.filtros each time, so callers refresh the title
    // after anything that can change what is filled.
    setWindowTitle(QStringLiteral("GRUPOS GENERALES ") +
                   QString::fromStdString(
                       ContarBloquesFiltro(modelo_.comb.filtros, "GRUPOS GENERALES", false)));
}

void frmGrupos::GuardarBloque() {
    // Only members, names and switches come from the screen: the six sets are never read back,
    // because Modificar and the initializers write them into def_ directly.
    for (int i = 1; i <= 4; ++i)
        rejilla_->LeerMiembros(i, def_->GruposGeneralesPartidos[std::size_t(Grupo(i))]);
    for (int i = 1; i <= 4; ++i) {
        const auto g = std::size_t(Grupo(i));
        def_->GruposGeneralesNombre[g] = txtNombre_[std::size_t(i)]->text().trimmed().toStdString();
        def_->GruposGeneralesActivo[g] = chkActivar_[std::size_t(i)]->isChecked() ? 1 : 0;
    }
}

void frmGrupos::MostrarBloque() {
    // Boxes are emptied first so a set left empty in the new block shows no leftover value; the
    // title button shows the group number, e.g. block 3, column 2 is group 4*(3-1)+2 = 10.
    rejilla_->VaciarCajas();
    for (int i = 1; i <= 4; ++i) {
        const int g = Grupo(i);
        const auto sets = def_->Conjuntos(g);
        for (int q = 0; q < 6; ++q) rejilla_->Escribir(q, i, *sets[std::size_t(q)]);
        rejilla_->PonerMiembros(i, def_->GruposGeneralesPartidos[std::size_t(g)]);
        cmdTitulo_[std::size_t(i)]->setText(QString::number(g));
        txtNombre_[std::size_t(i)]->setText(
            QString::fromStdString(def_->GruposGeneralesNombre[std::size_t(g)]));
        chkActivar_[std::size_t(i)]->setChecked(def_->GruposGeneralesActivo[std::size_t(g)] != 0);
    }
}

// Never calls GuardarBloque, so whatever the screen held is dropped; it serves the first display
// and the redisplay after a file load, where def_ is the one to show.
void frmGrupos::MostrarPrimerBloque() {
    cargando_ = true;
    bloque_ = 1;
    def_->GruposGeneralesBloqueActual = 1;
    cmdMenos_->setEnabled(false);
    cmdMas_->setEnabled(true);
    MostrarBloque();
    txtNumero_->setText(QStringLiteral("1"));
    cargando_ = false;
}

void frmGrupos::IrABloque(int n) {
    // Out-of-range blocks are ignored, which also makes "-" on block 1 and "+" on the last block
    // harmless.
    if (n < 1 || n > kGruposGenerales / 4) return;
    cargando_ = true;
    // Saving must come before bloque_ changes, since Grupo() maps columns through bloque_; the
    // other order would write the screen into the new block's groups.
    GuardarBloque();
    bloque_ = n;
    def_->GruposGeneralesBloqueActual = std::int16_t(n);
    MostrarBloque();
    cmdMas_->setEnabled(n < kGruposGenerales / 4);
    cmdMenos_->setEnabled(n > 1);
    cargando_ = false;
    RefrescarTitulo();
}

void frmGrupos::IrAGrupoEscrito() {
    const int v = NumeroInicial(txtNumero_->text());
    if (v < 1 || v > kGruposGenerales)
        Error(this, QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y 400"));
    else
        IrABloque((v + 3) / 4);
    RefrescarTitulo();
    // Focus and selection return to the field on success and on error alike, so another number can
    // be typed straight over the old one.
    txtNumero_->setFocus();
    txtNumero_->selectAll();
}

void frmGrupos::CasillaCambiada() {
    // Ticks made while cargando_ is set come from the code filling the grid, not from the player.
    if (!cargando_) MarcarCambio();
}

void frmGrupos::Marcar(int i) { MarcarColumna(rejilla_, i); }

void frmGrupos::LimpiarMiembros(int i) {
    // Clears only the members, both on screen and in def_, leaving the six sets, the name and the
    // switch of the group as they were.
    for (int m = 1; m <= 15; ++m) rejilla_->Casilla(i, m)->setChecked(false);
    def_->GruposGeneralesPartidos[std::size_t(Grupo(i))] = {};
    RefrescarTitulo();
}

int frmGrupos::CalcularMaximoPartidosGrupo(int i) {
    // All four columns are read into def_ first so the count includes ticks not yet saved; matches
    // 1..15 all count, so five ticked boxes let the picker offer 0..5.
    for (int k = 1; k <= 4; ++k)
        rejilla_->LeerMiembros(k, def_->GruposGeneralesPartidos[std::size_t(Grupo(k))]);
    int n = 0;
    for (int m = 1; m <= 15; ++m)
        n += def_->GruposGeneralesPartidos[std::size_t(Grupo(i))][std::size_t(m)] != 0;
    return n;
}

void frmGrupos::Modificar(int q, int i) {
    if (SoloLectura()) return;
    const int maximo = CalcularMaximoPartidosGrupo(i);
    // set refers straight into def_, so the picker's choice is stored at once and then redrawn in
    // the grid.
    Aciertos16& set = *def_->Conjuntos(Grupo(i))[std::size_t(q)];
    ElegirConjunto(this,
                   QStringLiteral("NUMERO de %1 EN GRUPO %2")
                       .arg(QLatin1String(RejillaGrupos::kTitulos[std::size_t(q)]))
                       .arg(Grupo(i)),
                   set, maximo);
    rejilla_->Escribir(q, i, set);
    MarcarCambio();
}

void frmGrupos::InicializarPantalla() {
    if (SoloLectura()) return;
    if (!Preguntar(this,
                   QStringLiteral("SE BORRARAN TODOS LOS VALORES (ACIERTOS Y PARTIDOS) DE LOS "
                                  "GRUPOS EN PANTALLA, ¿ DESEA CONTINUAR ?")))
        return;
    // Resets only the four shown groups to empty sets, empty name, switch on and no members;
    // groups of other blocks keep their data.
    rejilla_->VaciarCajas();
    for (int i = 1; i <= 4; ++i) {
        const auto g = std::size_t(Grupo(i));
        for (Aciertos16* a : def_->Conjuntos(Grupo(i))) *a = {};
        def_->GruposGeneralesNombre[g].clear();
        def_->GruposGeneralesActivo[g] = 1;
        txtNombre_[std::size_t(i)]->clear();
        chkActivar_[std::size_t(i)]->setChecked(true);
        def_->GruposGeneralesPartidos[g] = {};
        for (int m = 1; m <= 15; ++m) rejilla_->Casilla(i, m)->setChecked(false);
    }
    modelo_.cambiosFiltros = true;
    RefrescarTitulo();
}

void frmGrupos::InicializarTodo() {
    if (SoloLectura()) return;
    if (!Preguntar(this, QStringLiteral("SE BORRARAN TODOS LOS VALORES (ACIERTOS Y PARTIDOS) DE "
                                        "TODOS LOS GRUPOS, ¿ DESEA CONTINUAR ?")))
        return;
    // The block number survives the reset so the window stays on the block it shows; the condition
    // switch of this filter is turned off as well.
    const std::int16_t bloque = def_->GruposGeneralesBloqueActual;
    *def_ = DefGruposGenerales{};
    def_->GruposGeneralesBloqueActual = bloque;
    rejilla_->VaciarCajas();
    for (int i = 1; i <= 4; ++i) {
        for (int m = 1; m <= 15; ++m) rejilla_->Casilla(i, m)->setChecked(false);
        txtNombre_[std::size_t(i)]->clear();
        chkActivar_[std::size_t(i)]->setChecked(true);
    }
    RefrescarTitulo();
    modelo_.cambiosFiltros = true;
    modelo_.comb.chkCondicionar[kFiltroGruposGenerales] = false;
}

int frmGrupos::GrupoInvalido(QString& mensaje) const {
    // Groups are checked in number order and the first failure wins: members with no set filled,
    // or sets filled with no members; returning the group number works because groups start at 1,
    // leaving 0 for none.
    for (int g = 1; g <= kGruposGenerales; ++g) {
        const bool miembros = def_->TieneMiembros(g), condicion = def_->TieneCondicion(g);
        if (miembros && !condicion) {
            mensaje = QStringLiteral("ERROR en GRUPO%1 : Debe rellenar al menos un acierto").arg(g);
            return g;
        }
        if (!miembros && condicion) {
            mensaje =
                QStringLiteral(
                    "ERROR en GRUPO%1 : No ha marcado ningún partido y hay aciertos seleccionados")
                    .arg(g);
            return g;
        }
    }
    return 0;
}

void frmGrupos::LeerFichero(bool reemplazar) {
    if (SoloLectura()) return;
    // When adding, the shown block is saved first so its unsaved edits stay under the added data;
    // when replacing, they are dropped with the rest, and a successful read returns to block 1.
    if (!reemplazar) {
        cargando_ = true;
        GuardarBloque();
        cargando_ = false;
    }
    if (LeerDeBase(this, modelo_, kFiltroGruposGenerales, reemplazar)) MostrarPrimerBloque();
    RefrescarTitulo();
}

void frmGrupos::Volver() {
    // A read-only opening stores and checks nothing: it only looks.
    if (SoloLectura()) {
        Salir();
        return;
    }
    // Saving before checking makes the shown block's edits part of the check; an invalid group
    // keeps the window open with its message.
    GuardarBloque();
    QString mensaje;
    if (GrupoInvalido(mensaje)) {
        Error(this, mensaje);
        return;
    }
    Salir();
}

}  // namespace mv
