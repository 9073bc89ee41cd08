/*
 * Turns lines of a bets text file into reference columns. Each of the first 15 characters of a
 * line sets the cell of the row at that position. The reader loads at most maximo lines, with a
 * 64-byte line limit.
 */
#include "filters/cb/sumas_apuestas.h"

#include "platform/texto.h"

namespace mv {

// Position p (1-based) goes to row p. Letters are case-insensitive, and '3' stands for 1 and 2.
// Any other character, or a line that ends early, leaves the row as FilasVacias made it. For
// example, "1XD" gives rows 1 "1", 2 "X" and 3 "1X".
FilasCB ColumnaCBDeLinea(std::string_view linea) {
    FilasCB f = FilasVacias();
    for (std::size_t p = 1; p <= 15 && p <= linea.size(); ++p) {
        const char c = linea[p - 1];
        const char* celda = nullptr;
        switch (c) {
            case '1':
                celda = "1";
                break;
            case 'X':
            case 'x':
                celda = "X";
                break;
            case '2':
                celda = "2";
                break;
            case 'D':
            case 'd':
                celda = "1X";
                break;
            case '3':
                celda = "12";
                break;
            case 'V':
            case 'v':
                celda = "X2";
                break;
            case 'T':
            case 't':
                celda = "1X2";
                break;
            default:
                break;
        }
        if (celda) f[p] = celda;
    }
    return f;
}

bool LeerCBsDeApuestas(const std::filesystem::path& ruta, int maximo,
                       std::vector<FilasCB>& columnas, std::string& error) {
    columnas.clear();
    try {
        LimitesLineas lim;
        // A maximo of zero or less becomes a limit of 0 lines.
        lim.lineas = static_cast<std::size_t>(maximo > 0 ? maximo : 0);
        lim.bytesLinea = 64;
        lim.bytesFichero = kMaxFicheroTexto;
        LineasLeidas leidas;
        if (!LeerLineas(ruta, lim, leidas, error)) return false;
        // An oversized file is reported as an error, so no partial list is returned.
        if (leidas.demasiadoGrande) {
            error = "el fichero es demasiado grande";
            return false;
        }
        columnas.reserve(leidas.lineas.size());
        for (const std::string& l : leidas.lineas) columnas.push_back(ColumnaCBDeLinea(l));
        return true;
    } catch (...) {  // out of memory
        columnas.clear();
        error = "memoria insuficiente";
        return false;
    }
}

}  // namespace mv
