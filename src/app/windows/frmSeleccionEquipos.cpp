#include "app/windows/frmSeleccionEquipos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "kit/botones.h"
#include "kit/dialogos.h"
#include "kit/etiqueta.h"
#include "kit/fondo.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/texto_limitado.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"
#include "model/temporadas.h"

namespace mv {

namespace {

constexpr int kLargoNombre = 29;

}  // namespace

frmSeleccionEquipos::frmSeleccionEquipos(Modelo& modelo, QWidget* parent)
    : QDialog(parent), modelo_(modelo), configuracion_(LeerConfiguracion()) {
    setObjectName("frmSeleccionEquipos");
    setWindowTitle(QStringLiteral("Selección de Equipos"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);

    // The fifteen matches.
    auto* partidos = PanelClaro(this, QStringLiteral("picPartidos"));
    picPartidos_ = partidos;
    auto* g = new QGridLayout(partidos);
    g->setContentsMargins(10, 8, 10, 8);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    g->addWidget(EtiquetaNegrita(QStringLiteral("PARTIDO QUINIELA"), partidos), 0, 1);
    g->addWidget(EtiquetaNegrita(QStringLiteral("EQUIPO 1"), partidos), 0, 2);
    g->addWidget(EtiquetaNegrita(QStringLiteral("EQUIPO 2"), partidos), 0, 3);
    const QFontMetrics fm(font());
    const int anchoNombre = fm.averageCharWidth() * (kLargoNombre + 2) + 16;
    const int anchoEquipo = fm.horizontalAdvance(QString(14, QChar('M'))) * 3 / 4 + 30;
    for (int i = 0; i < 15; ++i) {
        auto* num = new QLabel(QString::number(i + 1) + ".", partidos);
        num->setObjectName(QStringLiteral("lblNumero_%1").arg(i));
        num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        num->setMinimumWidth(fm.horizontalAdvance("15.") + 4);

        auto* t = new QLineEdit(partidos);
        t->setObjectName(QStringLiteral("txtPartido_%1").arg(i));
        LimitarAlTeclear(t, kLargoNombre);
        t->setMinimumWidth(anchoNombre);
        // Grey rows for matches 1-4, 9-11 and 15, white for the others, as on the coupon.
        const bool gris = i <= 3 || (i >= 8 && i <= 10) || i == 14;
        QPalette pt = t->palette();
        pt.setColor(QPalette::Base, gris ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white));
        t->setPalette(pt);
        t->installEventFilter(this);
        txtPartido_[i] = t;

        auto combo = [&](const QString& nombre) {
            auto* c = new QComboBox(partidos);
            c->setObjectName(nombre);
            c->setMinimumWidth(anchoEquipo);
            c->setMaxVisibleItems(20);
            connect(c, &QComboBox::activated, this, [this, i] { EquipoElegido(i); });
            return c;
        };
        cboEquipos1_[i] = combo(QStringLiteral("cboEquipos1_%1").arg(i));
        cboEquipos2_[i] = combo(QStringLiteral("cboEquipos2_%1").arg(i));

        g->addWidget(num, i + 1, 0);
        g->addWidget(t, i + 1, 1);
        g->addWidget(cboEquipos1_[i], i + 1, 2);
        g->addWidget(cboEquipos2_[i], i + 1, 3);
    }
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 2);

    // The download panel.
    picVentanaEspera_ = PanelClaro(this, QStringLiteral("picVentanaEspera"));
    cboNumeroJornada_ = new QComboBox(picVentanaEspera_);
    cboNumeroJornada_->setObjectName("cboNumeroJornada");
    for (const std::string& j : ListaJornadas()) cboNumeroJornada_->addItem(Q(j));
    cboTemporada_ = new QComboBox(picVentanaEspera_);
    cboTemporada_->setObjectName("cboTemporada");
    for (const std::string& t : ListaTemporadas()) cboTemporada_->addItem(Q(t));
    txtFicheroInternet_ = new QLineEdit(picVentanaEspera_);
    txtFicheroInternet_->setObjectName("txtFicheroInternet");
    // The address scrolls in its box (its tooltip holds it whole): the download panel fits
    // under the matches, so the window keeps its width when the panel shows.
    txtFicheroInternet_->setMinimumWidth(fm.averageCharWidth() * 12);
    connect(txtFicheroInternet_, &QLineEdit::textChanged, txtFicheroInternet_,
            &QWidget::setToolTip);
    cmdConectar_ = new QPushButton(QStringLiteral("Conectar"), picVentanaEspera_);
    cmdConectar_->setObjectName("cmdConectar");
    cmdCerrarConectar_ = new QPushButton(QStringLiteral("Cerrar"), picVentanaEspera_);
    cmdCerrarConectar_->setObjectName("cmdCerrarConectar");
    lblDescargando_ =
        new QLabel(QStringLiteral("Descargando por favor espere ..."), picVentanaEspera_);
    lblDescargando_->setObjectName("lblDescargando");
    {
        QFont f = lblDescargando_->font();
        f.setBold(true);
        lblDescargando_->setFont(f);
        QPalette pl = lblDescargando_->palette();
        pl.setColor(QPalette::WindowText, QColor(170, 40, 20));
        lblDescargando_->setPalette(pl);
    }
    // Its row is kept while it is hidden, so a download does not move or resize anything.
    ConservarSitio(lblDescargando_);
    lblDescargando_->hide();
    // Rows of their own (no shared columns), so the panel is never wider than its widest row.
    auto* gd = new QVBoxLayout(picVentanaEspera_);
    gd->setContentsMargins(10, 8, 10, 8);
    auto* filaRonda = new QHBoxLayout;
    filaRonda->setSpacing(8);
    filaRonda->addWidget(new QLabel(QStringLiteral("Jornada :"), picVentanaEspera_));
    filaRonda->addWidget(cboNumeroJornada_);
    filaRonda->addSpacing(8);
    filaRonda->addWidget(new QLabel(QStringLiteral("Temporada :"), picVentanaEspera_));
    filaRonda->addWidget(cboTemporada_);
    filaRonda->addStretch();
    auto* filaUrl = new QHBoxLayout;
    filaUrl->setSpacing(8);
    filaUrl->addWidget(new QLabel(QStringLiteral("URL de descarga :"), picVentanaEspera_));
    filaUrl->addWidget(txtFicheroInternet_, 1);
    filaUrl->addWidget(cmdConectar_);
    filaUrl->addWidget(cmdCerrarConectar_);
    gd->addLayout(filaRonda);
    gd->addLayout(filaUrl);
    gd->addWidget(lblDescargando_, 0, Qt::AlignCenter);
    picVentanaEspera_->hide();
    panelDescarga_ = PanelDesplegable(picVentanaEspera_);

    // The buttons.
    cmdRellenarJornadadesdeXML_ = new QPushButton(QStringLiteral("J"), this);
    cmdRellenarJornadadesdeXML_->setObjectName("cmdRellenarJornadadesdeXML");
    cmdRellenarJornadadesdeXML_->setToolTip(QStringLiteral("Cargar partidos de la quiniela"));
    cmdRellenarJornadadesdeXML_->setFixedSize(36, 36);
    {
        QFont f = cmdRellenarJornadadesdeXML_->font();
        f.setBold(true);
        cmdRellenarJornadadesdeXML_->setFont(f);
    }
    cmdCargarJornadasINTERNET_ =
        BotonImagen(this, "cmdCargarJornadasINTERNET", QStringLiteral(":/img/internet.svg"),
                    QStringLiteral("Descargar los partidos de la jornada"), 32,
                    QStringLiteral("network-workgroup"));
    cmdVolver_ = BotonVolver(this);

    // Enter belongs to the boxes: no button takes it as the window's default.
    for (QPushButton* b : {cmdConectar_, cmdCerrarConectar_, cmdRellenarJornadadesdeXML_})
        b->setAutoDefault(false);

    ShapeBorde_[0] = MarcoResalte(this, QStringLiteral("ShapeBorde_0"), cmdCargarJornadasINTERNET_);
    ShapeBorde_[1] = MarcoResalte(this, QStringLiteral("ShapeBorde_1"), cmdVolver_);
    for (QWidget* b :
         {static_cast<QWidget*>(cmdCargarJornadasINTERNET_), static_cast<QWidget*>(cmdVolver_)})
        b->installEventFilter(this);
    setMouseTracking(true);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdRellenarJornadadesdeXML_);
    botones->addWidget(ShapeBorde_[0]);
    botones->addStretch();
    botones->addWidget(ShapeBorde_[1]);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(12, 12, 12, 8);
    raiz->setSpacing(8);
    raiz->addWidget(partidos);
    raiz->addWidget(picVentanaEspera_);
    raiz->addLayout(botones);
    raiz->setSizeConstraint(QLayout::SetMinimumSize);

    // Load: the round and season of the main window, the address, the names, the lists.
    const int jornada = modelo_.comb.jornada;
    cboNumeroJornada_->setCurrentIndex(
        jornada >= 1 && jornada <= cboNumeroJornada_->count() ? jornada - 1 : 0);
    int temporada = cboTemporada_->findText(Q(modelo_.comb.temporada));
    if (temporada < 0) temporada = cboTemporada_->findText(Q(TemporadaActual()));
    cboTemporada_->setCurrentIndex(temporada < 0 ? 0 : temporada);
    ActualizarDireccion();
    for (int i = 0; i < 15; ++i)
        PonerTextoLimitado(txtPartido_[i], Q(modelo_.comb.base.equipos[i]));
    CargarListas();

    connect(cboNumeroJornada_, &QComboBox::activated, this,
            &frmSeleccionEquipos::ActualizarDireccion);
    connect(cboTemporada_, &QComboBox::activated, this, &frmSeleccionEquipos::ActualizarDireccion);
    connect(cmdCargarJornadasINTERNET_, &QToolButton::clicked, this,
            [this] { MostrarPanelDescarga(true); });
    connect(cmdCerrarConectar_, &QPushButton::clicked, this,
            [this] { MostrarPanelDescarga(false); });
    connect(cmdConectar_, &QPushButton::clicked, this, &frmSeleccionEquipos::Conectar);
    connect(cmdRellenarJornadadesdeXML_, &QPushButton::clicked, this,
            &frmSeleccionEquipos::PartidosDesdeFichero);
    connect(cmdVolver_, &QToolButton::clicked, this, &frmSeleccionEquipos::Volver);
    connect(&descarga_, &QFutureWatcher<ResultadoPartidos>::finished, this,
            &frmSeleccionEquipos::FinDescarga);
}

frmSeleccionEquipos::~frmSeleccionEquipos() {
    // The download owns copies of what it needs; its answer is simply not wanted now.
    disconnect(&descarga_, nullptr, this, nullptr);
}

void frmSeleccionEquipos::CargarListas() {
    const ListaEquipos lista = CargarListaEquipos();
    if (!lista.mensaje.empty()) {
        if (lista.esError)
            Error(this, Q(lista.mensaje));
        else
            Avisar(this, Q(lista.mensaje));
    }
    QStringList items;
    items.reserve(int(lista.equipos.size()));
    for (const std::string& e : lista.equipos) items << Q(e);
    for (int i = 0; i < 15; ++i) {
        for (QComboBox* c : {cboEquipos1_[i], cboEquipos2_[i]}) {
            c->addItems(items);
            c->setCurrentIndex(-1);
        }
    }
}

void frmSeleccionEquipos::EquipoElegido(int i) {
    // A list without a chosen team gives an empty side.
    const std::string local = cboEquipos1_[i]->currentText().toStdString();
    const std::string visitante = cboEquipos2_[i]->currentText().toStdString();
    PonerTextoLimitado(txtPartido_[i], Q(NombrePartido(local, visitante)));
}

void frmSeleccionEquipos::ActualizarDireccion() {
    txtFicheroInternet_->setText(
        Q(DireccionJornada(configuracion_.servidorDescargas, cboNumeroJornada_->currentIndex() + 1,
                           cboTemporada_->currentText().toStdString())));
    // An address longer than the box shows its beginning, "http://...", not its end.
    txtFicheroInternet_->setCursorPosition(0);
}

void frmSeleccionEquipos::MostrarPanelDescarga(bool mostrar) {
    if (panelDescarga_.Mostrar(mostrar) && mostrar) txtFicheroInternet_->setCursorPosition(0);
}

void frmSeleccionEquipos::Bloquear(bool si) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             picPartidos_, cmdRellenarJornadadesdeXML_, cmdCargarJornadasINTERNET_, cmdVolver_,
             cboNumeroJornada_, cboTemporada_, txtFicheroInternet_, cmdConectar_,
             cmdCerrarConectar_})
        w->setEnabled(!si);
}

void frmSeleccionEquipos::Conectar() {
    if (descargando_) return;
    descargando_ = true;
    lblDescargando_->show();
    Bloquear(true);
    const std::string url = txtFicheroInternet_->text().trimmed().toStdString();
    const std::string web = configuracion_.web;
    const auto tiempo = tiempoMaximo_;
    // Off the user-interface thread, with a time-out: the window keeps painting.
    descarga_.setFuture(
        QtConcurrent::run([url, web, tiempo] { return DescargarJornada(url, web, tiempo); }));
}

void frmSeleccionEquipos::FinDescarga() {
    const ResultadoPartidos r = descarga_.result();
    descargando_ = false;
    Bloquear(false);
    const bool correcta = r.estado == ResultadoPartidos::Estado::Correcto;
    if (correcta) {
        PonerNombres(r.nombres);
        lblDescargando_->hide();
        MostrarPanelDescarga(false);
        // Only a round file that arrived whole moves the main window's round and season.
        modelo_.comb.jornada = cboNumeroJornada_->currentIndex() + 1;
        modelo_.comb.temporada = cboTemporada_->currentText().toStdString();
        emit rondaCambiada();
    } else {
        Error(this, Q(r.mensaje));
        VaciarNombres();
        lblDescargando_->hide();
        MostrarPanelDescarga(false);
    }
    emit descargaTerminada(correcta);
}

void frmSeleccionEquipos::PartidosDesdeFichero() {
    const QString ruta = Dialogos::Actual().Abrir(this, QString::fromUtf8(kTituloPartidosDeFichero),
                                                  QString::fromUtf8(kFiltroFicheroBase));
    if (ruta.isEmpty()) return;
    const ResultadoPartidos r = LeerPartidosDeFichero(std::filesystem::path(ruta.toStdString()));
    PonerNombres(r.nombres);
    if (!r.mensaje.empty()) Error(this, Q(r.mensaje));
}

void frmSeleccionEquipos::PonerNombres(const NombresPartidos& nombres) {
    for (int i = 0; i < 15; ++i)
        if (nombres[i]) PonerTextoLimitado(txtPartido_[i], Q(*nombres[i]));
}

void frmSeleccionEquipos::VaciarNombres() {
    for (QLineEdit* t : txtPartido_) PonerTextoLimitado(t, QString());
}

void frmSeleccionEquipos::Volver() {
    for (int i = 0; i < 15; ++i)
        modelo_.comb.base.equipos[i] = txtPartido_[i]->text().toStdString();
    accept();
}

void frmSeleccionEquipos::ResaltarBorde(int borde) {
    for (int k = 0; k < 2; ++k) MostrarMarcoResalte(ShapeBorde_[k], k == borde);
}

void frmSeleccionEquipos::mouseMoveEvent(QMouseEvent* ev) {
    // Moves over the image buttons arrive here too: the frame follows what lies below.
    const QWidget* debajo = childAt(ev->position().toPoint());
    int borde = -1;
    for (int k = 0; k < 2; ++k)
        if (debajo && (debajo == ShapeBorde_[k] || ShapeBorde_[k]->isAncestorOf(debajo))) borde = k;
    ResaltarBorde(borde);
    QDialog::mouseMoveEvent(ev);
}

bool frmSeleccionEquipos::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::Enter) {
        if (obj == cmdCargarJornadasINTERNET_) ResaltarBorde(0);
        if (obj == cmdVolver_) ResaltarBorde(1);
    }
    if (ev->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            for (int i = 0; i < 15; ++i) {
                if (obj != txtPartido_[i]) continue;
                QLineEdit* siguiente = txtPartido_[(i + 1) % 15];
                siguiente->setFocus(Qt::TabFocusReason);
                siguiente->selectAll();
                return true;  // Enter never reaches the dialog's default button
            }
        }
    }
    return QDialog::eventFilter(obj, ev);
}

void frmSeleccionEquipos::closeEvent(QCloseEvent* e) {
    // The window waits for the server's answer (bounded by the time-out) and until it has
    // shown it: a reply that has arrived but is not shown yet still holds the window.
    if (descargando_) {
        e->ignore();
        return;
    }
    // The title bar's close is the player's cancel: the model's names stay as they were
    // (only the return image copies the boxes back).
    e->accept();
    QDialog::done(QDialog::Rejected);
}

void frmSeleccionEquipos::reject() {
    // Esc is no way out: pressed in a name box, it would throw the typed names away unseen.
    // The window is left through its return image, which stores them, or its title bar.
}

}  // namespace mv
