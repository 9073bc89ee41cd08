#pragma once
// Team names of the round: the list of teams "equipos.txt", the round file of the
// download server, and the `Partidos` element of a base file.
//
// How frmSeleccionEquipos drives it:
//  - load: CargarListaEquipos(); show `mensaje` (Aviso/Error box) when it is not empty;
//    put `equipos` in all 30 combo boxes (even after an error: the items read stay).
//  - a combo click: txtPartido(i) := NombrePartido(home item, away item).
//  - a round/season combo click: txtFicheroInternet := DireccionJornada(
//    LeerConfiguracion().servidorDescargas, round, season).
//  - "Conectar": show lblDescargando, run DescargarJornada(text of txtFicheroInternet,
//    LeerConfiguracion().web) off the user-interface thread (QtConcurrent) and wait
//    for it with the window locked; then: Correcto -> txtPartido(i) := nombres[i] where
//    set, and the main window takes this window's round and season; otherwise the error
//    box `mensaje` and all fifteen boxes emptied. Hide the panel and lblDescargando.
//  - "J": ask for a base file (filter kFiltroFicheroBase, title kTituloPartidosDeFichero);
//    on a chosen file LeerPartidosDeFichero(path): txtPartido(i) := nombres[i] where set
//    (also after a later entry failed), then the error box `mensaje` when not empty.
#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/combinacion.h"

namespace pugi {
class xml_document;
}

namespace mv {

inline constexpr const char* kFicheroEquipos = "equipos.txt";
inline constexpr const char* kFiltroFicheroBase =
    "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";
inline constexpr const char* kTituloPartidosDeFichero = "Cargar partidos de la quiniela";
// The list of teams: the first 14 characters of each line, in file order (a UTF-8 file
// is taken as such; bytes that are not UTF-8 are read as Windows-1252; a file that is no
// text of one byte a character is refused, as LeerLineas refuses it, and so is one with a NUL
// among a name's 14 characters, naming kCausaNulos; one past them is not read). At most
// kMaxEquipos lines are read: a longer list, or one whose lines run past
// kMaxFicheroEquipos bytes, is an error that keeps the teams read.
inline constexpr std::size_t kMaxEquipos = 1000;
inline constexpr std::size_t kMaxBytesLineaEquipos = 64;  // 14 characters of up to 4 bytes
inline constexpr std::size_t kMaxFicheroEquipos = std::size_t{1} << 20;
struct ListaEquipos {
    std::vector<std::string> equipos;  // UTF-8
    bool esError = false;              // `mensaje` is an error (else a warning)
    std::string mensaje;               // empty when the whole list was read
};
ListaEquipos CargarListaEquipos(const std::filesystem::path& fichero);
ListaEquipos CargarListaEquipos();  // "equipos.txt" of the program folder

// Home team, "-", away team.
std::string NombrePartido(const std::string& local, const std::string& visitante);

// Address of a round file: base address (a "/" is added when missing), "xml/", the season
// with "/" turned into "-", "_j", the round with two digits, ".xml".
std::string DireccionJornada(const std::string& servidor, int jornada,
                             const std::string& temporada);

// Names found for matches 1..15 at [0..14]; matches no entry names stay unset.
using NombresPartidos = std::array<std::optional<std::string>, 15>;

// Walks a document as the window reads it: its top-level nodes, their children, and
// theirs; every node there named "PARTIDOS" (any case) holds entries with the attributes
// "numero" (1..15) and "equipos". False at the first entry without both attributes or
// with a number outside 1..15 (the names found before it stay in `nombres`). A name is kept
// in UTF-8 (bytes that are not UTF-8 read as Windows-1252), at most kCaracteresEquipo
// characters of it. The document is parsed without decoding its references: they are
// decoded with each value, as characters, never as bytes of the code page.
bool LeerPartidosXml(const pugi::xml_document& doc, NombresPartidos& nombres, std::string& error);

struct ResultadoPartidos {
    enum class Estado { Correcto, Error };
    Estado estado = Estado::Correcto;
    NombresPartidos nombres;
    std::string mensaje;  // the error box's text
};

// The download of a round file. Any status outside 200..299 or a reply that is not XML:
// "ERROR AL ABRIR EL FICHERO DE JORNADA (" n ")" CR LF "PUEDE QUE EL FICHERO NO ESTE
// DISPONIBLE, CONSULTE EN " web, with n the status (or the parser's error code for a
// 2xx reply that does not parse); no answer (no connection, time-out) or a bad entry:
// "ERROR AL ABRIR EL FICHERO DE JORNADA (" description ")". On error `nombres` is empty.
// A reply larger than kMaxRespuestaJornada bytes once decompressed, or holding more than
// kMaxElementosJornada elements, is refused: "ERROR AL ABRIR EL FICHERO DE JORNADA ("
// description ")".
inline constexpr std::size_t kMaxRespuestaJornada = std::size_t{1} << 20;
inline constexpr std::size_t kMaxElementosJornada = 10000;
ResultadoPartidos DescargarJornada(
    const std::string& url, const std::string& web,
    std::chrono::milliseconds tiempoMaximo = std::chrono::milliseconds(20000));

// The names of a base file on disk: kErrorPartidosDeFichero when it does not parse (no
// names), "ERROR AL CARGAR LOS PARTIDOS" when an entry is bad (the names before it stay).
// A file that cannot be read (a folder, a device or a pipe past the cap or without data), a
// file larger than kMaxFicheroPartidos bytes, or of more than kMaxPiezasPartidos tags and
// attributes (DemasiadosElementosXML), is refused before it is parsed, and a well-formed
// file that names no match (a file of another kind) after it; the cause is named in
// parentheses after kErrorPartidosDeFichero, as is why a file does not parse (empty,
// compressed, the kind of fault). Both caps are the base file loader's own. The file is
// parsed in its own bytes, and only the names kept become UTF-8; a file in UTF-16 with its
// mark is read in UTF-8 (LeerDocumento: the cap holds for its bytes and for its UTF-8 text).
inline constexpr std::size_t kMaxFicheroPartidos = std::size_t{16} << 20;
inline constexpr std::size_t kMaxPiezasPartidos = 200000;
inline constexpr const char* kErrorPartidosDeFichero = "Error al abrir el fichero con los partidos";
inline constexpr const char* kSinPartidos = "el fichero no contiene ningún partido";
ResultadoPartidos LeerPartidosDeFichero(const std::filesystem::path& fichero);

}  // namespace mv
