#pragma once
// Definitions of GRUPOS GENERALES, VALORACIONES and GRUPOS RELACIONADOS.
namespace mv {
struct DefGruposGenerales {};
struct DefValoraciones {};
struct DefGruposRelacionados {};
}  // namespace mv
