#pragma once
// Possible prizes: late in a round, with one to three matches still open, what the bet set
// wins for every way the open matches can end.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "common/columna.h"

namespace mv {

// What the scrutiny window holds of the fourteen matches.
struct PartidosEscrutinio {
    std::array<bool, kPartidos> marcado{};             // chkMarcado: decided
    std::array<std::string, kPartidos> signo;          // txtCActual: "1", "X", "2" or ""
    std::array<std::string, kPartidos> filaBase;       // lstBase: "1  ", "1X ", ...
    std::array<std::string, kPartidos> nombrePartido;  // lblNumero tooltips
};

// A match is open when it is not marked decided, and also when it is marked but its
// result box holds no sign: a match without a result cannot be taken as decided.
bool PartidoAbierto(const PartidosEscrutinio& p, int partido);
int PartidosAbiertos(const PartidosEscrutinio& p);

// The refusal in front of the window, or nothing when one to three matches are open.
std::optional<std::string> RechazoPosiblesPremios(const PartidosEscrutinio& p);

// The text of the window, every line ended by CR LF: the open matches' names, a blank
// line, then per outcome of the open matches (first open match varying slowest, each in
// the order 1, X, 2) its signs, " - " and the prizes from 15 down to 10 hits, or
// " - Sin premios". An open match allows the signs of its base row, all three when the
// row shows none. `pleno` is the result's Pleno al 15 code.
std::string TextoPosiblesPremios(const PartidosEscrutinio& p, std::span<const Columna> apuestas,
                                 int pleno);

}  // namespace mv
