#include "reduction/lanzamiento.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(Lanzador, RefusalsAndLongRunQuestion) {
    OpcionesReduccion o;
    EXPECT_EQ(ComprobarLanzamiento(0, o), RechazoReduccion::SinApuestas);
    EXPECT_EQ(ComprobarLanzamiento(1, o), RechazoReduccion::UnaApuesta);
    o.ApuestasExactasReduccion = 1;
    o.NumeroColumnasReduccion = 10;
    EXPECT_EQ(ComprobarLanzamiento(8, o), RechazoReduccion::ExactasExcede);
    o.NumeroColumnasReduccion = 8;
    EXPECT_EQ(ComprobarLanzamiento(8, o), RechazoReduccion::Ninguno);
    EXPECT_STREQ(MensajeRechazo(RechazoReduccion::SinApuestas),
                 "ERROR: NO SE PUEDE REDUCIR, HAY 0 APUESTAS GENERADAS");
    EXPECT_FALSE(NecesitaConfirmacion(1594324, 2, 2));
    EXPECT_TRUE(NecesitaConfirmacion(1594325, 2, 2));
    EXPECT_TRUE(NecesitaConfirmacion(59049, 4, 1));
    EXPECT_FALSE(NecesitaConfirmacion(4782969, 5, 0));
    EXPECT_FALSE(NecesitaConfirmacion(4782969, 1, 1));
}

}  // namespace
}  // namespace mv
