#pragma once
// Definitions of NUMERO DE SIGNOS, SIGNOS SEGUIDOS, INTERRUPCIONES and DISTANCIAS.
// The default member initializers are the filters' initial values: a reset is
// assigning a value-initialised definition (see IniciarFiltro in model/registro.h).
//
// Every set is an allowed-count set over the values 0..15 (entry v = 1: value v allowed).
// A set constrains when an entry among 0..14 is raised; entry 15 is kept and saved but
// no measure reaches it. The Pleno al 15 flags are stored and saved only: no check
// reads them.
#include <cstdint>

#include "common/aciertos.h"

namespace mv {

struct DefNumeroSignos {
    Aciertos16 NumeroSignosUnos{};       // number of 1 (base file: unos)
    Aciertos16 NumeroSignosEquis{};      // number of X (equis)
    Aciertos16 NumeroSignosDoses{};      // number of 2 (doses)
    Aciertos16 NumeroSignosVariantes{};  // number of X plus 2 (variantes)
    std::uint8_t NumeroSignosPleno = 0;  // Plenoal15activado
    bool operator==(const DefNumeroSignos&) const = default;
};

struct DefSignosSeguidos {
    Aciertos16 SignosSeguidosUnos{};       // longest run of 1 (unos)
    Aciertos16 SignosSeguidosEquis{};      // longest run of X (equis)
    Aciertos16 SignosSeguidosDoses{};      // longest run of 2 (doses)
    Aciertos16 SignosSeguidosVariantes{};  // longest run of X/2 mixed (variantes)
    std::uint8_t SignosSeguidosPleno = 0;  // Plenoal15activado
    bool operator==(const DefSignosSeguidos&) const = default;
};

struct DefInterrupciones {
    Aciertos16 InterrupcionesNormales{};   // number of sign changes, 0..13 (normales)
    Aciertos16 InterrupcionesSeguidas{};   // longest run of consecutive changes (seguidas)
    std::uint8_t InterrupcionesPleno = 0;  // Plenoal15activado
    bool operator==(const DefInterrupciones&) const = default;
};

struct DefDistancias {
    Aciertos16 DistanciasUnos{};       // largest gap between consecutive 1 (DistanciaUnos)
    Aciertos16 DistanciasEquis{};      // ... between consecutive X (DistanciaEquis)
    Aciertos16 DistanciasDoses{};      // ... between consecutive 2 (DistanciaDoses)
    Aciertos16 DistanciasVariantes{};  // ... between consecutive X/2 (DistanciaVariantes)
    std::uint8_t DistanciasPleno = 0;  // Plenoal15activado
    bool operator==(const DefDistancias&) const = default;
};

}  // namespace mv
