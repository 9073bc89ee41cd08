#include <gtest/gtest.h>

#include <filesystem>

#include "model/configuracion.h"
#include "model/temporadas.h"
#include "support/carpeta_temporal.h"
#include "support/locales.h"

using namespace mv;

// Run under the C locale and under the player's (es_ES).
class ShellConfiguracionLocale : public prueba::EnLocale<> {};
MV_EN_CADA_LOCALE(ShellConfiguracionLocale);

TEST_P(ShellConfiguracionLocale, PriceLineAcceptsEitherDecimalMarkAndRejectsTheRest) {
    struct Caso {
        const char* linea;
        double precio;
    };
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

class ShellConfiguracionFichero : public prueba::CarpetaTemporal {};

TEST_F(ShellConfiguracionFichero, OnlyTheFirstLineOfTheFileCounts) {
    const auto f = Escribir(kFicheroConfiguracion, "PRECIOAPUESTA=1,25\r\nPRECIOAPUESTA=2\r\n");
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f).precioApuesta, 1.25);
    Escribir(kFicheroConfiguracion, "\nPRECIOAPUESTA=2\n");
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f).precioApuesta, 0.75);
    std::filesystem::remove(f);
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f).precioApuesta, 0.75);  // missing file
}

TEST_F(ShellConfiguracionFichero, ServerSettingsComeAfterThePriceLine) {
    const auto a = LeerConfiguracion(
        Escribir("c.txt",
                 "SERVIDORDESCARGAS=http://primera.invalid/\nservidordescargas = "
                 "http://127.0.0.1:9/ \r\nWEB=http://web.invalid/\nOTRA=1\n"
                 "SERVICIOSORTEOS=http://127.0.0.1:8/\nWebOperador=http://op.invalid\n"));
    EXPECT_EQ(a.servidorDescargas, "http://127.0.0.1:9/");
    EXPECT_EQ(a.web, "http://web.invalid/");
    EXPECT_EQ(a.servicioSorteos, "http://127.0.0.1:8/");
    EXPECT_EQ(a.webOperador, "http://op.invalid");
    EXPECT_DOUBLE_EQ(a.precioApuesta, 0.75);  // the first line is the price's
    const auto d = LeerConfiguracion(dir_ / "no_existe.txt");
    EXPECT_EQ(d.servidorDescargas, kServidorDescargasPorDefecto);
    EXPECT_EQ(d.web, kWebPorDefecto);
    EXPECT_EQ(d.servicioSorteos, kServicioSorteosPorDefecto);
    EXPECT_EQ(d.webOperador, kWebOperadorPorDefecto);
}

TEST_F(ShellConfiguracionFichero, FilesOfAnotherKindGiveTheDefaultsWithoutBeingReadWhole) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        double precio;
        std::string web;
    };
    const std::string buena = "PRECIOAPUESTA=1,5\nWEB=http://web.invalid/\n";
    const Caso casos[] = {
        // Twenty million empty lines: only the first lines are looked at.
        {"lineas vacias", std::string(20u << 20, '\n'), 0.75, kWebPorDefecto},
        {"ajustes y luego basura", buena + std::string(8u << 20, '\n'), 1.5, "http://web.invalid/"},
        {"ajuste pasada la linea 64", "PRECIOAPUESTA=1,5\n" + std::string(70, '\n') + "WEB=x\n",
         1.5, kWebPorDefecto},
        {"una linea sin fin", buena + std::string(3u << 20, 'x'), 0.75, kWebPorDefecto},
        {"truncada", buena.substr(0, 10), 0.75, kWebPorDefecto},
        {"binaria",
         std::string("\x7F"
                     "ELF\2\1\1\0",
                     8) +
             std::string(1u << 20, '\0'),
         0.75, kWebPorDefecto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = LeerConfiguracion(Escribir(kFicheroConfiguracion, c.bytes));
        EXPECT_DOUBLE_EQ(r.precioApuesta, c.precio);
        EXPECT_EQ(r.web, c.web);
    }
}

TEST(ShellTemporadas, SeasonTurnsInAugustAndListsCoverTheRange) {
    EXPECT_EQ(TemporadaDeFecha(2026, 3), "2025/2026");
    EXPECT_EQ(TemporadaDeFecha(2026, 7), "2025/2026");
    EXPECT_EQ(TemporadaDeFecha(2026, 8), "2026/2027");
    EXPECT_EQ(TemporadaDeFecha(2026, 1), "2025/2026");
    EXPECT_EQ(TemporadaDeFecha(2026, 12), "2026/2027");
    const auto t = ListaTemporadas();
    ASSERT_EQ(t.size(), 61u);
    EXPECT_EQ(t.front(), "1990/1991");
    EXPECT_EQ(t.back(), "2050/2051");
    const auto j = ListaJornadas();
    ASSERT_EQ(j.size(), 99u);
    EXPECT_EQ(j.front(), "1");
    EXPECT_EQ(j.back(), "99");
}
