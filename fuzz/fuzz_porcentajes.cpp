// libFuzzer target of the percentage files: a table read whole saves a file that reads
// back to the same values.
#include <cmath>

#include "common/formato.h"
#include "fuzz/comun.h"
#include "model/porcentajes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    // Either locale's marks.
    Separadores() = n % 2 ? SeparadoresNumero{',', '.'} : SeparadoresNumero{'.', ','};
    const std::string_view texto = fuzz::Texto(datos, n);
    const ResultadoCargarPorcentajes r = LeerPorcentajes(texto);
    fuzz::Exigir(r.partidosLeidos >= 0 && r.partidosLeidos <= 14, "partidos leidos fuera de rango");
    if (r.estado != ResultadoCargarPorcentajes::Estado::Error) {
        const ResultadoCargarPorcentajes otra = LeerPorcentajes(TextoFicheroPorcentajes(r.textos));
        fuzz::Exigir(otra.estado != ResultadoCargarPorcentajes::Estado::Error,
                     "el fichero guardado no se lee");
        // The boxes show fifteen significant digits, and the file keeps what they show.
        for (int p = 0; p < r.partidosLeidos; ++p) {
            fuzz::Exigir(otra.textos[p] == r.textos[p],
                         "el fichero guardado no lee los mismos valores");
            for (int s = 0; s < 3; ++s)
                fuzz::Exigir(std::fabs(otra.valores[p][s] - r.valores[p][s]) <= 1e-12,
                             "el fichero guardado no lee los mismos valores");
        }
    }
    // The same from a file, which reads only its first lines.
    CargarPorcentajes(fuzz::EscribirEntrada(texto).string());
    return 0;
}
