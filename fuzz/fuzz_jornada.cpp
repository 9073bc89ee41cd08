// libFuzzer target of the round file: every input is read as a base file's matches (the
// "J" button) and as the download server's answer.
#include "app/equipos.h"
#include "common/cadenas.h"
#include "fuzz/comun.h"
#include "fuzz/red_falsa.h"
#include "platform/codigo_pagina.h"

namespace {

void Comprobar(const mv::ResultadoPartidos& r) {
    using E = mv::ResultadoPartidos::Estado;
    mv::fuzz::Exigir(r.estado == E::Correcto || !r.mensaje.empty(), "un error sin mensaje");
    for (const auto& nombre : r.nombres) {
        if (!nombre) continue;
        bool ascii = true;
        for (unsigned char c : *nombre) ascii = ascii && c < 0x80;
        mv::fuzz::Exigir(ascii || mv::EsUtf8(*nombre), "un nombre no es UTF-8");
        mv::fuzz::Exigir(mv::Caracteres(*nombre) <= mv::kCaracteresEquipo,
                         "un nombre mas largo de lo que se guarda");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const std::string_view texto = fuzz::Texto(datos, n);
    Comprobar(LeerPartidosDeFichero(fuzz::EscribirEntrada(texto)));
    const ResultadoPartidos r = DescargarJornada(fuzz::Responder(texto), "web");
    Comprobar(r);
    if (r.estado != ResultadoPartidos::Estado::Correcto)
        for (const auto& nombre : r.nombres) fuzz::Exigir(!nombre, "un error deja nombres");
    return 0;
}
