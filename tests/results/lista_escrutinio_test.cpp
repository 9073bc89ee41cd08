#include "results/lista_escrutinio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/aleatorio.h"
#include "platform/lectura_acotada.h"
#include "support/carpeta_temporal.h"
#include "support/locales.h"

namespace mv {
namespace {

// The bets text is saved and loaded under the C locale and under the player's (es_ES).
class ListaEscrutinioFichero : public prueba::EnLocale<prueba::CarpetaTemporal> {};
MV_EN_CADA_LOCALE(ListaEscrutinioFichero);

SignosPermitidos Todos() {
    SignosPermitidos p{};
    for (auto& m : p) m = {true, true, true};
    return p;
}

TEST(ListaEscrutinio, GeneratesEveryCombinationMatchOneSlowest) {
    SignosPermitidos p{};
    for (int m = 0; m < 6; ++m) p[std::size_t(m)] = {m % 3 == 0, m % 3 == 1, m % 3 == 2};
    for (int m = 6; m < 14; ++m) p[std::size_t(m)] = {true, true, true};
    const auto r = GenerarApuestasComprobar(p);
    ASSERT_EQ(r.size(), 6561u);
    EXPECT_EQ(r.front(), "1X21X211111111");
    EXPECT_EQ(r[1], "1X21X21111111X");
    EXPECT_EQ(r.back(), "1X21X222222222");
    // Rows left empty let the three signs through; the cut is at 32766.
    EXPECT_EQ(GenerarApuestasComprobar(SignosPermitidos{}).size(), 32766u);
}

TEST(ListaEscrutinio, RandomBetsKeepToTheAllowedSignsAndNeverRepeatTheSeed) {
    SignosPermitidos p = Todos();
    p[2] = {true, true, false};
    Aleatorio azar;
    azar.Sembrar(11);
    const auto r = SortearApuestasComprobar(p, 500, azar);
    ASSERT_EQ(r.size(), 500u);
    int distintas = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_NE(r[i][2], '2');
        distintas += i > 0 && r[i] != r[i - 1];
    }
    EXPECT_GT(distintas, 490);
    EXPECT_TRUE(SortearApuestasComprobar(p, 0, azar).empty());
}

TEST(ListaEscrutinio, TypedBetsAreFourteenOrFifteenSigns) {
    EXPECT_EQ(ApuestaTecleada("1x21x21x21x21x"), "1X21X21X21X21X");
    EXPECT_EQ(ApuestaTecleada("1X21X21X21X21X2"), "1X21X21X21X21X2");
    for (const char* malo :
         {"1X21X21X21X21", "1X21X21X21X21X21", "1X21X21X21X2 X", "1X21X21X21X21M"})
        EXPECT_EQ(ApuestaTecleada(malo), "") << malo;
}

TEST_P(ListaEscrutinioFichero, RoundTripAndBadLines) {
    const auto ruta = dir_ / "apuestas.txt";
    std::string error;
    ASSERT_TRUE(GuardarApuestasComprobar(
        ruta, {"11111111111111", "1X21X21X21X21X2", "22222222222222"}, error));
    auto r = LeerApuestasComprobar(ruta);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.apuestas,
              (std::vector<std::string>{"11111111111111", "1X21X21X21X21X", "22222222222222"}));

    const struct {
        const char* texto;
        std::size_t leidas;
        bool error;
        const char* causa;
    } casos[] = {
        {"1x21x21x21x21x\r\n", 1, false, ""},
        {"1X21X21X21X21XM2\n11111111111111", 2, false, ""},
        {"11111111111111\r\n\r\n22222222222222\r\n", 1, true, "la línea 2 no es una apuesta"},
        {"D1111111111111\r\n", 0, true, "la línea 1 no es una apuesta"},
        {"11111111111111\n1X2\r1111111111111\r\n", 1, true, "la línea 2 no es una apuesta"},
    };
    for (const auto& c : casos) {
        std::ofstream(ruta, std::ios::binary) << c.texto;
        r = LeerApuestasComprobar(ruta);
        EXPECT_EQ(r.apuestas.size(), c.leidas) << c.texto;
        EXPECT_EQ(r.error, c.error) << c.texto;
        EXPECT_EQ(r.causa, c.causa) << c.texto;
    }
    // The line is counted as every count the player reads, its thousands grouped.
    {
        std::ofstream f(ruta, std::ios::binary);
        for (int i = 0; i < 4000; ++i) f << "1X211111111111\r\n";
        f << "1X2\r\n";
    }
    r = LeerApuestasComprobar(ruta);
    EXPECT_EQ(r.apuestas.size(), 4000u);
    EXPECT_EQ(r.causa, "la línea 4.001 no es una apuesta");
    {
        std::ofstream f(ruta, std::ios::binary);
        for (int i = 0; i < 40000; ++i) f << "1X211111111111\r\n";
    }
    r = LeerApuestasComprobar(ruta);
    EXPECT_EQ(r.apuestas.size(), 32766u);
    EXPECT_FALSE(r.error);
    // A huge line is cut as it is read.
    {
        std::ofstream f(ruta, std::ios::binary);
        f << "11111111111111" << std::string(5'000'000, '1') << "\n";
    }
    r = LeerApuestasComprobar(ruta);
    EXPECT_EQ(r.apuestas, std::vector<std::string>{"11111111111111"});
    r = LeerApuestasComprobar(dir_ / "no_existe.txt");
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.causa, "el fichero o la carpeta no existe");
    r = LeerApuestasComprobar(dir_);
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.causa, "la ruta es una carpeta, no un fichero");
}

// A file that runs past the byte budget before its last bet is refused, the bets read
// before it kept; so is a device of NUL bytes that never ends, and nothing of it is kept.
TEST_P(ListaEscrutinioFichero, ReadingStopsAtTheByteBudget) {
    const auto ruta = dir_ / "apuestas.txt";
    {
        std::ofstream f(ruta, std::ios::binary);
        f << "1X21X21X21X21X\r\n" << std::string(kMaxFicheroTexto, '1');
    }
    auto r = LeerApuestasComprobar(ruta);
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.causa, "el fichero es demasiado grande (más de 16.384 KB)");
    EXPECT_EQ(r.apuestas, std::vector<std::string>{"1X21X21X21X21X"});
    // A device of NUL bytes is one line that never ends.
    r = LeerApuestasComprobar("/dev/zero");
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.causa, "el fichero es demasiado grande (más de 16.384 KB)");
    EXPECT_TRUE(r.apuestas.empty());
}

}  // namespace
}  // namespace mv
