// libFuzzer target of the submission's answers: the directory of points of sale and the
// portal's reply.
#include "fuzz/comun.h"
#include "submission/sellado.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const std::string_view xml = fuzz::Texto(datos, n);
    const ConsultaDirectorio c = BuscarPuntoVenta(xml, "1234", kJuegoSellado);
    if (c.estado == ConsultaDirectorio::Estado::Validado)
        fuzz::Exigir(EsDireccionWeb(c.url), "un punto de venta sin direccion web");
    const RespuestaPortal r = LeerRespuestaPortal(xml);
    fuzz::Exigir(r.xml || r.codigo == "KO", "una respuesta ilegible no es KO");
    return 0;
}
