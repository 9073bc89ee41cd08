/*
 * Checks the configuration reader under both locales, along with the season and round lists.
 * PrecioDeLinea takes the bet price from one line, falling back to 0,75. LeerConfiguracion takes
 * the price from the first line and the server settings from the lines after it, keeping defaults
 * for whatever is missing. LeerFicheroConfiguracion also reports why a file was refused, and in
 * that case every setting keeps its default.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/formato.h"
#include "model/configuracion.h"
#include "model/temporadas.h"
#include "platform/codigo_pagina.h"
#include "support/carpeta_temporal.h"
#include "support/codificaciones.h"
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
    // The price is taken only in (0, 5], with either decimal mark and a case-blind key. Blanks
    // around the value are trimmed, but a blank before '=' or inside the value, a second mark, or
    // any text gives the default 0,75.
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
    // An empty first line gives the default price even when the second line holds one.
    Escribir(kFicheroConfiguracion, "\nPRECIOAPUESTA=2\n");
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f).precioApuesta, 0.75);
    std::filesystem::remove(f);
    EXPECT_DOUBLE_EQ(LeerConfiguracion(f).precioApuesta, 0.75);  // missing file
}

TEST_F(ShellConfiguracionFichero, ServerSettingsComeAfterThePriceLine) {
    // For these keys, case and blanks around '=' and the value do not matter. A key given twice
    // keeps its last value, and unknown keys are skipped.
    const std::string ajustes =
        "SERVIDORDESCARGAS=http://primera.invalid/\nservidordescargas = "
        "http://127.0.0.1:9/ \r\nWEB=http://web.invalid/\nOTRA=1\n"
        "SERVICIOSORTEOS=http://127.0.0.1:8/\nWebOperador=http://op.invalid\n";
    const auto a = LeerConfiguracion(Escribir("c.txt", "PRECIOAPUESTA=0,5\n" + ajustes));
    EXPECT_EQ(a.servidorDescargas, "http://127.0.0.1:9/");
    EXPECT_EQ(a.web, "http://web.invalid/");
    EXPECT_EQ(a.servicioSorteos, "http://127.0.0.1:8/");
    EXPECT_EQ(a.webOperador, "http://op.invalid");
    EXPECT_DOUBLE_EQ(a.precioApuesta, 0.5);
    // The first line is the price's: a file without it is refused whole.
    const auto b = LeerConfiguracion(Escribir("c.txt", ajustes));
    EXPECT_EQ(b.servidorDescargas, kServidorDescargasPorDefecto);
    EXPECT_DOUBLE_EQ(b.precioApuesta, 0.75);
    // No file: every setting keeps its default.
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

// A file that cannot be taken whole is refused with its cause, and every setting keeps its
// default: a price it would have set is no less wrong than one it could not read. No file, or
// one that says nothing, is no fault.
TEST_F(ShellConfiguracionFichero, ARefusedFileNamesItsCauseAndKeepsEveryDefault) {
    const std::string resto = "\r\nWEB=http://web.invalid/\r\nCODIGOPUNTOVENTA=12345\r\n";
    struct Caso {
        const char* nombre;
        std::string bytes;
        std::string causa;  // "": read
    } casos[] = {
        {"empty", "", ""},
        {"read", "PRECIOAPUESTA=0,50" + resto, ""},
        {"a price above 5", "PRECIOAPUESTA=7" + resto,
         "el precio por apuesta '7' no es mayor que 0 y menor o igual que 5"},
        {"a price of 0", "PRECIOAPUESTA=0" + resto,
         "el precio por apuesta '0' no es mayor que 0 y menor o igual que 5"},
        {"a price that is no number", "PRECIOAPUESTA=0,5 euros" + resto,
         "el precio por apuesta '0,5 euros' no es un número"},
        {"another key first", "WEB=http://web.invalid/" + resto,
         "la primera línea no da el precio por apuesta (PRECIOAPUESTA=precio)"},
        {"a blank before =", "PRECIOAPUESTA =0,5" + resto,
         "la primera línea no da el precio por apuesta (PRECIOAPUESTA=precio)"},
        {"a NUL in the price", std::string("PRECIOAPUESTA=0,\0", 17) + resto, kCausaNulos},
        {"a NUL in a key", "PRECIOAPUESTA=0,50\r\nW" + std::string(1, '\0') + "B=x" + resto,
         kCausaNulos},
        {"UTF-16", prueba::Codificado("PRECIOAPUESTA=0,50" + resto, Codificacion::Utf16LE),
         kCausaUtf16},
        {"a line too long", "PRECIOAPUESTA=0,50\r\nWEB=" + std::string(3000, 'x') + resto,
         "la línea 2 es demasiado larga (más de 2.048 bytes)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const LecturaConfiguracion l =
            LeerFicheroConfiguracion(Escribir(kFicheroConfiguracion, c.bytes));
        EXPECT_EQ(l.causa, c.causa);
        if (c.causa.empty()) continue;
        // A refused file keeps every default, so the point-of-sale code set in resto stays empty.
        EXPECT_DOUBLE_EQ(l.configuracion.precioApuesta, kPrecioApuestaPorDefecto);
        EXPECT_EQ(l.configuracion.web, kWebPorDefecto);
        EXPECT_EQ(l.configuracion.codigoPuntoVenta, "");
    }
    std::filesystem::remove(dir_ / kFicheroConfiguracion);
    // A missing file is no fault, but a folder in the file's place is refused with a cause.
    EXPECT_EQ(LeerFicheroConfiguracion(dir_ / kFicheroConfiguracion).causa, "");
    std::filesystem::create_directory(dir_ / kFicheroConfiguracion);
    EXPECT_NE(LeerFicheroConfiguracion(dir_ / kFicheroConfiguracion).causa, "");
    // The refusal text names the path and the cause, then the default price formatted with
    // FormatoDinero.
    EXPECT_EQ(TextoConfiguracionRechazada("/p/marvento_CONFIG.txt", "la causa"),
              "ERROR AL LEER EL FICHERO DE CONFIGURACIÓN /p/marvento_CONFIG.txt (la causa).\r\n"
              "Se usarán los valores por defecto: precio por apuesta " +
                  FormatoDinero(0.75) + " euros.");
}

// A season turns in August: months 8 to 12 start a season in that year, while 1 to 7 belong to the
// season that began the year before. The lists hold 61 seasons, from 1990/1991 to 2050/2051, and
// rounds 1 to 99 as text.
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
