#pragma once
// The configuration file of the program folder, "marvento_CONFIG.txt": the first line
// "PRECIOAPUESTA=<price>", later lines the server settings.
#include <cstddef>
#include <filesystem>
#include <string>

namespace mv {

inline constexpr double kPrecioApuestaPorDefecto = 0.75;
inline constexpr const char* kFicheroConfiguracion = "marvento_CONFIG.txt";
// Placeholder addresses of our own until the configuration names real ones.
inline constexpr const char* kServidorDescargasPorDefecto = "http://descargas.marvento.invalid/";
inline constexpr const char* kWebPorDefecto = "http://www.marvento.invalid/";
// The lottery operator's draw-data service and its web site (shown in the prize calculator).
inline constexpr const char* kServicioSorteosPorDefecto = "https://www.loteriasyapuestas.es/";
inline constexpr const char* kWebOperadorPorDefecto = "https://www.loteriasyapuestas.es";

inline constexpr std::size_t kMaxLineasConfiguracion = 64;
inline constexpr std::size_t kMaxLineaConfiguracion = 2048;

struct Configuracion {
    double precioApuesta = kPrecioApuestaPorDefecto;
    // Lines after the first, each KEY=value with the key upper-cased and blanks around
    // the value trimmed: SERVIDORDESCARGAS (base address of the download server) and WEB
    // (the maker's web site) and CODIGOPUNTOVENTA (the number of the lottery agency's point
    // of sale the bets are stamped at), SERVICIOSORTEOS (base address of the operator's
    // draw-data service) and WEBOPERADOR (the operator's web site). Missing keys keep the
    // defaults.
    std::string servidorDescargas = kServidorDescargasPorDefecto;
    std::string web = kWebPorDefecto;
    std::string servicioSorteos = kServicioSorteosPorDefecto;
    std::string webOperador = kWebOperadorPorDefecto;
    std::string codigoPuntoVenta;  // none until the player names one
};

// The price a first line gives: the key, upper-cased but not trimmed, must be
// PRECIOAPUESTA and the value a number in (0, 5]; "," and "." both count as the decimal
// mark, so a file written under either locale reads the same. Anything else: 0.75.
double PrecioDeLinea(const std::string& linea);

struct LecturaConfiguracion {
    Configuracion configuracion;  // every default when the file is refused
    // Why the file was refused, in Spanish; "" when it was read, or there is none.
    std::string causa;
};
// Reads the file: the whole first line (the price), and of each later line the key before its
// "=" and the value of a key it knows; only the first kMaxLineasConfiguracion lines. A
// missing file gives the defaults and no cause: a first start has none. Any other file that
// cannot be taken whole is refused, every setting left at its default: one that cannot be
// read, that is no text of one byte a character (LeerLineas), that has a line longer than
// kMaxLineaConfiguracion bytes, a NUL byte in what is read (kCausaNulos; one in a line past
// those read, or in a value no key is known for, is not read), or a first line that gives
// no price in (0, 5]. A UTF-8 mark is no part of the first line.
LecturaConfiguracion LeerFicheroConfiguracion(const std::filesystem::path& fichero);
// The settings alone, the cause left unsaid (the main window tells it at start-up).
Configuracion LeerConfiguracion(const std::filesystem::path& fichero);
// The file of the program folder.
Configuracion LeerConfiguracion();
std::filesystem::path RutaConfiguracion();
// What the player is told of a refused file at `ruta`.
std::string TextoConfiguracionRechazada(const std::string& ruta, const std::string& causa);

}  // namespace mv
