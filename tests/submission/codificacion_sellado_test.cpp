// The payload of the bet submission, decoded the way the portal decodes it.
#include "submission/codificacion_sellado.h"

#include <gtest/gtest.h>

#include <set>

#include "support/portal_falso.h"

namespace mv {
namespace {

// Turns a string of at least kPartidos sign characters into sign codes through CodigoSigno, and
// stores the Pleno code at index kPartidos.
Columna Apuesta(const std::string& signos, int pleno) {
    Columna c{};
    for (int i = 0; i < kPartidos; ++i) c[i] = std::uint8_t(CodigoSigno(signos[std::size_t(i)]));
    c[kPartidos] = std::uint8_t(pleno);
    return c;
}

// Encodes with alphabet k and a count equal to the vector's size; a refusal fails the test and
// shows the error text.
std::string Codificar(const std::vector<Columna>& apuestas, int k) {
    std::string payload, error;
    EXPECT_TRUE(
        CodificarApuestasSellado(apuestas, k, std::int64_t(apuestas.size()), payload, error))
        << error;
    return payload;
}

// Every sign pattern of a trio and every Pleno code turn up somewhere in this set.
std::vector<Columna> Variadas(int n) {
    std::vector<Columna> v;
    for (int i = 0; i < n; ++i) {
        Columna c{};
        // The formula mixes i and p so the sign patterns vary between bets and matches, and the
        // Pleno codes cycle through 1 to 16; for example, i = 0 gives all codes 0 and Pleno 1.
        for (int p = 0; p < kPartidos; ++p) c[p] = std::uint8_t((i / (p % 5 + 1) + p * i) % 3);
        c[kPartidos] = std::uint8_t(i % 16 + 1);
        v.push_back(c);
    }
    return v;
}

TEST(CodificacionSellado, WorkedExampleInEveryAlphabet) {
    const Columna bet = Apuesta("1X2111222XXX12", 6);
    const auto& alfabetos = CargarAlfabetosSellado();
    for (int k = 0; k < kNumAlfabetosSellado; ++k) {
        const std::string_view a = alfabetos[std::size_t(k)];
        // The seven expected characters are five alphabet characters, one per group of three
        // matches with the fourteenth match's pair last, then the Pleno text for code 6. The
        // positions fit an index of 9a+3b+c+1 with 1, X and 2 read as 0, 1 and 2: "1X2" is
        // (0,1,2), index 6, which is a[5], and the last pair "12" padded with 0 is index 7, which
        // is a[6].
        const std::string esperado = {a[5], a[0], a[26], a[13], a[6], '1', '1'};
        EXPECT_EQ(Codificar({bet}, k), esperado) << "alphabet " << k;
        // Followed by another bet, it is followed by the separator.
        EXPECT_EQ(Codificar({bet, bet}, k), esperado + std::string(kSeparadorSellado) + esperado);
    }
}

TEST(CodificacionSellado, AllOnesAndAllTwosUseTheEndsOfTheAlphabet) {
    const std::string_view a = CargarAlfabetosSellado()[3];
    // All "1" gives five times a[0] and Pleno "00". All "2" gives four times a[26] for (2,2,2),
    // then a[24] for the padded pair (2,2,0), index 25, then "MM" for code 16.
    EXPECT_EQ(Codificar({Apuesta("11111111111111", 1)}, 3), std::string(5, a[0]) + "00");
    EXPECT_EQ(Codificar({Apuesta("22222222222222", 16)}, 3), std::string(4, a[26]) + a[24] + "MM");
}

TEST(CodificacionSellado, SizesAndSeparatorsForManyBets) {
    for (int n : {1, 2, 3, 199, 200, 450}) {
        const auto bets = Variadas(n);
        const std::string p = Codificar(bets, n % 10);
        // 8n - 1 characters: 7n ASCII bytes and n - 1 two-byte separators.
        EXPECT_EQ(p.size(), std::size_t(7 * n + 2 * (n - 1))) << n;
        std::size_t separadores = 0;
        // After each hit the search skips the two bytes of the separator, so separators are not
        // counted twice.
        for (std::size_t i = 0; (i = p.find(kSeparadorSellado, i)) != std::string::npos; i += 2)
            ++separadores;
        EXPECT_EQ(separadores, std::size_t(n - 1));
        // Each byte is ASCII or one of the separator's two UTF-8 bytes.
        for (unsigned char ch : p) EXPECT_TRUE(ch < 0x80 || ch == 0xC2 || ch == 0xB7);
        std::vector<Columna> vuelta;
        std::string error;
        // The alphabet index used to encode must be passed to the portal's decoder, which must
        // return the exact bets that were sent.
        ASSERT_TRUE(prueba::DecodificarPayload(p, n % 10, vuelta, error)) << error;
        EXPECT_EQ(vuelta, bets);
    }
}

TEST(CodificacionSellado, EveryPlenoCodeAndTheOnesOutsideTheRange) {
    // Indexed by Pleno code; codes 0 and 1 both give "00".
    const char* const textos[17] = {"00", "00", "01", "02", "0M", "10", "11", "12", "1M",
                                    "20", "21", "22", "2M", "M0", "M1", "M2", "MM"};
    for (int codigo = 0; codigo <= 16; ++codigo) {
        EXPECT_EQ(CompactarPleno(codigo), textos[codigo]) << codigo;
        if (codigo == 0) continue;
        const std::string p = Codificar({Apuesta("1X21X21X21X21X", codigo)}, 0);
        // The first five characters belong to the signs, so substr(5) is the Pleno text alone.
        EXPECT_EQ(p.substr(5), textos[codigo]);
    }
    for (int fuera : {-1, 17, 255}) EXPECT_EQ(CompactarPleno(fuera), "00") << fuera;
    // A bet whose Pleno code is out of range goes as "00" and does not fail.
    EXPECT_EQ(Codificar({Apuesta("11111111111111", 0)}, 0).substr(5), "00");
}

// Getting 27 distinct values between 1 and 27 from the 27 trios shows that each trio has its own
// index.
TEST(CodificacionSellado, TrioIndexCoversOneToTwentySeven) {
    std::set<int> vistos;
    for (std::uint8_t a = 0; a < 3; ++a)
        for (std::uint8_t b = 0; b < 3; ++b)
            for (std::uint8_t c = 0; c < 3; ++c) vistos.insert(CalcularIndiceTrio(a, b, c));
    EXPECT_EQ(vistos.size(), 27u);
    EXPECT_EQ(*vistos.begin(), 1);
    EXPECT_EQ(*vistos.rbegin(), 27);
    EXPECT_EQ(CalcularIndiceTrio(1, 0, 2), 12);
}

TEST(CodificacionSellado, AlphabetsDifferOnlyInTheirCharacters) {
    const auto bets = Variadas(40);
    const std::string a = Codificar(bets, 1), b = Codificar(bets, 8);
    ASSERT_EQ(a.size(), b.size());
    int distintos = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Each bet takes 9 bytes once a separator follows it; offsets 5 to 8 are the Pleno text
        // and the separator, which are the same in every alphabet.
        const std::size_t enApuesta = i % 9;  // 7 characters and a two-byte separator
        if (enApuesta >= 5) {
            EXPECT_EQ(a[i], b[i]) << i;  // Pleno al 15 and separators
        } else if (a[i] != b[i]) {
            ++distintos;
        }
    }
    // Among the 200 sign characters of 40 bets, more than 100 must differ between alphabets 1 and
    // 8.
    EXPECT_GT(distintos, 100);
    // Ten different tables, each of 81 different characters none of which needs escaping.
    std::set<std::string_view> tablas;
    for (std::string_view t : CargarAlfabetosSellado()) {
        // The ten tables differ already in their first 27 characters, which hold the trio indices
        // in the examples above.
        tablas.insert(t.substr(0, 27));
        EXPECT_EQ(std::set<char>(t.begin(), t.end()).size(), 81u);
        EXPECT_EQ(t.find_first_of("&=+%#'\"<> \\"), std::string_view::npos);
    }
    EXPECT_EQ(tablas.size(), 10u);
}

TEST(CodificacionSellado, CounterHearsEveryTwoHundredthBetAndTheEnd) {
    std::vector<std::int64_t> oidos;
    std::string payload, error;
    ASSERT_TRUE(CodificarApuestasSellado(Variadas(450), 2, 450, payload, error,
                                         [&](std::int64_t n) { oidos.push_back(n); }));
    EXPECT_EQ(oidos, (std::vector<std::int64_t>{200, 400, 450}));
}

// The cases are: counts of 2 and 4 for 3 bets, a count of 0, alphabets 10 and -1 outside 0 to 9,
// and a sign code of 3. Each must fail, leave the pre-filled payload empty and set an error.
TEST(CodificacionSellado, RefusesWhatCannotBeSent) {
    const auto bets = Variadas(3);
    auto badBet = bets;
    badBet[1][6] = 3;
    struct Caso {
        const std::vector<Columna>* apuestas;
        int k;
        std::int64_t n;
    } casos[] = {
        {&bets, 0, 2},  {&bets, 0, 4},  {&bets, 0, 0},
        {&bets, 10, 3}, {&bets, -1, 3}, {&badBet, 0, 3},
    };
    for (const auto& c : casos) {
        std::string payload = "x", error;
        EXPECT_FALSE(CodificarApuestasSellado(*c.apuestas, c.k, c.n, payload, error));
        EXPECT_TRUE(payload.empty());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace mv
