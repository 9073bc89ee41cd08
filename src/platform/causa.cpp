/*
 * Turns caught exceptions and errno values into Spanish messages for the player. CausaExcepcion
 * tests the exception's dynamic type in a fixed order: out of memory, then a system error of the
 * generic or system category, then a length error. Anything else falls back on the exception's own
 * text, and system errors go through TextoErrorSistema's table.
 */
#include "platform/causa.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mv {

std::string CausaExcepcion(const std::exception& e) {
    // bad_alloc is mapped through ENOMEM, so it reads the same as a system call that failed for
    // lack of memory.
    if (dynamic_cast<const std::bad_alloc*>(&e)) return TextoErrorSistema(ENOMEM);
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) {
        // filesystem_error too: its number is an errno, which has Spanish words of its own.
        const std::error_category& c = s->code().category();
        // A system_error of any other category falls through to the later checks and ends on its
        // what() text.
        if (c == std::generic_category() || c == std::system_category())
            return TextoErrorSistema(s->code().value());
    }
    if (dynamic_cast<const std::length_error*>(&e)) return "el texto es demasiado largo";
    const char* t = e.what();
    // A null or empty what() gives the generic unknown-error text instead of an empty message.
    return t && *t ? std::string(t) : std::string("error desconocido");
}

std::string CausaExcepcionActual() {
    try {
        // Rethrowing lets the catch clauses sort the exception being handled.
        throw;
    } catch (const std::exception& e) {
        return CausaExcepcion(e);
    } catch (...) {
        return "error desconocido";
    }
}

std::string TextoErrorSistema(int e) {
    switch (e) {
        case ENOSPC:
            return "no queda espacio en el disco";
        case EDQUOT:
            return "se ha superado la cuota de disco del usuario";
        case EACCES:
        case EPERM:
            return "no tiene permiso para acceder a ese fichero o carpeta";
        case EROFS:
            return "el disco es de solo lectura";
        case ENOENT:
            return "el fichero o la carpeta no existe";
        case ENOTDIR:
            return "una parte de la ruta no es una carpeta";
        case EISDIR:
            return "la ruta es una carpeta, no un fichero";
        case ENAMETOOLONG:
            return "el nombre del fichero es demasiado largo";
        case EFBIG:
            return "el fichero supera el tamaño máximo permitido";
        case EIO:
            return "error de lectura o escritura en el disco";
        case EMFILE:
        case ENFILE:
            return "hay demasiados ficheros abiertos";
        case ENOMEM:
            return "no hay memoria suficiente";
        case EBUSY:
        case ETXTBSY:
            return "el fichero está en uso";
        case EXDEV:
            return "no se puede mover el fichero a otro disco";
        case ELOOP:
            return "la ruta tiene demasiados enlaces simbólicos";
        case EINVAL:
            return "la ruta no es válida";
        case ENXIO:  // a socket, or a device that is not there
            return "la ruta no es un fichero que se pueda leer";
        // An unlisted number keeps its value in the text; for example, 42 gives "error del sistema
        // número 42".
        default:
            return "error del sistema número " + std::to_string(e);
    }
}

}  // namespace mv
