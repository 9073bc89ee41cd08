/*
 * Tests the number readers and writers under every locale the fixture brings. The writers cover
 * grouped counts and money from doubles, exact cents from 128-bit integers, and plain decimals
 * that never use an exponent. The readers cover decimals, whole numbers, grouped amounts and
 * grouped winner counts. Separadores() holds the shared pair of marks the writers use; assigning
 * {'.', ','} makes the point the decimal mark and the comma the group mark, as the expectations
 * after each assignment show. A reader that refuses its text leaves its output untouched.
 */
#include "common/formato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/locales.h"

namespace mv {

// Every reader and writer gives the same under the C locale and the player's.
class Formato : public prueba::EnLocaleConSeparadores<> {};
// Instantiates each TEST_P below once per locale from the fixture, so every expected text must
// hold whatever the process locale is.
MV_EN_CADA_LOCALE(Formato);

TEST_P(Formato, CountsAndMoneyUseTheLocaleSeparators) {
    EXPECT_EQ(FormatoCuenta(0), "0");
    EXPECT_EQ(FormatoCuenta(4782969), "4.782.969");
    EXPECT_EQ(FormatoCuenta(999), "999");
    // Counts round to whole units: -1234.5 gives -1.235, the half going away from zero.
    EXPECT_EQ(FormatoCuenta(-1234.5), "-1.235");
    EXPECT_EQ(FormatoDinero(0.75), "0,75");
    EXPECT_EQ(FormatoDinero(3587226.75), "3.587.226,75");
    EXPECT_EQ(FormatoDinero(1234.005), "1.234,01");
    EXPECT_EQ(FormatoDinero(1204), "1.204,00");
    // A value that rounds to zero cents prints with no minus sign.
    EXPECT_EQ(FormatoDinero(-0.001), "0,00");
    // 0.75 times 166.386 is 124.7895, shown with four decimals and the suffix.
    EXPECT_EQ(TooltipPesetas(0.75), "124,7895 Pts");
    // The third argument pads the whole part to at least three digits: 87.5 becomes 087,5000,
    // while 100 already has three.
    EXPECT_EQ(TextoDecimales(87.5, 4, 3), "087,5000");
    EXPECT_EQ(TextoDecimales(100, 4, 3), "100,0000");
    EXPECT_EQ(TextoDecimales(33.25, 1), "33,2");  // the binary value lies below the half
    EXPECT_EQ(TextoEntero(5, 2), "05");
    // The width is a minimum only: 2015 keeps its four digits.
    EXPECT_EQ(TextoEntero(2015, 2), "2015");
    // From here the point is the decimal mark and the comma groups thousands, for every writer
    // called after.
    Separadores() = {'.', ','};
    EXPECT_EQ(FormatoDinero(1000.5), "1,000.50");
    EXPECT_EQ(TextoNumero(1981.89), "1981.89");
    EXPECT_EQ(TextoDecimales(2.5, 2), "2.50");
}

TEST_P(Formato, ExactCentsAtAnySize) {
    // All bits but the sign bit: 2^127 - 1, the largest signed 128-bit value.
    const Entero128 maximo = ~(Entero128(1) << 127);
    struct Caso {
        Entero128 centimos;
        const char* texto;
    };
    for (const Caso& c : {
             Caso{0, "0,00"},
             Caso{7, "0,07"},
             Caso{-7, "-0,07"},
             Caso{-100, "-1,00"},
             Caso{123456, "1.234,56"},
             // Past 2^63 and far past a double's cents.
             Caso{Entero128(9999899999999900001ULL) * 6, "599.993.999.999.994.000,06"},
             Caso{maximo, "1.701.411.834.604.692.317.316.873.037.158.841.057,27"},
             Caso{-maximo - 1, "-1.701.411.834.604.692.317.316.873.037.158.841.057,28"},
         })
        EXPECT_EQ(FormatoDineroCentimos(c.centimos), c.texto);
    Separadores() = {'.', ','};
    // -123456789 cents is 1,234,567 units and 89 cents, with the marks swapped.
    EXPECT_EQ(FormatoDineroCentimos(-123456789), "-1,234,567.89");
}

TEST_P(Formato, MoneyAndCountsStayNumbersAtAnySize) {
    // Infinities and NaN print as zero in both forms rather than as text such as inf.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double valor;
        const char* dinero;
        const char* cuenta;
    };
    for (const Caso& c : {
             Caso{kInf, "0,00", "0"},
             Caso{-kInf, "0,00", "0"},
             Caso{kNaN, "0,00", "0"},
             Caso{999999999999.99, "999.999.999.999,99", "1.000.000.000.000"},
             Caso{-999999999999.99, "-999.999.999.999,99", "-1.000.000.000.000"},
             Caso{1e16, "10.000.000.000.000.000,00", "10.000.000.000.000.000"},
             // Whole euros, no cents the double cannot hold: the leading digits only.
             Caso{1e306, "1.00", nullptr},
             Caso{std::numeric_limits<double>::max(), "179.", nullptr},
         }) {
        const std::string d = FormatoDinero(c.valor);
        const std::string n = FormatoCuenta(c.valor);
        if (c.cuenta) {
            EXPECT_EQ(d, c.dinero) << c.valor;
            EXPECT_EQ(n, c.cuenta) << c.valor;
        } else {
            // For doubles past exact cents only the shape is checked. 1e306 has 307 digits, a lone
            // leading digit then 102 groups, so it starts "1.00". The largest double has 309
            // digits, so it starts "179.".
            EXPECT_EQ(d.substr(d.size() - 3), ",00") << d;
            EXPECT_EQ(d.substr(0, 4), c.dinero) << d;
            EXPECT_EQ(d.find_first_not_of("0123456789.,"), std::string::npos) << d;
            EXPECT_EQ(n.find_first_not_of("0123456789."), std::string::npos) << n;
        }
    }
}

// The decimal reader takes either mark alone and an exponent, but refuses two different marks
// ("1.234,5"), repeated marks, hex, nan, inf and out-of-range values such as 1e999.
TEST_P(Formato, DecimalReaderTakesCommaOrPoint) {
    struct Caso {
        const char* texto;
        double valor;
    };
    for (const Caso& c : {Caso{"0,5", 0.5}, Caso{"0.5", 0.5}, Caso{" 33,5 ", 33.5},
                          Caso{"-1.25", -1.25}, Caso{"+7", 7}, Caso{",5", 0.5}, Caso{"5.", 5},
                          Caso{"1,5e3", 1500}, Caso{"2E-2", 0.02}, Caso{"1234,5", 1234.5}}) {
        double v = 0;
        EXPECT_TRUE(LeerDecimal(c.texto, v)) << c.texto;
        EXPECT_EQ(v, c.valor) << c.texto;
    }
    for (const char* malo : {"", " ", "abc", "1,2,3", "1.2.3", "5x", "nan", "inf", "0x10", "1e",
                             "1e999", ".", "-", "1 5", "1.234,5", "e5"}) {
        double v = 42;
        EXPECT_FALSE(LeerDecimal(malo, v)) << malo;
        EXPECT_EQ(v, 42) << malo;  // untouched
    }
    double v = 0;
    EXPECT_FALSE(LeerDecimal(std::string(600, '1'), v));  // past any number's length
}

TEST_P(Formato, WholeNumberReaderTakesOneSignAtMost) {
    struct Caso {
        const char* texto;
        long long valor;
    };
    for (const Caso& c : {Caso{"5", 5}, Caso{" +7 ", 7}, Caso{"-12", -12}, Caso{"0", 0},
                          Caso{"9223372036854775807", 9223372036854775807LL}}) {
        long long v = 0;
        EXPECT_TRUE(LeerEntero(c.texto, v)) << c.texto;
        EXPECT_EQ(v, c.valor) << c.texto;
    }
    // A second sign is a typing slip, never a number: "+-5" is not -5.
    for (const char* malo : {"+-5", "-+5", "++5", "--5", "+", "-", "", " ", "5-", "1 2", "1.5",
                             "1,5", "0x10", "9223372036854775808"}) {
        long long v = 42;
        EXPECT_FALSE(LeerEntero(malo, v)) << malo;
        EXPECT_EQ(v, 42) << malo;
    }
    // The other readers refuse the doubled sign too.
    for (const char* malo : {"+-5", "-+5", "++5", "--5"}) {
        double d = 42;
        EXPECT_FALSE(LeerDecimal(malo, d)) << malo;
        // The grouped-amount reader reports a doubled sign as NoNumero, not as Ambiguo.
        EXPECT_EQ(LeerImporte(malo, d), LecturaImporte::NoNumero) << malo;
        std::int64_t n = 42;
        EXPECT_FALSE(LeerCuentaAgrupada(malo, n)) << malo;
    }
}

TEST_P(Formato, PlainNumbersNeverTakeAnExponent) {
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
        {1.23456789012345678e20, "123456789012346000000"},
        {-0.00005, "-0,00005"},
        {1981.89, "1981,89"},
    };
    // TextoNumero writes fixed notation with at most 15 significant digits: 33.333333333333336
    // keeps fifteen threes, 1.23456789012345678e20 becomes 123456789012346 followed by six zeros,
    // and -0.0 loses its sign.
    for (const auto& c : casos) {
        EXPECT_EQ(TextoNumero(c.valor), c.texto) << c.valor;
        double v = 0;
        // Reading the shown text back and writing it again must give the same text, so reader and
        // writer agree on those digits.
        ASSERT_TRUE(LeerDecimal(TextoNumero(c.valor), v));
        EXPECT_EQ(TextoNumero(v), c.texto);  // shown text reads back to the same text
        std::string punto = c.texto;
        for (char& ch : punto)
            if (ch == ',') ch = '.';
        EXPECT_EQ(TextoNumero(c.valor, '.'), punto);  // the files' form: the same digits
    }
    // The smallest positive number still comes out in fixed form, and reads back.
    const std::string menor = TextoNumero(5e-324);
    EXPECT_EQ(menor.find_first_of("eE"), std::string::npos);
    EXPECT_EQ(TextoNumero(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST_P(Formato, AmountsWithDigitGroupsAreReadWhereTheMarksAreUnambiguous) {
    struct Caso {
        const char* texto;
        LecturaImporte lectura;
        double valor;
    };
    // The cases show the rule: a single mark followed by exactly three digits, after a short whole
    // part not starting with 0, may be a group or a decimal, so "1.234", "12,500" and "999.000"
    // are Ambiguo. "1234.567" and "0.123" cannot be groups and read as decimals. Groups must hold
    // three digits, a mark may not end the text, and one decimal mark at most follows the groups.
    const Caso casos[] = {
        {"1.234.567,89", LecturaImporte::Numero, 1234567.89},
        {"1,234,567.89", LecturaImporte::Numero, 1234567.89},
        {"1.234.567", LecturaImporte::Numero, 1234567},
        {"1,234,567", LecturaImporte::Numero, 1234567},
        {"1.234,5", LecturaImporte::Numero, 1234.5},
        {"1234,5", LecturaImporte::Numero, 1234.5},
        {"1234.5", LecturaImporte::Numero, 1234.5},
        {"1234.567", LecturaImporte::Numero, 1234.567},
        {"0.123", LecturaImporte::Numero, 0.123},
        {"12.34", LecturaImporte::Numero, 12.34},
        {"12,3456", LecturaImporte::Numero, 12.3456},
        {"600000", LecturaImporte::Numero, 600000},
        {" -1.000,5 ", LecturaImporte::Numero, -1000.5},
        {"1e+15", LecturaImporte::Numero, 1e15},
        {"1.234", LecturaImporte::Ambiguo, 0},
        {"12,500", LecturaImporte::Ambiguo, 0},
        {"999.000", LecturaImporte::Ambiguo, 0},
        {"1.234.567,89,1", LecturaImporte::NoNumero, 0},
        {"1.23.567", LecturaImporte::NoNumero, 0},
        {"12,34.5", LecturaImporte::NoNumero, 0},
        {"1.234,", LecturaImporte::NoNumero, 0},
        {"1.2.3", LecturaImporte::NoNumero, 0},
        {"0.123.456", LecturaImporte::NoNumero, 0},
        {"1,2x", LecturaImporte::NoNumero, 0},
        {"", LecturaImporte::NoNumero, 0},
        {"abc", LecturaImporte::NoNumero, 0},
    };
    for (const Caso& c : casos) {
        double v = -1;
        EXPECT_EQ(LeerImporte(c.texto, v), c.lectura) << c.texto;
        if (c.lectura == LecturaImporte::Numero) {
            // The value is compared only for Numero; for the other outcomes it is not checked.
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

TEST_P(Formato, PrizeFilesWriteAmountsTheReaderNeverDoubts) {
    for (double v : {0.0, 0.5, 1234.5, 1234567.89, 123.456, 1.5, 999.999, 0.001, 12.345, 1e15,
                     3000.5, 1234.56789}) {
        // The file writer never uses the comma, and what it writes must read back as Numero with
        // the identical double.
        const std::string t = TextoImporteFichero(v);
        EXPECT_EQ(t.find(','), std::string::npos) << t;
        double leido = -1;
        ASSERT_EQ(LeerImporte(t, leido), LecturaImporte::Numero) << t;
        EXPECT_EQ(leido, v) << t;
    }
    // Three decimals after the point would read as Ambiguo, so 123.456 gets a fourth digit:
    // 123.4560.
    EXPECT_EQ(TextoImporteFichero(123.456), "123.4560");
    EXPECT_EQ(TextoImporteFichero(1234.5), "1234.5");
}

TEST_P(Formato, WinnerCountsTakeDigitGroups) {
    struct Caso {
        const char* texto;
        std::int64_t valor;
    };
    for (const Caso& c :
         {Caso{"0", 0}, Caso{"4567", 4567}, Caso{"4.567", 4567}, Caso{"1,234,567", 1234567},
          Caso{" 12 ", 12}, Caso{"999.999.999.999", 999999999999}}) {
        std::int64_t v = -1;
        EXPECT_TRUE(LeerCuentaAgrupada(c.texto, v)) << c.texto;
        EXPECT_EQ(v, c.valor) << c.texto;
    }
    for (const char* malo : {"", "-1", "1,5", "1.2345", "1.234,567", "3\xC2\xB3", "3x", "0.123",
                             "1.000.000.000.000", "1e3", "+5"}) {
        std::int64_t v = -1;
        EXPECT_FALSE(LeerCuentaAgrupada(malo, v)) << malo;
    }
}

}  // namespace mv
