// How every reader of a file a player can point at takes the file's encoding: a reader that
// parses its own bytes reads a character reference as the character it names, once, whatever
// the file's code; a file saved as UTF-16 with its mark is read by the XML readers as the same
// text in UTF-8, and refused by the readers of plain text in words that name the encoding,
// with nothing taken from it.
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
#include "filters/cb/apuestas_cb.h"
#include "filters/cb/fichero_grupo.h"
#include "model/combinacion.h"
#include "model/porcentajes.h"
#include "platform/codigo_pagina.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "submission/sellado.h"
#include "support/carpeta_temporal.h"
#include "support/premios_muestra.h"
#include "support/servidor_falso.h"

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

// A text in UTF-8 as an editor saves it in "Unicode": UTF-16 after its mark.
std::string Utf16(std::string_view utf8, bool le) {
    std::string r = le ? "\xFF\xFE" : "\xFE\xFF";
    const auto unidad = [&](char32_t u) {
        const char alto = char(u >> 8), bajo = char(u & 0xFF);
        r += le ? bajo : alto;
        r += le ? alto : bajo;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; k < n; ++k) c = c << 6 | (utf8[i + k] & 0x3F);
        i += n;
        if (c < 0x10000) {
            unidad(c);
        } else {
            unidad(0xD800 + ((c - 0x10000) >> 10));
            unidad(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return r;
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

// What a reader gives of a file: for an XML reader, what it read (compared between the
// UTF-8 text and the same text in UTF-16); for a reader of plain text, its message and
// whether it took anything.
struct LecturaCodificada {
    std::string leido;
    bool tomado = false;
};

struct LectorCodificado {
    const char* nombre;
    bool xml;
    std::string texto;  // a file it takes, in UTF-8
    std::function<LecturaCodificada(const fs::path&)> leer;
};

TEST_F(LectoresCodificacion, AUtf16FileIsReadByTheXmlReadersAndRefusedByThePlainTextOnes) {
    std::string bets;
    for (int i = 0; i < 3; ++i) bets += "1X21X21X21X21X\r\n";
    std::string porcentajes;
    for (int i = 0; i < 14; ++i) porcentajes += "50 30 20\r\n";
    const auto desdeBytes = [](const fs::path& r) {
        std::ifstream f(r, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const LectorCodificado lectores[] = {
        {"base file", true, "<?xml version='1.0'?>\r\n" + BaseConEquipos("Cádiz-Málaga 𝄞", "€"),
         [](const fs::path& r) {
             Combinacion c;
             const ResultadoCarga a = CargarQuinielaBaseDeFichero(r, c, {});
             return LecturaCodificada{a.informe + "|" + c.base.equipos[0], a.aplicado};
         }},
        {"match list", true, BaseConEquipos("Cádiz-Málaga 𝄞", "€"),
         [](const fs::path& r) {
             const ResultadoPartidos p = LeerPartidosDeFichero(r);
             return LecturaCodificada{p.mensaje + "|" + p.nombres[0].value_or(""),
                                      p.nombres[0].has_value()};
         }},
        {"group file", true, GrupoConNombre("Cádiz €.txt", "€"),
         [](const fs::path& r) {
             const AperturaGrupoCB a = LeerFicheroGrupoCB(r);
             return LecturaCodificada{
                 a.error + "|" + a.grupo.fichero + "|" + std::to_string(a.grupo.columnas.size()),
                 a.resultado == AperturaGrupoCB::Resultado::Leido};
         }},
        {"prize file", true, PremiosConValores("2024/2025", "1.234", "€"),
         [](const fs::path& r) {
             const ResultadoPremios p = LeerFicheroPremios(r);
             return LecturaCodificada{p.mensaje + "|" + p.temporada + "|" + p.premios.acertantes[0],
                                      p.estado == ResultadoPremios::Estado::Cargado};
         }},
        {"directory", true,
         "<directorio><puntos><receptor numero='12345' fecha='1' url='http://portal.example/ñ' "
         "juegosactivados='LAQUINIELA' /></puntos></directorio>",
         [&](const fs::path& r) {
             const ConsultaDirectorio c = BuscarPuntoVenta(desdeBytes(r), "12345", "LAQUINIELA");
             return LecturaCodificada{c.url, c.estado == ConsultaDirectorio::Estado::Validado};
         }},
        {"portal reply", true,
         "<respuesta><datos><ESTADO codigo='OK' descripcion='Envío correcto €' />"
         "<FICHERO nombre='f.txt' /></datos></respuesta>",
         [&](const fs::path& r) {
             const RespuestaPortal p = LeerRespuestaPortal(desdeBytes(r));
             return LecturaCodificada{p.descripcion, p.xml && p.completa};
         }},
        {"percentages", false, porcentajes,
         [](const fs::path& r) {
             const ResultadoCargarPorcentajes p = CargarPorcentajes(r.string());
             return LecturaCodificada{
                 p.mensaje,
                 p.estado != ResultadoCargarPorcentajes::Estado::Error || p.partidosLeidos > 0};
         }},
        {"scrutiny list", false, bets,
         [](const fs::path& r) {
             const LecturaApuestasComprobar l = LeerApuestasComprobar(r);
             return LecturaCodificada{l.causa, !l.error || !l.apuestas.empty()};
         }},
        {"bets import", false, bets,
         [](const fs::path& r) {
             Modelo m;
             const ResultadoImportacion i = ImportarApuestas(m, r, false, {});
             std::string t;
             for (const auto& x : i.mensajes) t += x.texto + "\n";
             return LecturaCodificada{t, !i.fallo || i.apuestas > 0 || m.NumeroApuestas > 0};
         }},
        {"CB columns", false, bets,
         [](const fs::path& r) {
             std::vector<FilasCB> c;
             std::string error;
             const bool bien = LeerColumnasDeApuestas(r, 1000, c, error);
             return LecturaCodificada{error, bien || !c.empty()};
         }},
        {"group bets", false, bets,
         [](const fs::path& r) {
             std::vector<ColumnaGrupoCB> c;
             std::string error;
             const bool bien = LeerApuestasGrupoCB(r, 14, c, error);
             return LecturaCodificada{error, bien || !c.empty()};
         }},
        {"list of teams", false, "Betis\r\nOsasuna\r\n",
         [](const fs::path& r) {
             const ListaEquipos l = CargarListaEquipos(r);
             return LecturaCodificada{l.mensaje, !l.esError || !l.equipos.empty()};
         }},
    };
    for (const LectorCodificado& l : lectores) {
        SCOPED_TRACE(l.nombre);
        const LecturaCodificada comoUtf8 = l.leer(Escribir("utf8.txt", l.texto));
        ASSERT_TRUE(comoUtf8.tomado) << comoUtf8.leido;
        for (const bool le : {true, false}) {
            SCOPED_TRACE(le ? "UTF-16 LE" : "UTF-16 BE");
            const LecturaCodificada r = l.leer(Escribir("utf16.txt", Utf16(l.texto, le)));
            if (l.xml) {
                EXPECT_TRUE(r.tomado) << r.leido;
                EXPECT_EQ(r.leido, comoUtf8.leido);
            } else {
                EXPECT_FALSE(r.tomado);
                EXPECT_NE(r.leido.find("el fichero está en UTF-16 (Unicode); guárdelo como texto "
                                       "ANSI o UTF-8"),
                          std::string::npos)
                    << r.leido;
            }
        }
    }
}

}  // namespace
}  // namespace mv
