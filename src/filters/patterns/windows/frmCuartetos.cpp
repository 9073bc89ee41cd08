/*
 * Builds the CUARTETOS editor: 81 rows, one per sign quartet, each showing which appearance counts
 * 0..11 are accepted, with an M button to change them. The boxes in cajas_ are indexed by pattern
 * number 1..81, the same numbering as CuartetosApariciones. This lets MostrarFiltroCuartetos
 * refresh all of them from def_ after construction, after a filter is loaded and after
 * Inicializar. ModificarCuarteto hands one row to ElegirFila, then redisplays it and marks a
 * change. A read-only window ignores both edit paths and has its controls disabled.
 */
#include "filters/patterns/windows/frmCuartetos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "filters/patterns/patrones.h"
#include "kit/editor_filtro.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
// Eleven overlapped quartets fit in 14 matches, so a quartet can appear 0..11 times.
constexpr int kMaxApariciones = 11;
}  // namespace

frmCuartetos::frmCuartetos(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroCuartetos, soloLectura, padre),
      def_(modelo.comb.filtros.cuartetos, soloLectura) {
    setWindowTitle(QStringLiteral("CUARTETOS"));

    auto* raiz = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda, 1);

    auto* lista =
        Etiqueta(this, QStringLiteral("Label1"),
                 QStringLiteral("1-2-3-4, 2-3-4-5, 3-4-5-6, 4-5-6-7, 5-6-7-8, 6-7-8-9, "
                                "7-8-9-10, 8-9-10-11, 9-10-11-12, 10-11-12-13, 11-12-13-14"));
    lista->setWordWrap(true);
    izquierda->addWidget(lista);

    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(18);
    izquierda->addLayout(columnas);
    for (int c = 0; c < 3; ++c) {
        auto* g = new QGridLayout;
        g->setVerticalSpacing(1);
        g->setHorizontalSpacing(4);
        g->addWidget(Etiqueta(this, QString(), QStringLiteral("CUARTETO")), 0, 0);
        g->addWidget(Etiqueta(this, QString(), QStringLiteral("APARICIONES")), 0, 1);
        int fila = 1;
        for (int i = 0; i < 27; ++i) {
            // Column c holds patterns 27c+1 to 27c+27, so each column shares one first sign; for
            // example, column 1 starts with pattern 28, "X111". Object names count from 0.
            const int k = c * 27 + i + 1;
            // A six-pixel spacer after every nine rows groups the quartets by their second sign.
            if (i > 0 && i % 9 == 0) g->setRowMinimumHeight(fila++, 6);
            auto* l = Etiqueta(this, QStringLiteral("lbCuarteto_%1").arg(k - 1),
                               QString::fromStdString(EtiquetasCuartetos()[k - 1]), 44);
            l->setFont(FuenteFija(9));
            cajas_[k] = CajaLista(this, QStringLiteral("txtAciertosCuartetos_%1").arg(k - 1), 176);
            cajas_[k]->setFixedHeight(20);
            auto* m = BotonM(this, QStringLiteral("cmdModificarCuartetos_%1").arg(k - 1));
            m->setFixedHeight(20);
            // k is captured by value, so each button edits its own row.
            connect(m, &QToolButton::clicked, this, [this, k] { ModificarCuarteto(k); });
            g->addWidget(l, fila, 0);
            g->addWidget(cajas_[k], fila, 1);
            g->addWidget(m, fila, 2);
            ++fila;
        }
        columnas->addLayout(g);
    }
    izquierda->addStretch();

    auto* imagenes = new QVBoxLayout;
    raiz->addLayout(imagenes);
    auto* ini = BotonInicializar(this, QStringLiteral("cmdINICuartetos"),
                                 QStringLiteral("Inicializa todos los cuartetos"));
    auto* abrir = BotonAbrirFiltro(this);
    auto* volver = BotonVolver(this);
    connect(abrir, &QToolButton::clicked, this, [this] {
        // Redisplays only when a filter was actually loaded.
        if (CargarFiltro()) MostrarFiltroCuartetos();
    });
    imagenes->addWidget(ini);
    imagenes->addStretch();
    imagenes->addWidget(abrir);
    imagenes->addWidget(volver);
    connect(ini, &QToolButton::clicked, this, &frmCuartetos::Inicializar);
    connect(volver, &QToolButton::clicked, this, &frmCuartetos::Salir);

    MostrarFiltroCuartetos();
    // Disabled after filling, so the boxes still show the definitions.
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

void frmCuartetos::MostrarFiltroCuartetos() {
    for (int k = 1; k <= 81; ++k)
        cajas_[k]->setText(TextoLista(def_->CuartetosApariciones[k], kMaxApariciones));
}

void frmCuartetos::ModificarCuarteto(int k) {
    if (SoloLectura()) return;
    ElegirFila(this, QStringLiteral("Nº DE APARICIONES DEL CUARTETO"),
               def_->CuartetosApariciones[k], kMaxApariciones);
    cajas_[k]->setText(TextoLista(def_->CuartetosApariciones[k], kMaxApariciones));
    MarcarCambio();
}

void frmCuartetos::Inicializar() {
    if (SoloLectura()) return;
    // Zeroing every row leaves no quartet constrained.
    for (auto& fila : def_->CuartetosApariciones) fila.fill(0);
    MostrarFiltroCuartetos();
}

}  // namespace mv
