// The exchange of the bet submission against a fake directory and a fake portal.
#include "submission/sellado.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "model/configuracion.h"
#include "platform/aleatorio.h"
#include "support/carpeta_temporal.h"
#include "support/plazo.h"
#include "support/portal_falso.h"

namespace mv {
namespace {

using Caja = SalidaSellado::Caja;
using prueba::PortalFalso;

// What the window would show, kept as text.
struct Registro : SalidaSellado {
    // Registrar with nuevo set starts the log over, so log holds only the text written since the
    // last fresh start.
    std::string log;
    std::vector<std::pair<std::string, Caja>> cajas;
    std::vector<std::string> paginas;
    // Show, hide and each count go to one vector, so their order can be checked.
    std::vector<std::string> contador;

    void Registrar(const std::string& t, bool nuevo) override {
        if (nuevo) log.clear();
        log += t;
    }
    void MostrarContador(bool v) override { contador.push_back(v ? "mostrar" : "ocultar"); }
    void Contar(std::int64_t n) override { contador.push_back(std::to_string(n)); }
    void AbrirPagina(const std::string& url) override { paginas.push_back(url); }
    void Mostrar(const std::string& t, Caja c) override { cajas.emplace_back(t, c); }
};

// The point of sale code that SetUp's directory entry carries.
const char* const kCodigo = "1234";
// Log lines written before the directory look-up ends; kEnvio adds the lines up to sending the
// bets.
const std::string kInicio = "Conectando ...\r\nObteniendo datos ...\r\n";
const std::string kEnvio =
    kInicio + "Datos validados\r\nGenerando ...\r\nEnviando Combinación ...\r\n";
const std::string kExito =
    "Envío finalizado correctamente.\r\nContinue el proceso de sellado "
    "en el portal de su navegador.";

// Makes n varied bets with Pleno codes cycling from 1 to 16.
std::vector<Columna> Apuestas(int n) {
    std::vector<Columna> v;
    for (int i = 0; i < n; ++i) {
        Columna c{};
        for (int p = 0; p < kPartidos; ++p) c[p] = std::uint8_t((i * 7 + p * p) % 3);
        c[kPartidos] = std::uint8_t(i % 16 + 1);
        v.push_back(c);
    }
    return v;
}

class SelladoTest : public ::testing::Test {
  protected:
    // By default the directory has one entry for kCodigo, which points at the fake portal with the
    // game quiniela, and the portal accepts with the file name f001.
    void SetUp() override {
        portal_.PonerDirectorio(
            PortalFalso::DirectorioCon({{kCodigo, portal_.Portal(), "quiniela"}}));
        portal_.PonerRespuesta(PortalFalso::RespuestaCon("OK", "Recibido", "f001"));
    }
    // The bets are kept in apuestas_ so a test can compare them with what the portal decoded.
    Registro Sellar(int n = 3, const std::string& codigo = kCodigo) {
        apuestas_ = Apuestas(n);
        return Sellar(apuestas_, n, codigo);
    }
    // Runs one whole exchange: directory look-up, encoding, sending and reply. The request points
    // at the caller's vector, which lives for the length of this call.
    Registro Sellar(const std::vector<Columna>& apuestas, std::int64_t n,
                    const std::string& codigo = kCodigo) {
        PeticionSellado p;
        p.codigoPuntoVenta = codigo;
        // An empty servidor_ means the fake's own directory server; tests set it to reach a closed
        // or slow one.
        p.direccionDirectorio =
            DireccionDirectorio(servidor_.empty() ? portal_.Servidor() : servidor_);
        p.apuestas = n;
        p.ApuestasFinales = &apuestas;
        p.tiempoMaximoDirectorio = tiempoDirectorio_;
        p.tiempoMaximoPortal = tiempoPortal_;
        Registro r;
        ConsultarDirectorioPuntosVenta(p, r);
        return r;
    }
    std::string Entrada(const std::string& numero, const std::string& url,
                        const std::string& juegos) {
        return PortalFalso::DirectorioCon({{numero, url, juegos}});
    }

    PortalFalso portal_;
    std::vector<Columna> apuestas_;
    std::string servidor_;
    // The exchange's own waits, but where a test times a request out: that one only, its
    // server never answering.
    std::chrono::milliseconds tiempoDirectorio_ = kTiempoMaximoSellado;
    std::chrono::milliseconds tiempoPortal_ = kTiempoMaximoSellado;
};

// The last log line has no CRLF; the page opened carries the game, the origin and the FICHERO name
// f001 from the reply.
TEST_F(SelladoTest, SuccessfulSubmissionLogsEveryStepAndOpensThePortalPage) {
    const Registro r = Sellar();
    EXPECT_EQ(r.log, kEnvio + "Abriendo portal ...\r\nEnvío finalizado correctamente");
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, kExito);
    EXPECT_EQ(r.cajas[0].second, Caja::Informacion);
    ASSERT_EQ(r.paginas.size(), 1u);
    EXPECT_EQ(r.paginas[0], portal_.Portal() + "?juego=quiniela&origen=softmarvento&nombre=f001");
}

// The first attempt sends 2 bets and the other eleven send 450 each; each must reach the portal as
// one form request with six fields in a fixed order.
TEST_F(SelladoTest, RequestCarriesTheFieldsInOrderAndADecodablePayload) {
    std::set<char> alfabetos;
    for (int intento = 0; intento < 12; ++intento) {
        portal_.Olvidar();
        Sellar(intento == 0 ? 2 : 450);
        const auto peticiones = portal_.Peticiones();
        ASSERT_EQ(peticiones.size(), 1u);
        const auto& pet = peticiones[0];
        EXPECT_EQ(pet.tipo, "application/x-www-form-urlencoded");
        // The payload's separator takes two bytes, so Content-Length is the body's byte count.
        EXPECT_EQ(pet.largo, std::to_string(pet.cuerpo.size()));  // bytes, not characters
        EXPECT_EQ(pet.conexion, "close");
        const auto campos = prueba::CamposFormulario(pet.cuerpo);
        ASSERT_EQ(campos.size(), 6u);
        const char* const nombres[6] = {"juego",  "origen",  "check",
                                        "check2", "version", "apuestas"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(campos[std::size_t(i)].first, nombres[i]);
        EXPECT_EQ(campos[0].second, "quiniela");
        EXPECT_EQ(campos[1].second, "softmarvento");
        EXPECT_EQ(campos[3].second, std::to_string(apuestas_.size()));
        EXPECT_EQ(campos[4].second, "1.5");
        const std::string& check = campos[2].second;
        // The check is ten digits; the digit at position 5 may be 0 and names the alphabet, and
        // the other nine are from 1 to 9.
        ASSERT_EQ(check.size(), 10u);
        for (std::size_t i = 0; i < 10; ++i) {
            ASSERT_TRUE(check[i] >= '0' && check[i] <= '9') << check;
            if (i != 5) {
                EXPECT_NE(check[i], '0') << check;
            }
        }
        alfabetos.insert(check[5]);
        std::vector<Columna> vuelta;
        std::string error;
        // Decoding with the alphabet that check[5] names shows that the payload used the alphabet
        // the check announces.
        ASSERT_TRUE(prueba::DecodificarPayload(campos[5].second, check[5] - '0', vuelta, error))
            << error;
        EXPECT_EQ(vuelta, apuestas_);
        if (intento == 0) {
            // 2 bets: 7 + 7 ASCII bytes plus one two-byte separator.
            EXPECT_EQ(campos[5].second.size(), 16u);  // 15 characters, "·" in 2 bytes
        }
    }
    EXPECT_GT(alfabetos.size(), 1u);  // a new alphabet is drawn for each request
}

// A seeded generator makes these 200 checks the same on every run.
TEST_F(SelladoTest, CheckDigitsFromAFixedGenerator) {
    Aleatorio g;
    g.Sembrar(42);
    for (int i = 0; i < 200; ++i) {
        const CheckSellado c = GenerarCheck(g);
        ASSERT_EQ(c.texto.size(), 10u);
        EXPECT_EQ(c.texto[5] - '0', c.alfabeto);
        EXPECT_TRUE(c.alfabeto >= 0 && c.alfabeto <= 9);
        for (std::size_t k = 0; k < 10; ++k)
            if (k != 5) {
                EXPECT_TRUE(c.texto[k] >= '1' && c.texto[k] <= '9') << c.texto;
            }
    }
}

// Each case replaces the directory text and its HTTP status; when the case's log is empty, the
// whole submission must go through.
TEST_F(SelladoTest, DirectoryOutcomes) {
    const std::string ok = portal_.Portal();
    const std::string fin = "Fin conexión ... ";
    struct Caso {
        const char* nombre;
        std::string directorio;
        int estado;
        std::string codigo;
        std::string log;  // expected whole log; empty: the submission went through
    } casos[] = {
        {"not xml", "hola, esto no es XML", 200, kCodigo,
         "Conectando ...\r\n" + fin + "error en la conexión a Internet"},
        {"not xml with a 404", "<html><body>No encontrado", 404, kCodigo,
         "Conectando ...\r\n" + fin + "error en la conexión a Internet"},
        {"an error status does not matter", Entrada(kCodigo, ok, "quiniela"), 500, kCodigo, ""},
        {"no entry", Entrada("9999", ok, "quiniela"), 200, kCodigo,
         kInicio + fin + "Portal no activado"},
        {"leading zero", Entrada("01234", ok, "quiniela"), 200, kCodigo,
         kInicio + fin + "Portal no activado"},
        {"trailing space", Entrada("1234 ", ok, "quiniela"), 200, kCodigo,
         kInicio + fin + "Portal no activado"},
        {"empty code and empty numero", Entrada("", ok, "quiniela"), 200, "", ""},
        {"empty code and an entry", Entrada(kCodigo, ok, "quiniela"), 200, "",
         kInicio + fin + "Portal no activado"},
        {"entry too deep",
         "<R><G><X><RECEPTOR numero=\"1234\" fecha=\"\" url=\"" + ok +
             "\" juegosactivados=\"quiniela\"/></X></G></R>",
         200, kCodigo, kInicio + fin + "Portal no activado"},
        {"games in capitals", Entrada(kCodigo, ok, "BONOLOTO,QUINIELA"), 200, kCodigo, ""},
        {"game after comma and blank", Entrada(kCodigo, ok, "bonoloto, quiniela"), 200, kCodigo,
         kInicio + fin + "El Juego no esta activado en el portal"},
        {"no games", Entrada(kCodigo, ok, ""), 200, kCodigo,
         kInicio + fin + "El Juego no esta activado en el portal"},
        {"other game", Entrada(kCodigo, ok, "quinigol"), 200, kCodigo,
         kInicio + fin + "El Juego no esta activado en el portal"},
        {"ftp address", Entrada(kCodigo, "ftp://127.0.0.1/x", "quiniela"), 200, kCodigo,
         kInicio + fin + "Portal no activado"},
        {"relative address", Entrada(kCodigo, "/sellar", "quiniela"), 200, kCodigo,
         kInicio + fin + "Portal no activado"},
        {"script address", Entrada(kCodigo, "javascript:alert(1)", "quiniela"), 200, kCodigo,
         kInicio + fin + "Portal no activado"},
        {"first of two entries wins",
         PortalFalso::DirectorioCon({{kCodigo, ok, "quiniela"}, {kCodigo, "ftp://x/", "otro"}}),
         200, kCodigo, ""},
        {"unrelated entry without fecha or numero",
         "<R><G><RECEPTOR numero=\"1\" url=\"x\"/><receptor juegosactivados=\"\"/>"
         "<Receptor numero=\"1234\" fecha=\"\" url=\"" +
             ok + "\" juegosactivados=\"quiniela\"/></G></R>",
         200, kCodigo, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Olvidar clears the recorded requests, so each case counts only its own.
        portal_.Olvidar();
        portal_.PonerDirectorio(c.directorio, c.estado);
        const Registro r = Sellar(3, c.codigo);
        if (c.log.empty()) {
            EXPECT_EQ(r.log, kEnvio + "Abriendo portal ...\r\nEnvío finalizado correctamente");
            EXPECT_EQ(portal_.Peticiones().size(), 1u);
        } else {
            EXPECT_EQ(r.log, c.log);
            EXPECT_TRUE(r.cajas.empty());  // the look-up's outcomes are shown in the log only
            EXPECT_TRUE(portal_.Peticiones().empty());
            EXPECT_TRUE(r.paginas.empty());
        }
    }
}

// When the matching entry lacks an attribute, the look-up ends with the description in the log and
// in an error box numbered 901.
TEST_F(SelladoTest, DirectoryErrorsGoToTheLogAndABox) {
    // The matching entry lacks an attribute.
    for (const char* falta : {"fecha", "url", "juegosactivados"}) {
        // Every attribute except the missing one is given the value "quiniela"; the error must
        // name the missing attribute whatever the others hold.
        std::string e = "<R><G><RECEPTOR numero=\"1234\"";
        for (const char* a : {"fecha", "url", "juegosactivados"})
            if (std::string(a) != falta) e += std::string(" ") + a + "=\"quiniela\"";
        portal_.PonerDirectorio(e + "/></G></R>");
        const Registro r = Sellar();
        const std::string d =
            std::string("falta el atributo \"") + falta + "\" en la entrada del punto de venta";
        EXPECT_EQ(r.log, kInicio + "Fin conexión ... " + d);
        ASSERT_EQ(r.cajas.size(), 1u);
        EXPECT_EQ(r.cajas[0].first, "ERROR 901: " + d);
        EXPECT_EQ(r.cajas[0].second, Caja::Error);
    }
    // Nobody listens at the download server's address.
    std::string cerrado;
    {
        // This second fake is destroyed when the block ends, which leaves its address with nobody
        // listening; connecting there gives ERROR 7.
        PortalFalso otro;
        cerrado = otro.Servidor();
    }
    servidor_ = cerrado;
    const Registro r = Sellar();
    EXPECT_EQ(r.log, "Conectando ...\r\nFin conexión ... no se pudo conectar con el servidor");
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR 7: no se pudo conectar con el servidor");
}

// The cases below show that the name is form-escaped, that a missing FICHERO gives an empty name,
// that the last ESTADO and FICHERO count, that "ok" in lower case and a blank description count as
// failure, and that a missing attribute gives a 902 box and a log cut before "Abriendo portal".
TEST_F(SelladoTest, ReplyOutcomes) {
    const std::string abriendo = kEnvio + "Abriendo portal ...\r\n";
    struct Caso {
        const char* nombre;
        std::string respuesta;
        std::string log;
        std::string caja;  // empty: the success box
        std::string pagina;
    } casos[] = {
        {"ok with a name to escape", PortalFalso::RespuestaCon("OK", "", "a b&c"),
         abriendo + "Envío finalizado correctamente", "",
         "?juego=quiniela&origen=softmarvento&nombre=a+b%26c"},
        {"ok without FICHERO", PortalFalso::RespuestaCon("OK", "bien"),
         abriendo + "Envío finalizado correctamente", "",
         "?juego=quiniela&origen=softmarvento&nombre="},
        {"the last ESTADO counts",
         "<R><D><ESTADO codigo=\"KO\" descripcion=\"no\"/><ESTADO codigo=\"OK\" descripcion=\"\"/>"
         "<FICHERO nombre=\"uno\"/><FICHERO nombre=\"dos\"/></D></R>",
         abriendo + "Envío finalizado correctamente", "",
         "?juego=quiniela&origen=softmarvento&nombre=dos"},
        {"refused", PortalFalso::RespuestaCon("KO", "Punto de venta cerrado"),
         abriendo + "ERROR: Punto de venta cerrado", "ERROR: Punto de venta cerrado", ""},
        {"ok in lower case", PortalFalso::RespuestaCon("ok", ""),
         abriendo + "ERROR: URL desconocida", "ERROR: URL desconocida", ""},
        {"blank description", PortalFalso::RespuestaCon("KO", "   "),
         abriendo + "ERROR: URL desconocida", "ERROR: URL desconocida", ""},
        {"no ESTADO", "<R><D><FICHERO nombre=\"x\"/></D></R>", abriendo + "ERROR: URL desconocida",
         "ERROR: URL desconocida", ""},
        {"ESTADO without descripcion", "<R><D><ESTADO codigo=\"OK\"/></D></R>",
         kEnvio + "ERROR: URL desconocida",
         "ERROR 902: falta el atributo \"descripcion\" en el estado de la respuesta", ""},
        {"FICHERO without nombre",
         "<R><D><ESTADO codigo=\"OK\" descripcion=\"Leido\"/><FICHERO/></D></R>",
         kEnvio + "ERROR: Leido",
         "ERROR 902: falta el atributo \"nombre\" en el fichero de la respuesta", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        portal_.PonerRespuesta(c.respuesta);
        const Registro r = Sellar();
        EXPECT_EQ(r.log, c.log);
        ASSERT_EQ(r.cajas.size(), 1u);
        // An empty expected box stands for the success text as an information box; any other text
        // is an error box.
        EXPECT_EQ(r.cajas[0].first, c.caja.empty() ? kExito : c.caja);
        EXPECT_EQ(r.cajas[0].second, c.caja.empty() ? Caja::Informacion : Caja::Error);
        if (c.pagina.empty()) {
            EXPECT_TRUE(r.paginas.empty());
        } else {
            ASSERT_EQ(r.paginas.size(), 1u);
            EXPECT_EQ(r.paginas[0], portal_.Portal() + c.pagina);
        }
    }
}

TEST_F(SelladoTest, ReplyThatIsNotXmlShowsTheParserCode) {
    for (const char* texto : {"", "<RESPUESTA><ESTADO>", "Internal Server Error"}) {
        portal_.PonerRespuesta(texto);
        const Registro r = Sellar();
        ASSERT_EQ(r.cajas.size(), 1u);
        const std::string& caja = r.cajas[0].first;
        const std::string inicio = "ERROR DE RESPUESTA DEL PORTAL (";
        ASSERT_EQ(caja.rfind(inicio, 0), 0u) << caja;
        // This strips the prefix and the closing parenthesis, so "(905)" gives "905".
        const std::string codigo = caja.substr(inicio.size(), caja.size() - inicio.size() - 1);
        EXPECT_GT(std::stoi(codigo), 0);
        EXPECT_EQ(r.log, kEnvio + "ERROR: " + codigo + "\r\n");
        EXPECT_TRUE(r.paginas.empty());
    }
}

// A portal address of a destroyed fake gives ERROR 7, but the log reads "URL desconocida".
TEST_F(SelladoTest, PortalUnreachableOrBetsNotMatchingTheCountSendNothingUseful) {
    std::string cerrado;
    {
        PortalFalso otro;
        cerrado = otro.Portal();
    }
    portal_.PonerDirectorio(Entrada(kCodigo, cerrado, "quiniela"));
    Registro r = Sellar();
    EXPECT_EQ(r.log, kEnvio + "ERROR: URL desconocida");
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR 7: no se pudo conectar con el servidor");

    // N must be the number of bets in the table.
    portal_.PonerDirectorio(Entrada(kCodigo, portal_.Portal(), "quiniela"));
    const auto tres = Apuestas(3);
    // A count of 2 or 4 for 3 bets is refused with ERROR 903 after the counter is shown and
    // hidden, and no request reaches the portal.
    for (std::int64_t n : {2, 4}) {
        r = Sellar(tres, n);
        EXPECT_EQ(r.log, kEnvio + "ERROR: URL desconocida");
        ASSERT_EQ(r.cajas.size(), 1u);
        EXPECT_EQ(r.cajas[0].first,
                  "ERROR 903: el número de apuestas no coincide con las apuestas generadas");
        EXPECT_EQ(r.contador, (std::vector<std::string>{"mostrar", "ocultar"}));
    }
    EXPECT_TRUE(portal_.Peticiones().empty());
}

TEST_F(SelladoTest, OversizedRepliesAndDescriptionsAreCut) {
    // A description is cut where the player reads it, never inside a character.
    std::string larga;
    // Each "ñ" takes two bytes in UTF-8, so the cut at kDescripcionMaxima characters falls at
    // twice as many bytes.
    for (int i = 0; i < 600; ++i) larga += "ñ";
    portal_.PonerRespuesta(PortalFalso::RespuestaCon("KO", larga));
    Registro r = Sellar();
    const std::string cortada = larga.substr(0, 2 * kDescripcionMaxima);
    EXPECT_EQ(r.log, kEnvio + "Abriendo portal ...\r\nERROR: " + cortada);
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR: " + cortada);

    // Bytes that begin no character are read as the code page's characters, as every reader
    // reads them, and cut at 500 of them.
    portal_.PonerRespuesta(PortalFalso::RespuestaCon("KO", std::string(3000, '\x80')));
    r = Sellar();
    ASSERT_EQ(r.cajas.size(), 1u);
    std::string euros;
    for (std::size_t i = 0; i < kDescripcionMaxima; ++i) euros += "€";
    EXPECT_EQ(r.cajas[0].first, "ERROR: " + euros);

    // A reply beyond the cap is not read: the submission's error path.
    portal_.PonerRespuesta(PortalFalso::RespuestaCon("OK", std::string(kRespuestaMaxima, 'x')));
    r = Sellar();
    EXPECT_EQ(r.log, kEnvio + "ERROR: URL desconocida");
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR 23: la respuesta del servidor es demasiado grande");
    EXPECT_TRUE(r.paginas.empty());
}

// Replies of many tiny elements would take the parser's tree many times their size: they
// are refused before they are parsed, the directory through the look-up's error path and
// the portal's reply as one that does not parse.
// The directory's address is read into UTF-8 within its room, a byte of the code page as its
// character (three bytes in UTF-8): an address of its room is taken whole, one past it is no
// address, whatever its bytes are.
TEST_F(SelladoTest, AnAddressIsTakenWithinItsRoomOnly) {
    const std::string inicio = "http://portal.example/";
    // resto fills the address to exactly kDireccionMaxima bytes; in the code page case each 0x80
    // byte is read as "€", three bytes in UTF-8, so the address read back is longer than the one
    // sent.
    const std::size_t resto = kDireccionMaxima - inicio.size();
    for (const bool pagina : {false, true}) {
        SCOPED_TRACE(pagina ? "code page" : "ASCII");
        const char byte = pagina ? '\x80' : 'x';
        std::string leida = inicio;
        for (std::size_t i = 0; i < resto; ++i) leida += pagina ? "€" : "x";
        const std::string url = inicio + std::string(resto, byte);
        ConsultaDirectorio c = BuscarPuntoVenta(
            PortalFalso::DirectorioCon({{kCodigo, url, "quiniela"}}), kCodigo, "quiniela");
        EXPECT_EQ(c.estado, ConsultaDirectorio::Estado::Validado);
        EXPECT_EQ(c.url, leida);
        // One byte more than the room gives NoActivado and an empty address, in both cases.
        c = BuscarPuntoVenta(PortalFalso::DirectorioCon({{kCodigo, url + byte, "quiniela"}}),
                             kCodigo, "quiniela");
        EXPECT_EQ(c.estado, ConsultaDirectorio::Estado::NoActivado);
        EXPECT_EQ(c.url, "");
    }
}

TEST_F(SelladoTest, RepliesOfTooManyElementsAreRefusedUnparsed) {
    std::string vacios;
    // 4,000,000 elements of 4 bytes each make a 16,000,000-byte directory, which the look-up
    // refuses with ERROR 905 without parsing it.
    for (int i = 0; i < 4'000'000; ++i) vacios += "<a/>";
    portal_.PonerDirectorio("<R><G>" + vacios + "</G></R>");
    Registro r = Sellar();
    const std::string d = "el directorio de puntos de venta tiene demasiados elementos";
    EXPECT_EQ(r.log, kInicio + "Fin conexión ... " + d);
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR 905: " + d);

    // A directory with an entry for every point of sale of the country still reads.
    std::vector<std::array<std::string, 3>> entradas;
    // 20,001 entries, with kCodigo last, must still be read and found.
    for (int i = 0; i < 20000; ++i) entradas.push_back({std::to_string(100000 + i), "x", "y"});
    entradas.push_back({kCodigo, portal_.Portal(), "quiniela"});
    const ConsultaDirectorio c =
        BuscarPuntoVenta(PortalFalso::DirectorioCon(entradas), kCodigo, "quiniela");
    EXPECT_EQ(c.estado, ConsultaDirectorio::Estado::Validado);

    portal_.PonerDirectorio(PortalFalso::DirectorioCon({{kCodigo, portal_.Portal(), "quiniela"}}));
    // The first 1,000,000 bytes are 250,000 empty elements; the portal's reply is refused as not
    // parsing, with code 905.
    portal_.PonerRespuesta("<R><D>" + vacios.substr(0, 1'000'000) + "</D></R>");
    r = Sellar();
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR DE RESPUESTA DEL PORTAL (905)");
    EXPECT_EQ(r.log, kEnvio + "ERROR: 905\r\n");
    EXPECT_TRUE(r.paginas.empty());
}

TEST_F(SelladoTest, BothRequestsTimeOutThroughTheirErrorPaths) {
    // The "lento/" path of the fake server does not answer, so the 300 ms directory wait ends the
    // attempt with ERROR 28 before any bets are sent.
    tiempoDirectorio_ = std::chrono::milliseconds(300);
    servidor_ = portal_.Servidor() + "lento/";
    Registro r = Sellar();
    EXPECT_EQ(r.log, "Conectando ...\r\nFin conexión ... tiempo de espera agotado");
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR 28: tiempo de espera agotado");

    servidor_.clear();
    // The directory wait goes back to normal, so only the portal's 300 ms wait can end this
    // attempt.
    tiempoDirectorio_ = kTiempoMaximoSellado;
    tiempoPortal_ = std::chrono::milliseconds(300);
    portal_.PonerDirectorio(Entrada(kCodigo, portal_.Portal("/lento"), "quiniela"));
    r = Sellar();
    EXPECT_EQ(r.log, kEnvio + "ERROR: URL desconocida");
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR 28: tiempo de espera agotado");
    EXPECT_TRUE(r.paginas.empty());
}

// Each request is given up by its own wait, never by the other's: a directory that answers
// later than the portal's wait is read, and a portal that never answers is given up by the
// portal's wait, however long the directory's. A directory given the portal's wait would end
// the attempt in the directory's time-out; a portal given the directory's would still wait
// when the deadline of a hang ends, and the portal, let go then, would take the bets.
TEST_F(SelladoTest, EachRequestIsGivenUpByItsOwnWait) {
    tiempoPortal_ = std::chrono::milliseconds(250);
    // The directory wait is made far longer than the portal's, so each wait is checked on its own
    // request.
    tiempoDirectorio_ = std::chrono::milliseconds(10 * prueba::kPlazoEventoMs);
    servidor_ = portal_.Servidor() + "lento/";
    portal_.PonerDirectorio(Entrada(kCodigo, portal_.Portal("/lento"), "quiniela"));
    apuestas_ = Apuestas(3);
    // The exchange runs on another thread so that this thread can hold and release the fake's
    // directory reply.
    auto intento = std::async(std::launch::async, [this] { return Sellar(apuestas_, 3); });
    // The directory answers once the portal's wait has passed four times over.
    const bool pedido = prueba::EsperarHasta([this] { return portal_.DirectorioRetenido() == 1; });
    // 4 × 250 ms = 1,000 ms, four portal waits, before the directory answers.
    if (pedido) std::this_thread::sleep_for(4 * tiempoPortal_);
    // The directory is released even when it was not asked for, so the attempt cannot stay
    // blocked.
    portal_.SoltarDirectorio();
    EXPECT_TRUE(pedido) << "the directory was not asked for";
    const bool acabado = intento.wait_for(std::chrono::milliseconds(prueba::kPlazoEventoMs)) ==
                         std::future_status::ready;
    EXPECT_TRUE(acabado) << "the portal's wait did not end the attempt";
    // If the portal's wait did not end the attempt, releasing the portal lets get() return.
    if (!acabado) portal_.SoltarPortal();
    const Registro r = intento.get();
    EXPECT_EQ(r.log, kEnvio + "ERROR: URL desconocida");
    ASSERT_EQ(r.cajas.size(), 1u);
    EXPECT_EQ(r.cajas[0].first, "ERROR 28: tiempo de espera agotado");
    EXPECT_TRUE(r.paginas.empty());
}

TEST_F(SelladoTest, CounterRunsWhileTheBetsAreEncoded) {
    // With 450 bets the counter is shown, hears 200, 400 and 450, then is hidden.
    const Registro r = Sellar(450);
    EXPECT_EQ(r.contador, (std::vector<std::string>{"mostrar", "200", "400", "450", "ocultar"}));
}

TEST(SelladoAjustes, QuestionAboveFiveThousandAndDirectoryAddress) {
    // MasDeCincoMil holds only above 5000, not at 5000.
    EXPECT_FALSE(MasDeCincoMil(5000));
    EXPECT_TRUE(MasDeCincoMil(5001));
    // DireccionDirectorio appends xml/registrosveltor.xml, adding a slash only where the base
    // lacks one.
    EXPECT_EQ(DireccionDirectorio("http://h.invalid"), "http://h.invalid/xml/registrosveltor.xml");
    EXPECT_EQ(DireccionDirectorio("http://h.invalid/d/"),
              "http://h.invalid/d/xml/registrosveltor.xml");
}

// CarpetaTemporal gives each test a folder to write the configuration into.
class SelladoConfiguracion : public prueba::CarpetaTemporal {};

TEST_F(SelladoConfiguracion, PointOfSaleCodeComesFromTheConfigurationFile) {
    // The value around "=" is trimmed and its leading zero is kept, so the code is text and not a
    // number.
    const auto f = Escribir(kFicheroConfiguracion,
                            "PRECIOAPUESTA=1\r\ncodigoPuntoVenta = 01234 \r\nWEB=http://w/\r\n");
    const Configuracion c = LeerConfiguracion(f);
    EXPECT_EQ(c.codigoPuntoVenta, "01234");
    EXPECT_DOUBLE_EQ(c.precioApuesta, 1.0);
    // The same file, rewritten without the key, gives an empty code.
    Escribir(kFicheroConfiguracion, "PRECIOAPUESTA=1\r\n");
    EXPECT_EQ(LeerConfiguracion(f).codigoPuntoVenta, "");
}

}  // namespace
}  // namespace mv
