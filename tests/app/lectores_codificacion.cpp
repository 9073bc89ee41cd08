// How every reader of a file a player can point at, and of a reply from outside, takes the
// text's encoding: a reader that parses its own bytes reads a character reference as the
// character it names, once, whatever the file's code; every reader passes a UTF-8 mark over,
// from a file or from a pipe that hands its bytes over one at a time; a text saved as UTF-16
// with its mark is read by the XML readers as the same text in UTF-8, and refused by the other
// readers in words that name the encoding, as is a text in UTF-32, or of two or four bytes a
// character without its mark, and a text of lines with a NUL byte anywhere: nothing is taken.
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
    bool dice = true;        // it names a cause (the settings give the defaults in silence)
};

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
         [](const fs::path& r) {
             const auto texto = [](const Configuracion& c) {
                 return TextoDecimales(c.precioApuesta, 2) + "|" + c.servidorDescargas + "|" +
                        c.web + "|" + c.codigoPuntoVenta;
             };
             const std::string t = texto(LeerConfiguracion(r));
             return Toma{t, "", t != texto(Configuracion{})};
         },
         {},
         false,
         false,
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

// A shape of a text: `texto` written in `codificacion`, or (`nulo`) with a NUL in its middle.
struct FormaTexto {
    Codificacion codificacion;
    bool nulo = false;
};

std::string NombreForma(const FormaTexto& f) {
    return f.nulo ? "a NUL in the middle" : prueba::NombreCodificacion(f.codificacion);
}

using LectoresMarca = prueba::CarpetaConGoteo;

// Every reader crossed with every shape a text may come in, from a file and from a pipe that
// hands it over a byte at a time: what it takes after a UTF-8 mark is what it takes without
// one; what it takes of UTF-16 with its mark is that too for an XML reader, and nothing for
// any other, as of every other encoding and (a reader of lines) of a text with a NUL byte, its
// message naming the cause.
TEST_F(LectoresMarca, EveryReaderTakesEveryEncodingAlikeFromAFileOrAPipe) {
    std::vector<FormaTexto> formas;
    for (const Codificacion c :
         {Codificacion::Utf8, Codificacion::Utf16LE, Codificacion::Utf16BE, Codificacion::Utf32LE,
          Codificacion::Utf32BE, Codificacion::Utf16LESinMarca, Codificacion::Utf16BESinMarca,
          Codificacion::Utf32LESinMarca, Codificacion::Utf32BESinMarca})
        formas.push_back({c});
    formas.push_back({Codificacion::Bytes, true});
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
            for (const FormaTexto& f : formas) {
                if (f.nulo && l.clase != LectorTexto::Clase::Lineas) continue;
                SCOPED_TRACE(NombreForma(f));
                std::string bytes = prueba::Codificado(l.texto, f.codificacion);
                if (f.nulo) bytes.insert(bytes.size() / 2, 1, '\0');
                const Toma t = leer(bytes, tuberia);
                const bool utf16 = f.codificacion == Codificacion::Utf16LE ||
                                   f.codificacion == Codificacion::Utf16BE;
                const bool igual = f.codificacion == Codificacion::Utf8 ||
                                   (utf16 && l.clase == LectorTexto::Clase::Xml);
                if (igual) {
                    EXPECT_TRUE(t.tomado) << t.dicho;
                    EXPECT_EQ(t.leido, llano.leido);
                    EXPECT_EQ(t.dicho, llano.dicho);
                    continue;
                }
                EXPECT_FALSE(t.tomado) << t.leido;
                if (!l.dice) continue;
                const std::string causa =
                    f.nulo ? kCausaNulos
                           : CausaCodificacion(f.codificacion, l.clase == LectorTexto::Clase::Xml,
                                               l.respuesta);
                ASSERT_FALSE(causa.empty());
                // The base file's report starts the cause with a capital.
                EXPECT_NE(t.dicho.find(causa.substr(1)), std::string::npos) << t.dicho;
            }
        }
    }
}

}  // namespace
}  // namespace mv
