// The peak memory of the readers of outside input, counted byte for byte: this program (and
// only this one) replaces the global allocation functions and the XML parser's with counting
// ones, so a figure is the same on every run and under every build. Every reader a player
// points at a file, and every reader of a reply from outside, is given every shape of input
// at its caps, each as small as the shape allows (nothing pads it to the reader's cap of
// bytes), and every row says the bound it holds: a reader that works in the input's own bytes
// holds four times each input's size; a tree reader, whose every tag, attribute or value
// costs the tree far more than its bytes, holds a bound drawn from its caps of bytes and
// pieces, and the shapes dense in pieces show how near they come to it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "app/equipos.h"
#include "app/importacion.h"
#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/formato.h"
#include "common/texto_xml.h"
#include "filters/cb/apuestas_cb.h"
#include "filters/cb/fichero_grupo.h"
#include "model/porcentajes.h"
#include "platform/lectura_acotada.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "results/sorteos.h"
#include "submission/sellado.h"
#include "support/carpeta_temporal.h"
#include "support/codificaciones.h"
#include "support/contador_memoria.h"
#include "support/montaje_maximo.h"
#include "support/plazo.h"
#include "support/premios_muestra.h"

namespace mv {
namespace {

std::size_t Pico(const std::function<void()>& leer) { return PicoMemoria(leer); }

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

std::string Premios() { return prueba::TextoPremiosDeMuestra(); }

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
    Xml,        // tags, attributes and texts, counted as DemasiadosElementosXML counts them
    Lineas,     // a text of lines: its items are its lines
    Json,       // the draw service's reply: its items are its values
    Registros,  // an AD243 file: fixed records of bets under a header
};

// Where a reader takes its input from.
enum class Via {
    Disco,    // a file the player names
    Memoria,  // bytes already held (a reply's own bytes are counted with the reader's)
    Red,      // a reply it fetches itself: what it receives is counted as it arrives
};

constexpr std::size_t kMiB = std::size_t{1} << 20;

// An element or a text is a node of 64 bytes to the XML parser (pugixml 1.13, 64-bit), an
// attribute 40, all held in pages of 32 KiB that each carry a header of 40 bytes and leave
// less than a node unused at their end: 64 x (32768 + 40 + 64) / 32768 < 65 bytes a piece.
constexpr std::size_t kPiezaXml = 65;
// A JSON value is a tree node of 112 bytes (its kind, a text, and three lists for its items
// and members), held in its parent's list, which grows by doubling: while the list moves, a
// value's slot is held three times over.
constexpr std::size_t kValorJson = 3 * 112;
// What a reader keeps of what it read when that is a few names, numbers and short texts, cut
// to their rooms, and its own small tables: far below 64 KiB. (The base file's set-up, with
// its filters' tables, is held to a mebibyte.)
constexpr std::size_t kGuardaPequena = 64 * 1024;

// A tree reader's bound: `copias` x its cap of bytes + `porPieza` x its cap of pieces +
// `guarda`. Whatever shape the input takes within both caps, the reader holds no more than
// that many copies of its input's bytes (the bytes read, the parser's own, a text kept whole),
// a tree node for each piece, and what it keeps of what it read, cut to its rooms.
struct Arbol {
    std::size_t copias = 0;
    std::size_t porPieza = 0;
    std::size_t guarda = 0;
    const char* piezas = "pieces";
};

// A reader a player points at a file, or that reads a reply from outside.
struct Lector {
    const char* nombre = "";
    Clase clase = Clase::Xml;
    std::size_t bytes = 0;   // the largest input it reads
    std::size_t piezas = 0;  // the most items it takes: tags, attributes and texts, lines, values
    // An input it takes, holding the places the shapes fill; what a place holds in it when
    // a shape fills another (Xml and Lineas).
    std::string muestra{}, lista{}, texto{};
    std::string linea{};         // Lineas: the line it takes, at its shortest
    std::string lineaCara{};     // Lineas: a line that costs it more to keep, if any
    std::size_t largoLinea = 0;  // Lineas: the longest line it reads whole (0: any)
    // Lineas: what each line it keeps costs at the least, however short the line (0: no
    // more than the line's bytes, within four times them), and what that room is.
    std::size_t hueco = 0;
    const char* huecoEs = nullptr;
    Via via = Via::Disco;
    std::function<bool(const std::string&)> leer{};  // given the path, bytes or address: taken?
    const char* sinLista = nullptr;  // why it has no list value to fill, when it has none
    const char* sinTexto = nullptr;  // why it has no free text to fill, when it has none
    std::optional<Arbol> arbol{};    // a tree reader: the bound its caps give
};

// The bound a row holds: at most `bytes` at the peak, and what the table says of it.
struct Cota {
    std::size_t bytes = 0;
    std::string dice;
};

// One row: a shape at a reader's caps, or why the shape does not apply to it.
struct Fila {
    std::string forma;
    std::function<std::string()> hacer;  // the input, made when the row is read
    std::string noAplica;
    bool aceptable = true;  // false: the input passes a cap and must be refused
    bool alTope = false;    // it holds the most pieces the reader allows: it is taken
    bool utf16 = false;     // the input made is given in UTF-16 after its mark
};

// `bytes` in mebibytes, rounded up to a tenth.
std::string MiB(std::size_t bytes) {
    const std::size_t decimas = (bytes * 10 + kMiB - 1) / kMiB;
    return decimas % 10 == 0 ? FormatoCuenta(double(decimas / 10))
                             : TextoDecimales(double(decimas) / 10, 1);
}

// The bound reader `l` holds for an input of `tamano` bytes. A reader that works in the input's
// bytes also holds, whatever the input, what it holds for its own sample (its buffers and
// tables): `fijo`. A reader of lines that keeps each line it takes in a room of a fixed size (a
// text, a column of texts: what its caller is handed) holds that room for a blank line too,
// and a line is one byte at the least: the rooms of its cap of lines come on top of four times
// the input's bytes, the bound drawn from its cap of lines.
Cota CotaDe(const Lector& l, std::size_t tamano, std::size_t fijo) {
    const std::string muestra = " + the " + FormatoCuenta(double(fijo)) + " bytes its sample costs";
    if (!l.arbol && l.hueco)
        return {4 * tamano + l.piezas * l.hueco + fijo,
                "4x its size + " + FormatoCuenta(double(l.piezas)) + " lines x " +
                    FormatoCuenta(double(l.hueco)) + " bytes (" + l.huecoEs + ")" + muestra};
    if (!l.arbol) return {4 * tamano + fijo, "4x its size" + muestra};
    const Arbol& a = *l.arbol;
    const std::size_t n = a.copias * l.bytes + a.porPieza * l.piezas + a.guarda;
    return {n, "tree reader: peak <= " + MiB(n) + " MiB, from its caps of " + MiB(l.bytes) +
                   " MiB and " + FormatoCuenta(double(l.piezas)) + " " + a.piezas};
}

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

// The pieces of `s` as the readers count them before they parse (DemasiadosElementosXML:
// tags, attributes and runs of text that hold more than blanks): the least count it is within.
std::size_t PiezasXml(std::string_view s) {
    std::size_t bajo = 0, alto = 1;
    while (DemasiadosElementosXML(s, alto)) alto *= 2;
    while (bajo < alto) {
        const std::size_t medio = (bajo + alto) / 2;
        if (DemasiadosElementosXML(s, medio))
            bajo = medio + 1;
        else
            alto = medio;
    }
    return alto;
}

// Place R filled with `trozo` as many times as the reader's pieces allow (one time more
// `pasado`), between `abre` and `cierra`; `relleno`: blanks after it to the reader's cap of
// bytes. Each `trozo` is counted where it stands, beside the others.
std::string Items(const Lector& l, std::string_view abre, std::string_view trozo,
                  std::string_view cierra, bool pasado, bool relleno = false) {
    const auto piezas = [&](std::size_t veces) {
        return PiezasXml(Poner(l, kSitioRelleno, Texto({abre, Repetir(trozo, veces), cierra})));
    };
    const std::size_t usadas = piezas(1), porTrozo = piezas(2) - usadas;
    std::size_t veces = 1 + (l.piezas - std::min(l.piezas, usadas)) / porTrozo + (pasado ? 1 : 0);
    veces = std::min(veces, (Libre(l, kSitioRelleno) - abre.size() - cierra.size()) / trozo.size());
    std::string r = Texto({abre, Repetir(trozo, veces), cierra});
    if (relleno) r.append(Libre(l, kSitioRelleno) - r.size(), '\n');
    return Poner(l, kSitioRelleno, r);
}

// Place `sitio` filled with `trozo` as often as the reader's cap allows (or `veces` times).
std::string Lleno(const Lector& l, std::string_view sitio, std::string_view trozo,
                  std::size_t veces = std::size_t(-1)) {
    return Poner(l, sitio, Repetir(trozo, std::min(veces, Libre(l, sitio) / trozo.size())));
}

// An AD243 header that declares `apuestas` bets in `registros` records.
std::string CabeceraAD243(std::size_t apuestas, std::size_t registros) {
    std::string h(124, ' ');
    h.replace(0, 9, "CABECERA1");
    const std::string a = std::to_string(apuestas), r = std::to_string(registros);
    h.replace(27 - a.size(), a.size(), a);
    h.replace(35 - r.size(), r.size(), r);
    return h;
}

// An AD243 record of `columnas` bets, each "11111111111111".
std::string RegistroAD243(int columnas) {
    std::string r(124, '#');
    r[9] = char('0' + columnas);
    for (int j = 0; j < columnas; ++j) r.replace(10 + 14 * std::size_t(j), 14, 14, '1');
    r.replace(122, 2, "00");
    return r;
}

// The most bets an AD243 header declares: six digits.
constexpr std::size_t kApuestasAD243 = 999999;

// How far a text in UTF-16 goes: its UTF-8 to the reader's cap of bytes (or one character
// past it), or its own bytes to the cap.
enum class Tope16 { Utf8, Utf8Pasado, Bytes };

// The costliest texts in UTF-16 for a reader of it: the most pieces it allows (or, without
// `piezas`, none beside its sample's) and a comment of characters of three bytes in UTF-8 and
// two in UTF-16, as many as `tope` allows: with its UTF-8 at the cap, the UTF-16 bytes are
// fewest; with those at the cap, the UTF-8 is half as large again.
std::string Utf16AlTope(const Lector& l, Tope16 tope, bool piezas = true) {
    std::string t = piezas ? Items(l, "", "<a/>", "", false) : Poner(l, kSitioRelleno, "<a/>");
    const std::size_t donde = t.find("<a/>");
    t.insert(donde, "<!---->");
    // Where the comment counts as a piece, one piece fewer.
    if (piezas && PiezasXml(t) > l.piezas) t.erase(t.find("<a/>", donde), 4);
    const std::size_t falta = l.bytes - t.size();
    const std::string relleno =
        tope == Tope16::Bytes
            ? Repetir("€", (l.bytes - 2) / 2 - t.size())
            : Texto({Repetir("€", falta / 3 + (tope == Tope16::Utf8Pasado ? 1 : 0)),
                     std::string(falta % 3, 'x')});
    return t.insert(donde + 4, relleno);
}

// The shapes of a file or reply that cost a reader most for their bytes, each at the
// reader's caps, or why one does not apply. A shape of one kind of text is put in the
// words of another where they mean the same (a line of a text is an item, as a tag is).
// Each reader is given UTF-16 too: a reader of XML reads it, any other refuses it at once.
std::vector<Fila> Formas(const Lector& l) {
    std::vector<Fila> r;
    const auto fila = [&r](std::string forma, std::function<std::string()> hacer,
                           bool aceptable = true, bool alTope = false) {
        r.push_back({std::move(forma), std::move(hacer), {}, aceptable, alTope});
    };
    const auto fila16 = [&r](std::string forma, std::function<std::string()> hacer,
                             bool aceptable = true, bool alTope = false) {
        r.push_back({std::move(forma), std::move(hacer), {}, aceptable, alTope, true});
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
            fila("a comment", [=, &l] {
                return Poner(l, kSitioRelleno,
                             Texto({"<!--", std::string(Libre(l, kSitioRelleno) - 7, 'x'), "-->"}));
            });
            // The pieces at the cap, as dense as each kind of piece can be, and one piece past.
            for (const bool pasado : {false, true}) {
                const std::string sufijo = pasado ? " past it" : " at the cap";
                const auto items = [&](const char* forma, std::string_view abre,
                                       std::string_view trozo, std::string_view cierra) {
                    fila(
                        forma + sufijo, [=, &l] { return Items(l, abre, trozo, cierra, pasado); },
                        !pasado, !pasado);
                };
                items("elements", "", "<a/>", "");
                items("elements with text", "", "<r/>x", "");
                items("attributes", "<a", " a=''", "/>");
                items("elements with an attribute", "", "<r a=''/>", "");
            }
            // Both caps at once: what a tree reader's bound is drawn from.
            fila(
                "elements at the cap, blanks to the bytes'",
                [=, &l] { return Items(l, "", "<a/>", "", false, true); }, true, true);
            // The same in UTF-16, its UTF-8 text at the cap of bytes: what a reader of UTF-16
            // would hold beside its bytes, were it to hold them; and its bytes at the cap.
            fila16(
                "UTF-16: elements at the cap, UTF-8 to the bytes'",
                [=, &l] { return Utf16AlTope(l, Tope16::Utf8); }, true, true);
            fila16(
                "UTF-16: its UTF-8 past the cap of bytes",
                [=, &l] { return Utf16AlTope(l, Tope16::Utf8Pasado); }, false);
            // A text half as large again as the cap: refused before it is all made.
            fila16(
                "UTF-16: elements at the cap, bytes to the cap",
                [=, &l] { return Utf16AlTope(l, Tope16::Bytes); }, false);
            fila16(
                "UTF-16: a comment to the cap of bytes",
                [=, &l] { return Utf16AlTope(l, Tope16::Bytes, false); }, false);
            // Two bytes a blank after the mark: as many as the cap of bytes holds.
            fila16("UTF-16: blanks to the cap of bytes", [=, &l] {
                const std::size_t usado = Poner(l, kSitioRelleno, "").size();
                return Lleno(l, kSitioRelleno, "\r\n", ((l.bytes - 2) / 2 - usado) / 2);
            });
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
            // The same count of lines, each no longer than it must be: what the reader keeps of
            // a line costs most for the line's bytes here.
            fila(
                "lines at the cap, unpadded", [&l] { return Repetir(l.linea + "\n", l.piezas); },
                true, true);
            fila("code-page lines at the cap, unpadded",
                 [&l] { return Repetir(l.linea + "\x80\n", l.piezas); });
            if (!l.linea.empty())
                fila("blank lines at the cap, unpadded",
                     [&l] { return std::string(l.piezas, '\n'); });
            if (!l.lineaCara.empty())
                fila(
                    "costliest lines at the cap, unpadded",
                    [&l] { return Repetir(l.lineaCara + "\n", l.piezas); }, true, true);
            for (const char* f : {"elements", "attributes"})
                no(f, "a text of lines has no tags or attributes: its items are its lines");
            no("a long list value", "a text of lines has no list values");
            fila("a long text", [=, &l] { return Lleno(l, kSitioTexto, "x"); });
            fila("code-page bytes", [=, &l] { return Lleno(l, kSitioTexto, "\x80"); });
            fila("code-page bytes, a third",
                 [=, &l] { return Lleno(l, kSitioTexto, "\x80", Libre(l, kSitioTexto) / 3); });
            no("character references", "a text of lines reads no character references");
            // As many of its lines as UTF-16 holds within its cap: refused at its first bytes.
            fila16(
                "UTF-16 lines at the cap",
                [&l] {
                    const std::size_t linea = 2 * (l.linea.size() + 1);
                    return Repetir(l.linea + "\n", std::min(l.piezas, (l.bytes - 2) / linea));
                },
                false);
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
            // Each "[0]" is two values, a list and its number.
            fila("values at the cap", [&l] {
                return Texto({"[", Repetir("[0],", l.piezas / 2 - 1), "0]"});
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
            // JSON is read in UTF-8 alone: refused at its first bytes.
            fila16(
                "UTF-16 values at the cap",
                [&l] {
                    return Texto({"[", Repetir("[0],", (l.bytes / 2 - 8) / 4), "0]"});
                },
                false);
            break;
        }
        case Clase::Registros: {
            // Every record full, as many as the header's most bets.
            fila(
                "full records at the cap of bets",
                [] {
                    const std::size_t registros = kApuestasAD243 / 8;
                    return CabeceraAD243(registros * 8, registros) +
                           Repetir(RegistroAD243(8), registros);
                },
                true, true);
            // A header that promises what no record holds: the reader's room for bets comes
            // from the file's records, not from the header's figures.
            fila("a header declaring the most bets",
                 [] { return CabeceraAD243(kApuestasAD243, 0); });
            fila(
                "a header declaring more records than it holds",
                [] { return CabeceraAD243(kApuestasAD243, 1); }, false);
            fila(
                "records of more bets than the header's",
                [] { return CabeceraAD243(1, 1) + RegistroAD243(8); }, false);
            // Characters of two bytes: refused at its first bytes.
            fila16(
                "UTF-16 records",
                [] {
                    const std::size_t registros = kApuestasAD243 / 16 - 1;
                    return CabeceraAD243(registros * 8, registros) +
                           Repetir(RegistroAD243(8), registros);
                },
                false);
            for (const char* f : {"elements", "attributes", "a long list value", "a long text",
                                  "code-page bytes", "character references"})
                no(f, "an AD243 file is fixed records of signs: no tags, lists or free texts");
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
         .via = Via::Disco,
         .leer =
             [](const std::string& ruta) {
                 Combinacion c;
                 return CargarQuinielaBaseDeFichero(ruta, c, {}).aplicado;
             },
         // The bytes read and the copy the tree is parsed in; the set-up and its report.
         .arbol = Arbol{.copias = 2, .porPieza = kPiezaXml, .guarda = kMiB}},
        {.nombre = "partidos de un fichero base",
         .clase = Clase::Xml,
         .bytes = kMaxFicheroPartidos,
         .piezas = kMaxPiezasPartidos,
         .muestra = base,
         .lista = "5,6,7,8",
         .texto = "Real Madrid - Barcelona",
         .via = Via::Disco,
         .leer =
             [](const std::string& ruta) {
                 return LeerPartidosDeFichero(ruta).estado == ResultadoPartidos::Estado::Correcto;
             },
         // Parsed in the bytes read; fifteen names.
         .arbol = Arbol{.copias = 1, .porPieza = kPiezaXml, .guarda = kGuardaPequena}},
        {.nombre = "grupo de CBS",
         .clase = Clase::Xml,
         .bytes = kMaxBytesFicheroGrupoCB,
         .piezas = kMaxPiezasFicheroGrupoCB,
         .muestra = grupo,
         .lista = "1,2,3,4,5,6,7,8,9,10,11,12,13,14",
         .texto = "dos.txt",
         .via = Via::Disco,
         .leer =
             [](const std::string& ruta) {
                 return LeerFicheroGrupoCB(ruta).resultado == AperturaGrupoCB::Resultado::Leido;
             },
         // Parsed in the bytes read; the group and its columns.
         .arbol = Arbol{.copias = 1, .porPieza = kPiezaXml, .guarda = kGuardaPequena}},
        {.nombre = "fichero de premios",
         .clase = Clase::Xml,
         .bytes = kTamanoMaximoPremios,
         .piezas = kElementosMaximosPremios,
         .muestra = premios,
         .texto = "2024/2025",
         .via = Via::Disco,
         .leer =
             [](const std::string& ruta) {
                 return LeerFicheroPremios(ruta).estado == ResultadoPremios::Estado::Cargado;
             },
         .sinLista = "its values are single numbers and names",
         // Parsed in the bytes read; a round's prizes.
         .arbol = Arbol{.copias = 1, .porPieza = kPiezaXml, .guarda = kGuardaPequena}},
        {.nombre = "porcentajes",
         .clase = Clase::Lineas,
         .bytes = 64 * 1024,  // what it reads of a file at most
         .piezas = 14,
         .muestra = porcentajes,
         .linea = "50 30 20",
         .largoLinea = kMaxLineaPorcentajes,
         .via = Via::Disco,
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
         .via = Via::Disco,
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
         .via = Via::Disco,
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
         .hueco = sizeof(FilasCB),
         .huecoEs = "a column: 16 texts",
         .via = Via::Disco,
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
         .via = Via::Disco,
         .leer =
             [](const std::string& ruta) {
                 std::vector<ColumnaGrupoCB> c;
                 std::string error;
                 return LeerApuestasGrupoCB(ruta, 14, c, error);
             }},
        // A group of one match takes lines of one sign: its shortest.
        {.nombre = "apuestas de CBS, 1 partido",
         .clase = Clase::Lineas,
         .bytes = kMaxFicheroTexto,
         .piezas = std::size_t(kGruposCBColumnasMaximo),
         .muestra = "1\x01T\r\n\x01R",
         .linea = "1",
         .hueco = sizeof(ColumnaGrupoCB),
         .huecoEs = "a column: 14 signs, 2 counts",
         .via = Via::Disco,
         .leer =
             [](const std::string& ruta) {
                 std::vector<ColumnaGrupoCB> c;
                 std::string error;
                 return LeerApuestasGrupoCB(ruta, 1, c, error);
             }},
        {.nombre = "lista de equipos",
         .clase = Clase::Lineas,
         .bytes = kMaxFicheroEquipos,
         .piezas = kMaxEquipos,
         .muestra = "Osasuna\x01T\r\n\x01R",
         .linea = "Betis",
         // Fourteen characters of the code page, each three bytes in UTF-8: the longest name.
         .lineaCara = std::string(14, '\x80'),
         .hueco = sizeof(std::string),
         .huecoEs = "a name's text",
         .via = Via::Disco,
         .leer = [](const std::string& ruta) { return CargarListaEquipos(ruta).mensaje.empty(); }},
        {.nombre = "respuesta del sorteo",
         .clase = Clase::Json,
         .bytes = kRespuestaMaximaSorteo,
         .piezas = 10000,  // its values
         .via = Via::Memoria,
         .leer =
             [](const std::string& s) {
                 return LeerRespuestaSorteo(s, ModoSorteo::Ultimo, 0.75).estado ==
                        ResultadoSorteo::Estado::Correcto;
             },
         // The reply, its texts kept in the tree and their raw bytes while they are read.
         .arbol = Arbol{.copias = 3,
                        .porPieza = kValorJson,
                        .guarda = kGuardaPequena,
                        .piezas = "values"}},
        {.nombre = "directorio",
         .clase = Clase::Xml,
         .bytes = kDirectorioMaximo,
         .piezas = kEtiquetasDirectorioMaximas,
         // The game is the list's last item: the whole list is walked.
         .muestra = "<directorio><puntos>\x01R<receptor numero='12345' fecha='1' "
                    "url='http://portal.example/\x01T' juegosactivados='\x01LLAQUINIELA' "
                    "/></puntos></directorio>",
         .texto = "sellado",
         .via = Via::Memoria,
         .leer =
             [](const std::string& s) {
                 return BuscarPuntoVenta(s, "12345", "LAQUINIELA").estado ==
                        ConsultaDirectorio::Estado::Validado;
             },
         // The reply, the parser's copy of it and the address kept whole.
         .arbol = Arbol{.copias = 3, .porPieza = kPiezaXml, .guarda = kGuardaPequena}},
        {.nombre = "respuesta del portal",
         .clase = Clase::Xml,
         .bytes = kRespuestaMaxima,
         .piezas = kEtiquetasRespuestaMaximas,
         .muestra = "<respuesta><datos>\x01R<ESTADO codigo='OK' descripcion='\x01T' />"
                    "<FICHERO nombre='f.txt' /></datos></respuesta>",
         .texto = "Correcto",
         .via = Via::Memoria,
         .leer =
             [](const std::string& s) {
                 const RespuestaPortal r = LeerRespuestaPortal(s);
                 return r.xml && r.completa;
             },
         .sinLista = "it reads no list value",
         // The reply and the parser's copy of it; texts cut to their room.
         .arbol = Arbol{.copias = 2, .porPieza = kPiezaXml, .guarda = kGuardaPequena}},
        {.nombre = "fichero de jornada",
         .clase = Clase::Xml,
         .bytes = kMaxRespuestaJornada,
         .piezas = kMaxElementosJornada,
         .muestra = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML><QuinielaBASE>\x01R"
                    "<Partidos><partido numero='1' equipos='\x01T'/></Partidos>"
                    "</QuinielaBASE></XML>",
         .texto = "Osasuna-Betis",
         .via = Via::Red,
         .leer =
             [](const std::string& url) {
                 return DescargarJornada(url, "http://web.invalid/").estado ==
                        ResultadoPartidos::Estado::Correcto;
             },
         .sinLista = "its values are a number and a name",
         // The reply as it arrives, grown by doubling to twice its size at most, and the
         // parser's copy of it; fifteen names.
         .arbol = Arbol{.copias = 3, .porPieza = kPiezaXml, .guarda = kGuardaPequena}},
        {.nombre = "fichero AD243",
         .clase = Clase::Registros,
         .bytes = 124 * (1 + kApuestasAD243 / 8),
         .piezas = kApuestasAD243,
         .muestra = CabeceraAD243(1, 1) + RegistroAD243(1),
         .via = Via::Disco,
         .leer =
             [](const std::string& ruta) {
                 LecturaApuestas l;
                 std::string error;
                 return LeerFicheroAD243(ruta, {}, l, error);
             }},
    };
}

// Serves `cuerpo` once, as an HTTP reply, from a child process on a free port of 127.0.0.1,
// while `pedir` is given its address: the server's allocations stay out of this process's
// count. The child waits for the request (kPlazoEventoMs at most, so that a request that
// never comes does not hold it for ever) and ends after the reply.
void Servir(const std::string& cuerpo, const std::function<void(const std::string&)>& pedir) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof dir;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || listen(s, 1) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&dir), &largo) != 0) {
        ADD_FAILURE() << "no se puede escuchar en 127.0.0.1";
        if (s >= 0) close(s);
        return;
    }
    const pid_t hijo = fork();
    if (hijo == 0) {
        pollfd p{s, POLLIN, 0};
        if (poll(&p, 1, prueba::kPlazoEventoMs) != 1) _exit(1);
        const int c = accept(s, nullptr, nullptr);
        std::string pedido;
        char trozo[4096];
        while (pedido.find("\r\n\r\n") == std::string::npos && pedido.size() < 65536) {
            pollfd q{c, POLLIN, 0};
            if (poll(&q, 1, prueba::kPlazoEventoMs) != 1) _exit(1);
            const ssize_t n = recv(c, trozo, sizeof trozo, 0);
            if (n <= 0) _exit(1);
            pedido.append(trozo, std::size_t(n));
        }
        const std::string respuesta =
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
            std::to_string(cuerpo.size()) + "\r\n\r\n" + cuerpo;
        for (std::size_t hecho = 0; hecho < respuesta.size();) {
            const ssize_t n =
                send(c, respuesta.data() + hecho, respuesta.size() - hecho, MSG_NOSIGNAL);
            if (n <= 0) break;  // the reader stopped taking it
            hecho += std::size_t(n);
        }
        close(c);
        _exit(0);
    }
    close(s);
    if (hijo < 0) {
        ADD_FAILURE() << "no se puede crear el proceso del servidor";
        return;
    }
    pedir("http://127.0.0.1:" + std::to_string(ntohs(dir.sin_port)) + "/jornada.xml");
    int estado = 0;
    waitpid(hijo, &estado, 0);
}

// The most bytes `l` holds while it reads `entrada` (a reply it is given included), and
// whether it takes it.
std::size_t Medir(const Lector& l, const std::string& entrada, const std::filesystem::path& ruta,
                  bool& tomada) {
    tomada = false;
    std::size_t pico = 0;
    switch (l.via) {
        case Via::Disco: {
            std::ofstream(ruta, std::ios::binary | std::ios::trunc) << entrada;
        }
            pico = Pico([&] { tomada = l.leer(ruta.string()); });
            break;
        case Via::Memoria:
            pico = entrada.size() + Pico([&] { tomada = l.leer(entrada); });
            break;
        case Via::Red:
            Servir(entrada,
                   [&](const std::string& url) { pico = Pico([&] { tomada = l.leer(url); }); });
            break;
    }
    return pico;
}

class MemoriaLectores : public prueba::CarpetaTemporal {};

// Every reader of outside input crossed with every shape of input, each at the reader's caps
// and no larger than the shape needs: the most bytes it holds while reading (the bytes of a
// reply included) stay within the bound its row names, whether it takes the input or refuses
// it; a shape at the cap of pieces is within the count of pieces and taken, one past it is
// refused.
TEST_F(MemoriaLectores, EveryShapeAtEachReadersCapsPeaksWithinTheBoundItsRowNames) {
    const std::filesystem::path ruta = dir_ / "entrada";
    std::printf("%-28s %-42s %12s %12s %7s %-9s %s\n", "lector", "forma", "bytes", "pico", "veces",
                "", "cota");
    for (const Lector& l : Lectores()) {
        // The shapes keep the sample as it is where they fill nothing: the sample itself is taken.
        std::size_t fijo = 0;
        if (l.clase != Clase::Json) {
            bool tomada = false;
            fijo = Medir(l, Poner(l, "", ""), ruta, tomada);
            EXPECT_TRUE(tomada) << l.nombre << ": no toma su muestra";
        }
        for (const Fila& f : Formas(l)) {
            if (!f.noAplica.empty()) {
                std::printf("%-28s %-42s   no aplica: %s\n", l.nombre, f.forma.c_str(),
                            f.noAplica.c_str());
                continue;
            }
            SCOPED_TRACE(std::string(l.nombre) + ", " + f.forma);
            // The pieces are counted in the text made, before it is put in UTF-16.
            const std::string hecho = f.hacer();
            const std::string entrada =
                f.utf16 ? prueba::Codificado(hecho, Codificacion::Utf16LE) : hecho;
            EXPECT_LE(entrada.size(), l.bytes);
            bool tomada = false;
            const std::size_t pico = Medir(l, entrada, ruta, tomada);
            const Cota cota = CotaDe(l, entrada.size(), fijo);
            std::printf("%-28s %-42s %12s %12s %7s %-9s %s\n", l.nombre, f.forma.c_str(),
                        FormatoCuenta(double(entrada.size())).c_str(),
                        FormatoCuenta(double(pico)).c_str(),
                        TextoDecimales(double(pico) / double(entrada.size()), 2).c_str(),
                        tomada ? "tomada" : "rechazada", cota.dice.c_str());
            EXPECT_LE(pico, cota.bytes) << cota.dice;
            if (!f.aceptable) {
                EXPECT_FALSE(tomada);
            }
            if (f.alTope) {
                EXPECT_TRUE(tomada) << "a shape within the caps is refused";
            }
            // The shapes of pieces are what they say, as the readers count pieces.
            if (l.clase == Clase::Xml && f.alTope) {
                EXPECT_FALSE(DemasiadosElementosXML(hecho, l.piezas));
            }
            // A UTF-16 text is refused for its UTF-8's bytes, not for its pieces.
            if (l.clase == Clase::Xml && !f.aceptable && !f.utf16) {
                EXPECT_TRUE(DemasiadosElementosXML(hecho, l.piezas));
            }
            if (f.utf16 && !f.aceptable && l.clase == Clase::Xml) {
                EXPECT_GT(hecho.size(), l.bytes);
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
        std::printf("%-28s %-42s %12s %12s %7s\n", e.nombre, "the largest written",
                    FormatoCuenta(double(e.texto.size())).c_str(),
                    FormatoCuenta(double(pico)).c_str(),
                    TextoDecimales(double(pico) / double(e.texto.size()), 2).c_str());
        EXPECT_LE(pico, 4 * e.tope) << e.nombre;
    }
}

}  // namespace
}  // namespace mv
