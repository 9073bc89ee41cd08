/*
 * Builds the frame window that the group editors share: a left column with the group pager and the
 * base grid, a stretching zone for the editor's own controls, and a right column of image buttons.
 * The constructor only lays out widgets; the derived editor then calls Terminar, which shows group
 * 1 and the caption. Paging, adding from a base file and returning all leave the shown group in
 * the same order: ValidarPantalla, then Guardar, then ValidarGrupo (and ValidarTodo on return). A
 * read-only opening skips that order entirely. defs_ points either at the model's definitions or
 * at the window's own copy in copia_.
 */
#include "filters/sequences/windows/marco_editor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "basefile/windows/base_ventanas.h"
#include "filters/windows/base_en_filtro.h"
#include "kit/botones.h"
#include "kit/editor_filtro.h"
#include "kit/fuente_fija.h"
#include "model/bloques.h"
#include "model/registro.h"

namespace mv {

namespace {
// Pixel height of each match row; the base-sign label is made 2 pixels shorter so it fits inside
// the row's minimum height.
constexpr int kAltoFila = 20;

QToolButton* BotonImagenAnadir(QWidget* padre) {
    return BotonImagen(padre, QStringLiteral("cmdADDFiltro"), QStringLiteral(":/img/cargar.svg"),
                       QStringLiteral("Añadir datos al Filtro sin eliminar los actuales"));
}

}  // namespace

MarcoEditor::MarcoEditor(Modelo& modelo, int filtro, const MarcoConfig& config, bool soloLectura,
                         QWidget* padre)
    : VentanaEditorPatron(modelo, filtro, soloLectura, padre), config_(config) {
    // The copy has to exist before the next line takes its address, so that a read-only opening
    // reads and counts its own definitions rather than the model's.
    if (soloLectura) copia_ = modelo.comb.filtros;
    defs_ = soloLectura ? &*copia_ : &modelo.comb.filtros;

    auto* raiz = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda);
    zona_ = new QVBoxLayout;
    // Stretch factor 1 gives any extra width to the editor's zone, while the left and image
    // columns keep their natural size.
    raiz->addLayout(zona_, 1);
    imagenes_ = new QVBoxLayout;
    raiz->addLayout(imagenes_);

    // Without paging, the label and both buttons stay null; IrAlGrupo checks each of them before
    // use.
    if (config_.grupos > 0) {
        auto* cabecera = new QHBoxLayout;
        etiquetaGrupo_ = EtiquetaNegrita(QStringLiteral("GRUPO 1"), this);
        etiquetaGrupo_->setObjectName(config_.etiquetaGrupo);
        // Sized for the text "GRUPO 50" plus a margin, so the label keeps its width while paging
        // through the group numbers.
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
        const QFont fijo = FuenteFija();
        const QFontMetrics fm(fijo);
        // Match i goes on grid row i + 1 because row 0 is kept for headings such as the "M" button
        // that CasillasPartidos adds.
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
            // Wide enough for 19 of the wide letter 'W' in the fixed font. The name column starts
            // hidden until BASE is pressed.
            nombre->setFixedWidth(fm.horizontalAdvance(QString(19, QLatin1Char('W'))) + 10);
            nombre->hide();
            partidos_->addWidget(numero, i + 1, 0);
            partidos_->addWidget(signos, i + 1, 1);
            partidos_->addWidget(nombre, i + 1, 2);
            partidos_->setRowMinimumHeight(i + 1, kAltoFila);
        }
        // Called once all the labels exist. It is given the model's base, which is not part of the
        // read-only copy.
        MostrarBaseEnFiltro(this, modelo.comb.base);
        // Each click flips every team-name label found by its object name, so the names set in the
        // loop above must match this lookup.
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
    // "Abrir" replaces the filter's data and "Añadir" adds to it. The add button exists only when
    // conAnadir is set.
    connect(abrir, &QToolButton::clicked, this, [this] { CargarDesdeBase(true); });
    if (anadir) connect(anadir, &QToolButton::clicked, this, [this] { CargarDesdeBase(false); });
    connect(volver, &QToolButton::clicked, this, &MarcoEditor::Volver);
}

// This must run from the derived constructor, because a base constructor cannot dispatch to the
// derived Cargar and Actual. Without paging, nothing is loaded here.
void MarcoEditor::Terminar() {
    if (config_.grupos > 0) IrAlGrupo(1);
    ActualizarTitulo();
    if (SoloLectura()) DeshabilitarControlesFiltro(this);
}

void MarcoEditor::IrAlGrupo(int g) {
    grupo_ = g;
    // The editor's own variable is set before Cargar, because Cargar reads it to know which group
    // to show.
    Actual() = std::int16_t(g);
    Cargar();
    if (etiquetaGrupo_) etiquetaGrupo_->setText(QStringLiteral("GRUPO %1").arg(g));
    // With 20 groups, "-" is off at group 1 and "+" is off at group 20.
    if (menos_) menos_->setEnabled(g > 1);
    if (mas_) mas_->setEnabled(g < config_.grupos);
}

void MarcoEditor::ActualizarTitulo() {
    // The caption is the configured title followed by the count from ContarBloquesFiltro over
    // defs_, so a read-only opening counts its copy. The filter's key comes from its
    // kRegistroFiltros entry.
    setWindowTitle(config_.titulo +
                   QString::fromStdString(ContarBloquesFiltro(
                       *defs_, std::string(kRegistroFiltros[std::size_t(filtro_)].clave), false)));
}

void MarcoEditor::Paginar(int paso) {
    if (!SoloLectura()) {
        // Guardar has to come between the two checks, because ValidarGrupo judges the stored
        // group. If it fails, the window stays on the group and what was stored remains.
        if (!ValidarPantalla()) return;
        Guardar();
        if (!ValidarGrupo()) return;
    }
    // The target is clamped, so it is reloaded even at either end. For example, grupo_ 20 with
    // paso +1 gives 21, which clamps to 20.
    IrAlGrupo(std::clamp(grupo_ + paso, 1, config_.grupos));
    ActualizarTitulo();
}

void MarcoEditor::CargarDesdeBase(bool reemplazar) {
    // A read-only opening loads nothing and leaves the caption as it was.
    if (SoloLectura()) return;
    // Adding keeps what is shown: the shown group is stored first, as paging would.
    if (!reemplazar) {
        if (!ValidarPantalla()) return;
        Guardar();
    }
    // When replacing, the shown group is not stored first.
    if (CargarFiltroDesdeBase(this, modelo_, filtro_, reemplazar)) {
        // What the check reads may have changed: the last run is out of date.
        modelo_.cambiosFiltros = true;
        if (config_.grupos > 0)
            IrAlGrupo(!reemplazar && config_.anadirMuestraActual ? grupo_ : 1);
        else
            Cargar();
    }
    // The caption is refreshed even when the load did not succeed.
    ActualizarTitulo();
}

void MarcoEditor::Volver() {
    // A read-only opening stores and validates nothing: it only leaves.
    if (!SoloLectura()) {
        if (!ValidarPantalla()) return;
        Guardar();
        // Because of short-circuit evaluation, ValidarTodo runs only after ValidarGrupo passes,
        // and either failure keeps the window open.
        if (!ValidarGrupo() || !ValidarTodo()) return;
    }
    Salir();
}

// The lambdas hold `casillas` by reference, so the array must live as long as the window.
// `alMarcar` is copied into every lambda.
QToolButton* MarcoEditor::CasillasPartidos(std::array<QCheckBox*, 14>& casillas, bool marcadas,
                                           std::function<void()> alMarcar) {
    auto* m =
        ui_patrones::BotonTexto(this, QStringLiteral("cmdMarcarPartidos"), QStringLiteral("M"),
                                QStringLiteral("Marca o desmarca todos los partidos"));
    // The "M" button sits on heading row 0, above the column of boxes, which use rows 1 to 14.
    partidos_->addWidget(m, 0, kColumnaLibre, Qt::AlignCenter);
    for (int i = 0; i < 14; ++i) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("chkActivado_%1").arg(i));
        c->setChecked(marcadas);
        c->setToolTip(QStringLiteral("Partido %1 en el grupo").arg(i + 1));
        partidos_->addWidget(c, i + 1, kColumnaLibre, Qt::AlignCenter);
        casillas[std::size_t(i)] = c;
        connect(c, &QCheckBox::clicked, this, [alMarcar] { alMarcar(); });
    }
    connect(m, &QToolButton::clicked, this, [this, &casillas, alMarcar] {
        if (SoloLectura()) return;
        MarcarTodos(QList<QCheckBox*>(casillas.begin(), casillas.end()));
        alMarcar();
    });
    return m;
}

}  // namespace mv
