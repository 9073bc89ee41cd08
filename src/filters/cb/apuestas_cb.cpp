#include "filters/cb/apuestas_cb.h"

#include "common/cadenas.h"
#include "platform/causa.h"
#include "platform/lectura_acotada.h"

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
        // Only the first 15 characters of a line matter: the rest is passed over unkept,
        // so a huge line costs no memory, and a device that never ends stops the reading.
        LimitesLineas lim;
        lim.lineas = static_cast<std::size_t>(maximo > 0 ? maximo : 0);
        lim.bytesLinea = 64;
        lim.bytesFichero = kMaxFicheroTexto;
        // Each column is made as its line is read, in room for as many lines as the file's
        // bytes hold (a blank line is a column): no list of the lines besides.
        columnas.reserve(LineasQueCaben(ruta, 1, lim.lineas));
        LineasLeidas leidas;
        bool nulo = false;  // a NUL among a line's signs: no bets file
        const auto linea = [&columnas, &nulo](std::string_view l) {
            nulo = ConNulo(l.substr(0, 15));
            if (nulo) return false;
            columnas.push_back(ColumnaDeLinea(l));
            return true;
        };
        if (!LeerLineas(ruta, lim, linea, leidas, error) || leidas.demasiadoGrande || nulo) {
            if (nulo)
                error = kCausaNulos;
            else if (leidas.demasiadoGrande)
                error = TextoDemasiadoGrande(kMaxFicheroTexto);
            columnas = {};
            return false;
        }
        return true;
    } catch (...) {
        columnas.clear();
        error = CausaExcepcionActual();
        return false;
    }
}

}  // namespace mv
