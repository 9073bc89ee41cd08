/*
 * Reads the program folder's configuration file, bounded in size. The first line must give the bet
 * price. Later KEY=value lines may set one of five settings. Any refusal resets every setting to
 * its default and keeps a Spanish cause for TextoConfiguracionRechazada. PrecioDeLinea and the
 * reader share one price check, CausaPrecio.
 */
#include "model/configuracion.h"

#include <cerrno>
#include <exception>
#include <string_view>

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/carpeta.h"
#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/lectura_acotada.h"

namespace mv {

namespace {

// The price the first line gives, or why it gives none.
std::string CausaPrecio(std::string_view linea, double& precio) {
    const auto igual = linea.find('=');
    // The key is not trimmed, so "PRECIOAPUESTA =0.8" is refused. The value, though, is trimmed.
    if (igual == std::string::npos || Mayusculas(linea.substr(0, igual)) != "PRECIOAPUESTA")
        return "la primera línea no da el precio por apuesta (PRECIOAPUESTA=precio)";
    // Blanks around the number do not make it another number.
    const std::string valor = Recortar(linea.substr(igual + 1));
    // Only the first 40 characters are quoted, with an ellipsis after them, so an overlong value
    // cannot flood the message.
    const std::string citado = "el precio por apuesta '" + PrimerosCaracteres(valor, 40) +
                               (valor.size() > 40 ? "…'" : "'");
    double p = 0;
    if (!LeerDecimal(valor, p)) return citado + " no es un número";
    // The negated test also refuses a NaN. "5" passes, while "0" and "5.01" are refused.
    if (!(p > 0 && p <= 5)) return citado + " no es mayor que 0 y menor o igual que 5";
    precio = p;
    return {};
}

}  // namespace

double PrecioDeLinea(const std::string& linea) {
    double precio = kPrecioApuestaPorDefecto;
    // CausaPrecio writes the price only when it gives no cause.
    return CausaPrecio(linea, precio).empty() ? precio : kPrecioApuestaPorDefecto;
}

LecturaConfiguracion LeerFicheroConfiguracion(const std::filesystem::path& fichero) {
    LecturaConfiguracion r;
    // The whole configuration is reset, so a setting read before the fault does not survive.
    const auto rechazar = [&r](std::string causa) {
        r.configuracion = Configuracion{};
        r.causa = std::move(causa);
        return r;
    };
    std::error_code ec;
    const auto estado = std::filesystem::status(fichero, ec);
    // A status error other than not_found falls through, and LeerLineas reports it.
    if (estado.type() == std::filesystem::file_type::not_found) return r;
    // A pipe or a device by this name is not waited for at every start.
    if (!ec && !std::filesystem::is_regular_file(estado))
        return rechazar(std::filesystem::is_directory(estado) ? TextoErrorSistema(EISDIR)
                                                              : "no es un fichero normal");
    // Only the lines a configuration has are read, each at most a setting's length: a
    // file of another kind by this name, however large, is refused unread.
    LineasLeidas l;
    std::string error;
    // Reading stops at 64 lines of 2048 bytes each, or at 256 KiB in all.
    if (!LeerLineas(fichero, {kMaxLineasConfiguracion, kMaxLineaConfiguracion, 256 * 1024}, l,
                    error))
        return rechazar(error);
    // primeraCortada counts from 0, while the player's line numbers count from 1.
    if (l.primeraCortada != std::string::npos)
        return rechazar("la línea " + FormatoCuenta(double(l.primeraCortada + 1)) +
                        " es demasiado larga (más de " +
                        FormatoCuenta(double(kMaxLineaConfiguracion)) + " bytes)");
    if (l.demasiadoGrande) return rechazar(TextoDemasiadoGrande(256 * 1024));
    try {
        std::string bytes;
        // The lines are joined again so that the encoding test sees the whole text. Text that is
        // not UTF-8 is converted by Cp1252AUtf8.
        for (const std::string& linea : l.lineas) bytes += linea + '\n';
        const auto lineas = PartirLineas(EsUtf8(bytes) ? bytes : Cp1252AUtf8(bytes));
        Configuracion& c = r.configuracion;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const std::string_view linea = lineas[i];
            if (i == 0) {
                if (ConNulo(linea)) return rechazar(kCausaNulos);
                const std::string causa = CausaPrecio(linea, c.precioApuesta);
                if (!causa.empty()) return rechazar(causa);
                continue;
            }
            const auto igual = linea.find('=');
            // A line without "=" is skipped, not refused.
            if (igual == std::string::npos) continue;
            // A NUL in any key refuses the file. The value of an unknown key is never checked.
            if (ConNulo(linea.substr(0, igual))) return rechazar(kCausaNulos);
            const std::string clave = Mayusculas(Recortar(linea.substr(0, igual)));
            std::string* ajuste = clave == "SERVIDORDESCARGAS"  ? &c.servidorDescargas
                                  : clave == "WEB"              ? &c.web
                                  : clave == "CODIGOPUNTOVENTA" ? &c.codigoPuntoVenta
                                  : clave == "SERVICIOSORTEOS"  ? &c.servicioSorteos
                                  : clave == "WEBOPERADOR"      ? &c.webOperador
                                                                : nullptr;
            if (!ajuste) continue;  // nor is the value of a key it does not know read
            if (ConNulo(linea.substr(igual + 1))) return rechazar(kCausaNulos);
            const std::string valor = Recortar(linea.substr(igual + 1));
            // An empty value keeps the default. With a repeated key, the last non-empty value
            // wins.
            if (!valor.empty()) *ajuste = valor;
        }
        return r;
    } catch (const std::exception&) {
        // Any exception while the lines are built is reported as lack of memory.
        return rechazar(TextoErrorSistema(ENOMEM));
    }
}

Configuracion LeerConfiguracion(const std::filesystem::path& fichero) {
    return LeerFicheroConfiguracion(fichero).configuracion;
}

std::filesystem::path RutaConfiguracion() { return RutaPrograma(kFicheroConfiguracion); }

Configuracion LeerConfiguracion() { return LeerConfiguracion(RutaConfiguracion()); }

std::string TextoConfiguracionRechazada(const std::string& ruta, const std::string& causa) {
    // The message is split into two lines with "\r\n".
    return "ERROR AL LEER EL FICHERO DE CONFIGURACIÓN " + ruta + " (" + causa +
           ").\r\nSe usarán los valores por defecto: precio por apuesta " +
           FormatoDinero(kPrecioApuestaPorDefecto) + " euros.";
}

}  // namespace mv
