/*
 * Checks the launch rules of the reduction. ComprobarLanzamiento refuses zero bets, a single bet,
 * and an exact count larger than the bets generated. MensajeRechazo gives the refusal text, and
 * NecesitaConfirmacion decides when a long run needs a question. SanearOpciones brings options
 * read from a record into range.
 */
#include "reduction/lanzamiento.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(Lanzador, RefusalsAndLongRunQuestion) {
    OpcionesReduccion o;
    EXPECT_EQ(ComprobarLanzamiento(0, o), RechazoReduccion::SinApuestas);
    EXPECT_EQ(ComprobarLanzamiento(1, o), RechazoReduccion::UnaApuesta);
    // With exact bets on, asking for 10 bets out of 8 is refused, while 8 out of 8 passes.
    o.ApuestasExactasReduccion = 1;
    o.NumeroColumnasReduccion = 10;
    EXPECT_EQ(ComprobarLanzamiento(8, o), RechazoReduccion::ExactasExcede);
    o.NumeroColumnasReduccion = 8;
    EXPECT_EQ(ComprobarLanzamiento(8, o), RechazoReduccion::Ninguno);
    EXPECT_STREQ(MensajeRechazo(RechazoReduccion::SinApuestas),
                 "ERROR: NO SE PUEDE REDUCIR, HAY 0 APUESTAS GENERADAS");
    // These two sizes lie one apart and straddle the point where the answer turns for arguments 2
    // and 2.
    EXPECT_FALSE(NecesitaConfirmacion(1594324, 2, 2));
    EXPECT_TRUE(NecesitaConfirmacion(1594325, 2, 2));
    EXPECT_TRUE(NecesitaConfirmacion(59049, 4, 1));
    EXPECT_FALSE(NecesitaConfirmacion(4782969, 5, 0));
    EXPECT_FALSE(NecesitaConfirmacion(4782969, 1, 1));
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// Options read from a record come into range before anything uses them.
TEST(Lanzador, OptionsOutOfRangeAreBroughtIntoRange) {
    struct Caso {
        int tipo, metodo, porcentaje, premios;
        long numero, ciclo, semilla;
        int tipoEsperado, metodoEsperado, porcentajeEsperado, premiosEsperado;
        long numeroEsperado;
    };
    // Case 1: type 9 becomes 5 and count 0 becomes 1. Case 2: every negative or too large value is
    // clamped. Case 3: all values are kept except 6 prizes, which becomes 4.
    const Caso casos[] = {
        {9, 1, 100, 1, 0, 0, 0, 5, 1, 100, 1, 1},
        {-3, 7, 250, 0, -5, -2, -9, 0, 1, 100, 1, 1},
        {2, 2, 40, 6, 30, 5, 11, 2, 2, 40, 4, 30},
    };
    for (const auto& c : casos) {
        OpcionesReduccion o;
        o.TipoReduccion = c.tipo;
        o.MetodoReduccion = c.metodo;
        o.PorcentajeReduccion = c.porcentaje;
        o.NumeroPremiosReduccion = c.premios;
        o.NumeroColumnasReduccion = c.numero;
        o.CicloInicialReduccion = c.ciclo;
        o.SemillaReduccion = c.semilla;
        SanearOpciones(o);
        EXPECT_EQ(o.TipoReduccion, c.tipoEsperado);
        EXPECT_EQ(o.MetodoReduccion, c.metodoEsperado);
        EXPECT_EQ(o.PorcentajeReduccion, c.porcentajeEsperado);
        EXPECT_EQ(o.NumeroPremiosReduccion, c.premiosEsperado);
        EXPECT_EQ(o.NumeroColumnasReduccion, c.numeroEsperado);
        // The start cycle and seed are only required to be non-negative; no particular value is
        // expected.
        EXPECT_GE(o.CicloInicialReduccion, 0);
        EXPECT_GE(o.SemillaReduccion, 0);
    }
}

}  // namespace
}  // namespace mv
