// Lines of COINCIDENCIAS, DIFERENCIAS, SECUENCIAS, FIGURAS X-2, RESERVAS, DIBUJOS DE
// VARIANTES and IF THEN: one line per group the engine evaluates, its verdict the
// engine's step, the values in a refusal the family's measures.
#include "analysis/lineas_comun.h"
#include "filters/sequences/medidas.h"
#include "filters/sequences/pruebas.h"
#include "model/registro.h"

namespace mv {

namespace {

// The members of reserve r the winning column passes, with the very tests the engine
// gives each member (the groups of switched-on filters linked to r, recounted as the
// engine recounts them; a member with nothing to test passes).
int MiembrosAcertados(const Combinacion& comb, int r, const std::uint8_t* s) {
    const Pasada p = PasadaReserva(comb, r);
    int n = 0;
    for (const auto& t : p.pruebas) n += t->Pasa(s);
    return n;
}

std::string Fallo(const EntradaLineas& e, int g) {
    const DefinicionesFiltros& d = e.comb.filtros;
    switch (e.filtro) {
        case kFiltroCoincidencias:
            return ": FALLO (hay " + std::to_string(CoincidenciasIguales(d.coincidencias, g, e.s)) +
                   " coincidencias)";
        case kFiltroDiferencias: {
            const int dif = DiferenciaAciertos(d.diferencias, g, e.s);
            return dif >= 0 ? ": FALLO (hay +" + std::to_string(dif) + ")"
                            : ": FALLO (hay -" + std::to_string(-dif) + ")";
        }
        case kFiltroFiguras: {
            const Figura f = FiguraColumna(d.figuras, g, e.s);
            return ": FALLO en figura (X-2)=" + std::to_string(f.equis) + "-" +
                   std::to_string(f.doses);
        }
        case kFiltroReservas:
            return ": FALLO (hay " + std::to_string(MiembrosAcertados(e.comb, g, e.s)) +
                   " acertados)";
        case kFiltroDibujos: {
            const Dibujo dib = DibujoColumna(d.dibujos, g, e.s);
            const auto& numeros = d.dibujos.DibujosNumeros[std::size_t(g)];
            if (dib.numero >= 0 && dib.numero < 16 && numeros[std::size_t(dib.numero)] == 1)
                return ": FALLO en dibujo (" + dib.texto + ")";
            const int tipo = d.dibujos.DibujosTipo[std::size_t(g)];
            return ": FALLO en dibujo con " + std::to_string(dib.numero) + " " +
                   (tipo == 0   ? "Variantes"
                    : tipo == 1 ? "Equis"
                                : "Doses");
        }
        default:  // SECUENCIAS, IF THEN: the verdict alone
            return ": FALLO";
    }
}

const char* Prefijo(int filtro) {
    switch (filtro) {
        case kFiltroCoincidencias:
            return "COINCIDENCIAS GRUPO ";
        case kFiltroDiferencias:
            return "DIFERENCIAS GRUPO ";
        case kFiltroSecuencias:
            return "SECUENCIAS GRUPO ";
        case kFiltroFiguras:
            return "FIGURAS GRUPO ";
        case kFiltroReservas:
            return "RESERVAS GRUPO ";
        case kFiltroDibujos:
            return "DIBUJOS VARIANTES GRUPO ";
        case kFiltroIfThen:
            return "IF THEN GRUPO ";
        default:
            return nullptr;
    }
}

}  // namespace

void LineasSecuencias(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const char* prefijo = Prefijo(e.filtro);
    if (!prefijo) {
        LineasGenericas(e, out);
        return;
    }
    for (const JuicioPaso& j : e.juicio) {
        const int g = j.grupo;
        if (g < 1) continue;
        // A FIGURAS group with no accepted figure within the base's reach shows its
        // title in the run but checks nothing: no line. An IF THEN group without an IF
        // count checks nothing either, yet has its line (it always passes).
        if (e.filtro == kFiltroFiguras && !j.enUso) continue;
        const std::string nombre =
            prefijo + (e.filtro == kFiltroReservas ? NombreReserva(g) : std::to_string(g));
        lineas::Anadir(out, nombre, j.pasa, j.pasa ? std::string() : nombre + Fallo(e, g));
    }
}

}  // namespace mv
