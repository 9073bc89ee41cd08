#include "results/calculadora_premios.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/formato.h"
#include "support/locales.h"

namespace mv {
namespace {

// Every test runs under the C locale and under the player's (es_ES).
class Calculadora : public prueba::EnLocaleConSeparadores<> {
  protected:
    static TextosCategorias Ceros() {
        TextosCategorias t;
        t.fill("0");
        return t;
    }
};
MV_EN_CADA_LOCALE(Calculadora);

TEST_P(Calculadora, ReadsNumbersAsTheUserWritesThem) {
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {{"1.234,56", 1234.56},
                 {"1234,56", 1234.56},
                 {" 7,49 ", 7.49},
                 {"1.234.567", 1234567},
                 {"7.5", 7.5},
                 {"0", 0},
                 {",5", 0.5},
                 {"", std::nullopt},
                 {"abc", std::nullopt},
                 {"1,2,3", std::nullopt},
                 {"1.23,4", std::nullopt},
                 {"12a", std::nullopt},
                 {"+-5", std::nullopt},
                 {"-+5", std::nullopt}};
    for (const auto& c : casos) {
        const auto v = LeerNumeroUsuario(c.texto);
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.texto;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.valor) << c.texto;
        }
    }
}

TEST_P(Calculadora, TotalIsHitsTimesPrizesAndAnEmptyBoxCountsZero) {
    TextosCategorias aciertos{"1", "2", "3", "0", "10", ""};
    TextosCategorias premios{"1.000.000,00", "1.234,56", "10,5", "99", "1,25", "3,00"};
    EXPECT_EQ(SumarPremiosCalculadora(aciertos, premios), 100251312);  // in cents
    premios[2].clear();  // an empty prize box leaves its row out, not the whole table
    EXPECT_EQ(SumarPremiosCalculadora(aciertos, premios), 100248162);
    premios[2] =
        std::string("diez");  // a box that is not a number zeroes the total until corrected
    EXPECT_EQ(SumarPremiosCalculadora(aciertos, premios), 0);
    premios[2] = std::string("1");
    aciertos[0] = std::string("99999999999");  // beyond a 32-bit count
    EXPECT_EQ(SumarPremiosCalculadora(aciertos, premios), 0);
}

// The total is the exact sum of the prizes as written, rounded once to the cent: neither a
// double's rounding of each product nor of a sum past 2^53 cents shows in it.
TEST_P(Calculadora, TotalIsExactToTheCent) {
    struct Caso {
        TextosCategorias aciertos, premios;
        const char* total;
    } casos[] = {
        // 0,1 + 0,2 is not 0,3 in doubles; ten times 0,1 on top.
        {{"1", "1", "10", "0", "0", "0"}, {"0,1", "0,2", "0,1", "0", "0", "0"}, "1,30"},
        // Shares below a cent add up before the one rounding, halves away from zero.
        {{"1", "0", "0", "0", "0", "0"}, {"0,005", "0", "0", "0", "0", "0"}, "0,01"},
        {{"1000", "1", "0", "0", "0", "0"}, {"0,004", "0,004", "0", "0", "0", "0"}, "4,00"},
        {{"-1", "0", "0", "0", "0", "0"}, {"0,005", "0", "0", "0", "0", "0"}, "-0,01"},
        {{"-3", "1", "0", "0", "0", "0"}, {"2,5", "7,5", "0", "0", "0", "0"}, "0,00"},
        // One row past 2^63 cents, and all six of them.
        {{"99999", "0", "0", "0", "0", "0"},
         {"999.999.999.999,99", "0", "0", "0", "0", "0"},
         "99.998.999.999.999.000,01"},
        {{"99999", "99999", "99999", "99999", "99999", "99999"},
         {"999.999.999.999,99", "999.999.999.999,99", "999.999.999.999,99", "999.999.999.999,99",
          "999.999.999.999,99", "999.999.999.999,99"},
         "599.993.999.999.994.000,06"},
        // The largest counts a box takes, at the largest prize, either sign.
        {{"2147483647", "2147483647", "2147483647", "2147483647", "2147483647", "2147483647"},
         {"999.999.999.999,99", "999.999.999.999,99", "999.999.999.999,99", "999.999.999.999,99",
          "999.999.999.999,99", "999.999.999.999,99"},
         "12.884.901.881.999.871.150.981,18"},
        {{"-2147483648", "0", "0", "0", "0", "0"},
         {"999.999.999.999,99", "0", "0", "0", "0", "0"},
         "-2.147.483.647.999.978.525.163,52"},
    };
    for (const auto& c : casos) {
        const EstadoCalculadora e = ActualizarCalculadora(c.aciertos, c.premios, 10, 0.75);
        EXPECT_EQ(e.total, c.total) << c.premios[0];
    }
}

TEST_P(Calculadora, PrizesBeyondTheBoundAreRefusedAndNamed) {
    const std::string enorme = "1" + std::string(306, '0');  // 1e306, in plain digits
    struct Caso {
        std::string premio;
        const char* total;  // with "99999" hits in every row
        bool refusado;
    };
    for (const Caso& c : {
             Caso{"999.999.999.999,99", "599.993.999.999.994.000,06", false},
             Caso{"999999999999,99", "599.993.999.999.994.000,06", false},
             Caso{"1.000.000.000.000", "0,00", true},
             Caso{"9999999999999", "0,00", true},
             Caso{enorme, "0,00", true},
         }) {
        TextosCategorias a, p;
        a.fill("99999");
        p.fill(c.premio);
        const EstadoCalculadora e = ActualizarCalculadora(a, p, 10, 0.75);
        EXPECT_EQ(e.total, c.total) << c.premio;
        EXPECT_EQ(e.tooltip.find("inf"), std::string::npos) << e.tooltip;
        EXPECT_EQ(e.porcentaje.find("inf"), std::string::npos) << e.porcentaje;
        if (c.refusado) {
            EXPECT_EQ(e.aviso, "ERROR: PREMIO INCORRECTO (el premio '" + c.premio +
                                   "' pasa del máximo de 999.999.999.999,99 euros)");
            EXPECT_FALSE(e.verde);
        } else {
            EXPECT_EQ(e.aviso, "");
        }
        // One box beyond the bound in one row is enough, whatever its hits.
        TextosCategorias ceros;
        ceros.fill("0");
        TextosCategorias q = ceros;
        q[5] = c.premio;
        EXPECT_EQ(ActualizarCalculadora(ceros, q, 10, 0.75).aviso.empty(), !c.refusado);
        // Leaving the window stores only a prize within the bound.
        std::array<double, 7> memoria{0, 1, 2, 3, 4, 5, 6};
        GuardarPremiosCalculadora(q, memoria);
        EXPECT_EQ(memoria[6], c.refusado ? 6 : 999999999999.99) << c.premio;
    }
}

TEST_P(Calculadora, PercentageAndColourFromTheTotalAsShown) {
    struct Caso {
        std::int64_t apuestas;
        const char* aciertos13;
        const char* premio13;
        const char* total;
        const char* porcentaje;
        bool verde;
    } casos[] = {
        {10, "1", "7,50", "7,50", "100%", true},        // exactly the stake
        {10, "1", "7,49", "7,49", "99,87%", false},     // one cent below
        {0, "1", "1.000,00", "1.000,00", "0%", false},  // no bets
        {10, "0", "0", "0,00", "0%", false},            // nothing won
        {4, "3", "1.234,56", "3.703,68", "123456%", true},
        // 0,03 of a 120-euro stake is exactly 0,025 %: halves go to the even neighbour.
        {160, "1", "0,03", "0,03", "0,02%", false},
        {160, "3", "0,03", "0,09", "0,08%", false},  // 0,075 %
    };
    for (const auto& c : casos) {
        TextosCategorias a = Ceros(), p = Ceros();
        a[2] = c.aciertos13;
        p[2] = c.premio13;
        const EstadoCalculadora e = ActualizarCalculadora(a, p, c.apuestas, 0.75);
        EXPECT_EQ(e.total, c.total) << c.premio13;
        EXPECT_EQ(e.porcentaje, c.porcentaje) << c.premio13;
        EXPECT_EQ(e.verde, c.verde) << c.premio13;
    }
    TextosCategorias a = Ceros(), p = Ceros();
    a[0] = "1";
    p[0] = "10";
    EXPECT_EQ(ActualizarCalculadora(a, p, 1, 0.75).tooltip, "1663,86 Pts");
}

TEST_P(Calculadora, OpeningBoxesAndStoredPrizes) {
    std::array<std::int64_t, 16> d{};
    for (int i = 0; i < 16; ++i) d[i] = 100 + i;
    EXPECT_EQ(AciertosDeDistribucion(d),
              (TextosCategorias{"115", "114", "113", "112", "111", "110"}));
    EXPECT_EQ(AciertosDeDistribucion({}), Ceros());

    std::array<double, 7> memoria{0, 1, 2, 3, 4, 5, 6};
    GuardarPremiosCalculadora({"1.234,5", "", "x", "0", "12,345", "6"}, memoria);
    EXPECT_EQ(memoria, (std::array<double, 7>{0, 1234.5, 2, 3, 0, 12.345, 6}));
    EXPECT_EQ(PremiosDeMemoria(memoria),
              (TextosCategorias{"1.234,50", "2,00", "3,00", "0,00", "12,35", "6,00"}));
}

TEST_P(Calculadora, WinningCombinationSetsSignsAndPleno) {
    const Columna antes{2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 7};
    struct Caso {
        const char* texto;
        bool tomada;
        Columna despues;
    } casos[] = {
        {"1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2", true, {0, 1, 2, 0, 0, 1, 2, 2, 0, 1, 0, 0, 2, 1, 15}},
        {" 1 - x -2-1-1-X-2-2-1-X-1-1-2-X- m2 -9",
         true,
         {0, 1, 2, 0, 0, 1, 2, 2, 0, 1, 0, 0, 2, 1, 15}},
        // A part that is not a sign leaves its match.
        {"1-X-A-1-1-X-2-2-1-X-1-1-2-X-M2", true, {0, 1, 1, 0, 0, 1, 2, 2, 0, 1, 0, 0, 2, 1, 15}},
        // A missing or unreadable Pleno leaves the Pleno as it was.
        {"1-X-2", true, {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {"1-X-2-1-1-X-2-2-1-X-1-1-2-X-M3", true, {0, 1, 2, 0, 0, 1, 2, 2, 0, 1, 0, 0, 2, 1, 7}},
        {"1-X-2-1-1-X-2-2-1-X-1-1-2-X-00", true, {0, 1, 2, 0, 0, 1, 2, 2, 0, 1, 0, 0, 2, 1, 1}},
        {"   ", false, antes},
        {"", false, antes},
    };
    for (const auto& c : casos) {
        Columna col = antes;
        EXPECT_EQ(TomarColumnaGanadora(c.texto, col), c.tomada) << c.texto;
        EXPECT_EQ(col, c.despues) << c.texto;
    }
}

}  // namespace
}  // namespace mv
