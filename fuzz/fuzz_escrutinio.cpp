// libFuzzer target of the scrutiny's bets text file: the bets read save a file that reads
// back to the same bets.
#include "fuzz/comun.h"
#include "results/lista_escrutinio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const auto& ruta = fuzz::EscribirEntrada(fuzz::Texto(datos, n));
    const LecturaApuestasComprobar l = LeerApuestasComprobar(ruta);
    fuzz::Exigir(l.apuestas.size() <= std::size_t(kMaximoApuestasComprobar), "demasiadas apuestas");
    std::string error;
    fuzz::Exigir(GuardarApuestasComprobar(ruta, l.apuestas, error), "no se guardan las apuestas");
    const LecturaApuestasComprobar otra = LeerApuestasComprobar(ruta);
    fuzz::Exigir(!otra.error && otra.apuestas == l.apuestas,
                 "el fichero guardado no lee las mismas apuestas");
    return 0;
}
