/*
 * Checks QuinielaBase and Modelo on plain values. The Pleno code is read from the goal text, and
 * the doubles and triples are counted along with the system's column count and one letter per
 * match. Modelo::ApuestasEnUso returns a span over the stored bets, limited by NumeroApuestas.
 */
#include "model/combinacion.h"

#include <gtest/gtest.h>

namespace mv {

TEST(QuinielaBase, PlenoCodeOfTheGoalText) {
    // Text that cannot be read, or is empty, gives the same code as "0-0".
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
    // Fourteen singles hold no double or triple, so the count reports false and the system is one
    // column.
    EXPECT_FALSE(b.ContarDoblesTriples(d, t));
    EXPECT_EQ(b.ColumnasSistema(), 1.0);
    // Each two-sign pair gets its own letter (1X is D, 12 is 3, X2 is V). All three signs give T.
    // A match with no sign is neither double nor triple.
    b.signos[0] = {true, true, false};
    b.signos[1] = {true, false, true};
    b.signos[2] = {false, true, true};
    b.signos[3] = {true, true, true};
    b.signos[4] = {false, false, false};
    EXPECT_TRUE(b.ContarDoblesTriples(d, t));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(t, 1);
    // 24 = 2·2·2·3: three doubles and one triple, while the empty match adds no factor.
    EXPECT_EQ(b.ColumnasSistema(), 24.0);
    EXPECT_EQ(std::string({b.LetraPronostico(0), b.LetraPronostico(1), b.LetraPronostico(2),
                           b.LetraPronostico(3), b.LetraPronostico(5)}),
              "D3VT1");
}

TEST(Modelo, BetsInUseNeverPassTheBetsThatExist) {
    const struct {
        std::int64_t numero;
        std::size_t finales, enUso;
    } kCasos[] = {{3, 5, 3}, {5, 5, 5}, {7, 5, 5}, {0, 5, 0}, {-2, 5, 0}, {4, 0, 0}};
    for (const auto& k : kCasos) {
        Modelo m;
        m.ApuestasFinales.resize(k.finales);
        for (std::size_t i = 0; i < k.finales; ++i) m.ApuestasFinales[i][0] = std::uint8_t(i % 3);
        m.NumeroApuestas = k.numero;
        const std::span<const Columna> enUso = m.ApuestasEnUso();
        EXPECT_EQ(enUso.size(), k.enUso) << k.numero << " of " << k.finales;
        EXPECT_TRUE(enUso.empty() || enUso.data() == m.ApuestasFinales.data());
    }
}

}  // namespace mv
