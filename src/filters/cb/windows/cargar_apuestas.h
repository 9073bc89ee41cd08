#pragma once
// The load of reference columns from a bets text file, as the COLUMNAS BASE,
// CB RELACIONADAS and SUMAS ACIERTOS CBS editors offer it.
#include <QString>
#include <functional>

#include "model/definiciones_cb.h"

class QWidget;

namespace mv {

// Asks for a bets file under `titulo` and reads it whole before anything changes; then
// gives slots k = 1..maximo their column (an empty one for each line the file lacks) to
// `poner`. Returns the number of lines read; -1 when the player cancels, or when the
// file cannot be read (after the error box: `error` and the cause in parentheses), and then
// `poner` is never called.
int CargarCBsDeApuestas(QWidget* padre, const QString& titulo, const QString& error, int maximo,
                        const std::function<void(int, const FilasCB&)>& poner);

// The notice after a load: how many columns were read, of `maximo` at the most.
void AvisarCBsCargadas(QWidget* padre, int leidas, int maximo);

}  // namespace mv
