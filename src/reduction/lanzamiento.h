#pragma once
// The launcher's half of the reduction, kept apart from the run: the refusals and the
// long-run question before a run, the run's input taken from the model, and the booking
// of its result in the model afterwards.
#include <cstdint>
#include <string>

#include "model/opciones_reduccion.h"
#include "reduction/reductor.h"

namespace mv {

struct Modelo;

// The run's input: the options, the base's letters and the conditioned columns, which
// are read in place (the model must keep them unchanged while the run goes on).
EntradaReduccion EntradaDesdeModelo(const Modelo& modelo);

// The launcher's refusals, in its order (the caller shows the text with its icon).
enum class RechazoReduccion { Ninguno, SinApuestas, UnaApuesta, ExactasExcede };
RechazoReduccion ComprobarLanzamiento(std::int64_t condicionadas, const OpcionesReduccion& o);
// "ERROR: NO SE PUEDE REDUCIR, HAY 0 APUESTAS GENERADAS" etc.; "" for Ninguno.
const char* MensajeRechazo(RechazoReduccion r);
// ConfirmarReduccionLarga's threshold test: true when "ESTE PROCESO LLEVARA BASTANTE
// TIEMPO, ¿ DESEA CONTINUAR ?" must be asked. `cantidad`: the conditioned count with
// internal reducing columns, the whole system's with external ones.
bool NecesitaConfirmacion(std::int64_t cantidad, int tipoReduccion, int metodoReduccion);
inline constexpr const char* kPreguntaReduccionLarga =
    "ESTE PROCESO LLEVARA BASTANTE TIEMPO, ¿ DESEA CONTINUAR ?";

// Books a finished run in the model, as the launcher does after the window closes:
// ApuestasFinales, NumeroApuestas, the Pleno al 15 code of every bet, the coverage
// records, UltimaSemilla, reduccionHecha. Returns the main window's title:
// "Reducción Al 13 realizada con éxito" or "Combinación sin reducir". A run refused
// before it started (EntradaNoValida) changes nothing and gives "".
// The caller then writes the counts (lblApuReducidas := NumeroApuestas) and the euros.
std::string AplicarResultado(Modelo& modelo, const ResultadoReduccion& r);

}  // namespace mv
