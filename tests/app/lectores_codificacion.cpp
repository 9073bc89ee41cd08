// How every reader of a file a player can point at takes the file's encoding: a reader that
// parses its own bytes reads a character reference as the character it names, once, whatever
// the file's code; a file saved as UTF-16 with its mark is read by the XML readers as the same
// text in UTF-8, and refused by the readers of plain text in words that name the encoding,
// with nothing taken from it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/equipos.h"
#include "app/importacion.h"
#include "basefile/carga.h"
#include "filters/cb/apuestas_cb.h"
#include "filters/cb/fichero_grupo.h"
#include "model/combinacion.h"
#include "model/porcentajes.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "submission/sellado.h"
#include "support/carpeta_temporal.h"
#include "support/premios_muestra.h"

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

// A reader that parses its own bytes, given a value to hold: what it reads of it, in UTF-8.
struct LectorPropio {
    const char* nombre;
    std::function<std::string(const fs::path&, const std::string& valor, const std::string& marca)>
        leer;
};

TEST_F(LectoresCodificacion, EveryReaderOfItsOwnBytesReadsAReferenceOnceAsItsCharacter) {
    const LectorPropio lectores[] = {
        {"base file",
         [this](const fs::path& r, const std::string& v, const std::string& m) {
             std::ofstream(r, std::ios::binary) << BaseConEquipos(v, m);
             Combinacion c;
             EXPECT_TRUE(CargarQuinielaBaseDeFichero(r, c, {}).aplicado);
             return c.base.equipos[0];
         }},
        {"match list",
         [](const fs::path& r, const std::string& v, const std::string& m) {
             std::ofstream(r, std::ios::binary) << BaseConEquipos(v, m);
             const ResultadoPartidos p = LeerPartidosDeFichero(r);
             EXPECT_EQ(p.mensaje, "");
             return p.nombres[0].value_or("(ninguno)");
         }},
        {"group file",
         [](const fs::path& r, const std::string& v, const std::string& m) {
             std::ofstream(r, std::ios::binary) << GrupoConNombre(v, m);
             const AperturaGrupoCB a = LeerFicheroGrupoCB(r);
             EXPECT_EQ(a.error, "");
             return a.grupo.fichero;
         }},
        // Its values are numbers and a season: one it cannot take is quoted in its message.
        {"prize file",
         [](const fs::path& r, const std::string& v, const std::string& m) {
             std::ofstream(r, std::ios::binary) << PremiosConValores("2024/2025", v, m);
             const std::string t = LeerFicheroPremios(r).mensaje;
             const std::string antes = "el número de acertantes '", despues = "' no es un número";
             const std::size_t a = t.find(antes), b = t.rfind(despues);
             if (a == std::string::npos || b == std::string::npos) return "(" + t + ")";
             return t.substr(a + antes.size(), b - a - antes.size());
         }},
    };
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
    };
    for (const LectorPropio& l : lectores)
        for (const Caso& c : casos)
            for (const bool pagina : {true, false}) {
                SCOPED_TRACE(std::string(l.nombre) + ", " + c.nombre + ", " +
                             (pagina ? "code page" : "UTF-8"));
                EXPECT_EQ(l.leer(dir_ / "f.xml", pagina ? c.pagina : c.utf8,
                                 pagina ? "\xE9" : "\xC3\xA9"),
                          c.leido);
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
