#pragma once
// The base file's loader: the whole set-up, or one filter replaced or added to.
#include <cstddef>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "model/combinacion.h"
#include "platform/codigo_pagina.h"

namespace mv {

// Larger files are refused unread.
inline constexpr std::size_t kMaxBytesBase = std::size_t{16} << 20;
// A parsed tree costs many times its text: a file of more tags and attributes (counted by
// DemasiadosElementosXML) is refused before it is parsed. The largest file the program
// writes, every filter at its fullest, holds far fewer; and at kMaxBytesBase the worst
// file still taken parses within four times its size.
inline constexpr std::size_t kMaxPiezasBase = 200000;

struct PeticionCarga {
    std::string clave;       // "" (or blanks): the whole set-up; else one filter's key
    bool reemplazar = true;  // one filter: replace it (true) or add the file's blocks (false)
    std::string temporada;   // whole load: the season the reset shows
};

struct ResultadoCarga {
    // The file parsed as a base file and the set-up took it (a whole load reset first).
    // False: nothing changed, and the report holds the FICHERO line.
    bool aplicado = false;
    std::string informe;      // the load report: "label : description" CR LF lines
    bool avisoAscii = false;  // the file names the bets file the base was imported from
};

// Loads the document in `bytes` (UTF-8, or Windows-1252 when it is not valid UTF-8).
// A whole load applies the file's base, its Pleno al 15 and bets file name only when the
// base is not one imported from bets (comb.desdeFichero false).
ResultadoCarga CargarQuinielaBase(std::string_view bytes, Combinacion& comb,
                                  const PeticionCarga& peticion);
// The same from a file; a file that cannot be read or is too large changes nothing.
ResultadoCarga CargarQuinielaBaseDeFichero(const std::filesystem::path& ruta, Combinacion& comb,
                                           const PeticionCarga& peticion);

// The filter a `Filtro` element names: its `nombre` without blanks at either end,
// upper-cased, against the 22 keys; -1 when none. Loader and reader both match this way.
int IndiceFiltroPorNombre(std::string_view nombre);

// Reads one `Filtro` element: position, switch and the filter's section; at most one
// line goes to the report, under the filter's label. `codigo`: how the document's values
// become UTF-8 (a code page's values hold their references as written).
void LeerFiltroXML(pugi::xml_node filtro, Combinacion& comb, bool reemplazar, std::string& informe,
                   CodigoTexto codigo = CodigoTexto::Utf8);

// Why a text cannot be a base file before it is parsed (larger than kMaxBytesBase, or more
// than kMaxPiezasBase tags and attributes), in words for the player; "" when it may be one.
// The loader refuses such a text, and a save never writes one.
std::string ExcesoBase(std::string_view bytes);

// The report line of a file that is not a base file.
inline constexpr std::string_view kErrorFichero =
    "Error al abrir el fichero con las condiciones de la quiniela.\r\n"
    "Puede que el fichero no este en formato Marvento.";

}  // namespace mv
