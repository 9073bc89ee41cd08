#pragma once
// One sign-label column of the filter editors: it edits one column of cells (rows 1..15,
// each cell "1", "X", "2", "1X", "12", "X2", "1X2" or "---") through the labels
// lblSigno1_CB<n>_<r-1>, lblSignoX_CB<n>_..., lblSigno2_CB<n>_..., row 15 stored but
// hidden. A sign the base does not allow at a match has no caption and can never be
// chosen, so the column has two ways with the signs the base hides:
// - Ocultos::Conservar (the column-base editors): showing only lights labels, and storing
//   writes a row back only when the player changed what it shows there, keeping the
//   signs of the row that the base hides, so a base that allows less never costs a column
//   the signs it holds;
// - Ocultos::Descartar (the sequence editors): showing a cell none of whose signs can be
//   shown turns it into "---", and storing writes every row as the screen shows it.
#include <QObject>
#include <QSize>
#include <array>
#include <string>

class QGridLayout;
class QWidget;

namespace mv {

class EtiquetaClic;
struct QuinielaBase;

// A column of cells as the definitions keep it: index 1..15 (index 0 unused).
using CeldasSignos = std::array<std::string, 16>;

// The cell of a row: the signs of the mask (bit 0 "1", 1 "X", 2 "2") written in the order
// 1, X, 2; "---" for none.
std::string CeldaDeSignos(unsigned mascara);
// The signs a cell names, bit s for sign s: its letters, upper case only.
unsigned SignosDeCelda(const std::string& celda);

class ColumnaSignos : public QObject {
    Q_OBJECT
  public:
    enum class Ocultos { Conservar, Descartar };
    struct Forma {
        Ocultos ocultos = Ocultos::Descartar;
        QSize tamano{22, 18};  // each label's size
        int puntos = 0;        // the labels' fixed-pitch font size; 0 keeps the window's font
    };

    // Builds the labels of column n into `g`: rows 1..14 at grid rows fila0..fila0+13,
    // the signs at grid columns col..col+2. All signs are allowed until Permitir.
    ColumnaSignos(QWidget* padre, QGridLayout* g, int n, int fila0, int col, Forma forma);

    // Empties the captions of the signs the base does not allow at matches 1..14.
    void Permitir(const QuinielaBase& base);
    // Lights the shown signs of each cell; the data is left as it is.
    void Mostrar(const CeldasSignos& celdas);
    // Mostrar, and with Ocultos::Descartar a cell none of whose signs can be shown
    // becomes "---" in the data at once.
    void Cargar(CeldasSignos& celdas);
    // Stores the screen into `celdas` as the column's way with hidden signs says; true
    // when a cell changed.
    bool Guardar(CeldasSignos& celdas) const;
    void Limpiar();
    // Clicks do nothing (a read-only opening).
    void FijarSoloLectura(bool s) { soloLectura_ = s; }

    bool Elegida(int fila, int signo) const;  // fila 1..15, signo 0 "1", 1 "X", 2 "2"
    EtiquetaClic* Etiqueta(int fila, int signo) const { return et_[fila][signo]; }

  signals:
    // A label was toggled by the player.
    void Cambiada();

  private:
    void Elegir(int fila, int signo, bool si) const;
    bool Permitido(int fila, int signo) const;
    unsigned MascaraPermitida(int fila) const;
    unsigned MascaraElegida(int fila) const;

    std::array<std::array<EtiquetaClic*, 3>, 16> et_{};
    Ocultos ocultos_;
    bool soloLectura_ = false;
};

}  // namespace mv
