/*
 * Computes, from a column's fourteen sign codes, the measures each pattern, sequence and reserve
 * group is judged on, and the table lookups that turn a measure into a verdict. Group definitions
 * are indexed from 1 by group and by match while the column is 0-based, so each loop over matches
 * 1..14 reads s[m-1]. Several filters pair a test of whether a group is applied with a measure and
 * a check that reads the group's 0/1 table at that measure. Reserves resolve into member groups of
 * other filters.
 */
#include "filters/sequences/medidas.h"

#include <algorithm>
#include <charconv>

#include "common/cadenas.h"
#include "model/registro.h"

namespace mv {

int AciertosColumnaPronostico(const ColumnaPronostico& c, const std::uint8_t* s) {
    int n = 0;
    // SignosCelda yields a bit mask and >> binds tighter than &, so this reads bit s[m-1]: a hit
    // when the column's sign is one the cell allows.
    for (int m = 1; m <= 14; ++m) n += SignosCelda(c[std::size_t(m)]) >> s[m - 1] & 1;
    return n;
}

bool ColumnaConCeldas(const ColumnaPronostico& c) {
    for (int m = 1; m <= 14; ++m)
        if (c[std::size_t(m)] != kCeldaVacia) return true;
    return false;
}

// ---- COINCIDENCIAS --------------------------------------------------------------------

namespace {
bool Partido(std::string_view t, int& m) {
    const std::string r = Recortar(t);
    // After trimming, one or two characters that all parse to 1..14: " 7 " and "14" read, "7a",
    // "+7", "0" and "15" do not. m is written only on success.
    if (r.empty() || r.size() > 2) return false;
    int v = 0;
    const auto [p, ec] = std::from_chars(r.data(), r.data() + r.size(), v);
    if (ec != std::errc{} || p != r.data() + r.size() || v < 1 || v > 14) return false;
    m = v;
    return true;
}
}  // namespace

bool LeerParejaCoincidencia(std::string_view slot, int& a, int& b) {
    const std::size_t f = slot.find("->");
    if (f == std::string_view::npos) return false;
    // Splits at the first "->"; a is written before b is tried, so a failed right side still
    // leaves a changed.
    return Partido(slot.substr(0, f), a) && Partido(slot.substr(f + 2), b);
}

int UltimaParejaCoincidencias(const DefCoincidencias& d, int g) {
    // Scanning from the top keeps empty slots between filled ones inside the range
    // ParejasCoincidencias walks.
    for (int s = kParejasCoincidencias; s >= 1; --s)
        if (d.CoincidenciasParejas[std::size_t(g)][std::size_t(s)] != kParejaVacia) return s;
    return 0;
}

std::vector<std::array<int, 2>> ParejasCoincidencias(const DefCoincidencias& d, int g) {
    std::vector<std::array<int, 2>> r;
    const int n = UltimaParejaCoincidencias(d, g);
    for (int s = 1; s <= n; ++s) {
        int a = 0, b = 0;
        // Unreadable slots inside the range are dropped, so there can be fewer pairs than the last
        // slot number.
        if (LeerParejaCoincidencia(d.CoincidenciasParejas[std::size_t(g)][std::size_t(s)], a, b))
            r.push_back({a - 1, b - 1});
    }
    return r;
}

int CoincidenciasIguales(const DefCoincidencias& d, int g, const std::uint8_t* s) {
    int j = 0;
    // A pair naming one match twice always counts as equal.
    for (const auto& p : ParejasCoincidencias(d, g)) j += s[p[0]] == s[p[1]];
    return j;
}

// ---- DIFERENCIAS ----------------------------------------------------------------------

bool DiferenciasAplicada(const DefDiferencias& d, int g) {
    return ColumnaConCeldas(d.DiferenciasColumna1[std::size_t(g)]) ||
           ColumnaConCeldas(d.DiferenciasColumna2[std::size_t(g)]);
}

int DiferenciaAciertos(const DefDiferencias& d, int g, const std::uint8_t* s) {
    return AciertosColumnaPronostico(d.DiferenciasColumna1[std::size_t(g)], s) -
           AciertosColumnaPronostico(d.DiferenciasColumna2[std::size_t(g)], s);
}

bool DiferenciaAceptada(const DefDiferencias& d, int g, int diferencia) {
    // Zero and positive differences read the positive table at that value, negative ones the
    // negative table at their magnitude: 9 hits against 11 gives -2 and checks
    // DiferenciasNegativas[g][2].
    if (diferencia >= 0)
        return d.DiferenciasPositivas[std::size_t(g)][std::size_t(diferencia)] == 1;
    return d.DiferenciasNegativas[std::size_t(g)][std::size_t(-diferencia)] == 1;
}

// ---- IF THEN --------------------------------------------------------------------------

bool IfThenAplicado(const DefIfThen& d, int g) {
    return ColumnaConCeldas(d.IfThenColumnaIF[std::size_t(g)]);
}

MedidaIfThen MedirIfThen(const DefIfThen& d, int g, const std::uint8_t* s) {
    return {AciertosColumnaPronostico(d.IfThenColumnaIF[std::size_t(g)], s),
            AciertosColumnaPronostico(d.IfThenColumnaTHEN[std::size_t(g)], s)};
}

bool IfThenPasa(const DefIfThen& d, int g, const MedidaIfThen& m) {
    // Refuses only when the IF count is marked and the THEN count is not; an unmarked IF count
    // passes whatever THEN gives.
    return !(d.IfThenAciertosIF[std::size_t(g)][std::size_t(m.aciertosIF)] == 1 &&
             d.IfThenAciertosTHEN[std::size_t(g)][std::size_t(m.aciertosTHEN)] != 1);
}

// ---- FIGURAS X-2 ----------------------------------------------------------------------

int PartidosFiguras(const DefFiguras& d, int g) {
    int n = 0;
    for (int m = 1; m <= 14; ++m) n += d.FigurasPartidos[std::size_t(g)][std::size_t(m)] == 1;
    return n;
}

bool FigurasAlAlcance(const DefFiguras& d, int g, const QuinielaBase& base) {
    int s = 0, kX = 0, k2 = 0;
    for (int m = 1; m <= 14; ++m) {
        if (d.FigurasPartidos[std::size_t(g)][std::size_t(m)] != 1) continue;
        ++s;
        kX += base.signos[std::size_t(m - 1)][1];
        k2 += base.signos[std::size_t(m - 1)][2];
    }
    // A figure of x X and e 2 is within reach when x ≤ kX, e ≤ k2 and x+e ≤ s, with kX and k2
    // summing the base's X and 2 entries. E.g. three matches with kX 2 and k2 1 reach 2-1 but not
    // 3-0.
    for (int x = 0; x <= kX; ++x)
        for (int e = 0; e <= k2 && x + e <= s; ++e)
            if (d.FigurasAceptadas[std::size_t(g)][std::size_t(x)][std::size_t(e)] == 1)
                return true;
    return false;
}

Figura FiguraColumna(const DefFiguras& d, int g, const std::uint8_t* s) {
    Figura f;
    for (int m = 1; m <= 14; ++m) {
        if (d.FigurasPartidos[std::size_t(g)][std::size_t(m)] != 1) continue;
        // Code 1 counts as X, code 2 as 2; code 0 adds to neither.
        f.equis += s[m - 1] == 1;
        f.doses += s[m - 1] == 2;
    }
    return f;
}

// ---- DIBUJOS DE VARIANTES -------------------------------------------------------------

bool DibujosAplicado(const DefDibujos& d, int g) {
    bool partido = false, numero = false;
    for (int m = 1; m <= 14; ++m) partido |= d.DibujosPartidos[std::size_t(g)][std::size_t(m)] == 1;
    for (int n = 0; n <= 14; ++n) numero |= d.DibujosNumeros[std::size_t(g)][std::size_t(n)] == 1;
    // Needs both a match and an accepted count; either alone leaves the group unapplied.
    return partido && numero;
}

bool SignoDelTipo(std::uint8_t tipo, std::uint8_t signo) {
    // Kind 0 takes X or 2, kind 1 only X, kind 2 only 2, any other kind only code 0.
    switch (tipo) {
        case 0:
            return signo == 1 || signo == 2;
        case 1:
            return signo == 1;
        case 2:
            return signo == 2;
        default:
            return signo == 0;
    }
}

std::string TextoDibujo(std::vector<int> rachas) {
    if (rachas.empty()) return "0";
    // Sorting makes the text independent of run order: runs 1, 3, 2 give "3-2-1".
    std::sort(rachas.begin(), rachas.end(), [](int a, int b) { return a > b; });
    std::string t;
    for (int r : rachas) {
        if (!t.empty()) t += '-';
        t += std::to_string(r);
    }
    return t;
}

Dibujo DibujoColumna(const DefDibujos& d, int g, const std::uint8_t* s) {
    Dibujo r;
    std::vector<int> rachas;
    int actual = 0;
    const std::uint8_t tipo = d.DibujosTipo[std::size_t(g)];
    for (int m = 1; m <= 14; ++m) {
        if (d.DibujosPartidos[std::size_t(g)][std::size_t(m)] != 1) continue;
        // Matches outside the group are skipped without closing a run. E.g. group matches 1, 2, 3,
        // 5 with signs of the kind at 1, 2 and 5 give runs 2 and 1, text "2-1", numero 3.
        if (SignoDelTipo(tipo, s[m - 1])) {
            ++actual;
            ++r.numero;
        } else if (actual > 0) {
            rachas.push_back(actual);
            actual = 0;
        }
    }
    // Closes a run that reaches the group's last match.
    if (actual > 0) rachas.push_back(actual);
    r.texto = TextoDibujo(std::move(rachas));
    return r;
}

bool DibujoAceptado(const DefDibujos& d, int g, const Dibujo& dibujo) {
    // The count must be marked before its accepted run texts are searched.
    if (d.DibujosNumeros[std::size_t(g)][std::size_t(dibujo.numero)] != 1) return false;
    const auto& lista = d.DibujosAceptados[std::size_t(g)][std::size_t(dibujo.numero)];
    return std::find(lista.begin(), lista.end(), dibujo.texto) != lista.end();
}

// ---- SECUENCIAS -----------------------------------------------------------------------

int SecuenciasActivas(const DefSecuencias& d, int g) {
    int n = 0;
    // Stops at the first slot whose row 1 is empty, so a filled slot after a gap is not active.
    while (n < kSecuenciasPorGrupo &&
           d.SecuenciasPatrones[std::size_t(DefSecuencias::Slot(g, n + 1))][1] != kCeldaVacia)
        ++n;
    return n;
}

int LongitudSecuencia(const DefSecuencias& d, int slot) {
    int l = 0;
    while (l < kFilasSecuencia &&
           d.SecuenciasPatrones[std::size_t(slot)][std::size_t(l + 1)] != kCeldaVacia)
        ++l;
    return l;
}

std::vector<std::vector<int>> VentanasSecuencias(const DefSecuencias& d, int g, int largo) {
    std::vector<int> partidos;
    for (int m = 1; m <= 14; ++m)
        if (d.SecuenciasPartidos[std::size_t(g)][std::size_t(m)] == 1) partidos.push_back(m - 1);
    std::vector<std::vector<int>> r;
    if (largo < 1) return r;
    // Overlapping windows advance one match, others a full length; only complete windows are kept.
    // Five group matches at length 2 give 4 overlapping windows, or 2 blocks leaving the last
    // match out.
    const std::size_t paso = d.SecuenciasSolapadas[std::size_t(g)] == 1 ? 1 : std::size_t(largo);
    for (std::size_t i = 0; i + std::size_t(largo) <= partidos.size(); i += paso)
        r.emplace_back(partidos.begin() + std::ptrdiff_t(i),
                       partidos.begin() + std::ptrdiff_t(i) + largo);
    return r;
}

MedidaSecuencias MedirSecuencias(const DefSecuencias& d, int g, const std::uint8_t* s) {
    MedidaSecuencias r;
    r.activas = SecuenciasActivas(d, g);
    if (r.activas == 0) return r;
    // Every active sequence uses S1's length; activas > 0 means S1's row 1 is filled, so largo is
    // at least 1.
    const int largo = LongitudSecuencia(d, DefSecuencias::Slot(g, 1));
    const auto ventanas = VentanasSecuencias(d, g, largo);
    for (int k = 1; k <= r.activas; ++k) {
        const auto& filas = d.SecuenciasPatrones[std::size_t(DefSecuencias::Slot(g, k))];
        for (const auto& v : ventanas) {
            bool es = true;
            for (int i = 0; i < largo && es; ++i)
                es = SignosCelda(filas[std::size_t(i + 1)]) >> s[v[std::size_t(i)]] & 1;
            r.veces[std::size_t(k - 1)] += es;
        }
        // A sequence counts toward acertadas when its occurrence count is marked in its slot's
        // table.
        r.acertadas += d.SecuenciasVeces[std::size_t(DefSecuencias::Slot(g, k))]
                                        [std::size_t(r.veces[std::size_t(k - 1)])] == 1;
    }
    return r;
}

bool SecuenciasPasa(const DefSecuencias& d, int g, const MedidaSecuencias& m) {
    // With no active sequence acertadas is 0, so the group's entry at 0 decides.
    return d.SecuenciasAcertadas[std::size_t(g)][std::size_t(m.acertadas)] == 1;
}

// ---- RESERVAS -------------------------------------------------------------------------

std::string NombreReserva(int r) {
    if (r < 1 || r > kGruposReservas) return "";
    // Reserve 3 gives "C".
    return std::string(1, char('A' + r - 1));
}

std::vector<MiembroReserva> MiembrosReserva(const Combinacion& c, int r, bool soloActivados) {
    std::vector<MiembroReserva> m;
    // With soloActivados a filter's groups join only when its chkCondicionar flag is set; a group
    // joins when its reserve number equals r.
    const auto activado = [&](int f) { return !soloActivados || c.chkCondicionar[std::size_t(f)]; };
    if (activado(kFiltroCBRelacionadas))
        for (int g = 1; g <= kCBRelGrupos; ++g)
            if (c.filtros.cbRelacionadas.CBRelacionadasReserva[std::size_t(g)] == r)
                m.push_back({kFiltroCBRelacionadas, g});
    if (activado(kFiltroSecuencias))
        for (int g = 1; g <= kGruposSecuencias; ++g)
            if (c.filtros.secuencias.SecuenciasReserva[std::size_t(g)] == r)
                m.push_back({kFiltroSecuencias, g});
    if (activado(kFiltroGruposRelacionados))
        for (int g = 1; g <= kGruposRelacionados; ++g)
            if (c.filtros.gruposRelacionados.MiembroDeReserva(g, r))
                m.push_back({kFiltroGruposRelacionados, g});
    return m;
}

}  // namespace mv
