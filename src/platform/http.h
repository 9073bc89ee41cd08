#pragma once
// A small HTTP client over libcurl. Blocking: call it off the user-interface thread.
// Safe to call from several threads at once (each call owns its own handle).
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct OpcionesHttp {
    // Whole exchange, connection included; 0 waits for ever (never used by the program).
    std::chrono::milliseconds tiempoMaximo{20000};
    // Extra request headers, each "Name: value".
    std::vector<std::string> cabeceras;
    // A reply body larger than this is refused (protects against endless replies). It
    // counts the bytes after decompression: a small compressed reply cannot inflate past it.
    std::size_t cuerpoMaximo = 64u * 1024u * 1024u;
};

struct RespuestaHttp {
    bool completada = false;  // an HTTP answer arrived (whatever its status)
    long estado = 0;          // HTTP status; 0 when no answer arrived
    std::string cuerpo;       // reply body as received
    std::string error;        // why no answer arrived, in Spanish; empty otherwise
    long codigoError = 0;     // libcurl's number for that failure; 0 when an answer arrived

    // An answer with a status in 200..299.
    bool Correcta() const { return completada && estado >= 200 && estado < 300; }
};

// GET of the address; only http and https are allowed, redirects are followed.
RespuestaHttp HttpGet(const std::string& url, const OpcionesHttp& opciones = {});
// POST of the body with the given content type.
RespuestaHttp HttpPost(const std::string& url, std::string_view cuerpo,
                       const std::string& tipoContenido = "application/x-www-form-urlencoded",
                       const OpcionesHttp& opciones = {});

// Why a transfer failed, in the player's words, from libcurl's result code (CURLcode);
// `segundos` is the time-out that ran out, for the time-out's own text. It is what
// RespuestaHttp::error holds.
std::string TextoErrorHttp(int codigo, long segundos = 0);
// The short description the submission's status lines use: fixed Spanish words for the
// usual failures (no connection, time-out, unknown host), `error` otherwise.
std::string DescripcionErrorHttp(const RespuestaHttp& r);

// Percent-encoding of a form value (application/x-www-form-urlencoded, blanks as "+").
std::string CodificarFormulario(std::string_view valor);

}  // namespace mv
