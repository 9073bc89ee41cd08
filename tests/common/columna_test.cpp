/*
 * Checks the sixteen goal codes both ways: code c decodes to the hyphenated text at kTextos[c-1],
 * coding reads the two-character form, and unknown input falls back to code 1 or "0-0".
 */
#include "common/columna.h"

#include <gtest/gtest.h>

namespace mv {

TEST(PlenoAl15, CodesRoundTripThroughBothTextForms) {
    const char* kTextos[] = {"0-0", "0-1", "0-2", "0-M", "1-0", "1-1", "1-2", "1-M",
                             "2-0", "2-1", "2-2", "2-M", "M-0", "M-1", "M-2", "M-M"};
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(DecodificarPlenoGoles(c), kTextos[c - 1]);
        std::string dos = kTextos[c - 1];  // callers drop the hyphen before coding
        // Erasing index 1 turns "1-M" into "1M".
        dos.erase(1, 1);
        EXPECT_EQ(CodificarPlenoGoles(dos), c);
    }
}

TEST(PlenoAl15, UnknownTextsGiveCodeOne) {
    struct {
        const char* t;
        int c;
    } kCasos[] = {{"mm", 16}, {"M-M", 1}, {"", 1}, {"3M", 1}, {"2x", 1}, {"MMM", 1}, {"m1", 14}};
    for (auto& k : kCasos) EXPECT_EQ(CodificarPlenoGoles(k.t), k.c) << k.t;
    EXPECT_EQ(DecodificarPlenoGoles(0), "0-0");
    EXPECT_EQ(DecodificarPlenoGoles(17), "0-0");
}

}  // namespace mv
