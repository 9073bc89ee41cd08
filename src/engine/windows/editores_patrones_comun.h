#pragma once
// What the PAREJAS, TRIOS, CUARTETOS and RANGOS editors share: the window frame that
// is left only through its return image, the read-only opening, the list text of an
// allowed-count row, the small fixed-width cells and the allowed-count picker call.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <functional>

#include "app/windows/kit/etiqueta.h"
#include "common/aciertos.h"
#include "engine/windows/aspecto.h"

class QKeyEvent;

namespace mv {

// A filter editor: modal, with the painted background, refusing a close from the title
// bar and Esc; it is left only through its return image (which calls Salir()).
class VentanaEditorPatron : public VentanaHerramienta {
    Q_OBJECT
  public:
    explicit VentanaEditorPatron(QWidget* padre, bool soloLectura);
    bool SoloLectura() const { return soloLectura_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Read-only opening: every control disabled except the named ones.
    void DeshabilitarSalvo(const QStringList& nombres);

  private:
    bool soloLectura_;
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

// Runs the allowed-count picker on `seleccion` (values 0..maximo) and waits for it.
void ElegirAciertos(QWidget* padre, const QString& titulo, Aciertos80& seleccion, int maximo,
                    bool mostrar31 = false);
// Tests replace the picker with a function that plays the player's part; an empty
// function restores the real picker.
using SelectorAciertos =
    std::function<void(const QString& titulo, Aciertos80& seleccion, int maximo, bool mostrar31)>;
void FijarSelectorAciertos(SelectorAciertos selector);

// Widgets of the editors' grids, named for their control names.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int ancho = 0);
QLineEdit* CajaLista(QWidget* padre, const QString& nombre, int ancho);  // locked list box
QToolButton* BotonM(QWidget* padre, const QString& nombre);              // "M" picker button
// A flat button that carries a short caption instead of a picture, with the hover state
// of the image buttons and a tooltip.
QToolButton* BotonTexto(QWidget* padre, const QString& nombre, const QString& texto,
                        const QString& tooltip);
// Fixed-width font for the lists and sign cells.
QFont FuenteFija(int puntos = 9);

}  // namespace ui_patrones
}  // namespace mv
