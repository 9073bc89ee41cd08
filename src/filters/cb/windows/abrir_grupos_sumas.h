#pragma once
// The editors of GRUPOS DE CBS (filter 14) and SUMAS ACIERTOS CBS (filter 15), shown
// modally over `padre`; a read-only opening changes nothing of the model.
class QWidget;

namespace mv {

struct Modelo;

void AbrirFrmGruposdeCB(QWidget* padre, Modelo& modelo, bool soloLectura);
void AbrirFrmSumasEnCB(QWidget* padre, Modelo& modelo, bool soloLectura);

}  // namespace mv
