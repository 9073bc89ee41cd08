// The base loader's peak memory for the shapes of file that cost it most: list values
// stretched to millions of commas (read item by item up to the list's room, noted "Demasiados
// elementos"), within four times the file's size, and texts of code-page bytes (the file is
// parsed in its own bytes and only what is kept is converted), within three. The peak is counted
// byte for byte: this program replaces the global allocation functions with counting ones (the XML
// parser allocates through them too).
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "basefile/formas.h"
#include "common/formato.h"
#include "support/contador_memoria.h"

namespace mv {
namespace {

std::string Ejemplo() {
    const char* d = std::getenv("MARVENTO_TESTDATA");
    std::ifstream f(std::string(d ? d : "tests/data") + "/../../docs/ejemplo_base.xml",
                    std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    if (s.str().empty()) ADD_FAILURE() << "falta docs/ejemplo_base.xml";
    return s.str();
}

// The example with `antes` replaced by `despues`, whose "LISTA" is `lista`.
std::string Estirado(const std::string& antes, std::string despues, const std::string& lista) {
    std::string t = Ejemplo();
    const std::size_t en = t.find(antes);
    if (en == std::string::npos) ADD_FAILURE() << "el ejemplo no tiene " << antes;
    despues.replace(despues.find("LISTA"), 5, lista);
    return t.replace(en, antes.size(), despues);
}

// The most bytes held while `leer` runs, the text it is given (held by the caller) included.
std::size_t Pico(const std::string& texto, const std::function<void()>& leer) {
    return PicoMemoria(leer) + texto.size();
}

// As long as the file may be, the rest of the example aside.
constexpr std::size_t kComas = kMaxBytesBase - 8192;

const std::string kDibujos = "<Filtro orden='19' nombre='DIBUJOSVARIANTES' activado='0'>";
const std::string kDiferencias = "<Filtro orden='11' nombre='DIFERENCIAS' activado='0'>";
const std::string kFiguras = "<Filtro orden='13' nombre='FIGURAS' activado='0'>";

struct Caso {
    const char* lista;
    std::string antes, despues;  // the example's text and what takes its place, around LISTA
    std::string relleno;         // what the list is made of, cut to kComas bytes
    std::function<void(const Combinacion&)> comprobar;  // what the set-up holds
};

std::vector<Caso> Casos() {
    return {
        {"numbers, empty items", "<unos valores='5,6,7,8' />", "<unos valores='5,6,LISTA' />", ",",
         [](const Combinacion& c) {
             const auto& u = c.filtros.numeroSignos.NumeroSignosUnos;
             EXPECT_EQ(std::count(u.begin(), u.end(), 1), 2);
         }},
        {"numbers, all valid", "<unos valores='5,6,7,8' />", "<unos valores='LISTA' />", "1,",
         [](const Combinacion& c) {
             const auto& u = c.filtros.numeroSignos.NumeroSignosUnos;
             EXPECT_EQ(std::count(u.begin(), u.end(), 1), 1);
             EXPECT_EQ(u[1], 1);
         }},
        {"a position list", "<cuarteto numero='1' descripcion='1111' aciertos='0,1,2,3' />",
         "<cuarteto numero='1' descripcion='1111' aciertos='0,1,LISTA' />", ",",
         [](const Combinacion& c) {
             const auto& a = c.filtros.cuartetos.CuartetosApariciones[1];
             EXPECT_EQ(std::count(a.begin(), a.end(), 1), 2);
         }},
        {"texts", kDiferencias,
         kDiferencias + "<grupo numero='1'><columna1 valores='1,X,LISTA' /></grupo>", "2,",
         [](const Combinacion& c) {
             const auto& col = c.filtros.diferencias.DiferenciasColumna1[1];
             EXPECT_EQ(col[1], "1");
             EXPECT_EQ(col[2], "X");
             EXPECT_EQ(col[15], "2");
         }},
        {"drawings", kDibujos,
         kDibujos + "<grupo numero='1'><Dibujos><variante numero='3' valores='2-1,LISTA' />"
                    "</Dibujos></grupo>",
         ",",
         [](const Combinacion& c) {
             const auto& l = c.filtros.dibujos.DibujosAceptados[1][3];
             ASSERT_EQ(l.size(), kDibujosPorCuenta);
             EXPECT_EQ(l[0], "2-1");
             EXPECT_EQ(l[1], "");
         }},
        {"long drawings", kDibujos,
         kDibujos + "<grupo numero='1'><Dibujos><variante numero='3' valores='LISTA' />"
                    "</Dibujos></grupo>",
         std::string(40, '1') + ",",
         [](const Combinacion& c) {
             const auto& l = c.filtros.dibujos.DibujosAceptados[1][3];
             ASSERT_EQ(l.size(), kDibujosPorCuenta);
             EXPECT_EQ(l[0], std::string(kCaracteresDibujo, '1'));
         }},
        {"figures", kFiguras,
         kFiguras + "<grupo numero='1'><figurasX2 valores='1-2,LISTA' /></grupo>", "3-4,",
         [](const Combinacion& c) {
             EXPECT_EQ(c.filtros.figuras.FigurasAceptadas[1][1][2], 1);
             EXPECT_EQ(c.filtros.figuras.FigurasAceptadas[1][3][4], 1);
         }},
    };
}

// Each list kind stretched to 16 MiB: read up to its room, noted, and within four times the
// file's size (a list read whole cost 35 times); the save writes what the set-up holds and
// loads back the same.
TEST(MemoriaBase, AListStretchedToMillionsOfItemsIsReadUpToItsRoom) {
    for (const Caso& k : Casos()) {
        SCOPED_TRACE(k.lista);
        std::string lista;
        lista.reserve(kComas);
        while (lista.size() + k.relleno.size() <= kComas) lista += k.relleno;
        const std::string fichero = Estirado(k.antes, k.despues, lista);
        lista = {};
        Combinacion c;
        ResultadoCarga r;
        const std::size_t pico = Pico(fichero, [&] { r = CargarQuinielaBase(fichero, c, {}); });
        std::printf("%-24s %12s bytes  pico %12s bytes  %6s veces\n", k.lista,
                    FormatoCuenta(double(fichero.size())).c_str(),
                    FormatoCuenta(double(pico)).c_str(),
                    TextoDecimales(double(pico) / double(fichero.size()), 2).c_str());
        EXPECT_LE(pico, 4 * fichero.size());
        ASSERT_TRUE(r.aplicado);
        EXPECT_NE(r.informe.find("Demasiados elementos en '"), std::string::npos) << r.informe;
        k.comprobar(c);
        const std::string guardado = GenerarXMLQuinielaBase(c, "f", "h");
        EXPECT_LT(guardado.size(), 64u * 1024);
        Combinacion d;
        EXPECT_EQ(CargarQuinielaBase(guardado, d, {}).informe.find("Demasiados"),
                  std::string::npos);
        EXPECT_EQ(d, c);
    }
    // A list at its room is read whole and noted nothing.
    std::string unos = "0";
    for (int v = 1; v <= 15; ++v) {
        unos += ',';
        unos += std::to_string(v);
    }
    std::string dibujos = "0";
    for (std::size_t i = 1; i < kDibujosPorCuenta; ++i) dibujos += ",0";
    const std::string casos[] = {
        Estirado("<unos valores='5,6,7,8' />", "<unos valores='LISTA' />", unos),
        Estirado(kDibujos,
                 kDibujos + "<grupo numero='1'><Dibujos><variante numero='3' "
                            "valores='LISTA' /></Dibujos></grupo>",
                 dibujos),
    };
    for (const std::string& f : casos) {
        Combinacion c;
        EXPECT_EQ(CargarQuinielaBase(f, c, {}).informe, "");
    }
}

// A 16 MB file whose text is bytes of the player's code page (0x80, "€", three bytes in
// UTF-8), in each kind of place a text stands; and one whose characters are references in
// a code-page file. Each keeps its text's room, converted. Parsed in its own bytes, the file
// is held twice (the caller's bytes and the copy the tree lives in) and only what is kept is
// converted, cut to its room first: two times its size. The whole text converted first holds
// the file and its UTF-8, three bytes for each of its own, and costs four times. The bound,
// three times the size, stands a whole size away from either.
TEST(MemoriaBase, ACodePageTextCostsNoMoreThanItsRoom) {
    const std::string euros(kComas, '\x80');
    std::string referencias;
    while (referencias.size() < kComas) referencias += "&#233;\xE9";
    const std::string kEquipos = "equipos='Real Madrid - Barcelona'";
    const std::string kNota = "<Nota texto='";
    const struct {
        const char* forma;
        std::string fichero;
        std::function<void(const Combinacion&)> comprobar;
    } casos[] = {
        {"a team name", Estirado(kEquipos, "equipos='LISTA'", euros),
         [](const Combinacion& c) {
             std::string e;
             for (std::size_t i = 0; i < kCaracteresEquipo; ++i) e += "€";
             EXPECT_EQ(c.base.equipos[0], e);
         }},
        {"the note", Estirado(kNota, kNota + "LISTA", euros),
         [](const Combinacion& c) { EXPECT_EQ(c.nota.substr(0, 6), "€€"); }},
        {"drawings",
         Estirado(kDibujos,
                  kDibujos + "<grupo numero='1'><Dibujos><variante numero='3' "
                             "valores='LISTA' /></Dibujos></grupo>",
                  euros),
         [](const Combinacion& c) {
             const auto& l = c.filtros.dibujos.DibujosAceptados[1][3];
             ASSERT_EQ(l.size(), 1u);
             EXPECT_EQ(l[0].substr(0, 6), "€€");
         }},
        {"references", Estirado(kEquipos, "equipos='LISTA'", referencias),
         [](const Combinacion& c) { EXPECT_EQ(c.base.equipos[0].substr(0, 8), "éééé"); }},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.forma);
        Combinacion c;
        ResultadoCarga r;
        const std::size_t pico = Pico(k.fichero, [&] { r = CargarQuinielaBase(k.fichero, c, {}); });
        std::printf("%-24s %12s bytes  pico %12s bytes  %6s veces\n", k.forma,
                    FormatoCuenta(double(k.fichero.size())).c_str(),
                    FormatoCuenta(double(pico)).c_str(),
                    TextoDecimales(double(pico) / double(k.fichero.size()), 2).c_str());
        EXPECT_LE(pico, 3 * k.fichero.size());
        ASSERT_TRUE(r.aplicado);
        EXPECT_EQ(r.informe, "");
        k.comprobar(c);
        // What was kept is saved and loads back the same.
        Combinacion d;
        EXPECT_EQ(CargarQuinielaBase(GenerarXMLQuinielaBase(c, "f", "h"), d, {}).informe, "");
        EXPECT_EQ(d, c);
    }
}

}  // namespace
}  // namespace mv
