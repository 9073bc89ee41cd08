// Base-file sections of the filters the engine checks itself: NUMERO SIGNOS (0), SIGNOS
// SEGUIDOS (1), INTERRUPCIONES (2), PAREJAS (6), TRIOS (7), DISTANCIAS (16), CUARTETOS (19)
// and RANGOS (21). None of them has blocks numbered by the reader, so a call in add mode
// reads exactly as one in replace mode.
#include <string>

#include "basefile/familias.h"
#include "common/cadenas.h"
#include "common/formato.h"
#include "filters/patterns/patrones.h"
#include "model/registro.h"

namespace mv {

namespace {

// ---- Writing ----------------------------------------------------------------------

// The four rows and the Pleno flag of NUMERO SIGNOS and SIGNOS SEGUIDOS.
void EscribirCuatroFilas(const Aciertos16& unos, const Aciertos16& equis, const Aciertos16& doses,
                         const Aciertos16& variantes, std::uint8_t pleno, Escritor& out) {
    // Each row lists which counts 0..15 are accepted. LeerCuatroFilas matches these rows by their
    // upper-cased names, so the order of the lines does not matter when the file is read back.
    out.Linea(Lista("unos", ListaFlags(unos, 0, 15)));
    out.Linea(Lista("equis", ListaFlags(equis, 0, 15)));
    out.Linea(Lista("doses", ListaFlags(doses, 0, 15)));
    out.Linea(Lista("variantes", ListaFlags(variantes, 0, 15)));
    // The Pleno flag is written as a plain number and is read back with Interruptor from the
    // PLENOAL15ACTIVADO child.
    out.Linea(Valor("Plenoal15activado", Num(pleno)));
}

// One line per kind in use of a pattern table: `elemento` numero, label and its counts.
template <class Tabla, class Etiquetas>
void EscribirTipos(std::string_view elemento, const Tabla& tabla, const Etiquetas& etiquetas,
                   int tipos, int maxCuenta, Escritor& out) {
    // Kinds are numbered from 1, so the table is indexed by k itself while the label list, which
    // starts at 0, is indexed by k - 1. For kind 1 the label is etiquetas[0].
    for (int k = 1; k <= tipos; ++k) {
        const std::string l = ListaFlags(tabla[static_cast<std::size_t>(k)], 0, maxCuenta);
        // A kind with no accepted count writes no line at all. LeerTipos then never touches that
        // kind's slot, so the slot keeps whatever the table held before the read.
        if (l.empty()) continue;
        // The element name only serves a human reader: LeerTipos ignores it and keys each entry on
        // numero alone.
        out.Linea(Unir({"<", elemento, " numero='", Num(k), "' descripcion='",
                        etiquetas[static_cast<std::size_t>(k - 1)], "' aciertos='", l, "' />"}));
    }
}

void EscribirParejas(const DefParejas& d, Escritor& out) {
    out.Linea("<parejasNOSOLAPADAS>");
    // These kind counts and count ranges must match the ones LeerParejas passes to LeerTipos, or a
    // written file would not read back to the same table. Here that is 9 kinds, with counts 0..7
    // for non-overlapping pairs and 0..14 for overlapping ones.
    EscribirTipos("pareja", d.ParejasNOSolapadas, EtiquetasParejas(), 9, 7, out);
    out.Linea("</parejasNOSOLAPADAS>");
    out.Linea(Elemento("parejasNOSOLAPADASAcertadas", "aciertos",
                    ListaFlags(d.ParejasNOSolapadasAcertadas, 0, 9)));
    // Slot 0 of ParejasAciertosConjuntos belongs to the non-overlapping pairs and slot 1, below,
    // to the overlapping ones. LeerParejas uses the same split.
    out.Linea(
        Valor("parejasNOSOLAPADASAciertosConjuntosActivado", Num(d.ParejasAciertosConjuntos[0])));
    out.Linea("<parejasSOLAPADAS>");
    EscribirTipos("pareja", d.ParejasSolapadas, EtiquetasParejas(), 9, 14, out);
    out.Linea("</parejasSOLAPADAS>");
    out.Linea(Elemento("parejasSOLAPADASAcertadas", "aciertos",
                    ListaFlags(d.ParejasSolapadasAcertadas, 0, 9)));
    out.Linea(Valor("parejasSOLAPADASPlenoal15activado", Num(d.ParejasPleno)));
    out.Linea(
        Valor("parejasSOLAPADASAciertosConjuntosActivado", Num(d.ParejasAciertosConjuntos[1])));
    out.Linea("<parejasPORPARTIDO>");
    // A group is written only if at least one of its subgroups accepts some count. A group left
    // out is never passed to LeerGrupoParejas on reading, so its slots keep their previous values.
    for (int g = 1; g <= kGruposParejasPorPartido; ++g) {
        bool enUso = false;
        for (int s = 1; s <= kSubgruposParejasPorPartido; ++s)
            if (!ListaFlags(d.ParejasPorPartidoAciertos[g][s], 0, 7).empty()) enUso = true;
        if (!enUso) continue;
        out.Linea("<grupo numero='" + Num(g) + "' >");
        out.Linea("<parejas>");
        // Once a group is in use, all seven pairs are written with nine comma-separated numbers
        // each, zeros included. LeerGrupoParejas reads them back through Posiciones with the
        // bounds 1..9 and 0..kSubgruposParejasPorPartido.
        for (int p = 1; p <= 7; ++p) {
            std::string v;
            for (int i = 1; i <= 9; ++i) {
                if (i > 1) v += ',';
                v += Num(d.ParejasPorPartidoSubgrupo[g][p][i]);
            }
            out.Linea("<pareja numero='" + Num(p) + "' valores='" + v + "' />");
        }
        out.Linea("</parejas>");
        std::string orden;
        // All fourteen entries of the match order are written, and on reading Posiciones is given
        // 1..14 for both bounds.
        for (int i = 1; i <= 14; ++i) {
            if (i > 1) orden += ',';
            orden += Num(d.ParejasPorPartidoOrden[g][i]);
        }
        out.Linea("<partidos orden='" + orden + "' />");
        out.Linea("<subgrupos>");
        // Every subgroup of a group in use is written, empty ones included, so an empty subgroup
        // produces valores=''.
        for (int s = 1; s <= kSubgruposParejasPorPartido; ++s)
            out.Linea("<subgrupo numero='" + Num(s) + "' valores='" +
                      ListaFlags(d.ParejasPorPartidoAciertos[g][s], 0, 7) + "' />");
        out.Linea("</subgrupos>");
        out.Linea("</grupo>");
    }
    out.Linea("</parejasPORPARTIDO>");
}

void EscribirTrios(const DefTrios& d, Escritor& out) {
    out.Linea("<triosNOSOLAPADOS>");
    // Trios use 27 kinds, with counts 0..5 when not overlapping and 0..13 when overlapping, the
    // same bounds LeerTrios passes.
    EscribirTipos("trio", d.TriosNOSolapados, EtiquetasTrios(), 27, 5, out);
    out.Linea("</triosNOSOLAPADOS>");
    out.Linea(Elemento("triosNOSOLAPADOSAcertados", "aciertos",
                    ListaFlags(d.TriosNOSolapadosAcertados, 0, 27)));
    // TriosPleno and TriosAciertosConjuntos are both split by slot: 0 for non-overlapping trios
    // and 1 for overlapping ones.
    out.Linea(Valor("triosNOSOLAPADOSPlenoal15activado", Num(d.TriosPleno[0])));
    out.Linea(Valor("triosNOSOLAPADOSAciertosConjuntosActivado", Num(d.TriosAciertosConjuntos[0])));
    out.Linea("<triosSOLAPADOS>");
    EscribirTipos("trio", d.TriosSolapados, EtiquetasTrios(), 27, 13, out);
    out.Linea("</triosSOLAPADOS>");
    out.Linea(
        Elemento("triosSOLAPADOSAcertados", "aciertos", ListaFlags(d.TriosSolapadosAcertados, 0, 27)));
    out.Linea(Valor("triosSOLAPADOSPlenoal15activado", Num(d.TriosPleno[1])));
    out.Linea(Valor("triosSOLAPADOSAciertosConjuntosActivado", Num(d.TriosAciertosConjuntos[1])));
}

void EscribirRangos(const DefRangos& d, Escritor& out) {
    // The two amounts are written with the locale's decimal separator, while the percentages below
    // always use a point. LeerRangos reads the amounts with Decimal and the percentages with
    // LeerDecimalTexto.
    const char sep = Separadores().decimal;
    out.Linea(Valor("Recaudacion", NumeroLocale(d.RangosRecaudacion, sep)));
    out.Linea(Valor("Destinado14", NumeroLocale(d.RangosDestinado14, sep)));
    out.Linea("<Porcentajes>");
    // One line is written per m from 1 to 15, holding three percentages in the order 1, X, 2.
    // LeerRangos splits them with Terna and stores them in the same order.
    for (int m = 1; m <= 15; ++m)
        out.Linea("<valor numero='" + Num(m) + "' porcentajes='" +
                  DecimalPunto(d.RangosPorcentaje1[m]) + "," +
                  DecimalPunto(d.RangosPorcentajeX[m]) + "," +
                  DecimalPunto(d.RangosPorcentaje2[m]) + "' />");
    out.Linea("</Porcentajes>");
    std::string r;
    // The accepted ranges 0..100 are listed by hand, taking only entries equal to exactly 1. For
    // example, accepted ranges 3 and 50 give "3,50", and no accepted range gives an empty list.
    for (int i = 0; i <= 100; ++i)
        if (d.RangosAceptados[i] == 1) {
            if (!r.empty()) r += ',';
            r += Num(i);
        }
    out.Linea(Lista("Rangos", r));
}

// Writes the children for the eight filters this family handles. Any other k falls to default and
// writes nothing, so its element holds only what the frame writes.
void EscribirSignos(int k, const DefinicionesFiltros& f, Escritor& out) {
    switch (k) {
        case kFiltroNumeroSignos: {
            const auto& d = f.numeroSignos;
            EscribirCuatroFilas(d.NumeroSignosUnos, d.NumeroSignosEquis, d.NumeroSignosDoses,
                                d.NumeroSignosVariantes, d.NumeroSignosPleno, out);
            break;
        }
        case kFiltroSignosSeguidos: {
            const auto& d = f.signosSeguidos;
            EscribirCuatroFilas(d.SignosSeguidosUnos, d.SignosSeguidosEquis, d.SignosSeguidosDoses,
                                d.SignosSeguidosVariantes, d.SignosSeguidosPleno, out);
            break;
        }
        case kFiltroInterrupciones: {
            const auto& d = f.interrupciones;
            out.Linea(Lista("normales", ListaFlags(d.InterrupcionesNormales, 0, 15)));
            out.Linea(Lista("seguidas", ListaFlags(d.InterrupcionesSeguidas, 0, 15)));
            out.Linea(Valor("Plenoal15activado", Num(d.InterrupcionesPleno)));
            break;
        }
        case kFiltroParejas:
            EscribirParejas(f.parejas, out);
            break;
        case kFiltroTrios:
            EscribirTrios(f.trios, out);
            break;
        // Distancias has the same four rows plus Pleno as the other sign filters but uses its own
        // element names, so it cannot share EscribirCuatroFilas, whose names are fixed.
        case kFiltroDistancias: {
            const auto& d = f.distancias;
            out.Linea(Lista("DistanciaUnos", ListaFlags(d.DistanciasUnos, 0, 15)));
            out.Linea(Lista("DistanciaEquis", ListaFlags(d.DistanciasEquis, 0, 15)));
            out.Linea(Lista("DistanciaDoses", ListaFlags(d.DistanciasDoses, 0, 15)));
            out.Linea(
                Lista("DistanciaVariantes", ListaFlags(d.DistanciasVariantes, 0, 15)));
            out.Linea(Valor("Plenoal15activado", Num(d.DistanciasPleno)));
            break;
        }
        case kFiltroCuartetos:
            out.Linea("<cuartetos>");
            EscribirTipos("cuarteto", f.cuartetos.CuartetosApariciones, EtiquetasCuartetos(), 81,
                          11, out);
            out.Linea("</cuartetos>");
            break;
        case kFiltroRangos:
            EscribirRangos(f.rangos, out);
            break;
        default:
            break;
    }
}

// ---- Reading ----------------------------------------------------------------------

// The entries of a pattern container: each child, whatever its name, is kind `numero`
// (1..tipos) with its accepted counts `aciertos` (0..maxCuenta).
template <class Tabla>
void LeerTipos(LecturaFiltro& l, pugi::xml_node contenedor, Tabla& tabla, int tipos,
               int maxCuenta) {
    // Text and comment nodes are skipped. An entry whose numero Entero rejects for 1..tipos is
    // passed over, and a repeated numero is read twice into the same slot.
    for (pugi::xml_node e : contenedor.children()) {
        if (e.type() != pugi::node_element) continue;
        long long k = 0;
        if (!l.Entero(e, "numero", 1, tipos, k)) continue;
        // k is checked to lie in 1..tipos before it indexes the table, so no entry can reach slot
        // 0 or go past the last kind.
        l.Flags(e, "aciertos", tabla[static_cast<std::size_t>(k)], 0, maxCuenta);
    }
}

void LeerCuatroFilas(LecturaFiltro& l, Aciertos16& unos, Aciertos16& equis, Aciertos16& doses,
                     Aciertos16& variantes, std::uint8_t& pleno) {
    // Child names are compared upper-cased, so their case does not matter, and children with any
    // other name are ignored.
    for (pugi::xml_node c : l.Elemento().children()) {
        const std::string n = NombreMayusculas(c);
        if (n == "UNOS")
            l.Flags(c, "valores", unos, 0, 15);
        else if (n == "EQUIS")
            l.Flags(c, "valores", equis, 0, 15);
        else if (n == "DOSES")
            l.Flags(c, "valores", doses, 0, 15);
        else if (n == "VARIANTES")
            l.Flags(c, "valores", variantes, 0, 15);
        else if (n == "PLENOAL15ACTIVADO")
            l.Interruptor(c, "valor", pleno);
    }
}

// One "Parejas por Partido" group.
void LeerGrupoParejas(LecturaFiltro& l, pugi::xml_node grupo, DefParejas& d) {
    long long g = 0;
    // A group whose numero Entero rejects is dropped whole, and none of its children are read.
    if (!l.Entero(grupo, "numero", 1, kGruposParejasPorPartido, g)) return;
    for (pugi::xml_node c : grupo.children()) {
        const std::string n = NombreMayusculas(c);
        if (n == "PAREJAS") {
            // Pairs and subgroups each check their own numero before indexing into group g, so a
            // bad entry skips only that entry.
            for (pugi::xml_node p : c.children()) {
                if (p.type() != pugi::node_element) continue;
                long long np = 0;
                if (!l.Entero(p, "numero", 1, 7, np)) continue;
                l.Posiciones(p, "valores", d.ParejasPorPartidoSubgrupo[g][np], 1, 9, 0,
                             kSubgruposParejasPorPartido);
            }
        } else if (n == "PARTIDOS") {
            l.Posiciones(c, "orden", d.ParejasPorPartidoOrden[g], 1, 14, 1, 14);
        } else if (n == "SUBGRUPOS") {
            for (pugi::xml_node s : c.children()) {
                if (s.type() != pugi::node_element) continue;
                long long ns = 0;
                if (!l.Entero(s, "numero", 1, kSubgruposParejasPorPartido, ns)) continue;
                l.Flags(s, "valores", d.ParejasPorPartidoAciertos[g][ns], 0, 7);
            }
        }
    }
}

// Each section is found by its upper-cased name, in any order. The names match those
// EscribirParejas writes.
void LeerParejas(LecturaFiltro& l, DefParejas& d) {
    for (pugi::xml_node c : l.Elemento().children()) {
        const std::string n = NombreMayusculas(c);
        if (n == "PAREJASNOSOLAPADAS")
            LeerTipos(l, c, d.ParejasNOSolapadas, 9, 7);
        else if (n == "PAREJASNOSOLAPADASACERTADAS")
            l.Flags(c, "aciertos", d.ParejasNOSolapadasAcertadas, 0, 9);
        else if (n == "PAREJASSOLAPADAS")
            LeerTipos(l, c, d.ParejasSolapadas, 9, 14);
        else if (n == "PAREJASSOLAPADASACERTADAS")
            l.Flags(c, "aciertos", d.ParejasSolapadasAcertadas, 0, 9);
        else if (n == "PAREJASSOLAPADASPLENOAL15ACTIVADO")
            l.Interruptor(c, "valor", d.ParejasPleno);
        else if (n == "PAREJASNOSOLAPADASACIERTOSCONJUNTOSACTIVADO")
            l.Interruptor(c, "valor", d.ParejasAciertosConjuntos[0]);
        else if (n == "PAREJASSOLAPADASACIERTOSCONJUNTOSACTIVADO")
            l.Interruptor(c, "valor", d.ParejasAciertosConjuntos[1]);
        else if (n == "PAREJASPORPARTIDO")
            for (pugi::xml_node g : c.children())
                if (NombreMayusculas(g) == "GRUPO") LeerGrupoParejas(l, g, d);
    }
}

// Reads the sections EscribirTrios writes, using the same kind and count bounds and matching names
// upper-cased.
void LeerTrios(LecturaFiltro& l, DefTrios& d) {
    for (pugi::xml_node c : l.Elemento().children()) {
        const std::string n = NombreMayusculas(c);
        if (n == "TRIOSNOSOLAPADOS")
            LeerTipos(l, c, d.TriosNOSolapados, 27, 5);
        else if (n == "TRIOSNOSOLAPADOSACERTADOS")
            l.Flags(c, "aciertos", d.TriosNOSolapadosAcertados, 0, 27);
        else if (n == "TRIOSNOSOLAPADOSPLENOAL15ACTIVADO")
            l.Interruptor(c, "valor", d.TriosPleno[0]);
        else if (n == "TRIOSNOSOLAPADOSACIERTOSCONJUNTOSACTIVADO")
            l.Interruptor(c, "valor", d.TriosAciertosConjuntos[0]);
        else if (n == "TRIOSSOLAPADOS")
            LeerTipos(l, c, d.TriosSolapados, 27, 13);
        else if (n == "TRIOSSOLAPADOSACERTADOS")
            l.Flags(c, "aciertos", d.TriosSolapadosAcertados, 0, 27);
        else if (n == "TRIOSSOLAPADOSPLENOAL15ACTIVADO")
            l.Interruptor(c, "valor", d.TriosPleno[1]);
        else if (n == "TRIOSSOLAPADOSACIERTOSCONJUNTOSACTIVADO")
            l.Interruptor(c, "valor", d.TriosAciertosConjuntos[1]);
    }
}

void LeerRangos(LecturaFiltro& l, DefRangos& d) {
    for (pugi::xml_node c : l.Elemento().children()) {
        const std::string n = NombreMayusculas(c);
        if (n == "RECAUDACION") {
            l.Decimal(c, "valor", d.RangosRecaudacion);
        } else if (n == "DESTINADO14") {
            l.Decimal(c, "valor", d.RangosDestinado14);
        } else if (n == "PORCENTAJES") {
            for (pugi::xml_node v : c.children()) {
                if (v.type() != pugi::node_element) continue;
                long long m = 0;
                if (!l.Entero(v, "numero", 1, 15, m)) continue;
                // A value line without a porcentajes attribute is skipped, and its three slots are
                // left untouched.
                const char* p = l.Atributo(v, "porcentajes");
                if (!p) continue;
                std::array<std::string_view, 3> items;
                if (!Terna(p, items)) continue;  // not a triple: passed over quietly
                // The three destinations follow the 1, X, 2 order that EscribirRangos writes.
                double* destino[3] = {&d.RangosPorcentaje1[m], &d.RangosPorcentajeX[m],
                                      &d.RangosPorcentaje2[m]};
                // Each item is parsed on its own, with failures reported through Fallo and the
                // quoted text cut to 40 characters. For example, "12.5,abc,30" stores 12.5 and 30,
                // reports 'abc' and leaves RangosPorcentajeX as it was.
                for (int i = 0; i < 3; ++i) {
                    double x = 0;
                    const std::string item = l.Valor(items[i]);
                    if (LeerDecimalTexto(item, x))
                        *destino[i] = x;
                    else
                        l.Fallo("Valor no numérico '" + PrimerosCaracteres(item, 40) +
                                "' en 'porcentajes'");
                }
            }
        } else if (n == "RANGOS") {
            // The accepted ranges are read over 0..100, the same span EscribirRangos lists.
            l.Flags(c, "valores", d.RangosAceptados, 0, 100);
        }
    }
}

// Dispatches on l.Indice() and writes straight into l.Defs(), mirroring EscribirSignos case by
// case. An index outside these eight cases reads nothing.
void LeerSignos(LecturaFiltro& l) {
    DefinicionesFiltros& f = l.Defs();
    switch (l.Indice()) {
        case kFiltroNumeroSignos: {
            auto& d = f.numeroSignos;
            LeerCuatroFilas(l, d.NumeroSignosUnos, d.NumeroSignosEquis, d.NumeroSignosDoses,
                            d.NumeroSignosVariantes, d.NumeroSignosPleno);
            break;
        }
        case kFiltroSignosSeguidos: {
            auto& d = f.signosSeguidos;
            LeerCuatroFilas(l, d.SignosSeguidosUnos, d.SignosSeguidosEquis, d.SignosSeguidosDoses,
                            d.SignosSeguidosVariantes, d.SignosSeguidosPleno);
            break;
        }
        case kFiltroInterrupciones: {
            auto& d = f.interrupciones;
            // Interrupciones has only two rows plus Pleno, so its children are matched here rather
            // than through LeerCuatroFilas.
            for (pugi::xml_node c : l.Elemento().children()) {
                const std::string n = NombreMayusculas(c);
                if (n == "NORMALES")
                    l.Flags(c, "valores", d.InterrupcionesNormales, 0, 15);
                else if (n == "SEGUIDAS")
                    l.Flags(c, "valores", d.InterrupcionesSeguidas, 0, 15);
                else if (n == "PLENOAL15ACTIVADO")
                    l.Interruptor(c, "valor", d.InterrupcionesPleno);
            }
            break;
        }
        case kFiltroParejas:
            LeerParejas(l, f.parejas);
            break;
        case kFiltroTrios:
            LeerTrios(l, f.trios);
            break;
        case kFiltroDistancias: {
            auto& d = f.distancias;
            // Distancias carries its own element names, so its four rows are matched here instead
            // of by LeerCuatroFilas.
            for (pugi::xml_node c : l.Elemento().children()) {
                const std::string n = NombreMayusculas(c);
                if (n == "DISTANCIAUNOS")
                    l.Flags(c, "valores", d.DistanciasUnos, 0, 15);
                else if (n == "DISTANCIAEQUIS")
                    l.Flags(c, "valores", d.DistanciasEquis, 0, 15);
                else if (n == "DISTANCIADOSES")
                    l.Flags(c, "valores", d.DistanciasDoses, 0, 15);
                else if (n == "DISTANCIAVARIANTES")
                    l.Flags(c, "valores", d.DistanciasVariantes, 0, 15);
                else if (n == "PLENOAL15ACTIVADO")
                    l.Interruptor(c, "valor", d.DistanciasPleno);
            }
            break;
        }
        case kFiltroCuartetos:
            // Only a child named CUARTETOS is read, as the container of 81 kinds with counts
            // 0..11, the bounds EscribirSignos writes. Other children are ignored.
            for (pugi::xml_node c : l.Elemento().children())
                if (NombreMayusculas(c) == "CUARTETOS")
                    LeerTipos(l, c, f.cuartetos.CuartetosApariciones, 81, 11);
            break;
        case kFiltroRangos:
            LeerRangos(l, f.rangos);
            break;
        default:
            break;
    }
}

}  // namespace

// Bundles this family's writer and reader. FamiliaBaseDe hands it out for both the Signos and the
// Patrones families.
const FamiliaBase kBaseSignos{EscribirSignos, LeerSignos};

}  // namespace mv
