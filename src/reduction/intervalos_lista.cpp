/*
 * Builds the interval window's lines from records 1 to 20 and chooses the line to select. Records
 * with no covered columns are skipped. For each remaining record, the bets' share of the reduced
 * total and the covered columns' share of the conditioned total are taken in hundredths. Their
 * difference is the relation. FormatoCeros renders all three values with a fixed number of integer
 * digits.
 */
#include "reduction/intervalos_lista.h"

#include <cmath>
#include <cstdlib>

#include "common/formato.h"
#include "common/redondeo.h"

namespace mv {

namespace {

// 100 × parte / total rounded to 2 decimals, halves to even, in hundredths.
std::int64_t Cuota(std::int64_t parte, std::int64_t total) {
    // The result is in hundredths of a percent: 1 of 4 is 25.00%, returned as 2500.
    return CentesimasPorcentaje(parte, total);
}

// A negative width gives no padding, so a number wider than its column shifts the rest of the line
// right.
std::string Blancos(int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), ' '); }

}  // namespace

std::string FormatoCeros(double valor, int enteros) {
    // Rounding works on the absolute value and the sign is added afterwards. For example, -1.5
    // with enteros 2 gives 150 hundredths and then "-01.50".
    const long long centesimas = std::llround(std::fabs(valor) * 100.0);
    std::string entero = std::to_string(centesimas / 100);
    if (static_cast<int>(entero.size()) < enteros)
        entero.insert(0, static_cast<std::size_t>(enteros) - entero.size(), '0');
    const long long dec = centesimas % 100;
    // The minus sign is written only when the rounded value is nonzero, so -0.004 shows as "0.00"
    // rather than "-0.00".
    std::string s = (centesimas > 0 && valor < 0) ? "-" : "";
    s += entero;
    s += Separadores().decimal;
    s += static_cast<char>('0' + dec / 10);
    s += static_cast<char>('0' + dec % 10);
    return s;
}

ListaIntervalos ConstruirIntervalos(const RegistrosIntervalos& r, std::int64_t reducidas,
                                    std::int64_t condicionadas) {
    ListaIntervalos l;
    // The best relation starts at 0, so only a record whose relation is 0 or more can be chosen.
    // Because the comparison is >=, a later tie replaces an earlier record.
    std::int64_t mejorRelacion = 0;
    int mejor = 0;
    for (int k = 1; k <= 20; ++k) {
        const IntervaloReduccion& i = r[static_cast<std::size_t>(k)];
        if (i.cubiertas <= 0) continue;
        const std::int64_t q = Cuota(i.apuestas, reducidas);
        const std::int64_t c = Cuota(i.cubiertas, condicionadas);
        const std::int64_t relacion = c - q;
        if (relacion >= mejorRelacion) {
            mejorRelacion = relacion;
            mejor = k;
        }
        const std::string sk = std::to_string(k);
        const std::string sa = std::to_string(i.apuestas);
        const std::string sc = std::to_string(i.cubiertas);
        // Each line is fixed-width: the record number is right-aligned in 6 characters and each
        // count in 10, followed by its share and finally the relation.
        l.lineas.push_back(Blancos(6 - static_cast<int>(sk.size())) + sk + ". " +
                           Blancos(10 - static_cast<int>(sa.size())) + sa + " -- " +
                           FormatoCeros(DesdeCentesimas(q), 3) + "%   " +
                           Blancos(10 - static_cast<int>(sc.size())) + sc + " -- " +
                           FormatoCeros(DesdeCentesimas(c), 3) + "%       " +
                           FormatoCeros(DesdeCentesimas(relacion), 2) + "%");
    }
    // When every relation was negative but lines exist, the first line is selected; with no lines
    // the selection stays -1.
    if (mejor > 0)
        l.seleccion = mejor - 1;
    else if (!l.lineas.empty())
        l.seleccion = 0;
    return l;
}

}  // namespace mv
