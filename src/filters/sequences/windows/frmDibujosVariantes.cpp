/*
 * Lets the user choose, per group, which drawings of each count 0 to 14 to play, along with the
 * matches and a drawing kind. Familia builds each count's drawings as partitions, and the
 * constructor turns each one into a clickable label with a parallel flag in elegidos_. Pintar
 * shows a label as plain (0), chosen (1) or out of reach (2). Counts above variantesBase_ are out
 * of reach and are neither changed nor saved. Cargar and Guardar move the choices between the
 * labels and Defs().dibujos for GrupoMostrado().
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <functional>

#include "filters/sequences/medidas.h"
#include "filters/sequences/windows/editores_secuencias.h"
#include "kit/botones.h"
#include "kit/editor_filtro.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
// Fixed height, in pixels, of every drawing label.
constexpr int kAlto = 17;
// Where the families of 9..12 continue in a second column: the first index there.
int Segunda(int n) {
    switch (n) {
        case 9:
            return 15;
        case 10:
            return 18;
        case 11:
            return 19;
        case 12:
            return 17;
        // Any other count gets 1000, which no family size reaches, so its drawings stay in one
        // column.
        default:
            return 1000;
    }
}
}  // namespace

// rec adds parts no larger than the previous one, trying the largest first, so n = 3 yields [3],
// then [2,1], then [1,1,1], each passed to TextoDibujo.
std::vector<std::string> frmDibujosVariantes::Familia(int n) {
    // Every way of writing n with at most 16 - n parts, larger parts first, in
    // decreasing lexicographic order.
    std::vector<std::string> r;
    std::vector<int> partes;
    std::function<void(int, int)> rec = [&](int resto, int maximo) {
        // A finished sum is recorded before the part limit is tested, so a partition using exactly
        // 16 - n parts still counts.
        if (resto == 0) {
            r.push_back(TextoDibujo(partes));
            return;
        }
        // The limit bites for large counts: n = 14 allows only two parts, giving 14, 13+1 down to
        // 7+7, which is eight drawings.
        if (int(partes.size()) == 16 - n) return;
        for (int p = std::min(resto, maximo); p >= 1; --p) {
            partes.push_back(p);
            rec(resto - p, p);
            partes.pop_back();
        }
    };
    // Count 0 is answered before the recursion, which would otherwise record an empty part list.
    if (n == 0) return {"0"};
    rec(n, n);
    // Two drawings stand last in their families.
    for (const char* ultimo : {"3-1-1-1-1-1-1", "4-3-3-2"}) {
        auto it = std::find(r.begin(), r.end(), ultimo);
        // rotate moves the found drawing to the end and shifts every drawing after it up by one.
        if (it != r.end()) std::rotate(it, it + 1, r.end());
    }
    return r;
}

frmDibujosVariantes::frmDibujosVariantes(Modelo& modelo, bool soloLectura, QWidget* padre)
    : MarcoEditor(modelo, kFiltroDibujos,
                  {.titulo = QStringLiteral("DIBUJOS DE VARIANTES "),
                   .grupos = 20,
                   .etiquetaGrupo = QStringLiteral("lblNumeroGrupo"),
                   .anadirMuestraActual = true},
                  soloLectura, padre) {
    // variantesBase_ counts the base matches whose second or third sign is set. Families with a
    // larger count cannot be played and are shown disabled.
    for (int i = 0; i < 14; ++i) {
        const auto& s = modelo.comb.base.signos[std::size_t(i)];
        variantesBase_ += s[1] || s[2];
    }
    // The check reads the matches: the run is out of date, the switch stays as it is.
    CasillasPartidos(partidos_, true, [this] { MarcarSoloCambios(); });

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(EtiquetaNegrita(QStringLiteral("OPCIONES"), this));
    opciones->addSpacing(12);
    opciones->addWidget(Etiqueta(this, QString(), QStringLiteral("Tipo de dibujos :")));
    tipo_ = new QComboBox(this);
    tipo_->setObjectName(QStringLiteral("cboTipoDibujos"));
    tipo_->addItems(
        {QStringLiteral("Variantes"), QStringLiteral("Equis"), QStringLiteral("Doses")});
    opciones->addWidget(tipo_);
    connect(tipo_, &QComboBox::activated, this, [this] { MarcarSoloCambios(); });
    opciones->addStretch();
    Zona()->addLayout(opciones);
    auto* titulo =
        EtiquetaNegrita(QStringLiteral("SELECCIONE LOS DIBUJOS QUE DESEE JUGAR EN EL GRUPO"), this);
    titulo->setObjectName(QStringLiteral("lbltitulo"));
    Zona()->addWidget(titulo);

    auto* cuadro = new QWidget(this);
    auto* g = new QGridLayout(cuadro);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(1);
    g->setVerticalSpacing(1);
    QFont fuente = font();
    fuente.setPointSizeF(8);
    // A column is as wide as its widest drawing text plus 4 pixels, and at least 22, measured in
    // the 8-point label font.
    const QFontMetrics fm(fuente);
    int columna = 0;
    for (int n = 0; n <= 14; ++n) {
        const std::vector<std::string> familia = Familia(n);
        int ancho = 22;
        for (const auto& t : familia)
            ancho = std::max(ancho, fm.horizontalAdvance(QString::fromStdString(t)) + 4);
        // A family spills into a second column only when it has more drawings than Segunda's
        // index. Its header then spans both columns and is 2 * ancho + 1 wide, to cover the
        // 1-pixel spacing between them.
        const bool doble = Segunda(n) < int(familia.size());
        for (int k = 0; k < int(familia.size()); ++k) {
            auto* l = new EtiquetaClic(QString::fromStdString(familia[std::size_t(k)]), cuadro);
            l->setObjectName(QStringLiteral("lbl%1V_%2").arg(n).arg(k));
            l->setFont(fuente);
            l->setAlignment(Qt::AlignCenter);
            l->setFixedHeight(kAlto);
            dibujos_[std::size_t(n)].push_back(l);
            elegidos_[std::size_t(n)].push_back(false);
            if (k == 0) {
                l->setFixedWidth(doble ? 2 * ancho + 1 : ancho);
                g->addWidget(l, 0, columna, 1, doble ? 2 : 1);
            } else {
                l->setFixedWidth(ancho);
                // Drawings from index Segunda(n) on go to the second column, starting at row 1:
                // for n = 9, drawing 15 lands in row 1 beside drawing 1. Drawing 33 of count 12 is
                // the one exception; it stays in the first column at row Segunda(12) = 17.
                const bool segunda = k >= Segunda(n) && !(n == 12 && k == 33);
                const int fila =
                    n == 12 && k == 33 ? Segunda(n) : (segunda ? k - Segunda(n) + 1 : k);
                g->addWidget(l, fila, columna + (segunda ? 1 : 0));
            }
            // Clicks are ignored when read-only or when the family is beyond the base. Otherwise
            // the flag flips, and the bool repaints the label as state 0 or 1.
            connect(l, &EtiquetaClic::clicked, this, [this, n, k] {
                if (SoloLectura() || n > variantesBase_) return;
                elegidos_[std::size_t(n)][std::size_t(k)] =
                    !elegidos_[std::size_t(n)][std::size_t(k)];
                Pintar(dibujos_[std::size_t(n)][std::size_t(k)],
                       elegidos_[std::size_t(n)][std::size_t(k)]);
                Marcar();
            });
            // Every label starts unchosen: disabled (2) when out of reach, plain (0) otherwise.
            Pintar(l, n > variantesBase_ ? 2 : 0);
        }
        columna += doble ? 2 : 1;
    }
    // The stretch goes on row 40, beyond the rows the families fill, so the labels stay packed at
    // the top.
    g->setRowStretch(40, 1);
    Zona()->addWidget(cuadro, 1, Qt::AlignLeft | Qt::AlignTop);

    auto* todos = BotonImagen(this, QStringLiteral("cmdAll"), QStringLiteral(":/img/marcar.svg"),
                              QStringLiteral("Marca todos los dibujos"));
    auto* ninguno = BotonInicializar(this, QStringLiteral("cmdIni"),
                                     QStringLiteral("Desmarca todos los dibujos"));
    Imagenes()->insertWidget(0, ninguno);
    Imagenes()->insertWidget(0, todos);
    connect(todos, &QToolButton::clicked, this, [this] { Todos(true); });
    connect(ninguno, &QToolButton::clicked, this, [this] { Todos(false); });
    Terminar();
}

void frmDibujosVariantes::Pintar(EtiquetaClic* l, int estado) {
    l->setEnabled(estado != 2);
    l->setStyleSheet(
        estado == 1
            ? QStringLiteral("QLabel{background:#808080;color:#FFFFFF;border:1px solid #606060;}")
        : estado == 0
            ? QStringLiteral("QLabel{background:#FFFFFF;color:#000000;border:1px solid #A0A0A0;}")
            : QStringLiteral("QLabel{background:#FFFFFF;color:#B8B8B8;border:1px solid #D8D8D8;}"));
}

// Only families up to variantesBase_ change; the bool paints them as state 0 or 1, and the
// families beyond keep what they show.
void frmDibujosVariantes::Todos(bool seleccionar) {
    if (SoloLectura()) return;
    Marcar();
    for (int n = 0; n <= std::min(variantesBase_, 14); ++n)
        for (std::size_t k = 0; k < dibujos_[std::size_t(n)].size(); ++k) {
            elegidos_[std::size_t(n)][k] = seleccionar;
            Pintar(dibujos_[std::size_t(n)][k], seleccionar);
        }
    ActualizarTitulo();
}

// Every label is reset first, so no choice from the previously shown group remains. Then, for each
// reachable family flagged 1 in DibujosNumeros, each stored drawing text is looked up among the
// labels and chosen. A stored text with no matching label is passed over.
void frmDibujosVariantes::Cargar() {
    const int g = GrupoMostrado();
    const auto& d = Defs().dibujos;
    for (int n = 0; n <= 14; ++n)
        for (std::size_t k = 0; k < dibujos_[std::size_t(n)].size(); ++k) {
            elegidos_[std::size_t(n)][k] = false;
            Pintar(dibujos_[std::size_t(n)][k], n > variantesBase_ ? 2 : 0);
        }
    for (int n = 0; n <= std::min(variantesBase_, 14); ++n) {
        if (d.DibujosNumeros[std::size_t(g)][std::size_t(n)] != 1) continue;
        for (const std::string& t : d.DibujosAceptados[std::size_t(g)][std::size_t(n)])
            for (std::size_t k = 0; k < dibujos_[std::size_t(n)].size(); ++k)
                if (dibujos_[std::size_t(n)][k]->text().toStdString() == t) {
                    elegidos_[std::size_t(n)][k] = true;
                    Pintar(dibujos_[std::size_t(n)][k], 1);
                    break;
                }
    }
    // DibujosPartidos is indexed from 1, so box i reads entry i + 1.
    for (int i = 0; i < 14; ++i)
        partidos_[std::size_t(i)]->setChecked(
            d.DibujosPartidos[std::size_t(g)][std::size_t(i + 1)] == 1);
    // A kind that has no entry (only from a hand-made file) shows "Variantes".
    const int tipo = d.DibujosTipo[std::size_t(g)];
    tipo_->setCurrentIndex(tipo <= 2 ? tipo : 0);
}

void frmDibujosVariantes::Guardar() {
    const int g = GrupoMostrado();
    auto& d = Defs().dibujos;
    // Counts beyond the base's reach cannot be shown, so they keep what they hold.
    for (int n = 0; n <= std::min(variantesBase_, 14); ++n) {
        std::vector<std::string> lista;
        for (std::size_t k = 0; k < dibujos_[std::size_t(n)].size(); ++k)
            if (elegidos_[std::size_t(n)][k])
                lista.push_back(dibujos_[std::size_t(n)][k]->text().toStdString());
        // DibujosNumeros becomes 1 when the family has choices and 0 otherwise. An emptied family
        // keeps its old DibujosAceptados list, which Cargar ignores because of the 0.
        d.DibujosNumeros[std::size_t(g)][std::size_t(n)] = !lista.empty();
        if (!lista.empty()) d.DibujosAceptados[std::size_t(g)][std::size_t(n)] = std::move(lista);
    }
    for (int i = 0; i < 14; ++i)
        d.DibujosPartidos[std::size_t(g)][std::size_t(i + 1)] =
            partidos_[std::size_t(i)]->isChecked();
    // A kind above 2 stays stored while the combo shows Variantes: a stored 5 survives a save at
    // index 0, but picking Equis writes 1.
    const int tipo = d.DibujosTipo[std::size_t(g)];
    if (tipo <= 2 || tipo_->currentIndex() != 0)
        d.DibujosTipo[std::size_t(g)] = std::uint8_t(tipo_->currentIndex());
}

}  // namespace mv
