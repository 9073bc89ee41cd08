// libFuzzer target of the draw-data service's answer, in each of the four modes.
#include "common/formato.h"
#include "fuzz/comun.h"
#include "results/sorteos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    Separadores() = n % 2 ? SeparadoresNumero{',', '.'} : SeparadoresNumero{'.', ','};
    const std::string cuerpo(fuzz::Texto(datos, n));
    const auto modo = static_cast<ModoSorteo>(n % 4 + 1);
    const ResultadoSorteo r = LeerRespuestaSorteo(cuerpo, modo, 0.75);
    fuzz::Exigir(r.estado == ResultadoSorteo::Estado::Correcto || !r.mensaje.empty(),
                 "un error sin mensaje");
    return 0;
}
