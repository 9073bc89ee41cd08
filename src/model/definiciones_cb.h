#pragma once
// Definitions of COLUMNAS BASE, CB RELACIONADAS, GRUPOS DE CBS and SUMAS ACIERTOS CBS.
namespace mv {
struct DefColumnasBase {};
struct DefCBRelacionadas {};
struct DefGruposCB {};
struct DefSumasCB {};
}  // namespace mv
