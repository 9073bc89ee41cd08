/*
 * Helpers of the base ticket, the combination and the model. A new base allows only sign "1" on
 * every match and names each team "Partido" plus its 1-based number. The doubles and triples count
 * feeds the system size and the model's auxD/auxT.
 */
#include "model/combinacion.h"

#include <algorithm>
#include <cmath>

namespace mv {

QuinielaBase::QuinielaBase() {
    for (int i = 0; i < kPartidos; ++i) signos[i] = {true, false, false};
    for (int i = 0; i < kPartidosConPleno; ++i) equipos[i] = "Partido" + std::to_string(i + 1);
}

int QuinielaBase::NumSignos(int partido) const {
    const auto& s = signos[partido];
    return int(s[0]) + int(s[1]) + int(s[2]);
}

bool QuinielaBase::ContarDoblesTriples(int& dobles, int& triples) const {
    dobles = 0;
    triples = 0;
    bool incompleta = false;
    for (int i = 0; i < kPartidos; ++i) {
        // Counting goes on past a match with no sign, so the counts stay complete; a single sign
        // adds nothing.
        switch (NumSignos(i)) {
            case 0:
                incompleta = true;
                break;
            case 2:
                ++dobles;
                break;
            case 3:
                ++triples;
                break;
            default:
                break;
        }
    }
    return incompleta;
}

double QuinielaBase::ColumnasSistema() const {
    int d = 0, t = 0;
    ContarDoblesTriples(d, t);
    // A match with no sign adds a factor of 1. Example: 2 doubles and 1 triple give 2² × 3 = 12
    // columns.
    return std::pow(2.0, d) * std::pow(3.0, t);
}

int QuinielaBase::CodigoPleno() const {
    std::string dos = plenoGoles;
    std::erase(dos, '-');
    return CodificarPlenoGoles(dos);
}

char QuinielaBase::LetraPronostico(int partido) const {
    const auto& s = signos[partido];
    // Bit 0 is "1", bit 1 "X", bit 2 "2". "1" and "2" give 1|4 = 5, which is kLetras[5] = '3'.
    const int mask = int(s[0]) | int(s[1]) << 1 | int(s[2]) << 2;
    static constexpr char kLetras[8] = {' ', '1', 'X', 'D', '2', '3', 'V', 'T'};
    return kLetras[mask];
}

Combinacion::Combinacion() {
    for (int k = 0; k < kPartidos; ++k) ColumnaGanadora[k] = 0;
    // The Pleno al 15 code runs from 1, so the result starts at the lowest code.
    ColumnaGanadora[14] = 1;
    for (int k = 1; k <= kNumFiltros; ++k) OrdenFiltros[k] = k;
}

bool Modelo::ContarDoblesTriples() { return comb.base.ContarDoblesTriples(auxD, auxT); }

std::span<const Columna> Modelo::ApuestasEnUso() const {
    // A negative count means no bets, and the span never runs past the stored bets.
    const std::size_t n = NumeroApuestas > 0 ? std::size_t(NumeroApuestas) : 0;
    return {ApuestasFinales.data(), std::min(n, ApuestasFinales.size())};
}

}  // namespace mv
