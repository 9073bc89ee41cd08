/*
 * Keeps one process-wide folder path that FijarCarpetaPrograma can replace; each lookup tries to
 * create the folder before returning it.
 */
#include "platform/carpeta.h"

#include <cstdlib>
#include <system_error>

namespace mv {

namespace {
std::filesystem::path& Carpeta() {
    static std::filesystem::path c = [] {
        const char* home = std::getenv("HOME");
        return std::filesystem::path(home ? home : ".") / ".local/share/Marvento";
    }();
    return c;
}
}  // namespace

const std::filesystem::path& CarpetaPrograma() {
    std::error_code ec;
    // A creation failure is swallowed, so the path comes back even when the folder cannot be made.
    std::filesystem::create_directories(Carpeta(), ec);
    return Carpeta();
}

void FijarCarpetaPrograma(const std::filesystem::path& carpeta) { Carpeta() = carpeta; }

std::filesystem::path RutaPrograma(const std::string& nombre) { return CarpetaPrograma() / nombre; }

}  // namespace mv
