#include "results/ficheros_premios.h"

#include <algorithm>
#include <new>
#include <pugixml.hpp>

#include "common/cadenas.h"
#include "common/formato.h"
#include "common/texto_xml.h"
#include "model/temporadas.h"
#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/referencias_xml.h"
#include "platform/codificacion_texto.h"
#include "platform/guardado_atomico.h"
#include "platform/http.h"
#include "platform/lectura_acotada.h"
#include "platform/xml.h"

namespace mv {

namespace {

constexpr const char* kCategorias[kCategoriasPremio] = {"15", "14", "13", "12", "11", "10"};

// A box's text as the file keeps it: a number in one form whatever the locale, an empty
// box as "0" (it counts 0), anything else as it stands.
std::string TextoFijo(const std::string& caja, std::string (*escribir)(double)) {
    if (Recortar(caja).empty()) return "0";
    const auto v = LeerNumeroUsuario(caja);
    return v ? escribir(*v) : caja;
}

std::string CuentaFija(double v) { return TextoNumero(v, '.'); }

// A file's text quoted in a message: its start only, in UTF-8, cut where a character begins.
// The tree holds the file's own bytes, and only what reaches a message is converted: a file
// in the code page never costs a copy three times its size.
std::string Citado(std::string_view bytes, CodigoTexto codigo) {
    constexpr std::size_t kLargo = 24;
    // Enough characters to fill the bytes shown; only they are converted.
    bool entero = false;
    const std::string texto = ValorXMLAUtf8(bytes, codigo, kLargo, &entero);
    std::size_t corte = std::min(texto.size(), kLargo);
    while (corte < texto.size() && corte > 0 &&
           (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80)
        --corte;
    std::string r(1, '\'');
    r.append(texto, 0, corte);
    r += corte < texto.size() || !entero ? "...'" : "'";
    return r;
}

// The longest number or season a reader compares; a longer value is none of them.
constexpr std::size_t kCaracteresNumero = 64;

struct Lectura {
    bool cargado = false;
    bool error = false;
    std::string descripcion;
};

// Fills the block's rows from the children of a round; false with the reason at the first
// entry that cannot be read.
bool LeerJornada(const pugi::xml_node& jornada, PremiosSorteo& p, std::string& error,
                 CodigoTexto codigo) {
    // A round found starts from an empty block: rows the file lacks never keep another
    // round's prizes.
    p = PremiosSorteoVacios();
    for (pugi::xml_node n = jornada.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        const std::string nombre = Mayusculas(n.name());
        for (int k = 0; k < kCategoriasPremio; ++k) {
            if (nombre != std::string("PREMIOS_DE") + kCategorias[k]) continue;
            const pugi::xml_attribute ganadores = n.attribute("numeroPremios");
            const pugi::xml_attribute euros = n.attribute("euros");
            if (!ganadores) {
                error = "falta el atributo numeroPremios en " + PiezaAUtf8(n.name(), codigo);
                return false;
            }
            if (!euros) {
                error = "falta el atributo euros en " + PiezaAUtf8(n.name(), codigo);
                return false;
            }
            // Compared in UTF-8: a value of the code page is decoded first (references too).
            std::string decodificado;
            std::int64_t acertantes = 0;
            if (!LeerCuentaAgrupada(
                    ValorXMLComparado(ganadores.value(), codigo, kCaracteresNumero, decodificado),
                    acertantes)) {
                error = "el número de acertantes " + Citado(ganadores.value(), codigo) +
                        " no es un número";
                return false;
            }
            double v = 0;
            const std::string_view texto = RecortarEnSitio(euros.value());
            switch (LeerImporte(
                RecortarEnSitio(ValorXMLComparado(texto, codigo, kCaracteresNumero, decodificado)),
                v)) {
                case LecturaImporte::Numero:
                    break;
                case LecturaImporte::Ambiguo:
                    error = "el premio " + Citado(texto, codigo) +
                            " es ambiguo: no se sabe si su separador es el de los miles o el "
                            "de los decimales";
                    return false;
                case LecturaImporte::NoNumero:
                    error = "el premio " + Citado(texto, codigo) + " no es un número";
                    return false;
            }
            if (!PremioAdmitido(v)) {
                error = TextoPremioExcesivo(Citado(texto, codigo));
                return false;
            }
            p.acertantes[k] = FormatoCuenta(double(acertantes));
            p.premios[k] = FormatoDinero(v);
        }
    }
    return true;
}

// The round's number and season as the tree holds them (no copy of a value is made).
bool AtributosJornada(const pugi::xml_node& j, std::string_view& numero,
                      std::string_view& temporada, std::string& error, CodigoTexto codigo) {
    const pugi::xml_attribute n = j.attribute("numero");
    const pugi::xml_attribute t = j.attribute("Temporada");
    if (!n) {
        error = "falta el atributo numero en " + PiezaAUtf8(j.name(), codigo);
        return false;
    }
    if (!t) {
        error = "falta el atributo Temporada en " + PiezaAUtf8(j.name(), codigo);
        return false;
    }
    numero = n.value();
    temporada = t.value();
    return true;
}

// The round and season of a player's file as the selectors list them; the round's number
// as the selector writes it in `jornada`.
bool JornadaValida(std::string_view numero, std::string_view temporada, std::string& jornada,
                   std::string& enLista, std::string& error, CodigoTexto codigo) {
    std::string decodificado;
    long long n = 0;
    if (!LeerEntero(ValorXMLComparado(numero, codigo, kCaracteresNumero, decodificado), n) ||
        n < 1 || n > 99) {
        error = "la jornada " + Citado(numero, codigo) + " no es válida";
        return false;
    }
    const auto temporadas = ListaTemporadas();
    const auto t = std::find(temporadas.begin(), temporadas.end(),
                             ValorXMLComparado(temporada, codigo, kCaracteresNumero, decodificado));
    if (t == temporadas.end()) {
        error = "la temporada " + Citado(temporada, codigo) + " no es válida";
        return false;
    }
    jornada = std::to_string(n);
    enLista = *t;
    return true;
}

// The three levels the reader looks at: top-level nodes with children, their children
// with children, and their children named "JORNADAS".
template <typename F>
bool RecorrerJornadas(const pugi::xml_document& doc, F&& f) {
    for (pugi::xml_node n1 = doc.first_child(); n1; n1 = n1.next_sibling())
        for (pugi::xml_node n2 = n1.first_child(); n2; n2 = n2.next_sibling())
            for (pugi::xml_node n3 = n2.first_child(); n3; n3 = n3.next_sibling())
                if (n3.type() == pugi::node_element && Mayusculas(n3.name()) == "JORNADAS")
                    if (!f(n3)) return false;
    return true;
}

constexpr unsigned kOpcionesLectura =
    kAnalisisSinReferencias | pugi::parse_comments | pugi::parse_pi;

// The most bytes TextoAUtf8 can make of `bytes`: a byte of the Windows code page becomes up
// to three in UTF-8. Known before the conversion, so that a file of such bytes never costs
// three times its size only to be refused.
std::size_t LargoUtf8Maximo(std::string_view bytes) {
    std::size_t altos = 0;
    for (const unsigned char c : bytes) altos += c >= 0x80;
    return bytes.size() + 2 * altos;
}

// Parses a prize file's bytes into `doc`, in place in `texto` (which must outlive `doc`, and
// may be the string `bytes` views: then no copy of them is made at all): its
// cost is bounded before it begins, the text at most kTamanoMaximoPremios bytes once in UTF-8
// and at most kElementosMaximosPremios tags and attributes (a text in UTF-16 with its mark is
// held to the cap on its own bytes and on its UTF-8, TextoDeDocumento, and read in UTF-8; a
// `respuesta` is named so in the cause). The tree holds the text's own bytes; `codigo` says
// how its values become UTF-8 (ValorXMLAUtf8, ValorXMLComparado). False with the cause of a
// refusal, or with an empty cause and the parser's status.
bool AnalizarPremios(std::string_view bytes, std::string& texto, pugi::xml_document& doc,
                     CodigoTexto& codigo, std::string& causa, pugi::xml_parse_status& estado,
                     bool respuesta = false) {
    if (bytes.size() > kTamanoMaximoPremios) {
        causa = TextoDemasiadoGrande(kTamanoMaximoPremios);
        return false;
    }
    std::string_view documento;
    std::string utf8;
    if (!TextoDeDocumento(bytes, documento, utf8, kTamanoMaximoPremios, causa, respuesta))
        return false;
    if (documento.data() == utf8.data()) {
        // The UTF-16 bytes are let go where they are the text's own; the UTF-8 is read as any
        // UTF-8 text, its tags and attributes counted where no byte of a character passes for a
        // "<".
        texto = std::move(utf8);
        bytes = texto;
    }
    // The text as the program's other files are read: UTF-8, or the Windows code page
    // where the bytes are not UTF-8, so that no byte is lost on the way to a save. Only a text
    // that is not UTF-8 grows once in UTF-8.
    std::string_view sinMarca = bytes;
    codigo = CodigoDeTexto(sinMarca);
    if (codigo != CodigoTexto::Utf8 && LargoUtf8Maximo(bytes) > kTamanoMaximoPremios) {
        causa = TextoDemasiadoGrande(kTamanoMaximoPremios);
        return false;
    }
    causa =
        ExcesoXML(bytes, std::max(bytes.size(), kTamanoMaximoPremios), kElementosMaximosPremios);
    if (!causa.empty()) return false;
    const bool propios = bytes.data() == texto.data() && bytes.size() == texto.size();
    bytes = sinMarca;
    if (!propios) texto.assign(bytes);
    const pugi::xml_parse_result p =
        doc.load_buffer_inplace(texto.data() + (texto.size() - bytes.size()), bytes.size(),
                                kOpcionesLectura, pugi::encoding_utf8);
    estado = p.status;
    return bool(p);
}

}  // namespace

PremiosSorteo PremiosSorteoVacios() {
    PremiosSorteo p;
    p.acertantes.fill("0");
    p.premios.fill("0");
    return p;
}

std::string NombrePorDefectoPremios(int jornada, const std::string& temporada) {
    std::string t = temporada;
    for (char& c : t)
        if (c == '/') c = '-';
    return t + "_j" + TextoEntero(jornada, 2) + "_1X2_premios.xml";
}

std::string RutaFicheroPremios(const std::string& elegida) {
    std::string r = elegida;
    const std::size_t desde = r.size() > 6 ? r.size() - 6 : 0;
    const auto punto = r.rfind('.');
    if (punto != std::string::npos && punto >= desde) r.erase(punto);
    return r + ".xml";
}

std::string DireccionPremiosTemporada(const std::string& servidor, const std::string& temporada) {
    std::string url = servidor;
    if (url.empty() || url.back() != '/') url += '/';
    std::string t = temporada;
    for (char& c : t)
        if (c == '/') c = '-';
    return url + "xml/" + t + "_1X2_premiostotales.xml";
}

std::string TextoFicheroPremios(const DatosFicheroPremios& d) {
    std::string combinacion;
    for (char c : d.combinacion)
        if (c != '-') combinacion += c;
    std::string s;
    const auto linea = [&s](const std::string& l) { s += l + "\r\n"; };
    linea("<XML>");
    linea("<QuinielaBASE>");
    linea("<DatosGeneracionFicheroXML fecha='" + CodificarTextoXML(d.fecha) + "' hora='" +
          CodificarTextoXML(d.hora) + "'/>");
    linea("<Programa nombre='MARVENTO' version='10Di4 (r04)' />");
    linea("<Jornadas>");
    linea("<Jornada numero='" + CodificarTextoXML(d.jornada) + "' Temporada='" +
          CodificarTextoXML(d.temporada) + "'>");
    linea("<ColumnaGanadora valor='" + CodificarTextoXML(combinacion) + "' />");
    for (int k = 0; k < kCategoriasPremio; ++k)
        linea(std::string("<Premios_De") + kCategorias[k] + " numeroPremios='" +
              CodificarTextoXML(TextoFijo(d.premios.acertantes[k], CuentaFija)) + "' euros='" +
              CodificarTextoXML(TextoFijo(d.premios.premios[k], TextoImporteFichero)) + "' />");
    linea("</Jornada>");
    linea("</Jornadas>");
    linea("</QuinielaBASE>");
    linea("</XML>");
    return s;
}

namespace {

// The reader of a player's file, parsed in `texto` (see AnalizarPremios); on an error `causa`
// holds what the message names between its parentheses, so that the writer can refuse in
// the same words.
ResultadoPremios LeerPremiosJugador(std::string_view bytes, std::string& texto,
                                    std::string& causa) {
    ResultadoPremios r;
    r.premios = PremiosSorteoVacios();
    try {
        pugi::xml_document doc;
        CodigoTexto codigo = CodigoTexto::Utf8;
        pugi::xml_parse_status estado = pugi::status_ok;
        if (!AnalizarPremios(bytes, texto, doc, codigo, causa, estado)) {
            if (causa.empty()) causa = std::to_string(int(estado));
            r.estado = ResultadoPremios::Estado::Error;
            r.mensaje = "ERROR AL ABRIR EL FICHERO XML (" + causa + ")";
            return r;
        }
        PremiosSorteo leidos;
        bool cargado = false;
        std::string error;
        const bool bien = RecorrerJornadas(doc, [&](const pugi::xml_node& jornadas) {
            const pugi::xml_node primero = jornadas.first_child();
            if (!primero) {
                error = PiezaAUtf8(jornadas.name(), codigo) + " no tiene ninguna jornada";
                return false;
            }
            if (primero.type() != pugi::node_element || Mayusculas(primero.name()) != "JORNADA")
                return true;
            std::string_view numero, temporada;
            if (!AtributosJornada(primero, numero, temporada, error, codigo) ||
                !JornadaValida(numero, temporada, r.jornada, r.temporada, error, codigo))
                return false;
            r.hayJornada = true;
            cargado = true;
            return LeerJornada(primero, leidos, error, codigo);
        });
        if (!bien) {
            causa = error;
            r.estado = ResultadoPremios::Estado::Error;
            r.mensaje = "ERROR AL ABRIR EL FICHERO XML (" + error + ")";
            return r;
        }
        if (!cargado) {
            causa = "no hay ninguna jornada";
            r.mensaje = "NO SE HA CARGADO NINGUN DATO DEL FICHERO XML";
            return r;
        }
        r.estado = ResultadoPremios::Estado::Cargado;
        r.premios = leidos;
        r.mensaje = "SE HAN CARGADO LOS PREMIOS DEL FICHERO XML";
    } catch (const std::bad_alloc&) {
        causa = "memoria insuficiente";
        r = ResultadoPremios{};
        r.premios = PremiosSorteoVacios();
        r.estado = ResultadoPremios::Estado::Error;
        r.mensaje = "ERROR AL ABRIR EL FICHERO XML (" + causa + ")";
    }
    return r;
}

}  // namespace

ResultadoPremios LeerTextoPremios(const std::string& bytes) {
    std::string texto, causa;
    return LeerPremiosJugador(bytes, texto, causa);
}

bool GuardarFicheroPremios(const std::filesystem::path& ruta, const DatosFicheroPremios& d,
                           std::string& error) {
    try {
        const std::string texto = TextoFicheroPremios(d);
        // The file's own reader judges the text first: nothing is written that it would
        // refuse, and the refusal is in its words.
        std::string copia, causa;
        if (LeerPremiosJugador(texto, copia, causa).estado != ResultadoPremios::Estado::Cargado) {
            error = causa;
            return false;
        }
        return EscribirFicheroSeguro(ruta, texto, error);
    } catch (const std::exception& e) {
        error = CausaExcepcion(e);
        return false;
    }
}

ResultadoPremios LeerFicheroPremios(const std::filesystem::path& fichero) {
    std::error_code ec;
    const auto tam = std::filesystem::file_size(fichero, ec);
    if (!ec && tam > kTamanoMaximoPremios) {
        ResultadoPremios r;
        r.premios = PremiosSorteoVacios();
        r.estado = ResultadoPremios::Estado::Error;
        r.mensaje =
            "ERROR AL ABRIR EL FICHERO XML (" + TextoDemasiadoGrande(kTamanoMaximoPremios) + ")";
        return r;
    }
    std::string bytes, error;
    if (!LeerDocumento(fichero, bytes, error, kTamanoMaximoPremios)) {
        ResultadoPremios r;
        r.premios = PremiosSorteoVacios();
        r.estado = ResultadoPremios::Estado::Error;
        r.mensaje = "ERROR AL ABRIR EL FICHERO XML (" + error + ")";
        return r;
    }
    std::string causa;
    return LeerPremiosJugador(bytes, bytes, causa);
}

ResultadoPremios DescargarPremiosTemporada(const std::string& url, const std::string& jornada,
                                           const std::string& temporada, const std::string& web,
                                           std::chrono::milliseconds tiempoMaximo) {
    ResultadoPremios r;
    r.premios = PremiosSorteoVacios();
    r.estado = ResultadoPremios::Estado::Error;
    const std::string errorPremios = "ERROR AL ABRIR EL FICHERO DE PREMIOS (";
    try {
        OpcionesHttp op;
        op.tiempoMaximo = tiempoMaximo;
        op.cuerpoMaximo = kTamanoMaximoPremios;
        op.cabeceras = {"Content-Type: text/xml",         "Pragma: no-cache",
                        "Cache-Control: no-cache",        "Cache-Control: no-store",
                        "Cache-Control: must-revalidate", "Expires: -1"};
        RespuestaHttp resp = HttpGet(Recortar(url), op);
        if (!resp.completada) {
            r.mensaje = errorPremios + DescripcionErrorHttp(resp) + ")";
            return r;
        }
        if (!resp.Correcta()) {
            r.mensaje = errorPremios + "el servidor respondió con el estado " +
                        std::to_string(resp.estado) + ")";
            return r;
        }
        std::string causa;
        pugi::xml_document doc;
        CodigoTexto codigo = CodigoTexto::Utf8;
        pugi::xml_parse_status estado = pugi::status_ok;
        if (!AnalizarPremios(resp.cuerpo, resp.cuerpo, doc, codigo, causa, estado, true)) {
            r.mensaje = causa.empty()
                            ? errorPremios + std::to_string(int(estado)) +
                                  ")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN " + web
                            : errorPremios + causa + ")";
            return r;
        }
        PremiosSorteo leidos = PremiosSorteoVacios();
        bool cargado = false;
        std::string error;
        const bool bien = RecorrerJornadas(doc, [&](const pugi::xml_node& jornadas) {
            for (pugi::xml_node j = jornadas.first_child(); j; j = j.next_sibling()) {
                if (j.type() != pugi::node_element || Mayusculas(j.name()) != "JORNADA") continue;
                std::string_view numero, temp;
                if (!AtributosJornada(j, numero, temp, error, codigo)) return false;
                std::string n, t;
                if (ValorXMLComparado(numero, codigo, kCaracteresNumero, n) != jornada ||
                    ValorXMLComparado(temp, codigo, kCaracteresNumero, t) != temporada)
                    continue;
                cargado = true;
                if (!LeerJornada(j, leidos, error, codigo)) return false;
            }
            return true;
        });
        if (!bien) {
            r.mensaje = errorPremios + error + ")";
            return r;
        }
        if (!cargado) {
            r.estado = ResultadoPremios::Estado::SinDatos;
            r.mensaje = "NO HAY DATOS PARA LA JORNADA: " + jornada + ", TEMPORADA: " + temporada +
                        "\r\nPUEDE QUE EL FICHERO NO ESTE ACTUALIZADO, CONSULTE EN " + web;
            return r;
        }
        r.estado = ResultadoPremios::Estado::Cargado;
        r.premios = leidos;
        r.mensaje =
            "SE HAN CARGADO LOS PREMIOS DE LA JORNADA: " + jornada + ", TEMPORADA: " + temporada;
    } catch (const std::exception& e) {
        r = ResultadoPremios{};
        r.premios = PremiosSorteoVacios();
        r.estado = ResultadoPremios::Estado::Error;
        r.mensaje = errorPremios + CausaExcepcion(e) + ")";
    }
    return r;
}

}  // namespace mv
