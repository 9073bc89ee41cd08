#include "platform/causa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

namespace mv {
namespace {

// A handler names what was thrown: a lack of memory, a system error in the player's words,
// any other exception by its own text; never one fixed cause for all.
TEST(CausaExcepcion, NamesWhatWasThrown) {
    struct Caso {
        const char* nombre;
        std::function<void()> lanzar;
        const char* causa;
    };
    const Caso casos[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, "no hay memoria suficiente"},
        {"bad_array_new_length", [] { throw std::bad_array_new_length(); },
         "no hay memoria suficiente"},
        {"filesystem_error",
         [] {
             throw std::filesystem::filesystem_error(
                 "x", std::make_error_code(std::errc::no_space_on_device));
         },
         "no queda espacio en el disco"},
        {"system_error", [] { throw std::system_error(EACCES, std::generic_category(), "open"); },
         "no tiene permiso para acceder a ese fichero o carpeta"},
        {"length_error", [] { throw std::length_error("basic_string::_M_create"); },
         "el texto es demasiado largo"},
        {"runtime_error", [] { throw std::runtime_error("el documento no se pudo escribir"); },
         "el documento no se pudo escribir"},
        {"an empty text", [] { throw std::runtime_error(""); }, "error desconocido"},
        {"no std::exception", [] { throw 42; }, "error desconocido"},
    };
    for (const Caso& c : casos) {
        std::string causa;
        try {
            c.lanzar();
        } catch (...) {
            causa = CausaExcepcionActual();
        }
        EXPECT_EQ(causa, c.causa) << c.nombre;
    }
}

}  // namespace
}  // namespace mv
