/*
 * Tests the guarantee calculation, which takes every outcome of a system, counts how many bets
 * reach each hit level, groups the outcomes into profiles and renders a two-section report ending
 * in CRLF. A system comes either from per-match signs or from an explicit column list. Helpers for
 * the profile sort, text padding and direct-prize counts are checked on their own. A literal
 * reference loop rebuilds the report step by step, so random systems, large ones included, can be
 * compared against CalcularGarantias. Runs with no bets and with a raised stop flag are covered
 * too.
 */
#include "results/garantias.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/formato.h"
#include "support/locales.h"
#include "columna_prueba.h"

namespace mv {
namespace {

using prueba::Col;

// Each match m gets three flags in sign order 1, X, 2; kPartidos characters are read, so signos
// must be at least that long.
ResultadosGarantias Base(const std::string& signos) {
    // One character per match: '1', 'X', '2' a single, 'D' 1X, 'T' the three.
    ResultadosGarantias r;
    for (int m = 0; m < kPartidos; ++m) {
        const char c = signos[m];
        r.base[m] = {c == '1' || c == 'D' || c == 'T', c == 'X' || c == 'D' || c == 'T',
                     c == '2' || c == 'T'};
    }
    return r;
}

// Run under the C locale and under the player's (es_ES).
class GarantiasLocale : public prueba::EnLocale<> {};
MV_EN_CADA_LOCALE(GarantiasLocale);

TEST_P(GarantiasLocale, OneTripleWithItsThreeBetsGivesOneCategoryAndOneProfile) {
    // The decimal separator is set to a comma for this run, which is why the percentage reads
    // 100,0000%.
    Separadores().decimal = ',';
    const std::vector<Columna> apuestas{Col("11111111111111"), Col("X1111111111111"),
                                        Col("21111111111111")};
    // Three outcomes, with match 1 taking 1, X or 2: in each, one bet hits all 14 and the other
    // two hit 13, so every outcome has the same counts and each section has a single row.
    const auto r = CalcularGarantias(apuestas, Base("T1111111111111"));
    ASSERT_EQ(r.estado, ResultadoGarantias::Estado::Completado);
    EXPECT_EQ(r.resultados, 3);
    EXPECT_EQ(
        r.informe,
        "1-DESGLOSE POR CATEGORIAS DE PREMIOS\r\n"
        "------------------------------------\r\n"
        "Apuestas Porcentajes          de 14       de 13       de 12       de 11       de 10\r\n"
        "3        100,0000% al14           1           2           -           -           -\r\n"
        "\r\n"
        "2-DESGLOSE ORDENADO POR PORCENTAJES\r\n"
        "-----------------------------------\r\n"
        "ID   Apuestas Porcentajes     de 14       de 13       de 12       de 11       de 10\r\n"
        "0    3        100,0000%           1           2           -           -           -\r\n");
}

TEST(Garantias, ExchangeSortCarriesARowPastAnEqualOne) {
    std::vector<PerfilGarantias> p(3);
    p[0].frecuencia = 5;
    p[0].maximos[0] = 1;  // A
    p[1].frecuencia = 5;
    p[1].maximos[0] = 2;  // B
    p[2].frecuencia = 7;
    p[2].maximos[0] = 3;  // C
    // Frequencies 5, 5, 7 come back as C, B, A: the highest frequency goes first, and the two rows
    // of equal frequency end in reversed order, so the sort is not stable.
    OrdenarPerfiles(p);
    EXPECT_EQ(p[0].maximos[0], 3);
    EXPECT_EQ(p[1].maximos[0], 2);
    EXPECT_EQ(p[2].maximos[0], 1);
}

// "D" pads on the right and "i" and "I" pad on the left; an empty text becomes all spaces, and a
// text longer than the width is kept whole behind a single space.
TEST(Garantias, AjustarTextoPadsAndNeverHidesAWideNumber) {
    EXPECT_EQ(AjustarTexto("12", 5, "D"), "12   ");
    EXPECT_EQ(AjustarTexto("12", 5, "i"), "   12");
    EXPECT_EQ(AjustarTexto("", 3, "I"), "   ");
    EXPECT_EQ(AjustarTexto("1234567-1234567", 12, "I"), " 1234567-1234567");
}

// Read from 15 and 14 down, each triple multiplies the counts by (1 + 2x) and each double by (1 +
// x); for three triples and one double, (1+2x)^3(1+x) = 1 + 7x + 18x^2 + 20x^3 + 8x^4 gives 1, 7,
// 18, 20, 8.
TEST(Garantias, DirectPrizesOfAFullSystem) {
    EXPECT_EQ(CalcularPremiosAlDirecto(0, 0, 1),
              "1 de 15, 1 de 14, 0 de 13, 0 de 12, 0 de 11, 0 de 10, 0 de 9");
    EXPECT_EQ(CalcularPremiosAlDirecto(3, 1, 1),
              "1 de 15, 1 de 14, 7 de 13, 18 de 12, 20 de 11, 8 de 10, 0 de 9");
    EXPECT_EQ(CalcularPremiosAlDirecto(1, 0, 1),
              "1 de 15, 1 de 14, 2 de 13, 0 de 12, 0 de 11, 0 de 10, 0 de 9");
    EXPECT_EQ(CalcularPremiosAlDirecto(0, 3, 1),
              "1 de 15, 1 de 14, 3 de 13, 3 de 12, 1 de 11, 0 de 10, 0 de 9");
    EXPECT_EQ(CalcularPremiosAlDirecto(2, 1, 1),
              "1 de 15, 1 de 14, 5 de 13, 8 de 12, 4 de 11, 0 de 10, 0 de 9");
}

TEST(Garantias, NoBetsEndsWithoutAReport) {
    const auto r = CalcularGarantias({}, Base("T1111111111111"));
    EXPECT_EQ(r.estado, ResultadoGarantias::Estado::SinApuestas);
    EXPECT_TRUE(r.informe.empty());
}

TEST(Garantias, StoppedRunMakesNoReport) {
    // The flag is raised before the call, so the first progress point stops the run: seven triples
    // give 2187 outcomes.
    std::atomic<bool> parar{true};
    Trabajo t;
    t.detener = &parar;
    const auto r = CalcularGarantias({Col("11111111111111")}, Base("TTTTTTT1111111"), t);
    EXPECT_EQ(r.estado, ResultadoGarantias::Estado::Detenido);
    EXPECT_TRUE(r.informe.empty());
    // Below 800 outcomes there is no progress point: it cannot be stopped.
    EXPECT_EQ(CalcularGarantias({Col("11111111111111")}, Base("TTTTT111111111"), t).estado,
              ResultadoGarantias::Estado::Completado);
}

// The outcome loop as the literal procedure runs it: profiles searched in row order,
// the exchange sort, the aggregates.
std::string Literal(const std::vector<Columna>& apuestas, const std::vector<Columna>& resultados) {
    std::vector<PerfilGarantias> perfiles;
    for (const Columna& o : resultados) {
        // h[k] counts the bets with exactly k hits on this outcome.
        std::array<std::int32_t, 15> h{};
        for (const Columna& a : apuestas) {
            int k = 0;
            for (int m = 0; m < 14; ++m) k += a[m] == o[m];
            ++h[std::size_t(k)];
        }
        // g is this outcome's guarantee, the highest level any bet reaches; the scan requires at
        // least one bet.
        int g = 14;
        while (h[std::size_t(g)] == 0) --g;
        std::size_t fila = 0;
        // The first row whose stored maxima equal h from level 14 down to g takes the outcome;
        // levels below g are not compared, so one row can collect outcomes that differ there.
        for (; fila < perfiles.size(); ++fila) {
            bool igual = true;
            for (int k = 14; k >= g; --k)
                igual &= perfiles[fila].maximos[std::size_t(k)] == h[std::size_t(k)];
            if (igual) break;
        }
        // With no matching row, a new one starts with this outcome's counts as both its maxima and
        // its minima.
        if (fila == perfiles.size()) {
            PerfilGarantias p;
            p.frecuencia = 1;
            p.maximos = p.minimos = h;
            perfiles.push_back(p);
            continue;
        }
        auto& p = perfiles[fila];
        // Merging widens the row's range at all 15 levels, including those below g.
        for (int k = 0; k < 15; ++k) {
            p.maximos[std::size_t(k)] = std::max(p.maximos[std::size_t(k)], h[std::size_t(k)]);
            p.minimos[std::size_t(k)] = std::min(p.minimos[std::size_t(k)], h[std::size_t(k)]);
        }
        ++p.frecuencia;
    }
    OrdenarPerfiles(perfiles);
    // One aggregate per guarantee level: frequencies add, maxima take the largest and minima the
    // smallest of that level's profiles.
    std::array<PerfilGarantias, 15> ag{};
    std::array<bool, 15> visto{};
    for (const auto& p : perfiles) {
        const int g = p.Garantia();
        auto& a = ag[std::size_t(g)];
        a.frecuencia += p.frecuencia;
        for (int k = 0; k < 15; ++k) {
            a.maximos[std::size_t(k)] =
                std::max(a.maximos[std::size_t(k)], p.maximos[std::size_t(k)]);
            // ag starts zeroed, so the first profile of a level copies its minima; taking a min
            // against that zero would keep every minimum at 0.
            a.minimos[std::size_t(k)] = visto[std::size_t(g)] ? std::min(a.minimos[std::size_t(k)],
                                                                         p.minimos[std::size_t(k)])
                                                              : p.minimos[std::size_t(k)];
        }
        visto[std::size_t(g)] = true;
    }
    return DesglosarGarantias(perfiles, ag, std::int64_t(resultados.size()));
}

TEST(Garantias, ReportsLikeTheLiteralLoopOnRandomSystems) {
    // With a fixed seed, the thirty cases are the same on every run.
    std::mt19937 g(3);
    for (int caso = 0; caso < 30; ++caso) {
        std::string base(14, '1');
        const bool grande = caso % 5 == 0;  // 3^8 outcomes against 3100 bets: the table
        const int variables = grande ? 8 : 3 + int(g() % 6);
        // Stepping by 5 modulo 14 visits all 14 matches before repeating, so the loop always
        // places its variables. Each chosen match gets T, T or D, so triples come twice as often
        // as doubles.
        for (int m = 0, puestas = 0; puestas < variables; ++m)
            if (base[std::size_t((m * 5 + caso) % 14)] == '1')
                base[std::size_t((m * 5 + caso) % 14)] = grande ? 'T' : "TTD"[g() % 3], ++puestas;
        const ResultadosGarantias total = Base(base);
        // The system's columns, in its order, for the literal loop and the CONDICIONADO kind.
        std::vector<Columna> sistema{Columna{}};
        // The signs are expanded match by match into the full column list, with match 0 most
        // significant and signs in order 0, 1, 2.
        for (int m = 0; m < 14; ++m) {
            std::vector<Columna> n;
            for (const Columna& c : sistema)
                for (int s = 0; s < 3; ++s)
                    if (total.base[m][s]) {
                        Columna d = c;
                        d[m] = std::uint8_t(s);
                        n.push_back(d);
                    }
            sistema.swap(n);
        }
        // Bets of the system, some outside it; a large set now and then, so the
        // whole-space table is taken.
        const std::size_t nApuestas = grande ? 3100 : 1 + g() % 60;
        std::vector<Columna> apuestas;
        for (std::size_t i = 0; i < nApuestas; ++i) {
            Columna c = sistema[g() % sistema.size()];
            // About one bet in four has one match reset to a random sign, which can take it
            // outside the system.
            if (g() % 4 == 0) c[g() % 14] = std::uint8_t(g() % 3);
            apuestas.push_back(c);
        }
        const std::string esperado = Literal(apuestas, sistema);
        EXPECT_EQ(CalcularGarantias(apuestas, total).informe, esperado) << caso;
        // Only columnas is set, listing about two thirds of the system's columns, so the
        // explicit-column path is checked against the literal loop on the same subset; an empty
        // subset is skipped.
        ResultadosGarantias cond;
        std::vector<Columna> algunos;
        for (const Columna& c : sistema)
            if (g() % 3) algunos.push_back(c);
        if (algunos.empty()) continue;
        cond.columnas = &algunos;
        EXPECT_EQ(CalcularGarantias(apuestas, cond).informe, Literal(apuestas, algunos)) << caso;
    }
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST(Garantias, OutcomesNoBetHitsNineTimesAreCountedWithEveryLevel) {
    // 3100 copies of one far bet against 3^8 outcomes: every guarantee is below 9.
    std::vector<Columna> apuestas(3100, Col("22222222222222"));
    // Bet 7 always hits the six fixed matches, while the other bets score only where the outcome
    // has 2 among the first eight matches, so many outcomes top out below nine hits.
    apuestas[7] = Col("1X2X21X2111111");
    const ResultadosGarantias total = Base("TTTTTTTT111111");
    std::vector<Columna> sistema;
    for (int i = 0; i < 6561; ++i) {
        Columna c = Col("11111111111111");
        // Outcome i is i in base 3 over matches 0 to 7, with match 7 least significant, which is
        // the order the sign expansion produces; the literal loop depends on that order because it
        // searches profiles by row.
        for (int m = 7, x = i; m >= 0; --m, x /= 3) c[std::size_t(m)] = std::uint8_t(x % 3);
        sistema.push_back(c);
    }
    EXPECT_EQ(CalcularGarantias(apuestas, total).informe, Literal(apuestas, sistema));
}

}  // namespace
}  // namespace mv
