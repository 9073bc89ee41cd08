// libFuzzer target of the reference columns the column-base editors fill from a bets text
// file: at most the columns asked for, none after a failure, every cell one the editors
// know.
#include <cstring>

#include "filters/cb/apuestas_cb.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const int maximo = int(n % 16) + 1;
    std::vector<FilasCB> columnas(2);
    std::string error;
    if (!LeerColumnasDeApuestas(fuzz::EscribirEntrada(fuzz::Texto(datos, n)), maximo, columnas,
                                error)) {
        fuzz::Exigir(columnas.empty(), "una lectura fallida deja columnas");
        fuzz::Exigir(!error.empty(), "una lectura fallida sin motivo");
    }
    fuzz::Exigir(columnas.size() <= std::size_t(maximo), "mas columnas que las pedidas");
    static const char* const kCeldas[] = {"1", "X", "2", "1X", "12", "X2", "1X2", "---"};
    for (const FilasCB& c : columnas)
        for (int r = 1; r <= 15; ++r) {
            bool conocida = false;
            for (const char* k : kCeldas) conocida = conocida || c[std::size_t(r)] == k;
            fuzz::Exigir(conocida, "una celda desconocida");
        }
    return 0;
}
