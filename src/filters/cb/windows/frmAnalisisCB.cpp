/*
 * Runs the hit analysis window for one reference column. The player picks a CB that has signs and
 * a bet set, conditioned or reduced. Analizar then measures each bet's hits on that CB, fills the
 * distribution 0..14 and colors the rows. The left panel shows the CB's cells beside the winning
 * column, and the right panel shows counts and percentages. Changing the CB or the set resets the
 * display, so Analizar must run again; Exportar reports what the labels show.
 */
#include "filters/cb/windows/frmAnalisisCB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/formato.h"
#include "common/redondeo.h"
#include "filters/cb/analisis_cb.h"
#include "filters/cb/medidas.h"
#include "filters/cb/windows/abrir_grupos_sumas.h"
#include "filters/windows/editores_patrones_comun.h"
#include "kit/botones.h"
#include "kit/etiqueta.h"
#include "kit/fondo.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "kit/visor.h"
#include "model/combinacion.h"

namespace mv {

namespace {

constexpr unsigned kBlanco = 16777215;
constexpr unsigned kGris = 14737632;
constexpr unsigned kAcierto = 8454016;
constexpr unsigned kFallo = 12632319;

// Rows 1..4 and 9..11 get kGris, and the others get kBlanco.
unsigned FondoFila(int m) { return (m <= 4 || (m >= 9 && m <= 11)) ? kGris : kBlanco; }

// The color is also stored in the "fondo" property so it can be read back later.
void Fondo(QLabel* l, unsigned color) {
    l->setProperty("fondo", color);
    l->setStyleSheet(QStringLiteral("QLabel{background:%1;border:1px solid #B0B0B0;}")
                         .arg(ColorNumero(color).name()));
}

}  // namespace

frmAnalisisCB::frmAnalisisCB(const Modelo& modelo, QWidget* padre)
    : QDialog(padre), modelo_(modelo) {
    setObjectName(QStringLiteral("frmAnalisisCB"));
    setWindowTitle(QStringLiteral("ANALISIS DE ACIERTOS NORMALES DE COLUMNAS BASE"));
    PintarFondo(this);
    MantenerEnPantalla(this);
    auto* raiz = new QVBoxLayout(this);

    auto* arriba = PanelClaro(this, QStringLiteral("picEleccion"));
    auto* fa = new QHBoxLayout(arriba);
    cboCB_ = new QComboBox(arriba);
    cboCB_->setObjectName(QStringLiteral("cboCB"));
    cboCB_->setMinimumWidth(100);
    cboSistema_ = new QComboBox(arriba);
    cboSistema_->setObjectName(QStringLiteral("cboSistema"));
    cboSistema_->addItems({QStringLiteral("Condicionado"), QStringLiteral("Reducido")});
    cmdAnalizar_ = new QPushButton(QStringLiteral("Analizar"), arriba);
    cmdAnalizar_->setObjectName(QStringLiteral("cmdAnalizar"));
    cmdAnalizar_->setAutoDefault(false);
    auto* l1 = new QLabel(QStringLiteral("COLUMNA :"), arriba);
    EtiquetaDeControl(l1, cboCB_);
    auto* l2 = new QLabel(QStringLiteral("SOBRE SISTEMA :"), arriba);
    EtiquetaDeControl(l2, cboSistema_);
    fa->addWidget(l1);
    fa->addWidget(cboCB_);
    fa->addSpacing(16);
    fa->addWidget(l2);
    fa->addWidget(cboSistema_);
    fa->addSpacing(16);
    fa->addWidget(cmdAnalizar_);
    raiz->addWidget(arriba);

    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo);
    const QFont fija = FuenteFija(10);

    auto* izq = PanelClaro(this, QStringLiteral("picColumna"));
    auto* gi = new QGridLayout(izq);
    gi->setVerticalSpacing(2);
    gi->addWidget(EtiquetaNegrita(QStringLiteral("Columna Base"), izq), 0, 1, Qt::AlignCenter);
    gi->addWidget(EtiquetaNegrita(QStringLiteral("R"), izq), 0, 2, Qt::AlignCenter);
    for (int m = 1; m <= 14; ++m) {
        const QString ayuda =
            QStringLiteral("%1. %2").arg(m).arg(Q(modelo_.comb.base.equipos[m - 1]));
        auto* n = new QLabel(QStringLiteral("%1.").arg(m), izq);
        n->setObjectName(QStringLiteral("lblNumero_%1").arg(m - 1));
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        n->setToolTip(ayuda);
        gi->addWidget(n, m, 0);
        lblBase_[m - 1] = new QLabel(izq);
        lblBase_[m - 1]->setObjectName(QStringLiteral("lblBase_%1").arg(m - 1));
        lblBase_[m - 1]->setFont(fija);
        lblBase_[m - 1]->setFixedWidth(90);
        lblBase_[m - 1]->setAlignment(Qt::AlignCenter);
        lblBase_[m - 1]->setToolTip(ayuda);
        gi->addWidget(lblBase_[m - 1], m, 1);
        // The winning sign is stored as 0, 1 or 2 and shown as 1, X or 2; any value other than 1
        // or 2 shows as "1".
        const std::uint8_t r = modelo_.comb.ColumnaGanadora[static_cast<std::size_t>(m - 1)];
        lblJornada_[m - 1] = new QLabel(r == 1   ? QStringLiteral("X")
                                        : r == 2 ? QStringLiteral("2")
                                                 : QStringLiteral("1"),
                                        izq);
        lblJornada_[m - 1]->setObjectName(QStringLiteral("lblJornada_%1").arg(m - 1));
        lblJornada_[m - 1]->setFont(fija);
        lblJornada_[m - 1]->setFixedWidth(28);
        lblJornada_[m - 1]->setAlignment(Qt::AlignCenter);
        // The result label carries the row's plain background, which the base label is later reset
        // to.
        Fondo(lblJornada_[m - 1], FondoFila(m));
        Fondo(lblBase_[m - 1], FondoFila(m));
        gi->addWidget(lblJornada_[m - 1], m, 2);
    }
    cuerpo->addWidget(izq, 0, Qt::AlignTop);

    auto* der = PanelClaro(this, QStringLiteral("picDistribucion"));
    auto* vd = new QVBoxLayout(der);
    lblTitulo_ = EtiquetaNegrita(QString(), der);
    lblTitulo_->setObjectName(QStringLiteral("lblTituloCBSeleccionada"));
    lblTitulo_->setAlignment(Qt::AlignCenter);
    vd->addWidget(lblTitulo_);
    auto* gd = new QGridLayout;
    gd->setVerticalSpacing(2);
    gd->setHorizontalSpacing(6);
    gd->addWidget(EtiquetaNegrita(QStringLiteral("Aciertos"), der), 0, 0, Qt::AlignCenter);
    gd->addWidget(EtiquetaNegrita(QStringLiteral("Apuestas"), der), 0, 1, Qt::AlignCenter);
    gd->addWidget(EtiquetaNegrita(QStringLiteral("Porcentajes"), der), 0, 2, Qt::AlignCenter);
    for (int k = 0; k <= 14; ++k) {
        auto* a = new QLabel(QStringLiteral("%1 :").arg(k), der);
        a->setObjectName(QStringLiteral("lblVariantes_%1").arg(15 + k));
        a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gd->addWidget(a, k + 1, 0);
        lblColumnas_[k] = new QLabel(der);
        lblColumnas_[k]->setObjectName(QStringLiteral("lblColumnas_%1").arg(k));
        lblColumnas_[k]->setFixedWidth(120);
        lblColumnas_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblPorcentaje_[k] = new QLabel(der);
        lblPorcentaje_[k]->setObjectName(QStringLiteral("lblPorcentaje_%1").arg(k));
        lblPorcentaje_[k]->setFixedWidth(100);
        lblPorcentaje_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gd->addWidget(lblColumnas_[k], k + 1, 1);
        gd->addWidget(lblPorcentaje_[k], k + 1, 2);
    }
    vd->addLayout(gd);
    cuerpo->addWidget(der, 0, Qt::AlignTop);

    auto* pie = new QHBoxLayout;
    cmdVer_ = BotonImagen(this, QStringLiteral("cmdVerenBlocdeNotas"),
                          QStringLiteral(":/img/informes.svg"),
                          QStringLiteral("Ver la distribución en el bloc de notas"));
    auto* cmdVolver = BotonVolver(this);
    pie->addWidget(cmdVer_);
    pie->addStretch(1);
    pie->addWidget(cmdVolver);
    raiz->addLayout(pie);

    connect(cmdAnalizar_, &QPushButton::clicked, this, &frmAnalisisCB::Analizar);
    connect(cmdVer_, &QToolButton::clicked, this, &frmAnalisisCB::Exportar);
    connect(cmdVolver, &QToolButton::clicked, this, &frmAnalisisCB::Volver);

    // Opening: the CBs with a sign at rows 1..14, the first shown.
    cboSistema_->setCurrentIndex(0);
    const DefColumnasBase& d = modelo_.comb.filtros.columnasBase;
    // Only CBs with a sign on rows 1..14 are listed, as "CB n"; CBElegida parses n back out of
    // that text.
    for (int n = 1; n <= kCBMaximo; ++n)
        if (TieneSignos(d.CBSignos[static_cast<std::size_t>(n)], 14))
            cboCB_->addItem(QStringLiteral("CB %1").arg(n));
    // With no CB listed, the controls are disabled and the distribution shows zeros.
    if (cboCB_->count() == 0) {
        cboSistema_->setEnabled(false);
        cboCB_->setEnabled(false);
        cmdAnalizar_->setEnabled(false);
        cmdVer_->hide();
        lblTitulo_->setText(QStringLiteral("Aciertos sobre la Columna Base -"));
        for (int k = 0; k <= 14; ++k) {
            lblColumnas_[k]->setText(QStringLiteral("0"));
            lblPorcentaje_[k]->setText(QStringLiteral("0 %"));
            Fondo(lblColumnas_[k], kBlanco);
            Fondo(lblPorcentaje_[k], kBlanco);
        }
    } else {
        cboCB_->setCurrentIndex(0);
        MostrarCB();
    }
    // Connected after the first fill, so filling the list does not trigger MostrarCB a second
    // time.
    connect(cboCB_, &QComboBox::currentIndexChanged, this, &frmAnalisisCB::MostrarCB);
    connect(cboSistema_, &QComboBox::currentIndexChanged, this, &frmAnalisisCB::Reiniciar);
}

// Takes the text after the first space; for example, "CB 17" gives 17. An empty combo gives an
// empty text and so 0, which MostrarCB rejects.
int frmAnalisisCB::CBElegida() const {
    const QString t = cboCB_->currentText();
    return t.mid(t.indexOf(QLatin1Char(' ')) + 1).toInt();
}

// Shows each cell with a trailing space and then resets the results, which belonged to the
// previous CB.
void frmAnalisisCB::MostrarCB() {
    const int n = CBElegida();
    if (n < 1 || n > kCBMaximo) return;
    const FilasCB& f = modelo_.comb.filtros.columnasBase.CBSignos[static_cast<std::size_t>(n)];
    for (int m = 1; m <= 14; ++m)
        lblBase_[m - 1]->setText(Q(TextoFilaAnalisisCB(f[static_cast<std::size_t>(m)])) +
                                 QLatin1Char(' '));
    Reiniciar();
}

void frmAnalisisCB::Reiniciar() {
    lblTitulo_->setText(QStringLiteral("Aciertos sobre la Columna Base %1").arg(CBElegida()));
    for (int k = 0; k <= 14; ++k) {
        lblColumnas_[k]->setText(QStringLiteral("0"));
        lblPorcentaje_[k]->setText(QStringLiteral("0 %"));
        Fondo(lblColumnas_[k], kBlanco);
        Fondo(lblPorcentaje_[k], kBlanco);
    }
    // Base labels go back to the plain background read from the result labels.
    for (int m = 1; m <= 14; ++m)
        Fondo(lblBase_[m - 1], lblJornada_[m - 1]->property("fondo").toUInt());
}

void frmAnalisisCB::Analizar() {
    const auto condicionadas = static_cast<std::int64_t>(modelo_.ApuestasCondicionadas.size());
    if (condicionadas == 0) {
        Error(this, QStringLiteral("ERROR: NO HAY APUESTAS GENERADAS PARA CALCULAR LOS ACIERTOS"));
        return;
    }
    const std::vector<Columna>* apuestas = &modelo_.ApuestasCondicionadas;
    std::int64_t n = condicionadas;
    // The reduced set requires a finished reduction that dropped at least one bet; otherwise only
    // an error is shown.
    if (cboSistema_->currentIndex() == 1) {
        const auto reducidas = static_cast<std::int64_t>(modelo_.ApuestasEnUso().size());
        if (!modelo_.reduccionHecha || reducidas == condicionadas) {
            Error(this, QStringLiteral("ERROR: NO SE PUEDEN CALCULAR LOS ACIERTOS SOBRE EL SISTEMA "
                                       "REDUCIDO, AUN NO HA REDUCIDO"));
            return;
        }
        apuestas = &modelo_.ApuestasFinales;
        n = reducidas;
    }
    const int cb = CBElegida();
    const DefColumnasBase& d = modelo_.comb.filtros.columnasBase;
    // If the per-bet array cannot be allocated, it stays empty and only the distribution is
    // filled; the size check in the loop skips the per-bet writes.
    try {
        AciertosApuestaCB.assign(static_cast<std::size_t>(n), 0);
    } catch (...) {
        AciertosApuestaCB.clear();
    }
    DistribucionAciertosCB.fill(0);
    for (std::int64_t j = 0; j < n; ++j) {
        const int h =
            MedirColumnaBase(d, cb, (*apuestas)[static_cast<std::size_t>(j)].data()).aciertos;
        ++DistribucionAciertosCB[static_cast<std::size_t>(h)];
        if (static_cast<std::size_t>(j) < AciertosApuestaCB.size())
            AciertosApuestaCB[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(h);
    }
    // analizadas_ is the denominator of the percentages.
    analizadas_ = n;
    // c becomes the CB's hits on the winning column. The distribution row with that count is
    // marked kAcierto when some bet reached it, and kFallo when none did.
    int c = 0;
    MarcarResultado(c);
    MostrarDistribucion(c);
}

// Compares label texts: a row hits when the base cell's text contains the winning letter, so "1X "
// against "X" hits. "---" rows never hit and keep the plain background.
void frmAnalisisCB::MarcarResultado(int& c) {
    c = 0;
    for (int m = 1; m <= 14; ++m) {
        QLabel* b = lblBase_[m - 1];
        const unsigned plano = lblJornada_[m - 1]->property("fondo").toUInt();
        Fondo(b, plano);
        const bool acierto = b->text().contains(lblJornada_[m - 1]->text());
        if (acierto) ++c;
        if (b->text().trimmed() != QStringLiteral("---")) Fondo(b, acierto ? kAcierto : kFallo);
    }
}

void frmAnalisisCB::MostrarDistribucion(int c) {
    for (int k = 0; k <= 14; ++k) {
        const std::int64_t v = DistribucionAciertosCB[static_cast<std::size_t>(k)];
        lblColumnas_[k]->setText(Q(FormatoCuenta(static_cast<double>(v))));
        lblPorcentaje_[k]->setText(Q(TextoPorcentaje(v, analizadas_)));
        unsigned color = kBlanco;
        if (k == c) color = v > 0 ? kAcierto : kFallo;
        Fondo(lblColumnas_[k], color);
        Fondo(lblPorcentaje_[k], color);
    }
}

void frmAnalisisCB::Exportar() {
    bool alguna = false;
    // All labels still at "0" means nothing has been analysed since the last reset.
    for (QLabel* l : lblColumnas_) alguna = alguna || l->text() != QStringLiteral("0");
    if (modelo_.ApuestasCondicionadas.empty() || !alguna) {
        Error(this, QStringLiteral("ERROR: NO HAY APUESTAS GENERADAS PARA MOSTRAR LOS ACIERTOS"));
        return;
    }
    // The report is built from the label texts exactly as shown.
    std::array<FilaInformeCB, 15> filas;
    for (int k = 0; k <= 14; ++k)
        filas[static_cast<std::size_t>(k)] = {lblColumnas_[k]->text().toStdString(),
                                              lblPorcentaje_[k]->text().toStdString()};
    const std::string texto = TextoInformeAnalisisCB(cboSistema_->currentText().toStdString(),
                                                     cboCB_->currentText().toStdString(), filas);
    VerInforme(this, Q(texto), QStringLiteral("marvento_CB.txt"));
}

void frmAnalisisCB::Volver() {
    // The per-bet hits are dropped, and their memory released, before the window closes.
    AciertosApuestaCB.clear();
    AciertosApuestaCB.shrink_to_fit();
    accept();
}

void AbrirFrmAnalisisCB(QWidget* padre, const Modelo& modelo) {
    // A stack dialog run with exec, so the call returns only after the window closes.
    frmAnalisisCB w(modelo, padre);
    w.exec();
}

}  // namespace mv
