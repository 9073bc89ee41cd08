/*
 * Edits, for the group shown, a list of match pairs and the set of hit counts that goes with them.
 * The constructor lays out two match pickers, the pair list with its delete buttons and the hits
 * box. Cargar fills them from Defs().coincidencias for GrupoMostrado(), Guardar writes the list
 * back slot by slot, and ValidarGrupo requires pairs and hits to be set together. Agregar adds to
 * the list on screen, while Modificar changes the hit set in Defs at once; both do nothing when
 * the editor is read-only.
 */
#include <QHBoxLayout>
#include <QToolButton>

#include "filters/sequences/windows/editores_secuencias.h"
#include "kit/mensajes.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

frmCoincidencias::frmCoincidencias(Modelo& modelo, bool soloLectura, QWidget* padre)
    : MarcoEditor(modelo, kFiltroCoincidencias,
                  {QStringLiteral("COINCIDENCIAS "), 20, QStringLiteral("lblTitulo")}, soloLectura,
                  padre) {
    auto* selectores = new QGridLayout;
    partido1_ = new QComboBox(this);
    partido1_->setObjectName(QStringLiteral("cboPartido1"));
    partido2_ = new QComboBox(this);
    partido2_->setObjectName(QStringLiteral("cboPartido2"));
    // Both pickers list matches 1 to 14, so a combo index is the match number minus one, which
    // Agregar relies on when it builds the entry text.
    for (int m = 1; m <= 14; ++m) {
        partido1_->addItem(QString::number(m));
        partido2_->addItem(QString::number(m));
    }
    selectores->addWidget(Etiqueta(this, QStringLiteral("Label1"), QStringLiteral("PARTIDO 1")), 0,
                          0);
    selectores->addWidget(partido1_, 1, 0);
    selectores->addWidget(Etiqueta(this, QStringLiteral("Label2"), QStringLiteral("PARTIDO 2")), 0,
                          1);
    selectores->addWidget(partido2_, 1, 1);
    auto* agregar = BotonTexto(this, QStringLiteral("cmdAgregar"), QStringLiteral("AÑADIR"),
                               QStringLiteral("Añade la coincidencia a la lista"));
    selectores->addWidget(agregar, 1, 2);
    selectores->setColumnStretch(3, 1);
    Zona()->addLayout(selectores);

    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("lstCoincidencias"));
    lista_->setFont(FuenteFija(10));
    lista_->setFixedWidth(160);
    lista_->setMinimumHeight(280);
    auto* filaLista = new QHBoxLayout;
    filaLista->addWidget(lista_);
    auto* botones = new QVBoxLayout;
    auto* una = BotonTexto(this, QStringLiteral("cmdBorrarUNA"), QStringLiteral("Borrar Una"),
                           QStringLiteral("Borra la coincidencia seleccionada"));
    auto* todas = BotonTexto(this, QStringLiteral("cmdBorrarTODAS"), QStringLiteral("Borrar Todas"),
                             QStringLiteral("Borra todas las coincidencias del grupo"));
    botones->addWidget(una);
    botones->addWidget(todas);
    botones->addStretch();
    filaLista->addLayout(botones);
    filaLista->addStretch();
    Zona()->addLayout(filaLista);

    auto* filaAciertos = new QHBoxLayout;
    filaAciertos->addWidget(
        Etiqueta(this, QStringLiteral("Label14"), QStringLiteral("ACIERTOS :")));
    aciertos_ = CajaLista(this, QStringLiteral("txtAciertos"), AnchoLista(this, 14));
    filaAciertos->addWidget(aciertos_);
    auto* m = BotonM(this, QStringLiteral("cmdModificar"));
    filaAciertos->addWidget(m);
    filaAciertos->addStretch();
    Zona()->addLayout(filaAciertos);
    Zona()->addStretch();

    connect(agregar, &QToolButton::clicked, this, &frmCoincidencias::Agregar);
    connect(m, &QToolButton::clicked, this, &frmCoincidencias::Modificar);
    // Deleting needs a row that is both current and selected; a list can keep a current row with
    // nothing selected, and that case gets the warning.
    connect(una, &QToolButton::clicked, this, [this] {
        if (SoloLectura()) return;
        if (!lista_->currentItem() || !lista_->currentItem()->isSelected()) {
            Mensajes::Actual().Mostrar(
                this, QStringLiteral("Debe Seleccionar una coincidencia para borrarla"),
                Icono::Aviso);
            return;
        }
        // takeItem hands the item over to the caller, so it is deleted here.
        delete lista_->takeItem(lista_->currentRow());
    });
    connect(todas, &QToolButton::clicked, this, [this] {
        if (!SoloLectura()) lista_->clear();
    });
    // Starting the pickers on different matches, 1 and 2, keeps a first press of AÑADIR from
    // hitting the same-match error.
    partido1_->setCurrentIndex(0);
    partido2_->setCurrentIndex(1);
    Terminar();
}

// Stored slots run from 1 to kParejasCoincidencias. Slots holding kParejaVacia are skipped, so
// filled slots that follow a gap close up in the list.
void frmCoincidencias::Cargar() {
    const int g = GrupoMostrado();
    lista_->clear();
    for (int s = 1; s <= kParejasCoincidencias; ++s) {
        const std::string& p =
            Defs().coincidencias.CoincidenciasParejas[std::size_t(g)][std::size_t(s)];
        if (p != kParejaVacia) lista_->addItem(QString::fromStdString(p));
    }
    aciertos_->setText(ListaAciertos(Defs().coincidencias.CoincidenciasAciertos[std::size_t(g)]));
}

// Writes list row s-1 to slot s and fills every slot past the end of the list with kParejaVacia.
// With two rows, slots 1 and 2 get them and slot 3 onward is emptied. The hit set is not written
// here because Modificar changes it in Defs directly.
void frmCoincidencias::Guardar() {
    const int g = GrupoMostrado();
    for (int s = 1; s <= kParejasCoincidencias; ++s)
        Defs().coincidencias.CoincidenciasParejas[std::size_t(g)][std::size_t(s)] =
            s <= lista_->count() ? lista_->item(s - 1)->text().toStdString() : kParejaVacia;
}

// Pairs and hits must come together: a list with no hits, or hits with an empty list, fails with a
// message naming the group.
bool frmCoincidencias::ValidarGrupo() {
    const int g = GrupoMostrado();
    if (lista_->count() > 0 && aciertos_->text().isEmpty()) {
        Error(this, QStringLiteral("ERROR en GRUPO %1 : Debe rellenar al menos un acierto").arg(g));
        return false;
    }
    if (lista_->count() == 0 && !aciertos_->text().isEmpty()) {
        Error(this,
              QStringLiteral(
                  "ERROR en GRUPO %1 : Si elige aciertos, debe rellenar al menos una coincidencia")
                  .arg(g));
        return false;
    }
    return true;
}

void frmCoincidencias::Agregar() {
    if (SoloLectura()) return;
    if (partido1_->currentIndex() == partido2_->currentIndex()) {
        Error(this,
              QStringLiteral("Error: No se pueden poner coincidencias entre el mismo partido"));
        return;
    }
    // Matches are written as two-digit numbers, so picking matches 3 and 12 gives "03" and "12"
    // and the entry "03->12".
    const QString a =
        QStringLiteral("%1").arg(partido1_->currentIndex() + 1, 2, 10, QLatin1Char('0'));
    const QString b =
        QStringLiteral("%1").arg(partido2_->currentIndex() + 1, 2, 10, QLatin1Char('0'));
    // The full-list check comes before the duplicate check, so a full list reports the limit even
    // for a pair that is already present.
    if (lista_->count() >= kParejasCoincidencias) {
        Error(this, QStringLiteral("ERROR: Sólo se permiten %1 coincidencias por grupo")
                        .arg(kParejasCoincidencias));
        return;
    }
    // A pair counts as present in either direction: with "12->03" listed, adding "03->12" is
    // refused.
    const QString nueva = a + QStringLiteral("->") + b, vuelta = b + QStringLiteral("->") + a;
    bool existe = false;
    for (int i = 0; i < lista_->count(); ++i)
        existe |= lista_->item(i)->text() == nueva || lista_->item(i)->text() == vuelta;
    if (existe)
        Error(this, QStringLiteral(
                        "Error: Ya existe una coincidencia entre esos partidos en este grupo"));
    else
        lista_->addItem(nueva);
    Marcar();
}

void frmCoincidencias::Modificar() {
    if (SoloLectura()) return;
    // The hit count cannot exceed the number of pairs listed. With three pairs, counts 4 to 14 are
    // cleared and the chooser offers at most 3, and never more than 14.
    const int g = GrupoMostrado(), n = lista_->count();
    auto& set = Defs().coincidencias.CoincidenciasAciertos[std::size_t(g)];
    for (int v = n + 1; v <= 14; ++v) set[std::size_t(v)] = 0;  // values above the pairs go
    ElegirFila(this, QStringLiteral("ACIERTOS EN GRU. COINCIDENCIAS %1").arg(g), set,
               std::min(n, 14));
    // The box is refilled from the set as ElegirFila left it.
    aciertos_->setText(ListaAciertos(set));
    Marcar();
}

}  // namespace mv
