#pragma once
// What the fuzz targets share: the input as text, a file holding it for the readers that
// take a path, and the failure of a property (the sanitizers report everything else).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/codigo_pagina.h"
#include "platform/guardado_atomico.h"

namespace mv::fuzz {

inline std::string_view Texto(const std::uint8_t* datos, std::size_t n) {
    return {reinterpret_cast<const char*>(datos), n};
}

// A property the program promises broke: libFuzzer keeps the input as a crash.
[[noreturn]] inline void Falla(const char* que) {
    std::fprintf(stderr, "propiedad rota: %s\n", que);
    std::abort();
}
inline void Exigir(bool cierto, const char* que) {
    if (!cierto) Falla(que);
}

// Whether XML can hold the text as it is: valid UTF-8 without control characters other
// than TAB, LF and CR. The writers drop what it cannot hold, which the readers take as it
// comes, so a text that is not such changes at its first save (a known difference).
inline bool TextoXMLValido(std::string_view s) {
    bool ascii = true;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
        ascii = ascii && b < 0x80;
    }
    return ascii || EsUtf8(s);
}

// The file each input is written to, for the readers that take a path. Where
// MARVENTO_FUZZ_CARPETA names a folder (scripts/fuzz.sh gives each target an empty one of
// its own), the file is there under a fixed name, and the saves into that folder name their
// temporaries with a fixed number rather than the process id (no other process saves there):
// neither the process id nor what other programs keep beside the file reaches the code that
// reads it, or the saves' clean-up that looks through the folder, so that two fixed runs
// search alike. Run by hand, it is in memory when /dev/shm exists, named for the process.
inline const std::filesystem::path& RutaEntrada() {
    static const std::filesystem::path ruta = []() -> std::filesystem::path {
        if (const char* propia = std::getenv("MARVENTO_FUZZ_CARPETA"); propia && *propia) {
            FijarGuardadoDePrueba(1, nullptr);
            return std::filesystem::path(propia) / "entrada.txt";
        }
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", ec)
                                              ? std::filesystem::path("/dev/shm")
                                              : std::filesystem::temp_directory_path();
        return dir / ("marvento_fuzz_" + std::to_string(::getpid()) + ".txt");
    }();
    return ruta;
}
inline const std::filesystem::path& EscribirEntrada(std::string_view bytes) {
    std::ofstream(RutaEntrada(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    return RutaEntrada();
}

}  // namespace mv::fuzz
