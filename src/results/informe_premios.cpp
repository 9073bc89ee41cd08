/*
 * Builds the prize report text one CR LF line at a time through linea, in three fixed blocks: the
 * draw fields, the scrutinised bet set, and the calculator's texts for each category.
 */
#include "results/informe_premios.h"

#include "common/cadenas.h"
#include "common/formato.h"

namespace mv {

std::string TextoInformePremios(const DatosInformePremios& d) {
    std::string s;
    const auto linea = [&s](const std::string& l) { s += l + "\r\n"; };
    std::string combinacion;
    // Dashes are dropped here and from the decoded Pleno al 15.
    for (char c : d.combinacion)
        if (c != '-') combinacion += c;
    std::string apuesta;
    for (int m = 0; m < kPartidos; ++m) {
        static constexpr const char* kSignos[3] = {"1", "X", "2"};
        // Only sign codes 0..2 are written; a higher code leaves its match out of the bet text.
        if (d.columnaGanadora[m] <= 2) apuesta += kSignos[d.columnaGanadora[m]];
    }
    for (char c : DecodificarPlenoGoles(d.columnaGanadora[kPartidos]))
        if (c != '-') apuesta += c;
    // Bets fill tickets of eight, rounded up, so 17 bets give 3 tickets.
    const std::int64_t boletos = (d.numeroApuestas + 7) / 8;

    linea("DATOS SORTEO");
    linea("------------");
    linea("Fecha Sorteo          : " + Recortar(d.dia) + "/" + Recortar(d.mes) + "/" +
          Recortar(d.anio));
    linea("Día Sorteo            : " + d.diaSemana);
    linea("Recaudación           : " + d.recaudacion + " Euros");
    linea("Bote                  : " + d.bote + " Euros");
    linea("Combinación Ganadora  : " + combinacion);
    linea("");
    linea("COMBINACION ACTUAL");
    linea("------------------");
    linea("Fichero Escrutado     : " + d.fichero);
    linea("Apuesta Escrutada     : " + apuesta);
    linea("Total Apuestas        : " + FormatoCuenta(double(d.numeroApuestas)));
    linea("Total Boletos         : " + FormatoCuenta(double(boletos)));
    linea("");
    linea("RESULTADOS");
    linea("----------");
    linea("Categoría NºPremios Euros");
    for (int k = 1; k <= kCategoriasPremio; ++k) {
        std::string aciertos = d.aciertos[k - 1];
        // Widths count characters, not bytes.
        std::size_t ancho = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte
        // accented letter counts once.
        for (unsigned char c : aciertos)
            if ((c & 0xC0) != 0x80) ++ancho;
        if (ancho < 10) aciertos += std::string(10 - ancho, ' ');
        // Category k is labelled 16 - k, so the first row is 15 hits.
        linea(std::to_string(16 - k) + "        " + aciertos + d.premios[k - 1]);
    }
    linea("");
    linea("Invertido             : " + FormatoDinero(double(d.numeroApuestas) * d.precio) +
          " Euros");
    // A total that cannot be read prints as 0.
    linea("Total Cobrado         : " + FormatoDinero(LeerNumeroUsuario(d.total).value_or(0)) +
          " Euros");
    linea("Porcentaje Recuperado : " + d.porcentaje);
    return s;
}

}  // namespace mv
