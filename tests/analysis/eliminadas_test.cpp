/*
 * Checks the text reports of bets removed per filter. A Modelo keeps the counts in two places: one
 * total per filter in EliminadasPorFiltro, and per-group counts in EliminadasPorGrupo, which Grupo
 * fills. ResumenEliminadas turns both into a summary with thousands separators and a grand total.
 * DetalleEliminadas lists every group of a single filter and marks the groups that belong to a
 * reserve.
 */
#include "analysis/eliminadas.h"

#include <gtest/gtest.h>

#include "model/registro.h"

namespace mv {
namespace {

// Stores n as the count of group g of filter k. It first grows that filter's vector with zeros so
// that index g exists; a vector already long enough keeps its size and its other groups.
void Grupo(Modelo& m, int k, int g, std::int64_t n) {
    auto& v = m.EliminadasPorGrupo[std::size_t(k)];
    if (v.size() <= std::size_t(g)) v.resize(std::size_t(g) + 1, 0);
    v[std::size_t(g)] = n;
}

TEST(Eliminadas, SummaryBeforeAnyRunAndWithGroups) {
    Modelo m;
    // An untouched model gives a fixed message instead of an empty summary.
    EXPECT_EQ(ResumenEliminadas(m), "NO HAY APUESTAS ELIMINADAS");

    m.EliminadasPorFiltro[1] = 1234;  // NUMERO DE SIGNOS
    m.EliminadasPorFiltro[3] = 35;    // INTERRUPCIONES: only the consecutive ones
    Grupo(m, kFiltroInterrupciones, 2, 35);
    m.EliminadasPorFiltro[7] = 500;  // PAREJAS: 120 by its groups
    Grupo(m, kFiltroParejas, 4, 100);
    Grupo(m, kFiltroParejas, 9, 20);
    m.EliminadasPorFiltro[14] = 7;  // RESERVAS
    Grupo(m, kFiltroReservas, 2, 7);
    // Traced: natural pairs are the pair total less its groups, 500 - 100 - 20 = 380. The grand
    // total is 1234 + 35 + 500 + 7 = 1776, printed "1.776". Only groups with a count get a line,
    // and group 2 of RESERVAS is lettered B.
    EXPECT_EQ(ResumenEliminadas(m),
              "ELIMINADAS POR NÚMERO DE SIGNOS : 1.234\r\n\r\n"
              "ELIMINADAS POR INTERRUPCIONES : 35\r\nInt. Seguidas: 35\r\n\r\n"
              "ELIMINADAS POR PAREJAS : 500\r\nParejas por Partido Grupo 4: 100\r\n"
              "Parejas por Partido Grupo 9: 20\r\nParejas Naturales: 380\r\n\r\n"
              "ELIMINADAS POR RESERVAS : 7\r\nReservas Grupo B: 7\r\n\r\n"
              "-----------------------------\r\nTOTAL ELIMINADAS : 1.776\r\n"
              "-----------------------------");
    // Now 100 + 400 equals the pair total of 500, so the remainder is zero and its line is
    // dropped.
    Grupo(m, kFiltroParejas, 9, 400);  // the groups account for all: no natural pairs line
    EXPECT_EQ(ResumenEliminadas(m).find("Parejas Naturales"), std::string::npos);
}

TEST(Eliminadas, DetailListsEveryGroupWithReserveMarks) {
    Modelo m;
    // The detail lists both interruption groups even at zero, while the summary shows only groups
    // with a count.
    EXPECT_EQ(DetalleEliminadas(m, kFiltroInterrupciones),
              "INTERRUPCIONES\r\n\r\nInt. Normales: 0\r\nInt. Seguidas: 0\r\n");
    // TRIOS has no detail text at all.
    EXPECT_EQ(DetalleEliminadas(m, kFiltroTrios), "");
    std::string r = DetalleEliminadas(m, kFiltroReservas);
    // rfind from position 0 can only match at the start, so this checks a prefix; the reserve
    // groups run from A to J.
    EXPECT_EQ(r.rfind("RESERVAS\r\n\r\nReservas Grupo A: 0\r\nReservas Grupo B: 0\r\n", 0), 0u);
    EXPECT_NE(r.find("Reservas Grupo J: 0\r\n"), std::string::npos);
    // Link 2 puts group 7 into reserve B, so its detail line carries "(B)".
    m.comb.filtros.cbRelacionadas.CBRelacionadasReserva[7] = 2;
    Grupo(m, kFiltroCBRelacionadas, 7, 1500);
    r = DetalleEliminadas(m, kFiltroCBRelacionadas);
    EXPECT_NE(r.find("CB Relacionadas Grupo 6: 0\r\nCB Relacionadas Grupo 7(B): 1.500\r\n"),
              std::string::npos);
    // The summary reads filter totals one above the kFiltro constants, and its group line carries
    // no reserve mark.
    m.EliminadasPorFiltro[kFiltroCBRelacionadas + 1] = 1500;
    EXPECT_NE(ResumenEliminadas(m).find("CB Relacionadas Grupo 7: 1.500\r\n"), std::string::npos);
    // SECUENCIAS and GRUPOS RELACIONADOS mark their reserve groups alike; a link
    // outside 1..10 marks nothing.
    m.comb.filtros.secuencias.SecuenciasReserva[3] = 10;
    // Link 10 maps to J, while 11 lies outside 1..10 and leaves group 4 unmarked.
    m.comb.filtros.secuencias.SecuenciasReserva[4] = 11;
    r = DetalleEliminadas(m, kFiltroSecuencias);
    EXPECT_NE(r.find("Secuencias Grupo 3(J): 0\r\nSecuencias Grupo 4: 0\r\n"), std::string::npos);
    m.comb.filtros.gruposRelacionados.GruposRelacionadosReserva[100] = 1;
    r = DetalleEliminadas(m, kFiltroGruposRelacionados);
    EXPECT_NE(r.find("Grupo 99: 0\r\nGrupo 100(A): 0\r\n"), std::string::npos);
    // 400 lines for the column bases, zeros included.
    r = DetalleEliminadas(m, kFiltroColumnasBase);
    // The title line and the blank line give 2 newlines, plus one line for each of the 400 groups,
    // 402 in all.
    EXPECT_EQ(std::count(r.begin(), r.end(), '\n'), 402);
    // With nothing set, the group list for both PAREJAS and NUMERO DE SIGNOS is the placeholder
    // "---".
    EXPECT_EQ(GruposEnUso(m.comb.filtros, kFiltroParejas), "---");
    EXPECT_EQ(GruposEnUso(m.comb.filtros, kFiltroNumeroSignos), "---");
}

}  // namespace
}  // namespace mv
