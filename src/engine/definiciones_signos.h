#pragma once
// Definitions of NUMERO DE SIGNOS, SIGNOS SEGUIDOS, INTERRUPCIONES and DISTANCIAS.
// (Filled in by the engine's sign-count filters.)
namespace mv {
struct DefNumeroSignos {};
struct DefSignosSeguidos {};
struct DefInterrupciones {};
struct DefDistancias {};
}  // namespace mv
