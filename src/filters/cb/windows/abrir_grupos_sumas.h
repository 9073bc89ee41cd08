#pragma once
// The editors of GRUPOS DE CBS (filter 14) and SUMAS ACIERTOS CBS (filter 15), shown
// modally over `padre` (a read-only opening changes nothing of the model), and the hit
// analysis window of COLUMNAS BASE.
class QWidget;

namespace mv {

struct Modelo;

void AbrirFrmGruposdeCB(QWidget* padre, Modelo& modelo, bool soloLectura);
void AbrirFrmSumasEnCB(QWidget* padre, Modelo& modelo, bool soloLectura);

// The hit analysis of one reference column ("ANALISIS NORMALES" of the COLUMNAS BASE
// editor, which stores its block first).
void AbrirFrmAnalisisCB(QWidget* padre, const Modelo& modelo);

}  // namespace mv
