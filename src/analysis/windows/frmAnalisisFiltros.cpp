/*
 * Builds a modal dialog with two views in a stacked widget, picked by two option buttons: one
 * checks the winning column against the base and the switched-on filters and lists the resulting
 * lines, the other shows how many bets each filter eliminated. The constructor builds both views,
 * fills the order column, then selects the first view and the failures-only mode, which runs the
 * first check. Sign edits go straight into modelo_.comb.ColumnaGanadora, and done copies the
 * boxes' text into modelo_.ResultadoVisible. Comprobar refills lineas_, ids_ and the detail list
 * together, so a list row's index also indexes ids_.
 */
#include "analysis/windows/frmAnalisisFiltros.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/eliminadas.h"
#include "analysis/windows/frmRadiografia.h"
#include "common/formato.h"
#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/fondo.h"
#include "kit/fuente_fija.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "kit/visor.h"
#include "model/combinacion.h"

namespace mv {

namespace {

// Light red marks the chosen option's label; white is the default fill of labels and cells, and it
// comes back when another option is chosen.
const char* const kRojoClaro = "background:#ff8080";
const char* const kBlanco = "background:#ffffff";

// An option of the window: a small option button without text and its label beside it.
QLabel* Opcion(QWidget* padre, QHBoxLayout* fila, QRadioButton*& opt, const QString& nombre,
               const QString& texto) {
    // The button carries no text; the label beside it does, and that label is what CambiarVista
    // and CambiarModo recolour. Its object name swaps "opt" for "lbl", so "optOpciones_0" gives
    // "lblOpciones_0".
    opt = new QRadioButton(padre);
    opt->setObjectName(nombre);
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString(nombre).replace(QStringLiteral("opt"), QStringLiteral("lbl")));
    l->setContentsMargins(4, 1, 4, 1);
    l->setStyleSheet(kBlanco);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fila->addWidget(opt);
    fila->addWidget(l, 0, Qt::AlignVCenter);
    return l;
}

// A white cell of fixed height 21 for the eliminated table; VerDetalle later repaints some of
// these cells to mark the chosen filter.
QLabel* Celda(QWidget* padre, const QString& nombre, const QString& texto = QString()) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setAutoFillBackground(true);
    l->setStyleSheet(kBlanco);
    l->setContentsMargins(3, 0, 3, 0);
    l->setFixedHeight(21);
    return l;
}

}  // namespace

frmAnalisisFiltros::frmAnalisisFiltros(Modelo& modelo, AbrirFiltro abrirFiltro, QWidget* padre)
    : QDialog(padre), modelo_(modelo), abrirFiltro_(std::move(abrirFiltro)) {
    setObjectName("frmAnalisisFiltros");
    setWindowTitle(QString::fromUtf8("Análisis de Filtros"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);
    auto* raiz = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    const QString vistas[2] = {QStringLiteral("Filtros fallados sobre la columna ganadora"),
                               QString::fromUtf8("Nº de apuestas eliminadas por cada filtro")};
    for (int i = 0; i < 2; ++i) {
        // Each lambda captures its own i, so the first button shows the check view and the second
        // the eliminated view.
        lblOpciones_[std::size_t(i)] = Opcion(this, arriba, optOpciones_[std::size_t(i)],
                                              QStringLiteral("optOpciones_%1").arg(i), vistas[i]);
        connect(optOpciones_[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { CambiarVista(i); });
        arriba->addSpacing(16);
    }
    arriba->addStretch();
    raiz->addLayout(arriba);

    // Page order must match the button index passed to CambiarVista: page 0 is the check, page 1
    // the eliminated counts. VistaEliminadas also creates lblOrden_, which is filled further down,
    // so both views must be built before that loop.
    vistas_ = new QStackedWidget(this);
    vistas_->addWidget(VistaFallados());
    vistas_->addWidget(VistaEliminadas());
    raiz->addWidget(vistas_, 1);

    auto* volver = BotonVolver(this);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(volver);
    raiz->addLayout(abajo);
    // Closing through this button goes through QDialog::accept and so through the done override,
    // which writes the boxes back to the model.
    connect(volver, &QToolButton::clicked, this, &QDialog::accept);

    // Loading: the base rows, the winning column, the slots; then the check runs in the
    // failures-only mode on the check view.
    for (int k = 0; k < kNumFiltros; ++k)
        lblOrden_[std::size_t(k)]->setText(
            QString::number(modelo_.comb.OrdenFiltros[std::size_t(k + 1)]));
    // setChecked does not emit clicked, so CambiarVista and CambiarModo are called by hand. The
    // detail option must be checked before CambiarModo runs, because Comprobar reads which detail
    // option is on. The two groups stay independent because their buttons have different parents:
    // the dialog and the check panel.
    optOpciones_[0]->setChecked(true);
    CambiarVista(0);
    optOpcionesDetalle_[1]->setChecked(true);
    CambiarModo(1);
}

QWidget* frmAnalisisFiltros::VistaFallados() {
    auto* pic = PanelClaro(this, QStringLiteral("picFiltrosFallados"));
    auto* fila = new QHBoxLayout(pic);

    auto* izq = new QGridLayout;
    izq->setVerticalSpacing(0);
    auto* cmdR = new QPushButton(QStringLiteral("R"), pic);
    cmdR->setObjectName("cmdRadiografia");
    cmdR->setToolTip(QString::fromUtf8("Radiografía de la columna ganadora"));
    cmdR->setFixedWidth(32);
    // The radiography gets the current winning column, including edits made in the boxes but not
    // yet checked, and it runs as its own modal loop.
    connect(cmdR, &QPushButton::clicked, this, [this] {
        frmRadiografia r(modelo_.comb.ColumnaGanadora, this);
        r.exec();
    });
    auto* titulo = EtiquetaNegrita(QStringLiteral("BASE"), pic);
    titulo->setObjectName("lbltitulo_9");
    izq->addWidget(titulo, 0, 1, Qt::AlignCenter);
    izq->addWidget(cmdR, 0, 2, Qt::AlignCenter);

    lstBase_ = new QListWidget(pic);
    lstBase_->setObjectName("lstBase");
    lstBase_->setToolTip(QStringLiteral("Quiniela Base"));
    // Multi-selection lets Comprobar select any set of base rows at once, one row for each match
    // the check reports outside the base. Focus and mouse input are both off, so only code changes
    // the selection.
    lstBase_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstBase_->setFocusPolicy(Qt::NoFocus);
    lstBase_->setFont(FuenteFija(11));
    lstBase_->setStyleSheet(QStringLiteral("QListWidget{color:#0000ff}"));
    lstBase_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstBase_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The player does not choose these rows: the check marks them.
    lstBase_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // One row height is shared by the number labels, the list items and the sign boxes, which
    // keeps the three columns aligned. The list's fixed height below is this value times kPartidos
    // plus its frame.
    const int alto = 26;
    const QFont fija = FuenteFija(11);
    for (int m = 0; m < kPartidos; ++m) {
        auto* n = new QLabel(QStringLiteral("%1.").arg(m + 1), pic);
        n->setObjectName(QStringLiteral("lblNumero_%1").arg(m));
        n->setToolTip(QStringLiteral("%1. ").arg(m + 1) +
                      Q(modelo_.comb.base.equipos[std::size_t(m)]));
        n->setFixedHeight(alto);
        izq->addWidget(n, m + 1, 0, Qt::AlignRight);

        const auto& s = modelo_.comb.base.signos[std::size_t(m)];
        // Three fixed-width characters, one per allowed sign, with a blank where a sign is not
        // allowed: allowed signs 1 and 2 give "1 2".
        auto* item = new QListWidgetItem(QString(s[0] ? '1' : ' ') + (s[1] ? 'X' : ' ') +
                                         (s[2] ? '2' : ' '));
        item->setSizeHint(QSize(40, alto));
        lstBase_->addItem(item);

        auto* t = new QLineEdit(pic);
        t->setObjectName(QStringLiteral("txtCActual_%1").arg(m));
        t->setFont(fija);
        t->setMaxLength(1);
        t->setAlignment(Qt::AlignCenter);
        t->setFixedSize(30, alto - 2);
        // Matches 1–4 and 9–11 (m 0–3 and 8–10) get a grey box and the rest white; only the
        // background differs.
        const bool gris = m < 4 || (m >= 8 && m <= 10);
        t->setStyleSheet(gris ? QStringLiteral("background:#e0e0e0") : QString(kBlanco));
        t->setText(
            QString(QLatin1Char(CaracterSigno(modelo_.comb.ColumnaGanadora[std::size_t(m)]))));
        // The callback is bound to this box's match index m, so TeclaSigno knows which position of
        // the winning column to store.
        ValidarTecla(t, kTeclaSignos,
                     [this, m](QWidget*, QKeyEvent* e) { return TeclaSigno(m, e); });
        // The dialog filters the box's events so that eventFilter can select its content on click
        // and on focus.
        t->installEventFilter(this);
        txtCActual_[std::size_t(m)] = t;
        izq->addWidget(t, m + 1, 2, Qt::AlignCenter);
    }
    // Both scroll bars are off, so this exact height is what lets every row show.
    lstBase_->setFixedSize(56, alto * kPartidos + 2 * lstBase_->frameWidth());
    izq->addWidget(lstBase_, 1, 1, kPartidos, 1, Qt::AlignTop);
    cmdComprobar_ = new QPushButton(QStringLiteral("&Comprobar"), pic);
    cmdComprobar_->setObjectName("cmdComprobar");
    cmdComprobar_->setToolTip(
        QStringLiteral("Comprobar los filtros fallados sobre la columna ganadora actual "));
    connect(cmdComprobar_, &QPushButton::clicked, this, &frmAnalisisFiltros::Comprobar);
    izq->addWidget(cmdComprobar_, kPartidos + 2, 0, 1, 3);
    izq->setRowStretch(kPartidos + 3, 1);
    fila->addLayout(izq);
    fila->addSpacing(12);

    auto* der = new QVBoxLayout;
    auto* t8 = EtiquetaNegrita(
        QStringLiteral("DETALLE DE LOS FILTROS (Doble click en el nombre de filtro para ver el "
                       "filtro)"),
        pic);
    t8->setObjectName("lbltitulo_8");
    der->addWidget(t8);
    lstDetalleFiltros_ = new QListWidget(pic);
    lstDetalleFiltros_->setObjectName("lstDetalleFiltros");
    lstDetalleFiltros_->setMinimumWidth(620);
    // A double click also makes the row current, and AbrirLinea reads the current row.
    connect(lstDetalleFiltros_, &QListWidget::itemDoubleClicked, this,
            &frmAnalisisFiltros::AbrirLinea);
    der->addWidget(lstDetalleFiltros_, 1);
    auto* modos = new QHBoxLayout;
    const char* textos[2] = {"Ver todos los filtros activos", "Ver sólo los fallados"};
    for (int i = 0; i < 2; ++i) {
        lblOpcionesDetalle_[std::size_t(i)] =
            Opcion(pic, modos, optOpcionesDetalle_[std::size_t(i)],
                   QStringLiteral("optOpcionesDetalle_%1").arg(i), QString::fromUtf8(textos[i]));
        connect(optOpcionesDetalle_[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { CambiarModo(i); });
        modos->addSpacing(16);
    }
    modos->addStretch();
    auto* exportar = BotonImagen(pic, "cmdVerenBlocdeNotas", ":/img/informes.svg",
                                 QStringLiteral("Muestra el resumen en el Bloc de Notas"), 36);
    // The report is built from lineas_ of the last check, not from the list widget's text.
    connect(exportar, &QToolButton::clicked, this,
            [this] { VerInforme(this, TextoExport(), QStringLiteral("marvento_INFORME.txt")); });
    modos->addWidget(exportar);
    der->addLayout(modos);
    fila->addLayout(der, 1);
    return pic;
}

QWidget* frmAnalisisFiltros::VistaEliminadas() {
    auto* pic = PanelClaro(this, QStringLiteral("picNcolumnasEliminadas"));
    auto* fila = new QHBoxLayout(pic);
    auto* izq = new QVBoxLayout;
    lblApuestasIniciales_ = new QLabel(pic);
    lblApuestasIniciales_->setObjectName("lblApuestasIniciales");
    lblApuestasCondicionadas_ = new QLabel(pic);
    lblApuestasCondicionadas_->setObjectName("lblApuestasCondicionadas");
    lblApuestasReducidas_ = new QLabel(pic);
    lblApuestasReducidas_->setObjectName("lblApuestasReducidas");
    QFont fija = FuenteFija();
    // The three count labels share a fixed-width font so their padded captions line up.
    for (QLabel* l : {lblApuestasIniciales_, lblApuestasCondicionadas_, lblApuestasReducidas_}) {
        l->setFont(fija);
        izq->addWidget(l);
    }
    auto* tabla = new QGridLayout;
    tabla->setHorizontalSpacing(2);
    tabla->setVerticalSpacing(1);
    // Column 4 has no title; it holds the "+" buttons of header rows.
    const char* titulos[6] = {"ORDEN", "FILTRO", "S", "ELIMINADAS", "", "Nº"};
    for (int c = 0; c < 6; ++c) {
        auto* t = EtiquetaNegrita(QString::fromUtf8(titulos[c]), pic);
        if (c == 2) t->setToolTip(QStringLiteral("Indica si el filtro esta seleccionado"));
        if (c == 5) t->setToolTip(QString::fromUtf8("Número de grupos activos en cada filtro"));
        tabla->addWidget(t, 0, c, Qt::AlignCenter);
    }
    for (int k = 0; k < kNumFiltros; ++k) {
        const auto i = std::size_t(k);
        // FilasEliminadas gives each filter its name and whether it is a header row. Only header
        // rows get a "+" button, so cmdMAS_ stays null for the rest, and VerEliminadasPorFiltro
        // checks for that.
        const FilaEliminadas& f = FilasEliminadas()[i];
        lblOrden_[i] = Celda(pic, QStringLiteral("lblOrden_%1").arg(k));
        lblOrden_[i]->setAlignment(Qt::AlignCenter);
        auto* nombre = Celda(pic, QStringLiteral("lblNombreFiltro_%1").arg(k), Q(f.nombre));
        lblFiltroSeleccionado_[i] = Celda(pic, QStringLiteral("lblFiltroSeleccionado_%1").arg(k));
        lblFiltroSeleccionado_[i]->setAlignment(Qt::AlignCenter);
        lblNumeroELiminadas_[i] = Celda(pic, QStringLiteral("lblNumeroELiminadas_%1").arg(k));
        lblNumeroELiminadas_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblNumeroELiminadas_[i]->setMinimumWidth(110);
        // The placeholder is replaced by GruposEnUso each time the view is shown.
        lblNumeroFiltrosActivos_[i] =
            Celda(pic, QStringLiteral("lblNumeroFiltrosActivos_%1").arg(k), "(000/000)");
        lblNumeroFiltrosActivos_[i]->setAlignment(Qt::AlignCenter);
        tabla->addWidget(lblOrden_[i], k + 1, 0);
        tabla->addWidget(nombre, k + 1, 1);
        tabla->addWidget(lblFiltroSeleccionado_[i], k + 1, 2);
        tabla->addWidget(lblNumeroELiminadas_[i], k + 1, 3);
        tabla->addWidget(lblNumeroFiltrosActivos_[i], k + 1, 5);
        if (f.cabecera) {
            auto* mas = new QToolButton(pic);
            mas->setObjectName(QStringLiteral("cmdMAS_%1").arg(k));
            mas->setText(QStringLiteral("+"));
            mas->setFixedSize(22, 20);
            connect(mas, &QToolButton::clicked, this, [this, k] { VerDetalle(k); });
            cmdMAS_[i] = mas;
            tabla->addWidget(mas, k + 1, 4);
        }
    }
    izq->addLayout(tabla);
    auto* total = new QHBoxLayout;
    auto* l6 = EtiquetaNegrita(QStringLiteral("TOTAL ELIMINADAS :"), pic);
    l6->setObjectName("Label6");
    lblTotalEliminadas_ = EtiquetaNegrita(QString(), pic);
    lblTotalEliminadas_->setObjectName("lblTotalEliminadas");
    lblTotalEliminadas_->setMinimumWidth(160);
    total->addWidget(l6);
    total->addWidget(lblTotalEliminadas_);
    total->addStretch();
    izq->addLayout(total);
    izq->addStretch();
    fila->addLayout(izq);
    fila->addSpacing(12);

    auto* der = new QVBoxLayout;
    der->addWidget(EtiquetaNegrita(QStringLiteral("DETALLE APUESTAS ELIMINADAS"), pic));
    txtDetalle_ = new QPlainTextEdit(pic);
    txtDetalle_->setObjectName("txtDetalle");
    txtDetalle_->setReadOnly(true);
    der->addWidget(txtDetalle_, 1);
    auto* verResumen = new QPushButton(QStringLiteral("Ver resumen completo"), pic);
    verResumen->setObjectName("cmdVerResumenCompleto");
    verResumen->setToolTip(
        QStringLiteral("Muestra un resumen completo con todas las apuestas eliminadas"));
    connect(verResumen, &QPushButton::clicked, this, &frmAnalisisFiltros::VerResumenCompleto);
    der->addWidget(verResumen);
    fila->addLayout(der, 1);

    // The full summary lies over the table when shown.
    picResumenCompleto_ = PanelClaro(pic, QStringLiteral("picResumenCompleto"));
    // Opaque: the table under it must not show through.
    picResumenCompleto_->setStyleSheet(
        QStringLiteral("QFrame#picResumenCompleto{background:#f0f0f0;border:1px solid #808080}"));
    auto* r = new QVBoxLayout(picResumenCompleto_);
    txtResumenCompleto_ = new QPlainTextEdit(picResumenCompleto_);
    txtResumenCompleto_->setObjectName("txtResumenCompleto");
    txtResumenCompleto_->setReadOnly(true);
    txtResumenCompleto_->setFont(FuenteFija(10));
    r->addWidget(txtResumenCompleto_, 1);
    auto* ocultar = new QPushButton(QStringLiteral("Ocultar"), picResumenCompleto_);
    ocultar->setObjectName("cmdOcultarResumenCompleto");
    // Ocultar hides only the overlay; its text stays until the next summary is shown.
    connect(ocultar, &QPushButton::clicked, picResumenCompleto_, &QWidget::hide);
    r->addWidget(ocultar, 0, Qt::AlignRight);
    // The overlay is a child of the panel but sits outside its layout, so only the resize branch
    // of eventFilter places it. It starts hidden until "Ver resumen completo" is pressed.
    picResumenCompleto_->hide();
    pic->installEventFilter(this);  // keeps the summary over the table as the panel resizes
    return pic;
}

// Each switch to the eliminated view re-reads the model's counts; the check view is not re-run
// when the player returns to it.
void frmAnalisisFiltros::CambiarVista(int i) {
    for (int j = 0; j < 2; ++j)
        lblOpciones_[std::size_t(j)]->setStyleSheet(j == i ? kRojoClaro : kBlanco);
    vistas_->setCurrentIndex(i);
    if (i == 1) VerEliminadasPorFiltro();
}

// The list is blue when it shows every active filter and red when it shows failures only; the new
// mode takes effect through the Comprobar that follows.
void frmAnalisisFiltros::CambiarModo(int i) {
    for (int j = 0; j < 2; ++j)
        lblOpcionesDetalle_[std::size_t(j)]->setStyleSheet(j == i ? kRojoClaro : kBlanco);
    lstDetalleFiltros_->clear();
    lstDetalleFiltros_->setStyleSheet(i == 0 ? QStringLiteral("QListWidget{color:#0000c0}")
                                             : QStringLiteral("QListWidget{color:#ff0000}"));
    Comprobar();
}

void frmAnalisisFiltros::Comprobar() {
    const bool todos = optOpcionesDetalle_[0]->isChecked();
    const ComprobacionGanadora r = ComprobarColumnaGanadora(
        modelo_.comb, modelo_.SistemaImportadoMarcas, modelo_.PrecioApuesta, todos);
    lineas_ = r.lineas;
    // ids_ is rebuilt in step with the list rows, so row i maps to lineas_[i].filtro for
    // AbrirLinea.
    ids_.clear();
    lstDetalleFiltros_->clear();
    for (const LineaAnalisis& l : lineas_) {
        lstDetalleFiltros_->addItem(Q(l.texto));
        ids_.push_back(l.filtro);
    }
    // fueraBase[m] selects base row m, marking each match that the check finds outside the base.
    for (int m = 0; m < kPartidos; ++m) lstBase_->item(m)->setSelected(r.fueraBase[std::size_t(m)]);
    // The notice comes after the list is filled, so whatever lines the check produced are already
    // in place behind it.
    if (r.sinFiltros) Avisar(this, QStringLiteral("NO HA SELECCIONADO NINGUN FILTRO"));
}

bool frmAnalisisFiltros::TeclaSigno(int i, QKeyEvent* e) {
    // Keys without text, such as arrows, give -1. Otherwise the first character's Latin-1 code
    // goes to CodigoSigno, and a negative result means the key is not a sign.
    const int codigo = e->text().isEmpty() ? -1 : CodigoSigno(e->text().at(0).toLatin1());
    if (codigo >= 0) {
        // The model changes at once, but the check lines are refreshed only when Comprobar is
        // pressed.
        modelo_.comb.ColumnaGanadora[std::size_t(i)] = std::uint8_t(codigo);
        // The box shows CaracterSigno of the stored code, not the typed character, so the display
        // always matches what was stored.
        txtCActual_[std::size_t(i)]->setText(
            QString(QLatin1Char(CaracterSigno(std::uint8_t(codigo)))));
        // Focus moves to the next box with its text selected for overtyping, wrapping from the
        // last match back to the first.
        QLineEdit* siguiente = txtCActual_[std::size_t((i + 1) % kPartidos)];
        siguiente->setFocus();
        siguiente->selectAll();
    }
    // The box shows only what was stored: Esc and Backspace change nothing either.
    return true;
}

bool frmAnalisisFiltros::eventFilter(QObject* o, QEvent* e) {
    if (auto* t = qobject_cast<QLineEdit*>(o)) {
        // The selection is deferred by one event-loop pass because QLineEdit handles the click or
        // focus after this filter returns, and that handling would otherwise drop the selection.
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, t, [t] { t->selectAll(); });
    } else if (e->type() == QEvent::Resize && picResumenCompleto_) {
        // The only other object with this filter is the eliminated panel, so a resize here means
        // its overlay must be resized.
        auto* pic = static_cast<QWidget*>(o);
        // The overlay keeps an 8-pixel margin and takes 11/20 of the panel's width: a 1000 by 600
        // panel gives 550 by 584 at (8, 8).
        picResumenCompleto_->setGeometry(8, 8, pic->width() * 11 / 20, pic->height() - 16);
    }
    // Returning the base result lets each event still reach its widget as usual.
    return QDialog::eventFilter(o, e);
}

void frmAnalisisFiltros::AbrirLinea() {
    const int fila = lstDetalleFiltros_->currentRow();
    // Rows outside ids_ are ignored, which covers the case of no current row (-1).
    if (fila < 0 || std::size_t(fila) >= ids_.size()) return;
    const int k = ids_[std::size_t(fila)];
    // Lines for the base or for notices carry -1 and open nothing, and nothing opens when
    // abrirFiltro_ is empty.
    if (k >= 0 && k < kNumFiltros && abrirFiltro_) abrirFiltro_(this, k);
}

QStringList frmAnalisisFiltros::Lineas() const {
    QStringList l;
    // The lines as shown, in list order, which Comprobar keeps equal to lineas_.
    for (int i = 0; i < lstDetalleFiltros_->count(); ++i) l << lstDetalleFiltros_->item(i)->text();
    return l;
}

QString frmAnalisisFiltros::TextoExport() const {
    // The viewer ends the report's last line itself.
    std::string t = TextoLineas(lineas_);
    // The last two characters are dropped; text shorter than two characters is kept whole.
    if (t.size() >= 2) t.resize(t.size() - 2);
    return Q(t);
}

void frmAnalisisFiltros::VerEliminadasPorFiltro() {
    const Combinacion& c = modelo_.comb;
    const auto cuenta = [](double n) { return Q(FormatoCuenta(n)); };
    // When the column set was loaded from a file, the first line shows the imported count instead
    // of the base's system columns.
    if (!c.desdeFichero)
        lblApuestasIniciales_->setText(QStringLiteral("Nº de apuestas Iniciales           : ") +
                                       cuenta(c.base.ColumnasSistema()));
    else
        lblApuestasIniciales_->setText(QStringLiteral("Nº de apuestas Importadas       : ") +
                                       cuenta(double(modelo_.NumeroImportadas)));
    const auto condicionadas = double(modelo_.ApuestasCondicionadas.size());
    lblApuestasCondicionadas_->setText(QStringLiteral("Nº de apuestas Condicionadas : ") +
                                       cuenta(condicionadas));
    // Before any reduction, the reduced count equals the conditioned count.
    lblApuestasReducidas_->setText(
        QStringLiteral("Nº de apuestas con Reducción : ") +
        cuenta(modelo_.reduccionHecha ? double(modelo_.NumeroApuestas) : condicionadas));
    std::int64_t total = 0;
    for (int k = 0; k < kNumFiltros; ++k) {
        const auto i = std::size_t(k);
        // EliminadasPorFiltro, like OrdenFiltros, is read from index 1, so filter k is entry k+1.
        const std::int64_t n = modelo_.EliminadasPorFiltro[i + 1];
        lblFiltroSeleccionado_[i]->setText(c.chkCondicionar[i] ? QStringLiteral("X") : QString());
        lblNumeroELiminadas_[i]->setText(cuenta(double(n)));
        // A "+" with nothing eliminated is disabled, so VerDetalle only runs for filters that
        // eliminated bets.
        if (cmdMAS_[i]) cmdMAS_[i]->setEnabled(n != 0);
        lblNumeroFiltrosActivos_[i]->setText(Q(GruposEnUso(c.filtros, k)));
        // The counts are summed in 64 bits and formatted only once, at the end.
        total += n;
    }
    lblTotalEliminadas_->setText(cuenta(double(total)));
}

void frmAnalisisFiltros::VerDetalle(int k) {
    for (int j = 0; j < kNumFiltros; ++j) {
        const auto i = std::size_t(j);
        // Only the order, count and selected cells of row k turn pale yellow, and every other
        // row's cells go back to white, so one row is marked at a time; name and group cells keep
        // their colour.
        const QString fondo = j == k ? QStringLiteral("background:#ffffc0") : QString(kBlanco);
        for (QLabel* l : {lblOrden_[i], lblNumeroELiminadas_[i], lblFiltroSeleccionado_[i]})
            l->setStyleSheet(fondo);
    }
    // Line ends are turned from "\r\n" into "\n" before the text is shown.
    txtDetalle_->setPlainText(
        Q(DetalleEliminadas(modelo_, k)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmAnalisisFiltros::VerResumenCompleto() {
    txtResumenCompleto_->setPlainText(
        Q(ResumenEliminadas(modelo_)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // raise keeps the overlay above the table widgets, which share its parent.
    picResumenCompleto_->show();
    picResumenCompleto_->raise();
}

void frmAnalisisFiltros::done(int r) {
    // The boxes go back to the main window's result; the Pleno al 15 stays.
    for (int m = 0; m < kPartidos; ++m) {
        const QString t = txtCActual_[std::size_t(m)]->text();
        modelo_.ResultadoVisible[std::size_t(m)] = t.isEmpty() ? '\0' : char(t.at(0).toLatin1());
    }
    QDialog::done(r);
}

}  // namespace mv
