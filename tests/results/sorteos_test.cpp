/*
 * Checks querying a draw from the results service. DireccionSorteo builds the address for each of
 * four modes. ComprobarFechaConsulta checks a typed date against today's. LeerRespuestaSorteo
 * turns a JSON reply into a ResultadoSorteo with formatted texts, and ConsultarSorteo fetches the
 * reply over HTTP and reads it. Every test runs under the C locale and under es_ES. Sorteo writes
 * a draw with its numbers in varied forms, and ServicioFalso answers from its fields while
 * recording each query's path, parameters and Cache-Control headers.
 */
#include "results/sorteos.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "common/formato.h"
#include "support/locales.h"
#include "support/servidor_falso.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

// A draw as the service writes it, with its numbers given as the service gives them.
std::string Sorteo(const std::string& extra = "", const std::string& escrutinio = "") {
    // extra is inserted just before "escrutinio". A non-empty escrutinio replaces the seven
    // default categories, whose prizes come as a plain number, a string, an exponent and integers.
    // Only the first six reach the result.
    return R"({"dia_semana":"miércoles","fecha_sorteo":"2015-09-16 00:00:00",)"
           R"("id_sorteo":"1234567","recaudacion":null,"apuestas":1000000,)"
           R"("premio_bote":1234567.125,"combinacion":"1 - X - 2 - 1 - 1 - X - 2 - 2 - 1 - X - 1 - 1 - 2 - X - M2",)" +
           extra + R"("escrutinio":[)" +
           (escrutinio.empty()
                ? R"({"premio":1005.005,"ganadores":1},{"premio":"12345.60","ganadores":"12"},)"
                  R"({"premio":0.1e3,"ganadores":1234},{"premio":2.5,"ganadores":5678},)"
                  R"({"premio":0,"ganadores":0},{"premio":0,"ganadores":0},{"premio":9,"ganadores":9})"
                : escrutinio) +
           "]}";
}

// Every test runs under the C locale and under the player's (es_ES).
class Sorteos : public prueba::EnLocaleConSeparadores<> {};
// Makes each TEST_P below run once per locale.
MV_EN_CADA_LOCALE(Sorteos);

TEST_P(Sorteos, AddressesOfTheFourModes) {
    // A base with or without its trailing slash gives a single slash. Mode Fecha takes the date
    // and ignores the id.
    EXPECT_EQ(DireccionSorteo("https://s.invalid/", ModoSorteo::Fecha, "20150916", "0"),
              "https://s.invalid/servicios/fechav3?game_id=LAQU&fecha_sorteo=20150916");
    EXPECT_EQ(DireccionSorteo("https://s.invalid", ModoSorteo::Ultimo, "", ""),
              "https://s.invalid/servicios/ultimosv3?game_id=LAQU");
    // The id is form-encoded: the blank becomes "+" and "&" becomes "%26".
    EXPECT_EQ(
        DireccionSorteo("https://s.invalid/", ModoSorteo::Anterior, "", "12 34&x"),
        "https://s.invalid/servicios/sorteov3?idsorteo=12+34%26x&game_id=LAQU&target=anterior");
    EXPECT_EQ(DireccionSorteo("https://s.invalid/", ModoSorteo::Siguiente, "", "99"),
              "https://s.invalid/servicios/sorteov3?idsorteo=99&game_id=LAQU&target=siguiente");
}

TEST_P(Sorteos, DateCheckOfConsultar) {
    // A fixed today keeps the future-date case from depending on the clock.
    const FechaSorteo hoy{2015, 9, 16};
    struct Caso {
        // In each case, fecha is the expected YYYYMMDD text when error is empty.
        const char *d, *m, *a, *error, *fecha;
    } casos[] = {
        {"31", "02", "2015", "ERROR: FECHA SORTEO INCORRECTA", ""},
        {"29", "02", "2015", "ERROR: FECHA SORTEO INCORRECTA", ""},
        {"16", "09", "15", "ERROR: FECHA SORTEO INCORRECTA", ""},
        {"", "09", "2015", "ERROR: FECHA SORTEO INCORRECTA", ""},
        {"17", "09", "2015",
         "ERROR: NO HAY DATOS PARA EL SORTEO (FECHA SORTEO MAYOR QUE FECHA ACTUAL)", ""},
        {"16", "09", "2015", "", "20150916"},
        {" 29", "02 ", "2012", "", "20120229"},
    };
    // The cases cover 31 February; 29 February in 2015, which is not a leap year; a two-digit
    // year; an empty day; a date after today, which gets its own message; and a padded leap day in
    // 2012, which is accepted once trimmed.
    for (const auto& c : casos) {
        std::string fecha;
        EXPECT_EQ(ComprobarFechaConsulta(c.d, c.m, c.a, hoy, fecha), c.error) << c.d << c.m;
        // The date text is only compared when the check passes.
        if (!*c.error) {
            EXPECT_EQ(fecha, c.fecha);
        }
    }
}

TEST_P(Sorteos, ReadsADrawExactly) {
    // With no collection given, it is computed as 1,000,000 bets × 0.75 = 750,000, and the "*"
    // marks it as computed. The jackpot of 1234567.125 rounds up to "1.234.567,13". "miércoles"
    // becomes "X", and the combination loses its blanks.
    const ResultadoSorteo r = LeerRespuestaSorteo("[" + Sorteo() + "]", ModoSorteo::Ultimo, 0.75);
    ASSERT_EQ(r.estado, ResultadoSorteo::Estado::Correcto) << r.mensaje;
    EXPECT_EQ(r.diaSemana, "X");
    EXPECT_EQ(r.fecha, (std::array<std::string, 3>{"2015", "09", "16"}));
    EXPECT_EQ(r.idSorteo, "1234567");
    EXPECT_EQ(r.recaudacion, "750.000,00*");
    EXPECT_EQ(r.bote, "1.234.567,13");
    EXPECT_EQ(r.combinacion, "1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2");
    // 1005.005 is below that in binary; its given text rounds up.
    EXPECT_EQ(r.premios.premios,
              (TextosCategorias{"1.005,01", "12.345,60", "100,00", "2,50", "0,00", "0,00"}));
    // Counts are grouped too: 1234 becomes "1.234". The seventh category of the reply is dropped.
    EXPECT_EQ(r.premios.acertantes, (TextosCategorias{"1", "12", "1.234", "5.678", "0", "0"}));

    // The date of a query by date stays as asked; a collection given drops the "*".
    const ResultadoSorteo f = LeerRespuestaSorteo("[" + Sorteo() + "]", ModoSorteo::Fecha, 0.75);
    // In mode Fecha the date is not taken from the reply.
    EXPECT_FALSE(f.fecha.has_value());
    std::string conRecaudacion = Sorteo();
    conRecaudacion.replace(conRecaudacion.find("null"), 4, "750000");
    EXPECT_EQ(LeerRespuestaSorteo("[" + conRecaudacion + "]", ModoSorteo::Ultimo, 0.75).recaudacion,
              "750.000,00");
}

TEST_P(Sorteos, OddButReadableDraws) {
    // Null bets and combination, four categories only, an unknown weekday.
    std::string s = Sorteo("", R"({"premio":10,"ganadores":1},{"premio":20,"ganadores":2},)"
                               R"({"premio":30,"ganadores":3},{"premio":40,"ganadores":4})");
    // With no bets there is nothing to compute the collection from, so it reads "0,00" with no
    // "*".
    s.replace(s.find("1000000"), 7, "null");
    s.replace(s.find("\"1 - X"), s.find("\",\"escrutinio") + 1 - s.find("\"1 - X"), "null");
    // Ten bytes, because "é" takes two bytes in UTF-8. An unknown day name gives "--".
    s.replace(s.find("miércoles"), 10, "Feriado");
    const ResultadoSorteo r = LeerRespuestaSorteo("[" + s + "]", ModoSorteo::Ultimo, 0.75);
    ASSERT_EQ(r.estado, ResultadoSorteo::Estado::Correcto) << r.mensaje;
    EXPECT_EQ(r.diaSemana, "--");
    EXPECT_EQ(r.recaudacion, "0,00");
    EXPECT_EQ(r.combinacion, "");
    // Four categories fill the first four places, and the rest are zero.
    EXPECT_EQ(r.premios.acertantes, (TextosCategorias{"1", "2", "3", "4", "0", "0"}));
    EXPECT_EQ(r.premios.premios,
              (TextosCategorias{"10,00", "20,00", "30,00", "40,00", "0,00", "0,00"}));
    // Day names are matched regardless of case, accented capitals included.
    for (auto [nombre, letra] : {std::pair{"SÁBADO", "S"},
                                 {"sábado", "S"},
                                 {"Lunes", "L"},
                                 {"DOMINGO", "D"},
                                 {"jueves", "J"}}) {
        std::string t = Sorteo();
        t.replace(t.find("miércoles"), 10, nombre);
        EXPECT_EQ(LeerRespuestaSorteo("[" + t + "]", ModoSorteo::Ultimo, 0.75).diaSemana, letra);
    }
}

TEST_P(Sorteos, RepliesThatCannotBeRead) {
    using E = ResultadoSorteo::Estado;
    const std::string sinDatos =
        "ERROR: NO HAY DATOS DISPONIBLES DEL SORTEO PARA LA FECHA INTRODUCIDA";
    std::string sinBote = Sorteo();
    // `"premio_bote"` is 13 characters, so the whole key is renamed and the jackpot is missing.
    sinBote.replace(sinBote.find("\"premio_bote\""), 13, "\"otro\"");
    std::string malaFecha = Sorteo();
    // 30 February is not a date, so the read fails after the weekday has been taken.
    malaFecha.replace(malaFecha.find("2015-09-16"), 10, "2015-02-30");
    struct Caso {
        std::string cuerpo;
        E estado;
        std::string mensaje;
    } casos[] = {
        {"[]", E::SinDatos, sinDatos},
        {"[" + Sorteo() + "," + Sorteo() + "]", E::SinDatos, sinDatos},
        {"[{\"dia_semana\":", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio no es JSON válido "
         "(posición 16))"},
        {"<html>no</html>", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio no es JSON válido "
         "(posición 1))"},
        {"{}", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio no es una lista)"},
        {"[" + sinBote + "]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (falta el dato \"premio_bote\")"},
        {"[" + malaFecha + "]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la fecha del sorteo no es una fecha)"},
        {"[" + Sorteo("", R"({"premio":"mucho","ganadores":1})") + "]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (el dato \"premio\" no es un número)"},
        {std::string(10000, '[') + std::string(10000, ']'), E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene demasiados "
         "niveles)"},
        // A text no draw holds, which the parser would hold twice over while reading it.
        {"[\"" + std::string(64 * 1024 + 1, 'x') + "\"]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene un texto "
         "demasiado largo (más de 65.536 bytes))"},
        {"[{\"" + std::string(64 * 1024 + 1, 'x') + "\":1}]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene un texto "
         "demasiado largo (más de 65.536 bytes))"},
        // Escaped quotes do not end a text.
        {"[\"" + std::string(40 * 1024, 'x') + "\\\"" + std::string(40 * 1024, 'x') + "\"]",
         E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene un texto "
         "demasiado largo (más de 65.536 bytes))"},
        // Blanks, which the parser keeps while it skips them and quotes eight bytes apiece
        // in its error: a reply of nothing else, or as long a run of them as a text may be.
        {"", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio está en blanco)"},
        {std::string(4 << 20, '\n'), E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio está en blanco)"},
        {"[" + std::string(64 * 1024 + 1, '\n') + "x", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene demasiados "
         "espacios en blanco seguidos (más de 65.536 bytes))"},
        // A valid document after them is no blank reply.
        {std::string(4 << 20, '\n') + "[" + Sorteo("", "") + "]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene demasiados "
         "espacios en blanco seguidos (más de 65.536 bytes))"},
        {std::string(64 * 1024 + 1, ' ') + "[]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene demasiados "
         "espacios en blanco seguidos (más de 65.536 bytes))"},
        // Blanks inside a text are the text's, and shorter runs are read.
        {"[\"" + std::string(64 * 1024, ' ') + "\"," + std::string(64 * 1024, '\n') + "1]",
         E::SinDatos, sinDatos},
        // Texts up to the limit are read: this one is no draw.
        {"[\"" + std::string(64 * 1024, 'x') + "\"]", E::Error,
         "ERROR AL LEER EL FICHERO DE SORTEOS (el sorteo no es un objeto)"},
    };
    // Every reply goes through mode Ultimo with price 0.75.
    for (const auto& c : casos) {
        const ResultadoSorteo r = LeerRespuestaSorteo(c.cuerpo, ModoSorteo::Ultimo, 0.75);
        EXPECT_EQ(r.estado, c.estado) << c.cuerpo.substr(0, 40);
        EXPECT_EQ(r.mensaje, c.mensaje) << c.cuerpo.substr(0, 40);
        // Every failure leaves the id as "0" and the prizes empty.
        EXPECT_EQ(r.idSorteo, "0");
        EXPECT_EQ(r.premios.premios, PremiosSorteoVacios().premios);
    }
    // The weekday read before the failure stands, as the window keeps it.
    EXPECT_EQ(LeerRespuestaSorteo("[" + malaFecha + "]", ModoSorteo::Ultimo, 0.75).diaSemana, "X");
}

// The fake service: records each query and answers from a table by path.
class ServicioFalso {
  public:
    // The handler copies what it needs under m_ and then holds its reply outside the lock. The
    // test thread can then still change the fields.
    ServicioFalso()
        : srv_([this](httplib::Server& s) {
              s.Get(R"(/servicios/(\w+))", [this](const httplib::Request& q, httplib::Response& r) {
                  std::string respuesta;
                  bool retenida = false;
                  {
                      std::lock_guard<std::mutex> l(m_);
                      // The parameters come in key order from httplib's map, not in the order of
                      // the address. That is why fecha_sorteo precedes game_id in the recorded
                      // queries.
                      std::string consulta = q.path + "?";
                      for (const auto& [k, v] : q.params) consulta += k + "=" + v + ";";
                      consultas.push_back(consulta);
                      // The value counted is that of the last query only.
                      cabeceras = q.get_header_value_count("Cache-Control");
                      retenida = retener;
                      respuesta = cuerpo;
                      r.status = estado;
                  }
                  if (retenida) srv_.Retener();
                  r.set_content(respuesta, "application/json");
              });
          }) {}
    std::string Base() const { return srv_.Base(); }

    // Public, so that a test locks it when changing estado or retener while the server thread may
    // read them.
    std::mutex m_;
    std::vector<std::string> consultas;
    std::size_t cabeceras = 0;
    std::string cuerpo = "[]";
    int estado = 200;
    // While set, a query gets no answer until the service stops.
    bool retener = false;

  private:
    // Declared after the fields, so it is destroyed first and its handler stops before the fields
    // it reads are gone.
    prueba::ServidorFalso srv_;
};

TEST_P(Sorteos, EachModeThroughTheFakeService) {
    ServicioFalso s;
    s.cuerpo = "[" + Sorteo() + "]";
    // The id "0" is ignored in this mode, and the date is not returned.
    const ResultadoSorteo a = ConsultarSorteo(s.Base(), ModoSorteo::Fecha, "20150916", "0", 0.75);
    EXPECT_EQ(a.estado, ResultadoSorteo::Estado::Correcto) << a.mensaje;
    EXPECT_FALSE(a.fecha.has_value());
    ConsultarSorteo(s.Base(), ModoSorteo::Ultimo, "", "", 0.75);
    ConsultarSorteo(s.Base(), ModoSorteo::Anterior, "", "1234567", 0.75);
    // A Siguiente query returns the draw's date split into year, month and day.
    const ResultadoSorteo d = ConsultarSorteo(s.Base(), ModoSorteo::Siguiente, "", "1234567", 0.75);
    EXPECT_EQ(d.fecha, (std::array<std::string, 3>{"2015", "09", "16"}));
    // One recorded query per call, in call order.
    ASSERT_EQ(s.consultas.size(), 4u);
    EXPECT_EQ(s.consultas[0], "/servicios/fechav3?fecha_sorteo=20150916;game_id=LAQU;");
    EXPECT_EQ(s.consultas[1], "/servicios/ultimosv3?game_id=LAQU;");
    EXPECT_EQ(s.consultas[2], "/servicios/sorteov3?game_id=LAQU;idsorteo=1234567;target=anterior;");
    EXPECT_EQ(s.consultas[3],
              "/servicios/sorteov3?game_id=LAQU;idsorteo=1234567;target=siguiente;");
    EXPECT_EQ(s.cabeceras, 3u);  // no-cache, no-store, must-revalidate

    // An empty list from the service means no draw.
    s.cuerpo = "[]";
    EXPECT_EQ(ConsultarSorteo(s.Base(), ModoSorteo::Ultimo, "", "", 0.75).estado,
              ResultadoSorteo::Estado::SinDatos);
}

// A reply of millions of empty lists would take the tree many times its size: it is
// refused once it passes the values a draw could hold, with little read.
TEST_P(Sorteos, ReplyOfTooManyElementsIsRefused) {
    ServicioFalso s;
    // About 3.9 MB of empty lists must be refused by element count. A failed read still resets the
    // id to "0".
    std::string listas = "[";
    for (int i = 0; i < 1'300'000; ++i) listas += "[],";
    s.cuerpo = listas + "[]]";
    const ResultadoSorteo r = ConsultarSorteo(s.Base(), ModoSorteo::Ultimo, "", "", 0.75);
    EXPECT_EQ(r.estado, ResultadoSorteo::Estado::Error);
    EXPECT_EQ(r.mensaje,
              "ERROR AL LEER EL FICHERO DE SORTEOS (la respuesta del servicio tiene demasiados "
              "elementos)");
    EXPECT_EQ(r.idSorteo, "0");
    // A draw with many more members than it needs still reads.
    std::string extra;
    // 500 extra members of three numbers each stay within what a draw may hold.
    for (int i = 0; i < 500; ++i) extra += "\"x" + std::to_string(i) + "\":[1,2,3],";
    s.cuerpo = "[" + Sorteo(extra) + "]";
    const ResultadoSorteo bien = ConsultarSorteo(s.Base(), ModoSorteo::Ultimo, "", "", 0.75);
    EXPECT_EQ(bien.estado, ResultadoSorteo::Estado::Correcto) << bien.mensaje;
}

TEST_P(Sorteos, ServiceFailures) {
    ServicioFalso s;
    s.cuerpo = "[" + Sorteo() + "]";
    // An error status is reported with its code. The body is not read.
    s.estado = 503;
    EXPECT_EQ(ConsultarSorteo(s.Base(), ModoSorteo::Ultimo, "", "", 0.75).mensaje,
              "ERROR AL LEER EL FICHERO DE SORTEOS (el servicio respondió con el estado 503)");
    {
        // Locked because the server thread reads estado and retener.
        std::lock_guard<std::mutex> l(s.m_);
        s.estado = 200;
        s.retener = true;
    }
    // The held reply outlasts the 200 ms limit.
    const ResultadoSorteo r = ConsultarSorteo(s.Base(), ModoSorteo::Ultimo, "", "", 0.75, 200ms);
    EXPECT_EQ(r.mensaje, "ERROR AL LEER EL FICHERO DE SORTEOS (tiempo de espera agotado)");

    // Nothing listens on port 1, so the connection fails outright.
    const std::string cerrado = "http://127.0.0.1:1/";
    EXPECT_EQ(ConsultarSorteo(cerrado, ModoSorteo::Ultimo, "", "", 0.75).mensaje,
              "ERROR AL LEER EL FICHERO DE SORTEOS (no se pudo conectar con el servidor)");
}

}  // namespace
}  // namespace mv
