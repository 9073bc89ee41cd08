/*
 * Sends one HTTP GET or POST through libcurl and gathers the reply. HttpGet and HttpPost both go
 * to Pedir, which initialises libcurl once per process, builds a fresh easy handle for each call,
 * and collects the body through Escribir up to the caller's cap. A failed transfer leaves an empty
 * body, libcurl's code and a Spanish text from TextoErrorHttp; an answered one carries its status,
 * whatever it is. DescripcionErrorHttp shortens those texts, and CodificarFormulario encodes form
 * values for a POST body.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace mv {

namespace {

// curl_global_init must run before any handle is made and is not itself thread-safe; call_once
// makes concurrent first calls wait for the single initialisation.
void IniciarCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Holds what Escribir needs across its calls: the body being filled, its cap, and whether the cap
// stopped the transfer, so Pedir can tell an oversized reply from other failures.
struct Recogida {
    std::string* cuerpo;
    std::size_t maximo;
    bool excedido = false;
};

// libcurl's write callback, handed tam*n bytes per call. The check comes before the append, so the
// body never exceeds `maximo`: with a cap of 10, 8 bytes held and 4 arriving, nothing is appended
// and the flag is set.
std::size_t Escribir(char* datos, std::size_t tam, std::size_t n, void* usuario) {
    auto* r = static_cast<Recogida*>(usuario);
    const std::size_t total = tam * n;
    if (r->cuerpo->size() + total > r->maximo) {
        r->excedido = true;
        return 0;  // makes libcurl abort the transfer
    }
    r->cuerpo->append(datos, total);
    return total;
}

// Deleters for unique_ptr, so the handle and the header list are freed on every return path.
struct BorrarCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct BorrarLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

RespuestaHttp Pedir(const std::string& url, const std::string_view* cuerpoPost,
                    const std::string& tipoContenido, const OpcionesHttp& op) {
    IniciarCurl();
    RespuestaHttp r;
    std::unique_ptr<CURL, BorrarCurl> c(curl_easy_init());
    if (!c) {
        r.error = "no se pudo iniciar la conexión";
        r.codigoError = CURLE_FAILED_INIT;
        return r;
    }
    char textoError[CURL_ERROR_SIZE] = {0};
    // WRITEDATA points at this stack object; that is sound because curl_easy_perform finishes
    // before Pedir returns.
    Recogida recogida{&r.cuerpo, op.cuerpoMaximo};

    CURL* h = c.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, textoError);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // signals are not thread-safe
    // Limits both the first request and every redirect to http and https, so a redirect cannot
    // lead to another scheme.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    // A tiempoMaximo of 0 passes 0, which gives libcurl no time limit.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(op.tiempoMaximo.count()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Escribir);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &recogida);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");  // whatever libcurl can decode

    std::unique_ptr<curl_slist, BorrarLista> cabeceras;
    // curl_slist_append returns the list's head, or null with the list untouched. Ownership moves
    // only on success, and release comes first because l is the same list, which reset alone would
    // free. A header that fails to append is simply dropped.
    auto anadir = [&](const std::string& linea) {
        curl_slist* l = curl_slist_append(cabeceras.get(), linea.c_str());
        if (l) {
            cabeceras.release();
            cabeceras.reset(l);
        }
    };
    for (const auto& linea : op.cabeceras) anadir(linea);
    if (cuerpoPost) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The size is given explicitly, so the body may contain NUL bytes. The bytes are the
        // caller's and are read during curl_easy_perform.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, cuerpoPost->data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(cuerpoPost->size()));
        anadir("Content-Type: " + tipoContenido);
    }
    if (cabeceras) curl_easy_setopt(h, CURLOPT_HTTPHEADER, cabeceras.get());

    const CURLcode res = curl_easy_perform(h);
    if (res != CURLE_OK) {
        // Part of a body may have arrived before the failure; clearing it keeps cuerpo empty
        // whenever completada is false.
        r.cuerpo.clear();
        r.codigoError = static_cast<long>(res);
        if (recogida.excedido)
            r.error = "la respuesta del servidor es demasiado grande";
        else
            r.error =
                TextoErrorHttp(res, static_cast<long>((op.tiempoMaximo.count() + 999) / 1000));
        return r;
    }
    long estado = 0;
    // Any status, 404 or 500 included, counts as an answer; Correcta decides whether it succeeded.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &estado);
    r.completada = true;
    r.estado = estado;
    return r;
}

}  // namespace

std::string TextoErrorHttp(int codigo, long segundos) {
    // libcurl's own texts are English and technical; the player reads these.
    switch (static_cast<CURLcode>(codigo)) {
        case CURLE_OK:
            return std::string();
        case CURLE_OPERATION_TIMEDOUT:
            // A value of 1 takes the singular; 0 or less, the default, gives the text without a
            // number.
            return segundos > 0 ? "el servidor no ha respondido en " + std::to_string(segundos) +
                                      (segundos == 1 ? " segundo" : " segundos")
                                : "el servidor no ha respondido a tiempo";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "no se ha encontrado el servidor (compruebe la dirección y la conexión a "
                   "Internet)";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "no se ha encontrado el servidor proxy";
        case CURLE_COULDNT_CONNECT:
            return "no se ha podido conectar con el servidor";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "la dirección debe empezar por http:// o https://";
        case CURLE_URL_MALFORMAT:
            return "la dirección no es válida";
        case CURLE_TOO_MANY_REDIRECTS:
            return "el servidor redirige demasiadas veces";
        case CURLE_GOT_NOTHING:
            return "el servidor ha cerrado la conexión sin responder";
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return "la conexión con el servidor se ha cortado";
        case CURLE_BAD_CONTENT_ENCODING:
            return "la respuesta del servidor está mal comprimida";
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return "la respuesta del servidor es demasiado grande";
        case CURLE_OUT_OF_MEMORY:
            return "no hay memoria suficiente";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return "no se ha podido establecer una conexión segura con el servidor";
        default:
            return "error de conexión (código " + std::to_string(codigo) + ")";
    }
}

RespuestaHttp HttpGet(const std::string& url, const OpcionesHttp& opciones) {
    return Pedir(url, nullptr, {}, opciones);
}

RespuestaHttp HttpPost(const std::string& url, std::string_view cuerpo,
                       const std::string& tipoContenido, const OpcionesHttp& opciones) {
    return Pedir(url, &cuerpo, tipoContenido, opciones);
}

// Returns shorter wording for the listed codes; any other code, including 0 for an answered
// request, returns the stored text unchanged.
std::string DescripcionErrorHttp(const RespuestaHttp& r) {
    switch (static_cast<CURLcode>(r.codigoError)) {
        case CURLE_OPERATION_TIMEDOUT:
            return "tiempo de espera agotado";
        case CURLE_COULDNT_CONNECT:
            return "no se pudo conectar con el servidor";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "no se encontró el servidor";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "no se encontró el proxy";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return "dirección no válida";
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return "el servidor cortó la conexión";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
            return "error en la conexión segura";
        default:
            return r.error;
    }
}

// Letters, digits and - _ . * stay as they are, a space becomes +, and every other byte becomes
// %XY in upper-case hex, each byte of a UTF-8 character separately: "a b/ñ" gives "a+b%2F%C3%B1".
// The reserve of three bytes per input byte is the worst case.
std::string CodificarFormulario(std::string_view valor) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(valor.size() * 3);
    for (unsigned char ch : valor) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
            ch == '-' || ch == '_' || ch == '.' || ch == '*') {
            out += char(ch);
        } else if (ch == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        }
    }
    return out;
}

}  // namespace mv
