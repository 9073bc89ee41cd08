/*
 * Creates and fills the labels that show, for each match, the signs the base allows.
 * CrearPanelBase only builds empty labels named by match index. MostrarBaseEnFiltro later finds
 * them by those names under any editor and writes their texts and tooltips, so the two functions
 * are tied only through the object names. The name column is optional, and labels an editor lacks
 * are skipped.
 */
#include "filters/windows/base_en_filtro.h"

#include <QGridLayout>
#include <QLabel>

#include "kit/fuente_fija.h"
#include "model/combinacion.h"

namespace mv {

QString TextoBaseFiltro(const QuinielaBase& base, int partido) {
    const auto& s = base.signos[partido];
    QString t = QStringLiteral(" ");
    // Each flag gives its letter or a blank, so the text always has four characters and lines up
    // in the fixed-pitch font.
    t += s[0] ? QLatin1Char('1') : QLatin1Char(' ');
    t += s[1] ? QLatin1Char('X') : QLatin1Char(' ');
    t += s[2] ? QLatin1Char('2') : QLatin1Char(' ');
    return t;
}

QWidget* CrearPanelBase(QWidget* padre, bool conNombres) {
    auto* panel = new QWidget(padre);
    panel->setObjectName(QStringLiteral("picBase"));
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    const QFont fijo = FuenteFija();
    const QFontMetrics fm(fijo);
    for (int c = 0; c < kPartidos; ++c) {
        auto* numero = new QLabel(QStringLiteral("%1.").arg(c + 1), panel);
        numero->setObjectName(QStringLiteral("lblNumero_%1").arg(c));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The number column fits the widest number, "15.", plus a margin.
        numero->setFixedWidth(fm.horizontalAdvance(QStringLiteral("15.")) + 6);
        g->addWidget(numero, c, 0);
        auto* signos = new QLabel(panel);
        signos->setObjectName(QStringLiteral("lblBase_%1").arg(c));
        signos->setFont(fijo);
        signos->setFixedWidth(fm.horizontalAdvance(QStringLiteral(" 1X2")) + 10);
        signos->setStyleSheet(
            QStringLiteral("QLabel{background:#FFFFFF;border:1px solid #B0B0B0;}"));
        g->addWidget(signos, c, 1);
        if (conNombres) {
            auto* nombre = new QLabel(panel);
            nombre->setObjectName(QStringLiteral("lblTooltip_%1").arg(c));
            nombre->setFont(fijo);
            // The name column fits 19 wide characters: 15 of name and 4 of signs.
            nombre->setFixedWidth(fm.horizontalAdvance(QString(19, QLatin1Char('W'))) + 10);
            g->addWidget(nombre, c, 2);
        }
    }
    return panel;
}

void MostrarBaseEnFiltro(QWidget* editor, const QuinielaBase& base) {
    for (int c = 0; c < kPartidos; ++c) {
        const QString signos = TextoBaseFiltro(base, c);
        const QString nombre = QString::fromStdString(base.equipos[c]);
        const QString ayuda = QStringLiteral("%1. %2").arg(c + 1).arg(nombre);
        // findChild searches all descendants by name, and a missing label just leaves that part
        // unwritten.
        if (auto* l = editor->findChild<QLabel*>(QStringLiteral("lblBase_%1").arg(c))) {
            l->setText(signos);
            l->setToolTip(ayuda);
        }
        if (auto* l = editor->findChild<QLabel*>(QStringLiteral("lblNumero_%1").arg(c)))
            l->setToolTip(ayuda);
        if (auto* l = editor->findChild<QLabel*>(QStringLiteral("lblTooltip_%1").arg(c))) {
            // The name is cut or padded to exactly 15 characters, so the signs start in the same
            // column. A 6-character name gets 9 blanks before " 1X2".
            l->setText(nombre.left(15).leftJustified(15, QLatin1Char(' ')) + signos);
            l->setToolTip(nombre + QLatin1Char(' ') + signos);
        }
    }
}

}  // namespace mv
