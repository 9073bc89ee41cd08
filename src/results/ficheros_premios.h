#pragma once
// Prize files: the player's file of one round and the season file of the download server,
// one XML tree (XML / QuinielaBASE / Jornadas / Jornada with ColumnaGanadora and
// Premios_De15 .. Premios_De10). Element names are compared in any case, attribute names
// exactly.
#include <chrono>
#include <filesystem>
#include <string>

#include "results/calculadora_premios.h"

namespace mv {

inline constexpr const char* kFiltroPremios =
    "Ficheros de Premios (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";
inline constexpr const char* kTituloGuardarPremios = "Guardar Premios en formato XML";
inline constexpr const char* kTituloAbrirPremios = "Abrir Premios en formato XML";
// Neither file is anywhere near this; a larger one is refused before it is parsed.
inline constexpr std::size_t kTamanoMaximoPremios = 8u * 1024u * 1024u;
// A season's file holds a few hundred elements; a parsed tree costs many times its text, so
// a file of millions of empty elements is refused before it is parsed.
inline constexpr std::size_t kElementosMaximosPremios = 100000;

// The draw prizes block: winners and prize per winner of categories 15..10, as the boxes
// show them.
struct PremiosSorteo {
    TextosCategorias acertantes;  // "#,#,0"
    TextosCategorias premios;     // "#,##0.00"
};
// The cleared block: every box "0".
PremiosSorteo PremiosSorteoVacios();

// "2015-2016_j05_1X2_premios.xml" for round 5 of 2015/2016.
std::string NombrePorDefectoPremios(int jornada, const std::string& temporada);
// The chosen path with ".xml": an extension within the last six characters is replaced.
std::string RutaFicheroPremios(const std::string& elegida);
// The season file: base (a "/" added when missing), "xml/", the season with "-" for "/",
// "_1X2_premiostotales.xml".
std::string DireccionPremiosTemporada(const std::string& servidor, const std::string& temporada);

struct DatosFicheroPremios {
    std::string fecha, hora;  // when the file is written, as the player reads them
    std::string jornada;      // the round selector's text
    std::string temporada;    // the season selector's text
    std::string combinacion;  // the draw's combination as shown ("-" are removed)
    PremiosSorteo premios;
};
// The file's text, lines ended by CR LF, attributes single-quoted and escaped. Amounts are
// written in one form whatever the locale (winners as plain digits, prizes with "." as the
// decimal mark and never in a form that reads as digit groups), so a file loads alike on
// every machine; an empty box is written "0", one that is not a number as it stands.
std::string TextoFicheroPremios(const DatosFicheroPremios& d);
// Writes the file (replacing it); false with the reason when it could not be written. The
// text is first read back by LeerTextoPremios's own checks: a round, a season, a count or a
// prize that the reader would refuse is refused here, the reason in the reader's words
// ("la jornada '...' no es válida"), and nothing is written.
bool GuardarFicheroPremios(const std::filesystem::path& ruta, const DatosFicheroPremios& d,
                           std::string& error);

struct ResultadoPremios {
    enum class Estado { Cargado, SinDatos, Error };
    Estado estado = Estado::SinDatos;
    std::string mensaje;  // for the message box: a notice unless Estado::Error
    // Round and season of the player's file (set even when a later entry fails).
    std::string jornada, temporada;
    bool hayJornada = false;
    PremiosSorteo premios;  // the rows read; the cleared block unless Cargado
};

// A player's file: the first child of Jornadas, when it is a Jornada, gives the round,
// the season and the prizes. The bytes are read as UTF-8 or, where they are not, as
// Windows-1252. The round must be one of the selector's (1..99) and the season one of its
// list; the winners are counts and the prizes amounts, with or without digit groups ("1.234"
// winners are 1234; a prize of "1.234" is refused as ambiguous).
ResultadoPremios LeerFicheroPremios(const std::filesystem::path& fichero);
// The same reading from a text (the file's bytes).
ResultadoPremios LeerTextoPremios(const std::string& bytes);

// The season file: downloaded, then every Jornada whose `numero` and `Temporada` equal
// the given texts is read. `web` is the maker's address quoted when the file is missing or
// lacks the round.
ResultadoPremios DescargarPremiosTemporada(
    const std::string& url, const std::string& jornada, const std::string& temporada,
    const std::string& web,
    std::chrono::milliseconds tiempoMaximo = std::chrono::milliseconds(30000));

}  // namespace mv
