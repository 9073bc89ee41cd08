/*
 * Checks Escrutar, which scores candidate winning columns, given as strings of signs, against a
 * set of bets. For each shown candidate it writes a line of prize counts, and it also produces a
 * totals block and the last working column. CategoriasMostrar decides which candidates get a line.
 * A Trabajo carrying a stop flag can cut the scan short. An unreadable character in a candidate
 * keeps the sign the working column already had. The last test compares ContadorPremios, the
 * table-backed counter, with a plain loop over the bets.
 */
#include "results/escrutinio.h"

#include <gtest/gtest.h>

#include <random>

#include "common/formato.h"
#include "columna_prueba.h"

namespace mv {
namespace {

using prueba::Col;

// With todas set, every candidate gets a line whatever its counts.
CategoriasMostrar Todas() {
    CategoriasMostrar m;
    m.todas = true;
    return m;
}

TEST(Escrutinio, CountsLinesAndCategoriesOfTheWorkedCases) {
    // Separadores is process-wide state. The comma decimal is what the percentages in the totals
    // are written with.
    Separadores().decimal = ',';
    const std::string cand = "1X21X21X21X21X";
    Columna ganadora = Col("11111111111111", 6);
    // One bet equal to the candidate with the result's Pleno al 15; one with 13 hits.
    std::string trece = cand;
    trece[0] = 'X';
    const std::vector<Columna> apuestas{Col(cand, 6), Col(trece, 2)};
    // The candidate takes its Pleno from ganadora (6), so the first bet wins the 15 and also
    // counts at 14, while the second bet has 13 hits.
    const auto r = Escrutar(apuestas, {cand}, ganadora, Todas());
    ASSERT_EQ(r.lineas.size(), 1u);
    EXPECT_EQ(r.lineas[0], "    1. 1 de 15, 1 de 14, 1 de 13, 0 de 12, 0 de 11, 0 de 10, 0 de 9");
    EXPECT_FALSE(r.detenido);
    EXPECT_EQ(r.columnaGanadora, Col(cand, 6));  // signs of the last candidate, Pleno kept
    EXPECT_EQ(r.totales,
              "Posibilidades de 15:     1 (100%)*  Int. Premios: 1-1\r\n"
              "Posibilidades de 14:     1 (100%)   Int. Premios: 1-1\r\n"
              "Posibilidades de 13:     0 (0%)     Int. Premios: 0-0\r\n"
              "Posibilidades de 12:     0 (0%)     Int. Premios: 0-0\r\n"
              "Posibilidades de 11:     0 (0%)     Int. Premios: 0-0\r\n"
              "Posibilidades de 10:     0 (0%)     Int. Premios: 0-0\r\n"
              "        Entre 9 y 0:     0 (0%) ");

    // Shown when only chk13 is ticked: the test reads the counts, not the category.
    CategoriasMostrar solo13;
    // premio[2] is the 13 category: the candidate has one bet at 13, so it gets a line. It has
    // none at 12, so solo12 writes no line.
    solo13.premio[2] = true;
    EXPECT_EQ(Escrutar(apuestas, {cand}, ganadora, solo13).lineas.size(), 1u);
    CategoriasMostrar solo12;
    solo12.premio[3] = true;
    EXPECT_TRUE(Escrutar(apuestas, {cand}, ganadora, solo12).lineas.empty());
}

TEST(Escrutinio, NoCandidateReachingTenHitsWritesTheZeroLines) {
    // Neither candidate shares a sign with the all-"1" bet, so both fall into "Entre 9 y 0" at
    // 100%.
    const auto r = Escrutar({Col("11111111111111", 1)}, {"22222222222222", "XXXXXXXXXXXXXX"},
                            Col("11111111111111", 1), Todas());
    EXPECT_EQ(r.lineas.size(), 2u);
    EXPECT_EQ(r.totales.substr(0, 56), "Posibilidades de 15:      0 (0%)      Int. Premios: 0-0\r");
    EXPECT_NE(r.totales.find("        Entre 9 y 0:      2 (100%) "), std::string::npos);
}

TEST(Escrutinio, PercentPaddingAndBestCategoryOnly) {
    Separadores().decimal = ',';
    // 41 of 500 candidates in category 13 gives 8,2%.
    std::vector<std::string> cands;
    std::vector<Columna> apuestas{Col("11111111111111", 1)};
    // Each "X111…" candidate gives the all-"1" bet 13 hits, so 41 of 500 is 8.2% and the remaining
    // 459 of 500 is 91.8%.
    for (int i = 0; i < 500; ++i) cands.push_back(i < 41 ? "X1111111111111" : "XXXXXXXXXXXXXX");
    const auto r = Escrutar(apuestas, cands, Col("11111111111111", 1), CategoriasMostrar{});
    EXPECT_NE(r.totales.find("Posibilidades de 13:    41 (8,2%)   Int. Premios: 1-1\r\n"),
              std::string::npos)
        << r.totales;
    EXPECT_NE(r.totales.find("        Entre 9 y 0:   459 (91,8%) "), std::string::npos);
}

TEST(Escrutinio, StopBeforeTheTwentiethCandidateKeepsTheNineteenBefore) {
    // The flag is already set, so the scan stops at its first check, before the twentieth
    // candidate, keeping 19 lines. The 14 total is 19 of all 25 candidates, which is 76%, and the
    // "Entre 9 y 0" row is left out.
    std::atomic<bool> parar{true};
    Trabajo t;
    t.detener = &parar;
    std::vector<std::string> cands(25, "11111111111111");
    const auto r = Escrutar({Col("11111111111111", 1)}, cands, Col("11111111111111", 1), Todas(), t);
    EXPECT_TRUE(r.detenido);
    ASSERT_EQ(r.lineas.size(), 19u);
    EXPECT_EQ(r.totales.find("Entre 9 y 0"), std::string::npos);
    EXPECT_NE(r.totales.find("Posibilidades de 14:    19 (76%)"),
              std::string::npos);  // over all 25

    // Fewer than 20 candidates: the flag is seen at the end, every line stays.
    cands.resize(7);
    // With seven candidates, no check before a twentieth candidate ever happens, so all lines are
    // written and the stop is reported only afterwards.
    const auto corto = Escrutar({Col("11111111111111", 1)}, cands, Col("11111111111111", 1), Todas(), t);
    EXPECT_TRUE(corto.detenido);
    EXPECT_EQ(corto.lineas.size(), 7u);
}

TEST(Escrutinio, UnreadableCharactersKeepThePreviousSigns) {
    const auto r = Escrutar({Col("22222222222222", 1)}, {"2222222222222?", "?X222222222222"},
                            Col("11111111111111", 3), Todas());
    // First: match 14 from the working column ("1"): 13 hits. Second: match 1 from the
    // first candidate ("2"), match 2 an "X": 13 hits again.
    ASSERT_EQ(r.lineas.size(), 2u);
    EXPECT_EQ(r.lineas[0], "    1. 0 de 15, 0 de 14, 1 de 13, 0 de 12, 0 de 11, 0 de 10, 0 de 9");
    EXPECT_EQ(r.lineas[1], "    2. 0 de 15, 0 de 14, 1 de 13, 0 de 12, 0 de 11, 0 de 10, 0 de 9");
    // The working column keeps ganadora's Pleno code (3), since the candidates carry no Pleno.
    EXPECT_EQ(r.columnaGanadora[14], 3);
}

TEST(Escrutinio, TheWholeSpaceTableCountsLikeThePlainLoop) {
    std::mt19937 g(9);
    // Only the first `variables` matches are drawn and the rest stay 0, so bets and candidates
    // share most signs and reach the high categories.
    auto azar = [&](int variables) {
        Columna c{};
        for (int m = 0; m < variables; ++m) c[m] = std::uint8_t(g() % 3);
        c[14] = std::uint8_t(1 + g() % 3);
        return c;
    };
    // 4000 bets x 6000 candidates: past the point where the table is built.
    std::vector<Columna> apuestas, candidatos;
    for (int i = 0; i < 4000; ++i) apuestas.push_back(azar(9));
    for (int i = 0; i < 6000; ++i) candidatos.push_back(azar(10));
    const ContadorPremios rapido(apuestas, candidatos, 2);
    // Every seventh candidate is checked, to keep the plain loop's cost down.
    for (int i = 0; i < 6000; i += 7) {
        const Columna& c = candidatos[std::size_t(i)];
        // Index 0 counts bets with fourteen right and Pleno code 2; index 14 - h + 1 counts h
        // hits, so 14 hits go to 1 and 9 hits to 6.
        std::array<std::int32_t, 7> esperado{};
        for (const Columna& a : apuestas) {
            int h = 0;
            for (int m = 0; m < kPartidos; ++m) h += a[m] == c[m];
            if (h >= 9) ++esperado[std::size_t(kPartidos - h) + 1];
            if (h == kPartidos && a[14] == 2) ++esperado[0];
        }
        ASSERT_EQ(rapido.Contar(c).c, esperado) << i;
    }
}

}  // namespace
}  // namespace mv
