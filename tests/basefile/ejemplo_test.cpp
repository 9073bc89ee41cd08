// The example base file the help offers (docs/ejemplo_base.xml) is a player's first run:
// it must load cleanly and, conditioned as it stands, leave a useful set of columns with the
// filters its note names (signs and pairs) doing their work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "basefile/carga.h"
#include "engine/motor.h"
#include "model/registro.h"

namespace mv {
namespace {

std::string RutaEjemplo() {
    const char* datos = std::getenv("MARVENTO_TESTDATA");
    return std::string(datos ? datos : "tests/data") + "/../../docs/ejemplo_base.xml";
}

TEST(EjemploBase, ConditionedAsItStandsLeavesAFewHundredColumns) {
    Combinacion comb;
    const ResultadoCarga carga = CargarQuinielaBaseDeFichero(RutaEjemplo(), comb, {});
    ASSERT_TRUE(carga.aplicado) << RutaEjemplo() << ": " << carga.informe;
    EXPECT_EQ(carga.informe, "") << "the example loads without a single report line";

    const ResultadoCondicionar r = Condicionar(comb, nullptr, Trabajo{});
    ASSERT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
    // 2 592 columns (five doubles, four triples) down to these.
    EXPECT_EQ(r.supervivientes, 289);

    // The note promises signs and pairs: both are on and both remove columns.
    for (const int k : {kFiltroNumeroSignos, kFiltroParejas}) {
        EXPECT_TRUE(comb.chkCondicionar[k]) << kRegistroFiltros[k].titulo;
        EXPECT_GT(r.eliminadas[k + 1], 0) << kRegistroFiltros[k].titulo;
    }
}

}  // namespace
}  // namespace mv
