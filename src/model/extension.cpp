/*
 * Splits the path after its last slash so folder dots never count, cuts a short final suffix from
 * the file name, and appends the new extension.
 */
#include "model/extension.h"

namespace mv {

std::string AjustarExtension(const std::string& ruta, const std::string& extension) {
    const auto barra = ruta.find_last_of('/');
    const std::string carpeta = barra == std::string::npos ? "" : ruta.substr(0, barra + 1);
    std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    const auto punto = nombre.find_last_of('.');
    if (punto != std::string::npos && nombre.size() - punto <= 6) nombre.resize(punto);
    return carpeta + nombre + extension;
}

}  // namespace mv
