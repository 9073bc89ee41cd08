/*
 * Checks the prize check of results/boletos against a reference count written as a plain per-bet
 * loop, along with the ticket arithmetic and the text helpers for base rows. Contar builds the
 * expected hit distribution and the ticket lists. Boletos turns the bet indices that a
 * ComprobacionAciertos holds into tickets through BoletoDeApuesta, so both sides compare as ticket
 * numbers. The random test runs ComprobarAciertos and ContarAciertos on the same sets and compares
 * both with Contar.
 */
#include "results/boletos.h"

#include <gtest/gtest.h>

#include <random>

#include "model/combinacion.h"
#include "columna_prueba.h"

namespace mv {
namespace {

using prueba::Col;

// The check written as the plain per-bet loop: fourteen comparisons, the Pleno al 15 only
// for bets with all fourteen right, the ticket of each listed bet.
struct Referencia {
    // Indices 0 to 14 count bets by their hits on the fourteen matches, and index 15 counts Pleno
    // al 15 winners, so a bet with all fifteen right counts at both 14 and 15.
    Distribucion d{};
    // List 15 - h holds the tickets of bets with h hits for h from 10 to 14, and list 0 holds the
    // Pleno winners: a bet with 12 hits goes to list 3.
    std::array<std::vector<std::int64_t>, kListasAciertos> boletos;
};
Referencia Contar(const std::vector<Columna>& apuestas, const Columna& r) {
    Referencia ref;
    for (std::size_t k = 0; k < apuestas.size(); ++k) {
        int h = 0;
        // Only the fourteen match positions are compared here; position 14 holds the Pleno code
        // and is compared below.
        for (int m = 0; m < 14; ++m) h += apuestas[k][std::size_t(m)] == r[std::size_t(m)];
        ++ref.d[std::size_t(h)];
        // Eight bets to a ticket, counted from 1: bet index 7 is on ticket 1 and index 8 on ticket
        // 2.
        const std::int64_t boleto = std::int64_t(k) / 8 + 1;
        if (h >= 10) ref.boletos[std::size_t(15 - h)].push_back(boleto);
        // The Pleno is compared only when all fourteen matched, so a right Pleno with 13 hits adds
        // nothing to index 15 or list 0.
        if (h == 14 && apuestas[k][14] == r[14]) {
            ++ref.d[15];
            ref.boletos[0].push_back(boleto);
        }
    }
    return ref;
}

// premiadas holds bet indices per list in the order the check wrote them, so the ticket lists keep
// that order.
std::array<std::vector<std::int64_t>, kListasAciertos> Boletos(const ComprobacionAciertos& c) {
    std::array<std::vector<std::int64_t>, kListasAciertos> b;
    for (int l = 0; l < kListasAciertos; ++l)
        for (std::uint32_t k : c.premiadas[std::size_t(l)])
            b[std::size_t(l)].push_back(BoletoDeApuesta(k));
    return b;
}

// NumeroBoletos rounds up to whole tickets of eight: 9 bets need 2, no bets need none, and 4782969
// / 8 = 597871.125 rounds up to 597872.
TEST(Boletos, TicketsOfEightRoundUp) {
    const std::pair<std::int64_t, std::int64_t> casos[] = {
        {0, 0}, {1, 1}, {7, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {4782969, 597872}};
    for (auto [n, t] : casos) EXPECT_EQ(NumeroBoletos(n), t) << n;
    EXPECT_EQ(BoletoDeApuesta(0), 1);
    EXPECT_EQ(BoletoDeApuesta(7), 1);
    EXPECT_EQ(BoletoDeApuesta(8), 2);
    EXPECT_EQ(BoletoDeApuesta(4782968), 597872);
}

// AciertosApuesta reports 15 only when the fourteen signs and the Pleno codes all match.
// AciertosCatorce ignores the Pleno.
TEST(Boletos, HitsOfOneBetComparePlenoOnlyWithFourteenRight) {
    const Columna r = Col("1X21X21X21X21X", 7);
    EXPECT_EQ(AciertosApuesta(Col("1X21X21X21X21X", 7), r), 15);
    EXPECT_EQ(AciertosApuesta(Col("1X21X21X21X21X", 8), r), 14);
    EXPECT_EQ(AciertosApuesta(Col("2X21X21X21X21X", 7), r), 13);  // Pleno right, not counted
    EXPECT_EQ(AciertosApuesta(Col("X21X21X21X21X2", 7), r), 0);
    EXPECT_EQ(AciertosCatorce(Col("1X21X21X21X21X", 8), r), 14);
}

// Random sets and results against the plain loop, with sizes that end the fast walk at
// every remainder and bets drawn near the result so that every level and list fills.
TEST(Boletos, CheckMatchesThePlainLoopOnRandomSets) {
    // A fixed seed makes any failing case repeat exactly.
    std::mt19937 rng(20240512);
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 9u, 17u, 64u, 1001u, 20000u}) {
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            Columna r{};
            for (int m = 0; m < 14; ++m) r[std::size_t(m)] = std::uint8_t(rng() % 3);
            r[14] = std::uint8_t(1 + rng() % 16);
            // Exactly n elements: a read past the last bet is a sanitizer error.
            std::vector<Columna> apuestas(n);
            // Each match is redrawn with chance fallos/14, and a redraw may land on the result's
            // sign again, so most bets keep ten or more hits.
            const int fallos = int(rng() % 6);
            for (auto& a : apuestas) {
                a = r;
                for (int m = 0; m < 14; ++m)
                    if (int(rng() % 14) < fallos) a[std::size_t(m)] = std::uint8_t(rng() % 3);
                // One bet in three copies the result's Pleno; the others draw a code from 1 to 16
                // and may still match.
                a[14] = std::uint8_t(rng() % 3 == 0 ? r[14] : 1 + rng() % 16);
            }
            const Referencia ref = Contar(apuestas, r);
            ComprobacionAciertos c;
            ComprobarAciertos(apuestas, r, c);
            EXPECT_EQ(c.DistribucionAciertos, ref.d) << n;
            EXPECT_EQ(Boletos(c), ref.boletos) << n;
            EXPECT_EQ(ContarAciertos(apuestas, r), ref.d) << n;
            std::int64_t suma = 0;
            // Levels 0 to 14 split the bets with no overlap; index 15 is left out because each
            // Pleno winner is already counted at 14.
            for (int h = 0; h <= 14; ++h) suma += c.DistribucionAciertos[std::size_t(h)];
            EXPECT_EQ(suma, std::int64_t(n));
        }
    }
}

// 24 bets fill three tickets of eight. The all-"2" filler shares no sign with the all-"1" result
// and lands at level 0.
TEST(Boletos, ListsHoldTheTicketOfEachPrizedBetInBetOrder) {
    const Columna r = Col("11111111111111", 5);
    std::vector<Columna> a(24, Col("22222222222222", 5));
    a[0] = Col("11111111111111", 5);   // Pleno al 15 winner, ticket 1
    a[3] = Col("11111111111111", 6);   // 14 only, ticket 1
    a[7] = Col("11111111111222", 5);   // 11, ticket 1
    a[8] = Col("11111111111222", 5);   // 11, ticket 2
    a[17] = Col("11111111111122", 5);  // 12, ticket 3
    a[20] = Col("11111111111122", 5);  // 12, ticket 3
    a[23] = Col("11111111112222", 5);  // 10, ticket 3
    ComprobacionAciertos c;
    ComprobarAciertos(a, r, c);
    using V = std::vector<std::int64_t>;
    const auto b = Boletos(c);
    EXPECT_EQ(b[0], (V{1}));
    // Ticket 1 appears twice: a[0] is listed at 14 as well as in the Pleno list, and a[3] has 14
    // without the Pleno.
    EXPECT_EQ(b[1], (V{1, 1}));
    EXPECT_EQ(b[2], V{});
    EXPECT_EQ(b[3], (V{3, 3}));
    EXPECT_EQ(b[4], (V{1, 2}));
    EXPECT_EQ(b[5], (V{3}));
    EXPECT_EQ(c.DistribucionAciertos[15], 1);
    EXPECT_EQ(c.DistribucionAciertos[14], 2);
    EXPECT_EQ(c.DistribucionAciertos[0], 17);

    // A second check starts afresh on the same lists.
    ComprobarAciertos(std::span<const Columna>(a.data(), 1), Col("22222222222222", 5), c);
    // Against an all-"2" result, a[0] has no hits; the earlier counts and lists were cleared
    // rather than added to.
    EXPECT_EQ(c.DistribucionAciertos[0], 1);
    for (const auto& l : c.premiadas) EXPECT_TRUE(l.empty());
}

// FilaBase writes one place for each of '1', 'X' and '2', with a space where that sign is not
// marked. FilaFallada is true when the row's place for the given sign index is blank.
TEST(Boletos, BaseRowsAndTheirMisses) {
    QuinielaBase b;
    b.signos[0] = {true, false, true};
    b.signos[1] = {false, true, false};
    b.signos[2] = {true, true, true};
    b.signos[3] = {false, false, false};
    EXPECT_EQ(FilaBase(b, 0), "1 2");
    EXPECT_EQ(FilaBase(b, 1), " X ");
    EXPECT_EQ(FilaBase(b, 2), "1X2");
    EXPECT_EQ(FilaBase(b, 3), "   ");
    EXPECT_EQ(FilaBase(b, 4), "1  ");
    EXPECT_TRUE(FilaFallada("1 2", 1));
    EXPECT_FALSE(FilaFallada("1 2", 0));
    EXPECT_FALSE(FilaFallada("1 2", 2));
    EXPECT_TRUE(FilaFallada("   ", 0));
    EXPECT_FALSE(FilaFallada("1X2", 2));
}

}  // namespace
}  // namespace mv
