#include "filters/cb/fichero_grupo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <pugixml.hpp>

#include "common/cadenas.h"
#include "common/columna.h"
#include "common/formato.h"
#include "common/texto_xml.h"
#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/referencias_xml.h"
#include "platform/codificacion_texto.h"
#include "platform/guardado_atomico.h"
#include "platform/lectura_acotada.h"
#include "platform/lista_xml.h"
#include "platform/xml.h"

namespace mv {

namespace {

constexpr const char* kCRLF = "\r\n";

char Letra(std::uint8_t codigo) {
    return codigo == 0 ? '1' : codigo == 1 ? 'X' : codigo == 2 ? '2' : ' ';
}

// A whole number within [minimo, maximo]: blanks around it, an optional sign, digits.
bool Entero(std::string_view texto, long long minimo, long long maximo, long long& valor) {
    const std::string_view t = RecortarEnSitio(texto);
    if (t.empty() || t.size() > 12) return false;
    std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    if (i == t.size()) return false;
    long long v = 0;
    const char* fin = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data() + i, fin, v);
    if (ec != std::errc() || p != fin) return false;
    if (t[0] == '-') v = -v;
    if (v < minimo || v > maximo) return false;
    valor = v;
    return true;
}

// A name or key of the file upper-cased, to be compared with ours; a longer one than any of
// ours is never copied and matches none.
std::string Clave(std::string_view s) { return s.size() > 32 ? std::string() : Mayusculas(s); }

// A value of the file quoted in a message: its first characters, in UTF-8.
std::string Corto(std::string_view s, CodigoTexto codigo) {
    bool entero = false;
    const std::string r = ValorXMLAUtf8(s, codigo, 20, &entero);
    return entero ? r : r + "...";
}

// Reads the `grupo` element; the match count s comes from `partidosActivos`, which
// must come before the columns. The tree holds the file's own bytes, in `codigo`.
AperturaGrupoCB LeerGrupo(pugi::xml_node grupo, CodigoTexto codigo) {
    AperturaGrupoCB r;
    GrupoCBFichero& g = r.grupo;
    for (int m = 1; m <= 14; ++m) g.partidos[m] = 1;
    auto fallo = [&](std::string e) {
        r.resultado = AperturaGrupoCB::Resultado::Fallo;
        r.error = std::move(e);
        r.grupo = {};
        return r;
    };
    auto atributo = [](pugi::xml_node n, const char* nombre) -> const char* {
        const pugi::xml_attribute a = n.attribute(nombre);
        return a ? a.value() : nullptr;
    };
    auto comparado = [codigo](std::string_view v, std::size_t caracteres, std::string& guardado) {
        return ValorXMLComparado(v, codigo, caracteres, guardado);
    };
    std::string guardado;
    auto numero = [&](pugi::xml_node n, const char* elemento, const char* nombre, long long min,
                      long long max, long long& v, std::string& error) {
        const char* a = atributo(n, nombre);
        if (!a) {
            error = std::string("falta el atributo '") + nombre + "' en '" + elemento + "'";
            return false;
        }
        if (!Entero(comparado(a, 64, guardado), min, max, v)) {
            error =
                std::string("valor incorrecto '") + Corto(a, codigo) + "' en '" + elemento + "'";
            return false;
        }
        return true;
    };

    long long total = 0;
    int s = -1;  // signs of the columns: set by partidosActivos
    std::size_t leidas = 0;
    std::vector<std::uint8_t> ocupada;
    std::string error;
    for (pugi::xml_node hijo : grupo.children()) {
        if (hijo.type() != pugi::node_element) continue;
        const std::string nombre = Clave(hijo.name());
        long long v = 0;
        if (nombre == "NOMBREFICHEROGRUPOCB") {
            const char* a = atributo(hijo, "valor");
            if (!a) return fallo("falta el atributo 'valor' en 'nombreFicheroGrupoCB'");
            // Only the name's first characters are kept, and only they are converted.
            g.fichero = ValorXMLAUtf8(a, codigo, 1024);
        } else if (nombre == "NUMEROCOLUMNASTOTALESGRUPOCB") {
            if (!numero(hijo, "numeroColumnasTotalesGrupoCB", "valor", 0, kGruposCBColumnasMaximo,
                        total, error))
                return fallo(error);
        } else if (nombre == "ACIERTOSMINIMOGRUPOCB") {
            if (!numero(hijo, "aciertosMinimoGrupoCB", "valor", INT32_MIN, INT32_MAX, v, error))
                return fallo(error);
            g.minColumnas = static_cast<std::int32_t>(v);
        } else if (nombre == "ACIERTOSMAXIMOGRUPOCB") {
            if (!numero(hijo, "aciertosMaximoGrupoCB", "valor", INT32_MIN, INT32_MAX, v, error))
                return fallo(error);
            g.maxColumnas = static_cast<std::int32_t>(v);
        } else if (nombre == "PARTIDOSACTIVOS") {
            if (leidas > 0) return fallo("los partidos están detrás de las columnas");
            const char* a = atributo(hijo, "valores");
            if (!a) return fallo("falta el atributo 'valores' en 'partidosActivos'");
            for (int m = 1; m <= 14; ++m) g.partidos[m] = 0;
            s = 0;
            if (!EnBlancoXML(a)) {
                // Each item is decoded alone; a list past fourteen items repeats one or
                // names no match, and ends there.
                RecorrerListaXML(a, std::size_t(-1), [&](std::string_view item) {
                    if (!Entero(comparado(item, 64, guardado), 1, 14, v))
                        error =
                            "partido incorrecto '" + Corto(item, codigo) + "' en 'partidosActivos'";
                    else if (g.partidos[v] == 1)
                        error = "partido repetido en 'partidosActivos'";
                    if (!error.empty()) return false;
                    g.partidos[v] = 1;
                    ++s;
                    return true;
                });
                if (!error.empty()) return fallo(error);
            }
        } else if (nombre == "COLUMNAS") {
            if (s < 0) return fallo("las columnas están delante de los partidos");
            for (pugi::xml_node c : hijo.children()) {
                if (c.type() != pugi::node_element) continue;
                if (leidas >= static_cast<std::size_t>(kGruposCBColumnasMaximo))
                    return fallo("hay más de " + FormatoCuenta(kGruposCBColumnasMaximo) +
                                 " columnas");
                if (!numero(c, "columna", "n", 1, kGruposCBColumnasMaximo, v, error))
                    return fallo(error);
                const auto k = static_cast<std::size_t>(v);
                if (g.columnas.size() < k) {
                    g.columnas.resize(k);
                    ocupada.resize(k, 0);
                }
                if (ocupada[k - 1])
                    return fallo("columna " + FormatoCuenta(double(k)) + " repetida");
                ocupada[k - 1] = 1;
                ++leidas;
                ColumnaGrupoCB& col = g.columnas[k - 1];
                const char* valor = atributo(c, "valor");
                if (!valor) return fallo("falta el atributo 'valor' en 'columna'");
                const std::string_view signos = comparado(valor, 14, guardado);
                for (int l = 0; l < 14; ++l) {
                    if (l >= s) {
                        col.signos[l] = 3;
                        continue;
                    }
                    const char ch = l < static_cast<int>(signos.size()) ? signos[l] : ' ';
                    if (ch == '1')
                        col.signos[l] = 0;
                    else if (ch == 'X')
                        col.signos[l] = 1;
                    else if (ch == '2')
                        col.signos[l] = 2;
                    else {
                        r.resultado = AperturaGrupoCB::Resultado::SignoErroneo;
                        r.grupo = {};
                        return r;
                    }
                }
                col.AciertosMin = 0;
                col.AciertosMax = 14;
                const char* ac = atributo(c, "aciertos");
                if (!ac) return fallo("falta el atributo 'aciertos' en 'columna'");
                // "min-max"; any other number of parts leaves 0-14.
                std::array<std::string_view, 2> partes;
                std::size_t n = 0;
                if (RecorrerListaXML(
                        ac, 2, [&](std::string_view t) { partes[n++] = t; }, '-') &&
                    n == 2) {
                    long long a = 0, b = 0;
                    if (!Entero(comparado(partes[0], 64, guardado), 0, 255, a) ||
                        !Entero(comparado(partes[1], 64, guardado), 0, 255, b))
                        return fallo("aciertos incorrectos '" + Corto(ac, codigo) +
                                     "' en 'columna'");
                    col.AciertosMin = static_cast<std::uint8_t>(a);
                    col.AciertosMax = static_cast<std::uint8_t>(b);
                }
            }
        }
    }
    if (static_cast<long long>(leidas) != total)
        return fallo("el número de columnas (" + FormatoCuenta(double(total)) +
                     ") no coincide con las columnas del fichero (" +
                     FormatoCuenta(double(leidas)) + ")");
    if (g.columnas.size() != leidas) return fallo("faltan columnas en la numeración");
    r.resultado = AperturaGrupoCB::Resultado::Leido;
    return r;
}

// Why a text cannot be read as a group file before it is parsed; "" when it may be one.
std::string Exceso(std::string_view bytes) {
    return ExcesoXML(bytes, kMaxBytesFicheroGrupoCB, kMaxPiezasFicheroGrupoCB);
}

// The same of bytes held whole before they are copied: a text in UTF-16 is held to the cap
// on its bytes here, and its tags and attributes are counted once it is UTF-8 (where no byte
// of a character can pass for a quote or a "<").
std::string ExcesoDeBytes(std::string_view bytes) {
    if (bytes.size() > kMaxBytesFicheroGrupoCB)
        return TextoDemasiadoGrande(kMaxBytesFicheroGrupoCB);
    const Codificacion c = CodificacionDe(bytes);
    return c == Codificacion::Utf16LE || c == Codificacion::Utf16BE ? std::string() : Exceso(bytes);
}

}  // namespace

int SignosColumnaGrupoCB(const ColumnaGrupoCB& c) {
    int s = 0;
    while (s < 14 && c.signos[s] < 3) ++s;
    return s;
}

int PartidosGrupoCB(const std::array<std::uint8_t, 16>& partidos) {
    int k = 0;
    for (int m = 1; m <= 14; ++m) k += partidos[m] == 1;
    return k;
}

GrupoCBFichero GrupoCBDeDefinicion(const DefGruposCB& d, int g) {
    GrupoCBFichero r;
    r.fichero = Recortar(d.GruposCBFichero[g]);
    r.minColumnas = d.GruposCBMinColumnas[g];
    r.maxColumnas = d.GruposCBMaxColumnas[g];
    r.partidos = d.GruposCBPartidos[g];
    const int n =
        std::clamp(d.GruposCBNumColumnas[g], 0, static_cast<int>(d.GruposCBColumnas[g].size()));
    r.columnas.assign(d.GruposCBColumnas[g].begin(), d.GruposCBColumnas[g].begin() + n);
    return r;
}

void PonerGrupoCB(DefGruposCB& d, int g, const GrupoCBFichero& grupo) {
    d.GruposCBFichero[g] = grupo.fichero;
    d.GruposCBMinColumnas[g] = grupo.minColumnas;
    d.GruposCBMaxColumnas[g] = grupo.maxColumnas;
    for (int m = 1; m <= 14; ++m) d.GruposCBPartidos[g][m] = grupo.partidos[m];
    d.GruposCBColumnas[g] = grupo.columnas;
    d.GruposCBNumColumnas[g] = static_cast<std::int32_t>(grupo.columnas.size());
}

std::string TextoFicheroGrupoCB(const GrupoCBFichero& grupo, int numero, int orden, bool activado,
                                const std::string& fecha, const std::string& hora) {
    std::string t;
    t.reserve(200 + grupo.columnas.size() * 64);
    auto linea = [&](const std::string& l) { t += l + kCRLF; };
    linea("<XML>");
    linea("<QuinielaBASE>");
    linea("<DatosGeneracionFicheroXML fecha='" + CodificarTextoXML(fecha) + "' hora='" +
          CodificarTextoXML(hora) + "'/>");
    linea("<Programa nombre='MarventoGoles' version='10Di4 (r04)' />");
    linea("<Filtros>");
    linea("<Filtro orden='" + std::to_string(orden) + "' nombre='GRUPODECB' activado='" +
          (activado ? "1" : "0") + "'>");
    // What cannot be written goes before the blanks are trimmed: "po1.xm \x01" is written
    // 'po1.xm', as its next save writes it, never 'po1.xm '.
    const std::string fichero = Recortar(TextoEscribibleXML(grupo.fichero));
    if (!fichero.empty()) {
        linea("<grupo numero='" + std::to_string(numero) + "' descripcion='' RESERVAS=''>");
        linea("<nombreFicheroGrupoCB valor='" + CodificarTextoXML(fichero) + "' />");
        linea("<numeroColumnasTotalesGrupoCB valor='" + std::to_string(grupo.columnas.size()) +
              "' />");
        linea("<aciertosMinimoGrupoCB valor='" + std::to_string(grupo.minColumnas) + "' />");
        linea("<aciertosMaximoGrupoCB valor='" + std::to_string(grupo.maxColumnas) + "' />");
        std::string lista;
        for (int m = 1; m <= 14; ++m)
            if (grupo.partidos[m] == 1) {
                if (!lista.empty()) lista += ',';
                lista += std::to_string(m);
            }
        linea("<partidosActivos valores='" + lista + "' />");
        linea("<columnas>");
        const int k = PartidosGrupoCB(grupo.partidos);
        for (std::size_t i = 0; i < grupo.columnas.size(); ++i) {
            const ColumnaGrupoCB& c = grupo.columnas[i];
            std::string valor;
            for (int l = 0; l < k; ++l) valor += Letra(c.signos[l]);
            linea("<columna n='" + std::to_string(i + 1) + "' valor='" + valor + "' aciertos='" +
                  std::to_string(c.AciertosMin) + "-" + std::to_string(c.AciertosMax) + "'/>");
        }
        linea("</columnas>");
        linea("</grupo>");
    }
    linea("</Filtro>");
    linea("</Filtros>");
    linea("</QuinielaBASE>");
    linea("</XML>");
    return t;
}

bool GuardarFicheroGrupoCB(const std::filesystem::path& ruta, const std::string& texto,
                           std::string& error) {
    try {
        error = Exceso(texto);
        if (!error.empty()) return false;
        pugi::xml_document doc;
        if (!doc.load_buffer(texto.data(), texto.size(), pugi::parse_default,
                             pugi::encoding_utf8)) {
            error = "el documento no es XML válido";
            return false;
        }
    } catch (...) {
        error = CausaExcepcionActual();
        return false;
    }
    return EscribirFicheroSeguro(ruta, texto, error);
}

namespace {

// Reads a group file's bytes, parsed where they are (the tree refers to them): no copy of
// the text is made, and of a file in the code page only what is kept is converted. A text
// in UTF-16 is put in UTF-8 in their place first (TextoDeDocumento).
AperturaGrupoCB LeerGrupoEnSusBytes(std::string& bytes) {
    AperturaGrupoCB r;
    try {
        if (!TextoDeDocumento(bytes, kMaxBytesFicheroGrupoCB, r.error)) return r;
        r.error = Exceso(bytes);
        if (!r.error.empty()) return r;
        std::string_view texto(bytes);
        const CodigoTexto codigo = CodigoDeTexto(texto);
        pugi::xml_document doc;
        const pugi::xml_parse_result p =
            doc.load_buffer_inplace(bytes.data() + (bytes.size() - texto.size()), texto.size(),
                                    kAnalisisSinReferencias, pugi::encoding_utf8);
        if (!p) {
            r.resultado = AperturaGrupoCB::Resultado::NoAnaliza;
            r.codigo = static_cast<int>(p.status);
            return r;
        }
        // Any names for the two outer levels; the first GRUPODECB filter whose first child
        // is a grupo counts.
        for (pugi::xml_node a : doc.children())
            for (pugi::xml_node b : a.children())
                for (pugi::xml_node c : b.children()) {
                    if (c.type() != pugi::node_element || !EsEnMayusculas(c.name(), "FILTROS"))
                        continue;
                    for (pugi::xml_node f : c.children()) {
                        std::string nombre;
                        if (f.type() != pugi::node_element ||
                            !EsEnMayusculas(ValorXMLComparado(f.attribute("nombre").value(), codigo,
                                                              32, nombre),
                                            "GRUPODECB"))
                            continue;
                        pugi::xml_node primero = f.first_child();
                        while (primero && primero.type() != pugi::node_element)
                            primero = primero.next_sibling();
                        if (primero && EsEnMayusculas(primero.name(), "GRUPO"))
                            return LeerGrupo(primero, codigo);
                    }
                }
        r.error = "el fichero no contiene ningún grupo de GRUPOS DE CBS";
        return r;
    } catch (...) {
        r = {};
        r.error = CausaExcepcionActual();
        return r;
    }
}

}  // namespace

AperturaGrupoCB LeerTextoGrupoCB(std::string_view bytes) {
    // A text past the cap is refused before it is copied.
    if (std::string error = ExcesoDeBytes(bytes); !error.empty()) {
        AperturaGrupoCB r;
        r.error = std::move(error);
        return r;
    }
    try {
        // A UTF-16 text is copied as its UTF-8 only, any other as it is.
        AperturaGrupoCB r;
        std::string_view texto;
        std::string copia;
        if (!TextoDeDocumento(bytes, texto, copia, kMaxBytesFicheroGrupoCB, r.error)) return r;
        if (texto.data() != copia.data()) copia.assign(texto);
        return LeerGrupoEnSusBytes(copia);
    } catch (...) {
        AperturaGrupoCB r;
        r.error = CausaExcepcionActual();
        return r;
    }
}

bool LeerApuestasGrupoCB(const std::filesystem::path& ruta, int k,
                         std::vector<ColumnaGrupoCB>& columnas, std::string& error) {
    columnas.clear();
    error.clear();
    if (k < 1 || k > 14) return false;
    try {
        LimitesLineas lim;
        lim.lineas = kGruposCBColumnasMaximo;
        lim.bytesLinea = 64;
        lim.bytesFichero = kMaxFicheroTexto;
        // Each column is kept as its line is read, in room for as many as the file's bytes
        // hold (k signs and a line end each): a list grown by doubling would cost three times.
        std::vector<ColumnaGrupoCB> r;
        r.reserve(LineasQueCaben(ruta, std::size_t(k) + 1, kGruposCBColumnasMaximo));
        bool primera = true;
        bool mala = false;  // a line whose first k characters are not all signs
        bool nulo = false;  // a NUL among them: no bets file
        const auto linea = [&](std::string_view l) {
            primera = false;
            // Past a line that is no column nothing is kept, but the file is still read to
            // its end: one too large is refused as such.
            if (mala) return true;
            if (ConNulo(l.substr(0, std::size_t(k)))) {
                nulo = true;
                r = {};
                return false;
            }
            ColumnaGrupoCB c;
            c.signos.fill(3);
            c.AciertosMin = 0;
            c.AciertosMax = 14;
            for (int p = 0; p < k; ++p) {
                const int s = p < static_cast<int>(l.size()) ? CodigoSigno(l[p]) : -1;
                if (s < 0) {
                    mala = true;
                    r = {};
                    return true;
                }
                c.signos[p] = static_cast<std::uint8_t>(s);
            }
            r.push_back(c);
            return true;
        };
        LineasLeidas leidas;
        if (!LeerLineas(ruta, lim, linea, leidas, error)) return false;
        if (nulo) {
            error = kCausaNulos;
            return false;
        }
        if (leidas.demasiadoGrande) {
            error = TextoDemasiadoGrande(kMaxFicheroTexto);
            return false;
        }
        if (primera) {
            error = "el fichero está vacío";
            return false;
        }
        if (mala) return false;
        columnas = std::move(r);
        return true;
    } catch (...) {
        columnas.clear();
        error = CausaExcepcionActual();
        return false;
    }
}

AperturaGrupoCB LeerFicheroGrupoCB(const std::filesystem::path& ruta) {
    std::string bytes, error;
    if (!LeerDocumento(ruta, bytes, error, kMaxBytesFicheroGrupoCB)) {
        AperturaGrupoCB r;
        r.error = error;
        return r;
    }
    return LeerGrupoEnSusBytes(bytes);
}

}  // namespace mv
