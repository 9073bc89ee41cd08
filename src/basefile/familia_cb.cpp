// Base-file sections of COLUMNAS BASE (3), CB RELACIONADAS (9), GRUPOS DE CBS (14) and SUMAS
// ACIERTOS CBS (15). The CBs of a CB RELACIONADAS or SUMAS group and its conditions are
// written without their gaps and read back by position, so a group comes back packed into
// its first slots; the checks count the filled CBs and the conditions in use wherever they
// stand, so a group conditions alike either way. GRUPOS DE CBS keeps its loaded columns in
// memory only: a group read from a base file names its file and holds no columns.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "basefile/familias.h"
#include "model/registro.h"

namespace mv {

namespace {

// The fifteen cells of a prognosis column joined by ",", as stored. A cell is kept as a
// file wrote it, quotes and all, so it is escaped: the saved file must load again.
std::string ListaCeldas(const FilasCB& f) {
    std::string s;
    for (int r = 1; r <= 15; ++r) {
        if (r > 1) s += ',';
        s += ItemLista(f[std::size_t(r)]);
    }
    return s;
}

// ---- Writing ----------------------------------------------------------------------

void EscribirColumnasBase(const DefColumnasBase& d, Escritor& out) {
    for (int c = 1; c <= kCBMaximo; ++c) {
        if (!d.ConCondicion(c)) continue;
        const auto i = std::size_t(c);
        out.Linea(Unir({"<cb numero='", Num(c), "' descripcion='", CodificarTextoXML(d.CBNombre[i]),
                        "' activar='", Num(d.CBActiva[i]), "' RESERVAS=''>"}));
        out.Linea(Lista("pronostico", ListaCeldas(d.CBSignos[i])));
        out.Linea(Lista("aciertosNormales", ListaFlags(d.CBAciertosNormales[i], 0, 15)));
        out.Linea(Lista("aciertosSeguidos", ListaFlags(d.CBAciertosSeguidos[i], 0, 15)));
        out.Linea(Lista("fallosSeguidos", ListaFlags(d.CBFallosSeguidos[i], 0, 15)));
        out.Linea("</cb>");
    }
}

// The `cb` lines of a group's filled CBs, each numbered as in the table by the slot the
// loader puts it in (the k-th one written goes to the group's k-th), so that a group with
// an empty CB before a filled one saves the text its load saves again.
void EscribirColumnas(const std::vector<FilasCB>& signos, int g, Escritor& out) {
    out.Linea("<columnas>");
    for (int s = 1, k = 0; s <= kCBPorGrupo; ++s) {
        const FilasCB& f = signos[std::size_t(kCBPorGrupo * (g - 1) + s)];
        if (!FilasConSignos(f)) continue;
        out.Linea(Unir({"<cb numero='", Num(kCBPorGrupo * (g - 1) + ++k), "' pronosticos='",
                        ListaCeldas(f), "' />"}));
    }
    out.Linea("</columnas>");
}

// A group is written when it is in use or linked to a reserve: a linked group counts as a
// member of its reserve even with no CB, so dropping it would change the reserve's run.
void EscribirRelacionadas(const DefCBRelacionadas& d, Escritor& out) {
    for (int g = 1; g <= kCBRelGrupos; ++g) {
        if (!d.GrupoEnUso(g) && d.CBRelacionadasReserva[std::size_t(g)] == 0) continue;
        out.Linea(AbreGrupo(g, LetraReserva(d.CBRelacionadasReserva[std::size_t(g)])));
        EscribirColumnas(d.CBRelacionadasSignos, g, out);
        out.Linea("<aciertos>");
        for (int s = 1; s <= kCBPorGrupo; ++s) {
            const std::string l =
                ListaFlags(d.CBRelacionadasAciertos[std::size_t(kCBPorGrupo * (g - 1) + s)], 0, 15);
            if (!l.empty()) out.Linea(Lista("aciertosCB", l));
        }
        out.Linea("</aciertos>");
        out.Linea("</grupo>");
    }
}

void EscribirGruposCB(const DefGruposCB& d, Escritor& out) {
    for (int g = 1; g <= kGruposCBMaximo; ++g) {
        const auto i = std::size_t(g);
        // A name of nothing XML can hold is no name: the group would come back without one
        // and the next save would leave it out.
        if (TextoEscribibleXML(d.GruposCBFichero[i]).empty()) continue;
        out.Linea(AbreGrupo(g, ""));
        // Escaped, so that a file name holding "&" or "'" cannot spoil the document.
        out.Linea(Valor("nombreFicheroGrupoCB", CodificarTextoXML(d.GruposCBFichero[i])));
        out.Linea("<numeroColumnasTotalesGrupoCB valor='0' />");
        out.Linea(Valor("aciertosMinimoGrupoCB", Num(d.GruposCBMinColumnas[i])));
        out.Linea(Valor("aciertosMaximoGrupoCB", Num(d.GruposCBMaxColumnas[i])));
        out.Linea(Lista("partidosActivos", ListaFlags(d.GruposCBPartidos[i], 1, 15)));
        out.Linea("</grupo>");
    }
}

void EscribirSumas(const DefSumasCB& d, Escritor& out) {
    for (int g = 1; g <= kSumasCBGrupos; ++g) {
        if (!d.GrupoConSignos(g)) continue;
        out.Linea(AbreGrupo(g, ""));
        EscribirColumnas(d.SumasCBSignos, g, out);
        out.Linea("<intervalos>");
        for (int k = 1; k <= kSumasCBIntervalos; ++k)
            out.Linea(Unir({"<intervalo numero='", Num(k), "' sumaAciertos='",
                            Num(d.SumasCBMinimo[std::size_t(g)][std::size_t(k)]), "-",
                            Num(d.SumasCBMaximo[std::size_t(g)][std::size_t(k)]), "'/>"}));
        out.Linea("</intervalos>");
        out.Linea("</grupo>");
    }
}

void EscribirCB(int k, const DefinicionesFiltros& f, Escritor& out) {
    switch (k) {
        case kFiltroColumnasBase:
            EscribirColumnasBase(f.columnasBase, out);
            break;
        case kFiltroCBRelacionadas:
            EscribirRelacionadas(f.cbRelacionadas, out);
            break;
        case kFiltroGruposCB:
            EscribirGruposCB(f.gruposCB, out);
            break;
        case kFiltroSumasCB:
            EscribirSumas(f.sumasCB, out);
            break;
        default:
            break;
    }
}

// ---- Reading ----------------------------------------------------------------------

// A cell list: item r goes, as the set-up keeps a text, to row r; rows past the last item keep
// their value; items past row 15 are noted and dropped.
void LeerCeldas(LecturaFiltro& l, pugi::xml_node n, const char* nombre, FilasCB& filas) {
    const char* v = l.Atributo(n, nombre);
    if (!v || *v == '\0') return;
    int r = 1;
    l.Items(v, nombre, 15, [&](std::string_view item) {
        filas[std::size_t(r++)] = l.Texto(item, kCaracteresCelda);
    });
}

// The block a block element fills. In replace mode a `numero` above the filter's last
// block passes the element over quietly (what a longer table elsewhere may have written).
int BloqueCB(LecturaFiltro& l, pugi::xml_node e, int maximo) {
    if (l.Reemplazar()) {
        long long n = 0;
        if (LeerEnteroTexto(l.Valor(e.attribute("numero").value()), n) && n > maximo) return 0;
    }
    return l.Bloque(e, maximo);
}

// The children of a group's `columnas` (or `aciertos`) element, whatever their names, by
// position: at most eight, so that none reaches the next group's slots.
template <class F>
void PorPosicion(LecturaFiltro& l, pugi::xml_node contenedor, F&& leer) {
    int s = 0;
    for (pugi::xml_node e : contenedor.children()) {
        if (e.type() != pugi::node_element) continue;
        if (++s > kCBPorGrupo) {
            l.Fallo("Más de 8 elementos en <" + std::string(contenedor.name()) + ">");
            return;
        }
        leer(e, s);
    }
}

void LeerColumnasBase(LecturaFiltro& l, DefColumnasBase& d) {
    for (pugi::xml_node e : l.Elemento().children()) {
        if (NombreMayusculas(e) != "CB") continue;
        const int c = l.Bloque(e, kCBMaximo);
        if (c < 0) break;
        if (c == 0) continue;
        const auto i = std::size_t(c);
        if (!l.Reemplazar()) {
            d.CBSignos[i] = FilasVacias();
            d.CBAciertosNormales[i] = {};
            d.CBAciertosSeguidos[i] = {};
            d.CBFallosSeguidos[i] = {};
            d.CBNombre[i].clear();
            d.CBActiva[i] = 1;
        }
        if (e.attribute("activar")) {
            long long a = 0;
            if (l.Entero(e, "activar", 0, 255, a)) d.CBActiva[i] = std::uint8_t(a);
        }
        if (const char* t = l.Atributo(e, "descripcion"))
            d.CBNombre[i] = l.Texto(t, kCaracteresNombre);
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "PRONOSTICO")
                LeerCeldas(l, h, "valores", d.CBSignos[i]);
            else if (n == "ACIERTOSNORMALES")
                l.Flags(h, "valores", d.CBAciertosNormales[i], 0, 15);
            else if (n == "ACIERTOSSEGUIDOS")
                l.Flags(h, "valores", d.CBAciertosSeguidos[i], 0, 15);
            else if (n == "FALLOSSEGUIDOS")
                l.Flags(h, "valores", d.CBFallosSeguidos[i], 0, 15);
        }
    }
}

void LeerRelacionadas(LecturaFiltro& l, DefCBRelacionadas& d) {
    for (pugi::xml_node e : l.Elemento().children()) {
        if (NombreMayusculas(e) != "GRUPO") continue;
        const int g = BloqueCB(l, e, kCBRelGrupos);
        if (g < 0) break;
        if (g == 0) continue;
        const int base = kCBPorGrupo * (g - 1);
        if (!l.Reemplazar())
            for (int s = 1; s <= kCBPorGrupo; ++s) {
                d.CBRelacionadasSignos[std::size_t(base + s)] = FilasVacias();
                d.CBRelacionadasAciertos[std::size_t(base + s)] = {};
            }
        d.CBRelacionadasReserva[std::size_t(g)] =
            std::int16_t(NumeroReserva(l.Valor(e.attribute("RESERVAS").value())));
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "COLUMNAS")
                PorPosicion(l, h, [&](pugi::xml_node cb, int s) {
                    LeerCeldas(l, cb, "pronosticos", d.CBRelacionadasSignos[std::size_t(base + s)]);
                });
            else if (n == "ACIERTOS")
                PorPosicion(l, h, [&](pugi::xml_node a, int s) {
                    l.Flags(a, "valores", d.CBRelacionadasAciertos[std::size_t(base + s)], 0, 15,
                            false);
                });
        }
    }
}

void LeerGruposCB(LecturaFiltro& l, DefGruposCB& d) {
    for (pugi::xml_node e : l.Elemento().children()) {
        if (NombreMayusculas(e) != "GRUPO") continue;
        // The group is its `numero` in both modes: this filter has no adding load.
        long long g = 0;
        if (!l.Entero(e, "numero", 1, kGruposCBMaximo, g)) continue;
        const auto i = std::size_t(g);
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            long long x = 0;
            if (n == "NOMBREFICHEROGRUPOCB") {
                if (const char* t = l.Atributo(h, "valor"))
                    d.GruposCBFichero[i] = l.Texto(t, kCaracteresRuta);
            } else if (n == "NUMEROCOLUMNASTOTALESGRUPOCB") {
                // The file never carries the loaded columns, whatever count it states.
                d.GruposCBNumColumnas[i] = 0;
            } else if (n == "ACIERTOSMINIMOGRUPOCB") {
                if (l.Entero(h, "valor", INT32_MIN, INT32_MAX, x))
                    d.GruposCBMinColumnas[i] = std::int32_t(x);
            } else if (n == "ACIERTOSMAXIMOGRUPOCB") {
                if (l.Entero(h, "valor", INT32_MIN, INT32_MAX, x))
                    d.GruposCBMaxColumnas[i] = std::int32_t(x);
            } else if (n == "PARTIDOSACTIVOS") {
                for (int m = 1; m <= 15; ++m) d.GruposCBPartidos[i][std::size_t(m)] = 0;
                l.Flags(h, "valores", d.GruposCBPartidos[i], 1, 15, false);
            }
        }
    }
}

void LeerSumas(LecturaFiltro& l, DefSumasCB& d) {
    for (pugi::xml_node e : l.Elemento().children()) {
        if (NombreMayusculas(e) != "GRUPO") continue;
        const int g = BloqueCB(l, e, kSumasCBGrupos);
        if (g < 0) break;
        if (g == 0) continue;
        const int base = kCBPorGrupo * (g - 1);
        if (!l.Reemplazar()) {
            for (int s = 1; s <= kCBPorGrupo; ++s)
                d.SumasCBSignos[std::size_t(base + s)] = FilasVacias();
            d.SumasCBMinimo[std::size_t(g)] = {};
            d.SumasCBMaximo[std::size_t(g)] = {};
        }
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "COLUMNAS") {
                PorPosicion(l, h, [&](pugi::xml_node cb, int s) {
                    LeerCeldas(l, cb, "pronosticos", d.SumasCBSignos[std::size_t(base + s)]);
                });
            } else if (n == "INTERVALOS") {
                for (pugi::xml_node iv : h.children()) {
                    if (iv.type() != pugi::node_element) continue;
                    long long k = 0;
                    if (!l.Entero(iv, "numero", 1, kSumasCBIntervalos, k)) continue;
                    const char* v = l.Atributo(iv, "sumaAciertos");
                    if (!v) continue;
                    std::array<std::string_view, 2> partes;
                    std::size_t n = 0;
                    if (!RecorrerListaXML(
                            v, 2, [&](std::string_view t) { partes[n++] = t; }, '-') ||
                        n != 2)
                        continue;  // not a "min-max": passed over quietly
                    long long x = 0;
                    if (l.ItemEntero(partes[0], "sumaAciertos", INT32_MIN, INT32_MAX, x))
                        d.SumasCBMinimo[std::size_t(g)][std::size_t(k)] = std::int32_t(x);
                    if (l.ItemEntero(partes[1], "sumaAciertos", INT32_MIN, INT32_MAX, x))
                        d.SumasCBMaximo[std::size_t(g)][std::size_t(k)] = std::int32_t(x);
                }
            }
        }
    }
}

void LeerCB(LecturaFiltro& l) {
    DefinicionesFiltros& f = l.Defs();
    switch (l.Indice()) {
        case kFiltroColumnasBase:
            LeerColumnasBase(l, f.columnasBase);
            break;
        case kFiltroCBRelacionadas:
            LeerRelacionadas(l, f.cbRelacionadas);
            break;
        case kFiltroGruposCB:
            LeerGruposCB(l, f.gruposCB);
            break;
        case kFiltroSumasCB:
            LeerSumas(l, f.sumasCB);
            break;
        default:
            break;
    }
}

}  // namespace

const FamiliaBase kBaseCB{EscribirCB, LeerCB};

}  // namespace mv
