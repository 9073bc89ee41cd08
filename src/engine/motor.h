#pragma once
// The conditioning engine: develops the system of the base, runs the switched-on
// filters in the player's order and keeps the survivors.
#include <array>
#include <cstdint>
#include <vector>

#include "app/combinacion.h"
#include "common/trabajo.h"

namespace mv {

struct ResultadoCondicionar {
    enum class Estado { Completado, Detenido, SinMemoria };
    Estado estado = Estado::Completado;
    std::vector<Columna> condicionadas;              // survivors in system order, [14] = 0
    std::vector<std::uint8_t> marcas;                // MarcaColumnaSistema: 0 alive, 1 eliminated
    std::array<std::int64_t, kNumFiltros + 1> eliminadas{};  // EliminadasPorFiltro, entries 1..22
    std::array<std::int64_t, 3> interrupcionesEliminadas{};  // entries 1..2
};

// Runs the filter loop. `sistemaImportadoMarcas` (one byte per system column, 0 = the
// column was imported) is given in "desde fichero" mode, null otherwise. Refusals and
// questions (incomplete base, no filter ticked, 0 imported bets) are the caller's.
// Runs on any thread; `trabajo` carries the stop flag and the progress titles.
ResultadoCondicionar Condicionar(const Combinacion& comb,
                                 const std::vector<std::uint8_t>* sistemaImportadoMarcas,
                                 const Trabajo& trabajo);

}  // namespace mv
