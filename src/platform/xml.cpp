/*
 * Parses UTF-8 text into a pugixml document and accepts it only when it is one well-formed
 * document. The text is loaded as a fragment with declaration and DOCTYPE nodes kept, so that
 * FaltaDeDocumento can then judge what lies at the top level. Both entry points go through
 * Analizar, which catches every exception, empties the document on any failure and writes the
 * reason. CausaNoXML turns a failed parse into a Spanish cause, looking at the bytes themselves
 * before the parser's status.
 */
#include "platform/xml.h"

#include <cerrno>

#include "platform/causa.h"

namespace mv {

namespace {

// What lies at the document's own level breaks the rules of a single document.
const char* FaltaDeDocumento(const pugi::xml_document& doc) {
    // primero is true only while the first top-level node is being judged, so a declaration is
    // accepted only in first place.
    int elementos = 0;
    bool primero = true;
    for (pugi::xml_node n : doc.children()) {
        switch (n.type()) {
            case pugi::node_element:
                if (++elementos > 1) return "Más de un elemento raíz";
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                return "Texto fuera del elemento raíz";
            case pugi::node_declaration:
                // A comment in front of a declaration fails here, because the comment already
                // cleared primero.
                if (!primero) return "Declaración XML fuera de su sitio";
                break;
            case pugi::node_doctype:
                if (elementos > 0) return "DOCTYPE después del elemento raíz";
                break;
            // Comments, processing instructions and any other node type are accepted anywhere.
            default:
                break;
        }
        primero = false;
    }
    // A fragment that is empty, or holds only comments, has no root.
    return elementos == 0 ? "No hay elemento raíz" : nullptr;
}

// As a fragment the parser keeps what lies beside the root, so that it can be judged; the
// values keep their references, as every reader's do.
constexpr unsigned kOpciones =
    kAnalisisSinReferencias | pugi::parse_fragment | pugi::parse_declaration | pugi::parse_doctype;

// Cargar returns the xml_parse_result, so a copying load and an in-place load share the same
// checks.
template <class Cargar>
bool Analizar(pugi::xml_document& doc, std::string* motivo, Cargar&& cargar) {
    try {
        const pugi::xml_parse_result r = cargar();
        // Only a successful parse is judged by the top-level rules; a failed one gives the
        // parser's own description.
        const char* falta = r ? FaltaDeDocumento(doc) : r.description();
        if (!falta) return true;
        // Reset so that a rejected document always leaves doc empty.
        doc.reset();
        if (motivo) *motivo = falta;
    } catch (...) {
        doc.reset();
        if (motivo) *motivo = CausaExcepcionActual();
    }
    return false;
}

}  // namespace

bool AnalizarXML(std::string_view texto, pugi::xml_document& doc, std::string* motivo) {
    return Analizar(doc, motivo, [&] {
        // load_buffer parses its own copy of the bytes, so texto need not outlive doc.
        return doc.load_buffer(texto.data(), texto.size(), kOpciones, pugi::encoding_utf8);
    });
}

bool AnalizarXMLEnSitio(std::string& texto, pugi::xml_document& doc, std::string* motivo) {
    return Analizar(doc, motivo, [&] {
        // The parser writes into texto's storage and doc points into it, so texto must outlive
        // doc.
        return doc.load_buffer_inplace(texto.data(), texto.size(), kOpciones, pugi::encoding_utf8);
    });
}

std::string CausaNoXML(std::string_view bytes, const pugi::xml_parse_result& r) {
    // Whitespace alone counts as empty, whatever status the parse reported.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "el fichero está vacío";
    // Compression signatures are checked before the status, so a compressed file gets this cause
    // whatever the parser said.
    if (bytes.substr(0, 2) == "\x1F\x8B") return "el fichero está comprimido con gzip";
    if (bytes.substr(0, 4) == "PK\x03\x04") return "el fichero está comprimido con zip";
    switch (r.status) {
        case pugi::status_ok:
            // A parse that succeeded has no cause: the result is an empty string.
            return {};
        case pugi::status_out_of_memory:
            return TextoErrorSistema(ENOMEM);
        case pugi::status_no_document_element:
            return "el fichero no es XML: no tiene ningún elemento";
        case pugi::status_end_element_mismatch:
            return "el XML no es válido: una etiqueta no se cierra o se cierra fuera de su sitio";
        case pugi::status_unrecognized_tag:
        case pugi::status_bad_pi:
        case pugi::status_bad_comment:
        case pugi::status_bad_cdata:
        case pugi::status_bad_doctype:
        case pugi::status_bad_pcdata:
        case pugi::status_bad_start_element:
        case pugi::status_bad_attribute:
        case pugi::status_bad_end_element:
            return "el XML no es válido: hay una etiqueta o un atributo mal formados";
        default:
            return "el XML no es válido";
    }
}

}  // namespace mv
