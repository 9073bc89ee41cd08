/*
 * Builds the text of the general report for a combination. It starts with a header giving the
 * file, the combination, the bets, the price and the base quiniela with its teams and signs. After
 * that comes one block for each filter whose chkCondicionar switch is set. Each informe:: function
 * renders one filter definition with the shared helpers: Titulo, Lista, Rellenar, Celda and the
 * 1..14 row helpers. Most of these functions skip groups that have nothing set. Lines end with
 * "\r\n". GenerarInformeParte1 writes the header and filters 0–4 and 6–8, GenerarInformeParte2
 * writes filters 5 and 9–21, and TextoInformeGeneral joins the two with one more line end.
 */
#include "analysis/informe_general.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cadenas.h"
#include "common/formato.h"
#include "filters/patterns/patrones.h"
#include "filters/sequences/medidas.h"
#include "model/registro.h"

namespace mv {

namespace {

// Every line of the report ends with CR LF.
constexpr const char* kFin = "\r\n";

// How an entry of a flag row counts as raised.
enum class Criterio { IgualUno, NoCero, MayorCero };

template <class T>
bool Alzado(T v, Criterio k) {
    switch (k) {
        case Criterio::IgualUno:
            return v == 1;
        case Criterio::NoCero:
            return v != 0;
        case Criterio::MayorCero:
            return v > 0;
    }
    return false;
}

// The raised values 0..hasta of a row, ascending, joined by "," ("" when none).
template <class Fila>
std::string Lista(const Fila& fila, int hasta, Criterio k = Criterio::IgualUno) {
    std::string s;
    // The row is scanned from index 0, and the loop also stops at the row's size, so a short row
    // never reads past its end.
    for (int v = 0; v <= hasta && v < static_cast<int>(fila.size()); ++v)
        if (Alzado(fila[std::size_t(v)], k)) {
            if (!s.empty()) s += ',';
            s += std::to_string(v);
        }
    return s;
}

// Title line, then its underline of "-".
std::string Titulo(std::string_view t) {
    // No line end follows the underline. Each caller adds kFin itself, either right after the
    // title or at the start of its first group.
    return std::string(t) + kFin + std::string(Caracteres(t), '-');
}

// A text followed by spaces up to `ancho` characters; a longer text keeps one blank
// after it so that the next column never runs into it.
std::string Rellenar(std::string_view t, std::size_t ancho, bool separar = false) {
    // Width is measured with Caracteres. Example: "12.5" at width 7 becomes "12.5" plus three
    // blanks, and a 7-character text with `separar` gets one blank.
    const std::size_t n = Caracteres(t);
    std::string s(t);
    if (n < ancho)
        s.append(ancho - n, ' ');
    else if (separar)
        s += ' ';
    return s;
}

std::string Celda(std::string_view t) { return Rellenar(t, 4); }

// A number with a leading `relleno` when it has one digit.
std::string DosCifras(int v, char relleno) {
    std::string s = std::to_string(v);
    // Only 0..9 get the prefix, so 7 becomes " 7" or "07" and negative numbers are left as they
    // are.
    if (v >= 0 && v < 10) s.insert(s.begin(), relleno);
    return s;
}

std::string Dos(int m) { return DosCifras(m, ' '); }

std::string CerosDos(int v) { return DosCifras(v, '0'); }

std::string Pleno(std::uint8_t flag) { return flag != 0 ? "Si" : "No"; }

std::string CeldasPartidos() {
    std::string s;
    // Writes the match numbers 1..14 in 4-wide cells, to match CeldasSignos below.
    for (int m = 1; m <= 14; ++m) s += Celda(std::to_string(m));
    return s;
}

template <class Filas>
std::string CeldasSignos(const Filas& f) {
    std::string s;
    // The rows are 1-based: slots 1..14 are the matches and slot 0 is not read.
    for (int m = 1; m <= 14; ++m) s += Celda(f[std::size_t(m)]);
    return s;
}

template <class Filas>
bool FilasUsadas14(const Filas& f) {
    // A row counts as used when any match 1..14 holds something other than "---".
    for (int m = 1; m <= 14; ++m)
        if (f[std::size_t(m)] != "---") return true;
    return false;
}

// The members 1..14 of a flag row, each followed by one blank.
template <class Fila>
std::string Miembros(const Fila& f) {
    std::string s;
    for (int m = 1; m <= 14; ++m)
        if (f[std::size_t(m)] == 1) s += std::to_string(m) + ' ';
    return s;
}

template <class Fila>
bool TieneMiembro(const Fila& f) {
    for (int m = 1; m <= 14; ++m)
        if (f[std::size_t(m)] == 1) return true;
    return false;
}

// The letter "A".."J" of reserve 1..10.
std::string Letra(int r) { return std::string(1, char('A' + r - 1)); }

std::string TextoReserva(int r) {
    // A reserve outside 1..kGruposReservas, 0 included, adds no text to the group line.
    if (r < 1 || r > kGruposReservas) return {};
    return " (Reservas grupo " + Letra(r) + ")";
}

void QuitarComaFinal(std::string& s, std::size_t desde) {
    // Removes a comma only when it lies past `desde`, so a comma written before that point is
    // kept.
    if (s.size() > desde && s.back() == ',') s.pop_back();
}

}  // namespace

namespace informe {

// `filtro` 0, 1 and 2 select their own rows; any other value, 16 included, falls to DISTANCIAS.
// Every row lists the values 0..14 whose flag is 1.
std::string BloqueSignos(const Combinacion& c, int filtro) {
    const auto& f = c.filtros;
    struct Fila {
        const char* etiqueta;
        const Aciertos16* valores;
    };
    std::string titulo;
    std::vector<Fila> filas;
    std::uint8_t pleno = 0;
    switch (filtro) {
        case 0:
            titulo = "FILTRO NUMERO DE SIGNOS GENERALES (1, X, 2 y Variantes)";
            filas = {{"Unos     : ", &f.numeroSignos.NumeroSignosUnos},
                     {"Equis    : ", &f.numeroSignos.NumeroSignosEquis},
                     {"Doses    : ", &f.numeroSignos.NumeroSignosDoses},
                     {"Variantes: ", &f.numeroSignos.NumeroSignosVariantes}};
            pleno = f.numeroSignos.NumeroSignosPleno;
            break;
        case 1:
            titulo = "FILTRO SIGNOS SEGUIDOS GENERALES (1, X, 2 y Variantes)";
            filas = {{"Unos     : ", &f.signosSeguidos.SignosSeguidosUnos},
                     {"Equis    : ", &f.signosSeguidos.SignosSeguidosEquis},
                     {"Doses    : ", &f.signosSeguidos.SignosSeguidosDoses},
                     {"Variantes: ", &f.signosSeguidos.SignosSeguidosVariantes}};
            pleno = f.signosSeguidos.SignosSeguidosPleno;
            break;
        case 2:
            titulo = "FILTRO INTERRUPCIONES GENERALES";
            filas = {{"Normales : ", &f.interrupciones.InterrupcionesNormales},
                     {"Seguidas : ", &f.interrupciones.InterrupcionesSeguidas}};
            pleno = f.interrupciones.InterrupcionesPleno;
            break;
        default:
            titulo = "FILTRO DISTANCIAS";
            filas = {{"Unos     : ", &f.distancias.DistanciasUnos},
                     {"Equis    : ", &f.distancias.DistanciasEquis},
                     {"Doses    : ", &f.distancias.DistanciasDoses},
                     {"Variantes: ", &f.distancias.DistanciasVariantes}};
            pleno = f.distancias.DistanciasPleno;
            break;
    }
    // The first half's blocks start with an empty line; DISTANCIAS, of the second
    // half, starts with its title and closes with one more empty line.
    const bool segunda = filtro == 16;
    std::string s = segunda ? "" : kFin;
    s += Titulo(titulo) + kFin;
    for (const Fila& x : filas) s += x.etiqueta + Lista(*x.valores, 14) + kFin;
    s += "Considerando Pleno al 15: " + Pleno(pleno) + kFin + kFin;
    if (segunda) s += kFin;
    return s;
}

std::string BloqueColumnasBase(const DefColumnasBase& d) {
    std::string s = kFin + Titulo("FILTRO COLUMNAS BASE") + kFin;
    for (int i = 1; i <= kCBMaximo; ++i) {
        const auto k = std::size_t(i);
        // A base column is printed only when its switch is exactly 1 and it has at least one sign
        // among matches 1..14.
        if (d.CBActiva[k] != 1 || !FilasUsadas14(d.CBSignos[k])) continue;
        s += "CB" + Celda(std::to_string(i)) + " Descripción: " + d.CBNombre[k] + kFin;
        s += "Partidos: " + CeldasPartidos() + kFin;
        s += "Signos  : " + CeldasSignos(d.CBSignos[k]) + kFin;
        const std::pair<const char*, const Aciertos16*> listas[] = {
            {"Aciertos Normales: ", &d.CBAciertosNormales[k]},
            {"Aciertos Seguidos: ", &d.CBAciertosSeguidos[k]},
            {"Fallos Seguidos  : ", &d.CBFallosSeguidos[k]}};
        // A hit list with no flagged value is left out entirely, so the block has no empty label
        // lines.
        for (const auto& [etiqueta, fila] : listas) {
            const std::string l = Lista(*fila, 14);
            if (!l.empty()) s += etiqueta + l + kFin;
        }
        s += kFin;
    }
    return s;
}

std::string BloqueGruposGenerales(const DefGruposGenerales& d) {
    std::string s = kFin + Titulo("FILTRO GRUPOS GENERALES") + kFin;
    static const char* const etiquetas[6] = {
        "           Nº Unos        : ", "           Nº Equis       : ",
        "           Nº Doses       : ", "           Nº Variantes   : ",
        "           Nº Int.Normales: ", "           Nº Int.Seguidas: "};
    for (int i = 1; i <= kGruposGenerales; ++i) {
        const auto k = std::size_t(i);
        // A group is shown only when it is active and has at least one member match.
        if (d.GruposGeneralesActivo[k] != 1 || !TieneMiembro(d.GruposGeneralesPartidos[k]))
            continue;
        s += "GRUPO " + Celda(std::to_string(i)) + " Descripción: " + d.GruposGeneralesNombre[k] +
             kFin;
        std::string miembros;
        for (int m = 1; m <= 14; ++m)
            if (d.GruposGeneralesPartidos[k][std::size_t(m)] == 1)
                miembros += " " + std::to_string(m);
        // The member numbers, each preceded by a blank, are padded to 37 characters.
        s += "           Partidos del grupo:" + Rellenar(miembros, 37) + kFin;
        // Conjuntos returns the six rows in the order of the labels above; row j is printed with
        // label j.
        const auto conjuntos = d.Conjuntos(i);
        for (int j = 0; j < 6; ++j) {
            const std::string l = Lista(*conjuntos[std::size_t(j)], 14);
            if (!l.empty()) s += etiquetas[j] + l + kFin;
        }
        s += kFin;
    }
    return s;
}

std::string BloqueParejas(const DefParejas& d) {
    std::string s = kFin + Titulo("FILTRO PAREJAS") + kFin;
    const auto& nombres = EtiquetasParejas();
    // A table counts as used when any of its pair types 1..9 holds a positive entry at any index.
    auto alguno = [](const auto& tabla) {
        for (int k = 1; k <= 9; ++k)
            for (auto v : tabla[std::size_t(k)])
                if (v > 0) return true;
        return false;
    };
    // Type k is named by nombres[k-1]. Non-overlapping pairs list values 0..7 and overlapping
    // pairs list values 0..14.
    auto tipos = [&](const auto& tabla, int hasta) {
        std::string t;
        for (int k = 1; k <= 9; ++k) {
            const std::string l = Lista(tabla[std::size_t(k)], hasta);
            if (!l.empty()) t += nombres[std::size_t(k - 1)] + " : " + l + kFin;
        }
        return t;
    };
    auto conjuntos = [&](std::uint8_t interruptor, const auto& acertadas) {
        // Interrupter slot 0 belongs to the non-overlapping section and slot 1 to the overlapping
        // one; only the value 1 shows the joint-hits lines.
        if (interruptor != 1) return std::string();
        return std::string("Aciertos conjuntos en parejas: Si") + kFin +
               "Nº parejas acertadas (Sin acumular): " + Lista(acertadas, 9) + kFin;
    };
    if (alguno(d.ParejasNOSolapadas)) {
        s += std::string("PAREJAS NO SOLAPADAS: ") + kFin + tipos(d.ParejasNOSolapadas, 7) +
             conjuntos(d.ParejasAciertosConjuntos[0], d.ParejasNOSolapadasAcertadas) + kFin;
    }
    // Only the overlapping section ends with the Pleno line.
    if (alguno(d.ParejasSolapadas)) {
        s += std::string(kFin) + "PAREJAS SOLAPADAS: " + kFin + tipos(d.ParejasSolapadas, 14) +
             conjuntos(d.ParejasAciertosConjuntos[1], d.ParejasSolapadasAcertadas) +
             "Considerando Pleno al 15: " + Pleno(d.ParejasPleno) + kFin + kFin;
    }
    for (int g = 1; g <= kGruposParejasPorPartido; ++g) {
        const auto& aciertos = d.ParejasPorPartidoAciertos[std::size_t(g)];
        bool usado = false;
        // A per-match group is printed when any of its subgroups has a positive hit count among
        // 0..7.
        for (int sg = 1; sg <= kSubgruposParejasPorPartido; ++sg)
            if (!Lista(aciertos[std::size_t(sg)], 7, Criterio::MayorCero).empty()) usado = true;
        if (!usado) continue;
        s += std::string("PAREJAS POR PARTIDO: ") + kFin + "GRUPO " + std::to_string(g) + kFin +
             "                     1 1 1 X X X 2 2 2" + kFin +
             "            PARTIDOS 1 X 2 1 X 2 1 X 2" + kFin;
        const auto& orden = d.ParejasPorPartidoOrden[std::size_t(g)];
        for (int p = 1; p <= 7; ++p) {
            // Pair p joins the matches at orden[2p-1] and orden[2p], zero-padded. Example: orden 3
            // and 12 print "(03-12)".
            s += "PAREJA Nº" + std::to_string(p) + "  (" + CerosDos(orden[std::size_t(2 * p - 1)]) +
                 "-" + CerosDos(orden[std::size_t(2 * p)]) + ")  ";
            for (int k = 1; k <= 9; ++k) {
                // The nine cells follow the header's sign order, 11, 1X, 12, X1 … 22. Each cell
                // shows the subgroup number, or "-" when it is 0.
                const int sub =
                    d.ParejasPorPartidoSubgrupo[std::size_t(g)][std::size_t(p)][std::size_t(k)];
                s += (sub == 0 ? std::string("-") : std::to_string(sub)) + " ";
            }
            s += kFin;
        }
        for (int sg = 1; sg <= kSubgruposParejasPorPartido; ++sg) {
            const std::string l = Lista(aciertos[std::size_t(sg)], 7, Criterio::MayorCero);
            if (!l.empty())
                s += "Nº Parejas Acertadas Subgrupo " + std::to_string(sg) + ": " + l + kFin;
        }
        s += kFin;
    }
    return s;
}

std::string BloqueTrios(const DefTrios& d) {
    std::string s = kFin + Titulo("FILTRO TRIOS") + kFin;
    const auto& nombres = EtiquetasTrios();
    // `i` selects the joint-hits switch and the Pleno flag of the section: 0 for non-overlapping
    // trios and 1 for overlapping ones. The section is empty when none of the 27 trio types has a
    // positive entry.
    auto seccion = [&](const char* cabeza, const auto& tabla, int hasta, int i,
                       const auto& acertados) {
        bool alguno = false;
        for (int k = 1; k <= 27; ++k)
            for (auto v : tabla[std::size_t(k)])
                if (v > 0) alguno = true;
        if (!alguno) return std::string();
        std::string t = std::string(cabeza) + kFin;
        for (int k = 1; k <= 27; ++k) {
            const std::string l = Lista(tabla[std::size_t(k)], hasta);
            if (!l.empty()) t += nombres[std::size_t(k - 1)] + " : " + l + kFin;
        }
        if (d.TriosAciertosConjuntos[std::size_t(i)] == 1)
            t += std::string("Aciertos conjuntos en trios: Si") + kFin +
                 "Nº trios acertados (Sin acumular): " + Lista(acertados, 27) + kFin;
        t += "Considerando Pleno al 15: " + Pleno(d.TriosPleno[std::size_t(i)]) + kFin + kFin;
        return t;
    };
    // Non-overlapping trios list hit values 0..5, and overlapping trios list values 0..13.
    s += seccion("NO SOLAPADOS: ", d.TriosNOSolapados, 5, 0, d.TriosNOSolapadosAcertados);
    const std::string solapados =
        seccion("SOLAPADOS: ", d.TriosSolapados, 13, 1, d.TriosSolapadosAcertados);
    // The extra line end goes in only when the overlapping section has content, so an empty
    // section leaves no blank line behind.
    if (!solapados.empty()) s += kFin + solapados;
    return s;
}

std::string BloqueCoincidencias(const DefCoincidencias& d) {
    std::string s = kFin + Titulo("FILTRO COINCIDENCIAS") + kFin;
    for (int g = 1; g <= kGruposCoincidencias; ++g) {
        // EnUso decides which groups appear. Within a group, pairs equal to kParejaVacia are
        // skipped and the others are joined with commas.
        if (!d.EnUso(g)) continue;
        std::string parejas;
        for (int k = 1; k <= kParejasCoincidencias; ++k) {
            const std::string& p = d.CoincidenciasParejas[std::size_t(g)][std::size_t(k)];
            if (p == kParejaVacia) continue;
            if (!parejas.empty()) parejas += ',';
            parejas += p;
        }
        s += "GRUPO " + std::to_string(g) + kFin + "Coincidencias: " + kFin + parejas + kFin;
        // Coincidence hits list the values 0..15, one more than the 0..14 rows elsewhere.
        s += "Aciertos: " + Lista(d.CoincidenciasAciertos[std::size_t(g)], 15) + kFin + kFin;
    }
    return s;
}

std::string BloqueValoraciones(const DefValoraciones& d) {
    std::string s = Titulo("FILTRO VALORACIONES");
    for (int g = 1; g <= kGruposValoraciones; ++g) {
        if (!d.TieneDatos(g)) continue;
        const auto k = std::size_t(g);
        const std::uint8_t tipo = d.ValoracionesTipo[k];
        // Any type other than kSumas or kProductos is printed as LOGARITMOS.
        s += kFin + ("GRUPO " + std::to_string(g)) + " Tipo: " +
             (tipo == kSumas       ? "SUMAS"
              : tipo == kProductos ? "PRODUCTOS"
                                   : "LOGARITMOS") +
             " Descripción: " + d.ValoracionesNombre[k] + kFin;
        s += std::string("    1      X      2      Sel.") + kFin;
        for (int m = 1; m <= 14; ++m) {
            const auto j = std::size_t(m);
            // The three percentages fill columns 7, 7 and 8 wide, with at least one blank after
            // each, and "x" marks a selected match.
            s += Dos(m) + ". " + Rellenar(TextoNumero(d.ValoracionesPorcentaje1[k][j]), 7, true) +
                 Rellenar(TextoNumero(d.ValoracionesPorcentajeX[k][j]), 7, true) +
                 Rellenar(TextoNumero(d.ValoracionesPorcentaje2[k][j]), 8, true) +
                 (d.ValoracionesPartidos[k][j] == 1 ? "x" : " ") + kFin;
        }
        for (int v = 1; v <= kIntervalosValoracion; ++v) {
            if (!d.IntervaloEnUso(g, v)) continue;
            const auto i = std::size_t(v);
            s += kFin + ("Intervalo " + std::to_string(v)) + kFin;
            // The labels are paired with the minimum tables, and maximos holds the maximum tables
            // in the same order. A pair of bounds is left out only when both are 0.
            const std::pair<const char*, const DefValoraciones::Cotas*> partes[] = {
                {"Suma Total (Mín-Máx): ", &d.ValoracionesMinTotal},
                {"Suma Unos  (Mín-Máx): ", &d.ValoracionesMin1},
                {"Suma Equis (Mín-Máx): ", &d.ValoracionesMinX},
                {"Suma Doses (Mín-Máx): ", &d.ValoracionesMin2}};
            const DefValoraciones::Cotas* maximos[] = {&d.ValoracionesMaxTotal, &d.ValoracionesMax1,
                                                       &d.ValoracionesMaxX, &d.ValoracionesMax2};
            for (int p = 0; p < 4; ++p) {
                const double mn = (*partes[p].second)[k][i];
                const double mx = (*maximos[p])[k][i];
                if (mn != 0 || mx != 0)
                    s += partes[p].first + TextoNumero(mn) + "-" + TextoNumero(mx) + kFin;
            }
        }
    }
    return s + kFin + kFin;
}

std::string BloqueCBRelacionadas(const DefCBRelacionadas& d) {
    std::string s = Titulo("FILTRO CB RELACIONADAS");
    for (int g = 1; g <= kCBRelGrupos; ++g) {
        // The slots of group g are primera+1 .. primera+kCBPorGrupo; the arrays are 1-based.
        const int primera = kCBPorGrupo * (g - 1);
        int n = 0;
        for (int k = 1; k <= kCBPorGrupo; ++k)
            n += FilasUsadas14(d.CBRelacionadasSignos[std::size_t(primera + k)]);
        if (n == 0) continue;
        s += kFin + ("GRUPO " + std::to_string(g)) +
             TextoReserva(d.CBRelacionadasReserva[std::size_t(g)]) + kFin;
        s += "Partidos : " + CeldasPartidos() + kFin;
        // n is the count of used slots in the group, and the lines printed are the group's first n
        // slots, numbered 1..n.
        for (int k = 1; k <= n; ++k)
            s += "Columna " + std::to_string(k) + ": " +
                 CeldasSignos(d.CBRelacionadasSignos[std::size_t(primera + k)]) + kFin;
        // Each slot with a nonzero hit entry adds its own "Aciertos en alguna columna" line, so a
        // group can have several.
        for (int k = 1; k <= kCBPorGrupo; ++k) {
            const std::string l =
                Lista(d.CBRelacionadasAciertos[std::size_t(primera + k)], 14, Criterio::NoCero);
            if (!l.empty()) s += "Aciertos en alguna columna: " + l + kFin;
        }
    }
    return s + kFin + kFin;
}

std::string BloqueDiferencias(const DefDiferencias& d) {
    std::string s = Titulo("FILTRO DIFERENCIAS");
    // Only matches holding a prognosis, meaning not kCeldaVacia, get a cell; the number row and
    // the sign row stay aligned.
    auto columna = [](const char* etiqueta, const ColumnaPronostico& c) {
        std::string numeros, signos;
        for (int m = 1; m <= 14; ++m) {
            if (c[std::size_t(m)] == kCeldaVacia) continue;
            numeros += Celda(std::to_string(m));
            signos += Celda(c[std::size_t(m)]);
        }
        return etiqueta + numeros + kFin + "Signos:    " + signos + kFin;
    };
    for (int g = 1; g <= kGruposDiferencias; ++g) {
        const auto k = std::size_t(g);
        // A group is shown when either of its two columns has a sign.
        if (!FilasUsadas14(d.DiferenciasColumna1[k]) && !FilasUsadas14(d.DiferenciasColumna2[k]))
            continue;
        s += kFin + ("GRUPO " + std::to_string(g)) + kFin;
        s += columna("Columna 1: ", d.DiferenciasColumna1[k]);
        s += columna("Columna 2: ", d.DiferenciasColumna2[k]);
        // `inicio` is the position just past the 25-character label "Diferencias de aciertos: ",
        // so only a comma written after it is removed.
        const std::size_t inicio = s.size() + 25;
        s += "Diferencias de aciertos: ";
        // Negative differences come first, from -14 up to -1, then the positive ones from 0 up.
        // Example: -2 with 0 and 3 flagged prints "-2,0,3".
        for (int v = 14; v >= 1; --v)
            if (d.DiferenciasNegativas[k][std::size_t(v)] == 1) {
                s += '-';
                s += std::to_string(v);
                s += ',';
            }
        for (int v = 0; v <= 14; ++v)
            if (d.DiferenciasPositivas[k][std::size_t(v)] == 1) s += std::to_string(v) + ",";
        QuitarComaFinal(s, inicio);
    }
    return s + kFin + kFin + kFin;
}

std::string BloqueSecuencias(const DefSecuencias& d) {
    std::string s = Titulo("FILTRO SECUENCIAS");
    for (int g = 1; g <= kGruposSecuencias; ++g) {
        int j = 0;
        // j counts the group's leading sequences whose first row is set, and it stops at the first
        // empty one. A group whose first sequence is empty is skipped.
        while (j < kSecuenciasPorGrupo &&
               d.SecuenciasPatrones[std::size_t(DefSecuencias::Slot(g, j + 1))][1] != kCeldaVacia)
            ++j;
        if (j == 0) continue;
        const auto k = std::size_t(g);
        s += kFin + ("GRUPO " + std::to_string(g)) +
             (d.SecuenciasSolapadas[k] == 1 ? " (Solapadas)" : " (No Solapadas)") +
             TextoReserva(d.SecuenciasReserva[k]) + kFin;
        s += "Partidos: " + Miembros(d.SecuenciasPartidos[k]) + kFin;
        for (int q = 1; q <= j; ++q) {
            const auto slot = std::size_t(DefSecuencias::Slot(g, q));
            s += "Secuencia " + std::to_string(q) + ": ";
            for (int r = 1; r <= kFilasSecuencia; ++r) {
                const std::string& p = d.SecuenciasPatrones[slot][std::size_t(r)];
                // Only set rows are printed, each padded to 3 characters and followed by a blank.
                if (p != kCeldaVacia) s += Rellenar(p, 3) + " ";
            }
            s += " Veces: " + Lista(d.SecuenciasVeces[slot], 14) + kFin;
        }
        // This line gets no line end; the next group's leading kFin, or the block's closing ones,
        // ends it.
        s += "Secuencias acertadas en el grupo: " + Lista(d.SecuenciasAcertadas[k], 14);
    }
    return s + kFin + kFin + kFin;
}

std::string BloqueFiguras(const DefFiguras& d) {
    std::string s = Titulo("FILTRO FIGURAS");
    for (int g = 1; g <= kGruposFiguras; ++g) {
        const auto k = std::size_t(g);
        std::string figuras;
        // Figures are listed with the number of 2 signs as the outer loop; each is written "X-2"
        // with a trailing comma.
        for (int dos = 0; dos <= 14; ++dos)
            for (int x = 0; x <= 14; ++x)
                if (d.FigurasAceptadas[k][std::size_t(x)][std::size_t(dos)] == 1)
                    figuras += std::to_string(x) + "-" + std::to_string(dos) + ",";
        // A group needs both a member match and at least one figure; pop_back then removes the
        // last comma.
        if (!TieneMiembro(d.FigurasPartidos[k]) || figuras.empty()) continue;
        figuras.pop_back();
        s += kFin + ("GRUPO " + std::to_string(g)) + kFin +
             "Partidos: " + Miembros(d.FigurasPartidos[k]) + kFin + "Figuras (X-2): " + figuras;
    }
    return s + kFin + kFin + kFin;
}

std::string BloqueReservas(const Combinacion& c) {
    std::string s = Titulo("FILTRO RESERVAS");
    for (int r = 1; r <= kGruposReservas; ++r) {
        // The members the run counts, so that the report never lists a group the engine
        // leaves out (an empty GRUPOS RELACIONADOS group, a switched-off filter).
        const std::vector<MiembroReserva> miembros = MiembrosReserva(c, r, true);
        if (miembros.empty()) continue;
        s += kFin + ("GRUPO " + Letra(r)) + kFin;
        int n = 0;
        for (const MiembroReserva& m : miembros) {
            // Any member that is neither CB RELACIONADAS nor SECUENCIAS is labelled GRUPOS
            // RELACIONADOS.
            const char* filtro = m.filtro == kFiltroCBRelacionadas ? "CB RELACIONADAS"
                                 : m.filtro == kFiltroSecuencias   ? "SECUENCIAS"
                                                                   : "GRUPOS RELACIONADOS";
            s += std::to_string(++n) + ". " + filtro + " GRUPO " + std::to_string(m.grupo) + kFin;
        }
        // The flag row of filters to hit is scanned for the values 0..79.
        s += "Nº Filtros a acertar : " +
             Lista(c.filtros.reservas.ReservasAcertados[std::size_t(r)], 79) + kFin;
    }
    return s + kFin + kFin + kFin;
}

std::string BloqueGruposCB(const DefGruposCB& d) {
    std::string s = Titulo("FILTRO GRUPOS DE CB");
    for (int g = 1; g <= kGruposCBMaximo; ++g) {
        const auto k = std::size_t(g);
        // A group is shown only when its trimmed file name is not empty.
        const std::string nombre = Recortar(d.GruposCBFichero[k]);
        if (nombre.empty()) continue;
        s += kFin + ("GRUPO " + std::to_string(g)) + kFin + "Fichero cargado : " + nombre + kFin +
             "Nº de columnas  : " + std::to_string(d.GruposCBNumColumnas[k]) + kFin +
             "Aciertos Mínimo : " + std::to_string(d.GruposCBMinColumnas[k]) + kFin +
             "Aciertos Máximo : " + std::to_string(d.GruposCBMaxColumnas[k]) + kFin +
             "Partidos seleccionados : " + Miembros(d.GruposCBPartidos[k]);
    }
    return s + kFin + kFin + kFin;
}

std::string BloqueSumasCB(const DefSumasCB& d) {
    std::string s = Titulo("FILTRO SUMAS DE ACIERTOS EN CBS");
    for (int g = 1; g <= kSumasCBGrupos; ++g) {
        const int primera = kCBPorGrupo * (g - 1);
        std::string columnas;
        for (int k = 1; k <= kCBPorGrupo; ++k) {
            const FilasCB& f = d.SumasCBSignos[std::size_t(primera + k)];
            // Only used slots are listed, each under its own slot number within the group. An
            // unused slot leaves a gap in the numbering.
            if (FilasUsadas14(f))
                columnas += "Columna " + std::to_string(k) + ": " + CeldasSignos(f) + kFin;
        }
        if (columnas.empty()) continue;
        s += kFin + ("GRUPO " + std::to_string(g)) + kFin + "Partidos : " + CeldasPartidos() +
             kFin + columnas;
        // Every interval of the group is printed, including those whose bounds are 0.
        for (int v = 1; v <= kSumasCBIntervalos; ++v)
            s += "Intervalo " + std::to_string(v) + " (Mínimo-Máximo): " +
                 std::to_string(d.SumasCBMinimo[std::size_t(g)][std::size_t(v)]) + "-" +
                 std::to_string(d.SumasCBMaximo[std::size_t(g)][std::size_t(v)]) + kFin;
    }
    return s + kFin + kFin;
}

std::string BloqueGruposRelacionados(const DefGruposRelacionados& d) {
    std::string s = Titulo("FILTRO GRUPOS RELACIONADOS");
    static const char* const etiquetas[6] = {
        "Unos en algún Subgrupo     : ",     "Equis en algún Subgrupo    : ",
        "Doses en algún Subgrupo    : ",     "Variantes en algún Subgrupo: ",
        "Int. Normales en algún Subgrupo: ", "Int. Seguidas en algún Subgrupo: "};
    for (int g = 1; g <= kGruposRelacionados; ++g) {
        int n = 0;
        // n counts the subgroups 1..4 that have a member; the lines printed are the first n
        // subgroups.
        for (int sg = 1; sg <= 4; ++sg)
            n += TieneMiembro(
                d.GruposRelacionadosSubgrupos[std::size_t(DefGruposRelacionados::Fila(g, sg))]);
        if (n == 0) continue;
        s += kFin + ("GRUPO " + std::to_string(g)) +
             TextoReserva(d.GruposRelacionadosReserva[std::size_t(g)]) + kFin;
        for (int sg = 1; sg <= n; ++sg) {
            const int fila = DefGruposRelacionados::Fila(g, sg);
            // Subgroups are labelled with their global row number from Fila, not with their
            // position 1..4 within the group.
            s += "Partidos Subgrupo " + std::to_string(fila) + ": " +
                 Miembros(d.GruposRelacionadosSubgrupos[std::size_t(fila)]) + kFin;
        }
        // Each of the four condition blocks appears only when at least one of its six rows has a
        // nonzero value.
        for (int c = 1; c <= 4; ++c) {
            const auto conjuntos = d.Condicion(DefGruposRelacionados::Fila(g, c));
            std::string lineas;
            for (int j = 0; j < 6; ++j) {
                const std::string l = Lista(*conjuntos[std::size_t(j)], 14, Criterio::NoCero);
                if (!l.empty()) lineas += etiquetas[j] + l + kFin;
            }
            if (!lineas.empty()) s += "Bloque condiciones " + std::to_string(c) + kFin + lineas;
        }
    }
    return s + kFin + kFin;
}

std::string BloqueDibujos(const DefDibujos& d) {
    std::string s = Titulo("FILTRO DIBUJOS DE VARIANTES") + kFin;
    for (int g = 1; g <= kGruposDibujos; ++g) {
        const auto k = std::size_t(g);
        // A group is shown when some count 0..14 is flagged with 1.
        if (Lista(d.DibujosNumeros[k], 14).empty()) continue;
        const std::uint8_t tipo = d.DibujosTipo[k];
        // Type 0 is Variantes, 1 is Equis, and any other value is Doses.
        const std::string clase = tipo == 0 ? "Variantes" : tipo == 1 ? "Equis" : "Doses";
        s += "GRUPO " + std::to_string(g) + " - Tipo de dibujos: " + clase + kFin;
        s += "Partidos: " + Miembros(d.DibujosPartidos[k]) + kFin;
        for (int n = 0; n <= 14; ++n) {
            if (d.DibujosNumeros[k][std::size_t(n)] != 1) continue;
            std::string dibujos;
            for (const std::string& t : d.DibujosAceptados[k][std::size_t(n)])
                dibujos += (dibujos.empty() ? "" : ",") + t;
            s += "Dibujos jugados(con " + std::to_string(n) + " " + clase + "):" + kFin + dibujos +
                 kFin;
        }
        s += kFin;
    }
    return s + kFin + kFin;
}

std::string BloqueCuartetos(const DefCuartetos& d) {
    std::string s = Titulo("FILTRO CUARTETOS") + kFin;
    const auto& nombres = EtiquetasCuartetos();
    for (int k = 1; k <= 81; ++k) {
        const auto& fila = d.CuartetosApariciones[std::size_t(k)];
        const std::string l = Lista(fila, 11);
        // A quartet type needs both a positive entry and an entry equal to 1 among values 0..11;
        // its line lists only the entries equal to 1.
        if (!Lista(fila, 11, Criterio::MayorCero).empty() && !l.empty())
            s += nombres[std::size_t(k - 1)] + " : " + l + kFin;
    }
    return s + kFin + kFin;
}

std::string BloqueIfThen(const DefIfThen& d) {
    std::string s = Titulo("FILTRO IF THEN") + kFin;
    auto condicion = [](const char* nombre, const ColumnaPronostico& c, const Aciertos16& a) {
        std::string t = std::string(nombre) + kFin + "CB        " + CeldasPartidos() + kFin +
                        "          " + CeldasSignos(c) + kFin;
        const std::string l = Lista(a, 14);
        if (!l.empty()) t += "Aciertos: " + l + kFin;
        return t;
    };
    for (int g = 1; g <= kGruposIfThen; ++g) {
        const auto k = std::size_t(g);
        // A group is shown only when its IF column has a sign; its THEN part is printed whatever
        // it holds.
        if (!FilasUsadas14(d.IfThenColumnaIF[k])) continue;
        s += "GRUPO " + std::to_string(g) + kFin;
        s += condicion("CONDICION IF", d.IfThenColumnaIF[k], d.IfThenAciertosIF[k]);
        s += condicion("CONDICION THEN", d.IfThenColumnaTHEN[k], d.IfThenAciertosTHEN[k]);
        s += kFin;
    }
    return s;
}

std::string BloqueRangos(const DefRangos& d) {
    std::string s = Titulo("FILTRO RANGOS") + kFin;
    s += "Recaudación estimada (euros) .... : " + TextoNumero(d.RangosRecaudacion) + kFin;
    s += "% destinado para acertantes de 14 : " + TextoNumero(d.RangosDestinado14) + kFin;
    s += std::string("Porcentajes") + kFin + "    1      X      2" + kFin;
    for (int m = 1; m <= 14; ++m) {
        const auto j = std::size_t(m);
        s += Dos(m) + ". " + Rellenar(TextoNumero(d.RangosPorcentaje1[j]), 7, true) +
             Rellenar(TextoNumero(d.RangosPorcentajeX[j]), 7, true) +
             Rellenar(TextoNumero(d.RangosPorcentaje2[j]), 8, true) + kFin;
    }
    s += kFin;
    std::string rangos;
    for (int r = 0; r <= 99; ++r)
        if (d.RangosAceptados[std::size_t(r)] == 1) rangos += std::to_string(r) + ",";
    // Slot 100 stands for every count from 100 up and prints as "100+".
    if (d.RangosAceptados[100] == 1) rangos += "100+,";
    if (!rangos.empty()) rangos.pop_back();
    return s + "Rangos seleccionados (NºAcertantes): " + rangos + kFin;
}

}  // namespace informe

std::string GenerarInformeParte1(const Combinacion& c, const CabeceraInformeGeneral& cab) {
    std::string s = std::string("INFORME REALIZADO CON MARVENTOGOLES ") + "10Di4" + kFin + kFin;
    s += "Fichero ... : " + c.ficheroBase + kFin;
    s += "Combinación : " + cab.triples + " y " + cab.dobles + kFin;
    s += "Apuestas .. : " + cab.apuestas + kFin;
    s += "Precio .... : " + cab.euros + " Euros" + kFin + kFin;
    s += std::string("QUINIELA BASE") + kFin + "=============" + kFin;
    // A name longer than the boxes hold keeps one dot before its signs.
    auto puntos = [](const std::string& t) {
        const std::size_t n = Caracteres(t);
        // Dots pad the name to 30 characters before the sign boxes. Example: a 10-character name
        // gets 20 dots, and any name of 29 characters or more gets a single dot.
        return std::string(n < 29 ? 30 - n : 1, '.');
    };
    for (int m = 1; m <= kPartidos; ++m) {
        const auto i = std::size_t(m - 1);
        const std::string& t = c.base.equipos[i];
        const auto& sg = c.base.signos[i];
        // Each sign box shows its sign when set and a blank otherwise; the line for match 15 shows
        // the Pleno goals instead.
        s += Dos(m) + ". " + t + puntos(t) + (sg[0] ? '1' : ' ') + (sg[1] ? 'X' : ' ') +
             (sg[2] ? '2' : ' ') + kFin;
    }
    const std::string& t15 = c.base.equipos[14];
    s += "15. " + t15 + puntos(t15) + c.base.plenoGoles + kFin;
    if (c.desdeFichero) s += "(Base desde fichero: " + c.ficheroImportado + ")" + kFin;

    const auto& f = c.filtros;
    // Filters are visited in this fixed order, and 0, 1 and 2 fall to BloqueSignos. Filter 5 is
    // left to the second part.
    for (int k : {0, 1, 2, 3, 4, 6, 7, 8}) {
        if (!c.chkCondicionar[std::size_t(k)]) continue;
        switch (k) {
            case 3:
                s += informe::BloqueColumnasBase(f.columnasBase);
                break;
            case 4:
                s += informe::BloqueGruposGenerales(f.gruposGenerales);
                break;
            case 6:
                s += informe::BloqueParejas(f.parejas);
                break;
            case 7:
                s += informe::BloqueTrios(f.trios);
                break;
            case 8:
                s += informe::BloqueCoincidencias(f.coincidencias);
                break;
            default:
                s += informe::BloqueSignos(c, k);
                break;
        }
    }
    return s;
}

std::string GenerarInformeParte2(const Combinacion& c) {
    const auto& f = c.filtros;
    std::string s;
    // Filters are checked in index order from 5, then 9 to 21, each added only when its switch is
    // on.
    auto en = [&](int k) { return c.chkCondicionar[std::size_t(k)]; };
    if (en(5)) s += informe::BloqueValoraciones(f.valoraciones);
    if (en(9)) s += informe::BloqueCBRelacionadas(f.cbRelacionadas);
    if (en(10)) s += informe::BloqueDiferencias(f.diferencias);
    if (en(11)) s += informe::BloqueSecuencias(f.secuencias);
    if (en(12)) s += informe::BloqueFiguras(f.figuras);
    if (en(13)) s += informe::BloqueReservas(c);
    if (en(14)) s += informe::BloqueGruposCB(f.gruposCB);
    if (en(15)) s += informe::BloqueSumasCB(f.sumasCB);
    if (en(16)) s += informe::BloqueSignos(c, 16);
    if (en(17)) s += informe::BloqueGruposRelacionados(f.gruposRelacionados);
    if (en(18)) s += informe::BloqueDibujos(f.dibujos);
    if (en(19)) s += informe::BloqueCuartetos(f.cuartetos);
    if (en(20)) s += informe::BloqueIfThen(f.ifThen);
    if (en(21)) s += informe::BloqueRangos(f.rangos);
    return s;
}

std::string TextoInformeGeneral(const Combinacion& c, const CabeceraInformeGeneral& cab) {
    // The extra line end separates the last block of the first part from the second part.
    return GenerarInformeParte1(c, cab) + kFin + GenerarInformeParte2(c);
}

}  // namespace mv
