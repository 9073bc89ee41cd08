// libFuzzer target of the prize files: every input is read as a player's file and as the
// download server's season file. A player's file read whole saves a file that reads back
// to the same round, season and prizes; a failed read leaves the cleared block.
#include "common/formato.h"
#include "fuzz/comun.h"
#include "fuzz/servidor.h"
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
        // The file saved reads back to the same round, season and prizes: saved again,
        // it is the same file. (The boxes may show them otherwise: a category the file
        // lacks shows "0" until saved; and a text XML cannot hold changes at its first save,
        // as the reader keeps characters the writer drops.)
        const std::string primero = guardado(r);
        const ResultadoPremios otra = LeerTextoPremios(primero);
        fuzz::Exigir(otra.estado == ResultadoPremios::Estado::Cargado,
                     "el fichero guardado no se lee");
        bool valido = fuzz::TextoXMLValido(r.jornada) && fuzz::TextoXMLValido(r.temporada);
        for (int k = 0; k < kCategoriasPremio; ++k)
            valido = valido && fuzz::TextoXMLValido(r.premios.acertantes[k]) &&
                     fuzz::TextoXMLValido(r.premios.premios[k]);
        fuzz::Exigir(!valido || guardado(otra) == primero,
                     "el fichero guardado cambia los premios");
    } else {
        fuzz::Exigir(r.premios.acertantes == PremiosSorteoVacios().acertantes &&
                         r.premios.premios == PremiosSorteoVacios().premios,
                     "una lectura fallida deja premios");
    }
    const ResultadoPremios t =
        DescargarPremiosTemporada(fuzz::Servidor().Responder(texto), "5", "2024/2025", "web");
    if (t.estado != ResultadoPremios::Estado::Cargado)
        fuzz::Exigir(t.premios.acertantes == PremiosSorteoVacios().acertantes,
                     "una descarga fallida deja premios");
    return 0;
}
