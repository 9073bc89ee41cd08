/*
 * Checks integer rounding of quotients with halves going to the even neighbour, and percentages
 * kept as whole hundredths computed from the counts rather than from doubles.
 */
#include "common/redondeo.h"

#include <gtest/gtest.h>

namespace mv {

TEST(Redondeo, HalvesGoToTheEvenNeighbourFromTheExactQuotient) {
    const struct {
        std::int64_t num, den, esperado;
    } casos[] = {
        {5, 10, 0},    {15, 10, 2},   {25, 10, 2}, {35, 10, 4}, {-5, 10, 0},
        {-15, 10, -2}, {-25, 10, -2}, {7, 3, 2},   {8, 3, 3},   {-8, 3, -3},
        {5, -10, 0},   {15, -10, -2}, {0, 7, 0},   {1, 2, 0},   {3, 2, 2},
    };
    // For instance 25/10 = 2.5 gives 2, 35/10 = 3.5 gives 4, and 15/-10 = -1.5 gives -2, so the
    // denominator's sign counts too.
    for (const auto& c : casos)
        EXPECT_EQ(static_cast<std::int64_t>(CocienteRedondeado(c.num, c.den)), c.esperado)
            << c.num << " / " << c.den;
}

TEST(Redondeo, PercentagesOfCountsLandOnTheirExactHalves) {
    // The doubles nearest 0.575 and 25.775 lie on either side of their halves.
    EXPECT_EQ(CentesimasPorcentaje(23, 4000), 58);      // 0,575 %
    EXPECT_EQ(CentesimasPorcentaje(1031, 4000), 2578);  // 25,775 %
    // 1/20000 is 0.5 hundredths, whose even neighbour is 0.
    EXPECT_EQ(CentesimasPorcentaje(1, 20000), 0);       // 0,005 %
    EXPECT_EQ(CentesimasPorcentaje(3, 20000), 2);       // 0,015 %
    EXPECT_EQ(CentesimasPorcentaje(1, 3), 3333);
    EXPECT_EQ(CentesimasPorcentaje(2, 3), 6667);
    EXPECT_EQ(CentesimasPorcentaje(4782969, 4782969), 10000);
    EXPECT_EQ(CentesimasPorcentaje(5, 0), 0);
    EXPECT_EQ(DesdeCentesimas(58), 0.58);
}

}  // namespace mv
