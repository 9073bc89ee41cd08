#include "submission/sellado.h"

#include <chrono>
#include <exception>
#include <new>
#include <pugixml.hpp>

#include "common/cadenas.h"
#include "common/texto_xml.h"
#include "platform/aleatorio.h"
#include "platform/codigo_pagina.h"
#include "platform/referencias_xml.h"
#include "platform/codificacion_texto.h"
#include "platform/http.h"
#include "platform/lista_xml.h"
#include "platform/xml.h"
#include "submission/codificacion_sellado.h"

namespace mv {

namespace {

constexpr const char* kFinConexion = "Fin conexión ... ";
constexpr const char* kUrlDesconocida = "URL desconocida";

// A value of a reply, parsed with its references as written (kAnalisisSinReferencias), in
// UTF-8 and at most `caracteres` characters of it (`entero`, when given, says whether it was
// taken whole): its references decoded as every reader of the program decodes them (never a
// cut, a NUL or bytes that are not UTF-8), its UTF-8 text as it is, a byte that begins no
// character read as the code page's character.
std::string Leido(std::string_view valor, std::size_t caracteres, bool* entero = nullptr) {
    return ValorXMLAUtf8(valor, CodigoTexto::ConMarca, caracteres, entero);
}

// Whether a value of a reply is `texto` once read.
bool Es(std::string_view valor, std::string_view texto, std::string& guardado) {
    return ValorXMLComparado(valor, CodigoTexto::ConMarca, texto.size() + 1, guardado) == texto;
}

bool EnBlanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A reply's text (TextoDeDocumento) parsed into `doc`: one made in `propio` (a UTF-16 reply's
// UTF-8) is parsed in place, so that the reply, its UTF-8 and the parser's copy are never
// held at once.
pugi::xml_parse_result AnalizarRespuesta(std::string_view texto, std::string& propio,
                                         pugi::xml_document& doc) {
    if (texto.data() == propio.data())
        return doc.load_buffer_inplace(propio.data(), propio.size(), kAnalisisSinReferencias,
                                       pugi::encoding_utf8);
    return doc.load_buffer(texto.data(), texto.size(), kAnalisisSinReferencias);
}

std::string CajaError(long numero, const std::string& descripcion) {
    return "ERROR " + std::to_string(numero) + ": " + descripcion;
}

// A failure no step expects: the same path as any other error of that step.
void Excepcion(const std::exception_ptr& e, long& numero, std::string& descripcion) {
    numero = kErrorInterno;
    try {
        std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        descripcion = "memoria insuficiente";
    } catch (const std::exception& x) {
        descripcion = x.what();
    } catch (...) {
        descripcion = "error inesperado";
    }
}

// The error path of the look-up: the log ends with the description, a box shows it.
void ErrorDirectorio(SalidaSellado& salida, long numero, const std::string& descripcion) {
    salida.Registrar(kFinConexion + descripcion, false);
    salida.Mostrar(CajaError(numero, descripcion), SalidaSellado::Caja::Error);
}

// The error path of the submission: the log names the reply's description (or says that
// none was read), the box the failure itself.
void ErrorEnvio(SalidaSellado& salida, long numero, const std::string& descripcion,
                const std::string& descripcionLeida) {
    salida.Registrar(
        "ERROR: " + (EnBlanco(descripcionLeida) ? std::string(kUrlDesconocida) : descripcionLeida),
        false);
    salida.Mostrar(CajaError(numero, descripcion), SalidaSellado::Caja::Error);
}

std::string FaltaAtributo(const char* atributo, const char* donde) {
    return std::string("falta el atributo \"") + atributo + "\" en " + donde;
}

// The nodes both documents are read from: the grandchildren of the root element.
template <class F>
void RecorrerNietos(const pugi::xml_document& doc, F&& visitar) {
    for (pugi::xml_node n1 = doc.first_child(); n1; n1 = n1.next_sibling())
        for (pugi::xml_node n2 = n1.first_child(); n2; n2 = n2.next_sibling())
            for (pugi::xml_node n3 = n2.first_child(); n3; n3 = n3.next_sibling())
                if (n3.type() == pugi::node_element && !visitar(n3)) return;
}

// Walks the list where it stands, each item read alone: a list of millions of items costs
// nothing to read.
bool JuegoActivado(std::string_view lista, const std::string& juego) {
    const std::string buscado = Mayusculas(juego);
    std::string leido;
    bool activado = false;
    RecorrerListaXML(lista, std::size_t(-1), [&](std::string_view pieza) {
        activado = EsEnMayusculas(
            ValorXMLComparado(pieza, CodigoTexto::ConMarca, buscado.size() + 1, leido), buscado);
        return !activado;
    });
    return activado;
}

}  // namespace

std::string DireccionDirectorio(const std::string& servidor) {
    std::string url = Recortar(servidor);
    if (url.empty() || url.back() != '/') url += '/';
    return url + "xml/" + kFicheroDirectorio;
}

bool EsDireccionWeb(std::string_view url) {
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    std::size_t esquema = 0;
    if (Mayusculas(url.substr(0, 7)) == "HTTP://")
        esquema = 7;
    else if (Mayusculas(url.substr(0, 8)) == "HTTPS://")
        esquema = 8;
    else
        return false;
    return url.size() > esquema && url[esquema] != '/' && url[esquema] != '?' &&
           url[esquema] != '#';
}

ConsultaDirectorio BuscarPuntoVenta(std::string_view xml, const std::string& codigo,
                                    const std::string& juego) {
    ConsultaDirectorio c;
    std::string_view texto;
    std::string propio;
    if (!TextoDeDocumento(xml, texto, propio, kDirectorioMaximo, c.error, true)) {
        c.estado = ConsultaDirectorio::Estado::ErrorEntrada;
        c.numeroError = kErrorCodificacion;
        return c;
    }
    if (DemasiadosElementosXML(texto, kEtiquetasDirectorioMaximas)) {
        c.estado = ConsultaDirectorio::Estado::ErrorEntrada;
        c.numeroError = kErrorDemasiadosElementos;
        c.error = "el directorio de puntos de venta tiene demasiados elementos";
        return c;
    }
    pugi::xml_document doc;
    if (!AnalizarRespuesta(texto, propio, doc)) return c;
    std::string leido;
    c.estado = ConsultaDirectorio::Estado::NoActivado;
    RecorrerNietos(doc, [&](pugi::xml_node n) {
        if (!EsEnMayusculas(n.name(), "RECEPTOR")) return true;
        // An entry without a number is not this point of sale's, whatever else it lacks.
        const pugi::xml_attribute numero = n.attribute("numero");
        if (!numero || !Es(numero.value(), codigo, leido)) return true;
        for (const char* a : {"fecha", "url", "juegosactivados"})
            if (!n.attribute(a)) {
                c.estado = ConsultaDirectorio::Estado::ErrorEntrada;
                c.numeroError = kErrorAtributoDirectorio;
                c.error = FaltaAtributo(a, "la entrada del punto de venta");
                return false;
            }
        // Only an address of its room is read: a byte of the code page is three in UTF-8.
        bool entera = false;
        std::string url = Leido(n.attribute("url").value(), kDireccionMaxima, &entera);
        if (!entera || !EsDireccionWeb(url))
            c.estado = ConsultaDirectorio::Estado::NoActivado;
        else if (!JuegoActivado(n.attribute("juegosactivados").value(), juego))
            c.estado = ConsultaDirectorio::Estado::JuegoNoActivado;
        else {
            c.estado = ConsultaDirectorio::Estado::Validado;
            c.url = std::move(url);
        }
        return false;
    });
    return c;
}

RespuestaPortal LeerRespuestaPortal(std::string_view xml) {
    RespuestaPortal r;
    std::string_view texto;
    std::string propio;
    if (!TextoDeDocumento(xml, texto, propio, kRespuestaMaxima, r.error, true)) {
        r.codigoXml = kErrorCodificacion;
        return r;
    }
    if (DemasiadosElementosXML(texto, kEtiquetasRespuestaMaximas)) {
        r.codigoXml = kErrorDemasiadosElementos;
        return r;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result p = AnalizarRespuesta(texto, propio, doc);
    if (!p) {
        r.codigoXml = static_cast<long>(p.status);
        return r;
    }
    r.xml = true;
    // Each value is taken as it is read: a later attribute that is missing leaves the
    // earlier ones in place, as the log then shows the description already read.
    auto leer = [&](pugi::xml_node n, const char* atributo, std::string& destino,
                    const char* donde) {
        const pugi::xml_attribute a = n.attribute(atributo);
        if (!a) {
            r.completa = false;
            r.error = FaltaAtributo(atributo, donde);
            return false;
        }
        destino = Leido(a.value(), kDescripcionMaxima);
        return true;
    };
    RecorrerNietos(doc, [&](pugi::xml_node n) {
        const std::string_view nombre = n.name();
        if (EsEnMayusculas(nombre, "ESTADO"))
            return leer(n, "codigo", r.codigo, "el estado de la respuesta") &&
                   leer(n, "descripcion", r.descripcion, "el estado de la respuesta");
        if (EsEnMayusculas(nombre, "FICHERO"))
            return leer(n, "nombre", r.nombre, "el fichero de la respuesta");
        return true;
    });
    return r;
}

CheckSellado GenerarCheck(Aleatorio& g) {
    auto cifra = [&](int desde, int cuantas) {
        int v = desde + static_cast<int>(g.Siguiente() * cuantas);
        return char('0' + (v > desde + cuantas - 1 ? desde + cuantas - 1 : v));
    };
    std::string primero, segundo;
    for (int i = 0; i < 5; ++i) primero += cifra(1, 9);
    for (int i = 0; i < 4; ++i) segundo += cifra(1, 9);
    CheckSellado c;
    const char k = cifra(0, 10);
    c.alfabeto = k - '0';
    c.texto = primero + k + segundo;
    return c;
}

std::string CuerpoSellado(const std::string& juego, const std::string& check, std::int64_t n,
                          const std::string& payload) {
    std::string s;
    s.reserve(payload.size() + 100);
    s += "juego=" + juego;
    s += "&origen=";
    s += kOrigenSellado;
    s += "&check=" + check;
    s += "&check2=" + std::to_string(n);
    s += "&version=";
    s += kVersionSellado;
    s += "&apuestas=";
    s += payload;
    return s;
}

std::string DireccionPaginaPortal(const std::string& url, const std::string& juego,
                                  const std::string& nombre) {
    return url + "?juego=" + juego + "&origen=" + kOrigenSellado +
           "&nombre=" + CodificarFormulario(nombre);
}

void ConsultarDirectorioPuntosVenta(const PeticionSellado& p, SalidaSellado& salida) {
    std::string url;
    try {
        salida.Registrar("Conectando ...\r\n", true);
        OpcionesHttp op;
        op.tiempoMaximo = p.tiempoMaximoDirectorio;
        op.cuerpoMaximo = kDirectorioMaximo;
        RespuestaHttp r = HttpGet(p.direccionDirectorio, op);
        if (!r.completada) {
            ErrorDirectorio(salida, r.codigoError, DescripcionErrorHttp(r));
            return;
        }
        // Only the text counts: a directory that parses is read whatever the status.
        const ConsultaDirectorio c = BuscarPuntoVenta(r.cuerpo, p.codigoPuntoVenta, p.juego);
        if (c.estado == ConsultaDirectorio::Estado::NoXml) {
            salida.Registrar(std::string(kFinConexion) + "error en la conexión a Internet", false);
            return;
        }
        salida.Registrar("Obteniendo datos ...\r\n", false);
        switch (c.estado) {
            case ConsultaDirectorio::Estado::ErrorEntrada:
                ErrorDirectorio(salida, c.numeroError, c.error);
                return;
            case ConsultaDirectorio::Estado::NoActivado:
                salida.Registrar(std::string(kFinConexion) + "Portal no activado", false);
                return;
            case ConsultaDirectorio::Estado::JuegoNoActivado:
                salida.Registrar(
                    std::string(kFinConexion) + "El Juego no esta activado en el portal", false);
                return;
            default:
                break;
        }
        salida.Registrar("Datos validados\r\n", false);
        url = c.url;
    } catch (...) {
        long numero = 0;
        std::string descripcion;
        Excepcion(std::current_exception(), numero, descripcion);
        ErrorDirectorio(salida, numero, descripcion);
        return;
    }
    EnviarApuestasPortal(p, url, salida);
}

void EnviarApuestasPortal(const PeticionSellado& p, const std::string& url, SalidaSellado& salida) {
    std::string descripcionLeida;
    try {
        salida.Registrar("Generando ...\r\n", false);
        Aleatorio g;
        g.Sembrar(std::chrono::system_clock::now().time_since_epoch().count());
        const CheckSellado check = GenerarCheck(g);
        salida.Registrar("Enviando Combinación ...\r\n", false);

        static const std::vector<Columna> kNinguna;
        std::string payload, error;
        salida.MostrarContador(true);
        const bool codificado = CodificarApuestasSellado(
            p.ApuestasFinales ? *p.ApuestasFinales : kNinguna, check.alfabeto, p.apuestas, payload,
            error, [&](std::int64_t n) { salida.Contar(n); });
        salida.MostrarContador(false);
        if (!codificado) {
            ErrorEnvio(salida, kErrorApuestas, error, descripcionLeida);
            return;
        }

        const std::string cuerpo = CuerpoSellado(p.juego, check.texto, p.apuestas, payload);
        std::string().swap(payload);
        OpcionesHttp op;
        op.tiempoMaximo = p.tiempoMaximoPortal;
        op.cuerpoMaximo = kRespuestaMaxima;
        // libcurl writes the length in bytes; no "100-continue" round trip for large sets.
        op.cabeceras = {"Connection: close", "Expect:"};
        const RespuestaHttp r = HttpPost(url, cuerpo, "application/x-www-form-urlencoded", op);
        if (!r.completada) {
            ErrorEnvio(salida, r.codigoError, DescripcionErrorHttp(r), descripcionLeida);
            return;
        }

        const RespuestaPortal rp = LeerRespuestaPortal(r.cuerpo);
        if (!rp.xml) {
            // A reply refused for its encoding says which it is.
            const std::string codigo =
                std::to_string(rp.codigoXml) + (rp.error.empty() ? "" : ": " + rp.error);
            salida.Mostrar("ERROR DE RESPUESTA DEL PORTAL (" + codigo + ")",
                           SalidaSellado::Caja::Error);
            salida.Registrar("ERROR: " + codigo + "\r\n", false);
            return;
        }
        descripcionLeida = rp.descripcion;
        if (!rp.completa) {
            ErrorEnvio(salida, kErrorAtributoRespuesta, rp.error, descripcionLeida);
            return;
        }
        salida.Registrar("Abriendo portal ...\r\n", false);
        if (rp.codigo != "OK") {
            const std::string d =
                EnBlanco(rp.descripcion) ? std::string(kUrlDesconocida) : rp.descripcion;
            salida.Registrar("ERROR: " + d, false);
            salida.Mostrar("ERROR: " + d, SalidaSellado::Caja::Error);
            return;
        }
        // Whether a browser takes the page is not ours to judge: the success follows.
        salida.AbrirPagina(DireccionPaginaPortal(url, p.juego, rp.nombre));
        salida.Registrar("Envío finalizado correctamente", false);
        salida.Mostrar(
            "Envío finalizado correctamente.\r\nContinue el proceso de sellado en el portal de su "
            "navegador.",
            SalidaSellado::Caja::Informacion);
    } catch (...) {
        long numero = 0;
        std::string descripcion;
        Excepcion(std::current_exception(), numero, descripcion);
        salida.MostrarContador(false);
        ErrorEnvio(salida, numero, descripcion, descripcionLeida);
    }
}

}  // namespace mv
