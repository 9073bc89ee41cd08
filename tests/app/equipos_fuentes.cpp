// Team names: the list of teams, the round file download from a fake server on
// 127.0.0.1, and the names of a base file.
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <pugixml.hpp>

#include "app/equipos.h"
#include "common/cadenas.h"
#include "platform/codigo_pagina.h"
#include "support/carpeta_temporal.h"
#include "support/servidor_falso.h"

namespace mv {
namespace {

using prueba::ServidorFalso;

// Wraps entries in a UTF-8 declared document with Partidos at XML/QuinielaBASE/Partidos, the depth
// the readers accept.
std::string Jornada(const std::string& entradas) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML><QuinielaBASE><Partidos>" + entradas +
           "</Partidos></QuinielaBASE></XML>";
}
// Entries desde..hasta named "<local>n-<visitante>".
std::string Entradas(int desde, int hasta, const std::string& local = "Local",
                     const std::string& visitante = "Visitante") {
    // The range is inclusive: Entradas(1, 2) gives entries numbered 1 and 2, named
    // "Local1-Visitante" and "Local2-Visitante".
    std::string e;
    for (int n = desde; n <= hasta; ++n)
        e += "<partido numero=\"" + std::to_string(n) + "\" equipos=\"" + local +
             std::to_string(n) + "-" + visitante + "\"/>";
    return e;
}

// Returns n copies of t, or an empty string when n is 0 or negative.
std::string Repetir(const std::string& t, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += t;
    return r;
}

// The fixture provides dir_ and Escribir, which writes a file there and returns its path.
class Equipos : public prueba::CarpetaTemporal {};

// Lines are cut by characters, not bytes. "Real Sociedad de Futbol" keeps its first 14, trailing
// space included. An empty line stays as "". The Windows-1252 byte E9 becomes UTF-8 é, so "Alavés
// Deporti" is 14 characters in 15 bytes.
TEST_F(Equipos, ListCutsEachLineToFourteenCharacters) {
    const auto l = CargarListaEquipos(Escribir(
        "equipos.txt", "Real Sociedad de Futbol\r\nBetis\r\n\r\nAlav\xE9s Deportivo SAD\r\n"));
    EXPECT_TRUE(l.mensaje.empty());
    EXPECT_EQ(l.equipos,
              (std::vector<std::string>{"Real Sociedad ", "Betis", "", "Alav\xC3\xA9s Deporti"}));
}

// A missing list is a warning, not an error, and gives no teams.
TEST_F(Equipos, MissingListIsAWarningAndAnEmptyList) {
    const auto l = CargarListaEquipos(dir_ / "equipos.txt");
    EXPECT_TRUE(l.equipos.empty());
    EXPECT_FALSE(l.esError);
    EXPECT_EQ(l.mensaje,
              "AVISO: FICHERO DE EQUIPOS (equipos.txt) NO ENCONTRADO, NO SE HA PODIDO CARGAR LA "
              "LISTA DE EQUIPOS");
    // A folder path is an error whose message starts with the fixed prefix.
    const auto d = CargarListaEquipos(dir_);  // a folder cannot be read
    EXPECT_TRUE(d.esError);
    EXPECT_EQ(d.mensaje.rfind("ERROR AL CARGAR EL FICHERO DE EQUIPOS (", 0), 0u);
}

// Each case gives the raw bytes, how many teams come back, the first team and whether it is an
// error. Every name must be valid UTF-8 of at most 14 characters.
TEST_F(Equipos, BadListsKeepWithinTheirLimitsAndCountCharacters) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        std::size_t equipos;  // teams listed
        std::string primero;  // the first of them
        bool error;
    };
    // 20 MiB of newlines stop at kMaxEquipos entries as an error, while exactly kMaxEquipos
    // newlines are accepted. With a BOM but invalid UTF-8 the bytes are read in the code page,
    // where 0x80 is €. A four-byte UTF-8 character counts as one. A 3 MiB line with no end is an
    // error that keeps "Betis", and a last line without CRLF is still read.
    const Caso casos[] = {
        // Twenty million empty lines: the list stops at its limit, as an error.
        {"lineas vacias", std::string(20u << 20, '\n'), kMaxEquipos, "", true},
        {"limite justo", std::string(kMaxEquipos, '\n'), kMaxEquipos, "", false},
        // A mark promising UTF-8 followed by bytes that are not: read as the code
        // page, 14 characters whatever their bytes.
        {"marca y bytes rotos",
         "\xEF\xBB\xBF\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\r\n", 1,
         "éééééééééééééé", false},
        {"marca y continuaciones sueltas",
         "\xEF\xBB\xBF"
         "A" +
             std::string(40, '\x80') + "\n",
         1, "A€€€€€€€€€€€€€", false},
        {"UTF-8 de cuatro bytes", Repetir("\xF0\x9F\x98\x80", 20) + "\n", 1,
         Repetir("\xF0\x9F\x98\x80", 14), false},
        {"una linea sin fin", "Betis\n" + std::string(3u << 20, 'x'), 1, "Betis", true},
        {"truncada", "Betis\r\nSevi", 2, "Betis", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto l = CargarListaEquipos(Escribir("equipos.txt", c.bytes));
        ASSERT_EQ(l.equipos.size(), c.equipos);
        EXPECT_EQ(l.equipos[0], c.primero);
        EXPECT_EQ(l.esError, c.error);
        // A message appears exactly when the case is an error.
        EXPECT_EQ(l.mensaje.empty(), !c.error) << l.mensaje;
        if (c.error) {
            EXPECT_EQ(l.mensaje.rfind("ERROR AL CARGAR EL FICHERO DE EQUIPOS (", 0), 0u);
        }
        for (const std::string& e : l.equipos) {
            // Valid UTF-8 of at most 14 characters.
            EXPECT_TRUE(EsUtf8(e) || std::all_of(e.begin(), e.end(), [](char ch) {
                            return static_cast<unsigned char>(ch) < 0x80;
                        }));
            // Bytes that are not of the form 10xxxxxx start a character, so counting them counts
            // characters.
            EXPECT_LE(std::count_if(
                          e.begin(), e.end(),
                          [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }),
                      14);
        }
    }
}

// DireccionJornada adds "xml/" whether or not the base ends in '/'. It turns the season's '/' into
// '-' and pads the round to two digits: 7 gives "j07".
TEST_F(Equipos, MatchNameAndRoundAddress) {
    EXPECT_EQ(NombrePartido("Betis", "Sevilla"), "Betis-Sevilla");
    EXPECT_EQ(DireccionJornada("http://h.invalid/", 7, "2009/2010"),
              "http://h.invalid/xml/2009-2010_j07.xml");
    EXPECT_EQ(DireccionJornada("http://h.invalid", 5, "2023/2024"),
              "http://h.invalid/xml/2023-2024_j05.xml");
    EXPECT_EQ(DireccionJornada("http://h.invalid/", 42, "1990/1991"),
              "http://h.invalid/xml/1990-1991_j42.xml");
}

// Spaces around the address are trimmed. Entries 1 to 14 fill slots 0 to 13, and slot 14 stays
// empty because the reply has no entry 15.
TEST_F(Equipos, DownloadFillsTheNamedMatchesOnly) {
    ServidorFalso s([](httplib::Server& srv) {
        srv.Get("/xml/2023-2024_j05.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Jornada(Entradas(1, 14)), "text/xml");
        });
    });
    const auto r = DescargarJornada("  " + DireccionJornada(s.Base(), 5, "2023/2024") + " ",
                                    "http://web.invalid/");
    ASSERT_EQ(r.estado, ResultadoPartidos::Estado::Correcto) << r.mensaje;
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(r.nombres[i], "Local" + std::to_string(i + 1) + "-Visitante");
    EXPECT_FALSE(r.nombres[14].has_value());
}

// Each failure leaves every name empty and starts with the fixed prefix. An HTTP status or pugixml
// parse status goes in parentheses, followed by a hint naming the web address. Entry 16, a missing
// equipos attribute and a time-out give a cause without the hint. A 500 reply with a valid body is
// still refused.
TEST_F(Equipos, DownloadFailuresGiveTheirMessages) {
    ServidorFalso s([&](httplib::Server& srv) {
        srv.Get("/404", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<html><body>Not found</body></html>", "text/html");
        });
        srv.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(Jornada(Entradas(1, 15)), "text/xml");  // parseable, still refused
        });
        srv.Get("/mal", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<XML><QuinielaBASE><Partidos>", "text/xml");
        });
        srv.Get("/vacio", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("", "text/xml");
        });
        srv.Get("/16", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Jornada(Entradas(1, 3) + "<partido numero=\"16\" equipos=\"A-B\"/>"),
                            "text/xml");
        });
        srv.Get("/sinatributo", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Jornada("<partido numero=\"2\"/>"), "text/xml");
        });
        // Never answered while the test runs: only the client's time-out ends it.
        srv.Get("/lento", [&](const httplib::Request&, httplib::Response& res) {
            // Retener holds the handler, so only the client's 300 ms time-out ends the request.
            s.Retener();
            res.set_content(Jornada(Entradas(1, 15)), "text/xml");
        });
    });
    const std::string web = "http://web.invalid/";
    const std::string pie = ")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN " + web;
    struct Caso {
        std::string ruta;
        std::string mensaje;  // exact, or the prefix when `prefijo`
        bool prefijo;
        // The client's longest wait: its own wherever the server answers, so that no answer
        // of a local server is raced by a clock; a short one where it never answers.
        std::chrono::milliseconds tiempoMaximo{0};
    };
    const Caso casos[] = {
        {"404", "ERROR AL ABRIR EL FICHERO DE JORNADA (404" + pie, false},
        {"500", "ERROR AL ABRIR EL FICHERO DE JORNADA (500" + pie, false},
        {"mal",
         "ERROR AL ABRIR EL FICHERO DE JORNADA (" +
             std::to_string(int(pugi::status_end_element_mismatch)) + pie,
         false},
        {"vacio",
         "ERROR AL ABRIR EL FICHERO DE JORNADA (" +
             std::to_string(int(pugi::status_no_document_element)) + pie,
         false},
        {"16", "ERROR AL ABRIR EL FICHERO DE JORNADA (", true},
        {"sinatributo", "ERROR AL ABRIR EL FICHERO DE JORNADA (", true},
        {"lento", "ERROR AL ABRIR EL FICHERO DE JORNADA (", true, std::chrono::milliseconds(300)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        // The default wait is used unless the case sets its own.
        const auto r = c.tiempoMaximo.count() > 0
                           ? DescargarJornada(s.Base() + c.ruta, web, c.tiempoMaximo)
                           : DescargarJornada(s.Base() + c.ruta, web);
        EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Error);
        // No names are returned on failure, even when earlier entries, as in "16", were valid.
        for (const auto& n : r.nombres) EXPECT_FALSE(n.has_value());
        if (c.prefijo) {
            EXPECT_EQ(r.mensaje.rfind(c.mensaje, 0), 0u) << r.mensaje;
            EXPECT_EQ(r.mensaje.find("PUEDE QUE"), std::string::npos) << r.mensaje;
            EXPECT_EQ(r.mensaje.back(), ')');
        } else {
            EXPECT_EQ(r.mensaje, c.mensaje);
        }
    }
}

// gzip of the bytes, as a server sends a compressed reply.
std::string Gzip(const std::string& datos) {
    // windowBits 15+16 writes a gzip wrapper. deflateBound sizes the buffer so that a single
    // Z_FINISH call completes, and the result is trimmed to total_out.
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string out(deflateBound(&z, uLong(datos.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.data()));
    z.avail_in = uInt(datos.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Three replies: 60 MiB of padding that compresses below 200 KiB, at least 600 KiB of empty
// elements, and a normal round file sent compressed. The first is refused for its inflated size
// and the second for its element count. The third reads normally, entry 15 included.
TEST_F(Equipos, RepliesThatInflateOrSwarmWithElementsAreRefused) {
    // 60 MB of tiny elements compress to a few tens of kilobytes.
    const std::string enjambre = Jornada(Entradas(1, 14)) + std::string(60u << 20, ' ');
    std::string elementos = "<XML><QuinielaBASE><Partidos>" + Entradas(1, 14);
    while (elementos.size() < (600u << 10)) elementos += "<a/>";
    elementos += "</Partidos></QuinielaBASE></XML>";
    const std::string gz = Gzip(enjambre);
    ASSERT_LT(gz.size(), 200u << 10);
    ServidorFalso s([&](httplib::Server& srv) {
        srv.Get("/gzip", [&](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(gz, "text/xml");
        });
        srv.Get("/elementos", [&](const httplib::Request&, httplib::Response& res) {
            res.set_content(elementos, "text/xml");
        });
        srv.Get("/pequena", [&](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(Gzip(Jornada(Entradas(1, 15))), "text/xml");
        });
    });
    const auto grande = DescargarJornada(s.Url("/gzip"), "http://web.invalid/");
    EXPECT_EQ(grande.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(
        grande.mensaje,
        "ERROR AL ABRIR EL FICHERO DE JORNADA (la respuesta del servidor es demasiado grande)");
    const auto muchos = DescargarJornada(s.Url("/elementos"), "http://web.invalid/");
    EXPECT_EQ(muchos.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(muchos.mensaje,
              "ERROR AL ABRIR EL FICHERO DE JORNADA (la respuesta del servidor tiene demasiados "
              "elementos)");
    // The element-count refusal returns no names either, though the first 14 entries were valid.
    for (const auto& n : muchos.nombres) EXPECT_FALSE(n.has_value());
    // A compressed round file of the usual size is read as any other.
    const auto buena = DescargarJornada(s.Url("/pequena"), "http://web.invalid/");
    ASSERT_EQ(buena.estado, ResultadoPartidos::Estado::Correcto) << buena.mensaje;
    EXPECT_EQ(buena.nombres[14], "Local15-Visitante");
}

// The connection failure's system text goes inside the parentheses, so the message is longer than
// the bare prefix.
TEST_F(Equipos, NoServerIsAnErrorWithTheSystemsText) {
    // Nothing listens on port 1.
    const auto r = DescargarJornada("http://127.0.0.1:1/x.xml", "http://web.invalid/");
    EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(r.mensaje.rfind("ERROR AL ABRIR EL FICHERO DE JORNADA (", 0), 0u);
    EXPECT_GT(r.mensaje.size(), std::string("ERROR AL ABRIR EL FICHERO DE JORNADA ()").size());
}

// A base file with a jornada attribute, a Nota element and a lower-case partidos element still
// fills all 15 names.
TEST_F(Equipos, BaseFileNamesFillTheirMatches) {
    const std::string base =
        "<?xml version=\"1.0\"?>\n<XML><QuinielaBASE jornada=\"3\">"
        "<Nota texto=\"\"/><partidos>" +
        Entradas(1, 15, "Equipo", "Otro") + "</partidos></QuinielaBASE></XML>";
    const auto r = LeerPartidosDeFichero(Escribir("base.xml", base));
    EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Correcto);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(r.nombres[i], "Equipo" + std::to_string(i + 1) + "-Otro");
}

// XML that does not parse gives a readable cause. An entry numbered 0 stops the reading with
// "ERROR AL CARGAR LOS PARTIDOS": entries 1 and 2 keep their names and the later entry 3 is not
// read. Partidos at another depth is not found, and then no name is filled.
TEST_F(Equipos, BaseFileFailures) {
    const auto mal = LeerPartidosDeFichero(Escribir("mal.xml", "<XML><QuinielaBASE>"));
    EXPECT_EQ(mal.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(mal.mensaje,
              "Error al abrir el fichero con los partidos (el XML no es válido: una etiqueta no "
              "se cierra o se cierra fuera de su sitio)");

    // The entries before the bad one keep their names.
    const auto r = LeerPartidosDeFichero(Escribir(
        "b.xml",
        Jornada(Entradas(1, 2) + "<partido numero=\"0\" equipos=\"X\"/>" + Entradas(3, 3))));
    EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(r.mensaje, "ERROR AL CARGAR LOS PARTIDOS");
    EXPECT_EQ(r.nombres[0], "Local1-Visitante");
    EXPECT_EQ(r.nombres[1], "Local2-Visitante");
    EXPECT_FALSE(r.nombres[2].has_value());

    // Partidos at another depth is not read: the file names no match.
    const auto hondo = LeerPartidosDeFichero(
        Escribir("h.xml", "<XML><A><B><Partidos>" + Entradas(1, 2) + "</Partidos></B></A></XML>"));
    EXPECT_EQ(hondo.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(hondo.mensaje,
              "Error al abrir el fichero con los partidos (el fichero no contiene ningún partido)");
    for (const auto& n : hondo.nombres) EXPECT_FALSE(n.has_value());
}

// A file that gives no names says why, in the words the base loader has for the same file.
TEST_F(Equipos, BaseFileRefusalsNameTheirCause) {
    const std::string kPrimeras = "Error al abrir el fichero con los partidos (";
    const std::string grande = TextoDemasiadoGrande(kMaxFicheroPartidos);
    const std::string sinPartidos = "el fichero no contiene ningún partido";
    // Well-formed files of the program's other kinds.
    const std::string premios =
        "<?xml version=\"1.0\"?><Premios><Jornada numero=\"3\" temporada=\"2024/2025\">"
        "<Categoria aciertos=\"14\" acertantes=\"1\" premio=\"10.5\"/></Jornada></Premios>";
    const std::string grupo =
        "<XML><QuinielaBASE><Filtros><Filtro nombre=\"GRUPODECB\"><grupo numero=\"1\"/>"
        "</Filtro></Filtros></QuinielaBASE></XML>";
    const std::string directorio =
        "<PuntosVenta><Punto codigo=\"12345\" nombre=\"Administración 1\"/></PuntosVenta>";
    struct Caso {
        const char* nombre;
        std::filesystem::path ruta;
        std::string causa;
    };
    const Caso casos[] = {
        {"a folder", dir_, "la ruta es una carpeta, no un fichero"},
        {"a missing file", dir_ / "no_existe.xml", "el fichero o la carpeta no existe"},
        {"/dev/zero", "/dev/zero", grande},
        {"/dev/urandom", "/dev/urandom", grande},
        {"a prize file", Escribir("premios.xml", premios), sinPartidos},
        {"a group file", Escribir("grupo.xml", grupo), sinPartidos},
        {"a directory of points of sale", Escribir("puntos.xml", directorio), sinPartidos},
        {"an empty Partidos", Escribir("vacio.xml", Jornada("")), sinPartidos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = LeerPartidosDeFichero(c.ruta);
        EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Error);
        EXPECT_EQ(r.mensaje, kPrimeras + c.causa + ")");
        for (const auto& n : r.nombres) EXPECT_FALSE(n.has_value());
    }
}

// Names are decoded one by one: invalid UTF-8 is read as Windows-1252 and converted, and valid
// UTF-8 stays as it is, whatever encoding the declaration names. Long names keep kCaracteresEquipo
// characters, so 300 bytes of 0x80 become that many "€".
TEST_F(Equipos, Windows1252NamesOfABaseFileBecomeUtf8) {
    const auto r = LeerPartidosDeFichero(
        Escribir("w.xml", Jornada("<partido numero=\"1\" equipos=\"Alav\xE9s-M\xE1laga\"/>")));
    EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Correcto);
    EXPECT_EQ(r.nombres[0], "Alav\xC3\xA9s-M\xC3\xA1laga");
    // Each name is read in its own code: a UTF-8 name beside it stays as it is, and a
    // declared encoding changes nothing.
    const auto dos = LeerPartidosDeFichero(
        Escribir("d.xml",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<XML><QuinielaBASE><Partidos>"
                 "<partido numero=\"1\" equipos=\"C\xE1"
                 "diz\"/>"
                 "<partido numero=\"2\" equipos=\"Legan\xC3\xA9s\"/>"
                 "</Partidos></QuinielaBASE></XML>"));
    EXPECT_EQ(dos.nombres[0],
              "C\xC3\xA1"
              "diz");
    EXPECT_EQ(dos.nombres[1], "Legan\xC3\xA9s");
    // A name keeps as many characters as a base file keeps of it, whatever its code.
    const auto largos = LeerPartidosDeFichero(Escribir(
        "l.xml", Jornada("<partido numero=\"1\" equipos=\"" + std::string(300, '\x80') +
                         "\"/><partido numero=\"2\" equipos=\"" + Repetir("ñ", 300) + "\"/>")));
    EXPECT_EQ(largos.nombres[0], Repetir("€", int(kCaracteresEquipo)));
    EXPECT_EQ(largos.nombres[1], Repetir("ñ", int(kCaracteresEquipo)));
}

}  // namespace
}  // namespace mv
