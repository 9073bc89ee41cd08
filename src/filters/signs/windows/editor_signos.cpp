/*
 * Builds the one window shared by the four sign-count editors from a design and a row table, where
 * each row binds a read-only box and an "M" button to an Aciertos16 set inside the model.
 * MostrarDefinicion copies the sets and the Pleno al 15 byte into the widgets. Modificar and
 * Inicializar change the sets in place. Volver writes the hidden Pleno box back to pleno_ before
 * Salir. The frames around the open and return images follow the mouse through eventFilter and
 * mouseMoveEvent, and resaltado_ keeps repeated events from redrawing.
 */
#include "filters/signs/windows/editor_signos.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "filters/windows/frmAciertos.h"
#include "kit/editor_filtro.h"
#include "kit/marcos.h"
#include "model/combinacion.h"

namespace mv {

EditorSignos::EditorSignos(Modelo& modelo, bool soloLectura, QWidget* padre, const Diseno& diseno,
                           std::vector<Fila> filas, std::uint8_t* pleno)
    : VentanaEditor(modelo, diseno.indice, soloLectura, padre),
      filas_(std::move(filas)),
      pleno_(pleno) {
    setWindowTitle(QString::fromUtf8(diseno.caption));
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and the frames
    // would not clear on a plain move.
    setMouseTracking(true);

    // Cells of fixed width so the four windows line up alike; a box is wide enough for
    // every value 0..15 at once.
    const QFontMetrics fm(font());
    // The label column fits the longest row label, "Variantes :", plus a margin.
    const int anchoEtiqueta = fm.horizontalAdvance(QStringLiteral("Variantes :")) + 16;
    const int anchoCaja =
        fm.horizontalAdvance(QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15")) + 24;

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(8);
    auto* cabecera = new QLabel(QString::fromUtf8(diseno.cabecera), this);
    cabecera->setObjectName(QStringLiteral("lblCabecera"));
    cabecera->setAlignment(Qt::AlignCenter);
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    cabecera->setFont(negrita);
    rejilla->addWidget(cabecera, 0, 1);

    for (std::size_t i = 0; i < filas_.size(); ++i) {
        const Fila& f = filas_[i];
        // Grid row 0 holds the heading, so the rows start at 1.
        const int r = int(i) + 1;
        auto* etiqueta = new QLabel(QString::fromUtf8(f.etiqueta), this);
        etiqueta->setObjectName(QStringLiteral("lblSet_%1").arg(i));
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiqueta->setFixedWidth(anchoEtiqueta);
        etiqueta->setFont(negrita);
        rejilla->addWidget(etiqueta, r, 0);

        auto* caja = new QLineEdit(this);
        caja->setObjectName(QString::fromLatin1(f.txt));
        caja->setReadOnly(true);  // it only displays: nothing typed is read
        caja->setFixedWidth(anchoCaja);
        caja->setFocusPolicy(Qt::NoFocus);
        rejilla->addWidget(caja, r, 1);
        cajas_.push_back(caja);

        auto* m = new QPushButton(QStringLiteral("M"), this);
        m->setObjectName(QString::fromLatin1(f.cmd));
        m->setToolTip(QStringLiteral("Modifica el número"));
        m->setFixedSize(32, caja->sizeHint().height() + 2);
        // The index is captured by value. cajas_, botonesM_ and filas_ are filled in the same
        // loop, so index i names the same row in all three.
        connect(m, &QPushButton::clicked, this, [this, i] { Modificar(i); });
        rejilla->addWidget(m, r, 2);
        botonesM_.push_back(m);
    }

    // The Pleno al 15 flag travels through this box; it is never shown.
    chkPLENO_ = new QCheckBox(this);
    chkPLENO_->setObjectName(QStringLiteral("chkPLENO"));
    chkPLENO_->setTristate(true);
    lblActivarPleno_ = new QLabel(QStringLiteral("Tener en cuenta el Pleno al 15 :"), this);
    lblActivarPleno_->setObjectName(QStringLiteral("lblActivarPleno"));

    cmdAbrirFiltro_ = BotonAbrirFiltro(this);
    cmdReset_ = BotonInicializar(this, QString::fromLatin1(diseno.reset),
                                 QStringLiteral("Inicializa este filtro"));
    cmdVolver_ = BotonVolver(this);
    ShapeBorde_[0] = MarcoResalte(this, QStringLiteral("ShapeBorde_0"), cmdAbrirFiltro_);
    ShapeBorde_[1] = MarcoResalte(this, QStringLiteral("ShapeBorde_1"), cmdVolver_);
    auto* marcoReset = MarcoResalte(this, QStringLiteral("marcoReset"), cmdReset_);
    // resaltado_ starts at -2, so this first call is not skipped and hides both frames.
    Resaltar(-1);
    // The filters let an Enter event over either image highlight that image's frame.
    cmdAbrirFiltro_->installEventFilter(this);
    cmdVolver_->installEventFilter(this);
    connect(cmdReset_, &QToolButton::clicked, this, &EditorSignos::Inicializar);
    connect(cmdVolver_, &QToolButton::clicked, this, &EditorSignos::Volver);
    // The definition is shown again only when CargarFiltro reports a load.
    connect(cmdAbrirFiltro_, &QToolButton::clicked, this, [this] {
        if (CargarFiltro()) MostrarDefinicion();
    });

    auto* imagenes = new QHBoxLayout;
    imagenes->addWidget(ShapeBorde_[0]);
    imagenes->addWidget(marcoReset);
    imagenes->addStretch();
    imagenes->addWidget(ShapeBorde_[1]);

    auto* filaPleno = new QHBoxLayout;
    filaPleno->addWidget(lblActivarPleno_);
    filaPleno->addWidget(chkPLENO_);
    filaPleno->addStretch();

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(16, 14, 16, 10);
    raiz->setSpacing(10);
    raiz->addLayout(rejilla);
    raiz->addLayout(filaPleno);
    raiz->addLayout(imagenes);
    // SetFixedSize fixes the window to its layout's size hint, so the user cannot resize it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    // Load: show the definition, then untick and hide the Pleno al 15 box.
    MostrarDefinicion();
    // This runs after MostrarDefinicion, so the box always starts unticked. A writable window that
    // is left without a reset or a load therefore stores 0 in pleno_.
    chkPLENO_->setCheckState(Qt::Unchecked);
    chkPLENO_->hide();
    lblActivarPleno_->hide();

    // This comes last, once every control exists.
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

void EditorSignos::MostrarDefinicion() {
    for (std::size_t i = 0; i < filas_.size(); ++i)
        cajas_[i]->setText(TextoAciertos(*filas_[i].set));
    // The byte 0 maps to unticked and 1 to ticked. Any other value gives the partial state, which
    // Volver never writes back.
    chkPLENO_->setCheckState(*pleno_ == 0   ? Qt::Unchecked
                             : *pleno_ == 1 ? Qt::Checked
                                            : Qt::PartiallyChecked);
}

void EditorSignos::Modificar(std::size_t fila) {
    if (SoloLectura()) return;
    Aciertos16& set = *filas_[fila].set;
    // The picker offers 0..14; entry 15 goes there and back untouched.
    EditarAciertos(this, SeleccionAciertos, QString::fromUtf8(filas_[fila].tituloPicker), set, 15);
    // The box is refreshed from the set, which the picker edited in place.
    cajas_[fila]->setText(TextoAciertos(set));
    // Leaving the picker counts as an edit even when nothing changed in it.
    MarcarCambio();
}

void EditorSignos::Inicializar() {
    if (SoloLectura()) return;
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        // Clearing all 16 flags puts the set out of use, since no flag in 0..14 stays at 1.
        filas_[i].set->fill(0);
        cajas_[i]->clear();
    }
    // Both the hidden box and the model are set, so the value still holds when Volver copies the
    // box back.
    chkPLENO_->setCheckState(Qt::Checked);
    *pleno_ = 1;
    // Only this filter's condition switch is cleared, using the index the design passed to
    // VentanaEditor.
    modelo_.comb.chkCondicionar[static_cast<std::size_t>(filtro_)] = false;
}

void EditorSignos::Volver() {
    // Read-only: looking at a filter must not change it, not even its Pleno al 15 flag.
    if (!SoloLectura()) {
        const Qt::CheckState s = chkPLENO_->checkState();
        // A partial box leaves the stored byte as it was.
        if (s != Qt::PartiallyChecked) *pleno_ = s == Qt::Checked ? 1 : 0;
    }
    Salir();
}

void EditorSignos::Resaltar(int borde) {
    if (borde == resaltado_) return;
    resaltado_ = borde;
    MostrarMarcoResalte(ShapeBorde_[0], borde == 0);
    MostrarMarcoResalte(ShapeBorde_[1], borde == 1);
}

bool EditorSignos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Enter) {
        if (o == cmdAbrirFiltro_) Resaltar(0);
        if (o == cmdVolver_) Resaltar(1);
    }
    return VentanaEditor::eventFilter(o, e);
}

void EditorSignos::mouseMoveEvent(QMouseEvent* e) {
    // Any move over the window itself, outside the filtered images, clears both frames.
    Resaltar(-1);
    VentanaEditor::mouseMoveEvent(e);
}

}  // namespace mv
