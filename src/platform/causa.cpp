#include "platform/causa.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/texto.h"

namespace mv {

std::string CausaExcepcion(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return TextoErrorSistema(ENOMEM);
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) {
        // filesystem_error too: its number is an errno, which has Spanish words of its own.
        const std::error_category& c = s->code().category();
        if (c == std::generic_category() || c == std::system_category())
            return TextoErrorSistema(s->code().value());
    }
    if (dynamic_cast<const std::length_error*>(&e)) return "el texto es demasiado largo";
    const char* t = e.what();
    return t && *t ? std::string(t) : std::string("error desconocido");
}

std::string CausaExcepcionActual() {
    try {
        throw;
    } catch (const std::exception& e) {
        return CausaExcepcion(e);
    } catch (...) {
        return "error desconocido";
    }
}

}  // namespace mv
