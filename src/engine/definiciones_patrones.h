#pragma once
// Definitions of PAREJAS, TRIOS, CUARTETOS and RANGOS.
// (Filled in by the engine's pattern filters.)
namespace mv {
struct DefParejas {};
struct DefTrios {};
struct DefCuartetos {};
struct DefRangos {};
}  // namespace mv
