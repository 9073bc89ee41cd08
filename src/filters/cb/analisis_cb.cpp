/*
 * Works out the hit analysis of one COLUMNAS BASE column: the row text for a stored cell, the
 * count of bets per hit total, and the CRLF report built from texts the caller has already
 * formatted.
 */
#include "filters/cb/analisis_cb.h"

#include "common/cadenas.h"
#include "filters/cb/medidas.h"

namespace mv {

std::string TextoFilaAnalisisCB(const std::string& celda) {
    const std::string t = Recortar(celda);
    if (t == "1") return "1";
    // Padding puts each sign in its own position: 1 first, X second, 2 third.
    if (t == "X") return " X";
    if (t == "2") return "  2";
    if (t == "1X") return "1X";
    if (t == "12") return "1 2";
    if (t == "X2") return " X2";
    if (t == "1X2") return "1X2";
    if (t == "---") return "---";
    return "";
}

std::array<std::int64_t, 16> DistribucionAciertosCB(const DefColumnasBase& d, int cb,
                                                    const std::vector<Columna>& apuestas,
                                                    std::size_t n) {
    std::array<std::int64_t, 16> r{};
    // A CB number outside 1..kCBMaximo gives all zeros, and so does an n of 0.
    if (cb < 1 || cb > kCBMaximo) return r;
    n = std::min(n, apuestas.size());
    for (std::size_t j = 0; j < n; ++j) {
        const int h = MedirColumnaBase(d, cb, apuestas[j].data()).aciertos;
        ++r[static_cast<std::size_t>(h)];
    }
    return r;
}

std::string TextoInformeAnalisisCB(const std::string& sistema, const std::string& columna,
                                   const std::array<FilaInformeCB, 15>& filas) {
    std::string t = "Sobre Sistema: " + sistema + "\r\nColumna: " + columna + "\r\n";
    for (int k = 0; k <= 14; ++k) {
        const FilaInformeCB& f = filas[static_cast<std::size_t>(k)];
        // Counts without bets, written "" or "0", get no line; for k = 13 with apuestas "4" and
        // porcentaje "2%", the line reads Aciertos: 13 - Apuestas: 4 (2%).
        if (f.apuestas.empty() || f.apuestas == "0") continue;
        t += "Aciertos: " + std::to_string(k) + " - Apuestas: " + f.apuestas + " (" + f.porcentaje +
             ")\r\n";
    }
    return t;
}

}  // namespace mv
