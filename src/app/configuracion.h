#pragma once
// The one-line configuration file of the program folder: "PRECIOAPUESTA=<price>".
#include <filesystem>
#include <string>

namespace mv {

inline constexpr double kPrecioApuestaPorDefecto = 0.75;
inline constexpr const char* kFicheroConfiguracion = "marvento_CONFIG.txt";

// The price a first line gives: the key, upper-cased but not trimmed, must be
// PRECIOAPUESTA and the value a number in (0, 5]; "," and "." both count as the decimal
// mark, so a file written under either locale reads the same. Anything else: 0.75.
double PrecioDeLinea(const std::string& linea);

// Reads the first line of the file; a missing or unreadable file gives 0.75.
double LeerConfiguracion(const std::filesystem::path& fichero);
// The file of the program folder.
double LeerConfiguracion();

}  // namespace mv
