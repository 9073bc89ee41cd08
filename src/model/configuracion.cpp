#include "model/configuracion.h"

#include <exception>
#include <string_view>

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/carpeta.h"
#include "platform/codigo_pagina.h"
#include "platform/lectura_acotada.h"

namespace mv {

double PrecioDeLinea(const std::string& linea) {
    const auto igual = linea.find('=');
    if (igual == std::string::npos) return kPrecioApuestaPorDefecto;
    if (Mayusculas(std::string_view(linea).substr(0, igual)) != "PRECIOAPUESTA")
        return kPrecioApuestaPorDefecto;
    // Blanks around the number do not make it another number.
    const std::string valor = Recortar(std::string_view(linea).substr(igual + 1));
    double precio = 0;
    if (!LeerDecimal(valor, precio)) return kPrecioApuestaPorDefecto;
    if (!(precio > 0 && precio <= 5)) return kPrecioApuestaPorDefecto;
    return precio;
}

Configuracion LeerConfiguracion(const std::filesystem::path& fichero) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichero, ec)) return {};
    // Only the lines a configuration has are read, each at most a setting's length: a
    // file of another kind by this name, however large, gives the defaults.
    LineasLeidas l;
    std::string error;
    if (!LeerLineas(fichero, {kMaxLineasConfiguracion, kMaxLineaConfiguracion, 256 * 1024}, l,
                    error) ||
        l.demasiadoGrande || l.primeraCortada != std::string::npos)
        return {};
    try {
        std::string bytes;
        for (const std::string& linea : l.lineas) bytes += linea + '\n';
        const auto lineas = PartirLineas(EsUtf8(bytes) ? bytes : Cp1252AUtf8(bytes));
        Configuracion c;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            if (i == 0) {
                c.precioApuesta = PrecioDeLinea(lineas[0]);
                continue;
            }
            const std::string_view linea = lineas[i];
            const auto igual = linea.find('=');
            if (igual == std::string::npos) continue;
            const std::string clave = Mayusculas(Recortar(linea.substr(0, igual)));
            const std::string valor = Recortar(linea.substr(igual + 1));
            if (valor.empty()) continue;
            if (clave == "SERVIDORDESCARGAS")
                c.servidorDescargas = valor;
            else if (clave == "WEB")
                c.web = valor;
            else if (clave == "CODIGOPUNTOVENTA")
                c.codigoPuntoVenta = valor;
            else if (clave == "SERVICIOSORTEOS")
                c.servicioSorteos = valor;
            else if (clave == "WEBOPERADOR")
                c.webOperador = valor;
        }
        return c;
    } catch (const std::exception&) {
        return {};
    }
}

Configuracion LeerConfiguracion() { return LeerConfiguracion(RutaPrograma(kFicheroConfiguracion)); }

}  // namespace mv
