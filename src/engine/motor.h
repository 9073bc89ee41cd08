#pragma once
// The conditioning engine: develops the system of the base, runs the switched-on
// filters in the player's order and keeps the survivors.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/trabajo.h"
#include "model/combinacion.h"
#include "model/configuracion.h"

namespace mv {

struct ResultadoCondicionar {
    enum class Estado { Completado, Detenido, SinMemoria };
    Estado estado = Estado::Completado;
    std::vector<Columna> condicionadas;  // survivors in system order, [14] = 0
    std::vector<std::uint8_t> marcas;    // MarcaColumnaSistema: 0 alive, 1 eliminated
    std::array<std::int64_t, kNumFiltros + 1> eliminadas{};  // EliminadasPorFiltro, entries 1..22
    // Per filter, the per-group counters this run wrote (entries 1..n of the family's
    // groups; entry 0 unused); an entry without a value was not written by this run.
    // `AnotarGrupos` books them into the model's counters.
    std::array<std::vector<std::optional<std::int64_t>>, kNumFiltros> grupos;
    // Columns alive at the end: condicionadas.size() after Condicionar, and the only
    // trace of them after CondicionarSoloCuentas.
    std::int64_t supervivientes = 0;
};

// Runs the filter loop. `sistemaImportadoMarcas` (one byte per system column, 0 = the
// column was imported) is given in "desde fichero" mode, null otherwise; system columns
// it does not reach count as not imported. Refusals and questions (incomplete base, no
// filter ticked, 0 imported bets) are the caller's. `precioApuesta` (PrecioApuesta)
// enters the RANGOS estimate.
// Runs on any thread; `trabajo` carries the stop flag and the progress titles. The
// stop flag is tested before every 5000th column of each pass that has work to do.
ResultadoCondicionar Condicionar(const Combinacion& comb,
                                 const std::vector<std::uint8_t>* sistemaImportadoMarcas,
                                 const Trabajo& trabajo,
                                 double precioApuesta = kPrecioApuestaPorDefecto);

// The same run without copying anything out: `condicionadas` and `marcas` stay empty,
// the counts and `supervivientes` are those Condicionar gives.
ResultadoCondicionar CondicionarSoloCuentas(const Combinacion& comb,
                                            const std::vector<std::uint8_t>* sistemaImportadoMarcas,
                                            const Trabajo& trabajo,
                                            double precioApuesta = kPrecioApuestaPorDefecto);

// Books a run's per-group counters into the model's (`Modelo::EliminadasPorGrupo`):
// counters that stand between runs take only what the run wrote; the others are
// cleared and take what it wrote.
void AnotarGrupos(const ResultadoCondicionar& r,
                  std::array<std::vector<std::int64_t>, kNumFiltros>& eliminadasPorGrupo);

// Threads the engine may use to prepare its tables (0, the default: as many as the
// machine has, at most 8). The result never depends on it.
void FijarHilosMotor(unsigned hilos);

}  // namespace mv
