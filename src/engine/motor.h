#pragma once
// The conditioning engine: develops the system of the base, runs the switched-on
// filters in the player's order and keeps the survivors.
#include <array>
#include <cstdint>
#include <vector>

#include "model/combinacion.h"
#include "model/configuracion.h"
#include "common/trabajo.h"

namespace mv {

struct ResultadoCondicionar {
    enum class Estado { Completado, Detenido, SinMemoria };
    Estado estado = Estado::Completado;
    std::vector<Columna> condicionadas;  // survivors in system order, [14] = 0
    std::vector<std::uint8_t> marcas;    // MarcaColumnaSistema: 0 alive, 1 eliminated
    std::array<std::int64_t, kNumFiltros + 1> eliminadas{};  // EliminadasPorFiltro, entries 1..22
    std::array<std::int64_t, 3> interrupcionesEliminadas{};  // entries 1..2
    // INTERRUPCIONES ran in this run. Its two counts are rewritten only by a run in
    // which it runs: when false the caller keeps the ones it had.
    bool interrupcionesEjecutado = false;
    // ParejasPorPartidoEliminadas: columns eliminated by each "Parejas por Partido"
    // group, entries 1..20 (0 for a group stopped part-way).
    std::array<std::int64_t, kGruposParejasPorPartido + 1> parejasPorPartidoEliminadas{};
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

// Threads the engine may use to prepare its tables (0, the default: as many as the
// machine has, at most 8). The result never depends on it.
void FijarHilosMotor(unsigned hilos);

}  // namespace mv
