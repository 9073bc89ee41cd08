/*
 * Bridges the model and a reduction run. It reads the run's input from the model and refuses
 * launches with too few columns or an impossible exact count. It decides whether the long-run
 * question is needed and writes a finished run back into the model. The expected order is
 * ComprobarLanzamiento, then NecesitaConfirmacion, then the run on EntradaDesdeModelo's input, and
 * last AplicarResultado.
 */
#include "reduction/lanzamiento.h"

#include "model/combinacion.h"
#include "model/quiniela.h"

namespace mv {

EntradaReduccion EntradaDesdeModelo(const Modelo& modelo) {
    EntradaReduccion e;
    e.opciones = modelo.comb.opciones;
    e.PronosticoBase = FormaSistema::LetrasDeBase(modelo.comb.base);
    // Only the address is stored, so the run reads the model's columns in place.
    e.ApuestasCondicionadas = &modelo.ApuestasCondicionadas;
    e.PrecioApuesta = modelo.PrecioApuesta;
    return e;
}

RechazoReduccion ComprobarLanzamiento(std::int64_t condicionadas, const OpcionesReduccion& o) {
    // The checks run in order: with a single conditioned column, UnaApuesta is reported even when
    // the exact count would also exceed it.
    if (condicionadas <= 0) return RechazoReduccion::SinApuestas;
    if (condicionadas == 1) return RechazoReduccion::UnaApuesta;
    if (o.ApuestasExactasReduccion == 1 && o.NumeroColumnasReduccion > condicionadas)
        return RechazoReduccion::ExactasExcede;
    return RechazoReduccion::Ninguno;
}

const char* MensajeRechazo(RechazoReduccion r) {
    switch (r) {
        case RechazoReduccion::SinApuestas:
            return "ERROR: NO SE PUEDE REDUCIR, HAY 0 APUESTAS GENERADAS";
        case RechazoReduccion::UnaApuesta:
            return "LA REDUCCION DE 1 APUESTA ES SIEMPRE 1 APUESTA";
        case RechazoReduccion::ExactasExcede:
            return "ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS Y DICHO NUMERO "
                   "SUPERA EL SISTEMA CONDICIONADO GENERADO, CAMBIE EL NUMERO";
        case RechazoReduccion::Ninguno:
            break;
    }
    // Ninguno, and any value outside the listed cases, gives an empty text.
    return "";
}

bool NecesitaConfirmacion(std::int64_t cantidad, int tipoReduccion, int metodoReduccion) {
    // Only types 2 to 5 have a limit, and the test is strict: a count equal to the limit does not
    // ask.
    if (metodoReduccion == 0) return false;  // MAXIMO never asks
    std::int64_t umbral = -1;
    switch (tipoReduccion) {
        case 2:
            umbral = 1594324;
            break;
        case 3:
            umbral = 531442;
            break;
        case 4:
        case 5:
            umbral = 59048;
            break;
        default:
            return false;
    }
    return cantidad > umbral;
}

std::string AplicarResultado(Modelo& modelo, const ResultadoReduccion& r) {
    const auto condicionadas = static_cast<std::int64_t>(modelo.ApuestasCondicionadas.size());
    auto& o = modelo.comb.opciones;
    // A run that was refused before it started leaves the model as it was.
    if (r.final == ResultadoReduccion::Final::EntradaNoValida) return "";
    // The seed is booked whatever the run's outcome, as long as the input was accepted.
    o.UltimaSemilla = r.UltimaSemilla;
    // The kept cover's records, or zeros when no cycle kept one.
    modelo.IntervalosReduccion = r.IntervalosReduccion;
    const auto codigo = static_cast<std::uint8_t>(modelo.comb.base.CodigoPleno());
    // A cover is kept only when the run ended in Cobertura with at least one bet and fewer bets
    // than conditioned columns. Otherwise the combination counts as unreduced.
    if (r.final == ResultadoReduccion::Final::Cobertura && r.apuestas > 0 &&
        r.apuestas < condicionadas) {
        modelo.ApuestasFinales = r.ApuestasFinales;
        // The last cell of every kept bet is overwritten with the base's Pleno al 15 code.
        for (auto& c : modelo.ApuestasFinales) c[kPartidosConPleno - 1] = codigo;
        modelo.reduccionHecha = true;
    } else {
        // Unreduced: the bet set is the conditioned columns with the Pleno al 15 code.
        CondicionadasComoFinales(modelo);
        modelo.reduccionHecha = false;
    }
    // The count follows the final bet set in both branches.
    modelo.NumeroApuestas = static_cast<std::int64_t>(modelo.ApuestasFinales.size());
    if (modelo.reduccionHecha)
        return "Reducción Al " + std::to_string(14 - o.TipoReduccion) + " realizada con éxito";
    return "Combinación sin reducir";
}

}  // namespace mv
