/*
 * Checks TextoRadiografia, which turns a winning column into a CRLF-separated report. The report
 * holds counts of each sign, of runs and of interruptions, and the pairs, trios and quartets found
 * with and without overlap. The second argument sets how many positions are read, 14 or 15. Col
 * builds each column, and the tests compare either the whole text or fragments of it.
 */
#include "analysis/radiografia.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// Each of the first kPartidos characters is coded with CodigoSigno, and the pleno goes into slot
// 14. `s` must hold at least kPartidos characters.
Columna Col(const char* s, std::uint8_t pleno = 1) {
    Columna c{};
    for (int m = 0; m < kPartidos; ++m) c[std::size_t(m)] = std::uint8_t(CodigoSigno(s[m]));
    c[14] = pleno;
    return c;
}

// With fourteen 1s the report gives 14/2 = 7 non-overlapping pairs and 14-1 = 13 overlapping ones.
// It also gives 14/3 = 4 non-overlapping trios, 14-2 = 12 overlapping trios and 14-3 = 11
// quartets.
TEST(Radiografia, FourteenOnes) {
    EXPECT_EQ(TextoRadiografia(Col("11111111111111"), 14),
              "Columna Ganadora : 11111111111111\r\n"
              "---------------------------------\r\n"
              "Nº de UNOS ............. : 14\r\n"
              "Nº de EQUIS ............ : 0\r\n"
              "Nº de DOSES ............ : 0\r\n"
              "Nº de VARIANTES ........ : 0\r\n"
              "-----------------------------\r\n"
              "Nº de UNOS SEGUIDOS .... : 14\r\n"
              "Nº de EQUIS SEGUIDAS ... : 0\r\n"
              "Nº de DOSES SEGUIDOS ... : 0\r\n"
              "Nº de VARIANTES SEGUIDAS : 0\r\n"
              "-----------------------------\r\n"
              "Nº de INT. NORMALES .... : 0\r\n"
              "Nº de INT. SEGUIDAS .... : 0\r\n"
              "-----------------------------------\r\n"
              "PAREJAS NO SOLAPADAS(NºAPARICIONES)\r\n11 : 7\r\n"
              "PAREJAS SOLAPADAS(NºAPARICIONES)\r\n11 : 13\r\n"
              "---------------------------------\r\n"
              "TRIOS NO SOLAPADOS(NºAPARICIONES)\r\n111 : 4\r\n"
              "TRIOS SOLAPADOS(NºAPARICIONES)\r\n111 : 12\r\n"
              "------------------------\r\n"
              "CUARTETOS(NºAPARICIONES)\r\n1111 : 11\r\n");
}

// Worked numbers: the column holds 5 ones, 5 X and 4 twos, so there are 5+4 = 9 variants. All 13
// neighbouring pairs differ, so there are 13 interruptions. The 7 non-overlapping pairs split 1X
// 3, 21 2, X2 2, and the lists follow 1, X, 2 on their first sign rather than their counts.
TEST(Radiografia, AlternatingColumnListsInKindOrder) {
    const std::string t = TextoRadiografia(Col("1X21X21X21X21X"), 14);
    // Each fragment only has to occur somewhere, and a failure prints the missing fragment.
    for (const char* trozo :
         {"UNOS ............. : 5\r\n", "EQUIS ............ : 5\r\n", "DOSES ............ : 4\r\n",
          "VARIANTES ........ : 9\r\n", "VARIANTES SEGUIDAS : 2\r\n", "INT. NORMALES .... : 13\r\n",
          "INT. SEGUIDAS .... : 13\r\n",
          "PAREJAS NO SOLAPADAS(NºAPARICIONES)\r\n1X : 3\r\nX2 : 2\r\n21 : 2\r\n",
          "PAREJAS SOLAPADAS(NºAPARICIONES)\r\n1X : 5\r\nX2 : 4\r\n21 : 4\r\n",
          "TRIOS NO SOLAPADOS(NºAPARICIONES)\r\n1X2 : 4\r\n",
          "TRIOS SOLAPADOS(NºAPARICIONES)\r\n1X2 : 4\r\nX21 : 4\r\n21X : 4\r\n",
          "CUARTETOS(NºAPARICIONES)\r\n1X21 : 4\r\nX21X : 4\r\n21X2 : 3\r\n"})
        EXPECT_NE(t.find(trozo), std::string::npos) << trozo;
}

TEST(Radiografia, FifteenPositionsTakeThePlenoAsASign) {
    // Pleno 2-0: a home win, "1".
    const std::string t = TextoRadiografia(Col("XXXXXXXXXXXXXX", CodificarPlenoGoles("20")), 15);
    // 19 characters of label, 15 signs and the '\r' make the 35 compared characters. The pleno's
    // sign is the 15th.
    EXPECT_EQ(t.substr(0, 35), "Columna Ganadora : XXXXXXXXXXXXXX1\r");
    // Fifteen positions give 5 non-overlapping trios: four XXX and a last XX1. For pairs, 15/2 =
    // 7, all XX, and the 15th sign is left over.
    EXPECT_NE(t.find("TRIOS NO SOLAPADOS(NºAPARICIONES)\r\nXX1 : 1\r\nXXX : 4\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("PAREJAS NO SOLAPADAS(NºAPARICIONES)\r\nXX : 7\r\n"), std::string::npos);
}

}  // namespace
}  // namespace mv
