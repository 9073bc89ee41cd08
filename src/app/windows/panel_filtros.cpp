#include "app/windows/panel_filtros.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/quiniela.h"
#include "app/windows/kit/botones.h"
#include "app/windows/kit/etiqueta.h"
#include "app/windows/kit/teclas.h"
#include "app/windows/kit/ventanas.h"
#include "engine/registro.h"

namespace mv {

namespace {
// The help text shown while the mouse is over a filter's caption, in registry order.
const char* const kAyudas[kNumFiltros] = {
    "Número de signos generales (1, X, 2 y Variantes).",
    "Número de signos seguidos generales (1, X, 2 y Variantes).",
    "Número de interrupciones(cambios de signo) generales (Normales y Seguidas).",
    "Posibilidad de indicar el número de aciertos(normales y seguidos) y/o fallos seguidos que "
    "queremos con respecto a una o varias columnas base que hayamos introducido.",
    "Posibilidad de seleccionar diferentes partidos y aplicarles condiciones independientemente "
    "de los demás partidos.",
    "Posibilidad de asignar a cada partido un índice valorando cada uno de los signos que se "
    "pueden producir.",
    "Posibilidad de elección de las parejas que pueden aparecer en la columna de la quiniela "
    "ganadora y posibilidad de crear grupos de parejas por partido.",
    "Posibilidad de elección de los tríos que pueden aparecer en la columna de la quiniela "
    "ganadora.",
    "Posibilidad de establecer coincidencias entre los signos de los distintos partidos de "
    "nuestra quiniela.",
    "Podemos introducir hasta 8 columnas por grupo y pedir que se den aciertos en cualquiera de "
    "ellas.",
    "Posibilidad de indicar la diferencia de aciertos (positivos y negativos) entre dos columnas "
    "base introducidas por nosotros.",
    "Posibilidad de seleccionar secuencias de signos y pedir un número de veces que pueden salir "
    "entre unos partidos.",
    "Filtro clásico de figuras de variantes (X-2).",
    "Posibilidad de relacionar varios filtros en grupos y pedir acertar algunos de ellos.",
    "Posibilidad de agrupar Columnas Base por aciertos y pedir además, aciertos generales en el "
    "grupo.",
    "Posibilidad de pedir en varios intervalos, sumas de aciertos totales sobre grupos de "
    "columnas base.",
    "Este filtro elimina columnas que tengan como distancia mínima y máxima entre signos un "
    "número no coincidente con los especificados.",
    "Posibilidad de introducir 4 subgrupos por cada grupo y pedir un número de '1', 'X', '2' y "
    "Variantes en cualquiera de ellos.",
    "Filtro dibujos de variantes, equis y doses : 0,1,2,3,1-1,1-1-1,2-1-1...",
    "Posibilidad de elección de los cuartetos que pueden aparecer en la columna de la quiniela "
    "ganadora.",
    "Si se dan las condiciones de la columna IF, entonces también se deben dar las de la "
    "columna THEN.",
    "Podemos seleccionar nuestras apuestas en rangos en base al número de acertantes previsto.",
};

constexpr int kAnchoTitulo = 250;
constexpr int kAlto = 23;
}  // namespace

PanelFiltros::PanelFiltros(Modelo& modelo, QLabel* ayuda, QWidget* parent)
    : QFrame(parent), modelo_(modelo), lblEtiquetaAyudaContextual_(ayuda) {
    setObjectName("picFiltros");
    setMouseTracking(true);
    // A dark panel, so the white captions read.
    setStyleSheet(
        QStringLiteral("QFrame#picFiltros { background: #1f3a5a; border-radius: 6px; }"
                       "QLabel { color: white; }"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 6, 8, 6);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);

    auto* cabecera = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("<b>FILTROS</b>"), this);
    imgDesactivarFiltros_ = BotonImagen(this, "imgDesactivarFiltros", ":/img/desactivar.svg",
                                        QStringLiteral("Desactivar todos los filtros"), 22);
    cmdIniOrdenFiltros_ = new QPushButton(QStringLiteral("O"), this);
    cmdIniOrdenFiltros_->setObjectName("cmdIniOrdenFiltros");
    cmdIniOrdenFiltros_->setFixedWidth(30);
    cmdIniOrdenFiltros_->setToolTip(QStringLiteral("Orden inicial de los filtros (1..22)"));
    cabecera->addWidget(imgDesactivarFiltros_);
    cabecera->addWidget(titulo);
    cabecera->addStretch();
    auto* orden = new QLabel(QStringLiteral("Orden"), this);
    cabecera->addWidget(orden);
    cabecera->addSpacing(4);  // the caption would touch the button
    cabecera->addWidget(cmdIniOrdenFiltros_);
    auto* elim = new QLabel(QStringLiteral("Eliminadas"), this);
    elim->setFixedWidth(92);
    elim->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecera->addWidget(elim);
    g->addLayout(cabecera, 0, 0, 1, 4);

    for (int k = 0; k < kNumFiltros; ++k) {
        auto* chk = new QCheckBox(this);
        chk->setObjectName(QStringLiteral("chkCondicionar_%1").arg(k));
        chkCondicionar_[k] = chk;
        auto* cap = new EtiquetaClic(QString(), this);
        cap->setObjectName(QStringLiteral("lblfiltro_%1").arg(k));
        cap->setFixedSize(kAnchoTitulo, kAlto);
        cap->setCursor(Qt::PointingHandCursor);
        lblfiltro_[k] = cap;
        auto* txt = new QLineEdit(QString::number(k + 1), this);
        txt->setObjectName(QStringLiteral("txtOrden_%1").arg(k + 1));
        txt->setMaxLength(2);
        txt->setFixedSize(34, kAlto);
        txt->setAlignment(Qt::AlignCenter);
        ValidarTecla(txt, kTeclaDigitos);
        txt->installEventFilter(this);
        txtOrden_[k + 1] = txt;
        auto* num = new QLabel(QStringLiteral("-"), this);
        num->setObjectName(QStringLiteral("lblNumeroELiminadas_%1").arg(k));
        num->setFixedSize(92, kAlto);
        num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblNumeroELiminadas_[k] = num;
        g->addWidget(chk, k + 1, 0);
        g->addWidget(cap, k + 1, 1);
        g->addWidget(txt, k + 1, 2);
        g->addWidget(num, k + 1, 3);

        connect(cap, &EtiquetaClic::clicked, this, [this, k] { emit abrirFiltro(k); });
        connect(cap, &EtiquetaClic::hovered, this, [this, k] { Resaltar(k); });
        // The switch alone is not a change of the filters: a later reduction does not
        // run the engine again for it.
        connect(chk, &QCheckBox::toggled, this,
                [this, k](bool on) { modelo_.comb.chkCondicionar[k] = on; });
    }
    connect(imgDesactivarFiltros_, &QToolButton::clicked, this, [this] {
        modelo_.comb.chkCondicionar.fill(false);
        Mostrar();
    });
    connect(cmdIniOrdenFiltros_, &QPushButton::clicked, this, [this] {
        ReiniciarOrdenFiltros(modelo_.comb);
        Mostrar();
    });
    MostrarTitulos();
    Restaurar();
    Mostrar();
}

void PanelFiltros::MostrarTitulos() {
    // The bare caption: the block counts belong to the editors' titles and the analysis.
    for (int k = 0; k < kNumFiltros; ++k) {
        const auto& info = kRegistroFiltros[k];
        lblfiltro_[k]->setText(QString::fromUtf8(info.titulo.data(), int(info.titulo.size())));
        lblfiltro_[k]->setToolTip(QString::fromUtf8(kAyudas[k]));
    }
}

void PanelFiltros::Mostrar() {
    for (int k = 0; k < kNumFiltros; ++k) {
        QSignalBlocker b(chkCondicionar_[k]);
        chkCondicionar_[k]->setChecked(modelo_.comb.chkCondicionar[k]);
        txtOrden_[k + 1]->setText(QString::number(modelo_.comb.OrdenFiltros[k + 1]));
    }
}

void PanelFiltros::LimpiarEliminadas() {
    for (auto* l : lblNumeroELiminadas_) l->setText(QStringLiteral("-"));
}

void PanelFiltros::PonerEliminadas(int indice, const QString& texto) {
    if (indice >= 0 && indice < kNumFiltros) lblNumeroELiminadas_[indice]->setText(texto);
}

QList<QWidget*> PanelFiltros::Bloqueables() const {
    QList<QWidget*> l;
    for (int k = 0; k < kNumFiltros; ++k)
        l << lblfiltro_[k] << chkCondicionar_[k] << txtOrden_[k + 1];
    l << imgDesactivarFiltros_ << cmdIniOrdenFiltros_;
    return l;
}

void PanelFiltros::Restaurar() {
    for (int k = 0; k < kNumFiltros; ++k) {
        QFont f = lblfiltro_[k]->font();
        f.setUnderline(false);
        lblfiltro_[k]->setFont(f);
        lblfiltro_[k]->setStyleSheet(QStringLiteral("color: white;"));
        txtOrden_[k + 1]->setStyleSheet(QStringLiteral("color: black;"));
    }
    if (lblEtiquetaAyudaContextual_) lblEtiquetaAyudaContextual_->clear();
}

void PanelFiltros::Resaltar(int indice) {
    Restaurar();
    QFont f = lblfiltro_[indice]->font();
    f.setUnderline(true);
    lblfiltro_[indice]->setFont(f);
    const QString resalte = QStringLiteral("color: %1;").arg(ColorVB(kColorResalte).name());
    lblfiltro_[indice]->setStyleSheet(resalte);
    txtOrden_[indice + 1]->setStyleSheet(resalte);
    if (lblEtiquetaAyudaContextual_)
        lblEtiquetaAyudaContextual_->setText(QString::fromUtf8(kAyudas[indice]));
}

void PanelFiltros::mouseMoveEvent(QMouseEvent* e) {
    Restaurar();
    QFrame::mouseMoveEvent(e);
}

void PanelFiltros::SalirDeOrden(int k) {
    AplicarOrden(modelo_.comb.OrdenFiltros, k, txtOrden_[k]->text().toStdString());
    Mostrar();
}

bool PanelFiltros::eventFilter(QObject* obj, QEvent* ev) {
    for (int k = 1; k <= kNumFiltros; ++k) {
        if (obj != txtOrden_[k]) continue;
        if (ev->type() == QEvent::FocusIn) {
            QLineEdit* t = txtOrden_[k];
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, t, [t] { t->selectAll(); });
        } else if (ev->type() == QEvent::FocusOut) {
            SalirDeOrden(k);
        }
        break;
    }
    return QFrame::eventFilter(obj, ev);
}

}  // namespace mv
