/*
 * Computes the measures each column-base filter tests, from a column's fourteen sign codes
 * (s[0..13] for matches 1..14). SignosCelda turns a prognosis cell into a bit mask, and Acierta
 * checks the column's sign against that mask; the COLUMNAS BASE, CB RELACIONADAS and SUMAS
 * counters all build on these two. CB RELACIONADAS reads a group's filled CBs and condition slots,
 * then gives each condition a distinct CB through an augmenting-path matching. GRUPOS DE CBS
 * compares loaded columns over the selected matches only, and SUMAS adds the hits over a group's
 * eight CBs and tests the sum against its intervals.
 */
#include "filters/cb/medidas.h"

#include <algorithm>

namespace mv {

// Blanks are trimmed and the case must match exactly, so "1X2" gives 7 (1|2|4), while "x" or "X1"
// gives 0.
std::uint8_t SignosCelda(std::string_view celda) {
    while (!celda.empty() && celda.front() == ' ') celda.remove_prefix(1);
    while (!celda.empty() && celda.back() == ' ') celda.remove_suffix(1);
    if (celda == "1") return 1;
    if (celda == "X") return 2;
    if (celda == "2") return 4;
    if (celda == "1X") return 3;
    if (celda == "12") return 5;
    if (celda == "X2") return 6;
    if (celda == "1X2") return 7;
    return 0;
}

bool TieneSignos(const FilasCB& filas, int hasta) {
    for (int r = 1; r <= hasta; ++r)
        if (filas[std::size_t(r)] != "---") return true;
    return false;
}

bool ConjuntoEnUso(const Aciertos16& a) {
    for (int v = 0; v <= 14; ++v)
        if (a[std::size_t(v)] == 1) return true;
    return false;
}

namespace {
inline bool Acierta(const FilasCB& f, int r, std::uint8_t signo) {
    // A row hits when bit `signo` of its cell's mask is set; a cell with mask 0, such as "---",
    // never hits.
    return (SignosCelda(f[std::size_t(r)]) >> signo) & 1;
}
}  // namespace

MedidaColumnaBase MedirColumnaBase(const DefColumnasBase& d, int cb, const std::uint8_t* s) {
    MedidaColumnaBase m;
    const FilasCB& f = d.CBSignos[std::size_t(cb)];
    // The span runs from the first row to the last row that is not exactly "---"; "---" rows
    // inside the span still count as misses below.
    for (int r = 1; r <= 14; ++r)
        if (f[std::size_t(r)] != "---") {
            if (m.primera == 0) m.primera = r;
            m.ultima = r;
        }
    if (m.primera == 0) return m;
    int racha = 0, rachaFallos = 0;
    // Each outcome resets the opposite run, and both maxima are updated on every row. For example,
    // rows 3..7 read hit, hit, miss, hit, hit: this gives 4 aciertos, 2 aciertosSeguidos and 1
    // fallosSeguidos.
    for (int r = m.primera; r <= m.ultima; ++r) {
        if (Acierta(f, r, s[r - 1])) {
            ++m.aciertos;
            ++racha;
            rachaFallos = 0;
        } else {
            ++rachaFallos;
            racha = 0;
        }
        m.aciertosSeguidos = std::max(m.aciertosSeguidos, racha);
        m.fallosSeguidos = std::max(m.fallosSeguidos, rachaFallos);
    }
    return m;
}

bool PasaColumnaBase(const DefColumnasBase& d, int cb, const std::uint8_t* s) {
    if (d.CBActiva[std::size_t(cb)] != 1) return true;
    const MedidaColumnaBase m = MedirColumnaBase(d, cb, s);
    if (m.primera == 0) return true;
    // A set that is not in use never refuses; a set in use refuses when the flag for the measured
    // value is 0. Any one of the three sets refusing fails the column.
    const auto rechaza = [](const Aciertos16& a, int v) { return ConjuntoEnUso(a) && a[v] == 0; };
    return !(rechaza(d.CBAciertosNormales[std::size_t(cb)], m.aciertos) ||
             rechaza(d.CBAciertosSeguidos[std::size_t(cb)], m.aciertosSeguidos) ||
             rechaza(d.CBFallosSeguidos[std::size_t(cb)], m.fallosSeguidos));
}

int AciertosEnFilas(const FilasCB& filas, const std::uint8_t* s) {
    int h = 0;
    for (int r = 1; r <= 14; ++r) h += Acierta(filas, r, s[r - 1]);
    return h;
}

GrupoCBRelacionadas LeerGrupoCBRelacionadas(const DefCBRelacionadas& d, int g) {
    GrupoCBRelacionadas r;
    // Group g's CBs sit at flat slots base+1..base+kCBPorGrupo, so with eight per group, group 2
    // reads slots 9..16.
    const int base = kCBPorGrupo * (g - 1);
    for (int s = 1; s <= kCBPorGrupo; ++s) {
        if (TieneSignos(d.CBRelacionadasSignos[std::size_t(base + s)], 14)) r.cbs[r.n++] = s;
        const Aciertos16& a = d.CBRelacionadasAciertos[std::size_t(base + s)];
        // Only flags 0..14 decide whether a condition is in use; flag 15 is ignored.
        if (std::any_of(a.begin(), a.begin() + 15, [](std::uint8_t f) { return f != 0; }))
            r.condiciones[r.c++] = s;
    }
    return r;
}

namespace {
// Kuhn's augmenting path from condition q over the CBs its mask allows.
bool Aumentar(int q, const std::uint8_t* permite, int n, int* dueno, unsigned& visto) {
    // `visto` keeps one search from trying a CB twice. A CB that already has an owner is taken
    // only if that owner can move to another CB it allows.
    for (int i = 0; i < n; ++i) {
        if (!((permite[q] >> i) & 1) || ((visto >> i) & 1)) continue;
        visto |= 1u << i;
        if (dueno[i] < 0 || Aumentar(dueno[i], permite, n, dueno, visto)) {
            dueno[i] = q;
            return true;
        }
    }
    return false;
}
}  // namespace

bool CumpleCondicionesCBRelacionadas(const DefCBRelacionadas& d, int g, const int* aciertosCB,
                                     int n, const int* condiciones, int c) {
    // More conditions than filled CBs can never each get a distinct CB.
    if (c < 1 || c > kCBPorGrupo || n < c) return false;
    const int base = kCBPorGrupo * (g - 1);
    std::uint8_t permite[kCBPorGrupo] = {};
    for (int k = 0; k < c; ++k) {
        const Aciertos16& a = d.CBRelacionadasAciertos[std::size_t(base + condiciones[k])];
        // Bit i of permite[k] is set when CB i's hit count has flag 1 in condition k. A condition
        // that allows no CB fails at once, before the matching runs.
        for (int i = 0; i < n; ++i)
            if (aciertosCB[i] >= 0 && aciertosCB[i] <= 15 && a[std::size_t(aciertosCB[i])] == 1)
                permite[k] |= std::uint8_t(1u << i);
        if (!permite[k]) return false;
    }
    int dueno[kCBPorGrupo];
    std::fill(dueno, dueno + kCBPorGrupo, -1);
    // `visto` starts empty for each condition. One condition that finds no CB means no full
    // assignment exists.
    for (int k = 0; k < c; ++k) {
        unsigned visto = 0;
        if (!Aumentar(k, permite, n, dueno, visto)) return false;
    }
    return true;
}

MedidaCBRelacionadas MedirCBRelacionadas(const DefCBRelacionadas& d, int g, const std::uint8_t* s) {
    MedidaCBRelacionadas m;
    m.grupo = LeerGrupoCBRelacionadas(d, g);
    const int base = kCBPorGrupo * (g - 1);
    for (int i = 0; i < m.grupo.n; ++i)
        m.aciertos[std::size_t(i)] =
            AciertosEnFilas(d.CBRelacionadasSignos[std::size_t(base + m.grupo.cbs[i])], s);
    m.cumple = CumpleCondicionesCBRelacionadas(d, g, m.aciertos.data(), m.grupo.n,
                                               m.grupo.condiciones.data(), m.grupo.c);
    return m;
}

int ColumnasGrupoCB(const DefGruposCB& d, int g) {
    const std::int64_t k = d.GruposCBNumColumnas[std::size_t(g)];
    const std::int64_t cargadas = std::min<std::int64_t>(
        kGruposCBColumnasMaximo, std::int64_t(d.GruposCBColumnas[std::size_t(g)].size()));
    // A count of 500 with 300 columns held reads 300; a negative count reads 0.
    return int(std::clamp<std::int64_t>(k, 0, cargadas));
}

int IgualesGrupoCB(const DefGruposCB& d, int g, int k, const std::uint8_t* s) {
    const ColumnaGrupoCB& col = d.GruposCBColumnas[std::size_t(g)][std::size_t(k)];
    int e = 0, l = 0;
    for (int m = 1; m <= 14; ++m) {
        // `l` walks the loaded column's compact signs. With matches 2 and 5 selected, signos[0] is
        // compared with s[1] and signos[1] with s[4].
        if (d.GruposCBPartidos[std::size_t(g)][std::size_t(m)] != 1) continue;
        e += col.signos[std::size_t(l)] == s[m - 1];
        ++l;
    }
    return e;
}

int ColumnasAcertadasGrupoCB(const DefGruposCB& d, int g, const std::uint8_t* s,
                             std::int64_t tope) {
    const int K = ColumnasGrupoCB(d, g);
    int h = 0;
    for (int k = 0; k < K; ++k) {
        const ColumnaGrupoCB& col = d.GruposCBColumnas[std::size_t(g)][std::size_t(k)];
        const int e = IgualesGrupoCB(d, g, k, s);
        // `++h` runs only for a column in range, and the loop stops once h exceeds `tope`, so the
        // result is at most tope+1.
        if (col.AciertosMin <= e && e <= col.AciertosMax && ++h > tope) break;
    }
    return h;
}

int GrupoCBSinColumnas(const DefGruposCB& d) {
    for (int g = 1; g <= kGruposCBMaximo; ++g) {
        const std::string& f = d.GruposCBFichero[std::size_t(g)];
        // A group counts as in use when its file name holds any non-blank character.
        const bool enUso = f.find_first_not_of(' ') != std::string::npos;
        if (enUso && d.GruposCBNumColumnas[std::size_t(g)] == 0) return g;
    }
    return 0;
}

bool SumasCBEnUso(const DefSumasCB& d, int g) {
    for (int s = 1; s <= kCBPorGrupo; ++s)
        if (TieneSignos(d.SumasCBSignos[std::size_t(kCBPorGrupo * (g - 1) + s)], 14)) return true;
    return false;
}

int SumaAciertosCB(const DefSumasCB& d, int g, const std::uint8_t* s) {
    int suma = 0;
    for (int k = 1; k <= kCBPorGrupo; ++k)
        suma += AciertosEnFilas(d.SumasCBSignos[std::size_t(kCBPorGrupo * (g - 1) + k)], s);
    return suma;
}

bool SumaAceptadaCB(const DefSumasCB& d, int g, int suma) {
    for (int k = 1; k <= kSumasCBIntervalos; ++k) {
        const std::int32_t lo = d.SumasCBMinimo[std::size_t(g)][std::size_t(k)];
        const std::int32_t hi = d.SumasCBMaximo[std::size_t(g)][std::size_t(k)];
        // An interval with both bounds 0 is skipped. With bounds 5..9, sums 5 through 9 are
        // accepted, and with no interval in use every sum is refused.
        if (lo == 0 && hi == 0) continue;
        if (lo <= suma && suma <= hi) return true;
    }
    return false;
}

}  // namespace mv
