#pragma once
// What a caught exception tells the player: its cause in Spanish where the program knows the
// kind (a lack of memory, a system error, a text past its length), the exception's own text
// otherwise. A handler that reports a failure names the cause through here, never a fixed
// "memoria insuficiente" whatever was thrown. A failed system call is named the same way, from
// its error number.
#include <exception>
#include <string>

namespace mv {

std::string CausaExcepcion(const std::exception& e);

// The same for the exception being handled; only inside a catch block. One that is no
// std::exception is named as an unknown error.
std::string CausaExcepcionActual();

// The cause of a failed file operation in words a player understands (Spanish), from
// the system's error number.
std::string TextoErrorSistema(int numeroError);

}  // namespace mv
