/*
 * Edits the valuation filter one group at a time. Each group has a type (sums, products or
 * logarithms), a name, three sign percentages and an active mark for fourteen matches, and nine
 * Min–Max intervals for each of four parts (global, 1, X, 2). `MostrarGrupoValoracion` fills the
 * boxes from `def_`, `ValidarGrupoValoracion` checks them, and `GuardarGrupoValoracion` writes
 * them back; switching group, adding from a file and leaving run check then store. One event
 * filter serves every box through its `mvCaja` property. `Refrescar` recomputes the recommended
 * figures, the interval percentages and the value of the column typed in the R boxes. These
 * figures are written into the labels of the current type's panel and later read back from their
 * text.
 */
#include "filters/groups/windows/frmValoraciones.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/formato.h"
#include "filters/groups/medidas.h"
#include "filters/groups/windows/controles_grupos.h"
#include "filters/groups/windows/rejilla_grupos.h"
#include "filters/windows/tabla_porcentajes.h"
#include "kit/botones.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "model/bloques.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
// Index 0 is the global part and 1 to 3 are the signs. These strings are part of the object names
// that `Panel` looks up.
constexpr const char* kPartes[4] = {"TOTAL", "1", "X", "2"};
// One panel per type, in the same order as the entries of `cboTipo_`.
constexpr const char* kPaneles[3] = {"picSUMAS", "picPRODUCTOS", "picLOGARITMOS"};
constexpr const char* kCajasMin[4] = {"txtSumaMinTOTAL", "txtSumaMin1", "txtSumaMinX",
                                      "txtSumaMin2"};
constexpr const char* kCajasMax[4] = {"txtSumaMaxTOTAL", "txtSumaMax1", "txtSumaMaxX",
                                      "txtSumaMax2"};
constexpr const char* kTitulosBanda[4] = {"lbTituloIntervaloGlobal", "lbTituloIntervaloUnos",
                                          "lbTituloIntervaloEquis", "lbTituloIntervaloDoses"};
constexpr const char* kNombresTipo[3] = {"SUMAS", "PRODUCTOS", "LOGARITMOS"};
constexpr const char* kDeBanda[4] = {"GLOBALES", "DE UNOS", "DE EQUIS", "DE DOSES"};
// Indexed by part, and completed with the interval number and a closing parenthesis.
constexpr const char* kErroresCota[4] = {
    "Error: Suma Global Mínima mayor que suma Global Máxima (INTERVALO ",
    "Error: Suma de 1 Mínima mayor que suma de 1 Máxima (INTERVALO ",
    "Error: Suma de X Mínima mayor que suma de X Máxima (INTERVALO ",
    "Error: Suma de 2 Mínima mayor que suma de 2 Máxima (INTERVALO "};

// A box is left when the focus moves to another control of this window. Losing it to a
// window that comes up (a message box, another program) or to a pop-up menu is no leaving:
// the focus comes back to the same box, and checking there would warn about one entry twice.
bool DejadaEnLaVentana(QEvent* e) {
    // The cast holds because the only caller passes `FocusOut` events.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

QString FondoFila(int m) { return QStringLiteral("QLineEdit{background:%1;}").arg(ColorFilaPartido(m)); }

// Kinds of box, kept as properties so one event filter serves them all.
enum Caja { kCajaPorcentaje = 1, kCajaCota = 2, kCajaMiembro = 3 };

// The values of a part as the check combines them: sums in fixed point, products in
// match order; the result rounded to thousandths.
double Combinar(int tipo, const std::vector<double>& ps) {
    // With an empty list, a product gives 1, while a sum gives `ValorValoracion(0, tipo)`.
    if (tipo == kProductos) {
        double r = 1;
        for (double p : ps) r *= p;
        return RedondearMilesimas(r);
    }
    std::int64_t s = 0;
    // Each value is turned into an integer term and summed, then converted back, so the order of
    // additions cannot change the result.
    for (double p : ps) s += TerminoValoracion(p, tipo);
    return ValorValoracion(s, tipo);
}
}  // namespace

frmValoraciones::frmValoraciones(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroValoraciones, soloLectura, padre),
      def_(modelo.comb.filtros.valoraciones, soloLectura) {
    auto* raiz = new QVBoxLayout(this);

    // Header: type, name, group and its steps.
    auto* cab = new QHBoxLayout;
    cab->addWidget(new QLabel(QStringLiteral("TIPO GRUPO VALORACION :"), this));
    cboTipo_ = new QComboBox(this);
    cboTipo_->setObjectName(QStringLiteral("cboTipoValoracion"));
    for (const char* t : kNombresTipo) cboTipo_->addItem(QString::fromLatin1(t));
    cab->addWidget(cboTipo_);
    cab->addSpacing(12);
    txtNombre_ = new QLineEdit(this);
    txtNombre_->setObjectName(QStringLiteral("txtNombreGrupo"));
    txtNombre_->setMaxLength(30);
    txtNombre_->setFixedWidth(240);
    cab->addWidget(txtNombre_);
    cab->addSpacing(12);
    cmdMenos_ = new QToolButton(this);
    cmdMenos_->setObjectName(QStringLiteral("cmdMENOSBloque"));
    cmdMenos_->setText(QStringLiteral("-"));
    cmdMenos_->setFixedSize(32, 26);
    lblNumeroGrupo_ = new QLabel(QStringLiteral("GRUPO 1"), this);
    lblNumeroGrupo_->setObjectName(QStringLiteral("lblNumeroGrupo"));
    lblNumeroGrupo_->setAlignment(Qt::AlignCenter);
    lblNumeroGrupo_->setFixedWidth(90);
    QFont negrita = lblNumeroGrupo_->font();
    negrita.setBold(true);
    lblNumeroGrupo_->setFont(negrita);
    cmdMas_ = new QToolButton(this);
    cmdMas_->setObjectName(QStringLiteral("cmdMASBloque"));
    cmdMas_->setText(QStringLiteral("+"));
    cmdMas_->setFixedSize(32, 26);
    cab->addWidget(cmdMenos_);
    cab->addWidget(lblNumeroGrupo_);
    cab->addWidget(cmdMas_);
    cab->addStretch();
    raiz->addLayout(cab);
    connect(cmdMas_, &QToolButton::clicked, this, [this] { IrAGrupo(g_ + 1); });
    connect(cmdMenos_, &QToolButton::clicked, this, [this] { IrAGrupo(g_ - 1); });

    // Match grid and figures side by side.
    auto* medio = new QHBoxLayout;
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    // This heading sits over the three percentage columns, rows 1 to 14 below it.
    auto* cabPct = new QLabel(QStringLiteral("    %1       %X        %2"), this);
    cabPct->setFont(FuenteFija(9));
    g->addWidget(cabPct, 0, 1, 1, 3);
    auto* marcar = new QToolButton(this);
    marcar->setObjectName(QStringLiteral("cmdMarcarPartidos"));
    marcar->setText(QStringLiteral("M"));
    marcar->setFixedSize(24, 22);
    connect(marcar, &QToolButton::clicked, this, &frmValoraciones::MarcarPartidos);
    g->addWidget(marcar, 0, 4, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("R"), this), 0, 5, Qt::AlignCenter);
    // Grid row `i + 1` holds match `i`, after the heading row. Object names use the 0-based `i`,
    // and `FondoFila` the 1-based match number.
    for (int i = 0; i < 14; ++i) {
        auto* num = Etiqueta(this, QStringLiteral("lblNumero_%1").arg(i),
                             QStringLiteral("%1.").arg(i + 1), 28);
        num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        num->setToolTip(QStringLiteral("%1. %2").arg(i + 1).arg(
            QString::fromStdString(modelo.comb.base.equipos[std::size_t(i)])));
        g->addWidget(num, i + 1, 0);
        for (int s = 0; s < 3; ++s) {
            auto* c = new QLineEdit(this);
            c->setObjectName(
                QStringLiteral("txtSumas%1_%2").arg(QLatin1String(kPartes[s + 1])).arg(i));
            c->setMaxLength(6);
            c->setFixedWidth(54);
            c->setAlignment(Qt::AlignCenter);
            c->setStyleSheet(FondoFila(i + 1));
            c->setText(QStringLiteral("0"));
            // `mvA` is the sign (0 to 2) and `mvB` the match (0 to 13); `eventFilter` reads them
            // to call `SalirPorcentaje`.
            c->setProperty("mvCaja", kCajaPorcentaje);
            c->setProperty("mvA", s);
            c->setProperty("mvB", i);
            ValidarTecla(c, kTeclaDecimal);
            c->installEventFilter(this);
            sumas_[std::size_t(s)][std::size_t(i)] = c;
            g->addWidget(c, i + 1, 1 + s);
        }
        auto* chk = new QCheckBox(this);
        chk->setObjectName(QStringLiteral("chkActivado_%1").arg(i));
        // Boxes start ticked, and `MostrarGrupoValoracion` then sets them from `def_`. Each toggle
        // goes through `CasillaCambiada`.
        chk->setChecked(true);
        chk->setProperty("mvCaja", kCajaMiembro);
        chk->installEventFilter(this);
        connect(chk, &QCheckBox::toggled, this, [this, i] { CasillaCambiada(i); });
        chkActivado_[std::size_t(i)] = chk;
        g->addWidget(chk, i + 1, 4, Qt::AlignCenter);
        auto* r = new QLineEdit(this);
        r->setObjectName(QStringLiteral("txtJornada_%1").arg(i));
        r->setMaxLength(1);
        r->setFixedWidth(26);
        r->setAlignment(Qt::AlignCenter);
        r->setStyleSheet(FondoFila(i + 1));
        // The R column starts from the model's winning column.
        r->setText(
            QString(QLatin1Char(CaracterSigno(modelo.comb.ColumnaGanadora[std::size_t(i)]))));
        // Only 1, X or 2 are taken, upper-cased. The focus then moves to the next row, from the
        // fourteenth back to the first, and the column value is recomputed. Other keys give false.
        ValidarTecla(r, kTeclaSignos, [this, i](QWidget*, QKeyEvent* e) {
            const QString t = e->text().toUpper();
            if (t != QStringLiteral("1") && t != QStringLiteral("X") && t != QStringLiteral("2"))
                return false;
            txtJornada_[std::size_t(i)]->setText(t);
            QLineEdit* sig = txtJornada_[std::size_t((i + 1) % 14)];
            sig->setFocus();
            sig->selectAll();
            CalcularValorColumnaJornada();
            return true;
        });
        txtJornada_[std::size_t(i)] = r;
        g->addWidget(r, i + 1, 5);
    }
    medio->addLayout(g);
    medio->addSpacing(16);

    // The figures of each type, one panel shown at a time.
    auto* figuras = new QVBoxLayout;
    // One panel per type, with only the first visible at start; `CambiarTipo` switches them.
    for (int t = 0; t < 3; ++t) {
        auto* p = new QFrame(this);
        p->setObjectName(QString::fromLatin1(kPaneles[t]));
        p->setFrameShape(QFrame::StyledPanel);
        p->setStyleSheet(QStringLiteral("#%1{background: rgba(255,255,255,200);}")
                             .arg(QLatin1String(kPaneles[t])));
        auto* pg = new QGridLayout(p);
        pg->setHorizontalSpacing(10);
        auto cabecera = [&](const QString& texto, int col, int span) {
            auto* l = new QLabel(texto, p);
            l->setFont(negrita);
            l->setAlignment(Qt::AlignCenter);
            pg->addWidget(l, 0, col, 1, span);
        };
        cabecera(QStringLiteral("RECOMENDADOS"), 1, 4);
        cabecera(QStringLiteral("CB"), 5, 2);
        const char* sub[6] = {"Mínimo", "Máximo", "% Mín.", "% Máx.", "Valor", "%"};
        for (int c = 0; c < 6; ++c) {
            auto* l = new QLabel(QString::fromUtf8(sub[c]), p);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pg->addWidget(l, 1, c + 1);
        }
        for (int q = 0; q < 4; ++q) {
            const QString parte = QLatin1String(kPartes[q]);
            pg->addWidget(
                new QLabel(q == 0 ? QStringLiteral("Global") : QStringLiteral("\"%1\"").arg(parte),
                           p),
                q + 2, 0);
            const char* nombres[6] = {"lblSMinRecomendada",   "lblSMaxRecomendada",
                                      "lblPorMinRecomendada", "lblPorMaxRecomendada",
                                      "lblValorCB",           "lblPorCB"};
            for (int c = 0; c < 6; ++c) {
                // Names are prefix, part and type index; for example, part "1" of the third panel
                // gives "lblSMaxRecomendada1_2". `Panel` rebuilds the same name from `Tipo()`.
                auto* l = Etiqueta(
                    p, QStringLiteral("%1%2_%3").arg(QLatin1String(nombres[c]), parte).arg(t),
                    QStringLiteral("0"), c == 0 || c == 1 || c == 4 ? 110 : 60);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (c == 2) l->setText(QStringLiteral("0%"));
                if (c == 3) l->setText(QStringLiteral("100%"));
                if (c == 5) l->setText(QStringLiteral("0%"));
                pg->addWidget(l, q + 2, c + 1);
            }
        }
        paneles_[std::size_t(t)] = p;
        figuras->addWidget(p);
        p->setVisible(t == 0);
    }
    figuras->addStretch();
    // The percentage table's buttons and the window's images.
    tabla_ = new TablaPorcentajes(this, sumas_[0], sumas_[1], sumas_[2]);
    figuras->addWidget(tabla_, 0, Qt::AlignLeft);
    auto* imagenes = new QHBoxLayout;
    auto* abrir = BotonAbrirFiltro(this);
    auto* anadir =
        BotonImagen(this, QStringLiteral("cmdADDFiltro"), QStringLiteral(":/img/cargar.svg"),
                    QStringLiteral("Añadir datos al Filtro sin eliminar los actuales"));
    auto* volver = BotonVolver(this);
    // These buttons never take the focus, so clicking them does not make the box being edited lose
    // it.
    for (QToolButton* b : {abrir, anadir, volver}) {
        b->setFocusPolicy(Qt::NoFocus);
        imagenes->addWidget(b);
    }
    imagenes->addStretch();
    figuras->addLayout(imagenes);
    medio->addLayout(figuras);
    medio->addStretch();
    raiz->addLayout(medio);
    connect(abrir, &QToolButton::clicked, this, [this] { LeerFichero(true); });
    connect(anadir, &QToolButton::clicked, this, [this] { LeerFichero(false); });
    connect(volver, &QToolButton::clicked, this, &frmValoraciones::Volver);
    // Buttons are looked up by name, and any that is not found is simply not connected.
    for (const char* n : {"cmdINIa0", "cmd503020"})
        if (auto* b = tabla_->findChild<QToolButton*>(QString::fromLatin1(n)))
            connect(b, &QToolButton::clicked, this, &frmValoraciones::Preajuste);
    if (auto* b = tabla_->findChild<QToolButton*>(QStringLiteral("cmdCargarPorcentajes")))
        connect(b, &QToolButton::clicked, this, &frmValoraciones::Refrescar);

    // The intervals: a band per part, nine columns of Min - Max joined by OR.
    auto* iv = new QGridLayout;
    iv->setHorizontalSpacing(2);
    iv->setVerticalSpacing(1);
    // The heading row holds nine buttons. Each clears its interval, numbered from 1, in all four
    // parts.
    for (int k = 0; k < 9; ++k) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("cmdIntervalo_%1").arg(k));
        b->setText(QStringLiteral("INTE. %1").arg(k + 1));
        connect(b, &QToolButton::clicked, this, [this, k] { LimpiarIntervalo(k + 1); });
        iv->addWidget(b, 0, 2 * k, Qt::AlignCenter);
        auto* mm = new QLabel(QStringLiteral("Min - Max"), this);
        mm->setAlignment(Qt::AlignCenter);
        iv->addWidget(mm, 1, 2 * k);
    }
    for (int p = 0; p < 4; ++p) {
        // Each part takes three rows: title, boxes and percentages. For example, part 2 uses rows
        // 8, 9 and 10.
        const int fila = 2 + 3 * p;
        titulos_[std::size_t(p)] = Etiqueta(this, QString::fromLatin1(kTitulosBanda[p]), QString());
        titulos_[std::size_t(p)]->setFont(negrita);
        iv->addWidget(titulos_[std::size_t(p)], fila, 0, 1, 17);
        for (int k = 0; k < 9; ++k) {
            auto* celda = new QHBoxLayout;
            celda->setSpacing(2);
            auto* pcts = new QHBoxLayout;
            pcts->setSpacing(2);
            for (int lado = 0; lado < 2; ++lado) {
                auto* c = new QLineEdit(this);
                c->setObjectName(QStringLiteral("%1_%2")
                                     .arg(QLatin1String(lado ? kCajasMax[p] : kCajasMin[p]))
                                     .arg(k));
                c->setMaxLength(8);
                c->setFixedWidth(56);
                c->setAlignment(Qt::AlignCenter);
                c->setText(QStringLiteral("0"));
                // Interval boxes carry only their part in `mvA`. They have no `mvB`, because their
                // check does not depend on the column.
                c->setProperty("mvCaja", kCajaCota);
                c->setProperty("mvA", p);
                ValidarTecla(c, kTeclaDecimal);
                c->installEventFilter(this);
                (lado ? max_ : min_)[std::size_t(p)][std::size_t(k)] = c;
                celda->addWidget(c);
                auto* l = Etiqueta(this,
                                   QStringLiteral("lblPor%1%2_%3")
                                       .arg(lado ? QStringLiteral("Max") : QStringLiteral("Min"),
                                            QLatin1String(kPartes[p]))
                                       .arg(k),
                                   QStringLiteral("0%"), 56);
                l->setAlignment(Qt::AlignCenter);
                (lado ? porMax_ : porMin_)[std::size_t(p)][std::size_t(k)] = l;
                pcts->addWidget(l);
            }
            iv->addLayout(celda, fila + 1, 2 * k);
            iv->addLayout(pcts, fila + 2, 2 * k);
            // The "OR" labels sit in the odd grid columns between intervals, so the eighth
            // interval has none after it.
            if (k < 8)
                iv->addWidget(new QLabel(QStringLiteral("OR"), this), fila + 1, 2 * k + 1,
                              Qt::AlignCenter);
        }
    }
    raiz->addLayout(iv);

    // `CambiarTipo` uses `paneles_` and `titulos_`, so it is connected only once both exist.
    connect(cboTipo_, &QComboBox::currentIndexChanged, this, &frmValoraciones::CambiarTipo);

    RefrescarTitulo();
    IrAlPrimerGrupoValoracion();
    if (soloLectura) DeshabilitarControlesFiltro(this);
}

// ---- reading and writing the group -----------------------------------------------------

int frmValoraciones::Tipo() const { return def_->ValoracionesTipo[std::size_t(g_)]; }

// A non-finite value is shown as "0"; any other value is rounded to thousandths first.
QString frmValoraciones::Texto3(double v) const {
    if (!std::isfinite(v)) return QStringLiteral("0");
    return QString::fromStdString(TextoNumero(RedondearMilesimas(v)));
}

// Gives `v` as a share of `maximo` with one decimal, capped at 100%. A zero, negative or NaN
// `maximo` gives "0%"; for example, 25 of 200 gives "12.5%".
QString frmValoraciones::Pct(double v, double maximo) {
    if (!(maximo > 0)) return QStringLiteral("0%");
    const double q = v * 100 / maximo;
    if (q >= 100) return QStringLiteral("100%");
    return QString::fromStdString(TextoDecimales(q, 1)) + QLatin1Char('%');
}

// Text that does not parse as a decimal reads as 0.
double frmValoraciones::NumeroDe(const QLineEdit* caja) const {
    double v = 0;
    return LeerDecimal(caja->text().trimmed().toStdString(), v) ? v : 0;
}

QLabel* frmValoraciones::Panel(const char* nombre, int parte) const {
    return findChild<QLabel*>(QStringLiteral("%1%2_%3")
                                  .arg(QLatin1String(nombre), QLatin1String(kPartes[parte]))
                                  .arg(Tipo()));
}

void frmValoraciones::RefrescarTitulo() {
    setWindowTitle(
        QStringLiteral("VALORACIONES ") +
        QString::fromStdString(ContarBloquesFiltro(modelo_.comb.filtros, "VALORACIONES", false)));
}

void frmValoraciones::MostrarGrupoValoracion() {
    cargando_ = true;
    const auto i = std::size_t(g_);
    // `TablasCotas` gives eight tables, the minimum of part `p` at `2p` and its maximum at `2p +
    // 1`. Each is indexed by group, then by interval from 1 to 9.
    const auto cotas = def_->TablasCotas();
    for (int k = 1; k <= 9; ++k)
        for (int p = 0; p < 4; ++p) {
            min_[std::size_t(p)][std::size_t(k - 1)]->setText(QString::fromStdString(
                TextoNumero((*cotas[std::size_t(2 * p)])[i][std::size_t(k)])));
            max_[std::size_t(p)][std::size_t(k - 1)]->setText(QString::fromStdString(
                TextoNumero((*cotas[std::size_t(2 * p + 1)])[i][std::size_t(k)])));
        }
    for (int m = 1; m <= 14; ++m) {
        for (int s = 0; s < 3; ++s)
            sumas_[std::size_t(s)][std::size_t(m - 1)]->setText(
                QString::fromStdString(TextoNumero(def_->TablaPorcentaje(s)[i][std::size_t(m)])));
        chkActivado_[std::size_t(m - 1)]->setChecked(
            def_->ValoracionesPartidos[i][std::size_t(m)] != 0);
    }
    txtNombre_->setText(QString::fromStdString(def_->ValoracionesNombre[i]));
    const int tipo = Tipo();
    if (tipo >= 0 && tipo <= 2) {
        // When the combo already shows the type, no `currentIndexChanged` would fire, so
        // `CambiarTipo` is called directly to update the panel and titles.
        if (cboTipo_->currentIndex() == tipo)
            CambiarTipo(tipo);  // the panel and titles follow even without a change
        else
            cboTipo_->setCurrentIndex(tipo);
    }
    cargando_ = false;
}

void frmValoraciones::GuardarGrupoValoracion() {
    const auto i = std::size_t(g_);
    auto cotas = def_->TablasCotas();
    for (int k = 1; k <= 9; ++k)
        for (int p = 0; p < 4; ++p) {
            (*cotas[std::size_t(2 * p)])[i][std::size_t(k)] =
                NumeroDe(min_[std::size_t(p)][std::size_t(k - 1)]);
            (*cotas[std::size_t(2 * p + 1)])[i][std::size_t(k)] =
                NumeroDe(max_[std::size_t(p)][std::size_t(k - 1)]);
        }
    for (int m = 1; m <= 14; ++m) {
        for (int s = 0; s < 3; ++s) {
            QLineEdit* c = sumas_[std::size_t(s)][std::size_t(m - 1)];
            // An empty percentage box is rewritten to "0" before it is stored.
            if (c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0"));
            def_->TablaPorcentaje(s)[i][std::size_t(m)] = NumeroDe(c);
        }
        def_->ValoracionesPartidos[i][std::size_t(m)] =
            chkActivado_[std::size_t(m - 1)]->isChecked() ? 1 : 0;
    }
    def_->ValoracionesNombre[i] = txtNombre_->text().toStdString();
    // The type is stored from the combo, so `Tipo()` follows the combo once this has run.
    if (cboTipo_->currentIndex() >= 0)
        def_->ValoracionesTipo[i] = std::uint8_t(cboTipo_->currentIndex());
}

bool frmValoraciones::ValidarGrupoValoracion() {
    for (int k = 0; k < 9; ++k)
        for (int p = 0; p < 4; ++p) {
            QLineEdit* a = min_[std::size_t(p)][std::size_t(k)];
            QLineEdit* b = max_[std::size_t(p)][std::size_t(k)];
            if (a->text().trimmed().isEmpty()) a->setText(QStringLiteral("0"));
            if (b->text().trimmed().isEmpty()) b->setText(QStringLiteral("0"));
            // Intervals are checked by interval, then by part. The first one whose maximum is
            // below its minimum stops the check, and its message names the part and interval `k +
            // 1`.
            if (NumeroDe(b) < NumeroDe(a)) {
                Error(this, QString::fromUtf8(kErroresCota[p]) + QString::number(k + 1) +
                                QLatin1Char(')'));
                return false;
            }
        }
    // The zero check uses the combo's type, not the stored one, and looks only at ticked matches.
    if (cboTipo_->currentIndex() != kLogaritmos) return true;
    for (int m = 0; m < 14; ++m) {
        if (!chkActivado_[std::size_t(m)]->isChecked()) continue;
        bool cero = false;
        for (int s = 0; s < 3; ++s) {
            QLineEdit* c = sumas_[std::size_t(s)][std::size_t(m)];
            if (c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0"));
            cero = cero || NumeroDe(c) == 0;
        }
        if (cero) {
            Error(
                this,
                QStringLiteral(
                    "Error: Con el Tipo Valoración LOGARITMOS no puede haber partidos con % a 0"));
            return false;
        }
    }
    return true;
}

// ---- navigation --------------------------------------------------------------------------

void frmValoraciones::IrAlPrimerGrupoValoracion() {
    // Does not store the shown group first; it is used at opening and after a file load.
    g_ = 1;
    def_->ValoracionesGrupoActual = 1;
    MostrarGrupoValoracion();
    lblNumeroGrupo_->setText(QStringLiteral("GRUPO 1"));
    cmdMenos_->setEnabled(false);
    cmdMas_->setEnabled(true);
    Refrescar();
}

void frmValoraciones::IrAGrupo(int n) {
    if (n < 1 || n > kGruposValoraciones) return;
    // In read-only mode the move happens without checking or storing. Otherwise, a group that
    // fails the check blocks the move.
    if (!SoloLectura()) {
        if (!ValidarGrupoValoracion()) return;
        GuardarGrupoValoracion();
    }
    g_ = n;
    def_->ValoracionesGrupoActual = std::int16_t(n);
    lblNumeroGrupo_->setText(QStringLiteral("GRUPO %1").arg(n));
    MostrarGrupoValoracion();
    cmdMas_->setEnabled(n < kGruposValoraciones);
    cmdMenos_->setEnabled(n > 1);
    Refrescar();
    RefrescarTitulo();
}

void frmValoraciones::LeerFichero(bool reemplazar) {
    if (SoloLectura()) return;
    if (!reemplazar) {
        // Adding keeps the shown group only if it passes the check and is stored first; replacing
        // skips both.
        if (!ValidarGrupoValoracion()) return;
        GuardarGrupoValoracion();
    }
    if (LeerDeBase(this, modelo_, kFiltroValoraciones, reemplazar)) IrAlPrimerGrupoValoracion();
    RefrescarTitulo();
}

void frmValoraciones::Volver() {
    // A read-only opening stores and checks nothing: it only looks.
    if (SoloLectura()) {
        Salir();
        return;
    }
    if (!ValidarGrupoValoracion()) return;
    GuardarGrupoValoracion();
    Salir();
}

// ---- edits -------------------------------------------------------------------------------

void frmValoraciones::CambiarTipo(int indice) {
    // An index outside 0..2 is ignored.
    if (indice < 0 || indice > 2) return;
    for (int t = 0; t < 3; ++t) paneles_[std::size_t(t)]->setVisible(t == indice);
    for (int p = 0; p < 4; ++p)
        titulos_[std::size_t(p)]->setText(
            QStringLiteral("INTERVALOS DE %1 %2")
                .arg(QLatin1String(kNombresTipo[indice]), QLatin1String(kDeBanda[p])));
    // Storing here writes the combo's index into `def_`, so `Refrescar` computes with the new
    // type.
    if (!SoloLectura()) GuardarGrupoValoracion();
    Refrescar();
}

void frmValoraciones::CasillaCambiada(int i) {
    const bool activo = chkActivado_[std::size_t(i)]->isChecked();
    // The three percentage boxes of a match can be edited only while it is ticked and the window
    // is editable.
    for (int s = 0; s < 3; ++s)
        sumas_[std::size_t(s)][std::size_t(i)]->setEnabled(activo && !SoloLectura());
    if (!cargando_ && !SoloLectura()) {
        GuardarGrupoValoracion();
        Refrescar();
    }
    MarcarCambio();
}

void frmValoraciones::MarcarPartidos() {
    if (SoloLectura()) return;
    // If the first match is ticked, every match is unticked; otherwise every match is ticked.
    const bool quitar = chkActivado_[0]->isChecked();
    for (QCheckBox* c : chkActivado_) c->setChecked(!quitar);
    GuardarGrupoValoracion();
    Refrescar();
    MarcarCambio();
}

void frmValoraciones::SalirPorcentaje(QLineEdit* caja, int signo, int fila) {
    double v = 0;
    if (!LeerDecimal(caja->text().trimmed().toStdString(), v)) caja->setText(QStringLiteral("0"));
    double suma = 0;
    for (int s = 0; s < 3; ++s) suma += NumeroDe(sumas_[std::size_t(s)][std::size_t(fila)]);
    // The row sum is rounded to hundredths before the comparison. For example, 50 + 30 + 25 = 105
    // sets this box to "0", while 100.004 passes.
    if (std::nearbyint(suma * 100) / 100 > 100) {
        // The row is mended before the message box is up, so nothing that runs while it
        // shows sees the row above 100.
        caja->setText(QStringLiteral("0"));
        Error(this, QStringLiteral("Error: La suma de los tres signos no debe exceder de 100"));
    }
    // `signo` counts from 0, while parts count from 1 after the global part, so sign X refreshes
    // part 2.
    RecomendadoDeParte(signo + 1);
    ActualizarPorcentajesIntervalos();
}

void frmValoraciones::RecomendadoDeParte(int parte) {
    // The global figures come from `CalcularVALORACIONES_Recomendadas` itself, which writes part 0
    // on every call. The part's own minimum label is set to "0", and its maximum to the
    // combination of that sign's percentages.
    const int p = parte == 0 ? 1 : parte;  // the global boxes refresh the "1" figures
    Panel("lblSMinRecomendada", p)->setText(QStringLiteral("0"));
    const double m =
        CalcularVALORACIONES_Recomendadas(QStringLiteral("Max%1").arg(QLatin1String(kPartes[p])));
    Panel("lblSMaxRecomendada", p)->setText(Texto3(m));
}

void frmValoraciones::LimpiarIntervalo(int k) {
    if (SoloLectura()) return;
    auto cotas = def_->TablasCotas();
    for (int p = 0; p < 4; ++p) {
        min_[std::size_t(p)][std::size_t(k - 1)]->setText(QStringLiteral("0"));
        max_[std::size_t(p)][std::size_t(k - 1)]->setText(QStringLiteral("0"));
    }
    // Interval `k` counts from 1. It is zeroed in all eight bound tables of the current group as
    // well as in the boxes.
    for (auto* t : cotas) (*t)[std::size_t(g_)][std::size_t(k)] = 0;
    Refrescar();
    MarcarCambio();
}

void frmValoraciones::Preajuste() {
    if (SoloLectura()) return;
    // The table's buttons have just written the boxes: the group takes them at once.
    for (int m = 1; m <= 14; ++m)
        for (int s = 0; s < 3; ++s)
            def_->TablaPorcentaje(s)[std::size_t(g_)][std::size_t(m)] =
                NumeroDe(sumas_[std::size_t(s)][std::size_t(m - 1)]);
    Refrescar();
    MarcarCambio();
}

// One filter serves all boxes, told apart by `mvCaja`. Every event still reaches the base class
// filter afterwards.
bool frmValoraciones::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    const int tipo = w ? w->property("mvCaja").toInt() : 0;
    if (tipo == kCajaPorcentaje || tipo == kCajaCota) {
        auto* caja = static_cast<QLineEdit*>(w);
        if (e->type() == QEvent::KeyPress) {
            MarcarCambio();
        } else if (e->type() == QEvent::FocusIn) {
            // The select-all is queued on the event loop, so it runs after the focus change has
            // finished.
            QTimer::singleShot(0, caja, &QLineEdit::selectAll);
            if (tipo == kCajaCota) {
                RecomendadoDeParte(caja->property("mvA").toInt());
                ActualizarPorcentajesIntervalos();
            }
        } else if (e->type() == QEvent::FocusOut && !SoloLectura() && DejadaEnLaVentana(e)) {
            if (tipo == kCajaPorcentaje) {
                SalirPorcentaje(caja, caja->property("mvA").toInt(), caja->property("mvB").toInt());
            } else {
                // Interval boxes only get unparsable text reset to "0" on leaving; their order is
                // checked by `ValidarGrupoValoracion`.
                double v = 0;
                if (!LeerDecimal(caja->text().trimmed().toStdString(), v))
                    caja->setText(QStringLiteral("0"));
            }
        }
    } else if (tipo == kCajaMiembro && e->type() == QEvent::FocusOut && !SoloLectura()) {
        GuardarGrupoValoracion();
        Refrescar();
    }
    return VentanaEditorPatron::eventFilter(o, e);
}

// ---- figures -----------------------------------------------------------------------------

void frmValoraciones::Refrescar() {
    ActualizarRecomendados();
    ActualizarPorcentajesIntervalos();
}

bool frmValoraciones::PorcentajesSinCeros() {
    // Has a side effect: when editable, the screen is stored first. It then checks the stored
    // percentages of ticked matches only.
    if (!SoloLectura()) GuardarGrupoValoracion();
    const auto i = std::size_t(g_);
    for (int m = 1; m <= 14; ++m) {
        if (!def_->ValoracionesPartidos[i][std::size_t(m)]) continue;
        for (int s = 0; s < 3; ++s)
            if (def_->TablaPorcentaje(s)[i][std::size_t(m)] == 0) return false;
    }
    return true;
}

void frmValoraciones::ActualizarRecomendados() {
    for (int p = 1; p <= 3; ++p) RecomendadoDeParte(p);
}

// "Max1", "MaxX" or "Max2" (in any case) picks the sign whose combination is returned. Other text
// returns the combination of an empty list. With logarithms and a zero percentage, the global
// labels are cleared and the result is 0.
double frmValoraciones::CalcularVALORACIONES_Recomendadas(const QString& signo) {
    const int t = Tipo();
    if (t == kLogaritmos && !PorcentajesSinCeros()) {
        Panel("lblSMinRecomendada", 0)->setText(QStringLiteral("0"));
        Panel("lblSMaxRecomendada", 0)->setText(QStringLiteral("0"));
        Panel("lblPorMinRecomendada", 0)->setText(QStringLiteral("0%"));
        Panel("lblPorMaxRecomendada", 0)->setText(QStringLiteral("0%"));
        return 0;
    }
    const QString s = signo.toUpper();
    const int parte =
        s == QStringLiteral("MAX1")
            ? 0
            : (s == QStringLiteral("MAXX") ? 1 : (s == QStringLiteral("MAX2") ? 2 : -1));
    std::vector<double> bajos, altos, propios;
    for (int m = 0; m < 14; ++m) {
        // Active marks come from `def_`, while the percentages are read from the boxes.
        if (!def_->ValoracionesPartidos[std::size_t(g_)][std::size_t(m + 1)]) continue;
        const double a = NumeroDe(sumas_[0][std::size_t(m)]),
                     b = NumeroDe(sumas_[1][std::size_t(m)]),
                     c = NumeroDe(sumas_[2][std::size_t(m)]);
        // For each active match, the lowest and highest of its three percentages feed the global
        // minimum and maximum. For example, 50/30/20 adds 20 to `bajos` and 50 to `altos`.
        bajos.push_back(std::min({a, b, c}));
        altos.push_back(std::max({a, b, c}));
        if (parte >= 0) propios.push_back(parte == 0 ? a : (parte == 1 ? b : c));
    }
    const double min = Combinar(t, bajos), max = Combinar(t, altos);
    Panel("lblSMinRecomendada", 0)->setText(Texto3(min));
    Panel("lblSMaxRecomendada", 0)->setText(Texto3(max));
    QString pmin = QStringLiteral("0%");
    // The global minimum's percentage is `min` over `max`, and the maximum's is fixed at 100%. The
    // global interval percentages below are measured against the unrounded `max`.
    if (min > 0 && max != 0) {
        pmin = QString::fromStdString(TextoDecimales(min * 100 / max, 1)) + QLatin1Char('%');
    }
    Panel("lblPorMinRecomendada", 0)->setText(pmin);
    Panel("lblPorMaxRecomendada", 0)->setText(QStringLiteral("100%"));
    for (int k = 0; k < 9; ++k) {
        porMin_[0][std::size_t(k)]->setText(Pct(NumeroDe(min_[0][std::size_t(k)]), max));
        porMax_[0][std::size_t(k)]->setText(Pct(NumeroDe(max_[0][std::size_t(k)]), max));
    }
    return Combinar(t, propios);
}

void frmValoraciones::ActualizarPorcentajesIntervalos() {
    for (int p = 1; p <= 3; ++p) {
        double m = 0;
        // Each part's maximum is read back from its label's text, so it is the rounded value
        // shown. Text that does not parse leaves `m` at 0, and every percentage then shows "0%".
        LeerDecimal(Panel("lblSMaxRecomendada", p)->text().toStdString(), m);
        for (int k = 0; k < 9; ++k) {
            porMin_[std::size_t(p)][std::size_t(k)]->setText(
                Pct(NumeroDe(min_[std::size_t(p)][std::size_t(k)]), m));
            porMax_[std::size_t(p)][std::size_t(k)]->setText(
                Pct(NumeroDe(max_[std::size_t(p)][std::size_t(k)]), m));
        }
    }
    CalcularValorColumnaJornada();
}

// Computes the value of the R column: each active match adds only the percentage of the sign typed
// for it. Matches whose sign gives a negative `CodigoSigno` are skipped.
void frmValoraciones::CalcularValorColumnaJornada() {
    const int t = Tipo();
    if (t == kLogaritmos && !PorcentajesSinCeros()) {
        for (int p = 0; p < 4; ++p) {
            Panel("lblValorCB", p)->setText(QStringLiteral("0"));
            Panel("lblPorCB", p)->setText(QStringLiteral("0%"));
        }
        return;
    }
    std::array<std::vector<double>, 3> partes;
    for (int m = 0; m < 14; ++m) {
        if (!def_->ValoracionesPartidos[std::size_t(g_)][std::size_t(m + 1)]) continue;
        // An empty R box passes a space to `CodigoSigno`.
        const int s = CodigoSigno(txtJornada_[std::size_t(m)]->text().isEmpty()
                                      ? ' '
                                      : txtJornada_[std::size_t(m)]->text()[0].toLatin1());
        if (s < 0) continue;
        partes[std::size_t(s)].push_back(NumeroDe(sumas_[std::size_t(s)][std::size_t(m)]));
    }
    std::array<double, 4> v{};
    for (int s = 0; s < 3; ++s) v[std::size_t(s + 1)] = Combinar(t, partes[std::size_t(s)]);
    // For products, the global value is the product of the three sign products. Since an empty
    // product is 1, a sign with no matches leaves the result unchanged.
    if (t == kProductos) {
        v[0] = RedondearMilesimas(v[1] * v[2] * v[3]);
    } else {
        std::vector<double> todas;
        for (const auto& ps : partes) todas.insert(todas.end(), ps.begin(), ps.end());
        v[0] = Combinar(t, todas);
    }
    for (int p = 0; p < 4; ++p) {
        Panel("lblValorCB", p)->setText(Texto3(v[std::size_t(p)]));
        double shown = 0, maximo = 0;
        // The percentage uses the value and maximum as shown in the labels, so it matches the
        // rounded figures on screen.
        LeerDecimal(Panel("lblValorCB", p)->text().toStdString(), shown);
        LeerDecimal(Panel("lblSMaxRecomendada", p)->text().toStdString(), maximo);
        Panel("lblPorCB", p)->setText(Pct(shown, maximo));
    }
}

}  // namespace mv
