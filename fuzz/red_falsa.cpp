// libcurl's easy interface for the fuzz build (red_falsa.h). A real transfer needs a server on
// another thread or process, and how the reply comes over the socket (in one piece or in
// several) follows the machine's load; a server thread also runs code libFuzzer counts
// (inline std:: functions whose instrumented copies the linker chose) at times the scheduler
// decides, past the input's end. Here the body goes to the client's write callback at once,
// in the pieces libcurl would hand over from a reply that came whole.
#include "fuzz/red_falsa.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace {

constexpr char kDireccion[] = "http://127.0.0.1/respuesta";

std::string& Cuerpo() {
    static std::string cuerpo;
    return cuerpo;
}

// What a handle keeps of its options: only what the transfer needs (time-outs, protocols,
// redirections and headers change nothing where nothing waits or redirects).
struct Peticion {
    std::string direccion;
    curl_write_callback escribir = nullptr;
    void* datos = nullptr;
    long estado = 0;
};

}  // namespace

namespace mv::fuzz {

std::string Responder(std::string_view cuerpo) {
    Cuerpo().assign(cuerpo);
    return kDireccion;
}

}  // namespace mv::fuzz

// libcurl's own prototypes, whose variadic functions name an enum as their last parameter: it
// reaches them promoted to int, in the place va_start looks, as libcurl's C reads it too.
#pragma clang diagnostic ignored "-Wvarargs"

extern "C" {

CURLcode curl_global_init(long) { return CURLE_OK; }

CURL* curl_easy_init() { return new Peticion; }

void curl_easy_cleanup(CURL* curl) { delete static_cast<Peticion*>(curl); }

CURLcode curl_easy_setopt(CURL* curl, CURLoption opcion, ...) {
    auto* p = static_cast<Peticion*>(curl);
    va_list args;
    va_start(args, opcion);
    switch (opcion) {
        case CURLOPT_URL:
            p->direccion = va_arg(args, const char*);
            break;
        case CURLOPT_WRITEFUNCTION:
            p->escribir = va_arg(args, curl_write_callback);
            break;
        case CURLOPT_WRITEDATA:
            p->datos = va_arg(args, void*);
            break;
        default:
            break;
    }
    va_end(args);
    return CURLE_OK;
}

CURLcode curl_easy_perform(CURL* curl) {
    auto* p = static_cast<Peticion*>(curl);
    if (p->direccion != kDireccion) return CURLE_COULDNT_CONNECT;
    std::string& cuerpo = Cuerpo();
    for (std::size_t i = 0; i < cuerpo.size(); i += CURL_MAX_WRITE_SIZE) {
        const std::size_t n = std::min<std::size_t>(CURL_MAX_WRITE_SIZE, cuerpo.size() - i);
        if (p->escribir(cuerpo.data() + i, 1, n, p->datos) != n) return CURLE_WRITE_ERROR;
    }
    p->estado = 200;
    return CURLE_OK;
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    va_list args;
    va_start(args, info);
    if (info == CURLINFO_RESPONSE_CODE) *va_arg(args, long*) = static_cast<Peticion*>(curl)->estado;
    va_end(args);
    return CURLE_OK;
}

curl_slist* curl_slist_append(curl_slist* lista, const char* texto) {
    auto* nuevo = new curl_slist{new char[std::strlen(texto) + 1], nullptr};
    std::strcpy(nuevo->data, texto);
    if (!lista) return nuevo;
    curl_slist* ultimo = lista;
    while (ultimo->next) ultimo = ultimo->next;
    ultimo->next = nuevo;
    return lista;
}

void curl_slist_free_all(curl_slist* lista) {
    while (lista) {
        curl_slist* siguiente = lista->next;
        delete[] lista->data;
        delete lista;
        lista = siguiente;
    }
}

}  // extern "C"
