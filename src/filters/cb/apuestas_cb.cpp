#include "filters/cb/apuestas_cb.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>

namespace mv {

const char* CeldaDeLetra(char c) {
    switch (c) {
        case '1':
            return "1";
        case 'X':
        case 'x':
            return "X";
        case '2':
            return "2";
        case 'D':
        case 'd':
            return "1X";
        case '3':
            return "12";
        case 'V':
        case 'v':
            return "X2";
        case 'T':
        case 't':
            return "1X2";
        default:
            return "---";
    }
}

FilasCB ColumnaDeLinea(std::string_view linea) {
    FilasCB f = FilasVacias();
    for (std::size_t p = 0; p < linea.size() && p < 15; ++p) f[p + 1] = CeldaDeLetra(linea[p]);
    return f;
}

bool LeerColumnasDeApuestas(const std::filesystem::path& ruta, int maximo,
                            std::vector<FilasCB>& columnas, std::string& error) {
    columnas.clear();
    try {
        std::error_code ec;
        if (std::filesystem::is_directory(ruta, ec)) {
            error = std::strerror(EISDIR);
            return false;
        }
        std::ifstream f(ruta, std::ios::binary);
        if (!f) {
            error = std::strerror(errno ? errno : ENOENT);
            return false;
        }
        // Only the first 15 characters of a line matter: the rest is passed over unkept,
        // so a huge line costs no memory.
        std::string linea;
        bool pendiente = false;  // characters since the last line end
        char c = 0;
        while (static_cast<int>(columnas.size()) < maximo && f.get(c)) {
            if (c == '\n' || c == '\r') {
                columnas.push_back(ColumnaDeLinea(linea));
                linea.clear();
                pendiente = false;
                if (c == '\r' && f.peek() == '\n') f.get(c);
                continue;
            }
            pendiente = true;
            if (linea.size() < 15) linea += c;
        }
        if (f.bad()) {
            columnas.clear();
            error = "error de lectura";
            return false;
        }
        if (pendiente && static_cast<int>(columnas.size()) < maximo)
            columnas.push_back(ColumnaDeLinea(linea));
        return true;
    } catch (const std::exception& e) {
        columnas.clear();
        error = e.what();
        return false;
    }
}

}  // namespace mv
