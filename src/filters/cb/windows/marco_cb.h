#pragma once
// What the column-base editors share around their sign-label columns: the base column,
// the panel of team names, the hover frames of their images, the paging buttons, the
// box that jumps to a block and the group header.
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

#include "common/aciertos.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace mv {
class ColumnaSignos;
struct QuinielaBase;

// The "BASE" button at row `filaBoton` (columns 0..1) and the labels lblNumero_i and
// lblBase_i (i = 0..13) at rows fila0 + i.
QToolButton* CrearColumnaBase(QWidget* padre, QGridLayout* g, int filaBoton, int fila0);

// The panel of team names picTooltip (lblTooltip_i, separators picLinea_0..2), hidden
// until "BASE" shows it.
QWidget* CrearPanelEquipos(QWidget* padre, QToolButton* base);

// The image inside its hover frame `marco`, shown while the mouse is over the image.
QFrame* ConMarco(QWidget* padre, QToolButton* imagen, const QString& marco);

// The paging buttons "-" (cmdMENOSBloque) and "+" (cmdMASBloque).
struct BotonesMenosMas {
    QToolButton* menos;
    QToolButton* mas;
};
BotonesMenosMas CrearBotonesPaso(QWidget* padre);

// The box that takes the number of a block to show: digits only; Enter calls `ir`.
QLineEdit* CajaIrA(QWidget* padre, const QString& nombre, int largo, int ancho,
                   const QString& tooltip, std::function<void()> ir);

// The number at the start of `texto`, as the player typed it; false when it starts with none.
bool NumeroInicial(const QString& texto, int& n);

// The images that add a base file's data (cmdADDFiltro) and load CBs from a bets file
// (cmdCargarCB).
struct BotonesCargaCB {
    QToolButton* anadir;
    QToolButton* cargar;
};
BotonesCargaCB CrearBotonesCargaCB(QWidget* padre);

// The sign columns keep only what the base allows and follow the window's read-only state;
// the base column shows the base.
void PrepararColumnas(QWidget* ventana, std::span<ColumnaSignos* const> columnas,
                      const QuinielaBase& base, bool soloLectura);

// The group header of the GRUPOS DE CB and SUMAS EN CB editors: "-" (cmdMENOSBloque), the
// group's number (lblNumeroGrupo) and "+" (cmdMASBloque), centred in `fila`.
struct CabeceraGrupo {
    QPushButton* menos = nullptr;
    QLabel* numero = nullptr;
    QPushButton* mas = nullptr;
    QHBoxLayout* fila = nullptr;

    void MostrarNumero(int g) const;  // "GRUPO g"
    // "-" while there is a group before g, "+" while there is one after it.
    void FijarPaso(int g, int ultimo) const;
};
CabeceraGrupo CrearCabeceraGrupo(QWidget* padre);

// Moves the shown group `g` one step (`paso` +1 or -1); false, with `g` untouched, when it
// already stands at the end that way (1 or `ultimo`).
bool AvanzarGrupo(std::int16_t& g, int paso, int ultimo);

// Edits an allowed-count set 0..15 through the picker, offering 0..maximo; a value above
// maximo comes back switched off.
void ElegirAciertosCB(QWidget* padre, const QString& titulo, Aciertos16& set, int maximo);

}  // namespace mv
