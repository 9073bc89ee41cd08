/*
 * Builds and runs the PAREJAS editor, two stacked panels that both edit the definition held by
 * def_: one for the fixed and overlapping natural pairs, one for pairs by match. The constructor
 * builds both panels, and then MostrarFiltroParejas copies the definition into them. The by-match
 * panel shows one group at a time. orden_ holds the match order being typed, and each pair label's
 * background colour is the only record of its subgroup. GuardarGrupoParejas must write both of
 * these back before the current group number changes and before validation reads the stored
 * arrays. Volver leaves only through Validar, which checks the joint-hit settings of both halves
 * and then every group's subgroups.
 */
#include "filters/patterns/windows/frmParejas.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "filters/patterns/patrones.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "kit/teclas.h"
#include "model/combinacion.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
const QColor kTextoGris(192, 192, 192);  // 12632256

// The font comes in by value and a bold copy is returned, so callers can pass a widget's own
// font() without changing that widget.
QFont Negrita(QFont f) {
    f.setBold(true);
    return f;
}
}  // namespace

// The index s is also the subgroup stored for a label, because SubgrupoDeEtiqueta recovers it by
// comparing a label's colour against this table, so the seven colours must stay distinct. An s
// outside 0..6 gives an invalid QColor, which matches no entry.
QColor frmParejas::ColorSubgrupo(int s) {
    static const QColor colores[7] = {
        QColor(255, 255, 255), QColor(128, 255, 128), QColor(255, 255, 128), QColor(255, 128, 128),
        QColor(128, 255, 255), QColor(128, 128, 255), QColor(255, 128, 255)};
    return (s >= 0 && s <= 6) ? colores[s] : QColor();
}

frmParejas::frmParejas(Modelo& modelo, bool soloLectura, QWidget* padre)
    : VentanaEditorPatron(modelo, kFiltroParejas, soloLectura, padre),
      def_(modelo.comb.filtros.parejas, soloLectura) {
    setWindowTitle(QStringLiteral("PAREJAS"));

    auto* raiz = new QVBoxLayout(this);
    tira_ = new TiraPaneles(
        this, {QStringLiteral("Parejas Naturales"), QStringLiteral("Parejas por Partido")});
    connect(tira_->BotonVolver(), &QToolButton::clicked, this, &frmParejas::Volver);
    // The panels are refilled only when CargarFiltro reports that a definition was loaded.
    connect(tira_->BotonAbrir(), &QToolButton::clicked, this, [this] {
        if (CargarFiltro()) MostrarFiltroParejas();
    });
    raiz->addWidget(tira_);

    tira_->Paneles()->addWidget(CrearNaturales());
    tira_->Paneles()->addWidget(CrearPorPartido());
    raiz->addWidget(tira_->Paneles());
    raiz->addStretch();

    // This runs after both panels exist because it writes into every box and label they create. It
    // also returns the by-match panel to group 1 and zeroes ParejasPleno.
    MostrarFiltroParejas();
    // The pleno box stays disabled in every opening mode, so it always shows the unchecked state
    // just set by MostrarFiltroParejas.
    chkPLENO_->setEnabled(false);
    // Read-only openings disable the filter's controls, except for the two objects named
    // optOpciones_0 and optOpciones_1.
    if (soloLectura)
        DeshabilitarControlesFiltro(
            this, {QStringLiteral("optOpciones_0"), QStringLiteral("optOpciones_1")});
}

// Builds two frames side by side: mitad 0 for the fixed pairs and mitad 1 for the overlapping
// pairs. Each frame has nine pair kinds with an appearances box and an M button, a joint-hit check
// box, and a row for the number of pairs hit.
QWidget* frmParejas::CrearNaturales() {
    auto* pic = new QFrame(this);
    pic->setObjectName(QStringLiteral("picParejasNaturales"));
    auto* h = new QHBoxLayout(pic);
    for (int mitad = 0; mitad < 2; ++mitad) {
        const bool fijo = mitad == 0;
        const QString suf = fijo ? QStringLiteral("NOSolapadas") : QStringLiteral("Solapadas");
        const QString s2 = fijo ? QStringLiteral("NOS") : QStringLiteral("S");
        auto* marco = new QFrame(pic);
        marco->setFrameShape(QFrame::StyledPanel);
        auto* v = new QVBoxLayout(marco);
        auto* cab = new QHBoxLayout;
        auto* titulo = Etiqueta(marco, QString(),
                                fijo ? QStringLiteral("NO Solapadas (Paso Fijo) - 7")
                                     : QStringLiteral(" Solapadas (Paso Libre) - 13"));
        titulo->setFont(Negrita(titulo->font()));
        cab->addWidget(titulo);
        cab->addStretch();
        auto* ini = BotonInicializar(
            marco, QStringLiteral("cmdINIParejas%1").arg(suf),
            fijo ? QStringLiteral("Inicializa todas las parejas NO Solapadas y sus aciertos")
                 : QStringLiteral("Inicializa todas las parejas Solapadas y sus aciertos"));
        connect(ini, &QToolButton::clicked, this, [this, mitad] { InicializarMitad(mitad); });
        cab->addWidget(ini);
        v->addLayout(cab);
        auto* lista = Etiqueta(marco, QString(),
                               fijo ? QStringLiteral("1-2, 3-4, 5-6, 7-8, 9-10, 11-12, 13-14")
                                    : QStringLiteral("1-2,2-3,3-4,4-5,5-6,6-7,7-8,8-9,9-10,"
                                                     "10-11,11-12,12-13,13-14"));
        v->addWidget(lista);

        auto* g = new QGridLayout;
        g->setVerticalSpacing(3);
        g->addWidget(Etiqueta(marco, QString(), QStringLiteral("PAREJA")), 0, 0);
        g->addWidget(Etiqueta(marco, QString(), QStringLiteral("APARICIONES")), 0, 1);
        for (int k = 1; k <= 9; ++k) {
            // Label names run 0..8 in the fixed half and 9..17 in the overlapping half, so all
            // eighteen are distinct. For example, k = 1 gives lblPares_0 and lblPares_9.
            auto* l = Etiqueta(marco, QStringLiteral("lblPares_%1").arg(fijo ? k - 1 : k + 8),
                               QString::fromStdString(EtiquetasParejas()[k - 1]), 50);
            l->setFont(FuenteFija(10));
            // cajas_ is indexed [mitad][k] with k from 1 to 9, so slot 0 of each row stays null.
            cajas_[mitad][k] =
                CajaLista(marco, QStringLiteral("txtAciertosParejas%1_%2").arg(suf).arg(k - 1),
                          fijo ? 130 : 230);
            auto* m = BotonM(marco, QStringLiteral("cmdModificarParejas%1_%2").arg(suf).arg(k - 1));
            connect(m, &QToolButton::clicked, this,
                    [this, mitad, k] { ModificarPareja(mitad, k); });
            g->addWidget(l, k, 0);
            g->addWidget(cajas_[mitad][k], k, 1);
            g->addWidget(m, k, 2);
        }
        g->setColumnStretch(3, 1);
        v->addLayout(g);

        chkConjuntos_[mitad] =
            new QCheckBox(QStringLiteral("Activar aciertos conjuntos en parejas"), marco);
        chkConjuntos_[mitad]->setObjectName(
            QStringLiteral("chkAciertosConjuntosParejas%1").arg(suf));
        connect(chkConjuntos_[mitad], &QCheckBox::clicked, this,
                [this, mitad] { CambiarConjuntos(mitad); });
        v->addWidget(chkConjuntos_[mitad]);
        auto* fila = new QHBoxLayout;
        auto* lblAc = Etiqueta(marco, QStringLiteral("lblParejasAcertadas%1").arg(s2),
                               QStringLiteral("PAREJAS ACERTADAS :"));
        txtNumero_[mitad] = CajaLista(marco, QStringLiteral("txtNumero%1").arg(suf), 150);
        auto* mNum = BotonM(marco, QStringLiteral("cmdModificarNumero%1").arg(suf));
        connect(mNum, &QToolButton::clicked, this, [this, mitad] { ModificarNumero(mitad); });
        auto* lblSin = Etiqueta(marco, QStringLiteral("lblSinAcumular%1").arg(s2),
                                QStringLiteral("(Sin acumular)"));
        // These four widgets are kept together so that MostrarConjuntos can show or hide the whole
        // hit row from the check box alone.
        conjuntos_[mitad] = {lblAc, txtNumero_[mitad], mNum, lblSin};
        for (QWidget* w : conjuntos_[mitad]) fila->addWidget(w);
        fila->addStretch();
        v->addLayout(fila);
        // Only the overlapping half gets the pleno box. The fixed half gets a 22-pixel gap in its
        // place.
        if (!fijo) {
            chkPLENO_ = new QCheckBox(QStringLiteral("Incluir Pleno al 15 :"), marco);
            chkPLENO_->setObjectName(QStringLiteral("chkPLENOParejas"));
            chkPLENO_->setLayoutDirection(Qt::RightToLeft);
            v->addWidget(chkPLENO_, 0, Qt::AlignLeft);
        } else {
            v->addSpacing(22);
        }
        v->addStretch();
        h->addWidget(marco);
    }
    return pic;
}

// The left side has seven pairs, and each pair covers two of the positions 1..14, each with an
// order box and a match name, plus nine clickable kind labels. The right side has one hit box per
// subgroup 1..6 for the group shown.
QWidget* frmParejas::CrearPorPartido() {
    auto* pic = new QFrame(this);
    pic->setObjectName(QStringLiteral("picParejasxPartido"));
    auto* h = new QHBoxLayout(pic);

    auto* izq = new QVBoxLayout;
    auto* nav = new QHBoxLayout;
    cmdMenos_ = new QToolButton(pic);
    cmdMenos_->setObjectName(QStringLiteral("cmdMENOSBloque"));
    cmdMenos_->setText(QStringLiteral("-"));
    cmdMenos_->setFixedSize(28, 24);
    cmdMas_ = new QToolButton(pic);
    cmdMas_->setObjectName(QStringLiteral("cmdMASBloque"));
    cmdMas_->setText(QStringLiteral("+"));
    cmdMas_->setFixedSize(28, 24);
    lblTitulo_ = Etiqueta(pic, QStringLiteral("lblTitulo"), QStringLiteral("GRUPO 1"), 110);
    lblTitulo_->setAlignment(Qt::AlignCenter);
    lblTitulo_->setFont(Negrita(lblTitulo_->font()));
    // Buttons, not images: pressing one leaves an order box first, so the number being
    // typed there joins the working copy before the group is stored.
    cmdMenos_->setFocusPolicy(Qt::StrongFocus);
    cmdMas_->setFocusPolicy(Qt::StrongFocus);
    connect(cmdMenos_, &QToolButton::clicked, this, [this] { CambiarGrupo(-1); });
    connect(cmdMas_, &QToolButton::clicked, this, [this] { CambiarGrupo(1); });
    nav->addWidget(cmdMenos_);
    nav->addWidget(lblTitulo_);
    nav->addWidget(cmdMas_);
    nav->addStretch();
    izq->addLayout(nav);

    auto* g = new QGridLayout;
    g->setVerticalSpacing(1);
    g->setHorizontalSpacing(3);
    g->addWidget(Etiqueta(pic, QString(), QStringLiteral("Nº")), 0, 0, 1, 2);
    g->addWidget(Etiqueta(pic, QString(), QStringLiteral("Partidos")), 0, 2);
    auto* tParejas = Etiqueta(pic, QString(), QStringLiteral("Parejas"));
    tParejas->setAlignment(Qt::AlignCenter);
    g->addWidget(tParejas, 0, 3, 1, 9);
    int fila = 1;
    for (int p = 1; p <= 7; ++p) {
        // A 5-pixel spacer row comes before every pair after the first, and pair p then takes rows
        // fila and fila+1.
        if (p > 1) g->setRowMinimumHeight(fila++, 5);
        auto* num = Etiqueta(pic, QStringLiteral("lblNumero_%1").arg(p - 1),
                             QStringLiteral("%1.").arg(p), 22);
        g->addWidget(num, fila, 0, 2, 1);
        for (int j = 0; j < 2; ++j) {
            // Pair p holds positions 2p-1 and 2p, so pair 3 holds positions 5 and 6.
            const int n = 2 * p - 1 + j;
            txtOrden_[n] = new QLineEdit(pic);
            txtOrden_[n]->setObjectName(QStringLiteral("txtOrden_%1").arg(n));
            txtOrden_[n]->setMaxLength(2);
            // Digits only; Enter and every other key beep, as in the main window's boxes.
            ValidarTecla(txtOrden_[n], kTeclaDigitos);
            txtOrden_[n]->setFixedWidth(32);
            txtOrden_[n]->setAlignment(Qt::AlignCenter);
            txtOrden_[n]->setStyleSheet(QStringLiteral("color: #0000ff;"));
            // The swap rule runs when the box loses the focus (see eventFilter).
            txtOrden_[n]->installEventFilter(this);
            lblPartidos_[n] =
                Etiqueta(pic, QStringLiteral("lblPartidos_%1").arg(n), QString(), 230);
            lblPartidos_[n]->setFixedHeight(22);
            lblPartidos_[n]->setStyleSheet(
                QStringLiteral("background: #ffffff; padding-left: 3px;"));
            g->addWidget(txtOrden_[n], fila + j, 1);
            g->addWidget(lblPartidos_[n], fila + j, 2);
        }
        for (int k = 1; k <= 9; ++k) {
            const QString nombre = QString::fromStdString(EtiquetasParejas()[k - 1]);
            // The label shows the first two characters of the kind's name, stacked on two lines.
            auto* l = new EtiquetaClic(QStringLiteral("%1\n%2").arg(nombre[0]).arg(nombre[1]), pic);
            l->setObjectName(QStringLiteral("lblPareja%1_%2").arg(p).arg(k - 1));
            l->setFont(Negrita(FuenteFija(10)));
            l->setAlignment(Qt::AlignCenter);
            l->setFixedWidth(26);
            l->setFrameShape(QFrame::Box);
            l->setAutoFillBackground(true);
            l->setCursor(Qt::PointingHandCursor);
            connect(l, &EtiquetaClic::clicked, this, [this, p, k] { PulsarEtiqueta(p, k); });
            lblPareja_[p][k] = l;
            // Every label starts as subgroup 0 (white with grey text). The group's real colours
            // arrive when MostrarGrupoParejas calls PintarColoresParejas.
            PintarEtiqueta(l, 0);
            // Kinds 1..9 go into grid columns 3..11, under the "Parejas" heading that spans those
            // nine columns. The reset button takes column 12.
            g->addWidget(l, fila, 2 + k, 2, 1);
        }
        auto* ini = BotonInicializar(pic, QStringLiteral("cmdINIParejas_%1").arg(p - 1),
                                     QStringLiteral("Inicializa la pareja"));
        ini->setFixedSize(40, 40);
        connect(ini, &QToolButton::clicked, this, [this, p] { InicializarFila(p); });
        g->addWidget(ini, fila, 12, 2, 1);
        fila += 2;
    }
    izq->addLayout(g);
    izq->addStretch();
    h->addLayout(izq);
    h->addSpacing(16);

    auto* der = new QVBoxLayout;
    auto* cabSub = Etiqueta(pic, QString(), QStringLiteral("PAREJAS ACERTADAS (Sin acumular)"));
    cabSub->setFont(Negrita(cabSub->font()));
    der->addSpacing(30);
    der->addWidget(cabSub);
    auto* gs = new QGridLayout;
    gs->setVerticalSpacing(6);
    for (int s = 1; s <= 6; ++s) {
        auto* l = Etiqueta(pic, QStringLiteral("lblGrupoAciertos_%1").arg(s - 1),
                           QStringLiteral("Subgrupo %1").arg(s), 90);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedHeight(22);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, ColorSubgrupo(s));
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        txtAciertosGrupo_[s] =
            CajaLista(pic, QStringLiteral("txtAciertosGrupo_%1").arg(s - 1), 130);
        auto* m = BotonM(pic, QStringLiteral("cmdModificarAciertosGrupo_%1").arg(s - 1));
        connect(m, &QToolButton::clicked, this, [this, s] { ModificarAciertosGrupo(s); });
        gs->addWidget(l, s, 0);
        gs->addWidget(txtAciertosGrupo_[s], s, 1);
        gs->addWidget(m, s, 2);
    }
    der->addLayout(gs);
    der->addSpacing(12);
    auto* todo = BotonInicializar(
        pic, QStringLiteral("cmdINITodo"),
        QStringLiteral("Inicializa todo el grupo (parejas y aciertos en subgrupos)"));
    der->addWidget(todo, 0, Qt::AlignLeft);
    connect(todo, &QToolButton::clicked, this, &frmParejas::InicializarTodo);
    der->addStretch();
    h->addLayout(der);
    h->addStretch();
    return pic;
}

// Match numbers are 1-based. A number outside 1..kPartidos gives an empty name, so the lookup in
// equipos never goes out of range.
QString frmParejas::NombrePartido(int partido) const {
    if (partido < 1 || partido > kPartidos) return QString();
    return QString::fromStdString(modelo_.comb.base.equipos[static_cast<std::size_t>(partido - 1)]);
}

void frmParejas::MostrarFiltroParejas() {
    for (int k = 1; k <= 9; ++k) {
        cajas_[0][k]->setText(TextoLista(def_->ParejasNOSolapadas[k], 7));
        cajas_[1][k]->setText(TextoLista(def_->ParejasSolapadas[k], 14));
    }
    txtNumero_[0]->setText(TextoLista(def_->ParejasNOSolapadasAcertadas, 9));
    txtNumero_[1]->setText(TextoLista(def_->ParejasSolapadasAcertadas, 9));
    // ParejasPleno is zeroed in the definition on every showing, in step with the unchecked box.
    def_->ParejasPleno = 0;
    chkPLENO_->setChecked(false);
    for (int mitad = 0; mitad < 2; ++mitad) {
        chkConjuntos_[mitad]->setChecked(def_->ParejasAciertosConjuntos[mitad] == 1);
        MostrarConjuntos(mitad);
    }
    // Every showing starts at group 1, which is why the minus button is disabled and the plus
    // button enabled.
    def_->ParejasPorPartidoGrupoActual = 1;
    lblTitulo_->setText(QStringLiteral("GRUPO 1"));
    MostrarGrupoParejas();
    cmdMenos_->setEnabled(false);
    cmdMas_->setEnabled(true);
}

// Copies the current group's stored order into orden_. From then on, typing in the order boxes
// changes only orden_ until GuardarGrupoParejas writes it back.
void frmParejas::MostrarGrupoParejas() {
    const int g = def_->ParejasPorPartidoGrupoActual;
    for (int n = 1; n <= 14; ++n) {
        orden_[n] = def_->ParejasPorPartidoOrden[g][n];
        txtOrden_[n]->setText(QString::number(orden_[n]));
        lblPartidos_[n]->setText(NombrePartido(orden_[n]));
        lblPartidos_[n]->setToolTip(NombrePartido(orden_[n]));
    }
    for (int s = 1; s <= 6; ++s)
        txtAciertosGrupo_[s]->setText(TextoLista(def_->ParejasPorPartidoAciertos[g][s], 7));
    PintarColoresParejas();
}

// Writes orden_ and the label colours into the current group. It has to run while the group number
// still names the group being left, which is why CambiarGrupo and ValidarParejasPorPartido call it
// first.
void frmParejas::GuardarGrupoParejas() {
    const int g = def_->ParejasPorPartidoGrupoActual;
    for (int n = 1; n <= 14; ++n) def_->ParejasPorPartidoOrden[g][n] = orden_[n];
    LeerColoresParejas();
}

// A label whose colour matches no subgroup gives -1, and then the stored value is left as it was
// instead of receiving -1.
void frmParejas::LeerColoresParejas() {
    const int g = def_->ParejasPorPartidoGrupoActual;
    for (int p = 1; p <= 7; ++p)
        for (int k = 1; k <= 9; ++k) {
            const int s = SubgrupoDeEtiqueta(lblPareja_[p][k]);
            if (s >= 0) def_->ParejasPorPartidoSubgrupo[g][p][k] = static_cast<std::int16_t>(s);
        }
}

// A stored value outside 0..6 leaves the label with the colour it already had.
void frmParejas::PintarColoresParejas() {
    const int g = def_->ParejasPorPartidoGrupoActual;
    for (int p = 1; p <= 7; ++p)
        for (int k = 1; k <= 9; ++k) {
            const int s = def_->ParejasPorPartidoSubgrupo[g][p][k];
            if (s >= 0 && s <= 6) PintarEtiqueta(lblPareja_[p][k], s);
        }
}

// The disabled-state window colour is set as well, so labels disabled in a read-only opening still
// show their subgroup. Subgroup 0 has grey text, and every other subgroup has black.
void frmParejas::PintarEtiqueta(QLabel* l, int s) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, ColorSubgrupo(s));
    pal.setColor(QPalette::WindowText, s == 0 ? kTextoGris : QColor(Qt::black));
    pal.setColor(QPalette::Disabled, QPalette::Window, ColorSubgrupo(s));
    l->setPalette(pal);
}

int frmParejas::SubgrupoDeEtiqueta(const QLabel* l) const {
    const QColor c = l->palette().color(QPalette::Window);
    for (int s = 0; s <= 6; ++s)
        if (ColorSubgrupo(s) == c) return s;
    return -1;
}

// Each click moves the label to the next subgroup and wraps after 6 back to 0 (white). Only the
// colour changes here; the definition takes it when LeerColoresParejas runs.
void frmParejas::PulsarEtiqueta(int p, int k) {
    if (SoloLectura()) return;
    QLabel* l = lblPareja_[p][k];
    const int s = SubgrupoDeEtiqueta(l);
    if (s >= 0) PintarEtiqueta(l, (s + 1) % 7);
    MarcarCambio();
}

void frmParejas::MostrarConjuntos(int mitad) {
    const bool ver = chkConjuntos_[mitad]->isChecked();
    for (QWidget* w : conjuntos_[mitad]) w->setVisible(ver);
}

// Stores 1 or 0 for this half. Validar checks only the halves stored as 1.
void frmParejas::CambiarConjuntos(int mitad) {
    if (SoloLectura()) return;
    MostrarConjuntos(mitad);
    def_->ParejasAciertosConjuntos[mitad] = chkConjuntos_[mitad]->isChecked() ? 1 : 0;
    MarcarCambio();
}

// m is 7 for the fixed half and 14 for the overlapping half, and it bounds both the chooser and
// the listed text. The lambda receives the definition's own row, so whatever the chooser leaves in
// that row is what the box then lists.
void frmParejas::ModificarPareja(int mitad, int k) {
    if (SoloLectura()) return;
    const int m = mitad == 0 ? 7 : 14;
    auto elegir = [&](auto& fila) {
        ElegirFila(this, QStringLiteral("Nº DE ACIERTOS EN LA PAREJA"), fila, m);
        cajas_[mitad][k]->setText(TextoLista(fila, m));
    };
    if (mitad == 0)
        elegir(def_->ParejasNOSolapadas[k]);
    else
        elegir(def_->ParejasSolapadas[k]);
    MarcarCambio();
}

// m counts the kinds whose appearances box is not empty, and no count above m is kept, either when
// preparing the chooser or when storing its result. For example, three non-empty kinds give m = 3,
// so a stored 5 is dropped.
void frmParejas::ModificarNumero(int mitad) {
    if (SoloLectura()) return;
    int m = 0;
    for (int k = 1; k <= 9; ++k)
        if (!cajas_[mitad][k]->text().isEmpty()) ++m;
    // ac refers to the chosen half's array in the definition, so the second loop writes the result
    // straight into it.
    auto& ac = mitad == 0 ? def_->ParejasNOSolapadasAcertadas : def_->ParejasSolapadasAcertadas;
    Aciertos80 sel{};
    for (int v = 0; v <= 9; ++v) sel[v] = (ac[v] == 1 && v <= m) ? 1 : 0;
    ElegirAciertos(this, QStringLiteral("PAREJAS ACERTADAS"), sel, m);
    for (int v = 0; v <= 9; ++v) ac[v] = (sel[v] == 1 && v <= m) ? 1 : 0;
    txtNumero_[mitad]->setText(TextoLista(ac, 9));
    MarcarCambio();
}

// Edits the current group's row for subgroup s in place, with values up to 7.
void frmParejas::ModificarAciertosGrupo(int s) {
    if (SoloLectura()) return;
    const int g = def_->ParejasPorPartidoGrupoActual;
    auto& fila = def_->ParejasPorPartidoAciertos[g][s];
    ElegirFila(this, QStringLiteral("PAREJAS ACERTADAS SUBGRUPO %1").arg(s), fila, 7);
    txtAciertosGrupo_[s]->setText(TextoLista(fila, 7));
    MarcarCambio();
}

// Zeroes every row of the chosen half, including slot 0, and its hit-count array, then empties the
// matching boxes.
void frmParejas::InicializarMitad(int mitad) {
    if (SoloLectura()) return;
    if (mitad == 0) {
        for (auto& f : def_->ParejasNOSolapadas) f.fill(0);
        def_->ParejasNOSolapadasAcertadas.fill(0);
    } else {
        for (auto& f : def_->ParejasSolapadas) f.fill(0);
        def_->ParejasSolapadasAcertadas.fill(0);
    }
    for (int k = 1; k <= 9; ++k) cajas_[mitad][k]->clear();
    txtNumero_[mitad]->clear();
}

// This only repaints the pair's nine labels as subgroup 0. The definition follows when
// LeerColoresParejas next runs.
void frmParejas::InicializarFila(int p) {
    if (SoloLectura()) return;
    for (int k = 1; k <= 9; ++k) PintarEtiqueta(lblPareja_[p][k], 0);
}

// Whitens all seven pairs and zeroes the six hit rows of the current group. LeerColoresParejas
// then stores the white labels as subgroup 0 straight away.
void frmParejas::InicializarTodo() {
    if (SoloLectura()) return;
    const int g = def_->ParejasPorPartidoGrupoActual;
    for (int p = 1; p <= 7; ++p) InicializarFila(p);
    for (int s = 1; s <= 6; ++s) {
        txtAciertosGrupo_[s]->clear();
        def_->ParejasPorPartidoAciertos[g][s].fill(0);
    }
    LeerColoresParejas();
}

// A step that would leave 1..kGruposParejasPorPartido is ignored. This also runs in read-only
// openings, where def_ is the opening's copy, so browsing groups still stores the group being
// left.
void frmParejas::CambiarGrupo(int paso) {
    const int nuevo = def_->ParejasPorPartidoGrupoActual + paso;
    if (nuevo < 1 || nuevo > kGruposParejasPorPartido) return;
    GuardarGrupoParejas();
    def_->ParejasPorPartidoGrupoActual = static_cast<std::int16_t>(nuevo);
    lblTitulo_->setText(QStringLiteral("GRUPO %1").arg(nuevo));
    MostrarGrupoParejas();
    cmdMas_->setEnabled(nuevo < kGruposParejasPorPartido);
    cmdMenos_->setEnabled(nuevo > 1);
}

// Text that is empty, not a number, or outside 1..kPartidos restores the box from orden_.
// Otherwise, if another position q already holds d, that position takes this position's old value.
// For example, if position 3 holds 7 and position 9 holds 2, typing 2 at position 3 leaves
// position 3 at 2 and position 9 at 7.
void frmParejas::SalirOrden(int n) {
    const QString t = txtOrden_[n]->text().trimmed();
    bool ok = false;
    const int d = t.toInt(&ok);
    if (t.isEmpty() || !ok || d < 1 || d > kPartidos) {
        txtOrden_[n]->setText(QString::number(orden_[n]));
        lblPartidos_[n]->setText(NombrePartido(orden_[n]));
        lblPartidos_[n]->setToolTip(NombrePartido(orden_[n]));
        return;
    }
    const std::int16_t o = orden_[n];
    int q = 0;
    // The search stops at the first position holding d.
    for (int i = 1; i <= 14 && q == 0; ++i)
        if (orden_[i] == d) q = i;
    // An order that is not a permutation (only a base file brings one) gives the typed
    // number to this position alone.
    if (q != 0 && q != n) {
        orden_[q] = o;
        txtOrden_[q]->setText(QString::number(o));
        lblPartidos_[q]->setText(NombrePartido(o));
        lblPartidos_[q]->setToolTip(NombrePartido(o));
    }
    orden_[n] = static_cast<std::int16_t>(d);
    txtOrden_[n]->setText(QString::number(d));
    lblPartidos_[n]->setText(NombrePartido(d));
    lblPartidos_[n]->setToolTip(NombrePartido(d));
}

// selectAll is queued with a zero timer so that it runs after the line edit's own focus handling.
// Every event is still passed on to the base class.
bool frmParejas::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* t = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, t, &QLineEdit::selectAll);
    if (e->type() == QEvent::FocusOut)
        for (int n = 1; n <= 14; ++n)
            if (o == txtOrden_[n]) SalirOrden(n);
    return VentanaEditorPatron::eventFilter(o, e);
}

// The current group is stored first because the loops read every group from def_. For each group
// and subgroup, having any hit value 0..7 set and having any pair marked with that subgroup must
// go together. The first subgroup with one and not the other is reported.
bool frmParejas::ValidarParejasPorPartido() {
    GuardarGrupoParejas();
    for (int g = 1; g <= kGruposParejasPorPartido; ++g)
        for (int s = 1; s <= kSubgruposParejasPorPartido; ++s) {
            bool conjunto = false;
            for (int v = 0; v <= 7; ++v)
                conjunto = conjunto || def_->ParejasPorPartidoAciertos[g][s][v] > 0;
            bool marcadas = false;
            for (int p = 1; p <= 7; ++p)
                for (int k = 1; k <= 9; ++k)
                    marcadas = marcadas || def_->ParejasPorPartidoSubgrupo[g][p][k] == s;
            if (conjunto != marcadas) {
                Error(this,
                      QStringLiteral(
                          "ERROR PAREJAS POR PARTIDOS: Si selecciona aciertos de un Subgrupo tiene "
                          "que haber parejas marcadas de ese Subgrupo (Subgrupo %1 del Grupo %2)")
                          .arg(s)
                          .arg(g));
                return false;
            }
        }
    return true;
}

// Only halves with joint hits switched on are checked. Their appearance boxes and their number box
// must be both filled or both empty, judged by the boxes' text. After that, the by-match check
// runs.
bool frmParejas::Validar() {
    const char* nombres[2] = {"NO SOLAPADAS", "SOLAPADAS"};
    for (int mitad = 0; mitad < 2; ++mitad) {
        if (def_->ParejasAciertosConjuntos[mitad] != 1) continue;
        bool alguna = false;
        for (int k = 1; k <= 9; ++k) alguna = alguna || !cajas_[mitad][k]->text().isEmpty();
        const bool numero = !txtNumero_[mitad]->text().isEmpty();
        if (alguna && !numero) {
            Error(this,
                  QStringLiteral("ERROR PAREJAS %1: No ha marcado el número de parejas acertadas")
                      .arg(QLatin1String(nombres[mitad])));
            return false;
        }
        if (!alguna && numero) {
            Error(this,
                  QStringLiteral(
                      "ERROR PAREJAS %1: Esta marcado el número de parejas acertadas y no hay "
                      "aciertos seleccionados en ninguna pareja.")
                      .arg(QLatin1String(nombres[mitad])));
            return false;
        }
    }
    return ValidarParejasPorPartido();
}

void frmParejas::Volver() {
    // A read-only opening changed nothing, so there is nothing to refuse or store.
    if (SoloLectura() || Validar()) Salir();
}

}  // namespace mv
