#include "results/posibles_premios.h"

#include <algorithm>
#include <vector>

#include "results/boletos.h"

namespace mv {

namespace {

int SignoDecidido(const PartidosEscrutinio& p, int partido) {
    const std::string& s = p.signo[std::size_t(partido)];
    return s.size() == 1 ? CodigoSigno(s[0]) : -1;
}

}  // namespace

bool PartidoAbierto(const PartidosEscrutinio& p, int partido) {
    return !p.marcado[std::size_t(partido)] || SignoDecidido(p, partido) < 0;
}

int PartidosAbiertos(const PartidosEscrutinio& p) {
    int n = 0;
    for (int m = 0; m < kPartidos; ++m) n += PartidoAbierto(p, m);
    return n;
}

std::optional<std::string> RechazoPosiblesPremios(const PartidosEscrutinio& p) {
    const int abiertos = PartidosAbiertos(p);
    if (abiertos == 0)
        return "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE ALGUNO PARA CALCULAR LOS POSIBLES "
               "PREMIOS";
    if (abiertos > 3) return "SOLO DEBEN DE ESTAR 3 O MENOS PARTIDOS SIN MARCAR";
    return std::nullopt;
}

std::string TextoPosiblesPremios(const PartidosEscrutinio& p, std::span<const Columna> apuestas,
                                 int pleno) {
    std::string t;
    Columna base{};  // the decided signs
    base[kPartidos] = std::uint8_t(pleno);
    std::vector<int> abiertos;
    std::vector<std::vector<std::uint8_t>> signos;  // allowed signs of each open match
    for (int m = 0; m < kPartidos; ++m) {
        if (!PartidoAbierto(p, m)) {
            base[std::size_t(m)] = std::uint8_t(SignoDecidido(p, m));
            continue;
        }
        t += p.nombrePartido[std::size_t(m)];
        t += "\r\n";
        abiertos.push_back(m);
        std::vector<std::uint8_t> s;
        const std::string& fila = p.filaBase[std::size_t(m)];
        for (std::uint8_t c = 0; c < 3; ++c)
            if (fila.find(CaracterSigno(c)) != std::string::npos) s.push_back(c);
        if (s.empty()) s = {0, 1, 2};
        signos.push_back(std::move(s));
    }
    t += "\r\n";

    // One pass over the set: each bet counted by its hits on the decided matches, its
    // signs on the open ones and whether its Pleno al 15 is the result's. Every outcome's
    // prizes then follow from these counts alone.
    const std::size_t abiertas = abiertos.size();
    std::size_t formas = 1;
    for (std::size_t j = 0; j < abiertas; ++j) formas *= 4;  // "1", "X", "2", no sign
    // cuenta[((f * formas) + forma) * 2 + pleno]
    std::vector<std::int64_t> cuenta(std::size_t(kPartidos + 1) * formas * 2, 0);
    std::array<bool, kPartidos> decidido{};
    for (int m = 0; m < kPartidos; ++m) decidido[std::size_t(m)] = !PartidoAbierto(p, m);
    for (const Columna& a : apuestas) {
        int f = 0;
        for (int m = 0; m < kPartidos; ++m)
            f += decidido[std::size_t(m)] && a[std::size_t(m)] == base[std::size_t(m)];
        std::size_t forma = 0;
        for (int m : abiertos) forma = forma * 4 + std::min<std::size_t>(a[std::size_t(m)], 3);
        const bool pleno = a[kPartidos] == base[kPartidos];
        ++cuenta[(std::size_t(f) * formas + forma) * 2 + pleno];
    }

    // Every outcome, as an odometer over the open matches, the last one turning fastest.
    std::vector<std::size_t> rueda(abiertas, 0);
    while (true) {
        std::string etiqueta;
        std::vector<std::uint8_t> salida(abiertas);
        for (std::size_t j = 0; j < abiertas; ++j) {
            salida[j] = signos[j][rueda[j]];
            etiqueta += CaracterSigno(salida[j]);
        }
        Distribucion d{};
        for (std::size_t forma = 0; forma < formas; ++forma) {
            // The open matches on which a bet of this shape has the outcome's sign.
            int iguales = 0;
            std::size_t x = forma;
            for (std::size_t j = abiertas; j-- > 0; x /= 4) iguales += x % 4 == salida[j];
            for (int f = 0; f <= kPartidos; ++f) {
                const std::size_t i = (std::size_t(f) * formas + forma) * 2;
                const int h = f + iguales;
                if (h > kPartidos) continue;  // more hits than matches: no such bet
                d[std::size_t(h)] += cuenta[i] + cuenta[i + 1];
                if (h == kPartidos) d[kPartidosConPleno] += cuenta[i + 1];
            }
        }
        std::string premios;
        for (int h = kPartidosConPleno; h >= 10; --h) {
            if (d[std::size_t(h)] == 0) continue;
            if (!premios.empty()) premios += ", ";
            premios += std::to_string(d[std::size_t(h)]) + " de " + std::to_string(h);
        }
        t += etiqueta;
        t += premios.empty() ? " - Sin premios" : " - " + premios;
        t += "\r\n";

        std::size_t j = abiertas;
        while (j > 0 && ++rueda[j - 1] == signos[j - 1].size()) rueda[--j] = 0;
        if (j == 0) break;
    }
    return t;
}

}  // namespace mv
