#include "filters/cb/windows/marco_cb.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/windows/editores_patrones_comun.h"
#include "kit/marcos.h"

namespace mv {

using namespace ui_patrones;

namespace {
class Resalte : public QObject {
  public:
    Resalte(QFrame* marco, QObject* padre) : QObject(padre), marco_(marco) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            MostrarMarcoResalte(marco_, e->type() == QEvent::HoverEnter);
        return QObject::eventFilter(o, e);
    }

  private:
    QFrame* marco_;
};
}  // namespace

QToolButton* CrearColumnaBase(QWidget* padre, QGridLayout* g, int filaBoton, int fila0) {
    const QFont fijo = FuenteFija(9);
    auto* base = BotonTexto(padre, QStringLiteral("cmdTituloBASE"), QStringLiteral("BASE"),
                            QStringLiteral("Muestra los equipos"));
    g->addWidget(base, filaBoton, 0, 1, 2);
    for (int m = 0; m < 14; ++m) {
        auto* n = Etiqueta(padre, QStringLiteral("lblNumero_%1").arg(m),
                           QStringLiteral("%1.").arg(m + 1));
        n->setFont(fijo);
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(n, fila0 + m, 0);
        auto* b = Etiqueta(padre, QStringLiteral("lblBase_%1").arg(m), QString());
        b->setFont(fijo);
        b->setFixedWidth(QFontMetrics(fijo).horizontalAdvance(QStringLiteral(" 1X2")) + 8);
        b->setStyleSheet(QStringLiteral("QLabel{background:#FFFFFF;border:1px solid #B0B0B0;}"));
        g->addWidget(b, fila0 + m, 1);
    }
    return base;
}

QWidget* CrearPanelEquipos(QWidget* padre, QToolButton* base) {
    auto* panel = new QFrame(padre);
    panel->setObjectName(QStringLiteral("picTooltip"));
    panel->setStyleSheet(
        QStringLiteral("#picTooltip { background: #FFFFC0; border: 1px solid #b0a060; }"));
    auto* lt = new QVBoxLayout(panel);
    lt->setContentsMargins(4, 2, 4, 2);
    lt->setSpacing(1);
    for (int m = 0; m < 14; ++m) {
        auto* l = new QLabel(panel);
        l->setObjectName(QStringLiteral("lblTooltip_%1").arg(m));
        l->setFont(FuenteFija(9));
        lt->addWidget(l);
        if (m == 3 || m == 7 || m == 10) {
            auto* linea = new QFrame(panel);
            linea->setObjectName(QStringLiteral("picLinea_%1").arg(m == 3 ? 0 : m == 7 ? 1 : 2));
            linea->setFrameShape(QFrame::HLine);
            lt->addWidget(linea);
        }
    }
    panel->setVisible(false);
    QObject::connect(base, &QToolButton::clicked, panel,
                     [panel] { panel->setVisible(!panel->isVisible()); });
    return panel;
}

QFrame* ConMarco(QWidget* padre, QToolButton* imagen, const QString& nombre) {
    QFrame* marco = MarcoResalte(padre, nombre, imagen);
    imagen->setAttribute(Qt::WA_Hover);
    imagen->installEventFilter(new Resalte(marco, imagen));
    return marco;
}

}  // namespace mv
