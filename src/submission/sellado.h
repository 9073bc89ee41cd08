#pragma once
// The exchange of the bet submission: the point of sale looked up in the directory of the
// download server, then the encoded bet set posted to the agency's portal and its reply
// read. Everything here blocks on the network: the status window runs it off the
// user-interface thread and hears each step through `SalidaSellado`.
//
// How frmVELTORConexionSellado drives it:
//  - "Sellar en el portal": both buttons off; when MasDeCincoMil(N), the question
//    kPreguntaMuchasApuestas (No preselected, "SELLADO"), and on No the buttons back on;
//    otherwise ConsultarDirectorioPuntosVenta in a worker, whose calls to the output reach
//    the window in order; when it returns, both buttons on again.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/columna.h"

namespace mv {

class Aleatorio;

inline constexpr const char* kTituloSellado = "SELLADO";
inline constexpr const char* kJuegoSellado = "quiniela";
inline constexpr const char* kOrigenSellado = "softmarvento";
inline constexpr const char* kVersionSellado = "1.5";
inline constexpr const char* kFicheroDirectorio = "registrosveltor.xml";
inline constexpr std::int64_t kApuestasSinPregunta = 5000;
inline constexpr const char* kPreguntaMuchasApuestas =
    "Se van a enviar a sellar al portal más de 5.000 apuestas, ¿ desea continuar de todas "
    "formas ?";
// Each request gives up after this long, through its error path.
inline constexpr std::chrono::milliseconds kTiempoMaximoSellado{30000};
// What the readers accept: a directory and a reply beyond these sizes are refused.
inline constexpr std::size_t kDirectorioMaximo = 16u * 1024u * 1024u;
inline constexpr std::size_t kRespuestaMaxima = 1024u * 1024u;
// ... and a directory or a reply with more tags than these (a directory holds one entry per
// point of sale, a reply a handful), before they are parsed.
inline constexpr std::size_t kEtiquetasDirectorioMaximas = 200000;
inline constexpr std::size_t kEtiquetasRespuestaMaximas = 10000;
// A description longer than this is cut where the player reads it (log and boxes).
inline constexpr std::size_t kDescripcionMaxima = 500;
// The longest portal address the directory may give, in characters: far beyond any real one,
// and the address is read into UTF-8 within it (a directory of the code page triples it).
inline constexpr std::size_t kDireccionMaxima = 64 * 1024;

// Our own error numbers, for failures no library reports.
inline constexpr long kErrorAtributoDirectorio = 901;
inline constexpr long kErrorAtributoRespuesta = 902;
inline constexpr long kErrorApuestas = 903;
inline constexpr long kErrorInterno = 904;
inline constexpr long kErrorDemasiadosElementos = 905;
inline constexpr long kErrorCodificacion = 906;  // a reply in an encoding no reply is read in

// The question before a large set.
inline bool MasDeCincoMil(std::int64_t apuestas) { return apuestas > kApuestasSinPregunta; }

// The directory's address: the download server's base address ("/" added when missing),
// "xml/" and the file name.
std::string DireccionDirectorio(const std::string& servidor);

// The look-up of the point of sale in the directory's text.
struct ConsultaDirectorio {
    enum class Estado {
        NoXml,            // the text does not parse
        ErrorEntrada,     // the matching entry lacks an attribute, the text has more than
                          // kEtiquetasDirectorioMaximas tags, or is in an encoding no reply
                          // is read in (TextoDeDocumento): `numeroError`, `error`
        NoActivado,       // no entry for the point of sale, or its address is not http(s)
        JuegoNoActivado,  // the entry does not list the game
        Validado,         // found: `url`
    };
    Estado estado = Estado::NoXml;
    std::string url;
    long numeroError = 0;
    std::string error;
};
// The first RECEPTOR grandchild of the root (any case) whose `numero` is exactly `codigo`;
// entries without `numero` are passed over. Its `juegosactivados`, split at "," as every list
// is (RecorrerListaXML), must hold `juego` (compared upper-cased, items untrimmed) and its `url` be
// an absolute http or https address of at most kDireccionMaxima characters. Each value is read as
// every reader reads one (ValorXMLAUtf8): its references decoded, a byte that begins no UTF-8
// character read as the Windows code page's; the portal's reply alike.
ConsultaDirectorio BuscarPuntoVenta(std::string_view xml, const std::string& codigo,
                                    const std::string& juego);

// An absolute http:// or https:// address with a host.
bool EsDireccionWeb(std::string_view url);

// The portal's reply.
struct RespuestaPortal {
    bool xml = false;           // the text parsed
    long codigoXml = 0;         // the parser's error code when it did not, or
                                // kErrorDemasiadosElementos for a text of too many tags, or
                                // kErrorCodificacion (the cause in `error`) for one in an
                                // encoding no reply is read in (TextoDeDocumento)
    std::string codigo = "KO";  // ESTADO/@codigo of the last ESTADO
    std::string descripcion;    // ESTADO/@descripcion
    std::string nombre;         // FICHERO/@nombre of the last FICHERO
    bool completa = true;       // false: an ESTADO or FICHERO lacked an attribute (`error`)
    std::string error;
};
RespuestaPortal LeerRespuestaPortal(std::string_view xml);

// The request check: five digits 1..9, the alphabet index 0..9, four digits 1..9.
struct CheckSellado {
    std::string texto;
    int alfabeto = 0;
};
CheckSellado GenerarCheck(Aleatorio& generador);

// "juego=..&origen=softmarvento&check=..&check2=N&version=1.5&apuestas=payload", unescaped.
std::string CuerpoSellado(const std::string& juego, const std::string& check, std::int64_t n,
                          const std::string& payload);

// The portal page opened at the end: url, "?juego=", the game, "&origen=softmarvento&nombre="
// and the reply's name, percent-encoded (it comes from outside).
std::string DireccionPaginaPortal(const std::string& url, const std::string& juego,
                                  const std::string& nombre);

// Where an attempt reports what happens; the window turns each call into a change of its
// controls, in the order the calls come.
class SalidaSellado {
  public:
    enum class Caja { Error, Informacion };
    virtual ~SalidaSellado() = default;
    // Adds `texto` to the status log; `nuevo`: it replaces the log instead.
    virtual void Registrar(const std::string& texto, bool nuevo) = 0;
    // The counter of encoded bets: shown, moved, hidden.
    virtual void MostrarContador(bool visible) = 0;
    virtual void Contar(std::int64_t apuestas) = 0;
    // The portal page for the player's browser.
    virtual void AbrirPagina(const std::string& url) = 0;
    // A message box titled "SELLADO".
    virtual void Mostrar(const std::string& texto, Caja caja) = 0;
};

struct PeticionSellado {
    std::string codigoPuntoVenta;
    std::string direccionDirectorio;  // DireccionDirectorio(server)
    std::string juego = kJuegoSellado;
    std::int64_t apuestas = 0;  // N
    const std::vector<Columna>* ApuestasFinales = nullptr;
    // Each request's own longest wait: a test that times out one of them shortens that one
    // only, and the other is not raced by a clock.
    std::chrono::milliseconds tiempoMaximoDirectorio = kTiempoMaximoSellado;
    std::chrono::milliseconds tiempoMaximoPortal = kTiempoMaximoSellado;
};

// One attempt from "Conectando ..." on (the question about large sets is the window's):
// the directory, and the submission when the point of sale and its game are found.
// Handles every failure itself.
void ConsultarDirectorioPuntosVenta(const PeticionSellado& p, SalidaSellado& salida);
// The submission to the portal at `url`: check, payload, request, reply, page.
void EnviarApuestasPortal(const PeticionSellado& p, const std::string& url, SalidaSellado& salida);

}  // namespace mv
