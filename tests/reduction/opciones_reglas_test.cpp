/*
 * Tests the rules that tie a stored reduction record (OpcionesReduccion) to the state of the
 * options window's controls (ControlesOpciones). CargarControles turns a record into box texts,
 * choices and enabled flags, and repairs combinations the window cannot produce. ElegirTipo,
 * ElegirMetodo, MarcarAleatoria and ElegirPremios each apply one user change and then adjust the
 * controls that depend on it. GuardarControles writes the controls back into a record, reading
 * each box through the same bounded parse that LeerCaja exposes. The caption and tooltip helpers
 * are checked against fixed texts.
 */
#include "reduction/opciones_reglas.h"

#include <gtest/gtest.h>

#include <limits>

namespace mv {
namespace {

// A default record opens as Redola with external reducing columns, reducing by percentage at 100,
// with a sector of 60 and cycles on; only the percentage, sector and columns controls accept
// input.
TEST(OpcionesReglas, DefaultsOpenAsRedolaExternalByPercentage) {
    const OpcionesReduccion o;
    const ControlesOpciones c = CargarControles(o);
    EXPECT_EQ(c.metodo, kMetodoRedola);
    EXPECT_EQ(o.MetodosReduccion[c.metodo], "Redola 1.2m");
    EXPECT_EQ(c.columnas, 1);
    EXPECT_EQ(c.tipoReduccion, 1);
    EXPECT_FALSE(c.porNumero);
    EXPECT_EQ(c.porcentaje, "100");
    EXPECT_EQ(c.nColumnas, "1");
    EXPECT_EQ(c.premiosIndice, 0);
    EXPECT_TRUE(c.ciclos);
    EXPECT_EQ(c.sector, "60");
    EXPECT_EQ(c.pasadas, "0");
    EXPECT_FALSE(c.aleatoria);
    EXPECT_EQ(c.semilla, "0");
    EXPECT_FALSE(c.masVariantes);
    // What accepts input with those defaults.
    EXPECT_FALSE(c.nColumnasActivo);
    EXPECT_TRUE(c.porcentajeActivo);
    EXPECT_FALSE(c.exactasActivo);
    EXPECT_FALSE(c.pasadasActivo);
    EXPECT_TRUE(c.sectorActivo);
    EXPECT_TRUE(c.columnasActivo);
    // The caption is 14 minus the type: type 1 gives "Al 13", and the other cases give 0 to 14, 4
    // to 10 and 5 to 9.
    EXPECT_EQ(TextoBotonReducir(o.TipoReduccion), "REDUCIR Al 13");
}

// Loading a record and saving it back with no edits must give every stored field back. The only
// exception is UltimaSemilla, which the window never writes.
TEST(OpcionesReglas, OpeningAndStoringUnchangedKeepsEveryField) {
    OpcionesReduccion o;
    o.MetodoReduccion = 2;
    o.ColumnasReductoras = 0;
    o.TipoReduccion = 4;
    o.ReduccionPorNumero = 1;
    o.NumeroColumnasReduccion = 37;
    o.ApuestasExactasReduccion = 1;
    o.PorcentajeReduccion = 90;
    o.CiclosActivados = 0;
    o.SectorReduccion = 15;
    o.NumeroPremiosReduccion = 3;
    o.CicloInicialReduccion = 500;
    o.SemillaReduccion = 4711;
    o.UltimaSemilla = "123";
    o.MasVariantesReduccion = 1;
    ControlesOpciones c = CargarControles(o);
    OpcionesReduccion guardadas;
    GuardarControles(c, guardadas);
    EXPECT_EQ(guardadas.MetodoReduccion, 2);
    EXPECT_EQ(guardadas.ColumnasReductoras, 0);
    EXPECT_EQ(guardadas.TipoReduccion, 4);
    EXPECT_EQ(guardadas.ReduccionPorNumero, 1);
    EXPECT_EQ(guardadas.NumeroColumnasReduccion, 37);
    EXPECT_EQ(guardadas.ApuestasExactasReduccion, 1);
    EXPECT_EQ(guardadas.PorcentajeReduccion, 90);
    EXPECT_EQ(guardadas.CiclosActivados, 0);
    EXPECT_EQ(guardadas.SectorReduccion, 15);
    EXPECT_EQ(guardadas.NumeroPremiosReduccion, 3);
    EXPECT_EQ(guardadas.CicloInicialReduccion, 500);
    // The record never set BusquedaAleatoria, so the unchecked random box saves it as 0.
    EXPECT_EQ(guardadas.BusquedaAleatoria, 0);
    EXPECT_EQ(guardadas.SemillaReduccion, 4711);
    EXPECT_EQ(guardadas.MasVariantesReduccion, 1);
    // The drawn seed is the run's to write, never the window's.
    EXPECT_EQ(guardadas.UltimaSemilla, "");
    EXPECT_EQ(TextoBotonReducir(guardadas.TipoReduccion), "REDUCIR Al 10");
}

// ElegirTipo(c, true) switches to reducing by number. The count and exact boxes open and the
// percentage locks. Switching back to percentage clears the exact mark rather than only hiding it.
// Choosing by number again does not bring the mark back.
TEST(OpcionesReglas, PercentageClearsAndLocksTheExactCount) {
    ControlesOpciones c = CargarControles(OpcionesReduccion{});
    ElegirTipo(c, true);
    EXPECT_TRUE(c.exactasActivo);
    EXPECT_TRUE(c.nColumnasActivo);
    EXPECT_FALSE(c.porcentajeActivo);
    c.exactas = true;
    ElegirTipo(c, false);
    EXPECT_FALSE(c.exactas);
    EXPECT_FALSE(c.exactasActivo);
    EXPECT_FALSE(c.nColumnasActivo);
    EXPECT_TRUE(c.porcentajeActivo);
    ElegirTipo(c, true);
    EXPECT_TRUE(c.exactasActivo);
    EXPECT_FALSE(c.exactas);
}

// The start cycle box opens only when the method is not Redola and random search is off. Whenever
// it locks, its text drops to "0". The sector box follows the method alone, whatever the random
// box holds.
TEST(OpcionesReglas, StartCycleOnlyWithoutRedolaAndWithoutRandomSearch) {
    struct Caso {
        int metodo;
        bool aleatoria;
        bool activo;
    };
    const Caso casos[] = {
        {kMetodoMaximo, false, true}, {kMetodo007Z, false, true}, {kMetodoRedola, false, false},
        {kMetodoMaximo, true, false}, {kMetodo007Z, true, false}, {kMetodoRedola, true, false},
    };
    for (const Caso& k : casos) {
        // Reach the pair both ways: method first, then the random box, and the reverse.
        for (int orden = 0; orden < 2; ++orden) {
            ControlesOpciones c = CargarControles(OpcionesReduccion{});
            // MAXIMO comes first so that the start cycle box is open and can take "500" before the
            // case under test is applied.
            ElegirMetodo(c, kMetodoMaximo);
            c.pasadas = "500";
            if (orden == 0) {
                ElegirMetodo(c, k.metodo);
                MarcarAleatoria(c, k.aleatoria);
            } else {
                MarcarAleatoria(c, k.aleatoria);
                ElegirMetodo(c, k.metodo);
            }
            SCOPED_TRACE(::testing::Message() << "metodo " << k.metodo << " aleatoria "
                                              << k.aleatoria << " orden " << orden);
            EXPECT_EQ(c.pasadasActivo, k.activo);
            EXPECT_EQ(c.pasadas, k.activo ? "500" : "0");
            EXPECT_EQ(c.sectorActivo, k.metodo == kMetodoRedola);
        }
    }
}

// Picking several prizes forces internal columns (value 0) and locks the choice. Going back to one
// prize unlocks it but keeps the forced value.
TEST(OpcionesReglas, SeveralPrizesForceInternalColumns) {
    ControlesOpciones c = CargarControles(OpcionesReduccion{});
    ASSERT_EQ(c.columnas, 1);
    ElegirPremios(c, 2);
    EXPECT_EQ(c.columnas, 0);
    EXPECT_FALSE(c.columnasActivo);
    ElegirPremios(c, 0);
    EXPECT_TRUE(c.columnasActivo);
    EXPECT_EQ(c.columnas, 0);
}

// Each case types a text into one box, saves, and checks the stored number. The percentage caps
// 250 at 100 and turns an empty box into 100, but keeps 0. The column count turns 0 or empty into
// 1. The seed and start cycle boxes turn empty into 0. The sector box turns empty into 60 but
// keeps 0.
TEST(OpcionesReglas, LeavingRepairsTheBoxes) {
    struct Caso {
        const char* caja;
        const char* texto;
        long guardado;
    };
    const Caso casos[] = {
        {"porcentaje", "250", 100}, {"porcentaje", "", 100}, {"porcentaje", "0", 0},
        {"porcentaje", "100", 100}, {"nColumnas", "0", 1},   {"nColumnas", "", 1},
        {"nColumnas", "12", 12},    {"semilla", "", 0},      {"semilla", "0", 0},
        {"semilla", "4711", 4711},  {"pasadas", "", 0},      {"pasadas", "7", 7},
        {"sector", "", 60},         {"sector", "0", 0},      {"sector", "25", 25},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.caja) + " = \"" + k.texto + "\"");
        OpcionesReduccion o;
        o.MetodoReduccion = kMetodoMaximo;  // the start cycle box accepts input
        ControlesOpciones c = CargarControles(o);
        const std::string caja = k.caja;
        // This is a reference to the chosen box's text, so the assignment below edits the controls
        // in place.
        std::string& texto = caja == "porcentaje"  ? c.porcentaje
                             : caja == "nColumnas" ? c.nColumnas
                             : caja == "semilla"   ? c.semilla
                             : caja == "pasadas"   ? c.pasadas
                                                   : c.sector;
        texto = k.texto;
        GuardarControles(c, o);
        const long v = caja == "porcentaje"  ? o.PorcentajeReduccion
                       : caja == "nColumnas" ? o.NumeroColumnasReduccion
                       : caja == "semilla"   ? o.SemillaReduccion
                       : caja == "pasadas"   ? o.CicloInicialReduccion
                                             : o.SectorReduccion;
        EXPECT_EQ(v, k.guardado);
    }
}

// A record with exact bets but without by-number loads with exact cleared. Redola locks the start
// cycle to "0", and 3 prizes force internal columns even though external ones were stored.
TEST(OpcionesReglas, ARecordBreakingTheRulesOpensRepaired) {
    // A base file can hold combinations the window never produces.
    OpcionesReduccion o;
    o.ReduccionPorNumero = 0;
    o.ApuestasExactasReduccion = 1;
    o.MetodoReduccion = kMetodoRedola;
    o.CicloInicialReduccion = 500;
    o.NumeroPremiosReduccion = 3;
    o.ColumnasReductoras = 1;
    const ControlesOpciones c = CargarControles(o);
    EXPECT_FALSE(c.exactas);
    EXPECT_EQ(c.pasadas, "0");
    EXPECT_EQ(c.columnas, 0);

    // Random search alone also blanks a stored start cycle, even under MAXIMO.
    OpcionesReduccion r;
    r.MetodoReduccion = kMetodoMaximo;
    r.BusquedaAleatoria = 1;
    r.CicloInicialReduccion = 500;
    EXPECT_EQ(CargarControles(r).pasadas, "0");
}

// Out-of-range values are clamped to the choices: type 9 becomes 5, method -3 becomes 0 and prize
// 7 becomes index 3. A negative count is shown as "0" here; the repair to 1 happens only on
// saving. The oversized seed is shown within the box length.
TEST(OpcionesReglas, OutOfRangeRecordValuesStayWithinTheControls) {
    OpcionesReduccion o;
    o.TipoReduccion = 9;
    o.MetodoReduccion = -3;
    o.NumeroPremiosReduccion = 7;
    o.NumeroColumnasReduccion = -5;
    o.SemillaReduccion = 99999999999L;
    const ControlesOpciones c = CargarControles(o);
    EXPECT_EQ(c.tipoReduccion, 5);
    EXPECT_EQ(c.metodo, 0);
    EXPECT_EQ(c.premiosIndice, 3);
    EXPECT_EQ(c.nColumnas, "0");
    EXPECT_LE(c.semilla.size(), static_cast<std::size_t>(kLongitudCaja));
}

// Reading is all or nothing. Leading zeros are accepted, a trailing letter makes the whole box 0,
// and a value too large for int32 saturates at its maximum.
TEST(OpcionesReglas, BoxesReadAsBoundedNumbers) {
    EXPECT_EQ(LeerCaja(""), 0);
    EXPECT_EQ(LeerCaja("0042"), 42);
    EXPECT_EQ(LeerCaja("12a"), 0);
    EXPECT_EQ(LeerCaja("99999999999999999999"), std::numeric_limits<std::int32_t>::max());
}

// TooltipSemilla is empty until a run has drawn a seed, then names that seed.
TEST(OpcionesReglas, CaptionsFollowTheOptions) {
    EXPECT_EQ(TextoBotonReducir(0), "REDUCIR Al 14");
    EXPECT_EQ(TextoBotonReducir(4), "REDUCIR Al 10");
    EXPECT_EQ(TextoNivel(5), "Al 9");
    OpcionesReduccion o;
    EXPECT_EQ(TooltipSemilla(o), "");
    o.UltimaSemilla = "4711";
    EXPECT_EQ(TooltipSemilla(o), "Ultima semilla: 4711");
}

}  // namespace
}  // namespace mv
