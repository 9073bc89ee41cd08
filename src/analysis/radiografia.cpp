/*
 * Writes the winning column as text with CR LF line ends. It gives the signs as letters, the count
 * of each sign and the longest runs. It then gives the sign changes and how often each pair, trio
 * and quartet of signs appears. With 15 positions, the pleno sign is added as a fifteenth entry.
 */
#include "analysis/radiografia.h"

#include <algorithm>
#include <vector>

#include "analysis/estadisticas_signos.h"

namespace mv {

namespace {

// Gives the longest run of consecutive signs that meet `es`. For example, the signs 0,0,1,0,0,0
// with `z == 0` give 3.
int Racha(const std::vector<std::uint8_t>& s, bool (*es)(std::uint8_t)) {
    int mejor = 0, actual = 0;
    for (std::uint8_t x : s) {
        actual = es(x) ? actual + 1 : 0;
        mejor = std::max(mejor, actual);
    }
    return mejor;
}

// One list: its title, then "label : count" per pattern found, in index order.
std::string Lista(const std::string& titulo, const std::vector<std::uint8_t>& s, int longitud,
                  const std::vector<int>& inicios) {
    // Each pattern is read as a base-3 number, so pairs need 9 counters, trios 27 and quartets 81.
    // For example, the pair 2,1 counts at index 7.
    std::vector<int> cuenta(std::size_t(longitud == 2 ? 9 : longitud == 3 ? 27 : 81), 0);
    for (int k : inicios) {
        int p = 0;
        for (int j = 0; j < longitud; ++j) p = p * 3 + s[std::size_t(k + j)];
        ++cuenta[std::size_t(p)];
    }
    std::string t = titulo + "\r\n";
    for (std::size_t p = 0; p < cuenta.size(); ++p)
        if (cuenta[p] > 0)
            t += EtiquetaPatron(longitud, int(p)) + " : " + std::to_string(cuenta[p]) + "\r\n";
    return t;
}

// Gives start positions `paso` apart whose pattern ends by `hasta`. For example, pairs with `paso`
// 2 and `hasta` 14 start at 0, 2, ..., 12, so the pleno never enters a non-overlapping pair.
std::vector<int> Inicios(int n, int longitud, int paso, int hasta) {
    std::vector<int> r;
    for (int k = 0; k + longitud <= hasta && k < n; k += paso) r.push_back(k);
    return r;
}

}  // namespace

std::string TextoRadiografia(const Columna& ganadora, int posiciones) {
    // Any value other than 15 is treated as 14 positions.
    const int n = posiciones == 15 ? 15 : 14;
    std::vector<std::uint8_t> s(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < kPartidos; ++k)
        s[std::size_t(k)] = ganadora[std::size_t(k)] < 3 ? ganadora[std::size_t(k)] : 0;
    if (n == 15) s[14] = SignoPleno(ganadora[14]);
    int x = 0, d = 0, cambios = 0, seguidos = 0, masLargo = 0;
    std::string letras;
    for (int k = 0; k < n; ++k) {
        letras += CaracterSigno(s[std::size_t(k)]);
        x += s[std::size_t(k)] == 1;
        d += s[std::size_t(k)] == 2;
        // `cambios` counts every sign change. `seguidos` counts changes in a row and resets when a
        // sign repeats. For example, 0,1,0,0 gives 2 changes and a longest chain of 2.
        if (k > 0 && s[std::size_t(k)] != s[std::size_t(k - 1)]) {
            ++cambios;
            masLargo = std::max(masLargo, ++seguidos);
        } else {
            seguidos = 0;
        }
    }
    auto linea = [](const char* etiqueta, int v) {
        return std::string(etiqueta) + std::to_string(v) + "\r\n";
    };
    std::string t = "Columna Ganadora : " + letras + "\r\n" + std::string(33, '-') + "\r\n";
    t += linea("Nº de UNOS ............. : ", n - x - d);
    t += linea("Nº de EQUIS ............ : ", x);
    t += linea("Nº de DOSES ............ : ", d);
    t += linea("Nº de VARIANTES ........ : ", x + d);
    t += std::string(29, '-') + "\r\n";
    t += linea("Nº de UNOS SEGUIDOS .... : ", Racha(s, [](std::uint8_t z) { return z == 0; }));
    t += linea("Nº de EQUIS SEGUIDAS ... : ", Racha(s, [](std::uint8_t z) { return z == 1; }));
    t += linea("Nº de DOSES SEGUIDOS ... : ", Racha(s, [](std::uint8_t z) { return z == 2; }));
    t += linea("Nº de VARIANTES SEGUIDAS : ", Racha(s, [](std::uint8_t z) { return z != 0; }));
    t += std::string(29, '-') + "\r\n";
    t += linea("Nº de INT. NORMALES .... : ", cambios);
    t += linea("Nº de INT. SEGUIDAS .... : ", masLargo);
    t += std::string(35, '-') + "\r\n";
    t += Lista("PAREJAS NO SOLAPADAS(NºAPARICIONES)", s, 2, Inicios(n, 2, 2, 14));
    t += Lista("PAREJAS SOLAPADAS(NºAPARICIONES)", s, 2, Inicios(n, 2, 1, n));
    t += std::string(33, '-') + "\r\n";
    // For 14 positions this takes trios starting at 0, 3, 6 and 9, which leaves the last two signs
    // out.
    t += Lista("TRIOS NO SOLAPADOS(NºAPARICIONES)", s, 3, Inicios(n, 3, 3, n));
    t += Lista("TRIOS SOLAPADOS(NºAPARICIONES)", s, 3, Inicios(n, 3, 1, n));
    t += std::string(24, '-') + "\r\n";
    t += Lista("CUARTETOS(NºAPARICIONES)", s, 4, Inicios(n, 4, 1, n));
    return t;
}

}  // namespace mv
