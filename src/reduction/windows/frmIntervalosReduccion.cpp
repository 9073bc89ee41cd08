/*
 * Modal dialog that shows the reduction's percentage intervals. ConstruirIntervalos turns the
 * records and the two counts into text lines and an optional selected row. These fill a
 * fixed-pitch list under a bold heading of the same font. The list is sized from the measured text
 * and row height to show twenty rows, and the layout fixes the dialog's size. The return button
 * accepts the dialog, while the button's Enter event and the dialog's mouse moves switch the
 * highlight frame around it.
 */
#include "reduction/windows/frmIntervalosReduccion.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "kit/fondo.h"
#include "kit/fuente_fija.h"
#include "kit/marcos.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "reduction/intervalos_lista.h"

namespace mv {

frmIntervalosReduccion::frmIntervalosReduccion(const RegistrosIntervalos& registros,
                                               std::int64_t reducidas, std::int64_t condicionadas,
                                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmIntervalosReduccion"));
    setWindowTitle(QStringLiteral("VER INTERVALOS DE PORCENTAJES DE LA REDUCCION"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);

    // A fixed-pitch font, so that the blank-padded columns line up under the heading.
    QFont fija = FuenteFija();
    // Keeps the font at 10 points or more; a larger system size stays as it is.
    fija.setPointSize(std::max(fija.pointSize(), 10));

    auto* panel = PanelClaro(this, QStringLiteral("picIntervalos"));
    lblTitulo_ = new QLabel(QString::fromLatin1(kCabeceraIntervalos), panel);
    lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = fija;
    negrita.setBold(true);
    lblTitulo_->setFont(negrita);
    lstPorcentajes_ = new QListWidget(panel);
    lstPorcentajes_->setObjectName(QStringLiteral("lstPorcentajes"));
    lstPorcentajes_->setFont(fija);
    // With no horizontal scroll bar, the width computed below from the longest line must fit every
    // line.
    lstPorcentajes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    lstPorcentajes_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const ListaIntervalos lista = ConstruirIntervalos(registros, reducidas, condicionadas);
    for (const std::string& l : lista.lineas) lstPorcentajes_->addItem(Q(l));
    // A negative selection leaves no row current.
    if (lista.seleccion >= 0) lstPorcentajes_->setCurrentRow(lista.seleccion);

    // Wide enough for the heading and the longest line, tall enough for all 20 records.
    const QFontMetrics fm(fija);
    int ancho = QFontMetrics(negrita).horizontalAdvance(lblTitulo_->text());
    for (const std::string& l : lista.lineas) ancho = std::max(ancho, fm.horizontalAdvance(Q(l)));
    // A row as the list draws it (an empty list measures a row of its own).
    if (lstPorcentajes_->count() == 0) {
        lstPorcentajes_->addItem(QStringLiteral(" "));
        fila_ = lstPorcentajes_->sizeHintForRow(0);
        delete lstPorcentajes_->takeItem(0);
    } else {
        fila_ = lstPorcentajes_->sizeHintForRow(0);
    }
    // Uses the larger of the list's own row hint and the font's line spacing, so that twenty rows
    // never come out short.
    const int fila = std::max(fila_, fm.lineSpacing());
    lstPorcentajes_->setUniformItemSizes(true);
    // The extra 24 pixels leave room beyond the text and frame; the height is twenty rows plus the
    // frame and 4 pixels.
    lstPorcentajes_->setFixedSize(ancho + 2 * lstPorcentajes_->frameWidth() + 24,
                                  fila * 20 + 2 * lstPorcentajes_->frameWidth() + 4);
    // The heading starts where the lines start inside the list.
    lblTitulo_->setIndent(lstPorcentajes_->frameWidth() + 2);

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(12, 10, 12, 12);
    v->setSpacing(6);
    v->addWidget(lblTitulo_);
    v->addWidget(lstPorcentajes_);

    cmdVolver_ = BotonVolver(this);
    ShapeBorde_ = MarcoResalte(this, QStringLiteral("ShapeBorde_1"), cmdVolver_);
    // The button takes the mouse moves over itself, so its Enter event, seen through this filter,
    // is what turns the frame on.
    cmdVolver_->installEventFilter(this);
    setMouseTracking(true);
    connect(cmdVolver_, &QToolButton::clicked, this, &QDialog::accept);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(ShapeBorde_);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(14, 14, 14, 10);
    raiz->addWidget(panel);
    raiz->addLayout(pie);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void frmIntervalosReduccion::mouseMoveEvent(QMouseEvent* ev) {
    // childAt returns the deepest widget under the pointer, so the frame counts as hovered when
    // the pointer is over it or any of its descendants. Anywhere else on the dialog the frame is
    // turned off.
    const QWidget* debajo = childAt(ev->position().toPoint());
    MostrarMarcoResalte(ShapeBorde_,
                        debajo && (debajo == ShapeBorde_ || ShapeBorde_->isAncestorOf(debajo)));
    QDialog::mouseMoveEvent(ev);
}

bool frmIntervalosReduccion::eventFilter(QObject* obj, QEvent* ev) {
    // Only turns the frame on; turning it off is left to the dialog's mouse moves once the pointer
    // is elsewhere.
    if (obj == cmdVolver_ && ev->type() == QEvent::Enter) MostrarMarcoResalte(ShapeBorde_, true);
    return QDialog::eventFilter(obj, ev);
}

}  // namespace mv
