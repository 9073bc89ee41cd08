#pragma once
// Reducir: the start of a reduction from the main window (cmdReducir and the menu item
// "Reducir Combinación"). It makes sure conditioned columns exist, refuses what cannot be
// reduced, asks before a long run, shows the reduction window and books its result in
// the model.
#include <QString>
#include <functional>

#include "reduction/windows/frmVentanaProceso.h"

class QWidget;

namespace mv {

struct Modelo;
class Aleatorio;

// What the launcher needs of the main window.
struct EnlacesReduccion {
    // The conditioning run of the main window (Condicionar); true when it finished and
    // produced the counts, false when it refused or was stopped (it has said so itself).
    std::function<bool()> condicionar;
    // BloquearPantalla (true) and DesbloquearPantalla (false) around the run.
    std::function<void(bool)> bloquear;
    // The main window's status title lbltitulo.
    std::function<void(const QString&)> titulo;
    // Repaint the counts and amounts (lblApuCondicionadas, lblApuReducidas and their
    // euro labels) from the model.
    std::function<void()> refrescarCuentas;
    // The "%" button of the reduction window (the sign percentages of a cover).
    VerPorcentajesFn verPorcentajes;
    // Tests: the generator of the random-search seed draw (null: the program's).
    Aleatorio* generador = nullptr;
};

// Returns true when a reduction ran and its result was booked in the model
// (ApuestasFinales, NumeroApuestas, reduccionHecha, IntervalosReduccion, UltimaSemilla);
// false when it was refused (by the launcher or by the reduction window), declined or the
// conditioning run failed (the model is then as the conditioning run left it).
bool LanzarReduccion(QWidget* ventanaPrincipal, Modelo& modelo, const EnlacesReduccion& enlaces);

}  // namespace mv
