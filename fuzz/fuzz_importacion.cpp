// libFuzzer target of the bets import: every input is read as a bets text file and as an
// AD243 file, and what is read is mapped onto the system of the base it spans.
#include "app/importacion.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const auto& ruta = fuzz::EscribirEntrada(fuzz::Texto(datos, n));
    const Trabajo trabajo;
    LecturaApuestas l;
    std::string error;
    // A small limit as well as none, so that the limit's path is walked too.
    const std::int64_t limite = n % 2 ? 50 : kMaxApuestasImportadas;
    if (LeerFicheroTextoApuestas(ruta, trabajo, l, error, limite)) {
        fuzz::Exigir(std::int64_t(l.apuestas.size()) <= limite, "mas apuestas que el limite");
        fuzz::Exigir(l.limiteAlcanzado == (std::int64_t(l.apuestas.size()) == limite),
                     "el limite no se anota");
    }
    for (int ad243 = 0; ad243 < 2; ++ad243) {
        if (ad243 && !LeerFicheroAD243(ruta, trabajo, l, error)) {
            fuzz::Exigir(l.apuestas.empty(), "un AD243 fallido deja apuestas");
            continue;
        }
        QuinielaBase base;
        DerivarBase(l, base);
        // The full system of a wide base is millions of marks: those are left to the tests.
        if (base.ColumnasSistema() > 10000) continue;
        std::vector<std::uint8_t> marcas;
        const std::int64_t repetidas = MapearApuestasImportadas(l.apuestas, base, marcas);
        fuzz::Exigir(repetidas >= 0 && repetidas <= std::int64_t(l.apuestas.size()),
                     "repetidas fuera de rango");
    }
    return 0;
}
