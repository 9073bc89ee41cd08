#pragma once
// What the PAREJAS, TRIOS, CUARTETOS and RANGOS editors share: the window frame that
// is left only through its return image, the read-only copy of the definition, the list
// text of an allowed-count row, the small fixed-width cells and the allowed-count picker
// call.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdint>

#include "common/aciertos.h"
#include "filters/windows/frmAciertos.h"
#include "filters/windows/ventana_editor.h"
#include "kit/etiqueta.h"
#include "kit/fuente_fija.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"

class QAbstractItemView;
class QKeyEvent;

namespace mv {

// A pattern editor: Enter presses no default button either, so the window is left only
// through its return image (which calls Salir()).
class VentanaEditorPatron : public VentanaEditor {
    Q_OBJECT
  public:
    using VentanaEditor::VentanaEditor;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The definition an editor works on: the model's own, or for a read-only opening a copy
// that goes with the window, so that nothing done there reaches the model.
template <class Def>
class DefinicionEditada {
  public:
    DefinicionEditada(Def& delModelo, bool soloLectura)
        : copia_(delModelo), def_(soloLectura ? &copia_ : &delModelo) {}
    DefinicionEditada(const DefinicionEditada&) = delete;
    DefinicionEditada& operator=(const DefinicionEditada&) = delete;

    Def* operator->() const { return def_; }
    Def& operator*() const { return *def_; }

  private:
    Def copia_;
    Def* def_;
};

namespace ui_patrones {

// The allowed values of a flag row in ascending order joined by "," ("" when none),
// over the entries 0..hasta.
template <class T, std::size_t N>
QString TextoLista(const std::array<T, N>& fila, int hasta = static_cast<int>(N) - 1) {
    QString s;
    for (int v = 0; v <= hasta && v < static_cast<int>(N); ++v)
        if (fila[static_cast<std::size_t>(v)] == 1) {
            if (!s.isEmpty()) s += QLatin1Char(',');
            s += QString::number(v);
        }
    return s;
}

// Edits the flags 0..maximo of a definition row through the picker; what comes back is
// stored as 1 (allowed) or 0.
template <class T, std::size_t N>
void ElegirFila(QWidget* padre, const QString& titulo, std::array<T, N>& fila, int maximo,
                bool mostrar31 = false) {
    static_assert(N <= std::tuple_size_v<Aciertos80>);
    const int hasta = std::min(maximo, static_cast<int>(N) - 1);
    Aciertos80 sel{};
    for (int v = 0; v <= hasta; ++v) sel[static_cast<std::size_t>(v)] = fila[v] == 1 ? 1 : 0;
    ElegirAciertos(padre, titulo, sel, maximo, mostrar31);
    for (int v = 0; v <= hasta; ++v) fila[v] = sel[static_cast<std::size_t>(v)] == 1 ? 1 : 0;
}
// Widgets of the editors' grids, named for their control names.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int ancho = 0);
// A match's base signs ("lblBase_m": " 1X2", " 1  " ...) in a white box, as wide as its
// widest text needs in `fuente`, the box's border and the label's indent included.
QLabel* EtiquetaBase(QWidget* padre, int partido, const QFont& fuente);
// A locked list box; a list longer than the box shows its start and, whole, as tooltip.
QLineEdit* CajaLista(QWidget* padre, const QString& nombre, int ancho);
// The width of a list box that shows every value 0..maximo at once.
int AnchoLista(const QWidget* padre, int maximo);
QToolButton* BotonM(QWidget* padre, const QString& nombre);  // "M" picker button
// A flat button that carries a short caption instead of a picture, with the hover state
// of the image buttons and a tooltip.
QToolButton* BotonTexto(QWidget* padre, const QString& nombre, const QString& texto,
                        const QString& tooltip);
// Indents a heading so that its text starts where the list's rows start theirs.
void AlinearConLista(QLabel* cabecera, const QAbstractItemView* lista);

}  // namespace ui_patrones
}  // namespace mv
