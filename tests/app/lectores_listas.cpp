// How every reader of a list held in an XML value splits it: as any XML parser reads the
// value, its references decoded first, so a separator written as a reference ("&#44;",
// "&#x2C;", "&#044;") separates like the character itself, and a reference inside an item is
// that item's character; in a file of the code page and of UTF-8 alike. What a load gives, a
// save writes so that the next load gives it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/formato.h"
#include "filters/cb/fichero_grupo.h"
#include "model/combinacion.h"
#include "submission/sellado.h"

namespace mv {
namespace {

std::string Unidos(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) s += (s.empty() ? "" : "|") + i;
    return s;
}

// The FIGURAS of group 1 a base file left accepted, each "x<entre>e".
std::string FigurasLeidas(const Combinacion& c, const char* entre) {
    std::vector<std::string> r;
    const auto& f = c.filtros.figuras.FigurasAceptadas[1];
    for (std::size_t x = 0; x < f.size(); ++x)
        for (std::size_t e = 0; e < f[x].size(); ++e)
            if (f[x][e]) r.push_back(std::to_string(x) + entre + std::to_string(e));
    return Unidos(r);
}

// `texto` with the first `buscado` replaced by `puesto`.
std::string Cambiado(std::string texto, const std::string& buscado, const std::string& puesto) {
    const std::size_t p = texto.find(buscado);
    if (p == std::string::npos) {
        ADD_FAILURE() << "la muestra no tiene '" << buscado << "'";
        return texto;
    }
    return texto.replace(p, buscado.size(), puesto);
}

// A base file of one filter's section; `marca`, in a comment, sets the file's code.
std::string BaseConFiltro(const std::string& nombre, const std::string& hijos,
                          const std::string& marca) {
    return "<XML><QuinielaBASE><!--" + marca + "--><Filtros><Filtro orden='1' nombre='" + nombre +
           "' activado='1'>" + hijos + "</Filtro></Filtros></QuinielaBASE></XML>";
}

// Loads a base file; what `leido` makes of the set-up, with the load's report when it has one.
// A save of what was loaded loads again and saves the same text.
template <class F>
std::string LeerBase(const std::string& fichero, F&& leido) {
    Combinacion a, b;
    const ResultadoCarga r = CargarQuinielaBase(fichero, a, {});
    const std::string guardado = GenerarXMLQuinielaBase(a, "f", "h");
    EXPECT_EQ(CargarQuinielaBase(guardado, b, {}).informe, "");
    EXPECT_EQ(GenerarXMLQuinielaBase(b, "f", "h"), guardado);
    return leido(a) + (r.informe.empty() ? "" : " [" + r.informe + "]");
}

template <class T, std::size_t N>
std::string Levantados(const std::array<T, N>& fila) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < N; ++i)
        if (fila[i] > 0) v.push_back(std::to_string(i));
    return Unidos(v);
}

// A group file whose first column has 4 signs, its matches and its hits given as written.
std::string GrupoCon(const std::string& partidos, const std::string& aciertos,
                     const std::string& marca) {
    GrupoCBFichero g;
    g.fichero = "f.txt";
    for (int m = 1; m <= 4; ++m) g.partidos[std::size_t(m)] = 1;
    g.columnas.resize(1);
    g.columnas[0].AciertosMin = 3;
    g.columnas[0].AciertosMax = 4;
    std::string t = TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00:00");
    t = Cambiado(t, "valores='1,2,3,4'", "valores='" + partidos + "'");
    t = Cambiado(t, "aciertos='3-4'", "aciertos='" + aciertos + "'");
    return Cambiado(t, "<QuinielaBASE>", "<QuinielaBASE><!--" + marca + "-->");
}

// A reader of a list: its separator, the items a test list holds, and what the reader makes
// of a value (the list as written in a file of the code `marca` gives), as the items it read
// joined by "|".
struct LectorLista {
    const char* nombre;
    char separador;
    std::vector<std::string> items;
    std::string (*leer)(const std::string& valor, const std::string& marca);
};

const LectorLista kLectores[] = {
    {"base file, a flag list",
     ',',
     {"5", "6", "7", "8"},
     [](const std::string& v, const std::string& m) {
         return LeerBase(BaseConFiltro("NUMERO SIGNOS", "<unos valores='" + v + "'/>", m),
                         [](const Combinacion& c) {
                             return Levantados(c.filtros.numeroSignos.NumeroSignosUnos);
                         });
     }},
    {"base file, a position list",
     ',',
     {"2", "1", "4", "3"},
     [](const std::string& v, const std::string& m) {
         return LeerBase(
             BaseConFiltro("PAREJAS",
                           "<parejasPORPARTIDO><grupo numero='3'><partidos orden='" + v +
                               "'/></grupo></parejasPORPARTIDO>",
                           m),
             [](const Combinacion& c) {
                 std::vector<std::string> r;
                 for (std::size_t p = 1; p <= 4; ++p)
                     r.push_back(std::to_string(c.filtros.parejas.ParejasPorPartidoOrden[3][p]));
                 return Unidos(r);
             });
     }},
    {"base file, a list of texts",
     ',',
     {"1", "X2", "1X2", "---"},
     [](const std::string& v, const std::string& m) {
         return LeerBase(
             BaseConFiltro("COLUMNAS BASE",
                           "<cb numero='1' descripcion=''><pronostico valores='" + v + "'/></cb>",
                           m),
             [](const Combinacion& c) {
                 const auto& f = c.filtros.columnasBase.CBSignos[1];
                 return Unidos({f[1], f[2], f[3], f[4]});
             });
     }},
    {"base file, a triple of percentages",
     ',',
     {"45.5", "30", "24.5"},
     [](const std::string& v, const std::string& m) {
         return LeerBase(
             BaseConFiltro("RANGOS",
                           "<Porcentajes><valor numero='3' porcentajes='" + v + "'/></Porcentajes>",
                           m),
             [](const Combinacion& c) {
                 const auto& d = c.filtros.rangos;
                 return Unidos({TextoNumero(d.RangosPorcentaje1[3], '.'),
                                TextoNumero(d.RangosPorcentajeX[3], '.'),
                                TextoNumero(d.RangosPorcentaje2[3], '.')});
             });
     }},
    {"base file, a range",
     '-',
     {"9", "11"},
     [](const std::string& v, const std::string& m) {
         return LeerBase(BaseConFiltro("SUMASENCB",
                                       "<grupo numero='1'><intervalos><intervalo numero='1' "
                                       "sumaAciertos='" +
                                           v + "'/></intervalos></grupo>",
                                       m),
                         [](const Combinacion& c) {
                             const auto& d = c.filtros.sumasCB;
                             return std::to_string(d.SumasCBMinimo[1][1]) + "|" +
                                    std::to_string(d.SumasCBMaximo[1][1]);
                         });
     }},
    {"base file, a list of figures",
     ',',
     {"0-1", "1-1", "2-0"},
     [](const std::string& v, const std::string& m) {
         return LeerBase(
             BaseConFiltro("FIGURAS", "<grupo numero='1'><figurasX2 valores='" + v + "'/></grupo>",
                           m),
             [](const Combinacion& c) { return FigurasLeidas(c, "-"); });
     }},
    {"base file, a figure",
     '-',
     {"2", "3"},
     [](const std::string& v, const std::string& m) {
         return LeerBase(
             BaseConFiltro("FIGURAS", "<grupo numero='1'><figurasX2 valores='" + v + "'/></grupo>",
                           m),
             [](const Combinacion& c) { return FigurasLeidas(c, "|"); });
     }},
    {"group file, its matches",
     ',',
     {"1", "2", "3", "4"},
     [](const std::string& v, const std::string& m) {
         const AperturaGrupoCB a = LeerTextoGrupoCB(GrupoCon(v, "3-4", m));
         return Levantados(a.grupo.partidos) + (a.error.empty() ? "" : " [" + a.error + "]");
     }},
    {"group file, a column's hits",
     '-',
     {"3", "4"},
     [](const std::string& v, const std::string& m) {
         const AperturaGrupoCB a = LeerTextoGrupoCB(GrupoCon("1,2,3,4", v, m));
         if (a.grupo.columnas.empty()) return " [" + a.error + "]";
         const ColumnaGrupoCB& c = a.grupo.columnas[0];
         return std::to_string(c.AciertosMin) + "|" + std::to_string(c.AciertosMax);
     }},
    {"point-of-sale directory, its games",
     ',',
     {"QUINIGOL", "LAQUINIELA", "LOTOTURF"},
     [](const std::string& v, const std::string& m) {
         std::vector<std::string> r;
         for (const char* juego : {"QUINIGOL", "LAQUINIELA", "LOTOTURF"}) {
             const ConsultaDirectorio c =
                 BuscarPuntoVenta("<directorio><!--" + m +
                                      "--><puntos><receptor numero='12345' fecha='1' "
                                      "url='http://portal.example/' juegosactivados='" +
                                      v + "' /></puntos></directorio>",
                                  "12345", juego);
             if (c.estado == ConsultaDirectorio::Estado::Validado) r.push_back(juego);
         }
         return Unidos(r);
     }},
};

// A reference to `c` as "&#" and its decimal number (with `ceros` leading zeros) or "&#x"
// and its hexadecimal one.
std::string Ref(char c, bool hex, int ceros = 0) {
    static const char* kHex = "0123456789ABCDEF";
    const auto n = static_cast<unsigned char>(c);
    const std::string cifras = hex ? std::string{kHex[n / 16], kHex[n % 16]} : std::to_string(n);
    return std::string(hex ? "&#x" : "&#") + std::string(std::size_t(ceros), '0') + cifras + ";";
}

// One list written with each separator i (between items i and i+1) given by `sep(i, s)` and
// the items given by `item(i, texto)`.
template <class S, class I>
std::string Escrita(const LectorLista& l, S&& sep, I&& item) {
    std::string v;
    for (std::size_t i = 0; i < l.items.size(); ++i)
        v += (i ? sep(i - 1, l.separador) : std::string()) + item(i, l.items[i]);
    return v;
}

TEST(LectoresListas, EveryListReaderSplitsAtASeparatorWrittenAsAReference) {
    const struct {
        const char* nombre;
        std::string (*escribir)(const LectorLista&);
    } formas[] = {
        {"as written",
         [](const LectorLista& l) {
             return Escrita(
                 l, [](std::size_t, char s) { return std::string(1, s); },
                 [](std::size_t, const std::string& t) { return t; });
         }},
        {"the first separator decimal",
         [](const LectorLista& l) {
             return Escrita(
                 l,
                 [](std::size_t i, char s) { return i == 0 ? Ref(s, false) : std::string(1, s); },
                 [](std::size_t, const std::string& t) { return t; });
         }},
        {"the first separator hexadecimal",
         [](const LectorLista& l) {
             return Escrita(
                 l, [](std::size_t i, char s) { return i == 0 ? Ref(s, true) : std::string(1, s); },
                 [](std::size_t, const std::string& t) { return t; });
         }},
        {"the first separator with leading zeros",
         [](const LectorLista& l) {
             return Escrita(
                 l,
                 [](std::size_t i, char s) {
                     return i == 0 ? Ref(s, false, 1) : std::string(1, s);
                 },
                 [](std::size_t, const std::string& t) { return t; });
         }},
        {"every separator a reference",
         [](const LectorLista& l) {
             return Escrita(
                 l, [](std::size_t i, char s) { return Ref(s, i % 2 == 1, int(i)); },
                 [](std::size_t, const std::string& t) { return t; });
         }},
        {"a reference inside every item",
         [](const LectorLista& l) {
             return Escrita(
                 l, [](std::size_t, char s) { return std::string(1, s); },
                 [](std::size_t i, const std::string& t) {
                     return Ref(t[0], i % 2 == 0) + t.substr(1);
                 });
         }},
        {"both",
         [](const LectorLista& l) {
             return Escrita(
                 l, [](std::size_t, char s) { return Ref(s, false, 3); },
                 [](std::size_t, const std::string& t) {
                     return t.substr(0, t.size() - 1) + Ref(t.back(), true, 2);
                 });
         }},
    };
    for (const LectorLista& l : kLectores)
        for (const auto& f : formas)
            for (const bool pagina : {true, false}) {
                const std::string valor = f.escribir(l);
                SCOPED_TRACE(std::string(l.nombre) + ", " + f.nombre + " (" + valor + "), " +
                             (pagina ? "code page" : "UTF-8"));
                EXPECT_EQ(l.leer(valor, pagina ? "\xE9" : "\xC3\xA9"), Unidos(l.items));
            }
}

// A reader that passes a list of blanks over (no item, no failure) does so on the value read:
// blanks written as references are blanks, and the value reads as an empty one.
TEST(LectoresListas, AListOfBlanksWrittenAsReferencesReadsAsAnEmptyList) {
    const char* conPruebaDeVacio[] = {"base file, a flag list", "base file, a position list",
                                      "base file, a list of figures", "group file, its matches"};
    for (const LectorLista& l : kLectores)
        for (const char* nombre : conPruebaDeVacio)
            if (std::string(l.nombre) == nombre)
                for (const std::string valor : {"&#32;", " &#9;&#x20;", "&#0032;\t"})
                    for (const bool pagina : {true, false}) {
                        SCOPED_TRACE(std::string(l.nombre) + ", " + valor + ", " +
                                     (pagina ? "code page" : "UTF-8"));
                        const std::string marca = pagina ? "\xE9" : "\xC3\xA9";
                        EXPECT_EQ(l.leer(valor, marca), l.leer("", marca));
                    }
}

}  // namespace
}  // namespace mv
