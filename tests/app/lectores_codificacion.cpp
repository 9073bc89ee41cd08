// How every reader of a file a player can point at, and of a reply from outside, takes the
// text's encoding: a reader that parses its own bytes reads a character reference as the
// character it names, once, whatever the file's code; every reader passes a UTF-8 mark over,
// from a file or from a pipe that hands its bytes over one at a time; a text saved as UTF-16
// with its mark is read by the XML readers as the same text in UTF-8, and refused by the other
// readers in words that name the encoding, as is a text in UTF-32, or of two or four bytes a
// character without its mark: nothing is taken. A reader of plain text refuses a NUL byte where
// it reads one, and nothing for one where it reads nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "app/equipos.h"
#include "app/importacion.h"
#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/formato.h"
#include "filters/cb/apuestas_cb.h"
#include "filters/cb/fichero_grupo.h"
#include "model/combinacion.h"
#include "model/configuracion.h"
#include "model/porcentajes.h"
#include "platform/codigo_pagina.h"
#include "platform/codificacion_texto.h"
#include "platform/lectura_acotada.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "results/sorteos.h"
#include "submission/sellado.h"
#include "support/carpeta_temporal.h"
#include "support/codificaciones.h"
#include "support/premios_muestra.h"
#include "support/servidor_falso.h"
#include "support/tuberia_goteo.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// `texto` with the first `buscado` replaced by `puesto`.
std::string CambiarMuestra(std::string texto, const std::string& buscado,
                           const std::string& puesto) {
    const std::size_t p = texto.find(buscado);
    if (p == std::string::npos) {
        ADD_FAILURE() << "la muestra no tiene '" << buscado << "'";
        return texto;
    }
    return texto.replace(p, buscado.size(), puesto);
}

// A base file naming match 1 with `equipos`; `marca` goes into a comment, to set the file's
// code (a byte of the code page, or a UTF-8 character).
std::string BaseConEquipos(const std::string& equipos, const std::string& marca) {
    return "<XML><QuinielaBASE><!--" + marca +
           "--><Partidos><partido numero='1' pronostico='1' equipos='" + equipos +
           "'/></Partidos></QuinielaBASE></XML>";
}

std::string GrupoConNombre(const std::string& fichero, const std::string& marca) {
    GrupoCBFichero g;
    g.fichero = "NOMBRE";
    for (int m = 1; m <= 14; ++m) g.partidos[m] = 1;
    g.columnas.resize(2);
    for (auto& c : g.columnas) c.AciertosMax = 14;
    const std::string t = TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00:00");
    return CambiarMuestra(CambiarMuestra(t, "NOMBRE", fichero), "<QuinielaBASE>",
                          "<QuinielaBASE><!--" + marca + "-->");
}

std::string PremiosConValores(const std::string& temporada, const std::string& ganadores,
                              const std::string& marca) {
    std::string t = CambiarMuestra(prueba::TextoPremiosDeMuestra(), "2024/2025", temporada);
    t = CambiarMuestra(t, "numeroPremios='0'", "numeroPremios='" + ganadores + "'");
    return CambiarMuestra(t, "<QuinielaBASE>", "<QuinielaBASE><!--" + marca + "-->");
}

class LectoresCodificacion : public prueba::CarpetaTemporal {};

// The text that a refusal quotes between `antes` and `despues` ("(mensaje)" when it quotes none).
std::string Citado(const std::string& mensaje, const std::string& antes,
                   const std::string& despues) {
    const std::size_t a = mensaje.find(antes), b = mensaje.rfind(despues);
    if (a == std::string::npos || b == std::string::npos || b < a + antes.size())
        return "(" + mensaje + ")";
    return mensaje.substr(a + antes.size(), b - a - antes.size());
}

// Valid UTF-8 and no NUL: what every text the program takes from a file must be.
bool TextoLimpio(const std::string& s) {
    const bool ascii = std::all_of(s.begin(), s.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return (ascii || EsUtf8(s)) && s.find('\0') == std::string::npos;
}

// A reader that parses its own bytes, given a value to hold: what it reads of it, in UTF-8.
struct LectorPropio {
    const char* nombre;
    std::function<std::string(const std::string& valor, const std::string& marca)> leer;
};

// Every reader of an XML document from a file or a server: its own bytes (`marca`, put in a
// comment, sets the document's code: a byte of the code page, or a UTF-8 character), and
// what it reads of a value it holds. The numbers and the season are quoted by a refusal.
// The two downloads ask `servidor`, which answers with `*respuesta` (set under `*cerrojo`).
std::vector<LectorPropio> LectoresXML(const fs::path& dir, std::string* respuesta,
                                      std::mutex* cerrojo, const prueba::ServidorFalso* servidor) {
    const auto servir = [respuesta, cerrojo](const std::string& cuerpo) {
        std::lock_guard<std::mutex> l(*cerrojo);
        *respuesta = cuerpo;
    };
    // Longer than the test's own limit: the server's answer is the event waited for.
    const std::chrono::milliseconds sinPrisa = std::chrono::minutes(10);
    const fs::path f = dir / "f.xml";
    const auto escribir = [f](const std::string& t) { std::ofstream(f, std::ios::binary) << t; };
    return {
        {"base file",
         [=](const std::string& v, const std::string& m) {
             escribir(BaseConEquipos(v, m));
             Combinacion c;
             EXPECT_TRUE(CargarQuinielaBaseDeFichero(f, c, {}).aplicado);
             return c.base.equipos[0];
         }},
        {"match list",
         [=](const std::string& v, const std::string& m) {
             escribir(BaseConEquipos(v, m));
             const ResultadoPartidos p = LeerPartidosDeFichero(f);
             EXPECT_EQ(p.mensaje, "");
             return p.nombres[0].value_or("(ninguno)");
         }},
        {"round file download",
         [=](const std::string& v, const std::string& m) {
             servir(BaseConEquipos(v, m));
             const ResultadoPartidos p =
                 DescargarJornada(servidor->Url("/respuesta"), "http://web.invalid/", sinPrisa);
             EXPECT_EQ(p.mensaje, "");
             return p.nombres[0].value_or("(ninguno)");
         }},
        {"group file",
         [=](const std::string& v, const std::string& m) {
             escribir(GrupoConNombre(v, m));
             const AperturaGrupoCB a = LeerFicheroGrupoCB(f);
             EXPECT_EQ(a.error, "");
             return a.grupo.fichero;
         }},
        {"prize file, a count",
         [=](const std::string& v, const std::string& m) {
             escribir(PremiosConValores("2024/2025", v, m));
             return Citado(LeerFicheroPremios(f).mensaje, "el número de acertantes '",
                           "' no es un número");
         }},
        {"prize file, the season",
         [=](const std::string& v, const std::string& m) {
             escribir(PremiosConValores(v, "0", m));
             return Citado(LeerFicheroPremios(f).mensaje, "la temporada '", "' no es válida");
         }},
        {"season download",
         [=](const std::string& v, const std::string& m) {
             servir(PremiosConValores("2024/2025", v, m));
             return Citado(DescargarPremiosTemporada(servidor->Url("/respuesta"), "20", "2024/2025",
                                                     "http://web.invalid/", sinPrisa)
                               .mensaje,
                           "el número de acertantes '", "' no es un número");
         }},
        {"point-of-sale directory",
         [](const std::string& v, const std::string& m) {
             const ConsultaDirectorio c =
                 BuscarPuntoVenta("<directorio><!--" + m +
                                      "--><puntos><receptor numero='&#x000031;2345' fecha='1' "
                                      "url='http://portal.example/" +
                                      v +
                                      "' juegosactivados='QUINIGOL,LA&#0000081;UINIELA' />"
                                      "</puntos></directorio>",
                                  "12345", "LAQUINIELA");
             EXPECT_EQ(c.estado, ConsultaDirectorio::Estado::Validado);
             return Citado(c.url, "http://portal.example/", "");
         }},
        {"portal reply",
         [](const std::string& v, const std::string& m) {
             const RespuestaPortal p = LeerRespuestaPortal(
                 "<respuesta><!--" + m + "--><datos><ESTADO codigo='O&#x00004B;' descripcion='" +
                 v + "' /><FICHERO nombre='f&#00046;txt' /></datos></respuesta>");
             EXPECT_TRUE(p.xml && p.completa);
             EXPECT_EQ(p.codigo, "OK");
             EXPECT_EQ(p.nombre, "f.txt");
             return p.descripcion;
         }},
    };
}

// One reading of a reference for every reader and both codes: a reference is decoded once, as
// the character it names, however many leading zeros it has; one that names no character XML
// can hold (NUL, a control, a surrogate, U+FFFE, past U+10FFFF) is U+FFFD, never a cut, a NUL
// or bytes that are not UTF-8; what is no reference stays as written.
TEST_F(LectoresCodificacion, EveryReaderOfItsOwnBytesReadsAReferenceOnceAsItsCharacter) {
    std::mutex cerrojo;
    std::string respuesta;
    const prueba::ServidorFalso servidor([&](httplib::Server& srv) {
        srv.Get("/respuesta", [&](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> l(cerrojo);
            res.set_content(respuesta, "text/xml");
        });
    });
    struct Caso {
        const char* nombre;
        std::string pagina, utf8;  // the value in a file of the code page, and of UTF-8
        std::string leido;
    };
    const Caso casos[] = {
        {"a reference alone", "caf&#233;", "caf&#233;", "café"},
        {"a byte of the page alone", "caf\xE9", "caf\xC3\xA9", "café"},
        {"both", "caf&#233;\xE9", "caf&#233;\xC3\xA9", "caféé"},
        {"characters outside the page, decimal", "&#8364;&#1055;\xE9", "&#8364;&#1055;\xC3\xA9",
         "€Пé"},
        {"characters outside the page, hexadecimal", "&#x20AC;&#x41F;&#x1D11E;",
         "&#x20AC;&#x41F;&#x1D11E;", "€П𝄞"},
        {"named references", "&lt;&amp;&gt;&quot;\xE9", "&lt;&amp;&gt;&quot;\xC3\xA9", "<&>\"é"},
        {"an invalid reference", "a&#xZZ;\xE9", "a&#xZZ;\xC3\xA9", "a&#xZZ;é"},
        {"what is no reference", "a&#;&#x;&#12&amp\xE9", "a&#;&#x;&#12&amp\xC3\xA9",
         "a&#;&#x;&#12&ampé"},
        {"NUL, decimal", "caf&#0;\xE9-B", "caf&#0;\xC3\xA9-B", "caf\uFFFDé-B"},
        {"NUL, hexadecimal", "caf&#x0;\xE9-B", "caf&#x0;\xC3\xA9-B", "caf\uFFFDé-B"},
        {"NUL with leading zeros", "caf&#x0000;&#000;\xE9", "caf&#x0000;&#000;\xC3\xA9",
         "caf\uFFFD\uFFFDé"},
        {"past U+10FFFF", "caf&#x110000;\xE9", "caf&#x110000;\xC3\xA9", "caf\uFFFDé"},
        {"past any number", "caf&#99999999999999999999999;\xE9",
         "caf&#99999999999999999999999;\xC3\xA9", "caf\uFFFDé"},
        {"surrogates", "caf&#xD800;&#xDFFF;&#55296;\xE9", "caf&#xD800;&#xDFFF;&#55296;\xC3\xA9",
         "caf\uFFFD\uFFFD\uFFFDé"},
        {"controls and non-characters", "c&#1;&#x1F;&#xFFFE;&#65535;\xE9",
         "c&#1;&#x1F;&#xFFFE;&#65535;\xC3\xA9", "c\uFFFD\uFFFD\uFFFD\uFFFDé"},
        {"leading zeros, decimal", "caf&#00000000233;", "caf&#00000000233;", "café"},
        {"leading zeros, hexadecimal", "caf&#x00000E9;&#x00000000000000000000000000001D11E;",
         "caf&#x00000E9;&#x00000000000000000000000000001D11E;", "café𝄞"},
    };
    for (const LectorPropio& l : LectoresXML(dir_, &respuesta, &cerrojo, &servidor))
        for (const Caso& c : casos)
            for (const bool pagina : {true, false}) {
                SCOPED_TRACE(std::string(l.nombre) + ", " + c.nombre + ", " +
                             (pagina ? "code page" : "UTF-8"));
                const std::string leido =
                    l.leer(pagina ? c.pagina : c.utf8, pagina ? "\xE9" : "\xC3\xA9");
                EXPECT_EQ(leido, c.leido);
                EXPECT_TRUE(TextoLimpio(leido));
            }
}

// A file that holds such references loads, saves and loads again to the same values, and
// its second save is its first, in either code: the base file (a team name, the note and the
// round), the group file (its columns' file name and counts) and the prize file (the season
// and a count, whose references name legal characters: any other is refused).
TEST_F(LectoresCodificacion, AFileOfReferencesLoadsSavesAndLoadsToItsValues) {
    const struct {
        const char* nombre;
        std::string valor;  // the references, between a byte of the file's code and "-B"
        std::string leido;
    } casos[] = {
        {"NUL", "&#0;&#x0;", "\uFFFD\uFFFD"},
        {"past U+10FFFF", "&#x110000;", "\uFFFD"},
        {"a surrogate", "&#xD800;", "\uFFFD"},
        {"a control", "&#1;", "\uFFFD"},
        {"leading zeros", "&#00000000233;&#x00000E9;", "éé"},
        {"what the writer escapes", "&#00039;&#x00026;&lt;&#9;", "'&<\t"},
    };
    const std::string uno = "&#x000000000031;", dos = "&#0000000000050;";  // "1" and "2"
    // Each file's turn ends at its first failed load, and the next one's is still taken.
    const auto base = [&](const std::string& valor, const std::string& leido,
                          const std::string& marca) {
        const std::string fichero = CambiarMuestra(
            BaseConEquipos(valor, marca), "<Partidos>",
            "<Nota texto='" + valor + "'/><NumeroJornada valor='" + uno + dos + "'/><Partidos>");
        Combinacion a, b;
        ASSERT_EQ(CargarQuinielaBase(fichero, a, {}).informe, "");
        EXPECT_EQ(a.base.equipos[0], leido);
        EXPECT_EQ(a.nota, leido);
        EXPECT_EQ(a.jornada, 12);
        const std::string primera = GenerarXMLQuinielaBase(a, "f", "h");
        ASSERT_EQ(CargarQuinielaBase(primera, b, {}).informe, "");
        EXPECT_EQ(b.base.equipos[0], leido);
        EXPECT_EQ(b.nota, leido);
        EXPECT_EQ(b, a);
        EXPECT_EQ(GenerarXMLQuinielaBase(b, "f", "h"), primera);
    };
    const auto grupo = [&](const std::string& valor, const std::string& leido,
                           const std::string& marca) {
        const std::string fichero =
            CambiarMuestra(GrupoConNombre(valor, marca), "valor='2'", "valor='" + dos + "'");
        const AperturaGrupoCB a = LeerTextoGrupoCB(fichero);
        ASSERT_EQ(a.resultado, AperturaGrupoCB::Resultado::Leido) << a.error;
        EXPECT_EQ(a.grupo.fichero, leido);
        EXPECT_EQ(a.grupo.columnas.size(), 2u);
        const auto guardar = [](const GrupoCBFichero& g) {
            return TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00:00");
        };
        const std::string primera = guardar(a.grupo);
        const AperturaGrupoCB b = LeerTextoGrupoCB(primera);
        ASSERT_EQ(b.resultado, AperturaGrupoCB::Resultado::Leido) << b.error;
        EXPECT_EQ(b.grupo.fichero, leido);
        EXPECT_EQ(guardar(b.grupo), primera);
    };
    const auto premios = [&](const std::string& marca) {
        const std::string fichero =
            PremiosConValores("&#x0000000032;&#0000000048;2&#x00000000034;&#x000000002F;2025",
                              uno + "." + dos + "3" + dos, marca);
        const ResultadoPremios a = LeerTextoPremios(fichero);
        ASSERT_EQ(a.estado, ResultadoPremios::Estado::Cargado) << a.mensaje;
        EXPECT_EQ(a.temporada, "2024/2025");
        EXPECT_EQ(a.premios.acertantes[0], "1.232");
        const auto guardar = [](const ResultadoPremios& r) {
            DatosFicheroPremios d;
            d.fecha = "01/01/2025";
            d.hora = "00:00:00";
            d.jornada = r.jornada;
            d.temporada = r.temporada;
            d.combinacion = "11111111111111";
            d.premios = r.premios;
            return TextoFicheroPremios(d);
        };
        const std::string primera = guardar(a);
        const ResultadoPremios b = LeerTextoPremios(primera);
        ASSERT_EQ(b.estado, ResultadoPremios::Estado::Cargado) << b.mensaje;
        EXPECT_EQ(b.temporada, a.temporada);
        EXPECT_EQ(b.premios.acertantes, a.premios.acertantes);
        EXPECT_EQ(guardar(b), primera);
    };
    for (const bool pagina : {true, false}) {
        const std::string marca = pagina ? "\xE9" : "\xC3\xA9";
        const std::string codigo = pagina ? "code page" : "UTF-8";
        for (const auto& c : casos) {
            const std::string valor = marca + c.valor + "-B", leido = "é" + c.leido + "-B";
            SCOPED_TRACE(std::string(c.nombre) + ", " + codigo);
            {
                SCOPED_TRACE("base file");
                base(valor, leido, marca);
            }
            SCOPED_TRACE("group file");
            grupo(valor, leido, marca);
        }
        SCOPED_TRACE("prize file, " + codigo);
        premios(marca);
    }
}

// What a reader took of a text and what it said: two readings of one text give the same.
struct Toma {
    std::string leido;    // what it keeps of the text, all of it (values, lines, signs)
    std::string dicho;    // its message, "" when it says nothing
    bool tomado = false;  // it took something
};

// A reader, with a text it takes (in UTF-8, no mark) and how it is given one.
struct LectorTexto {
    const char* nombre;
    enum class Clase {
        Lineas,  // plain text: bets, columns, names, percentages, settings
        Xml,     // reads UTF-16 with its mark
        Json,    // a reply read in UTF-8 alone
    } clase;
    std::string texto;
    // Given a path (the file, or a pipe of its bytes), or else the bytes themselves.
    std::function<Toma(const fs::path&)> deRuta{};
    std::function<Toma(const std::string&)> deBytes{};
    bool tuberia = true;     // it reads a pipe too (the settings are read from a regular file)
    bool respuesta = false;  // a reply from a server: its causes say "la respuesta"
};

// The settings a configuration file gives, and why it was refused.
Toma LeerAjustes(const fs::path& r) {
    const LecturaConfiguracion l = LeerFicheroConfiguracion(r);
    const Configuracion& c = l.configuracion;
    return Toma{TextoDecimales(c.precioApuesta, 2) + "|" + c.servidorDescargas + "|" + c.web + "|" +
                    c.codigoPuntoVenta,
                l.causa, l.causa.empty()};
}

std::string MensajesImportacion(const ResultadoImportacion& r) {
    std::string t;
    for (const auto& x : r.mensajes) t += x.texto + "\n";
    return t;
}

// The import of a file, with the base it derives: a sign read wrong shows in it.
Toma Importar(const fs::path& r, bool ad243) {
    Modelo m;
    const ResultadoImportacion i = ImportarApuestas(m, r, ad243, {});
    Toma t{i.textoApuImportadas + "|" + m.comb.base.plenoGoles + "|", MensajesImportacion(i),
           i.apuestas > 0 || m.NumeroApuestas > 0};
    for (const auto& s : m.comb.base.signos)
        for (const bool b : s) t.leido += b ? '1' : '0';
    return t;
}

// An AD243 file of `apuestas`, one to a record, under its header.
std::string FicheroAD243(const std::vector<std::string>& apuestas) {
    std::string h(124, ' ');
    h.replace(0, 9, "CABECERA1");
    const std::string n = std::to_string(apuestas.size());
    h.replace(27 - n.size(), n.size(), n);
    h.replace(35 - n.size(), n.size(), n);
    for (const std::string& a : apuestas) {
        std::string r(124, ' ');
        r[9] = '1';
        r.replace(10, 14, a);
        r.replace(122, 2, "01");
        h += r;
    }
    return h;
}

// A reply served once by a fake server, and the reader that downloads it.
Toma Descargado(const std::string& cuerpo, const std::function<Toma(const std::string&)>& bajar) {
    prueba::ServidorFalso s([&](httplib::Server& srv) {
        srv.Get("/r.xml", [&](const httplib::Request&, httplib::Response& res) {
            res.set_content(cuerpo, "text/xml");
        });
    });
    return bajar(s.Url("/r.xml"));
}

std::vector<LectorTexto> TodosLosLectores() {
    using Clase = LectorTexto::Clase;
    std::string apuestas;  // twelve bets, a NUL in the middle falls past the first bytes
    for (int i = 0; i < 12; ++i) apuestas += i % 2 ? "1X21X21X21X21X\r\n" : "2X12X12X12X12X\r\n";
    std::string porcentajes;
    for (int i = 0; i < 14; ++i) porcentajes += "50 30 20\r\n";
    const std::string equipos =
        "Athletic\r\nAtlético\r\nBarcelona\r\nBetis\r\nCádiz\r\nCelta\r\nGetafe\r\nGirona\r\n"
        "Málaga\r\nOsasuna\r\n";
    const std::string configuracion =
        "PRECIOAPUESTA=1,5\r\nSERVIDORDESCARGAS=http://descargas.example/\r\n"
        "WEB=http://web.example/\r\nCODIGOPUNTOVENTA=12345\r\n";
    const std::string base = "<?xml version='1.0'?>\r\n" + BaseConEquipos("Cádiz-Málaga 𝄞", "€");
    const std::string grupo = GrupoConNombre("Cádiz €.txt", "€");
    const std::string premios = PremiosConValores("2024/2025", "1.234", "€");
    const std::string jornada = BaseConEquipos("Cádiz-Málaga 𝄞", "€");
    const std::string directorio =
        "<directorio><puntos><receptor numero='12345' fecha='1' url='http://portal.example/ñ' "
        "juegosactivados='LAQUINIELA' /></puntos></directorio>";
    const std::string portal =
        "<respuesta><datos><ESTADO codigo='OK' descripcion='Envío correcto €' />"
        "<FICHERO nombre='f.txt' /></datos></respuesta>";
    const std::string sorteo =
        R"([{"dia_semana":"miércoles","fecha_sorteo":"2015-09-16 00:00:00",)"
        R"("id_sorteo":"1234567","recaudacion":null,"apuestas":1000000,"premio_bote":0,)"
        R"("combinacion":"1 - X - 2 - 1 - 1 - X - 2 - 2 - 1 - X - 1 - 1 - 2 - X - M2",)"
        R"("escrutinio":[{"premio":1005.005,"ganadores":1}]}])";
    const auto base16 = [](const Combinacion& c, const ResultadoCarga& a) {
        return Toma{c.base.equipos[0] + "|" + c.nota, a.informe, a.aplicado};
    };
    const auto grupoCB = [](const AperturaGrupoCB& a) {
        std::string t = a.grupo.fichero + "|" + std::to_string(a.grupo.columnas.size());
        return Toma{t, a.error, a.resultado == AperturaGrupoCB::Resultado::Leido};
    };
    const auto premio = [](const ResultadoPremios& p) {
        return Toma{p.temporada + "|" + p.premios.acertantes[0], p.mensaje,
                    p.estado == ResultadoPremios::Estado::Cargado};
    };
    return {
        {"percentages", Clase::Lineas, porcentajes,
         [](const fs::path& r) {
             const ResultadoCargarPorcentajes p = CargarPorcentajes(r.string());
             std::string t;
             for (const auto& m : p.textos)
                 for (const auto& v : m) t += v + " ";
             return Toma{
                 t, p.mensaje,
                 p.estado != ResultadoCargarPorcentajes::Estado::Error || p.partidosLeidos > 0};
         }},
        {"scrutiny list", Clase::Lineas, apuestas,
         [](const fs::path& r) {
             const LecturaApuestasComprobar l = LeerApuestasComprobar(r);
             std::string t;
             for (const std::string& a : l.apuestas) t += a + " ";
             return Toma{t, l.causa, !l.error || !l.apuestas.empty()};
         }},
        {"bets import", Clase::Lineas, apuestas,
         [](const fs::path& r) { return Importar(r, false); }},
        {"AD243 import", Clase::Lineas,
         FicheroAD243({"1X21X21X21X21X", "2X12X12X12X12X", "1X21X21X21X21X", "2X12X12X12X12X"}),
         [](const fs::path& r) { return Importar(r, true); }},
        {"CB columns", Clase::Lineas, apuestas,
         [](const fs::path& r) {
             std::vector<FilasCB> c;
             std::string error;
             const bool bien = LeerColumnasDeApuestas(r, 1000, c, error);
             std::string t;
             for (const FilasCB& f : c)
                 for (const std::string& celda : f) t += celda + ",";
             return Toma{t, error, bien || !c.empty()};
         }},
        {"group bets", Clase::Lineas, apuestas,
         [](const fs::path& r) {
             std::vector<ColumnaGrupoCB> c;
             std::string error;
             const bool bien = LeerApuestasGrupoCB(r, 14, c, error);
             std::string t;
             for (const ColumnaGrupoCB& col : c)
                 for (const auto s : col.signos) t += char('0' + s);
             return Toma{t, error, bien || !c.empty()};
         }},
        {"list of teams", Clase::Lineas, equipos,
         [](const fs::path& r) {
             const ListaEquipos l = CargarListaEquipos(r);
             std::string t;
             for (const std::string& e : l.equipos) t += e + "|";
             return Toma{t, l.mensaje, !l.esError || !l.equipos.empty()};
         }},
        {"configuration",
         Clase::Lineas,
         configuracion,
         [](const fs::path& r) { return LeerAjustes(r); },
         {},
         false},
        {"base file", Clase::Xml, base,
         [=](const fs::path& r) {
             Combinacion c;
             const ResultadoCarga a = CargarQuinielaBaseDeFichero(r, c, {});
             return base16(c, a);
         }},
        {"base file held",
         Clase::Xml,
         base,
         {},
         [=](const std::string& b) {
             Combinacion c;
             const ResultadoCarga a = CargarQuinielaBase(b, c, {});
             return base16(c, a);
         }},
        {"match list", Clase::Xml, jornada,
         [](const fs::path& r) {
             const ResultadoPartidos p = LeerPartidosDeFichero(r);
             return Toma{p.nombres[0].value_or(""), p.mensaje, p.nombres[0].has_value()};
         }},
        {"round file download",
         Clase::Xml,
         jornada,
         {},
         [](const std::string& b) {
             return Descargado(b, [](const std::string& url) {
                 const ResultadoPartidos p =
                     DescargarJornada(url, "http://web.invalid/", std::chrono::seconds(60));
                 return Toma{p.nombres[0].value_or(""), p.mensaje, p.nombres[0].has_value()};
             });
         },
         false,
         true},
        {"group file", Clase::Xml, grupo,
         [=](const fs::path& r) { return grupoCB(LeerFicheroGrupoCB(r)); }},
        {"group file held",
         Clase::Xml,
         grupo,
         {},
         [=](const std::string& b) { return grupoCB(LeerTextoGrupoCB(b)); }},
        {"prize file", Clase::Xml, premios,
         [=](const fs::path& r) { return premio(LeerFicheroPremios(r)); }},
        {"prize file held",
         Clase::Xml,
         premios,
         {},
         [=](const std::string& b) { return premio(LeerTextoPremios(b)); }},
        {"prize download",
         Clase::Xml,
         premios,
         {},
         [=](const std::string& b) {
             return Descargado(b, [&](const std::string& url) {
                 return premio(DescargarPremiosTemporada(url, "20", "2024/2025", "http://w/",
                                                         std::chrono::seconds(60)));
             });
         },
         false,
         true},
        {"directory",
         Clase::Xml,
         directorio,
         {},
         [](const std::string& b) {
             const ConsultaDirectorio c = BuscarPuntoVenta(b, "12345", "LAQUINIELA");
             return Toma{c.url, c.error, c.estado == ConsultaDirectorio::Estado::Validado};
         },
         false,
         true},
        {"portal reply",
         Clase::Xml,
         portal,
         {},
         [](const std::string& b) {
             const RespuestaPortal p = LeerRespuestaPortal(b);
             return Toma{p.descripcion + "|" + p.nombre, p.error, p.xml && p.completa};
         },
         false,
         true},
        {"draw reply",
         Clase::Json,
         sorteo,
         {},
         [](const std::string& b) {
             const ResultadoSorteo r = LeerRespuestaSorteo(b, ModoSorteo::Ultimo, 0.75);
             return Toma{r.combinacion + "|" + r.idSorteo, r.mensaje,
                         r.estado == ResultadoSorteo::Estado::Correcto};
         },
         false,
         true},
    };
}

using LectoresMarca = prueba::CarpetaConGoteo;

// Every reader crossed with every encoding a text may come in, from a file and from a pipe that
// hands it over a byte at a time: what it takes after a UTF-8 mark is what it takes without
// one; what it takes of UTF-16 with its mark is that too for an XML reader, and nothing for
// any other, as of every other encoding, its message naming the cause.
TEST_F(LectoresMarca, EveryReaderTakesEveryEncodingAlikeFromAFileOrAPipe) {
    const Codificacion formas[] = {Codificacion::Utf8,
                                   Codificacion::Utf16LE,
                                   Codificacion::Utf16BE,
                                   Codificacion::Utf32LE,
                                   Codificacion::Utf32BE,
                                   Codificacion::Utf16LESinMarca,
                                   Codificacion::Utf16BESinMarca,
                                   Codificacion::Utf32LESinMarca,
                                   Codificacion::Utf32BESinMarca};
    for (const LectorTexto& l : TodosLosLectores()) {
        SCOPED_TRACE(l.nombre);
        const auto leer = [&](const std::string& bytes, bool tuberia) {
            if (l.deBytes) return l.deBytes(bytes);
            if (!tuberia) return l.deRuta(Escribir("texto.txt", bytes));
            const prueba::TuberiaGoteo t(dir_ / "tuberia", bytes);
            return l.deRuta(t.Ruta());
        };
        const Toma llano = leer(l.texto, false);
        ASSERT_TRUE(llano.tomado) << llano.dicho;
        for (const bool tuberia : {false, true}) {
            if (tuberia && (!l.deRuta || !l.tuberia)) continue;
            SCOPED_TRACE(tuberia ? "a pipe, a byte at a time" : "a file");
            if (tuberia) {
                const Toma t = leer(l.texto, true);
                EXPECT_EQ(t.leido, llano.leido);
                EXPECT_EQ(t.dicho, llano.dicho);
            }
            for (const Codificacion f : formas) {
                SCOPED_TRACE(prueba::NombreCodificacion(f));
                const Toma t = leer(prueba::Codificado(l.texto, f), tuberia);
                const bool utf16 = f == Codificacion::Utf16LE || f == Codificacion::Utf16BE;
                const bool igual =
                    f == Codificacion::Utf8 || (utf16 && l.clase == LectorTexto::Clase::Xml);
                if (igual) {
                    EXPECT_TRUE(t.tomado) << t.dicho;
                    EXPECT_EQ(t.leido, llano.leido);
                    EXPECT_EQ(t.dicho, llano.dicho);
                    continue;
                }
                EXPECT_FALSE(t.tomado) << t.leido;
                const std::string causa =
                    CausaCodificacion(f, l.clase == LectorTexto::Clase::Xml, l.respuesta);
                ASSERT_FALSE(causa.empty());
                // The base file's report starts the cause with a capital.
                EXPECT_NE(t.dicho.find(causa.substr(1)), std::string::npos) << t.dicho;
            }
        }
    }
}

// Where a NUL goes in a reader's text: bytes it reads (a sign, a Pleno code, a count, a name, a
// number, a key or the value of a key it knows), or bytes it passes over.
struct Nulos {
    const char* donde;
    std::vector<std::size_t> bytes;  // offsets into the text
    bool leido;
};

// A reader of plain text, a text it takes, and the places of that text a NUL may fill.
struct LectorNulos {
    const char* nombre;
    std::string texto;
    std::function<Toma(const fs::path&)> leer;
    std::vector<Nulos> casos;
    bool tomado = true;  // whether it takes the text as it is
};

// The offset of byte `b` (from 1) of line `n` (from 1) of a text of lines.
std::size_t Byte(const std::string& texto, std::size_t n, std::size_t b) {
    std::size_t p = 0;
    for (std::size_t l = 1; l < n; ++l) {
        p = texto.find('\n', p);
        if (p == std::string::npos) {
            ADD_FAILURE() << "the text has no line " << n;
            return 0;
        }
        ++p;
    }
    return p + b - 1;
}

// The offsets from `a` to `b`, both included.
std::vector<std::size_t> DeA(std::size_t a, std::size_t b) {
    std::vector<std::size_t> v;
    for (std::size_t i = a; i <= b; ++i) v.push_back(i);
    return v;
}

std::vector<std::size_t> Juntos(std::initializer_list<std::vector<std::size_t>> partes) {
    std::vector<std::size_t> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The odd offsets among `a` and `b`.
std::vector<std::size_t> Pares(const std::vector<std::size_t>& a,
                               const std::vector<std::size_t>& b) {
    std::vector<std::size_t> v;
    for (const auto& parte : {a, b})
        for (const std::size_t i : parte)
            if (i % 2 == 1) v.push_back(i);
    return v;
}

std::string LineasDe(std::size_t n, const std::string& linea) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += linea;
    return t;
}

Toma LeerColumnasCB(const fs::path& r, int maximo) {
    std::vector<FilasCB> c;
    std::string error;
    const bool bien = LeerColumnasDeApuestas(r, maximo, c, error);
    std::string t;
    for (const FilasCB& f : c)
        for (const std::string& celda : f) t += celda + ",";
    return Toma{t, error, bien || !c.empty()};
}

Toma LeerListaEscrutinio(const fs::path& r) {
    const LecturaApuestasComprobar l = LeerApuestasComprobar(r);
    std::string t;
    for (const std::string& a : l.apuestas) t += a + " ";
    return Toma{t, l.causa, !l.error || !l.apuestas.empty()};
}

Toma LeerColumnasGrupo(const fs::path& r) {
    std::vector<ColumnaGrupoCB> c;
    std::string error;
    const bool bien = LeerApuestasGrupoCB(r, 14, c, error);
    std::string t;
    for (const ColumnaGrupoCB& col : c)
        for (const auto s : col.signos) t += char('0' + s);
    return Toma{t + "|" + std::to_string(c.size()), error, bien || !c.empty()};
}

Toma LeerPorcentajesDe(const fs::path& r) {
    const ResultadoCargarPorcentajes p = CargarPorcentajes(r.string());
    std::string t = std::to_string(p.partidosLeidos) + ":";
    for (const auto& m : p.textos)
        for (const auto& v : m) t += v + " ";
    return Toma{t, p.mensaje,
                p.estado != ResultadoCargarPorcentajes::Estado::Error || p.partidosLeidos > 0};
}

std::vector<LectorNulos> LectoresConNulos() {
    std::string apuestas;  // bets with their Pleno code and a note after it
    for (int i = 0; i < 8; ++i)
        apuestas += i % 2 ? "1X21X21X21X21XM2 nota\r\n" : "2X12X12X12X12XM2 otra nota\r\n";
    // The places of the bets in `texto` (from its line `primera` on) that a reader of bets reads
    // and does not: it reads `leidos` characters of a line, never those from the 17th on.
    const auto comunes = [](const std::string& texto, std::size_t primera, std::size_t leidos) {
        std::vector<std::size_t> notas;
        for (std::size_t l = primera; l < primera + 8; ++l)
            notas = Juntos({notas, DeA(Byte(texto, l, 17), Byte(texto, l + 1, 1) - 3)});
        return std::vector<Nulos>{
            {"a sign", {Byte(texto, primera + 1, 1)}, true},
            {"the last sign", {Byte(texto, primera + 2, 14)}, true},
            {"the last character read", {Byte(texto, primera + 3, leidos)}, true},
            {"character 17", {Byte(texto, primera + 1, 17)}, false},
            {"characters 17 on of every line", notas, false},
        };
    };
    const auto mas = [](std::vector<Nulos> a, std::initializer_list<Nulos> b) {
        a.insert(a.end(), b);
        return a;
    };
    // A line too short for a bet is passed over by the import, unread.
    const std::string conCorta = "nota corta\r\n" + apuestas;
    // A line that is no bet ends what the scrutiny list and the group's columns read.
    const std::string conMala = "1X21X21X21X21X\r\nesto no es una apuesta\r\n" + apuestas;
    // The CB columns take the first thousand lines.
    const std::string milCien = LineasDe(1100, "1X2DVT31X2DVT3M\r\n");

    // An AD243 file of four records of one column each.
    const std::string ad243 =
        FicheroAD243({"1X21X21X21X21X", "2X12X12X12X12X", "1X21X21X21X21X", "2X12X12X12X12X"});
    std::vector<std::size_t> relleno = Juntos({DeA(0, 20), DeA(27, 28), DeA(35, 123)});
    for (std::size_t r = 1; r <= 4; ++r) {
        const std::size_t p = 124 * r;
        relleno = Juntos({relleno, DeA(p, p + 8), DeA(p + 24, p + 121)});
    }

    // The percentages read 14 lines of three numbers; what follows the third is not read.
    const std::string tabla = LineasDe(14, "50 30 20\r\n");
    const std::string porcentajes = tabla + std::string(60100 - tabla.size(), ' ');
    const std::string notasPorcentajes = LineasDe(14, "50 30 20 nota\r\n");

    // The settings: 64 lines read, the first the price.
    std::string ajustes =
        "PRECIOAPUESTA=0,50\r\nWEB=http://web.example/\r\nOTRA=valor\r\nnota sin igual\r\n";
    ajustes += LineasDe(65, "\r\n") + "CODIGOPUNTOVENTA=12345\r\n";

    // Names of 14 characters read; "Atlético de Madrid" has its 15th at byte 16.
    const std::string equipos =
        "Athletic Club de Bilbao\r\nAtlético de Madrid\r\nBarcelona\r\nBetis\r\n";
    const std::string milEquipos = LineasDe(1000, "Equipo\r\n") + "Otro\r\n";

    return {
        {"bets import", conCorta, [](const fs::path& r) { return Importar(r, false); },
         mas(comunes(conCorta, 2, 16),
             {{"the Pleno code's first character", {Byte(conCorta, 3, 15)}, true},
              {"a line too short for a bet", {Byte(conCorta, 1, 3)}, false}})},
        {"scrutiny list", apuestas, LeerListaEscrutinio, comunes(apuestas, 1, 14)},
        {"scrutiny list, after a line that is no bet",
         conMala,
         LeerListaEscrutinio,
         {{"a line after it", {Byte(conMala, 4, 1)}, false},
          {"the bet before it", {Byte(conMala, 1, 5)}, true}}},
        {"CB columns", apuestas, [](const fs::path& r) { return LeerColumnasCB(r, 1000); },
         comunes(apuestas, 1, 15)},
        {"CB columns, past the lines taken",
         milCien,
         [](const fs::path& r) { return LeerColumnasCB(r, 1000); },
         {{"line 1,100", {Byte(milCien, 1100, 1)}, false},
          {"line 1,001", {Byte(milCien, 1001, 3)}, false},
          {"line 1,000", {Byte(milCien, 1000, 3)}, true}}},
        {"group columns", apuestas, LeerColumnasGrupo, comunes(apuestas, 1, 14)},
        {"group columns, after a line that is no bet",
         conMala,
         LeerColumnasGrupo,
         {{"a line after it", {Byte(conMala, 4, 1)}, false},
          {"the line that is no bet", {Byte(conMala, 2, 3)}, true}},
         false},
        {"AD243 import",
         ad243,
         [](const fs::path& r) { return Importar(r, true); },
         {{"the header's characters 1-21", DeA(0, 20), false},
          {"the header's characters 36-124", DeA(35, 123), false},
          {"a record's characters 1-9", DeA(124, 132), false},
          {"a record's columns past its count", DeA(124 + 24, 124 + 121), false},
          {"every place not read, as a terminal pads", relleno, false},
          // The pattern of a text of two bytes a character, in bytes no field holds.
          {"every second byte of the header's characters not read", Pares(DeA(0, 20), DeA(35, 123)),
           false},
          {"the header's total", {21}, true},
          {"the header's count of records", {29}, true},
          {"a record's count of columns", {124 + 9}, true},
          {"a sign", {124 + 10}, true},
          {"the last sign of a column", {248 + 23}, true},
          {"the Pleno code", {248 + 123}, true}}},
        {"percentages",
         porcentajes,
         LeerPorcentajesDe,
         {{"right after the 14 lines", DeA(140, 400), false},
          {"byte 60,001", {60000}, false},
          {"a number", {Byte(porcentajes, 3, 4)}, true},
          {"the last number", {Byte(porcentajes, 14, 8)}, true}}},
        {"percentages, after the third number",
         notasPorcentajes,
         LeerPorcentajesDe,
         {{"after the third number", {Byte(notasPorcentajes, 5, 11)}, false},
          {"the third number", {Byte(notasPorcentajes, 5, 7)}, true}}},
        {"configuration",
         ajustes,
         LeerAjustes,
         {{"line 70", {Byte(ajustes, 70, 1)}, false},
          {"the value of a key it does not know", {Byte(ajustes, 3, 7)}, false},
          {"a line with no setting", {Byte(ajustes, 4, 3)}, false},
          {"the price", {Byte(ajustes, 1, 17)}, true},
          {"the price's key", {Byte(ajustes, 1, 3)}, true},
          {"a key", {Byte(ajustes, 2, 2)}, true},
          {"the value of a key it knows", {Byte(ajustes, 2, 10)}, true}}},
        {"list of teams",
         equipos,
         [](const fs::path& r) {
             const ListaEquipos l = CargarListaEquipos(r);
             std::string t;
             for (const std::string& e : l.equipos) t += e + "|";
             return Toma{t, l.mensaje, !l.esError || !l.equipos.empty()};
         },
         {{"past a name's 14 characters", {Byte(equipos, 1, 15), Byte(equipos, 1, 20)}, false},
          {"the 15th character, past a character of two bytes", {Byte(equipos, 2, 16)}, false},
          {"the 14th character", {Byte(equipos, 2, 15)}, true},
          {"a name", {Byte(equipos, 3, 3)}, true}}},
        {"list of teams, past the thousand",
         milEquipos,
         [](const fs::path& r) {
             const ListaEquipos l = CargarListaEquipos(r);
             return Toma{std::to_string(l.equipos.size()), l.mensaje, !l.equipos.empty()};
         },
         {{"line 1,001", {Byte(milEquipos, 1001, 2)}, false},
          {"line 1,000", {Byte(milEquipos, 1000, 2)}, true}}},
    };
}

using LectoresNulos = prueba::CarpetaConGoteo;

// A reader refuses a NUL where it reads it, from a file and from a pipe that hands the text over
// a byte at a time, naming the cause and taking nothing; a NUL where it reads nothing is no
// fault: it takes what it takes of the same text with a blank there.
TEST_F(LectoresNulos, EveryReaderRefusesANulWhereItReadsAndOnlyThere) {
    for (const LectorNulos& l : LectoresConNulos()) {
        SCOPED_TRACE(l.nombre);
        // Taken, but for the columns after a line that is no column: the window says why.
        const Toma llano = l.leer(Escribir("texto.txt", l.texto));
        ASSERT_EQ(llano.dicho.find(kCausaNulos), std::string::npos) << llano.dicho;
        ASSERT_EQ(llano.tomado, l.tomado) << llano.dicho;
        // A pipe a byte at a time is slow: only the short texts go through one. The settings
        // are read from a regular file alone.
        const bool tuberia = l.texto.size() < 2048 && std::string_view(l.nombre) != "configuration";
        for (const Nulos& c : l.casos) {
            SCOPED_TRACE(c.donde);
            std::string nulo = l.texto, blanco = l.texto;
            for (const std::size_t b : c.bytes) {
                ASSERT_LT(b, l.texto.size());
                nulo[b] = '\0';
                blanco[b] = ' ';
            }
            for (const bool enTuberia : {false, true}) {
                if (enTuberia && !tuberia) continue;
                SCOPED_TRACE(enTuberia ? "a pipe, a byte at a time" : "a file");
                const auto leer = [&](const std::string& bytes) {
                    if (!enTuberia) return l.leer(Escribir("texto.txt", bytes));
                    const prueba::TuberiaGoteo t(dir_ / "tuberia", bytes);
                    return l.leer(t.Ruta());
                };
                const Toma t = leer(nulo);
                if (c.leido) {
                    EXPECT_FALSE(t.tomado) << t.leido;
                    EXPECT_NE(t.dicho.find(kCausaNulos), std::string::npos) << t.dicho;
                    continue;
                }
                const Toma b = leer(blanco);
                // Read as the plain text is, the place unread: a reader that refused the blank
                // for some other cause would refuse the NUL alike, and pass unseen.
                EXPECT_EQ(b.tomado, l.tomado) << b.dicho;
                EXPECT_EQ(b.leido, llano.leido);
                EXPECT_EQ(b.dicho, llano.dicho);
                EXPECT_EQ(t.leido, b.leido);
                EXPECT_EQ(t.dicho, b.dicho);
                EXPECT_EQ(t.tomado, b.tomado);
                EXPECT_EQ(t.dicho.find(kCausaNulos), std::string::npos) << t.dicho;
            }
        }
    }
}

}  // namespace
}  // namespace mv
