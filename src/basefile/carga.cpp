#include "basefile/carga.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "basefile/familias.h"
#include "basefile/formas.h"
#include "basefile/lectura.h"
#include "common/cadenas.h"
#include "common/columna.h"
#include "common/texto_xml.h"
#include "model/quiniela.h"
#include "model/registro.h"
#include "model/temporadas.h"
#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/codificacion_texto.h"
#include "platform/lectura_acotada.h"
#include "platform/xml.h"

namespace mv {

namespace {

// The label of each filter's line in the report.
constexpr std::array<std::string_view, kNumFiltros> kEtiquetas{
    "NUMERO SIGNOS",    "SIGNOS SEGUIDOS",
    "INTERRUPCIONES",   "COLUMNAS BASE",
    "GRUPOS GENERALES", "VALORACIONES",
    "PAREJAS",          "TRIOS",
    "COINCIDENCIAS",    "CB RELACIONADAS",
    "DIFERENCIAS",      "SECUENCIAS",
    "FIGURAS",          "RESERVAS",
    "GRUPO DE CB",      "SUMAS EN CB",
    "DISTANCIAS",       "GRUPOS RELACIONADOS",
    "DIBUJOSVARIANTES", "CUARTETOS",
    "IF THEN",          "RANGOS"};

// The sections a whole load reads.
bool SeccionConocida(const std::string& n) {
    return n == "NOTA" || n == "NUMEROJORNADA" || n == "TEMPORADA" || n == "PARTIDOS" ||
           n == "COLUMNAGANADORA" || n == "BASEASCII" || n == "REDUCCION" || n == "FILTROS";
}

// Every node of the third level, in document order.
template <class F>
void RecorrerSecciones(const pugi::xml_document& doc, F&& f) {
    for (pugi::xml_node a : doc.children())
        for (pugi::xml_node b : a.children())
            for (pugi::xml_node c : b.children())
                if (c.type() == pugi::node_element) f(c);
}

// The base's signs from a pronostico text; false when it is none of the seven forms
// (the match then gets the "1" alone, so every match keeps a sign).
bool MarcarSignosPartido(QuinielaBase& base, int i, const std::string& texto) {
    const std::string t = Mayusculas(texto);
    static constexpr std::array<std::string_view, 7> kFormas{"1",  "X",  "2",  "1X",
                                                             "12", "X2", "1X2"};
    bool conocida = false;
    for (auto f : kFormas) conocida = conocida || t == f;
    if (!conocida) {
        base.signos[i] = {true, false, false};
        return false;
    }
    base.signos[i] = {t.find('1') != std::string::npos, t.find('X') != std::string::npos,
                      t.find('2') != std::string::npos};
    return true;
}

// The base's Pleno al 15 from a goal text; false when the text is not "a-b" with each side
// "0", "1", "2" or "M" (the missing or unknown parts are then "0").
bool PonerPlenoGoles(QuinielaBase& base, const std::string& texto) {
    base.plenoGoles = NormalizarPlenoGoles(Mayusculas(texto));
    return Mayusculas(texto) == base.plenoGoles;
}

void LeerPartidos(pugi::xml_node s, Combinacion& comb, bool aplicarBase, LecturaValores& l) {
    for (pugi::xml_node p : s.children()) {
        if (p.type() != pugi::node_element) continue;
        long long n = 0;
        if (!l.Entero(p, "numero", 1, 15, n)) continue;
        const int i = static_cast<int>(n) - 1;
        if (aplicarBase) {
            if (n == 15) {
                const pugi::xml_attribute g = p.attribute("pronosticoPLENOGOLES");
                const std::string texto = g ? l.Valor(g.value()) : "0-0";
                if (!PonerPlenoGoles(comb.base, texto))
                    l.Fallo("Pleno al 15 incorrecto '" + PrimerosCaracteres(texto, 20) +
                            "', se toma '" + comb.base.plenoGoles + "'");
            } else if (const char* bruto = l.Atributo(p, "pronostico")) {
                const std::string t = l.Valor(bruto);
                if (!MarcarSignosPartido(comb.base, i, t))
                    l.Fallo("Pronóstico desconocido '" + PrimerosCaracteres(t, 20) +
                            "' en el partido " + std::to_string(n) + ", se toma '1'");
            }
        }
        if (const char* e = l.Atributo(p, "equipos"))
            comb.base.equipos[i] = l.Texto(e, kCaracteresEquipo);
    }
}

void LeerColumnaGanadora(pugi::xml_node s, Combinacion& comb, LecturaValores& l) {
    if (const char* v = l.Atributo(s, "valor")) {
        const std::string t = l.Valor(v);
        for (int i = 0; i < kPartidos && i < static_cast<int>(t.size()); ++i) {
            const int c = CodigoSigno(t[i]);
            if (c >= 0) comb.ColumnaGanadora[i] = static_cast<std::uint8_t>(c);
        }
    }
    const pugi::xml_attribute g = s.attribute("valorPLENOGOLES");
    std::string dos = g ? l.Valor(g.value()) : "0-0";
    std::erase(dos, '-');
    comb.ColumnaGanadora[14] = static_cast<std::uint8_t>(CodificarPlenoGoles(dos));
}

// One child of Reduccion; false when it is none of the fourteen options.
void LeerOpcion(pugi::xml_node c, OpcionesReduccion& o, LecturaValores& l) {
    const std::string n = NombreMayusculas(c);
    long long v = 0;
    auto leer = [&](long long minimo, long long maximo) {
        return l.Entero(c, "valor", minimo, maximo, v);
    };
    constexpr long long k32 = 2147483647LL;
    if (n == "ALGORITMO") {
        if (leer(0, 2)) o.MetodoReduccion = static_cast<int>(v);
    } else if (n == "COLUMNAS") {
        if (leer(0, 1)) o.ColumnasReductoras = static_cast<int>(v);
    } else if (n == "TIPO") {
        if (leer(0, 5)) o.TipoReduccion = static_cast<int>(v);
    } else if (n == "PORCENTAJE") {
        if (leer(1, 100)) o.PorcentajeReduccion = static_cast<int>(v);
    } else if (n == "ACTIVARPORCENTAJE") {
        if (leer(0, 1)) o.ReduccionPorNumero = v == 1 ? 0 : 1;
    } else if (n == "NCOLUMNAS") {
        if (leer(1, k32)) o.NumeroColumnasReduccion = static_cast<long>(v);
    } else if (n == "APUESTASEXACTAS") {
        if (leer(0, 1)) o.ApuestasExactasReduccion = static_cast<int>(v);
    } else if (n == "NUMEROCICLO") {
        // The method 1 always starts from cycle 0.
        if (o.MetodoReduccion == 1)
            o.CicloInicialReduccion = 0;
        else if (leer(0, k32))
            o.CicloInicialReduccion = static_cast<long>(v);
    } else if (n == "ALEATORIO") {
        if (leer(0, 1)) o.BusquedaAleatoria = static_cast<int>(v);
    } else if (n == "SEMILLA") {
        if (leer(-k32 - 1, k32)) o.SemillaReduccion = static_cast<long>(v);
    } else if (n == "MASVARIANTES") {
        if (leer(0, 1)) o.MasVariantesReduccion = static_cast<int>(v);
    } else if (n == "ACTIVARCICLOS") {
        if (leer(0, 1)) o.CiclosActivados = static_cast<int>(v);
    } else if (n == "SECTOR") {
        if (leer(1, k32)) o.SectorReduccion = static_cast<long>(v);
    } else if (n == "PREMIOS") {
        if (leer(1, 4)) o.NumeroPremiosReduccion = static_cast<int>(v);
    }
}

// The whole load's reset, before anything of the file is applied.
void ReiniciarParaCarga(Combinacion& comb, const std::string& temporada) {
    comb.nota.clear();
    comb.jornada = 1;
    comb.temporada = temporada;
    if (!comb.desdeFichero) {
        comb.ficheroImportado = "Sin cargar";
        InicializarQuinielaBase(comb);
    }
    IniciarFiltro(comb.filtros, "");
    comb.opciones = OpcionesReduccion{};
    ReiniciarFiltros(comb);
}

// The report of a file that is not read as a base file: the loader's first line, then the
// cause when there is one in words ("Puede que..." when it is only not a base file).
ResultadoCarga NoEsBase(const std::string& causa = {}) {
    ResultadoCarga r;
    if (causa.empty()) {
        AnotarErrorCarga(r.informe, kErrorFichero, "FICHERO");
    } else {
        const std::string_view primera = kErrorFichero.substr(0, kErrorFichero.find('\r'));
        std::string t = std::string(primera) + "\r\n" + causa + ".";
        char& inicial = t[primera.size() + 2];
        if (inicial >= 'a' && inicial <= 'z') inicial = char(inicial - 'a' + 'A');
        AnotarErrorCarga(r.informe, t, "FICHERO");
    }
    return r;
}

// Parses the bytes into `doc`, in place in `texto` (which must outlive it); a text past the
// caps is refused whole, with its cause, before anything is copied. The tree holds the
// file's own bytes: a text in the code page is converted a piece at a time, only what the
// set-up keeps (cut to its room first), so it never costs a copy three times its size; the
// references of a text in any code are left for that conversion, one reading for all.
ResultadoCarga Analizar(std::string_view bytes, std::string& texto, pugi::xml_document& doc,
                        CodigoTexto& codigo) {
    // The cap is on the bytes, and on the UTF-8 a UTF-16 text becomes; its tags and attributes
    // are counted once it is UTF-8, where no byte of a character can pass for a quote or a "<".
    if (bytes.size() > kMaxBytesBase) return NoEsBase(TextoDemasiadoGrande(kMaxBytesBase));
    std::string_view documento;
    std::string causa;
    if (!TextoDeDocumento(bytes, documento, texto, kMaxBytesBase, causa)) return NoEsBase(causa);
    if (const std::string exceso = ExcesoBase(documento); !exceso.empty()) return NoEsBase(exceso);
    if (documento.data() != texto.data()) texto.assign(documento);
    std::string_view sinMarca(texto);
    codigo = CodigoDeTexto(sinMarca);
    texto.erase(0, texto.size() - sinMarca.size());
    if (!AnalizarXMLEnSitio(texto, doc)) return NoEsBase();
    ResultadoCarga r;
    r.aplicado = true;
    return r;
}

}  // namespace

std::string ExcesoBase(std::string_view bytes) {
    return ExcesoXML(bytes, kMaxBytesBase, kMaxPiezasBase);
}

int IndiceFiltroPorNombre(std::string_view nombre) {
    const std::string_view recortado = SinBlancos(nombre);
    if (recortado.size() > 32) return -1;  // no key is so long: a long name is not copied
    const std::string n = Mayusculas(recortado);
    for (const InfoFiltro& f : kRegistroFiltros)
        if (f.clave == n) return f.indice;
    return -1;
}

void LeerFiltroXML(pugi::xml_node filtro, Combinacion& comb, bool reemplazar, std::string& informe,
                   CodigoTexto codigo) {
    const int k =
        IndiceFiltroPorNombre(LecturaValores(codigo).Valor(filtro.attribute("nombre").value()));
    if (k < 0) return;
    LecturaFiltro l(filtro, k, comb.filtros, reemplazar, codigo);
    long long orden = 0;
    if (l.Entero(filtro, "orden", 1, kNumFiltros, orden))
        comb.OrdenFiltros[static_cast<std::size_t>(k + 1)] = static_cast<int>(orden);
    if (const char* a = l.Atributo(filtro, "activado")) {
        const std::string v = l.Valor(a);
        if (v == "0" || v == "1")
            comb.chkCondicionar[static_cast<std::size_t>(k)] = v == "1";
        else
            l.Fallo("Valor incorrecto '" + PrimerosCaracteres(std::string(v), 20) +
                    "' en 'activado' (0 o 1)");
    }
    try {
        FamiliaBaseDe(k).leer(l);
    } catch (...) {  // what was read stays, the rest is passed over
        l.Fallo("Error al leer el filtro (" + CausaExcepcionActual() + ")");
    }
    AnotarErrorCarga(informe, l.UltimoFallo(), kEtiquetas[static_cast<std::size_t>(k)]);
}

namespace {
ResultadoCarga Cargar(std::string_view bytes, Combinacion& comb, const PeticionCarga& peticion) {
    std::string texto;
    pugi::xml_document doc;
    CodigoTexto codigo = CodigoTexto::Utf8;
    if (ResultadoCarga a = Analizar(bytes, texto, doc, codigo); !a.aplicado) return a;
    const LecturaValores valores(codigo);

    const std::string clave = Recortar(peticion.clave);
    ResultadoCarga r;
    if (!clave.empty()) {
        // One filter: every Filtro element that names it, and nothing else of the file.
        const int k = IndiceFiltroPorNombre(clave);
        if (k < 0) return r;
        RecorrerSecciones(doc, [&](pugi::xml_node s) {
            if (NombreMayusculas(s) != "FILTROS") return;
            for (pugi::xml_node f : s.children()) {
                if (f.type() != pugi::node_element ||
                    IndiceFiltroPorNombre(valores.Valor(f.attribute("nombre").value())) != k)
                    continue;
                if (peticion.reemplazar) IniciarFiltro(comb.filtros, kRegistroFiltros[k].clave);
                LeerFiltroXML(f, comb, peticion.reemplazar, r.informe, codigo);
            }
        });
        r.aplicado = true;
        return r;
    }

    bool conocida = false;
    RecorrerSecciones(doc, [&](pugi::xml_node s) {
        conocida = conocida || SeccionConocida(NombreMayusculas(s));
    });
    if (!conocida) return NoEsBase();

    ReiniciarParaCarga(comb, peticion.temporada);
    const bool aplicarBase = !comb.desdeFichero;
    RecorrerSecciones(doc, [&](pugi::xml_node s) {
        const std::string n = NombreMayusculas(s);
        LecturaValores l(codigo);
        std::string etiqueta = n;
        if (n == "NOTA") {
            if (const char* t = l.Atributo(s, "texto")) comb.nota = l.Texto(t, kCaracteresNota);
        } else if (n == "NUMEROJORNADA" || n == "TEMPORADA") {
            if (const char* bruto = l.Atributo(s, "valor"); bruto && !SinBlancos(bruto).empty()) {
                const std::string v = l.Valor(bruto);
                if (n == "NUMEROJORNADA") {
                    long long j = 0;
                    if (l.ItemEntero(bruto, "valor", 1, 99, j)) comb.jornada = static_cast<int>(j);
                } else {
                    const auto lista = ListaTemporadas();
                    const std::string_view t = SinBlancos(v);
                    if (std::find(lista.begin(), lista.end(), t) != lista.end())
                        comb.temporada = std::string(t);
                    else
                        l.Fallo("Temporada desconocida '" + PrimerosCaracteres(t, 20) + "'");
                }
            }
        } else if (n == "PARTIDOS") {
            LeerPartidos(s, comb, aplicarBase, l);
        } else if (n == "COLUMNAGANADORA") {
            etiqueta = "COLUMNA GANADORA";
            LeerColumnaGanadora(s, comb, l);
        } else if (n == "BASEASCII") {
            if (!aplicarBase) return;
            etiqueta = "BASE ASCII";
            if (const char* v = l.Atributo(s, "valor")) {
                comb.ficheroImportado = l.Texto(v, kCaracteresRuta);
                const std::string t = Recortar(comb.ficheroImportado);
                r.avisoAscii = !t.empty() && Mayusculas(t) != "SIN CARGAR";
            }
        } else if (n == "REDUCCION") {
            for (pugi::xml_node c : s.children()) {
                if (c.type() != pugi::node_element) continue;
                LeerOpcion(c, comb.opciones, l);
                AnotarErrorCarga(r.informe, l.UltimoFallo(), "REDUCCION");
                l.LimpiarFallo();
            }
            return;
        } else if (n == "FILTROS") {
            for (pugi::xml_node f : s.children())
                if (f.type() == pugi::node_element) LeerFiltroXML(f, comb, true, r.informe, codigo);
            return;
        } else {
            return;
        }
        AnotarErrorCarga(r.informe, l.UltimoFallo(), etiqueta);
    });
    r.aplicado = true;
    return r;
}

}  // namespace

ResultadoCarga CargarQuinielaBase(std::string_view bytes, Combinacion& comb,
                                  const PeticionCarga& peticion) {
    try {
        return Cargar(bytes, comb, peticion);
    } catch (...) {  // whatever was read stays, the rest is passed over
        ResultadoCarga r;
        r.aplicado = true;
        AnotarErrorCarga(r.informe, "Error al leer el fichero (" + CausaExcepcionActual() + ")",
                         "FICHERO");
        return r;
    }
}

ResultadoCarga CargarQuinielaBaseDeFichero(const std::filesystem::path& ruta, Combinacion& comb,
                                           const PeticionCarga& peticion) {
    std::error_code ec;
    if (std::filesystem::file_size(ruta, ec) > kMaxBytesBase && !ec)
        return NoEsBase(TextoDemasiadoGrande(kMaxBytesBase));
    std::string bytes, error;
    if (!LeerDocumento(ruta, bytes, error, kMaxBytesBase)) return NoEsBase(error);
    return CargarQuinielaBase(bytes, comb, peticion);
}

}  // namespace mv
