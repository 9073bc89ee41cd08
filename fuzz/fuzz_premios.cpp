// libFuzzer target of the prize files: every input is read as a player's file and as the
// download server's season file. A player's file read whole saves a file that reads back
// to the same round, season and prizes.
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
        DatosFicheroPremios d;
        d.fecha = "01/01/2025";
        d.hora = "00:00:00";
        d.jornada = r.jornada;
        d.temporada = r.temporada;
        d.premios = r.premios;
        const ResultadoPremios otra = LeerTextoPremios(TextoFicheroPremios(d));
        fuzz::Exigir(otra.estado == ResultadoPremios::Estado::Cargado,
                     "el fichero guardado no se lee");
        fuzz::Exigir(fuzz::MismoTextoXML(otra.jornada, r.jornada) &&
                         fuzz::MismoTextoXML(otra.temporada, r.temporada),
                     "el fichero guardado cambia la jornada");
        // The same amounts (a category the file lacks shows "0" until it is saved); a box
        // that is not a number, the same text. The reader keeps bytes that are not UTF-8,
        // which the writer drops: the box is compared as written.
        const auto mismo = [](const std::string& leido, const std::string& releido) {
            const auto x = LeerNumeroUsuario(CodificarTextoXML(leido));
            const auto y = LeerNumeroUsuario(releido);
            return x && y ? *x == *y : fuzz::MismoTextoXML(leido, releido);
        };
        for (int k = 0; k < kCategoriasPremio; ++k)
            fuzz::Exigir(mismo(r.premios.acertantes[k], otra.premios.acertantes[k]) &&
                             mismo(r.premios.premios[k], otra.premios.premios[k]),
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
