#pragma once
// The list of bets to check of the multiple scrutiny: generated from the decided
// matches, drawn at random, and kept in the bets text file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/columna.h"

namespace mv {

class Aleatorio;

inline constexpr int kMaximoApuestasComprobar = 32766;

// The signs each match lets through: [match][0 "1", 1 "X", 2 "2"]. A match with none
// lets all three through.
using SignosPermitidos = std::array<std::array<bool, 3>, kPartidos>;

// Every combination of the allowed signs, match 1 slowest and each match in the order
// 1, X, 2, cut after the first 32766.
std::vector<std::string> GenerarApuestasComprobar(const SignosPermitidos& permitidos);

// `n` bets with each match's sign drawn among its allowed ones with equal chance, all
// from the one generator given.
std::vector<std::string> SortearApuestasComprobar(const SignosPermitidos& permitidos, int n,
                                                  Aleatorio& azar);

// The text as typed into the add box, upper-cased, when it is 14 or 15 signs "1", "X",
// "2"; empty otherwise.
std::string ApuestaTecleada(const std::string& texto);

struct LecturaApuestasComprobar {
    std::vector<std::string> apuestas;  // read before the end or the first bad line
    bool error = false;                 // a bad line or a read error stopped it
    // Why it stopped, in words for the player: the file could not be read (the system's
    // cause), it runs past the byte budget, line n is no bet, or memory ran out.
    std::string causa;
};

// Reads the bets text file: each line upper-cased, its first fourteen characters all
// "1", "X" or "2", at most 32766 bets (the lines after them are not read, nor the rest of a
// line, nor any line after one that is no bet). A NUL among the signs read is a file that is
// no text: nothing is kept, and the cause is kCausaNulos. A line
// longer than any bet is cut when read, so no line can exhaust memory, and a file that
// runs past kMaxFicheroTexto bytes before its last bet (a device, a pipe) is an error
// that keeps the bets read.
LecturaApuestasComprobar LeerApuestasComprobar(const std::filesystem::path& ruta);

// Writes one bet a line, CR LF, replacing the file only when complete; false and the
// system's error text on failure.
bool GuardarApuestasComprobar(const std::filesystem::path& ruta,
                              const std::vector<std::string>& apuestas, std::string& error);

}  // namespace mv
