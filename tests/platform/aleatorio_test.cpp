/*
 * Tests the Aleatorio generator: seeded sequences fixed to exact values, draws after Reiniciar
 * then Sembrar that depend on the seed alone, values in [0, 1) spread evenly, and AleatorioGlobal
 * matching a local generator.
 */
#include "platform/aleatorio.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv {
namespace {

// Draws n values in order, so whole sequences can be compared.
std::vector<double> Serie(Aleatorio& a, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(a.Siguiente());
    return v;
}

// The shuffles of a reduction are replayed from seeds, on any machine: the sequence of
// a seed is part of the program's behaviour and must never change.
TEST(Aleatorio, SeededSequenceIsFixedForEveryMachine) {
    Aleatorio a;
    a.Reiniciar();
    a.Sembrar(1);
    EXPECT_EQ(a.Siguiente(), 0.34106232076974996);
    EXPECT_EQ(a.Siguiente(), 0.3460909636077435);
    EXPECT_EQ(a.Siguiente(), 0.87453731223298325);
    a.Reiniciar();
    a.Sembrar(4711);
    EXPECT_EQ(a.Siguiente(), 0.22375269770444461);
    Aleatorio fijo;
    EXPECT_EQ(fijo.Siguiente(), 0.75343961041155305);
}

TEST(Aleatorio, DrawsAfterResetAndSeedDependOnTheSeedAlone) {
    Aleatorio a, b;
    // Without Reiniciar, b's earlier draws and seed 99 would change its series.
    for (int i = 0; i < 17; ++i) b.Siguiente();  // b has drawn before
    b.Sembrar(99);
    a.Reiniciar();
    a.Sembrar(12345);
    b.Reiniciar();
    b.Sembrar(12345);
    EXPECT_EQ(Serie(a, 50), Serie(b, 50));

    a.Reiniciar();
    a.Sembrar(12346);
    b.Reiniciar();
    b.Sembrar(12345);
    EXPECT_NE(Serie(a, 5), Serie(b, 5));
}

TEST(Aleatorio, DrawsStayInTheHalfOpenUnitIntervalAndSpreadEvenly) {
    Aleatorio a;
    a.Reiniciar();
    a.Sembrar(7);
    std::vector<int> cubos(10, 0);
    for (int i = 0; i < 100000; ++i) {
        const double x = a.Siguiente();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        // Scaling by 10 picks a bucket: 0.34 lands in bucket 3, and x < 1 keeps the index at most
        // 9.
        ++cubos[static_cast<int>(x * 10)];
    }
    for (int c : cubos) {
        // 100,000 draws over 10 buckets average 10,000 each, and the bounds allow 5% either way.
        EXPECT_GT(c, 9500);
        EXPECT_LT(c, 10500);
    }
}

TEST(Aleatorio, ProgramWideGeneratorCanBeResetAndSeeded) {
    AleatorioGlobal::Reiniciar();
    AleatorioGlobal::Sembrar(3);
    const double x = AleatorioGlobal::Siguiente();
    Aleatorio a;
    a.Reiniciar();
    a.Sembrar(3);
    EXPECT_EQ(x, a.Siguiente());
}

}  // namespace
}  // namespace mv
