#include "results/ficheros_premios.h"

#include <cctype>
#include <cstdio>
#include <new>
#include <pugixml.hpp>

#include "common/cadenas.h"
#include "common/formato.h"
#include "common/texto_xml.h"
#include "platform/http.h"
#include "platform/texto.h"

namespace mv {

namespace {

constexpr const char* kCategorias[kCategoriasPremio] = {"15", "14", "13", "12", "11", "10"};

bool SoloDigitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Plain number text with "." as the decimal mark, whatever the locale.
std::string NumeroFijo(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string AcertantesFijo(const std::string& caja) {
    const auto v = LeerNumeroUsuario(caja);
    if (!v) return caja;
    return NumeroFijo(*v);
}

std::string PremioFijo(const std::string& caja) {
    const auto v = LeerNumeroUsuario(caja);
    if (!v) return caja;
    return NumeroFijo(*v);
}

// The winners as the block shows them: a plain count gets its digit groups.
std::string AcertantesDeFichero(const std::string& texto) {
    if (SoloDigitos(texto) && texto.size() <= 15) return FormatoCuenta(std::stod(texto));
    return texto;
}

struct Lectura {
    bool cargado = false;
    bool error = false;
    std::string descripcion;
};

// Fills the block's rows from the children of a round; false with the reason at the first
// entry that cannot be read.
bool LeerJornada(const pugi::xml_node& jornada, PremiosSorteo& p, std::string& error) {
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
                error = "falta el atributo numeroPremios en " + std::string(n.name());
                return false;
            }
            if (!euros) {
                error = "falta el atributo euros en " + std::string(n.name());
                return false;
            }
            double v = 0;
            const std::string texto = Recortar(euros.value());
            if (!LeerDecimal(texto, v)) {
                error = "el premio '" + texto + "' no es un número";
                return false;
            }
            p.acertantes[k] = AcertantesDeFichero(ganadores.value());
            p.premios[k] = FormatoDinero(v);
        }
    }
    return true;
}

bool AtributosJornada(const pugi::xml_node& j, std::string& numero, std::string& temporada,
                      std::string& error) {
    const pugi::xml_attribute n = j.attribute("numero");
    const pugi::xml_attribute t = j.attribute("Temporada");
    if (!n) {
        error = "falta el atributo numero en " + std::string(j.name());
        return false;
    }
    if (!t) {
        error = "falta el atributo Temporada en " + std::string(j.name());
        return false;
    }
    numero = n.value();
    temporada = t.value();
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

constexpr unsigned kOpcionesLectura = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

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
    char dos[16];
    std::snprintf(dos, sizeof dos, "%02d", jornada);
    return t + "_j" + dos + "_1X2_premios.xml";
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
              CodificarTextoXML(AcertantesFijo(d.premios.acertantes[k])) + "' euros='" +
              CodificarTextoXML(PremioFijo(d.premios.premios[k])) + "' />");
    linea("</Jornada>");
    linea("</Jornadas>");
    linea("</QuinielaBASE>");
    linea("</XML>");
    return s;
}

bool GuardarFicheroPremios(const std::filesystem::path& ruta, const DatosFicheroPremios& d,
                           std::string& error) {
    try {
        return EscribirFicheroSeguro(ruta, TextoFicheroPremios(d), error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

ResultadoPremios LeerTextoPremios(const std::string& bytes) {
    ResultadoPremios r;
    r.premios = PremiosSorteoVacios();
    try {
        pugi::xml_document doc;
        const pugi::xml_parse_result p =
            doc.load_buffer(bytes.data(), bytes.size(), kOpcionesLectura);
        if (!p) {
            r.estado = ResultadoPremios::Estado::Error;
            r.mensaje = "ERROR AL ABRIR EL FICHERO XML (" + std::to_string(int(p.status)) + ")";
            return r;
        }
        PremiosSorteo leidos;
        bool cargado = false;
        std::string error;
        const bool bien = RecorrerJornadas(doc, [&](const pugi::xml_node& jornadas) {
            const pugi::xml_node primero = jornadas.first_child();
            if (!primero) {
                error = std::string(jornadas.name()) + " no tiene ninguna jornada";
                return false;
            }
            if (primero.type() != pugi::node_element || Mayusculas(primero.name()) != "JORNADA")
                return true;
            std::string numero, temporada;
            if (!AtributosJornada(primero, numero, temporada, error)) return false;
            r.jornada = numero;
            r.temporada = temporada;
            r.hayJornada = true;
            cargado = true;
            return LeerJornada(primero, leidos, error);
        });
        if (!bien) {
            r.estado = ResultadoPremios::Estado::Error;
            r.mensaje = "ERROR AL ABRIR EL FICHERO XML (" + error + ")";
            return r;
        }
        if (!cargado) {
            r.mensaje = "NO SE HA CARGADO NINGUN DATO DEL FICHERO XML";
            return r;
        }
        r.estado = ResultadoPremios::Estado::Cargado;
        r.premios = leidos;
        r.mensaje = "SE HAN CARGADO LOS PREMIOS DEL FICHERO XML";
    } catch (const std::bad_alloc&) {
        r = ResultadoPremios{};
        r.premios = PremiosSorteoVacios();
        r.estado = ResultadoPremios::Estado::Error;
        r.mensaje = "ERROR AL ABRIR EL FICHERO XML (memoria insuficiente)";
    }
    return r;
}

ResultadoPremios LeerFicheroPremios(const std::filesystem::path& fichero) {
    std::error_code ec;
    const auto tam = std::filesystem::file_size(fichero, ec);
    if (!ec && tam > kTamanoMaximoPremios) {
        ResultadoPremios r;
        r.premios = PremiosSorteoVacios();
        r.estado = ResultadoPremios::Estado::Error;
        r.mensaje = "ERROR AL ABRIR EL FICHERO XML (el fichero es demasiado grande)";
        return r;
    }
    std::string bytes, error;
    if (!LeerFichero(fichero, bytes, error)) {
        ResultadoPremios r;
        r.premios = PremiosSorteoVacios();
        r.estado = ResultadoPremios::Estado::Error;
        r.mensaje = "ERROR AL ABRIR EL FICHERO XML (" + error + ")";
        return r;
    }
    return LeerTextoPremios(bytes);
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
        const RespuestaHttp resp = HttpGet(Recortar(url), op);
        if (!resp.completada) {
            r.mensaje = errorPremios + DescripcionErrorHttp(resp) + ")";
            return r;
        }
        if (!resp.Correcta()) {
            r.mensaje = errorPremios + "el servidor respondió con el estado " +
                        std::to_string(resp.estado) + ")";
            return r;
        }
        pugi::xml_document doc;
        const pugi::xml_parse_result p =
            doc.load_buffer(resp.cuerpo.data(), resp.cuerpo.size(), kOpcionesLectura);
        if (!p) {
            r.mensaje = errorPremios + std::to_string(int(p.status)) +
                        ")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN " + web;
            return r;
        }
        PremiosSorteo leidos = PremiosSorteoVacios();
        bool cargado = false;
        std::string error;
        const bool bien = RecorrerJornadas(doc, [&](const pugi::xml_node& jornadas) {
            for (pugi::xml_node j = jornadas.first_child(); j; j = j.next_sibling()) {
                if (j.type() != pugi::node_element || Mayusculas(j.name()) != "JORNADA") continue;
                std::string numero, temp;
                if (!AtributosJornada(j, numero, temp, error)) return false;
                if (numero != jornada || temp != temporada) continue;
                cargado = true;
                if (!LeerJornada(j, leidos, error)) return false;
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
        r.mensaje = errorPremios + e.what() + ")";
    }
    return r;
}

}  // namespace mv
