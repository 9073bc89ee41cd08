#pragma once
// The group file of GRUPOS DE CBS: one group, its loaded columns with their hit ranges,
// kept apart in an XML file with the envelope of the base file, so a group of up to
// 10000 loaded columns (which the base file never carries) can be saved and opened again.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/definiciones_cb.h"

namespace mv {

// What a group file carries.
struct GrupoCBFichero {
    std::string fichero;  // nombreFicheroGrupoCB
    std::int32_t minColumnas = 0;
    std::int32_t maxColumnas = 0;
    // [match 1..14]: 1 selected (entries 0 and 15 unused).
    std::array<std::uint8_t, 16> partidos{};
    std::vector<ColumnaGrupoCB> columnas;
};

// The signs of a loaded column: its positions holding a sign, counted from the first up
// to the first without one.
int SignosColumnaGrupoCB(const ColumnaGrupoCB& c);

// Selected matches among 1..14.
int PartidosGrupoCB(const std::array<std::uint8_t, 16>& partidos);

// The group g of a definition as a group file holds it (its first GruposCBNumColumnas
// loaded columns).
GrupoCBFichero GrupoCBDeDefinicion(const DefGruposCB& d, int g);

// Puts a group read from a file into group g: file name, bounds, matches 1..14 (match 15
// is kept), the loaded columns and their count.
void PonerGrupoCB(DefGruposCB& d, int g, const GrupoCBFichero& grupo);

// The file's text: one element per line ended by CR LF, attribute values in single
// quotes. `numero` is the group on screen, `orden` and `activado` the filter's slot and
// switch; `fecha` and `hora` are the moment of writing in the user's formats. Each
// column's `valor` is its first k signs, k being the selected matches.
std::string TextoFicheroGrupoCB(const GrupoCBFichero& grupo, int numero, int orden, bool activado,
                                const std::string& fecha, const std::string& hora);

// Writes the text to the path after checking that it parses (a temporary file renamed
// over the target, so a failed save leaves any earlier file whole). False with the
// cause, in Spanish, in `error`.
bool GuardarFicheroGrupoCB(const std::filesystem::path& ruta, const std::string& texto,
                           std::string& error);

// Reading a group file. The whole file is read and checked before anything of the
// definition changes.
struct AperturaGrupoCB {
    enum class Resultado {
        Leido,         // `grupo` holds the group
        NoAnaliza,     // not well-formed XML (`codigo` is the parser's status)
        SignoErroneo,  // a column's sign other than "1", "X", "2" among its first signs
        Fallo,         // anything else (`error` says what)
    };
    Resultado resultado = Resultado::Fallo;
    int codigo = 0;
    std::string error;
    GrupoCBFichero grupo;
};

// Largest group file read (10000 columns take well under one megabyte).
inline constexpr std::size_t kMaxBytesFicheroGrupoCB = std::size_t{8} << 20;
// Most tags and attributes (DemasiadosElementosXML) of a group file read: the writer's
// 10000 columns hold four each, its frame and longest file name a few thousand more; a
// file of more is refused before it is parsed, and a save never writes one.
inline constexpr std::size_t kMaxPiezasFicheroGrupoCB = 60000;

AperturaGrupoCB LeerTextoGrupoCB(std::string_view bytes);
AperturaGrupoCB LeerFicheroGrupoCB(const std::filesystem::path& ruta);

// Loaded columns from a bets text file: at most 10000 lines, each upper-cased, its first
// k characters "1", "X" or "2" (the rest of the line ignored); positions past k hold no
// sign and every range is 0..14. The whole file is read first: false (nothing in
// `columnas`) when a line's first k characters are not all signs (`error` empty: the
// window's own words say it), or, with the cause in Spanish in `error`, when it cannot be
// read, is too large, holds no line, is no text of one byte a character (LeerLineas; a
// UTF-8 mark is no part of the first line) or holds a NUL among the signs read (kCausaNulos;
// one past a line's first k characters, or after a line that is no column, is passed over).
bool LeerApuestasGrupoCB(const std::filesystem::path& ruta, int k,
                         std::vector<ColumnaGrupoCB>& columnas, std::string& error);

}  // namespace mv
