// A GoogleTest program with a skip planted in it, run only by saltos/comprobar.cmake: the
// program must exit non-zero, as every test program does on a skip.
#include <gtest/gtest.h>

TEST(SaltoPlantado, Pasa) { EXPECT_EQ(1 + 1, 2); }

TEST(SaltoPlantado, Salta) { GTEST_SKIP() << "falta un requisito"; }
