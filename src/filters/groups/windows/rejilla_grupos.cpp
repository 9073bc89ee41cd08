/*
 * Builds the shared grid of the group editors once, then only moves data between its widgets and
 * member rows or set texts. The constructor lays out a single QGridLayout: match rows 2..15, four
 * columns of boxes each two grid columns wide, a gap row, an optional title and six rows of set
 * boxes. All of these share grid columns, so each set sits under its column's matches. Every box
 * change and button press leaves as a signal carrying the column and quantity, and the class keeps
 * no state beyond its widget pointers.
 */
#include "filters/groups/windows/rejilla_grupos.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "filters/windows/base_en_filtro.h"
#include "filters/windows/editores_patrones_comun.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"

namespace mv {

using namespace ui_patrones;

const std::array<const char*, 6> RejillaGrupos::kFilas = {
    "Unos :", "Equis :", "Doses :", "Variantes :", "Int.Norm. :", "Int.Segui. :"};
const std::array<const char*, 6> RejillaGrupos::kAyudas = {"Nº de Unos",
                                                           "Nº de Equis",
                                                           "Nº de Doses",
                                                           "Nº de Variantes",
                                                           "Nº de Interrupciones Normales",
                                                           "Nº de Interrupciones Seguidas"};
const std::array<const char*, 6> RejillaGrupos::kNombres = {"1", "X",   "2",
                                                            "V", "INT", "INTSEGUIDAS"};
const std::array<const char*, 6> RejillaGrupos::kTitulos = {"'1'", "'X'",        "'2'",
                                                            "'V'", "'Int.Nor.'", "'Int.Seg.'"};

QString TextoConjunto(const Aciertos16& a) { return QString::fromStdString(ListaValores(a)); }

QString ColorFilaPartido(int m) {
    const bool gris = (m >= 1 && m <= 4) || (m >= 9 && m <= 11);
    return gris ? QStringLiteral("#E0E0E0") : QStringLiteral("#FFFFFF");
}

RejillaGrupos::RejillaGrupos(QWidget* padre,
                             const std::function<void(int, QGridLayout*, int)>& cabecera,
                             const QString& tituloCondiciones)
    : QWidget(padre) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    auto* arriba = new QHBoxLayout;
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);
    auto* base = new QToolButton(this);
    base->setObjectName(QStringLiteral("cmdTituloBASE"));
    base->setText(QStringLiteral("BASE"));
    base->setToolTip(QStringLiteral("Muestra los equipos"));
    g->addWidget(base, 0, 0, 1, 2);
    const QFont fijo = FuenteFija(9);
    for (int m = 1; m <= 14; ++m) {
        // Row 0 holds BASE and the column headers and row 1 the "M" buttons, so match m lands on
        // grid row m+1 (match 1 on row 2, match 14 on row 15), while object names count from 0.
        auto* num = Etiqueta(this, QStringLiteral("lblNumero_%1").arg(m - 1),
                             QStringLiteral("%1.").arg(m), 26);
        num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* signos = new QLabel(this);
        signos->setObjectName(QStringLiteral("lblBase_%1").arg(m - 1));
        signos->setFont(fijo);
        // Wide enough for " 1X2" in the fixed font, plus 10 pixels for border and padding.
        signos->setFixedWidth(QFontMetrics(fijo).horizontalAdvance(QStringLiteral(" 1X2")) + 10);
        signos->setStyleSheet(
            QStringLiteral("QLabel{background:%1;border:1px solid #B0B0B0;}").arg(ColorFilaPartido(m)));
        g->addWidget(num, m + 1, 0);
        g->addWidget(signos, m + 1, 1);
    }
    // Column i of boxes takes grid columns 2i and 2i+1, so that each set's list and its
    // "M" below stand under the column's member boxes.
    for (int i = 1; i <= 4; ++i) {
        const int col = 2 * i;
        // The callback gets the grid and the first of the column's two grid columns (column 3
        // gives grid column 6) and places its own widgets; row 0 right of BASE is left free for
        // it.
        cabecera(i, g, col);
        auto* marcar = new QToolButton(this);
        marcar->setObjectName(QStringLiteral("cmdMarcarPartidos_%1").arg(i - 1));
        marcar->setText(QStringLiteral("M"));
        marcar->setToolTip(QStringLiteral("Marca/desmarca todos los partidos"));
        marcar->setFixedSize(24, 22);
        connect(marcar, &QToolButton::clicked, this, [this, i] { emit MarcarPulsado(i); });
        g->addWidget(marcar, 1, col, 1, 2, Qt::AlignCenter);
        for (int m = 0; m <= 15; ++m) {
            auto* c = new QCheckBox(this);
            c->setObjectName(QStringLiteral("chkGRU_C%1_%2").arg(i).arg(m));
            // Slot 0 of chk_ is never filled; columns are indexed 1..4, as the signals report
            // them.
            chk_[std::size_t(i)][std::size_t(m)] = c;
            connect(c, &QCheckBox::toggled, this, [this] { emit CasillaCambiada(); });
            // Items 0 and 15 exist so that Casilla(i, 0) and Casilla(i, 15) are valid and hold a
            // state, but they never enter the grid; a change to them still emits CasillaCambiada.
            if (m == 0 || m == 15) {
                c->setVisible(false);
                continue;
            }
            g->addWidget(c, m + 1, col, 1, 2, Qt::AlignCenter);
        }
    }
    arriba->addLayout(g);

    // The team names, over the match-label column when BASE shows them.
    picTooltip_ = new QFrame(this);
    picTooltip_->setObjectName(QStringLiteral("picTooltip"));
    picTooltip_->setStyleSheet(
        QStringLiteral("#picTooltip { background: #FFFFC0; border: 1px solid #b0a060; }"));
    auto* lt = new QVBoxLayout(picTooltip_);
    lt->setContentsMargins(4, 2, 4, 2);
    lt->setSpacing(1);
    for (int m = 1; m <= 14; ++m) {
        auto* l = new QLabel(picTooltip_);
        l->setObjectName(QStringLiteral("lblTooltip_%1").arg(m - 1));
        l->setFont(fijo);
        lt->addWidget(l);
        // A line after matches 4, 8 and 11 splits the names into the same blocks as the grey and
        // white row colours; the lines are named 0, 1 and 2 in that order.
        if (m == 4 || m == 8 || m == 11) {
            auto* linea = new QFrame(picTooltip_);
            linea->setObjectName(QStringLiteral("picLinea_%1").arg(m == 4 ? 0 : (m == 8 ? 1 : 2)));
            linea->setFrameShape(QFrame::HLine);
            lt->addWidget(linea);
        }
    }
    picTooltip_->setVisible(false);
    arriba->addWidget(picTooltip_, 0, Qt::AlignTop);
    arriba->addStretch();
    v->addLayout(arriba);
    connect(base, &QToolButton::clicked, this,
            [this] { picTooltip_->setVisible(!picTooltip_->isVisible()); });

    // Row 16, between match 14 on row 15 and the title on row 17, is kept as an 8-pixel gap.
    g->setRowMinimumHeight(16, 8);
    if (!tituloCondiciones.isEmpty()) {
        auto* t = Etiqueta(this, QStringLiteral("lblCondiciones"), tituloCondiciones);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        // Ten columns span the labels and all four box-and-M pairs, grid columns 0..9.
        g->addWidget(t, 17, 0, 1, 10);
    }
    // The set rows reuse the same grid, so box i falls in grid column 2i, right under column i's
    // member boxes.
    auto* s = g;
    // Row 18 follows the title; quantity q sits on row 18+q, so the six rows end at 23.
    constexpr int kFilaSets = 18;
    const int ancho = AnchoLista(this, 8);
    for (int q = 0; q < 6; ++q) {
        auto* l =
            Etiqueta(this, QStringLiteral("lblFila_%1").arg(q), QString::fromUtf8(kFilas[q]), 80);
        l->setToolTip(QString::fromUtf8(kAyudas[q]));
        s->addWidget(l, kFilaSets + q, 0, 1, 2);
        s->setRowMinimumHeight(kFilaSets + q, 26);
        for (int i = 1; i <= 4; ++i) {
            auto* caja = CajaLista(
                this, QStringLiteral("txtAciertos%1_G%2").arg(QLatin1String(kNombres[q])).arg(i),
                ancho);
            caja->setStyleSheet(QStringLiteral("QLineEdit{background:#E0E0E0;}"));
            // Columns are stored at 1..4 as in chk_, leaving slot 0 of each row null.
            cajas_[std::size_t(q)][std::size_t(i)] = caja;
            auto* m = BotonM(
                this,
                QStringLiteral("cmdModificar%1_%2").arg(QLatin1String(kNombres[q])).arg(i - 1));
            connect(m, &QToolButton::clicked, this, [this, q, i] { emit ModificarPulsado(q, i); });
            // The box takes the left of the column's two grid columns and its picker the right:
            // column 2 uses grid columns 4 and 5.
            s->addWidget(caja, kFilaSets + q, 2 * i);
            s->addWidget(m, kFilaSets + q, 2 * i + 1);
        }
    }
}

void RejillaGrupos::PonerMiembros(int i, const Miembros16& p) {
    // Item 0 is left alone and the hidden item 15 is set too; setChecked emits toggled only for
    // boxes whose state changes, so one call can raise CasillaCambiada several times.
    for (int m = 1; m <= 15; ++m) Casilla(i, m)->setChecked(p[std::size_t(m)] != 0);
}

void RejillaGrupos::LeerMiembros(int i, Miembros16& p) const {
    // p[0] is never written, so the caller's value there survives.
    for (int m = 1; m <= 15; ++m) p[std::size_t(m)] = Casilla(i, m)->isChecked() ? 1 : 0;
}

void RejillaGrupos::Escribir(int q, int i, const Aciertos16& a) {
    Caja(q, i)->setText(TextoConjunto(a));
}

void RejillaGrupos::VaciarCajas() {
    for (int q = 0; q < 6; ++q)
        for (int i = 1; i <= 4; ++i) Caja(q, i)->clear();
}

// The class keeps no pointers to the sign and team labels, only their object names lblBase_n and
// lblTooltip_n, and hands this widget to MostrarBaseEnFiltro.
void RejillaGrupos::MostrarBase(const QuinielaBase& base) { MostrarBaseEnFiltro(this, base); }

}  // namespace mv
