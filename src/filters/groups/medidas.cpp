/*
 * Measures a column of 14 signs for the group filters. A column becomes three 14-bit masks, one
 * per sign, and a group's members become a 14-bit mask; MedidorGrupo packs the masks onto the
 * members to count signs and sign changes. VALORACIONES turn percentages into fixed-point terms,
 * so partial sums add exactly, and decode sums into values rounded to thousandths. GRUPOS
 * RELACIONADOS measure each filled subgroup and look for a distinct subgroup for each condition in
 * use. The free Pasa* functions prepare the group again on every call.
 */
#include "filters/groups/medidas.h"

#include <bit>
#include <cmath>

#include "filters/groups/preparacion.h"

namespace mv {

// Bit i stands for match i+1. Value 0 is "1", value 1 is "X", and every other byte value counts as
// "2".
Mascaras MascarasColumna(const std::uint8_t* s) {
    Mascaras m;
    for (int i = 0; i < 14; ++i) {
        const auto b = std::uint16_t(1u << i);
        if (s[i] == 0)
            m.uno |= b;
        else if (s[i] == 1)
            m.equis |= b;
        else
            m.dos |= b;
    }
    return m;
}

// Entries 1..14 are read and match m goes to bit m-1, so matches 1 and 3 give 0b101.
std::uint16_t MascaraMiembros(const Miembros16& partidos) {
    std::uint16_t r = 0;
    for (int m = 1; m <= 14; ++m)
        if (partidos[std::size_t(m)]) r |= std::uint16_t(1u << (m - 1));
    return r;
}

// ---- measures over members -------------------------------------------------------------

namespace {
// The bits of x (7 bits) at the set bits of `mascara` (7 bits), packed from bit 0.
std::uint8_t Compactar7(unsigned x, unsigned mascara) {
    std::uint8_t r = 0;
    int k = 0;
    // Example: x = 0b110 and mascara = 0b101 pick bits 0 and 2 of x (0 and 1), which gives 0b10.
    for (int i = 0; i < 7; ++i)
        if ((mascara >> i) & 1) r |= std::uint8_t(((x >> i) & 1) << k++);
    return r;
}
}  // namespace

// nBajo_ counts the members among matches 1..7. For every 7-bit value, bajo_ holds its bits at the
// members of matches 1..7 and alto_ its bits at the members of matches 8..14, each packed from bit
// 0.
MedidorGrupo::MedidorGrupo(std::uint16_t miembros)
    : miembros_(std::uint16_t(miembros & 0x3FFF)),
      n_(std::popcount(unsigned(miembros_))),
      nBajo_(std::popcount(unsigned(miembros_ & 127))) {
    for (unsigned x = 0; x < 128; ++x) {
        bajo_[x] = Compactar7(x, miembros_ & 127u);
        alto_[x] = Compactar7(x, unsigned(miembros_) >> 7);
    }
}

MedidasGrupo MedidorGrupo::Medir(const Mascaras& m) const {
    MedidasGrupo r{};
    // A group without members measures 0 on all six quantities.
    if (n_ == 0) return r;
    const unsigned a1 = Compactar(m.uno), aX = Compactar(m.equis);
    r[kUnos] = std::popcount(a1);
    r[kEquis] = std::popcount(aX);
    // Doses are the members that are neither "1" nor "X". Variantes are every member that is not
    // "1".
    r[kDoses] = n_ - r[kUnos] - r[kEquis];
    r[kVariantes] = n_ - r[kUnos];
    // Bit i: member i+1 carries another sign than member i (members counted in match
    // order from 0); a sign is told apart by its "1" and "X" bits.
    unsigned cambios = ((a1 ^ (a1 >> 1)) | (aX ^ (aX >> 1))) & ((1u << (n_ - 1)) - 1);
    // Packed bits follow member order, and the mask keeps the n_-1 neighbouring pairs. Example:
    // signs 1,1,X,2 give a1=0b0011 and aX=0b0100. Then (0b0011^0b0001)|(0b0100^0b0010) = 0b0110,
    // so there are two changes. With a single member the mask is 0.
    r[kIntNormales] = std::popcount(cambios);
    int racha = 0;
    // Each step shortens every run of set bits by one, so the step count is the longest run. For
    // 0b0110 the steps go 0b0010, then 0, so the longest run is 2.
    while (cambios) {
        cambios &= cambios >> 1;
        ++racha;
    }
    r[kIntSeguidas] = racha;
    return r;
}

// Builds the two 128-entry tables again on every call.
MedidasGrupo MedirGrupo(std::uint16_t miembros, const std::uint8_t* s) {
    return MedidorGrupo(miembros).Medir(MascarasColumna(s));
}

// enUso holds only when some allowed count lies in 0..hasta. With hasta=5 and a tick only at 9,
// bit 9 is set but the set is not in use.
ConjuntoPreparado PrepararConjunto(const Aciertos16& a, int hasta) {
    ConjuntoPreparado c;
    for (int v = 0; v < 16; ++v)
        if (a[std::size_t(v)]) c.permitidos |= std::uint16_t(1u << v);
    for (int v = 0; v <= hasta && v < 16; ++v)
        if (a[std::size_t(v)]) c.enUso = true;
    return c;
}

// ---- GRUPOS GENERALES ------------------------------------------------------------------

GrupoGeneralPreparado::GrupoGeneralPreparado(const DefGruposGenerales& d, int g)
    : medidor(MascaraMiembros(d.GruposGeneralesPartidos[std::size_t(g)])) {
    const std::uint16_t miembros = medidor.Miembros();
    conMiembros = miembros != 0;
    if (!conMiembros) return;
    // A set counts up to the last member's match number.
    const int ultimo = std::bit_width(unsigned(miembros));
    const auto sets = d.Conjuntos(g);
    for (int q = 0; q < 6; ++q) {
        conjuntos[std::size_t(q)] = PrepararConjunto(*sets[std::size_t(q)], ultimo);
        algunoEnUso = algunoEnUso || conjuntos[std::size_t(q)].enUso;
    }
}

bool GrupoGeneralPreparado::Pasa(const Mascaras& m) const {
    // If any set is in use, all six are checked in order and the first refusal fails the column.
    if (!algunoEnUso) return true;
    const MedidasGrupo v = medidor.Medir(m);
    for (int q = 0; q < 6; ++q)
        if (!conjuntos[std::size_t(q)].Acepta(v[std::size_t(q)])) return false;
    return true;
}

bool PasaGrupoGeneral(const DefGruposGenerales& d, int g, const std::uint8_t* s) {
    return GrupoGeneralPreparado(d, g).Pasa(MascarasColumna(s));
}

// ---- VALORACIONES ----------------------------------------------------------------------

namespace {
// With percentages kept within ±1000 (below 2^10), a sum term stays below 2^50 and fourteen of
// them below 2^54. Log terms are far smaller.
constexpr double kEscala = 1099511627776.0;  // 2^40
// The term of a sign whose logarithm does not exist (a percentage of 0 or below): far
// enough below every finite sum that any sum holding one stays below them all, and
// fourteen of them still fit.
constexpr std::int64_t kSinLogaritmo = -(std::int64_t{1} << 57);
// Finite log terms stay below 2^43 in size, so a sum holding one kSinLogaritmo is at most -2^57 +
// 13·2^43. That is still under this threshold, which ValorValoracion maps to minus infinity.
constexpr std::int64_t kUmbralSinLogaritmo = -(std::int64_t{1} << 56);
// Percentages are kept in 0..100 by the editor and the base file; anything else is
// clamped here so that the fixed point can never overflow.
double Acotar(double p) { return p > 1000 ? 1000 : (p < -1000 ? -1000 : p); }
}  // namespace

std::int64_t TerminoValoracion(double p, int tipo) {
    // A missing (NaN) percentage counts as 0, which under kLogaritmos gives kSinLogaritmo.
    if (std::isnan(p)) p = 0;
    p = Acotar(p);
    switch (tipo) {
        case kSumas:
            return std::llround(p * kEscala);
        case kLogaritmos:
            return p > 0 ? std::llround(std::log(p) * kEscala) : kSinLogaritmo;
        default:
            return 0;
    }
}

double RedondearMilesimas(double v) {
    if (!std::isfinite(v) || std::abs(v) >= 1e15) return v;
    // The program never leaves round-to-nearest, whose ties go to even.
    return std::nearbyint(v * 1000.0) / 1000.0;
}

// The value is the decoded sum itself: under kLogaritmos it is a sum of logarithms that is never
// exponentiated.
double ValorValoracion(std::int64_t suma, int tipo) {
    switch (tipo) {
        case kSumas:
            return RedondearMilesimas(double(suma) / kEscala);
        case kLogaritmos:
            if (suma <= kUmbralSinLogaritmo) return -HUGE_VAL;
            return RedondearMilesimas(double(suma) / kEscala);
        default:
            return 0;  // an unknown type leaves every value at 0
    }
}

// Only member matches get terms and factors, one for each of the three signs. A NaN percentage
// gives the factor 0.
ValoracionPreparada::ValoracionPreparada(const DefValoraciones& d, int g) {
    const auto i = std::size_t(g);
    tipo = d.ValoracionesTipo[i];
    miembros = MascaraMiembros(d.ValoracionesPartidos[i]);
    for (int m = 1; m <= 14; ++m)
        if ((miembros >> (m - 1)) & 1)
            for (int s = 0; s < 3; ++s) {
                const double p = d.TablaPorcentaje(s)[i][std::size_t(m)];
                terminos[std::size_t(m - 1)][std::size_t(s)] = TerminoValoracion(p, tipo);
                factores[std::size_t(m - 1)][std::size_t(s)] = std::isnan(p) ? 0 : p;
            }
    const auto cotas = d.TablasCotas();
    // A part with min and max both 0 is free. parteUsada marks each part (0 total, 1..3 per sign)
    // that some interval in use constrains.
    for (int k = 1; k <= kIntervalosValoracion; ++k) {
        if (!d.IntervaloEnUso(g, k)) continue;
        Intervalo iv;
        for (int p = 0; p < 4; ++p) {
            Parte& parte = iv.partes[std::size_t(p)];
            parte.min = (*cotas[std::size_t(2 * p)])[i][std::size_t(k)];
            parte.max = (*cotas[std::size_t(2 * p + 1)])[i][std::size_t(k)];
            parte.libre = parte.min == 0 && parte.max == 0;
            if (!parte.libre) parteUsada[std::size_t(p)] = true;
        }
        intervalos.push_back(iv);
    }
}

// Matches [desde, hasta) are read, with bit m standing for match m+1. r[0] is the total and
// r[1+sign] the sign's own part. Bytes above 2 are skipped, so the sums of two halves add up to
// the sums of the whole.
std::array<std::int64_t, 4> ValoracionPreparada::Sumas(const std::uint8_t* s, int desde,
                                                       int hasta) const {
    std::array<std::int64_t, 4> r{};
    for (int m = desde; m < hasta; ++m) {
        if (!((miembros >> m) & 1) || s[m] > 2) continue;
        const std::int64_t t = terminos[std::size_t(m)][s[m]];
        r[0] += t;
        r[std::size_t(1 + s[m])] += t;
    }
    return r;
}

// Products start at 1, so a part with no member of its sign yields 1. A factor of 0 zeroes the
// part.
std::array<double, 4> ValoracionPreparada::Productos(const std::uint8_t* s, int hasta) const {
    std::array<double, 4> r{1, 1, 1, 1};
    for (int m = 0; m < hasta; ++m) {
        if (!((miembros >> m) & 1) || s[m] > 2) continue;
        const double f = factores[std::size_t(m)][s[m]];
        r[0] *= f;
        r[std::size_t(1 + s[m])] *= f;
    }
    return r;
}

// Products are rounded to thousandths directly, while sums go through ValorValoracion.
std::array<double, 4> ValoracionPreparada::Valores(const std::uint8_t* s) const {
    std::array<double, 4> v{};
    if (tipo == kProductos) {
        v = Productos(s, 14);
        for (double& x : v) x = RedondearMilesimas(x);
    } else {
        const auto sumas = Sumas(s, 0, 14);
        for (int p = 0; p < 4; ++p)
            v[std::size_t(p)] = ValorValoracion(sumas[std::size_t(p)], tipo);
    }
    return v;
}

// A column passes when some interval accepts all its constrained parts. With no interval in use,
// every column is refused.
bool ValoracionPreparada::PasaValores(const std::array<double, 4>& v) const {
    for (const Intervalo& iv : intervalos) {
        bool ok = true;
        for (int p = 0; p < 4 && ok; ++p) {
            const Parte& parte = iv.partes[std::size_t(p)];
            ok = parte.libre || (parte.min <= v[std::size_t(p)] && v[std::size_t(p)] <= parte.max);
        }
        if (ok) return true;
    }
    return false;
}

ValoresValoracion ValorarColumna(const DefValoraciones& d, int g, const std::uint8_t* s) {
    const auto v = ValoracionPreparada(d, g).Valores(s);
    return {v[0], v[1], v[2], v[3]};
}

bool PasaIntervalos(const DefValoraciones& d, int g, const ValoresValoracion& v) {
    return ValoracionPreparada(d, g).PasaValores({v.total, v.uno, v.equis, v.dos});
}

bool PasaValoracion(const DefValoraciones& d, int g, const std::uint8_t* s) {
    // A group without data passes every column.
    if (!d.TieneDatos(g)) return true;
    return ValoracionPreparada(d, g).Pasa(s);
}

// ---- GRUPOS RELACIONADOS ---------------------------------------------------------------

bool CumpleCondicionSubgrupo(const DefGruposRelacionados& d, int fila, const MedidasGrupo& m) {
    // Here each set is prepared with hasta 14, so a tick at any count up to 14 puts the set in
    // use.
    const auto sets = d.Condicion(fila);
    for (int q = 0; q < 6; ++q)
        if (!PrepararConjunto(*sets[std::size_t(q)], 14).Acepta(m[std::size_t(q)])) return false;
    return true;
}

// Empty subgroups are dropped, so subgroup indices count only the filled ones. A condition with no
// set in use is dropped too. cantidadUsada records the quantities that some kept condition uses.
GrupoRelacionadoPreparado::GrupoRelacionadoPreparado(const DefGruposRelacionados& d, int g) {
    for (int s = 1; s <= 4; ++s) {
        const std::uint16_t mm = MascaraMiembros(
            d.GruposRelacionadosSubgrupos[std::size_t(DefGruposRelacionados::Fila(g, s))]);
        if (mm) subgrupos.emplace_back(mm);
    }
    for (int c = 1; c <= 4; ++c) {
        const auto sets = d.Condicion(DefGruposRelacionados::Fila(g, c));
        std::array<ConjuntoPreparado, 6> cond{};
        bool enUso = false;
        for (int q = 0; q < 6; ++q) {
            cond[std::size_t(q)] = PrepararConjunto(*sets[std::size_t(q)], 14);
            enUso = enUso || cond[std::size_t(q)].enUso;
        }
        if (!enUso) continue;
        for (int q = 0; q < 6; ++q) cantidadUsada[std::size_t(q)] |= cond[std::size_t(q)].enUso;
        condiciones.push_back(cond);
    }
}

namespace {
// Depth-first: condition k onwards, with the subgroups in `usados` taken.
bool Asignar(const std::array<std::uint8_t, 4>& cumple, int k, int c, unsigned usados) {
    // Every condition has been placed. The loop tries, lowest bit first, each free subgroup on
    // which condition k holds, and backtracks on failure.
    if (k >= c || k >= 4) return true;
    for (unsigned libres = cumple[std::size_t(k)] & ~usados; libres; libres &= libres - 1) {
        const unsigned s = libres & -libres;
        if (Asignar(cumple, k + 1, c, usados | s)) return true;
    }
    return false;
}
}  // namespace

bool GrupoRelacionadoPreparado::Pasa(const Mascaras& m) const {
    const int n = int(subgrupos.size()), c = int(condiciones.size());
    // Without filled subgroups the column passes. With no condition, or with more conditions than
    // subgroups, it fails, since each condition needs a subgroup of its own.
    if (n == 0) return true;
    if (c == 0 || c > n) return false;
    std::array<MedidasGrupo, 4> medidas{};
    for (int s = 0; s < n; ++s) medidas[std::size_t(s)] = subgrupos[std::size_t(s)].Medir(m);
    // cumple[k] bit s: the k-th condition in use holds on the s-th filled subgroup.
    std::array<std::uint8_t, 4> cumple{};
    for (int k = 0; k < c; ++k) {
        const auto& cond = condiciones[std::size_t(k)];
        for (int s = 0; s < n; ++s) {
            bool ok = true;
            for (int q = 0; q < 6 && ok; ++q)
                ok = cond[std::size_t(q)].Acepta(medidas[std::size_t(s)][std::size_t(q)]);
            if (ok) cumple[std::size_t(k)] |= std::uint8_t(1u << s);
        }
        // A condition that holds on no subgroup fails at once.
        if (!cumple[std::size_t(k)]) return false;
    }
    // Example: cumple {0b11, 0b01} first gives subgroup 0 to condition 0, which fails. It then
    // gives subgroup 1 to condition 0 and subgroup 0 to condition 1, which passes.
    return Asignar(cumple, 0, c, 0);
}

bool PasaGrupoRelacionado(const DefGruposRelacionados& d, int g, const std::uint8_t* s) {
    // Prepares the group anew on every call.
    return GrupoRelacionadoPreparado(d, g).Pasa(MascarasColumna(s));
}

}  // namespace mv
