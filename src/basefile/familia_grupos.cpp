// Base-file sections of GRUPOS GENERALES (4), VALORACIONES (5) and GRUPOS RELACIONADOS (17).
// Each saved group is one `grupo` element. Replace mode places a group at its `numero`;
// add mode places the file's groups after the highest group holding anything, each read
// into a reset group.
#include <string>

#include "basefile/familias.h"
#include "common/cadenas.h"
#include "common/formato.h"
#include "model/registro.h"

namespace mv {

namespace {

// The six sets' element names, in the editors' row order.
constexpr const char* kNombresSets[6] = {"unos",      "equis",        "doses",
                                         "variantes", "int_normales", "int_seguidas"};
// Returns the position 0 to 5 that both writers and readers use to pair a name in kNombresSets
// with the set at the same position in Conjuntos or Condicion. Each stored name is uppercased
// before the compare, so the argument must already be uppercase: "INT_NORMALES" gives 4.
int IndiceSet(const std::string& mayusculas) {
    for (int q = 0; q < 6; ++q)
        if (mayusculas == Mayusculas(kNombresSets[q])) return q;
    // Any other name gives -1, and both readers skip that child element.
    return -1;
}

// Indexed by ValoracionesTipo. The writer puts an empty tipo text for any value outside 0 to 2,
// and the reader takes the type only from idtipo, never from this text.
constexpr const char* kTipos[3] = {"SUMAS", "PRODUCTOS", "LOGARITMOS"};
// Part p owns the bound tables 2p (min) and 2p+1 (max) of TablasCotas; for example sEquis, p = 2,
// uses tables 4 and 5.
constexpr const char* kPartes[4] = {"sTOTAL", "sUnos", "sEquis", "sDoses"};

// ---- Writing ----------------------------------------------------------------------

void EscribirGenerales(const DefGruposGenerales& d, Escritor& out) {
    // Groups run from 1 and index the tables directly, so entry 0 is never written.
    for (int g = 1; g <= kGruposGenerales; ++g) {
        // A group that TieneMiembros rejects is not written at all, so its name and activar flag
        // are not saved either.
        if (!d.TieneMiembros(g)) continue;
        const auto i = std::size_t(g);
        out.Linea("<grupo numero='" + Num(g) + "' descripcion='" +
                  CodificarTextoXML(d.GruposGeneralesNombre[i]) + "' activar='" +
                  Num(d.GruposGeneralesActivo[i]) + "' RESERVAS='' >");
        // Matches are listed from 1 to 15 and the sets from 0 to 15, the same ranges LeerGenerales
        // reads them with.
        out.Linea(Lista("partidosActivos", ListaFlags(d.GruposGeneralesPartidos[i], 1, 15)));
        const auto sets = d.Conjuntos(g);
        for (int q = 0; q < 6; ++q)
            out.Linea(Lista(kNombresSets[q], ListaFlags(*sets[std::size_t(q)], 0, 15)));
        out.Linea("</grupo>");
    }
}

void EscribirValoraciones(const DefValoraciones& d, Escritor& out) {
    // Interval bounds use this separator, while percentages always use a point; LeerIntervalo
    // accepts either mark.
    const char sep = Separadores().decimal;
    // Fetched once for all groups; it holds eight tables, a min and a max for each of the four
    // parts.
    const auto cotas = d.TablasCotas();
    for (int g = 1; g <= kGruposValoraciones; ++g) {
        if (!d.SeGuarda(g)) continue;
        const auto i = std::size_t(g);
        const int tipo = d.ValoracionesTipo[i];
        // Both the number and the name of the type are written, but only idtipo is read back.
        out.Linea("<grupo numero='" + Num(g) + "' idtipo='" + Num(tipo) + "' tipo='" +
                  (tipo >= 0 && tipo <= 2 ? kTipos[tipo] : "") + "' descripcion='" +
                  CodificarTextoXML(d.ValoracionesNombre[i]) + "' RESERVAS='' >");
        out.Linea(Lista("partidosActivos", ListaFlags(d.ValoracionesPartidos[i], 1, 15)));
        out.Linea("<valores>");
        // One line per match with "p1,pX,p2"; the reader splits it with Terna and checks each
        // value against 0 to 100.
        for (int m = 1; m <= 15; ++m)
            out.Linea("<valor numero='" + Num(m) + "' porcentajes='" +
                      DecimalPunto(d.ValoracionesPorcentaje1[i][std::size_t(m)]) + "," +
                      DecimalPunto(d.ValoracionesPorcentajeX[i][std::size_t(m)]) + "," +
                      DecimalPunto(d.ValoracionesPorcentaje2[i][std::size_t(m)]) + "' />");
        out.Linea("</valores>");
        out.Linea("<intervalos>");
        // Every interval is written, empty or not. With min -1.5 and max 2 and a "," separator,
        // sTOTAL becomes '-1,5-2', and LeerIntervalo splits it at the second "-".
        for (int k = 1; k <= kIntervalosValoracion; ++k) {
            std::string l = "<intervalo numero='" + Num(k) + "'";
            for (int p = 0; p < 4; ++p)
                l += Unir({" ", kPartes[p], "='",
                           NumeroLocale((*cotas[std::size_t(2 * p)])[i][std::size_t(k)], sep), "-",
                           NumeroLocale((*cotas[std::size_t(2 * p + 1)])[i][std::size_t(k)], sep),
                           "'"});
            out.Linea(l + " />");
        }
        out.Linea("</intervalos>");
        out.Linea("</grupo>");
    }
}

void EscribirRelacionados(const DefGruposRelacionados& d, Escritor& out) {
    for (int g = 1; g <= kGruposRelacionados; ++g) {
        // A group with conditions but no filled subgroup is skipped. Its description is always
        // written empty.
        if (d.SubgruposLlenos(g) == 0) continue;
        out.Linea("<grupo numero='" + Num(g) + "' descripcion='' RESERVAS='" +
                  LetraReserva(d.GruposRelacionadosReserva[std::size_t(g)]) + "' >");
        out.Linea("<subgrupos>");
        // The filled subgroups only, each numbered by the slot the loader puts it in (the
        // k-th one written goes to slot k), so that a set-up with an empty subgroup before
        // a filled one saves the text its load saves again; the check takes the filled
        // subgroups wherever they stand.
        for (int s = 1, k = 0; s <= 4; ++s) {
            const int f = DefGruposRelacionados::Fila(g, s);
            if (!d.SubgrupoLleno(f)) continue;
            // The number written is the row that Fila gives, not the position 1 to 4. The reader
            // ignores it and places subgroups only by their order.
            out.Linea("<subgrupo numero='" + Num(DefGruposRelacionados::Fila(g, ++k)) +
                      "' partidosActivos='" +
                      ListaFlags(d.GruposRelacionadosSubgrupos[std::size_t(f)], 1, 15) + "' />");
        }
        out.Linea("</subgrupos>");
        out.Linea("<condiciones>");
        // Conditions keep their own block number c, and the reader places them by that bloque
        // attribute.
        for (int c = 1; c <= 4; ++c) {
            const auto sets = d.Condicion(DefGruposRelacionados::Fila(g, c));
            for (int q = 0; q < 6; ++q) {
                const std::string v = ListaFlags(*sets[std::size_t(q)], 0, 15);
                // Empty sets are left out. In add mode the reader's reset clears them, so leaving
                // them out loses nothing there.
                if (v.empty()) continue;
                out.Linea(
                    Unir({"<", kNombresSets[q], " bloque='", Num(c), "' valores='", v, "' />"}));
            }
        }
        out.Linea("</condiciones>");
        out.Linea("</grupo>");
    }
}

// Any filter index other than the three handled here writes nothing.
void EscribirGrupos(int k, const DefinicionesFiltros& f, Escritor& out) {
    switch (k) {
        case kFiltroGruposGenerales:
            EscribirGenerales(f.gruposGenerales, out);
            break;
        case kFiltroValoraciones:
            EscribirValoraciones(f.valoraciones, out);
            break;
        case kFiltroGruposRelacionados:
            EscribirRelacionados(f.gruposRelacionados, out);
            break;
        default:
            break;
    }
}

// ---- Reading ----------------------------------------------------------------------

void LeerGenerales(LecturaFiltro& l, DefGruposGenerales& d) {
    // Only element children whose uppercased name is GRUPO are groups; text, comments and other
    // names are passed over.
    for (pugi::xml_node grupo : l.Elemento().children()) {
        if (grupo.type() != pugi::node_element || NombreMayusculas(grupo) != "GRUPO") continue;
        // A negative result ends the whole section, 0 passes this group over, and any other value
        // is the slot to fill.
        const int g = l.Bloque(grupo, kGruposGenerales);
        if (g < 0) break;
        if (g == 0) continue;
        const auto i = std::size_t(g);
        if (!l.Reemplazar()) {  // a group holding nothing, reset as it is
            d.GruposGeneralesPartidos[i] = {};
            for (Aciertos16* a : d.Conjuntos(g)) *a = {};
            d.GruposGeneralesNombre[i].clear();
            // After a reset a group is active, so a file group with no activar attribute loads as
            // active.
            d.GruposGeneralesActivo[i] = 1;
        }
        // The name changes only when the attribute is present, so in replace mode a missing
        // description keeps the stored name.
        if (const pugi::xml_attribute a = grupo.attribute("descripcion"))
            d.GruposGeneralesNombre[i] = l.Texto(a.value(), kCaracteresNombre);
        if (grupo.attribute("activar")) l.Interruptor(grupo, "activar", d.GruposGeneralesActivo[i]);
        const auto sets = d.Conjuntos(g);
        for (pugi::xml_node c : grupo.children()) {
            if (c.type() != pugi::node_element) continue;
            const std::string n = NombreMayusculas(c);
            if (n == "PARTIDOSACTIVOS") {
                l.Flags(c, "valores", d.GruposGeneralesPartidos[i], 1, 15, false);
            } else if (const int q = IndiceSet(n); q >= 0) {
                // Children named after one of the six sets fill that set; any other child is
                // ignored.
                l.Flags(c, "valores", *sets[std::size_t(q)], 0, 15);
            }
        }
    }
}

// "min-max", either bound with its own sign and with "," or "." as decimal mark: the
// separating "-" is the first one after the start that follows neither another "-" nor
// an exponent's "E".
bool LeerIntervalo(std::string_view t, double& min, double& max) {
    // The scan starts at 1 so that a leading "-" stays the sign of the first bound.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] != '-') continue;
        const char antes = t[i - 1];
        // A "-" right after "-" is the max's sign, and one after "e" is an exponent's. In "1e-3-2"
        // the "-" at index 2 is skipped and the split falls at index 4, giving 1e-3 and 2.
        if (antes == '-' || antes == 'e' || antes == 'E') continue;
        double a = 0, b = 0;
        // Only the first qualifying "-" is tried; if either half fails to parse, the whole text is
        // refused.
        if (!LeerDecimalTexto(t.substr(0, i), a) || !LeerDecimalTexto(t.substr(i + 1), b))
            return false;
        min = a;
        max = b;
        return true;
    }
    // A text with no separating "-" is not an interval.
    return false;
}

void LeerValoraciones(LecturaFiltro& l, DefValoraciones& d) {
    const auto cotas = d.TablasCotas();
    for (pugi::xml_node grupo : l.Elemento().children()) {
        if (grupo.type() != pugi::node_element || NombreMayusculas(grupo) != "GRUPO") continue;
        const int g = l.Bloque(grupo, kGruposValoraciones);
        if (g < 0) break;
        if (g == 0) continue;
        const auto i = std::size_t(g);
        if (!l.Reemplazar()) {  // reset as the filter's reset leaves it
            // A fresh default definition supplies the initial match flags, the only field not
            // reset to zero or empty here.
            const DefValoraciones nuevo;
            d.ValoracionesPartidos[i] = nuevo.ValoracionesPartidos[i];
            for (int s = 0; s < 3; ++s) d.TablaPorcentaje(s)[i] = {};
            for (auto* t : cotas) (*t)[i] = {};
            d.ValoracionesTipo[i] = kSumas;
            d.ValoracionesNombre[i].clear();
        }
        if (grupo.attribute("idtipo")) {
            long long t = 0;
            // An idtipo outside 0 to 2 is refused by Entero and leaves the reset or earlier type
            // in place.
            if (l.Entero(grupo, "idtipo", 0, 2, t)) d.ValoracionesTipo[i] = std::uint8_t(t);
        }
        if (const pugi::xml_attribute a = grupo.attribute("descripcion"))
            d.ValoracionesNombre[i] = l.Texto(a.value(), kCaracteresNombre);
        for (pugi::xml_node c : grupo.children()) {
            if (c.type() != pugi::node_element) continue;
            const std::string n = NombreMayusculas(c);
            if (n == "PARTIDOSACTIVOS") {
                // Without valores the match flags stay as they were; only a present list clears
                // them and reads them anew.
                if (!c.attribute("valores")) {
                    l.Atributo(c, "valores");  // noted
                    continue;
                }
                d.ValoracionesPartidos[i] = {};
                l.Flags(c, "valores", d.ValoracionesPartidos[i], 1, 15, false);
            } else if (n == "VALORES") {
                for (pugi::xml_node v : c.children()) {
                    if (v.type() != pugi::node_element) continue;
                    long long m = 0;
                    // A value whose numero is not in 1 to 15 is skipped whole.
                    if (!l.Entero(v, "numero", 1, 15, m)) continue;
                    const char* p = l.Atributo(v, "porcentajes");
                    if (!p) continue;
                    std::array<std::string_view, 3> items;
                    if (!Terna(p, items)) {
                        l.Fallo("Se esperaban tres porcentajes en 'porcentajes'");
                        continue;
                    }
                    for (int s = 0; s < 3; ++s) {
                        double x = 0;
                        const std::string item = l.Valor(items[std::size_t(s)]);
                        // Each of the three percentages is judged alone, so one bad value is
                        // reported while the others of its line are still stored.
                        if (!LeerDecimalTexto(item, x) || x < 0 || x > 100)
                            l.Fallo("Porcentaje no válido '" + PrimerosCaracteres(item, 40) +
                                    "' en 'porcentajes' (0 a 100)");
                        else
                            d.TablaPorcentaje(s)[i][std::size_t(m)] = x;
                    }
                }
            } else if (n == "INTERVALOS") {
                for (pugi::xml_node v : c.children()) {
                    if (v.type() != pugi::node_element) continue;
                    long long k = 0;
                    // Interval elements with a missing or out-of-range numero are skipped; within
                    // one, each of the four parts is optional.
                    if (!l.Entero(v, "numero", 1, kIntervalosValoracion, k)) continue;
                    for (int p = 0; p < 4; ++p) {
                        const char* bruto = l.Atributo(v, kPartes[p]);
                        if (!bruto) continue;
                        const std::string t = l.Valor(bruto);
                        double min = 0, max = 0;
                        if (!LeerIntervalo(t, min, max)) {
                            l.Fallo(std::string("Intervalo no válido '") +
                                    PrimerosCaracteres(t, 40) + "' en '" + kPartes[p] + "'");
                            continue;
                        }
                        (*cotas[std::size_t(2 * p)])[i][std::size_t(k)] = min;
                        (*cotas[std::size_t(2 * p + 1)])[i][std::size_t(k)] = max;
                    }
                }
            }
        }
    }
}

void LeerRelacionados(LecturaFiltro& l, DefGruposRelacionados& d) {
    for (pugi::xml_node grupo : l.Elemento().children()) {
        if (grupo.type() != pugi::node_element || NombreMayusculas(grupo) != "GRUPO") continue;
        const int g = l.Bloque(grupo, kGruposRelacionados);
        if (g < 0) break;
        if (g == 0) continue;
        // A reset clears all four subgroup rows of the group, their conditions, and the reserve
        // link.
        if (!l.Reemplazar()) {
            for (int s = 1; s <= 4; ++s) {
                const int f = DefGruposRelacionados::Fila(g, s);
                d.GruposRelacionadosSubgrupos[std::size_t(f)] = {};
                for (Aciertos16* a : d.Condicion(f)) *a = {};
            }
            d.GruposRelacionadosReserva[std::size_t(g)] = 0;
        }
        // Unlike GRUPOS GENERALES, this section reads RESERVAS; blanks are removed before
        // NumeroReserva converts the letter.
        if (const char* r = l.Atributo(grupo, "RESERVAS"))
            d.GruposRelacionadosReserva[std::size_t(g)] =
                std::int16_t(NumeroReserva(SinBlancos(l.Valor(r))));
        for (pugi::xml_node c : grupo.children()) {
            if (c.type() != pugi::node_element) continue;
            const std::string n = NombreMayusculas(c);
            if (n == "SUBGRUPOS") {
                // Placed by position: the k-th subgroup goes to slot k.
                int s = 0;
                for (pugi::xml_node sub : c.children()) {
                    if (sub.type() != pugi::node_element) continue;
                    // The fifth element is reported and ends the list; earlier subgroups are
                    // already stored.
                    if (++s > 4) {
                        l.Fallo("Más de 4 subgrupos en un grupo: los demás no se han leído");
                        break;
                    }
                    l.Flags(sub, "partidosActivos",
                            d.GruposRelacionadosSubgrupos[std::size_t(
                                DefGruposRelacionados::Fila(g, s))],
                            1, 15, false);
                }
            } else if (n == "CONDICIONES") {
                for (pugi::xml_node cond : c.children()) {
                    if (cond.type() != pugi::node_element) continue;
                    // Condition elements are recognised by a set name; any other name is ignored.
                    const int q = IndiceSet(NombreMayusculas(cond));
                    if (q < 0) continue;
                    long long b = 0;
                    // bloque must be 1 to 4 and picks the row Fila(g, b) whose condition set is
                    // filled.
                    if (!l.Entero(cond, "bloque", 1, 4, b)) continue;
                    l.Flags(cond, "valores",
                            *d.Condicion(DefGruposRelacionados::Fila(g, int(b)))[std::size_t(q)], 0,
                            15, false);
                }
            }
        }
    }
}

// The filter index of the section being read picks the reader, and other indices read nothing.
void LeerGrupos(LecturaFiltro& l) {
    DefinicionesFiltros& f = l.Defs();
    switch (l.Indice()) {
        case kFiltroGruposGenerales:
            LeerGenerales(l, f.gruposGenerales);
            break;
        case kFiltroValoraciones:
            LeerValoraciones(l, f.valoraciones);
            break;
        case kFiltroGruposRelacionados:
            LeerRelacionados(l, f.gruposRelacionados);
            break;
        default:
            break;
    }
}

}  // namespace

// Pairs this file's writer and reader for the three group sections.
const FamiliaBase kBaseGrupos{EscribirGrupos, LeerGrupos};

}  // namespace mv
