/*
 * Checks sign statistics over bets. A Columna holds one sign code per match, with 0, 1 and 2
 * standing for '1', 'X' and '2' as CodigoSigno maps them, and a pleno code at index 14.
 * AnalizarSignos counts over 14 matches, or over 15 when the pleno's sign from SignoPleno joins as
 * the last match. Its results feed histograms of ones, X, twos, variants, interruptions and
 * figures. They also feed per-match percentage texts rounded half to even, and ApuestasConPatron's
 * counts of bets holding each sign pattern.
 */
#include "analysis/estadisticas_signos.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "common/formato.h"

namespace mv {
namespace {

// Reads only the first kPartidos characters, so the string must have at least that many. The pleno
// code goes after them, at index 14.
Columna Col(const std::string& s, std::uint8_t pleno = 1) {
    Columna c{};
    for (int m = 0; m < kPartidos; ++m)
        c[std::size_t(m)] = std::uint8_t(CodigoSigno(s[std::size_t(m)]));
    c[14] = pleno;
    return c;
}

TEST(EstadisticasSignos, InterruptionsRunsAndFiguresOfWorkedBets) {
    const auto a = AnalizarSignos({Col("1XX2211111111111")}, 14);
    EXPECT_EQ(a.interrupciones[3], 1);
    EXPECT_EQ(a.interrupcionesSeguidas[1], 1);
    // Alternating 1X1X gives four sign changes, each next to another, so all four also count as
    // consecutive.
    const auto b = AnalizarSignos({Col("1X1X1111111111")}, 14);
    EXPECT_EQ(b.interrupciones[4], 1);
    EXPECT_EQ(b.interrupcionesSeguidas[4], 1);
    // Variants are the non-1 signs, and "X2X" is a run of three of them.
    const auto c = AnalizarSignos({Col("X2X11111111111")}, 14);
    EXPECT_EQ(c.variantesSeguidas[3], 1);
    // 5 X and 3 twos: figure 5-3.
    std::vector<Columna> v(120, Col("XXXXX222111111"));
    const auto d = AnalizarSignos(v, 14);
    // Five X and three twos leave six ones. figuras is indexed by twos and then X, and the
    // variants number 5 + 3 = 8.
    EXPECT_EQ(d.figuras[3][5], 120);
    EXPECT_NE(TextoExportFiguras(d).find("Figuras (X-2): 5-3\r\n"), std::string::npos);
    EXPECT_EQ(d.variantes[8], 120);
    EXPECT_EQ(d.unos[6], 120);
}

TEST(EstadisticasSignos, FifteenthMatchIsTheSignOfThePlenoAndCountsMatchAFullPass) {
    EXPECT_EQ(SignoPleno(CodificarPlenoGoles("M2")), 0);  // M above 2: home wins
    EXPECT_EQ(SignoPleno(CodificarPlenoGoles("11")), 1);
    EXPECT_EQ(SignoPleno(CodificarPlenoGoles("0M")), 2);
    // Codes outside 1..16 read as a draw, sign 1 (X).
    EXPECT_EQ(SignoPleno(0), 1);  // outside 1..16: "0-0"
    EXPECT_EQ(SignoPleno(99), 1);

    std::mt19937 g(4);
    std::vector<Columna> apuestas(200000);
    for (auto& c : apuestas) {
        for (int m = 0; m < kPartidos; ++m) c[std::size_t(m)] = std::uint8_t(g() % 3);
        // g() % 18 spans 0..17, so codes 0 and 17 exercise the out-of-range draw.
        c[14] = std::uint8_t(g() % 18);  // some codes outside 1..16
    }
    for (int m : {14, 15}) {
        const auto e = AnalizarSignos(apuestas, m);
        std::int64_t total = 0;
        for (int v = 0; v <= m; ++v) {
            // A bet with v ones has m - v variants, so the ones histogram reversed equals the
            // variants histogram. Each bet lands in exactly one variants bucket, so their sum is
            // the bet count.
            EXPECT_EQ(e.unos[std::size_t(v)], e.variantes[std::size_t(m - v)]);
            total += e.variantes[std::size_t(v)];
        }
        EXPECT_EQ(total, 200000);
        // Spot check against a plain count on the first bets.
        std::int64_t conCincoX = 0;
        for (const Columna& c : apuestas) {
            int x = 0;
            for (int k = 0; k < kPartidos; ++k) x += c[std::size_t(k)] == 1;
            // With 15 matches, the pleno's sign can add one more X.
            if (m == 15) x += SignoPleno(c[14]) == 1;
            conCincoX += x == 5;
        }
        EXPECT_EQ(e.equis[5], conCincoX);
    }
}

TEST(EstadisticasSignos, PercentagesOfAMatchRestOfHundred) {
    // Separadores is shared state: it is set to '.' here and restored to ',' at the end, so later
    // texts keep the comma.
    Separadores().decimal = '.';
    const auto e =
        AnalizarSignos({Col("11111111111111"), Col("X1111111111111"), Col("21111111111111")}, 14);
    const TextosPorcentajes t = PorcentajesPorPartido(e);
    EXPECT_EQ(t[0][0], "33.33");
    EXPECT_EQ(t[0][1], "33.33");
    // There is one bet each of 1, X and 2. The first two round to 33.33, and the last takes the
    // rest, 100 - 66.66 = 33.34.
    EXPECT_EQ(t[0][2], "33.34");
    // Whole values print without decimals.
    EXPECT_EQ(t[1][0], "100");
    EXPECT_EQ(TextoPorcentaje(1, 3), "33.33 %");
    // A zero total prints as 0 %.
    EXPECT_EQ(TextoPorcentaje(5, 0), "0 %");
    const auto vacio = PorcentajesPorPartido(AnalizarSignos({}, 14));
    EXPECT_EQ(vacio[5][0], "0");
    Separadores().decimal = ',';
}

// 23 and 1,031 of 4,000 lie exactly on a half (0,575 % and 25,775 %): the labels and
// the percentage file round the counts' ratio, not the double nearest it.
TEST(EstadisticasSignos, PercentagesRoundTheCountsExactHalfToEven) {
    Separadores().decimal = ',';
    std::vector<Columna> apuestas;
    for (int i = 0; i < 4000; ++i)
        apuestas.push_back(Col(i < 23          ? "X1111111111111"
                               : i < 23 + 1031 ? "11111111111111"
                                               : "21111111111111"));
    const auto e = AnalizarSignos(apuestas, 14);
    // 23 / 4000 = 0,575 %, and half to even gives 0,58; likewise 1031 / 4000 = 25,775 % gives
    // 25,78.
    EXPECT_EQ(TextoPorcentaje(e.porPartido[0][1], e.apuestas), "0,58 %");
    EXPECT_EQ(TextoPorcentaje(e.porPartido[0][0], e.apuestas), "25,78 %");
    // 0,005 % rounds to 0,00, which prints with no decimals as "0".
    EXPECT_EQ(TextoPorcentaje(1, 20000), "0 %");     // 0,005 %: the even neighbour is 0
    EXPECT_EQ(TextoPorcentaje(3, 20000), "0,02 %");  // 0,015 %
    const TextosPorcentajes t = PorcentajesPorPartido(e);
    EXPECT_EQ(t[0][0], "25,78");
    EXPECT_EQ(t[0][1], "0,58");
    // 100 - 25,78 - 0,58 = 73,64.
    EXPECT_EQ(t[0][2], "73,64");  // the rest of 100 after the two rounded values
}

TEST(EstadisticasSignos, PatternCountsOfWorkedBets) {
    const auto unos = std::vector<Columna>{Col("11111111111111")};
    for (int l = 2; l <= 7; ++l) {
        // Patterns are numbered in base 3 with the first sign most significant: X1111 = 1·3^4 =
        // 81, and 2222222 = 3^7 - 1 = 2186. An all-ones bet holds only pattern 0.
        const auto r = ApuestasConPatron(unos, 14, l, true);
        EXPECT_EQ(r[0], 1);
        EXPECT_EQ(std::count(r.begin(), r.end(), 0), std::ptrdiff_t(r.size() - 1));
    }
    const auto alterna = std::vector<Columna>{Col("1X1X1X1X1X1X1X")};
    // The last argument chooses overlapping windows. Without it, windows step by the pattern
    // length, so 1X1X... only shows 1X (0·3 + 1 = 1). Overlapping windows also catch X1 (1·3 + 0 =
    // 3).
    const auto no = ApuestasConPatron(alterna, 14, 2, false),
               si = ApuestasConPatron(alterna, 14, 2, true);
    EXPECT_EQ(no[1], 1);  // 1X
    EXPECT_EQ(no[3], 0);  // X1 only across the windows
    EXPECT_EQ(si[1], 1);
    EXPECT_EQ(si[3], 1);
    EXPECT_EQ(EtiquetaPatron(5, 0), "11111");
    EXPECT_EQ(EtiquetaPatron(5, 81), "X1111");
    EXPECT_EQ(EtiquetaPatron(5, 242), "22222");
    EXPECT_EQ(EtiquetaPatron(7, 2186), "2222222");
    // Random bets: at least N and at most N x windows per phase, and a plain count agrees.
    std::mt19937 g(8);
    std::vector<Columna> apuestas(3000);
    for (auto& c : apuestas) {
        for (int m = 0; m < kPartidos; ++m) c[std::size_t(m)] = std::uint8_t(g() % 3);
        c[14] = std::uint8_t(1 + g() % 16);
    }
    // 15 matches in windows of 3 give five windows, and the last one ends on the pleno sign.
    const auto r = ApuestasConPatron(apuestas, 15, 3, false);
    std::vector<std::int64_t> plano(27, 0);
    for (const Columna& c : apuestas) {
        // A set is used so that a pattern seen twice in one bet counts that bet only once.
        std::set<int> vistos;
        for (int k = 0; k + 3 <= 15; k += 3) {
            int p = 0;
            for (int j = 0; j < 3; ++j)
                p = p * 3 + (k + j == 14 ? SignoPleno(c[14]) : c[std::size_t(k + j)]);
            vistos.insert(p);
        }
        for (int p : vistos) ++plano[std::size_t(p)];
    }
    EXPECT_EQ(r, plano);
}

}  // namespace
}  // namespace mv
