/*
 * Turns the fifteen Pronóstico letters into a system shape and converts between columns and
 * mixed-radix system indexes. DesdeLetras gives each match its allowed sign codes, its digit and
 * code tables and its index weight. IndiceSistema, Decodificar and Digitos work from those tables,
 * and Vecindad turns the weights into per-digit index steps for the header's neighbour walk. A
 * FormaSistema must come from DesdeLetras before any of the others is used on it. Binomial
 * supplies the counts behind the sphere sizes.
 */
#include "reduction/sistema.h"

#include "model/combinacion.h"

namespace mv {

namespace {

// Builds the product step by step; after step i, r equals C(n−k+i, i), so each division is exact.
// Example C(5,2): i=1 gives 1·4/1 = 4, then i=2 gives 4·5/2 = 10. An out-of-range k gives 0, which
// drops the impossible terms in ColumnasADistancia.
std::int64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

}  // namespace

// i is how many of the k changed matches are triples; each changed triple has 2 other signs, hence
// 2^i. Example: 1 triple, 1 double, k=1: i=0 gives 1·1·1 = 1, and i=1 gives 1·2·1 = 2, for a total
// of 3.
std::int64_t ColumnasADistancia(int triples, int dobles, int k) {
    std::int64_t s = 0;
    for (int i = 0; i <= k; ++i)
        s += Binomial(triples, i) * (std::int64_t{1} << i) * Binomial(dobles, k - i);
    return s;
}

std::int64_t TamanoEsfera(int triples, int dobles, int radio) {
    std::int64_t s = 0;
    for (int k = 0; k <= radio; ++k) s += ColumnasADistancia(triples, dobles, k);
    return s;
}

// Each letter sets the range desde..hasta with step paso. '3' allows codes 0 and 2 with step 2, so
// (2−0)/2+1 = 2 signs and it counts as a double. A letter outside the seven is rewritten to '1' in
// letras itself.
FormaSistema FormaSistema::DesdeLetras(const std::array<char, kPartidosConPleno>& letras) {
    FormaSistema f;
    f.letras = letras;
    f.letras[kPartidosConPleno - 1] = '1';
    for (int m = 0; m < kPartidosConPleno; ++m) {
        int de = 0, ha = 0, pa = 1;
        switch (f.letras[m]) {
            case 'X':
                de = 1;
                ha = 1;
                break;
            case '2':
                de = 2;
                ha = 2;
                break;
            case 'D':
                de = 0;
                ha = 1;
                break;
            case '3':
                de = 0;
                ha = 2;
                pa = 2;
                break;
            case 'V':
                de = 1;
                ha = 2;
                break;
            case 'T':
                de = 0;
                ha = 2;
                break;
            case '1':
                break;
            default:
                f.letras[m] = '1';
                break;
        }
        f.desde[m] = de;
        f.hasta[m] = ha;
        f.paso[m] = pa;
        f.signos[m] = (ha - de) / pa + 1;
        f.dobleUnoEquis[m] = f.letras[m] == 'D';
        // digito starts at −1 for every code, so a code that the loop below does not reach stays
        // refused. For '3', digito is {0, −1, 1} and codigo is {0, 2, 0}.
        f.digito[m] = {-1, -1, -1};
        f.codigo[m] = {0, 0, 0};
        int d = 0;
        for (int s = de; s <= ha; s += pa) {
            f.digito[m][s] = static_cast<std::int8_t>(d);
            f.codigo[m][d] = static_cast<std::uint8_t>(s);
            ++d;
        }
        if (f.signos[m] == 2) ++f.dobles;
        if (f.signos[m] == 3) ++f.triples;
        // Stored 1-based (m + 1), so 0 is left to mean that no match varies.
        if (f.signos[m] > 1) f.ultimoPartidoMultiple = m + 1;
    }
    // Weights are filled from the last match back, so the last variable match weighs 1 and the
    // first is most significant. Example: a double and then a triple give weights 3 and 1 and a
    // total of 6. The running product w ends as totalColumnas.
    std::int64_t w = 1;
    for (int m = kPartidosConPleno - 1; m >= 0; --m) {
        if (f.signos[m] > 1) {
            f.peso[m] = static_cast<std::int32_t>(w);
            w *= f.signos[m];
        } else {
            f.peso[m] = 0;
        }
    }
    f.totalColumnas = w;
    return f;
}

std::array<char, kPartidosConPleno> FormaSistema::LetrasDeBase(const QuinielaBase& base) {
    // A match with no sign gives ' ', which DesdeLetras reads as '1', as it does the
    // fifteenth.
    std::array<char, kPartidosConPleno> l{};
    for (int m = 0; m < kPartidos; ++m) l[m] = base.LetraPronostico(m);
    l[kPartidosConPleno - 1] = '1';
    return l;
}

std::int64_t FormaSistema::IndiceSistema(const Columna& c) const {
    std::int64_t b = 0;
    for (int m = 0; m < kPartidosConPleno; ++m) {
        const int s = c[m];
        // A code above 2 would index past digito's three entries, so it is refused before the
        // lookup.
        if (s > 2) return -1;
        const int d = digito[m][s];
        if (d < 0) {
            // The fifteenth code is 0 in every system column; any sign but the base's
            // single one is not a column of this system.
            return -1;
        }
        // Horner form: multiplying by this match's radix before adding its digit reproduces the
        // weights set in DesdeLetras. Single-sign matches add nothing.
        if (signos[m] > 1) b = b * signos[m] + d;
    }
    return b;
}

// Peels digits from the least significant (last) variable match back to the first. Example with a
// double then a triple: index 5 gives 5 % 3 = 2 with p = 1, then 1 % 2 = 1. Single-sign matches
// take their only code, desde.
Columna FormaSistema::Decodificar(std::int64_t indice) const {
    Columna c{};
    std::int64_t p = indice;
    for (int m = kPartidosConPleno - 1; m >= 0; --m) {
        if (signos[m] == 1) {
            c[m] = static_cast<std::uint8_t>(desde[m]);
        } else {
            const int d = static_cast<int>(p % signos[m]);
            p /= signos[m];
            c[m] = codigo[m][d];
        }
    }
    return c;
}

// First counts the variable matches, so the digits can be written from the last slot back while
// the index is peeled from the end. `digitos` must have room for that count. Slot j matches
// Vecindad's j-th variable match.
void FormaSistema::Digitos(std::int64_t indice, std::uint8_t* digitos) const {
    int nv = 0;
    for (int m = 0; m < kPartidosConPleno; ++m)
        if (signos[m] > 1) ++nv;
    std::int64_t p = indice;
    for (int m = kPartidosConPleno - 1; m >= 0; --m) {
        if (signos[m] > 1) {
            --nv;
            digitos[nv] = static_cast<std::uint8_t>(p % signos[m]);
            p /= signos[m];
        }
    }
}

// Decodes every index 0..totalColumnas−1, so position i of the result is the column whose system
// index is i.
std::vector<Columna> FormaSistema::Desarrollar() const {
    std::vector<Columna> v;
    v.reserve(static_cast<std::size_t>(totalColumnas));
    for (std::int64_t i = 0; i < totalColumnas; ++i) v.push_back(Decodificar(i));
    return v;
}

// Only matches with two or three signs get a row, numbered by nv_ in match order, the same order
// Digitos uses. For each centre digit d, each other digit o gets the step (o−d)·peso. Example: a
// triple with weight 3 and d=1 has steps −3 to digit 0 and +3 to digit 2. At most two other digits
// exist, which fits Saltos' two slots.
Vecindad::Vecindad(const FormaSistema& forma, int radio) : radio_(radio) {
    for (int m = 0; m < kPartidosConPleno; ++m) {
        if (forma.signos[m] < 2) continue;
        const int k = forma.signos[m];
        for (int d = 0; d < k; ++d) {
            Saltos s;
            for (int o = 0; o < k; ++o) {
                if (o == d) continue;
                s.a[s.n] = static_cast<std::uint8_t>(o);
                s.d[s.n++] = (o - d) * forma.peso[m];
            }
            saltos_[nv_][d] = s;
        }
        ++nv_;
    }
}

}  // namespace mv
