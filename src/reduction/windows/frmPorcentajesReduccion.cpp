/*
 * Builds the PORCENTAJES dialog from two column sets: sign counts from ContarSignos of the
 * conditioned columns go to antes_, and counts of the final bets go to despues_. Each side is a
 * panel with three labels per match, and only the despues_ panel also gets a deviation swatch per
 * match. The constructor counts the signs, builds both panels and then the footer, and only then
 * fills the labels, because MostrarLado also writes the caption of cmdSwitch_. cmdSwitch_ redraws
 * both panels in the other mode, and each export button hands the captions shown on its own panel
 * to VerInforme.
 */
#include "reduction/windows/frmPorcentajesReduccion.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/formato.h"
#include "kit/botones.h"
#include "kit/fondo.h"
#include "kit/marcos.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "kit/visor.h"

namespace mv {

namespace {

// Colours are kept as unsigned numbers and turned into QColor by ColorNumero wherever a style
// sheet needs one.
constexpr unsigned kBlanco = 16777215;
constexpr unsigned kAzulOscuro = 12582912;
// Width of every value cell; its height is fixed at 24 so rows line up with the 24 px row-number
// labels.
constexpr int kAnchoValor = 74;

// Style for a value cell: the given background, text in kAzulOscuro and a thin border; used at
// build time with kBlanco and again whenever MostrarLado gets a nonzero background.
QString Estilo(unsigned fondo) {
    return QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid #9aa7b8; }")
        .arg(ColorNumero(fondo).name(), ColorNumero(kAzulOscuro).name());
}

// Bold label; callers may replace the object name afterwards, as the sign captions do with an
// empty name.
QLabel* Negrita(const QString& texto, QWidget* padre, const char* nombre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Fixed 18×18 colour square; for the deviation column its style sheet is later replaced whole by
// ColorearDesviaciones.
QLabel* Muestra(QWidget* padre, const QString& nombre, unsigned color) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFixedSize(18, 18);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid #5a6778; }")
                         .arg(ColorNumero(color).name()));
    return l;
}

}  // namespace

frmPorcentajesReduccion::frmPorcentajesReduccion(const std::vector<Columna>& condicionadas,
                                                 const std::vector<Columna>& finales,
                                                 const std::array<QString, kPartidos>& partidos,
                                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPorcentajesReduccion"));
    setWindowTitle(QStringLiteral("PORCENTAJES"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);

    // Signs are counted once here; MostrarLado and ColorearDesviaciones only read these arrays
    // afterwards.
    antes_.signos = ContarSignos(condicionadas);
    despues_.signos = ContarSignos(finales);

    // antes_ gets the suffix "ANTES" and despues_ an empty one, so cell names come out as
    // lblNumeroXANTES_3 on one side and lblNumeroX_3 on the other.
    auto* ladoAntes = ConstruirLado(antes_, QStringLiteral("Antes de Reducir"), "ANTES", "Label4",
                                    "Label3", "lblApuestasANTES", "lblNumeroANTES",
                                    "cmdVerPorcentajesANTES", condicionadas.size(), partidos);
    auto* ladoDespues = ConstruirLado(despues_, QStringLiteral("Después de Reducir"), "", "Label1",
                                      "Label2", "lblApuestasDESPUES", "lblNumero",
                                      "cmdVerPorcentajesDESPUES", finales.size(), partidos);

    auto* tablas = new QHBoxLayout;
    tablas->setSpacing(12);
    tablas->addWidget(ladoAntes);
    tablas->addWidget(ladoDespues);

    // The legend of the swatches.
    auto* leyenda = PanelClaro(this, QStringLiteral("picLeyenda"));
    auto* hl = new QHBoxLayout(leyenda);
    hl->setContentsMargins(12, 6, 12, 6);
    hl->setSpacing(8);
    const unsigned colores[3] = {kDesviacionPequena, kDesviacionMedia, kDesviacionGrande};
    const char* const textos[3] = {"Desviación pequeña", "Desviación media", "Desviación grande"};
    const char* const nombres[3] = {"Label5", "Label6", "Label7"};
    // One swatch and caption per grade, with 14 px of space between pairs but none after the
    // third.
    for (int k = 0; k < 3; ++k) {
        hl->addWidget(Muestra(leyenda, QStringLiteral("lblColorLeyenda_%1").arg(k), colores[k]));
        auto* t = new QLabel(QString::fromUtf8(textos[k]), leyenda);
        t->setObjectName(QString::fromLatin1(nombres[k]));
        hl->addWidget(t);
        if (k < 2) hl->addSpacing(14);
    }

    // The caption starts as "Nº" to match the percentages mode that the constructor shows first.
    cmdSwitch_ = new QPushButton(QStringLiteral("Nº"), this);
    cmdSwitch_->setObjectName(QStringLiteral("cmdSwitch"));
    cmdSwitch_->setToolTip(QStringLiteral("Cambia entre porcentajes y número de apuestas"));
    cmdSwitch_->setMinimumWidth(64);
    cmdVolver_ = BotonVolver(this);
    // The footer takes ShapeBorde_, the frame returned around cmdVolver_, rather than the button
    // itself.
    ShapeBorde_ = MarcoResalte(this, QStringLiteral("ShapeBorde"), cmdVolver_);
    SeguirMarcoResalte(this, ShapeBorde_, cmdVolver_);

    auto* pie = new QHBoxLayout;
    pie->addWidget(leyenda);
    pie->addStretch(1);
    pie->addWidget(cmdSwitch_);
    pie->addSpacing(8);
    pie->addWidget(ShapeBorde_);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(14, 14, 14, 10);
    raiz->setSpacing(10);
    raiz->addLayout(tablas);
    raiz->addLayout(pie);
    // The dialog keeps the size of its layout, so it cannot be resized.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSwitch_, &QPushButton::clicked, this, &frmPorcentajesReduccion::cmdSwitch_Click);
    // Leaving through the return button ends the dialog as accepted.
    connect(cmdVolver_, &QToolButton::clicked, this, &QDialog::accept);

    // ContarSignosReduccion: a fresh window shows percentages.
    MostrarLado(antes_, true);
    MostrarLado(despues_, true);
    // This needs lblColor_, which only the despues_ call to ConstruirLado fills, so it must come
    // after both panels exist.
    ColorearDesviaciones();
}

// Lays out a five-column grid: column 0 holds the match numbers, 1–3 the 1/X/2 cells and 4 the
// swatches (despues_ only). Row 0 is the header, row 1 the sign captions, rows 2..kPartidos+1 the
// matches and the last row the bet count. The cell pointers are stored in lado.valor for
// MostrarLado and Exportar.
QFrame* frmPorcentajesReduccion::ConstruirLado(Lado& lado, const QString& titulo,
                                               const char* sufijo, const char* nombreCabecera,
                                               const char* nombreTitulo, const char* nombreApuestas,
                                               const char* nombreFila, const char* nombreExportar,
                                               std::size_t apuestas,
                                               const std::array<QString, kPartidos>& partidos) {
    auto* panel = PanelClaro(this, QStringLiteral("pic%1").arg(QString::fromLatin1(nombreTitulo)));
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(10, 10, 10, 10);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(4);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Negrita(titulo, panel, nombreTitulo));
    cabecera->addStretch(1);
    auto* exportar = BotonImagen(panel, QString::fromLatin1(nombreExportar),
                                 QStringLiteral(":/img/informes.svg"),
                                 QStringLiteral("Muestra en el Bloc de Notas los datos"), 24);
    cabecera->addWidget(exportar);
    g->addLayout(cabecera, 0, 0, 1, 5);

    const char* const signos[3] = {"1", "X", "2"};
    for (int s = 0; s < 3; ++s) {
        // The empty name given here is overwritten on the next line with nombreCabecera_s.
        auto* l = Negrita(QString::fromLatin1(signos[s]), panel, "");
        l->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nombreCabecera)).arg(s));
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, 1, s + 1);
    }
    const QString prefijos[3] = {QStringLiteral("lblNumero1"), QStringLiteral("lblNumeroX"),
                                 QStringLiteral("lblNumero2")};
    for (int m = 0; m < kPartidos; ++m) {
        auto* fila = new QLabel(QStringLiteral("%1.").arg(m + 1), panel);
        fila->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nombreFila)).arg(m));
        // For m = 2 the tooltip reads "3. " followed by partidos[2].
        fila->setToolTip(QStringLiteral("%1. %2").arg(m + 1).arg(partidos[m]));
        fila->setMinimumWidth(28);
        fila->setFixedHeight(24);
        g->addWidget(fila, m + 2, 0);
        for (int s = 0; s < 3; ++s) {
            auto* v = new QLabel(panel);
            v->setObjectName(
                QStringLiteral("%1%2_%3").arg(prefijos[s], QString::fromLatin1(sufijo)).arg(m));
            v->setAlignment(Qt::AlignCenter);
            v->setFixedSize(kAnchoValor, 24);
            // Every cell starts with the kBlanco style, and keeps it wherever MostrarPartido later
            // reports a background of 0.
            v->setStyleSheet(Estilo(kBlanco));
            lado.valor[m][s] = v;
            g->addWidget(v, m + 2, s + 1);
        }
    }
    // The deviation swatches beside the rows of the bet set.
    if (&lado == &despues_) {
        auto* desv = Negrita(QStringLiteral("Desv."), panel, "lblDesviacion");
        desv->setToolTip(QStringLiteral("Desviación de los signos de cada partido"));
        g->addWidget(desv, 1, 4, Qt::AlignCenter);
        for (int m = 0; m < kPartidos; ++m) {
            lblColor_[m] = Muestra(panel, QStringLiteral("lblColor_%1").arg(m), kBlanco);
            g->addWidget(lblColor_[m], m + 2, 4, Qt::AlignCenter);
        }
        g->setColumnMinimumWidth(4, 44);
    }
    // apuestas is the size of the column vector this side was counted from.
    auto* cuenta = new QLabel(
        QStringLiteral("Apu. : ") + Q(FormatoCuenta(static_cast<double>(apuestas))), panel);
    cuenta->setObjectName(QString::fromLatin1(nombreApuestas));
    g->addWidget(cuenta, kPartidos + 2, 0, 1, 5);

    // The same identity test as above picks which export slot this panel's button drives.
    if (&lado == &antes_)
        connect(exportar, &QToolButton::clicked, this,
                &frmPorcentajesReduccion::cmdVerPorcentajesANTES_Click);
    else
        connect(exportar, &QToolButton::clicked, this,
                &frmPorcentajesReduccion::cmdVerPorcentajesDESPUES_Click);
    return panel;
}

// For each match, asks MostrarPartido for the text, tooltip and background of each sign in the
// chosen mode. It then labels cmdSwitch_ with the other mode: "Nº" while percentages show, "%"
// while counts show.
void frmPorcentajesReduccion::MostrarLado(Lado& lado, bool porcentajes) {
    for (int m = 0; m < kPartidos; ++m) {
        const VistaPartido v = MostrarPartido(lado.signos[m], porcentajes);
        for (int s = 0; s < 3; ++s) {
            QLabel* l = lado.valor[m][s];
            l->setText(Q(v.texto[s]));
            l->setToolTip(Q(v.ayuda[s]));
            // A sign no bet carries keeps the background it has.
            if (v.fondo[s] != 0) l->setStyleSheet(Estilo(v.fondo[s]));
        }
    }
    cmdSwitch_->setText(porcentajes ? QStringLiteral("Nº") : QStringLiteral("%"));
}

// Grades each match by comparing its antes_ and despues_ counts through CalcularDesviacion. Since
// the counts never change after construction, only the constructor calls it.
void frmPorcentajesReduccion::ColorearDesviaciones() {
    for (int m = 0; m < kPartidos; ++m) {
        const Desviacion d = CalcularDesviacion(antes_.signos[m], despues_.signos[m]);
        lblColor_[m]->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid #5a6778; }")
                .arg(ColorNumero(d.color).name()));
        lblColor_[m]->setToolTip(Q(d.ayuda));
    }
}

// Example: with the caption "%" (counts on view), porcentajes is true, so both sides switch to
// percentages and MostrarLado sets the caption back to "Nº".
void frmPorcentajesReduccion::cmdSwitch_Click() {
    // The caption names the mode a click switches to.
    const bool porcentajes = cmdSwitch_->text() == QStringLiteral("%");
    MostrarLado(antes_, porcentajes);
    MostrarLado(despues_, porcentajes);
}

// Reads the captions straight from the labels, so the report holds percentages or counts according
// to the mode on screen at the time of the click.
void frmPorcentajesReduccion::Exportar(const Lado& lado, const char* titulo) {
    std::array<std::array<std::string, 3>, kPartidos> captions;
    for (int m = 0; m < kPartidos; ++m)
        for (int s = 0; s < 3; ++s) captions[m][s] = lado.valor[m][s]->text().toStdString();
    // Both sides go to the same file name, so a second export replaces whatever the first one
    // wrote there.
    VerInforme(this, Q(TextoExportar(titulo, captions)),
               QString::fromLatin1(kFicheroPorcentajesReduccion));
}

// Exports the conditioned side under its panel title.
void frmPorcentajesReduccion::cmdVerPorcentajesANTES_Click() {
    Exportar(antes_, "Antes de Reducir");
}

// Exports the bet side under its panel title.
void frmPorcentajesReduccion::cmdVerPorcentajesDESPUES_Click() {
    Exportar(despues_, "Después de Reducir");
}

}  // namespace mv
