// libFuzzer target of the configuration file: whatever it holds, the price stays in (0, 5].
#include "fuzz/comun.h"
#include "model/configuracion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const Configuracion c = LeerConfiguracion(fuzz::EscribirEntrada(fuzz::Texto(datos, n)));
    fuzz::Exigir(c.precioApuesta > 0 && c.precioApuesta <= 5, "precio fuera de (0, 5]");
    return 0;
}
