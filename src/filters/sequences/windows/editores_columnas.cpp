// frmIfThen and frmDiferencias: two sign-label columns of one group.
#include <QHBoxLayout>
#include <QToolButton>

#include "filters/sequences/windows/editores_secuencias.h"
#include "kit/mensajes.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
// Counts the non-empty cells among indexes 1..15 of a column; an all-empty column gives 0.
int Llenas(const ColumnaPronostico& c) {
    int n = 0;
    for (int m = 1; m <= 15; ++m) n += c[std::size_t(m)] != kCeldaVacia;
    return n;
}
// Counts the flags equal to 1 from desde to 15. Passing desde = 1 skips entry 0, which negative
// differences do not use.
int Elevados(const Aciertos16& a, int desde = 0) {
    int n = 0;
    for (int v = desde; v <= 15; ++v) n += a[std::size_t(v)] == 1;
    return n;
}
}  // namespace

// ---- IF THEN ----------------------------------------------------------------------------

frmIfThen::frmIfThen(Modelo& modelo, bool soloLectura, QWidget* padre)
    : MarcoEditor(modelo, kFiltroIfThen,
                  {QStringLiteral("IF THEN "), 20, QStringLiteral("lblNumeroGrupo")}, soloLectura,
                  padre) {
    static const char* titulos[2] = {"IF", "THEN"};
    static const char* nombres[2] = {"cmdIF", "cmdTHEN"};
    // Column i starts at grid column kColumnaLibre + 1 + 4i, so the two three-column blocks begin
    // at kColumnaLibre + 1 and kColumnaLibre + 5. The spacer columns set below sit just before
    // each block.
    for (int i = 0; i < 2; ++i) {
        const int col = kColumnaLibre + 1 + 4 * i;
        auto* b = BotonTexto(this, QString::fromLatin1(nombres[i]), QString::fromLatin1(titulos[i]),
                             QStringLiteral("Inicializa esta columna"));
        Partidos()->addWidget(b, 0, col, 1, 3, Qt::AlignCenter);
        columnas_[i] = new ColumnaSignos(this, Partidos(), i + 1, 1, col, {});
        columnas_[i]->Permitir(Comb().base);
        connect(columnas_[i], &ColumnaSignos::Cambiada, this, [this] { Marcar(); });
        // Clearing empties only the widget; the stored IF or THEN column changes when Guardar
        // copies the widget back.
        connect(b, &QToolButton::clicked, this, [this, i] {
            columnas_[i]->Limpiar();
            Marcar();
        });
    }
    Partidos()->setColumnMinimumWidth(kColumnaLibre, 12);
    Partidos()->setColumnMinimumWidth(kColumnaLibre + 4, 16);
    for (int i = 0; i < 2; ++i) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(
            Etiqueta(this, QString(),
                     i == 0 ? QStringLiteral("ACIERTOS IF :") : QStringLiteral("ACIERTOS THEN :")));
        // Each box shows one accepted set and is written only by MostrarAciertos; changes go
        // through the M button beside it.
        aciertos_[i] =
            CajaLista(this, QStringLiteral("txtAciertos_C%1").arg(i + 1), AnchoLista(this, 14));
        auto* m = BotonM(this, QStringLiteral("cmdModificar_%1").arg(i));
        m->setToolTip(QStringLiteral("Modifica los aciertos"));
        fila->addWidget(aciertos_[i]);
        fila->addWidget(m);
        fila->addStretch();
        Zona()->addLayout(fila);
        connect(m, &QToolButton::clicked, this, [this, i] { Modificar(i); });
    }
    Zona()->addStretch();
    Terminar();
}

// Loads the two columns of the shown group into the widgets; the accepted sets are only displayed.
void frmIfThen::Cargar() {
    const int g = GrupoMostrado();
    columnas_[0]->Cargar(Defs().ifThen.IfThenColumnaIF[std::size_t(g)]);
    columnas_[1]->Cargar(Defs().ifThen.IfThenColumnaTHEN[std::size_t(g)]);
    MostrarAciertos();
}

// Copies back only the two columns, because Modificar writes the accepted sets straight into the
// definition.
void frmIfThen::Guardar() {
    const int g = GrupoMostrado();
    columnas_[0]->Guardar(Defs().ifThen.IfThenColumnaIF[std::size_t(g)]);
    columnas_[1]->Guardar(Defs().ifThen.IfThenColumnaTHEN[std::size_t(g)]);
}

void frmIfThen::MostrarAciertos() {
    const int g = GrupoMostrado();
    aciertos_[0]->setText(ListaAciertos(Defs().ifThen.IfThenAciertosIF[std::size_t(g)]));
    aciertos_[1]->setText(ListaAciertos(Defs().ifThen.IfThenAciertosTHEN[std::size_t(g)]));
}

void frmIfThen::Modificar(int i) {
    if (SoloLectura()) return;
    // The widgets are saved first so that the filled-cell count below matches what is on screen.
    Guardar();
    const int g = GrupoMostrado();
    auto& d = Defs().ifThen;
    const ColumnaPronostico& col =
        i == 0 ? d.IfThenColumnaIF[std::size_t(g)] : d.IfThenColumnaTHEN[std::size_t(g)];
    Aciertos16& set =
        i == 0 ? d.IfThenAciertosIF[std::size_t(g)] : d.IfThenAciertosTHEN[std::size_t(g)];
    const int n = Llenas(col);
    // Values above the filled cells are dropped.
    for (int v = n + 1; v <= 15; ++v) set[std::size_t(v)] = 0;
    // The choice is capped at the filled cells and at 14. Example: 5 filled cells clear flags
    // 6..15 and pass 5 as the limit; 15 filled cells pass 14.
    ElegirFila(this,
               i == 0 ? QStringLiteral("ACIERTOS EN CB IF") : QStringLiteral("ACIERTOS EN CB THEN"),
               set, std::min(n, 14));
    MostrarAciertos();
    Marcar();
}

bool frmIfThen::ValidarTodo() {
    const auto& d = Defs().ifThen;
    // Checks every group from stored data, stops at the first broken rule and names that group. j
    // and k are the filled cells of IF and THEN, and m and l are their accepted counts.
    for (int g = 1; g <= kGruposIfThen; ++g) {
        const int j = Llenas(d.IfThenColumnaIF[std::size_t(g)]);
        const int k = Llenas(d.IfThenColumnaTHEN[std::size_t(g)]);
        const int m = Elevados(d.IfThenAciertosIF[std::size_t(g)]);
        const int l = Elevados(d.IfThenAciertosTHEN[std::size_t(g)]);
        const char* texto = nullptr;
        // Rules are tried in this order. Example: IF has cells and accepted counts but THEN is
        // empty, so the second message is shown. A group with IF cells, no IF counts and no THEN
        // column reports only the missing IF count.
        if (j > 0 && m == 0)
            texto = " : Debe rellenar al menos un acierto en la columna IF";
        else if (j > 0 && k == 0)
            texto = " : Si rellena la columna IF, ha de rellenar también la columna THEN";
        else if (j == 0 && m > 0)
            texto = " : Debe rellenar algún signo en la columna IF";
        else if (k > 0 && l == 0)
            texto = " : Debe rellenar al menos un acierto en la columna THEN";
        else if (k > 0 && j == 0)
            texto = " : Si rellena la columna THEN, ha de rellenar también la columna IF";
        else if (k == 0 && l > 0)
            texto = " : Debe rellenar algún signo en la columna THEN";
        if (texto) {
            Error(this, QStringLiteral("ERROR en GRUPO%1").arg(g) + QString::fromUtf8(texto));
            return false;
        }
    }
    return true;
}

// ---- DIFERENCIAS ------------------------------------------------------------------------

frmDiferencias::frmDiferencias(Modelo& modelo, bool soloLectura, QWidget* padre)
    : MarcoEditor(modelo, kFiltroDiferencias,
                  {QStringLiteral("DIFERENCIAS "), 20, QStringLiteral("lblNumeroGrupoDIF")},
                  soloLectura, padre) {
    for (int i = 0; i < 2; ++i) {
        const int col = kColumnaLibre + 1 + 4 * i;
        auto* b = BotonTexto(this, QStringLiteral("cmdTituloColumna_%1").arg(i),
                             QStringLiteral("Columna %1").arg(i + 1),
                             QStringLiteral("Inicializa esta columna"));
        Partidos()->addWidget(b, 0, col, 1, 3, Qt::AlignCenter);
        columnas_[i] = new ColumnaSignos(this, Partidos(), i + 1, 1, col, {});
        columnas_[i]->Permitir(Comb().base);
        connect(columnas_[i], &ColumnaSignos::Cambiada, this, [this] { Marcar(); });
        // Unlike IF THEN, this clear also empties cells 1..15 of the stored column at once, and it
        // does nothing when the editor is read-only.
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (SoloLectura()) return;
            auto& d = Defs().diferencias;
            auto& c = i == 0 ? d.DiferenciasColumna1[std::size_t(GrupoMostrado())]
                             : d.DiferenciasColumna2[std::size_t(GrupoMostrado())];
            for (int m = 1; m <= 15; ++m) c[std::size_t(m)] = kCeldaVacia;
            columnas_[i]->Limpiar();
            Marcar();
        });
    }
    Partidos()->setColumnMinimumWidth(kColumnaLibre, 12);
    Partidos()->setColumnMinimumWidth(kColumnaLibre + 4, 16);

    auto* titulo =
        EtiquetaNegrita(QStringLiteral("DIFERENCIAS DE ACIERTOS COLUMNA1 SOBRE COLUMNA2"), this);
    titulo->setObjectName(QStringLiteral("lbltitulo_1"));
    titulo->setWordWrap(true);
    Zona()->addWidget(titulo);
    auto* cuadro = new QWidget(this);
    cuadro->setObjectName(QStringLiteral("Picture1"));
    auto* rejilla = new QGridLayout(cuadro);
    rejilla->setSpacing(3);
    // Row d holds +d (or =0) in grid column 0 and -d in column 1. negativas_[0] is never created,
    // which is why the loop below skips a null label.
    for (int d = 0; d <= 15; ++d) {
        auto crear = [&](const QString& nombre, const QString& texto) {
            auto* l = new EtiquetaClic(texto, cuadro);
            l->setObjectName(nombre);
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(34, 20);
            PintarCuenta(l, false);
            return l;
        };
        positivas_[std::size_t(d)] =
            crear(QStringLiteral("lblAciertosPOS_%1").arg(d),
                  d == 0 ? QStringLiteral("=0") : QStringLiteral("+%1").arg(d));
        rejilla->addWidget(positivas_[std::size_t(d)], d, 0);
        if (d > 0) {
            negativas_[std::size_t(d)] =
                crear(QStringLiteral("lblAciertosNEG_%1").arg(d), QStringLiteral("-%1").arg(d));
            rejilla->addWidget(negativas_[std::size_t(d)], d, 1);
        }
    }
    positivas_[15]->hide();  // ±15 cannot occur over fourteen matches
    negativas_[15]->hide();
    for (int d = 0; d <= 15; ++d)
        for (int signo = 0; signo < 2; ++signo) {
            auto* l = signo == 0 ? positivas_[std::size_t(d)] : negativas_[std::size_t(d)];
            if (!l) continue;
            // A click flips the stored flag at once and repaints the label, so Guardar has no
            // flags to copy.
            connect(l, &EtiquetaClic::clicked, this, [this, l, d, signo] {
                if (SoloLectura()) return;
                auto& d0 = Defs().diferencias;
                auto& fila = signo == 0 ? d0.DiferenciasPositivas[std::size_t(GrupoMostrado())]
                                        : d0.DiferenciasNegativas[std::size_t(GrupoMostrado())];
                fila[std::size_t(d)] = fila[std::size_t(d)] == 1 ? 0 : 1;
                PintarCuenta(l, fila[std::size_t(d)] == 1);
                Marcar();
            });
        }
    Zona()->addWidget(cuadro, 0, Qt::AlignLeft);
    Zona()->addStretch();
    Terminar();
}

// Chosen values show grey with white text; the others show white with black text.
void frmDiferencias::PintarCuenta(EtiquetaClic* l, bool elegida) {
    l->setStyleSheet(
        elegida
            ? QStringLiteral("QLabel{background:#808080;color:#FFFFFF;border:1px solid #606060;}")
            : QStringLiteral("QLabel{background:#FFFFFF;color:#000000;border:1px solid #A0A0A0;}"));
}

void frmDiferencias::Cargar() {
    const int g = GrupoMostrado();
    auto& d = Defs().diferencias;
    columnas_[0]->Cargar(d.DiferenciasColumna1[std::size_t(g)]);
    columnas_[1]->Cargar(d.DiferenciasColumna2[std::size_t(g)]);
    // Labels are painted from the stored flags; the negatives have no label at index 0.
    for (int v = 0; v <= 15; ++v) {
        PintarCuenta(positivas_[std::size_t(v)],
                     d.DiferenciasPositivas[std::size_t(g)][std::size_t(v)] == 1);
        if (v > 0)
            PintarCuenta(negativas_[std::size_t(v)],
                         d.DiferenciasNegativas[std::size_t(g)][std::size_t(v)] == 1);
    }
}

void frmDiferencias::Guardar() {
    const int g = GrupoMostrado();
    columnas_[0]->Guardar(Defs().diferencias.DiferenciasColumna1[std::size_t(g)]);
    columnas_[1]->Guardar(Defs().diferencias.DiferenciasColumna2[std::size_t(g)]);
}

bool frmDiferencias::ValidarTodo() {
    const auto& d = Defs().diferencias;
    for (int g = 1; g <= kGruposDiferencias; ++g) {
        const int j = Llenas(d.DiferenciasColumna1[std::size_t(g)]);
        const int k = Llenas(d.DiferenciasColumna2[std::size_t(g)]);
        const auto& pos = d.DiferenciasPositivas[std::size_t(g)];
        const auto& neg = d.DiferenciasNegativas[std::size_t(g)];
        // s counts the chosen differences: positives 0..15 and negatives 1..15.
        const int s = Elevados(pos) + Elevados(neg, 1);
        QString texto;
        // This condition is true when exactly one of the two columns has cells.
        if ((j > 0) != (k > 0)) {
            texto = QStringLiteral(" : Las 2 columnas deben tener algún valor");
        } else if (j > 0 && s == 0) {
            texto = QStringLiteral(
                " : Si las columnas tienen valores, debe rellenar al menos un acierto");
        } else if (j == 0 && s > 0) {
            texto = QStringLiteral(
                " : Hay aciertos seleccionados y no ha rellenado ningún partido en las columnas");
        } else {
            // A positive difference is bounded by the filled cells of column 1, a negative
            // one by those of column 2.
            for (int v = 1; v <= 15 && texto.isEmpty(); ++v) {
                // Example: column 1 with 4 filled cells and +6 chosen gives the column 1 message;
                // column 2 with 3 cells and -4 chosen gives the column 2 message.
                if (v > j && pos[std::size_t(v)] == 1)
                    texto = QStringLiteral(
                        " : La columna 1 tiene menos signos seleccionados que la diferencia (+) de "
                        "aciertos "
                        "marcada");
                else if (v > k && neg[std::size_t(v)] == 1)
                    texto = QStringLiteral(
                        " : La columna 2 tiene menos signos seleccionados que la diferencia (-) de "
                        "aciertos "
                        "marcada");
            }
        }
        if (!texto.isEmpty()) {
            Error(this, QStringLiteral("ERROR en GRUPO %1").arg(g) + texto);
            return false;
        }
    }
    return true;
}

}  // namespace mv
