#include "results/informe_boletos.h"

#include "results/boletos.h"

namespace mv {

std::string TextoInformeBoletos(std::span<const Columna> apuestas, const Columna& resultado,
                                int umbral) {
    std::string t = "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE " + std::to_string(umbral) +
                    "\r\nBOLETO 01 02 03 04 05 06 07 08\r\n";
    std::string celdas;
    bool premiado = false;
    const std::size_t n = apuestas.size();
    for (std::size_t k = 0; k < n; ++k) {
        const int h = AciertosApuesta(apuestas[k], resultado);
        if (h >= 10) {
            celdas += std::to_string(h);
            celdas += ' ';
        } else {
            celdas += "-- ";
        }
        premiado = premiado || h > umbral;
        // A ticket's line is decided at its eighth bet or at the last bet of the set.
        if ((k + 1) % kApuestasPorBoleto == 0 || k + 1 == n) {
            if (premiado) {
                std::string numero = std::to_string(BoletoDeApuesta(std::int64_t(k)));
                // Six characters for the number: a set holds at most 3^14 bets.
                if (numero.size() < 6) numero.insert(0, 6 - numero.size(), ' ');
                t += numero;
                t += ' ';
                t += celdas;
                t += "\r\n";
            }
            premiado = false;
            celdas.clear();
        }
    }
    return t;
}

}  // namespace mv
