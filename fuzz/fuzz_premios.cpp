// libFuzzer target of the prize files: every input is read as a player's file and as the
// download server's season file. A player's file read whole saves a file that reads back
// to the same round, season and prizes; a failed read leaves the cleared block.
#include "common/formato.h"
#include "fuzz/comun.h"
#include "fuzz/red_falsa.h"
#include "results/ficheros_premios.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    Separadores() = n % 2 ? SeparadoresNumero{',', '.'} : SeparadoresNumero{'.', ','};
    const std::string texto(fuzz::Texto(datos, n));
    const ResultadoPremios r = LeerTextoPremios(texto);
    if (r.estado == ResultadoPremios::Estado::Cargado) {
        const auto guardado = [](const ResultadoPremios& leido) {
            DatosFicheroPremios d;
            d.fecha = "01/01/2025";
            d.hora = "00:00:00";
            d.jornada = leido.jornada;
            d.temporada = leido.temporada;
            d.premios = leido.premios;
            return TextoFicheroPremios(d);
        };
        // The file saved reads back to the same round, season and prizes, and saved
        // again, it is the same file. (A category the file lacks keeps the cleared block's
        // "0" until saved, then reads as any amount of 0; a text XML cannot hold changes at
        // its first save, as the reader keeps characters the writer drops.)
        const std::string primero = guardado(r);
        const ResultadoPremios otra = LeerTextoPremios(primero);
        fuzz::Exigir(otra.estado == ResultadoPremios::Estado::Cargado,
                     "el fichero guardado no se lee");
        bool valido = fuzz::TextoXMLValido(r.jornada) && fuzz::TextoXMLValido(r.temporada);
        for (int k = 0; k < kCategoriasPremio; ++k)
            valido = valido && fuzz::TextoXMLValido(r.premios.acertantes[k]) &&
                     fuzz::TextoXMLValido(r.premios.premios[k]);
        if (valido) {
            fuzz::Exigir(otra.jornada == r.jornada && otra.temporada == r.temporada,
                         "el fichero guardado cambia la jornada o la temporada");
            fuzz::Exigir(otra.premios.acertantes == r.premios.acertantes,
                         "el fichero guardado cambia los acertantes");
            for (int k = 0; k < kCategoriasPremio; ++k) {
                const bool falta = r.premios.premios[k] == PremiosSorteoVacios().premios[k];
                fuzz::Exigir(
                    otra.premios.premios[k] == (falta ? FormatoDinero(0) : r.premios.premios[k]),
                    "el fichero guardado cambia los premios");
            }
            fuzz::Exigir(guardado(otra) == primero, "el fichero guardado se guarda distinto");
        }
    } else {
        fuzz::Exigir(r.premios.acertantes == PremiosSorteoVacios().acertantes &&
                         r.premios.premios == PremiosSorteoVacios().premios,
                     "una lectura fallida deja premios");
    }
    const ResultadoPremios t =
        DescargarPremiosTemporada(fuzz::Responder(texto), "5", "2024/2025", "web");
    if (t.estado != ResultadoPremios::Estado::Cargado)
        fuzz::Exigir(t.premios.acertantes == PremiosSorteoVacios().acertantes,
                     "una descarga fallida deja premios");
    return 0;
}
