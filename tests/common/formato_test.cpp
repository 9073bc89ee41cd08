#include "common/formato.h"

#include <gtest/gtest.h>

namespace mv {

TEST(Formato, CountsAndMoneyUseTheLocaleSeparators) {
    Separadores() = {',', '.'};
    EXPECT_EQ(FormatoCuenta(0), "0");
    EXPECT_EQ(FormatoCuenta(4782969), "4.782.969");
    EXPECT_EQ(FormatoCuenta(999), "999");
    EXPECT_EQ(FormatoDinero(0.75), "0,75");
    EXPECT_EQ(FormatoDinero(3587226.75), "3.587.226,75");
    EXPECT_EQ(FormatoDinero(1234.005), "1.234,01");
    EXPECT_EQ(TooltipPesetas(0.75), "124,7895 Pts");
    Separadores() = {'.', ','};
    EXPECT_EQ(FormatoDinero(1000.5), "1,000.50");
    Separadores() = {',', '.'};
}

TEST(Formato, DecimalReaderTakesCommaOrPoint) {
    double v = 0;
    EXPECT_TRUE(LeerDecimal("0,5", v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_TRUE(LeerDecimal("0.5", v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    for (const char* malo : {"", "abc", "1,2,3", "1.2.3", "5x", "nan"})
        EXPECT_FALSE(LeerDecimal(malo, v)) << malo;
}

TEST(Formato, PlainNumbersNeverTakeAnExponent) {
    Separadores() = {',', '.'};
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0.00001, "0,00001"},
        {0.0000123456789012345, "0,0000123456789012345"},
        {1e-20, "0,00000000000000000001"},
        {33.333333333333336, "33,3333333333333"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {-0.00005, "-0,00005"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoNumero(c.valor), c.texto) << c.valor;
        double v = 0;
        ASSERT_TRUE(LeerDecimal(TextoNumero(c.valor), v));
        EXPECT_EQ(TextoNumero(v), c.texto);  // shown text reads back to the same text
    }
    // The smallest positive number still comes out in fixed form.
    EXPECT_EQ(TextoNumero(5e-324).find_first_of("eE"), std::string::npos);
}

}  // namespace mv
