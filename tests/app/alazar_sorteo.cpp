// The random base: refusal, the order of the draws, the shuffle and the painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "app/alazar.h"
#include "platform/aleatorio.h"

namespace mv {
namespace {

// A source that hands out the given numbers and counts the draws.
struct Guion {
    std::deque<double> valores;
    int usados = 0;
    std::function<double()> Fuente() {
        return [this] {
            ++usados;
            if (valores.empty()) return 0.0;
            const double v = valores.front();
            valores.pop_front();
            return v;
        };
    }
};

TEST(AlazarSorteo, RefusesMoreThanFourteenTriplesAndDoubles) {
    Guion g;
    for (auto [t, d] : {std::pair{5, 10}, std::pair{14, 1}, std::pair{-1, 3}}) {
        const auto s = SortearQuinielaBase(t, d, g.Fuente());
        EXPECT_FALSE(s.has_value());
        EXPECT_STREQ(kErrorAlazar,
                     "ERROR: EL Nº DE TRIPLES MAS EL Nº DE DOBLES NO PUEDE SUPERAR 14");
    }
    EXPECT_EQ(g.usados, 0);
}

TEST(AlazarSorteo, DrawsDoublesThenSinglesThenTheShuffleInThatOrder) {
    // T = 2, D = 3: three draws for the doubles, nine for the singles, fourteen for the
    // shuffle, each shuffle draw picking the match itself (no change of order).
    Guion g;
    g.valores = {0.0, 0.34, 0.99};                                     // doubles 1X, 12, X2
    for (int i = 0; i < 9; ++i) g.valores.push_back((i + 0.5) / 9.0);  // 1,1,1,X,X,X,2,2,2
    for (int j = 0; j < 14; ++j) g.valores.push_back((j + 0.5) / 14.0);
    const auto s = SortearQuinielaBase(2, 3, g.Fuente());
    ASSERT_TRUE(s);
    EXPECT_EQ(g.usados, 3 + 9 + 14);
    EXPECT_EQ(*s, (TiposAlazar{7, 7, 4, 5, 6, 1, 1, 1, 2, 2, 2, 3, 3, 3}));
}

TEST(AlazarSorteo, ShuffleSwapsEachMatchWithTheDrawnOne) {
    // Every shuffle draw picks match 1: the kinds rotate one place to the right.
    Guion g;
    g.valores = {0.5};  // the one double: 12
    for (int i = 0; i < 13; ++i) g.valores.push_back(i < 7 ? 0.1 : 0.7);
    for (int j = 0; j < 14; ++j) g.valores.push_back(0.0);
    const auto s = SortearQuinielaBase(0, 1, g.Fuente());
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (TiposAlazar{3, 5, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3}));
}

TEST(AlazarSorteo, KeepsTheCountsWhateverTheSource) {
    Aleatorio a;
    a.Sembrar(12345);
    const std::function<double()> fuentes[] = {
        [&a] { return a.Siguiente(); },
        [] { return 1.0; },  // out of range: must not index outside the matches
        [] { return -3.0; },
    };
    for (const auto& fuente : fuentes) {
        for (auto [t, d] : {std::pair{3, 4}, std::pair{14, 0}, std::pair{0, 0}, std::pair{5, 9},
                            std::pair{0, 14}}) {
            const auto s = SortearQuinielaBase(t, d, fuente);
            ASSERT_TRUE(s);
            const auto& k = *s;
            EXPECT_EQ(std::count(k.begin(), k.end(), 7), t);
            EXPECT_EQ(std::count_if(k.begin(), k.end(), [](int x) { return x >= 4 && x <= 6; }), d);
            EXPECT_EQ(std::count_if(k.begin(), k.end(), [](int x) { return x >= 1 && x <= 3; }),
                      14 - t - d);
        }
    }
}

TEST(AlazarSorteo, PaintingSetsOnlyTheSignsOfEachKind) {
    QuinielaBase base;
    base.plenoGoles = "2-M";
    base.equipos[3] = "Celta-Eibar";
    const TiposAlazar tipos{1, 2, 3, 4, 5, 6, 7, 7, 1, 1, 1, 1, 1, 1};
    PintarQuinielaBase(base, tipos);
    using S = std::array<bool, 3>;
    const S esperados[] = {{true, false, false}, {false, true, false}, {false, false, true},
                           {true, true, false},  {true, false, true},  {false, true, true},
                           {true, true, true}};
    for (int m = 0; m < 7; ++m) EXPECT_EQ(base.signos[m], esperados[m]) << m;
    int d = 0, t = 0;
    base.ContarDoblesTriples(d, t);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(base.plenoGoles, "2-M");
    EXPECT_EQ(base.equipos[3], "Celta-Eibar");
}

}  // namespace
}  // namespace mv
