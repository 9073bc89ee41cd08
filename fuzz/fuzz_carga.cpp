// libFuzzer target of the base file's loader: every input is loaded whole and as one
// filter (replacing it or adding to it). A failed load changes nothing, whatever set-up it
// meets; a set-up that loaded is saved (the save takes it) as a text that loads back without
// a report line and saves again as the same text, checked at every input that loads. Each
// mode's set-up goes on from file to file as the player's does, so a failed load meets the set-ups
// that the corpus's files loaded; a copy of it is kept aside only when it is to be checked,
// so that an input costs what the loader costs.
#include <cstdio>
#include <functional>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "fuzz/comun.h"
#include "model/registro.h"

namespace {

using namespace mv;

struct Estado {
    // Each mode's set-up ("desde cero" and "desde fichero", as the window opens them), which
    // takes file after file as the player's does.
    Combinacion comb[2];
    // What `comb` held before the input, while `guardada` (a copy costs as much as a load:
    // it is taken only at an input that is checked, and holds until a load applies, all
    // failures meanwhile having to leave it as it was).
    Combinacion antes[2];
    bool guardada[2] = {false, false};
    // Where each mode's saved text is loaded back. Never copied back: a whole load resets all
    // that the writer writes, and the rest stays as the mode's opening set-up had it.
    Combinacion otra[2];
    Estado() {
        for (int i = 0; i < 2; ++i) {
            comb[i].temporada = "2024/2025";  // the window always shows a season
            comb[i].desdeFichero = i == 1;
            otra[i] = comb[i];
        }
    }
};

const PeticionCarga kEntera{"", true, "2024/2025"};

// The mode an input of `n` bytes is loaded in.
std::size_t Modo(std::size_t n) { return n / kNumFiltros / 2 % 2; }

// A broken property over a set-up that earlier inputs left: the set-up goes to the log as
// a base file that gives it, of a length loaded in the same mode, so that the failure can
// be looked into from two files (that one, then the failing input).
[[noreturn]] void FallaDesde(const Combinacion& antes, std::size_t modo, const char* que) {
    std::string texto = GenerarXMLQuinielaBase(antes, "01/01/2025", "00:00:00");
    while (Modo(texto.size()) != modo) texto += '\n';
    std::fprintf(stderr, "combinacion anterior, como fichero BASE:\n%s\n", texto.c_str());
    fuzz::Falla(que);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static Estado& e = *new Estado;
    const std::string_view bytes = fuzz::Texto(datos, n);
    const std::size_t modo = Modo(n);
    Combinacion& comb = e.comb[modo];
    Combinacion& antes = e.antes[modo];
    bool& guardada = e.guardada[modo];
    Combinacion& otra = e.otra[modo];
    // A copy of a whole set-up costs as much as a load: a failed load is checked to change
    // nothing for one input in four (the same inputs every run, as the input's bytes choose
    // them), which keeps the target near a thousand inputs a second. A load that applies is
    // saved and loaded back every time: that needs no copy.
    const bool comprobar = std::hash<std::string_view>{}(bytes) % 4 == 0;
    if (comprobar && !guardada) {
        antes = comb;
        guardada = true;
    }
    // One filter, replaced or added to (the input's length chooses which).
    const auto& filtro = kRegistroFiltros[n % kNumFiltros];
    const PeticionCarga unFiltro{std::string(filtro.clave), n / kNumFiltros % 2 == 0, ""};

    const ResultadoCarga r = CargarQuinielaBase(bytes, comb, kEntera);
    if (!r.aplicado) {
        // A file that is not a base file is no filter's file either: the filter's load
        // fails too, or finds no filter in the file. Neither changes anything (one
        // comparison after both: a change the first made would stay through the second).
        if (comprobar) {
            CargarQuinielaBase(bytes, comb, unFiltro);
            if (!(comb == antes))
                FallaDesde(antes, modo,
                           "una carga fallida, entera o de un filtro, cambia la combinacion");
        }
        return 0;
    }
    guardada = false;
    // Whatever loaded is saved: the save's own checks before it writes (the caps of the
    // loader, and a parse) take the text, and it loads without a report line.
    const std::string texto = GenerarXMLQuinielaBase(comb, "01/01/2025", "00:00:00");
    const std::string exceso = ExcesoBase(texto);
    if (!exceso.empty()) fuzz::Falla(("el guardado se rechaza: " + exceso).c_str());
    const ResultadoCarga r2 = CargarQuinielaBase(texto, otra, kEntera);
    fuzz::Exigir(r2.aplicado && r2.informe.empty(), "el fichero guardado no carga limpio");
    // Whatever the file held, a second save is the first one's text: the first save may not
    // keep all that a damaged file loaded (states no editor makes, such as an empty
    // subgroup before a filled one), but what it writes it writes as its own load gives it
    // back. The same text loads to the same set-up, by what a load of one text does.
    fuzz::Exigir(GenerarXMLQuinielaBase(otra, "01/01/2025", "00:00:00") == texto,
                 "el fichero guardado se guarda distinto");

    // The filter over what the whole load left (the file parses: this load applies).
    CargarQuinielaBase(bytes, comb, unFiltro);
    // The set-up this file left is kept aside for the checked failures that come next,
    // and so is any change an unchecked failure makes to it meanwhile.
    if (comprobar) {
        antes = comb;
        guardada = true;
    }
    return 0;
}
