// Lines of NUMERO DE SIGNOS, SIGNOS SEGUIDOS, INTERRUPCIONES and DISTANCIAS.
#include <array>

#include "analysis/lineas_comun.h"
#include "filters/signs/medidas.h"
#include "model/registro.h"

namespace mv {

namespace {

using lineas::Anadir;
using lineas::Paso;

// A set tests its measure when a value among 0..14 has its flag at 1, and refuses a
// value whose flag is 0: the engine's rule.
bool EnUso(const Aciertos16& a) {
    // The loop stops at 14, so flag 15 never puts a set in use: a set whose only flag is 15
    // refuses nothing.
    for (int v = 0; v <= 14; ++v)
        if (a[v] == 1) return true;
    return false;
}
// A value outside 0..15 is never refused, and neither is any value while the set is out of use.
// With flags only at 3 and 4, the value 5 is refused and 4 passes.
bool Rechaza(const Aciertos16& a, int valor) {
    return EnUso(a) && valor >= 0 && valor < 16 && a[std::size_t(valor)] == 0;
}

// The four classes tested in order; the first refusal names its text and the value.
template <class Medir>
std::string PrimerRechazo(const std::array<const Aciertos16*, 4>& conjuntos,
                          const std::array<const char*, 4>& textos, const std::uint8_t* s,
                          Medir medir) {
    // The class number indexes both arrays, so entry c of conjuntos and textos must be the class
    // kClaseUnos..kClaseVariantes (0..3) in that order. The loop stops at the first refusal, and
    // it returns an empty string when no class refuses.
    for (int c = kClaseUnos; c <= kClaseVariantes; ++c) {
        const int v = medir(s, c);
        if (Rechaza(*conjuntos[std::size_t(c)], v))
            return textos[std::size_t(c)] + std::to_string(v) + ")";
    }
    return {};
}

}  // namespace

// For the four sign-count filters, one line is added per filter, or one per check in use for
// INTERRUPCIONES. The pass mark comes from the step verdicts and the failure text from measuring
// the column again. Any other filter goes to LineasGenericas.
void LineasSignos(const EntradaLineas& e, std::vector<LineaAnalisis>& out) {
    const DefinicionesFiltros& d = e.comb.filtros;
    const JuicioPaso* p0 = Paso(e, 0);
    // A missing verdict for step 0 counts as a pass.
    const bool pasa0 = !p0 || p0->pasa;
    switch (e.filtro) {
        case kFiltroNumeroSignos: {
            const auto& n = d.numeroSignos;
            // The failure text is built whether or not step 0 passed, and it names only the first
            // class whose set refuses its count.
            Anadir(out, "NUMERO DE SIGNOS", pasa0,
                   PrimerRechazo({&n.NumeroSignosUnos, &n.NumeroSignosEquis, &n.NumeroSignosDoses,
                                  &n.NumeroSignosVariantes},
                                 {"NUMERO DE SIGNOS: FALLO en Nº Unos (hay ",
                                  "NUMERO DE SIGNOS: FALLO en Nº Equis (hay ",
                                  "NUMERO DE SIGNOS: FALLO en Nº Doses (hay ",
                                  "NUMERO DE SIGNOS: FALLO en Nº Variantes (hay "},
                                 e.s, &NumeroDeSignos));
            break;
        }
        case kFiltroSignosSeguidos: {
            const auto& n = d.signosSeguidos;
            // This uses the same tables as NUMERO DE SIGNOS, but the measure is the longest run of
            // each class.
            Anadir(out, "SIGNOS SEGUIDOS", pasa0,
                   PrimerRechazo({&n.SignosSeguidosUnos, &n.SignosSeguidosEquis,
                                  &n.SignosSeguidosDoses, &n.SignosSeguidosVariantes},
                                 {"SIGNOS SEGUIDOS: FALLO en Nº Unos seguidos (hay ",
                                  "SIGNOS SEGUIDOS: FALLO en Nº Equis seguidas (hay ",
                                  "SIGNOS SEGUIDOS: FALLO en Nº Doses seguidos (hay ",
                                  "SIGNOS SEGUIDOS: FALLO en Nº Variantes seguidas (hay "},
                                 e.s, &RachaMasLarga));
            break;
        }
        case kFiltroInterrupciones: {
            // Each of the two checks gives a line only while its set is in use.
            const JuicioPaso* normales = Paso(e, 0);
            const JuicioPaso* seguidas = Paso(e, 1);
            // This filter reads verdicts 0 and 1 separately instead of using pasa0, and it reports
            // the raw measure without testing any set.
            if (normales && normales->enUso)
                Anadir(
                    out, "INT. NORMALES", normales->pasa,
                    "INT. NORMALES: FALLO (hay " + std::to_string(NumeroInterrupciones(e.s)) + ")");
            if (seguidas && seguidas->enUso)
                Anadir(out, "INT. SEGUIDAS", seguidas->pasa,
                       "INT. SEGUIDAS: FALLO (hay " + std::to_string(InterrupcionesSeguidas(e.s)) +
                           ")");
            break;
        }
        case kFiltroDistancias: {
            const auto& n = d.distancias;
            // MayorDistancia gives 0 when a class appears fewer than twice, so such a column is
            // tested with the value 0.
            Anadir(out, "DISTANCIAS", pasa0,
                   PrimerRechazo({&n.DistanciasUnos, &n.DistanciasEquis, &n.DistanciasDoses,
                                  &n.DistanciasVariantes},
                                 {"DISTANCIAS: FALLO en distancia entre Unos (hay máximo ",
                                  "DISTANCIAS: FALLO en distancia entre Equis (hay máximo ",
                                  "DISTANCIAS: FALLO en distancia entre Doses (hay máximo ",
                                  "DISTANCIAS: FALLO en distancia entre Variantes (hay máximo "},
                                 e.s, &MayorDistancia));
            break;
        }
        default:
            // Every other filter index falls through to the shared line builder.
            LineasGenericas(e, out);
            break;
    }
}

}  // namespace mv
