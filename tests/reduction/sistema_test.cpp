/*
 * Checks the system code against a plain enumeration. SistemaBruto expands fourteen letters into
 * every column in a fixed order. FormaSistema, built from the same letters, must count, list,
 * index and decode those columns in that same order. TamanoEsfera is held to hand-worked counts.
 * Each Vecindad walk from a centre is checked against the Distancia from that centre to every
 * column.
 */
#include "reduction/sistema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "support/sistemas_prueba.h"

namespace mv {
namespace {

using prueba::Distancia;
using prueba::Letras;

// The system enumerated the plain way: fifteen nested loops, match 1 slowest, the
// allowed signs of each match in the order 1, X, 2.
std::vector<Columna> SistemaBruto(const std::string& catorce) {
    static const std::map<char, std::vector<std::uint8_t>> kSignos = {
        {'1', {0}},    {'X', {1}},    {'2', {2}},      {'D', {0, 1}},
        {'3', {0, 2}}, {'V', {1, 2}}, {'T', {0, 1, 2}}};
    // Starts from one default column, whose fifteenth place is never touched, and copies each
    // column once per allowed sign of match m. Later matches therefore vary fastest: for
    // "TTT11111111111" the list grows 3, 9, 27 and stays at 27.
    std::vector<Columna> v{Columna{}};
    for (int m = 0; m < 14; ++m) {
        std::vector<Columna> w;
        for (const auto& c : v)
            for (std::uint8_t s : kSignos.at(catorce[static_cast<std::size_t>(m)])) {
                Columna d = c;
                d[static_cast<std::size_t>(m)] = s;
                w.push_back(d);
            }
        v = std::move(w);
    }
    return v;
}

TEST(TamanoEsfera, MatchesTheWorkedValues) {
    struct Caso {
        int t, d, r;
        std::int64_t esperado;
    };
    // A triple offers 2 other signs and a double 1. So 3 triples, 4 doubles and r 1 give 1 + 3·2 +
    // 4 = 11, and r 2 adds 3·4 + 6 + 3·2·4 for 53. {14,0,5} sums C(14,k)·2^k for k up to 5. Radius
    // 0 gives just the centre, and {2,0,5} stops at all 9 columns.
    const Caso casos[] = {
        {3, 4, 1, 11}, {3, 4, 2, 53},  {14, 0, 5, 83385}, {0, 14, 5, 3473},
        {5, 2, 0, 1},  {14, 0, 1, 29}, {2, 0, 5, 9},      {0, 0, 3, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TamanoEsfera(c.t, c.d, c.r), c.esperado) << c.t << "T " << c.d << "D r" << c.r;
    // ColumnasADistancia counts only the exact distance. With 4 triples and 3 doubles, distance 2
    // is C(4,2)·4 for two triples, 4·2·3 for one of each, and C(3,2) for two doubles.
    EXPECT_EQ(ColumnasADistancia(4, 3, 1), 3 + 2 * 4);
    EXPECT_EQ(ColumnasADistancia(4, 3, 2), 2 * 4 * 3 + 2 * 4 * 3 + 3 * 2 / 2);
}

const char* const kBases[] = {
    "TTT11111111111",  // triples first
    "1D3V1T1X2T1111",  // every kind of double, singles in between
    "111111111111DT",  // the variable matches last
    "3311111111111T", "TD3VTD3V111111",
};

TEST(FormaSistema, IndexFollowsTheEnumerationOrderAndDecodesBack) {
    for (const char* b : kBases) {
        const FormaSistema f = FormaSistema::DesdeLetras(Letras(b));
        const auto bruto = SistemaBruto(b);
        ASSERT_EQ(f.totalColumnas, static_cast<std::int64_t>(bruto.size())) << b;
        EXPECT_EQ(f.Desarrollar(), bruto) << b;
        for (std::size_t i = 0; i < bruto.size(); ++i) {
            ASSERT_EQ(f.IndiceSistema(bruto[i]), static_cast<std::int64_t>(i)) << b;
            ASSERT_EQ(f.Decodificar(static_cast<std::int64_t>(i)), bruto[i]) << b;
        }
    }
}

TEST(FormaSistema, ShapeOfTheLetters) {
    const FormaSistema f = FormaSistema::DesdeLetras(Letras("1D3V1T1X2T1111"));
    EXPECT_EQ(f.dobles, 3);
    EXPECT_EQ(f.triples, 2);
    // Doubles D, 3 and V sit at matches 2 to 4 and triples at 6 and 10, so the last multiple match
    // is number 10; with all singles it is 0.
    EXPECT_EQ(f.ultimoPartidoMultiple, 10);
    EXPECT_EQ(f.signos[2], 2);
    EXPECT_EQ(f.desde[2], 0);
    EXPECT_EQ(f.hasta[2], 2);
    EXPECT_EQ(f.paso[2], 2);
    EXPECT_TRUE(f.dobleUnoEquis[1]);
    EXPECT_FALSE(f.dobleUnoEquis[3]);
    EXPECT_EQ(f.letras[14], '1');
    // A "12" double: sign 2 is binary digit 1, sign 1 digit 0; X is not in the system.
    Columna c = f.Decodificar(0);
    c[2] = 2;
    Columna d = c;
    d[2] = 0;
    EXPECT_EQ(f.IndiceSistema(c) - f.IndiceSistema(d), f.peso[2]);
    c[2] = 1;
    EXPECT_EQ(f.IndiceSistema(c), -1);
    // A sign outside a single match, or a Pleno code in the fifteenth place, is refused.
    Columna e = f.Decodificar(0);
    e[0] = 2;
    EXPECT_EQ(f.IndiceSistema(e), -1);
    e = f.Decodificar(0);
    e[14] = 5;
    EXPECT_EQ(f.IndiceSistema(e), -1);
    EXPECT_EQ(FormaSistema::DesdeLetras(Letras("11111111111111")).ultimoPartidoMultiple, 0);
}

TEST(Vecindad, VisitsEveryColumnWithinTheRadiusExactlyOnce) {
    for (const char* b : kBases) {
        const FormaSistema f = FormaSistema::DesdeLetras(Letras(b));
        const auto sistema = SistemaBruto(b);
        for (int r = 0; r <= 5; ++r) {
            const Vecindad v(f, r);
            for (std::size_t centro = 0; centro < sistema.size(); centro += 7) {
                std::vector<int> visitas(sistema.size(), 0);
                std::uint8_t dig[15] = {};
                // Recorrer takes the centre both as an index and as digits, so Digitos fills the
                // digits from that same index.
                f.Digitos(static_cast<std::int64_t>(centro), dig);
                std::vector<std::int32_t> orden;
                v.Recorrer(static_cast<std::int32_t>(centro), dig, [&](std::int32_t i) {
                    ASSERT_GE(i, 0);
                    ASSERT_LT(i, static_cast<std::int32_t>(sistema.size()));
                    ++visitas[static_cast<std::size_t>(i)];
                    orden.push_back(i);
                });
                ASSERT_EQ(orden.front(), static_cast<std::int32_t>(centro));
                std::int64_t n = 0;
                for (std::size_t k = 0; k < sistema.size(); ++k) {
                    const int dist = Distancia(sistema[k], sistema[centro]);
                    ASSERT_EQ(visitas[k], dist <= r ? 1 : 0) << b << " r" << r << " k" << k;
                    n += visitas[k];
                }
                EXPECT_EQ(n, TamanoEsfera(f.triples, f.dobles, r)) << b << " r" << r;
                // Distances never fall along the walk.
                int anterior = 0;
                for (std::int32_t i : orden) {
                    const int dist =
                        Distancia(sistema[static_cast<std::size_t>(i)], sistema[centro]);
                    ASSERT_GE(dist, anterior);
                    anterior = dist;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mv
