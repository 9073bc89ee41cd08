// libFuzzer target of the base file's loader. Every input is loaded whole and for one
// filter in both modes; whatever set-up comes out must save and load back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "basefile/carga.h"
#include "basefile/escritura.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const std::string_view bytes(reinterpret_cast<const char*>(datos), n);

    Combinacion comb;
    comb.temporada = "2024/2025";  // a season of the list, as the window always shows one
    CargarQuinielaBase(bytes, comb, {"", true, "2024/2025"});
    // One filter, in both modes; the input's length chooses which.
    static constexpr const char* kClaves[] = {"PAREJAS",   "RANGOS", "NUMERO SIGNOS",
                                              "CUARTETOS", "TRIOS",  "DISTANCIAS"};
    Combinacion uno;
    const char* clave = kClaves[n % 6];
    CargarQuinielaBase(bytes, uno, {clave, true, ""});
    CargarQuinielaBase(bytes, uno, {clave, false, ""});

    const std::string texto = GenerarXMLQuinielaBase(comb, "01/01/2025", "00:00:00");
    Combinacion otra;
    const ResultadoCarga r = CargarQuinielaBase(texto, otra, {"", true, "2024/2025"});
    if (!r.aplicado || !r.informe.empty()) std::abort();
    if (GenerarXMLQuinielaBase(otra, "01/01/2025", "00:00:00") != texto) std::abort();
    return 0;
}
