#pragma once
// Definitions of PAREJAS, TRIOS, CUARTETOS and RANGOS.
// The default member initializers are the filters' initial values: a reset is
// assigning a value-initialised definition (see IniciarFiltro in model/registro.h).
//
// Indexing: arrays are indexed with the numbers the player sees. Where those start at 1
// (pattern kinds by IndicePatron, "Parejas por Partido" groups, pairs, subgroups and
// positions, RANGOS matches) the array has one entry more and entry 0 is unused.
// Allowed-count rows are flags (1 allowed, 0 not); a row with no flag does not constrain.
#include <array>
#include <cstdint>

namespace mv {

inline constexpr int kGruposParejasPorPartido = 20;
inline constexpr int kSubgruposParejasPorPartido = 6;

namespace detalle {
// Every "Parejas por Partido" group starts with the matches in natural order.
constexpr std::array<std::array<std::int16_t, 15>, 21> OrdenNaturalParejas() {
    std::array<std::array<std::int16_t, 15>, 21> o{};
    for (int g = 1; g <= kGruposParejasPorPartido; ++g)
        for (int p = 1; p <= 14; ++p) o[g][p] = static_cast<std::int16_t>(p);
    return o;
}
}  // namespace detalle

struct DefParejas {
    // "Parejas Naturales". [kind 1..9][count]: fixed pairs 1-2, 3-4, ... (counts 0..7),
    // overlapping pairs 1-2, 2-3, ... (counts 0..14; 13 is the most reached).
    std::array<std::array<std::int16_t, 8>, 10> ParejasNOSolapadas{};
    std::array<std::array<std::int16_t, 15>, 10> ParejasSolapadas{};
    // Allowed numbers of satisfied kinds (0..9) when joint hits are on.
    std::array<std::int16_t, 10> ParejasNOSolapadasAcertadas{};
    std::array<std::int16_t, 10> ParejasSolapadasAcertadas{};
    // Joint hits: [0] fixed pairs, [1] overlapping pairs; 1 on.
    std::array<std::uint8_t, 2> ParejasAciertosConjuntos{1, 1};
    std::uint8_t ParejasPleno = 0;  // stored and saved; no check reads it

    // "Parejas por Partido": 20 groups (entry 0 unused).
    std::int16_t ParejasPorPartidoGrupoActual = 1;  // the editor's shown group
    // [group 1..20][position 1..14]: match numbers 1..14; positions 2p-1, 2p form pair p.
    std::array<std::array<std::int16_t, 15>, 21> ParejasPorPartidoOrden =
        detalle::OrdenNaturalParejas();
    // [group 1..20][pair 1..7][kind 1..9]: subgroup 1..6 of that kind of that pair, 0 none.
    std::array<std::array<std::array<std::int16_t, 10>, 8>, 21> ParejasPorPartidoSubgrupo{};
    // [group 1..20][subgroup 1..6][count 0..7]: allowed numbers of pairs in the subgroup.
    std::array<std::array<std::array<std::int16_t, 8>, 7>, 21> ParejasPorPartidoAciertos{};

    bool operator==(const DefParejas&) const = default;
};

struct DefTrios {
    // [kind 1..27][count]: fixed trios 1-3, 4-6, 7-9, 10-12 (counts 0..5) and
    // overlapping trios 1-3 .. 12-14 (counts 0..13).
    std::array<std::array<std::int16_t, 6>, 28> TriosNOSolapados{};
    std::array<std::array<std::int16_t, 14>, 28> TriosSolapados{};
    // Allowed numbers of satisfied kinds (0..27) when joint hits are on.
    std::array<std::int16_t, 28> TriosNOSolapadosAcertados{};
    std::array<std::int16_t, 28> TriosSolapadosAcertados{};
    // [0] fixed trios, [1] overlapping trios.
    std::array<std::uint8_t, 2> TriosAciertosConjuntos{1, 1};
    std::array<std::uint8_t, 2> TriosPleno{0, 0};  // stored and saved; no check reads them

    bool operator==(const DefTrios&) const = default;
};

struct DefCuartetos {
    // [kind 1..81][count 0..11] over the overlapping quartets 1-4 .. 11-14.
    std::array<std::array<std::int16_t, 12>, 82> CuartetosApariciones{};

    bool operator==(const DefCuartetos&) const = default;
};

struct DefRangos {
    double RangosRecaudacion = 12500000.0;  // takings in euros (Recaudacion)
    double RangosDestinado14 = 16.0;        // percent to the 14-hit category (Destinado14)
    // [match 1..15] percent of the public that played "1", "X", "2" (Porcentajes);
    // entry 15 is stored and saved, never computed with.
    std::array<double, 16> RangosPorcentaje1{};
    std::array<double, 16> RangosPorcentajeX{};
    std::array<double, 16> RangosPorcentaje2{};
    // [rango 0..100]: 1 accepted; 100 stands for 100 or more (Rangos).
    std::array<std::uint8_t, 101> RangosAceptados{};

    bool operator==(const DefRangos&) const = default;
};

}  // namespace mv
