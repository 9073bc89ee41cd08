/*
 * Works out once how a file's bytes become UTF-8, then converts pieces the same way: CodigoDeTexto
 * takes off a UTF-8 mark and picks the code, which Legible then applies to each piece kept.
 */
#include "platform/codigo_texto.h"

#include "platform/texto.h"

namespace mv {

namespace {
constexpr std::string_view kMarca = "\xEF\xBB\xBF";
}

CodigoTexto CodigoDeTexto(std::string_view& bytes) {
    if (bytes.substr(0, kMarca.size()) == kMarca) {
        bytes.remove_prefix(kMarca.size());
        return CodigoTexto::ConMarca;
    }
    return EsUtf8(bytes) ? CodigoTexto::Utf8 : CodigoTexto::PaginaWindows;
}

std::string Legible(std::string_view texto, CodigoTexto codigo) {
    switch (codigo) {
        case CodigoTexto::Utf8:
            return std::string(texto);
        case CodigoTexto::ConMarca: {
            // The mark is put back so that TextoAUtf8 reads the piece as marked text, turning
            // stray bytes into code-page characters.
            std::string conMarca(kMarca);
            conMarca += texto;
            return TextoAUtf8(conMarca);
        }
        case CodigoTexto::PaginaWindows:
            break;
    }
    return Cp1252AUtf8(texto);
}

}  // namespace mv
