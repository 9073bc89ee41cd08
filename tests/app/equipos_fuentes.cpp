// Team names: the list of teams, the round file download from a fake server on
// 127.0.0.1, and the names of a base file.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <pugixml.hpp>
#include <thread>

#include "app/equipos.h"
#include "support/carpeta_temporal.h"
#include "support/servidor_falso.h"

namespace mv {
namespace {

using prueba::ServidorFalso;

std::string Jornada(const std::string& entradas) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML><QuinielaBASE><Partidos>" + entradas +
           "</Partidos></QuinielaBASE></XML>";
}
// Entries desde..hasta named "<local>n-<visitante>".
std::string Entradas(int desde, int hasta, const std::string& local = "Local",
                     const std::string& visitante = "Visitante") {
    std::string e;
    for (int n = desde; n <= hasta; ++n)
        e += "<partido numero=\"" + std::to_string(n) + "\" equipos=\"" + local +
             std::to_string(n) + "-" + visitante + "\"/>";
    return e;
}

class Equipos : public prueba::CarpetaTemporal {};

TEST_F(Equipos, ListCutsEachLineToFourteenCharacters) {
    const auto l = CargarListaEquipos(Escribir(
        "equipos.txt", "Real Sociedad de Futbol\r\nBetis\r\n\r\nAlav\xE9s Deportivo SAD\r\n"));
    EXPECT_TRUE(l.mensaje.empty());
    EXPECT_EQ(l.equipos,
              (std::vector<std::string>{"Real Sociedad ", "Betis", "", "Alav\xC3\xA9s Deporti"}));
}

TEST_F(Equipos, MissingListIsAWarningAndAnEmptyList) {
    const auto l = CargarListaEquipos(dir_ / "equipos.txt");
    EXPECT_TRUE(l.equipos.empty());
    EXPECT_FALSE(l.esError);
    EXPECT_EQ(l.mensaje,
              "AVISO: FICHERO DE EQUIPOS (equipos.txt) NO ENCONTRADO, NO SE HA PODIDO CARGAR LA "
              "LISTA DE EQUIPOS");
    const auto d = CargarListaEquipos(dir_);  // a folder cannot be read
    EXPECT_TRUE(d.esError);
    EXPECT_EQ(d.mensaje.rfind("ERROR AL CARGAR EL FICHERO DE EQUIPOS (", 0), 0u);
}

TEST_F(Equipos, MatchNameAndRoundAddress) {
    EXPECT_EQ(NombrePartido("Betis", "Sevilla"), "Betis-Sevilla");
    EXPECT_EQ(DireccionJornada("http://h.invalid/", 7, "2009/2010"),
              "http://h.invalid/xml/2009-2010_j07.xml");
    EXPECT_EQ(DireccionJornada("http://h.invalid", 5, "2023/2024"),
              "http://h.invalid/xml/2023-2024_j05.xml");
    EXPECT_EQ(DireccionJornada("http://h.invalid/", 42, "1990/1991"),
              "http://h.invalid/xml/1990-1991_j42.xml");
}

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

TEST_F(Equipos, DownloadFailuresGiveTheirMessages) {
    std::atomic<bool> soltar{false};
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
        srv.Get("/lento", [&](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !soltar; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content(Jornada(Entradas(1, 15)), "text/xml");
        });
    });
    const std::string web = "http://web.invalid/";
    const std::string pie = ")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN " + web;
    struct Caso {
        std::string ruta;
        std::string mensaje;  // exact, or the prefix when `prefijo`
        bool prefijo;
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
        {"lento", "ERROR AL ABRIR EL FICHERO DE JORNADA (", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        const auto r = DescargarJornada(s.Base() + c.ruta, web, std::chrono::milliseconds(300));
        EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Error);
        for (const auto& n : r.nombres) EXPECT_FALSE(n.has_value());
        if (c.prefijo) {
            EXPECT_EQ(r.mensaje.rfind(c.mensaje, 0), 0u) << r.mensaje;
            EXPECT_EQ(r.mensaje.find("PUEDE QUE"), std::string::npos) << r.mensaje;
            EXPECT_EQ(r.mensaje.back(), ')');
        } else {
            EXPECT_EQ(r.mensaje, c.mensaje);
        }
    }
    soltar = true;
}

TEST_F(Equipos, NoServerIsAnErrorWithTheSystemsText) {
    // Nothing listens on port 1.
    const auto r = DescargarJornada("http://127.0.0.1:1/x.xml", "http://web.invalid/",
                                    std::chrono::milliseconds(2000));
    EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(r.mensaje.rfind("ERROR AL ABRIR EL FICHERO DE JORNADA (", 0), 0u);
    EXPECT_GT(r.mensaje.size(), std::string("ERROR AL ABRIR EL FICHERO DE JORNADA ()").size());
}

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

TEST_F(Equipos, BaseFileFailures) {
    const auto mal = LeerPartidosDeFichero(Escribir("mal.xml", "<XML><QuinielaBASE>"));
    EXPECT_EQ(mal.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(mal.mensaje, "Error al abrir el fichero con los partidos");
    const auto falta = LeerPartidosDeFichero(dir_ / "no_existe.xml");
    EXPECT_EQ(falta.mensaje, "Error al abrir el fichero con los partidos");

    // The entries before the bad one keep their names.
    const auto r = LeerPartidosDeFichero(Escribir(
        "b.xml",
        Jornada(Entradas(1, 2) + "<partido numero=\"0\" equipos=\"X\"/>" + Entradas(3, 3))));
    EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Error);
    EXPECT_EQ(r.mensaje, "ERROR AL CARGAR LOS PARTIDOS");
    EXPECT_EQ(r.nombres[0], "Local1-Visitante");
    EXPECT_EQ(r.nombres[1], "Local2-Visitante");
    EXPECT_FALSE(r.nombres[2].has_value());

    // Partidos at another depth is not read.
    const auto hondo = LeerPartidosDeFichero(
        Escribir("h.xml", "<XML><A><B><Partidos>" + Entradas(1, 2) + "</Partidos></B></A></XML>"));
    EXPECT_EQ(hondo.estado, ResultadoPartidos::Estado::Correcto);
    for (const auto& n : hondo.nombres) EXPECT_FALSE(n.has_value());
}

TEST_F(Equipos, Windows1252NamesOfABaseFileBecomeUtf8) {
    const auto r = LeerPartidosDeFichero(
        Escribir("w.xml", Jornada("<partido numero=\"1\" equipos=\"Alav\xE9s-M\xE1laga\"/>")));
    EXPECT_EQ(r.estado, ResultadoPartidos::Estado::Correcto);
    EXPECT_EQ(r.nombres[0], "Alav\xC3\xA9s-M\xC3\xA1laga");
}

}  // namespace
}  // namespace mv
