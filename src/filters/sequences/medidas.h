#pragma once
// The measures of one column that the pattern, sequence and reserve filters test,
// computed plainly on the fourteen sign codes (matches 1..14 at [0..13]). The checks the
// engine walks are faster forms of these (tests hold them against each other); the
// filter analysis explains a verdict with them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "filters/cb/medidas.h"  // SignosCelda: the signs a prognosis cell allows
#include "model/combinacion.h"

namespace mv {

// Hits of a column on a prognosis column over positions 1..14.
int AciertosColumnaPronostico(const ColumnaPronostico& c, const std::uint8_t* s);
// Some position 1..14 holds a cell other than exactly "---".
bool ColumnaConCeldas(const ColumnaPronostico& c);

// ---- COINCIDENCIAS --------------------------------------------------------------------

// A slot read as two matches 1..14 around "->" (blanks around each number allowed).
bool LeerParejaCoincidencia(std::string_view slot, int& a, int& b);
// The last slot 1..15 of group g that is not "------" (0: the group is not applied).
int UltimaParejaCoincidencias(const DefCoincidencias& d, int g);
// The readable pairs of slots 1..last, 0-based matches; other slots are skipped.
std::vector<std::array<int, 2>> ParejasCoincidencias(const DefCoincidencias& d, int g);
// Number of the group's pairs whose two matches carry equal signs.
int CoincidenciasIguales(const DefCoincidencias& d, int g, const std::uint8_t* s);

// ---- DIFERENCIAS ----------------------------------------------------------------------

// The group is applied: one of its columns has a cell other than "---" at 1..14.
bool DiferenciasAplicada(const DefDiferencias& d, int g);
// Hits on Columna 1 minus hits on Columna 2.
int DiferenciaAciertos(const DefDiferencias& d, int g, const std::uint8_t* s);
bool DiferenciaAceptada(const DefDiferencias& d, int g, int diferencia);

// ---- IF THEN --------------------------------------------------------------------------

bool IfThenAplicado(const DefIfThen& d, int g);  // the IF column has a cell at 1..14
struct MedidaIfThen {
    int aciertosIF = 0, aciertosTHEN = 0;
};
MedidaIfThen MedirIfThen(const DefIfThen& d, int g, const std::uint8_t* s);
bool IfThenPasa(const DefIfThen& d, int g, const MedidaIfThen& m);

// ---- FIGURAS X-2 ----------------------------------------------------------------------

struct Figura {
    int equis = 0, doses = 0;
};
// Number of the group's matches 1..14 (0: the group is not applied, no title).
int PartidosFiguras(const DefFiguras& d, int g);
// Some accepted figure is within the reach of the base's signs on the group's matches.
bool FigurasAlAlcance(const DefFiguras& d, int g, const QuinielaBase& base);
Figura FiguraColumna(const DefFiguras& d, int g, const std::uint8_t* s);

// ---- DIBUJOS DE VARIANTES -------------------------------------------------------------

// The group is applied: it has a match 1..14 and an accepted count 0..14.
bool DibujosAplicado(const DefDibujos& d, int g);
// Whether sign code `signo` is of the group's kind (a kind other than 0..2 counts "1").
bool SignoDelTipo(std::uint8_t tipo, std::uint8_t signo);
struct Dibujo {
    int numero = 0;           // signs of the kind on the group's matches
    std::string texto = "0";  // run lengths, longest first, joined by "-"
};
Dibujo DibujoColumna(const DefDibujos& d, int g, const std::uint8_t* s);
bool DibujoAceptado(const DefDibujos& d, int g, const Dibujo& dibujo);
// The text of a list of run lengths, sorted longest first ("0" when empty).
std::string TextoDibujo(std::vector<int> rachas);

// ---- SECUENCIAS -----------------------------------------------------------------------

// Active sequences of group g: S1.. up to the first whose row 1 is "---" (0..9).
int SecuenciasActivas(const DefSecuencias& d, int g);
// Rows of slot `s` before its first "---" row (0..8).
int LongitudSecuencia(const DefSecuencias& d, int slot);
// The occurrence windows of group g for length L: each a list of L matches (0-based),
// overlapping or in consecutive blocks, over the group's matches 1..14 in order.
std::vector<std::vector<int>> VentanasSecuencias(const DefSecuencias& d, int g, int largo);
struct MedidaSecuencias {
    int activas = 0;
    std::array<int, kSecuenciasPorGrupo> veces{};  // occurrences of each active sequence
    int acertadas = 0;                             // active sequences whose count is accepted
};
MedidaSecuencias MedirSecuencias(const DefSecuencias& d, int g, const std::uint8_t* s);
bool SecuenciasPasa(const DefSecuencias& d, int g, const MedidaSecuencias& m);

// ---- RESERVAS -------------------------------------------------------------------------

// A member group of a reserve.
struct MiembroReserva {
    int filtro = 0;  // kFiltroCBRelacionadas, kFiltroSecuencias or kFiltroGruposRelacionados
    int grupo = 0;
};
// The letter of reserve r (1..10): "A".."J" (NombresReservas); "" outside.
std::string NombreReserva(int r);
// The members of reserve r in walk order (CB RELACIONADAS, SECUENCIAS, GRUPOS
// RELACIONADOS, each by group number). With `soloActivados` only the groups of
// switched-on filters (the run's count); otherwise all (the editor's).
std::vector<MiembroReserva> MiembrosReserva(const Combinacion& c, int r, bool soloActivados);

}  // namespace mv
