// libFuzzer target of the GRUPOS DE CBS group files and of the bets text file a group
// takes its columns from. A group file read whole saves a file that reads back to the
// same group.
#include "common/cadenas.h"
#include "filters/cb/fichero_grupo.h"
#include "fuzz/comun.h"

namespace {

bool Iguales(const mv::GrupoCBFichero& a, const mv::GrupoCBFichero& b) {
    // The file name is written trimmed.
    return mv::fuzz::MismoTextoXML(mv::Recortar(a.fichero), mv::Recortar(b.fichero)) &&
           a.minColumnas == b.minColumnas && a.maxColumnas == b.maxColumnas &&
           a.partidos == b.partidos && a.columnas == b.columnas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const std::string_view bytes = fuzz::Texto(datos, n);
    const AperturaGrupoCB a = LeerTextoGrupoCB(bytes);
    // The writer writes a group only under a file name (a blank file box saves no group).
    if (a.resultado == AperturaGrupoCB::Resultado::Leido && !Recortar(a.grupo.fichero).empty()) {
        const std::string texto = TextoFicheroGrupoCB(a.grupo, 1, 15, true, "01/01/2025", "00:00");
        const AperturaGrupoCB otra = LeerTextoGrupoCB(texto);
        fuzz::Exigir(otra.resultado == AperturaGrupoCB::Resultado::Leido,
                     "el fichero guardado no se lee");
        fuzz::Exigir(Iguales(otra.grupo, a.grupo), "el fichero guardado no lee el mismo grupo");
    }
    // The same bytes as a bets text file, for a group of 1..14 matches.
    std::vector<ColumnaGrupoCB> columnas(3);
    if (!LeerApuestasGrupoCB(fuzz::EscribirEntrada(bytes), int(n % 14) + 1, columnas))
        fuzz::Exigir(columnas.empty(), "una lectura fallida deja columnas");
    fuzz::Exigir(columnas.size() <= 10000, "mas de 10000 columnas");
    return 0;
}
