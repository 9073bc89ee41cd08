#include "platform/xml.h"

#include "platform/causa.h"

namespace mv {

namespace {

// What lies at the document's own level breaks the rules of a single document.
const char* FaltaDeDocumento(const pugi::xml_document& doc) {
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
                if (!primero) return "Declaración XML fuera de su sitio";
                break;
            case pugi::node_doctype:
                if (elementos > 0) return "DOCTYPE después del elemento raíz";
                break;
            default:
                break;
        }
        primero = false;
    }
    return elementos == 0 ? "No hay elemento raíz" : nullptr;
}

// As a fragment the parser keeps what lies beside the root, so that it can be judged.
constexpr unsigned kOpciones =
    pugi::parse_default | pugi::parse_fragment | pugi::parse_declaration | pugi::parse_doctype;

template <class Cargar>
bool Analizar(pugi::xml_document& doc, std::string* motivo, Cargar&& cargar) {
    try {
        const pugi::xml_parse_result r = cargar();
        const char* falta = r ? FaltaDeDocumento(doc) : r.description();
        if (!falta) return true;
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
        return doc.load_buffer(texto.data(), texto.size(), kOpciones, pugi::encoding_utf8);
    });
}

bool AnalizarXMLEnSitio(std::string& texto, pugi::xml_document& doc, std::string* motivo,
                        bool referencias) {
    const unsigned opciones = referencias ? kOpciones : kOpciones & ~pugi::parse_escapes;
    return Analizar(doc, motivo, [&] {
        return doc.load_buffer_inplace(texto.data(), texto.size(), opciones, pugi::encoding_utf8);
    });
}

}  // namespace mv
