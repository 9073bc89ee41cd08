#include "results/ficheros_premios.h"

#include <gtest/gtest.h>

#include "common/formato.h"
#include "support/carpeta_temporal.h"

namespace mv {
namespace {

class FicherosPremios : public prueba::CarpetaTemporal {
  protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        Separadores() = {',', '.'};
    }
    void TearDown() override {
        Separadores() = {};
        CarpetaTemporal::TearDown();
    }
    static DatosFicheroPremios Datos() {
        DatosFicheroPremios d;
        d.fecha = "13/09/2015";
        d.hora = "18:30:05";
        d.jornada = "5";
        d.temporada = "2015/2016";
        d.combinacion = "1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2";
        d.premios.acertantes = {"1", "12", "345", "4.567", "45.678", "123.456"};
        d.premios.premios = {"1.234.567,89", "12.345,60", "1.234,00", "56,78", "3,50", "0,00"};
        return d;
    }
};

TEST_F(FicherosPremios, NamesAndAddresses) {
    EXPECT_EQ(NombrePorDefectoPremios(5, "2015/2016"), "2015-2016_j05_1X2_premios.xml");
    EXPECT_EQ(NombrePorDefectoPremios(38, "2020/2021"), "2020-2021_j38_1X2_premios.xml");
    EXPECT_EQ(RutaFicheroPremios("/a/b/premios.txt"), "/a/b/premios.xml");
    EXPECT_EQ(RutaFicheroPremios("/a/b/premios"), "/a/b/premios.xml");
    EXPECT_EQ(RutaFicheroPremios("/a/b/premios.XML"), "/a/b/premios.xml");
    // A dot far from the end is part of the name, not an extension.
    EXPECT_EQ(RutaFicheroPremios("/a/b.d/premios"), "/a/b.d/premios.xml");
    EXPECT_EQ(DireccionPremiosTemporada("http://d.example/", "2015/2016"),
              "http://d.example/xml/2015-2016_1X2_premiostotales.xml");
    EXPECT_EQ(DireccionPremiosTemporada("http://d.example", "2015/2016"),
              "http://d.example/xml/2015-2016_1X2_premiostotales.xml");
}

TEST_F(FicherosPremios, WritesTheFileTextAndEscapesOddValues) {
    EXPECT_EQ(TextoFicheroPremios(Datos()),
              "<XML>\r\n"
              "<QuinielaBASE>\r\n"
              "<DatosGeneracionFicheroXML fecha='13/09/2015' hora='18:30:05'/>\r\n"
              "<Programa nombre='MARVENTO' version='10Di4 (r04)' />\r\n"
              "<Jornadas>\r\n"
              "<Jornada numero='5' Temporada='2015/2016'>\r\n"
              "<ColumnaGanadora valor='1X211X221X112XM2' />\r\n"
              "<Premios_De15 numeroPremios='1' euros='1234567.89' />\r\n"
              "<Premios_De14 numeroPremios='12' euros='12345.6' />\r\n"
              "<Premios_De13 numeroPremios='345' euros='1234' />\r\n"
              "<Premios_De12 numeroPremios='4567' euros='56.78' />\r\n"
              "<Premios_De11 numeroPremios='45678' euros='3.5' />\r\n"
              "<Premios_De10 numeroPremios='123456' euros='0' />\r\n"
              "</Jornada>\r\n"
              "</Jornadas>\r\n"
              "</QuinielaBASE>\r\n"
              "</XML>\r\n");
    DatosFicheroPremios d = Datos();
    d.temporada = "a'b<c&d";
    const ResultadoPremios r = LeerTextoPremios(TextoFicheroPremios(d));
    EXPECT_EQ(r.estado, ResultadoPremios::Estado::Cargado);
    EXPECT_EQ(r.temporada, "a'b<c&d");
}

TEST_F(FicherosPremios, SavedFileLoadsBackIntoTheSameBoxesUnderAnyLocale) {
    std::string error;
    const auto ruta = dir_ / "p.xml";
    ASSERT_TRUE(GuardarFicheroPremios(ruta, Datos(), error)) << error;
    ResultadoPremios r = LeerFicheroPremios(ruta);
    ASSERT_EQ(r.estado, ResultadoPremios::Estado::Cargado) << r.mensaje;
    EXPECT_EQ(r.mensaje, "SE HAN CARGADO LOS PREMIOS DEL FICHERO XML");
    EXPECT_EQ(r.jornada, "5");
    EXPECT_EQ(r.temporada, "2015/2016");
    EXPECT_EQ(r.premios.acertantes, Datos().premios.acertantes);
    EXPECT_EQ(r.premios.premios, Datos().premios.premios);

    // Loaded where "." is the decimal mark: the same amounts.
    Separadores() = {'.', ','};
    r = LeerFicheroPremios(ruta);
    EXPECT_EQ(r.premios.premios[0], "1,234,567.89");
    EXPECT_EQ(r.premios.acertantes[5], "123,456");
}

TEST_F(FicherosPremios, SaveFailureIsReported) {
    std::string error;
    EXPECT_FALSE(GuardarFicheroPremios(dir_ / "no" / "existe" / "p.xml", Datos(), error));
    EXPECT_FALSE(error.empty());
}

std::string Fichero(const std::string& jornadas) {
    return "<XML><QuinielaBASE><Programa nombre='MARVENTO'/>" + jornadas + "</QuinielaBASE></XML>";
}

TEST_F(FicherosPremios, ReaderRulesOfThePlayersFile) {
    using E = ResultadoPremios::Estado;
    struct Caso {
        const char* nombre;
        std::string texto;
        E estado;
        const char* mensaje;
    } casos[] = {
        {"lower-case names",
         Fichero("<jornadas><jornada numero='7' Temporada='2019/2020'>"
                 "<premios_de15 numeroPremios='2' euros='10,5'/></jornada></jornadas>"),
         E::Cargado, "SE HAN CARGADO LOS PREMIOS DEL FICHERO XML"},
        {"a comment first",
         Fichero("<Jornadas><!-- x --><Jornada numero='7' Temporada='2019/2020'/></Jornadas>"),
         E::SinDatos, "NO SE HA CARGADO NINGUN DATO DEL FICHERO XML"},
        {"no Jornadas", Fichero(""), E::SinDatos, "NO SE HA CARGADO NINGUN DATO DEL FICHERO XML"},
        {"attribute in another case",
         Fichero("<Jornadas><Jornada Numero='7' Temporada='2019/2020'/></Jornadas>"), E::Error,
         "ERROR AL ABRIR EL FICHERO XML (falta el atributo numero en Jornada)"},
        {"empty Jornadas", Fichero("<Jornadas></Jornadas>"), E::Error,
         "ERROR AL ABRIR EL FICHERO XML (Jornadas no tiene ninguna jornada)"},
        {"prize not a number",
         Fichero("<Jornadas><Jornada numero='7' Temporada='2019/2020'>"
                 "<Premios_De14 numeroPremios='2' euros='mucho'/></Jornada></Jornadas>"),
         E::Error, "ERROR AL ABRIR EL FICHERO XML (el premio 'mucho' no es un número)"},
        {"thousands mark is not one",
         Fichero("<Jornadas><Jornada numero='7' Temporada='2019/2020'>"
                 "<Premios_De14 numeroPremios='2' euros='1.234,5'/></Jornada></Jornadas>"),
         E::Error, "ERROR AL ABRIR EL FICHERO XML (el premio '1.234,5' no es un número)"},
        {"not XML", "<XML><QuinielaBASE>", E::Error, "ERROR AL ABRIR EL FICHERO XML (14)"},
    };
    for (const auto& c : casos) {
        const ResultadoPremios r = LeerTextoPremios(c.texto);
        EXPECT_EQ(r.estado, c.estado) << c.nombre;
        EXPECT_EQ(r.mensaje, c.mensaje) << c.nombre;
        if (r.estado != E::Cargado) {
            EXPECT_EQ(r.premios.premios, PremiosSorteoVacios().premios);
        }
    }
    const ResultadoPremios r = LeerTextoPremios(casos[0].texto);
    EXPECT_EQ(r.premios.acertantes, (TextosCategorias{"2", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(r.premios.premios, (TextosCategorias{"10,50", "0", "0", "0", "0", "0"}));
    // A failure after the round was read keeps the round and season for the selectors.
    const ResultadoPremios m = LeerTextoPremios(casos[5].texto);
    EXPECT_TRUE(m.hayJornada);
    EXPECT_EQ(m.jornada, "7");
}

TEST_F(FicherosPremios, MissingOrOversizedFileIsAnErrorNotACrash) {
    EXPECT_EQ(LeerFicheroPremios(dir_ / "no.xml").estado, ResultadoPremios::Estado::Error);
    const auto grande = Escribir("g.xml", std::string(kTamanoMaximoPremios + 1, ' '));
    const ResultadoPremios r = LeerFicheroPremios(grande);
    EXPECT_EQ(r.estado, ResultadoPremios::Estado::Error);
    EXPECT_EQ(r.mensaje, "ERROR AL ABRIR EL FICHERO XML (el fichero es demasiado grande)");
}

}  // namespace
}  // namespace mv
