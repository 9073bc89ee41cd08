// Base-file sections of COINCIDENCIAS (8), DIFERENCIAS (10), SECUENCIAS (11), FIGURAS X-2 (12),
// RESERVAS (13), DIBUJOS DE VARIANTES (18) and IF THEN (20). The sequences of a SECUENCIAS
// group are written slot by slot up to the last one held and read back by position; the
// RESERVAS section lists no members: they are the groups of the other filters whose RESERVAS
// letter names it, so every group holding a link is written.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "basefile/familias.h"
#include "common/cadenas.h"
#include "model/registro.h"

namespace mv {

namespace {

// Texts joined by "," as stored, positions desde..hasta. A text is kept as a file wrote
// it, quotes and all, so it is escaped: the saved file must load again.
template <std::size_t N>
std::string Unidos(const std::array<std::string, N>& t, int desde, int hasta) {
    std::string s;
    for (int i = desde; i <= hasta; ++i) {
        if (i > desde) s += ',';
        s += ItemLista(t[std::size_t(i)]);
    }
    return s;
}

// A text placed in a field of fixed width, in characters: filled with blanks or cut. What
// the writer could not write goes first, so that the fitted text is the one a save writes
// and the next load reads.
std::string Ajustado(std::string_view t, std::size_t ancho) {
    std::string r = PrimerosCaracteres(TextoEscribibleXML(t), ancho);
    r.append(ancho - Caracteres(r), ' ');
    return r;
}

bool ConFlags(const Aciertos16& a, int desde) {
    for (int v = desde; v <= 15; ++v)
        if (a[std::size_t(v)] == 1) return true;
    return false;
}

// ---- Writing ----------------------------------------------------------------------

void EscribirCoincidencias(const DefCoincidencias& d, Escritor& out) {
    for (int g = 1; g <= kGruposCoincidencias; ++g) {
        if (!d.EnUso(g)) continue;
        const auto i = std::size_t(g);
        out.Linea(AbreGrupo(g));
        out.Linea(Lista("coincidencias", Unidos(d.CoincidenciasParejas[i], 1, 15)));
        out.Linea(Lista("aciertos", ListaFlags(d.CoincidenciasAciertos[i], 0, 15)));
        out.Linea("</grupo>");
    }
}

// A group is written whenever it holds something that the reader brings back: a cell of
// either column or an accepted difference (the negative row's entry 0 is never written, so
// it does not count). A group with columns and no difference accepted thus survives a save.
bool DiferenciasConDatos(const DefDiferencias& d, int g) {
    return d.EnUso(g) || ConFlags(d.DiferenciasPositivas[std::size_t(g)], 0) ||
           ConFlags(d.DiferenciasNegativas[std::size_t(g)], 1);
}

void EscribirDiferencias(const DefDiferencias& d, Escritor& out) {
    for (int g = 1; g <= kGruposDiferencias; ++g) {
        if (!DiferenciasConDatos(d, g)) continue;
        const auto i = std::size_t(g);
        out.Linea(AbreGrupo(g));
        out.Linea(Lista("columna1", Unidos(d.DiferenciasColumna1[i], 1, 15)));
        out.Linea(Lista("columna2", Unidos(d.DiferenciasColumna2[i], 1, 15)));
        const std::string pos = ListaFlags(d.DiferenciasPositivas[i], 0, 15);
        if (!pos.empty()) out.Linea(Lista("aciertosPositivos", pos));
        const std::string neg = ListaFlags(d.DiferenciasNegativas[i], 1, 15);
        if (!neg.empty()) out.Linea(Lista("aciertosNegativos", neg));
        out.Linea("</grupo>");
    }
}

// The last of the group's slots that holds a pattern or a count of times; 0 when none.
int UltimaSecuencia(const DefSecuencias& d, int g) {
    int ultima = 0;
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k) {
        const int s = DefSecuencias::Slot(g, k);
        if (d.SecuenciaLlena(s) || ConFlags(d.SecuenciasVeces[std::size_t(s)], 0)) ultima = k;
    }
    return ultima;
}

// A group is written whenever the run reads it: a sequence (with no accepted count the
// group accepts no column), an accepted count, or a reserve link (an empty member of a
// reserve still counts as passed there). Its slots are read back by position, so every
// slot up to the last one is written, the empty ones among them too: the check stops at
// the first empty slot, and closing the gap would bring the slots after it in.
void EscribirSecuencias(const DefSecuencias& d, Escritor& out) {
    for (int g = 1; g <= kGruposSecuencias; ++g) {
        if (!d.EnUso(g) && !d.ConSecuencias(g) && d.SecuenciasReserva[std::size_t(g)] == 0)
            continue;
        const auto i = std::size_t(g);
        out.Linea(AbreGrupo(g, LetraReserva(d.SecuenciasReserva[i])));
        out.Linea(Lista("partidosActivos", ListaFlags(d.SecuenciasPartidos[i], 1, 15)));
        out.Linea(Unir({"<solapadas valor='", Num(d.SecuenciasSolapadas[i]), "' />"}));
        out.Linea("<secuencias>");
        const int ultima = UltimaSecuencia(d, g);
        for (int k = 1; k <= ultima; ++k) {
            const int s = DefSecuencias::Slot(g, k);
            out.Linea(
                Unir({"<secuencia numero='", Num(k), "' valores='",
                      Unidos(d.SecuenciasPatrones[std::size_t(s)], 1, kFilasSecuencia), "' veces='",
                      ListaFlags(d.SecuenciasVeces[std::size_t(s)], 0, 15), "' />"}));
        }
        out.Linea("</secuencias>");
        out.Linea(Lista("SecuenciasAcertadasGrupo", ListaFlags(d.SecuenciasAcertadas[i], 0, 15)));
        out.Linea("</grupo>");
    }
}

void EscribirFiguras(const DefFiguras& d, Escritor& out) {
    for (int g = 1; g <= kGruposFiguras; ++g) {
        if (!d.EnUso(g)) continue;
        const auto i = std::size_t(g);
        std::string figuras;
        for (int e = 0; e <= 15; ++e)
            for (int x = 0; x <= 15; ++x)
                if (d.FigurasAceptadas[i][std::size_t(x)][std::size_t(e)] == 1) {
                    if (!figuras.empty()) figuras += ',';
                    figuras += Num(x);
                    figuras += '-';
                    figuras += Num(e);
                }
        out.Linea(AbreGrupo(g));
        out.Linea(Lista("partidosActivos", ListaFlags(d.FigurasPartidos[i], 1, 15)));
        out.Linea(Lista("figurasX2", figuras));
        out.Linea("</grupo>");
    }
}

void EscribirReservas(const DefReservas& d, Escritor& out) {
    for (int r = 1; r <= kGruposReservas; ++r) {
        if (!d.EnUso(r)) continue;
        out.Linea(Unir({"<grupo numero='", LetraReserva(r), "' descripcion=''>"}));
        out.Linea(Lista("filtrosAcertados",
                        ListaFlags(d.ReservasAcertados[std::size_t(r)], 0, kMaximoReserva)));
        out.Linea("</grupo>");
    }
}

void EscribirDibujos(const DefDibujos& d, Escritor& out) {
    for (int g = 1; g <= kGruposDibujos; ++g) {
        if (!d.EnUso(g)) continue;
        const auto i = std::size_t(g);
        const int tipo = d.DibujosTipo[i];
        out.Linea(AbreGrupo(g));
        out.Linea(Lista("partidosActivos", ListaFlags(d.DibujosPartidos[i], 1, 15)));
        out.Linea(Unir({"<TipoDibujos valor='", Num(tipo), "' descripcion='",
                        tipo == 0   ? "Variantes"
                        : tipo == 1 ? "Equis"
                                    : "Doses",
                        "'/>"}));
        out.Linea("<Dibujos>");
        for (int n = 0; n <= 15; ++n) {
            if (d.DibujosNumeros[i][std::size_t(n)] != 1) continue;
            // A count with no drawing is written with an empty list.
            std::string valores;
            for (const std::string& t : d.DibujosAceptados[i][std::size_t(n)]) {
                if (!valores.empty()) valores += ',';
                valores += ItemLista(t);
            }
            out.Linea(Unir({"<variante numero='", Num(n), "' valores='", valores, "' />"}));
        }
        out.Linea("</Dibujos>");
        out.Linea("</grupo>");
    }
}

void EscribirIfThen(const DefIfThen& d, Escritor& out) {
    for (int g = 1; g <= kGruposIfThen; ++g) {
        const auto i = std::size_t(g);
        if (!ConFlags(d.IfThenAciertosIF[i], 0)) continue;
        out.Linea(AbreGrupo(g));
        out.Linea(Lista("pronosticoIF", Unidos(d.IfThenColumnaIF[i], 1, 15)));
        out.Linea(Lista("aciertosIF", ListaFlags(d.IfThenAciertosIF[i], 0, 15)));
        out.Linea(Lista("pronosticoTHEN", Unidos(d.IfThenColumnaTHEN[i], 1, 15)));
        out.Linea(Lista("aciertosTHEN", ListaFlags(d.IfThenAciertosTHEN[i], 0, 15)));
        out.Linea("</grupo>");
    }
}

void EscribirSecuencias(int k, const DefinicionesFiltros& f, Escritor& out) {
    switch (k) {
        case kFiltroCoincidencias:
            EscribirCoincidencias(f.coincidencias, out);
            break;
        case kFiltroDiferencias:
            EscribirDiferencias(f.diferencias, out);
            break;
        case kFiltroSecuencias:
            EscribirSecuencias(f.secuencias, out);
            break;
        case kFiltroFiguras:
            EscribirFiguras(f.figuras, out);
            break;
        case kFiltroReservas:
            EscribirReservas(f.reservas, out);
            break;
        case kFiltroDibujos:
            EscribirDibujos(f.dibujos, out);
            break;
        case kFiltroIfThen:
            EscribirIfThen(f.ifThen, out);
            break;
        default:
            break;
    }
}

// ---- Reading ----------------------------------------------------------------------

// A list of texts by position: item i goes to destino[i] (fitted to `ancho` when it is not
// 0); items past `ultima` are noted and dropped. With `pruebaVacio` a value of blanks is
// no list; without it, it is one item.
template <std::size_t N, class Aceptar>
void Textos(LecturaFiltro& l, pugi::xml_node n, const char* nombre, std::array<std::string, N>& d,
            int ultima, std::size_t ancho, bool pruebaVacio, Aceptar&& aceptar) {
    const char* v = l.Atributo(n, nombre);
    if (!v || *v == '\0') return;
    if (pruebaVacio && EnBlancoXML(v)) return;
    int i = 1;
    l.Items(v, nombre, std::size_t(ultima), [&](std::string_view t) {
        // Judged as fitted: the text kept is the one a later load reads.
        std::string item =
            ancho ? Ajustado(l.Texto(t, ancho), ancho) : l.Texto(t, kCaracteresCelda);
        if (aceptar(item)) d[std::size_t(i)] = std::move(item);
        ++i;
    });
}

template <std::size_t N>
void Celdas(LecturaFiltro& l, pugi::xml_node n, std::array<std::string, N>& d) {
    Textos(l, n, "valores", d, 15, 0, false, [](const std::string&) { return true; });
}

// A match list: the group's fifteen flags are lowered first.
void Partidos(LecturaFiltro& l, pugi::xml_node n, Partidos16& p) {
    p = {};
    l.Flags(n, "valores", p, 1, 15, false);
}

// Reads a whole number into a one-byte field, refusing what the field's meaning lacks.
void Enumeracion(LecturaFiltro& l, pugi::xml_node n, int maximo, std::uint8_t& campo) {
    long long x = 0;
    if (l.Entero(n, "valor", 0, maximo, x)) campo = std::uint8_t(x);
}

// A definition as the filter's reset leaves it: its member initialisers are the one place
// where the initial values live.
template <class D>
const D& Inicial() {
    static const D d;
    return d;
}

// The group's entry g of each table named, back to its initial value.
template <class D, class... Tablas>
void Restaurar(D& d, std::size_t g, Tablas D::*... tablas) {
    const D& i = Inicial<D>();
    (((d.*tablas)[g] = (i.*tablas)[g]), ...);
}

// Group g back to its initial values, everything the group owns.
void Vaciar(DefCoincidencias& d, std::size_t g) {
    Restaurar(d, g, &DefCoincidencias::CoincidenciasParejas,
              &DefCoincidencias::CoincidenciasAciertos);
}
void Vaciar(DefDiferencias& d, std::size_t g) {
    Restaurar(d, g, &DefDiferencias::DiferenciasColumna1, &DefDiferencias::DiferenciasColumna2,
              &DefDiferencias::DiferenciasPositivas, &DefDiferencias::DiferenciasNegativas);
}
void Vaciar(DefSecuencias& d, std::size_t g) {
    Restaurar(d, g, &DefSecuencias::SecuenciasPartidos, &DefSecuencias::SecuenciasAcertadas,
              &DefSecuencias::SecuenciasSolapadas, &DefSecuencias::SecuenciasReserva);
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k)
        Restaurar(d, std::size_t(DefSecuencias::Slot(int(g), k)),
                  &DefSecuencias::SecuenciasPatrones, &DefSecuencias::SecuenciasVeces);
}
void Vaciar(DefFiguras& d, std::size_t g) {
    Restaurar(d, g, &DefFiguras::FigurasPartidos, &DefFiguras::FigurasAceptadas);
}
void Vaciar(DefDibujos& d, std::size_t g) {
    Restaurar(d, g, &DefDibujos::DibujosPartidos, &DefDibujos::DibujosTipo,
              &DefDibujos::DibujosNumeros, &DefDibujos::DibujosAceptados);
}
void Vaciar(DefIfThen& d, std::size_t g) {
    Restaurar(d, g, &DefIfThen::IfThenColumnaIF, &DefIfThen::IfThenColumnaTHEN,
              &DefIfThen::IfThenAciertosIF, &DefIfThen::IfThenAciertosTHEN);
}

// Walks the block elements `grupo` of the section, giving each its block number. In add
// mode the block is emptied first, so that the file's group replaces what the block held
// (a group not in use may still hold sets) instead of merging with it.
template <class D, class F>
void PorGrupo(LecturaFiltro& l, int maximo, D& d, F&& leer) {
    for (pugi::xml_node e : l.Elemento().children()) {
        if (NombreMayusculas(e) != "GRUPO") continue;
        const int g = l.Bloque(e, maximo);
        if (g < 0) break;
        if (g == 0) continue;
        if (!l.Reemplazar()) Vaciar(d, std::size_t(g));
        leer(e, std::size_t(g));
    }
}

void LeerCoincidencias(LecturaFiltro& l, DefCoincidencias& d) {
    PorGrupo(l, kGruposCoincidencias, d, [&](pugi::xml_node e, std::size_t g) {
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "COINCIDENCIAS")
                Textos(l, h, "valores", d.CoincidenciasParejas[g], kParejasCoincidencias, 6, true,
                       [](const std::string& t) {
                           return t.find("->") != std::string::npos || t == kParejaVacia;
                       });
            else if (n == "ACIERTOS")
                l.Flags(h, "valores", d.CoincidenciasAciertos[g], 0, 15);
        }
    });
}

void LeerDiferencias(LecturaFiltro& l, DefDiferencias& d) {
    PorGrupo(l, kGruposDiferencias, d, [&](pugi::xml_node e, std::size_t g) {
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "COLUMNA1")
                Celdas(l, h, d.DiferenciasColumna1[g]);
            else if (n == "COLUMNA2")
                Celdas(l, h, d.DiferenciasColumna2[g]);
            else if (n == "ACIERTOSPOSITIVOS")
                l.Flags(h, "valores", d.DiferenciasPositivas[g], 0, 15);
            else if (n == "ACIERTOSNEGATIVOS")
                l.Flags(h, "valores", d.DiferenciasNegativas[g], 1, 15);
        }
    });
}

void LeerSecuencias(LecturaFiltro& l, DefSecuencias& d) {
    PorGrupo(l, kGruposSecuencias, d, [&](pugi::xml_node e, std::size_t g) {
        d.SecuenciasReserva[g] =
            std::int16_t(NumeroReserva(l.Valor(e.attribute("RESERVAS").value())));
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "PARTIDOSACTIVOS") {
                Partidos(l, h, d.SecuenciasPartidos[g]);
            } else if (n == "SOLAPADAS") {
                Enumeracion(l, h, 1, d.SecuenciasSolapadas[g]);
            } else if (n == "SECUENCIAS") {
                int k = 0;
                for (pugi::xml_node s : h.children()) {
                    if (s.type() != pugi::node_element) continue;
                    if (++k > kSecuenciasPorGrupo) {
                        l.Fallo("Más de 9 elementos en <" + std::string(h.name()) + ">");
                        break;
                    }
                    const auto slot = std::size_t(DefSecuencias::Slot(int(g), k));
                    Textos(l, s, "valores", d.SecuenciasPatrones[slot], kFilasSecuencia, 3, false,
                           [](const std::string&) { return true; });
                    l.Flags(s, "veces", d.SecuenciasVeces[slot], 0, 15, false);
                }
            } else if (n == "SECUENCIASACERTADASGRUPO") {
                l.Flags(h, "valores", d.SecuenciasAcertadas[g], 0, 15);
            }
        }
    });
}

void LeerFiguras(LecturaFiltro& l, DefFiguras& d) {
    PorGrupo(l, kGruposFiguras, d, [&](pugi::xml_node e, std::size_t g) {
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "PARTIDOSACTIVOS") {
                Partidos(l, h, d.FigurasPartidos[g]);
            } else if (n == "FIGURASX2") {
                const char* v = l.Atributo(h, "valores");
                if (!v || EnBlancoXML(v)) continue;
                l.Items(v, "valores", 16 * 16, [&](std::string_view item) {
                    // "x-e": what follows a second "-" is passed over.
                    std::array<std::string_view, 2> partes;
                    std::size_t k = 0;
                    RecorrerListaXML(
                        item, 2, [&](std::string_view t) { partes[k++] = t; }, '-');
                    long long x = 0, e2 = 0;
                    if (k == 2 && l.ItemEntero(partes[0], "valores", 0, 15, x) &&
                        l.ItemEntero(partes[1], "valores", 0, 15, e2))
                        d.FigurasAceptadas[g][std::size_t(x)][std::size_t(e2)] = 1;
                });
            }
        }
    });
}

void LeerReservas(LecturaFiltro& l, DefReservas& d) {
    for (pugi::xml_node e : l.Elemento().children()) {
        if (NombreMayusculas(e) != "GRUPO") continue;
        const int r = NumeroReserva(l.Valor(e.attribute("numero").value()));
        if (r < 1 || r > kGruposReservas) continue;
        for (pugi::xml_node h : e.children())
            if (NombreMayusculas(h) == "FILTROSACERTADOS")
                l.Flags(h, "valores", d.ReservasAcertados[std::size_t(r)], 0, kMaximoReserva);
    }
}

void LeerDibujos(LecturaFiltro& l, DefDibujos& d) {
    PorGrupo(l, kGruposDibujos, d, [&](pugi::xml_node e, std::size_t g) {
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "PARTIDOSACTIVOS") {
                Partidos(l, h, d.DibujosPartidos[g]);
            } else if (n == "TIPODIBUJOS") {
                Enumeracion(l, h, 2, d.DibujosTipo[g]);
            } else if (n == "DIBUJOS") {
                for (pugi::xml_node v : h.children()) {
                    if (v.type() != pugi::node_element) continue;
                    long long num = 0;
                    if (!l.Entero(v, "numero", 0, 15, num)) continue;
                    d.DibujosNumeros[g][std::size_t(num)] = 1;
                    const char* t = l.Atributo(v, "valores");
                    if (!t || EnBlancoXML(t)) continue;
                    auto& lista = d.DibujosAceptados[g][std::size_t(num)];
                    lista.clear();
                    l.Items(t, "valores", kDibujosPorCuenta, [&](std::string_view item) {
                        lista.push_back(l.Texto(item, kCaracteresDibujo));
                    });
                }
            }
        }
    });
}

void LeerIfThen(LecturaFiltro& l, DefIfThen& d) {
    PorGrupo(l, kGruposIfThen, d, [&](pugi::xml_node e, std::size_t g) {
        for (pugi::xml_node h : e.children()) {
            const std::string n = NombreMayusculas(h);
            if (n == "PRONOSTICOIF")
                Celdas(l, h, d.IfThenColumnaIF[g]);
            else if (n == "ACIERTOSIF")
                l.Flags(h, "valores", d.IfThenAciertosIF[g], 0, 15);
            else if (n == "PRONOSTICOTHEN")
                Celdas(l, h, d.IfThenColumnaTHEN[g]);
            else if (n == "ACIERTOSTHEN")
                l.Flags(h, "valores", d.IfThenAciertosTHEN[g], 0, 15);
        }
    });
}

void LeerSecuencias(LecturaFiltro& l) {
    DefinicionesFiltros& f = l.Defs();
    switch (l.Indice()) {
        case kFiltroCoincidencias:
            LeerCoincidencias(l, f.coincidencias);
            break;
        case kFiltroDiferencias:
            LeerDiferencias(l, f.diferencias);
            break;
        case kFiltroSecuencias:
            LeerSecuencias(l, f.secuencias);
            break;
        case kFiltroFiguras:
            LeerFiguras(l, f.figuras);
            break;
        case kFiltroReservas:
            LeerReservas(l, f.reservas);
            break;
        case kFiltroDibujos:
            LeerDibujos(l, f.dibujos);
            break;
        case kFiltroIfThen:
            LeerIfThen(l, f.ifThen);
            break;
        default:
            break;
    }
}

}  // namespace

const FamiliaBase kBaseSecuencias{EscribirSecuencias, LeerSecuencias};

}  // namespace mv
