#include "model/combinacion.h"

#include <gtest/gtest.h>

namespace mv {

TEST(QuinielaBase, PlenoCodeOfTheGoalText) {
    struct {
        const char* texto;
        int codigo;
    } kCasos[] = {{"0-0", 1}, {"1-2", 7}, {"M-0", 13}, {"M-M", 16}, {"x-1", 1}, {"", 1}};
    QuinielaBase b;
    for (const auto& k : kCasos) {
        b.plenoGoles = k.texto;
        EXPECT_EQ(b.CodigoPleno(), k.codigo) << k.texto;
    }
}

TEST(QuinielaBase, CountsAndLettersOfTheSigns) {
    QuinielaBase b;  // fourteen singles "1"
    int d = 0, t = 0;
    EXPECT_FALSE(b.ContarDoblesTriples(d, t));
    EXPECT_EQ(b.ColumnasSistema(), 1.0);
    b.signos[0] = {true, true, false};
    b.signos[1] = {true, false, true};
    b.signos[2] = {false, true, true};
    b.signos[3] = {true, true, true};
    b.signos[4] = {false, false, false};
    EXPECT_TRUE(b.ContarDoblesTriples(d, t));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(b.ColumnasSistema(), 24.0);
    EXPECT_EQ(std::string({b.LetraPronostico(0), b.LetraPronostico(1), b.LetraPronostico(2),
                           b.LetraPronostico(3), b.LetraPronostico(5)}),
              "D3VT1");
}

}  // namespace mv
