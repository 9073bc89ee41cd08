#pragma once
// Percentage tables of VALORACIONES and RANGOS: for each of the fourteen matches three
// percentages for "1", "X" and "2", kept in 14-line text files. The editors hold the
// table as the texts of their boxes; these routines build, write and read it and return
// their messages as texts for the caller to show.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Box texts per match (0..13): [0] "1", [1] "X", [2] "2", as the player typed them.
using TextosPorcentajes = std::array<std::array<std::string, 3>, 14>;

TextosPorcentajes PorcentajesACero();   // every box "0"
TextosPorcentajes Porcentajes503020();  // every match 50, 30, 20

// The file: per match the three texts separated by one blank, CR LF after each line.
std::string TextoFicheroPorcentajes(const TextosPorcentajes& t);
// The "marvento_PORCENTAJES.txt" view: each text left-aligned in a field of 7
// characters (a longer text keeps all its characters), CR LF after each line.
std::string TextoVistaPorcentajes(const TextosPorcentajes& t);
inline constexpr const char* kFicheroVistaPorcentajes = "marvento_PORCENTAJES.txt";
// Dialog filter list of the percentage files.
inline constexpr const char* kFiltroFicherosPorcentajes =
    "Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|";

struct ResultadoGuardarPorcentajes {
    bool correcto = false;
    std::string ruta;     // the path written (the chosen one with its ".txt")
    std::string mensaje;  // error text when not correcto
};
// Writes the table to the chosen path, its extension made ".txt"; the previous file is
// replaced only once the new one is complete.
ResultadoGuardarPorcentajes GuardarPorcentajes(const std::string& elegido,
                                               const TextosPorcentajes& t);

struct ResultadoCargarPorcentajes {
    enum class Estado { Correcto, Aviso, Error };
    Estado estado = Estado::Correcto;
    // Matches 1..partidosLeidos got new values (all 14 unless Error); the caller
    // leaves the other matches' boxes as they are.
    int partidosLeidos = 0;
    std::array<std::array<double, 3>, 14> valores{};
    TextosPorcentajes textos;      // the values as box texts in the user's notation
    std::vector<int> modificados;  // match numbers whose sum was corrected
    std::string mensaje;           // the warning or error text; "" when Correcto
};
ResultadoCargarPorcentajes LeerPorcentajes(std::string_view contenido);
// Reads only the file's first 14 lines; a line longer than kMaxLineaPorcentajes bytes is
// a bad line.
ResultadoCargarPorcentajes CargarPorcentajes(const std::string& ruta);
inline constexpr std::size_t kMaxLineaPorcentajes = 4096;

inline constexpr const char* kErrorCargarPorcentajes =
    "ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES";

}  // namespace mv
