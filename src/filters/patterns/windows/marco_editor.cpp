/*
 * Provides the shared frame for pattern editors that use sign columns. ColumnaSignosPronostico
 * keeps a 15×3 grid of clickable 1/X/2 labels and copies the choices to and from a
 * ColumnaPronostico, whose cells are indexed from 1. MarcoEditor lays out a left column (group
 * pager, BASE rows and a grid that derived editors fill), a central zone and a right column of
 * image buttons. It reaches the filters either in the model or, when opened read-only, in a
 * private copy. Derived code supplies Cargar, Guardar, Actual and the three Validar steps.
 * Terminar goes to group 1 and sets the title, and paging, loading and leaving each store and
 * validate the shown group first when the window is editable.
 */
#include "filters/patterns/windows/marco_editor.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "basefile/windows/base_ventanas.h"
#include "engine/windows/base_en_filtro.h"
#include "kit/botones.h"
#include "kit/editor_filtro.h"
#include "model/bloques.h"

namespace mv {

namespace {
// The row height in pixels shared by the base rows and the sign labels, which are 2 pixels shorter
// so they fit inside a row.
constexpr int kAltoFila = 20;

QToolButton* BotonImagenAnadir(QWidget* padre) {
    return BotonImagen(padre, QStringLiteral("cmdADDFiltro"), QStringLiteral(":/img/cargar.svg"),
                       QStringLiteral("Añadir datos al Filtro sin eliminar los actuales"));
}

// Builds a label style sheet whose background and text colours come from ColorNumero.
QString Estilo(unsigned fondo, unsigned letra) {
    const QColor f = ColorNumero(fondo), l = ColorNumero(letra);
    return QStringLiteral("QLabel{background:%1;color:%2;border:1px solid #A0A0A0;}")
        .arg(f.name(), l.name());
}
}  // namespace

// ---- sign-label columns ---------------------------------------------------------------

ColumnaSignosPronostico::ColumnaSignosPronostico(QWidget* padre, QGridLayout* rejilla, int columna,
                                                 int n, const QuinielaBase& base)
    : QObject(padre) {
    static const char* nombres[3] = {"lblSigno1_CB%1_%2", "lblSignoX_CB%1_%2", "lblSigno2_CB%1_%2"};
    static const char* signos[3] = {"1", "X", "2"};
    for (int i = 0; i < 15; ++i)
        for (int s = 0; s < 3; ++s) {
            // A sign the base does not allow at the match keeps an empty caption.
            const bool permitido = i == 14 || base.signos[std::size_t(i)][std::size_t(s)];
            auto* l =
                new EtiquetaClic(permitido ? QString::fromLatin1(signos[s]) : QString(), padre);
            l->setObjectName(QString::fromLatin1(nombres[s]).arg(n).arg(i));
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(22, kAltoFila - 2);
            etiquetas_[std::size_t(i)][std::size_t(s)] = l;
            Pintar(i, s);
            if (i < 14)
                rejilla->addWidget(l, i + 1, columna + s);
            else
                l->hide();  // position 15 is stored, never edited
            connect(l, &EtiquetaClic::clicked, this, [this, i, s] {
                auto* e = etiquetas_[std::size_t(i)][std::size_t(s)];
                // A blank caption marks a sign the base forbids, so clicks on it and on disabled
                // labels are ignored and never toggle a choice.
                if (e->text().isEmpty() || !e->isEnabled()) return;
                elegida_[std::size_t(i)][std::size_t(s)] =
                    !elegida_[std::size_t(i)][std::size_t(s)];
                Pintar(i, s);
                emit cambiada();
            });
        }
}

void ColumnaSignosPronostico::Pintar(int i, int s) {
    const bool e = elegida_[std::size_t(i)][std::size_t(s)];
    etiquetas_[std::size_t(i)][std::size_t(s)]->setStyleSheet(e ? Estilo(kColorElegido, 0)
                                                                : Estilo(16777215, 12632256));
}

// A sign is chosen only when the cell contains its character and the label has a caption. A cell
// that ends up with no chosen sign is overwritten with kCeldaVacia, so this changes its argument.
// For example, "X" at a match where X is forbidden becomes kCeldaVacia, while "1X" keeps its text
// with only 1 chosen.
void ColumnaSignosPronostico::Cargar(ColumnaPronostico& celdas) {
    static const char signos[3] = {'1', 'X', '2'};
    for (int i = 0; i < 15; ++i) {
        const std::string& celda = celdas[std::size_t(i + 1)];
        bool alguna = false;
        for (int s = 0; s < 3; ++s) {
            const bool e = celda.find(signos[s]) != std::string::npos &&
                           !etiquetas_[std::size_t(i)][std::size_t(s)]->text().isEmpty();
            elegida_[std::size_t(i)][std::size_t(s)] = e;
            alguna |= e;
            Pintar(i, s);
        }
        if (!alguna) celdas[std::size_t(i + 1)] = kCeldaVacia;
    }
}

void ColumnaSignosPronostico::Guardar(ColumnaPronostico& celdas) const {
    static const char signos[3] = {'1', 'X', '2'};
    for (int i = 0; i < 15; ++i) {
        // Signs are always written in 1, X, 2 order, so choosing 2 and then 1 stores "12". A
        // position with no choice stores kCeldaVacia.
        std::string c;
        for (int s = 0; s < 3; ++s)
            if (elegida_[std::size_t(i)][std::size_t(s)]) c += signos[s];
        celdas[std::size_t(i + 1)] = c.empty() ? kCeldaVacia : c;
    }
}

void ColumnaSignosPronostico::Limpiar() {
    for (int i = 0; i < 15; ++i)
        for (int s = 0; s < 3; ++s) {
            elegida_[std::size_t(i)][std::size_t(s)] = false;
            Pintar(i, s);
        }
}

// Counts the positions with at least one chosen sign, including the hidden position 15.
int ColumnaSignosPronostico::Llenas() const {
    int n = 0;
    for (const auto& f : elegida_) n += f[0] || f[1] || f[2];
    return n;
}

bool ColumnaSignosPronostico::Elegida(int posicion, int signo) const {
    // posicion is 1-based, as in the cells; signo is 0, 1 or 2 for 1, X and 2.
    return elegida_[std::size_t(posicion - 1)][std::size_t(signo)];
}

// ---- the frame ------------------------------------------------------------------------

MarcoEditor::MarcoEditor(Modelo& modelo, int filtro, const MarcoConfig& config, bool soloLectura,
                         QWidget* padre)
    : VentanaEditorPatron(modelo, filtro, soloLectura, padre), config_(config) {
    // A read-only opening works on a copy of every filter, so changes made while viewing never
    // reach the model. Otherwise defs_ points at the model's filters.
    if (soloLectura) copia_ = modelo.comb.filtros;
    defs_ = soloLectura ? &*copia_ : &modelo.comb.filtros;

    auto* raiz = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda);
    zona_ = new QVBoxLayout;
    raiz->addLayout(zona_, 1);
    imagenes_ = new QVBoxLayout;
    raiz->addLayout(imagenes_);

    if (config_.grupos > 0) {
        auto* cabecera = new QHBoxLayout;
        etiquetaGrupo_ = EtiquetaNegrita(QStringLiteral("GRUPO 1"), this);
        etiquetaGrupo_->setObjectName(config_.etiquetaGrupo);
        // The width fits the text "GRUPO 50", so the label does not resize while paging.
        etiquetaGrupo_->setMinimumWidth(
            fontMetrics().horizontalAdvance(QStringLiteral("GRUPO 50")) + 16);
        menos_ = ui_patrones::BotonTexto(this, QStringLiteral("cmdMENOSBloque"),
                                         QStringLiteral("-"), QStringLiteral("Grupo anterior"));
        mas_ = ui_patrones::BotonTexto(this, QStringLiteral("cmdMASBloque"), QStringLiteral("+"),
                                       QStringLiteral("Grupo siguiente"));
        cabecera->addWidget(menos_);
        cabecera->addWidget(etiquetaGrupo_);
        cabecera->addWidget(mas_);
        cabecera->addStretch();
        izquierda->addLayout(cabecera);
        connect(mas_, &QToolButton::clicked, this, [this] { Paginar(1); });
        connect(menos_, &QToolButton::clicked, this, [this] { Paginar(-1); });
    }

    partidos_ = new QGridLayout;
    partidos_->setVerticalSpacing(2);
    partidos_->setHorizontalSpacing(4);
    if (config_.conBase) {
        auto* base =
            ui_patrones::BotonTexto(this, QStringLiteral("cmdTituloBASE"), QStringLiteral("BASE"),
                                    QStringLiteral("Muestra los equipos"));
        izquierda->addWidget(base, 0, Qt::AlignLeft);
        const QFont fijo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        const QFontMetrics fm(fijo);
        for (int i = 0; i < kPartidos; ++i) {
            auto* numero = new QLabel(QStringLiteral("%1.").arg(i + 1), this);
            numero->setObjectName(QStringLiteral("lblNumero_%1").arg(i));
            numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            numero->setFixedWidth(fm.horizontalAdvance(QStringLiteral("15.")) + 6);
            auto* signos = new QLabel(this);
            signos->setObjectName(QStringLiteral("lblBase_%1").arg(i));
            signos->setFont(fijo);
            signos->setFixedSize(fm.horizontalAdvance(QStringLiteral(" 1X2")) + 10, kAltoFila - 2);
            signos->setStyleSheet(
                QStringLiteral("QLabel{background:#FFFFFF;border:1px solid #B0B0B0;}"));
            auto* nombre = new QLabel(this);
            nombre->setObjectName(QStringLiteral("lblTooltip_%1").arg(i));
            nombre->setFont(fijo);
            // The width fits 19 wide characters. These team-name labels start hidden, and the BASE
            // button shows or hides them.
            nombre->setFixedWidth(fm.horizontalAdvance(QString(19, QLatin1Char('W'))) + 10);
            nombre->hide();
            partidos_->addWidget(numero, i + 1, 0);
            partidos_->addWidget(signos, i + 1, 1);
            partidos_->addWidget(nombre, i + 1, 2);
            partidos_->setRowMinimumHeight(i + 1, kAltoFila);
        }
        // Runs after the loop, once every lblBase_ and lblTooltip_ label exists.
        MostrarBaseEnFiltro(this, modelo.comb.base);
        connect(base, &QToolButton::clicked, this, [this] {
            for (int i = 0; i < kPartidos; ++i)
                if (auto* l = findChild<QLabel*>(QStringLiteral("lblTooltip_%1").arg(i)))
                    l->setVisible(l->isHidden());
        });
    }
    izquierda->addLayout(partidos_);
    izquierda->addStretch();

    auto* abrir = BotonAbrirFiltro(this);
    imagenes_->addWidget(abrir);
    QToolButton* anadir = nullptr;
    if (config_.conAnadir) {
        anadir = BotonImagenAnadir(this);
        imagenes_->addWidget(anadir);
    }
    imagenes_->addStretch();
    auto* volver = BotonVolver(this);
    imagenes_->addWidget(volver);
    connect(abrir, &QToolButton::clicked, this, [this] { CargarDesdeBase(true); });
    if (anadir) connect(anadir, &QToolButton::clicked, this, [this] { CargarDesdeBase(false); });
    connect(volver, &QToolButton::clicked, this, &MarcoEditor::Volver);
}

void MarcoEditor::Terminar() {
    if (config_.grupos > 0) IrAlGrupo(1);
    ActualizarTitulo();
    if (SoloLectura()) DeshabilitarControlesFiltro(this);
}

void MarcoEditor::IrAlGrupo(int g) {
    grupo_ = g;
    // The group number is also written to the definition's current-group field through Actual
    // before Cargar reads the group.
    Actual() = std::int16_t(g);
    Cargar();
    if (etiquetaGrupo_) etiquetaGrupo_->setText(QStringLiteral("GRUPO %1").arg(g));
    // The pager buttons are disabled at the ends. At group 1 "-" is off, and at the last group "+"
    // is off.
    if (menos_) menos_->setEnabled(g > 1);
    if (mas_) mas_->setEnabled(g < config_.grupos);
}

void MarcoEditor::ActualizarTitulo() {
    setWindowTitle(config_.titulo +
                   QString::fromStdString(ContarBloquesFiltro(*defs_, config_.clave, false)));
}

// When editable, the shown group must pass the screen check, be stored, and pass the group check
// before the page changes. Any failure keeps the current group, and a failed group check still
// leaves it stored. Read-only windows page without storing.
void MarcoEditor::Paginar(int paso) {
    if (!SoloLectura()) {
        if (!ValidarPantalla()) return;
        Guardar();
        if (!ValidarGrupo()) return;
    }
    // The target is clamped, so with 50 groups a "+" from group 50 simply reloads group 50.
    IrAlGrupo(std::clamp(grupo_ + paso, 1, config_.grupos));
    ActualizarTitulo();
}

void MarcoEditor::CargarDesdeBase(bool reemplazar) {
    if (SoloLectura()) return;
    // Adding keeps what is shown: the shown group is stored first, as paging would.
    if (!reemplazar) {
        if (!ValidarPantalla()) return;
        Guardar();
    }
    if (CargarFiltroDesdeBase(this, modelo_, filtro_, reemplazar)) {
        // What the check reads may have changed: the last run is out of date.
        modelo_.cambiosFiltros = true;
        if (config_.grupos > 0)
            IrAlGrupo(1);
        else
            Cargar();
    }
    // The title's block count is refreshed even when loading fails or is cancelled.
    ActualizarTitulo();
}

// In order: screen check, store, group check, then a check of all groups. The window closes only
// if all pass, and the shown group stays stored even when a later check fails.
void MarcoEditor::Volver() {
    // A read-only opening stores and validates nothing: it only leaves.
    if (!SoloLectura()) {
        if (!ValidarPantalla()) return;
        Guardar();
        if (!ValidarGrupo() || !ValidarTodo()) return;
    }
    Salir();
}

}  // namespace mv
