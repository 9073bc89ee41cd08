/*
 * Builders shared by the column-base editors; each widget is created with padre as its parent. The
 * base column and the team-name panel are tied together by the "BASE" button's click. Group paging
 * uses AvanzarGrupo to move the stored group number, then CabeceraGrupo to show it and enable
 * "-"/"+". ElegirAciertosCB adapts a 16-slot hit set to the wider picker array and back.
 */
#include "filters/cb/windows/marco_cb.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "filters/windows/base_en_filtro.h"
#include "filters/windows/columna_signos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/marcos.h"
#include "kit/teclas.h"

namespace mv {

using namespace ui_patrones;

namespace {
// An event filter that lights the hover frame on HoverEnter and clears it on HoverLeave. It passes
// every event on, so the button still behaves normally.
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

// Match rows run from fila0 to fila0+13, so callers must leave 14 free rows below fila0.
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
        g->addWidget(EtiquetaBase(padre, m, fijo), fila0 + m, 1);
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
        // Separators follow rows 4, 8 and 11 (m = 3, 7, 10) and are named picLinea_0..2 in that
        // order.
        if (m == 3 || m == 7 || m == 10) {
            auto* linea = new QFrame(panel);
            linea->setObjectName(QStringLiteral("picLinea_%1").arg(m == 3 ? 0 : m == 7 ? 1 : 2));
            linea->setFrameShape(QFrame::HLine);
            lt->addWidget(linea);
        }
    }
    panel->setVisible(false);
    // The panel is the connection's context, so the toggle goes away together with the panel.
    QObject::connect(base, &QToolButton::clicked, panel,
                     [panel] { panel->setVisible(!panel->isVisible()); });
    return panel;
}

QFrame* ConMarco(QWidget* padre, QToolButton* imagen, const QString& nombre) {
    QFrame* marco = MarcoResalte(padre, nombre, imagen);
    // Without WA_Hover the button gets no HoverEnter/HoverLeave events, and the frame would never
    // light up.
    imagen->setAttribute(Qt::WA_Hover);
    imagen->installEventFilter(new Resalte(marco, imagen));
    return marco;
}

BotonesMenosMas CrearBotonesPaso(QWidget* padre) {
    BotonesMenosMas p{
        BotonTexto(padre, QStringLiteral("cmdMENOSBloque"), QStringLiteral("-"), QString()),
        BotonTexto(padre, QStringLiteral("cmdMASBloque"), QStringLiteral("+"), QString())};
    p.menos->setFixedWidth(40);
    p.mas->setFixedWidth(40);
    return p;
}

QLineEdit* CajaIrA(QWidget* padre, const QString& nombre, int largo, int ancho,
                   const QString& tooltip, std::function<void()> ir) {
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    caja->setMaxLength(largo);
    caja->setFixedWidth(ancho);
    caja->setToolTip(tooltip);
    ValidarTecla(caja, kTeclaDigitosEnter, [ir = std::move(ir)](QWidget*, QKeyEvent* e) {
        // Only Return and Enter run ir and are consumed; every other key returns false.
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        ir();
        return true;
    });
    return caja;
}

// Reads the leading digits only. Example: "12ab" gives 12 and true. "ab", "" or a leading space
// give an empty string, which toInt rejects, so the result is false with n = 0. A run of digits
// too long for an int also returns false.
bool NumeroInicial(const QString& texto, int& n) {
    int i = 0;
    while (i < texto.size() && texto[i].isDigit()) ++i;
    bool ok = false;
    n = texto.left(i).toInt(&ok);
    return ok;
}

BotonesCargaCB CrearBotonesCargaCB(QWidget* padre) {
    return {BotonImagen(padre, QStringLiteral("cmdADDFiltro"), QStringLiteral(":/img/cargar.svg"),
                        QStringLiteral("Añadir datos al Filtro sin eliminar los actuales")),
            BotonImagen(padre, QStringLiteral("cmdCargarCB"), QStringLiteral(":/img/boletos.svg"),
                        QStringLiteral("Carga las Columnas Base desde un fichero ASCII"))};
}

void PrepararColumnas(QWidget* ventana, std::span<ColumnaSignos* const> columnas,
                      const QuinielaBase& base, bool soloLectura) {
    for (ColumnaSignos* c : columnas) {
        c->Permitir(base);
        c->FijarSoloLectura(soloLectura);
    }
    MostrarBaseEnFiltro(ventana, base);
}

CabeceraGrupo CrearCabeceraGrupo(QWidget* padre) {
    CabeceraGrupo c;
    c.fila = new QHBoxLayout;
    c.menos = new QPushButton(QStringLiteral("-"), padre);
    c.menos->setObjectName(QStringLiteral("cmdMENOSBloque"));
    c.mas = new QPushButton(QStringLiteral("+"), padre);
    c.mas->setObjectName(QStringLiteral("cmdMASBloque"));
    for (QPushButton* b : {c.menos, c.mas}) {
        b->setAutoDefault(false);
        b->setFixedWidth(36);
    }
    c.numero = EtiquetaNegrita(QString(), padre);
    c.numero->setObjectName(QStringLiteral("lblNumeroGrupo"));
    c.numero->setAlignment(Qt::AlignCenter);
    c.numero->setMinimumWidth(110);
    c.fila->addStretch(1);
    c.fila->addWidget(c.menos);
    c.fila->addWidget(c.numero);
    c.fila->addWidget(c.mas);
    c.fila->addStretch(1);
    return c;
}

void CabeceraGrupo::MostrarNumero(int g) const {
    numero->setText(QStringLiteral("GRUPO %1").arg(g));
}

// Example with ultimo = 20: at g = 1 only "+" is enabled, and at g = 20 only "-".
void CabeceraGrupo::FijarPaso(int g, int ultimo) const {
    menos->setEnabled(g > 1);
    mas->setEnabled(g < ultimo);
}

bool AvanzarGrupo(std::int16_t& g, int paso, int ultimo) {
    // Only the end in the direction of travel is checked. Example: g = 20, paso = +1, ultimo = 20
    // returns false and leaves g at 20; with paso = -1 it becomes 19.
    if (paso > 0 ? g >= ultimo : g <= 1) return false;
    g = std::int16_t(g + paso);
    return true;
}

void ElegirAciertosCB(QWidget* padre, const QString& titulo, Aciertos16& set, int maximo) {
    Aciertos80 sel{};
    for (int v = 0; v <= 15; ++v)
        sel[std::size_t(v)] = v <= maximo && set[std::size_t(v)] == 1 ? 1 : 0;
    ElegirAciertos(padre, titulo, sel, maximo);
    // Only slots 0..15 of the picker's array are read back, each turned into a strict 0 or 1.
    for (int v = 0; v <= 15; ++v) set[std::size_t(v)] = sel[std::size_t(v)] == 1 ? 1 : 0;
}

}  // namespace mv
