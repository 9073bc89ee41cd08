// libFuzzer target of the list of teams: at most kMaxEquipos names of at most fourteen
// characters each, all valid UTF-8.
#include "app/equipos.h"
#include "fuzz/comun.h"
#include "platform/codigo_pagina.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const ListaEquipos l = CargarListaEquipos(fuzz::EscribirEntrada(fuzz::Texto(datos, n)));
    fuzz::Exigir(l.equipos.size() <= kMaxEquipos, "demasiados equipos");
    for (const std::string& e : l.equipos) {
        bool ascii = true;
        for (unsigned char c : e) ascii = ascii && c < 0x80;
        fuzz::Exigir(ascii || EsUtf8(e), "un nombre no es UTF-8");
        std::size_t caracteres = 0;
        for (unsigned char c : e) caracteres += (c & 0xC0) != 0x80;
        fuzz::Exigir(caracteres <= 14, "un nombre de mas de 14 caracteres");
    }
    return 0;
}
