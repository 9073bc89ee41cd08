#include "results/posibles_premios.h"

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

    // Every outcome, as an odometer over the open matches, the last one turning fastest.
    std::vector<std::size_t> rueda(abiertos.size(), 0);
    while (true) {
        Columna resultado = base;
        std::string etiqueta;
        for (std::size_t j = 0; j < abiertos.size(); ++j) {
            const std::uint8_t s = signos[j][rueda[j]];
            resultado[std::size_t(abiertos[j])] = s;
            etiqueta += CaracterSigno(s);
        }
        const Distribucion d = ContarAciertos(apuestas, resultado);
        std::string premios;
        for (int h = kPartidosConPleno; h >= 10; --h) {
            if (d[std::size_t(h)] == 0) continue;
            if (!premios.empty()) premios += ", ";
            premios += std::to_string(d[std::size_t(h)]) + " de " + std::to_string(h);
        }
        t += etiqueta;
        t += premios.empty() ? " - Sin premios" : " - " + premios;
        t += "\r\n";

        std::size_t j = abiertos.size();
        while (j > 0 && ++rueda[j - 1] == signos[j - 1].size()) rueda[--j] = 0;
        if (j == 0) break;
    }
    return t;
}

}  // namespace mv
