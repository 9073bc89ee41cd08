// The GRUPOS DE CBS group file: the text the save writes, the round trip through a file,
// and the files the reader refuses whole.
#include "filters/cb/fichero_grupo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "common/columna.h"
#include "support/carpeta_temporal.h"
#include "support/locales.h"

namespace mv {
namespace {

// Builds a loaded column: the given signs first, code 3 past them, and the hit range.
ColumnaGrupoCB Col(const char* signos, int min, int max) {
    ColumnaGrupoCB c;
    c.signos.fill(3);
    for (int l = 0; signos[l]; ++l) c.signos[l] = std::uint8_t(CodigoSigno(signos[l]));
    c.AciertosMin = std::uint8_t(min);
    c.AciertosMax = std::uint8_t(max);
    return c;
}

// Group 2 with matches 3, 5, 7 and two loaded columns.
GrupoCBFichero Ejemplo() {
    GrupoCBFichero g;
    // The name holds &, < and >, so the expected text shows how the save escapes them.
    g.fichero = "apuestas & <más>.txt";
    g.minColumnas = 1;
    g.maxColumnas = 2;
    for (int m : {3, 5, 7}) g.partidos[m] = 1;
    g.columnas = {Col("1X2", 0, 14), Col("X11", 2, 3)};
    return g;
}

TEST(FicheroGrupoCB, TextoComoLoEscribeElGuardado) {
    // Group number 2, filter order 15, active, then the date and time written in the header.
    const std::string t = TextoFicheroGrupoCB(Ejemplo(), 2, 15, true, "01/02/2024", "10:11:12");
    const std::string esperado =
        "<XML>\r\n<QuinielaBASE>\r\n"
        "<DatosGeneracionFicheroXML fecha='01/02/2024' hora='10:11:12'/>\r\n"
        "<Programa nombre='MarventoGoles' version='10Di4 (r04)' />\r\n<Filtros>\r\n"
        "<Filtro orden='15' nombre='GRUPODECB' activado='1'>\r\n"
        "<grupo numero='2' descripcion='' RESERVAS=''>\r\n"
        "<nombreFicheroGrupoCB valor='apuestas &#38; &#60;más&#62;.txt' />\r\n"
        "<numeroColumnasTotalesGrupoCB valor='2' />\r\n"
        "<aciertosMinimoGrupoCB valor='1' />\r\n<aciertosMaximoGrupoCB valor='2' />\r\n"
        "<partidosActivos valores='3,5,7' />\r\n<columnas>\r\n"
        "<columna n='1' valor='1X2' aciertos='0-14'/>\r\n"
        "<columna n='2' valor='X11' aciertos='2-3'/>\r\n"
        "</columnas>\r\n</grupo>\r\n</Filtro>\r\n</Filtros>\r\n</QuinielaBASE>\r\n</XML>\r\n";
    EXPECT_EQ(t, esperado);

    // Without a file name the filter element holds no group.
    GrupoCBFichero vacio = Ejemplo();
    // A name of blanks only counts as no name.
    vacio.fichero = "  ";
    const std::string sin = TextoFicheroGrupoCB(vacio, 1, 15, false, "f", "h");
    EXPECT_EQ(sin.find("<grupo"), std::string::npos);
    EXPECT_NE(sin.find("activado='0'>\r\n</Filtro>"), std::string::npos) << sin;
}

// The saves and loads run under the C locale and under the player's (es_ES).
class FicheroGrupoCBDisco : public prueba::EnLocale<prueba::CarpetaTemporal> {};
// Runs each TEST_P of this fixture once under each locale the macro provides.
MV_EN_CADA_LOCALE(FicheroGrupoCBDisco);

TEST_P(FicheroGrupoCBDisco, GuardarYAbrirDevuelvenElMismoGrupo) {
    std::mt19937 rng(7);
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        GrupoCBFichero g;
        g.fichero = "fich" + std::to_string(vuelta) + ".txt";
        g.minColumnas = int(rng() % 50);
        g.maxColumnas = int(rng() % 5000);
        int k = 0;
        // k counts the selected matches, and each column carries exactly k signs.
        for (int m = 1; m <= 14; ++m) k += (g.partidos[m] = std::uint8_t(rng() % 2));
        // The first round holds 10000 columns; later rounds 0..299.
        g.columnas.resize(vuelta == 0 ? 10000 : rng() % 300);
        for (ColumnaGrupoCB& c : g.columnas) {
            c.signos.fill(3);
            for (int l = 0; l < k; ++l) c.signos[l] = std::uint8_t(rng() % 3);
            c.AciertosMin = std::uint8_t(rng() % 15);
            // Max ranges up to 255 and may lie below Min, so the round trip keeps hit ranges as
            // written.
            c.AciertosMax = std::uint8_t(rng() % 256);
        }
        const auto ruta = dir_ / "Grupo.xml";
        std::string error;
        ASSERT_TRUE(GuardarFicheroGrupoCB(
            ruta, TextoFicheroGrupoCB(g, 3, 9, true, "1/1/2024", "0:00"), error))
            << error;
        const AperturaGrupoCB a = LeerFicheroGrupoCB(ruta);
        ASSERT_EQ(a.resultado, AperturaGrupoCB::Resultado::Leido) << a.error;
        EXPECT_EQ(a.grupo.fichero, g.fichero);
        EXPECT_EQ(a.grupo.minColumnas, g.minColumnas);
        EXPECT_EQ(a.grupo.maxColumnas, g.maxColumnas);
        EXPECT_EQ(a.grupo.partidos, g.partidos);
        EXPECT_EQ(a.grupo.columnas, g.columnas);
    }
}

// A name with what XML cannot hold is saved as its next save saves it: what cannot be
// written goes first, then the blanks around; a name of nothing writable saves no group.
TEST_P(FicheroGrupoCBDisco, UnSegundoGuardadoEscribeLoMismoQueElPrimero) {
    struct Caso {
        std::string nombre;
        // The name the file gives back, or nullptr when no group is saved.
        const char* guardado;  // the name the file gives back; nullptr: no group
    };
    for (const Caso& c : {
             Caso{"po1.xm \x01\x02", "po1.xm"},
             Caso{"po1.xm \x01 \x1F", "po1.xm"},
             Caso{"\x01 po1.xm", "po1.xm"},
             Caso{"po1.xm \xFF", "po1.xm"},  // a byte that is not UTF-8
             Caso{" a\x01"
                  "b ",
                  "ab"},
             Caso{"a\tb", "a\tb"},  // a TAB inside is a character XML holds
             Caso{"\x01", nullptr},
             Caso{" \x02 \xEF\xBF\xBE ", nullptr},
         }) {
        GrupoCBFichero g = Ejemplo();
        g.fichero = c.nombre;
        const auto ruta = dir_ / "g.xml";
        const std::string primero = TextoFicheroGrupoCB(g, 2, 15, true, "f", "h");
        std::string error;
        ASSERT_TRUE(GuardarFicheroGrupoCB(ruta, primero, error)) << error;
        const AperturaGrupoCB a = LeerFicheroGrupoCB(ruta);
        if (!c.guardado) {
            EXPECT_EQ(primero.find("<grupo"), std::string::npos) << c.nombre;
            EXPECT_NE(a.resultado, AperturaGrupoCB::Resultado::Leido) << c.nombre;
            continue;
        }
        ASSERT_EQ(a.resultado, AperturaGrupoCB::Resultado::Leido) << c.nombre << a.error;
        EXPECT_EQ(a.grupo.fichero, c.guardado) << c.nombre;
        // A second save from what was read must write the same text as the first.
        EXPECT_EQ(TextoFicheroGrupoCB(a.grupo, 2, 15, true, "f", "h"), primero) << c.nombre;
    }
}

TEST_P(FicheroGrupoCBDisco, SeAbreEnOtroGrupo) {
    DefGruposCB d;
    PonerGrupoCB(d, 2, Ejemplo());
    // Setting row 15 after PonerGrupoCB lets the test see it is not carried over to group 5.
    d.GruposCBPartidos[2][15] = 1;
    std::string error;
    const auto ruta = dir_ / "g.xml";
    ASSERT_TRUE(GuardarFicheroGrupoCB(
        ruta, TextoFicheroGrupoCB(GrupoCBDeDefinicion(d, 2), 2, 15, true, "f", "h"), error));
    const AperturaGrupoCB a = LeerFicheroGrupoCB(ruta);
    ASSERT_EQ(a.resultado, AperturaGrupoCB::Resultado::Leido);
    // A group read from a file can be placed in a different group number.
    PonerGrupoCB(d, 5, a.grupo);
    EXPECT_EQ(d.GruposCBNumColumnas[5], 2);
    EXPECT_EQ(d.GruposCBColumnas[5], d.GruposCBColumnas[2]);
    EXPECT_EQ(d.GruposCBFichero[5], d.GruposCBFichero[2]);
    EXPECT_EQ(d.GruposCBPartidos[5][15], 0);  // the file never sets the Pleno al 15
    for (int m = 1; m <= 14; ++m) EXPECT_EQ(d.GruposCBPartidos[5][m], d.GruposCBPartidos[2][m]);
}

TEST_P(FicheroGrupoCBDisco, CarpetaSinEscrituraFalla) {
    std::string error;
    // The folder does not exist, so the save fails and reports why.
    EXPECT_FALSE(GuardarFicheroGrupoCB(dir_ / "no" / "existe.xml", "<XML/>", error));
    EXPECT_FALSE(error.empty());
    // A missing file is reported through error.
    EXPECT_FALSE(LeerFicheroGrupoCB(dir_ / "nada.xml").error.empty());
}

std::string Fichero(const std::string& grupo) {
    // Wraps a group in the least the reader needs: the nested elements and a GRUPODECB filter.
    return "<XML><QuinielaBASE><Filtros><Filtro orden='15' nombre='GRUPODECB' activado='1'>" +
           grupo + "</Filtro></Filtros></QuinielaBASE></XML>";
}

std::string Grupo(const std::string& cuenta, const std::string& partidos,
                  const std::string& columnas) {
    // Builds a group named 'a.txt' with the given column count, match list and columns.
    return "<grupo numero='1'><nombreFicheroGrupoCB valor='a.txt' />"
           "<numeroColumnasTotalesGrupoCB valor='" +
           cuenta +
           "' /><aciertosMinimoGrupoCB valor='0' /><aciertosMaximoGrupoCB valor='1' />"
           "<partidosActivos valores='" +
           partidos + "' /><columnas>" + columnas + "</columnas></grupo>";
}

TEST(FicheroGrupoCB, RangosDeAciertosYNombresSinMayusculas) {
    // Element names are matched without regard to case and the outer names are not checked. The
    // name keeps its leading blank, columns go to the index their n gives, and the hit values '7'
    // and '1-2-3' both come out as 0..14.
    const AperturaGrupoCB a = LeerTextoGrupoCB(
        "<a><b><FILTROS><filtro nombre='grupodecb'><GRUPO>"
        "<NombreFicheroGrupoCB valor=' x.txt' /><numerocolumnastotalesgrupocb valor='3' />"
        "<partidosactivos valores='1,14' /><Columnas>"
        "<columna n='2' valor='X2' aciertos='7'/><otra n='1' valor='12X' aciertos='1-2-3'/>"
        "<columna n='3' valor='11' aciertos='2-3'/>"
        "</Columnas></GRUPO></filtro></FILTROS></b></a>");
    ASSERT_EQ(a.resultado, AperturaGrupoCB::Resultado::Leido) << a.error;
    EXPECT_EQ(a.grupo.fichero, " x.txt");
    ASSERT_EQ(a.grupo.columnas.size(), 3u);
    EXPECT_EQ(a.grupo.columnas[0], Col("12", 0, 14));  // the third sign lies beyond s
    EXPECT_EQ(a.grupo.columnas[1], Col("X2", 0, 14));
    EXPECT_EQ(a.grupo.columnas[2], Col("11", 2, 3));
    EXPECT_EQ(a.grupo.partidos[1] + a.grupo.partidos[14], 2);
    EXPECT_EQ(PartidosGrupoCB(a.grupo.partidos), 2);
}

TEST(FicheroGrupoCB, ElPrimerFiltroConGrupoCuenta) {
    const std::string dos =
        "<XML><Q><Filtros><Filtro nombre='GRUPODECB'><nota/></Filtro>"
        "<Filtro nombre='GRUPODECB'>" +
        Grupo("1", "1", "<columna n='1' valor='2' aciertos='0-14'/>") +
        "</Filtro><Filtro nombre='GRUPODECB'>" +
        Grupo("1", "1", "<columna n='1' valor='X' aciertos='0-14'/>") +
        "</Filtro></Filtros></Q></XML>";
    const AperturaGrupoCB a = LeerTextoGrupoCB(dos);
    ASSERT_EQ(a.resultado, AperturaGrupoCB::Resultado::Leido);
    EXPECT_EQ(a.grupo.columnas[0].signos[0], 2);
}

// The largest group the save writes (10000 columns, a file name as long as a path may be,
// of "=" that the cheap count takes for attributes) is read back; a file of more tags and
// attributes than the cap is refused before it is parsed, and never saved.
// The refused save is tried in a folder of the test's own: a leftover of another run under a
// shared name would decide what it finds.
class FicheroGrupoCBGuardado : public prueba::CarpetaTemporal {};

TEST_F(FicheroGrupoCBGuardado, ElMayorGrupoSeLeeYUnoConDemasiadosElementosNo) {
    GrupoCBFichero g;
    // A 4096-character name of "=" pushes the cheap count of '<' and '=' up without adding tags.
    g.fichero = std::string(4096, '=');
    for (int m = 1; m <= 14; ++m) g.partidos[m] = 1;
    g.columnas.assign(kGruposCBColumnasMaximo, Col("1X21X21X21X21X", 0, 14));
    const std::string mayor = TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00:00");
    const auto piezas = [](const std::string& t) {
        return std::size_t(std::count(t.begin(), t.end(), '<') +
                           std::count(t.begin(), t.end(), '='));
    };
    EXPECT_LT(piezas(mayor), kMaxPiezasFicheroGrupoCB);
    const AperturaGrupoCB r = LeerTextoGrupoCB(mayor);
    ASSERT_EQ(r.resultado, AperturaGrupoCB::Resultado::Leido) << r.error;
    EXPECT_EQ(r.grupo.columnas.size(), std::size_t(kGruposCBColumnasMaximo));

    std::string denso = mayor;
    // Elements: what a comment holds counts nothing.
    std::string relleno;
    // One more element than the cap, put inside the columns.
    for (std::size_t n = 0; n <= kMaxPiezasFicheroGrupoCB; ++n) relleno += "<a/>";
    denso.insert(denso.find("</columnas>"), relleno);
    const AperturaGrupoCB d = LeerTextoGrupoCB(denso);
    EXPECT_EQ(d.resultado, AperturaGrupoCB::Resultado::Fallo);
    EXPECT_EQ(d.error,
              "el fichero tiene demasiados elementos (más de 60.000 etiquetas y atributos)");
    std::string error;
    const auto ruta = dir_ / "denso.xml";
    EXPECT_FALSE(GuardarFicheroGrupoCB(ruta, denso, error));
    EXPECT_EQ(error, "el fichero tiene demasiados elementos (más de 60.000 etiquetas y atributos)");
    // The refused save writes nothing at all.
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

TEST(FicheroGrupoCB, FicherosRechazadosEnteros) {
    using R = AperturaGrupoCB::Resultado;
    // A valid column for two selected matches, reused by most cases.
    const std::string c1 = "<columna n='1' valor='1X' aciertos='0-14'/>";
    const struct {
        const char* caso;
        std::string texto;
        R resultado;
    } casos[] = {
        {"no es XML", "<XML><abierto>", R::NoAnaliza},
        {"sin grupo", Fichero(""), R::Fallo},
        {"otro filtro",
         "<XML><Q><Filtros><Filtro nombre='SUMASENCB'>" + Grupo("1", "1,2", c1) +
             "</Filtro></Filtros></Q></XML>",
         R::Fallo},
        {"x minúscula", Fichero(Grupo("1", "1,2", "<columna n='1' valor='1x' aciertos='0-14'/>")),
         R::SignoErroneo},
        {"valor corto", Fichero(Grupo("1", "1,2", "<columna n='1' valor='1' aciertos='0-14'/>")),
         R::SignoErroneo},
        {"cuenta distinta", Fichero(Grupo("2", "1,2", c1)), R::Fallo},
        {"cuenta fuera", Fichero(Grupo("10001", "1,2", c1)), R::Fallo},
        {"cuenta no numérica", Fichero(Grupo("dos", "1,2", c1)), R::Fallo},
        {"columna fuera", Fichero(Grupo("1", "1,2", "<columna n='0' valor='1X' aciertos='0-14'/>")),
         R::Fallo},
        {"columna con hueco",
         Fichero(Grupo("1", "1,2", "<columna n='2' valor='1X' aciertos='0-14'/>")), R::Fallo},
        {"columna repetida", Fichero(Grupo("2", "1,2", c1 + c1)), R::Fallo},
        {"partido fuera", Fichero(Grupo("1", "1,15", c1)), R::Fallo},
        {"partido repetido", Fichero(Grupo("1", "2,2", c1)), R::Fallo},
        {"aciertos sobre 255",
         Fichero(Grupo("1", "1,2", "<columna n='1' valor='1X' aciertos='0-256'/>")), R::Fallo},
        {"aciertos no numéricos",
         Fichero(Grupo("1", "1,2", "<columna n='1' valor='1X' aciertos='a-3'/>")), R::Fallo},
        {"falta aciertos", Fichero(Grupo("1", "1,2", "<columna n='1' valor='1X'/>")), R::Fallo},
        {"columnas antes que partidos",
         Fichero("<grupo><nombreFicheroGrupoCB valor='a' /><numeroColumnasTotalesGrupoCB "
                 "valor='1' /><columnas>" +
                 c1 + "</columnas><partidosActivos valores='1,2' /></grupo>"),
         R::Fallo},
        {"demasiado grande", std::string(kMaxBytesFicheroGrupoCB + 1, ' '), R::Fallo},
    };
    for (const auto& c : casos) {
        const AperturaGrupoCB a = LeerTextoGrupoCB(c.texto);
        EXPECT_EQ(a.resultado, c.resultado) << c.caso;
        // Every refusal leaves the group without columns, and each Fallo carries a message.
        EXPECT_TRUE(a.grupo.columnas.empty()) << c.caso;
        if (c.resultado == R::Fallo) {
            EXPECT_FALSE(a.error.empty()) << c.caso;
        }
    }
}

// A file's texts come to the group in UTF-8 however the file holds them (UTF-8, the Windows
// code page, or after a UTF-8 mark with stray code-page bytes), the file name cut at 1024
// characters, never bytes; a refusal quotes the file's value in UTF-8 too.
TEST(FicheroGrupoCB, LosTextosLleganEnUtf8YElNombreSeCortaPorCaracteres) {
    const std::string c1 = "<columna n='1' valor='1X' aciertos='0-14'/>";
    // Puts the given name in place of 'a.txt' in a valid group.
    const auto conNombre = [&](const std::string& nombre, const std::string& partidos) {
        std::string g = Grupo("1", partidos, c1);
        return Fichero(g.replace(g.find("a.txt"), 5, nombre));
    };
    // The filter's name as references: read as the base file reads it, in either code.
    const auto nombreEnReferencias = [](std::string t) {
        const std::string nombre = "nombre='GRUPODECB'";
        // Writes the filter's name using a character reference; the reader must still find the
        // filter.
        return t.replace(t.find(nombre), nombre.size(), "nombre='GRUPODE&#x0000043;B'");
    };
    std::string enie1030;
    // 1030 two-byte UTF-8 characters, 2060 bytes; the name is cut at 1024 characters, 2048 bytes.
    for (int i = 0; i < 1030; ++i) enie1030 += "\xC3\xB1";
    const struct {
        const char* caso;
        std::string texto;
        std::string fichero;  // the name read, or the refusal's cause
    } casos[] = {
        {"página de códigos",
         conNombre("Pe\xF1"
                   "a.txt",
                   "1,2"),
         "Pe\xC3\xB1"
         "a.txt"},
        {"UTF-8",
         conNombre("Pe\xC3\xB1"
                   "a.txt",
                   "1,2"),
         "Pe\xC3\xB1"
         "a.txt"},
        {"marca y página de códigos", "\xEF\xBB\xBF" + conNombre("\xC3\xB1\xF1", "1,2"),
         "\xC3\xB1\xC3\xB1"},
        {"nombre largo", conNombre(enie1030, "1,2"), enie1030.substr(0, 2 * 1024)},
        {"partido en la página de códigos", conNombre("a", "1,\xF1"),
         "partido incorrecto '\xC3\xB1' en 'partidosActivos'"},
        {"partido largo", conNombre("a", "1," + enie1030),
         "partido incorrecto '" + enie1030.substr(0, 2 * 20) + "...' en 'partidosActivos'"},
        {"filtro en referencias, página de códigos",
         nombreEnReferencias(conNombre("Pe\xF1"
                                       "a.txt",
                                       "1,2")),
         "Pe\xC3\xB1"
         "a.txt"},
        {"filtro en referencias, UTF-8",
         nombreEnReferencias(conNombre("Pe\xC3\xB1"
                                       "a.txt",
                                       "1,2")),
         "Pe\xC3\xB1"
         "a.txt"},
        // A reference is read once: what it names is quoted, never read again as a reference.
        {"partido en referencias, página de códigos", conNombre("\xF1", "1,&amp;lt;"),
         "partido incorrecto '&lt;' en 'partidosActivos'"},
        {"partido en referencias, UTF-8", conNombre("\xC3\xB1", "1,&amp;lt;"),
         "partido incorrecto '&lt;' en 'partidosActivos'"},
        {"aciertos en referencias",
         Fichero(Grupo("1", "1,2", "<columna n='1' valor='1X' aciertos='1-&amp;lt;'/>")),
         "aciertos incorrectos '1-&lt;' en 'columna'"},
    };
    for (const auto& c : casos) {
        const AperturaGrupoCB a = LeerTextoGrupoCB(c.texto);
        // Compares the name read when the file is accepted, or else the refusal's message.
        EXPECT_EQ(a.resultado == AperturaGrupoCB::Resultado::Leido ? a.grupo.fichero : a.error,
                  c.fichero)
            << c.caso;
    }
}

TEST_P(FicheroGrupoCBDisco, ApuestasDeUnGrupo) {
    std::vector<ColumnaGrupoCB> cols;
    std::string error;
    // k = 3: the first three characters, any case; the rest of the line is ignored.
    ASSERT_TRUE(
        LeerApuestasGrupoCB(Escribir("a.txt", "1X2XXXX\r\nx12 basura\n222"), 3, cols, error));
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_EQ(cols[0], Col("1X2", 0, 14));
    EXPECT_EQ(cols[1], Col("X12", 0, 14));
    EXPECT_EQ(cols[2], Col("222", 0, 14));
    std::string mil;
    for (int i = 0; i < 12000; ++i) mil += "11111111111111\r\n";
    // 12000 lines load only the first 10000 columns.
    ASSERT_TRUE(LeerApuestasGrupoCB(Escribir("b.txt", mil), 14, cols, error));
    EXPECT_EQ(cols.size(), 10000u);
    // An empty file, a short line, a blank inside the signs, a blank line and a letter that is no
    // sign are each refused, leaving cols empty.
    for (const char* malo : {"", "1X\r\n", "1X2\r\n1 2\r\n", "1X2\r\n\r\n1X2", "1D2"}) {
        EXPECT_FALSE(LeerApuestasGrupoCB(Escribir("c.txt", malo), 3, cols, error)) << malo;
        EXPECT_TRUE(cols.empty());
    }
    EXPECT_FALSE(LeerApuestasGrupoCB(dir_ / "no.txt", 3, cols, error));
}

}  // namespace
}  // namespace mv
