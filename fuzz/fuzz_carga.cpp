// libFuzzer target of the base file's loader: every input is loaded whole and as one
// filter (replacing it or adding to it). A failed load changes nothing; a set-up that
// loaded saves a text that loads back to the same set-up. The set-ups are built once and
// copied back before each load, so that an input costs what the loader costs.
#include <functional>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "fuzz/comun.h"
#include "model/registro.h"

namespace {

using namespace mv;

struct Estado {
    Combinacion inicial[2];  // "desde cero" and "desde fichero", as the window opens them
    // Each mode's set-up, which takes file after file as the player's does; `limpia` while
    // it still equals the mode's opening set-up.
    Combinacion comb[2];
    bool limpia[2] = {true, true};
    // Where each mode's saved text is loaded back. Never copied back: a whole load resets
    // all that the writer writes, and the rest stays as the mode's set-up had it.
    Combinacion otra[2];
    Estado() {
        for (int i = 0; i < 2; ++i) {
            inicial[i].temporada = "2024/2025";  // the window always shows a season
            inicial[i].desdeFichero = i == 1;
            comb[i] = otra[i] = inicial[i];
        }
    }
};

const PeticionCarga kEntera{"", true, "2024/2025"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static Estado& e = *new Estado;
    const std::string_view bytes = fuzz::Texto(datos, n);
    const std::size_t modo = n / kNumFiltros / 2 % 2;
    const Combinacion& inicial = e.inicial[modo];
    Combinacion& otra = e.otra[modo];
    Combinacion& comb = e.comb[modo];
    // A comparison or a copy of a whole set-up costs as much as a load: the properties are
    // checked for one input in four (the same inputs every run, as the input's bytes choose
    // them), which keeps the target near a thousand inputs a second.
    const bool comprobar = std::hash<std::string_view>{}(bytes) % 4 == 0;

    const ResultadoCarga r = CargarQuinielaBase(bytes, comb, kEntera);
    if (!r.aplicado) {
        // What a load left is not kept aside: a failure is checked against the opening
        // set-up, which is put back after a failure that followed a load.
        if (e.limpia[modo] && comprobar)
            fuzz::Exigir(comb == inicial, "una carga fallida cambia la combinacion");
        else if (!e.limpia[modo])
            comb = inicial;
        e.limpia[modo] = true;
        return 0;
    }
    e.limpia[modo] = false;
    if (comprobar) {
        // Whatever loaded saves a file that loads without a report line.
        const std::string texto = GenerarXMLQuinielaBase(comb, "01/01/2025", "00:00:00");
        const ResultadoCarga r2 = CargarQuinielaBase(texto, otra, kEntera);
        fuzz::Exigir(r2.aplicado && r2.informe.empty(), "el fichero guardado no carga limpio");
        // And a file read without a report line leaves a set-up the editors could have
        // made, which comes back the same; failing that (the writer drops characters XML
        // cannot hold, which the loader takes as they come), the same file is saved again.
        // A damaged file can leave states no editor makes (an empty subgroup before a
        // filled one), which the writer does not keep.
        if (r.informe.empty() && !(otra == comb))
            fuzz::Exigir(GenerarXMLQuinielaBase(otra, "01/01/2025", "00:00:00") == texto,
                         "el fichero guardado no carga la misma combinacion");
    }

    // One filter, replaced or added to (the input's length chooses which), over what the
    // whole load left (a file that does not parse has failed above already).
    const auto& filtro = kRegistroFiltros[n % kNumFiltros];
    CargarQuinielaBase(bytes, comb, {std::string(filtro.clave), n / kNumFiltros % 2 == 0, ""});
    return 0;
}
