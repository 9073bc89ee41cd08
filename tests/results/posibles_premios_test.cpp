/*
 * Checks the possible-prizes analysis. RechazoPosiblesPremios accepts one to three open matches.
 * TextoPosiblesPremios then lists the open matches by name, a blank line, and one line for each
 * combination of results the open matches' base rows allow. Each such line gives the bets' prize
 * counts per category. Decididos builds a base where every match is decided as "1", and Resultados
 * keeps only the outcome lines. The last test recomputes every outcome with ContarAciertos and
 * compares the two.
 */
#include "results/posibles_premios.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "results/boletos.h"
#include "columna_prueba.h"

namespace mv {
namespace {

// Fourteen decided matches, result "1" everywhere, each base row "1X2".
PartidosEscrutinio Decididos() {
    PartidosEscrutinio p;
    const std::string uno(1, '1'), triple("1X2");
    // kPartidos matches are set up here. Names follow the pattern "3.Local3-Visitante3", which is
    // what the header of the report lists.
    for (int m = 0; m < kPartidos; ++m) {
        p.marcado[std::size_t(m)] = true;
        p.signo[std::size_t(m)] = uno;
        p.filaBase[std::size_t(m)] = triple;
        const std::string n = std::to_string(m + 1);
        std::string& nombre = p.nombrePartido[std::size_t(m)];
        nombre = n;
        nombre.append(".Local").append(n).append("-Visitante").append(n);
    }
    return p;
}

using prueba::Col;

// The outcome lines: what follows the blank line.
std::vector<std::string> Resultados(const std::string& t) {
    // The CRLF pair marks the blank line that separates the match names from the outcomes.
    const auto corte = t.find("\r\n\r\n");
    std::vector<std::string> v;
    std::string resto = corte == std::string::npos ? t.substr(2) : t.substr(corte + 4);
    // Each CRLF-ended piece becomes one entry, without its CRLF.
    for (std::size_t i = 0; i < resto.size();) {
        const auto f = resto.find("\r\n", i);
        v.push_back(resto.substr(i, f - i));
        i = f + 2;
    }
    return v;
}

TEST(PosiblesPremios, RefusesNoOpenMatchAndMoreThanThree) {
    PartidosEscrutinio p = Decididos();
    EXPECT_EQ(RechazoPosiblesPremios(p),
              "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE ALGUNO PARA CALCULAR LOS POSIBLES "
              "PREMIOS");
    // Opens matches one by one. One to three open matches are accepted, and four or five are
    // refused.
    for (int abiertos = 1; abiertos <= 5; ++abiertos) {
        p.marcado[std::size_t(abiertos - 1)] = false;
        if (abiertos <= 3)
            EXPECT_FALSE(RechazoPosiblesPremios(p)) << abiertos;
        else
            EXPECT_EQ(RechazoPosiblesPremios(p),
                      "SOLO DEBEN DE ESTAR 3 O MENOS PARTIDOS SIN MARCAR");
    }
    // A decided match without its result counts as open.
    p = Decididos();
    // A marked match whose result is empty is still counted as open.
    p.signo[4] = "";
    EXPECT_EQ(PartidosAbiertos(p), 1);
    EXPECT_FALSE(RechazoPosiblesPremios(p));
    // Together with the emptied result, this makes four open matches, one over the limit.
    p.marcado[0] = p.marcado[1] = p.marcado[2] = false;
    EXPECT_EQ(RechazoPosiblesPremios(p), "SOLO DEBEN DE ESTAR 3 O MENOS PARTIDOS SIN MARCAR");
}

TEST(PosiblesPremios, ListsTheOpenMatchesThenOneLinePerOutcome) {
    PartidosEscrutinio p = Decididos();
    // Matches 3 and 9 are open. Match 3 allows only 1 and X, and match 9 allows all three signs.
    // That gives 2 × 3 = 6 outcomes, with match 3's sign changing slowest.
    p.marcado[2] = false;
    p.marcado[8] = false;
    p.filaBase[2] = "1X ";
    const std::vector<Columna> a = {Col("11111111111111", 3)};
    // The bet is all "1" with Pleno al 15 code 3, and so is the result. Outcome "11" hits all
    // fourteen plus the Pleno and counts once as a 15 and once as a 14. Outcome "1X" hits 13, and
    // "XX" hits 12.
    const std::string t = TextoPosiblesPremios(p, a, 3);
    EXPECT_EQ(t.substr(0, t.find("\r\n\r\n") + 4),
              "3.Local3-Visitante3\r\n9.Local9-Visitante9\r\n\r\n");
    EXPECT_EQ(Resultados(t),
              (std::vector<std::string>{"11 - 1 de 15, 1 de 14", "1X - 1 de 13", "12 - 1 de 13",
                                        "X1 - 1 de 13", "XX - 1 de 12", "X2 - 1 de 12"}));
    // The same bet with another Pleno al 15 than the result's.
    EXPECT_EQ(Resultados(TextoPosiblesPremios(p, a, 4))[0], "11 - 1 de 14");
}

TEST(PosiblesPremios, OutcomeWithoutPrizesSaysSo) {
    PartidosEscrutinio p = Decididos();
    // Only match 14 is open. Under result 1 the first bet hits 1 and the second hits 9, so neither
    // wins. Under 2 the second bet reaches 9 + 1 = 10.
    p.marcado[13] = false;
    p.filaBase[13] = "1X2";
    const std::vector<Columna> a = {Col("22222222222221", 1), Col("11111111122222", 1)};
    EXPECT_EQ(Resultados(TextoPosiblesPremios(p, a, 1)),
              (std::vector<std::string>{"1 - Sin premios", "X - Sin premios", "2 - 1 de 10"}));
}

TEST(PosiblesPremios, MatchWithoutSignsAllowsAllThree) {
    PartidosEscrutinio p = Decididos();
    p.marcado[0] = false;
    // A blank base row lets all three signs through. With match 6 open as well, there are 3 × 3 =
    // 9 outcomes. The bet list is empty, so every line has no prizes.
    p.filaBase[0] = "   ";  // the base was edited after conditioning
    p.signo[5] = "";        // decided, but its result box emptied
    const auto r = Resultados(TextoPosiblesPremios(p, {}, 1));
    EXPECT_EQ(r.size(), 9u);
    EXPECT_EQ(r.front(), "11 - Sin premios");
    EXPECT_EQ(r.back(), "22 - Sin premios");
    const std::string t = TextoPosiblesPremios(p, {}, 1);
    EXPECT_EQ(t.substr(0, t.find("\r\n\r\n")), "1.Local1-Visitante1\r\n6.Local6-Visitante6");
}

// Each outcome's counts against the hit check of the same set on that outcome.
TEST(PosiblesPremios, CountsAgreeWithTheHitCheckOfEachOutcome) {
    // The seeded generator makes the 3000 bets the same on every run. About one sign in seven
    // differs from code 0, which is the code the decided matches' result "1" takes in r below.
    std::mt19937 rng(77);
    PartidosEscrutinio p = Decididos();
    const int abiertos[3] = {1, 6, 12};
    for (int m : abiertos) p.marcado[std::size_t(m)] = false;
    // Match 7 (index 6) allows only X and 2. The outcome count is therefore 3 × 2 × 3 = 18.
    p.filaBase[6] = " X2";
    std::vector<Columna> a(3000);
    for (auto& c : a) {
        for (int m = 0; m < 14; ++m)
            c[std::size_t(m)] = std::uint8_t(rng() % 7 == 0 ? rng() % 3 : 0);
        // The Pleno code is 1 or 2, so only some bets match r's Pleno of 2.
        c[14] = std::uint8_t(1 + rng() % 2);
    }
    a[5][1] = 3;  // a code that is no sign hits no outcome
    const auto lineas = Resultados(TextoPosiblesPremios(p, a, 2));
    ASSERT_EQ(lineas.size(), 18u);
    std::size_t o = 0;
    // The nesting order, first open match slowest, is the order in which the report lists its
    // outcomes.
    for (int s1 : {0, 1, 2})
        for (int s6 : {1, 2})
            for (int s12 : {0, 1, 2}) {
                Columna r{};
                r[1] = std::uint8_t(s1);
                r[6] = std::uint8_t(s6);
                r[12] = std::uint8_t(s12);
                r[14] = 2;
                const Distribucion d = ContarAciertos(a, r);
                std::ostringstream e;
                e << CaracterSigno(r[1]) << CaracterSigno(r[6]) << CaracterSigno(r[12]);
                std::string premios;
                // Only non-zero categories are listed, from 15 down to 10, joined by ", ". When
                // none is non-zero, the line says "Sin premios".
                for (int h = 15; h >= 10; --h)
                    if (d[std::size_t(h)])
                        premios += (premios.empty() ? "" : ", ") +
                                   std::to_string(d[std::size_t(h)]) + " de " + std::to_string(h);
                e << (premios.empty() ? " - Sin premios" : " - " + premios);
                EXPECT_EQ(lineas[o++], e.str());
            }
}

}  // namespace
}  // namespace mv
