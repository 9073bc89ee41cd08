/*
 * Tests the text listing of tickets with a prize above a threshold. Bets are taken eight to a
 * ticket, and each is compared with the result over fourteen matches plus the Pleno al 15 code. A
 * ticket is listed when some bet's count exceeds the threshold. Its row gives the ticket number
 * right-aligned in six characters, then one cell per bet holding the count or "--", each cell
 * after a space, and the row ends in a space and CRLF.
 */
#include "results/informe_boletos.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv {
namespace {

// The threshold goes into the first header line; Cabecera fills it through snprintf into a
// 128-byte buffer, which is enough for this text.
const char* const kCabecera =
    "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE %d\r\nBOLETO 01 02 03 04 05 06 07 08\r\n";

std::string Cabecera(int umbral) {
    char buf[128];
    std::snprintf(buf, sizeof buf, kCabecera, umbral);
    return buf;
}

// The result: fourteen "1" and the Pleno al 15 code 1.
Columna Resultado() {
    Columna r{};
    r[14] = 1;
    return r;
}

// A bet with h hits (0..14) against Resultado(); 15 makes a Pleno al 15 winner.
Columna ConAciertos(int h) {
    // The first min(h, 14) matches stay 0 as in Resultado and the rest become 2; only h == 15 also
    // copies the Pleno al 15 code.
    Columna c{};
    for (int m = std::min(h, 14); m < 14; ++m) c[std::size_t(m)] = 2;
    c[14] = h == 15 ? 1 : 2;
    return c;
}

std::vector<Columna> Apuestas(std::initializer_list<int> aciertos) {
    std::vector<Columna> v;
    for (int h : aciertos) v.push_back(ConAciertos(h));
    return v;
}

TEST(InformeBoletos, ThresholdComesFromTheList) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(UmbralInformeBoletos(i), 9 + i);
}

TEST(InformeBoletos, WritesOnlyQualifyingTicketsWithEveryCell) {
    // With threshold 9, ticket 1 qualifies through its 10 and 12, and its 9s print as "--" like
    // the lower counts; ticket 2's best is 6, so it is left out.
    const auto a = Apuestas({8, 10, 9, 12, 7, 6, 9, 9, 5, 6, 4});
    EXPECT_EQ(TextoInformeBoletos(a, Resultado(), 9),
              Cabecera(9) + "     1 -- 10 -- 12 -- -- -- -- \r\n");
}

TEST(InformeBoletos, NoQualifyingTicketLeavesTheHeadings) {
    EXPECT_EQ(TextoInformeBoletos(Apuestas({9, 10, 11}), Resultado(), 11), Cabecera(11));
    EXPECT_EQ(TextoInformeBoletos({}, Resultado(), 9), Cabecera(9));
}

TEST(InformeBoletos, HighThresholdStillShowsTheOtherCountsOfTheTicket) {
    // Ticket 1 peaks at 13 and is not listed at threshold 13, so a count must be above the
    // threshold; ticket 2 qualifies through its 14 and still shows its 11.
    const auto a = Apuestas({13, 11, 10, 9, 3, 12, 13, 13,  //
                             14, 2, 11});
    EXPECT_EQ(TextoInformeBoletos(a, Resultado(), 13), Cabecera(13) + "     2 14 -- 11 \r\n");
    // A Pleno al 15 winner qualifies its ticket at every threshold.
    for (int umbral = 9; umbral <= 13; ++umbral)
        EXPECT_EQ(TextoInformeBoletos(Apuestas({0, 15}), Resultado(), umbral),
                  Cabecera(umbral) + "     1 -- 15 \r\n");
}

TEST(InformeBoletos, LastTicketEndsTheSetWhateverItsSize) {
    std::vector<Columna> a(16, ConAciertos(0));
    a[15] = ConAciertos(11);
    EXPECT_EQ(TextoInformeBoletos(a, Resultado(), 9),
              Cabecera(9) + "     2 -- -- -- -- -- -- -- 11 \r\n");
    a.push_back(ConAciertos(0));
    a.push_back(ConAciertos(0));
    a.push_back(ConAciertos(12));
    EXPECT_EQ(TextoInformeBoletos(a, Resultado(), 9),
              Cabecera(9) + "     2 -- -- -- -- -- -- -- 11 \r\n     3 -- -- 12 \r\n");
}

TEST(InformeBoletos, TicketNumbersUpToSixDigitsKeepTheCellsAligned) {
    // Tickets 12 and 123457: the cells start at the same column under "01".
    std::vector<Columna> a(std::size_t(123457 - 1) * 8 + 1, ConAciertos(0));
    a[11 * 8] = ConAciertos(10);
    a.back() = ConAciertos(14);
    const std::string t = TextoInformeBoletos(a, Resultado(), 9);
    EXPECT_EQ(t, Cabecera(9) + "    12 10 -- -- -- -- -- -- -- \r\n123457 14 \r\n");
}

}  // namespace
}  // namespace mv
