#pragma once
// The game side of the main window: entry of the Quiniela Base, the filter order rule
// and the resets that every new base goes through.
#include <string>

#include "model/combinacion.h"

namespace mv {

// A sign label click: that sign of that match (0-based) changes; the others stay.
void AlternarSigno(QuinielaBase& base, int partido, int signo);
// Mark-all: any X or 2 anywhere gives fourteen singles "1"; otherwise fourteen triples.
void MarcarTodaLaBase(QuinielaBase& base);
// The triple image beside a match: a triple becomes the single "1", anything else a triple.
void PonerTriple(QuinielaBase& base, int partido);

// The goal text the eight goal labels show for `texto`: each side "0", "1", "2" or
// "M" (exact, so "m" is not "M"), anything else "0".
std::string NormalizarPlenoGoles(const std::string& texto);

// The base's reset: a fresh QuinielaBase (fourteen singles "1", Pleno "0-0", team names
// "Partido1" .. "Partido15") and the result "1" in every match with the Pleno code 1.
void InicializarQuinielaBase(Combinacion& comb);

// Every switch off and the order 1..22.
void ReiniciarFiltros(Combinacion& comb);
// "O": the order 1..22; the switches stay.
void ReiniciarOrdenFiltros(Combinacion& comb);
bool HayFiltroActivo(const Combinacion& comb);

// The order rule when the box of filter k-1 (k = 1..22) is left holding `texto`; the
// boxes then show `orden` again. An empty or out-of-range text restores the filter's position; a
// position held by another filter is exchanged with the first such filter in index order; a
// position no filter holds is simply taken.
void AplicarOrden(std::array<int, kNumFiltros + 1>& orden, int k, const std::string& texto);

// The coverage intervals of an earlier reduction no longer apply.
void LimpiarIntervalosReduccion(Modelo& modelo);

// The conditioned columns become the bet set (`ApuestasFinales`), each with the base's
// Pleno al 15 code.
void CondicionadasComoFinales(Modelo& modelo);

// Releases the imported bets and the system marks.
void SoltarSistemaImportado(Modelo& modelo);

// What every new base starts from, whatever its signs: nothing to save and no filter
// change, no imported system, no file names, no per-filter counts, no coverage intervals.
// Recounts auxD/auxT, so it comes after the base's signs are set.
void EmpezarBase(Modelo& modelo);

// The model side of "Nueva Quiniela Base": EmpezarBase, plus note, round and season,
// base, filter definitions, reduction options, switches and order.
void NuevaQuinielaBase(Modelo& modelo, const std::string& temporada);

// Columns, money and the pesetas tooltip of a count.
struct Importe {
    std::string cuenta;   // "#,#,0"
    std::string euros;    // "#,##0.00"
    std::string pesetas;  // tooltip, "... Pts"
};
Importe ImporteDe(double apuestas, double precio);

}  // namespace mv
