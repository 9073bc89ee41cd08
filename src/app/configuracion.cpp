/*
 * Reads the bet price from the first line of the configuration file, falling back to the default
 * on a missing file, a read error, a wrong key or a bad value.
 */
#include "app/configuracion.h"

#include <algorithm>
#include <cctype>

#include "common/formato.h"
#include "platform/carpeta.h"
#include "platform/texto.h"

namespace mv {

double PrecioDeLinea(const std::string& linea) {
    const auto igual = linea.find('=');
    if (igual == std::string::npos) return kPrecioApuestaPorDefecto;
    std::string clave = linea.substr(0, igual);
    std::transform(clave.begin(), clave.end(), clave.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    // The key is compared case-insensitively but not trimmed, so "PRECIOAPUESTA =2" falls back to
    // the default.
    if (clave != "PRECIOAPUESTA") return kPrecioApuestaPorDefecto;
    // Blanks around the number do not make it another number.
    std::string valor = linea.substr(igual + 1);
    while (!valor.empty() && (valor.back() == ' ' || valor.back() == '\t')) valor.pop_back();
    double precio = 0;
    if (!LeerDecimal(valor, precio)) return kPrecioApuestaPorDefecto;
    // Only prices in (0, 5] are kept; "0" or "5.5" give the default, and NaN fails this test as
    // well.
    if (!(precio > 0 && precio <= 5)) return kPrecioApuestaPorDefecto;
    return precio;
}

double LeerConfiguracion(const std::filesystem::path& fichero) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichero, ec)) return kPrecioApuestaPorDefecto;
    std::string bytes, error;
    if (!LeerFichero(fichero, bytes, error)) return kPrecioApuestaPorDefecto;
    // Only the first line counts; with no line break, npos makes substr take the whole file.
    const auto fin = bytes.find_first_of("\r\n");
    return PrecioDeLinea(bytes.substr(0, fin));
}

double LeerConfiguracion() { return LeerConfiguracion(RutaPrograma(kFicheroConfiguracion)); }

}  // namespace mv
