// libFuzzer target of the GRUPOS DE CBS group files and of the bets text file a group
// takes its columns from. A group file read whole saves a file that reads back to the
// same group.
#include "common/cadenas.h"
#include "filters/cb/fichero_grupo.h"
#include "fuzz/comun.h"

namespace {

std::string Texto(const mv::GrupoCBFichero& g) {
    return mv::TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00");
}

// The same group: the file saved again is the same (unless the file name held characters
// XML cannot hold, which the writer drops).
bool Iguales(const mv::GrupoCBFichero& leido, const mv::GrupoCBFichero& releido) {
    return leido.minColumnas == releido.minColumnas && leido.maxColumnas == releido.maxColumnas &&
           leido.partidos == releido.partidos && leido.columnas == releido.columnas &&
           (!mv::fuzz::TextoXMLValido(leido.fichero) || Texto(leido) == Texto(releido));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    const std::string_view bytes = fuzz::Texto(datos, n);
    const AperturaGrupoCB a = LeerTextoGrupoCB(bytes);
    // The writer writes a group only under a file name (a blank file box saves no group).
    if (a.resultado == AperturaGrupoCB::Resultado::Leido && !Recortar(a.grupo.fichero).empty()) {
        const AperturaGrupoCB otra = LeerTextoGrupoCB(Texto(a.grupo));
        fuzz::Exigir(otra.resultado == AperturaGrupoCB::Resultado::Leido,
                     "el fichero guardado no se lee");
        fuzz::Exigir(Iguales(a.grupo, otra.grupo), "el fichero guardado no lee el mismo grupo");
    }
    // The same bytes as a bets text file, for a group of 1..14 matches.
    std::vector<ColumnaGrupoCB> columnas(3);
    std::string error;
    if (!LeerApuestasGrupoCB(fuzz::EscribirEntrada(bytes), int(n % 14) + 1, columnas, error))
        fuzz::Exigir(columnas.empty(), "una lectura fallida deja columnas");
    fuzz::Exigir(columnas.size() <= 10000, "mas de 10000 columnas");
    return 0;
}
