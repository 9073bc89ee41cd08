// The peak memory of the readers of outside input, counted byte for byte: this program (and
// only this one) replaces the global allocation functions and the XML parser's with counting
// ones, so a figure is the same on every run and under every build. Every reader a player
// points at a file, and every reader of a reply from outside, is given every shape of input
// at its caps; what it holds while reading (a reply's own bytes included) must stay within
// four times that input's size.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "app/equipos.h"
#include "app/importacion.h"
#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "filters/cb/apuestas_cb.h"
#include "filters/cb/fichero_grupo.h"
#include "model/porcentajes.h"
#include "platform/lectura_acotada.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "results/sorteos.h"
#include "submission/sellado.h"
#include "support/carpeta_temporal.h"
#include "support/contador_memoria.h"
#include "support/montaje_maximo.h"

namespace mv {
namespace {

std::size_t Pico(const std::function<void()>& leer) { return PicoMemoria(leer); }

std::size_t Contar(std::string_view s, std::initializer_list<char> marcas) {
    std::size_t n = 0;
    for (const char c : s) n += std::find(marcas.begin(), marcas.end(), c) != marcas.end();
    return n;
}

// The pieces one after another (GCC 12 warns falsely on a chain of "+" with literals).
std::string Texto(std::initializer_list<std::string_view> piezas) {
    std::string s;
    for (std::string_view p : piezas) s += p;
    return s;
}

// `trozo` `veces` times, made by doubling (a sanitizer build appends slowly, byte by byte).
std::string Repetir(std::string_view trozo, std::size_t veces) {
    const std::size_t total = trozo.size() * veces;
    std::string s;
    s.reserve(total);
    if (veces > 0) s = trozo;
    while (s.size() < total) s.append(s, 0, std::min(s.size(), total - s.size()));
    return s;
}

std::string LeerTodo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Ejemplo() {
    const char* d = std::getenv("MARVENTO_TESTDATA");
    const std::string t =
        LeerTodo(std::string(d ? d : "tests/data") + "/../../docs/ejemplo_base.xml");
    if (t.empty()) ADD_FAILURE() << "falta docs/ejemplo_base.xml";
    return t;
}

GrupoCBFichero Grupo(std::string fichero, std::size_t columnas) {
    GrupoCBFichero g;
    g.fichero = std::move(fichero);
    for (int m = 1; m <= 14; ++m) g.partidos[m] = 1;
    g.columnas.resize(columnas);
    for (auto& c : g.columnas) c.AciertosMax = 14;
    return g;
}

std::string GrupoDeDos() {
    return TextoFicheroGrupoCB(Grupo("dos.txt", 2), 1, 15, true, "01/01/2025", "00:00:00");
}

std::string Premios() {
    DatosFicheroPremios d;
    d.fecha = "01/01/2025";
    d.hora = "00:00:00";
    d.jornada = "20";
    d.temporada = "2024/2025";
    d.combinacion = "11111111111111";
    d.premios = PremiosSorteoVacios();
    return TextoFicheroPremios(d);
}

// `texto` with the first `buscado` replaced by `puesto`.
std::string Cambiar(std::string texto, std::string_view buscado, std::string_view puesto) {
    const std::size_t p = texto.find(buscado);
    if (p == std::string::npos) {
        ADD_FAILURE() << "la muestra no tiene '" << buscado << "'";
        return texto;
    }
    return texto.replace(p, buscado.size(), puesto);
}

// The places of a reader's sample that the shapes fill.
constexpr std::string_view kSitioRelleno = "\x01R";  // where items or padding go
constexpr std::string_view kSitioLista = "\x01L";    // a list value the reader walks
constexpr std::string_view kSitioTexto = "\x01T";    // a free text the reader keeps

enum class Clase {
    Xml,     // tags and attributes, counted by their "<" and "=" as the caps count them
    Lineas,  // a text of lines: its items are its lines
    Json,    // the draw service's reply: its items are its values
};

// A reader a player points at a file, or that reads a reply from outside.
struct Lector {
    const char* nombre = "";
    Clase clase = Clase::Xml;
    std::size_t bytes = 0;   // the largest input it reads
    std::size_t piezas = 0;  // the most items it takes: tags and attributes, lines or values
    // An input it takes, holding the places the shapes fill; what a place holds in it when
    // a shape fills another (Xml and Lineas).
    std::string muestra{}, lista{}, texto{};
    std::string linea{};         // Lineas: the line it takes, at its shortest
    std::size_t largoLinea = 0;  // Lineas: the longest line it reads whole (0: any)
    bool enDisco = true;         // it reads a file the player names, else bytes held
    std::function<bool(const std::string&)> leer{};  // given the path or the bytes: taken?
    const char* sinLista = nullptr;  // why it has no list value to fill, when it has none
    const char* sinTexto = nullptr;  // why it has no free text to fill, when it has none
};

// One row: a shape at a reader's cap, or why the shape does not apply to it.
struct Fila {
    std::string forma;
    std::function<std::string()> hacer;  // the input, made when the row is read
    std::string noAplica;
    bool aceptable = true;  // false: the input passes a cap and must be refused
};

// The sample with `contenido` in place `sitio` and every other place as the sample has it.
std::string Poner(const Lector& l, std::string_view sitio, std::string_view contenido) {
    std::string s = l.muestra;
    for (const auto& [lugar, normal] :
         {std::pair<std::string_view, std::string_view>{kSitioRelleno, ""},
          {kSitioLista, l.lista},
          {kSitioTexto, l.texto}})
        if (const std::size_t p = s.find(lugar); p != std::string::npos)
            s.replace(p, lugar.size(), lugar == sitio ? contenido : normal);
    return s;
}

std::size_t Libre(const Lector& l, std::string_view sitio) {
    const std::size_t usado = Poner(l, sitio, "").size();
    return usado < l.bytes ? l.bytes - usado : 0;
}

std::size_t PiezasXml(std::string_view s) { return Contar(s, {'<', '='}); }

// Place R filled with `trozo` while the tags and attributes stay within `piezas`, then
// blanks to the reader's cap, between `abre` and `cierra`.
std::string Items(const Lector& l, std::string_view abre, std::string_view trozo,
                  std::string_view cierra, std::size_t piezas) {
    const std::size_t libre = Libre(l, kSitioRelleno);
    const std::size_t usadas =
        PiezasXml(Poner(l, kSitioRelleno, "")) + PiezasXml(abre) + PiezasXml(cierra);
    std::size_t veces = (libre - abre.size() - cierra.size()) / trozo.size();
    if (piezas != std::size_t(-1) && PiezasXml(trozo) > 0)
        veces = std::min(veces, (piezas - std::min(piezas, usadas)) / PiezasXml(trozo));
    std::string r = Texto({abre, Repetir(trozo, veces), cierra});
    r.append(libre - r.size(), '\n');
    return Poner(l, kSitioRelleno, r);
}

// Place `sitio` filled with `trozo` as often as the reader's cap allows (or `veces` times).
std::string Lleno(const Lector& l, std::string_view sitio, std::string_view trozo,
                  std::size_t veces = std::size_t(-1)) {
    return Poner(l, sitio, Repetir(trozo, std::min(veces, Libre(l, sitio) / trozo.size())));
}

// The shapes of a file or reply that cost a reader most for their bytes, each at the
// reader's caps, or why one does not apply. A shape of one kind of text is put in the
// words of another where they mean the same (a line of a text is an item, as a tag is).
std::vector<Fila> Formas(const Lector& l) {
    std::vector<Fila> r;
    const auto fila = [&r](std::string forma, std::function<std::string()> hacer,
                           bool aceptable = true) {
        r.push_back({std::move(forma), std::move(hacer), {}, aceptable});
    };
    // A reader lacking a place says why: a shape is never left out silently.
    const auto no = [&r, &l](std::string forma, const char* porQue) {
        if (!porQue) ADD_FAILURE() << l.nombre << " no dice por qué no tiene '" << forma << "'";
        r.push_back({std::move(forma), {}, porQue ? porQue : "?"});
    };
    const bool lista = l.muestra.find(kSitioLista) != std::string::npos;
    const bool texto = l.muestra.find(kSitioTexto) != std::string::npos;
    switch (l.clase) {
        case Clase::Xml:
            fila("blanks", [=, &l] { return Lleno(l, kSitioRelleno, "\r\n"); });
            fila("a comment", [=, &l] { return Items(l, "<!--", "x", "-->", std::size_t(-1)); });
            for (const bool alTope : {true, false}) {
                const std::size_t piezas = alTope ? l.piezas : std::size_t(-1);
                const std::string sufijo = alTope ? " at the cap" : " past it";
                fila(
                    "elements" + sufijo, [=, &l] { return Items(l, "", "<a/>", "", piezas); },
                    alTope);
                fila(
                    "elements with text" + sufijo,
                    [=, &l] { return Items(l, "", "<r/>x", "", piezas); }, alTope);
                fila(
                    "attributes" + sufijo,
                    [=, &l] { return Items(l, "<a", " a=''", "/>", piezas); }, alTope);
                fila(
                    "elements with an attribute" + sufijo,
                    [=, &l] { return Items(l, "", "<r a=''/>", "", piezas); }, alTope);
            }
            if (lista)
                fila("a long list value", [=, &l] { return Lleno(l, kSitioLista, ","); });
            else
                no("a long list value", l.sinLista);
            if (texto) {
                fila("a long text", [=, &l] { return Lleno(l, kSitioTexto, "x"); });
                fila("code-page bytes", [=, &l] { return Lleno(l, kSitioTexto, "\x80"); });
                fila("code-page bytes, a third",
                     [=, &l] { return Lleno(l, kSitioTexto, "\x80", Libre(l, kSitioTexto) / 3); });
                fila("character references", [=, &l] { return Lleno(l, kSitioTexto, "&#61;"); });
            } else {
                for (const char* f : {"a long text", "code-page bytes", "code-page bytes, a third",
                                      "character references"})
                    no(f, l.sinTexto);
            }
            break;
        case Clase::Lineas: {
            fila("blank lines", [=, &l] { return Lleno(l, kSitioRelleno, "\n"); });
            // As many lines as it takes, each as long as its cap of bytes allows: a text of
            // nothing but the line it takes.
            std::size_t largo = l.bytes / l.piezas;
            if (l.largoLinea) largo = std::min(largo, l.largoLinea + 1);
            for (const char relleno : {' ', '\x80'}) {
                // The line it takes, a blank, then the filling to the line's length.
                std::string linea = l.linea + ' ';
                linea.resize(std::max(largo, linea.size() + 1) - 1, relleno);
                fila(relleno == ' ' ? "lines at the cap" : "code-page lines at the cap",
                     [=, &l] { return Repetir(linea + "\n", l.piezas); });
            }
            for (const char* f : {"elements", "attributes"})
                no(f, "a text of lines has no tags or attributes: its items are its lines");
            no("a long list value", "a text of lines has no list values");
            fila("a long text", [=, &l] { return Lleno(l, kSitioTexto, "x"); });
            fila("code-page bytes", [=, &l] { return Lleno(l, kSitioTexto, "\x80"); });
            fila("code-page bytes, a third",
                 [=, &l] { return Lleno(l, kSitioTexto, "\x80", Libre(l, kSitioTexto) / 3); });
            no("character references", "a text of lines reads no character references");
            break;
        }
        case Clase::Json: {
            // Texts of `texto` (each as long as a text may be) after `valores` small values.
            const auto textos = [&l](int valores, std::string_view texto) {
                std::string s = "[";
                for (int i = 0; i < valores; ++i) s += "[0],";
                const std::string t =
                    Texto({"\"", Repetir(texto, (64 * 1024 - 1) / texto.size()), "\","});
                while (s.size() + t.size() + 4 < l.bytes) s += t;
                return s + "0]";
            };
            fila("blanks", [&l] { return std::string(l.bytes, '\n'); });
            fila("blanks after a value", [=, &l] {
                return Texto({"[", std::string(l.bytes - 2, '\n'), "x"});
            });
            fila("blanks between values", [&l] {
                std::string s = "[0";
                const std::string trozo = Texto({",", std::string(64 * 1024, ' '), "0"});
                while (s.size() + trozo.size() + 1 < l.bytes) s += trozo;
                return s + "]";
            });
            fila("values at the cap and long texts",
                 [=] { return textos(int(l.piezas / 2) - 100, "x"); });
            fila("long names (its attributes)", [&l] {
                std::string s = "[{";
                const std::string nombre = Texto({"\"", std::string(64 * 1024 - 8, 'x'), "\":0,"});
                for (int i = 0; s.size() + nombre.size() + 12 < l.bytes; ++i)
                    s += Texto({"\"", std::to_string(i), nombre.substr(1)});
                return s + "\"z\":0}]";
            });
            fila("one long name", [=, &l] {
                return Texto({"[{\"", std::string(l.bytes - 8, 'x'), "\":0}]"});
            });
            no("a long list value", "its lists are counted as values: the rows of values");
            fila("long texts", [=] { return textos(0, "x"); });
            fila("one long text", [=, &l] {
                return Texto({"[\"", std::string(l.bytes - 4, 'x'), "\"]"});
            });
            fila("code-page bytes", [=] { return textos(0, "\x80"); });
            fila("character references", [=] { return textos(0, "\\u003d"); });
            break;
        }
    }
    return r;
}

constexpr std::int64_t kApuestasImportadas = std::int64_t{1} << 20;

// Every reader of outside input: a new one is one entry more, its shapes follow.
std::vector<Lector> Lectores() {
    std::string base = Ejemplo();
    base = Cambiar(base, "Real Madrid - Barcelona", kSitioTexto);
    base = Cambiar(base, "<unos valores='5,6,7,8' />", "<unos valores='\x01L' />");
    base = Cambiar(base, "</QuinielaBASE>", "\x01R</QuinielaBASE>");
    std::string grupo = GrupoDeDos();
    grupo = Cambiar(grupo, "dos.txt", kSitioTexto);
    grupo = Cambiar(grupo, "1,2,3,4,5,6,7,8,9,10,11,12,13,14", kSitioLista);
    grupo = Cambiar(grupo, "</grupo>", "\x01R</grupo>");
    std::string premios = Premios();
    premios = Cambiar(premios, "2024/2025", kSitioTexto);
    premios = Cambiar(premios, "</Jornada>", "\x01R</Jornada>");
    const std::string porcentajes =
        Cambiar(TextoFicheroPorcentajes(Porcentajes503020()), "50 30 20", "50 30 20 \x01T") +
        "\x01R";
    const std::string apuesta = "11111111111111";
    // A bets text: a bet with a long tail where the texts go, then the padding.
    const std::string apuestas = apuesta + "\x01T\r\n\x01R";
    return {
        {.nombre = "fichero base",
         .clase = Clase::Xml,
         .bytes = kMaxBytesBase,
         .piezas = kMaxPiezasBase,
         .muestra = base,
         .lista = "5,6,7,8",
         .texto = "Real Madrid - Barcelona",
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 Combinacion c;
                 return CargarQuinielaBaseDeFichero(ruta, c, {}).aplicado;
             }},
        {.nombre = "partidos de un fichero base",
         .clase = Clase::Xml,
         .bytes = kMaxFicheroPartidos,
         .piezas = kMaxPiezasPartidos,
         .muestra = base,
         .lista = "5,6,7,8",
         .texto = "Real Madrid - Barcelona",
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 return LeerPartidosDeFichero(ruta).estado == ResultadoPartidos::Estado::Correcto;
             }},
        {.nombre = "grupo de CBS",
         .clase = Clase::Xml,
         .bytes = kMaxBytesFicheroGrupoCB,
         .piezas = kMaxPiezasFicheroGrupoCB,
         .muestra = grupo,
         .lista = "1,2,3,4,5,6,7,8,9,10,11,12,13,14",
         .texto = "dos.txt",
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 return LeerFicheroGrupoCB(ruta).resultado == AperturaGrupoCB::Resultado::Leido;
             }},
        {.nombre = "fichero de premios",
         .clase = Clase::Xml,
         .bytes = kTamanoMaximoPremios,
         .piezas = kElementosMaximosPremios,
         .muestra = premios,
         .texto = "2024/2025",
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 return LeerFicheroPremios(ruta).estado == ResultadoPremios::Estado::Cargado;
             },
         .sinLista = "its values are single numbers and names"},
        {.nombre = "porcentajes",
         .clase = Clase::Lineas,
         .bytes = 64 * 1024,  // what it reads of a file at most
         .piezas = 14,
         .muestra = porcentajes,
         .linea = "50 30 20",
         .largoLinea = kMaxLineaPorcentajes,
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 return CargarPorcentajes(ruta).estado != ResultadoCargarPorcentajes::Estado::Error;
             }},
        {.nombre = "lista del escrutinio",
         .clase = Clase::Lineas,
         .bytes = kMaxFicheroTexto,
         .piezas = std::size_t(kMaximoApuestasComprobar),
         .muestra = apuestas,
         .linea = apuesta,
         .enDisco = true,
         .leer = [](const std::string& ruta) { return !LeerApuestasComprobar(ruta).error; }},
        // The import takes as many bets as the caller allows: its figures per bet are the
        // same at a cap of a million as at the program's 3^15.
        {.nombre = "importación de apuestas",
         .clase = Clase::Lineas,
         .bytes = kMaxFicheroTexto,
         .piezas = std::size_t(kApuestasImportadas),
         .muestra = apuestas,
         .linea = apuesta,
         .largoLinea = kMaxBytesLineaApuestas,
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 LecturaApuestas l;
                 std::string error;
                 return LeerFicheroTextoApuestas(ruta, {}, l, error, kApuestasImportadas);
             }},
        {.nombre = "columnas de CB",
         .clase = Clase::Lineas,
         .bytes = kMaxFicheroTexto,
         .piezas = std::size_t(kCBMaximo),
         .muestra = apuestas,
         .linea = "",
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 std::vector<FilasCB> c;
                 std::string error;
                 return LeerColumnasDeApuestas(ruta, kCBMaximo, c, error);
             }},
        {.nombre = "apuestas de un grupo de CBS",
         .clase = Clase::Lineas,
         .bytes = kMaxFicheroTexto,
         .piezas = std::size_t(kGruposCBColumnasMaximo),
         .muestra = apuestas,
         .linea = apuesta,
         .enDisco = true,
         .leer =
             [](const std::string& ruta) {
                 std::vector<ColumnaGrupoCB> c;
                 std::string error;
                 return LeerApuestasGrupoCB(ruta, 14, c, error);
             }},
        {.nombre = "lista de equipos",
         .clase = Clase::Lineas,
         .bytes = kMaxFicheroEquipos,
         .piezas = kMaxEquipos,
         .muestra = "Osasuna\x01T\r\n\x01R",
         .linea = "Betis",
         .enDisco = true,
         .leer = [](const std::string& ruta) { return CargarListaEquipos(ruta).mensaje.empty(); }},
        {.nombre = "respuesta del sorteo",
         .clase = Clase::Json,
         .bytes = kRespuestaMaximaSorteo,
         .piezas = 10000,  // its values
         .enDisco = false,
         .leer =
             [](const std::string& s) {
                 return LeerRespuestaSorteo(s, ModoSorteo::Ultimo, 0.75).estado ==
                        ResultadoSorteo::Estado::Correcto;
             }},
        {.nombre = "directorio",
         .clase = Clase::Xml,
         .bytes = kDirectorioMaximo,
         .piezas = kEtiquetasDirectorioMaximas,
         // The game is the list's last item: the whole list is walked.
         .muestra = "<directorio><puntos>\x01R<receptor numero='12345' fecha='1' "
                    "url='http://portal.example/\x01T' juegosactivados='\x01LLAQUINIELA' "
                    "/></puntos></directorio>",
         .texto = "sellado",
         .enDisco = false,
         .leer =
             [](const std::string& s) {
                 return BuscarPuntoVenta(s, "12345", "LAQUINIELA").estado ==
                        ConsultaDirectorio::Estado::Validado;
             }},
        {.nombre = "respuesta del portal",
         .clase = Clase::Xml,
         .bytes = kRespuestaMaxima,
         .piezas = kEtiquetasRespuestaMaximas,
         .muestra = "<respuesta><datos>\x01R<ESTADO codigo='OK' descripcion='\x01T' />"
                    "<FICHERO nombre='f.txt' /></datos></respuesta>",
         .texto = "Correcto",
         .enDisco = false,
         .leer =
             [](const std::string& s) {
                 const RespuestaPortal r = LeerRespuestaPortal(s);
                 return r.xml && r.completa;
             },
         .sinLista = "it reads no list value"},
    };
}

class MemoriaLectores : public prueba::CarpetaTemporal {};

// Every reader of outside input crossed with every shape of input, each at the reader's caps:
// the most bytes it holds while reading (the bytes of a reply it is given included) stay
// within four times the input's own size, whether it takes the input or refuses it.
TEST_F(MemoriaLectores, EveryShapeAtEachReadersCapPeaksAtNoMoreThanFourTimesItsSize) {
    const std::filesystem::path ruta = dir_ / "entrada";
    std::printf("%-28s %-38s %9s %11s %6s\n", "lector", "forma", "bytes", "pico", "veces");
    for (const Lector& l : Lectores()) {
        // The shapes keep the sample as it is where they fill nothing: the sample itself is taken.
        if (l.clase != Clase::Json) {
            const std::string muestra = Poner(l, "", "");
            bool tomada = false;
            if (l.enDisco) {
                std::ofstream(ruta, std::ios::binary | std::ios::trunc) << muestra;
                tomada = l.leer(ruta.string());
            } else {
                tomada = l.leer(muestra);
            }
            EXPECT_TRUE(tomada) << l.nombre << ": no toma su muestra";
        }
        for (const Fila& f : Formas(l)) {
            if (!f.noAplica.empty()) {
                std::printf("%-28s %-38s   no aplica: %s\n", l.nombre, f.forma.c_str(),
                            f.noAplica.c_str());
                continue;
            }
            const std::string entrada = f.hacer();
            EXPECT_LE(entrada.size(), l.bytes) << l.nombre << ", " << f.forma;
            bool tomada = false;
            std::size_t pico = 0;
            if (l.enDisco) {
                { std::ofstream(ruta, std::ios::binary | std::ios::trunc) << entrada; }
                pico = Pico([&] { tomada = l.leer(ruta.string()); });
            } else {
                pico = entrada.size() + Pico([&] { tomada = l.leer(entrada); });
            }
            const double veces = double(pico) / double(entrada.size());
            std::printf("%-28s %-38s %9zu %11zu %6.2f %s\n", l.nombre, f.forma.c_str(),
                        entrada.size(), pico, veces, tomada ? "tomada" : "rechazada");
            EXPECT_LE(pico, 4 * entrada.size()) << l.nombre << ", " << f.forma;
            if (!f.aceptable) {
                EXPECT_FALSE(tomada) << l.nombre << ", " << f.forma;
            }
        }
    }
}

// A lack of memory at any point of a load is reported as what it is, in the program's words
// for it, and nothing escapes the loader.
TEST_F(MemoriaLectores, ALackOfMemoryWhileABaseFileLoadsIsNamedAsSuch) {
    const std::string texto = GenerarXMLQuinielaBase(prueba::MontajeMaximo(), "f", "h");
    int nombrados = 0;
    for (long k = 0; k < 20000; k += 251) {
        Combinacion c;
        ResultadoCarga r;
        gHastaFallo = k;
        try {
            r = CargarQuinielaBase(texto, c, {});
        } catch (...) {
            ADD_FAILURE() << "una excepción escapa de la carga (fallo " << k << ")";
        }
        gHastaFallo = -1;
        EXPECT_EQ(r.informe.find("Memoria insuficiente"), std::string::npos) << r.informe;
        if (r.informe.find("(no hay memoria suficiente)") != std::string::npos) ++nombrados;
    }
    EXPECT_GT(nombrados, 0);
}

// The writers' own files are the densest the program takes (a tag or an attribute every
// dozen bytes), and a parsed tree costs about three times their text: each is held to four
// times its reader's cap (every shape above to its own size).
TEST_F(MemoriaLectores, TheLargestFileEachWriterMakesPeaksAtNoMoreThanFourTimesTheCap) {
    const std::string mayorBase =
        GenerarXMLQuinielaBase(prueba::MontajeMaximo(), "01/01/2025", "00:00:00");
    GrupoCBFichero grupo = Grupo(std::string(4096, '='), kGruposCBColumnasMaximo);
    const std::string mayorGrupo =
        TextoFicheroGrupoCB(grupo, 1, 15, true, "01/01/2025", "00:00:00");
    const std::filesystem::path ruta = Escribir("partidos.xml", mayorBase);
    const struct {
        const char* nombre;
        std::size_t tope;
        const std::string& texto;
        std::function<void()> leer;
    } escritos[] = {
        {"fichero base", kMaxBytesBase, mayorBase,
         [&] {
             Combinacion c;
             CargarQuinielaBase(mayorBase, c, {});
         }},
        {"grupo de CBS", kMaxBytesFicheroGrupoCB, mayorGrupo,
         [&] { LeerTextoGrupoCB(mayorGrupo); }},
        {"partidos de un fichero base", kMaxFicheroPartidos, mayorBase,
         [&] { LeerPartidosDeFichero(ruta); }},
    };
    for (const auto& e : escritos) {
        // The base file and the group file are read from the bytes held, the match list
        // from the file.
        const bool enDisco = std::string_view(e.nombre) == "partidos de un fichero base";
        const std::size_t pico = Pico(e.leer) + (enDisco ? 0 : e.texto.size());
        std::printf("%-28s %-38s %9zu %11zu %6.2f\n", e.nombre, "the largest written",
                    e.texto.size(), pico, double(pico) / double(e.texto.size()));
        EXPECT_LE(pico, 4 * e.tope) << e.nombre;
    }
}

}  // namespace
}  // namespace mv
