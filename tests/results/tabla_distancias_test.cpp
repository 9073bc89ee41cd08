/*
 * Checks TablaDistancias against brute force. Columnas expands per-match sign masks into every
 * column of the space, random bets are drawn from it, and for each column and each distance up to
 * the limit Cuenta must equal a direct count from Distancia. Two more tests cover columns outside
 * the space and EspacioDe, and a stop flag raised before Calcular.
 */
#include "results/tabla_distancias.h"

#include <gtest/gtest.h>

#include <random>

namespace mv {
namespace {

int Distancia(const Columna& a, const Columna& b) {
    int d = 0;
    for (int m = 0; m < kPartidos; ++m) d += a[m] != b[m];
    return d;
}

// Every column of the space, in no particular order.
std::vector<Columna> Columnas(const std::array<std::uint8_t, kPartidos>& signos) {
    // Each pass replaces every partial column with one copy per bit of the match's mask, so the
    // size is the product of the masks' bit counts.
    std::vector<Columna> r{Columna{}};
    for (int m = 0; m < kPartidos; ++m) {
        std::vector<Columna> n;
        for (const Columna& c : r)
            for (int s = 0; s < 3; ++s)
                if (signos[m] >> s & 1) {
                    Columna d = c;
                    d[m] = std::uint8_t(s);
                    n.push_back(d);
                }
        r.swap(n);
    }
    return r;
}

TEST(TablaDistancias, CountsEveryColumnLikeThePlainLoop) {
    std::mt19937 g(5);
    for (int caso = 0; caso < 40; ++caso) {
        // A space of up to 3^6 * 2^3 columns; bets drawn inside it, repeats included.
        std::array<std::uint8_t, kPartidos> signos{};
        for (int m = 0; m < kPartidos; ++m) {
            const int tipo = int(g() % 10);
            // Masks: 40% one fixed sign (1, 2 or 4), 30% all three signs (7), 30% two signs (5).
            signos[m] = tipo < 4 ? std::uint8_t(1 << (g() % 3)) : tipo < 7 ? std::uint8_t(7) : 5;
        }
        int variables = 0;
        for (int m = 0; m < kPartidos; ++m)
            variables += signos[m] != 1 && signos[m] != 2 && signos[m] != 4;
        // Turns full matches into the fixed mask 2 to lower the count of open matches.
        if (variables > 9)
            for (int m = 0; m < kPartidos && variables > 9; ++m)
                if (signos[m] == 7) signos[m] = 2, --variables;
        const std::vector<Columna> todas = Columnas(signos);
        std::vector<Columna> apuestas;
        const int nApuestas = int(g() % 300);
        for (int i = 0; i < nApuestas; ++i) apuestas.push_back(todas[g() % todas.size()]);
        const int maxima = int(g() % 15);
        TablaDistancias t(signos, maxima);
        ASSERT_TRUE(t.Calcular(apuestas));
        ASSERT_EQ(t.Tamano(), std::int64_t(todas.size()));
        for (const Columna& c : todas) {
            const std::int64_t i = t.Indice(c.data());
            ASSERT_GE(i, 0);
            std::array<std::uint32_t, 15> esperado{};
            for (const Columna& a : apuestas) ++esperado[std::size_t(Distancia(a, c))];
            for (int d = 0; d <= maxima; ++d) ASSERT_EQ(t.Cuenta(i, d), esperado[std::size_t(d)]);
        }
    }
}

TEST(TablaDistancias, ColumnsOutsideTheSpaceHaveNoIndexAndTheirBetsAreNotCounted) {
    std::array<std::uint8_t, kPartidos> signos{};
    signos.fill(1);  // sign "1" everywhere
    signos[0] = 3;   // match 1: "1" or "X"
    TablaDistancias t(signos, 2);
    Columna dentro{}, fuera{};
    fuera[5] = 2;
    EXPECT_EQ(t.Indice(fuera.data()), -1);
    // fuera lies outside, so only the two dentro bets count: 2 at distance 0 from dentro and 2 at
    // distance 1 from x.
    ASSERT_TRUE(t.Calcular({dentro, fuera, dentro}));
    EXPECT_EQ(t.Tamano(), 2);
    EXPECT_EQ(t.Cuenta(t.Indice(dentro.data()), 0), 2u);
    Columna x = dentro;
    x[0] = 1;
    EXPECT_EQ(t.Cuenta(t.Indice(x.data()), 1), 2u);

    // A bit per sign seen in either list: match 5 sees signs 0 and 2, so its mask is 1 | 4 = 5.
    const auto espacio = TablaDistancias::EspacioDe({dentro}, {fuera});
    EXPECT_EQ(espacio[0], 1);
    EXPECT_EQ(espacio[5], 5);
}

TEST(TablaDistancias, StopsBetweenMatches) {
    // Raised before the call starts, so Calcular must give up and return false.
    std::atomic<bool> parar{true};
    Trabajo t;
    t.detener = &parar;
    TablaDistancias tabla(
        std::array<std::uint8_t, kPartidos>{7, 7, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3);
    EXPECT_FALSE(tabla.Calcular({Columna{}}, t));
}

}  // namespace
}  // namespace mv
