#pragma once
// The measures of one column under the group and valuation filters, written once: the
// checks judge with them, and the filter analysis explains a verdict with them.
//
// A column's signs are held as three 14-bit masks (bit m-1 = match m), so that counts
// over a group of matches are popcounts.
#include <array>
#include <cstdint>

#include "model/definiciones_grupos.h"

namespace mv {

struct Mascaras {
    std::uint16_t uno = 0, equis = 0, dos = 0;
};
// s: the fourteen sign codes of a column.
Mascaras MascarasColumna(const std::uint8_t* s);

// Member matches 1..14 of a row of member flags, as a 14-bit mask (match 15 never counts).
std::uint16_t MascaraMiembros(const Miembros16& partidos);

// The six quantities over a group's members, in the editors' row order.
enum Cantidad { kUnos = 0, kEquis, kDoses, kVariantes, kIntNormales, kIntSeguidas };
using MedidasGrupo = std::array<int, 6>;

// Measures the members of `miembros` (14-bit mask) on a column, taking them in match
// order: counts of "1", "X", "2", variants ("X" or "2"), sign changes between
// consecutive members, and the longest run of consecutive changes.
class MedidorGrupo {
  public:
    explicit MedidorGrupo(std::uint16_t miembros = 0);
    MedidasGrupo Medir(const Mascaras& m) const;
    std::uint16_t Miembros() const { return miembros_; }

  private:
    // The bits of x at the members, packed from bit 0 in match order.
    std::uint16_t Compactar(std::uint16_t x) const {
        return std::uint16_t(bajo_[x & 127] | (alto_[(x >> 7) & 127] << nBajo_));
    }
    std::uint16_t miembros_;
    int n_, nBajo_;
    std::array<std::uint8_t, 128> bajo_{}, alto_{};
};

// The plain measures of one column on a group of members.
MedidasGrupo MedirGrupo(std::uint16_t miembros, const std::uint8_t* s);

// ---- GRUPOS GENERALES ------------------------------------------------------------------

// Whether the column passes group g (switch, members and sets as the check reads them:
// members 1..14, a set in use when a value from 0 up to the last member's match number
// is allowed). A group without members among 1..14 passes every column.
bool PasaGrupoGeneral(const DefGruposGenerales& d, int g, const std::uint8_t* s);

// ---- VALORACIONES ----------------------------------------------------------------------

// The four values of a column under a group: global, "1", "X", "2", each rounded to
// three decimals (halves to even). SUMAS and LOGARITMOS add in fixed point (2^-40 of a
// percentage point, or of a logarithm) so that no order of the matches changes a sum;
// a percentage of 0 or below has the logarithm minus infinity. PRODUCTOS multiplies
// the percentages in match order.
struct ValoresValoracion {
    double total = 0, uno = 0, equis = 0, dos = 0;
};

// One term of the fixed-point sums (SUMAS, LOGARITMOS): the percentage p of a sign.
std::int64_t TerminoValoracion(double p, int tipo);
// The value of a sum of terms (SUMAS, LOGARITMOS), rounded to three decimals.
double ValorValoracion(std::int64_t suma, int tipo);
// Rounds to three decimals, halves to even (values of 10^15 or more as they are).
double RedondearMilesimas(double v);

// The four values of the column's signs at the members (1..14) of group g. A sign
// code outside 0..2 leaves its match out (what the editor's result row needs).
ValoresValoracion ValorarColumna(const DefValoraciones& d, int g, const std::uint8_t* s);

// Whether the values fall in one of the group's intervals in use (a part whose bounds
// are both 0 takes any value; no interval in use: no value passes).
bool PasaIntervalos(const DefValoraciones& d, int g, const ValoresValoracion& v);

// The verdict of group g on a column: a group without data passes every column.
bool PasaValoracion(const DefValoraciones& d, int g, const std::uint8_t* s);

// ---- GRUPOS RELACIONADOS ---------------------------------------------------------------

// Whether condition row `fila` holds on a subgroup with the measures `m`: every quantity
// the condition constrains (a flag among the values 0..14) allows its measure.
bool CumpleCondicionSubgrupo(const DefGruposRelacionados& d, int fila, const MedidasGrupo& m);

// The verdict of group g on a column, as the check and the reserve form judge it: the
// subgroups filled on matches 1..14, wherever they stand, and the conditions in use in
// slot order; the column passes when each condition can be given its own subgroup on
// which it holds. A group without such a subgroup passes every column.
bool PasaGrupoRelacionado(const DefGruposRelacionados& d, int g, const std::uint8_t* s);

}  // namespace mv
