#pragma once
// The measures of one column that the column-base filters test, computed plainly on
// the fourteen sign codes (matches 1..14 at [0..13]). The checks the engine walks are
// faster forms of these (tests hold them against each other); the filter analysis
// explains a verdict with them.
#include <array>
#include <cstdint>
#include <string_view>

#include "model/definiciones_cb.h"

namespace mv {

// The signs a prognosis cell allows, bit s for sign code s (1 "1", 2 "X", 4 "2"): the
// seven forms after removing leading and trailing blanks, exact case; anything else
// ("---" included) allows none.
std::uint8_t SignosCelda(std::string_view celda);

// Some row 1..hasta of the column differs from exactly "---".
bool TieneSignos(const FilasCB& filas, int hasta);

// ---- COLUMNAS BASE --------------------------------------------------------------------

struct MedidaColumnaBase {
    int primera = 0, ultima = 0;  // the span (rows 1..14); 0, 0 when the CB has none
    int aciertos = 0;             // hit rows in the span
    int aciertosSeguidos = 0;     // longest run of hit rows
    int fallosSeguidos = 0;       // longest run of missed rows
};
MedidaColumnaBase MedirColumnaBase(const DefColumnasBase& d, int cb, const std::uint8_t* s);

// A set that tests its measure: some value 0..14 has its flag at 1.
bool ConjuntoEnUso(const Aciertos16& a);

// The column passes CB `cb` (also when the CB is off or has no span: it checks nothing).
bool PasaColumnaBase(const DefColumnasBase& d, int cb, const std::uint8_t* s);

// ---- CB RELACIONADAS ------------------------------------------------------------------

// Hits of a column on a prognosis column over rows 1..14 (no span).
int AciertosEnFilas(const FilasCB& filas, const std::uint8_t* s);

// What the check of one group reads: the filled CBs (a row 1..14 other than "---"), in
// slot order, and the condition slots in use (a nonzero flag among 0..14), in slot order.
struct GrupoCBRelacionadas {
    int n = 0;                         // filled CBs
    std::array<int, 8> cbs{};          // their slots 1..8
    int c = 0;                         // conditions in use
    std::array<int, 8> condiciones{};  // their slots 1..8
};
GrupoCBRelacionadas LeerGrupoCBRelacionadas(const DefCBRelacionadas& d, int g);

// The assignment search: conditions[0..c) (slots 1..8 of group g) each given to a
// distinct CB among aciertosCB[0..n) (hit counts 0..14) whose count it allows (flag 1).
// False for c outside 1..8. This is a bipartite matching; it finds one whenever the
// depth-first search over the conditions in order would.
bool CumpleCondicionesCBRelacionadas(const DefCBRelacionadas& d, int g, const int* aciertosCB,
                                     int n, const int* condiciones, int c);

struct MedidaCBRelacionadas {
    GrupoCBRelacionadas grupo;
    std::array<int, 8> aciertos{};  // hits on each filled CB, in the order of grupo.cbs
    bool cumple = false;
};
MedidaCBRelacionadas MedirCBRelacionadas(const DefCBRelacionadas& d, int g, const std::uint8_t* s);

// ---- GRUPOS DE CBS --------------------------------------------------------------------

// The loaded columns the check reads: GruposCBNumColumnas within 0..columns held (10000 at most).
int ColumnasGrupoCB(const DefGruposCB& d, int g);

// Equal signs between a column and loaded column k (0-based) over the selected matches.
int IgualesGrupoCB(const DefGruposCB& d, int g, int k, const std::uint8_t* s);

// Loaded columns of group g the column hits; the counting stops once it passes `tope`.
int ColumnasAcertadasGrupoCB(const DefGruposCB& d, int g, const std::uint8_t* s, std::int64_t tope);

// The first group (1..6) in use without columns, the state a base file leaves, or 0.
int GrupoCBSinColumnas(const DefGruposCB& d);

// ---- SUMAS ACIERTOS CBS ---------------------------------------------------------------

// Some cell of rows 1..14 of the group's eight CBs differs from "---".
bool SumasCBEnUso(const DefSumasCB& d, int g);
// Hits of the column over the eight CBs of group g, rows 1..14: 0..112.
int SumaAciertosCB(const DefSumasCB& d, int g, const std::uint8_t* s);
// The sum lies in an interval in use (not both bounds 0).
bool SumaAceptadaCB(const DefSumasCB& d, int g, int suma);

}  // namespace mv
