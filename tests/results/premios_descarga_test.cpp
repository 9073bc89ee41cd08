#include <gtest/gtest.h>

#include <mutex>

#include "common/formato.h"
#include "results/ficheros_premios.h"
#include "support/servidor_falso.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

// A season file as the download server publishes it: any root and second-level names,
// one Jornada per round.
const char* kTemporada =
    "<?xml version='1.0' encoding='UTF-8'?>\r\n"
    "<Raiz><Premios><Jornadas>\r\n"
    "<Jornada numero='4' Temporada='2015/2016'>"
    "<Premios_De15 numeroPremios='1' euros='500000'/>"
    "<Premios_De14 numeroPremios='9' euros='9999.99'/></Jornada>\r\n"
    "<!-- the next round -->\r\n"
    "<Jornada numero='5' Temporada='2015/2016'>"
    "<ColumnaGanadora valor='1X211X221X112XM2'/>"
    "<Premios_De14 numeroPremios='3' euros='12345.6'/>"
    "<Premios_De10 numeroPremios='45678' euros='1,5'/></Jornada>\r\n"
    "</Jornadas></Premios></Raiz>\r\n";

class DescargaPremios : public ::testing::Test {
  protected:
    // The expected texts "45.678" and "12.345,60" depend on these separators.
    void SetUp() override { Separadores() = {',', '.'}; }
    void TearDown() override { Separadores() = {}; }
    // The handler's path shows that the season "2015/2016" must become "2015-2016" in the file
    // name.
    std::string Url() const { return DireccionPremiosTemporada(srv_.Base(), "2015/2016"); }
    std::string cuerpo_ = kTemporada;
    int estado_ = 200;
    std::string pragma_;
    bool retener_ = false;  // while set, a request gets no answer until the server stops
    // Guards the fields that the server thread reads while a test changes them.
    std::mutex m_;
    // Last, so that it stops (and its handlers end) before the answers above are gone.
    prueba::ServidorFalso srv_{[this](httplib::Server& s) {
        s.Get("/xml/2015-2016_1X2_premiostotales.xml",
              [this](const httplib::Request& q, httplib::Response& r) {
                  // The values are copied under the lock so that the hold below waits without
                  // keeping the mutex.
                  std::string cuerpo;
                  bool retenida = false;
                  {
                      std::lock_guard<std::mutex> l(m_);
                      // Kept so that a test can check the request asked for an uncached copy.
                      pragma_ = q.get_header_value("Pragma");
                      cuerpo = cuerpo_;
                      retenida = retener_;
                      r.status = estado_;
                  }
                  if (retenida) srv_.Retener();
                  r.set_content(cuerpo, "text/xml");
              });
    }};
};

TEST_F(DescargaPremios, TakesTheSelectedRoundOfTheSeason) {
    // Round 5 is chosen even though round 4 comes first in the file. Numbers are reformatted:
    // "12345.6" becomes "12.345,60", and "1,5" is read as one and a half and becomes "1,50".
    const ResultadoPremios r = DescargarPremiosTemporada(Url(), "5", "2015/2016", "http://w/");
    ASSERT_EQ(r.estado, ResultadoPremios::Estado::Cargado) << r.mensaje;
    EXPECT_EQ(r.mensaje, "SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2015/2016");
    // Rows the round lacks are cleared, never kept from round 4.
    EXPECT_EQ(r.premios.acertantes, (TextosCategorias{"0", "3", "0", "0", "0", "45.678"}));
    EXPECT_EQ(r.premios.premios, (TextosCategorias{"0", "12.345,60", "0", "0", "0", "1,50"}));
    EXPECT_EQ(pragma_, "no-cache");
}

TEST_F(DescargaPremios, MissingRoundAndFailures) {
    // No Jornada carries numero 6, so the result has no data, with the hint naming the address
    // given, and the prizes are left empty.
    ResultadoPremios r = DescargarPremiosTemporada(Url(), "6", "2015/2016", "http://w/");
    EXPECT_EQ(r.estado, ResultadoPremios::Estado::SinDatos);
    EXPECT_EQ(r.mensaje,
              "NO HAY DATOS PARA LA JORNADA: 6, TEMPORADA: 2015/2016\r\n"
              "PUEDE QUE EL FICHERO NO ESTE ACTUALIZADO, CONSULTE EN http://w/");
    EXPECT_EQ(r.premios.premios, PremiosSorteoVacios().premios);
    // The season text must match exactly.
    EXPECT_EQ(DescargarPremiosTemporada(Url(), "5", "2015-2016", "w").estado,
              ResultadoPremios::Estado::SinDatos);

    // Millions of empty elements would cost far more than their text once parsed.
    std::string vacios;
    // Counting to kElementosMaximosPremios inclusive, plus the root, puts the document over the
    // limit.
    for (std::size_t i = 0; i <= kElementosMaximosPremios; ++i) vacios += "<a/>";
    cuerpo_ = "<Raiz>" + vacios + "</Raiz>";
    EXPECT_EQ(DescargarPremiosTemporada(Url(), "5", "2015/2016", "w").mensaje,
              "ERROR AL ABRIR EL FICHERO DE PREMIOS (el fichero tiene demasiados elementos (más "
              "de 100.000 etiquetas y atributos))");

    // An unclosed document is an error, and the message adds the "NO ESTE DISPONIBLE" hint with
    // the address.
    cuerpo_ = "<Raiz><Premios>";
    r = DescargarPremiosTemporada(Url(), "5", "2015/2016", "http://w/");
    EXPECT_EQ(r.estado, ResultadoPremios::Estado::Error);
    EXPECT_EQ(r.mensaje,
              "ERROR AL ABRIR EL FICHERO DE PREMIOS (14)\r\n"
              "PUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN http://w/");

    cuerpo_ = kTemporada;
    // The status is set back to 200 afterwards so that the following cases get the file.
    estado_ = 404;
    EXPECT_EQ(DescargarPremiosTemporada(Url(), "5", "2015/2016", "w").mensaje,
              "ERROR AL ABRIR EL FICHERO DE PREMIOS (el servidor respondió con el estado 404)");
    estado_ = 200;

    // Root and second-level names are arbitrary here. The round is found under Jornadas, and the
    // missing numeroPremios is named together with its element.
    cuerpo_ =
        "<a><b><Jornadas><Jornada numero='5' Temporada='2015/2016'>"
        "<Premios_De12 euros='1'/></Jornada></Jornadas></b></a>";
    EXPECT_EQ(DescargarPremiosTemporada(Url(), "5", "2015/2016", "w").mensaje,
              "ERROR AL ABRIR EL FICHERO DE PREMIOS (falta el atributo numeroPremios en "
              "Premios_De12)");

    {
        // Locked because the server thread reads these fields during a request.
        std::lock_guard<std::mutex> l(m_);
        cuerpo_ = kTemporada;
        retener_ = true;
    }
    // With the reply held, the 200 ms limit runs out first.
    EXPECT_EQ(DescargarPremiosTemporada(Url(), "5", "2015/2016", "w", 200ms).mensaje,
              "ERROR AL ABRIR EL FICHERO DE PREMIOS (tiempo de espera agotado)");
    // Nothing listens on port 1 of the loopback address, so the connection is refused.
    EXPECT_EQ(DescargarPremiosTemporada("http://127.0.0.1:1/x.xml", "5", "2015/2016", "w").mensaje,
              "ERROR AL ABRIR EL FICHERO DE PREMIOS (no se pudo conectar con el servidor)");
}

}  // namespace
}  // namespace mv
