#pragma once
// The one design of the four sign-count filter editors (NUMERO DE SIGNOS, SIGNOS
// SEGUIDOS, INTERRUPCIONES, DISTANCIAS): per allowed-count set a read-only box listing
// the allowed values and an "M" button that edits the set with frmAciertos; an image that
// resets the filter, one that loads it from a base file, and the return image.
//
// The window works on the model it is given. Every edit through a picker marks the
// filters as changed and ticks the filter's switch; the reset unticks the switch only.
// Opened read-only it shows the definition, offers only the return image and writes
// nothing when left.
#include <QString>
#include <cstdint>
#include <vector>

#include "common/aciertos.h"
#include "filters/windows/ventana_editor.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mv {

class EditorSignos : public VentanaEditor {
    Q_OBJECT
  public:
    // What differs between the four windows besides their rows; the filter's registry
    // entry gives the rest.
    struct Diseno {
        int indice;  // filter index
        const char* caption;
        const char* cabecera;  // heading over the boxes
        const char* reset;     // name of the reset image
    };
    struct Fila {
        const char* etiqueta;      // "Unos :"
        const char* txt;           // name of the box
        const char* cmd;           // name of the "M" button
        const char* tituloPicker;  // title given to the picker
        Aciertos16* set;
    };

    EditorSignos(Modelo& modelo, bool soloLectura, QWidget* padre, const Diseno& diseno,
                 std::vector<Fila> filas, std::uint8_t* pleno);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    void MostrarDefinicion();
    void Modificar(std::size_t fila);
    void Inicializar();
    void Volver();
    void Resaltar(int borde);  // -1 hides both frames

    std::vector<Fila> filas_;
    std::uint8_t* pleno_;
    Aciertos80 SeleccionAciertos{};  // the exchange buffer with the picker

    std::vector<QLineEdit*> cajas_;
    std::vector<QPushButton*> botonesM_;
    QCheckBox* chkPLENO_;
    QLabel* lblActivarPleno_;
    QToolButton* cmdAbrirFiltro_;
    QToolButton* cmdVolver_;
    QToolButton* cmdReset_;
    QFrame* ShapeBorde_[2];
    int resaltado_ = -2;
};

}  // namespace mv
