// The peak memory of the readers of outside XML and JSON, counted byte for byte: this program
// (and only this one) replaces the global allocation functions and the XML parser's with
// counting ones, so a figure is the same on every run and under every build. The worst
// answer a reader still accepts, at its byte cap, must peak at no more than four times its
// size, the answer itself included.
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
#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "filters/cb/fichero_grupo.h"
#include "results/ficheros_premios.h"
#include "results/sorteos.h"
#include "submission/sellado.h"
#include "support/carpeta_temporal.h"
#include "support/montaje_maximo.h"

namespace {

std::size_t gVivos = 0;  // bytes held now
std::size_t gPico = 0;   // most bytes held since the last measure began

void* Contar(void* p) {
    if (p) {
        gVivos += malloc_usable_size(p);
        gPico = std::max(gPico, gVivos);
    }
    return p;
}
void* Reservar(std::size_t n) { return Contar(std::malloc(n ? n : 1)); }
void* ReservarAlineado(std::size_t n, std::align_val_t a) {
    const std::size_t al = static_cast<std::size_t>(a);
    return Contar(std::aligned_alloc(al, (std::max<std::size_t>(n, 1) + al - 1) / al * al));
}
void Liberar(void* p) noexcept {
    if (!p) return;
    gVivos -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

// Allocations by `new` still granted before one fails, once; -1: none fails.
long gHastaFallo = -1;

void* operator new(std::size_t n) {
    if (gHastaFallo >= 0 && gHastaFallo-- == 0) throw std::bad_alloc();
    if (void* p = Reservar(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Reservar(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Reservar(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Reservar(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = ReservarAlineado(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = ReservarAlineado(n, a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Liberar(p); }
void operator delete[](void* p) noexcept { Liberar(p); }
void operator delete(void* p, std::size_t) noexcept { Liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { Liberar(p); }
void operator delete(void* p, std::align_val_t) noexcept { Liberar(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Liberar(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Liberar(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Liberar(p); }

namespace mv {
namespace {

// The most bytes held while `leer` runs, the answer it is given (already held) included.
std::size_t Pico(const std::string& respuesta, const std::function<void()>& leer) {
    pugi::set_memory_management_functions(Reservar, Liberar);
    const std::size_t antes = gVivos;
    gPico = gVivos;
    leer();
    return gPico - antes + respuesta.size();
}

constexpr std::size_t kMiB = 1024 * 1024;

// What costs a parser most for its bytes, at exactly `bytes` bytes: `trozo` repeated while the
// count of tags and attributes ("<" and "=") stays within `piezas`, then one long text.
std::string Relleno(std::string inicio, const std::string& trozo, const std::string& fin,
                    std::size_t bytes, std::size_t piezas) {
    const auto cuenta = [](const std::string& s) {
        return std::size_t(std::count(s.begin(), s.end(), '<') +
                           std::count(s.begin(), s.end(), '='));
    };
    std::size_t n = cuenta(inicio) + cuenta(fin);
    std::string s = std::move(inicio);
    s.reserve(bytes);
    while (!trozo.empty() && s.size() + trozo.size() + fin.size() <= bytes &&
           n + cuenta(trozo) <= piezas) {
        s += trozo;
        n += cuenta(trozo);
    }
    s.append(bytes - fin.size() - s.size(), 'x');
    return s + fin;
}

// The pieces one after another (GCC 12 warns falsely on a chain of "+" with literals).
std::string Texto(std::initializer_list<std::string_view> piezas) {
    std::string s;
    for (std::string_view p : piezas) s += p;
    return s;
}

struct Lector {
    const char* nombre;
    std::size_t bytes;   // the largest answer it is given
    std::size_t piezas;  // its cap of tags and attributes
    std::function<void(const std::string&)> leer;
};

const Lector kLectores[] = {
    {"directorio", kDirectorioMaximo, kEtiquetasDirectorioMaximas,
     [](const std::string& s) { BuscarPuntoVenta(s, "12345", "LAQUINIELA"); }},
    {"respuesta del portal", kRespuestaMaxima, kEtiquetasRespuestaMaximas,
     [](const std::string& s) { LeerRespuestaPortal(s); }},
    {"fichero de premios", kTamanoMaximoPremios, kElementosMaximosPremios,
     [](const std::string& s) { LeerTextoPremios(s); }},
};

// The shapes that cost most: an element and a text node for every "<", an attribute for
// every "=", and bytes that the Windows code page makes three times longer; each at the cap
// of pieces (the worst accepted) and past it, all the bytes of its kind (to be refused).
std::vector<std::pair<std::string, std::string>> Peores(const Lector& l) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const bool alTope : {true, false}) {
        const std::size_t piezas = alTope ? l.piezas : std::size_t(-1);
        const std::string sufijo = alTope ? " at the cap" : " past it";
        r.emplace_back("elements with text" + sufijo,
                       Relleno("<x>", "<r/>x", "</x>", l.bytes, piezas));
        r.emplace_back("attributes" + sufijo, Relleno("<x><r", " a=''", "/></x>", l.bytes, piezas));
        r.emplace_back("elements with an attribute" + sufijo,
                       Relleno("<x>", "<r a=''/>", "</x>", l.bytes, piezas));
    }
    r.emplace_back("one long value", Relleno("<x a='", "", "'/>", l.bytes, l.piezas));
    r.emplace_back("code-page bytes", Texto({"<x a='", std::string(l.bytes - 9, '\x80'), "'/>"}));
    r.emplace_back("code-page bytes, a third",
                   Texto({"<x a='", std::string(l.bytes / 3 - 9, '\x80'), "'/>"}));
    return r;
}

TEST(MemoriaLectores, TheWorstAnswerAcceptedPeaksAtNoMoreThanFourTimesItsSize) {
    for (const Lector& l : kLectores)
        for (const auto& [forma, respuesta] : Peores(l)) {
            const std::size_t pico = Pico(respuesta, [&] { l.leer(respuesta); });
            std::printf("%-22s %-40s %9zu bytes  pico %11zu bytes  %5.2f veces\n", l.nombre,
                        forma.c_str(), respuesta.size(), pico,
                        double(pico) / double(respuesta.size()));
            EXPECT_LE(pico, 4 * respuesta.size()) << l.nombre << ", " << forma;
        }
}

// The draw service's reply is JSON: its caps count values and the bytes of each text (the
// parser holds a text being read twice over, each grown by doubling).
TEST(MemoriaLectores, TheDrawReplyPeaksAtNoMoreThanFourTimesItsSize) {
    const std::size_t bytes = kRespuestaMaximaSorteo;
    // Texts as long as a reply may hold, one after another, after `valores` small values.
    const auto textos = [bytes](int valores) {
        std::string s = "[";
        for (int i = 0; i < valores; ++i) s += "[0],";
        const std::string texto = Texto({"\"", std::string(64 * 1024 - 1, 'x'), "\","});
        while (s.size() + texto.size() + 4 < bytes) s += texto;
        return s + "0]";
    };
    std::string nombres = "[{";
    const std::string nombre = Texto({"\"", std::string(64 * 1024 - 8, 'x'), "\":0,"});
    for (int i = 0; nombres.size() + nombre.size() + 12 < bytes; ++i)
        nombres += Texto({"\"", std::to_string(i), nombre.substr(1)});
    nombres += "\"z\":0}]";
    const std::pair<const char*, std::string> formas[] = {
        {"many values and long texts", textos(4900)},
        {"long texts", textos(0)},
        {"long names", nombres},
        {"one long text", Texto({"[\"", std::string(bytes - 4, 'x'), "\"]"})},
        {"one long name", Texto({"[{\"", std::string(bytes - 8, 'x'), "\":0}]"})},
        {"line feeds", std::string(bytes, '\n')},
        {"line feeds after a value", Texto({"[", std::string(bytes - 2, '\n'), "x"})},
    };
    for (const auto& [forma, respuesta] : formas) {
        const std::size_t pico =
            Pico(respuesta, [&] { LeerRespuestaSorteo(respuesta, ModoSorteo::Ultimo, 0.75); });
        std::printf("%-22s %-40s %9zu bytes  pico %11zu bytes  %5.2f veces\n", "sorteo", forma,
                    respuesta.size(), pico, double(pico) / double(respuesta.size()));
        EXPECT_LE(pico, 4 * bytes) << forma;
        EXPECT_LE(pico, 4 * respuesta.size()) << forma;
    }
}

// The player's own files: the shipped example base file and a group file of two columns,
// padded to their byte cap with what costs a parser most, at the cap of tags and
// attributes (still taken) and past it (refused before it is parsed); and the largest
// file each writer makes. A reader of a file on disk holds the bytes it reads itself.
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

std::string GrupoDeDos() {
    GrupoCBFichero g;
    g.fichero = "dos.txt";
    for (int m = 1; m <= 14; ++m) g.partidos[m] = 1;
    g.columnas.resize(2);
    for (auto& c : g.columnas) c.AciertosMax = 14;
    return TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00:00");
}

std::string GrupoMaximo() {
    GrupoCBFichero g;
    g.fichero = std::string(4096, '=');
    for (int m = 1; m <= 14; ++m) g.partidos[m] = 1;
    g.columnas.resize(kGruposCBColumnasMaximo);
    for (auto& c : g.columnas) c.AciertosMax = 14;
    return TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00:00");
}

std::size_t Piezas(std::string_view s) {
    return std::size_t(std::count(s.begin(), s.end(), '<') + std::count(s.begin(), s.end(), '='));
}

// `texto` at exactly `bytes` bytes: `trozo` repeated inside its root (between `abre` and
// `cierra`) while the tags and attributes stay within `piezas`, then a comment of the rest.
std::string Acolchar(const std::string& texto, const std::string& abre, const std::string& trozo,
                     const std::string& cierra, std::size_t bytes, std::size_t piezas) {
    const std::size_t fin = texto.rfind("</");
    std::string s = texto.substr(0, fin) + abre;
    const std::string cola = cierra + texto.substr(fin);
    s.reserve(bytes);
    std::size_t n = Piezas(s) + Piezas(cola) + 1;
    while (s.size() + trozo.size() + cola.size() + 7 <= bytes && n + Piezas(trozo) <= piezas) {
        s += trozo;
        n += Piezas(trozo);
    }
    s += "<!--";
    s.append(bytes - cola.size() - 3 - s.size(), 'x');
    return s + "-->" + cola;
}

struct Fichero {
    const char* nombre;
    std::size_t bytes, piezas;
    std::string muestra, mayor;  // a small file the program takes, the largest it writes
    bool enDisco;                // read from a file, not from bytes the caller holds
    std::function<void(const std::string&)> leer;
};

// A lack of memory at any point of a load is reported as what it is, in the program's words
// for it, and nothing escapes the loader.
TEST(MemoriaLectores, ALackOfMemoryWhileABaseFileLoadsIsNamedAsSuch) {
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

class MemoriaFicheros : public prueba::CarpetaTemporal {};

TEST_F(MemoriaFicheros, ThePlayersOwnFilesPeakAtNoMoreThanFourTimesTheirSize) {
    const std::string mayorBase =
        GenerarXMLQuinielaBase(prueba::MontajeMaximo(), "01/01/2025", "00:00:00");
    const std::filesystem::path ruta = dir_ / "partidos.xml";
    const Fichero ficheros[] = {
        {"fichero base", kMaxBytesBase, kMaxPiezasBase, Ejemplo(), mayorBase, false,
         [](const std::string& s) {
             Combinacion c;
             CargarQuinielaBase(s, c, {});
         }},
        {"grupo de CBS", kMaxBytesFicheroGrupoCB, kMaxPiezasFicheroGrupoCB, GrupoDeDos(),
         GrupoMaximo(), false, [](const std::string& s) { LeerTextoGrupoCB(s); }},
        {"partidos de un fichero base", kMaxFicheroPartidos, kMaxPiezasPartidos, Ejemplo(),
         mayorBase, true, [&ruta](const std::string&) { LeerPartidosDeFichero(ruta); }},
    };
    for (const Fichero& f : ficheros) {
        std::vector<std::pair<std::string, std::string>> formas;
        for (const bool alTope : {true, false}) {
            const std::size_t piezas = alTope ? f.piezas : std::size_t(-1);
            const std::string sufijo = alTope ? " at the cap" : " past it";
            formas.emplace_back("elements" + sufijo,
                                Acolchar(f.muestra, "", "<a/>", "", f.bytes, piezas));
            formas.emplace_back("elements with text" + sufijo,
                                Acolchar(f.muestra, "", "<r/>x", "", f.bytes, piezas));
            formas.emplace_back("attributes" + sufijo,
                                Acolchar(f.muestra, "<a", " a=''", "/>", f.bytes, piezas));
        }
        formas.emplace_back("the largest written", f.mayor);
        for (const auto& [forma, texto] : formas) {
            std::size_t pico = 0;
            if (f.enDisco) {
                std::ofstream(ruta, std::ios::binary) << texto;
                pico = Pico({}, [&] { f.leer({}); });
            } else {
                pico = Pico(texto, [&] { f.leer(texto); });
            }
            std::printf("%-27s %-35s %9zu bytes  pico %11zu bytes  %5.2f veces\n", f.nombre,
                        forma.c_str(), texto.size(), pico, double(pico) / double(texto.size()));
            // The writers' own files are the densest the program takes (a tag or an
            // attribute every dozen bytes), and their tree costs about three times their
            // text: they are held to four times the cap, every padded file to its own size.
            const bool escrito = forma == "the largest written";
            EXPECT_LE(pico, 4 * (escrito ? f.bytes : texto.size())) << f.nombre << ", " << forma;
        }
    }
}

}  // namespace
}  // namespace mv
