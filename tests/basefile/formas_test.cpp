/*
 * Checks the base file's text helpers against fixed inputs and expected outputs: XML escaping,
 * numbers written with either decimal mark, reserve letters, report lines and the strict reading
 * of whole and decimal numbers.
 */
#include "basefile/formas.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(FormasBase, EscapesTheFiveMarkupCharactersInOrder) {
    // All five markup characters become decimal character references, while non-ASCII letters pass
    // through as they are.
    EXPECT_EQ(CodificarTextoXML("a<b & c's \"x\" >"), "a&#60;b &#38; c&#39;s &#34;x&#34; &#62;");
    EXPECT_EQ(CodificarTextoXML(""), "");
    EXPECT_EQ(CodificarTextoXML("Peña Sporting"), "Peña Sporting");
}

TEST(FormasBase, EscapesLineBreaksAndDropsWhatXmlCannotHold) {
    EXPECT_EQ(CodificarTextoXML("a\tb\nc\rd"), "a&#9;b&#10;c&#13;d");
    // The explicit length keeps both control bytes in the input; the one below tab is dropped
    // while DEL is kept.
    EXPECT_EQ(CodificarTextoXML(std::string("a\x01"
                                            "b\x7f",
                                            4)),
              "ab\x7f");
    EXPECT_EQ(CodificarTextoXML("x\xC3(y"), "x(y");        // broken UTF-8
    EXPECT_EQ(CodificarTextoXML("z\xEF\xBF\xBEz"), "zz");  // U+FFFE
    EXPECT_EQ(CodificarTextoXML("\xC0\xAF"), "");          // overlong "/"
}

TEST(FormasBase, NumbersAsThePlayersSettingsWriteThem) {
    struct Caso {
        double n;
        const char* coma;
        const char* punto;
    };
    for (const Caso& c :
         {Caso{12500000, "12500000", "12500000"}, Caso{16.5, "16,5", "16.5"}, Caso{0, "0", "0"},
          Caso{-1.25, "-1,25", "-1.25"}, Caso{1.0 / 3, "0,333333333333333", "0.333333333333333"}}) {
        // A third keeps 15 significant digits, and a whole number is written with neither grouping
        // nor exponent.
        EXPECT_EQ(NumeroLocale(c.n, ','), c.coma);
        EXPECT_EQ(DecimalPunto(c.n), c.punto);
    }
}

TEST(FormasBase, ReserveLetters) {
    EXPECT_EQ(NumeroReserva("a"), 1);
    EXPECT_EQ(NumeroReserva("J"), 10);
    // Only a single letter from A to J in either case maps to 1 to 10; padding or a second letter
    // gives 0.
    for (const char* t : {"K", "", " A", "AB", "A "}) EXPECT_EQ(NumeroReserva(t), 0) << t;
    EXPECT_EQ(LetraReserva(1), "A");
    EXPECT_EQ(LetraReserva(0), "");
    EXPECT_EQ(LetraReserva(11), "");
}

TEST(FormasBase, ReportLines) {
    std::string informe = "X : y\r\n";
    AnotarErrorCarga(informe, "", "REDUCCION");
    EXPECT_EQ(informe, "X : y\r\n");
    // An empty detail appends nothing; otherwise the line is name, " : ", detail and CRLF.
    AnotarErrorCarga(informe, "d", "REDUCCION");
    EXPECT_EQ(informe, "X : y\r\nREDUCCION : d\r\n");
}

TEST(FormasBase, WholeNumbersAndDecimals) {
    long long v = 0;
    EXPECT_TRUE(LeerEnteroTexto(" 42 ", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(LeerEnteroTexto("-7", v));
    EXPECT_EQ(v, -7);
    // Surrounding blanks are allowed, but trailing text, a decimal, a lone sign or a value past
    // long long fails.
    for (const char* t : {"", " ", "x7", "7x", "1.5", "+", "99999999999999999999"})
        EXPECT_FALSE(LeerEnteroTexto(t, v)) << t;
    double d = 0;
    EXPECT_TRUE(LeerDecimalTexto("16,5", d));
    EXPECT_DOUBLE_EQ(d, 16.5);
    EXPECT_TRUE(LeerDecimalTexto("-1.5", d));
    EXPECT_DOUBLE_EQ(d, -1.5);
    // Either mark reads as decimal, but repeated marks, infinities, NaN and overflow fail.
    for (const char* t : {"", "abc", "1,2,3", "1.2.3", "inf", "nan", "1e999"})
        EXPECT_FALSE(LeerDecimalTexto(t, d)) << t;
}

}  // namespace
}  // namespace mv
