#pragma once
// One reference column of the column-base editors on screen: rows 1..15, each with the
// labels "1", "X", "2" (lblSigno1_CB<k>_<r-1>, lblSignoX_CB<k>_..., lblSigno2_CB<k>_...),
// row 15 hidden. A label the base does not allow has no caption and cannot be lit.
//
// Showing a column only lights labels. Storing writes a row back only when the player
// changed what it shows there, and then keeps the signs of the row that the base hides,
// so a base that allows less never costs a column the signs it holds.
#include <QObject>
#include <array>

#include "model/definiciones_cb.h"

class QGridLayout;
class QWidget;

namespace mv {

class EtiquetaClic;
struct QuinielaBase;

class ColumnaSignos : public QObject {
    Q_OBJECT
  public:
    // Builds the labels of screen column k into `g`, rows fila0..fila0+14 (row 15 hidden),
    // columns col..col+2.
    ColumnaSignos(QWidget* padre, QGridLayout* g, int k, int fila0, int col);

    // Empties the captions of the signs the base does not allow at matches 1..14.
    void Permitir(const QuinielaBase& base);
    void Mostrar(const FilasCB& filas);
    // Writes the rows whose shown signs differ from what `filas` shows; true when one did.
    bool Guardar(FilasCB& filas) const;
    void Limpiar();
    // Clicks do nothing (a read-only opening).
    void FijarSoloLectura(bool s) { soloLectura_ = s; }

    bool Encendida(int fila, int signo) const;  // fila 1..15, signo 0 "1", 1 "X", 2 "2"
    EtiquetaClic* Etiqueta(int fila, int signo) const { return et_[fila][signo]; }

  signals:
    // A label was toggled by the player.
    void Cambiada();

  private:
    void Encender(int fila, int signo, bool si) const;
    // The signs a row shows for a stored cell: bit s for sign s, the captioned ones only.
    unsigned Visibles(int fila, const std::string& celda) const;
    bool Permitido(int fila, int signo) const;

    std::array<std::array<EtiquetaClic*, 3>, 16> et_{};
    bool soloLectura_ = false;
};

// The cell of a row: the signs of the mask (bit 0 "1", 1 "X", 2 "2") written in the order
// 1, X, 2; "---" for none.
std::string CeldaDeSignos(unsigned mascara);

}  // namespace mv
