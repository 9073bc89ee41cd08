// The derived base and the mapping of imported bets onto the system index.
#include <gtest/gtest.h>

#include <functional>

#include "app/importacion.h"

namespace mv {
namespace {

ApuestaImportada Empaquetar(const Columna& c) {
    ApuestaImportada a;
    for (int k = 0; k < kPartidos; ++k) a.signos |= std::uint32_t(c[k]) << (2 * k);
    return a;
}

// The system in its enumeration order, written plainly: match 1 most significant, each
// match's allowed signs in the order "1", "X", "2".
std::vector<Columna> Enumerar(const QuinielaBase& base) {
    std::vector<Columna> todas;
    Columna c{};
    std::function<void(int)> rec = [&](int m) {
        if (m == kPartidos) {
            todas.push_back(c);
            return;
        }
        for (int s = 0; s < 3; ++s)
            if (base.signos[m][s]) {
                c[m] = static_cast<std::uint8_t>(s);
                rec(m + 1);
            }
    };
    rec(0);
    return todas;
}

TEST(ImportDerivacion, LettersAndCountsFollowTheSignsSeen) {
    struct Caso {
        std::array<bool, 3> vistos;
        char letra;
    };
    const Caso casos[] = {
        {{true, false, false}, '1'}, {{false, true, false}, 'X'},  {{false, false, true}, '2'},
        {{true, true, false}, 'D'},  {{true, false, true}, '3'},   {{false, true, true}, 'V'},
        {{true, true, true}, 'T'},   {{false, false, false}, ' '},
    };
    LecturaApuestas l;
    for (int m = 0; m < 8; ++m)
        for (int s = 0; s < 3; ++s) l.contadores[m][s] = casos[m].vistos[s] ? 3 + s : 0;
    QuinielaBase base;
    DerivarBase(l, base);
    for (int m = 0; m < 8; ++m) {
        EXPECT_EQ(base.LetraPronostico(m), casos[m].letra) << "match " << m + 1;
        EXPECT_EQ(base.signos[m], casos[m].vistos);
    }
    int d = 0, t = 0;
    base.ContarDoblesTriples(d, t);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(t, 1);
}

TEST(ImportMapeo, NumbersBetsByTheSystemIndexOfTheEnumeration) {
    // Every kind of match at several positions, so both halves of the packed bet count.
    const char* pronostico = "TD3V1TX2VD3T21";
    QuinielaBase base;
    for (int m = 0; m < kPartidos; ++m) {
        const char p = pronostico[m];
        base.signos[m] = {p == '1' || p == 'D' || p == '3' || p == 'T',
                          p == 'X' || p == 'D' || p == 'V' || p == 'T',
                          p == '2' || p == '3' || p == 'V' || p == 'T'};
    }
    const auto sistema = Enumerar(base);
    ASSERT_EQ(sistema.size(), 3u * 3 * 3 * 2 * 2 * 2 * 2 * 2 * 2);

    std::vector<ApuestaImportada> apuestas;
    std::vector<std::uint8_t> esperadas(sistema.size(), 1);
    std::int64_t repetidas = 0;
    for (std::size_t i = 0; i < sistema.size(); i += 7) {
        apuestas.push_back(Empaquetar(sistema[i]));
        esperadas[i] = 0;
        if (i % 5 == 0) {
            apuestas.push_back(Empaquetar(sistema[i]));
            ++repetidas;
        }
    }
    // A bet with a sign the base does not allow (match 5 is the single "1") is ignored.
    Columna fuera = sistema[3];
    fuera[4] = 2;
    apuestas.push_back(Empaquetar(fuera));

    std::vector<std::uint8_t> marcas;
    EXPECT_EQ(MapearApuestasImportadas(apuestas, base, marcas), repetidas);
    EXPECT_EQ(marcas, esperadas);
}

TEST(ImportMapeo, AllSinglesMapToTheOnlyColumn) {
    QuinielaBase base;
    for (auto& s : base.signos) s = {false, true, false};
    std::vector<std::uint8_t> marcas;
    Columna c{};
    c.fill(1);
    EXPECT_EQ(MapearApuestasImportadas({Empaquetar(c), Empaquetar(c)}, base, marcas), 1);
    EXPECT_EQ(marcas, std::vector<std::uint8_t>{0});
}

}  // namespace
}  // namespace mv
