/*
 * Shows, per group, a triangle of X-2 figures: one cell for each count x of X signs and count d of
 * twos with x + d ≤ 14. The user can accept the figures the ticked matches can produce.
 * PintarFiguras works out the reachable figures from the base signs of the ticked matches, stores
 * them in ofrecidas_ and repaints every cell; it runs whenever a match box toggles. Acceptances
 * are written to Defs().figuras the moment a cell is clicked, while Guardar saves only the match
 * boxes.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "filters/sequences/windows/editores_secuencias.h"
#include "kit/botones.h"
#include "kit/editor_filtro.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
// Width in pixels of each figure cell and of the column headers above them.
constexpr int kCelda = 34;
}  // namespace

frmFiguras::frmFiguras(Modelo& modelo, bool soloLectura, QWidget* padre)
    : MarcoEditor(modelo, kFiltroFiguras,
                  {QStringLiteral("FIGURAS X-2 "), 20, QStringLiteral("lblNumeroGrupo")},
                  soloLectura, padre) {
    // Ticking a match marks the editor changed and also recomputes which figures are reachable.
    CasillasPartidos(partidos_, true, [this] { Marcar(); });
    for (QCheckBox* c : partidos_)
        connect(c, &QCheckBox::toggled, this, [this] { PintarFiguras(); });

    auto* cuadro = new QWidget(this);
    cuadro->setObjectName(QStringLiteral("Picture1"));
    auto* g = new QGridLayout(cuadro);
    g->setSpacing(2);
    auto* equis = EtiquetaNegrita(QStringLiteral("E Q U I S"), cuadro);
    equis->setObjectName(QStringLiteral("lbltitulo_8"));
    g->addWidget(equis, 0, 2, 1, 15, Qt::AlignCenter);
    auto* doses = EtiquetaNegrita(QStringLiteral("D\nO\nS\nE\nS"), cuadro);
    doses->setObjectName(QStringLiteral("lbltitulo_0"));
    g->addWidget(doses, 2, 0, 15, 1, Qt::AlignCenter);
    for (int x = 0; x <= 14; ++x) {
        auto* n = Etiqueta(cuadro, QString(), QString::number(x), kCelda);
        n->setAlignment(Qt::AlignCenter);
        g->addWidget(n, 1, x + 2);
    }
    for (int d = 0; d <= 14; ++d) {
        auto* n = Etiqueta(cuadro, QString(), QString::number(d));
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(n, d + 2, 1);
        // Only cells with x + d ≤ 14 exist, which makes the triangle. figuras_ is indexed [d][x],
        // while Defs and ofrecidas_ use [x][d].
        for (int x = 0; x + d <= 14; ++x) {
            auto* l = new EtiquetaClic(QStringLiteral("%1-%2").arg(x).arg(d), cuadro);
            l->setObjectName(QStringLiteral("lbldoses%1_%2").arg(d).arg(x));
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(kCelda, 18);
            figuras_[std::size_t(d)][std::size_t(x)] = l;
            g->addWidget(l, d + 2, x + 2);
            connect(l, &EtiquetaClic::clicked, this, [this, x, d] {
                // A click on a figure the ticked matches cannot reach does nothing. Otherwise the
                // acceptance flips straight in Defs for the shown group.
                if (SoloLectura() || !ofrecidas_[std::size_t(x)][std::size_t(d)]) return;
                auto& v = Defs().figuras.FigurasAceptadas[std::size_t(GrupoMostrado())]
                                                         [std::size_t(x)][std::size_t(d)];
                v = v == 1 ? 0 : 1;
                PintarFiguras();
                Marcar();
            });
        }
    }
    // The caption covers rows 13 and 14 from column 10, that is d = 11 and x = 8 onward, where x +
    // d exceeds 14 and no cell exists.
    auto* titulo = Etiqueta(cuadro, QStringLiteral("Label1"), QStringLiteral("Figuras 'X'-'2'"));
    g->addWidget(titulo, 13, 10, 2, 7, Qt::AlignCenter);
    Zona()->addWidget(cuadro, 0, Qt::AlignLeft | Qt::AlignTop);
    Zona()->addStretch();

    auto* todas = BotonImagen(this, QStringLiteral("cmdAll"), QStringLiteral(":/img/marcar.svg"),
                              QStringLiteral("Marca todas las figuras del grupo"));
    auto* ninguna = BotonInicializar(this, QStringLiteral("cmdIni"),
                                     QStringLiteral("Desmarca todas las figuras del grupo"));
    Imagenes()->insertWidget(0, ninguna);
    Imagenes()->insertWidget(0, todas);
    connect(todas, &QToolButton::clicked, this, [this] { Todas(1); });
    connect(ninguna, &QToolButton::clicked, this, [this] { Todas(0); });
    Terminar();
}

bool frmFiguras::Ofrecida(int x, int d) const { return ofrecidas_[std::size_t(x)][std::size_t(d)]; }

void frmFiguras::PintarFiguras() {
    // Skipped while Cargar sets the boxes, each of which emits toggled; Cargar repaints once at
    // the end.
    if (cargando_) return;
    // The figures the ticked matches can produce with the base's signs: every other
    // ticked match then carries a "1" where it can.
    std::array<std::array<bool, 15>, 15> alcanza{};
    // At the start only 0 X and 0 twos is reachable. Each ticked match extends every reachable (x,
    // d): sign 0 keeps it, sign 1 adds an X and sign 2 adds a two. A first match with signs 0 and
    // 1 and a second with only sign 2 give {(0,0),(1,0)} and then {(0,1),(1,1)}. A ticked match
    // with no sign set leaves nothing reachable.
    alcanza[0][0] = true;
    for (int i = 0; i < 14; ++i) {
        if (!partidos_[std::size_t(i)]->isChecked()) continue;
        const auto& s = Comb().base.signos[std::size_t(i)];
        std::array<std::array<bool, 15>, 15> sig{};
        for (int x = 0; x <= 14; ++x)
            for (int d = 0; x + d <= 14; ++d) {
                if (!alcanza[std::size_t(x)][std::size_t(d)]) continue;
                if (s[0]) sig[std::size_t(x)][std::size_t(d)] = true;
                if (s[1] && x < 14) sig[std::size_t(x + 1)][std::size_t(d)] = true;
                if (s[2] && d < 14) sig[std::size_t(x)][std::size_t(d + 1)] = true;
            }
        alcanza = sig;
    }
    // Kept so that the click handlers and Ofrecida see the same reachable set the cells were
    // painted with.
    ofrecidas_ = alcanza;
    const auto& aceptadas = Defs().figuras.FigurasAceptadas[std::size_t(GrupoMostrado())];
    for (int d = 0; d <= 14; ++d)
        for (int x = 0; x + d <= 14; ++x) {
            auto* l = figuras_[std::size_t(d)][std::size_t(x)];
            const bool ofrecida = alcanza[std::size_t(x)][std::size_t(d)];
            // An acceptance stored for an unreachable figure stays in Defs but is painted as not
            // accepted.
            const bool aceptada = ofrecida && aceptadas[std::size_t(x)][std::size_t(d)] == 1;
            QFont f = l->font();
            f.setBold(ofrecida);
            l->setFont(f);
            l->setEnabled(ofrecida);
            l->setCursor(ofrecida ? Qt::PointingHandCursor : Qt::ArrowCursor);
            l->setStyleSheet(
                aceptada ? QStringLiteral(
                               "QLabel{background:#808080;color:#FFFFFF;border:1px solid #606060;}")
                : ofrecida
                    ? QStringLiteral(
                          "QLabel{background:#FFFFFF;color:#000000;border:1px solid #A0A0A0;}")
                    : QStringLiteral(
                          "QLabel{background:#FFFFFF;color:#B8B8B8;border:1px solid #D8D8D8;}"));
        }
}

// Writes valor into all 15 by 15 entries of the group, including those outside the triangle and
// unreachable ones. The repaint then shows only reachable figures as accepted.
void frmFiguras::Todas(std::uint8_t valor) {
    if (SoloLectura()) return;
    for (auto& fila : Defs().figuras.FigurasAceptadas[std::size_t(GrupoMostrado())])
        for (int d = 0; d <= 14; ++d) fila[std::size_t(d)] = valor;
    PintarFiguras();
    Marcar();
    ActualizarTitulo();
}

void frmFiguras::Cargar() {
    // Loading a group's matches into the boxes is no edit: nothing is marked.
    cargando_ = true;
    const int g = GrupoMostrado();
    for (int i = 0; i < 14; ++i)
        partidos_[std::size_t(i)]->setChecked(
            Defs().figuras.FigurasPartidos[std::size_t(g)][std::size_t(i + 1)] == 1);
    cargando_ = false;
    PintarFiguras();
}

// Accepted figures already live in Defs, so only the match boxes are written, at indices 1 to 14.
void frmFiguras::Guardar() {
    const int g = GrupoMostrado();
    for (int i = 0; i < 14; ++i)
        Defs().figuras.FigurasPartidos[std::size_t(g)][std::size_t(i + 1)] =
            partidos_[std::size_t(i)]->isChecked();
}

}  // namespace mv
