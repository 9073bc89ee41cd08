#pragma once
// The reduction options: saved with the base file, edited in the options window.
#include <array>
#include <string>

namespace mv {

struct OpcionesReduccion {
    std::array<std::string, 3> MetodosReduccion{"Tradicional 6.1", "Redola 1.2m", "007Z 5.0"};
    int MetodoReduccion = 1;     // 0 MAXIMO, 1 REDOLA, 2 007Z
    int ColumnasReductoras = 1;  // 0 Internas, 1 Externas
    int TipoReduccion = 1;       // 0..5 = "Al 14" .. "Al 9"
    int ReduccionPorNumero = 0;
    long NumeroColumnasReduccion = 1;
    int ApuestasExactasReduccion = 0;
    int PorcentajeReduccion = 100;
    int CiclosActivados = 1;
    long SectorReduccion = 60;
    int NumeroPremiosReduccion = 1;
    long CicloInicialReduccion = 0;
    int BusquedaAleatoria = 0;
    long SemillaReduccion = 0;
    std::string UltimaSemilla;
    int MasVariantesReduccion = 0;

    bool operator==(const OpcionesReduccion&) const = default;
};

// Brings every field read from outside (a base file, a hand-edited record) into its
// range once, before the captions, the title and the run read it: the level to 0..5,
// the method to one of the three (else the default), the number of bets to at least 1,
// the percentage to 0..100, the prizes to 1..4, cycles, sector and seed to 0 or more.
void SanearOpciones(OpcionesReduccion& o);

}  // namespace mv
