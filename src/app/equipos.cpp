#include "app/equipos.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <pugixml.hpp>
#include <string_view>
#include <system_error>

#include "common/cadenas.h"
#include "common/formato.h"
#include "common/texto_xml.h"
#include "platform/carpeta.h"
#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/referencias_xml.h"
#include "platform/codificacion_texto.h"
#include "platform/http.h"
#include "platform/lectura_acotada.h"
#include "platform/xml.h"

namespace mv {

namespace {

// A value of the document in UTF-8, at most `caracteres` characters: the document holds its
// file's own bytes with the references as written (AnalizarPartidos), and each value is read
// in its own code, a UTF-8 one as such and one of other bytes in the Windows code page (a
// file written so that declares no encoding), its references decoded with it, once.
std::string ValorLeido(std::string_view bytes, std::size_t caracteres) {
    const bool utf8 = EsUtf8(bytes) || std::none_of(bytes.begin(), bytes.end(), [](char c) {
                          return static_cast<unsigned char>(c) >= 0x80;
                      });
    return ValorXMLDePaginaAUtf8(bytes, utf8 ? CodigoTexto::ConMarca : CodigoTexto::PaginaWindows,
                                 caracteres);
}

// Parses a round file's or a base file's text (as TextoDeDocumento makes it) into `doc`, in
// place in `bytes` (which must outlive `doc`), without decoding references (ValorLeido does);
// its tags and attributes are counted first (more than `piezas`: `exceso` says so and nothing
// is parsed).
pugi::xml_parse_result AnalizarPartidos(std::string& bytes, pugi::xml_document& doc,
                                        std::size_t piezas, std::string& exceso) {
    if (exceso = ExcesoXML(bytes, bytes.size(), piezas); !exceso.empty()) return {};
    std::string_view texto(bytes);
    CodigoDeTexto(texto);  // a UTF-8 mark is no part of the document
    return doc.load_buffer_inplace(bytes.data() + (bytes.size() - texto.size()), texto.size(),
                                   kAnalisisSinReferencias, pugi::encoding_utf8);
}

bool LeerNumero(std::string_view texto, int& n) {
    const std::string t = Recortar(texto);
    if (t.empty() || t.size() > 6) return false;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    n = v;
    return true;
}

bool LeerEntradas(pugi::xml_node partidos, NombresPartidos& nombres, std::string& error) {
    for (pugi::xml_node e = partidos.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const pugi::xml_attribute numero = e.attribute("numero");
        const pugi::xml_attribute equipos = e.attribute("equipos");
        if (!numero || !equipos) {
            error = "partido sin los atributos numero y equipos";
            return false;
        }
        int n = 0;
        const std::string leido = ValorLeido(numero.value(), 40);
        if (!LeerNumero(leido, n) || n < 1 || n > 15) {
            error = "número de partido fuera de 1..15 (" + leido + ")";
            return false;
        }
        nombres[n - 1] = ValorLeido(equipos.value(), kCaracteresEquipo);
    }
    return true;
}

std::string TextoNoDisponible(long n, const std::string& web) {
    return "ERROR AL ABRIR EL FICHERO DE JORNADA (" + std::to_string(n) +
           ")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN " + web;
}

std::string TextoErrorJornada(const std::string& descripcion) {
    return "ERROR AL ABRIR EL FICHERO DE JORNADA (" + descripcion + ")";
}

}  // namespace

ListaEquipos CargarListaEquipos(const std::filesystem::path& fichero) {
    ListaEquipos l;
    std::error_code ec;
    if (!std::filesystem::exists(fichero, ec)) {
        l.mensaje = std::string("AVISO: FICHERO DE EQUIPOS (") + kFicheroEquipos +
                    ") NO ENCONTRADO, NO SE HA PODIDO CARGAR LA LISTA DE EQUIPOS";
        return l;
    }
    auto fallar = [&](const std::string& causa) {
        l.esError = true;
        l.mensaje = "ERROR AL CARGAR EL FICHERO DE EQUIPOS (" + causa + ")";
        return l;
    };
    // Only the start of each line is kept (enough for 14 characters of any kind) and at
    // most kMaxEquipos lines: a file of another kind, however large, cannot exhaust
    // the memory. Each start is kept as its line is read, in room for as many names as the
    // file's bytes hold; once all are read, the code of the whole text (UTF-8 when every line
    // is, else the Windows page) is known and each name is converted in its place: never the
    // whole text, nor a second copy of the lines.
    l.equipos.reserve(LineasQueCaben(fichero, 1, kMaxEquipos));
    bool utf8 = true;
    const auto linea = [&l, &utf8](std::string_view b) {
        std::string_view resto = b;
        utf8 = utf8 && CodigoDeTexto(resto) == CodigoTexto::Utf8;
        l.equipos.emplace_back(b);
        return true;
    };
    LineasLeidas leidas;
    std::string error;
    if (!LeerLineas(fichero, {kMaxEquipos, kMaxBytesLineaEquipos, kMaxFicheroEquipos}, linea,
                    leidas, error)) {
        l.equipos = {};
        return fallar(error);
    }
    try {
        // After a byte-order mark (the reading passes it over) a stray byte is the code page's.
        const CodigoTexto codigo = utf8               ? CodigoTexto::Utf8
                                   : leidas.marcaUtf8 ? CodigoTexto::ConMarca
                                                      : CodigoTexto::PaginaWindows;
        for (std::string& e : l.equipos) {
            e = PrimerosCaracteres(PiezaAUtf8(e, codigo), 14);
            // A name holds no NUL; one past its 14 characters is not read.
            if (ConNulo(e)) {
                l.equipos = {};
                return fallar(kCausaNulos);
            }
        }
    } catch (const std::exception&) {
        l.equipos.clear();
        return fallar("no hay memoria suficiente");
    }
    if (leidas.masLineas)
        return fallar("la lista tiene más de " + FormatoCuenta(double(kMaxEquipos)) + " equipos");
    if (leidas.demasiadoGrande) return fallar(TextoDemasiadoGrande(kMaxFicheroEquipos));
    return l;
}

ListaEquipos CargarListaEquipos() { return CargarListaEquipos(RutaPrograma(kFicheroEquipos)); }

std::string NombrePartido(const std::string& local, const std::string& visitante) {
    return local + "-" + visitante;
}

std::string DireccionJornada(const std::string& servidor, int jornada,
                             const std::string& temporada) {
    std::string url = servidor;
    if (url.empty() || url.back() != '/') url += '/';
    std::string t = temporada;
    for (char& c : t)
        if (c == '/') c = '-';
    return url + "xml/" + t + "_j" + TextoEntero(jornada, 2) + ".xml";
}

bool LeerPartidosXml(const pugi::xml_document& doc, NombresPartidos& nombres, std::string& error) {
    for (pugi::xml_node n1 = doc.first_child(); n1; n1 = n1.next_sibling()) {
        for (pugi::xml_node n2 = n1.first_child(); n2; n2 = n2.next_sibling()) {
            for (pugi::xml_node n3 = n2.first_child(); n3; n3 = n3.next_sibling()) {
                if (n3.type() != pugi::node_element || Mayusculas(n3.name()) != "PARTIDOS")
                    continue;
                if (!LeerEntradas(n3, nombres, error)) return false;
            }
        }
    }
    return true;
}

ResultadoPartidos DescargarJornada(const std::string& url, const std::string& web,
                                   std::chrono::milliseconds tiempoMaximo) {
    ResultadoPartidos r;
    r.estado = ResultadoPartidos::Estado::Error;
    OpcionesHttp op;
    op.tiempoMaximo = tiempoMaximo;
    // A round file is a few kilobytes; the limit counts the bytes after decompression.
    op.cuerpoMaximo = kMaxRespuestaJornada;
    RespuestaHttp resp = HttpGet(Recortar(url), op);
    if (!resp.completada) {
        r.mensaje = TextoErrorJornada(resp.error);
        return r;
    }
    if (!resp.Correcta()) {
        r.mensaje = TextoNoDisponible(resp.estado, web);
        return r;
    }
    // A reply in UTF-16 is read in UTF-8, its bytes let go first.
    if (std::string causa; !TextoDeDocumento(resp.cuerpo, kMaxRespuestaJornada, causa, true)) {
        r.mensaje = TextoErrorJornada(causa);
        return r;
    }
    // The parser reports a lack of memory as a status, never as an exception.
    pugi::xml_document doc;
    std::string exceso;
    const pugi::xml_parse_result p =
        AnalizarPartidos(resp.cuerpo, doc, kMaxElementosJornada, exceso);
    if (!exceso.empty()) {
        r.mensaje = TextoErrorJornada("la respuesta del servidor tiene demasiados elementos");
        return r;
    }
    if (!p) {
        r.mensaje = TextoNoDisponible(static_cast<long>(p.status), web);
        return r;
    }
    std::string error;
    NombresPartidos nombres;
    if (!LeerPartidosXml(doc, nombres, error)) {
        r.mensaje = TextoErrorJornada(error);
        return r;
    }
    r.estado = ResultadoPartidos::Estado::Correcto;
    r.nombres = std::move(nombres);
    return r;
}

ResultadoPartidos LeerPartidosDeFichero(const std::filesystem::path& fichero) {
    ResultadoPartidos r;
    const auto fallar = [&r](const std::string& causa) {
        r = ResultadoPartidos{};
        r.estado = ResultadoPartidos::Estado::Error;
        r.mensaje = std::string(kErrorPartidosDeFichero);
        if (!causa.empty()) r.mensaje += " (" + causa + ")";
        return r;
    };
    try {
        std::string bytes, error;
        std::error_code ec;
        if (std::filesystem::file_size(fichero, ec) > kMaxFicheroPartidos && !ec)
            return fallar(TextoDemasiadoGrande(kMaxFicheroPartidos));
        if (!LeerDocumento(fichero, bytes, error, kMaxFicheroPartidos)) return fallar(error);
        // Parsed in place and in the file's own bytes: the tree refers to the bytes read, no
        // copy of them is made, and only the names kept are converted.
        pugi::xml_document doc;
        std::string exceso;
        const pugi::xml_parse_result p = AnalizarPartidos(bytes, doc, kMaxPiezasPartidos, exceso);
        if (!exceso.empty()) return fallar(exceso);
        if (!p) return fallar(CausaNoXML(bytes, p));
        if (!LeerPartidosXml(doc, r.nombres, error)) {
            r.estado = ResultadoPartidos::Estado::Error;
            r.mensaje = "ERROR AL CARGAR LOS PARTIDOS";
        } else if (std::none_of(r.nombres.begin(), r.nombres.end(),
                                [](const auto& n) { return n.has_value(); })) {
            // A well-formed file of another kind (a prize, group or directory file).
            return fallar(kSinPartidos);
        }
    } catch (...) {
        return fallar(CausaExcepcionActual());
    }
    return r;
}

}  // namespace mv
