// Reference columns read from a bets text file: the letters, the line limit, blank lines,
// the hidden 15th row and the files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "filters/cb/apuestas_cb.h"
#include "support/carpeta_temporal.h"

namespace mv {
namespace {

class ApuestasCB : public prueba::CarpetaTemporal {};

TEST_F(ApuestasCB, LettersGiveTheirPrognoses) {
    const FilasCB f = ColumnaDeLinea("1X2DV3Tx d v t?");
    const char* esperadas[] = {"1",   "X",  "2",   "1X", "X2",  "12",  "1X2", "X",
                               "---", "1X", "---", "X2", "---", "1X2", "---"};
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(f[r], esperadas[r - 1]) << r;
    EXPECT_EQ(ColumnaDeLinea("11111111111111X2")[15], "X");  // the 16th character is ignored
    EXPECT_EQ(ColumnaDeLinea("12")[3], "---");
}

TEST_F(ApuestasCB, LinesUpToTheLimitBlankLinesCount) {
    std::string texto = "1\r\n\r\nX\n2\rT";  // CR LF, LF, CR and a last line without an end
    std::vector<FilasCB> cols;
    std::string error;
    ASSERT_TRUE(LeerColumnasDeApuestas(Escribir("mv_cb_a.txt", texto), 400, cols, error));
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[0][1], "1");
    EXPECT_EQ(cols[1], FilasVacias());
    EXPECT_EQ(cols[4][1], "1X2");
    ASSERT_TRUE(LeerColumnasDeApuestas(Escribir("mv_cb_a.txt", texto), 3, cols, error));
    EXPECT_EQ(cols.size(), 3u);

    // 450 lines read 400; a very long line keeps only its first characters.
    std::string largo;
    for (int i = 0; i < 450; ++i) largo += std::string(i == 0 ? 100000 : 14, 'X') + "\r\n";
    ASSERT_TRUE(LeerColumnasDeApuestas(Escribir("mv_cb_a.txt", largo), 400, cols, error));
    EXPECT_EQ(cols.size(), 400u);
    EXPECT_EQ(cols[0][15], "X");
    EXPECT_EQ(cols[1][15], "---");
}

TEST_F(ApuestasCB, AFileThatCannotBeReadGivesNothing) {
    std::vector<FilasCB> cols(2);
    std::string error;
    EXPECT_FALSE(LeerColumnasDeApuestas("/no/existe.txt", 400, cols, error));
    EXPECT_TRUE(cols.empty());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(LeerColumnasDeApuestas(dir_, 400, cols, error));
    // A device that never ends is refused once the size cap is spent.
    EXPECT_FALSE(LeerColumnasDeApuestas("/dev/zero", 400, cols, error));
    EXPECT_TRUE(cols.empty());
}

}  // namespace
}  // namespace mv
