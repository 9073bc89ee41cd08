/*
 * Tests the shell's reading of the bet price and its season lists. PrecioDeLinea parses one
 * settings line, and LeerConfiguracion applies it to a file's first line. TemporadaDeFecha,
 * ListaTemporadas and ListaJornadas name the seasons and matchdays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/configuracion.h"
#include "app/temporadas.h"

using namespace mv;

TEST(ShellConfiguracion, PriceLineAcceptsEitherDecimalMarkAndRejectsTheRest) {
    struct Caso {
        const char* linea;
        double precio;
    };
    // The key matches in any case and takes a comma or dot decimal mark. Spaces after "=" are
    // trimmed. Prices above 0 up to 5 are accepted, and every rejected line yields 0.75.
    const Caso casos[] = {
        {"PRECIOAPUESTA=0,5", 0.5},
        {"PRECIOAPUESTA=0.5", 0.5},
        {"precioapuesta=1", 1.0},
        {"PRECIOAPUESTA=5", 5.0},
        {"PRECIOAPUESTA=5.01", 0.75},
        {"PRECIOAPUESTA=0", 0.75},
        {"PRECIOAPUESTA=-1", 0.75},
        {"PRECIOAPUESTA =0.5", 0.75},
        {"PRECIOAPUESTA=", 0.75},
        {"PRECIOAPUESTA=abc", 0.75},
        {"PRECIOAPUESTA0.5", 0.75},
        {"", 0.75},
        {"OTRA=1", 0.75},
        {"PRECIOAPUESTA=1,2,3", 0.75},
        {"PRECIOAPUESTA= 1,5 ", 1.5},
        {"PRECIOAPUESTA=1 5", 0.75},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(PrecioDeLinea(c.linea), c.precio) << c.linea;
}

TEST(ShellConfiguracion, OnlyTheFirstLineOfTheFileCounts) {
    const auto dir = std::filesystem::temp_directory_path() / "shell_config_test";
    std::filesystem::create_directories(dir);
    const auto f = dir / kFicheroConfiguracion;
    {
        std::ofstream o(f, std::ios::binary);
        // The first line's CRLF ending is dropped, so it reads 1.25 and the second line never
        // counts.
        o << "PRECIOAPUESTA=1,25\r\nPRECIOAPUESTA=2\r\n";
    }
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f), 1.25);
    {
        std::ofstream o(f, std::ios::binary);
        // An empty first line yields 0.75 even though the second holds a valid price.
        o << "\nPRECIOAPUESTA=2\n";
    }
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f), 0.75);
    std::filesystem::remove_all(dir);
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f), 0.75);  // missing file
}

TEST(ShellTemporadas, SeasonTurnsInAugustAndListsCoverTheRange) {
    // Months 1 to 7 fall in the season begun the year before; from month 8 on, in the one begun
    // that year.
    EXPECT_EQ(TemporadaDeFecha(2026, 3), "2025/2026");
    EXPECT_EQ(TemporadaDeFecha(2026, 7), "2025/2026");
    EXPECT_EQ(TemporadaDeFecha(2026, 8), "2026/2027");
    EXPECT_EQ(TemporadaDeFecha(2026, 1), "2025/2026");
    EXPECT_EQ(TemporadaDeFecha(2026, 12), "2026/2027");
    const auto t = ListaTemporadas();
    // 1990/1991 through 2050/2051 inclusive: 2050 - 1990 + 1 = 61.
    ASSERT_EQ(t.size(), 61u);
    EXPECT_EQ(t.front(), "1990/1991");
    EXPECT_EQ(t.back(), "2050/2051");
    const auto j = ListaJornadas();
    ASSERT_EQ(j.size(), 99u);
    EXPECT_EQ(j.front(), "1");
    EXPECT_EQ(j.back(), "99");
}
